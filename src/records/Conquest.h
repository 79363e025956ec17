#pragma once
// The conquest campaign's progress records: the summary of the unlocked states ("reqZlzySummaryInfo")
// with each state's progress, level row and title bonuses, the cities' and barriers' progress and
// the fight limit; the request and reply records of the map window's commands (celebration, level-up,
// output, quick appointment, city barriers, pass awards) and of the rank ("reqZlzyRank"). The map's
// configuration (NimblyConquerConfigInfo, NimblyState, NimblyCity) is in records/TimedModes.h, the
// governors' reply NimblyWujiangTeamInfoResp and the patrol configuration in
// records/ConquestTavern.h.
//
// Every field is written; lists are empty in a new record and nested records null unless a comment
// says otherwise; a reply that leaves one out keeps it so. CopyFrom is the plain copy of every field
// (lists and nested records shared, not duplicated).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"

struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyRewardItem;
struct NimblyState;
struct NimblyWuJiang;
struct WuJiangBase;

// The statuses of a pass award, as the records carry them (plain integers).
struct NimblyconquerAward {
  static constexpr int32_t Locked = 0;
  static constexpr int32_t CantReceive = 1;
  static constexpr int32_t CanReceive = 2;
  static constexpr int32_t Received = 3;
};

// ===== progress =====

// The conquest fight count; also the reply of "buyFightTimes" and part of the barrier reply.
struct NimblyZlzyFightLimit : plat::proto::Record {
  NIMBLY_RECORD(NimblyZlzyFightLimit);
  int32_t totalFightCount = 0;
  int32_t leaveFightCount = 0;
  bool isCanBuy = false;
  int32_t costGold = 0;
  static constexpr auto kFields =
      Fields(PBF(1, totalFightCount), PBF(2, leaveFightCount), PBF(3, isCanBuy), PBF(4, costGold));
};

// The player's state of one barrier of a city.
struct NimblyBarrierDso : plat::proto::Record {
  NIMBLY_RECORD(NimblyBarrierDso);
  int32_t barrierSid = 0;
  bool isPass = false;
  int32_t lastGetAwardTime = 0;  // carried for the server
  static constexpr auto kFields = Fields(PBF(1, barrierSid), PBF(2, isPass), PBF(3, lastGetAwardTime));
};

// The player's progress in one city.
struct NimblyCityDso : plat::proto::Record {
  NIMBLY_RECORD(NimblyCityDso);
  int32_t citySid = 0;
  bool isPass = false;  // the city is conquered
  bool show = false;    // handed to the city's barrier window
  std::string wuJiangName;  // the governor general; empty when none
  int32_t titleLevel = 0;   // the governor's title
  std::vector<std::shared_ptr<NimblyBarrierDso>> barrierDso;
  std::vector<int32_t> difficultyCityAwards;  // carried, not read
  static constexpr auto kFields = Fields(PBF(1, citySid), PBF(2, isPass), PBF(3, show), PBF(4, wuJiangName),
                                         PBF(5, titleLevel), PBF(6, barrierDso), PBF(7, difficultyCityAwards));
};

// The player's progress in one state. Tags 8 and 9 are not used.
struct NimblyStateDso : plat::proto::Record {
  NIMBLY_RECORD(NimblyStateDso);
  int32_t stateSid = 0;
  int32_t currentLevel = 0;
  int32_t currentBoom = 0;   // prosperity gathered in this level
  int32_t currentAward = 0;  // output waiting to be collected
  bool isPass = false;       // the state is conquered
  bool show = false;         // the conquest celebration has been acknowledged
  std::vector<std::shared_ptr<NimblyCityDso>> cityInfos;
  int32_t stateArrtributeSid = 0;  // the title whose faction bonuses are in force
  int32_t addBoomSpeed = 0;        // prosperity gain rate, shown as sent
  // Element k: the NimblyconquerAward status of the pass awards of difficulty k + 1.
  std::vector<int32_t> difficultyStateAwards;
  int32_t difficulty = 0;  // the campaign difficulty now played
  static constexpr auto kFields =
      Fields(PBF(1, stateSid), PBF(2, currentLevel), PBF(3, currentBoom), PBF(4, currentAward), PBF(5, isPass),
             PBF(6, show), PBF(7, cityInfos), PBF(10, stateArrtributeSid), PBF(11, addBoomSpeed),
             PBF(12, difficultyStateAwards), PBF(13, difficulty));
};

