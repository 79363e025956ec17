#pragma once
// Sample replies of the descendant commands and of the country-war map, lobby and country-task
// commands. Each reply is built from its request where the request names something (a
// descendant, a general, a team, a city), so a client sees its own ask answered; the player record
// the descendant and map replies carry is the sample player at level 30 with 5000 gold.
//
// The country tasks keep a sample state that the claims change (one per registration):
//  - "initCountryTask" for the player's country (kCountry) answers the running task kCountryTask
//    (status 1): five country boxes at 100 to 500 with the first two claimable and a vitality of
//    250, three personal boxes at 10 to 30 with the first claimable and a vitality of 15; for
//    kEndedTaskCountry the same chains under kEndedCountryTask with no time left; for any other
//    country status 2.
//  - "initCWDailyTask" answers four tasks (unfinished 3 of 5; finished with two rewards; finished
//    with kGoldReward gold; unfinished and giving no vitality) and four boxes at 20 to 80 with a
//    vitality of 50 and the first two claimable.
//  - A claim of a claimable box, or of a finished task not yet claimed, answers status 0 with the
//    box's (or task's) rewards, the chain or list afterwards, the sample player of the main sync
//    (its gold raised by gold rewards), a general "reward_general" and a bag item "item_reward_"
//    followed by the id; the box is then claimed (status 3), the task's vitality added. Any other
//    claim is refused with status 3.
//
// The country-war lobby and its ranks:
//  - "CountryWarSituation" answers the sample war in the phase the registration or a test picks
//    (Running unless Register is given another, or a test replaces the handler with
//    SituationHandler): three countries (the player's kCountry allied
//    with 2, the third under a protect buff), twelve cities (1-5, 6-9, 10-12), five log lines,
//    the top list of rank types 1-4 (4 held by nobody), yesterday's report (occupied 6 and 7, lost
//    3) only when asked for, in the Over phase the result report as well, kLeaveLikeCount praises
//    left and kPraisedPlayer already praised.
//  - "CountryWarLike" answers by the player praised: kPraiseOkPlayer 0 (total kTotalLike, one
//    praise fewer left while any is), kPraiseOnePlayer 1, any other 2.
//  - "CountryWarRank" answers ranks 1-4 (the players above in that order, countries 1, 2, 3, 1)
//    for any ask, with kMyRank and kMyVal.
//  - "CountryWarFightRecord" answers an attack won against a player of level 28 and a defence lost
//    against a garrison (level 0).
// The country-war map (SampleMap, answered by "InitCountryWar"; the silent refreshes answer from
// it, a team by line-up name and a city by id, anything else with a plain record of its own):
//  - three teams: kStandingTeam in kStartCity, kMovingTeam from kEventCity1 to kEventCity2 with
//    kMovingTeamTimeLeft ms left (on the personal event's road), kEncounterTeam in an encounter
//    on that road;
//  - twelve cities (countries 1, 2, 3 four each): kBattleCity in battle with kBattleCityTimeLeft ms
//    left, kClosedCity closed with kClosedCityTimeLeft ms left, a buff on kStartCity;
//  - two world events: in kEventCity2 with 5000 ms left, in kClosedCity with 600000 ms left;
//  - the personal event between kEventCity1 and kEventCity2 with kPersonEventTimeLeft ms left;
//  - tokens 3 of 5 (the next in kNextTokenTime ms), a move time of kMoveTime ms, a full refresh
//    every kRefreshSeconds seconds, two fight boxes.
//  - "CountryWarMove" moves the named team into the target city (status 0: the team now in the
//    target city, the two cities), except into kBattleCity, refused with status 2 and the team
//    and cities unchanged.
//  - the team lists, the strike and the fought battle's start: see TeamsHandler, kStrikeMyLose and
//    StartBattleHandler below;
//  - Every reply of the six commands carries the country-task side data: active, a daily task to
//    claim, country task status 2 (a test may set other side data for a command).
#include <cstdint>
#include <memory>

#include "GameServer.h"

struct CountryWarSituation;
struct InitCountryWarResp;
struct LevelInfo;

