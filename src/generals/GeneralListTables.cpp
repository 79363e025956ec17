/*
 * Turns cells of two game-data tables into what the kill rows and skill texts show. Each
 * kill-level getter does a fresh lookup by level and falls back to an empty text or 0. Skill
 * descriptions go another way: the first request reads the whole table into a process-wide state,
 * and later ones answer from it.
 */
#include "generals/GeneralListTables.h"

#include "core/DataUtils.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

std::string KillCell(int32_t killLevel, const char* column) {
  return ResTableFullNameWrapper::GetItem(WuJiangKillTbl::tblName, std::to_string(killLevel), column)
      .value_or(std::string());
}

// Scales a 0 to 255 cell to a colour channel: "51" gives 0.2. Nothing clamps a larger number.
float KillChannel(int32_t killLevel, const char* column) {
  return LocalUtils::Utils::TryParse(KillCell(killLevel, column), 0.0f) / 255.0f;
}

}  // namespace

std::string WuJiangKillTbl::getTitle(int32_t killLevel, bool withColor) {
  const std::string t = KillCell(killLevel, title);
  if (!withColor) return t;
  return "[" + KillCell(killLevel, color) + "]" + t + "[-]";
}

std::string WuJiangKillTbl::getIcon(int32_t killLevel) { return KillCell(killLevel, icon); }

plat::Color WuJiangKillTbl::GetColor(int32_t killLevel) {
  return {KillChannel(killLevel, r), KillChannel(killLevel, g), KillChannel(killLevel, b), 1.0f};
}

int32_t WuJiangKillTbl::getNeedCount(int32_t killLevel) {
  return LocalUtils::Utils::TryParse(KillCell(killLevel, needCount), int32_t{0});
}

// Bands are tested from the highest down, so each line needs only its lower bound: 12 fails 13 and
// lands on "fx_ui_zhanqian_3".
std::string WuJiangKillTbl::FxName(int32_t killLevel) {
  if (killLevel > 14) return "fx_ui_zhanqian_5";
  if (killLevel >= 13) return "fx_ui_zhanqian_4";
  if (killLevel >= 10) return "fx_ui_zhanqian_3";
  if (killLevel >= 7) return "fx_ui_zhanqian_2";
  if (killLevel >= 4) return "fx_ui_zhanqian_1";
  if (killLevel >= 1) return "fx_ui_zhanqian_0";
  return std::string();
}

NimblySkillUpgradeDesp::State& NimblySkillUpgradeDesp::state() {
  static State s;
  return s;
}

void NimblySkillUpgradeDesp::loadTbl() {
  State& st = state();
  if (st.hasLoad) return;
  // Set before the read, so a missing table is not tried again until Reset.
  st.hasLoad = true;
  NimblySkillUpgradeValue::ReadTable(tblName, st.skillUpgrades);
}

std::string NimblySkillUpgradeDesp::checkSkillDesp(const std::string& skill, int32_t level) {
  loadTbl();
  return NimblySkillUpgradeValue::Describe(state().skillUpgrades, skill, level);
}