// One level row of a state.
struct NimblyStateUp : plat::proto::Record {
  NIMBLY_RECORD(NimblyStateUp);
  int32_t id = 0;
  std::string name;
  int32_t needBoom = 0;     // prosperity needed for the next level
  int32_t outResource = 0;  // the level's output rate
  int32_t awardMax = 0;     // the cap of waiting output
  static constexpr auto kFields =
      Fields(PBF(1, id), PBF(2, name), PBF(3, needBoom), PBF(4, outResource), PBF(5, awardMax));
};

// One title's faction bonus row of a state (atk/def of Shu, Wei, Wu and Qun, and defBao).
struct NimblyStateAttribute : plat::proto::Record {
  NIMBLY_RECORD(NimblyStateAttribute);
  int32_t id = 0;
  std::string name;
  int32_t stateSid = 0;
  int32_t titleSid = 0;
  int32_t atkShu = 0;
  int32_t defShu = 0;
  int32_t atkWei = 0;
  int32_t defWei = 0;
  int32_t atkWu = 0;
  int32_t defWu = 0;
  int32_t atkQun = 0;
  int32_t defQun = 0;
  int32_t defBao = 0;
  static constexpr auto kFields =
      Fields(PBF(1, id), PBF(2, name), PBF(3, stateSid), PBF(4, titleSid), PBF(5, atkShu), PBF(6, defShu),
             PBF(7, atkWei), PBF(8, defWei), PBF(9, atkWu), PBF(10, defWu), PBF(11, atkQun), PBF(12, defQun),
             PBF(13, defBao));
};

// One unlocked state in the summary: its progress, its current level row and its title bonuses.
struct NimblyStateFull : plat::proto::Record {
  NIMBLY_RECORD(NimblyStateFull);
  std::shared_ptr<NimblyStateDso> stateDeo;
  std::shared_ptr<NimblyStateUp> stateUp;
  std::vector<std::shared_ptr<NimblyStateAttribute>> stateAttribute;
  static constexpr auto kFields = Fields(PBF(1, stateDeo), PBF(2, stateUp), PBF(3, stateAttribute));
};

// Reply of "reqZlzySummaryInfo": one entry per unlocked state, in state order.
struct NimblyConquerSummaryInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyConquerSummaryInfo);
  std::vector<std::shared_ptr<NimblyStateFull>> states;
  int64_t capacity = 0;  // the player's conquest power
  std::shared_ptr<NimblyZlzyFightLimit> fightLimit;
  int64_t time = 0;  // carried, not read
  static constexpr auto kFields = Fields(PBF(1, states), PBF(2, capacity), PBF(3, fightLimit), PBF(4, time));
};

// An item cost of a territory-visit speed-up.
struct NimblySpendMat : plat::proto::Record {
  NIMBLY_RECORD(NimblySpendMat);
  std::string name;  // the bag item
  int32_t needCount = 0;
  int32_t hours = 0;  // the hours the speed-up removes
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, needCount), PBF(3, hours));
};

// ===== the territory visits and their random events =====

// The silver visit's journey.
enum class NimblyLookforStatus : int32_t { NoStart = 0, Lookfor = 1, End = 2 };
// Replies of the gold visit and of the silver visit's end.
enum class NimblyTianziLookforStatus : int32_t { Success = 0, NotEnoughCount = 1, NoEnoughMoney = 2, NoEnoughVip = 3 };
enum class NimblyLingDiLookforStatus : int32_t { Success = 0, NorEnd = 1, NoStart = 2 };
// A random event's kind.
enum class NimblyLookForEventType : int32_t { Box = 1, Question = 2 };

// The gold visit: visits left of the allowance, and the gold price of one.
struct NimblyGoldLookFor : plat::proto::Record {
  NIMBLY_RECORD(NimblyGoldLookFor);
  int32_t leaveCount = 0;
  int32_t totalCount = 0;
  int32_t needGold = 0;
  static constexpr auto kFields = Fields(PBF(1, leaveCount), PBF(2, totalCount), PBF(3, needGold));
};

