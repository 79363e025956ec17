#pragma once
// Challenge runs that carry losses from fight to fight: endless attack, the TongTian tower and GuoGuan.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

struct NimblyWiseSkillData;
struct BattleDropItem;
struct NimblyTongTianInfo;
struct NimblyTongTianFloorItem;
struct NimblyFormation;
struct NimblyTongTianWuJiangItem;
struct NimblyNimblyTongTianGuardWuJiang;
struct NimblyGuoGuanInfo;
struct NimblyRewardItem;
struct NimblyPveChapterRewardResp;
struct NimblyGuoGuanGuanQiaInfo;
struct NimblyGuoGuanEnemy;
struct GuoGuanPlayerInfo;
struct NimblyAlwaysAttackInfo;
struct NimblyAlwaysAttackDaGuanItem;
struct NimblyAlwaysAttackWuJiang;
struct NimblyTongTianInitResp;
struct NimblyGuoGuanInitInfo;

// The endless-attack run.
struct NimblyAlwaysAttackInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyAlwaysAttackInfo);
  int32_t currentDaGuan = 0;  // chapter id the run has reached; chapter ids start at 0 and also index the chapter list
  int32_t status = 0;  // 0 no run under way, 1 a run under way, 2 the run is finished
  bool passed = false;  // the mode has been passed before; chooses sweep (true) or charge (false)
  int32_t todayCount = 0;  // runs used today
  int32_t totalCount = 0;  // kept in the cache; no client rule reads it
  int32_t minWuJiangLevel = 0;  // kept in the cache; no client rule reads it
  std::vector<std::string> wuJiangs;  // the run's formation (general names in slot order)
  std::vector<std::shared_ptr<NimblyWiseSkillData>> wiseskillDatas;  // the run's wise skills
  int32_t chongFengCount = 0;  // charges still available
  static constexpr auto kFields = Fields(
      PBF(1, currentDaGuan), PBF(2, status), PBF(3, passed), PBF(4, todayCount), PBF(5, totalCount),
      PBF(6, minWuJiangLevel), PBF(7, wuJiangs), PBF(8, wiseskillDatas), PBF(9, chongFengCount));

  // Derived from the VIP allowance (alwaysAttackCount of the player's VIP level row), on every
  // call. A run under way goes on while no run is left (LeaveCount 0); starting, sweeping,
  // charging and restarting each need one left. A sweep or a charge implies a fight.
  // allowance − todayCount, negative when the allowance fell below the runs used (held within
  // 32 bits, never wrapping).
  int32_t LeaveCount(int32_t allowance) const;
  bool CanFight(int32_t allowance) const;
  bool CanSaoDang(int32_t allowance) const;
  bool CanChongFeng(int32_t allowance) const;
  bool CanRestart(int32_t allowance) const;
};

// One endless-attack chapter.
struct NimblyAlwaysAttackDaGuanItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyAlwaysAttackDaGuanItem);
  int32_t id = 0;  // 0-based chapter id
  int32_t silver = 0;
  std::vector<std::shared_ptr<BattleDropItem>> rewards;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, silver), PBF(3, rewards));

  // The item shown for a reward name: random names ("[") map to the generic items.
  static std::string ConvertDropItem(const std::string& rewardName);
};

// One possible battle reward.
struct BattleDropItem : plat::proto::Record {
  NIMBLY_RECORD(BattleDropItem);
  std::string name;  // item name with its kind prefix
  int32_t count = 0;  // amount
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, count));
};

// One general's state in the endless-attack run.
struct NimblyAlwaysAttackWuJiang : plat::proto::Record {
  NIMBLY_RECORD(NimblyAlwaysAttackWuJiang);
  std::string name;  // general name (key of the cache map)
  bool isDead = false;  // the general has fallen in this run
  int32_t bloodLoss = 0;  // HP lost so far in this run
  int32_t killNum = 0;  // the general's kill count after the fight
  int32_t addNum = 0;  // kills added by the last fight
  int32_t killLevel = 0;  // the general's kill level
  bool isAwake = false;  // the general is awakened (chooses the displayed name)
  static constexpr auto kFields = Fields(
      PBF(1, name), PBF(2, isDead), PBF(3, bloodLoss), PBF(4, killNum), PBF(5, addNum), PBF(6, killLevel),
      PBF(7, isAwake));
};

