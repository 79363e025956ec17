#pragma once
// The country-war records beside the command records of CountryWarRequests.h: the enumerations of
// the values the server sends, the records the map, its events and the lobby share (the personal
// event's generals, world events, countries, the lobby's city situation and time block, the
// players' teams of the garrison and enemy lists), the replies of "InitCountryWar" and of the map's
// actions, and the box records of the country tasks.
//
// The teams and cities these replies carry are CountryWarFormation and CountryWarCity
// (CountryWarRequests.h, which includes this header); a file that reads them includes that one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/SessionCore.h"

struct CountryWarFormation;
struct CountryWarCity;
struct CountryWarPersonEvent;

// A team's status (CountryWarFormation::status).
enum class ECountryWarFormation : int32_t { InCity = 0, Moving = 1, Relive = 2, Battle = 3, Encounter = 4 };
// A city's status (CountryWarCity::status).
enum class ECountryWarCityStatus : int32_t { Peace = 0, Close = 1, Battle = 2 };
// Whether a team may move to a city (CountryWarCityDetail::moveStatus).
enum class ECountryWarMoveStatus : int32_t {
  CanMove = 0,
  CityClose = 1,
  InBattle = 2,
  NoPath = 3,
  NoFormation = 4,
  FormationBusy = 5,
  NonNeighboring = 6,
  CityChange = 7,
};
// Whether a team may attack a city (CountryWarCityDetail::attackStatus).
enum class ECountryWarCityAttackStatus : int32_t {
  CanAttack = 0,
  NoFormation = 1,
  FormationBusy = 2,
  NotInCity = 3,
  CityClose = 4,
};
// The countries' ids.
enum class ECountryWarCountryType : int32_t { Qun = 0, Wei = 1, Shu = 2, Wu = 3 };

// One general of the personal event's enemy.
struct CountryWarNPCWuJiang : plat::proto::Record {
  NIMBLY_RECORD(CountryWarNPCWuJiang);
  std::string name;
  int32_t star = 0;
  int32_t breakLevel = 0;
  int32_t level = 0;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, star), PBF(3, breakLevel), PBF(4, level));
};

// An event of one city, the same for every player; identified by startTime when lists merge.
struct CountryWarWorldEvent : plat::proto::Record {
  NIMBLY_RECORD(CountryWarWorldEvent);
  int32_t eventId = 0;
  int32_t eventType = 0;
  int32_t cityId = 0;  // the city the event concerns
  int64_t leaveTime = 0;  // ms left
  std::string eventTitle;
  std::string eventDesc;
  int64_t startTime = 0;
  static constexpr auto kFields = Fields(PBF(1, eventId), PBF(2, eventType), PBF(3, cityId), PBF(4, leaveTime),
                                         PBF(5, eventTitle), PBF(6, eventDesc), PBF(7, startTime));
};

// One country of the lobby's reply. Its shown name is the localised "CountryWar_Country" followed
// by the id (countrywar::CountryName), not countryName.
struct CountryWarCountry : plat::proto::Record {
  NIMBLY_RECORD(CountryWarCountry);
  int32_t countryId = 0;
  std::string countryName;
  int32_t startCityId = 0;
  int32_t alliedCountry = 0;
  int32_t protectBuff = 0;
  static constexpr auto kFields = Fields(PBF(1, countryId), PBF(2, countryName), PBF(3, startCityId),
                                         PBF(4, alliedCountry), PBF(5, protectBuff));
  bool HasProtectBuff() const { return protectBuff > 0; }
};

// One city of the lobby's reply.
struct CountryWarCitySituation : plat::proto::Record {
  NIMBLY_RECORD(CountryWarCitySituation);
  int32_t cityId = 0;
  std::string cityName;
  int32_t belongToCountry = 0;
  static constexpr auto kFields = Fields(PBF(1, cityId), PBF(2, cityName), PBF(3, belongToCountry));
};

// The war's times in the lobby's reply (texts as the server writes them, and ms left).
struct CountryWarTime : plat::proto::Record {
  NIMBLY_RECORD(CountryWarTime);
  std::string fightStartTimeStr;
  std::string fightEndTimeStr;
  int64_t leaveFightStartTime = 0;
  int64_t leaveFightEndTime = 0;
  int64_t leaveStartTime = 0;
  int64_t leaveEndTime = 0;
  static constexpr auto kFields = Fields(PBF(1, fightStartTimeStr), PBF(2, fightEndTimeStr),
                                         PBF(3, leaveFightStartTime), PBF(4, leaveFightEndTime),
                                         PBF(5, leaveStartTime), PBF(6, leaveEndTime));
};