// The silver visit, also the reply of "ZlzyLingDiLookForBegin". Copying takes every field; the
// material list and the player record are shared.
struct NimblySilverLookFor : plat::proto::Record {
  NIMBLY_RECORD(NimblySilverLookFor);
  int32_t lookForStatus = 0;  // NimblyLookforStatus
  int32_t needSiliver = 0;  // silver price of starting a journey
  int64_t nextRecoverTime = 0;  // milliseconds until the journey ends
  int32_t visitStateID = 0;  // where the journey starts
  int32_t nextVisitStateID = 0;  // where it ends
  std::vector<std::shared_ptr<NimblySpendMat>> horesSpend;  // the five and the ten speed-up's materials
  std::shared_ptr<NimblyPlayerInfo> playerInfo;  // the player after the operation
  static constexpr auto kFields =
      Fields(PBF(1, lookForStatus), PBF(2, needSiliver), PBF(3, nextRecoverTime), PBF(4, visitStateID),
             PBF(5, nextVisitStateID), PBF(6, horesSpend), PBF(7, playerInfo));
};

// "ZlzyLingDiSpeed": the hours taken off the journey and the material paid; no material when gold
// pays.
struct NimblyReqUpToSilverLookFor : plat::proto::Record {
  NIMBLY_RECORD(NimblyReqUpToSilverLookFor);
  int32_t hour = 0;
  std::shared_ptr<NimblySpendMat> spendMat;
  static constexpr auto kFields = Fields(PBF(1, hour), PBF(2, spendMat));
};

// Reply of "ZlzyLingDiSpeed": the journey now, the gold spent (0 when tokens paid) and the changed
// token stack.
struct NimblyRespUpToSilverLookFor : plat::proto::Record {
  NIMBLY_RECORD(NimblyRespUpToSilverLookFor);
  std::shared_ptr<NimblySilverLookFor> silverLookFor;
  int32_t gold = 0;
  std::shared_ptr<NimblyPackageItemInfo> item;
  static constexpr auto kFields = Fields(PBF(1, silverLookFor), PBF(2, gold), PBF(3, item));
};

// One random event of the visits window: its place (a row of "ConquerRandomEventPos"), its kind
// (NimblyLookForEventType), its question (a row of "ConquerRandomQuestion") and its rewards.
// Copying takes the four fields, the reward list shared.
struct NimblyRandomEventItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyRandomEventItem);
  int32_t posID = 0;
  int32_t type = 0;
  int32_t questionID = 0;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;
  static constexpr auto kFields = Fields(PBF(1, posID), PBF(2, type), PBF(3, questionID), PBF(4, rewards));
};

// Reply of "ZlzyRandomEvent": the milliseconds until the events change, and the events.
struct NimblyRespRandomEventItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyRespRandomEventItem);
  int64_t nextTime = 0;
  std::vector<std::shared_ptr<NimblyRandomEventItem>> randomEventList;
  static constexpr auto kFields = Fields(PBF(1, nextTime), PBF(2, randomEventList));
};

// The governor centre's state row (not on the wire): a configured state with its summary entry,
// null while the state is locked.
struct NimblyStateItem {
  std::shared_ptr<NimblyState> state;
  std::shared_ptr<NimblyStateFull> stateFull;
};

// ===== the map window's commands =====

// "reqZlzyStateShow": the celebration of a state acknowledged.
struct NimblyReqZlzyStateShow : plat::proto::Record {
  NIMBLY_RECORD(NimblyReqZlzyStateShow);
  int32_t stateSid = 0;
  int32_t citySid = 0;  // left 0
  static constexpr auto kFields = Fields(PBF(1, stateSid), PBF(2, citySid));
};

struct NimblyRespZlzyStateShow : plat::proto::Record {
  NIMBLY_RECORD(NimblyRespZlzyStateShow);
  bool success = false;
  static constexpr auto kFields = Fields(PBF(1, success));
};

// "reqStateUpLevel".
struct NimblyReqStateUpLevel : plat::proto::Record {
  NIMBLY_RECORD(NimblyReqStateUpLevel);
  int32_t stateSid = 0;
  static constexpr auto kFields = Fields(PBF(1, stateSid));
};

struct NimblyRespStateUpLevel : plat::proto::Record {
  NIMBLY_RECORD(NimblyRespStateUpLevel);
  bool success = false;
  std::shared_ptr<NimblyStateFull> stateFull;  // the state after the level-up
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, stateFull));
};

