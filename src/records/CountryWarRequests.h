#pragma once
// The records of the country-war map and lobby commands and of the country tasks: the teams and
// cities that the map re-fetches (with their run-time refresh flags), the personal event, the
// map's refreshes, the actions' requests and replies, and the task lists and rewards. The records
// they share with the map's other replies are in CountryWar.h.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/CountryWar.h"
#include "records/Generals.h"
#include "records/LevelInfo.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"

struct NimblyFormation;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct WuJiangBase;

// A city's buff; its kind and value are the server's.
struct CountryWarCityBuff : plat::proto::Record {
  NIMBLY_RECORD(CountryWarCityBuff);
  int32_t buffType = 0;
  int32_t buffVal = 0;
  static constexpr auto kFields = Fields(PBF(1, buffType), PBF(2, buffVal));
};

// One of the player's country-war teams; reply of "CountryWarRefreshFormation".
struct CountryWarFormation : plat::proto::Record {
  NIMBLY_RECORD_OWN_COPY(CountryWarFormation);
  // The team's line-up; its name is the team's key, a decimal number ("0" for the first team).
  // The copy goes into the line-up held, through its own copy (which keeps its boss).
  std::shared_ptr<NimblyFormation> formation;
  int32_t status = 0;
  int32_t force = 0;
  int32_t maxForce = 0;
  int64_t reviveTime = 0;
  int32_t currentCity = 0;
  int32_t nextCity = 0;
  int64_t nextCityTime = 0;
  // Run-time flags, never on the wire: a re-fetch of this team is under way; the map has decided
  // to re-fetch it; the team's move is past its half-way time.
  bool InRefresh = false;
  bool NeedRefresh = false;
  bool BHalfMoveTime = false;
  static constexpr auto kFields = Fields(PBF(1, formation, Into), PBF(2, status), PBF(3, force), PBF(4, maxForce),
                                         PBF(5, reviveTime), PBF(6, currentCity), PBF(7, nextCity),
                                         PBF(8, nextCityTime));
  // Copies the wire fields of a fresh record in place and clears the three run-time flags.
  void CopyFrom(const CountryWarFormation& sou);
  // Whether the team is on the road between the two cities, either way.
  bool IsNearbyCities(int32_t cityId1, int32_t cityId2) const {
    return (currentCity == cityId1 && nextCity == cityId2) || (currentCity == cityId2 && nextCity == cityId1);
  }
};

// One city of the map; reply of "CountryWarRefreshCity".
struct CountryWarCity : plat::proto::Record {
  NIMBLY_RECORD_OWN_COPY(CountryWarCity);
  int32_t cityId = 0;  // the city's key
  std::string cityName;
  int32_t status = 0;
  int32_t belongToCountry = 0;
  int32_t attackedByCountry = 0;
  int32_t cityType = 0;
  std::shared_ptr<CountryWarCityBuff> buff;  // shared with the fresh record by a copy, not copied
  int64_t leaveTime = 0;
  // Run-time flags, never on the wire: a re-fetch of this city is under way; the map has decided
  // to re-fetch it.
  bool InRefresh = false;
  bool NeedRefresh = false;
  static constexpr auto kFields = Fields(PBF(1, cityId), PBF(2, cityName), PBF(3, status), PBF(4, belongToCountry),
                                         PBF(5, attackedByCountry), PBF(6, cityType), PBF(7, buff),
                                         PBF(8, leaveTime));
  // Copies the wire fields of a fresh record in place and clears the two run-time flags.
  void CopyFrom(const CountryWarCity& sou);
};

// "CountryWarRefreshFormation": the team by its formation's name.
struct CountryWarRefreshFormationReq : plat::proto::Record {
  NIMBLY_RECORD(CountryWarRefreshFormationReq);
  std::string formationName;
  static constexpr auto kFields = Fields(PBF(1, formationName));
};

// "CountryWarRefreshCity": the city by its id.
struct CountryWarRefreshCityReq : plat::proto::Record {
  NIMBLY_RECORD(CountryWarRefreshCityReq);
  int32_t cityId = 0;
  static constexpr auto kFields = Fields(PBF(1, cityId));
};

// Reply of "CountryWarRefreshWorldEvent".
struct CountryWarRefreshWorldEventResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarRefreshWorldEventResp);
  std::vector<std::shared_ptr<CountryWarWorldEvent>> worldEvents;
  static constexpr auto kFields = Fields(PBF(1, worldEvents));
};

