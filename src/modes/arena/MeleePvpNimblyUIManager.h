#pragma once
// The season melee arena's main window "ui_win_meleepvp" (group "MeleePvp", the fourth tab of the
// arena tab bar; no shadow, currency bar hidden), over the scene "pvpnew" (its assets cached in
// "MeleePvpScene"). Every opening asks "InitMeleePvp" (a failure ends the opening and goes back one
// window); the window shows the season's grade, score, attempts, today's fights with the daily
// chest, the formation rules and the countdowns, and leads to the rules, the store, the ranking,
// the season rewards and the declaration.
//
// The countdowns (WindowCountdown routines, one of each per window, restarted on every enabling and
// stopped with the window): "RefreshTime" lowers the season's times by whole real seconds;
// "NextJoinShowTime", "NextRecoverShowTime" and "FightShowTime" show the opening, the recovery and
// the fight's time left, each asking "RefreshMeleePVP" once when its time runs out.
//
// The window's WidgetLists: labels 0 leaveCount, 1 nextRecoverTime, 2 totalWinCount,
// 3 todayBattleCount, 4 fightCount, 5 gradeUpExp, 6 wujiangcount, 7 leaveTime, 8 nextJoinTime,
// 9 getAllScore, 10 getAllPower, 11 winCount; sprites 0 thumbBattleCount, 1 thumbScore (both
// filled), 2 gradeIcon, 3 rewardIcon, 4 beforeIcon, 5 nextIcon; objects 0 the matching pane, 1 the
// opponent pane, 2 recoverObj, 3 nextJoinTimeObj, 4 resultObj, 5 gradeUpObj, 6 stopHostingFightObj,
// 7 the match button, 8 the automatic-fight button, 9 the daily chest row, 10 the limit list,
// 11 the opponent card, 12 to 16 the five opponent general rows; effects 0 todayRewardFx,
// 1 gradeupFx; objects2 the opponent's three wise-skill cells, objects3 its boss cell. Handlers by
// widget name: CloseBtn, Rule, StoreBtn, Rankbtn, Reward, FightDec, ResultSure, upgradeStretch,
// matchBtn, changeFormation (a new opponent), fight, HostingFightBtn, CancelHostingFight.
//
// The matched opponent: its card (name with the zone, level, rank, fight), its generals standing
// in the scene by the layout table (MeleeSlot) with a general row under each, its wise skills and
// boss; the generals speak the opponent's declaration in turn ("RandomSay", one per window: the
// first a second after the opponent is shown, then at most one every SayDeltaTime seconds of real
// time), in the bubble of their side over their heads.
//
// Automatic fights (MeleePvpHosting.cpp): the automatic-fight button opens the set-up window
// "ui_win_MeleePvpHostingFight" [the start action `OnHostingFight`, attempts left + 1, refreshes
// used, refreshes allowed, `sliverCostList`]; the task "WaitForFight" then matches, opens the search
// window "ui_win_MatchingOpp" [`ShowTips`], judges the opponent (`searchFightLimit` x `myFight`
// against the opponent's generals' sum, in single precision), buys other opponents within
// `HostingRefreshCount`, counts down by event 149 (3, 2, 1, 0 a second apart) and a second after
// the 0 starts the fight with the melee team. While a step runs (`inRefresh`), refusals go to the
// stop dialog `ShowTips` instead of the floating hint. Every opening ends with the task
// "HostingRefreshOpp", which resumes a running series; the series ends with the summary
// "ui_win_HostingFightSummary" [rank, score] once fights were started.
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "modes/arena/MeleeRows.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Arena.h"
#include "ui/WiseSkillDisplayNimblyUIManager.h"

class NimblyMainDialogManager;
class NimblyPVPBottomView;
class NimblyPVPOponentItem;
class NimblyPVPOpponentWuJiangItem;
class UI3DFX;
struct NimblyRankPlayerInfo;