namespace sample {

struct CountryContent {
  // The bag item the strike and battle-end replies change, and its count in those replies.
  static constexpr const char* kWarItem = "item_cw_token";
  static constexpr int32_t kWarItemCount = 3;
  // The sample country tasks.
  static constexpr int32_t kCountry = 1;
  static constexpr int32_t kEndedTaskCountry = 3;
  static constexpr const char* kCountryTask = "countryTask_1";
  static constexpr const char* kEndedCountryTask = "countryTask_ended";
  static constexpr int64_t kCountryTaskLeaveTime = 3725500;
  static constexpr const char* kClaimableCountryBox = "cbox1";
  static constexpr const char* kClaimableSingleBox = "sbox1";
  static constexpr const char* kClaimableDailyBox = "dbox1";
  static constexpr const char* kUnfinishedDailyTask = "cwDaily_kill";
  static constexpr const char* kTwoRewardsDailyTask = "cwDaily_move";
  static constexpr const char* kGoldDailyTask = "cwDaily_gold";
  static constexpr const char* kNoVitalityDailyTask = "cwDaily_attack";
  static constexpr int32_t kGoldReward = 50;
  // The sample country war.
  enum class WarPhase { Before, Running, Fight, Over };
  static constexpr const char* kZone = "z1";
  static constexpr const char* kPraiseOkPlayer = "p_zero";
  static constexpr const char* kPraiseOnePlayer = "p_one";
  static constexpr const char* kPraiseTwoPlayer = "p_two";
  static constexpr const char* kPraisedPlayer = "p_praised";
  static constexpr int32_t kLeaveLikeCount = 1;
  static constexpr int64_t kTotalLike = 777;
  static constexpr int32_t kMyRank = 17;
  static constexpr int64_t kMyVal = 4321;
  static constexpr int64_t kBeforeStartTime = 3725000;
  static constexpr int64_t kRunningFightStartTime = 90062000;
  static std::shared_ptr<CountryWarSituation> SampleSituation(WarPhase phase);
  // The sample map.
  static constexpr const char* kStandingTeam = "0";
  static constexpr const char* kMovingTeam = "1";
  static constexpr const char* kEncounterTeam = "2";
  static constexpr int32_t kStartCity = 1;
  static constexpr int32_t kEventCity1 = 7;
  static constexpr int32_t kEventCity2 = 12;
  static constexpr int32_t kBattleCity = 3;
  static constexpr int32_t kClosedCity = 5;
  static constexpr int64_t kMovingTeamTimeLeft = 15000;
  static constexpr int64_t kBattleCityTimeLeft = 500;
  static constexpr int64_t kClosedCityTimeLeft = 3000;
  static constexpr int64_t kPersonEventTimeLeft = 120000;
  static constexpr int64_t kNextTokenTime = 30000;
  static constexpr int64_t kMoveTime = 60000;
  static constexpr int32_t kRefreshSeconds = 20;
  static std::shared_ptr<InitCountryWarResp> SampleMap();
  // "CountryWarSituation" answered from the phase's sample, or from a given reply; the yesterday
  // report is left out unless the request asks for it.
  static GameServer::Handler SituationHandler(WarPhase phase);
  // "CountryWarCityDetail" with the three statuses a test picks (registered: move allowed, attack
  // allowed, defenders hidden), over walls kCityDefense of kCityDefenseMax and a garrison
  // kCityForce of kCityForceMax.
  static constexpr int32_t kCityDefense = 300;
  static constexpr int32_t kCityDefenseMax = 500;
  static constexpr int32_t kCityForce = 40;
  static constexpr int32_t kCityForceMax = 100;
  static GameServer::Handler CityDetailHandler(int32_t moveStatus, int32_t attackStatus, int32_t showDefenderStatus);
  // "CountryWarShowDefender" and "CountryWarShowEnemy" list (status 0) the player kListedPlayer (a name with
  // colour markup, level 28) and a garrison of the server's (no player id), with the count kListedTeamCount (more
  // than the rows sent), the asked city and the asking team of the map.
  static constexpr const char* kListedPlayer = "p_enemy";
  static constexpr const char* kListedPlayerName = "[ff0000]Foe[-]";
  static constexpr const char* kListedPlayerHead = "head_foe";
  static constexpr const char* kGarrisonName = "Garrison";
  static constexpr int32_t kListedTeamCount = 7;
  static GameServer::Handler TeamsHandler();
  // "CountryWarAttack" (the strike) by the team struck: kListedPlayer won (status 0, losses kStrikeMyLose and
  // kStrikeEnemyLose, a reward kStrikeReward x2), the garrison killed (status 1, no reward, the list without it),
  // any other refused with status 3; tokens kStrikeTokensLeft and the next in kStrikeNextToken ms.
  static constexpr int32_t kStrikeMyLose = 4;
  static constexpr int32_t kStrikeEnemyLose = 9;
  static constexpr const char* kStrikeReward = "item_cw_strike";
  static constexpr int32_t kStrikeTokensLeft = 2;
  static constexpr int64_t kStrikeNextToken = 45000;
  // "CountryWarStartBattle": status 0 with a copy of the level, or, without one, refused with status 3 (the
  // registered handler) with the asked city and the asking team.
  static GameServer::Handler StartBattleHandler(std::shared_ptr<const LevelInfo> level);
  // "CountryWarStartPersonEvent": a cancel answers status 0 with the event over (id 0) and the asking team of the
  // map; a fight answers status 1 with a copy of the level, or, without one (the registered handler), status 0 with
  // the event over as well.
  static GameServer::Handler PersonEventHandler(std::shared_ptr<const LevelInfo> level);
  // "CountryWarOpenFightBox": the boxes kFightBox1 and kFightBox2 emptied in the bag, a general, the player, and
  // (withRewards, the registered handler) the reward kFightBoxReward x3, or none; a bag item "item_cw_box" as well.
  static constexpr const char* kFightBox1 = "box1";
  static constexpr const char* kFightBox2 = "box2";
  static constexpr const char* kFightBoxReward = "item_cw_boxgift";
  static GameServer::Handler OpenFightBoxHandler(bool withRewards);
  static GameServer::Handler SituationHandler(std::shared_ptr<CountryWarSituation> reply);
  // Every command above; the lobby answers the sample war in the phase given.
  static void Register(GameServer& server, WarPhase phase = WarPhase::Running);
};

}  // namespace sample
