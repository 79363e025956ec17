/*
 * Fills the custom-talent panel from one box record: SetUp finds the widgets and gives each row
 * object its talent component, then NimblyBindValue redraws everything on each call. The horse's
 * texts and pictures come from the horse table under the record's horseName, while each talent row
 * does its own drawing.
 */
#include "generals/horses/HorseTalentCustomWindow.h"

#include <string>

#include "core/SysDelegate.h"
#include "generals/horses/HorseTables.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Horses.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyStarHelper.h"

void HorseTalentCustomWindow::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  horseName = At<plat::ui::Label>(o, "labels", 0);
  btnLabel = At<plat::ui::Label>(o, "labels", 1);
  horseIcon = At<plat::ui::Sprite>(o, "sprites", 0);
  horseFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  // A row object absent from the layout leaves its reference empty, and binding skips that row.
  for (size_t i = 0; i < kRows; ++i)
    if (plat::SceneObject* row = plat::ui::ObjectAt(o, "objects", i))
      horseTalentCustomItems[i] = row->GetOrAddComponent<HorseTalentCustomItem>();
}

void HorseTalentCustomWindow::NimblyBindValue(const std::shared_ptr<NimblyHorseTalentCustom>& given, bool isReceived) {
  // Working on a local record lets a null argument take the same path as a box without talents.
  const NimblyHorseTalentCustom content = given ? *given : NimblyHorseTalentCustom();
  const std::string& kind = content.horseName;
  NimblyAtlasHelper::NimblyBindSprite(horseIcon.get(), NimblyHorseTbl::Get(kind, NimblyHorseTbl::atlasName),
                                      NimblyHorseTbl::Get(kind, NimblyHorseTbl::icon), false);
  NimblyStarHelper::NimblyBindItemFrame(horseFrame.get(), content.star, false);
  if (plat::ui::Label* l = horseName.get())
    l->SetText("[" + NimblyStarHelper::NimblyLabelColor(content.star) + "]" +
               NimblyHorseTbl::Get(kind, NimblyHorseTbl::horseChName) + "[-]");
  if (plat::ui::Label* l = btnLabel.get()) l->SetText(SysDelegate::Localised(isReceived ? "sure" : "monthCard_lingqu"));
  for (size_t i = 0; i < kRows; ++i) {
    HorseTalentCustomItem* row = horseTalentCustomItems[i].get();
    if (!row) continue;
    const auto& talents = content.horseTalentInfos;
    NimblyHorseTalentInfoPtr talent = i < talents.size() ? talents[i] : nullptr;
    if (!talent) {
      // Fewer talents than rows: the row shows an unopened slot.
      talent = std::make_shared<NimblyHorseTalentInfo>();
      // With no name and the id -1 the row picks its "horseTalent_openStar" text: for a box of two
      // talents, rows 2 and 3 read "horseTalent_openStar2" and "horseTalent_openStar3".
      talent->talentId = -1;
    }
    row->NimblyBindValue(static_cast<int32_t>(i), talent, isReceived);
  }
}
