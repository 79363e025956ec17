#pragma once
// The session state holder: the long-lived component on the scene object "httpWrapper" that owns
// all player state between requests (the player record, the server-sent limits, the nested
// per-feature caches, the records and flags of the main sync, the server countdowns) and the
// flags that order the request flow. The typed request queue (NimblyHttpRequest) lives here too:
// one queued request in flight at a time, its reply envelope's side data merged into the caches
// before the caller's callback runs.
//
// Windows and battle code read the cached objects themselves; replies are copied into them in
// place (CopyFrom), so a holder of a record sees every change.
//
// Reply types: every TResp used with the queue travels inside NimblyObjPackage<TResp>, whose schema
// is instantiated once, in one .cpp of its user, with
//   NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<TResp>);   (from platform/proto/RecordDefinitions.h)
// next to records/Envelope.h and records/MailTasks.h (the envelope and its side records).
//
// This header only declares the records and caches it names: a source that reads a record or a
// cache includes that record's header (records/...) or that cache's header (net/NimblyXCache.h).
//
// Inside the class the read-only properties NimblyPlayerInfo() and NimblySysInfo() hide the record
// types of the same names: member code names the types ::NimblyPlayerInfo and ::NimblySysInfo.
//
// What higher subsystems provide is reached through seams that start-up fills: the busy collider
// (SysDelegate::showLoadCollider, hideLoadCollider), the alert (SysDelegate::showWarning), the
// loading reset (SysDelegate::hideLoadAll), translation (SysDelegate::getLocalStr), the float
// text (floatTextView below) and the battle director (levelStarter below).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/Singleton.h"
#include "net/NimblyEWeekActivities.h"
#include "net/NimblyPayHost.h"
#include "net/ReleaseBin.h"
#include "net/RequestOptions.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"

namespace plat::proto {
class Record;
struct RecordInfo;
}  // namespace plat::proto