// A team of any player, as a row of a garrison or enemy list.
struct CountryWarPlayerFormation : plat::proto::Record {
  NIMBLY_RECORD(CountryWarPlayerFormation);
  std::string zone;
  std::string playerId;
  std::string formationName;
  std::string nickName;
  std::string headTexture;
  int32_t level = 0;
  int32_t fight = 0;
  int32_t force = 0;
  int32_t maxForce = 0;
  int32_t breakLevel = 0;
  static constexpr auto kFields = Fields(PBF(1, zone), PBF(2, playerId), PBF(3, formationName), PBF(4, nickName),
                                         PBF(5, headTexture), PBF(6, level), PBF(7, fight), PBF(8, force),
                                         PBF(9, maxForce), PBF(10, breakLevel));
};

// Reply of "InitCountryWar": the whole map state. A new one starts with empty lists and an empty
// personal event.
struct InitCountryWarResp : plat::proto::Record {
  NIMBLY_RECORD(InitCountryWarResp);
  InitCountryWarResp();
  std::vector<std::shared_ptr<CountryWarFormation>> myFormations;
  std::vector<std::shared_ptr<CountryWarCity>> cities;
  std::vector<std::shared_ptr<CountryWarWorldEvent>> worldEvents;
  std::shared_ptr<CountryWarPersonEvent> personEvent;
  int32_t armyToken = 0;
  int32_t maxArmyToken = 0;
  int64_t armyTokenRecoverTime = 0;  // ms one token takes
  int64_t nextArmyTokenRecoverTime = 0;
  int64_t neighborCityMoveTime = 0;  // ms of one move between neighbouring cities
  int32_t attackNeedArmyToken = 0;
  int32_t reviveNeedGold = 0;
  int32_t refreshSeconds = 0;  // seconds between full refreshes
  std::vector<std::string> fightBoxIds;
  static constexpr auto kFields = Fields(
      PBF(1, myFormations), PBF(2, cities), PBF(3, worldEvents), PBF(4, personEvent), PBF(5, armyToken),
      PBF(6, maxArmyToken), PBF(7, armyTokenRecoverTime), PBF(8, nextArmyTokenRecoverTime), PBF(9, neighborCityMoveTime),
      PBF(10, attackNeedArmyToken), PBF(11, reviveNeedGold), PBF(12, refreshSeconds), PBF(13, fightBoxIds));

  // Merges a fresh list of world events into worldEvents: each held event, from the last to the
  // first, takes the copy of the last given event with its startTime (that given event leaves the
  // list) or leaves worldEvents when none has it; what is left of the given events is then
  // appended in its order. The given list is consumed (empty afterwards); null events are dropped.
  void UpdateWorldEvents(std::vector<std::shared_ptr<CountryWarWorldEvent>>& events);
};

// Reply of "CountryWarShowDefender" and "CountryWarShowEnemy".
struct CountryWarPlayerFormationResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarPlayerFormationResp);
  int32_t status = 0;
  std::vector<std::shared_ptr<CountryWarPlayerFormation>> formations;
  int32_t formationCount = 0;
  std::shared_ptr<CountryWarCity> city;
  std::shared_ptr<CountryWarFormation> formation;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, formations), PBF(3, formationCount), PBF(4, city),
                                         PBF(5, formation));
};

// Reply of "CountryWarMove".
struct CountryWarMoveResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarMoveResp);
  int32_t status = 0;
  std::shared_ptr<CountryWarFormation> formation;
  std::shared_ptr<CountryWarCity> targetCity;
  std::shared_ptr<CountryWarCity> curCity;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, formation), PBF(3, targetCity), PBF(4, curCity));
};

// "CountryWarShowDefender": the city whose defenders are listed and the asking team.
struct CountryWarShowDefenderReq : plat::proto::Record {
  NIMBLY_RECORD(CountryWarShowDefenderReq);
  int32_t targetCityId = 0;
  std::string formationName;
  static constexpr auto kFields = Fields(PBF(1, targetCityId), PBF(2, formationName));
};

// "CountryWarShowEnemy": the city whose enemy teams are listed and the asking team.
struct CountryWarShowEnemyReq : plat::proto::Record {
  NIMBLY_RECORD(CountryWarShowEnemyReq);
  int32_t targetCityId = 0;
  std::string formationName;
  static constexpr auto kFields = Fields(PBF(1, targetCityId), PBF(2, formationName));
};

// Reply of "CountryWarChangeFormation".
struct CountryWarChangeFormationResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarChangeFormationResp);
  int32_t status = 0;
  std::shared_ptr<CountryWarFormation> formation;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, formation));
};

