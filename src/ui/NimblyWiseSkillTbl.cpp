/*
 * Reads one cell per call from the wise-skill table and turns an unusable cell into a logged error
 * plus a default. The text getters go through Text and the two number getters through Number, each
 * passing its own name so that the log line tells which getter and which skill id failed. No
 * result is kept here, so a bad cell is logged again at every read.
 */
#include "ui/NimblyWiseSkillTbl.h"

#include <limits>

#include "core/DataUtils.h"
#include "platform/engine/Log.h"
#include "records/Generals.h"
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
  // The smallest int32_t marks a cell that is empty or does not parse. A cell of "0" is therefore
  // returned as a real 0 without an error, while "abc" is logged and also gives 0.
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