// The records the holder names (each defined in its feature's header under records/ or net/).
struct ActiveConditionGiftResp;
struct ActivityItem;
struct ActivityPveBattleResp;
struct ActivityPveInitResp;
struct DailyTaskInfo;
struct NimblyAllMailReq;
struct NimblyChatInfo;
struct NimblyDailyTaskVitalityRewardResp;
struct NimblyDoChatReq;
struct NimblyGetFreePowerResp;
struct NimblyMailResult;
struct NimblyMainChatDetail;
struct NimblyPlayerLevelUpInfo;
struct NimblyPlayerMailDetail;
struct NimblyPlayerMailInfo;
struct NimblySysChatReq;
struct SignInitResp;
struct ActivityXiaoGuan;
struct CaoChuanJieJianInitResp;
struct CountryWarTask;
struct DaYanSanJunInitResp;
struct GradeFightDicInfo;
struct InitDescendant;
struct LegionTechInfo;
struct NimblyBuyCount;
struct NimblyCheckOrderResp;
struct NimblyCheckOrderIosResp;
struct NimblyCreateOrderReq;
struct NimblyCreateOrderResp;
struct NimblyGenLoginReq;
struct NimblyBuySilver;
struct NimblyBuySilverResp;
struct BuyResp;
struct NimblyChangeNicknameResp;
struct UserLoginResponse;
struct NimblyCheckRewardResp;
struct NimblyConditionGiftResp;
struct NimblyGiftItem;
struct KillWuJiangItem;
struct NimblyBattleEndResp;
struct NimblyDaGuanDetail;
struct NimblyDropGuideResp;
struct NimblyGuideListPB;
struct NimblyHengSaoDaGuanInfo;
struct NimblyHengSaoXiaoGuanInfo;
struct NimblyInitPVEResp;
struct NimblyLieZhuanInitResp;
struct NimblyLieZhuanItem;
struct NimblyQunXiongDaGuanInfo;
struct NimblyQunXiongXiaoGuanInfo;
struct FormationWuJiangEx;
// Descendant and country-war records (records/DescendantRequests.h, records/CountryWarRequests.h).
struct ApprenticWujiangReq;
struct ApprenticWujiangResp;
struct BuyApprenticePosCountReq;
struct BuyChildPosCountReq;
struct BuyChildPosCountResp;
struct Descendant;
struct GraduateReq;
struct GraduateResp;
struct MarriageReq;
struct MarriageResp;
struct PostChildInfoReq;
struct PostChildInfoResp;
struct RevokeChildInfoReq;
struct RevokeChildInfoResp;
struct SearchPartnerReq;
struct SearchPartnerResp;
struct SetNickNameReq;
struct SetNickNameResp;
struct TrainBookInfo;
struct TrainBookReq;
struct TrainBookResp;
struct TrainBuyBookReq;
struct TrainBuyBookResp;
struct CountryDailyTaskResp;
struct CountryWarAttackReq;
struct CountryWarAttackResp;
struct CountryWarBattleEndReq;
struct CountryWarBattleEndResp;
struct CountryWarCity;
struct CountryWarCityDetail;
struct CountryWarCityReq;
struct CountryWarFastReviveReq;
struct CountryWarFastReviveResp;
struct CountryWarFightRecordResp;
struct CountryWarFormation;
struct CountryWarOpenFightBoxResp;
struct CountryWarPersonEvent;
struct CountryWarPersonEventEndReq;
struct CountryWarRankReq;
struct CountryWarRankResp;
struct CountryWarRefreshResp;
struct CountryWarRefreshWorldEventResp;
struct CountryWarStartBattleResp;
struct CountryWarStartPersonEventReq;
struct CountryWarStartPersonEventResp;
struct NimblyCountryDailyTaskVitalityRewardResp;
struct NimblyCountryTaskRewardResp;
struct NimblyInitCountryDailyTask;
struct NimblyInitCountryTaskVitalityBox;
struct NimblySingleTaskRewardResp;
struct NimblyRewardItem;
template <class T>
struct FormationResp;
struct NimblyFormation;
struct NimblyFreePowerResp;
struct NimblyFriendRecord;
struct NimblyGuoGuanInitInfo;
struct NimblyHuntHorseResp;
struct NimblyHuntSoulResp;
struct NimblyInitTaskVitalityBox;
struct NimblyInitWiseSkillResp;
struct NimblyLieZhuanXiaoGuan;
struct NimblyLimitBossResp;
struct NimblyLoadTimeResp;
struct NimblyLookForInitResp;
struct NimblyLookForResp;
struct NimblyMainPBRespExt;
struct NimblyMainPBResponse;
struct NimblyPackageItemInfo;
struct NimblyPassReward;
struct NimblyPlayerInfo;
struct NimblyPveChapterRewardResp;
struct NimblyRewardWuJiangInitResp;
struct NimblySysInfo;
struct NimblySysNotice;
struct NimblyTaskContent;
struct NimblyTherionBossHintInfo;
struct NimblyVIPLevelInfo;
struct NimblyWuJiang;
struct NimblyXiaoGuan;
struct ServerAccept;
struct SnowmanInitResp;
struct SubmitTypeInfo;
struct WuJiangBase;
// general detail and growth
struct InitSwornResp;
struct NimblyEquipAutoLevelupResp;
struct NimblyUpgradeWuJiangKillResp;
struct NimblyWuJiangInitResp;
// activity gift offers
struct NimblyCaiShenResp;
struct NimblyCallOutGiftResp;
struct NimblyDailyPayGiftResp;
struct NimblyFightRewardResp;
struct NimblyHuntSoulGiftResp;
struct NimblyJuBaoPenResp;
struct NimblyLookForGiftResp;
struct NimblyPayDayGiftResp;
struct NimblyRewardCaiShenResp;
struct NimblyRewardCallOutGiftResp;
struct NimblyRewardJuBaoPenResp;
struct NimblySpendGoldGiftResp;
// welfare gifts, goal tasks, ranks and block list
struct CreateRoleRewardResp;
struct NimblyBlockPlayerResp;
struct NimblyGoalTaskResp;
struct NimblyLevelGiftResp;
struct NimblyLoginGiftResp;
struct NimblyOnlineGiftResp;
struct NimblyRankPlayerDetailResp;
struct NimblyRankResp;
struct NimblyRewardGoalTaskResp;
struct NimblyRewardGoalTaskTotalResp;
struct NimblySingleRankResp;
struct NimblyWangZheRankPlayerInfo;
struct NimblyYaoShuiItem;
// exploration
struct NimblyChangeExploreLevelIdResp;
struct NimblyDaGuanIndex;
struct NimblyExploreResp;
struct NimblyExploreRewardResp;
struct NimblyExploreVisitResp;
struct NimblyInitExploreResp;
template <class T>
struct NimblyObjPackage;
// ... and those of the arena, bag, store, chat-head, friend, card and gift operations.
struct FirstSingleActivity;
struct LifeTimeCardResp;
struct NimblyChatHeadsInfo;
struct NimblyChatInfo;
struct NimblyChooseHeadReq;
struct NimblyDoChatReq;
struct NimblyFirstPayGiftResp;
struct NimblyGetPassChapterRewardResp;
struct NimblyGiftCodeResp;
struct NimblyGoalTaskItem;
struct NimblyGrowthFundLevelItem;
struct NimblyGrowthFundResp;
struct NimblyHuoDongGift;
struct NimblyLevelGiftItem;
struct NimblyLoginGiftItem;
struct NimblyMonthCardResp;
struct NimblyHurtRecord;
struct NimblyPVPBattleEndResp;
struct NimblyPVPFightRecordResp;
struct NimblyPVPInfo;
struct NimblyPVPLadderResp;
struct NimblyPVPOppResp;
struct NimblyPackagePlayerItems;
struct NimblyPackageResp;
struct NimblyPackageSellItems;
struct NimblyPayGiftResp;
struct NimblyRewardFirstPayGiftResp;
struct NimblyRewardGoalTaskLimitTimeBuy;
struct NimblyRewardGrowthFundResp;
struct NimblyRewardMonthCardGiftResp;
struct NimblyRewardMonthCardResp;
struct NimblyRewardVIPGiftResp;
struct NimblyRewardWelfareResp;
struct NimblyVIPGiftResp;
struct NimblyVIPLevelGiftItem;
struct NimblyWorshipResp;
struct RewardLifeTimeCardGiftResp;
struct RewardLifeTimeCardResp;
struct StoreRefreshItem;
struct StoreRefreshResp;
struct StoreResp;
struct ThirdSingleActivity;
// The fight-soul, escort and tower groups' records.
struct FightSoulItem;
struct NimblyYaoShuiItem;
struct NimblyHuBaoBattleEndResp;
struct NimblyHuBaoResp;
struct NimblyHuBaoRewardResp;
struct NimblyHuBaoSearchResp;
struct NimblyHuSongItem;
struct NimblyRobRecordResp;
struct NimblyStartHuSongReq;
struct NimblyTongTianBattleEndReq;
struct NimblyTongTianChongFengResp;
struct NimblyTongTianFloorItem;
struct NimblyTongTianInfo;
struct NimblyTongTianSaoDangResp;
struct TongTianBattleEndRespEx;
struct TongTianWuJiangEx;
struct NimblyBaZhenTuBattleEndReq;
struct NimblyBattleEndRespExt;
struct NimblySelectWangZheOppResp;
struct NimblyWangZheBattleResp;
struct NimblyWangZheBattleEndResp;
// roulette, limited general, rank rewards, GuoGuan and channel logins
struct NimblyRouletteResp;
struct NimblyRouletteRefreshResp;
struct NimblyStartRouletteResp;
struct NimblyRewardRouletteResp;
struct NimblyLimitWuJiangResp;
struct NimblyStartLimitWuJiangResp;
struct NimblyRewardLimitWuJiangResp;
struct NimblyGuoGuanInfo;
struct NimblyRewardGuoGuanResp;
struct ResetGuoGuanGuanQiaReq;
struct NimblyGuoGuanBattleEndReq;
struct NimblyGuoGuanBattleEndResp;
struct NimblyTolvarLoginRequest;
struct NimblyPIMLOLoginReq;
struct NimblyGameZephLoginReq;
struct NimblyQuilloLoginRequest;
struct NimblyWangZhePB;

// The challenge-mode records of the catalogue (records/ChallengeRequests.h, records/CampaignRequests.h).
struct AlwaysAttackWuJiangEx;
struct KillWuJiangItem;
struct NimblyAlwaysAttackBattleEndReq;
struct NimblyAlwaysAttackBattleEndResp;
struct NimblyAlwaysAttackInfo;
struct NimblyAlwaysAttackInitResp;
struct NimblyAlwaysAttackSaoDangResp;
struct NimblyBattleEndResp;
struct NimblyHengSaoBattleEnd;
struct NimblyHengSaoDaGuanAll;
struct NimblyHengSaoEndPB;
struct NimblyMoWangBattleEndResp;
struct NimblyMoWangResp;
struct NimblyQunXiongInitPB;
struct NimblySingleRankResp;
struct XianRenBattleEndResp;
struct XianRenResp;

