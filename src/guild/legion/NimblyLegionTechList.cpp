/*
 * Fills the rows of the technology list from their records. The list copies its own legion level
 * into a row before handing over to the base class's bind, because the row compares that level
 * with the technology's need when it draws the lock. A new level on the list therefore reaches a
 * row only when that row is bound again.
 */
#include "guild/legion/NimblyLegionTechList.h"

#include "generals/GeneralTables.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyLegionTechItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  techName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  level = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  icon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  frame = plat::ui::At<plat::ui::Sprite>(o, "sprites", 1);
  upIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 2);
  checkObj = plat::ui::ObjectAt(o, "objects", 0);
  lockIcon = plat::ui::ObjectAt(o, "objects", 1);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyLegionTechItem::NimblyDoBindValue(const NimblyLegionTechPtr& tech) {
  // A null record leaves the row showing what it showed before.
  if (!tech) return;
  const std::string& type = tech->techType;
  if (plat::ui::Sprite* s = icon.get()) NimblyLegionTechTbl::BindIcon(s, type);
  if (plat::ui::Sprite* s = frame.get()) NimblyStarHelper::NimblyBindItemFrame(s, NimblyLegionTechTbl::getFrame(type), false);
  if (plat::ui::Sprite* s = upIcon.get()) s->SetSpriteName(NimblyLegionTechTbl::getUpIcon(type));
  SetText(techName, NimblyLegionTechTbl::getTechName(type));
  SetText(level, tech->level < 1 ? std::string() : std::to_string(tech->level));
  // With a need of 5, a legion at level 4 sees the lock and one at level 5 does not.
  SetShown(lockIcon.get(), LegionLevel < tech->needLegionLevel);
}

void NimblyLegionTechList::NimblyBindValue(const NimblyLegionTechPtr& v, plat::SceneObject* obj) {
  // An object without the row component still goes on to the base bind.
  if (auto* row = obj ? obj->GetComponent<NimblyLegionTechItem>() : nullptr) row->LegionLevel = LegionLevel;
  NimblyCheckedListBase<NimblyLegionTechPtr>::NimblyBindValue(v, obj);
}
