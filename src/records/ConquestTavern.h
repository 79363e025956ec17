#pragma once
// The request and reply records of the conquest campaign commands (visits, random events), the
// sworn-bond commands (gifts, the bond, talk, drink or sleep, prestige, biography rewards), and the
// tavern, BaGua, BaZhenTu, reward-claim, horse-talent, optimiser and talent-skill commands, and the
// player's horse state. The commands about one general send NimblyWuJiangReq
// (records/GeneralRequests.h); the other horse records are in records/Horses.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Challenge.h"
#include "records/Conquest.h"  // NimblyRandomEventItem
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/Horses.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

struct FightSoulItem;
struct NimblyConditionGiftResp;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyRewardItem;
struct NimblyVIPLevelGiftResp;
struct NimblyWuJiang;
struct PrestigeInfo;
struct NimblyZlzyAttribute;
struct YybgAddAtrributte;
struct WiseSkillPassiveAdd;
struct AttributeTeamAdd;
struct FactionWeaponAttr;
struct WuJiangBase;
struct DescendantDetail;
struct TavernItem;
struct NimblyInitHorseResp;
struct NimblyOptimizeFormation;
struct NimblyWujiangTeamInfo;
struct NimblyGoldLookFor;
struct NimblySilverLookFor;

// ---- conquest campaign ----

// The governors of the conquest map ("reqWujiangTeamInfo"); the entry record is in
// records/Conquest.h. The server may send one entry with an empty general name.
struct NimblyWujiangTeamInfoResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyWujiangTeamInfoResp);
  std::vector<std::shared_ptr<NimblyWujiangTeamInfo>> WujiangTeamInfos;
  static constexpr auto kFields = Fields(PBF(1, WujiangTeamInfos));
};

// The patrol configuration ("ZlzyPatrolAreaConfig"): the gold and the silver visit (their records
// are in records/Conquest.h).
struct NimblyInitConquerLookFor : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitConquerLookFor);
  std::shared_ptr<NimblyGoldLookFor> goldLookFor;
  std::shared_ptr<NimblySilverLookFor> silverLookFor;
  static constexpr auto kFields = Fields(PBF(1, goldLookFor), PBF(2, silverLookFor));
};

// Reply of the gold visit "ZlzyTianZiLookFor".
struct NimblyrespTianziLookFor : plat::proto::Record {
  NIMBLY_RECORD(NimblyrespTianziLookFor);
  int32_t status = 0;  // 0 success, 1 no visits left, 2 not enough gold, 3 VIP level too low
  std::shared_ptr<NimblyGoldLookFor> goldLookFor;  // the gold visit after this one
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, goldLookFor), PBF(3, rewards), PBF(4, infos),
                                         PBF(5, packageItems), PBF(6, playerInfo));
};

// Reply of the silver visit's end "ZlzyLingDiLookForEnd".
struct NimblyRespLingDiLookForReward : plat::proto::Record {
  NIMBLY_RECORD(NimblyRespLingDiLookForReward);
  int32_t status = 0;  // 0 success, 1 not ended yet, 2 not started
  std::shared_ptr<NimblySilverLookFor> silverLookFor;  // the silver visit after collecting
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, silverLookFor), PBF(3, rewards), PBF(4, infos),
                                         PBF(5, packageItems), PBF(6, playerInfo));
};

// "ZlzyRandomEventtQuestion": the answer to a random event's question.
struct NimblyReqRandomEventQuestion : plat::proto::Record {
  NIMBLY_RECORD(NimblyReqRandomEventQuestion);
  int32_t posID = 0;
  int32_t type = 0;
  int32_t questionID = 0;
  int32_t answerID = 0;
  static constexpr auto kFields = Fields(PBF(1, posID), PBF(2, type), PBF(3, questionID), PBF(4, answerID));
};