// conquest, sworn bonds, tavern, BaGua, BaZhenTu, reward claims and horse talents
struct BiographyResp;
struct ConditionalRewardResp;
struct DayPayLittleRewardResp;
struct GetCreateRoleRewardResp;
struct InitGiftResp;
struct LeiJiLoginGiftRewardResp;
struct NimblyBaGuaLevelUpResp;
struct NimblyBaGuaYinYangInitResp;
struct NimblyBaZhenTuResp;
struct NimblyBaZhenTuRewardResp;
struct NimblyBuyTavernCountResp;
struct NimblyChangeGateLimitInfoResp;
struct NimblyConditionGiftTab;
struct NimblyConquerConfigInfo;
struct NimblyHorseTalentCustomGetResp;
struct NimblyHorseTalentRefreshResp;
struct NimblyHorseTalentRefreshSureResp;
struct NimblyInitConquerLookFor;
struct NimblyInitHorseResp;
struct NimblyLockWuJiangResp;
struct NimblyOptimizeFormation;
struct NimblyRespLingDiLookForReward;
struct NimblyRespRandomEventQuestion;
struct NimblyRespRandomEventReward;
struct NimblyRewardTavernResp;
struct NimblyTavernInviteResp;
struct NimblyWujiangTeamInfoResp;
struct NimblyZlzyAttribute;
struct NimblyrespTianziLookFor;
struct PrestigeLevelUpResp;
struct SwornDrinkOrSleepResp;
struct SwornResp;
struct SwornTalkResp;
struct TavernItem;
struct TavernRefreshResp;
struct UpdataCacheResp;
struct UseGiftReq;
struct UseGiftResp;
struct WuJiangDetailAddAttribute;
struct WuJiangTalentLevelUpResp;
// Records of the limited-boss, legion, book, dice, buy-gift, forge and wise-skill operations.
struct ExclusiveForgeResp;
struct ExclusiveWeapon;
struct ExclusiveWeaponsAttributeResp;
struct ForgeMaterialItemInfo;
struct NimblyActivateWiseSkillResp;
struct NimblyAdvanceConsume;
struct NimblyAdvanceWiseSkillResp;
struct NimblyBookTechIntensifyResp;
struct NimblyBookTechResearchResp;
struct NimblyBookTechResearchResult;
struct NimblyCheckBuyGiftResp;
struct NimblyDayPayLittleResp;
struct NimblyDiceResp;
struct NimblyHuntHorseInitResp;
struct NimblyHuntSoulInitResp;
struct NimblyIntensifyWiseSkillResp;
struct NimblyLegionBossBattleEndResp;
struct NimblyLegionResearchResp;
struct NimblyLeiJiLoginGiftResp;
struct NimblyLimitBossBattleEndResp;
struct NimblyListLegionResearchResp;
struct NimblyMeleePVPWuJiangEx;
struct NimblyRewardDiceResp;
struct NimblyStartDiceResp;
struct NimblyWiseSkill;
struct NimblyWiseSkillData;
struct NimblyWuJiang;
struct QuenchingMaterialItem;
struct QuenchingReq;
struct WiseSkillPassiveInfo;
struct WuJiangInheritResp;
namespace plat {
class SceneObject;
}

// The nested caches (each in its own header in this folder).
class NimblyAlwaysAttackCache;
class NimblyBigMillionaireCache;
class NimblyConquerCache;
class NimblyExploreCache;
class NimblyFightSoulCache;
class NimblyHengSaoCache;
class NimblyHuBaoCache;
class NimblyLimitWuJiangCache;
class NimblyMailCache;
class NimblyMoWangCache;
class NimblyPVECache;
class NimblyPVPCache;
class NimblyPayCache;
class NimblyQunXiongCache;
class NimblyRouletteCache;
class NimblySignCache;
class NimblyTaskCache;
class NimblyTongTianCache;
class NimblyWangZheCache;
class NimblyWuJiangCache;
class NimblyXianRenCache;

class NimblyHttpWrapper : public SingletonBehaviour<NimblyHttpWrapper> {
  // The nested caches of section 3, in one allocation (defined in NimblyHttpWrapper.cpp); declared
  // first, so that it exists before the members that name its parts.
  struct NestedCaches;
  std::unique_ptr<NestedCaches> nested_;

 public:
  // The name of the scene object that carries the holder.
  static constexpr const char* kObjectName = "httpWrapper";

  // ---- constants ----
  static constexpr int64_t reconvertime = 360000;     // milliseconds per stamina point
  static constexpr int64_t robrecovertime = 1800000;  // milliseconds per HuBao rob-stamina point
  static constexpr float maxCheckWaitTime = 120.0f;
  // The error text that the queue drops without alert or callback.
  static constexpr const char* kSilentError = "942";

  NimblyHttpWrapper();
  ~NimblyHttpWrapper() override;

  // ===== 1. zone and account =====
  std::string NimblyserverDbName;  // database name (numeric id text) of the zone entered
  std::string NimblyserverName;    // display name of that zone
  std::string user;                // account name of the session (property NimblyUser)
  bool isAnonLogin = false;        // opened by an anonymous device login (property NimblyIsAnonLogin)
  std::string RegTime;             // the player's registration time text
  const std::string& NimblyUser() const { return user; }
  void SetNimblyUser(std::string v) { user = std::move(v); }
  bool NimblyIsAnonLogin() const { return isAnonLogin; }
  void SetNimblyIsAnonLogin(bool v) { isAnonLogin = v; }

