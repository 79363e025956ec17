/*
 * Records the attacks of a battle and sends them to the game server in a compact byte form. Init
 * starts a record and AddAttack appends items stamped with the battle time. ToPB then condenses
 * new items, turning those times into intervals and marking repeats of the same attack, and packs
 * the whole list into bytes. Items must be condensed once each and in the order they were added,
 * because every interval depends on the ones before it.
 */
#include "battle/NimblyValidation.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleTime.h"
#include "core/Format.h"
#include "net/HttpBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "records/Session.h"
#include "records/Validation.h"

namespace {

constexpr uint8_t kBlackBit = 0x80;
constexpr uint8_t kSkillBit = 0x20;
constexpr uint8_t kHasPreBit = 0x10;

float ClampSeconds(float s) { return std::clamp(s, 0.0f, NimblyValidationData::kMaxSeconds); }

// A rounded count kept within one byte.
uint8_t ToByte(float v) {
  if (!(v > 0.0f)) return 0;  // also NaN
  // Rounds to nearest and stops at 255: 123.4 gives 123, and 300 gives 255 instead of wrapping to
  // 44.
  return static_cast<uint8_t>(std::min(std::lround(v), 255L));
}

}  // namespace

// --- NimblyValidationItem ---

int32_t NimblyValidationItem::UnitKey() const {
  // Lets both camps share one map: red 3 has key 3, black 3 has key 1003. Red ids must stay below
  // 1000 for the keys not to meet.
  return campType == Soldier::CampType::Red ? redID : blackID + 1000;
}

void NimblyValidationItem::WriteTo(plat::Bytes& out) const {
  // Only the low four bits of the red id fit beside the flags, so ids above 15 lose their upper
  // part.
  uint8_t flags = static_cast<uint8_t>(redID & 0x0F);
  if (campType == Soldier::CampType::Black) flags |= kBlackBit;
  if (atkType == NimblyAttackType::Skill) flags |= kSkillBit;
  if (hasPre) flags |= kHasPreBit;
  out.push_back(flags);
  // Normal attacks are stored in tenths of a second, skills in whole seconds. A black skill with
  // red id 3, black id 12 and 7.6 s becomes 0xA3, 8, 12. A repeat has no time byte, which its flag
  // tells the reader.
  if (!hasPre) out.push_back(atkType == NimblyAttackType::Skill ? ToByte(fromLastTime) : ToByte(fromLastTime * 10.0f));
  out.push_back(static_cast<uint8_t>(blackID & 0xFF));
}

std::string NimblyValidationItem::ToString() const {
  std::string s = campType == Soldier::CampType::Red ? "Red" : "Black";
  s += atkType == NimblyAttackType::Normal ? ",Normal" : ",Skill";
  s += hasPre ? ",True" : ",False";
  if (!hasPre) s += "," + FloatToString(fromLastTime);
  s += "," + std::to_string(redID) + "," + std::to_string(blackID);
  return s;
}

// --- NimblyValidationData ---

void NimblyValidationData::Condense(NimblyValidationItem& item) {
  const int32_t key = item.UnitKey();
  auto last = attacks.find(key);
  // The same attack id as the unit's previous item means one attack with a further entry. The
  // stored time is not moved, so the next interval still counts from the first entry.
  if (last != attacks.end() && last->second == item.attackID) {
    item.hasPre = true;
    item.fromLastTime = 0;
    return;
  }
  attacks[key] = item.attackID;
  item.hasPre = false;
  auto& times = item.atkType == NimblyAttackType::Normal ? attackTime : skillTime;
  // Still a battle time here, replaced below by the interval. Normal attacks at 2.0 and 5.5 become
  // 2.0 and 3.5, as a unit with no stored time keeps its first value.
  const float at = item.fromLastTime;
  auto prev = times.find(key);
  if (prev != times.end()) {
    item.fromLastTime = ClampSeconds(at - prev->second);
    prev->second = at;
  } else {
    times.emplace(key, at);
  }
}

