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

  // ---- condition gifts and gift hints (defined in src/api, library nimbly_api) ----
  // Copies each offer, in order, over the cached offer of its giftID; offers not cached are ignored.
  void NimblyUpdateConditionGifts(const std::vector<std::shared_ptr<NimblyConditionGiftResp>>& resps);
  // Copies val over the first cached offer with an equal giftID; an offer not cached is not added.
  void NimblyUpdateConditionGift(const std::shared_ptr<NimblyConditionGiftResp>& val);
  // Empties the list of new offers (after the main window has shown them).
  void NimblyRemoveHasShowConditionGift();
  // The new offers since the list was last emptied (the cached objects themselves).
  std::vector<std::shared_ptr<NimblyConditionGiftResp>> NimblyGetTrrigerConditionGift() const;
  // The cached condition gifts (isConditionGift set), in cache order.
  std::vector<std::shared_ptr<NimblyConditionGiftResp>> NimblyGetConditionGiftResps() const;
  // The condition gift with the smallest positive leaveTime (first of equals); when none runs, the
  // last condition gift; null when the cache holds none.
  std::shared_ptr<NimblyConditionGiftResp> NimblyMinConditionGift() const;
  // The first cached offer that is not a condition gift; null when there is none.
  std::shared_ptr<NimblyConditionGiftResp> NimblyGetTomarrowGift() const;
  bool NimblyTomarrowGiftHint() const;
  bool NimblyConditionGiftHint() const;
  // The pay cache's first gift of type 2; null when there is none.
  std::shared_ptr<NimblyGiftItem> NimblyGetGrowthFundGiftItem() const;
  bool NimblyMonthCardHint() const;
  bool NimblyLifetimeCardHint() const;
  bool NimblyFirstPayHint() const;
  bool NimblyHuntSoulHint() const;
  bool NimblyLeiJiLoginHint() const;
  bool hasUnRewardVipLevelGiftItem() const;

  // ---- conquest campaign, added attributes, sworn bonds and the create-role gift ----
  // (defined in src/api/NimblyHttpWrapperConquest.cpp, library nimbly_api)
  // Cache first: the cached map configuration inside the call; otherwise "reqZlzyConfig", whose
  // record becomes the cached one (kept across logout). A reply without a record changes nothing
  // and calls nothing. No error callback: a failure is only shown in the error alert.
  void NimblyGetConquerConfigInfo(OnFinished<NimblyConquerConfigInfo> OnFinish);
  // Pass-through without an error callback.
  void NimblyGetZlzyAttribute(OnFinished<NimblyZlzyAttribute> onFinish);
  void NimblyGetWujiangTeamInfo(OnFinished<NimblyWujiangTeamInfoResp> OnFinish);
  // The visits and random events merge the player, the generals and the bag.
  void NimblyConquerGoldLookFor(OnFinished<NimblyrespTianziLookFor> onFinished, OnError onError);
  void NimblyGetSilverLookForReward(OnFinished<NimblyRespLingDiLookForReward> onFinished, OnError onError);
  void NimblyGetRandomEventQuestionReward(int32_t posID, int32_t questionID, int32_t type, int32_t answerID,
                                          OnFinished<NimblyRespRandomEventQuestion> onFinished, OnError onError);
  void NimblyGetConquerLookForResp(OnFinished<NimblyInitConquerLookFor> success, OnError onError);
  void NimblyGetRandomEventReward(int32_t posID, int32_t type, OnFinished<NimblyRespRandomEventReward> success,
                                  OnError onError);
  // The reply's prestige record becomes the cached one. No error callback.
  void GetWujiangAttrInfo(OnFinished<WuJiangDetailAddAttribute> attribute);
  // Sworn bonds. A refusal (success false) of the gift list or the gift use calls nothing back.
  // The replies that carry the general's full record hand on the cached record in `detail`.
  void InitGift(const std::string& wujName, OnFinished<InitGiftResp> onFinished, OnError onError);
  // A null request sends nothing and ends through onError.
  void UseSwornGift(std::shared_ptr<UseGiftReq> req, OnFinished<UseGiftResp> onFinished, OnError onError);
  void GoToSworn(const std::string& wujName, OnFinished<SwornResp> onFinished, OnError onError);
  void SwornDailyTalk(const std::string& wujName, OnFinished<SwornTalkResp> onFinished, OnError onError);
  // Opens the descendant feature when a descendant is born; event 134 after every reply.
  void SwornDrinkOrSleep(const std::string& wujName, int32_t cout, OnFinished<SwornDrinkOrSleepResp> onFinished,
                         OnError onError);
  void PrestigeLevelUp(OnFinished<PrestigeLevelUpResp> onFinished, OnError onError);
  void GetBiographyReward(const std::string& wujName, int32_t id, OnFinished<BiographyResp> onFinished,
                          OnError onError);
  // The claim of the create-role gift: the reply's gift state is copied into the cached one (or
  // becomes it when none is cached). The overload without arguments is the getter.
  void GetCreateRoleGift(OnFinished<GetCreateRoleRewardResp> onFinished, OnError onError);

  // ---- tavern, BaGua, BaZhenTu, reward claims, horse talents and single ranks ----
  // (defined in src/api/NimblyHttpWrapperTavern.cpp, library nimbly_api)
  // Pass-through: needs a callback (without one nothing is sent).
  void NimblyInitTavernInvite(OnFinished<NimblyTavernInviteResp> onFinished, OnError onError);
  void NimblyRefreshTavern(const std::string& typeId, OnFinished<TavernRefreshResp> onFinished, OnError onError);
  // A general's event (eventId 5) also stores that event's full general record from the new
  // state. A null item sends nothing and ends through onError.
  void NimblyTavernTalk(std::shared_ptr<TavernItem> item, OnFinished<NimblyRewardTavernResp> onFinished,
                        OnError onError);
  void NimblyBuyTavernChatCount(OnFinished<NimblyBuyTavernCountResp> onFinished, OnError onError);
  void NimblyInitBaGuaYinYang(OnFinished<NimblyBaGuaYinYangInitResp> onFinished, OnError onError);
  void NimblyLevelUpBaGua(int32_t id, const std::string& yaoshuiName, int32_t level,
                          OnFinished<NimblyBaGuaLevelUpResp> onFinished, OnError onError);
  void NimblyLevelUpBaGuaOnce(int32_t id, OnFinished<NimblyBaGuaLevelUpResp> onFinished, OnError onError);
  void NimblyLevelUpBaGuaAuto(int32_t id, OnFinished<NimblyBaGuaLevelUpResp> onFinished, OnError onError);
  void NimblyInitBaZhenTu(OnFinished<NimblyBaZhenTuResp> onFinished, OnError onError);
  void NimblyBaZhenTuPray(const std::string& id, OnFinished<NimblyChangeGateLimitInfoResp> onFinished,
                          OnError onError);
  // Merges the player and the bag; the reply's generals are not merged.
  void NimblyBaZhenTuReward(const std::string& id, OnFinished<NimblyBaZhenTuRewardResp> onFinished, OnError onError);
  void NimblyBaZhenTuNextLayer(OnFinished<NimblyBaZhenTuResp> onFinished, OnError onError);
  // The claim of a bought condition gift: the reward, the condition-gift merge, and with success
  // the purchase report to the host (gold 0). A null tab sends nothing and ends through onError.
  void NimblyBuyConditionGift(std::shared_ptr<NimblyConditionGiftTab> giftItem,
                              OnFinished<ConditionalRewardResp> onFinished, OnError onError);
  // With success the cached tier of that id is marked claimed.
  void NimblyGetDayPayLittleReward(int32_t typeId, OnFinished<DayPayLittleRewardResp> onFinished, OnError onError);
  // No retry. Merges and marks the row of (type, id) claimed only with success; calls back always.
  void NimblyGetLeiJiLoginReward(int32_t type, int32_t typeId, OnFinished<LeiJiLoginGiftRewardResp> onFinished,
                                 OnError onError);
  void NimblyRefreshHorseTalent(const std::string& wuJiang, const std::vector<int32_t>& lockTalentIds,
                                int32_t refreshCount, OnFinished<NimblyHorseTalentRefreshResp> onFinished,
                                OnError onError);
  void NimblySureGetHorseTalent(int32_t talentResultId, const std::string& wuJiang,
                                OnFinished<NimblyHorseTalentRefreshSureResp> onFinished, OnError onError);
  void NimblyGetCustomHorseTalent(const std::string& horseBoxId, OnFinished<NimblyHorseTalentCustomGetResp> onFinished,
                                  OnError onError);
  // One general list per inner list, in order. Only a reply with success merges (the fight souls
  // are replaced by the reply's) and calls back; a reply without success changes nothing and calls
  // onError (as a failed request does).
  void NimblyOptimizeFormation(const std::vector<std::vector<std::string>>& allFormation,
                               std::function<void()> onFinished, OnError onError);
  void NimblyLockWuJiang(const std::string& wuJiangName, OnFinished<NimblyLockWuJiangResp> onFinished,
                         OnError onError);
  // Calls back with the reply's horse state, nothing merged (nothing when the reply has none).
  void NimblyUpdateHorses(OnFinished<NimblyInitHorseResp> onFinished, OnError onError);
  // "updataCache": the endless-attack and TongTian states copied into the cached ones.
  void NimblyUpdateCache(OnFinished<UpdataCacheResp> onFinished, OnError onError);
  // Merges only with status 0; calls back always.
  void NimblyWuJiangTalentSkillLevelUp(const std::string& wuJName, OnFinished<WuJiangTalentLevelUpResp> onFinished,
                                       OnError onError);
  // Pass-through to the caller's command (checked first: a refused name sends nothing, onError).
  void NimblyReqRank(const std::string& url, int32_t count, OnFinished<NimblySingleRankResp> onFinished,
                     OnError onError);

  // ---- challenge modes: endless attack, HengSao, QunXiong, global stages, MoWang, XianRen ----
  // (defined in src/api/NimblyHttpWrapperChallenge*.cpp, library nimbly_api)
  // Endless attack. The cached progress record itself.
  std::shared_ptr<::NimblyAlwaysAttackInfo> NimblyAlwaysAttackInfo() const;
  // A new record over the cache's own progress record and chapter list, handed out at once.
  void NimblyInitAlwaysAttack(std::function<void(std::shared_ptr<NimblyAlwaysAttackInitResp>)> onFinished,
                              OnError onError);
  // "" for an empty name or a general the carried state holds dead; the name itself otherwise.
  std::string NimblyalwaysAttackWuJiangName(const std::string& wuJiangName) const;
  // The formation window's candidates (owned generals with their carried blood) and the run's
  // living names, handed out at once.
  void NimblyAlwaysAttackFormation(
      std::function<void(std::shared_ptr<FormationResp<AlwaysAttackWuJiangEx>>)> onFinished, OnError onError);
  void NimblyAlwaysAttackBattleEnd(std::shared_ptr<NimblyAlwaysAttackBattleEndReq> req,
                                   OnFinished<NimblyAlwaysAttackBattleEndResp> onFinished, OnError onError);
  void NimblyAlwaysAttackSaoDang(OnFinished<NimblyAlwaysAttackSaoDangResp> onFinished, OnError onError);
  void NimblyAlwaysAttackChongFeng(OnFinished<NimblyAlwaysAttackSaoDangResp> onFinished, OnError onError);
  void NimblyAlwaysAttackRestart(std::function<void(bool)> onFinished, OnError onError);
  // HengSao: the two cached chapters (changbanpo, qixingguan), handed out at once.
  void NimblyLoadHengSaoDaGuanInfo(
      std::function<void(std::shared_ptr<NimblyHengSaoDaGuanAll>, std::shared_ptr<NimblyHengSaoDaGuanAll>)> onFinished,
      OnError onError);
  void NimblyHengSaoSaoDang(int32_t daguanId, int32_t xiaoguanId, int32_t count,
                            OnFinished<NimblyBattleEndResp> onFinished, OnError onError);
  void NimblyHengSaoBattleEnd(std::shared_ptr<NimblyHengSaoEndPB> req, OnFinished<::NimblyHengSaoBattleEnd> onFinished,
                              OnError onError);
  // QunXiong: the formation stored with a cached chapter (null for a chapter not cached).
  std::shared_ptr<NimblyFormation> NimblyQunXiongFormation(int32_t daguanID) const;
  void NimblyLoadQunXiongInfo(std::function<void(std::shared_ptr<NimblyQunXiongInitPB>)> onFinished, OnError onError);
  void NimblyQunXiongBattleEnd(int32_t daGuanId, int32_t xiaoGuanId, bool isWin, int32_t activeCount,
                               std::vector<std::shared_ptr<KillWuJiangItem>> killItems, int32_t duration,
                               OnFinished<NimblyBattleEndResp> onFinished, OnError onError);
  void NimblyGlobalPVEBattleEnd(int32_t activityID, int32_t levelId, bool isWin, int32_t activeCount,
                                std::vector<std::shared_ptr<KillWuJiangItem>> killItems, int32_t duration,
                                OnFinished<NimblyBattleEndResp> onFinished, OnError onError);
  // MoWang.
  void NimblyInitMoWangResp(std::function<void(std::shared_ptr<NimblyMoWangResp>)> onFinished, OnError onError);
  std::shared_ptr<NimblyMoWangResp> NimblyGetMoWangResp() const;
  std::shared_ptr<NimblyFormation> NimblyMoWangFormation() const;
  void NimblyLoadMoWangResp(OnFinished<NimblyMoWangResp> onFinished, OnError onError);
  void NimblyMoWangBattleEnd(int64_t hurt, OnFinished<NimblyMoWangBattleEndResp> onFinished, OnError onError);
  void NimblyMoWangBuff(int32_t buffType, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetMoWangRank(int32_t count, OnFinished<NimblySingleRankResp> onFinished, OnError onError);
  // Rank rewards: a new record each call over the cached reward records themselves.
  std::shared_ptr<NimblyCheckRewardResp> NimblyGetMoWangReward() const;
  std::shared_ptr<NimblyCheckRewardResp> NimblyGetWangZheReward() const;
  // XianRen.
  void NimblyInitXianRenResp(std::function<void(std::shared_ptr<XianRenResp>)> onFinished, OnError onError);
  std::shared_ptr<XianRenResp> NimblyGetXianRenResp() const;
  std::shared_ptr<NimblyFormation> NimblyXianRenFormation() const;
  void NimblyLoadXianRenResp(OnFinished<XianRenResp> onFinished, OnError onError);
  void NimblyXianRenBattleEnd(bool isWin, int64_t hurt, OnFinished<XianRenBattleEndResp> onFinished, OnError onError);
  void NimblyXianRenBuff(int32_t buffType, std::function<void(bool)> onFinished, OnError onError);
  void NimblyXianRenSaoDang(int32_t levelId, OnFinished<XianRenBattleEndResp> onFinished, OnError onError);
  std::shared_ptr<NimblyCheckRewardResp> NimblyGetXianRenReward() const;
  void NimblyGetXianRenRank(int32_t count, OnFinished<NimblySingleRankResp> onFinished, OnError onError);
  // ---- arena, bag, store, chat heads and friends (defined in src/api, NimblyHttpWrapperArena.cpp) ----
  using FriendList = std::vector<std::shared_ptr<NimblyFriendRecord>>;
  // "GetPVPInfo" (no retry): copied into the PVP cache; the callback gets the cached record.
  void NimblyGetPVPInfo(OnFinished<NimblyPVPInfo> onFinished, OnError onError);
  // Pass-through: the reply as it came.
  void NimblyInitPVPLadder(int32_t count, OnFinished<NimblyPVPLadderResp> onFinished, OnError onError);
  void NimblyInitPVPFightRecord(int32_t count, OnFinished<NimblyPVPFightRecordResp> onFinished, OnError onError);
  void NimblyInitCrossPVPFightRecord(int32_t count, OnFinished<NimblyPVPFightRecordResp> onFinished,
                                     OnError onError);
  void NimblyInitWangZheFightRecord(int32_t count, OnFinished<NimblyPVPFightRecordResp> onFinished,
                                    OnError onError);
  void NimblyCheckOpponent(int32_t count, OnFinished<NimblyPVPOppResp> onFinished, OnError onError);
  void NimblygetWorshipReward(std::string num, OnFinished<NimblyWorshipResp> onFinished, OnError onError);
  // A new record of the cached ladder rewards and the cached rank (0 while no PVP state is cached).
  std::shared_ptr<NimblyCheckRewardResp> NimblyGetPVPReward() const;
  void NimblyBuyPvpCount(std::function<void(bool)> onFinished, OnError onError);
  void NimblyPVPResetCD(std::function<void(bool)> onFinished, OnError onError);
  // The ladder fight's end: player, PVP state, the rank mail when there is one; sets isInited.
  void NimblyPVPBattleEnd(std::string oppId, std::string oppName, bool isWin,
                          std::shared_ptr<NimblyHurtRecord> hurtRecord, OnFinished<NimblyPVPBattleEndResp> onFinished,
                          OnError onError);
  // The bag list, built afresh from the caches and delivered inside the call: bag items with a
  // count above 0, then one soul entry per general holding souls, then one token entry per general
  // holding tokens, each pass in general-cache order.
  void NimblylistPackageItems(OnFinished<NimblyPackagePlayerItems> onFinished, OnError onError);
  std::shared_ptr<NimblyPackagePlayerItems> BuildPackageItemList() const;
  int32_t NimblyGetJiangHunCount(const std::string& wuJiangName) const;
  int32_t NimblyGetJiangLingCount(const std::string& wuJiangName) const;
  void NimblyuseItem(std::string itemId, bool isBatchUse, OnFinished<NimblyPackageResp> onFinished, OnError onError,
                     int32_t useCount, std::string rewardName);
  void NimblysellItem(std::string itemId, int32_t count, std::function<void(bool)> onFinished, OnError onError);
  // A null request sends nothing and ends through onError.
  void NimblysellItems(std::shared_ptr<NimblyPackageSellItems> req, std::function<void(bool)> onFinished,
                       OnError onError);
  void NimblyInitStore(std::string typeId, OnFinished<StoreResp> onFinished, OnError onError);
  void NimblyRefreshStore(std::string typeId, OnFinished<StoreRefreshResp> onFinished, OnError onError);
  std::vector<std::shared_ptr<StoreRefreshItem>> NimblyGetStoreRefreshItemList(const std::string& typeId) const;
  // The request names the store item only; count stays with the caller.
  void NimblybuyStoreItem(int32_t id, int32_t count, std::function<void(int32_t)> onFinished, OnError onError);
  void NimblyRewardGoalTaskLimitTimeBuy(std::string id, OnFinished<::NimblyRewardGoalTaskLimitTimeBuy> onFinished,
                                        OnError onError);
  // Sorts the general cache (battled generals not first) and delivers the owned generals' names.
  void NimblygetChatHeads(std::shared_ptr<ServerAccept> req, OnFinished<NimblyChatHeadsInfo> onFinished,
                          OnError onError);
  // A null request sends nothing and ends through onError.
  void NimblychooseChatHead(std::shared_ptr<NimblyChooseHeadReq> req, OnFinished<NimblyChatInfo> onFinished,
                            OnError onError);
  void NimblydoNewChat(std::shared_ptr<NimblyDoChatReq> req, OnFinished<NimblyChatInfo> onFinished, OnError onError);
  // Cache first: a non-empty friend list answers inside the call; otherwise "CheckFriends" replaces
  // the list. No error callback: a failure is only shown in the error alert.
  void NimblyGetFriends(std::function<void(const FriendList&)> getResp);

  // ---- cards, VIP gift, first payment and pay gifts (defined in src/api, NimblyHttpWrapperCards.cpp) ----
  // Builders: the cached record (null before the first main sync) inside the call.
  void NimblyPayGift(OnFinished<NimblyPayGiftResp> onFinished, OnError onError);
  void InitLifeTimeCard(OnFinished<LifeTimeCardResp> onFinished, OnError onError);
  void NimblyInitMonthCard(OnFinished<NimblyMonthCardResp> onFinished, OnError onError);
  void NimblyInitVIPGift(OnFinished<NimblyVIPGiftResp> onFinished, OnError onError);
  void NimblyFirstPayGift(OnFinished<NimblyFirstPayGiftResp> onFinished, OnError onError);
  // Refreshes: the callback gets the cached record after the merge.
  void RefreshLifeTimeCard(OnFinished<LifeTimeCardResp> onFinished, OnError onError);
  void NimblyRefreshMonthCard(OnFinished<NimblyMonthCardResp> onFinished, OnError onError);
  // Claims. The pay-gift claim names the cached activity; with none cached it sends nothing and
  // ends through onError.
  void NimblyGetPayGift(int32_t id, std::function<void(bool)> onFinished, OnError onError);
  void GetLifeTimeCard(OnFinished<RewardLifeTimeCardResp> onFinished, OnError onError);
  void GetLifeTimeCardGift(OnFinished<RewardLifeTimeCardGiftResp> onFinished, OnError onError);
  void NimblyGetMonthCard(std::string id, OnFinished<NimblyRewardMonthCardResp> onFinished, OnError onError);
  void NimblyGetWelfareReward(int32_t id, OnFinished<NimblyRewardWelfareResp> onFinished, OnError onError);
  void NimblyGetMonthCardGift(OnFinished<NimblyRewardMonthCardGiftResp> onFinished, OnError onError);
  void NimblyRewardVIPGift(OnFinished<NimblyRewardVIPGiftResp> onFinished, OnError onError);
  void NimblyGetFirstPayGift(OnFinished<NimblyRewardFirstPayGiftResp> onFinished, OnError onError);

  // ---- gift lists, rewards, gift codes and growth fund (defined in src/api, NimblyHttpWrapperGiftLists.cpp) ----
  // Ordered lists: sorted in place by the claim-state order (api/ClaimStateOrder.h); the list
  // itself is answered, null while its record is not cached.
  std::vector<std::shared_ptr<NimblyVIPLevelGiftItem>>* NimblyGetVIPLevelGiftItems();
  std::vector<std::shared_ptr<NimblyHuoDongGift>>* NimblyGetLookForGiftItems();
  std::vector<std::shared_ptr<NimblyHuoDongGift>>* NimblyGetHuntSoulGiftItems();
  std::vector<std::shared_ptr<NimblyLoginGiftItem>>* NimblyGetLoginGiftItems();
  std::vector<std::shared_ptr<NimblyLevelGiftItem>>* NimblyGetLevleGiftItems();
  // The argument becomes the stored fund only while none is stored.
  std::vector<std::shared_ptr<NimblyGrowthFundLevelItem>>* NimblyGetGrowthFundItems(
      std::shared_ptr<NimblyGrowthFundResp> growthFundResp);
  std::vector<std::shared_ptr<FirstSingleActivity>>& NimblyGetJiaNianHuaGiftItems(
      std::vector<std::shared_ptr<FirstSingleActivity>>& firstsinglelist);
  std::vector<std::shared_ptr<ThirdSingleActivity>>& NimblyGetJiaNianHuaGiftItems(
      std::vector<std::shared_ptr<ThirdSingleActivity>>& thirdsinglelist);
  std::vector<std::shared_ptr<NimblyGoalTaskItem>>& NimblyGetGoaltaskItems(
      std::vector<std::shared_ptr<NimblyGoalTaskItem>>& tasks);
  std::shared_ptr<NimblyVIPLevelGiftItem> NimblyGetVIPLevelGiftItem(int32_t vipLevel) const;
  std::shared_ptr<NimblyHuoDongGift> NimblyGetLookForGiftItem(int32_t id) const;
  void NimblyInitWelfareReward(OnFinished<NimblyMonthCardResp> onFinished, OnError onError);
  // The first cached growth fund; null when none is cached.
  void NimblyInitGrowthFund(OnFinished<NimblyGrowthFundResp> onFinished, OnError onError);
  std::shared_ptr<NimblyRewardWuJiangInitResp> NimblyGetRewardWuJiangInit() const { return rewardWuJiangInit; }
  void NimblyRewardVIPLevelGift(int32_t vipLevel, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetDaguanReward(int32_t daguanId, int32_t star, std::function<void(bool)> onFinished, OnError onError);
  // Sets the next pass-reward ids the reply carries (normal, hard, hell; missing ones stay).
  void NimblyGetPassReward(int32_t levelId, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetPvePassReward(int32_t daguanId, int32_t chapterRewardMode,
                              OnFinished<NimblyGetPassChapterRewardResp> onFinished, OnError onError);
  void NimblyRewardWuJiang(std::function<void(bool)> onFinished, OnError onError);
  void NimblyRewardGrowthFund(std::string id, int32_t level, OnFinished<NimblyRewardGrowthFundResp> onFinished,
                              OnError onError);
  // A code that is not valid UTF-8 sends nothing and ends through onError.
  void NimblyRewardGiftCode(std::string code, OnFinished<NimblyGiftCodeResp> onFinished, OnError onError);

  // ---- look-ups ----
  std::shared_ptr<NimblyDaGuanDetail> NimblyGetDaGuanDetail(int32_t daGuanId) const;
  std::shared_ptr<NimblyXiaoGuan> NimblyGetXiaoGuan(int32_t daGuanId, int32_t xiaoGuanId) const;
  // None for an absent list or one of fewer than 3 ids; else the first cached reward of each id,
  // in the ids' order (ids without one skipped).
  std::optional<std::vector<std::shared_ptr<NimblyPveChapterRewardResp>>> NimblyGetPveChapterRewardResps(
      const std::vector<int32_t>* daGuanIds) const;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> GetPackageItems(
      const std::function<bool(const NimblyPackageItemInfo&)>& filter = nullptr) const;
  std::shared_ptr<NimblyPackageItemInfo> NimblyGetPackageItem(const std::string& itemId) const;
  int32_t NimblyGetPackageItemNum(const std::string& itemId) const;
  std::shared_ptr<NimblyPackageItemInfo> NimblyGetPackageItemIncludeSoul(const std::string& itemId) const;
  static std::shared_ptr<NimblyPackageItemInfo> NimblytransSoulToPackageItem(const WuJiangBase& info);
  static std::shared_ptr<NimblyPackageItemInfo> NimblytransJianglingToPackageItem(const WuJiangBase& info);
  std::vector<std::string> GetAllWuJiangNames() const;
  std::vector<std::shared_ptr<WuJiangBase>> NimblyGetAllWuJiangs() const;
  std::vector<std::shared_ptr<WuJiangBase>> NimblyGetSummonWuJiangs() const;
  bool NimblyCanSummonWuJiang() const;
  std::shared_ptr<WuJiangBase> NimblyGetWuJiang(const std::string& name) const;
  std::shared_ptr<NimblyWuJiang> NimblyGetWuJiangDetail(const std::string& name) const;
  std::shared_ptr<NimblyLieZhuanXiaoGuan> NimblyFindLieZhuanXiaoGuan(const std::string& name,
                                                                      int32_t xiaoguanId) const;
  std::shared_ptr<ActivityXiaoGuan> FindLastActivityPveXiaoGuan(const std::string& name, int32_t guanqiaId) const;
  // The fight of the main formation's cached generals, and of the five strongest owned generals.
  int64_t FormationFight() const;
  int64_t NimblyTopFight() const;
  const std::vector<std::shared_ptr<LegionTechInfo>>& NimblycheckLegionTechInfoList() const;
  std::vector<std::shared_ptr<LegionTechInfo>> NimblycheckLegionTechInfos() const;
  void NimblyupdateWuJiang(const std::shared_ptr<NimblyWuJiang>& detail);
  void NimblyUpdatePackageItem(const std::shared_ptr<NimblyPackageItemInfo>& item);

  // ---- campaign, sweeps and formation (defined in src/api, NimblyHttpWrapperCampaign.cpp) ----
  using KillItems = std::vector<std::shared_ptr<KillWuJiangItem>>;
  using BattleEndFinished = OnFinished<NimblyBattleEndResp>;
  // Cache first: a chapter id of at least 1 looks that chapter up, 0 the current chapter when there
  // is one; a negative id, or 0 without a current chapter, always sends the id unchanged.
  void NimblyInitPVE(int32_t daGuanID, int32_t xiaoGuanID, OnFinished<NimblyInitPVEResp> onFinished, OnError onError);
  // Cache first; 0 stands for the current chapter, in the lookup and in the request.
  void NimblyLoadPVEDaGuanDetail(int32_t daguanID, OnFinished<NimblyDaGuanDetail> onFinished, OnError onError);
  // Builds the formation window's input from the caches and calls back at once; sends nothing.
  void NimblyLoadFormation(const std::shared_ptr<NimblyFormation>& formation,
                           std::function<bool(const WuJiangBase&)> cond,
                           std::function<void(std::shared_ptr<FormationResp<FormationWuJiangEx>>)> onFinished,
                           OnError onError);
  void NimblyDoPVEBattleEnd(int32_t daguanID, int32_t xiaoguanID, bool isWin, int32_t activeCount,
                            KillItems killItems, int32_t duration, BattleEndFinished onFinished, OnError onError);
  // The sweeps merge only on a win and always call back with the battle result.
  void NimblyPVESaoDang(int32_t daguanID, int32_t xiaoguanID, int32_t count, BattleEndFinished onFinished,
                        OnError onError);
  // No error callback; the player record is not copied and isInited stays as the battle start left it.
  void NimblyDoConquerBattleEnd(bool isWin, int32_t stateId, int32_t citySid, int32_t barrierSid,
                                int32_t alivePlayerCnt, KillItems killItems, int32_t duaration,
                                BattleEndFinished onFinished);
  void NimblyLieZhuanSaoDang(const std::string& wujiangName, int32_t xiaoguanID, int32_t count,
                             BattleEndFinished onFinished, OnError onError);
  void ActivityPveSaoDang(const std::string& wujiangName, int32_t xiaoguanID, int32_t count,
                          OnFinished<ActivityPveBattleResp> onFinished, OnError onError);
  void NimblyQunXiongSaoDang(int32_t daguanID, int32_t xiaoguanID, int32_t count, BattleEndFinished onFinished,
                             OnError onError);
  // Cache first for stage ids 1 to 10 of a cached chapter; else the chapter is requested and the
  // stage at position xiaoguanID - 1 delivered (null when there is none).
  void NimblyGetPVESaoDangInfo(int32_t daguanID, int32_t xiaoguanID, OnFinished<NimblyXiaoGuan> onFinished,
                               OnError onError);
  void NimblyGetLieZhuanSaoDangInfo(const std::string& wujiangName, int32_t xiaoguanID,
                                    OnFinished<NimblyLieZhuanXiaoGuan> onFinished, OnError onError);
  std::shared_ptr<NimblyHengSaoDaGuanInfo> NimblyGetHengSaoDaGuanInfo(int32_t daguanID) const;
  std::shared_ptr<NimblyHengSaoXiaoGuanInfo> NimblyGetHengSaoXiaoGuanInfo(int32_t daguanID, int32_t xiaoguanID) const;
  std::shared_ptr<NimblyQunXiongDaGuanInfo> NimblyGetQunXiongDaGuanInfo(int32_t daguanID) const;
  std::shared_ptr<NimblyQunXiongXiaoGuanInfo> NimblyGetQunXiongXiaoGuanInfo(int32_t daguanID,
                                                                             int32_t xiaoguanID) const;
  void NimblyBuyPVECount(int32_t daguanID, int32_t xiaoguanID, std::function<void(bool)> onFinished, OnError onError);
  // Saves the main formation; the cached boss id stays. The second form sends the wise skills and
  // the cached boss id.
  void NimblyChangeFormation(std::vector<std::string> wuJiangs, std::function<void()> onFinished, OnError onError);
  void NimblyChangeFormation(std::vector<std::string> wuJiangs, std::vector<std::string> wiseSkillIds,
                             std::function<void()> onFinished, OnError onError);

  // ---- biographies and the activity campaign (NimblyHttpWrapperBiography.cpp) ----
  // An empty name opens the formation's first general; with no general in the formation nothing is
  // sent and onError runs.
  void NimblyInitLieZhuan(const std::string& wuJiangName, OnFinished<NimblyLieZhuanInitResp> onFinished,
                          OnError onError);
  // A cached answer needs both the general's stages and a cached activityPveInitResp; a reply
  // without detail calls back with null and merges nothing.
  void InitActivityPve(const std::string& wuJiangName, OnFinished<ActivityPveInitResp> onFinished, OnError onError);
  void NimblyLieZhuanDetail(const std::string& wuJiangName, OnFinished<NimblyLieZhuanItem> onFinished,
                            OnError onError);
  void ActivityPveDetail(const std::string& wuJiangName, OnFinished<ActivityItem> onFinished, OnError onError);
  void NimblyBuyLieZhuanCount(const std::string& wuJiangName, int32_t xiaoguanID, std::function<void(bool)> onFinished,
                              OnError onError);
  void NimblyLieZhuanBattleEnd(const std::string& wuJiangName, int32_t xiaoguanID, bool isWin, int32_t activeCount,
                               KillItems killItems, int32_t duration, BattleEndFinished onFinished, OnError onError);
  void ActivityPveBattleEnd(const std::string& wuJiangName, int32_t xiaoguanID, bool isWin, int32_t activeCount,
                            KillItems killItems, int32_t duration, BattleEndFinished onFinished, OnError onError);

  // ---- tutorial, drop guide and script battle start (NimblyHttpWrapperTutorial.cpp) ----
  // Direct; "942" reaches neither callback, any other error only onError (no alert).
  void NimblyCheckGuide(std::shared_ptr<NimblyGuideListPB> req, OnFinished<NimblyGuideListPB> onFinished,
                        OnError onError);
  // Starts the step-report task "GuideStepFinished": one frame, then waits while a queued request
  // is in flight, then sends directly (without setting isRequiring); an error is dropped.
  void NimblyGuideStepFinished(std::shared_ptr<NimblyGuideListPB> list);
  // Clears isInited, then sends the script's bytes to the command url (checked first) and hands the
  // bytes and the reply's set-up text to luaLevelStarter.start. A failure shows the standard error
  // alert with the code and tells luaLevelStarter.failed; a refused command name or a set-up text
  // that is not Base64 sends or starts nothing and tells luaLevelStarter.failed. onRefused, when
  // given (a script caller raises its script error there), runs for a refused command name.
  void NimblySatrtLevelForLua(const std::string& url, std::vector<uint8_t> datas, OnError onRefused = nullptr);
  // Queued pass-through: the reply to onFinished unchanged.
  void NimblyDropGuide(const std::string& itemName, OnFinished<NimblyDropGuideResp> onFinished, OnError onError);

  // ---- welfare gifts, goal tasks, ranks and block list (NimblyHttpWrapperWelfare.cpp) ----
  // Cache answers: call back at once with the pay cache's own record (null when none is cached).
  void NimblyLevelGift(OnFinished<NimblyLevelGiftResp> onFinished, OnError onError);
  void NimblyLoginGift(OnFinished<NimblyLoginGiftResp> onFinished, OnError onError);
  void NimblyInitOnlineGift(OnFinished<NimblyOnlineGiftResp> onFinished, OnError onError);
  void GetCreateRoleInfo(OnFinished<CreateRoleRewardResp> onFinished, OnError onError);
  std::shared_ptr<NimblyOnlineGiftResp> NimblyGetOnlineGift() const;
  std::shared_ptr<CreateRoleRewardResp> GetCreateRoleGift() const;
  // The general cache's own list of kill-level items.
  const std::vector<std::shared_ptr<NimblyYaoShuiItem>>& NimblygetWuJiangKillYaoShuiItems() const;
  // The claims merge the claimed row or state, then the player, the generals and the bag.
  void NimblyGetLevelGift(int32_t level, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetLoginGift(int32_t day, std::function<void(bool)> onFinished, OnError onError);
  // Calls back with the cached online gift state after the merge.
  void NimblyGetOnlineGift(OnFinished<NimblyOnlineGiftResp> onFinished, OnError onError);
  // Goal tasks (no retry). The init leaves NimblyShowGoalTask set exactly while the total reward is
  // not received; the total claim leaves it set exactly while the reply's isCloseInterFace is false
  // and broadcasts 134 after the player record, before the generals and the bag.
  void NimblyInitGoalTask(OnFinished<NimblyGoalTaskResp> onFinished, OnError onError);
  void NimblyRewardGoalTask(const std::string& taskId, OnFinished<NimblyRewardGoalTaskResp> onFinished,
                            OnError onError);
  void NimblyRewardGoalTaskTotal(OnFinished<NimblyRewardGoalTaskTotalResp> onFinished, OnError onError);
  // Ranks: the reply to the caller unchanged. LoadLadder and GetHengSaoRank need onFinished (without
  // it nothing is sent); the details (no retry) call back when one is given.
  void NimblyLoadLadder(int32_t type, int32_t count, OnFinished<NimblyRankResp> onFinished, OnError onError);
  void NimblyRankPlayerDetail(int32_t rankType, const std::string& playerId,
                              OnFinished<NimblyRankPlayerDetailResp> onFinished, OnError onError);
  // Sends rankType 0.
  void NimblyWangZheRankPlayerDetail(const std::string& playerId, OnFinished<NimblyWangZheRankPlayerInfo> onFinished,
                                     OnError onError);
  void NimblyGetHengSaoRank(int32_t count, int32_t daguan, int32_t xiaoguan, OnFinished<NimblySingleRankResp> onFinished,
                            OnError onError);
  // Block list (no retry; onFinished needed): the reply carries the whole list after the command.
  void NimblyBlockPlayer(const std::string& playerId, const std::string& serverId,
                         OnFinished<NimblyBlockPlayerResp> onFinished, OnError onError);
  void NimblyUnBlockPlayer(const std::string& playerId, const std::string& serverId,
                           OnFinished<NimblyBlockPlayerResp> onFinished, OnError onError);

  // ---- activity gift offers (NimblyHttpWrapperActivityGift.cpp) ----
  // Cache answers: call back at once with the pay cache's own record (null when none is cached).
  void NimblyInitLookForGift(OnFinished<NimblyLookForGiftResp> onFinished, OnError onError);
  void NimblyInitCallOutGift(OnFinished<NimblyCallOutGiftResp> onFinished, OnError onError);
  void NimblyInitHuntSoulGift(OnFinished<NimblyHuntSoulGiftResp> onFinished, OnError onError);
  void NimblyPayDayGift(OnFinished<NimblyPayDayGiftResp> onFinished, OnError onError);
  void NimblyDailyPayGift(OnFinished<NimblyDailyPayGiftResp> onFinished, OnError onError);
  void NimblyInitCaiShen(OnFinished<NimblyCaiShenResp> onFinished, OnError onError);
  std::shared_ptr<NimblyJuBaoPenResp> NimblyGetJuBaoPenResp() const;
  // Local recalculations; without a callback they do nothing at all. The spend-gold gifts take
  // today's spent gold as progress and become claimable (1) from status 0 once it reaches their
  // target; the fight rewards are ordered not received first, each group by needFight ascending.
  void NimblySpendGoldGift(OnFinished<NimblySpendGoldGiftResp> onFinished, OnError onError);
  void NimblyInitFightReward(OnFinished<NimblyFightRewardResp> onFinished, OnError onError);
  // Refreshes: the callback receives the cached record after the merge.
  void NimblyRefreshLookForGift(OnFinished<NimblyLookForGiftResp> onFinished, OnError onError);
  void NimblyRefreshCallOutGift(OnFinished<NimblyCallOutGiftResp> onFinished, OnError onError);
  void NimblyRefreshHuntSoulGift(OnFinished<NimblyHuntSoulGiftResp> onFinished, OnError onError);
  void NimblyRefreshCaiShen(OnFinished<NimblyCaiShenResp> onFinished, OnError onError);
  void NimblyRefreshJuBaoPen(OnFinished<NimblyJuBaoPenResp> onFinished, OnError onError);
  // Gift claims: send the cached activity's activityID (read at the call) with the gift id; when
  // the activity is not cached nothing is sent and onError runs at once.
  void NimblyGetLookForGift(int32_t id, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetHuntSoulGift(int32_t id, std::function<void(bool)> onFinished, OnError onError);
  // isTotalGift is not sent: it picks the total gift's update for the reply.
  void NimblyGetPayDayGift(int32_t id, bool isTotalGift, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetDailyPayGift(int32_t id, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetSpendGoldGift(int32_t id, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetCallOutGift(int32_t giftId, OnFinished<NimblyRewardCallOutGiftResp> onFinished, OnError onError);
  // The chat windows' form, for a chat reply of status 2: starts the shout gift refresh without
  // callbacks, merges the reply's player record, generals and bag, and calls back within the call.
  void NimblyGetCallOutGift(const NimblyChatInfo& info, std::function<void()> onFinished);
  void NimblyRewardCaiShen(OnFinished<NimblyRewardCaiShenResp> onFinished, OnError onError);
  void NimblyRewardJuBaoPen(OnFinished<NimblyRewardJuBaoPenResp> onFinished, OnError onError);
  // Calls back with the reply's status.
  void NimblyGetFightReward(int32_t fight, std::function<void(int32_t)> onFinished, OnError onError);

  // ---- exploration (NimblyHttpWrapperExplore.cpp) ----
  // The cached expedition (null before the first main sync of a login).
  std::shared_ptr<NimblyExploreResp> GetExploreResp() const;
  // Calls back at once with the cached exploration state; sends nothing.
  void NimblyInitExplore(OnFinished<NimblyInitExploreResp> onFinished, OnError onError);
  // The campaign cache's own chapter list.
  const std::vector<std::shared_ptr<NimblyDaGuanIndex>>& NimblygetPVEDaGuans() const;
  // Sorts the general cache, then calls back at once with every owned general in that order and no
  // slot preselected; sends nothing.
  void NimblyLoadExploreFormation(std::function<void(std::shared_ptr<FormationResp<FormationWuJiangEx>>)> onFinished,
                                  OnError onError);
  // Calls back with the cached expedition after the merge.
  void NimblyLoadExploreResp(OnFinished<NimblyExploreResp> onFinished, OnError onError);
  void NimblyStartExplore(int32_t grade, std::vector<std::string> wuJiangs, std::function<void(bool)> onFinished,
                          OnError onError);
  void NimblyGetExploreReward(OnFinished<NimblyExploreRewardResp> onFinished, OnError onError);
  void NimblyExploreVisit(OnFinished<NimblyExploreVisitResp> onFinished, OnError onError);
  void NimblyChangeExploreLevelId(int32_t levelId, OnFinished<NimblyChangeExploreLevelIdResp> onFinished,
                                  OnError onError);
  // ---- limited boss, legion, book techniques, dice board, buy gift, payment-cache answers
  //      (api/NimblyHttpWrapperBossLegion.cpp) ----
  // The cached limited-boss state: one record for the holder's life, copied into by every reply.
  const std::shared_ptr<NimblyLimitBossResp>& NimblyGetLimitBossResp() const { return limitBossResp; }
  // No retry dialog; calls back with the cached record (not the received one).
  void NimblyLoadLimitBossResp(OnFinished<NimblyLimitBossResp> onFinished, OnError onError);
  void NimblyLimitBossBattleEnd(int32_t hurt, OnFinished<NimblyLimitBossBattleEndResp> onFinished, OnError onError);
  // Pass-through: the reply as it came, nothing merged.
  void NimblyGetLimitBossRank(int32_t count, OnFinished<NimblySingleRankResp> onFinished, OnError onError);
  // The legion and book operations take onError; only the boss report calls it (once its alert is confirmed).
  void NimblyLegionBossBattleEnd(int32_t legionId, std::string bossId, int64_t totalHurt,
                                 OnFinished<NimblyLegionBossBattleEndResp> onFinished, OnError onError);
  void NimblyLegionResearch(int32_t researchType, std::string techType,
                            OnFinished<NimblyLegionResearchResp> onFinished, OnError onError);
  void NimblyLegionResearchten(int32_t researchType, std::string techType, int32_t count,
                               OnFinished<NimblyListLegionResearchResp> onFinished, OnError onError);
  void NimblyBookTechResearch(std::string wujiangName, std::string techType, int32_t researchType,
                              OnFinished<NimblyBookTechResearchResp> onFinished, OnError onError);
  // "BookTechIntensify": the break-up of a book technique to the given level.
  void NimblyBookBreakUp(std::string wujiangName, std::string techType, int32_t level,
                         OnFinished<NimblyBookTechIntensifyResp> onFinished, OnError onError);
  // Calls back with the reply's results (an empty list when it has none).
  void NimblyBookTechResearchTen(
      std::string wujiangName, std::string techType, int32_t researchType, int32_t count,
      std::function<void(std::vector<std::shared_ptr<NimblyBookTechResearchResult>>)> onFinished, OnError onError);
  // The dice board (bigMillionaireCache); no error argument.
  void NimblyInitBigMillionaire(OnFinished<NimblyDiceResp> onFinished);
  // count is the lap box the player chose; the request carries none of it (an empty ServerAccept).
  void NimblyBoxRewardBigMillionaire(int32_t count, OnFinished<NimblyRewardDiceResp> onFinished);
  void NimblystartThrowBigMillionaire(OnFinished<NimblyStartDiceResp> onFinished);
  void NimblyStartThrowTenBigMillionaire(OnFinished<NimblyStartDiceResp> onFinished);
  // The buy-gift offer; no error argument. A failure keeps showBuyGift.
  void NimblycheckBuyGift(OnFinished<NimblyCheckBuyGiftResp> onFinished);
  void NimblydoBuyGift(std::function<void()> onFinished);
  // Answers from payCache inside the call (null before the first main sync and after a logout).
  void NimblyInitDayPayLittle(OnFinished<NimblyDayPayLittleResp> onFinished);
  void NimblyInitHuntHorseResp(OnFinished<NimblyHuntHorseInitResp> onFinished);
  void NimblyInitHuntSoulResp(OnFinished<NimblyHuntSoulInitResp> onFinished);
  void NimblyInitLeiJiLoginGift(OnFinished<NimblyLeiJiLoginGiftResp> onFinished);

  // ---- exclusive weapon forge and inheritance (api/NimblyHttpWrapperForge.cpp) ----
  // None of these has an error argument: a failure shows the alert and the caller hears nothing.
  using ExclusiveWeaponList = std::vector<std::shared_ptr<::ExclusiveWeapon>>;
  const std::shared_ptr<::ExclusiveForgeResp>& NimblyGetExclusiveForgeInfo() const;
  int32_t NimblyGetForgeTotalTime() const;
  int32_t NimblyGetQequireQuenchingExp() const;
  int32_t NimblyGetLimitNum() const;
  int32_t NimblyGetMaxForgeLevel() const;
  // Reorders the cached weapons by NimblySortExclusiveWeapon and returns the cached list.
  const ExclusiveWeaponList& NimblyGetExclusiveWeaponList();
  // The forge window's order: pairwise exchanges in place, not a sort; applying it again to its own
  // result may move weapons further.
  static void NimblySortExclusiveWeapon(ExclusiveWeaponList& weapons);
  std::shared_ptr<::ExclusiveWeapon> NimblyGetExclusiveWeapon(const std::string& wuJiangName) const;
  // True while the general's weapon is forging with at least 1 ms left.
  bool GetForgeRestTime(const std::string& wuJiangName) const;
  const std::vector<std::shared_ptr<QuenchingMaterialItem>>& NimblyGetQuenchingMaterialItemList() const;
  // The goldConsume of the first forge-material entry of that level, whichever general; 0 without.
  int32_t NimblyGetFastForgeCost(int32_t forgeLevel) const;
  // The cached items of the entry of the weapon's general and forge level; empty without one.
  const std::vector<std::shared_ptr<ForgeMaterialItemInfo>>& NimblyGetForgeMaterialItemInfos(
      const std::shared_ptr<::ExclusiveWeapon>& weapon) const;
  // Cache first: a fetched state (weapons not empty) answers inside the call.
  void NimblySendExclusiveForgeReq(OnFinished<::ExclusiveForgeResp> onFinished);
  // Cache first over the forge state; a reply is handed on and never stored.
  void ExclusiveWeaponsAttributeResp(OnFinished<::ExclusiveWeaponsAttributeResp> onFinished);
  // Copies each given weapon into the cached weapon of its general; adds nothing.
  void UpdateExclusiveWeaponsAttribute(const ExclusiveWeaponList& weapons);
  // The forge commands call back with the reply's tips whatever its success says.
  void NimblySendQuenchingReq(std::shared_ptr<QuenchingReq> req, std::function<void(std::string)> onFinished);
  void NimblySendForgeReq(std::string wuJiangName, std::function<void(std::string)> onFinished);
  void NimblySendFastForgeReq(std::string wuJiangName, std::function<void(std::string)> onFinished);
  void NimblySendForgeCompleteReq(std::string wuJiangName, std::function<void(std::string)> onFinished);
  // Merges only when success; calls back with the reply either way.
  void SendInheritReq(std::string leftWuJiangName, std::string rightWuJiangName,
                      OnFinished<WuJiangInheritResp> onFinished);

  // ---- wise skills, melee and BaZhenTu formation builders (api/NimblyHttpWrapperWiseSkill.cpp) ----
  // Cache first of "InitWiseSkill" (fetched while wiseSkillDatas is empty). A reply with code -1 is
  // logged and stored nowhere. The hint form shows the hint exactly when a skill can be activated,
  // at once or after the reply, and reports nothing else. The completion form also shows a refused
  // reply's code as a localised toast and calls onError (as a failed request does).
  void NimblyCheckWiseSkillResp(plat::SceneObject* hint);
  void NimblyCheckWiseSkillResp(OnFinished<NimblyInitWiseSkillResp> onFinished, OnError onError = nullptr);
  const std::shared_ptr<NimblyInitWiseSkillResp>& NimblyCheckWiseSkillResp() const { return wiseSkillResp; }
  // Sorts the cached intensify items by exp, lowest first (not stable).
  void NimblySortWiseskillIntensifyConsumes();
  // True at the first inactive entry whose activation items in the bag reach the definition's count.
  bool NimblyCheckIsWiseskillCanActive(const std::vector<std::shared_ptr<NimblyWiseSkillData>>& datas) const;
  // True when some entry, whatever its state, has enough activation items; false with no state.
  bool NimblyCanActiveWiseSkill() const;
  // The first definition of that id; without one, logs "error wiseskillId : <id>" and answers a new
  // empty definition (type -1), not stored.
  std::shared_ptr<NimblyWiseSkill> NimblyGetWiseSkill(const std::string& skillId) const;
  std::shared_ptr<NimblyWiseSkillData> NimblyGetWiseskillData(const std::string& wiseskillId) const;
  std::shared_ptr<WiseSkillPassiveInfo> NimblyGetWiseskillPassiveInfo(const std::string& wiseskillId) const;
  static std::vector<std::string> NimblyGetWiseskillIds(
      const std::vector<std::shared_ptr<NimblyWiseSkillData>>& wiseSkillDatas);
  // The requiredExp of the level's row; 0 for a level the table does not hold.
  int32_t NimblyGetWiseSkillIntensifyRequiredExp(int32_t level) const;
  int32_t NimblyGetWiseSkillActiveItemNum(const std::string& skillId) const;
  std::shared_ptr<NimblyAdvanceConsume> NimblyGetWiseSkillAdvanceConsume(const NimblyWiseSkillData& value) const;
  const std::vector<int32_t>& NimblyGetWiseSkillOpenLevels() const;
  // Each logs "resp.code = <code>"; only code 0 merges and calls back. Another code changes nothing,
  // shows the code as a localised toast and calls onError (as a failed request does).
  void NimblySendActiveWiseSkillReq(std::string skillId, OnFinished<NimblyActivateWiseSkillResp> onFinished,
                                    OnError onError = nullptr);
  void NimblySendIntensifyWiseSkillReq(std::string skillId, std::string itemId, int32_t type,
                                       OnFinished<NimblyIntensifyWiseSkillResp> onFinished, OnError onError = nullptr);
  void NimblySendAdvanceWiseSkillReq(std::string skillId, OnFinished<NimblyAdvanceWiseSkillResp> onFinished,
                                     OnError onError = nullptr);
  // The melee arena's candidates: copies of the owned summaries with the fights of wuJs, unlimited
  // before limited, then by displayed fight, highest first. The cached summaries stay unchanged.
  void NimblyMeleePVPFormation(const std::vector<std::shared_ptr<NimblyWuJiang>>& wuJs,
                               const std::shared_ptr<::NimblyFormation>& formation,
                               std::function<bool(const WuJiangBase&)> isLimit,
                               std::function<void(std::shared_ptr<FormationResp<NimblyMeleePVPWuJiangEx>>)> onFinished,
                               OnError onError);
  // The BaZhenTu array's candidates: the cached summaries themselves after the general sort.
  void NimblyBaZhenTuFormation(const std::shared_ptr<::NimblyFormation>& formation,
                               std::function<bool(const WuJiangBase&)> cond,
                               std::function<void(std::shared_ptr<FormationResp<FormationWuJiangEx>>)> onFinished,
                               OnError onError);
  void NimblyUpdateWuJiangs(const std::vector<std::shared_ptr<WuJiangBase>>& infos);
  void NimblyUpdatePackageItems(const std::vector<std::shared_ptr<NimblyPackageItemInfo>>& packageItems);
  // The first summary of that name decides (its isWuJiang); false without one.
  bool NimblyIsWuJiang(const std::string& wjName) const;

  // ---- orders, payment and the order re-check (defined in src/api, NimblyHttpWrapperOrders.cpp) ----
  using CheckOrderFinished = std::function<void(std::shared_ptr<NimblyCheckOrderResp>)>;
  // "createOrder" and "CreateOnlyOrder": queued pass-through of the caller's request.
  void NimblyCreateBuyOrder(std::shared_ptr<NimblyCreateOrderReq> req, OnFinished<NimblyCreateOrderResp> onFinished,
                            OnError onError);
  void NimblyCreateOnlyOrder(std::shared_ptr<NimblyCreateOrderReq> req, OnFinished<NimblyCreateOrderResp> onFinished,
                             OnError onError);
  // Remembers the order and the pay-success callback (replacing an unconsumed one) and hands the
  // purchase to the host with NimblyonPayBack as its result callback. Sends nothing to the server.
  void NimblyPay(const std::shared_ptr<NimblyGiftItem>& item, const std::string& order,
                 CheckOrderFinished onPaySuccessAction);
  // The host's result text. An empty text, or one over kMaxPayResultBytes, changes nothing and
  // checks nothing (logged); otherwise the wait of the re-check loop drops to 30 s, the receipt is
  // stored where receipts are checked, and the orders are checked with the pay-success callback.
  void NimblyonPayBack(const std::string& param);
  static constexpr size_t kMaxPayResultBytes = 64 * 1024;
  // The plain check, or the check of the stored receipts (nothing sent and no callback without
  // one); loading and retry exactly when onFinished is given. No error callback.
  void NimblyCheckOrder(CheckOrderFinished onFinished);
  void CommonCheckOrder(CheckOrderFinished onFinished, bool showLoading);
  // Merges a check reply (everything only when success; the payment-open flag always), then onFinished.
  void NimblyDoCheckOrderResp(const std::shared_ptr<NimblyCheckOrderResp>& resp, std::function<void()> onFinished);
  // Reports each confirmed gift item of a successful check reply to the host's tracking; the
  // payment-open flag is taken from every reply.
  void NimblydoOnPayStatics(const std::shared_ptr<NimblyCheckOrderResp>& resp);
  // The pay cache's good id for a pay item id; the id itself when it is empty or unmapped.
  std::string NimblyGetPayItemMapID(const std::string& payID) const;
  // The re-check task, started and stopped by the name "CheckOrderLoop".
  plat::Routine CheckOrderLoop();
  static constexpr const char* kCheckOrderLoop = "CheckOrderLoop";
  void NimblyGetGiftList(std::function<void(const std::vector<std::shared_ptr<NimblyGiftItem>>&)> onFinished,
                         OnError onError);
  // The plain purchases (no retry) and the paid rename; the Init forms answer the pay cache at once.
  void NimblyInitBuySilver(OnFinished<::NimblyBuySilver> onFinished, OnError onError);
  void NimblyBuySilver(int32_t count, OnFinished<NimblyBuySilverResp> onFinished, OnError onError);
  void NimblyInitBuyPower(OnFinished<BuyResp> onFinished, OnError onError);
  void NimblyBuyPower(OnFinished<BuyResp> onFinished, OnError onError);
  // The cached player takes the reply's record only when changenameStatus is 0.
  void NimblyChangename(const std::string& modifiedname, OnFinished<NimblyChangeNicknameResp> onFinished, OnError onError);
  void NimblyBuySaodangling(int32_t count, std::function<void(bool)> onFinished, OnError onError);
  void NimblyBuyConsumeGood(const std::string& item, int32_t count, std::function<void(bool)> onFinished,
                            OnError onError);
  // Direct, under the host's login command (checked first); a failure is shown and ends in onError.
  void NimblyGenLogin(std::shared_ptr<NimblyGenLoginReq> req, OnFinished<UserLoginResponse> onFinished,
                      OnError onError);

  // ---- draws ----
  void InitLookFor(std::function<void(std::shared_ptr<NimblyLookForInitResp>)> onFinished, OnError onError);
  void DoLookFor(int32_t count, bool isSilverLookFor, std::function<void(std::shared_ptr<NimblyLookForResp>)> onFinished,
                 OnError onError);
  void DoHuntSoul(int32_t count, std::function<void(std::shared_ptr<NimblyHuntSoulResp>)> onFinished, OnError onError);
  void DoHuntHorse(int32_t count, std::function<void(std::shared_ptr<NimblyHuntHorseResp>)> onFinished,
                   OnError onError);

  // ---- chat and mail (src/api/NimblyHttpWrapperChatMail.cpp) ----
  // The polled chat: the caller's record goes out as it is, the reply comes back as it came.
  void NimblysyncChatInfo(std::shared_ptr<NimblySysChatReq> request,
                          std::function<void(std::shared_ptr<NimblyChatInfo>)> onFinished, OnError onError);
  void NimblydoChat(std::shared_ptr<NimblyDoChatReq> req,
                    std::function<void(std::shared_ptr<NimblyChatInfo>)> onFinished, OnError onError);
  // The main window's chat ticker (no loading indicator, no retry); the callback is required.
  void NimblysyncMainChatInfo(bool requireOne,
                              std::function<void(std::vector<std::shared_ptr<NimblyMainChatDetail>>)> onFinished,
                              OnError onError);
  // "RefreshMail": merges the mails, answers the cached mails that pass the mail filter.
  void NimblygetMailList(std::function<void(std::shared_ptr<NimblyPlayerMailInfo>)> onFinished, OnError onError);
  void NimblygetAllMailItem(std::shared_ptr<NimblyAllMailReq> req,
                            std::function<void(std::vector<std::shared_ptr<NimblyMailResult>>)> onFinished,
                            OnError onError);
  void NimblyclickMailAttachement(bool isPersonal, int64_t mailId, std::function<void(int32_t)> onFinished,
                                  OnError onError);
  // Calls back with the reply's list, or with none (nullopt) for a reply without a record.
  void NimblydeleteAllMail(
      std::shared_ptr<NimblyAllMailReq> req,
      std::function<void(std::optional<std::vector<std::shared_ptr<NimblyPlayerMailDetail>>>)> onFinished,
      OnError onError);
  void NimblydeleteOneMail(bool isPersonal, int64_t mailId,
                           std::function<void(std::shared_ptr<NimblyPlayerMailDetail>)> onFinished, OnError onError);
  void NimblyreadMail(bool isPersonal, int64_t mailId, std::function<void()> onFinished, OnError onError);
  // The mail filter of the list answer: hidden status, then the player or VIP level condition.
  bool NimblyMailShown(const NimblyPlayerMailDetail& mail) const;

  // ---- descendants (api/NimblyHttpWrapperDescendants.cpp) ----
  // Every sending operation here passes no error callback: a failure shows the standard alert and
  // onFinished is not called. A null request record sends nothing (a log line).
  // "initChildInfo": with onFinished, merges the reply into initDescendant (the reply itself becomes
  // it while no descendant is stored, else it is copied in) and calls back with the stored state;
  // without onFinished the reply is dropped.
  void NimblyInitDescendant(OnFinished<InitDescendant> onFinished);
  void NimblyForChildName(std::shared_ptr<SetNickNameReq> req, OnFinished<SetNickNameResp> onFinished);
  void NimblyApprenticeWujiang(std::shared_ptr<ApprenticWujiangReq> req, OnFinished<ApprenticWujiangResp> onFinished);
  // Sends nothing: one descendant into initDescendant (copied into the entry of its id, else
  // appended) and into its cached master's mentor record. Null does nothing.
  void NimblyUpdateDescendant(const std::shared_ptr<Descendant>& descendant);
  // Sends nothing: copies the book into initDescendant.trainInfo, or stores it there when none is
  // held. Null does nothing.
  void NimblyUpdateTrainBook(const std::shared_ptr<TrainBookInfo>& book);
  void NimblyTrainBook(std::shared_ptr<TrainBookReq> req, OnFinished<TrainBookResp> onFinished);
  void NimblyTrainBuyBook(std::shared_ptr<TrainBuyBookReq> req, OnFinished<TrainBuyBookResp> onFinished);
  void NimblySearchPartnerInfo(std::shared_ptr<SearchPartnerReq> req, OnFinished<SearchPartnerResp> onFinished);
  void NimblyFindPartneridInfo(std::shared_ptr<SearchPartnerReq> req, OnFinished<SearchPartnerResp> onFinished);
  void NimblyPostChildInfo(std::shared_ptr<PostChildInfoReq> req, OnFinished<PostChildInfoResp> onFinished);
  void NimblyDescendantMarriage(std::shared_ptr<MarriageReq> req, OnFinished<MarriageResp> onFinished);
  void NimblyRevokePostInfoInfo(std::shared_ptr<RevokeChildInfoReq> req, OnFinished<RevokeChildInfoResp> onFinished);
  void NimblyBuyChildPosCount(std::shared_ptr<BuyChildPosCountReq> req, OnFinished<BuyChildPosCountResp> onFinished);
  void NimblyBuyApprenticePosCount(std::shared_ptr<BuyApprenticePosCountReq> req,
                                   OnFinished<BuyChildPosCountResp> onFinished);
  void NimblyGraduateApprentice(std::shared_ptr<GraduateReq> req, OnFinished<GraduateResp> onFinished);

  // ---- country war and country tasks (api/NimblyHttpWrapperCountryWar.cpp) ----
  // The silent refreshes: no indicator, no retry, a failure only calls onError, "942" calls
  // nothing; the reply goes to onFinished unchanged. A null onFinished sends nothing.
  // The guarded refresh of one team or city: while the record's InRefresh is set, returns at once
  // without a request or callback; otherwise sets it and sends. The guard is released when the
  // request ends, whatever the outcome (before the callback runs; a "942", a reply without a record
  // and a reply after the holder is gone included), so the record can always be refreshed again.
  void SyncRefreshCountryWarFormation(std::shared_ptr<CountryWarFormation> formation,
                                      OnFinished<CountryWarFormation> onFinished, OnError onError);
  void SyncRefreshCountryWarCity(std::shared_ptr<CountryWarCity> city, OnFinished<CountryWarCity> onFinished,
                                 OnError onError);
  // The three window-level refreshes pass the queue's "request ended" notice on (called once after
  // the callbacks, for every outcome), so the caller can release its own in-flight flag.
  void SyncRefreshCountryWarWorldEvent(OnFinished<CountryWarRefreshWorldEventResp> onFinished, OnError onError,
                                       OnEnded onEnded = nullptr);
  void SyncRefreshCountryWarPersonEvent(OnFinished<CountryWarPersonEvent> onFinished, OnError onError,
                                        OnEnded onEnded = nullptr);
  void CountryWarRefresh(OnFinished<CountryWarRefreshResp> onFinished, OnError onError, OnEnded onEnded = nullptr);
  // The map and lobby actions (default flags; a null request record sends nothing and calls onError).
  void CountryWarDetailInfo(std::shared_ptr<CountryWarCityReq> req, OnFinished<CountryWarCityDetail> onFinished,
                            OnError onError);
  void CountryWarStartBattle(std::shared_ptr<CountryWarAttackReq> req, OnFinished<CountryWarStartBattleResp> onFinished,
                             OnError onError);
  void CountryWarStrike(std::shared_ptr<CountryWarAttackReq> req, OnFinished<CountryWarAttackResp> onFinished,
                        OnError onError);
  void CountryWarBattleEnd(std::shared_ptr<CountryWarBattleEndReq> req, OnFinished<CountryWarBattleEndResp> onFinished,
                           OnError onError);
  void ExecuteCountryWarPersonEvent(std::shared_ptr<CountryWarStartPersonEventReq> req,
                                    OnFinished<CountryWarStartPersonEventResp> onFinished, OnError onError);
  void CountryWarPersonEventBattleEnd(std::shared_ptr<CountryWarPersonEventEndReq> req,
                                      OnFinished<CountryWarBattleEndResp> onFinished, OnError onError);
  void CountryWarRankInfo(std::shared_ptr<CountryWarRankReq> req, OnFinished<CountryWarRankResp> onFinished,
                          OnError onError);
  void CountryWarFastRevive(std::shared_ptr<CountryWarFastReviveReq> req,
                            OnFinished<CountryWarFastReviveResp> onFinished, OnError onError);
  // Sends nothing: a new list, one entry per name held in the bag with a count above 0, in order.
  std::vector<std::shared_ptr<NimblyRewardItem>> CountryWarFightRewards(const std::vector<std::string>& boxIds) const;
  void CountryWarOpenFightBox(OnFinished<CountryWarOpenFightBoxResp> onFinished, OnError onError);
  void CountryWarFightRecords(OnFinished<CountryWarFightRecordResp> onFinished, OnError onError);
  // The country tasks: never offered for retry; the two initial reads pass no error callback.
  void NimblyInitContryDailyTaskInfo(OnFinished<NimblyInitCountryDailyTask> onFinished);
  void NimblyContryDailyTaskReward(const std::string& taskId, OnFinished<CountryDailyTaskResp> onFinished,
                                   OnError onError);
  void NimblyCountryDailyVitalityBoxreWard(const std::string& boxId,
                                           OnFinished<NimblyCountryDailyTaskVitalityRewardResp> onFinished,
                                           OnError onError);
  // accStr is the id as decimal text, a minus sign kept.
  void NimblyInitContryTaskInfo(int32_t countryID, OnFinished<NimblyInitCountryTaskVitalityBox> onFinished);
  void NimblyCountryTaskBoxReward(const std::string& boxId, OnFinished<NimblyCountryTaskRewardResp> onFinished,
                                  OnError onError);
  void NimblySingleTaskBoxReward(const std::string& boxId, OnFinished<NimblySingleTaskRewardResp> onFinished,
                                 OnError onError);

  // ---- daily tasks, sign-in, level-up, summon, free power (src/api/NimblyHttpWrapperDaily.cpp) ----
  // The task list of a type (-1 all, 2 types 0, 2 and 3, 1 type 1, others none): valid tasks,
  // finished first, then by the "sort" cell of "DailyTask".
  void NimblysyncDailyTask(int32_t taskType, std::function<void(std::shared_ptr<DailyTaskInfo>)> onFinished,
                           OnError onError);
  // The claim of a cached task's reward: (success, levelup). An uncached task sends nothing and
  // ends through onError.
  void NimblyclickDailyTaskReward(const std::string& taskId, std::function<void(bool, bool)> onFinished,
                                  OnError onError);
  void NimblygetVitalityBoxreWard(const std::string& boxId,
                                  std::function<void(std::shared_ptr<NimblyDailyTaskVitalityRewardResp>)> onFinished,
                                  OnError onError);
  void NimblyGetSignInitResp(std::function<void(std::shared_ptr<SignInitResp>)> onFinished, OnError onError);
  void NimblySignToday(int32_t day, std::function<void(bool)> onFinished, OnError onError);
  void NimblyGetTotalSignReward(std::function<void(bool)> onFinished, OnError onError);
  void NimblygetPlayerLevelUp(std::shared_ptr<ServerAccept> req,
                              std::function<void(std::shared_ptr<NimblyPlayerLevelUpInfo>)> onFinished,
                              OnError onError);
  void NimblyInitSummon(std::function<void(std::vector<std::shared_ptr<WuJiangBase>>)> onFinished, OnError onError);
  void NimblySummonWuJiang(const std::string& wuJiangName, std::function<void(bool)> onFinished, OnError onError);
  // The owned generals by free power, then level, both descending (a new list each call).
  std::vector<std::shared_ptr<WuJiangBase>> NimblyGetFreePowerWuJiangs() const;
  void NimblyInitFreePower(std::function<void(std::shared_ptr<NimblyFreePowerResp>)> onFinished, OnError onError);
  void NimblyGetFreePower(int32_t id, const std::string& wuJiangName, int32_t clickCount,
                          std::function<void(std::shared_ptr<NimblyGetFreePowerResp>)> onFinished, OnError onError);
  // ---- fight souls and general reads (api/NimblyHttpWrapperFightSouls.cpp) ----
  // The summed fight value of the formation's cached generals; names not cached add nothing.
  int64_t NimblyGetFormationFight(const ::NimblyFormation& formation) const;
  // Sorts the cached soul list itself, then answers its elements in that order.
  std::vector<std::shared_ptr<FightSoulItem>> NimblycheckFightSouls();
  // The cached souls without the experience souls (type 6).
  int32_t NimblyNimblyFightSoulCount() const;
  // The cached souls of that type, star and subType, experience souls included.
  int32_t NimblyNimblyFightSoulCount(int32_t type, int32_t star, int32_t subType) const;
  // Whether a cached soul is of an element kind (1 to 5) that the general does not yet wear.
  bool NimblyExistCanEquipFightSoul(const std::vector<int32_t>& equipedSoulTypes) const;
  // The cached potion list itself.
  const std::vector<std::shared_ptr<NimblyYaoShuiItem>>& NimblyGetYaoShuis() const;
  void NimblyEquipFightSoul(const std::string& wuJiang, int32_t pos, int32_t soulId,
                            std::function<void(bool)> onFinished, OnError onError);
  void NimblyUnloadFightSoul(const std::string& wuJiang, int32_t pos, std::function<void(bool)> onFinished,
                             OnError onError);
  void NimblyequipFightSoulOne(const std::string& wuJiang, std::function<void(bool)> onFinished, OnError onError);
  void NimblyunloadFightSoulOne(const std::string& wuJiang, std::function<void(bool)> onFinished, OnError onError);
  void NimblyautoEatFightSoulExp(
      const std::string& wuJiang, int32_t pos,
      std::function<void(bool success, bool isLevelup, const std::vector<std::shared_ptr<FightSoulItem>>&)> onFinished,
      OnError onError);
  void NimblyeatFightSoulExp(
      const std::string& wuJiang, int32_t pos, int32_t star,
      std::function<void(bool success, bool isLevelup, std::shared_ptr<FightSoulItem>)> onFinished, OnError onError);
  void NimblyeatFightSoul(const std::string& wuJiang, int32_t pos, const std::vector<int32_t>& eatIds,
                          std::function<void(bool success, bool isLevelup)> onFinished, OnError onError);

  // ---- escort and tower (api/NimblyHttpWrapperEscortTower.cpp) ----
  // The cached escort state, escort kinds and robbing formation themselves.
  std::shared_ptr<NimblyHuBaoResp> NimblyGetHuBaoResp() const;
  const std::vector<std::shared_ptr<NimblyHuSongItem>>& NimblyGetHuSongItems() const;
  std::shared_ptr<::NimblyFormation> NimblyHuBaoFormation() const;
  // Whether the general is out on an escort: in the formation of a slot whose status is not 0.
  bool NimblyHuBaoWuJiangExist(const std::string& wuJiangName) const;
  // The wise-skill ids of every cached slot's formation, slot after slot, duplicates kept.
  std::vector<std::string> NimblyGetHubaoItemsWiseskillIds() const;
  // Calls back with the cached escort state (not the reply).
  void NimblyLoadHuBao(std::function<void(std::shared_ptr<NimblyHuBaoResp>)> onFinished, OnError onError);
  // A reply with success false merges nothing and calls nothing back.
  void NimblyStartHuSong(std::shared_ptr<NimblyStartHuSongReq> req, std::function<void(bool)> onFinished,
                         OnError onError);
  void NimblyGetHuBaoReward(int32_t pos, std::function<void(std::shared_ptr<NimblyHuBaoRewardResp>)> onFinished,
                            OnError onError);
  void NimblyHuBaoSearch(const std::string& playerId,
                         std::function<void(std::shared_ptr<NimblyHuBaoSearchResp>)> onFinished, OnError onError);
  void NimblyHuBaoBattleEnd(const std::string& playerId, bool isWin,
                            std::function<void(std::shared_ptr<NimblyHuBaoBattleEndResp>)> onFinished,
                            OnError onError);
  void NimblyGetRobRecords(int32_t count, std::function<void(std::shared_ptr<NimblyRobRecordResp>)> onFinished,
                           OnError onError);
  std::shared_ptr<NimblyTongTianInfo> NimblyGetTongTianInfo() const;
  // The first cached floor with that id, or null.
  std::shared_ptr<NimblyTongTianFloorItem> NimblyGetTongTianFloorItem(int32_t floorID) const;
  // Sends nothing: the tower's formation-window data from the caches, delivered inside the call.
  void NimblyTongTianFormation(std::function<void(std::shared_ptr<FormationResp<TongTianWuJiangEx>>)> onFinished,
                               OnError onError);
  void NimblyResetTongTian(std::function<void()> onFinished, OnError onError);
  void NimblyTongTianBattleEnd(std::shared_ptr<NimblyTongTianBattleEndReq> req,
                               std::function<void(std::shared_ptr<TongTianBattleEndRespEx>)> onFinished,
                               OnError onError);
  void NimblyTongTianSaoDang(std::function<void(std::shared_ptr<NimblyTongTianSaoDangResp>)> onFinished,
                             OnError onError);
  void NimblyTongTianChongFeng(std::function<void(std::shared_ptr<NimblyTongTianChongFengResp>)> onFinished,
                               OnError onError);

  // ---- eight-trigram battle end and best-of-three arena (api/NimblyHttpWrapperWangZhe.cpp) ----
  void NimblyBaZhenTuBattleEnd(std::shared_ptr<NimblyBaZhenTuBattleEndReq> req,
                               std::function<void(std::shared_ptr<NimblyBattleEndRespExt>)> onFinished,
                               OnError onError);
  // Merges the whole reply; calls back with its inner result.
  void NimblyBaZhenTuSaoDang(int32_t curLayer, int32_t guanQiaId,
                             std::function<void(std::shared_ptr<NimblyBattleEndResp>)> onFinished, OnError onError);
  // A new copy of the cached arena record (the reward table shared), never the cached instance.
  std::shared_ptr<NimblyWangZhePB> NimblyGetWangZheInfo() const;
  float NimblyWangZheNextFightTime() const;
  void NimblywangzheChangeFormation(const std::vector<std::shared_ptr<::NimblyFormation>>& formations,
                                    std::function<void(bool)> onFinished, OnError onError);
  void NimblyLoadWangZheRank(std::function<void(int32_t)> onFinished, OnError onError);
  void NimblyBuyWangZheCount(std::function<void(bool)> onFinished, OnError onError);
  void NimblyWangZheResetCD(std::function<void(bool)> onFinished, OnError onError);
  // Without changed the request carries an empty formation list whatever is passed.
  void NimblyLoadOpp(const std::vector<std::shared_ptr<::NimblyFormation>>& formations, bool changed,
                     std::function<void(std::shared_ptr<NimblySelectWangZheOppResp>)> onFinished, OnError onError);
  // Merges nothing, not even changed formations; the reply holds one battle set-up per round.
  void NimblyStartWangZheBattle(const std::string& oppId, const std::vector<std::shared_ptr<::NimblyFormation>>& formations,
                                bool changed, std::function<void(std::shared_ptr<NimblyWangZheBattleResp>)> onFinished,
                                OnError onError);
  // Merges the arena counters; does not set isInited.
  void NimblyWangZheBattleEnd(const std::string& oppId, int32_t winCount, int32_t loseCount,
                              const std::vector<std::shared_ptr<NimblyHurtRecord>>& hurtRecords,
                              std::function<void(std::shared_ptr<NimblyWangZheBattleEndResp>)> onFinished,
                              OnError onError);
  // An empty reply merges nothing and still calls back.
  void NimblyPVPChangeFormation(const std::vector<std::string>& wuJiangs, const std::vector<std::string>& wiseSkillIds,
                                std::function<void()> onFinished, OnError onError);

  // ---- roulette, limited general and rank rewards (api/NimblyHttpWrapperRoulette.cpp) ----
  // The init calls back with the cached activity record; a refresh or spin reply handed back
  // carries the cached record as its resp. Every one of these needs onFinished.
  void NimblyInitRoulette(OnFinished<NimblyRouletteResp> onFinished, OnError onError);
  void NimblyRefreshRoulette(OnFinished<NimblyRouletteRefreshResp> onFinished, OnError onError);
  void NimblyStartRoulette(bool isOne, OnFinished<NimblyStartRouletteResp> onFinished, OnError onError);
  void NimblyRewardRoulette(int32_t rouletteCount, OnFinished<NimblyRewardRouletteResp> onFinished, OnError onError);
  void NimblyInitLimitWuJiang(OnFinished<NimblyLimitWuJiangResp> onFinished, OnError onError);
  // Broadcasts the player-changed event after the merges, before the callback.
  void NimblyStartLimitWuJiang(bool isOne, OnFinished<NimblyStartLimitWuJiangResp> onFinished, OnError onError);
  void NimblyRewardLimitWuJiang(int32_t limitWuJiangCount, OnFinished<NimblyRewardLimitWuJiangResp> onFinished,
                                OnError onError);
  // Types 1 (roulette), 2 (limited general) and 3 (dice board) answer from their cached bands once
  // loaded, with the activity record's rank; other types ask on every call. No error callback.
  void NimblyCheckRankReward(int32_t rankRewardType, OnFinished<NimblyCheckRewardResp> onFinished);

  // ---- GuoGuan (api/NimblyHttpWrapperGuoGuan.cpp) ----
  // A failure shows the alert; only the info check and the battle end's report let the caller hear
  // of it (once the alert is confirmed), the others leave the caller hearing nothing.
  void NimblyCheckGuoGuanInfo(OnFinished<NimblyGuoGuanInitInfo> onFinished, OnError onError = nullptr);
  void NimblyGuoGuanReward(OnFinished<NimblyRewardGuoGuanResp> onFinished);
  // Calls back with the cached run record that the reply was copied into.
  void NimblyResetGuoGuan(std::shared_ptr<ResetGuoGuanGuanQiaReq> req, OnFinished<NimblyGuoGuanInfo> onFinished);
  // The gate reward table, its rank the normal run's current gate plus one on every call.
  void NimblyCheckGuoGuanRewards(OnFinished<NimblyCheckRewardResp> onFinished);
  // The battle-end window passes an error callback so that it can still offer its way back.
  void NimblyGuoGuanBattleEnd(std::shared_ptr<NimblyGuoGuanBattleEndReq> req,
                              OnFinished<NimblyGuoGuanBattleEndResp> onFinished, OnError onError = nullptr);
  // Local: the generals (the living first) and the stored formation minus the fallen of the run.
  void NimblyGuoGuanFormation(int32_t current,
                              std::function<void(std::shared_ptr<FormationResp<TongTianWuJiangEx>>)> onFinished,
                              OnError onError);
  void NimblyresetGuoGuanWuJiang(const std::vector<std::string>& formation);
  void NimblyresetGuoGuanWuJiang(const std::vector<std::string>& formation, const std::vector<std::string>& wiseSkillIds);
  const std::vector<std::string>& NimblyGetGuoGuanWiseSKillIds() const;

  // ---- channel logins (api/NimblyHttpWrapperChannelLogin.cpp) ----
  // Direct to the login server, no retry, outside the queue; the reply is handed back unmerged.
  void NimblyTolvarLogin(std::shared_ptr<NimblyTolvarLoginRequest> req, OnFinished<UserLoginResponse> onFinished,
                         OnError onError);
  void NimblyPimloLogin(std::shared_ptr<NimblyPIMLOLoginReq> req, OnFinished<UserLoginResponse> onFinished,
                        OnError onError);
  void NimblyZephLogin(std::shared_ptr<NimblyGameZephLoginReq> req, OnFinished<UserLoginResponse> onFinished,
                       OnError onError);
  void NimblyQuilloLogin(std::shared_ptr<NimblyQuilloLoginRequest> req, OnFinished<UserLoginResponse> onFinished,
                         OnError onError);
  void NimblyMervoLogin(std::shared_ptr<NimblyQuilloLoginRequest> req, OnFinished<UserLoginResponse> onFinished,
                        OnError onError);
  void NimblyHextorLogin(std::shared_ptr<NimblyQuilloLoginRequest> req, OnFinished<UserLoginResponse> onFinished,
                         OnError onError);
  void NimblyBraskLogin(std::shared_ptr<NimblyQuilloLoginRequest> req, OnFinished<UserLoginResponse> onFinished,
                        OnError onError);

  // ---- general detail, growth, equipment and skills (api/NimblyHttpWrapperGenerals.cpp) ----
  // Cache first: the detail window's record around the general's cached full record (the owned
  // generals sorted with the formation's first). An empty name means the first general of the
  // cached main formation; with none there, nothing is sent and onError runs.
  void NimblyLoadInitWuJiangDetail(const std::string& wuJiangName, OnFinished<NimblyWuJiangInitResp> onFinished,
                                   OnError onError);
  // Cache first: the general's cached full record; the name is sent as it is.
  void NimblyLoadWuJiangDetail(const std::string& wuJiangName, OnFinished<NimblyWuJiang> onFinished,
                               OnError onError);
  // A refused page (success false) merges nothing and calls nothing.
  void NimblyInitSworn(const std::string& wuJiangName, OnFinished<InitSwornResp> onFinished, OnError onError);
  // Star-up, awakening and activation call back with breakupStatus.
  void NimblyWuJiangStarup(const std::string& wuJiangName, int32_t star, std::function<void(int32_t)> onFinished,
                           OnError onError);
  void NimblyWuJiangAwakeUp(const std::string& wuJiangName, std::function<void(int32_t)> onFinished, OnError onError);
  void NimblyWuJiangActiveUp(const std::string& wuJiangName, std::function<void(int32_t)> onFinished, OnError onError);
  // The level-ups call back with status; a potion returned with a count below 1 leaves the bag.
  void NimblyWuJiangLevelup(const std::string& wuJiangName, int32_t level, int32_t yaoshuiID,
                            std::function<void(int32_t)> onFinished, OnError onError);
  void NimblyWuJiangLevelupOnce(const std::string& wuJiangName, std::function<void(int32_t)> onFinished,
                                OnError onError);
  void NimblyWuJiangAutoLevelup(const std::string& wuJiangName, std::function<void(int32_t)> onFinished,
                                OnError onError);
  void NimblyUpgradeWuJiangKillLevel(const std::string& name, OnFinished<NimblyUpgradeWuJiangKillResp> onFinished,
                                     OnError onError);
  void NimblyUseWuJiangKillItem(const std::string& wuJiangName, int32_t id, std::function<void(int32_t)> onFinished,
                                OnError onError);
  void NimblyEquipBreakup(const std::string& owner, int32_t equipType, int32_t breakLevel,
                          std::function<void(int32_t)> onFinished, OnError onError);
  void NimblyAllEquipBreakup(const std::string& owner, std::function<void(int32_t)> onFinished, OnError onError);
  void NimblyLevelupEquip(const std::string& owner, int32_t level, int32_t equipType,
                          std::function<void(int32_t)> onFinished, OnError onError);
  // The automatic and all-slot level-ups call back with the reply's inner result.
  void NimblyAutoLevelupEquip(const std::string& owner, int32_t level, int32_t equipType,
                              OnFinished<NimblyEquipAutoLevelupResp> onFinished, OnError onError);
  void NimblyAllLevelupEquip(const std::string& owner, OnFinished<NimblyEquipAutoLevelupResp> onFinished,
                             OnError onError);
  void NimblyAutoLevelupAllEquip(const std::string& owner, OnFinished<NimblyEquipAutoLevelupResp> onFinished,
                                 OnError onError);
  void NimblySkillBreakup(const std::string& owner, int32_t breakLevel, int32_t type,
                          std::function<void(int32_t)> onFinished, OnError onError);
  void NimblySkillLevelup(bool isAuto, const std::string& owner, int32_t level, int32_t type,
                          std::function<void(int32_t)> onFinished, OnError onError);
  void NimblyResetSkillNum(std::function<void(bool)> onFinished, OnError onError);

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
