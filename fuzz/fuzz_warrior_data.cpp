// Unit definitions from outside input (the typed file "allWarrior", the server's battle set-up):
// the first byte chooses the form of the rest
//   even  the record's bytes
//   odd   the file's bytes (deciphered under the table key first)
// and the rest is decoded as the dictionary of definitions and as one definition. Every definition
// then goes through what a battle does with it: a deep copy, the definition patch, the fight data
// computed raw and patched with the modifiers and the summons' arithmetic, the name index, the
// cache, and every skill's entry lists, parameter values, derived properties and parameter box.
// Nothing may crash, hang or trip a sanitizer; whatever decodes must encode and decode back alike.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "battle/DefinitionPatch.h"
#include "battle/SkillEntries.h"
#include "battle/WarriorCache.h"
#include "core/RangeBox2D.h"
#include "platform/engine/Log.h"
#include "platform/proto/Record.h"
#include "records/BattleUnit.h"
#include "resources/MyPBFileHelper.h"

namespace {

volatile float sink = 0;

void Skill(const SkillData& skill) {
  for (SkillEntryList list : {SkillEntryList::Enbuffs, SkillEntryList::Debuffs}) {
    const size_t size = list == SkillEntryList::Enbuffs ? skill.enbuffs.size() : skill.debuffs.size();
    const auto entries = SkillEntries::Read(skill, list);
    if (entries.size() != size / SkillEntries::EntrySize(skill, list)) __builtin_trap();
    for (const SkillEntry& e : entries) {
      const SkillParamValues v = SkillEntries::ParamValues(e);
      sink = sink + v.p + v.q + static_cast<float>(v.maskP ^ v.maskQ);
      sink = sink + (SkillData::BuffIds::WillBreakSkill(e.id) ? 1.0f : 0.0f);
    }
  }
  sink = sink + skill.AvgFlySpeed();
  sink = sink + (skill.TargetEnemy() + skill.TargetFriend() + skill.IsPhysicalScope() + skill.IsLogicalScope() +
                 skill.IsParamBox() + skill.WillDirectHitEnemy() + skill.IsFlySkill() + skill.LockPosition() +
                 skill.LockPerson() + skill.IsMultiStage());
  if (skill.paramBoxData) sink = sink + (skill.paramBoxData->CreateRangeBox() ? 1.0f : 0.0f);
}

void Fight(const FightData& raw) {
  const auto computed = FightData::Compute(raw);
  computed->IncAtk(0.2f);
  computed->DecAtk(0.5f);
  computed->UnIncAtk(0.2f);
  computed->UnDecAtk(0.5f);
  computed->IncPhyDef(0.3f);
  computed->IncAntiCountry(raw.antiCritRate, 0.1f);
  computed->IncDesCountry(raw.critRate, 0.1f);
  sink = sink + computed->phyDefPercent() + computed->magDefPercent() + computed->hitPercent() +
         FightData::GetCritPercentOf(*computed, *computed) + static_cast<float>(computed->OriLife() & 0xFF);
  const auto summon = FightData::AddF(*FightData::MulF(raw, raw.critMulti), *FightData::MulF(raw, 0.5f));
  sink = sink + static_cast<float>(summon->life & 0xFF);
}

void Definition(const WarriorData& wd) {
  WarriorData copy(wd);
  if (!plat::proto::Equal(copy, wd)) __builtin_trap();
  for (const auto& skill : copy.skill)
    if (skill) Skill(*skill);
  Fight(copy.data);
  DefinitionPatch::PatchData(copy);
  Fight(copy.data);
  WarriorData twice(copy);
  DefinitionPatch::PatchData(twice);
  if (!plat::proto::Equal(copy, twice)) __builtin_trap();  // patching is idempotent
  sink = sink + static_cast<float>(WarriorData::CountryBitOf(wd.country)) +
         (WarriorData::IsBoss(wd.flag) + WarriorData::IsObject(wd.flag) + WarriorData::IsMoveAsPlayer(wd.flag));
}

template <class T>
void RoundTrip(const T& record) {
  const plat::Bytes bytes = plat::proto::Encode(record);
  auto back = plat::proto::Decode<T>(bytes);
  if (!back || !plat::proto::Equal(*back, record)) __builtin_trap();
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

  if (auto dict = MyPBFileHelper::DecodeBytes<WarriorDataDict>(bytes, enciphered, "allWarrior")) {
    RoundTrip(*dict);
    std::string error;
    (void)dict->ReIndex(&error);
    const WarriorCache cache(WarriorDataDict::GenWarriorDataCache(*dict));
    for (const auto& wd : dict->wdData) {
      if (!wd) continue;
      Definition(*wd);
      if (cache.GetMaxGrade(wd->warriorName) < -1) __builtin_trap();
    }
  }
  if (auto wd = MyPBFileHelper::DecodeBytes<WarriorData>(bytes, enciphered, "warrior")) {
    RoundTrip(*wd);
    Definition(*wd);
  }
  return 0;
}