// Reply of "ZlzyRandomEventtQuestion".
struct NimblyRespRandomEventQuestion : plat::proto::Record {
  NIMBLY_RECORD(NimblyRespRandomEventQuestion);
  bool isCorrect = false;
  std::shared_ptr<NimblyRandomEventItem> randomEventItem;  // the answered event (the window refreshes the list instead)
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields =
      Fields(PBF(1, isCorrect), PBF(2, randomEventItem), PBF(3, rewards), PBF(4, infos), PBF(5, packageItems),
             PBF(6, playerInfo));
};

// "ZlzyRandomEventtRewards": the reward of a random event.
struct NimblyReqRandomEventReward : plat::proto::Record {
  NIMBLY_RECORD(NimblyReqRandomEventReward);
  int32_t posID = 0;
  int32_t type = 0;
  static constexpr auto kFields = Fields(PBF(1, posID), PBF(2, type));
};

// Reply of "ZlzyRandomEventtRewards".
struct NimblyRespRandomEventReward : plat::proto::Record {
  NIMBLY_RECORD(NimblyRespRandomEventReward);
  bool success = false;
  std::shared_ptr<NimblyRandomEventItem> randomEventItem;  // the opened box (the window refreshes the list instead)
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, randomEventItem), PBF(3, rewards), PBF(4, infos), PBF(5, packageItems),
             PBF(6, playerInfo));
};

// ---- added attributes and sworn bonds ----

// The team bonuses of the player's sworn bonds, as fractions. The reply of "jieYi" refreshes the
// detail window's copy in place (CopyFrom).
struct SwornTeamAddValue : plat::proto::Record {
  NIMBLY_RECORD(SwornTeamAddValue);
  float hurtAddValue = 0;
  float finalLifeAddValue = 0;
  static constexpr auto kFields = Fields(PBF(1, hurtAddValue), PBF(2, finalLifeAddValue));
};

// Reply of "WuJiangDetailAddAttribute": the attribute sources beyond a general's own record that
// the general detail window adds up. The four lists start empty; a reply may leave the sworn value
// and the lists out.
struct WuJiangDetailAddAttribute : plat::proto::Record {
  NIMBLY_RECORD(WuJiangDetailAddAttribute);
  std::shared_ptr<NimblyZlzyAttribute> zlzyAttribute;  // conquest team bonuses
  std::shared_ptr<YybgAddAtrributte> yybgAddAtrributte;  // yin-yang trigram country bonuses
  std::shared_ptr<PrestigeInfo> prestigeInfo;
  std::shared_ptr<WiseSkillPassiveAdd> wiseSkillPassiveAdd;
  std::shared_ptr<SwornTeamAddValue> swornTeamAddValue;
  std::vector<std::shared_ptr<AttributeTeamAdd>> therionBossTeamAdd;
  std::vector<std::shared_ptr<FactionWeaponAttr>> factionWeaponAttr;  // one entry per country
  std::vector<std::shared_ptr<AttributeTeamAdd>> weaponTrainTeamAdd;
  std::vector<std::shared_ptr<AttributeTeamAdd>> extraAdd;
  static constexpr auto kFields = Fields(
      PBF(1, zlzyAttribute), PBF(2, yybgAddAtrributte), PBF(3, prestigeInfo), PBF(4, wiseSkillPassiveAdd),
      PBF(5, swornTeamAddValue), PBF(6, therionBossTeamAdd), PBF(7, factionWeaponAttr), PBF(8, weaponTrainTeamAdd),
      PBF(9, extraAdd));
};

// One bond gift the player holds for a general. CopyFrom copies the three fields.
struct GiftItem : plat::proto::Record {
  NIMBLY_RECORD(GiftItem);
  std::string giftId;  // row of "giftItem"; empty for a filler cell
  int32_t count = 0;
  std::string status = "-1";  // the general's preference (a number as text), "-1" for none
  static constexpr auto kFields = Fields(PBF(1, giftId), PBF(2, count), PBF(3, status));
};

