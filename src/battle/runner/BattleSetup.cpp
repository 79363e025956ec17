/*
 * Turns the text of a set-up into a checked BattleSetup, or stops at the first fault with a
 * message that names the key where there is one. Parse reads into a local value, sends the level
 * and the request's record through KnownKeys and then the record codec, and ends with Check, so
 * the caller's object changes only when all of it passed. When the level comes from bytes, the
 * order is Parse with levelGiven, LevelFromBytes into level, then Check, because Parse's own Check
 * has no level to look at.
 */
#include "battle/runner/BattleSetup.h"

#include <algorithm>
#include <limits>
#include <set>
#include <utility>

#include <nlohmann/json.hpp>

#include "battle/LevelBehaviour.h"
#include "battle/LevelFlocks.h"
#include "platform/proto/Registry.h"
#include "platform/proto/Schema.h"
#include "records/LevelInfo.h"
#include "records/Schemas.h"

namespace {

using nlohmann::json;

// Returns false so that a caller can report and leave in one statement; a null error drops the
// text and keeps the verdict.
bool Fail(std::string* error, const std::string& text) {
  if (error) *error = text;
  return false;
}

// Whole numbers only (a float or a text where a number belongs is the wrong type).
bool WholeNumber(const json& j) { return j.is_number_integer() || j.is_number_unsigned(); }

// Every key of a record's JSON at every depth is a field of its type (the record codec skips the
// others, so a misspelt key would drop what it holds): false naming the first that is not. Values
// of the wrong type are left to the codec.
bool KnownKeys(const json& j, const plat::proto::RecordInfo& info, const std::string& path, std::string* error) {
  using plat::proto::Kind;
  using plat::proto::Label;
  // Anything but an object passes here, null and list elements of a wrong type included, which
  // also ends the recursion.
  if (!j.is_object()) return true;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const std::string at = path + "." + it.key();
    const plat::proto::FieldInfo* f = info.FindField(it.key());
    if (!f) return Fail(error, at + ": unknown key");
    // Only record fields have inner keys to check. f->record is a function that gives the inner
    // type's description, so it is called only when it is set.
    if (f->kind != Kind::Record || !f->record) continue;
    const plat::proto::RecordInfo& inner = f->record();
    // The index goes into the path: a key foo in the second entry of playerFlockData is reported
    // as level.playerFlockData[1].foo.
    auto each = [&](const json& list, const std::string& where) {
      for (size_t i = 0; i < list.size(); ++i)
        if (!KnownKeys(list[i], inner, where + "[" + std::to_string(i) + "]", error)) return false;
      return true;
    };
    // The keys of a map are data, not field names, so they are not looked up but only added to the
    // path; each value is one record or a list of them.
    if (f->label == Label::Map && it->is_object()) {
      for (auto m = it->begin(); m != it->end(); ++m) {
        const std::string where = at + "." + m.key();
        if (m->is_array() ? !each(*m, where) : !KnownKeys(*m, inner, where, error)) return false;
      }
    } else if (it->is_array()) {
      if (!each(*it, at)) return false;
    } else if (!KnownKeys(*it, inner, at, error)) {
      return false;
    }
  }
  return true;
}

// Fills `in` from one entry of the list; on failure it may be half filled, and Parse then drops
// it.
bool ReadInput(const json& j, size_t i, BattleSetup::Input& in, std::string* error) {
  const std::string where = "inputs[" + std::to_string(i) + "]";
  if (!j.is_object()) return Fail(error, where + ": not an object");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "frame" && it.key() != "release" && it.key() != "skip")
      return Fail(error, where + "." + it.key() + ": unknown key");
  if (!j.contains("frame")) return Fail(error, where + ".frame: missing");
  const json& f = j["frame"];
  // A number of 2^63 or more turns negative as int64_t and so fails the same test as -1; 120.0
  // fails as a float.
  if (!WholeNumber(f) || f.get<int64_t>() < 0) return Fail(error, where + ".frame: not a whole number of 0 or more");
  in.frame = f.get<int64_t>();
  const bool hasRelease = j.contains("release"), hasSkip = j.contains("skip");
  // Equal flags mean both keys or neither. Presence is what counts, so a release of null is taken
  // as a release and then refused as no text.
  if (hasRelease == hasSkip) return Fail(error, where + ": exactly one of release and skip");
  if (hasRelease) {
    if (!j["release"].is_string() || j["release"].get<std::string>().empty())
      return Fail(error, where + ".release: not a general's name");
    in.release = j["release"].get<std::string>();
  } else {
    // A skip of false would be an input that does nothing, so it is refused too.
    if (!j["skip"].is_boolean() || !j["skip"].get<bool>()) return Fail(error, where + ".skip: not true");
    in.skip = true;
  }
  return true;
}