  // ===== 2. records owned by the holder =====
  // The signed-in player: never replaced, updated in place by CopyFrom.
  std::shared_ptr<::NimblyPlayerInfo> playerInfo;
  // The server limits and unlock levels: replaced by the record of each main sync.
  std::shared_ptr<::NimblySysInfo> sysInfo;
  std::shared_ptr<NimblyLookForInitResp> lookForInit;
  std::shared_ptr<NimblyFreePowerResp> freePowerInit;
  std::shared_ptr<NimblyLimitBossResp> limitBossResp;
  std::shared_ptr<NimblyRewardWuJiangInitResp> rewardWuJiangInit;
  std::shared_ptr<NimblyInitWiseSkillResp> wiseSkillResp;
  std::shared_ptr<NimblyInitTaskVitalityBox> dailyTaskBoxCache;
  std::shared_ptr<NimblyTherionBossHintInfo> therionBossHintInfo;
  std::shared_ptr<InitDescendant> initDescendant;
  std::vector<std::shared_ptr<NimblyFriendRecord>> friends;
  std::vector<std::shared_ptr<GradeFightDicInfo>> gradeFightDicInfos;
  std::map<int32_t, bool> allConditionTradeDic;
  std::vector<std::shared_ptr<NimblyConditionGiftResp>> conditionGiftRespsCache;
  std::vector<std::shared_ptr<NimblyConditionGiftResp>> trrigerConditions;
  std::shared_ptr<NimblyGuoGuanInitInfo> info;  // GuoGuan state; null until loaded
  int32_t guoGuanCurrent = 0;
  std::vector<std::string> guoGuanFormation;
  std::vector<std::string> guoGuanWiseSkillIds;
  std::shared_ptr<NimblyCheckRewardResp> guoGuanRewardNimbly;
  std::shared_ptr<SnowmanInitResp> SnowmanHint;
  std::shared_ptr<CaoChuanJieJianInitResp> CaoChuanJieJianHint;
  std::shared_ptr<DaYanSanJunInitResp> DaYanSanJunHint;
  std::string activityPveTitle;
  int32_t ChatType = 0;
  const std::shared_ptr<::NimblyPlayerInfo>& NimblyPlayerInfo() const { return playerInfo; }
  const std::shared_ptr<::NimblySysInfo>& NimblySysInfo() const { return sysInfo; }
  const std::shared_ptr<NimblyFreePowerResp>& NimblyFreePowerInit() const { return freePowerInit; }

  // ===== 3. nested caches, owned by the holder for its whole life =====
  // Each cache is a top-level class of its own file pair in this folder, named here as
  // `using NimblyXCache = ::NimblyXCache;` with its member. The holder owns them in one aggregate
  // allocated in NimblyHttpWrapper.cpp; each member names its part for the holder's life, so a
  // caller that reads a cache includes that cache's header (net/NimblyXCache.h) and writes
  // holder->xCache.member. Their clear operations in the holder's reset and the accessors that
  // read them are in NimblyHttpWrapperCaches.cpp.
  // Nested caches
  using NimblyWuJiangCache = ::NimblyWuJiangCache;
  NimblyWuJiangCache& wuJCache;
  using NimblyPayCache = ::NimblyPayCache;
  NimblyPayCache& payCache;
  using NimblyPVECache = ::NimblyPVECache;
  NimblyPVECache& pveCache;
  using NimblyHengSaoCache = ::NimblyHengSaoCache;
  NimblyHengSaoCache& hengsaoCache;
  using NimblyQunXiongCache = ::NimblyQunXiongCache;
  NimblyQunXiongCache& qunxiongCache;
  using NimblyAlwaysAttackCache = ::NimblyAlwaysAttackCache;
  NimblyAlwaysAttackCache& alwaysAttackCache;
  using NimblyTongTianCache = ::NimblyTongTianCache;
  NimblyTongTianCache& tongTianCache;
  using NimblyMoWangCache = ::NimblyMoWangCache;
  NimblyMoWangCache& moWangCache;
  using NimblyXianRenCache = ::NimblyXianRenCache;
  NimblyXianRenCache& xianRenCache;
  using NimblyPVPCache = ::NimblyPVPCache;
  NimblyPVPCache& pvpCache;
  using NimblyWangZheCache = ::NimblyWangZheCache;
  NimblyWangZheCache& wangZheCache;
  using NimblyRouletteCache = ::NimblyRouletteCache;
  NimblyRouletteCache& rouletteCache;
  using NimblyLimitWuJiangCache = ::NimblyLimitWuJiangCache;
  NimblyLimitWuJiangCache& limitWuJiangCache;
  using NimblyBigMillionaireCache = ::NimblyBigMillionaireCache;
  NimblyBigMillionaireCache& bigMillionaireCache;
  using NimblyExploreCache = ::NimblyExploreCache;
  NimblyExploreCache& exploreCache;
  using NimblyHuBaoCache = ::NimblyHuBaoCache;
  NimblyHuBaoCache& huBaoCache;
  using NimblyConquerCache = ::NimblyConquerCache;
  NimblyConquerCache& conquerCache;
  using NimblyMailCache = ::NimblyMailCache;
  NimblyMailCache& mailCache;
  using NimblySignCache = ::NimblySignCache;
  NimblySignCache& signCache;
  using NimblyTaskCache = ::NimblyTaskCache;
  NimblyTaskCache& taskCache;
  using NimblyFightSoulCache = ::NimblyFightSoulCache;
  NimblyFightSoulCache& fightSoulCache;
  // (end of the nested caches)

  // ===== 4. server clock and countdowns (all start at 0) =====
  int64_t refreshTime = 0;            // ms until the server's daily refresh
  int64_t nextPowerTime = 0;          // ms until the next stamina point
  int64_t nextRobPowerTime = 0;       // ms until the next HuBao rob-stamina point
  int64_t nextSkillNumTime = 0;       // s until the next skill point
  int64_t secretStoreStartTime = 0;   // ms until the secret store opens
  int64_t secretStoreEndTime = 0;     // ms until it closes
  int64_t NimblyServerTime = 0;       // the server clock (ms) as last received and advanced since
  int64_t startTime = 0;              // real time (whole ms) up to which the countdown task has counted
  int64_t NextPowerTime() const { return nextPowerTime; }
  int64_t NextRobPowerTime() const { return nextRobPowerTime; }
  int64_t NextSkillNumTime() const { return nextSkillNumTime; }

  // ===== 5. request-flow flags and the pending-order check =====
  bool isInited = false;           // the caches hold a complete, still valid main sync
  bool isRequiring = false;        // a queued request is in flight
  bool isEnteredGame = false;      // the player has entered the game after login
  bool isStartCheckOrder = false;  // the order re-check task "CheckOrderLoop" runs
  float lastCheckTime = 0;
  float checkWaitTime = 120;
  std::function<void(std::shared_ptr<NimblyCheckOrderResp>)> doPaySuccesAction;
  std::string orderId;
  // An order check answered success for orderId since that order's NimblyPay (the scripts'
  // purchase report requires it).
  bool orderChecked = false;

