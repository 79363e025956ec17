#pragma once
// The challenge modes of the sample server. The tower keeps its state here, starting as the sample
// player's main sync carries it (tongTianInitResp): "TongTianBattle" answers a tower battle of the
// sample content's set-up kept to the line-up's living generals and the current floor's living
// guards (909 when no general of the line-up can fight); "TongTianBattleEnd" marks the generals and
// guards it reports fallen, advances the floor on a win with a fight soul won, and ends the run
// when a test asked for it (the run's carried state cleared, a run used); "TongTianSaoDang" sweeps
// a passed tower while no run is under way, "TongTianChongFeng" charges while a charge is offered,
// "ResetTongTian" restarts a run under way, each answered with success false and the state as it
// stands otherwise. The rewards are fight souls.
//
// The endless attack keeps its state here too, starting as the main sync carries it (the progress
// record, the chapters and the generals' carried states): "AlwaysAttackBattle" answers the same
// set-up kept to the named generals that have not fallen, each starting with the life it carries
// (909 when none can fight), and begins the run; "AlwaysAttackBattleEnd" takes the reported state
// of every general (the HP lost against its whole life, fallen for good) and its kills, keeps the
// enemies' reported losses with the chapter, advances the chapter on a win with the chapter's
// silver and rewards (the run finished and the mode passed after the last one), and ends the run
// when a lost fight left every reported general fallen (the carried state cleared, a run used);
// "AlwaysAttackSaoDang" sweeps a passed mode while no run is under way, "AlwaysAttackChongFeng"
// charges while charges are left and the mode is not passed, each using a run and answering a
// general the sample player does not own ("wujiang_sample_8", owned from then on) among its
// rewards; "AlwaysAttackRestart" ends a run under way or finished. Refused sweeps, charges and
// restarts answer success false with the state as it stands.
//
// The gates keep their state here too (a normal and a hard progress, the daily gift, the pass
// rewards in groups of three, the reward bands and a ranking), the hard difficulty closed until a
// test opens it: "GuoGuanInfo" answers it; "RewardGuoGuan" grants the gift once a day (status 1 on
// a second claim); "ResetGuoGuanInfo" restores the gate's defenders and clears the fallen of its
// difficulty; "GuoGuanBattle" answers the tower's set-up kept to the named generals that have not
// fallen and the gate's living defenders (909 when no general can fight); "GuoGuanBattleEnd" adds
// every defender's reported loss (the full 64-bit figure; a fallen one loses all), lists the
// reported fallen generals and, on a win, moves to the next gate with that gate's rewards, making
// the pass rewards reached claimable; "GuoGuanReward" answers the reward bands; "LoadLadder" the
// ranking (rank types 16 and 17; the other types answer the sample leader boards of RanksContent).
//
// The timed boss keeps its state here too, starting as the main sync carries it: "LoadLimitBossResp"
// answers it; "LimitBossBattleEnd" counts a fight while the boss is open and fights are left,
// crediting its damage to a 64-bit total and giving two rewards (success false otherwise, the state
// as it stands); "GetLimitBossRank" answers the first rows of its ranking; "startLimitBoss" answers
// the boss fight while the boss is open with fights left: the line-up's generals of the tower's
// set-up against its first enemy as the enemy side's main boss.
//
// The MoWang boss keeps its state here too: "LoadMoWangResp" answers it; "MoWangBuff" sells the
// attack (1) or life (2) buff for its price in gold while a window is open and fights are left, the
// buff in force becoming the middle of its range; "MoWangBattleEnd" counts a fight while open with
// fights left and credits its damage (never below 0, 64 bits); "GetMoWangRank" answers the first
// rows of its ranking; "startMoWang" answers the boss fight as "startLimitBoss" does.
//
// The XianRen boss keeps its state here too: "LoadXianRenResp" answers it; "XianRenBattleEnd"
// counts a fight while open with fights left, credits its damage (never below 0, 64 bits), gives
// silver and, on a win, opens the next stage; every damage figure it decodes is logged in the state
// as it came; "XianRenSaoDang" sweeps a cleared stage for silver, counting it as a fight;
// "XianRenBuff" sells the attack (1) or life (2) buff as "MoWangBuff" does, the buff in force
// becoming the bought kind at the middle of its range;
// "GetXianRenRank" answers the first rows of its ranking; "startXianRen" answers the boss fight as
// "startLimitBoss" does while open with fights left and the stage reached.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "GameServer.h"

struct LevelInfo;
struct NimblyCheckRewardResp;
struct NimblyGuoGuanInitInfo;
struct NimblyLimitBossResp;
struct NimblyMoWangResp;
struct NimblyRankPlayerInfo;
struct NimblyAlwaysAttackDaGuanItem;
struct NimblyAlwaysAttackInfo;
struct NimblyAlwaysAttackResultEnemy;
struct NimblyAlwaysAttackWuJiang;
struct NimblyMainPBRespExt;
struct NimblyTongTianInitResp;
struct XianRenResp;

