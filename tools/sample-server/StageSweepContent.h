#pragma once
// The stages' sweeps, attempt purchases, ranks and the formation change of the sample server, over
// the stages of the sample player's main sync (the campaign chapters, the generals' biographies,
// the HengSao and QunXiong chapters) and its player, kept here and changed as each command does:
//   "BuyPVECount", "BuyLieZhuanCount"  a known stage's attempts refilled (leaveCount = totalCount,
//                        buyCount + 1) for kBuyCountGold gold; success false for a stage it does not
//                        know or short of gold
//   "BuySaodangling"     count sweep tokens ("item_xiaohao_saodangling") for kTokenGold gold each;
//                        success false for a count below 1 or short of gold
//   "PVESaoDang", "LieZhuanSaoDang"  count sweeps of a passed stage with attempts enough: the
//                        attempts spent, a won result of three stars with the stage's silver,
//                        experience and drops count times; a stage it does not know, not passed or
//                        short of attempts is answered a lost result with the stage as it stands
//                        (909 for a stage it does not know)
//   "HengSaoSaoDang", "QunXiongSaoDang"  count sweeps of a stage of a known chapter with attempts
//                        enough: the chapter's attempts spent, a won result; 909 otherwise
//   "LieZhuanBattleEnd"  a biography fight's end: a win of a known stage spends an attempt and
//                        passes it with stars (survivors + 1, at most 3); a loss spends nothing
//   "GetHengSaoRank"     the five-player board of the event rankings, as many rows as asked
//   "ChangeFormation"    the formation asked for, kept and answered (its name, generals, wise
//                        skills and boss)
//   "initGeneralBattle", "endGeneralBattle"  the global stage of an activity (stage kGlobalLevel,
//                        its title and two rewards) and its end (the result of a stage win, or a
//                        loss)
//   "ActivityPveDetail"  the event stages: the generals kEventGenerals (the first when the request
//                        names none), three stages each (ids 1 to 3 in a chain, the first passed,
//                        the third needing level kEventLockLevel), 3 of 5 entries left, the
//                        material kEventMaterial and a day left
//   "ActivityPveSaoDang", "ActivityPveBattleEnd"  a sweep of a passed event stage with attempts
//                        left, and a fight's end (a win passes the stage and spends an attempt),
//                        answered with the result and the event; 909 for a stage it does not know
//   "ActivityPveBattle", "LieZhuanBattle", "startGeneralBattle"  the fights' starts: the battle
//                        set-up given to Register (915 without one)
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

struct NimblyMainPBRespExt;
struct NimblyFormation;
struct ActivityPveInitResp;
struct LevelInfo;

namespace sample {

class GameServer;

class StageSweepContent {
 public:
  static constexpr int32_t kBuyCountGold = 20;
  static constexpr int32_t kTokenGold = 2;
  static constexpr int32_t kGlobalLevel = 9001;
  static constexpr const char* kSweepToken = "item_xiaohao_saodangling";
  static constexpr const char* kEventGenerals[] = {"wujiang_sample_0", "wujiang_sample_1"};
  static constexpr const char* kEventMaterial = "item_activity_ticket";
  static constexpr int32_t kEventLockLevel = 99;

  StageSweepContent();
  void Register(GameServer& server, std::shared_ptr<const LevelInfo> level);

 private:
  std::mutex mu_;
  std::shared_ptr<NimblyMainPBRespExt> state_;  // the stages and the player
  std::map<std::string, std::shared_ptr<NimblyFormation>> formations_;
  std::shared_ptr<ActivityPveInitResp> event_;  // the stages of the general asked last in detail
  std::map<std::string, std::shared_ptr<ActivityPveInitResp>> events_;
};

}  // namespace sample