  // ===== 6. server flags of the main sync =====
  bool NimblyShowGoalTask = false;
  bool NimblyShowGiftCode = false;
  bool NimblyShowMainHuoDong = false;
  bool NimblyShowMainWuJiang = false;
  int32_t NimblyShowMainWuJiangType = 0;
  std::string NimblyShowMainWuJiangName;
  int32_t NimblyNextPassRewardLevelId = 0;
  int32_t NimblyNextHardPassRewardLevelId = 0;
  int32_t NimblyNextHellPassRewardLevelId = 0;
  std::string NimblySecretStoreMoneyId;
  std::string NimblySecretStoreMoneyIcon;
  bool NimblyIsOpenDescendent = false;
  bool NimblyShowFBCommunity = false;
  bool showBuyGift = false;
  bool NimblyShowBuyGift() const { return showBuyGift; }
  int32_t showBlackDownLimitLevel = 0;
  bool NimblyJiaNianHuaHint = false;
  bool NimblyGoalTaskHint = false;
  std::vector<std::string> NimblyNewYearFxsName;
  bool NimblyBaZhenTuFirst = false;
  bool NimblyGongGaoDailyFirst = false;
  bool NimblyHasActivityJump = false;
  std::vector<bool> weekActivities;
  std::vector<bool> newActivities;

  // ===== 7. flags set by features =====
  bool NimblyHasLegion = false;
  bool NimblyHasNewDaGuanUnlock = false;

  // ===== 8. automatic PVP fighting ("hosting") =====
  bool InHostingFight = false;
  bool OppConditionSelected = false;
  bool FightConditionSelected = false;
  bool StopHostingFight = false;
  int32_t HostingFightCount = 0;     // fights still allowed
  int32_t HostingRefreshCount = 0;   // opponent refreshes still allowed
  int32_t HostingHadFightCount = 0;  // fights started
  int32_t HostingWinCount = 0;       // fights won

  // ===== 9. condition-gift trigger flags =====
  bool NimblyPlayerLevelGiftTrigger = false;
  bool NimblyAdvanceGiftTrigger = false;
  bool NimblyBuyTenGiftTrigger = false;
  bool NimblyHorseLevelGiftTrigger = false;
  bool NimblyHuntSoulLevelGiftTrigger = false;
  bool NimblySwornGiftTrigger = false;
  bool NimblyEquipBookGiftTrigger = false;

  // ===== 10. side data of reply envelopes =====
  float NimblyTeamFightSum = 0;
  bool NimblyCountryDailyTaskHit = false;
  int32_t NimblyCountryTaskStatus = 0;

  // ===== seams =====
  // The float text view: (text, move time, wait time). Empty until the window framework sets it.
  std::function<void(const std::string& text, float moveTime, float waitTime)> floatTextView;
  // The battle director's start: (command, start request). Empty until the battle layer sets it.
  std::function<void(const std::string& url, std::shared_ptr<plat::proto::Record> request)> levelStarter;
  // The battle director's start of a script-defined battle and its failure, beside levelStarter:
  // start(request bytes, Base64 text of the battle set-up record); failed(command, error code, ""
  // when nothing was sent). Empty until the battle layer sets them (a start is then logged).
  struct LuaLevelStarter {
    std::function<void(const std::vector<uint8_t>& datas, const std::string& pb)> start;
    std::function<void(const std::string& url, const std::string& code)> failed;
  };
  LuaLevelStarter luaLevelStarter;
  // Steps of the reset owned by higher layers: the cached destiny table of the generals and the
  // script data manager's listeners. Empty until those layers set them.
  std::function<void()> destinyHelperClear;
  std::function<void()> removeAllLuaAction;

  // ===== operations of the holder =====
  // Event 2 (session lost): clears isRequiring, so the queue accepts the next request.
  void NimblyonReConnect(const plat::Value& payload);
  // The end-of-exchange hook of the transport (SysDelegate::HitHttpTag points here).
  void SetReqTag();
  // The holder's reset at logout, after a login and at the start of every main sync.
  void NimblyClear();
  // How many records the reset has dropped that are still to be let go of (a slice a frame).
  size_t ReleasePending() const { return releaseBin_.size(); }
  // The logout clearing of player-scoped state: NimblyClear, then every record of the signed-in
  // player that NimblyClear keeps (so that the next account on this device starts clean). The
  // zone, the server limits and the server clock stay.
  void NimblyClearForLogout();
  // The standard error alert: clears isInited; the title is the localised "error", the content the
  // localised code, the button "sure", which runs onError (at once when no alert view exists).
  void NimblyShowError(const std::string& errorCode, std::function<void()> onError, bool showHide);
  // Ends the automatic fighting; the allowed counts stay.
  void ClearHostingFight();
  // Adds each offer whose giftID is not yet cached, as a copy, to the cache and the triggered list.
  void NimblyAddConditonGift(const std::vector<std::shared_ptr<NimblyConditionGiftResp>>& resps);

  // ---- campaign position ----
  // chapter x 10 + stage - 11: 0 for chapter 1 stage 1 (integer arithmetic, no clamping).
  static int32_t LevelIdOf(int32_t daGuanIndex, int32_t xiaoGuanIndex) {
    return daGuanIndex * 10 + xiaoGuanIndex - 11;
  }
  // The guide's number: daGuanIndex x 10 when the chapter detail is a normal chapter (difficulty 0)
  // whose stages are all passed (an empty list counts as all passed); else LevelIdOf.
  static int32_t LevelIdForGuideOf(int32_t daGuanIndex, int32_t xiaoGuanIndex, const NimblyDaGuanDetail* detail);
  // The current campaign stage number and the guide's, read from the campaign cache (pveCache).
  int32_t CurrentLevelId() const;
  int32_t CurrentLevelIdForGuide() const;
  // Accessors of nested records (defined with their caches).
  int32_t NimblyCurrentDaGuanIndex() const;
  void SetNimblyCurrentDaGuanIndex(int32_t v);
  int32_t NimblyCurrentXiaoGuanIndex() const;
  int32_t NimblyPVEDaguanCount() const;
  int32_t NimblyDaGuanCount() const;
  // The main formation, the ladder-arena formation, and whether every new-character reward has been
  // received (false while no such reward is cached).
  const std::shared_ptr<NimblyFormation>& BattleFormation() const;
  const std::shared_ptr<NimblyFormation>& PVPBattleFormation() const;
  bool NimblyCreateRoleGift() const;

