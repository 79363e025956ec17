#pragma once
// The records of the main sync "syncMainInfo" and its companions "updataCache" and "syncMainChatInfo".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/Challenge.h"
#include "records/Draws.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

struct NimblyPlayerInfo;
struct NimblyFormation;
struct NimblyMainPBResponse;
struct WuJiangBase;
struct NimblyPackageItemInfo;
struct NimblyWuJiang;
struct NimblyLieZhuanItem;
struct NimblyDaGuanIndex;
struct NimblyDaGuanDetail;
struct StoreRefreshItem;
struct NimblyYaoShuiItem;
struct NimblyGiftItem;
struct NimblyPayGiftResp;
struct NimblyBuySilver;
struct BuyResp;
struct NimblyMonthCardResp;
struct NimblyFirstPayGiftResp;
struct NimblyLookForInitResp;
struct NimblyPlayerMailInfo;
struct NimblyPVPInfo;
struct NimblyRewardRecord;
struct NimblyAlwaysAttackInfo;
struct NimblyAlwaysAttackDaGuanItem;
struct NimblyAlwaysAttackWuJiang;
struct SignInitResp;
struct NimblyVIPGiftResp;
struct NimblyFreePowerResp;
struct NimblySysInfo;
struct NimblyHengSaoInitPB;
struct NimblyQunXiongInitPB;
struct NimblyMoWangResp;
struct FightSoulItem;
struct NimblyInitHuBaoResp;
struct NimblyTongTianInitResp;
struct NimblyWangZhePB;
struct NimblyVIPLevelGiftResp;
struct NimblyGrowthFundResp;
struct XianRenResp;
struct NimblyLevelGiftResp;
struct NimblyLoginGiftResp;
struct NimblyInitExploreResp;
struct NimblyLookForGiftResp;
struct NimblyPayDayGiftResp;
struct NimblyOnlineGiftResp;
struct NimblyCaiShenResp;
struct NimblyFightRewardResp;
struct NimblyDailyPayGiftResp;
struct NimblySpendGoldGiftResp;
struct NimblyHuntSoulGiftResp;
struct NimblyLimitBossResp;
struct LifeTimeCardResp;
struct LegionTechInfo;
struct NimblyInitTaskVitalityBox;
struct NimblyCallOutGiftResp;
struct CreateRoleRewardResp;
struct SnowmanInitResp;
struct NimblyPveChapterRewardResp;
struct NimblyConditionGiftResp;
struct GradeFightDicInfo;
struct NimblyDayPayLittleResp;
struct NimblyHuntHorseInitResp;
struct NimblyHuntSoulInitResp;
struct NimblyLeiJiLoginGiftResp;
struct CaoChuanJieJianInitResp;
struct DaYanSanJunInitResp;
struct NimblyTherionBossHintInfo;
struct SubmitTypeInfo;
struct NimblyTongTianInfo;
struct NimblyMainChatDetail;
struct NimblyMainPBReq;
struct NimblyMainPBRespExt;
struct UpdataCacheResp;
struct NimblyMainChatReq;
struct NimblyMainChatInfo;

// The request of "syncMainInfo".
struct NimblyMainPBReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyMainPBReq);
  std::string channel;  // the host's channel
  std::string sub_channel;  // the host's sub-channel
  std::string plat;  // the host's platform text
  std::string udid;  // the device id
  std::string languagekey;  // the preference "LocalLanguage" (the chosen language)
  static constexpr auto kFields = Fields(
      PBF(1, channel), PBF(2, sub_channel), PBF(3, plat), PBF(4, udid), PBF(5, languagekey));
};

// The core of the main sync reply: player, main formation and the background-download level.
struct NimblyMainPBResponse : plat::proto::Record {
  NIMBLY_RECORD(NimblyMainPBResponse);
  std::shared_ptr<NimblyPlayerInfo> playerInfo;  // the player record; copied into the cached player record
  std::shared_ptr<NimblyFormation> formation;  // the main battle formation; merged into the cached formation
  // Player level from which the main window asks before the background download of resources.
  int32_t backDownShowLimitLevel = 0;
  static constexpr auto kFields = Fields(PBF(1, playerInfo), PBF(2, formation), PBF(3, backDownShowLimitLevel));
};