// The TongTian tower state: the run and the floors.
struct NimblyTongTianInitResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyTongTianInitResp);
  std::shared_ptr<NimblyTongTianInfo> info;
  std::vector<std::shared_ptr<NimblyTongTianFloorItem>> floorItems;
  static constexpr auto kFields = Fields(PBF(1, info), PBF(2, floorItems));
};

// The TongTian tower run.
struct NimblyTongTianInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyTongTianInfo);
  NimblyTongTianInfo();
  int32_t todayCount = 0;  // runs used today
  int32_t totalCount = 0;  // kept in the cache; no client rule reads it
  int32_t currentFloor = 0;  // id of the floor the run faces next; key into the floor list
  int32_t minWuJiangLevel = 0;  // kept in the cache; no client rule reads it
  bool isStarted = false;  // a run is under way
  bool isGameOver = false;  // the run under way is over
  bool passed = false;  // the tower has been passed before (allows the sweep)
  std::shared_ptr<NimblyFormation> formation;  // the run's line-up and wise skills
  // Carried state of the player's generals in the run.
  std::vector<std::shared_ptr<NimblyTongTianWuJiangItem>> wuJiangs;
  bool canChongFeng = false;  // the server offers a charge now
  static constexpr auto kFields = Fields(
      PBF(1, todayCount), PBF(2, totalCount), PBF(3, currentFloor), PBF(4, minWuJiangLevel), PBF(5, isStarted),
      PBF(6, isGameOver), PBF(7, passed), PBF(8, formation, Into), PBF(9, wuJiangs, Refill), PBF(10, canChongFeng));

  // The isDead of the run's first general of that name; a name not in the run counts as alive.
  bool isDead(const std::string& wuJiangName) const;
};

// One own general's state in the tower run.
struct NimblyTongTianWuJiangItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyTongTianWuJiangItem);
  std::string name;
  bool isDead = false;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, isDead));
};

// One tower floor.
struct NimblyTongTianFloorItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyTongTianFloorItem);
  int32_t floorId = 0;  // floor id
  std::string guarderName;  // the guard's id; the battle window's opponent id
  std::string guarderNickName;  // the guard's display name; also the battle window's opponent name
  std::string headTexture;  // the guard's head picture, shown by the battle window
  int32_t fight = 0;  // the guard team's fight value
  std::vector<std::shared_ptr<NimblyNimblyTongTianGuardWuJiang>> wuJiangs;  // the guard generals in slot order
  std::vector<std::string> dropItems;  // names of the floor's possible rewards
  std::vector<std::string> wiseSkillIds;  // the guard's wise-skill ids
  std::vector<std::shared_ptr<NimblyWiseSkillData>> wiseskillDatas;  // the guard's wise-skill states
  std::string bossID;  // the guard's therion boss
  static constexpr auto kFields = Fields(
      PBF(1, floorId), PBF(2, guarderName), PBF(3, guarderNickName), PBF(4, headTexture), PBF(5, fight),
      PBF(6, wuJiangs, Refill), PBF(7, dropItems), PBF(8, wiseSkillIds, Never), PBF(9, wiseskillDatas, Never),
      PBF(10, bossID));
};

// One guard general of a tower floor.
struct NimblyNimblyTongTianGuardWuJiang : plat::proto::Record {
  NIMBLY_RECORD(NimblyNimblyTongTianGuardWuJiang);
  std::string wuJiangName;  // general name
  int32_t star = 0;  // stars
  int32_t level = 0;  // level
  int32_t breakLevel = 0;  // break level
  bool isDead = false;  // has fallen in this run
  bool isAwake = false;  // awakened (chooses the displayed name)
  static constexpr auto kFields = Fields(
      PBF(1, wuJiangName), PBF(2, star), PBF(3, level), PBF(4, breakLevel), PBF(5, isDead), PBF(6, isAwake));
};

