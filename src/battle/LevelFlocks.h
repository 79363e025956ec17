#pragma once
// Waves of units. A FlockData (the plain record of the set-up) lays a wave out as integer codes:
// row codes (negative once normalised: z-interval type (-c)/10, row size (-c)%10), slots (0 to 100:
// the index of a definition of the side; negative: an empty slot) and repeat markers (above 10000:
// the codes up to the next 10000 repeated marker%10000 times). FlockDataOps are the operations on
// the record; LevelBehaviour::FlockBase and ContiFlock are the wave objects of the director, made by
// LevelBehaviour::FlockFactory, that place a wave's first batch and then its reinforcements.
//
// Codes come from the game server: a slot that names no definition of its side (an index past the
// list, a stray closing 10000, a marker inside a repeated run) is skipped and logged once per wave.
// A wave unfolds to at most kMaxCodes codes: the director refuses a set-up with a wave beyond it
// (LevelBehaviour::CheckSetUp), and the unfolding itself stops there.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/LevelBehaviour.h"
#include "platform/engine/Math.h"
#include "records/LevelInfo.h"

struct EnemyInfoOnBattleEnd;

struct FlockDataOps {
  // Every code above 100 and at most 9999 becomes the negative of its last two digits. A second
  // run changes nothing.
  static void PreExcute(FlockData& fd);
  // The row code's z-interval type and row size, truncating toward zero.
  static void DecodeRowInfo(int32_t warriorCode, int32_t& zIntervalType, int32_t& rowType);
  // The most codes a wave may unfold to (a thousand units in rows of nine take fewer than 1,200).
  static constexpr uint64_t kMaxCodes = 10000;
  // The number of codes the wave unfolds to, counted without unfolding it.
  static uint64_t UnfoldedSize(const FlockData& fd);
  // The codes with every repeat expanded; a marker as the last code logs "wrong loop in flockData"
  // and ends the walk. At most kMaxCodes codes: a wave beyond them is cut there (logged).
  static std::vector<int32_t> UnfoldWarriorId(const FlockData& fd);
  // The action on every slot code of 0 or more, row by row over the unfolded codes.
  static void ForeachWarrior(const FlockData& fd, const std::function<void(int32_t)>& action);
  static int32_t WarriorCnt(const FlockData& fd);
};

class LevelBehaviour::FlockBase {
 public:
  static constexpr int32_t DEF_ROW_CNT = 4;
  static constexpr int32_t DEF_MAX_TOTAL = 16;

  // One code still to be consumed and its index in the unfolded list.
  struct Rec {
    int32_t warriorId = 0;
    int32_t posId = 0;
    // "warriorId {0}, posId {1}"
    std::string ToString() const;
  };

  virtual ~FlockBase() = default;
  // Places what is due; whether codes remain.
  virtual bool PlaceSoldier(bool createStart) = 0;
  // The units never placed, in wave, row and column order (enemy waves; the codes are consumed).
  virtual void ExtractInactiveTo(std::vector<std::shared_ptr<EnemyInfoOnBattleEnd>>& list) { (void)list; }
  // Whether a unit of that kind counts among its side's living bosses: an enemy boss, or a
  // player boss that is a general.
  static bool CountsAsBoss(CampType camp, int32_t flag) {
    return WarriorData::IsBoss(flag) && (camp == CampType::Black || WarriorData::IsWujiang(flag));
  }

  // Remaining codes of 0 or more.
  int32_t Uncreated() const;
  plat::Vec2 Pos() const { return pos; }
  plat::Vec2 PosToWorld(plat::Vec2 localPos) const { return pos + right * localPos.x + forward * localPos.y; }
  // The row distance of a z-interval type: 2.5, 3.5, 5.0, 4.0; 2.5 for any other.
  static float GetIntervalZ(int32_t zIntervalType);

  // The director's unit for the definition with the fight mode, counted as a boss of its side when
  // it is one, releasing its main skill by itself when it is an enemy, in PVP and in the skill
  // preview, else only when it is a therion. Null when no unit could be made.
  static Soldier* CreateSoldier(CampType camp, const WarriorData& wd, FightMode fightMode);
  // Activates and lists the unit, places it (a tank general further ahead), posts a passive or PVZ
  // unit there, takes a door as the defended target in PVE_DEF and PVE_SIEGE, then starts it
  // (afterStart follows) or only plays its prepare pose.
  static void DoActiveSoldier(Soldier* soldier, SoldierList& active, plat::Vec2 startPos, plat::Vec2 forward,
                              bool createStart, const std::function<void(Soldier*)>& afterStart);
  // The unit of the record's definition at the position; null (and nothing placed) when the
  // record names no definition of the side.
  Soldier* ProduceSoldierAt(const Rec& rec, plat::Vec2 worldPos, plat::Vec2 forward, bool createStart,
                            const std::function<void(Soldier*)>& afterStart);

  float roadWidth = 0;
  CampType camp = CampType::Red;
  plat::Vec2 pos;
  plat::Vec2 forward;
  plat::Vec2 right;
  std::vector<Rec> rec;  // the next code last
  FightMode fightMode = FightMode::Positive;
  int32_t typeId = 0;
  bool isRowData = false;
  float intervalZ = 2.5f;

 protected:
  FlockBase() = default;
  // The fields of the record; the codes are kept as they are (reversed when the first is negative,
  // otherwise the next by posId last).
  FlockBase(const FlockData& fd, float roadWidth, CampType camp);
  void SetCommon(const FlockData& fd, float roadWidth, CampType camp);
  // The 0-based number of the current enemy wave.
  static int32_t CurrentEnemyFlockId();

 private:
  bool badSlotLogged_ = false;
};

class LevelBehaviour::ContiFlock : public LevelBehaviour::FlockBase {
 public:
  ContiFlock(const FlockData& fd, float roadWidth, CampType camp);

  bool PlaceSoldier(bool createStart) override;
  void DoPlaceSoldier(bool createStart, int32_t toCreate, float startZ, const std::function<void(Soldier*)>& afterStart,
                      bool isDynamicZ);
  plat::Vec2 ToWorldPos(plat::Vec2 localPos, float startZ, bool dynamicZ) const;
  static int32_t GetRowCnt(int32_t rowType) { return rowType; }
  float GetLocalPosX(int32_t rowType, int32_t rowId) const {
    return (static_cast<float>(rowId) - static_cast<float>(rowType - 1) * 0.5f) * rowIntervalX;
  }
  // A reinforcement of a Positive or Alarm wave turns Positive and marches; any other mode is
  // logged "Not implemented yet".
  void ForwardAfterStart(Soldier* unit);
  // The units never placed, in wave, row and column order; the codes are consumed.
  void ExtractInactiveTo(std::vector<std::shared_ptr<EnemyInfoOnBattleEnd>>& list) override;

  bool created = false;
  int32_t createCnt = 0;
  int32_t zIntervalType = 0;
  int32_t rowType = 0;
  int32_t rowRemainCnt = 0;
  int32_t rowCnt = 0;
  int32_t ithRow = -1;
  float localZ = 0;
  int32_t supCnt = 1;
  float rowIntervalX = 2.5f;
  float supDt = 0;
  float accDt = 0;
};

struct LevelBehaviour::FlockFactory {
  // A ContiFlock for typeId 2 or 3; null for any other type.
  static std::shared_ptr<FlockBase> CreateFlock(const FlockData& flockData, float roadWidth, CampType flockCamp);
};