// "reqGetStateAward": one state's output, or every state's with isAll.
struct NimblyReqStateGetAward : plat::proto::Record {
  NIMBLY_RECORD(NimblyReqStateGetAward);
  int32_t stateSid = 0;
  bool isAll = false;
  static constexpr auto kFields = Fields(PBF(1, stateSid), PBF(2, isAll));
};

struct NimblyRespStateGetAward : plat::proto::Record {
  NIMBLY_RECORD(NimblyRespStateGetAward);
  bool success = false;
  int32_t getAwardCount = 0;  // the campaign currency collected
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, getAwardCount));
};

// "oneKeyAppointOrRemove": governors for every conquered city of a state, or none.
struct NimblyQuickAppointReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyQuickAppointReq);
  bool isAppoint = false;  // true appoints, false removes every governor of the state
  int32_t stateId = 0;
  static constexpr auto kFields = Fields(PBF(1, isAppoint), PBF(2, stateId));
};

// Reply of "oneKeyAppointOrRemove" and "appointedManager".
struct NimblyRespAppointedManager : plat::proto::Record {
  NIMBLY_RECORD(NimblyRespAppointedManager);
  bool result = false;
  std::shared_ptr<NimblyStateDso> stateDso;  // the state's new progress with its governors
  static constexpr auto kFields = Fields(PBF(1, result), PBF(2, stateDso));
};

// ===== a city's barriers =====

// "reqZlzyCityBarriers".
struct NimblyBarrierInfoReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBarrierInfoReq);
  int32_t StateID = 0;
  int32_t cityID = 0;
  int32_t difficulty = 0;
  static constexpr auto kFields = Fields(PBF(1, StateID), PBF(2, cityID), PBF(3, difficulty));
};

// One barrier of a city.
struct NimblyBarrier : plat::proto::Record {
  NIMBLY_RECORD(NimblyBarrier);
  int32_t id = 0;
  std::string name;
  bool begin = false;   // carried for the server
  int32_t citySid = 0;  // carried for the server
  int32_t difficulty = 0;
  int32_t nextSid = 0;  // carried for the server
  static constexpr auto kFields =
      Fields(PBF(1, id), PBF(2, name), PBF(3, begin), PBF(4, citySid), PBF(5, difficulty), PBF(6, nextSid));
};

// The cost and the possible drops of a barrier.
struct NimblyBarrierItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyBarrierItem);
  int32_t barrierSid = 0;
  int32_t power = 0;
  std::vector<std::string> dropItems;
  static constexpr auto kFields = Fields(PBF(1, barrierSid), PBF(2, power), PBF(3, dropItems));
};

// Reply of "reqZlzyCityBarriers". A new reply holds an empty fight limit.
struct NimblyBarrierInfoResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBarrierInfoResp);
  std::vector<std::shared_ptr<NimblyBarrierDso>> barriersStatus;  // the reachable barriers, in order
  std::vector<std::shared_ptr<NimblyBarrier>> barriers;           // in slot order
  std::vector<std::shared_ptr<NimblyBarrierItem>> barrierItems;
  std::shared_ptr<NimblyZlzyFightLimit> fightLimit = std::make_shared<NimblyZlzyFightLimit>();
  static constexpr auto kFields =
      Fields(PBF(1, barriersStatus), PBF(2, barriers), PBF(3, barrierItems), PBF(4, fightLimit));
};

// ===== pass awards =====

// "reqStatePassAwardInfo".
struct NimblyReqStatePassAwardInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyReqStatePassAwardInfo);
  int32_t stateSid = 0;
  static constexpr auto kFields = Fields(PBF(1, stateSid));
};

// A state's pass award at one difficulty: reward item names and their counts, pairwise.
struct NimblyStateAward : plat::proto::Record {
  NIMBLY_RECORD(NimblyStateAward);
  int32_t id = 0;
  std::string name;
  int32_t stateSid = 0;
  int32_t difficlty = 0;
  std::vector<std::string> awardId;
  std::vector<int32_t> num;
  static constexpr auto kFields =
      Fields(PBF(1, id), PBF(2, name), PBF(3, stateSid), PBF(4, difficlty), PBF(5, awardId), PBF(6, num));
};

