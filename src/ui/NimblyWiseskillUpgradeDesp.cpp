/*
 * Answers description texts from two tables that are read together on first use. Both lookups call
 * loadTbl themselves, so callers need no set-up, and what was read stays in the shared state until
 * Reset.
 */
#include "ui/NimblyWiseskillUpgradeDesp.h"

#include "platform/engine/Log.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"

NimblyWiseskillUpgradeDesp::State& NimblyWiseskillUpgradeDesp::state() {
  static State s;
  return s;
}

void NimblyWiseskillUpgradeDesp::loadTbl() {
  State& st = state();
  if (st.hasLoad) return;
  // Set before the reading, so a table that was missing on this run is not tried again until
  // Reset.
  st.hasLoad = true;
  NimblySkillUpgradeValue::ReadTable(tblName, st.skillUpgrades);
  if (auto table = ResTableContainer::GetTable(attributeTblName)) {
    for (const std::string& attr : table->GetCol(attributeId).value_or(IResTable::Texts())) {
      if (st.wisiSkillAttributesDes.count(attr)) continue;
      st.wisiSkillAttributesDes.emplace(attr, table->Get(attr, attributeDesc).value_or(std::string()));
    }
  }
}

std::string NimblyWiseskillUpgradeDesp::checkSkillDesp(const std::string& skill, int32_t level) {
  loadTbl();
  return NimblySkillUpgradeValue::Describe(state().skillUpgrades, skill, level);
}

std::string NimblyWiseskillUpgradeDesp::NimblyGetWiseSkillAttributeDes(const std::string& attributeIdText) {
  loadTbl();
  const auto& des = state().wisiSkillAttributesDes;
  auto it = des.find(attributeIdText);
  // An attribute with an empty description cell is found here and gives "" without the error.
  if (it != des.end()) return it->second;
  plat::EngineLog::Error(std::string(attributeTblName) + " has no row of attributeId " + attributeIdText);
  return std::string();
}