// The GuoGuan state.
struct NimblyGuoGuanInitInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyGuoGuanInitInfo);
  std::shared_ptr<NimblyGuoGuanInfo> normal;  // normal progress
  std::shared_ptr<NimblyGuoGuanInfo> hard;  // hard progress
  int32_t minWuJiangLevel = 0;  // stored; no client rule reads it
  bool todayRewarded = false;  // today's gift has been claimed
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;  // the contents of today's gift
  bool hardIsOpen = false;  // the server opens the hard difficulty
  std::vector<std::shared_ptr<NimblyPveChapterRewardResp>> guoGuanReward;  // pass rewards of both difficulties
  static constexpr auto kFields = Fields(
      PBF(1, normal), PBF(2, hard), PBF(3, minWuJiangLevel), PBF(4, todayRewarded), PBF(5, rewards),
      PBF(6, hardIsOpen), PBF(7, guoGuanReward));

  // normal for a gate id below 1000, else hard.
  std::shared_ptr<NimblyGuoGuanInfo> checkGuoGuanInfo(int32_t current) const;
};

// The GuoGuan progress of one difficulty.
struct NimblyGuoGuanInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyGuoGuanInfo);
  int32_t current = 0;  // id of the gate to fight next
  std::vector<std::string> deadWuJs;  // own generals out of this run
  // The gates the server sends for display (the main window has five gate slots).
  std::vector<std::shared_ptr<NimblyGuoGuanGuanQiaInfo>> guanQias;
  static constexpr auto kFields = Fields(PBF(1, current), PBF(2, deadWuJs), PBF(3, guanQias, Refill));

  bool IsNormal() const;
  // The gate being fought (GuanQia == current), or null.
  std::shared_ptr<NimblyGuoGuanGuanQiaInfo> CurretGuanQianInfo() const;
  // The general is out of this run.
  bool isDead(const std::string& wuJ) const;
};

// One GuoGuan gate.
struct NimblyGuoGuanGuanQiaInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyGuoGuanGuanQiaInfo);
  int32_t GuanQia = 0;  // gate id; also the row key of the table "guoguanzhanjiang"
  std::vector<std::shared_ptr<NimblyGuoGuanEnemy>> enemies;  // defenders, in display order
  std::vector<std::shared_ptr<NimblyRewardItem>> drops;  // the gate's rewards
  std::shared_ptr<GuoGuanPlayerInfo> fastestPlayer;  // holder of the fastest pass (may be absent)
  std::shared_ptr<GuoGuanPlayerInfo> lowestPlayer;  // holder of the pass with the lowest fight value (may be absent)
  int32_t debuffType = 0;  // hard-gate handicap kind; its text is the key "debufftype" followed by the number
  double debuffPersent = 0;  // handicap strength as a fraction (shown × 100)
  std::string conditionDesc;  // hard-gate condition text, shown as it comes
  static constexpr auto kFields = Fields(
      PBF(1, GuanQia), PBF(2, enemies, Refill), PBF(3, drops, Refill), PBF(4, fastestPlayer), PBF(5, lowestPlayer),
      PBF(6, debuffType), PBF(7, debuffPersent), PBF(8, conditionDesc));
};

// One defender of a GuoGuan gate.
struct NimblyGuoGuanEnemy : plat::proto::Record {
  NIMBLY_RECORD(NimblyGuoGuanEnemy);
  std::string name;  // general name (also the icon and talent key)
  int64_t totalBlood = 0;  // full HP
  int64_t bloodLoss = 0;  // HP lost so far
  bool isDead = false;  // fallen
  int32_t anger = 0;  // rage
  int32_t maxAnger = 0;  // full rage
  int32_t star = 0;  // stars
  int32_t breakLevel = 0;  // break level (frame colour)
  static constexpr auto kFields = Fields(
      PBF(1, name), PBF(2, totalBlood), PBF(3, bloodLoss), PBF(4, isDead), PBF(5, anger), PBF(6, maxAnger),
      PBF(7, star), PBF(8, breakLevel));
};

// A record holder of a GuoGuan gate.
struct GuoGuanPlayerInfo : plat::proto::Record {
  NIMBLY_RECORD(GuoGuanPlayerInfo);
  std::string name;
  int32_t fight = 0;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, fight));
};

// ---- the eight-trigram array (BaZhenTu) ----

// One limit condition of a gate. Kinds 0 to 8 (NimblyBaZhenTuBuffType) carry a signed decimal
// fraction (the change of an attribute, e.g. "0.15" or "-0.2"); kinds 9 and above a
// comma-separated list of general names. The kind's decimal text is the row key of table "bmjs".
struct BuffOrDebuffEffect : plat::proto::Record {
  NIMBLY_RECORD(BuffOrDebuffEffect);
  int32_t type = 0;
  std::string attributes;
  static constexpr auto kFields = Fields(PBF(1, type), PBF(2, attributes));
};