// Makes a record of the named registered type and fills it from `record`; without that key the
// request is the type's freshly created record.
bool ReadRequest(const json& j, std::shared_ptr<plat::proto::Record>& out, std::string* error) {
  if (!j.is_object()) return Fail(error, "request: not an object");
  for (auto it = j.begin(); it != j.end(); ++it)
    if (it.key() != "type" && it.key() != "record") return Fail(error, "request." + it.key() + ": unknown key");
  if (!j.contains("type")) return Fail(error, "request.type: missing");
  if (!j["type"].is_string()) return Fail(error, "request.type: not a text");
  const std::string type = j["type"].get<std::string>();
  const plat::proto::RecordInfo* info = plat::proto::RecordRegistry::Process().Find(type);
  if (!info || !info->create) return Fail(error, "request.type: no record type " + type);
  std::shared_ptr<plat::proto::Record> record = info->create();
  if (j.contains("record")) {
    std::string why;
    if (!j["record"].is_object()) return Fail(error, "request.record: not an object");
    if (!KnownKeys(j["record"], record->Info(), "request.record", error)) return false;
    if (!plat::proto::FromJson(*record, j["record"], &why)) return Fail(error, "request.record: " + why);
  }
  out = std::move(record);
  return true;
}

}  // namespace

bool BattleSetup::Parse(const std::string& text, BattleSetup& out, std::string* error, bool levelGiven) {
  records::RegisterRecordTypes();  // the request's record type is looked up by name
  // With the last argument false the parser gives a discarded value for bad text instead of
  // throwing.
  json j = json::parse(text, nullptr, false);
  if (j.is_discarded()) return Fail(error, "not JSON");
  if (!j.is_object()) return Fail(error, "not a JSON object");
  static const std::set<std::string> known = {"format", "level", "engineSeed", "request",
                                              "autoRelease", "inputs", "frameCap"};
  for (auto it = j.begin(); it != j.end(); ++it)
    if (!known.count(it.key())) return Fail(error, it.key() + ": unknown key");
  BattleSetup s;
  if (!j.contains("format")) return Fail(error, "format: missing");
  if (!WholeNumber(j["format"]) || j["format"].get<int64_t>() != kFormat)
    return Fail(error, "format: not " + std::to_string(kFormat));
  // levelGiven only lifts the demand for a level; one that stands in the text is still read and
  // checked.
  if (j.contains("level")) {
    if (!j["level"].is_object()) return Fail(error, "level: not an object");
    auto level = std::make_shared<LevelInfo>();
    std::string why;
    if (!KnownKeys(j["level"], LevelInfo::Schema(), "level", error)) return false;
    // Without a map the field has no scene to play on.
    if (!j["level"].contains("map") || j["level"]["map"].is_null()) return Fail(error, "level.map: missing");
    if (!plat::proto::FromJson(*level, j["level"], &why)) return Fail(error, "level: " + why);
    s.level = std::move(level);
  } else if (!levelGiven) {
    return Fail(error, "level: missing");
  }
  if (!j.contains("engineSeed")) return Fail(error, "engineSeed: missing");
  // Unsigned first: a seed of 2^63 or more reads as no signed number.
  const json& seed = j["engineSeed"];
  // 9223372036854775808 passes as unsigned, while -1 and 42.0 are refused; the text -0 arrives as
  // a signed number and still passes.
  if (!seed.is_number_unsigned() && !(seed.is_number_integer() && seed.get<int64_t>() >= 0))
    return Fail(error, "engineSeed: not a whole number of 0 or more");
  s.engineSeed = seed.get<uint64_t>();
  // A null request counts as none; the other optional keys have no such reading and refuse null.
  if (j.contains("request") && !j["request"].is_null() && !ReadRequest(j["request"], s.request, error)) return false;
  if (j.contains("autoRelease")) {
    if (!j["autoRelease"].is_boolean()) return Fail(error, "autoRelease: not true or false");
    s.autoRelease = j["autoRelease"].get<bool>();
  }
  if (j.contains("inputs")) {
    if (!j["inputs"].is_array()) return Fail(error, "inputs: not a list");
    for (size_t i = 0; i < j["inputs"].size(); ++i) {
      Input in;
      if (!ReadInput(j["inputs"][i], i, in, error)) return false;
      s.inputs.push_back(std::move(in));
    }
  }
  if (j.contains("frameCap")) {
    // The cap must lie between 1 and 2147483647, the largest int32_t.
    if (!WholeNumber(j["frameCap"]) || j["frameCap"].get<int64_t>() < 1 ||
        j["frameCap"].get<int64_t>() > std::numeric_limits<int32_t>::max())
      return Fail(error, "frameCap: not a whole number of 1 or more");
    s.frameCap = j["frameCap"].get<int64_t>();
  }
  if (!s.Check(error)) return false;
  out = std::move(s);
  return true;
}