class MeleePvpNimblyUIManager : public WiseSkillDisplayNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_meleepvp";
  static constexpr const char* kGroup = "MeleePvp";
  static constexpr const char* kScene = "pvpnew";
  static constexpr const char* kSceneGroup = "MeleePvpScene";
  static constexpr const char* kCameraName = "MeleePvpCam";
  static constexpr int32_t kRuleType = 19;  // the rule view's melee text
  static constexpr const char* kStoreWindow = "ui_win_store";
  static constexpr const char* kStoreType = "jf";
  static constexpr const char* kRankWindow = "ui_win_MeleePvpRank";
  static constexpr const char* kRewardWindow = "ui_win_MeleePvpRankReward";
  static constexpr const char* kDeclarationWindow = "ui_win_meleedec";
  // The countdown routines.
  static constexpr const char* kRefreshTime = "RefreshTime";
  static constexpr const char* kNextJoin = "NextJoinShowTime";
  static constexpr const char* kNextRecover = "NextRecoverShowTime";
  static constexpr const char* kFightShow = "FightShowTime";
  // The daily chest's sprites: closed, ready, claimed.
  static constexpr const char* kChestClosed = "ui_com_baoxiang3";
  static constexpr const char* kChestReady = "ui_com_baoxiang3_2";
  static constexpr const char* kChestClaimed = "ui_com_baoxiang3_3";
  static constexpr const char* kMatchOn = "ui_zd_btn01";
  static constexpr const char* kMatchOff = "ui_zd_btn02";
  static constexpr const char* kFormationWindow = "ui_win_MeleePvpFormation";
  static constexpr const char* kLauncherWindow = "ui_win_BattleTemp";
  static constexpr const char* kSilverIcon = "ui_main_yinbi";

  // Where the opponent's i-th general of n stands: position, facing (y degrees), scale, the
  // general row's x offset and the bubble's side.
  struct MeleeSlot {
    plat::Vec3 pos;
    float facing = 0;
    float scale = 0;
    float rowX = 0;
    bool left = true;
  };
  // The slot of general i of n (n 1 to 5, i below n); null otherwise.
  static const MeleeSlot* Slot(size_t n, size_t i);
  static constexpr plat::Vec3 kParking{-100, 0, 0};
  static constexpr size_t kRows = 5;
  // The speech bubbles: the task's name, the seconds between bubbles, the anchors of the two sides
  // and how far above the general's height they sit.
  static constexpr const char* kRandomSay = "RandomSay";
  static constexpr float SayDeltaTime = 5.0f;
  static constexpr const char* kBubbleLeft = "ui_item_maindialogleft";
  static constexpr const char* kBubbleRight = "ui_item_maindialogright";
  static constexpr float kHeadHeight = 2.75f;

  MeleePvpNimblyUIManager() = default;
  explicit MeleePvpNimblyUIManager(FromTemplate t) : WiseSkillDisplayNimblyUIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyInitMeleePvpInfo> initMeleePvpInfo;
  std::shared_ptr<NimblyMeleePvpInfo> currentMeleePvpInfo;
  std::shared_ptr<NimblyMeleePVPPlayerInfo> opponent;
  plat::LiveRef<plat::ui::Label> leaveCount, nextRecoverTime, totalWinCount, todayBattleCount, fightCount, gradeUpExp,
      wujiangcount, leaveTime, nextJoinTime, getAllScore, getAllPower, winCount;
  plat::LiveRef<plat::ui::Sprite> thumbBattleCount, thumbScore, gradeIcon, rewardIcon, beforeIcon, nextIcon;
  plat::LiveRef<plat::SceneObject> matchObj, opponentObj, recoverObj, nextJoinTimeObj, resultObj, gradeUpObj,
      stopHostingFightObj, matchButton, hostingFightBtn;
  plat::LiveRef<NimblyMeleeDailyRewardProp> todayReward;
  plat::LiveRef<NimblyMeleeFormationLimitList> limitList;
  plat::LiveRef<UI3DFX> todayRewardFx, gradeupFx;
  plat::LiveRef<plat::SceneObject> bottomView, ruleObj, receivedObj, cameraObj;
  std::set<std::string> loadingModelName;  // generals whose models are on their way
  std::vector<plat::LiveRef<plat::SceneObject>> showWuJiangs;  // the opponent's models on show
  std::vector<std::string> showWuJiangNames;  // the general of each model on show
  double lastSayTime = 0;  // real time of the last speech bubble
  plat::LiveRef<NimblyPVPOponentItem> oppCard;
  std::array<plat::LiveRef<NimblyPVPOpponentWuJiangItem>, kRows> oppWuJiangs;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // ---- operations ----
  void NimblyBindValue();
  void NimblyLoadMeleePvpInfo(const std::shared_ptr<NimblyMeleePvpInfo>& info);
  void NimblyCheckMatchStatus();
  void NimblyLoadTodayReward();
  NimblyMeleePvpRewardItemPtr TodayRewaderItem() const;
  void NimblyClickTodayReward(const NimblyMeleePvpRewardItemPtr& row);
  void NimblyShowAllEndReward();
  void NimblyShowGradeUp();
  // "RefreshMeleePVP": the reply becomes the shown state.
  void NimblyRefreshMeleePVP();
  // The button's collider, sprite and first label's colours by `enable` (the collider also on with
  // forceEnabled).
  static void NimblySetButtonEnabled(plat::SceneObject* button, bool enable, const std::string& enableSprite,
                                     const std::string& disableSprite, bool forceEnabled = false);
  // A remaining time in milliseconds as "{0}:{1}:{2}": whole hours (beyond 24 too), minutes and
  // seconds, at least two digits each; 0 or below is "00:00:00".
  static std::string TimeText(int64_t ms);
  // Today's fights as shown (the fought number at most the needed one) and the bar's share (full
  // when more were fought or nothing is needed).
  static std::string TodayText(int32_t fought, int32_t need);
  static float TodayShare(int32_t fought, int32_t need);
  // The chest's sprite by today's fights and the claim state.
  static const char* ChestSprite(int32_t fought, int32_t need, int32_t rewardStatus);
  void NimblyShowScene();
  // Destroys every child of the 3D root but the scene ("scene_..."), the last first.
  static void NimblyClearWuJiangs();
  // The matched opponent: the panes for the state, then (for a matched state) the opponent's
  // card, models and rows, the speech task restarted, its wise skills and boss.
  void NimblyShowOpponents(const std::shared_ptr<NimblyMeleePVPPlayerInfo>& opp);
  // The card's record: a copy of the opponent's player and its rank (null without a player).
  static std::shared_ptr<NimblyRankPlayerInfo> NimblyMeleePlayerInfo(const NimblyMeleePVPPlayerInfo& opp);
  // The opponent's generals (at most five) placed by the layout table, row i moved to its offset,
  // shown and bound; rows past the generals hidden; a general whose model is on its way (and its
  // row) is left alone.
  void NimblyLoadWuJiangs(const std::vector<std::shared_ptr<NimblyPlayerWuJiangInfo>>& generals);
  void NimblyLoad3D(const std::shared_ptr<NimblyPlayerWuJiangInfo>& general, bool isLeft, plat::Vec3 position,
                    plat::Vec3 rotation, plat::Vec3 scale);
  // The head anchor of a model: the bubble side's asset on the arena camera, kHeadHeight above
  // the general's height.
  void NimblyShowWuJiangName(plat::SceneObject* model, const std::string& name, bool isLeft, float height);

  // ---- speech ----
  void StartRandomSay();
  void StopRandomSay();
  plat::Routine RandomSay();
  // A speaker picked by the dialogue service among the names, said; nothing without a pick.
  void NimblyFirstSay(NimblyMainDialogManager* dialog, const std::vector<std::string>& names);
  // The general's "actor" title and the opponent's declaration (as plain text).
  void NimblySay(const std::string& name);
  // Nothing for a model not on show or empty content; else the model's earlier texts cleared and
  // the bubble [showName, content] added.
  void NimblySay(const std::string& name, const std::string& showName, const std::string& content);
  // The names of the models on show, in their order.
  std::vector<std::string> ShownNames() const;
  plat::SceneObject* ShownModel(const std::string& name) const;
  // The first action bound as animation 1 (fade 0.1) and played; nothing without actions.
  static void NimblyDoAni(plat::SceneObject* model, const std::vector<std::string>& actions);

  // ---- the countdowns ----
  void StartCountdowns();
  void StopCountdowns();
  void StartNextJoin();
  void StartNextRecover();
  void StartFightShow();

  // ---- handlers ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnStoreBtnNimblyClick(plat::SceneObject* sender);
  void OnRankbtnNimblyClick(plat::SceneObject* sender);
  void OnRewardNimblyClick(plat::SceneObject* sender);
  void OnFightDecNimblyClick(plat::SceneObject* sender);
  void OnResultSureNimblyClick(plat::SceneObject* sender);
  void OnupgradeStretchNimblyClick(plat::SceneObject* sender);
  // Refused with "MeleeCountNotenough" before the opening or without attempts; else "MeleePVPJoin":
  // the reply's state and fight time taken, a match shown, any other status told by
  // "MeleePVPJoinStatus_" + status.
  void OnmatchBtnNimblyClick(plat::SceneObject* sender);
  // A new opponent for silver, after the price dialog.
  void OnchangeFormationNimblyClick(plat::SceneObject* sender);
  // Refused with "meleePVP_RefreshNoCount" when every refresh is used; with `bShowBuyCount` the
  // price dialog first; refused with "meleePVP_RefreshNotEnoughsilver" for too little silver; else
  // "RefreshMeleePVPOPP " and then "RefreshMeleePVP".
  void ChangeFormation(bool bShowBuyCount);
  void NimblyMeleePVPRefreshOPP();
  // The melee formation window over this one, its fight button leading to NimblyOnFormationFight;
  // nothing without an opponent.
  void OnfightNimblyClick(plat::SceneObject* sender);
  // [general names, wise-skill ids]: "MeleeStartBattle" with the main formation's boss; status 0
  // goes behind the loading screen one window back and on to the battle launcher, 7 goes back one
  // window and refreshes, others are told by "meleeBattleStatus_" + status.
  void NimblyOnFormationFight(const plat::ValueArray& pars);
  const UIHandlers& Handlers() const override;

  // ---- automatic fights ----
  static constexpr const char* kHostingSetupWindow = "ui_win_MeleePvpHostingFight";
  static constexpr const char* kMatchingWindow = "ui_win_MatchingOpp";
  static constexpr const char* kHostingSummaryWindow = "ui_win_HostingFightSummary";
  static constexpr const char* kWaitTask = "WaitForFight";
  static constexpr const char* kResumeTask = "HostingRefreshOpp";
  static constexpr int32_t kCountdownFrom = 3;
  bool inRefresh = false;  // a step of the series is under way: refusals go to the stop dialog
  // A refusal's text (by key): the stop dialog while a step is under way, else the floating hint.
  void ReportRefusal(const std::string& key);
  void OnHostingFightBtnNimblyClick(plat::SceneObject* sender);
  // Stops and restarts the task "WaitForFight".
  void OnHostingFight();
  void OnCancelHostingFightNimblyClick(plat::SceneObject* sender);
  // The stop dialog: an empty text stops at once, any other the warning whose "sure" stops.
  void ShowTips(const std::string& tips);
  // Ends a running series: back to this window when another is on top, the task stopped, then the
  // summary when fights were started, else the series cleared.
  void StopHostingFight();
  // The failure action of the arena's requests: "hostingFight_stopTips2" while a series runs.
  void HostingFightError();
  // Opens the summary over the current window when the series is over with fights; whether it did.
  bool CheckHostingFightSummary();
  // The fight value of the shown opponent: the sum of its generals' fights.
  int64_t OppFight() const;

  static void RegisterWindowType();

 private:
  bool Running() const;
  // The head texts of the models on show dropped and the models forgotten.
  void ClearShown();
  void OpenRewardWindow();
  // The summary over the main window with the current rank and score.
  void ShowHostingSummary(plat::SceneObject* over);
  void FinishStop();
  static plat::Routine WaitForFight(plat::LiveRef<MeleePvpNimblyUIManager> self);
  static plat::Routine HostingRefreshOpp(plat::LiveRef<MeleePvpNimblyUIManager> self);
};