namespace sample {


// The endless attack's state on the server.
struct AlwaysAttackState {
  std::shared_ptr<NimblyAlwaysAttackInfo> info;
  std::vector<std::shared_ptr<NimblyAlwaysAttackDaGuanItem>> daGuans;
  // The carried state of the player's generals in the run, by name.
  std::vector<std::shared_ptr<NimblyAlwaysAttackWuJiang>> wuJiangs;
  // The enemies' losses reported by the last lost fight of the current chapter.
  std::vector<std::shared_ptr<NimblyAlwaysAttackResultEnemy>> enemies;
};

// The gates' state on the server.
struct GuoGuanState {
  std::shared_ptr<NimblyGuoGuanInitInfo> info;
  std::shared_ptr<NimblyCheckRewardResp> bands;
  std::vector<std::shared_ptr<NimblyRankPlayerInfo>> ladder;
};

// The timed boss's state on the server: the state as the main sync carries it, the ranking and the
// player's damage credited so far (a 64-bit sum).
struct LimitBossState {
  std::shared_ptr<NimblyLimitBossResp> resp;
  std::vector<std::shared_ptr<NimblyRankPlayerInfo>> ranking;
  int64_t totalHurt = 0;
};

// The MoWang boss's state on the server: the state as the main sync carries it, the ranking, the
// player's damage credited so far and the player's gold the buffs are paid from.
struct MoWangState {
  std::shared_ptr<NimblyMoWangResp> resp;
  std::vector<std::shared_ptr<NimblyRankPlayerInfo>> ranking;
  int64_t totalHurt = 0;
  int32_t gold = 0;
};

// The XianRen boss's state on the server: the state as the main sync carries it, the ranking, the
// damage credited so far, the silver gained, every damage figure "XianRenBattleEnd" decoded, and
// the player's gold for the buffs.
struct XianRenState {
  static constexpr int32_t kSilverPerFight = 500;  // per fight or sweep, times the stage's number
  std::shared_ptr<XianRenResp> resp;
  std::vector<std::shared_ptr<NimblyRankPlayerInfo>> ranking;
  int64_t totalHurt = 0;
  int64_t silver = 0;
  std::vector<int64_t> hurtLog;
  int32_t gold = 0;
};

class ChallengeContent {
 public:
  // The general the sweeps and charges award, whom the sample player does not own before.
  static constexpr const char* kAwardedGeneral = "wujiang_sample_8";

  // The tower battle's set-up, relative to the project folder: the sample player's first five
  // generals against the guards of the sample floors.
  static constexpr const char* kTowerLevelFile = "content/battles/tongtian-3.level.json";

  ChallengeContent();

  // Reads the tower battle's set-up; false, with the reason, when the file cannot be read or is no
  // LevelInfo. Without it "TongTianBattle" answers 915.
  bool Load(const std::string& file, std::string* why);
  void Register(GameServer& server);

  // A copy of the tower state as it stands (the form the main sync carries).
  std::shared_ptr<NimblyTongTianInitResp> Tower() const;
  // Changes the tower state (a test shapes it, and gives the client the same state through the
  // main sync).
  void ShapeTower(const std::function<void(NimblyTongTianInitResp&)>& shape);
  // The next battle end ends the run.
  void EndRunAtNextReport();

  // A copy of the endless attack's state as it stands.
  AlwaysAttackState AlwaysAttack() const;
  // Changes the endless attack's state (a test shapes it, and gives the client the same state
  // through the main sync with CopyAlwaysAttackInto).
  void ShapeAlwaysAttack(const std::function<void(AlwaysAttackState&)>& shape);
  // The endless attack's state into a main sync reply (tags 23 to 25).
  void CopyAlwaysAttackInto(NimblyMainPBRespExt& sync) const;

  // A copy of the gates' state as it stands, and a test's change to it.
  GuoGuanState GuoGuan() const;
  void ShapeGuoGuan(const std::function<void(GuoGuanState&)>& shape);
  // The gates' sample state: gates 0 to 4 (the current one 2) and 1000 to 1002 (the current one
  // 1000), five defenders each with more life than 32 bits hold, pass rewards at 5, 10 and 15 and
  // at 1005, 1010 and 1015, the hard difficulty closed.
  static GuoGuanState SampleGuoGuan();

  // A copy of the timed boss's state as it stands, and a test's change to it (given to the client
  // through the main sync with CopyLimitBossInto).
  LimitBossState LimitBoss() const;
  void ShapeLimitBoss(const std::function<void(LimitBossState&)>& shape);
  void CopyLimitBossInto(NimblyMainPBRespExt& sync) const;
  // The MoWang boss's state (to the client through the main sync with CopyMoWangInto: the state
  // and the player's gold).
  MoWangState MoWang() const;
  void ShapeMoWang(const std::function<void(MoWangState&)>& shape);
  void CopyMoWangInto(NimblyMainPBRespExt& sync) const;
  // The XianRen boss's state (to the client through the main sync with CopyXianRenInto).
  XianRenState XianRen() const;
  void ShapeXianRen(const std::function<void(XianRenState&)>& shape);
  void CopyXianRenInto(NimblyMainPBRespExt& sync) const;

 private:
  void RegisterAlwaysAttack(GameServer& server);
  void RegisterGuoGuan(GameServer& server);
  void RegisterLimitBoss(GameServer& server);
  void RegisterMoWang(GameServer& server);
  void RegisterXianRen(GameServer& server);
  GameServer::Answer BossFight(const std::vector<std::string>& lineUp) const;

  mutable std::mutex mu_;
  AlwaysAttackState alwaysAttack_;
  GuoGuanState guoGuan_;
  LimitBossState limitBoss_;
  MoWangState moWang_;
  XianRenState xianRen_;
  // The sample player's main formation: the generals a sweep's or a charge's reply lists.
  std::vector<std::string> team_;
  std::shared_ptr<NimblyTongTianInitResp> tower_;
  std::shared_ptr<const LevelInfo> level_;
  bool endRun_ = false;
};

}  // namespace sample