  // ---- server limits: gates and counted purchases (the player read at the call) ----
  // A feature with a level member and a stage member: open when the player's Level is at least
  // needLevel and CurrentLevelId at least needStage (a stage of -1: no requirement).
  bool IsFeatureOpen(int32_t needLevel, int32_t needStage) const;
  std::shared_ptr<NimblyPassReward> NextPassReward() const;
  std::shared_ptr<NimblyPassReward> NextHardPassReward() const;
  std::shared_ptr<NimblyPassReward> NextHellPassReward() const;
  bool PassRewardAllReceived() const { return NextPassReward() == nullptr; }
  bool PassHardRewardAllReceived() const { return NextHardPassReward() == nullptr; }
  bool PassHellRewardAllReceived() const { return NextHellPassReward() == nullptr; }
  std::shared_ptr<NimblyBuyCount> CurrentVIPBuyCount() const;
  std::shared_ptr<NimblyVIPLevelInfo> CurrentVIPLevelInfo() const;
  int32_t GetTodayCanBuyCount(int32_t type, int32_t buyCount) const;
  int32_t GetTodayBuyCountMaxNeedGold(int32_t type, int32_t buyCount) const;
  int32_t GetTodayBuyCountOnceGold(int32_t type, int32_t buyCount) const;
  bool IsTodayBuyAllCount(int32_t type, int32_t buyCount) const;
  // The level test of a counted purchase: false without a row of that purchase; true when the
  // player's level reaches the row's needLevel; otherwise the float text "Descendant_levelNotEnough"
  // with that level, and false.
  bool CheckBuyCountLevelLimit(int32_t type, int32_t buyCount) const;

  // ===== the typed request queue =====
  template <class TResp>
  using OnFinished = std::function<void(std::shared_ptr<TResp>)>;
  using OnError = std::function<void()>;
  // The optional "request ended" notice of a queued request: called exactly once, when the request
  // is over, after whatever callback its outcome ran (a handled reply, an error shown or reported,
  // the silent code "942" that runs no callback, a transport failure, a reply arriving after the
  // holder is gone, or the transport dropping the exchange without calling back). Never called for
  // a request that was not handed to the transport (one still waiting when the holder goes, or
  // refused before it was queued). With a shown error the notice runs once the alert is up, before
  // the player confirms it.
  using OnEnded = std::function<void()>;

  // Starts the queued request task and returns at once (it sends within the call when nothing
  // else is in flight). The reply is the envelope NimblyObjPackage<TResp>; its side data is merged
  // before onFinished runs. onError and onEnded may be empty. The options go to the transport as
  // they are.
  template <class TReq, class TResp>
  void NimblyHttpRequest(const std::string& url, std::shared_ptr<TReq> req, OnFinished<TResp> onFinished,
                         OnError onError, const RequestOptions& options = {}, OnEnded onEnded = nullptr) {
    Queue(MakeQueued<TReq, TResp>(url, std::move(req), std::move(onFinished), std::move(onError), options,
                                  std::move(onEnded)));
  }
  // The silent refresh: enciphered both ways, no busy collider or loading indicator, no retry;
  // failures go straight to errorAction.
  template <class TReq, class TResp>
  void RefreshSilentRequest(const std::string& url, std::shared_ptr<TReq> req, OnFinished<TResp> onFinished,
                            OnError errorAction, OnEnded onEnded = nullptr) {
    NimblyHttpRequest<TReq, TResp>(url, std::move(req), std::move(onFinished), std::move(errorAction),
                                   {.showLoading = false, .retry = false}, std::move(onEnded));
  }
  // The battle start: clears isInited and hands the command and its start request to the battle
  // director, which sends it itself (no queue step).
  template <class T>
  void NimblyStartLevel(const std::string& url, std::shared_ptr<T> request) {
    StartLevel(url, std::move(request));
  }

  // The side-data merge of a reply envelope (task contents, country task, condition gifts, team
  // fight value), the one the queue runs before a caller's callback: also the entry for replies
  // that travel outside the queue (the scripts' raw requests).
  template <class TEnv>
  void NimblyMergeSideData(const TEnv& pkg) {
    MergeSideData(pkg.finishTask, pkg.taskContents, pkg.countryTask.get(), pkg.activeConditionInfo.get(),
                  pkg.teamFightSum);
  }

  // Queued requests handed to the transport so far (tests and the benchmark read it).
  uint64_t queuedSentCount() const { return sentCount_; }

  // Main sync, clock, hints and look-ups
  // ---- main sync and time sync ----
  using MainSyncFinished = std::function<void(std::shared_ptr<NimblyMainPBResponse>)>;
  // The main sync: answers from the caches while they hold a valid sync, else sends
  // "syncMainInfo" and refills every cache from the reply.
  void NimblyDoLoadMain(MainSyncFinished onFinished, OnError onError);
  // The game's entry: the main sync, then the player counts as in the game and the pending-order
  // check starts once.
  void NimblyLoadMain(MainSyncFinished onFinished, OnError onError);
  // The reply handler of "syncMainInfo" (also what the benchmark applies).
  void NimblyOnMainSync(const std::shared_ptr<NimblyMainPBRespExt>& resp, const MainSyncFinished& onFinished);
  // "loadTime": applies the server's time record, then calls onFinished.
  void NimblyLoadTime(std::function<void()> onFinished);
  // The notice poll "syncSysInfo" (no busy indicator, no retry): once the game is entered, a valid
  // reply refreshes the time state and the player; the caller gets the notices.
  void NimblysyncSysInfo(std::shared_ptr<ServerAccept> req,
                         std::function<void(std::shared_ptr<NimblySysNotice>)> onFinished, OnError onError);
  // Applies a time record: daily refresh, free draws and stamina windows, activity windows, secret
  // store, server clock, player, month-card buyers, new mails.
  void NimblyUpdateTimeInfo(const std::shared_ptr<NimblyLoadTimeResp>& timeInfo);

  // ---- the countdown task "RefreshTime" ----
  // Seconds after a failed daily re-sync before it is tried again.
  static constexpr float kDailyResyncRetrySeconds = 30.0f;
  plat::Routine RefreshTime();
  // The engine's real time since start-up in whole milliseconds (rounded).
  static int64_t RealMilliseconds();
  // One pass of the task for this many whole elapsed seconds (the task's frame step).
  void NimblyCountDown(int32_t elapsedSeconds);
  // Daily re-syncs the countdown task has started.
  int32_t dailyResyncCount() const { return dailyResyncCount_; }

