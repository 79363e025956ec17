/*
 * Draws a therion boss as a framed head, either in colour or in grey. SetUp has to run before
 * BindValue, because it finds the two sprites that BindValue fills.
 */
#include "generals/FormationTherionItem.h"

#include <cstdint>

#include "generals/FormationBaseNimblyUIManager.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

namespace {

using formation_base::At;

}  // namespace

void FormationTherionItem::SetUp() {
  m_TherionFrame = At<plat::ui::Sprite>(sceneObject(), "sprites", 0);
  m_TherionIcon = At<plat::ui::Sprite>(sceneObject(), "sprites", 1);
}

void FormationTherionItem::BindValue(const std::optional<std::string>& therionId) {
  if (!therionId || therionId->empty()) {
    sceneObject()->SetActive(false);
    return;
  }
  sceneObject()->SetActive(true);
  const int32_t quality = wise_skill_display::BossQuality(*therionId);
  const std::string head = wise_skill_display::BossHead(*therionId);
  // The feed test takes no id, so it does not depend on the boss shown. Both paths rebind both
  // sprites, so a reused view does not keep its former look.
  if (wise_skill_display::TherionFeedLow()) {
    NimblyAtlasHelper::NimblyBindSprite(m_TherionIcon.get(), "atlas_headGray", head, false);
    NimblyAtlasHelper::NimblyBindSprite(m_TherionFrame.get(), "atlas_headGray",
                                        NimblyStarHelper::NimblyGetHeadFrameName(quality), false);
    return;
  }
  NimblyStarHelper::NimblyBindHeadFrame(m_TherionFrame.get(), quality, false);
  NimblyAtlasHelper::NimblyBindSprite(m_TherionIcon.get(), "atlas_head", head, false);
}
