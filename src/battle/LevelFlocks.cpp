/*
 * Turns a wave's integer codes into placed units: the codes are normalised and unfolded, then
 * consumed one by one as row headers followed by the slots of that row. A wave object holds the
 * unfolded codes reversed in rec, so taking the next code is a pop from the back. PlaceSoldier
 * puts down a first batch on its first call; later calls top the side up when it runs low for long
 * enough. The position inside the current row lives in members, so a batch may stop mid-row and
 * the next one, or ExtractInactiveTo, goes on from there. Creation, activation and boss counts go
 * through the shared LevelBehaviour instance, whose unit definitions the slots index.
 */
#include "battle/LevelFlocks.h"

#include <algorithm>
#include <limits>

#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "records/BattleEnd.h"
#include "records/BattleUnit.h"

namespace {

constexpr int32_t kAniPrepare = 6;

// The row size of a header code while counting: (-h) mod 10 for a negative h, (h mod 100) mod 10
// otherwise. Widened so that the lowest int negates.
int32_t CountRowSize(int32_t h) {
  // A header counts the same before and after PreExcute: 124 gives 24 and then 4, and its
  // normalised form -24 gives 4 too.
  const int64_t v = h;
  return h < 0 ? static_cast<int32_t>((-v) % 10) : static_cast<int32_t>((v % 100) % 10);
}

}  // namespace

// ---- FlockDataOps ----

void FlockDataOps::PreExcute(FlockData& fd) {
  // 124 and 324 both become -24. Codes up to FLAG_BASE stay slots and those above 9999 stay repeat
  // markers, so this has to run before anything tells row codes from slots by their sign.
  for (int32_t& c : fd.warriorId)
    if (c > FlockData::FLAG_BASE && c <= 9999) c = -(c % 100);
}

void FlockDataOps::DecodeRowInfo(int32_t warriorCode, int32_t& zIntervalType, int32_t& rowType) {
  // -24 gives interval type 2 and row size 4. A code of 0 or more gives a size of 0 or below,
  // which the callers treat as a row without slots, so the code after it is read as a header
  // again.
  const int64_t v = -static_cast<int64_t>(warriorCode);
  zIntervalType = static_cast<int32_t>(v / 10);
  rowType = static_cast<int32_t>(v % 10);
}

namespace {

// Walks the wave's codes as the unfolding reads them: each plain code, and each repeated run as
// (its first index, its end, its repeat count); false from a callback stops the walk. A marker as
// the last code logs "wrong loop in flockData" and ends the walk when asked to.
template <class Plain, class Run>
void WalkCodes(const std::vector<int32_t>& codes, bool log, Plain&& plain, Run&& run) {
  size_t i = 0;
  while (i < codes.size()) {
    const int32_t c = codes[i];
    // A lone 10000 is not above LOOP_BASE, so outside a run it is handed on as a plain code.
    if (c <= FlockData::LOOP_BASE) {
      if (!plain(c)) return;
      ++i;
      continue;
    }
    if (i + 1 == codes.size()) {
      if (log) plat::EngineLog::Error("wrong loop in flockData");
      return;
    }
    // The run reaches to the next 10000, or to the end of the list when none follows. 10003, -12,
    // 5, 6, 10000 repeats the three codes -12, 5, 6 three times. Another marker inside the run is
    // copied like any code, as runs do not nest.
    size_t end = i + 1;
    while (end < codes.size() && codes[end] != FlockData::LOOP_BASE) ++end;
    if (!run(i + 1, end, c % FlockData::LOOP_BASE)) return;
    // Steps over the closing 10000 so that it is not read as a code of its own.
    i = end + 1;
  }
}

}  // namespace

uint64_t FlockDataOps::UnfoldedSize(const FlockData& fd) {
  uint64_t n = 0;
  WalkCodes(
      fd.warriorId, false,
      [&n](int32_t) {
        ++n;
        return true;
      },
      [&n](size_t from, size_t end, int32_t times) {
        // Multiplies instead of looping, so a short list with large repeat counts is measured at
        // no cost. The sum is 64 bits wide.
        n += static_cast<uint64_t>(end - from) * static_cast<uint64_t>(times);
        return true;
      });
  return n;
}