bool BattleSetup::Check(std::string* error) const {
  if (!level) return true;
  std::string why;
  if (!level->map) return Fail(error, "level.map: missing");
  if (!LevelBehaviour::CheckSetUp(*level, &why)) return Fail(error, "level." + why);
  for (const auto& [side, flocks] : {std::pair{"playerFlockData", &level->playerFlockData},
                                     std::pair{"enemyFlockData", &level->enemyFlockData}}) {
    const std::string at = std::string("level.") + side;
    // A side without a wave plays an empty field to the frame cap; a scripted level plays its own
    // level file and brings its waves with it.
    if (flocks->empty() && level->specId <= 1) return Fail(error, at + ": no wave");
    if (flocks->size() > kMaxWaves) return Fail(error, at + ": more than " + std::to_string(kMaxWaves) + " waves");
    // Summed over all waves of the side, so two waves of 600 units fail although each alone is
    // under 1000. A null wave adds no units but still counts as a wave.
    int64_t units = 0;
    for (const auto& fd : *flocks)
      if (fd) units += FlockDataOps::WarriorCnt(*fd);
    if (units > kMaxUnits) return Fail(error, at + ": more than " + std::to_string(kMaxUnits) + " units");
  }
  if (level->specId > 1) return true;
  for (size_t i = 0; i < inputs.size(); ++i) {
    const std::string& name = inputs[i].release;
    if (name.empty()) continue;
    // Only a player unit flagged as boss and not as object counts as a general, the same kind of
    // choice by which the battle window gives out its cards.
    const bool known = std::any_of(level->playerWarrior.begin(), level->playerWarrior.end(), [&name](const auto& wd) {
      return wd && wd->warriorName == name && WarriorData::IsBoss(wd->flag) && !WarriorData::IsObject(wd->flag);
    });
    if (!known) return Fail(error, "inputs[" + std::to_string(i) + "].release: no general " + name + " in the level");
  }
  return true;
}

std::shared_ptr<LevelInfo> BattleSetup::LevelFromBytes(const std::string& bytes, std::string* error) {
  std::string why;
  std::shared_ptr<LevelInfo> level = plat::proto::Decode<LevelInfo>(std::string_view(bytes), &why);
  if (!level && error) *error = "level bytes: " + why;
  return level;
}