// The player's report of yesterday, or the war's final result, in the lobby's reply.
struct CountryWarReport : plat::proto::Record {
  NIMBLY_RECORD(CountryWarReport);
  int32_t fightCount = 0;
  int32_t leadAttakCount = 0;  // fights the player started
  int32_t againstAttakCount = 0;  // fights in which the player defended
  int32_t killCount = 0;
  int32_t deadCount = 0;
  int32_t alliedCountry = 0;  // 0: none
  std::vector<int32_t> occupiedCities;  // city ids
  std::vector<int32_t> lostCities;  // city ids
  bool isWin = false;
  static constexpr auto kFields = Fields(PBF(1, fightCount), PBF(2, leadAttakCount), PBF(3, againstAttakCount),
                                         PBF(4, killCount), PBF(5, deadCount), PBF(6, alliedCountry),
                                         PBF(7, occupiedCities), PBF(8, lostCities), PBF(9, isWin));
  // Its shown ally name is countrywar::AlliedCountryName (CountryWarValues.h).
};

// One line of the lobby's war log.
struct CountryWarLog : plat::proto::Record {
  NIMBLY_RECORD(CountryWarLog);
  std::string time;
  std::string content;
  static constexpr auto kFields = Fields(PBF(1, time), PBF(2, content));
};

// A ranked player of the country-war ranks and of the lobby's top list. RankType and
// LeaveLikeCount are the viewer's, stamped before a row is bound, never sent.
struct CountryWarRankPlayer : plat::proto::Record {
  NIMBLY_RECORD(CountryWarRankPlayer);
  std::shared_ptr<NimblyPlayerBaseInfo> playerBaseInfo;
  int32_t rank = 0;
  int64_t val1 = 0;  // the ranked value
  int64_t val2 = 0;  // the second value: the praise total where praise applies
  int32_t countryId = 0;
  std::string zone;
  static constexpr auto kFields = Fields(PBF(1, playerBaseInfo), PBF(2, rank), PBF(3, val1), PBF(4, val2),
                                         PBF(5, countryId), PBF(6, zone));
  int32_t RankType = 0;
  int32_t LeaveLikeCount = 0;
  // The key of the lobby's praise cache: zone, "#", the player's id.
  std::string PraisePlayerId() const;
};

// The top player of one rank type in the lobby's top list (no player, or one without a name, when
// nobody holds the rank).
struct CountryWarRank : plat::proto::Record {
  NIMBLY_RECORD(CountryWarRank);
  int32_t rankType = 0;
  std::shared_ptr<CountryWarRankPlayer> rankPlayer;
  static constexpr auto kFields = Fields(PBF(1, rankType), PBF(2, rankPlayer));
  bool HasPlayer() const { return rankPlayer && rankPlayer->playerBaseInfo && !rankPlayer->playerBaseInfo->playerName.empty(); }
};

// "CountryWarSituation": whether yesterday's report is wanted.
struct CountryWarSituationReq : plat::proto::Record {
  NIMBLY_RECORD(CountryWarSituationReq);
  bool showYesterdayReport = false;
  static constexpr auto kFields = Fields(PBF(1, showYesterdayReport));
};

// Reply of "CountryWarSituation": the state of the war the lobby shows. A new one has its lists
// empty, a time block, and no reports (they stay absent until sent).
struct CountryWarSituation : plat::proto::Record {
  NIMBLY_RECORD(CountryWarSituation);
  CountryWarSituation();
  std::shared_ptr<CountryWarTime> timeInfo;
  std::vector<std::shared_ptr<CountryWarCountry>> countries;
  std::vector<std::shared_ptr<CountryWarLog>> latestLogs;
  std::vector<std::shared_ptr<CountryWarRank>> ranks;
  std::shared_ptr<CountryWarReport> yesterdayReport;
  std::vector<std::shared_ptr<CountryWarCitySituation>> citySituations;
  int32_t myCountryId = 0;
  std::shared_ptr<CountryWarReport> resultReport;
  int32_t leaveLikeCount = 0;
  std::vector<std::string> praiseList;
  static constexpr auto kFields = Fields(PBF(1, timeInfo), PBF(2, countries), PBF(3, latestLogs), PBF(4, ranks),
                                         PBF(5, yesterdayReport), PBF(6, citySituations), PBF(7, myCountryId),
                                         PBF(8, resultReport), PBF(9, leaveLikeCount), PBF(10, praiseList));
  // How many cities the country holds.
  int32_t OccupationCount(int32_t countryId) const;
};

// "CountryWarLike": the praised player.
struct CountryWarLikeReq : plat::proto::Record {
  NIMBLY_RECORD(CountryWarLikeReq);
  std::string zone;
  std::string playerId;
  static constexpr auto kFields = Fields(PBF(1, zone), PBF(2, playerId));
};

