/*
 * SetUp finds the widgets, NimblyBindValue writes one table row into them, and OnPress shows or
 * hides the detail panel. A widget that was not found leaves an empty reference, which the later
 * steps skip.
 */
#include "battle/windows/battleBaGuaBuffProp.h"

#include <optional>
#include <string>

#include "core/Format.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/LevelInfo.h"
#include "resources/ResTableContainer.h"
#include "ui/UIController.h"

namespace {

template <class T>
void ShowWidget(const plat::LiveRef<T>& ref, bool on) {
  if (T* w = ref.get()) w->sceneObject()->SetActive(on);
}

}  // namespace

void battleBaGuaBuffProp::SetUp() {
  if (auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>()) {
    name = lists->At<plat::ui::Label>("labels", 0);
    attributeName = lists->At<plat::ui::Label>("labels", 1);
    attributeDes = lists->At<plat::ui::Label>("labels", 2);
    sprite = lists->At<plat::ui::Sprite>("sprites", 0);
    detailPanel = lists->At<plat::ui::Panel>("panels", 0);
  }
  ShowWidget(detailPanel, false);
}

void battleBaGuaBuffProp::NimblyBindValue(const RandomAttribute& buff) {
  auto table = ResTableContainer::GetTable("yybagua");
  const std::optional<IResTable::Texts> row = table ? table->GetRowAll(std::to_string(buff.id)) : std::nullopt;
  // A buff the table does not know shows nothing.
  if (!row || row->size() < 4) {
    plat::EngineLog::Warning("yybagua has no row " + std::to_string(buff.id), this);
    return;
  }
  if (plat::ui::Label* l = name.get()) l->SetText((*row)[0]);
  // Column 1 is a pattern: "Power +{0}" with an attribute of 5 reads "Power +5".
  if (plat::ui::Label* l = attributeDes.get()) l->SetText(StringFormatArgs((*row)[1], buff.attribute));
  if (plat::ui::Label* l = attributeName.get()) l->SetText((*row)[2]);
  if (plat::ui::Sprite* s = sprite.get()) s->SetSpriteName((*row)[3]);
}

void battleBaGuaBuffProp::OnPress(bool down) {
  if (isNull) return;
  plat::ui::Panel* panel = detailPanel.get();
  if (!panel) return;
  // A depth of -1 means not worked out yet. The first call takes the controller's offset plus 1,
  // so an offset of 10 gives 11, or just 1 without a controller; later calls reuse the stored
  // value.
  if (depth < 0) {
    UIController* ctrl = UIController::instance();
    depth = (ctrl ? ctrl->CalcDepthOffset() : 0) + 1;
    panel->depth = depth;
  }
  panel->sceneObject()->SetActive(down);
}