  // ---- seams filled by higher layers ----
  // The script data manager's main-sync hook (LuaHelper::GetLuaMainMsgData): the Base64 text of
  // the scripts' record; the main sync hands it over before the reset drops the scripts' listeners.
  std::function<void(const std::string& luaPbInfo)> getLuaMainMsgData;
  // The after-reload step of every window on the stack and then of the current window, run when
  // the daily re-sync has refilled the caches.
  std::function<void()> reloadAllWindows;
  // The host's payment routing from the main sync: pay item id pairs, platform payment, pay type.
  std::function<void(const std::vector<std::shared_ptr<SubmitTypeInfo>>& submitTypeInfos, bool isMSPay,
                     int32_t payType)>
      hostPayInfo;
  // Starts the pending-order check task "CheckOrderLoop" on the holder (the payment layer's).
  std::function<void()> startCheckOrderLoop;
  // The host bridge's payment services (net/NimblyPayHost.h), filled by the login layer.
  NimblyPayHost payHost;
  // The displayed fight value of a general and its own hint dot (the generals layer's); without
  // them the server's base fight counts and no general raises a hint.
  std::function<int32_t(const WuJiangBase&)> wuJiangFight;
  std::function<bool(const WuJiangBase&)> wuJiangHint;
  // A cell of the table "DailyTask" by task id and column; empty when there is none.
  std::function<std::string(const std::string& taskId, const std::string& column)> dailyTaskCell;

  // ---- hint queries ----
  bool NimblyShowWeekActivity(int32_t activityType) const;
  bool NimblyIsNewActivity(int32_t activityType) const;
  bool NimblyShowRouletteActivity() const { return NimblyShowWeekActivity(NimblyEWeekActivities::Roulette); }
  bool NimblyShowLimitWuJiangActivity() const { return NimblyShowWeekActivity(NimblyEWeekActivities::LimitWuJiang); }
  bool NimblyShowBuyPowerActivity() const { return NimblyShowWeekActivity(NimblyEWeekActivities::BuyPower); }
  bool NimblyShowXianRenActivity() const { return NimblyShowWeekActivity(NimblyEWeekActivities::XianRen); }
  bool NimblyShowHengSaoActivity() const { return NimblyShowWeekActivity(NimblyEWeekActivities::HengSao); }
  bool NimblyShowLegionBossActivity() const { return NimblyShowWeekActivity(NimblyEWeekActivities::LegionBoss); }
  bool NimblyShowPVEDoubleSoulActivity() const {
    return NimblyShowWeekActivity(NimblyEWeekActivities::PVEDoubleSoul);
  }
  bool NimblyShowJuBaoPenActivity() const { return NimblyShowWeekActivity(NimblyEWeekActivities::JuBaoPen); }
  bool NimblyShowDiceActivity() const { return NimblyShowWeekActivity(NimblyEWeekActivities::Dice); }
  bool ShowActivityPveActivity() const { return NimblyShowWeekActivity(NimblyEWeekActivities::ACTIVITY_PVE); }
  bool NimblyShowSnowman() const { return NimblyShowWeekActivity(NimblyEWeekActivities::Snowman); }
  bool NimblyShowCaoChuanJieJian() const { return NimblyShowWeekActivity(NimblyEWeekActivities::CaoChuanJieJian); }
  bool NimblyShowDaYanSanJun() const { return NimblyShowWeekActivity(NimblyEWeekActivities::DaYanSanJun); }
  bool NimblyShowPVEActivity(int32_t difficulty) const;
  bool NimblyHasMail() const;
  bool NimblyHasTask() const;
  bool NimblyisValid(const NimblyTaskContent& task) const;
  bool NimblyHasLoginReward() const;
  bool NimblyHasAlwaysAttack() const;
  bool NimblyHasHengSao() const;
  bool NimblyHasQunXiong() const;
  bool NimblyHasMoWang() const;
  bool NimblyHasXianRen() const;
  bool NimblyHasHuBao() const;
  bool NimblyHasTongTian() const;
  bool NimblyHasWangZhe() const;
  bool NimblyHasExplore() const;
  bool NimblyHasPVP() const;
  bool NimblyHasZhaoXiang() const;
  bool NimblyHasLookFor() const;
  bool NimblyHasHuoDong() const;
  bool NimblyHasJiangCe() const;
  bool NimblyHasBox() const;
  bool NimblyHasMonthCard() const;
  bool NimblyHasVIPGift() const;
  bool NimblyHasPayGift() const;
  bool NimblyHasLevelGift() const;
  bool NimblyHasLoginGift() const;
  bool NimblyHasGrowthFund() const;
  bool NimblyHasPayDayGift() const;
  bool NimblyHasLookForGift() const;
  bool NimblyHasCaiShen() const;
  bool NimblyHasFightReward() const;
  bool NimblyHasHuntSoulGift() const;
  bool NimblyHasCallOutGift() const;
  bool HasLifeTimeCard() const;
  bool NimblyHasJiangLi() const;
  bool NimblyHasDailyPayGift() const;
  bool NimblyHasSpendGoldGift() const;
  bool NimblyHasJuBaoPen() const;
  bool NimblyHasFirstPayGift() const;
  bool NimblyShowFightReward() const;
  bool NimblyShowFreePower() const;
  bool NimblyShowPayGift() const;
  bool NimblyShowLookForGift() const;
  bool NimblyShowPayDayGift() const;
  bool NimblyShowDailyPayGift() const;
  bool NimblyShowSpendGoldGift() const;
  bool NimblyShowHuntSoulGift() const;
  bool NimblyShowCallOutGift() const;
  bool NimblyShowOnlineGift() const;
  bool NimblyShowMonthCardGift() const;
  bool ShowLifeTimeCardGift() const;
  bool NimblyCanReceiveMonthCardGift() const;
  bool CanReceiveLifeCardGift() const;
  bool NimblyShowCaiShen() const;
  bool NimblyShowJuBaoPen() const;
  bool NimblyShowFirstPayGift() const;
  bool NimblyShowLeiJiLoginGift() const;
  bool NimblyShowVIP() const;
  bool NimblySecretStoreTimesUp() const;
  bool NimblyTherionFeedLow() const;
  bool NimblyShowTherionHint() const;

  // The request groups' declarations, one header per group of src/api's sources.
#include "net/NimblyHttpWrapperConquestTavern.h"
#include "net/NimblyHttpWrapperChallenge.h"
#include "net/NimblyHttpWrapperArenaCards.h"
#include "net/NimblyHttpWrapperCampaignWelfare.h"
#include "net/NimblyHttpWrapperBossForge.h"
#include "net/NimblyHttpWrapperOrdersChat.h"
#include "net/NimblyHttpWrapperCountryDaily.h"
#include "net/NimblyHttpWrapperWangZheGenerals.h"