// A city's pass award at one difficulty.
struct NimblyCityAward : plat::proto::Record {
  NIMBLY_RECORD(NimblyCityAward);
  int32_t id = 0;
  std::string name;
  int32_t citySid = 0;
  int32_t difficlty = 0;
  std::vector<std::string> awardId;
  std::vector<int32_t> num;
  static constexpr auto kFields =
      Fields(PBF(1, id), PBF(2, name), PBF(3, citySid), PBF(4, difficlty), PBF(5, awardId), PBF(6, num));
};

// The pass awards of one difficulty with their NimblyconquerAward statuses.
struct NimblyDifficultyStateAward : plat::proto::Record {
  NIMBLY_RECORD(NimblyDifficultyStateAward);
  int32_t difficulty = 0;
  int32_t stateAwardCanGet = 0;
  std::shared_ptr<NimblyStateAward> stateAward;
  std::vector<std::shared_ptr<NimblyCityAward>> cityAwards;
  std::vector<int32_t> cityAwardsCanGet;  // in the order of cityAwards
  static constexpr auto kFields = Fields(PBF(1, difficulty), PBF(2, stateAwardCanGet), PBF(3, stateAward),
                                         PBF(4, cityAwards), PBF(5, cityAwardsCanGet));
};

// Reply of "reqStatePassAwardInfo".
struct NimblyRespStatePassAwardInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyRespStatePassAwardInfo);
  std::vector<std::shared_ptr<NimblyDifficultyStateAward>> difficultyStateAwards;
  static constexpr auto kFields = Fields(PBF(1, difficultyStateAwards));
};

// "reqGetStatePassAward": the state award (citySid 0) or one city's award of a difficulty.
struct NimblyReqGetStatePassAward : plat::proto::Record {
  NIMBLY_RECORD(NimblyReqGetStatePassAward);
  int32_t stateSid = 0;
  int32_t difficulty = 0;
  int32_t citySid = 0;
  static constexpr auto kFields = Fields(PBF(1, stateSid), PBF(2, difficulty), PBF(3, citySid));
};

// Reply of "reqGetStatePassAward": every difficulty's awards again with their new statuses, and the
// changed bag items, generals and player record.
struct NimblyRespGetStatePassAward : plat::proto::Record {
  NIMBLY_RECORD(NimblyRespGetStatePassAward);
  bool success = false;
  std::vector<std::shared_ptr<NimblyDifficultyStateAward>> difficultyStateAwards;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> itemsInfo;
  std::vector<std::shared_ptr<WuJiangBase>> wujiangs;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, difficultyStateAwards), PBF(3, itemsInfo),
                                         PBF(4, wujiangs), PBF(5, playerInfo));
};

// A row of the city award list (not on the wire): the award with its NimblyconquerAward status.
struct NimblyCityAwardItem {
  std::shared_ptr<NimblyCityAward> cityAward;
  int32_t status = NimblyconquerAward::Locked;
};

// ===== the rank =====

// One ranked player.
struct NimblyConquerRank : plat::proto::Record {
  NIMBLY_RECORD(NimblyConquerRank);
  std::string playerId;  // carried, not read
  std::string playerName;
  std::string zoneId;    // shown before the name
  std::string zoneName;  // carried, not read
  std::string headTexture;  // empty for none
  int64_t capacity = 0;     // conquest power
  int32_t rank = 0;
  int32_t level = 0;
  int32_t breakLevel = 0;  // selects the head frame
  static constexpr auto kFields =
      Fields(PBF(1, playerId), PBF(2, playerName), PBF(3, zoneId), PBF(4, zoneName), PBF(5, headTexture),
             PBF(6, capacity), PBF(7, rank), PBF(8, level), PBF(9, breakLevel));
};

// Reply of "reqZlzyRank": the player's own standing and the ranked rows in the order received.
struct NimblyRespZlzyRankInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyRespZlzyRankInfo);
  bool success = false;  // carried, not read
  int64_t capacity = 0;
  int32_t rank = 0;
  std::vector<std::shared_ptr<NimblyConquerRank>> playerRankInfos;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, capacity), PBF(3, rank), PBF(4, playerRankInfos));
};

// ===== governors and titles =====