// Reply of "CountryWarLike".
struct CountryWarLikeResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarLikeResp);
  int32_t status = 0;
  int64_t totalLike = 0;  // the praised player's new total
  int32_t leaveLikeCount = 0;  // praises left to the player
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, totalLike), PBF(3, leaveLikeCount));
};

// One of the player's country-war fights.
struct CountryWarFightRecord : plat::proto::Record {
  NIMBLY_RECORD(CountryWarFightRecord);
  bool isAttack = false;
  std::string timeString;
  int64_t time = 0;
  bool isWin = false;
  int32_t loseForce = 0;
  int32_t enemyLoseForce = 0;
  std::string enemyNickName;
  int32_t enemyLevel = 0;  // below 1: not a player
  static constexpr auto kFields = Fields(PBF(1, isAttack), PBF(2, timeString), PBF(3, time), PBF(4, isWin),
                                         PBF(5, loseForce), PBF(6, enemyLoseForce), PBF(7, enemyNickName),
                                         PBF(8, enemyLevel));
};

// One reward box of a country task's chain: status 2 unreached, 1 claimable, any other claimed;
// vitality is the threshold at which it is reached. The copy rebuilds the rewards as copies.
struct NimblyTaskVitalityBox : plat::proto::Record {
  NIMBLY_RECORD(NimblyTaskVitalityBox);
  std::string boxId;
  int32_t status = 0;
  std::vector<std::shared_ptr<NimblyRewardItem>> items;
  int64_t vitality = 0;
  static constexpr auto kFields = Fields(PBF(1, boxId), PBF(2, status), PBF(3, items, Refill), PBF(4, vitality));
};

// The threshold of the last box, and of the first box still unreached (status 2); nothing where
// there is no such box.
std::optional<int64_t> MaxTargetNumOf(const std::vector<std::shared_ptr<NimblyTaskVitalityBox>>& boxes);
std::optional<int64_t> NearTargetNumOf(const std::vector<std::shared_ptr<NimblyTaskVitalityBox>>& boxes);

// The country's chain of a country task: its row of table "CountryTask", the country aimed at, the
// ms left and the country's vitality. The copy rebuilds the boxes as copies.
struct NimblyCountryTaskVitalityBox : plat::proto::Record {
  NIMBLY_RECORD(NimblyCountryTaskVitalityBox);
  std::string taskID;
  int32_t aimCountry = 0;
  int64_t leaveTime = 0;
  int64_t countryVitality = 0;
  std::vector<std::shared_ptr<NimblyTaskVitalityBox>> countryTaskVitalityBoxes;
  static constexpr auto kFields = Fields(PBF(1, taskID), PBF(2, aimCountry), PBF(3, leaveTime),
                                         PBF(4, countryVitality), PBF(5, countryTaskVitalityBoxes, Refill));
  std::optional<int64_t> MaxTargetNum() const { return MaxTargetNumOf(countryTaskVitalityBoxes); }
  std::optional<int64_t> NearTargetNum() const { return NearTargetNumOf(countryTaskVitalityBoxes); }
};

// The player's own chain of a country task. The copy rebuilds the boxes as copies.
struct NimblySingleTaskVitalityBox : plat::proto::Record {
  NIMBLY_RECORD(NimblySingleTaskVitalityBox);
  int64_t singleVitality = 0;
  std::vector<std::shared_ptr<NimblyTaskVitalityBox>> singleTaskVitalityBoxes;
  static constexpr auto kFields = Fields(PBF(1, singleVitality), PBF(2, singleTaskVitalityBoxes, Refill));
  std::optional<int64_t> MaxTargetNum() const { return MaxTargetNumOf(singleTaskVitalityBoxes); }
  std::optional<int64_t> NearTargetNum() const { return NearTargetNumOf(singleTaskVitalityBoxes); }
};

// The result codes of an attack on a boss or a team.
struct NimblyAttackStatus {
  static constexpr int32_t Attack = 0;
  static constexpr int32_t Kill = 1;
  static constexpr int32_t NotActive = 2;
  static constexpr int32_t NotInTheArmy = 3;
  static constexpr int32_t NoSuchBoss = 4;
  static constexpr int32_t NoCount = 5;
};

// A fight on a city with a named line-up; the enemy's zone and team and the side travel with it
// inside the client only.
struct CountryWarFightReq : plat::proto::Record {
  NIMBLY_RECORD(CountryWarFightReq);
  int32_t cityId = 0;
  std::string formationName;
  std::string enemyId;
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  std::string bossID;
  std::string enemyZone;
  std::string enemyFormation;
  bool isAttack = false;
  static constexpr auto kFields = Fields(PBF(1, cityId), PBF(2, formationName), PBF(3, enemyId), PBF(4, wuJiangs),
                                         PBF(5, wiseSkillIds), PBF(6, bossID));
};