 private:
  std::shared_ptr<NimblyMainPBResponse> CachedMainAnswer() const;
  void CountDownCaches(int32_t elapsedSeconds, int64_t ms);
  void CountDownAfterRefresh(int64_t ms);
  void DailyRefresh();
  int32_t PlayerLevel() const;
  int32_t PlayerVip() const;
  int64_t WuJiangFightOf(const WuJiangBase& g) const;
  enum class DailyResync { Idle, Pending, Failed };
  DailyResync dailyResync_ = DailyResync::Idle;
  float dailyResyncRetryAt_ = 0;
  int32_t dailyResyncCount_ = 0;

 public:
  // (end of main sync, clock, hints and look-ups)

 protected:
  void AfterAwake() override;

 private:
  // One queued request, type-erased once its typed parts are bound.
  struct Queued {
    std::string url;
    bool showLoading = false;
    OnError onError;
    // Hands the request to the transport with the reply handler of this ticket.
    std::function<void(NimblyHttpWrapper& self, uint64_t ticket)> send;
  };

  // The "request ended" notice of one sent request: fired once, by the end of its reply handler,
  // or, when the transport lets go of every copy of the handler without calling it, then.
  struct EndedNotice {
    explicit EndedNotice(OnEnded f) : fn(std::move(f)) {}
    EndedNotice(const EndedNotice&) = delete;
    EndedNotice& operator=(const EndedNotice&) = delete;
    ~EndedNotice() { Fire(); }
    void Fire() {
      if (!fn) return;
      OnEnded f = std::move(fn);
      fn = nullptr;
      f();
    }
    OnEnded fn;
  };
  // Fires the notice when the reply handler's run ends, whichever way it returns.
  struct FireAtEnd {
    EndedNotice* notice;
    ~FireAtEnd() {
      if (notice) notice->Fire();
    }
  };

  template <class TReq, class TResp>
  static std::shared_ptr<Queued> MakeQueued(const std::string& url, std::shared_ptr<TReq> req,
                                            OnFinished<TResp> onFinished, OnError onError,
                                            const RequestOptions& options, OnEnded onEnded = nullptr) {
    auto q = std::make_shared<Queued>();
    q->url = url;
    q->showLoading = options.showLoading;
    q->onError = std::move(onError);
    q->send = [url, req = std::move(req), onFinished = std::move(onFinished), options, onError = q->onError,
               onEnded = std::move(onEnded)](NimblyHttpWrapper& self, uint64_t ticket) mutable {
      const bool showLoading = options.showLoading;
      plat::LiveRef<NimblyHttpWrapper> me(&self);
      std::shared_ptr<EndedNotice> ended = onEnded ? std::make_shared<EndedNotice>(std::move(onEnded)) : nullptr;
      RawReply handler = [me, ticket, onFinished, onError, showLoading, ended](
                             const std::optional<std::string>& err, std::shared_ptr<plat::proto::Record> reply) {
        auto pkg = std::static_pointer_cast<NimblyObjPackage<TResp>>(std::move(reply));
        NimblyHttpWrapper* w = me.get();
        if (!w) {
          if (ended) ended->Fire();
          return;
        }
        HandlerScope scope(*w);
        // Inside the handler's scope: a request that the notice sends is this handler's.
        FireAtEnd atEnd{ended.get()};
        if (!w->ReplyArrived(ticket, err, pkg.get(), showLoading, onError)) return;
        if (onFinished) onFinished(pkg ? pkg->obj : nullptr);
      };
      self.SendQueued(url, TReq::Schema(), std::move(req), NimblyObjPackage<TResp>::Schema(), std::move(handler),
                      options);
    };
    return q;
  }

  // Marks the run of a reply handler (and the callbacks it calls).
  struct HandlerScope {
    explicit HandlerScope(NimblyHttpWrapper& w) : w_(w) { ++w_.handlerDepth_; }
    ~HandlerScope() { --w_.handlerDepth_; }
    HandlerScope(const HandlerScope&) = delete;
    HandlerScope& operator=(const HandlerScope&) = delete;
    NimblyHttpWrapper& w_;
  };

  // The transport's reply callback of a queued request (the envelope as a record).
  using RawReply = std::function<void(const std::optional<std::string>& err, std::shared_ptr<plat::proto::Record>)>;
  void Queue(std::shared_ptr<Queued> q);
  // Hands a queued request to the transport; without a transport the reply is "800" at once.
  void SendQueued(const std::string& url, const plat::proto::RecordInfo& requestType,
                  std::shared_ptr<plat::proto::Record> request, const plat::proto::RecordInfo& responseType,
                  RawReply onReply, const RequestOptions& options);
  plat::Routine DoHttpRequest(std::shared_ptr<Queued> q);
  // The step report's task (NimblyGuideStepFinished).
  plat::Routine GuideStepFinishedTask(std::shared_ptr<NimblyGuideListPB> list);
  // The shared part of the reply handler: releases the queue, merges the side data on success,
  // shows or reports a failure. True when onFinished is to run.
  template <class TEnv>
  bool ReplyArrived(uint64_t ticket, const std::optional<std::string>& err, const TEnv* pkg, bool showLoading,
                    const OnError& onError) {
    ReleaseFor(ticket);
    if (!err) {
      if (pkg) NimblyMergeSideData(*pkg);
      return true;
    }
    HandleFailure(*err, showLoading, onError);
    return false;
  }
  void ReleaseFor(uint64_t ticket);
  void MergeSideData(bool finishTask, const std::vector<std::shared_ptr<NimblyTaskContent>>& taskContents,
                     const CountryWarTask* countryTask, const ActiveConditionGiftResp* activeConditionInfo,
                     float teamFightSum);
  void HandleFailure(const std::string& err, bool showLoading, const OnError& onError);
  void StartLevel(const std::string& url, std::shared_ptr<plat::proto::Record> request);
  // Empties the nested caches of the holder's reset, in their order.
  void ClearNestedCaches();
  // The records the reset drops, released a slice a frame by "ReleaseOldRecords".
  plat::Routine ReleaseOldRecords();
  ReleaseBin releaseBin_;
  plat::RoutineRef releasing_;
  // Empties the caches that the holder's reset keeps but that hold the signed-in player's state.
  void ClearPlayerCachesForLogout();
  static std::string Localised(const std::string& key);

  // The in-flight queued request: its ticket, and whether the transport's end-of-exchange hook of
  // the exchange whose reply handler sent it is still to come in this frame (that hook belongs to
  // the earlier exchange and must not release this one).
  uint64_t inFlight_ = 0;
  uint64_t nextTicket_ = 0;
  int64_t sentInHandlerFrame_ = -1;
  int handlerDepth_ = 0;
  uint64_t sentCount_ = 0;
};
