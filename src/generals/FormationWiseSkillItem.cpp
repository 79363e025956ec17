/*
 * Fills a small icon-and-frame view from either a bare skill id or a whole skill record. Both
 * BindValue overloads hide the object when there is no value; otherwise they draw through
 * BindWiseSkillView and then attach a press tooltip. SetUp must have found the sprites first.
 */
#include "generals/FormationWiseSkillItem.h"

#include "generals/FormationBaseNimblyUIManager.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/WiseskillDesView.h"

namespace {

using formation_base::At;

}  // namespace

void FormationWiseSkillItem::SetUp() {
  m_WiseSkillFrame = At<plat::ui::Sprite>(sceneObject(), "sprites", 0);
  m_WiseSkillIcon = At<plat::ui::Sprite>(sceneObject(), "sprites", 1);
}

namespace {

void BindWiseSkillView(FormationWiseSkillItem& v, const std::string& skillId) {
  // An earlier bind without a value may have switched the object off, so it is switched on again
  // here.
  v.sceneObject()->SetActive(true);
  NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(skillId, v.m_WiseSkillIcon.get(), false);
  NimblyStarHelper::NimblyBindWiseSkillFrame(v.m_WiseSkillFrame.get(), NimblyWiseSkillTbl::getFrameColor(skillId), false);
}

}  // namespace

void FormationWiseSkillItem::BindValue(const std::optional<std::string>& skillId) {
  if (!skillId) {
    sceneObject()->SetActive(false);
    return;
  }
  BindWiseSkillView(*this, *skillId);
  constexpr plat::Vec3 at = NimblyWiseskillDesPanelOffset::LegionWarAssignTeamItem;
  // The tooltip is attached to the frame's object, so without a frame it is left out.
  if (plat::ui::Sprite* f = m_WiseSkillFrame.get())
    WiseSkillNimblyUIManager::AddPressHelper(*skillId, f->sceneObject(), at.x, at.y, at.z);
}

void FormationWiseSkillItem::BindValue(const WiseSkillDataPtr& wiseskillData) {
  if (!wiseskillData) {
    sceneObject()->SetActive(false);
    return;
  }
  BindWiseSkillView(*this, wiseskillData->skillId);
  constexpr plat::Vec3 at = NimblyWiseskillDesPanelOffset::LegionWarAssignTeamItem;
  if (plat::ui::Sprite* f = m_WiseSkillFrame.get())
    WiseSkillNimblyUIManager::AddPressHelper(wiseskillData, f->sceneObject(), at.x, at.y, at.z);
}