// The reply of "syncMainInfo": almost the whole player state.
struct NimblyMainPBRespExt : plat::proto::Record {
  NIMBLY_RECORD(NimblyMainPBRespExt);
  std::shared_ptr<NimblyMainPBResponse> resp;  // player record, main formation and download level
  // Summaries of the player's generals; merged into the general cache.
  std::vector<std::shared_ptr<WuJiangBase>> wuJiangs;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;  // bag items; merged into the general cache's bag
  // Full records of generals; merged into the general cache.
  std::vector<std::shared_ptr<NimblyWuJiang>> wuJiangDetails;
  // Per general (wuJiang), its biography stages (xiaoGuans); merged into the general cache.
  std::vector<std::shared_ptr<NimblyLieZhuanItem>> lieZhuans;
  std::vector<std::shared_ptr<NimblyDaGuanIndex>> pveDaGuanIndex;  // the campaign's chapters
  // Chapter details; merged into the campaign cache.
  std::vector<std::shared_ptr<NimblyDaGuanDetail>> pveDaGuanDetails;
  // Per store type (typeId), its next refresh time (time, timeStr).
  std::vector<std::shared_ptr<StoreRefreshItem>> storeRefreshItems;
  // Experience potions (id, exp, name); merged into the general cache.
  std::vector<std::shared_ptr<NimblyYaoShuiItem>> yaoShuis;
  int32_t currentDaGuanID = 0;  // the current campaign chapter; replaces the campaign cache's current chapter
  int32_t currentXiaoGuanID = 0;  // the current campaign stage; replaces the campaign cache's current stage
  std::vector<std::shared_ptr<NimblyGiftItem>> gifts;  // the recharge products
  std::shared_ptr<NimblyPayGiftResp> payGiftResp;  // recharge gift state; pay cache
  std::shared_ptr<NimblyBuySilver> buySilver;  // silver purchase state; pay cache
  std::shared_ptr<BuyResp> buyPower;  // power purchase state; pay cache
  std::shared_ptr<NimblyMonthCardResp> monthCard;  // month card state; pay cache
  std::shared_ptr<NimblyFirstPayGiftResp> firstPayGift;  // first-payment gift state; pay cache
  std::shared_ptr<NimblyLookForInitResp> lookForInit;  // recruitment draw state (free draws, prices, next free times)
  int32_t refreshTime = 0;  // milliseconds until the next daily reset
  std::shared_ptr<NimblyPlayerMailInfo> mails;  // the player's mails; its mail list replaces the mail cache's
  std::shared_ptr<NimblyPVPInfo> pvpInfo;  // ladder arena state; PVP cache
  // Ladder arena rewards by rank band (minRank, maxRank, silver, gold, items).
  std::vector<std::shared_ptr<NimblyRewardRecord>> rewards;
  std::shared_ptr<NimblyAlwaysAttackInfo> alwaysAttackInfo;  // endless-attack mode state; endless-attack cache
  // Endless-attack chapters; added to the endless-attack cache.
  std::vector<std::shared_ptr<NimblyAlwaysAttackDaGuanItem>> alwaysAttackDaGuans;
  // Generals' state in the endless-attack mode; endless-attack cache.
  std::vector<std::shared_ptr<NimblyAlwaysAttackWuJiang>> alwaysAttackWuJiangs;
  std::shared_ptr<SignInitResp> signInitResp;  // daily sign-in state; sign-in cache
  std::shared_ptr<NimblyVIPGiftResp> vipGiftResp;  // VIP gift state; pay cache
  std::shared_ptr<NimblyFreePowerResp> freePowerResp;  // free power state; copied into the free power state of
  std::shared_ptr<NimblySysInfo> sysInfo;  // server limits and feature unlock levels; replaces the cached one
  std::shared_ptr<NimblyHengSaoInitPB> hengSaoInitPb;  // HengSao mode state; HengSao cache
  std::shared_ptr<NimblyQunXiongInitPB> qunxiong;  // QunXiong mode state; QunXiong cache
  std::shared_ptr<NimblyMoWangResp> mowang;  // MoWang mode state; MoWang cache
  std::vector<std::shared_ptr<FightSoulItem>> fightSouls;  // the player's fight souls; fight soul cache
  // MoWang rewards by rank band; added to the MoWang cache.
  std::vector<std::shared_ptr<NimblyRewardRecord>> mowangRewards;
  std::shared_ptr<NimblyInitHuBaoResp> initHuBaoResp;  // HuBao escort state; HuBao cache
  // TongTian tower state: its info and floorItems go to the TongTian cache.
  std::shared_ptr<NimblyTongTianInitResp> tongTianInitResp;
  std::shared_ptr<NimblyWangZhePB> wangZheInfo;  // WangZhe arena state; WangZhe cache
  // VIP level gifts (one reward list per VIP level); pay cache.
  std::shared_ptr<NimblyVIPLevelGiftResp> vipLevelGiftResp;
  std::vector<std::shared_ptr<NimblyGrowthFundResp>> growthFundResps;  // growth funds; pay cache
  std::shared_ptr<XianRenResp> xianren;  // XianRen mode state; XianRen cache
  // XianRen rewards by rank band; the client does not use them.
  std::vector<std::shared_ptr<NimblyRewardRecord>> xianrenRewards;
  std::shared_ptr<NimblyLevelGiftResp> levelGiftResp;  // level gift state; pay cache
  std::shared_ptr<NimblyLoginGiftResp> loginGiftResp;  // login gift state; pay cache
  bool showGoalTask = false;  // the goal-task feature is offered
  bool showGiftCode = false;  // the reward hub lists the gift-code panel
  std::shared_ptr<NimblyInitExploreResp> initExploreResp;  // exploration state; explore cache
  std::shared_ptr<NimblyLookForGiftResp> lookForGiftResp;  // recruitment gift state; pay cache
  std::shared_ptr<NimblyPayDayGiftResp> payDayGiftResp;  // pay-day gift state; pay cache
  std::shared_ptr<NimblyOnlineGiftResp> onlineGiftResp;  // online-time gift state; pay cache
  std::shared_ptr<NimblyCaiShenResp> caiShenResp;  // money-god gift state; pay cache
  std::shared_ptr<NimblyFightRewardResp> fightRewardResp;  // fight-value reward state; pay cache
  // Items that raise a general's kill level (id, exp, name).
  std::vector<std::shared_ptr<NimblyYaoShuiItem>> wuJiangKillItems;
  std::shared_ptr<NimblyDailyPayGiftResp> dailyPayGiftResp;  // daily payment gift state; pay cache
  std::vector<bool> weekActivities;  // per activity type (the index), whether the weekly activity runs
  bool showMainHuoDong = false;  // the main window opens the activity hub "ui_win_huodong" once after entry
  bool showMainWuJiang = false;
  int32_t showMainWuJiangType = 0;  // type passed to the featured-general window
  std::string showMainWuJiangName;  // general name passed to the featured-general window
  std::shared_ptr<NimblySpendGoldGiftResp> spendGoldGiftResp;  // gold-spending gift state; pay cache
  std::vector<int32_t> nextPassRewardLevelId;  // exactly three entries, read by position
  std::vector<bool> newActivities;  // per activity type (the index), whether the activity is new
  std::shared_ptr<NimblyHuntSoulGiftResp> huntSoulGiftResp;  // soul-hunt gift state; pay cache
  int64_t secretStoreStartTime = 0;  // milliseconds until the secret store opens; lowered as time passes
  int64_t secretStoreEndTime = 0;  // milliseconds until the secret store closes; lowered as time passes
  std::string secretStoreMoneyId;  // item id of the secret store's currency
  std::string secretStoreMoneyIcon;  // icon of the secret store's currency
  // Limited-time boss state; copied into the kept limited-boss state only when present.
  std::shared_ptr<NimblyLimitBossResp> limitBossResp;
  bool isTest = false;  // test server: when true the community-page entry offered to scripts is hidden
  bool isMSPay = false;  // sets the host bridge's platform-payment flag to this value
  bool showBuyGift = false;  // the buy-gift entry is shown; later replies of the buy-gift check replace it
  std::shared_ptr<LifeTimeCardResp> lifeTimeCardResp;  // lifetime card state; pay cache
  int64_t serverTime = 0;  // the server's time in milliseconds since 1 January 1970 UTC
  // The player's legion research bonuses (type, level, addVal); general cache.
  std::vector<std::shared_ptr<LegionTechInfo>> legionInfos;
  std::shared_ptr<NimblyInitTaskVitalityBox> boxInfo;  // daily-task vitality boxes; copied into the kept box state
  int32_t payType = 0;  // payment route for the host bridge
  int32_t chatType = 0;  // chat mode: 0 leaves the main window's chat entry without effect
  std::shared_ptr<NimblyCallOutGiftResp> callOutGiftResp;  // call-out gift state; pay cache
  std::shared_ptr<CreateRoleRewardResp> createRoleGiftResp;  // role-creation reward state; pay cache
  std::shared_ptr<SnowmanInitResp> snowmanInitResp;  // snowman event state, kept for the main window's event hint
  std::string activityPveTitle;  // title shown on the main window's activity-stage button
  std::vector<std::string> fxsName;  // names of festive effects that the main window shows
  bool isBaZhenTuDailyFirst = false;  // first visit of the day to the BaZhenTu window
  std::vector<std::shared_ptr<NimblyPveChapterRewardResp>> pvePassRewardResps;  // chapter-pass rewards; campaign cache
  // Active condition gifts; replaces the kept condition-gift list.
  std::vector<std::shared_ptr<NimblyConditionGiftResp>> conditionGiftResps;
  std::vector<std::shared_ptr<GradeFightDicInfo>> gradeFightDicInfos;  // fight-grade bands (grade text, start, end)
  std::shared_ptr<NimblyDayPayLittleResp> dayPayLittleResp;  // small daily payment state; pay cache
  bool isGongGaoDailyFirst = false;  // first entry of the day
  std::shared_ptr<NimblyHuntHorseInitResp> huntHorseInitResp;  // horse-hunt state; pay cache
  std::shared_ptr<NimblyHuntSoulInitResp> huntSoulInitResp;  // soul-hunt state; pay cache
  std::shared_ptr<NimblyLeiJiLoginGiftResp> leiJiLoginGiftResp;  // cumulative login gift state; pay cache
  // CaoChuanJieJian event state, kept for the main window's event hint.
  std::shared_ptr<CaoChuanJieJianInitResp> caoChuanJieJianInitResp;
  // DaYanSanJun event state, kept for the main window's event hint.
  std::shared_ptr<DaYanSanJunInitResp> daYanSanJunInitResp;
  std::string regTime;  // the role's registration time
  std::string luaPbInfo;  // Base64 text of a protocol-buffer message for the Lua scripts
  std::string goodIdMap;  // JSON object text mapping product ids to product ids
  bool hasActivityJump = false;
  // Beast-boss hint state (simpleInfo, feedNum); replaces the kept one.
  std::shared_ptr<NimblyTherionBossHintInfo> therionBossHintInfo;
  bool isOpenPayment = false;  // whether payment is open; pay cache
  // Product id pairs (oldId, newId) handed to the host bridge for its payment items.
  std::vector<std::shared_ptr<SubmitTypeInfo>> submitTypeInfos;
  bool isOpenDescendant = false;  // the descendants feature is open
  int32_t microsoftPayMoneyLimit = 0;  // money limit of the Microsoft payment route; pay cache
  static constexpr auto kFields = Fields(
      PBF(1, resp), PBF(2, wuJiangs), PBF(3, packageItems), PBF(4, wuJiangDetails), PBF(5, lieZhuans),
      PBF(6, pveDaGuanIndex), PBF(7, pveDaGuanDetails), PBF(8, storeRefreshItems), PBF(9, yaoShuis),
      PBF(10, currentDaGuanID), PBF(11, currentXiaoGuanID), PBF(12, gifts), PBF(13, payGiftResp),
      PBF(14, buySilver), PBF(15, buyPower), PBF(16, monthCard), PBF(17, firstPayGift), PBF(18, lookForInit),
      PBF(19, refreshTime), PBF(20, mails), PBF(21, pvpInfo), PBF(22, rewards), PBF(23, alwaysAttackInfo),
      PBF(24, alwaysAttackDaGuans), PBF(25, alwaysAttackWuJiangs), PBF(26, signInitResp), PBF(27, vipGiftResp),
      PBF(28, freePowerResp), PBF(29, sysInfo), PBF(30, hengSaoInitPb), PBF(31, qunxiong), PBF(32, mowang),
      PBF(33, fightSouls), PBF(34, mowangRewards), PBF(35, initHuBaoResp), PBF(36, tongTianInitResp),
      PBF(37, wangZheInfo), PBF(38, vipLevelGiftResp), PBF(40, growthFundResps), PBF(41, xianren),
      PBF(42, xianrenRewards), PBF(43, levelGiftResp), PBF(44, loginGiftResp), PBF(45, showGoalTask),
      PBF(46, showGiftCode), PBF(47, initExploreResp), PBF(48, lookForGiftResp), PBF(49, payDayGiftResp),
      PBF(50, onlineGiftResp), PBF(51, caiShenResp), PBF(52, fightRewardResp), PBF(53, wuJiangKillItems),
      PBF(54, dailyPayGiftResp), PBF(55, weekActivities), PBF(56, showMainHuoDong), PBF(57, showMainWuJiang),
      PBF(58, showMainWuJiangType), PBF(59, showMainWuJiangName), PBF(60, spendGoldGiftResp),
      PBF(61, nextPassRewardLevelId), PBF(62, newActivities), PBF(63, huntSoulGiftResp),
      PBF(64, secretStoreStartTime), PBF(65, secretStoreEndTime), PBF(66, secretStoreMoneyId),
      PBF(67, secretStoreMoneyIcon), PBF(68, limitBossResp), PBF(71, isMSPay), PBF(73, showBuyGift),
      PBF(74, lifeTimeCardResp), PBF(75, isTest), PBF(76, serverTime), PBF(77, legionInfos), PBF(78, boxInfo),
      PBF(79, payType), PBF(80, chatType), PBF(82, callOutGiftResp), PBF(84, createRoleGiftResp),
      PBF(85, snowmanInitResp), PBF(86, activityPveTitle), PBF(87, fxsName), PBF(88, isBaZhenTuDailyFirst),
      PBF(89, pvePassRewardResps), PBF(90, conditionGiftResps), PBF(91, gradeFightDicInfos),
      PBF(92, dayPayLittleResp), PBF(93, isGongGaoDailyFirst), PBF(94, huntHorseInitResp),
      PBF(95, huntSoulInitResp), PBF(96, leiJiLoginGiftResp), PBF(97, caoChuanJieJianInitResp),
      PBF(98, daYanSanJunInitResp), PBF(99, regTime), PBF(100, luaPbInfo), PBF(101, goodIdMap),
      PBF(102, hasActivityJump), PBF(103, therionBossHintInfo), PBF(105, isOpenPayment),
      PBF(107, submitTypeInfos), PBF(108, isOpenDescendant), PBF(111, microsoftPayMoneyLimit));
};