// The player's personal event: an enemy waiting on the road between city1 and city2; reply of
// "CountryWarRefreshPersonEvent". The copy refills the two lists with copies of the source's
// entries, so the stored event never shares a list entry with a reply; npcId is the client's own.
struct CountryWarPersonEvent : plat::proto::Record {
  NIMBLY_RECORD(CountryWarPersonEvent);
  int32_t eventId = 0;  // 0 or less: no event
  int32_t eventType = 0;
  int32_t val = 0;
  int64_t leaveTime = 0;  // ms left
  std::string eventTitle;
  std::string eventDesc;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;
  std::vector<std::shared_ptr<CountryWarNPCWuJiang>> npcWuJiangs;
  int32_t city1 = 0;
  int32_t city2 = 0;
  std::string npcNickName;
  std::string npcHeadTexture;
  std::string npcId;  // never on the wire; the copy leaves it
  static constexpr auto kFields = Fields(PBF(1, eventId), PBF(2, eventType), PBF(3, val), PBF(4, leaveTime),
                                         PBF(5, eventTitle), PBF(6, eventDesc), PBF(7, rewardItems, Refill),
                                         PBF(8, npcWuJiangs, Refill), PBF(9, city1), PBF(10, city2),
                                         PBF(11, npcNickName), PBF(12, npcHeadTexture));
  // An event is under way while it has an id and time left.
  bool IsLive() const { return eventId > 0 && leaveTime > 0; }
};

// Reply of "CountryWarRefresh": the map's full refresh. A new one starts with empty lists and an
// empty personal event.
struct CountryWarRefreshResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarRefreshResp);
  std::vector<std::shared_ptr<CountryWarFormation>> myFormations;
  std::vector<std::shared_ptr<CountryWarCity>> cities;
  std::vector<std::shared_ptr<CountryWarWorldEvent>> worldEvents;
  std::shared_ptr<CountryWarPersonEvent> personEvent = std::make_shared<CountryWarPersonEvent>();
  int32_t armyToken = 0;
  int64_t nextArmyTokenRecoverTime = 0;
  int32_t timeStatus = 0;  // the war status; 1 or more: the war is over
  static constexpr auto kFields = Fields(PBF(1, myFormations), PBF(2, cities), PBF(3, worldEvents),
                                         PBF(4, personEvent), PBF(5, armyToken), PBF(6, nextArmyTokenRecoverTime),
                                         PBF(7, timeStatus));
};

// Reply of "CountryWarCityDetail": the city's defence and whether the asking team may move there,
// attack it and see its defenders (status 0; another value names the refusal).
struct CountryWarCityDetail : plat::proto::Record {
  NIMBLY_RECORD(CountryWarCityDetail);
  int32_t defense = 0;
  int32_t defenseMax = 0;
  int32_t defenderForce = 0;
  int32_t defenderForceMax = 0;
  int32_t moveStatus = 0;  // ECountryWarMoveStatus
  int32_t attackStatus = 0;  // ECountryWarCityAttackStatus
  int32_t showDefenderStatus = 0;
  static constexpr auto kFields = Fields(PBF(1, defense), PBF(2, defenseMax), PBF(3, defenderForce),
                                         PBF(4, defenderForceMax), PBF(5, moveStatus), PBF(6, attackStatus),
                                         PBF(7, showDefenderStatus));
  bool CanMove() const { return moveStatus == 0; }
  bool CanAttack() const { return attackStatus == 0; }
  bool CanShowDefender() const { return showDefenderStatus == 0; }
};

// Reply of "CountryWarStartBattle": status 0 starts the battle of the set-up.
struct CountryWarStartBattleResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarStartBattleResp);
  int32_t status = 0;
  std::shared_ptr<LevelInfo> levelInfo;
  std::shared_ptr<CountryWarCity> city;
  std::shared_ptr<CountryWarFormation> formation;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, levelInfo), PBF(3, city), PBF(4, formation));
};
// Reply of "CountryWarStartPersonEvent": status 1 starts the battle; the personal event as it now
// stands (a new one starts with an empty event).
struct CountryWarStartPersonEventResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarStartPersonEventResp);
  int32_t status = 0;
  std::shared_ptr<CountryWarFormation> formation;
  std::shared_ptr<CountryWarPersonEvent> personEvent = std::make_shared<CountryWarPersonEvent>();
  std::shared_ptr<LevelInfo> levelInfo;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, formation), PBF(3, personEvent), PBF(4, levelInfo));
};

