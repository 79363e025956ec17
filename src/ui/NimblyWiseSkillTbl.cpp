#include "ui/NimblyWiseSkillTbl.h"

#include <limits>

#include "core/DataUtils.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "records/Generals.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

void ConfigurationError(const char* getter, const std::string& id) {
  plat::EngineLog::Error(std::string("wiseskill excel configuration error,") + getter + " wiseskillId = " + id);
}

std::string Text(const char* getter, const std::string& id, const char* column) {
  std::string cell = ResTableFullNameWrapper::GetItem(NimblyWiseSkillTbl::tblName, id, column).value_or(std::string());
  if (cell.empty()) ConfigurationError(getter, id);
  return cell;
}

int32_t Number(const char* getter, const std::string& id, const char* column) {
  const std::string cell = ResTableFullNameWrapper::GetItem(NimblyWiseSkillTbl::tblName, id, column).value_or(std::string());
  constexpr int32_t kBad = std::numeric_limits<int32_t>::min();
  const int32_t v = cell.empty() ? kBad : LocalUtils::Utils::TryParse(cell, kBad);
  if (v != kBad) return v;
  ConfigurationError(getter, id);
  return 0;
}

}  // namespace

std::string NimblyWiseSkillTbl::getName(const std::string& id) { return Text("getName", id, name); }
std::string NimblyWiseSkillTbl::getAtlasName(const std::string& id) { return Text("getAtlasName", id, atlasName); }
std::string NimblyWiseSkillTbl::getIcon(const std::string& id) { return Text("getIcon", id, icon); }
std::string NimblyWiseSkillTbl::getTrigger(const std::string& id) { return Text("getTrigger", id, trigger); }
std::string NimblyWiseSkillTbl::getInactiveDes(const std::string& id) { return Text("getInactiveDes", id, inactiveDes); }
int32_t NimblyWiseSkillTbl::getFrameColor(const std::string& id) { return Number("getFrameColor", id, frameColor); }
int32_t NimblyWiseSkillTbl::getRank(const std::string& id) { return Number("getRank", id, rank); }
int32_t NimblyWiseSkillTbl::RankID(const NimblyWiseSkillData& data) { return getRank(data.skillId); }

// ---- descriptions ----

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