std::vector<int32_t> FlockDataOps::UnfoldWarriorId(const FlockData& fd) {
  const std::vector<int32_t>& codes = fd.warriorId;
  std::vector<int32_t> out;
  out.reserve(std::min<uint64_t>(codes.size(), kMaxCodes));
  bool cut = false;
  // Asked before each push, so a wave of exactly kMaxCodes codes is kept whole and does not count
  // as cut.
  auto room = [&out, &cut] {
    if (out.size() < kMaxCodes) return true;
    cut = true;
    return false;
  };
  WalkCodes(
      codes, true,
      [&](int32_t c) {
        if (!room()) return false;
        out.push_back(c);
        return true;
      },
      [&](size_t from, size_t end, int32_t times) {
        for (int32_t t = 0; t < times; ++t)
          for (size_t k = from; k < end; ++k) {
            if (!room()) return false;
            out.push_back(codes[k]);
          }
        return true;
      });
  if (cut)
    plat::EngineLog::Error(StringFormatArgs("a wave unfolds to more than {0} codes; the rest is left out",
                                            static_cast<int64_t>(kMaxCodes)));
  return out;
}

void FlockDataOps::ForeachWarrior(const FlockData& fd, const std::function<void(int32_t)>& action) {
  const std::vector<int32_t> codes = UnfoldWarriorId(fd);
  size_t i = 0;
  while (i < codes.size()) {
    // The walk relies on headers and slots alternating by size: after -13 the next three codes are
    // slots and the fourth is the next header. A header of size 0 moves on by one code.
    const int32_t size = CountRowSize(codes[i]);
    if (size < 1) {
      ++i;
      continue;
    }
    for (int32_t k = 1; k <= size; ++k) {
      const size_t at = i + static_cast<size_t>(k);
      // The last row may be shorter than its header says, hence the bounds check. Negative slots
      // are gaps and get no action.
      if (at < codes.size() && codes[at] >= 0) action(codes[at]);
    }
    i += static_cast<size_t>(size) + 1;
  }
}

int32_t FlockDataOps::WarriorCnt(const FlockData& fd) {
  int32_t n = 0;
  ForeachWarrior(fd, [&n](int32_t) { ++n; });
  return n;
}

// ---- FlockBase ----

std::string LevelBehaviour::FlockBase::Rec::ToString() const {
  return StringFormatArgs("warriorId {0}, posId {1}", warriorId, posId);
}

LevelBehaviour::FlockBase::FlockBase(const FlockData& fd, float width, CampType flockCamp) {
  SetCommon(fd, width, flockCamp);
  for (size_t i = 0; i < fd.warriorId.size(); ++i) rec.push_back(Rec{fd.warriorId[i], static_cast<int32_t>(i)});
  isRowData = !fd.warriorId.empty() && fd.warriorId.front() < 0;
  // Row data: the first code consumed first; otherwise by posId, the highest first in the list,
  // which is the same order.
  std::reverse(rec.begin(), rec.end());
}

void LevelBehaviour::FlockBase::SetCommon(const FlockData& fd, float width, CampType flockCamp) {
  roadWidth = width * 0.9f;
  camp = flockCamp;
  pos = plat::Vec2{fd.posX, fd.posY};
  forward = plat::Vec2{fd.dirX, fd.dirY}.Normalized();
  // Forward turned a quarter clockwise: facing (0, 1) gives right (1, 0), facing (0, -1) gives
  // (-1, 0).
  right = plat::Vec2{forward.y, -forward.x};
  fightMode = static_cast<FightMode>(fd.fightMode);
  typeId = fd.typeId;
}

int32_t LevelBehaviour::FlockBase::Uncreated() const {
  // Row codes and empty slots are negative and drop out. Slots that name no definition still
  // count, so fewer units than this may appear.
  return static_cast<int32_t>(std::count_if(rec.begin(), rec.end(), [](const Rec& r) { return r.warriorId >= 0; }));
}

float LevelBehaviour::FlockBase::GetIntervalZ(int32_t zIntervalType) {
  switch (zIntervalType) {
    case FlockData::INTERVALZ_TYPE_MELEE: return 2.5f;
    case FlockData::INTERVALZ_TYPE_RANGE: return 3.5f;
    case FlockData::INTERVALZ_TYPE_SIEGE: return 5.0f;
    case FlockData::INTERVALZ_TYPE_PVP: return 4.0f;
    default: return 2.5f;
  }
}