// Reply of "CountryWarRank": the player's own rank and value, and the ranked players.
struct CountryWarRankResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarRankResp);
  int32_t myRank = 0;
  int64_t myVal = 0;
  std::vector<std::shared_ptr<CountryWarRankPlayer>> rankPlayers;
  static constexpr auto kFields = Fields(PBF(1, myRank), PBF(2, myVal), PBF(3, rankPlayers));
};

// Reply of "CountryWarFightRecord": the player's fights in the server's order.
struct CountryWarFightRecordResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarFightRecordResp);
  std::vector<std::shared_ptr<CountryWarFightRecord>> fightRecords;
  static constexpr auto kFields = Fields(PBF(1, fightRecords));
};

// Reply of "initCWDailyTask": the day's vitality boxes and the task list. The copy goes into the
// boxes held (their own copy) and takes the source's task list as it is.
struct NimblyInitCountryDailyTask : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitCountryDailyTask);
  std::shared_ptr<NimblyInitTaskVitalityBox> myBoxInfo;
  std::vector<std::shared_ptr<NimblyTaskContent>> tasks;
  static constexpr auto kFields = Fields(PBF(1, myBoxInfo, Into), PBF(2, tasks));
};

// Reply of "initCountryTask": status 1 when the task can be shown, then the country's chain and
// the player's own. The copy goes into both chains held.
struct NimblyInitCountryTaskVitalityBox : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitCountryTaskVitalityBox);
  int32_t status = 0;
  std::shared_ptr<NimblyCountryTaskVitalityBox> countryTaskVitalityBox;
  std::shared_ptr<NimblySingleTaskVitalityBox> singleTaskVitalityBox;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, countryTaskVitalityBox, Into),
                                         PBF(3, singleTaskVitalityBox, Into));
};

// "CountryWarCityDetail": the route asked about and the team.
struct CountryWarCityReq : plat::proto::Record {
  NIMBLY_RECORD(CountryWarCityReq);
  int32_t startCityId = 0;
  int32_t targetCityId = 0;
  std::string formationName;
  static constexpr auto kFields = Fields(PBF(1, startCityId), PBF(2, targetCityId), PBF(3, formationName));
};

// "CountryWarStartBattle" and "CountryWarAttack": the target and the teams involved.
struct CountryWarAttackReq : plat::proto::Record {
  NIMBLY_RECORD(CountryWarAttackReq);
  int32_t targetCityId = 0;
  std::string enemyZone;
  std::string enemyPlayerId;
  std::string enemyFormationName;
  std::string myFormationName;
  bool isAttack = false;
  std::string enemyNickname;
  // The general names of the attacking team, set by the map when it starts a fight; never sent.
  std::vector<std::string> wuJiangs;
  static constexpr auto kFields = Fields(PBF(1, targetCityId), PBF(2, enemyZone), PBF(3, enemyPlayerId),
                                         PBF(4, enemyFormationName), PBF(5, myFormationName), PBF(6, isAttack),
                                         PBF(7, enemyNickname));
};

// Reply of "CountryWarBattleEnd" and "CountryWarPersonEventEnd"; the battle of a strike reply.
struct CountryWarBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarBattleEndResp);
  int32_t status = 0;
  int32_t myLoseForce = 0;
  int32_t enemyLoseForce = 0;
  std::shared_ptr<NimblyRewardItem> reward;
  std::shared_ptr<NimblyPackageItemInfo> packageItemInfo;  // the one bag item the battle changed
  bool isWin = false;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, myLoseForce), PBF(3, enemyLoseForce), PBF(4, reward),
                                         PBF(5, packageItemInfo), PBF(6, isWin));
};

// Reply of "CountryWarAttack": the strike's result (its status is the strike's), the city and the
// player's team afterwards, the enemy teams now in the city with their count, and the tokens.
struct CountryWarAttackResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarAttackResp);
  std::shared_ptr<CountryWarBattleEndResp> battleInfo;
  std::shared_ptr<CountryWarCity> city;
  std::shared_ptr<CountryWarFormation> formation;
  std::vector<std::shared_ptr<CountryWarPlayerFormation>> formations;
  int32_t formationCount = 0;
  int32_t armyToken = 0;
  int64_t nextArmyTokenRecoverTime = 0;
  static constexpr auto kFields = Fields(PBF(1, battleInfo), PBF(2, city), PBF(3, formation), PBF(4, formations),
                                         PBF(5, formationCount), PBF(6, armyToken), PBF(7, nextArmyTokenRecoverTime));
};

