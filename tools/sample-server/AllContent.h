#pragma once
// The whole sample server's content: every content module registered once on one GameServer, with
// the state the modules share (one conquest campaign, one ladder, one shop, the arenas' states and
// the bonds). The sample-server program (MainRoadServer) serves it, and a test that wants the
// whole server composes it too, so the program and the tests answer alike.
//
// Where two modules answer one command, the composition keeps one:
//  - the bag's "useItem", "sellItem" and "sureGiftHorse" are the items module's, over its bag
//    (ItemsContent::RegisterBag); the arena and horse-talent modules' stateless answers are left
//    out;
//  - "LoadLadder" is the challenge modes': the gates' boards from the gates' state, every other
//    board from the sample leader boards (RanksContent), so the leader boards register nothing of
//    their own;
//  - the modules that build on another's answers replace them as they are designed to: the store
//    (over the arena and bag module's store commands), the reward hub's cards (over the card
//    claims), the condition gifts' claim (over the plain claim), the goal tasks' limited purchase,
//    and the items module's forge and horse talents (over the main sync's "exclusiveWeapons" and
//    the horse-talent module's stateless answers).
// The main sync goes out shaped by every module that puts its state there (the shop, the store,
// the condition, online and timed activity gifts, the count purchases, the mentors, the challenge
// modes), and "getActivityList" answers the full activity hub. The timed bosses (the world boss
// and the limited boss) are open and the country war is in its day's fight phase for the whole of
// a run, so that their windows let the player fight.
//
// The battles: with a campaign set-up (Options::battleFile) the campaign, the battle test window
// and the idle boss answer it; the other modes' fights read their set-ups from the folder
// Options::battleDir (the campaign set-up's folder when not given): the tower, the ladder, the
// legion war, the escort's robbery and the conquest barriers; without one they answer 915.
#include <memory>
#include <string>

#include "ActivityHubContent.h"
#include "ArenaGiftContent.h"
#include "BattleStartContent.h"
#include "BuyCountContent.h"
#include "BuyGiftContent.h"
#include "ChallengeContent.h"
#include "CityDefenceContent.h"
#include "ConditionGiftContent.h"
#include "BaGuaContent.h"
#include "BaZhenTuContent.h"
#include "ConquestContent.h"
#include "GeneralToolsContent.h"
#include "GiftClaimContent.h"
#include "HorseTalentContent.h"
#include "SwornContent.h"
#include "TavernContent.h"
#include "CreationService.h"
#include "CrossPvpContent.h"
#include "DailyMailContent.h"
#include "DonationContent.h"
#include "DropGuideContent.h"
#include "ExploreContent.h"
#include "GoalTaskContent.h"
#include "GrowthContent.h"
#include "IdleContent.h"
#include "ItemsContent.h"
#include "LadderBattleContent.h"
#include "LegionContent.h"
#include "LoginService.h"
#include "MainSyncContent.h"
#include "MeleeContent.h"
#include "OnlineGiftContent.h"
#include "OrderCheckService.h"
#include "OrderService.h"
#include "PlayerAccountContent.h"
#include "RewardHubContent.h"
#include "RouletteDiceContent.h"
#include "SampleBonds.h"
#include "ShopContent.h"
#include "StageSweepContent.h"
#include "StoreContent.h"
#include "TimedModesContent.h"
#include "TutorialContent.h"
#include "WangZheContent.h"

namespace sample {

class GameServer;

class AllContent {
 public:
  struct Options {
    std::string battleFile;  // the campaign battle's set-up (a LevelInfo's JSON), or "" for none
    std::string battleDir;   // the folder of the other modes' set-ups; "": battleFile's folder
    bool developer = false;  // serves the battle test window's and the idle feature's developer commands
  };
  // How long the first online gift waits in the main sync: none, it can be claimed at once.
  static constexpr int64_t kOnlineGiftWait = 0;
  // The generals' top star in the main sync's server limits.
  static constexpr int32_t kMaxWuJiangStar = 7;

  AllContent();
  AllContent(const AllContent&) = delete;
  AllContent& operator=(const AllContent&) = delete;

  // Reads the battle set-ups and registers every module on game; false, with the reason, when a
  // set-up that is named (or found in the set-ups' folder) cannot be read. Registers once: a
  // second call stops the server like any second handler.
  bool Register(GameServer& game, const Options& options, std::string* why);

  // The modules, for a test that shapes them.
  MainSyncContent mainSync;
  LoginService logins;
  CreationService creation;
  OrderService orders;
  OrderCheckService orderChecks;
  BattleStartContent battles;
  LadderBattleContent ladderBattle;
  ChallengeContent challenge;
  TutorialContent tutorial;
  LegionContent legion;  // with the legion war (legion.War())
  TimedModesContent timed;
  IdleContent idle;
  DailyMailContent daily;
  PlayerAccountContent accounts;
  ItemsContent items;
  GrowthContent growth;
  ExploreContent explore;
  StageSweepContent stageSweeps;
  CityDefenceContent cityDefence;
  ShopContent shop;
  StoreContent store;
  ActivityClaimContent activityClaims;
  RouletteDiceContent roulette;
  DonationContent donation;
  BuyGiftContent buyGift;
  ConditionGiftContent conditionGifts;
  OnlineGiftContent onlineGifts;
  GoalTaskContent goalTasks;
  DropGuideContent dropGuide;
  RewardHubContent rewardHub;
  BuyCountContent buyCounts;
  // The state the modules share.
  std::shared_ptr<ArenaGiftContent::Ladder> ladder;
  std::shared_ptr<ConquestContent::Campaign> campaign;
  std::shared_ptr<SampleBonds> bonds;
  std::shared_ptr<CrossPvpContent::Arena> crossArena;
  std::shared_ptr<MeleeContent::Arena> meleeArena;
  std::shared_ptr<WangZheContent::Arena> wangZheArena;

 private:
  bool LoadBattles(const Options& options, std::string* why);
  void ShapeMainSync(NimblyMainPBRespExt& r);
  // Puts each ridden horse a level lower, below its cap, so that a unit of fodder feeds it (a horse
  // at its cap takes none).
  void RideFeedableHorse();
};

}  // namespace sample