int32_t LevelBehaviour::FlockBase::CurrentEnemyFlockId() {
  LevelBehaviour* d = LevelBehaviour::instance();
  // The number rises as waves leave enemyFlock: of 3 waves, 3 still listed gives 0 and 2 listed
  // gives 1.
  return d ? d->totalEnemyFlockCnt - static_cast<int32_t>(d->enemyFlock.size()) : 0;
}

Soldier* LevelBehaviour::FlockBase::CreateSoldier(CampType camp, const WarriorData& wd, FightMode fightMode) {
  LevelBehaviour* d = LevelBehaviour::instance();
  if (!d) return nullptr;
  Soldier* s = d->CreateSoldier(camp, wd);
  if (!s) return nullptr;
  s->SetMode(fightMode);
  if (CountsAsBoss(camp, wd.flag)) {
    if (camp == CampType::Black)
      ++d->activeEnemyBossCnt;
    else
      ++d->playerBossCnt;
  }
  const bool byItself = camp == CampType::Black || d->mode == Mode::PVP || d->mode == Mode::PVE_SHOWSKILL;
  s->SetAutoReleaseMainSkill(byItself || WarriorData::IsTherion(wd.flag));
  return s;
}

void LevelBehaviour::FlockBase::DoActiveSoldier(Soldier* soldier, SoldierList& active, plat::Vec2 startPos,
                                                plat::Vec2 fwd, bool createStart,
                                                const std::function<void(Soldier*)>& afterStart) {
  if (!soldier) return;
  LevelBehaviour* d = LevelBehaviour::instance();
  soldier->sceneObject()->SetActive(true);
  active.emplace_back(soldier);
  // The offset goes into startPos itself, so the guard post set by DefendAt below moves ahead
  // together with the unit.
  if (WarriorData::IsWujiang(soldier->flag) && soldier->IsTanker()) startPos += fwd * soldier->StartOffsetZ();
  soldier->Place(startPos.x, startPos.y, fwd);
  if (soldier->Mode() == FightMode::Passive || soldier->Mode() == FightMode::PVZ) soldier->DefendAt(startPos);
  if (d && (d->mode == Mode::PVE_DEF || d->mode == Mode::PVE_SIEGE) && soldier->IsDoor())
    d->defTarget = plat::LiveRef<Soldier>(soldier);
  // A unit that is not started yet holds its pose, and afterStart is not called for it.
  if (!createStart) {
    soldier->Play(kAniPrepare, false, true);
    return;
  }
  if (d) d->StartSoldier(soldier);
  if (afterStart) afterStart(soldier);
}

Soldier* LevelBehaviour::FlockBase::ProduceSoldierAt(const Rec& r, plat::Vec2 worldPos, plat::Vec2 fwd,
                                                     bool createStart,
                                                     const std::function<void(Soldier*)>& afterStart) {
  LevelBehaviour* d = LevelBehaviour::instance();
  if (!d) return nullptr;
  const auto& defs = camp == CampType::Red ? d->playerData : d->enemyData;
  // The code is checked for sign and range before it is used as an index, and the entry itself may
  // be null.
  if (r.warriorId < 0 || static_cast<size_t>(r.warriorId) >= defs.size() || !defs[static_cast<size_t>(r.warriorId)]) {
    if (!badSlotLogged_) {
      badSlotLogged_ = true;
      plat::EngineLog::Error(StringFormatArgs("flock of camp {0}: a slot names no unit definition ({1}); skipped",
                                              static_cast<int32_t>(camp), r.ToString()));
    }
    return nullptr;
  }
  Soldier* s = CreateSoldier(camp, *defs[static_cast<size_t>(r.warriorId)], fightMode);
  DoActiveSoldier(s, d->GetUs(camp), worldPos, fwd, createStart, afterStart);
  return s;
}

// ---- ContiFlock ----

