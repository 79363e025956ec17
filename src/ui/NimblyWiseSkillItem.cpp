/*
 * Draws a wise skill as a list cell, with its look depending on whether the skill is active. SetUp
 * gathers the widgets from the WidgetLists by position, and each bind redraws them from the
 * skill's data, with name and frame colour coming from NimblyWiseSkillTbl by skill id.
 */
#include "ui/NimblyWiseSkillItem.h"

#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/OnClickWrapper.h"
#include "ui/WiseSkillNimblyUIManager.h"

void NimblyWiseSkillItem::SetUp() {
  auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  _checkedObj = lists->ObjectAt("objects", 0);
  checkObj = _checkedObj;
  _shade = lists->ObjectAt("objects", 1);
  _levelObj = lists->ObjectAt("objects", 2);
  _hint = lists->ObjectAt("objects", 3);
  _frame = lists->At<plat::ui::Sprite>("sprites", 0);
  _icon = lists->At<plat::ui::Sprite>("sprites", 1);
  _wiseSkillType = lists->At<plat::ui::Sprite>("sprites", 2);
  _name = lists->At<plat::ui::Label>("labels", 0);
  _level = lists->At<plat::ui::Label>("labels", 1);
  // Keeps the click wrapper itself; no handler is attached here.
  if (plat::SceneObject* cell = lists->ObjectAt("clicks", 0)) onDetailNimblyClick = cell->GetOrAddComponent<OnClickWrapper>();
}

void NimblyWiseSkillItem::NimblyDoBindValue(const std::shared_ptr<NimblyWiseSkillData>& data) {
  // Null data leaves the cell as it was last drawn.
  if (!data) return;
  const std::string& id = data->skillId;
  NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(id, _icon.get(), false);
  NimblyStarHelper::NimblyBindItemFrame(_frame.get(), NimblyWiseSkillTbl::getFrameColor(id), false);
  NimblyAtlasHelper::NimblyBindWiseSkillTypeSprite(id, _wiseSkillType.get(), false);
  if (plat::ui::Label* l = _name.get()) l->SetText(NimblyWiseSkillTbl::getName(id));
  // One flag drives both looks: an inactive skill gets the shade and no level, any other state
  // gets the level and no shade.
  const bool inactive = data->state == static_cast<int32_t>(NimblyWiseSkillState::inactive);
  if (plat::SceneObject* o = _shade.get()) o->SetActive(inactive);
  if (plat::SceneObject* o = _levelObj.get()) o->SetActive(!inactive);
  // Skipped while inactive, as the level object is hidden then.
  if (plat::ui::Label* l = _level.get(); l && !inactive) l->SetText(std::to_string(data->intensifyLevel));
  if (plat::SceneObject* o = _hint.get()) o->SetActive(WiseSkillNimblyUIManager::CheckWiseSkillIsCanActive(*data));
}
