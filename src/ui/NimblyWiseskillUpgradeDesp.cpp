#include "ui/NimblyWiseskillUpgradeDesp.h"

#include "platform/engine/AsciiText.h"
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
  st.hasLoad = true;
  if (auto table = ResTableContainer::GetTable(tblName)) {
    static const std::vector<std::string> kColumns = {wuJiangSkill, effect, initialValue, initialUpgrade,
                                                      additionalValue, additionalUpgrade};
    for (const std::string& rowId : table->GetCol(id).value_or(IResTable::Texts())) {
      auto row = table->GetRow(rowId, kColumns);
      if (!row || row->size() != kColumns.size()) continue;
      const auto& c = *row;
      NimblySkillUpgradeValue v = NimblySkillUpgradeValue::FromStr(c[0], c[1], c[2], c[3], c[4], c[5]);
      st.skillUpgrades[v.wuJiangSkill].push_back(std::move(v));
    }
  }
  if (auto table = ResTableContainer::GetTable(attributeTblName)) {
    for (const std::string& attr : table->GetCol(attributeId).value_or(IResTable::Texts())) {
      if (st.wisiSkillAttributesDes.count(attr)) continue;
      st.wisiSkillAttributesDes.emplace(attr, table->Get(attr, attributeDesc).value_or(std::string()));
    }
  }
}

std::string NimblyWiseskillUpgradeDesp::checkSkillDesp(const std::string& skill, int32_t level) {
  loadTbl();
  const auto& upgrades = state().skillUpgrades;
  auto it = upgrades.find(skill);
  if (it == upgrades.end()) return std::string();
  std::string out;
  for (const NimblySkillUpgradeValue& v : it->second) out += v.formDesp(level) + "\n";
  return std::string(plat::TrimAscii(out));
}

std::string NimblyWiseskillUpgradeDesp::NimblyGetWiseSkillAttributeDes(const std::string& attributeIdText) {
  loadTbl();
  const auto& des = state().wisiSkillAttributesDes;
  auto it = des.find(attributeIdText);
  if (it != des.end()) return it->second;
  plat::EngineLog::Error(std::string(attributeTblName) + " has no row of attributeId " + attributeIdText);
  return std::string();
}