std::shared_ptr<NimblyValidationPB> NimblyValidationData::ToPB() {
  // Resumes after the items already condensed, so ToPB can be called again after more attacks; a
  // second pass over an item would subtract from an interval.
  for (; condensed_ < validations.size(); ++condensed_) Condense(validations[condensed_]);
  auto pb = std::make_shared<NimblyValidationPB>();
  pb->bytes.reserve(validations.size() * 3);
  for (const auto& item : validations) item.WriteTo(pb->bytes);
  pb->battledID = battledID;
  pb->passID = passID;
  pb->difficulty = difficulty;
  return pb;
}

std::string NimblyValidationData::ToString() const {
  std::string s;
  for (const auto& item : validations) {
    s += item.ToString();
    s += '\n';
  }
  return s;
}

void NimblyValidationData::Clear() {
  startTime = 0;
  battledID.clear();
  passID.clear();
  difficulty.clear();
  validations.clear();
  attacks.clear();
  attackTime.clear();
  skillTime.clear();
  enemies.clear();
  // Must be reset along with the list, or the first items of the next battle would be skipped by
  // ToPB.
  condensed_ = 0;
}

// --- NimblyValidation ---

float NimblyValidation::BattleTime() const {
  return ClampSeconds(battle_time::Game() - data.startTime);
}

void NimblyValidation::Init(const std::string& battleID, const std::string& passID, const std::string& difficulty) {
  data.Clear();
  // Set after Clear, which zeroes it; BattleTime counts from here.
  data.startTime = battle_time::Game();
  data.battledID = battleID;
  data.passID = passID;
  data.difficulty = difficulty;
}

void NimblyValidation::AddAttack(Soldier::CampType campType, NimblyAttackType atkType, int32_t atkID, int32_t redID,
                                 int32_t blackID) {
  const float now = BattleTime();
  // The time maps hold battle times (since the record's start), the same measure as the items'.
  if (data.enemies.insert(blackID).second) {
    // A black unit's intervals start when it first appears in the record, as attacker or target:
    // first seen at 4.0 and attacking at 6.5, it gets 2.5.
    data.attackTime[blackID + 1000] = now;
    data.skillTime[blackID + 1000] = now;
  }
  NimblyValidationItem item;
  item.campType = campType;
  item.atkType = atkType;
  item.attackID = atkID;
  item.fromLastTime = now;
  item.redID = redID;
  item.blackID = blackID;
  data.validations.push_back(item);
}

void NimblyValidation::Test() { StartRoutine("Test", RunTest()); }

plat::Routine NimblyValidation::RunTest() {
  // Discards whatever record was in progress and fills a new one with random attacks, one batch a
  // frame, before sending it.
  Init("1", "3", "1");
  for (int batch = 0; batch < kTestBatches; ++batch) {
    const bool red = plat::Random::Range(0, 2) == 0;
    const int count = red ? plat::Random::Range(1, 11) : plat::Random::Range(1, 5);
    for (int i = 0; i < count; ++i) {
      const auto kind = plat::Random::Range(0, 2) == 0 ? NimblyAttackType::Normal : NimblyAttackType::Skill;
      AddAttack(red ? Soldier::CampType::Red : Soldier::CampType::Black, kind, plat::Random::Range(1, 4),
                plat::Random::Range(1, 11), plat::Random::Range(1, 5));
    }
    co_yield plat::NextFrame();
  }
  Send();
}

bool NimblyValidation::Send() {
  // Comes before the log line because it condenses the items in place, so the log shows the
  // intervals that are sent.
  auto pb = data.ToPB();
  plat::EngineLog::Info(data.ToString());
  HttpBehaviour* http = HttpBehaviour::instance();
  if (!http) {
    plat::EngineLog::Error("NimblyValidation: no game-server transport to send \"validation\"");
    return false;
  }
  // The reply is not read: any record decodes as the empty one.
  http->Request<NimblyValidationPB, NoPBRequest>(kCommand, pb,
                                                 [](const std::optional<std::string>&, std::shared_ptr<NoPBRequest>) {},
                                                 {.showLoading = false, .retry = false, .includeOther = false});
  // True means the request was handed over, not that the server accepted it. The record is kept,
  // so another call sends it all again.
  return true;
}
