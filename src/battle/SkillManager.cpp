// The unit's skill manager: builds the skills of a definition with their trigger copies, keeps the
// skills of the current grade active, ticks them, hands out round and pound skills, routes rage
// and keeps the per-skill damage statistics.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>

#include "battle/LevelBehaviour.h"
#include "battle/RoutineIds.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "core/DataUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace {

using LevelMode = LevelBehaviour::Mode;

LevelBehaviour* Director() { return LevelBehaviour::instance(); }

// A trigger value as a count: truncated, clamped to the int32 range (0 for NaN).
int32_t CountOf(float v) {
  // NaN is the one value unequal to itself; it would pass both range tests below and reach a cast
  // that is undefined for it.
  if (!(v == v)) return 0;
  // 2147483520 is the largest float below 2^31. The int32 maximum itself has no exact float, so
  // the limit is written as this value.
  if (v >= 2147483520.0f) return std::numeric_limits<int32_t>::max();
  if (v <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

// Every "wujiang_" removed.
std::string WithoutWujiang(std::string name) {
  static constexpr std::string_view kTag = "wujiang_";
  // Each search restarts at the beginning, so a tag that forms when a removal joins its two sides
  // goes too: "wujiwujiang_ang_" ends up empty.
  for (size_t at = name.find(kTag); at != std::string::npos; at = name.find(kTag)) name.erase(at, kTag.size());
  return name;
}

}  // namespace

Soldier::SkillManager::TickStats& Soldier::SkillManager::TickStats::Current() {
  return plat::Engine::Current().Service<TickStats>();
}

Soldier::SkillManager::SkillManager(Soldier* o) : owner(o) {
  allSkill.reserve(9);
  activeSkill.reserve(3);
}

Soldier::SkillManager::~SkillManager() = default;

std::shared_ptr<Soldier::Skill> Soldier::SkillManager::Make(const SkillData& data, int32_t number, bool hint) {
  return std::make_shared<Skill>(owner, SkillData::Create(data), number, hint);
}

// Works in passes whose order matters: build the listed skills, turn trigger numbers into indices,
// append passive copies, then activate a grade. Names are resolved before the copies exist, so the
// search meets only listed skills, and SetGrade comes late because it picks from the finished
// allSkill.
void Soldier::SkillManager::Reload(const std::vector<std::shared_ptr<SkillData>>& skillDataList, int32_t mainSkillId,
                                   float initMainQi) {
  Clear();
  const auto listSize = static_cast<int32_t>(skillDataList.size());
  bool mainValid = false;
  if (mainSkillId >= 0 && mainSkillId < listSize && skillDataList[static_cast<size_t>(mainSkillId)]) {
    const int32_t t = skillDataList[static_cast<size_t>(mainSkillId)]->triggerType;
    // Round and pound skills are handed out by turn counting and Update skips them, so neither
    // kind is accepted as the main skill.
    mainValid = t != SkillData::TRIGGER_POUND && t != SkillData::TRIGGER_ROUND;
  }
  if (mainValid) mainId = mainSkillId;
  if (skillDataList.empty()) return;
  // A missing entry of the list makes an empty skill, so that the numbering stays.
  const bool graded = owner && owner->maxGrade >= 1;
  for (int32_t i = 0; i < listSize; ++i) {
    const std::shared_ptr<SkillData>& d = skillDataList[static_cast<size_t>(i)];
    const SkillData empty;
    const SkillData& data = d ? *d : empty;
    // With grades the number restarts every three skills: six definitions get 0, 1, 2, 0, 1, 2.
    // Without grades it is the list index.
    allSkill.push_back(Make(data, graded ? i % 3 : i, data.triggerType == SkillData::TRIGGER_QI));
  }
  const std::string general = owner ? WithoutWujiang(owner->sceneObject()->name()) : std::string();
  for (const std::shared_ptr<Skill>& s : allSkill) {
    const int32_t k = s->SkillITriggerByBuff();
    if (k <= 0) continue;
    // For a unit named "wujiang_ab" and a trigger number of 2 the skill sought is "ab2". If that
    // sits at index 4, the stored number 2 is replaced by 4, and the code below reads it as an
    // index into allSkill.
    const std::string sought = general + std::to_string(k);
    for (size_t j = 0; j < allSkill.size(); ++j)
      if (allSkill[j]->Name() == sought) {
        s->SkillITriggerByBuff(static_cast<int32_t>(j));
        break;
      }
  }
  // Bounded by listSize because the body appends copies to allSkill, and those need no trigger
  // handling of their own. The references taken here point at the skills, not at the vector's
  // slots, so they survive its growth.
  for (int32_t i = 0; i < listSize; ++i) {
    Skill& s = *allSkill[static_cast<size_t>(i)];
    const int32_t k = s.SkillITriggerByBuff();
    if (k >= static_cast<int32_t>(allSkill.size())) {
      s.SkillITriggerByBuff(-1);
      continue;
    }
    // Skills that trigger the same target share one map entry, and so one copy.
    if (k < 0 || triggerMap.count(k)) continue;
    const Skill& target = *allSkill[static_cast<size_t>(k)];
    if (!target.IsPassive()) {
      // The target may itself be active under its own trigger, so the release type is changed on a
      // clone. With six listed skills and target 4, the copy lands at index 6 and triggerMap[4]
      // becomes 6; a target that is already passive maps to itself.
      SkillData copy;
      copy.DeepClone(*target.sData);
      copy.releaseType = SkillData::RELEASE_TYPE_PASSIVE;
      const auto at = static_cast<int32_t>(allSkill.size());
      triggerMap[k] = at;
      allSkill.push_back(Make(copy, at, false));
    } else {
      triggerMap[k] = k;
    }
  }
  LevelBehaviour* d = Director();
  const bool preview = d && d->GameMode() == LevelMode::PVE_SHOWSKILL;
  // Clear left nowGrade at -1, so the equal-grade shortcut in SetGrade does not swallow grade 0.
  SetGrade(preview && owner ? owner->grade : 0);
  // MainSkill looks into the active list, so this must follow SetGrade. It also overrides the zero
  // rage SetGrade has just given a rage skill, as Clear left none to carry over.
  if (mainValid)
    if (Skill* m = MainSkill()) m->InitQi(initMainQi);
}

// Returns the manager to its unloaded grade of -1. The damage totals are not touched here;
// ClearDamage zeroes them separately.
void Soldier::SkillManager::Clear() {
  for (const std::shared_ptr<Skill>& s : allSkill) s->Recycle();
  allSkill.clear();
  activeSkill.clear();
  triggerMap.clear();
  qiSkill.reset();
  poundAcc = roundAcc = poundCnt = roundCnt = 0;
  poundId = roundId = mainId = nowGrade = -1;
}

void Soldier::SkillManager::SetGrade(int32_t grade) {
  if (grade == nowGrade) return;
  nowGrade = grade;
  // Read before qiSkill is reset below, so the rage gathered in the old grade passes to the new
  // grade's rage skill.
  const float carry = qiSkill ? qiSkill->RageVal() : 0.0f;
  for (size_t k = activeSkill.size(); k-- > 0;) activeSkill[k]->Inactive();
  activeSkill.clear();
  poundCnt = roundCnt = 0;
  // These ids are positions in activeSkill, not in allSkill, so they lose their meaning once the
  // list is rebuilt. The loop below sets each to the first skill of its kind.
  roundId = poundId = -1;
  qiSkill.reset();
  hurtSkill.reset();
  // Passive skills stay out of the active list, so Update never reaches them; the trigger methods
  // prepare them on demand.
  for (const std::shared_ptr<Skill>& s : allSkill)
    if (s->Grade() == grade && !s->IsPassive()) activeSkill.push_back(s);
  for (size_t i = 0; i < activeSkill.size(); ++i) {
    const std::shared_ptr<Skill>& s = activeSkill[i];
    switch (s->TriggerType()) {
      case SkillData::TRIGGER_QI:
        if (!qiSkill) {
          qiSkill = s;
          s->InitQi(carry);
        }
        break;
      case SkillData::TRIGGER_ROUND:
        ++roundCnt;
        if (roundId < 0) roundId = static_cast<int32_t>(i);
        break;
      case SkillData::TRIGGER_POUND:
        ++poundCnt;
        if (poundId < 0) poundId = static_cast<int32_t>(i);
        break;
      case SkillData::TRIGGER_HURT:
        if (!hurtSkill) hurtSkill = s;
        break;
      default:
        break;
    }
    s->Reactive();
  }
}

void Soldier::SkillManager::Update() {
  TickStats& stats = TickStats::Current();
  // Timed, one tick in kTimedEvery is measured and counted that many times: reading the clock at
  // every tick would be a part of what is measured.
  const bool timed = stats.timed && stats.ticks % TickStats::kTimedEvery == 0;
  ++stats.ticks;
  const auto t0 = timed ? std::chrono::steady_clock::now() : std::chrono::steady_clock::time_point();
  const bool autoMain = owner && owner->autoReleaseMainSkill;
  // A release only posts its message here, so the active list stays as it is during the walk.
  for (size_t i = 0; i < activeSkill.size(); ++i) {
    Skill& s = *activeSkill[i];
    // Without automatic release a ready main skill is left alone here, and its release has to come
    // from elsewhere.
    if (static_cast<int32_t>(i) == mainId && !autoMain) continue;
    const int32_t t = s.TriggerType();
    // These wait for GetRoundSkillId and GetPoundSkillId, which count turns instead of asking
    // IsReady.
    if (t == SkillData::TRIGGER_ROUND || t == SkillData::TRIGGER_POUND) continue;
    if (s.IsReady()) s.ToRelease();
  }
  if (timed) {
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - t0;
    stats.seconds += TickStats::kTimedEvery * took.count();
  }
}

void Soldier::SkillManager::OnBattleBegin() {
  for (size_t i = 0; i < activeSkill.size(); ++i) activeSkill[i]->BattleBegin();
}

// mainId is applied to the active list, so the result changes with the grade, and is null when
// that list is too short.
Soldier::Skill* Soldier::SkillManager::MainSkill() const {
  if (activeSkill.empty() || mainId < 0 || mainId >= static_cast<int32_t>(activeSkill.size())) return nullptr;
  return activeSkill[static_cast<size_t>(mainId)].get();
}

Soldier::Skill* Soldier::SkillManager::GetSkill(int32_t ith) const {
  if (ith < 0 || ith >= static_cast<int32_t>(activeSkill.size())) return nullptr;
  return activeSkill[static_cast<size_t>(ith)].get();
}

// One active skill that refuses is enough to block the interruption; with no active skills the
// answer is true.
bool Soldier::SkillManager::MayBeInterrupted() const {
  for (const std::shared_ptr<Skill>& s : activeSkill)
    if (!s->MayBeInterrupted()) return false;
  return true;
}

// Subtracts in 64 bits so that an extreme id cannot overflow. Offsets within the active list count
// as skills whatever their kind; beyond it only passive entries of allSkill do. With 3 active of 7
// skills, offset 1 is accepted, 4 only if passive, and -1 and 7 are refused. Negative offsets
// return on the first test, before the index cast.
bool Soldier::SkillManager::IsSkillMsg(int32_t routineId) const {
  const int64_t r = static_cast<int64_t>(routineId) - RoutineId_Soldier::Skill;
  if (r < static_cast<int64_t>(activeSkill.size())) return r >= 0;
  return r < static_cast<int64_t>(allSkill.size()) && allSkill[static_cast<size_t>(r)]->IsPassive();
}

// Asking is what counts the round, so call it once per round. With a trigger value of 3 the first
// two calls from a zero counter give false, the third gives true and restarts the count. The
// counter is shared by the round skills of the unit, not kept per skill.
bool Soldier::SkillManager::IsRoundReady(int32_t ith) {
  ++roundAcc;
  if (ith < 0 || ith >= static_cast<int32_t>(activeSkill.size())) return false;
  if (roundAcc != CountOf(activeSkill[static_cast<size_t>(ith)]->TriggerValue())) return false;
  roundAcc = 0;
  return true;
}

bool Soldier::SkillManager::IsPoundReady(int32_t ith) {
  ++poundAcc;
  if (ith < 0 || ith >= static_cast<int32_t>(activeSkill.size())) return false;
  if (poundAcc != CountOf(activeSkill[static_cast<size_t>(ith)]->TriggerValue())) return false;
  poundAcc = 0;
  return true;
}

// Counts one turn for the skill whose turn it is and returns its routine id when due, else -1. The
// id is a reference to roundId or poundId and moves on only after a hit, so skills of one kind
// alternate. With round skills at 0 and 2 of three active ones, a hit at 0 returns skill 0 and
// leaves id at 2; the next hit wraps back to 0.
int32_t Soldier::SkillManager::NextTurnSkillId(int32_t& id, int32_t cnt, int32_t triggerType) {
  if (cnt < 1 || id < 0) return -1;
  const bool ready = triggerType == SkillData::TRIGGER_ROUND ? IsRoundReady(id) : IsPoundReady(id);
  // Taken before id advances, since the result must name the skill that came due, not its
  // successor. Indexing relies on SetGrade having set id and count together from the current
  // active list.
  const int32_t routine = activeSkill[static_cast<size_t>(id)]->SkillId();
  if (cnt == 1) return ready ? routine : -1;
  if (!ready) return -1;
  const auto n = static_cast<int32_t>(activeSkill.size());
  for (int32_t step = 1; step <= n; ++step) {
    const int32_t j = (id + step) % n;
    if (activeSkill[static_cast<size_t>(j)]->TriggerType() == triggerType) {
      id = j;
      break;
    }
  }
  return routine;
}

int32_t Soldier::SkillManager::GetRoundSkillId() {
  return NextTurnSkillId(roundId, roundCnt, SkillData::TRIGGER_ROUND);
}

int32_t Soldier::SkillManager::GetPoundSkillId() {
  return NextTurnSkillId(poundId, poundCnt, SkillData::TRIGGER_POUND);
}

// ---- rage ----

namespace {
// Gates every rage method below, and AccHurt as well, so an immune unit gathers neither rage nor
// hurt.
bool ImmuneRage(const Soldier* owner) { return owner && owner->buff && owner->buff->immune().ImmuneRage(); }
}  // namespace

void Soldier::SkillManager::AddQi(float qi) {
  if (qiSkill && !ImmuneRage(owner)) qiSkill->AddQi(qi);
}

void Soldier::SkillManager::AccQiByRound() {
  if (qiSkill && !ImmuneRage(owner)) qiSkill->AccQiByRound();
}

void Soldier::SkillManager::AccQiByDamage(float dHp) {
  if (qiSkill && !ImmuneRage(owner)) qiSkill->AccQiByDmage(dHp);
}

void Soldier::SkillManager::AccQiByEnemyDead() {
  if (qiSkill && !ImmuneRage(owner)) qiSkill->AccQiByEnemyDead();
}

void Soldier::SkillManager::AccHurt(float dHp) {
  if (hurtSkill && !ImmuneRage(owner)) hurtSkill->AccHurt(dHp);
}

// ---- trigger skills ----

void Soldier::SkillManager::ReleaseTriggerSkill(int32_t id) {
  auto it = triggerMap.find(id);
  if (it == triggerMap.end() || it->second < 0 || it->second >= static_cast<int32_t>(allSkill.size())) return;
  Skill& s = *allSkill[static_cast<size_t>(it->second)];
  // Passive skills are skipped when a grade is activated, so this one is made active here, before
  // its release.
  s.Reactive();
  s.ToReleaseFirst();
}

// Same lookup as ReleaseTriggerSkill, but the skill is only reactivated and its routine id
// returned, leaving the run to the caller; -1 means there is nothing to run.
int32_t Soldier::SkillManager::GetTriggerSkillIdAndPrepare(int32_t defId) {
  if (defId < 0 || defId >= static_cast<int32_t>(allSkill.size())) return -1;
  auto it = triggerMap.find(defId);
  if (it == triggerMap.end() || it->second < 0 || it->second >= static_cast<int32_t>(allSkill.size())) return -1;
  Skill& s = *allSkill[static_cast<size_t>(it->second)];
  s.Reactive();
  return s.SkillId();
}

// Only the first active skill with this trigger runs; with none, or without an owner, the returned
// reference is empty.
plat::RoutineRef Soldier::SkillManager::ReleaseSkillOnDead() {
  for (const std::shared_ptr<Skill>& s : activeSkill)
    if (s->TriggerType() == SkillData::TRIGGER_ON_DEAD && owner)
      return owner->PushRunImmediate(RoutineId_Soldier::Dead, s->SkillId(), Skill::Params{});
  return plat::RoutineRef();
}

plat::RoutineRef Soldier::SkillManager::ReleaseSkillOnSkillEnd(int32_t nowSkillId) {
  for (const std::shared_ptr<Skill>& s : activeSkill)
    if (s->TriggerType() == SkillData::TRIGGER_ON_SKILL_END && owner)
      return owner->PushRunImmediate(nowSkillId, s->SkillId(), Skill::Params{});
  return plat::RoutineRef();
}

// Matches by name among the first three skills. A unit without the tag gets the index; a tagged
// one gets the number left in the skill name once the unit's name is cut out. For "wujiang_ab" and
// skill "ab2" at index 1 the result is 2, and the index 1 serves when the remainder does not
// parse.
int32_t Soldier::SkillManager::GetOriginSkillId(const Skill* sk) const {
  if (!sk) return -1;
  const size_t n = std::min<size_t>(3, allSkill.size());
  for (size_t j = 0; j < n; ++j) {
    if (allSkill[j]->Name() != sk->Name()) continue;
    const std::string& unitName = owner ? owner->sceneObject()->name() : std::string();
    if (unitName.find("wujiang_") == std::string::npos) return static_cast<int32_t>(j);
    std::string rest = sk->Name();
    const std::string general = WithoutWujiang(unitName);
    // An empty search text is found at position 0 forever and erases nothing, so the loop would
    // not end without this test.
    if (!general.empty())
      for (size_t at = rest.find(general); at != std::string::npos; at = rest.find(general)) rest.erase(at, general.size());
    constexpr int32_t kNone = std::numeric_limits<int32_t>::min();
    const int32_t v = LocalUtils::Utils::TryParse(rest, kNone);
    return v == kNone ? static_cast<int32_t>(j) : v;
  }
  return -1;
}

// ---- statistics ----

void Soldier::SkillManager::UpSkillDamage(const std::string& skillName, float dHp) {
  if (skillName.empty()) return;
  // The last character of the name picks the slot: damage of "ab2" counts for slot 2. Names that
  // do not end in a digit are left out of the statistics.
  const char last = skillName.back();
  if (last < '0' || last > '9') return;
  const auto k = static_cast<size_t>(last - '0');
  const int64_t d = Soldier::TruncToInt64(dHp);
  if (k < skillTotalDam.size())
    skillTotalDam[k] += d;
  else
    skillTotalDam.push_back(d);
}

// Zeroes the totals but keeps the number of slots.
void Soldier::SkillManager::ClearDamage() { std::fill(skillTotalDam.begin(), skillTotalDam.end(), 0); }

// Blends skill damage into the basic figures, which come in through pDps and mDps and are
// replaced. Each round or pound skill takes one attack out of its cycle: a round skill of value 4
// and a pound skill of value 2 with totalAtkCnt 5 give 4 + 10 = 14 slots and c = 2, so 12/14 of
// the basic damage is kept and the skills' own is added.
void Soldier::SkillManager::AjustFCWithSkill(float, float, float& pDps, float& mDps) const {
  float p = 0, m = 0;
  int64_t c = 0, slots = 0;
  for (size_t i = 0; i < activeSkill.size(); ++i) {
    const Skill& s = *activeSkill[i];
    float sp = 0, sm = 0, dt = 0;
    s.ComputeDps(sp, sm, dt);
    p += sp;
    m += sm;
    // The main skill adds its damage above but takes no attack slot.
    if (static_cast<int32_t>(i) == mainId) continue;
    if (s.TriggerType() == SkillData::TRIGGER_ROUND) {
      ++c;
      slots += CountOf(s.TriggerValue());
    } else if (s.TriggerType() == SkillData::TRIGGER_POUND) {
      ++c;
      slots += static_cast<int64_t>(CountOf(s.TriggerValue())) * (owner ? owner->totalAtkCnt : 0);
    }
  }
  // With no slots nothing is displaced, and the division below would be by zero.
  if (slots < 1) {
    pDps += p;
    mDps += m;
    return;
  }
  const auto kept = static_cast<float>(slots - c);
  const auto all = static_cast<float>(slots);
  pDps = p + pDps * kept / all;
  mDps = m + mDps * kept / all;
}