LevelBehaviour::ContiFlock::ContiFlock(const FlockData& fd, float width, CampType flockCamp) {
  SetCommon(fd, width, flockCamp);
  const std::vector<int32_t> codes = FlockDataOps::UnfoldWarriorId(fd);
  rec.reserve(codes.size());
  for (size_t i = 0; i < codes.size(); ++i) rec.push_back(Rec{codes[i], static_cast<int32_t>(i)});
  std::reverse(rec.begin(), rec.end());
  // The batch size is in units, but its cap counts all unfolded codes, row headers included.
  createCnt = static_cast<int32_t>(std::min<int64_t>(fd.createCnt, static_cast<int64_t>(codes.size())));
  // At least 1, since PlaceSoldier waits while the side has supCnt units or more; with 0 that
  // would hold even for an empty side. createCnt 8 and supplementCnt 3 give 3.
  supCnt = std::max(std::min(fd.createCnt, fd.supplementCnt), 1);
  LevelBehaviour* d = LevelBehaviour::instance();
  rowIntervalX = d && d->mode == Mode::PVE_SHOWSKILL ? 1.5f : 2.5f;
  supDt = fd.supplementDt;
}

bool LevelBehaviour::ContiFlock::PlaceSoldier(bool createStart) {
  LevelBehaviour* d = LevelBehaviour::instance();
  if (!created) {
    // The first batch starts at the wave's own position and passes no afterStart, so its units
    // keep the wave's fight mode.
    DoPlaceSoldier(createStart, createCnt, pos.y, {}, false);
    created = true;
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_NextWave, plat::Value());
    return !rec.empty();
  }
  if (!d) return !rec.empty();
  int32_t n = 0;
  // Counts the units listed for the whole side, whichever wave placed them.
  for (const auto& s : d->GetUs(camp))
    if (s) ++n;
  if (n >= supCnt) {
    // The delay restarts whenever the side is back at strength, so supDt has to pass without a
    // break below supCnt.
    accDt = 0;
    return !rec.empty();
  }
  accDt += plat::Engine::Current().clock().deltaTime();
  if (accDt <= supDt) return !rec.empty();
  float startZ = pos.y;
  if (typeId == FlockData::TYPE_CONTI_SIMPLE) {
    bool any = false;
    float front = -std::numeric_limits<float>::max();
    for (const auto& ref : d->player)
      if (Soldier* s = ref.get(); Soldier::Alive(s) && s->IsBoss()) {
        any = true;
        front = std::max(front, s->Pos().y);
      }
    // With no living player boss there is no front to measure from. accDt keeps its value, so the
    // batch comes on the first call that finds one.
    if (!any) return !rec.empty();
    const float focus = seams().camFocusZ ? seams().camFocusZ() : 0.0f;
    const float halfLen = seams().camHalfLenZ ? seams().camHalfLenZ() : std::numeric_limits<float>::max();
    // The nearer of just past the camera's far edge and 12 ahead of the foremost boss. Focus 40,
    // half length 10 and front 45 give min(51.2, 57) = 51.2. Without a camHalfLenZ seam the camera
    // term is huge and the front decides.
    startZ = std::min(focus + halfLen + 1.2f, front + 12);
  }
  // Tops the side up to createCnt rather than adding a full batch: createCnt 10 with 3 units
  // listed asks for 7.
  const int64_t count = std::min<int64_t>(static_cast<int64_t>(rec.size()), static_cast<int64_t>(createCnt) - n);
  DoPlaceSoldier(createStart, static_cast<int32_t>(count), startZ, [this](Soldier* u) { ForwardAfterStart(u); }, true);
  return !rec.empty();
}

