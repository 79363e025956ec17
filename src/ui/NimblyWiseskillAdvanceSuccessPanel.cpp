/*
 * Shows a wise skill before and after an advance, side by side. SetUp finds the two level labels
 * and the two item objects, and NimblyBindValue draws both items with the same steps, so they
 * differ only in the data passed in.
 */
#include "ui/NimblyWiseskillAdvanceSuccessPanel.h"

#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillTbl.h"

void NimblyWiseskillAdvanceSuccessPanel::SetUp() {
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  _levelPre = lists->At<plat::ui::Label>("labels", 0);
  _levelLater = lists->At<plat::ui::Label>("labels", 1);
  _wiseskillItemPre = lists->ObjectAt("objects", 0);
  _wiseskillItemLater = lists->ObjectAt("objects", 1);
}

void NimblyWiseskillAdvanceSuccessPanel::NimblyBindValue(const NimblyWiseSkillData& before,
                                                         const NimblyWiseSkillData& after) {
  // The parts are looked up by child name at every bind. A missing child leaves its part undrawn
  // and the rest goes on, so these names must stay in step with the asset.
  const auto bindItem = [](plat::SceneObject* o, const NimblyWiseSkillData& d) {
    if (!o) return;
    if (plat::SceneObject* i = o->Find("Sprite_icon"))
      NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(d.skillId, i->GetComponent<plat::ui::Sprite>(), false);
    if (plat::SceneObject* f = o->Find("Sprite_frame"))
      NimblyStarHelper::NimblyBindItemFrame(f->GetComponent<plat::ui::Sprite>(), NimblyWiseSkillTbl::getFrameColor(d.skillId),
                                            false);
    if (plat::SceneObject* n = o->Find("Label_wiseskillName"))
      if (auto* l = n->GetComponent<plat::ui::Label>()) l->SetText(NimblyWiseSkillTbl::getName(d.skillId));
    // This label carries the intensify level, whereas the two labels set at the end carry the
    // advance level.
    if (plat::SceneObject* n = o->Find("levelObj/Label_level"))
      if (auto* l = n->GetComponent<plat::ui::Label>()) l->SetText(std::to_string(d.intensifyLevel));
  };
  bindItem(_wiseskillItemPre.get(), before);
  bindItem(_wiseskillItemLater.get(), after);
  // An advance from level 1 to 2 shows 20 here and 30 in the later label.
  if (plat::ui::Label* l = _levelPre.get()) l->SetText(std::to_string(AdvanceLabel(before.advanceLevel)));
  if (plat::ui::Label* l = _levelLater.get()) l->SetText(std::to_string(AdvanceLabel(after.advanceLevel)));
}