// The reply of "updataCache": the two mode states that follow the player level.
struct UpdataCacheResp : plat::proto::Record {
  NIMBLY_RECORD(UpdataCacheResp);
  // Endless-attack mode state; replaces the endless-attack cache's.
  std::shared_ptr<NimblyAlwaysAttackInfo> alwaysAttackInfo;
  std::shared_ptr<NimblyTongTianInfo> tongTianInfo;  // TongTian tower state; replaces the TongTian cache's
  static constexpr auto kFields = Fields(PBF(1, alwaysAttackInfo), PBF(2, tongTianInfo));
};

// The request of "syncMainChatInfo".
struct NimblyMainChatReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyMainChatReq);
  bool requireOne = false;  // true on the main window's first poll after it opens, false on later polls
  static constexpr auto kFields = Fields(PBF(1, requireOne));
};

// The reply of "syncMainChatInfo": new chat lines for the main window.
struct NimblyMainChatInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyMainChatInfo);
  std::vector<std::shared_ptr<NimblyMainChatDetail>> detailList;  // new chat lines for the main window's preview
  static constexpr auto kFields = Fields(PBF(1, detailList));
};

// One chat line of the main window's preview.
struct NimblyMainChatDetail : plat::proto::Record {
  NIMBLY_RECORD(NimblyMainChatDetail);
  std::string sender;  // sender's name, shown followed by ":"
  std::string context;  // the message text
  std::string time;  // send time as text; the preview keeps its lines in ascending order of time
  static constexpr auto kFields = Fields(PBF(1, sender), PBF(2, context), PBF(3, time));
};

// A pair of product ids handed to the host bridge.
struct SubmitTypeInfo : plat::proto::Record {
  NIMBLY_RECORD(SubmitTypeInfo);
  std::string oldId;
  std::string newId;
  static constexpr auto kFields = Fields(PBF(1, oldId), PBF(2, newId));
};