// "CountryWarBattleEnd": the attack fought and its result.
struct CountryWarBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(CountryWarBattleEndReq);
  std::shared_ptr<CountryWarAttackReq> attackReq;
  bool isWin = false;
  int32_t deadWuJiangCount = 0;
  int32_t enemyDeadWuJiangCount = 0;
  static constexpr auto kFields = Fields(PBF(1, attackReq), PBF(2, isWin), PBF(3, deadWuJiangCount),
                                         PBF(4, enemyDeadWuJiangCount));
};

// "CountryWarStartPersonEvent": the team and whether the event is cancelled.
struct CountryWarStartPersonEventReq : plat::proto::Record {
  NIMBLY_RECORD(CountryWarStartPersonEventReq);
  std::string formationName;
  bool isCancel = false;
  // The general names of the encounter team, set when fighting; never sent.
  std::vector<std::string> wuJiangs;
  static constexpr auto kFields = Fields(PBF(1, formationName), PBF(2, isCancel));
};

// "CountryWarPersonEventEnd": the personal event's battle result.
struct CountryWarPersonEventEndReq : plat::proto::Record {
  NIMBLY_RECORD(CountryWarPersonEventEndReq);
  bool isWin = false;
  std::string formationName;
  static constexpr auto kFields = Fields(PBF(1, isWin), PBF(2, formationName));
};

// "CountryWarRank": which ranking.
struct CountryWarRankReq : plat::proto::Record {
  NIMBLY_RECORD(CountryWarRankReq);
  int32_t rankType = 0;
  int32_t rankTimeType = 0;
  int32_t country = 0;
  static constexpr auto kFields = Fields(PBF(1, rankType), PBF(2, rankTimeType), PBF(3, country));
};

// "CountryWarFastRevive": the team revived.
struct CountryWarFastReviveReq : plat::proto::Record {
  NIMBLY_RECORD(CountryWarFastReviveReq);
  std::string formationName;
  static constexpr auto kFields = Fields(PBF(1, formationName));
};

// Reply of "CountryWarFastRevive".
struct CountryWarFastReviveResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarFastReviveResp);
  int32_t status = 0;
  std::shared_ptr<CountryWarFormation> formation;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, formation), PBF(3, playerInfo));
};

// Reply of "CountryWarOpenFightBox".
struct CountryWarOpenFightBoxResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarOpenFightBoxResp);
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItemInfos;
  std::vector<std::shared_ptr<WuJiangBase>> wuJiangs;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;  // what the boxes gave
  static constexpr auto kFields = Fields(PBF(1, packageItemInfos), PBF(2, wuJiangs), PBF(3, playerInfo), PBF(4, rewards));
};

// Reply of "getCWDailyTaskReward" (status 0: claimed; dailyTaskInfo: the whole list afterwards).
struct CountryDailyTaskResp : plat::proto::Record {
  NIMBLY_RECORD(CountryDailyTaskResp);
  int32_t status = 0;
  std::vector<std::shared_ptr<NimblyRewardItem>> items;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyInitCountryDailyTask> dailyTaskInfo;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, items), PBF(3, playerInfo), PBF(4, infos),
                                         PBF(5, packageItems), PBF(6, dailyTaskInfo));
};

// Reply of "getCWDailyBoxReward" (boxInfo: the boxes afterwards).
struct NimblyCountryDailyTaskVitalityRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCountryDailyTaskVitalityRewardResp);
  int32_t status = 0;
  std::vector<std::shared_ptr<NimblyRewardItem>> items;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyInitTaskVitalityBox> boxInfo;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, items), PBF(3, infos), PBF(4, packageItems),
                                         PBF(5, playerInfo), PBF(6, boxInfo));
};

// Reply of "getCountryTaskReward" (countryTaskInfo: the country's chain afterwards).
struct NimblyCountryTaskRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCountryTaskRewardResp);
  int32_t status = 0;
  std::vector<std::shared_ptr<NimblyRewardItem>> items;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyCountryTaskVitalityBox> countryTaskInfo;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, items), PBF(3, infos), PBF(4, packageItems),
                                         PBF(5, playerInfo), PBF(6, countryTaskInfo));
};

// Reply of "getCountryTaskPersonalReward" (singleTaskInfo: the player's chain afterwards).
struct NimblySingleTaskRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblySingleTaskRewardResp);
  int32_t status = 0;
  std::vector<std::shared_ptr<NimblyRewardItem>> items;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblySingleTaskVitalityBox> singleTaskInfo;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, items), PBF(3, infos), PBF(4, packageItems),
                                         PBF(5, playerInfo), PBF(6, singleTaskInfo));
};
