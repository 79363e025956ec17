// The typed file of a locally defined battle (the scripted levels' "spec" files, "showSkill"): the
// first byte chooses the form of the rest
//   even  the record's bytes
//   odd   the file's bytes (deciphered under the table key first)
// and the rest is decoded as a PBLevelInfo. Whatever decodes must encode and decode back alike;
// every player warrior of its set-up and every candidate then goes through the skill show's patch
// at each of its skill indexes (and one outside them) and at the grades its skills carry, with
// the summon test of every skill kept or removed. Nothing may crash, hang or trip a sanitizer.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "battle/LevelBehaviour.h"
#include "platform/engine/Log.h"
#include "platform/proto/Record.h"
#include "records/BattleUnit.h"
#include "records/LevelInfo.h"
#include "resources/MyPBFileHelper.h"

namespace {

volatile int32_t sink = 0;

void Patches(const WarriorData& wd) {
  std::set<int32_t> grades{0};
  for (const auto& s : wd.skill)
    if (s) grades.insert(s->grade);
  const auto n = static_cast<int32_t>(std::min<size_t>(wd.skill.size(), 8));
  for (int32_t grade : grades) {
    if (grades.size() > 8) break;
    for (int32_t id = -1; id <= n; ++id) {
      bool hasSummon = false;
      std::vector<std::shared_ptr<SkillData>> removed;
      std::shared_ptr<WarriorData> copy = LevelBehaviour::PatchShowSkill(wd, id, grade, hasSummon, removed);
      if (!copy || copy->skill.size() + removed.size() != wd.skill.size()) __builtin_trap();
      if (copy->mainSkillId != 0 && copy->mainSkillId != -1) __builtin_trap();
      for (const auto& s : copy->skill)
        if (s) sink = sink + LevelBehaviour::HasSummon(*s);
      for (const auto& s : removed)
        if (s) sink = sink + LevelBehaviour::HasSummon(*s);
      sink = sink + hasSummon;
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    return true;
  }();
  (void)quiet;
  if (size < 1) return 0;
  const bool enciphered = data[0] % 2 == 1;
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::shared_ptr<PBLevelInfo> file = MyPBFileHelper::DecodeBytes<PBLevelInfo>(bytes, enciphered, "spec");
  if (!file) return 0;
  const plat::Bytes encoded = plat::proto::Encode(*file);
  auto back = plat::proto::Decode<PBLevelInfo>(encoded);
  if (!back || !plat::proto::Equal(*back, *file)) __builtin_trap();
  if (file->firstLevelInfo)
    for (const auto& wd : file->firstLevelInfo->playerWarrior)
      if (wd) Patches(*wd);
  for (const auto& wd : file->playerCandi)
    if (wd) Patches(*wd);
  for (int32_t p : {0, 1, -1, INT32_MIN, INT32_MAX, static_cast<int32_t>(size)})
    if (LevelBehaviour::CompanionNumber(p) < 0 || LevelBehaviour::CompanionNumber(p) > 15) __builtin_trap();
  return 0;
}