// One general's governor standing: its title and the bonuses it gives the whole team.
struct NimblyWuJiangTeamAttribute : plat::proto::Record {
  NIMBLY_RECORD(NimblyWuJiangTeamAttribute);
  int32_t id = 0;
  std::string name;  // the general; empty in the remove row
  int32_t titleSid = 0;  // row of the title table
  int32_t teamPhyAtk = 0;
  int32_t teamMogAtk = 0;
  int32_t teamHp = 0;
  int32_t teamHit = 0;
  int32_t teamDodge = 0;
  int32_t teamCrit = 0;
  int32_t teamPhyAtkPercent = 0;
  int32_t teamMogAtkPercent = 0;
  int32_t teamHpPercent = 0;
  int32_t atkShu = 0;
  int32_t defShu = 0;
  int32_t atkWei = 0;
  int32_t defWei = 0;
  int32_t atkWu = 0;
  int32_t defWu = 0;
  int32_t atkQun = 0;
  int32_t defQun = 0;
  int32_t defBao = 0;
  static constexpr auto kFields =
      Fields(PBF(1, id), PBF(2, name), PBF(3, titleSid), PBF(4, teamPhyAtk), PBF(5, teamMogAtk), PBF(6, teamHp),
             PBF(7, teamHit), PBF(8, teamDodge), PBF(9, teamCrit), PBF(10, teamPhyAtkPercent),
             PBF(11, teamMogAtkPercent), PBF(12, teamHpPercent), PBF(13, atkShu), PBF(14, defShu), PBF(15, atkWei),
             PBF(16, defWei), PBF(17, atkWu), PBF(18, defWu), PBF(19, atkQun), PBF(20, defQun), PBF(21, defBao));
};

// One general's governor record (one per general, not per city). CopyFrom copies the six fields and
// shares the two attribute records.
struct NimblyWujiangTeamInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyWujiangTeamInfo);
  int32_t citySid = 0;  // the governed city; below 1 when none
  int32_t countryId = 0;  // faction 0 to 3; -2 marks the remove row the appointment window adds
  std::shared_ptr<NimblyWuJiangTeamAttribute> wuJiangTeamAttribute;
  int32_t currentJiangLing = 0;  // title tokens held
  int32_t neddJiangLing = 0;  // title tokens the next title needs
  std::shared_ptr<NimblyWuJiangTeamAttribute> nextWuJiangTeamAttribute;  // null at the last title
  static constexpr auto kFields =
      Fields(PBF(1, citySid), PBF(2, countryId), PBF(3, wuJiangTeamAttribute), PBF(4, currentJiangLing),
             PBF(5, neddJiangLing), PBF(6, nextWuJiangTeamAttribute));
};

// "appointedManager": an empty general name removes the city's governor.
struct NimblyReqAppointedManager : plat::proto::Record {
  NIMBLY_RECORD(NimblyReqAppointedManager);
  int32_t stateSid = 0;
  int32_t citySid = 0;
  std::string wujiangName;
  static constexpr auto kFields = Fields(PBF(1, stateSid), PBF(2, citySid), PBF(3, wujiangName));
};

// "reqWuJiangUpTitle".
struct NimblyReqWujiangUpTitle : plat::proto::Record {
  NIMBLY_RECORD(NimblyReqWujiangUpTitle);
  std::string wujiangName;
  static constexpr auto kFields = Fields(PBF(1, wujiangName));
};

// Reply of "reqWuJiangUpTitle".
struct NimblyRespWujiangUpTitle : plat::proto::Record {
  NIMBLY_RECORD(NimblyRespWujiangUpTitle);
  bool success = false;
  std::shared_ptr<NimblyWujiangTeamInfo> wujiangTeamInfo;  // the general's record after the rise; may be absent
  std::vector<std::shared_ptr<WuJiangBase>> wujiangs;
  std::vector<std::shared_ptr<NimblyWuJiang>> wujiangdetial;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, wujiangTeamInfo), PBF(3, wujiangs), PBF(4, wujiangdetial));
};

// One risen team field of the title popup (a client record, never sent).
struct NimblyAttributeChange {
  std::string attrbuteName;  // the team field's name, also its text key
  int32_t fromValue = 0;
  int32_t toValue = 0;
  bool operator==(const NimblyAttributeChange&) const = default;
};
