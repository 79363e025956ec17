#pragma once
// The records of the country-war map and lobby commands and of the country tasks: the teams and
// cities that the map re-fetches (with their run-time refresh flags), the actions' requests and
// replies, and the task rewards.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

struct NimblyFormation;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct WuJiangBase;

// A city's buff (handed to the map unread).
struct CountryWarCityBuff : plat::proto::Record {
  NIMBLY_RECORD(CountryWarCityBuff);
  static constexpr auto kFields = Fields();
};

// One of the player's country-war teams; reply of "CountryWarRefreshFormation".
struct CountryWarFormation : plat::proto::Record {
  NIMBLY_RECORD_OWN_COPY(CountryWarFormation);
  std::shared_ptr<NimblyFormation> formation;  // the team's formation; its name is the team's key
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
  static constexpr auto kFields = Fields(PBF(1, formation), PBF(2, status), PBF(3, force), PBF(4, maxForce),
                                         PBF(5, reviveTime), PBF(6, currentCity), PBF(7, nextCity),
                                         PBF(8, nextCityTime));
  // Copies the wire fields of a fresh record in place and clears the three run-time flags.
  void CopyFrom(const CountryWarFormation& sou);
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
  std::shared_ptr<CountryWarCityBuff> buff;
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

// Replies handed to the map and lobby windows unread.
struct CountryWarRefreshWorldEventResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarRefreshWorldEventResp);
  static constexpr auto kFields = Fields();
};
struct CountryWarPersonEvent : plat::proto::Record {
  NIMBLY_RECORD(CountryWarPersonEvent);
  static constexpr auto kFields = Fields();
};
struct CountryWarRefreshResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarRefreshResp);
  static constexpr auto kFields = Fields();
};
struct CountryWarCityDetail : plat::proto::Record {
  NIMBLY_RECORD(CountryWarCityDetail);
  static constexpr auto kFields = Fields();
};
struct CountryWarStartBattleResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarStartBattleResp);
  static constexpr auto kFields = Fields();
};
struct CountryWarStartPersonEventResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarStartPersonEventResp);
  static constexpr auto kFields = Fields();
};
struct CountryWarRankResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarRankResp);
  static constexpr auto kFields = Fields();
};
struct CountryWarFightRecordResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarFightRecordResp);
  static constexpr auto kFields = Fields();
};
struct NimblyInitCountryDailyTask : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitCountryDailyTask);
  static constexpr auto kFields = Fields();
};
struct NimblyInitCountryTaskVitalityBox : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitCountryTaskVitalityBox);
  static constexpr auto kFields = Fields();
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
  std::shared_ptr<NimblyPackageItemInfo> packageItemInfo;  // the one bag item the battle changed
  static constexpr auto kFields = Fields(PBF(5, packageItemInfo));
};

// Reply of "CountryWarAttack".
struct CountryWarAttackResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarAttackResp);
  std::shared_ptr<CountryWarBattleEndResp> battleInfo;
  static constexpr auto kFields = Fields(PBF(1, battleInfo));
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
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(3, playerInfo));
};

// Reply of "CountryWarOpenFightBox".
struct CountryWarOpenFightBoxResp : plat::proto::Record {
  NIMBLY_RECORD(CountryWarOpenFightBoxResp);
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItemInfos;
  std::vector<std::shared_ptr<WuJiangBase>> wuJiangs;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, packageItemInfos), PBF(2, wuJiangs), PBF(3, playerInfo));
};

// Reply of "getCWDailyTaskReward".
struct CountryDailyTaskResp : plat::proto::Record {
  NIMBLY_RECORD(CountryDailyTaskResp);
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields = Fields(PBF(3, playerInfo), PBF(4, infos), PBF(5, packageItems));
};

// Replies of "getCWDailyBoxReward", "getCountryTaskReward" and "getCountryTaskPersonalReward".
struct NimblyCountryDailyTaskVitalityRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCountryDailyTaskVitalityRewardResp);
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(3, infos), PBF(4, packageItems), PBF(5, playerInfo));
};
struct NimblyCountryTaskRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCountryTaskRewardResp);
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(3, infos), PBF(4, packageItems), PBF(5, playerInfo));
};
struct NimblySingleTaskRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblySingleTaskRewardResp);
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(3, infos), PBF(4, packageItems), PBF(5, playerInfo));
};
