/*
 * Fills one wise-skill cell from its record. SetUp collects the widgets by list position, and each
 * later bind decides first whether there is a skill to show and then whether it is active. The
 * record's state drives the lock, the shade and the level together, so they cannot disagree.
 */
#include "generals/NimblyWiseSkillFormationItem.h"

#include <string>

#include "generals/FormationBaseNimblyUIManager.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"
#include "ui/WidgetSteps.h"
#include "ui/WiseSkillNimblyUIManager.h"

namespace {

using formation_base::At;
using formation_base::ObjectAt;
using formation_base::SetShown;

using widget_steps::SetText;

}  // namespace

void NimblyWiseSkillFormationItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  checkObj = ObjectAt(o, "objects", 0);
  obj = ObjectAt(o, "objects", 1);
  _shade = ObjectAt(o, "objects", 2);
  _levelObj = ObjectAt(o, "objects", 3);
  locked = ObjectAt(o, "objects", 4);
  _icon = At<plat::ui::Sprite>(o, "sprites", 0);
  _frame = At<plat::ui::Sprite>(o, "sprites", 1);
  _type = At<plat::ui::Sprite>(o, "sprites", 2);
  _name = At<plat::ui::Label>(o, "labels", 0);
  _des = At<plat::ui::Label>(o, "labels", 1);
  _level = At<plat::ui::Label>(o, "labels", 2);
  onDetailNimblyClick = o->GetOrAddComponent<OnClickWrapper>();
}

// The same test that hides the content in NimblyDoBindValue, so a cell without a skill takes no
// detail click.
bool NimblyWiseSkillFormationItem::NimblyCanClickDetail() {
  const WiseSkillDataPtr& v = NimblyValue();
  return v && !v->skillId.empty();
}

void NimblyWiseSkillFormationItem::NimblyDoBindValue(const WiseSkillDataPtr& value) {
  // An empty cell hides its content and leaves the old texts and sprites in place; the next bind
  // with a skill rewrites them.
  if (!value || value->skillId.empty()) {
    SetShown(obj.get(), false);
    return;
  }
  SetShown(obj.get(), true);
  const bool inactive = value->state == static_cast<int32_t>(NimblyWiseSkillState::inactive);
  SetShown(locked.get(), inactive);
  SetShown(_shade.get(), inactive);
  SetText(_des.get(), WiseSkillNimblyUIManager::GetWiseSkillDes(*value));
  SetText(_name.get(), NimblyWiseSkillTbl::getName(value->skillId));
  NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(value->skillId, _icon.get(), false);
  NimblyStarHelper::NimblyBindWiseSkillFrame(_frame.get(), NimblyWiseSkillTbl::getFrameColor(value->skillId), false);
  NimblyAtlasHelper::NimblyBindWiseSkillTypeSprite(value->skillId, _type.get(), false);
  SetShown(_levelObj.get(), !inactive);
  // An inactive skill keeps the previous level text, which does not matter because _levelObj was
  // hidden just above.
  if (!inactive) SetText(_level.get(), std::to_string(value->intensifyLevel));
}