// One defending general of a gate.
struct BaZhenTuOppWuJiang : plat::proto::Record {
  NIMBLY_RECORD(BaZhenTuOppWuJiang);
  std::string wjName;  // row key of the general tables
  int32_t star = 0;
  int32_t level = 0;
  int32_t breakLevel = 0;  // head frame
  bool isAwake = false;
  static constexpr auto kFields =
      Fields(PBF(1, wjName), PBF(2, star), PBF(3, level), PBF(4, breakLevel), PBF(5, isAwake));
};

// One gate of a layer: a server-built opponent army with its limit conditions. CopyFrom copies the
// plain members and refills the three lists with fresh copies of the source's elements.
struct NimblyBaZhenTuArray : plat::proto::Record {
  NIMBLY_RECORD(NimblyBaZhenTuArray);
  std::string oppName;  // the defending army's name (another player's text)
  int32_t totalFight = 0;
  std::vector<std::shared_ptr<NimblyWiseSkillData>> wiseSkillDatas;  // the defenders' wise skills
  std::vector<std::shared_ptr<BaZhenTuOppWuJiang>> formationWuJiangs;  // the defenders; the first five are shown
  int32_t gateId = 0;  // suffix of the title key "bazhentu_gate"
  std::vector<std::shared_ptr<BuffOrDebuffEffect>> buffOrDebuffEffects;  // the limit conditions
  bool isPass = false;  // this gate has been won
  int32_t id = 0;  // the gate's number in its layer: its trigram, and the gate sent by fights and sweeps
  std::string oppId;
  std::string headTexture;
  std::string bossID;  // the defenders' therion boss
  static constexpr auto kFields = Fields(
      PBF(1, oppName), PBF(2, totalFight), PBF(3, wiseSkillDatas, Refill), PBF(4, formationWuJiangs, Refill),
      PBF(5, gateId), PBF(6, buffOrDebuffEffects, Refill), PBF(7, isPass), PBF(8, id), PBF(9, oppId),
      PBF(10, headTexture), PBF(11, bossID));
};

// One layer of the array (its index in the state's list is its number 0 to 7). CopyFrom copies the
// plain members and refills the gates and the rewards with fresh copies.
struct NimblyBaZhenTuLayer : plat::proto::Record {
  NIMBLY_RECORD(NimblyBaZhenTuLayer);
  std::vector<std::shared_ptr<NimblyBaZhenTuArray>> arrayInfo;  // the gates, in the order of the gate buttons
  int32_t layerId = 0;  // suffix of the title key "bazhentu_layer"
  int32_t status = 0;  // the layer reward: 0 not yet earned, 1 ready to receive, 2 received
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;  // the layer reward
  bool isPassLayer = false;  // cleared: its gates are swept, not fought
  static constexpr auto kFields = Fields(PBF(1, arrayInfo, Refill), PBF(2, layerId), PBF(3, status),
                                         PBF(4, rewards, Refill), PBF(5, isPassLayer));
};

// ---- the yin-yang growth of the trigrams ----

// One growth item: a trigram, or the yin-yang (NimblyBaGuaHexagramType, also the row key of table
// "yybagua" as decimal text).
struct NimblyBaGuaItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyBaGuaItem);
  int32_t type = 0;
  int32_t level = 0;
  int32_t nextLevel = 0;  // the level after the next level-up
  int32_t exp = 0;  // gathered towards the next level
  int32_t needExp = 0;  // needed for the next level
  double addVal = 0;  // the bonus now: a percentage for the trigrams, a plain number for the yin-yang
  double nextAddVal = 0;  // the bonus at the next level
  static constexpr auto kFields = Fields(PBF(1, type), PBF(2, level), PBF(3, nextLevel), PBF(4, exp), PBF(5, needExp),
                                         PBF(6, addVal), PBF(7, nextAddVal));
};

// One kind of experience potion (its bag item id is `name`).
struct NimblyBaGuaYaoShui : plat::proto::Record {
  NIMBLY_RECORD(NimblyBaGuaYaoShui);
  int32_t id = 0;
  int32_t exp = 0;  // experience one potion gives
  std::string name;
  int32_t type = 0;  // NimblyBaGuaYaoShuiType
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, exp), PBF(3, name), PBF(4, type));
};