// Reply of "initPackageInfo": the sworn-bond gift list.
struct InitGiftResp : plat::proto::Record {
  NIMBLY_RECORD(InitGiftResp);
  bool success = false;
  std::vector<std::shared_ptr<GiftItem>> gifts;  // the gifts for that general
  std::vector<float> rates;  // favour multiplier by preference number
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, gifts), PBF(3, rates));
};

// "useJieYiGift", built by the caller.
struct UseGiftReq : plat::proto::Record {
  NIMBLY_RECORD(UseGiftReq);
  std::string wujName;
  std::string itemId;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, wujName), PBF(2, itemId), PBF(3, count));
};

// Reply of "useJieYiGift".
struct UseGiftResp : plat::proto::Record {
  NIMBLY_RECORD(UseGiftResp);
  std::shared_ptr<NimblyWuJiang> detail;
  std::shared_ptr<GiftItem> giftItem;  // the gift's new count and status
  bool success = false;
  int32_t useCount = 0;  // pieces given
  bool canLevelUpPrestige = false;
  static constexpr auto kFields = Fields(PBF(1, detail), PBF(2, giftItem), PBF(3, success), PBF(4, useCount),
                                         PBF(5, canLevelUpPrestige));
};

// Reply of "jieYi".
struct SwornResp : plat::proto::Record {
  NIMBLY_RECORD(SwornResp);
  std::shared_ptr<NimblyWuJiang> detail;
  std::shared_ptr<SwornTeamAddValue> swornTeamAddValue;  // the team bonus of all bonds after this one
  static constexpr auto kFields = Fields(PBF(1, detail), PBF(2, swornTeamAddValue));
};

// Reply of "jieYiTalk".
struct SwornTalkResp : plat::proto::Record {
  NIMBLY_RECORD(SwornTalkResp);
  std::shared_ptr<NimblyWuJiang> detail;
  int32_t curDailyTalkCount = 0;  // talks used today
  int32_t maxDailyTalkCount = 0;  // talks allowed per day
  int32_t val = 0;  // favour gained
  bool canLevelUpPrestige = false;
  static constexpr auto kFields = Fields(PBF(1, detail), PBF(2, curDailyTalkCount), PBF(3, maxDailyTalkCount),
                                         PBF(4, val), PBF(5, canLevelUpPrestige));
};

// "jieYiDrinkOrSleep".
struct SwornDrinkOrSleepReq : plat::proto::Record {
  NIMBLY_RECORD(SwornDrinkOrSleepReq);
  std::string wujName;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, wujName), PBF(2, count));
};

// A descendant born of a bond, as the drink-or-sleep reply announces it.
struct DescendantDetail : plat::proto::Record {
  NIMBLY_RECORD(DescendantDetail);
  std::string id;
  int32_t sex = 0;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, sex));
};

// Reply of "jieYiDrinkOrSleep".
struct SwornDrinkOrSleepResp : plat::proto::Record {
  NIMBLY_RECORD(SwornDrinkOrSleepResp);
  std::shared_ptr<NimblyWuJiang> detail;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  int32_t val = 0;  // favour gained
  int32_t drinkCount = 0;  // drinks done
  bool canLevelUpPrestige = false;
  std::shared_ptr<DescendantDetail> descendant;  // absent unless a descendant was born
  static constexpr auto kFields = Fields(PBF(1, detail), PBF(2, playerInfo), PBF(3, val), PBF(4, drinkCount),
                                         PBF(5, canLevelUpPrestige), PBF(6, descendant));
};

// Reply of "SureWeiWang".
struct PrestigeLevelUpResp : plat::proto::Record {
  NIMBLY_RECORD(PrestigeLevelUpResp);
  int32_t status = 0;  // 0 when the level was raised
  std::shared_ptr<PrestigeInfo> prestigeInfo;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, prestigeInfo));
};

// "biographyRewards": a biography chapter of a bond.
struct BiographyReq : plat::proto::Record {
  NIMBLY_RECORD(BiographyReq);
  std::string wuJiangName;
  int32_t id = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiangName), PBF(2, id));
};