void LevelBehaviour::ContiFlock::DoPlaceSoldier(bool createStart, int32_t toCreate, float startZ,
                                                const std::function<void(Soldier*)>& afterStart, bool isDynamicZ) {
  if (toCreate < 1) return;
  while (!rec.empty()) {
    const Rec r = rec.back();
    // No slots left in the row means this code is a header. Headers use up none of toCreate.
    if (rowRemainCnt < 1) {
      ++ithRow;
      FlockDataOps::DecodeRowInfo(r.warriorId, zIntervalType, rowType);
      intervalZ = GetIntervalZ(zIntervalType);
      // Reinforcement rows step back from startZ against the facing: with forward.y -1 and an
      // interval of 2.5, the first row stands at startZ + 2.5 and the next, with the same
      // interval, at startZ + 5.
      if (isDynamicZ) startZ -= intervalZ * forward.y;
      rowRemainCnt = rowCnt = GetRowCnt(rowType);
    } else {
      if (r.warriorId >= 0) {
        // Centres the row on the wave's axis: four columns 2.5 apart stand at -3.75, -1.25, 1.25
        // and 3.75.
        const float x = rowIntervalX * (static_cast<float>(rowCnt - rowRemainCnt) - static_cast<float>(rowType - 1) * 0.5f);
        const plat::Vec2 world = ToWorldPos(plat::Vec2{x, localZ}, startZ, isDynamicZ);
        if (Soldier* s = ProduceSoldierAt(r, world, forward, createStart, afterStart)) {
          // Set after the unit was started and afterStart ran, so neither of those steps sees
          // these ids.
          s->FlockId = CurrentEnemyFlockId();
          s->RowId = ithRow;
          s->ColId = rowCnt - rowRemainCnt;
          --toCreate;
        } else if (LevelBehaviour* d = LevelBehaviour::instance()) {
          // A definition that exists but gave no unit (a scene model the scene lacks) still takes
          // its place in the batch; a slot naming no definition does not.
          const auto& defs = camp == CampType::Red ? d->playerData : d->enemyData;
          if (static_cast<size_t>(r.warriorId) < defs.size() && defs[static_cast<size_t>(r.warriorId)]) --toCreate;
        }
      }
      // An empty or skipped slot still uses up its column, which leaves a gap instead of moving
      // its neighbours.
      --rowRemainCnt;
      if (rowRemainCnt < 1) localZ -= intervalZ;
    }
    // Popped before the batch check below, otherwise the next batch would place the same slot
    // again.
    rec.pop_back();
    if (toCreate < 1) break;
  }
}

plat::Vec2 LevelBehaviour::ContiFlock::ToWorldPos(plat::Vec2 localPos, float startZ, bool dynamicZ) const {
  plat::Vec2 p = plat::Vec2{pos.x, startZ} + right * localPos.x;
  // With dynamicZ the row depth is already in startZ, so the local depth is left out.
  if (!dynamicZ) p += forward * localPos.y;
  return p;
}

void LevelBehaviour::ContiFlock::ForwardAfterStart(Soldier* unit) {
  if (!unit) return;
  if (fightMode == FightMode::Positive || fightMode == FightMode::Alarm) {
    unit->SetMode(FightMode::Positive);
    unit->Forward();
    return;
  }
  plat::EngineLog::Warning("Not implemented yet");
}

void LevelBehaviour::ContiFlock::ExtractInactiveTo(std::vector<std::shared_ptr<EnemyInfoOnBattleEnd>>& list) {
  if (camp != CampType::Black) return;
  LevelBehaviour* d = LevelBehaviour::instance();
  const int32_t flockId = CurrentEnemyFlockId();
  while (!rec.empty()) {
    const Rec r = rec.back();
    rec.pop_back();
    // Row state is tracked as in DoPlaceSoldier and carries on from where placing stopped, so row
    // and column ids continue those of the placed units. A change to the row walk there has to be
    // made here too.
    if (rowRemainCnt < 1) {
      ++ithRow;
      FlockDataOps::DecodeRowInfo(r.warriorId, zIntervalType, rowType);
      intervalZ = GetIntervalZ(zIntervalType);
      rowRemainCnt = rowCnt = GetRowCnt(rowType);
      continue;
    }
    if (r.warriorId >= 0 && d && static_cast<size_t>(r.warriorId) < d->enemyData.size() &&
        d->enemyData[static_cast<size_t>(r.warriorId)]) {
      const WarriorData& wd = *d->enemyData[static_cast<size_t>(r.warriorId)];
      auto info = std::make_shared<EnemyInfoOnBattleEnd>();
      info->name = wd.warriorName;
      // Taken from the definition, as no unit exists: a total life of 1000 with 400 left reports a
      // loss of 600.
      info->bloodLoss = wd.data.totalLife - wd.data.life;
      info->flockId = flockId;
      info->rowId = ithRow;
      info->colId = rowCnt - rowRemainCnt;
      list.push_back(std::move(info));
    }
    --rowRemainCnt;
    if (rowRemainCnt < 1) localZ -= intervalZ;
  }
}

// ---- FlockFactory ----

std::shared_ptr<LevelBehaviour::FlockBase> LevelBehaviour::FlockFactory::CreateFlock(const FlockData& flockData,
                                                                                     float roadWidth,
                                                                                     CampType flockCamp) {
  if (flockData.typeId != FlockData::TYPE_CONTI_ORIGIN && flockData.typeId != FlockData::TYPE_CONTI_SIMPLE)
    return nullptr;
  return std::make_shared<ContiFlock>(flockData, roadWidth, flockCamp);
}