// Reply of "biographyRewards".
struct BiographyResp : plat::proto::Record {
  NIMBLY_RECORD(BiographyResp);
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;  // the chapter's rewards
  std::shared_ptr<NimblyWuJiang> detail;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  static constexpr auto kFields =
      Fields(PBF(1, rewards), PBF(2, detail), PBF(3, playerInfo), PBF(4, items), PBF(5, infos));
};

// ---- tavern ----

// One tavern event. CopyFrom copies all nine fields; the reward item and the general record are
// shared, not copied.
struct TavernItem : plat::proto::Record {
  NIMBLY_RECORD(TavernItem);
  int32_t id = 0;  // the event's text id: its decimal text keys the chat text in the table "Tavern"
  int32_t eventId = 0;  // event kind (NimblyTavernEventType); 5: a general's event
  int32_t price = 0;  // price of chatting (merchant events)
  int32_t eventLevel = 0;  // quality level 1 to 4 (frame and name colour)
  // Merchant events: the gift item and its count; a general's event: the key of the general's row
  // in the table "Tavern" and the favour gained.
  std::shared_ptr<NimblyRewardItem> rewardItem;
  bool status = false;  // already talked
  std::shared_ptr<NimblyWuJiang> detail;  // a general's event: the player's record of that general, if owned
  std::string uuId;  // the event's key, sent to talk
  int32_t priceType = 0;  // TavernChatPriceType of price: 1 gold, anything else silver
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, eventId), PBF(3, price), PBF(4, eventLevel),
                                         PBF(5, rewardItem), PBF(6, status), PBF(7, detail), PBF(8, uuId),
                                         PBF(9, priceType));
};

// The tavern state: reply of "initJiuGuanInfo", carried inside the other replies. CopyFrom copies
// every scalar and replaces the events by copies of the source's events.
struct NimblyTavernInviteResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyTavernInviteResp);
  int32_t talkLeaveCount = 0;
  int32_t talkTotalCount = 0;
  int32_t drinkSilverPrice = 0;
  int32_t drinkGoldPrice = 0;
  int32_t curDrinkCount = 0;
  int32_t maxSliverDrinkCount = 0;
  int32_t feastGoldPrice = 0;
  std::vector<std::shared_ptr<TavernItem>> items;  // the current events, in display order
  int32_t buyCount = 0;
  int32_t buyPrice = 0;
  static constexpr auto kFields =
      Fields(PBF(1, talkLeaveCount), PBF(2, talkTotalCount), PBF(3, drinkSilverPrice), PBF(4, drinkGoldPrice),
             PBF(5, curDrinkCount), PBF(6, maxSliverDrinkCount), PBF(7, feastGoldPrice), PBF(8, items, Refill),
             PBF(9, buyCount), PBF(10, buyPrice));
};

// "jiuGuanRefreshEvent".
struct TavernRefreshReq : plat::proto::Record {
  NIMBLY_RECORD(TavernRefreshReq);
  std::string typeId;
  static constexpr auto kFields = Fields(PBF(1, typeId));
};

// Reply of "jiuGuanRefreshEvent".
struct TavernRefreshResp : plat::proto::Record {
  NIMBLY_RECORD(TavernRefreshResp);
  bool success = false;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyTavernInviteResp> tavernResp;  // the new state
  bool activateYunYou = false;  // the refresh activated the wandering trader
  int64_t btnLastTime = 0;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, playerInfo), PBF(3, tavernResp), PBF(4, activateYunYou), PBF(5, btnLastTime));
};

// "jiuGuanTalk": the event's uuId.
struct TavernReq : plat::proto::Record {
  NIMBLY_RECORD(TavernReq);
  std::string id;
  static constexpr auto kFields = Fields(PBF(1, id));
};

// Reply of "jiuGuanTalk".
struct NimblyRewardTavernResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardTavernResp);
  bool success = false;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<WuJiangBase> wuJangBase;  // a general gained or changed; may be absent
  std::shared_ptr<NimblyTavernInviteResp> tarvernResp;  // the new state
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, packageItems), PBF(3, playerInfo), PBF(4, wuJangBase), PBF(5, tarvernResp));
};

// Reply of "jiuGuanTalkVipBuy".
struct NimblyBuyTavernCountResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyTavernCountResp);
  bool success = false;
  int32_t totalCount = 0;
  int32_t leaveCount = 0;  // talks left after the purchase
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, totalCount), PBF(3, leaveCount), PBF(4, playerInfo));
};

// ---- BaGua yin-yang growth ----

// The growth state: reply of "initYybgFoster" and part of every level-up reply.
struct NimblyBaGuaYinYangInitResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBaGuaYinYangInitResp);
  std::vector<std::shared_ptr<NimblyBaGuaItem>> items;  // the eight trigrams, then the yin-yang at index 8
  std::vector<std::shared_ptr<NimblyBaGuaYaoShui>> yaoshuis;  // every potion kind
  int32_t maxLevel = 0;  // highest level of any item
  int32_t BaGuaOverYinYangLevel = 0;  // how far a trigram may stand above the yin-yang
  static constexpr auto kFields =
      Fields(PBF(1, items), PBF(2, yaoshuis), PBF(3, maxLevel), PBF(4, BaGuaOverYinYangLevel));
};

// "yybgLevelup" (all three fields), "yybgAutoLevelOnce" and "yybgAutoLevelup" (id only).
struct NimblyBaGuaLevelUpReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBaGuaLevelUpReq);
  int32_t id = 0;
  std::string yaoshuiName;
  int32_t level = 0;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, yaoshuiName), PBF(3, level));
};

// Reply of the three BaGua level-ups.
struct NimblyBaGuaLevelUpResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBaGuaLevelUpResp);
  int32_t status = 0;  // NimblyBaGuaLevelupStatus
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItemsInfo;  // changed bag items
  std::shared_ptr<NimblyBaGuaYinYangInitResp> baguaResp;  // the whole new growth state
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, packageItemsInfo), PBF(3, baguaResp));
};

// ---- BaZhenTu array ----

// The array state: reply of "initBaZhenTu" and "BaZhenTuNextLayer". CopyFrom copies the plain
// members, the formation into the one held (keeping its identity) and refills the layers with fresh
// copies.
struct NimblyBaZhenTuResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBaZhenTuResp);
  NimblyBaZhenTuResp();
  bool isDailyFirst = false;  // carried; the windows read the session's daily flag
  std::vector<std::shared_ptr<NimblyBaZhenTuLayer>> baZhenTuLayers;  // index = layer number 0 to 7
  int32_t leaveCount = 0;  // fights and sweeps left today
  int32_t totalCount = 0;  // fights and sweeps allowed a day
  int32_t curPassedStorey = 0;  // the layer the window opens on
  std::shared_ptr<NimblyFormation> formation;  // offered when a gate is fought (created by the constructor)
  int32_t price = 0;  // gold price of the next prayer
  static constexpr auto kFields =
      Fields(PBF(1, isDailyFirst), PBF(2, baZhenTuLayers, Refill), PBF(3, leaveCount), PBF(4, totalCount),
             PBF(5, curPassedStorey), PBF(6, formation, Into), PBF(7, price));
};

// "changeGateLimitInfo" and "BahZhenTuLayerReward".
struct NimblyBaZhenTuReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBaZhenTuReq);
  std::string layerId;
  static constexpr auto kFields = Fields(PBF(1, layerId));
};

// Reply of "changeGateLimitInfo".
struct NimblyChangeGateLimitInfoResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyChangeGateLimitInfoResp);
  std::shared_ptr<NimblyBaZhenTuLayer> baZhenTuLayer;  // the layer after the re-roll, all its gates
  std::shared_ptr<NimblyPlayerInfo> playerInfo;  // the player after paying
  bool success = false;
  int32_t price = 0;  // gold price of the next prayer
  static constexpr auto kFields = Fields(PBF(1, baZhenTuLayer), PBF(2, playerInfo), PBF(3, success), PBF(4, price));
};

// Reply of "BahZhenTuLayerReward".
struct NimblyBaZhenTuRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBaZhenTuRewardResp);
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // what was received
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItemInfos;
  std::vector<std::shared_ptr<WuJiangBase>> infos;  // carried; the client does not merge them
  bool success = false;
  static constexpr auto kFields =
      Fields(PBF(1, rewardItems), PBF(2, playerInfo), PBF(3, packageItemInfos), PBF(4, infos), PBF(5, success));
};

// ---- reward claims ----

// "getConditionalReward": the bought condition gift's pay item key.
struct NimblyConditionGiftReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyConditionGiftReq);
  std::string itemId;
  static constexpr auto kFields = Fields(PBF(1, itemId));
};

// Reply of "getConditionalReward".
struct ConditionalRewardResp : plat::proto::Record {
  NIMBLY_RECORD(ConditionalRewardResp);
  bool success = false;
  std::vector<std::shared_ptr<NimblyConditionGiftResp>> conditionGiftResps;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, conditionGiftResps), PBF(3, playerInfo),
                                         PBF(4, infos), PBF(5, packageItems));
};

// "chaoZhiGiftReward": the tier's id.
struct NimblyDayPayLittleReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyDayPayLittleReq);
  int32_t id = 0;
  static constexpr auto kFields = Fields(PBF(1, id));
};

// Reply of "chaoZhiGiftReward".
struct DayPayLittleRewardResp : plat::proto::Record {
  NIMBLY_RECORD(DayPayLittleRewardResp);
  bool success = false;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, playerInfo), PBF(3, infos), PBF(4, packageItems));
};

// "getAccLoginGift": the tab's type and the row's id.
struct NimblyLeiJiLoginGiftReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLeiJiLoginGiftReq);
  int32_t type = 0;
  int32_t id = 0;
  static constexpr auto kFields = Fields(PBF(1, type), PBF(2, id));
};

// Reply of "getAccLoginGift".
struct LeiJiLoginGiftRewardResp : plat::proto::Record {
  NIMBLY_RECORD(LeiJiLoginGiftRewardResp);
  bool success = false;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyVIPLevelGiftResp> vipLevelGiftResp;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, playerInfo), PBF(3, infos), PBF(4, packageItems),
                                         PBF(5, vipLevelGiftResp));
};

// ---- horses and generals ----

// "refreshHorseTalent".
struct NimblyHorseTalentRefreshReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseTalentRefreshReq);
  std::string wuJiang;
  std::vector<int32_t> lockTalentIds;
  int32_t refreshCount = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, lockTalentIds), PBF(3, refreshCount));
};

// Reply of "refreshHorseTalent". The player and the bag come back whatever the status.
struct NimblyHorseTalentRefreshResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseTalentRefreshResp);
  int32_t status = 0;  // 0 success
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;  // scrolls used
  std::shared_ptr<NimblyPlayerInfo> playerInfo;  // the player after paying
  std::vector<std::shared_ptr<NimblyHorseTalentRefreshResult>> refreshResults;  // one per refresh
  static constexpr auto kFields =
      Fields(PBF(1, status), PBF(2, packageItems), PBF(3, playerInfo), PBF(4, refreshResults));
};

// "sureTalent".
struct NimblyHorseTalentRefreshSureReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseTalentRefreshSureReq);
  int32_t talentResultId = 0;
  std::string wuJiang;
  static constexpr auto kFields = Fields(PBF(1, talentResultId), PBF(2, wuJiang));
};

// Reply of "sureTalent".
struct NimblyHorseTalentRefreshSureResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseTalentRefreshSureResp);
  bool success = false;  // the outcome was kept
  std::shared_ptr<NimblyWuJiang> wuJiang;  // the rider with the new talents
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, wuJiang));
};

// "sureGiftHorse".
struct NimblyHorseTalentCustomGetReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseTalentCustomGetReq);
  std::string horseCustomBoxId;
  static constexpr auto kFields = Fields(PBF(1, horseCustomBoxId));
};

// Reply of "sureGiftHorse".
struct NimblyHorseTalentCustomGetResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHorseTalentCustomGetResp);
  bool success = false;  // the box was opened
  std::shared_ptr<NimblyHorseTalentCustom> horse;  // the box's horse and talents
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyHorseBase> horseBase;  // the horse received
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, horse), PBF(3, packageItems), PBF(4, playerInfo), PBF(5, horseBase));
};

// One general list of the "optimize" request.
struct NimblyOptimizeFormation : plat::proto::Record {
  NIMBLY_RECORD(NimblyOptimizeFormation);
  std::vector<std::string> wuJiangs;  // general names
  static constexpr auto kFields = Fields(PBF(1, wuJiangs));
};

// "optimize".
struct NimblyOptimizeFormationReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyOptimizeFormationReq);
  std::vector<std::shared_ptr<NimblyOptimizeFormation>> allFormation;
  static constexpr auto kFields = Fields(PBF(1, allFormation));
};

// Reply of "optimize".
struct NimblyOptimizeFormationResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyOptimizeFormationResp);
  std::vector<std::shared_ptr<NimblyWuJiang>> allwuJiangs;
  bool success = false;
  std::vector<std::shared_ptr<FightSoulItem>> soulItems;  // every fight soul the player holds afterwards
  static constexpr auto kFields = Fields(PBF(1, allwuJiangs), PBF(2, success), PBF(3, soulItems));
};

// Reply of "lockoptimize".
struct NimblyLockWuJiangResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLockWuJiangResp);
  std::shared_ptr<WuJiangBase> wuJiang;  // the general with its toggled isLocked
  bool success = false;
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, success));
};

// The player's horse state: reply of "initHorse", carried by "UpdateHorses".
struct NimblyInitHorseResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitHorseResp);
  std::vector<std::shared_ptr<NimblyFodder>> fodders;  // the fodder stacks
  std::vector<std::shared_ptr<NimblyHorseBase>> horses;  // every horse the player owns, ridden or free
  std::string horseConcise;  // item id of the aptitude re-roll item
  int32_t conciseMoney = 0;  // gold cost of a re-roll without the item
  int32_t maxLevel = 0;  // the highest horse level
  std::string talentRefreshUseMat;  // item id of the talent refresh scroll
  static constexpr auto kFields = Fields(PBF(1, fodders), PBF(2, horses), PBF(3, horseConcise),
                                         PBF(4, conciseMoney), PBF(5, maxLevel), PBF(6, talentRefreshUseMat));
};

// Reply of "UpdateHorses".
struct UpdatelHorsesResp : plat::proto::Record {
  NIMBLY_RECORD(UpdatelHorsesResp);
  std::shared_ptr<NimblyInitHorseResp> horse;
  static constexpr auto kFields = Fields(PBF(1, horse));
};

// "levelUpFactionSkill".
struct WuJiangTalentLevelUpReq : plat::proto::Record {
  NIMBLY_RECORD(WuJiangTalentLevelUpReq);
  std::string wuJiangName;
  static constexpr auto kFields = Fields(PBF(1, wuJiangName));
};

// Reply of "levelUpFactionSkill".
struct WuJiangTalentLevelUpResp : plat::proto::Record {
  NIMBLY_RECORD(WuJiangTalentLevelUpResp);
  int32_t status = 0;  // 0 levelled up; any other value a refusal
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyWuJiang>> wuJiangDetails;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, playerInfo), PBF(3, wuJiangDetails));
};
