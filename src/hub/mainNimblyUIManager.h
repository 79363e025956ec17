#pragma once
// The main window "ui_win_main": the hub of the game, the first window after a zone has been
// entered and the bottom of the window stack. It shows the player bar (level, experience, name,
// VIP level, silver, gold, stamina, head, top fight value), loads the main sync each time it is
// initialised, waits for the background-download prompt when the player's level asks for it,
// reports the game entry to the host once per login, runs the one-shot popups and the popup chain
// "DoChangeWindow", refreshes the stamina, and answers its click handlers.
//
// Its widgets come from the asset's WidgetLists by position: labels, sliders, sprites, effects
// (UI3DFX slots), bars (the button bars' objects) and objects; some are found by path.
//
// What lives in subsystems not reached from here (story dialogues, the battle loading screen, the
// chat window, a few feature states and fetches) goes through MainWindowSeams, a state object that
// start-up fills and tests reset. The unlock pass of the button bars and the next-unlock hint live
// in MainFeatureGates.cpp, the hint dots, event buttons and their clocks in MainHints.cpp, the
// generals scene and the chat preview in MainScene.cpp.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "core/BoxedAction.h"
#include "ui/BaseNimblyUIManager.h"

namespace plat::ui {
class Label;
class Slider;
class Sprite;
}  // namespace plat::ui
class UI3DFX;
struct NimblyMainPBResponse;
struct NimblyPlayerInfo;
struct NimblySysInfo;
struct NimblyFormation;
struct CreateRoleRewardResp;
struct NimblyConditionGiftResp;
struct NimblyMainChatDetail;
class NimblyObjectPicker;
namespace plat {
class Camera;
}

struct MainWindowSeams {
  // The story dialogue of a key with the player's general; it plays once per player and otherwise
  // finishes at once. Unset: NimblyUIDialog::Debate, or at once without a dialogue view.
  std::function<void(const std::string& key, const std::string& general, std::function<void()> onFinished)> debate;
  // The battle loading screen that offers the background download (NimblyBattleLoading).
  std::function<void()> battleLoadingShow;
  std::function<void()> battleLoadingHide;
  // The chat window loads its channels (NimblyChatWindow::NimblyInitChatInfo).
  std::function<void()> initChatInfo;
  // The free stamina event is open (NimblyFreePowerHint). Unset: closed.
  std::function<bool()> freePowerOpen;
  // The timed boss is open (NimblyLimitBossResp::NimblyTimesUp). Unset: closed.
  std::function<bool()> limitBossOpen;
  // The silver purchase may open; shows its own refusal (NimblyCheckStatusHelper). Unset: it may.
  std::function<bool()> checkAddSilver;
  // The conquest configuration and the activity stage state, cached or fetched; the callback
  // tells whether they arrived non-empty. Unset: nothing arrives.
  std::function<void(std::function<void(bool nonEmpty)>)> conquerConfig;
  std::function<void(std::function<void(bool nonEmpty)>)> activityPve;
  // "InitLegion": whether the player is a member, and the reply's parts for the two windows.
  struct LegionAnswer {
    bool isLegion = false;
    plat::Value legionInfo;
    plat::Value addLegion;
    int64_t remainingTime = 0;
  };
  std::function<void(std::function<void(const LegionAnswer&)>)> initLegion;
  // The tutorial has a current step (NimblyNewGuideController::canGuide); the bottom bar slides in
  // at once and calls back when it is in (unset: the bar's ButtonList::DirectSlideIn).
  std::function<bool()> canGuide;
  std::function<void(std::function<void()>)> slideInBottom;
  // Makes the model of a general of the main city (unset: ModelWrapper::CreateModel3D, camp Red,
  // for a window); null when it cannot be made.
  std::function<plat::SceneObject*(const std::string& name)> createModel;
  // A tutorial hint is showing (NimblyNewGuideController::IsHinting); the chat window is in its
  // main-window mode (NimblyChatWindow::isMain). Unset: no.
  std::function<bool()> guideHinting;
  std::function<bool()> chatIsMain;
  // The chat window's side-panel button was just used (NimblyChatWindow::ClickFloatBtn). Unset: no.
  std::function<bool()> chatFloatClicked;

  static MainWindowSeams& Current();
  static void Reset();
};

class mainNimblyUIManager : public BaseNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_main";
  static constexpr const char* kGroup = "Main";
  static constexpr int32_t Stand = 1;
  static constexpr int32_t Visit = 2;
  static constexpr float SayDeltaTime = 10.0f;
  static constexpr const char* FirstMainDialogKey = "FirstMainDialog";
  static constexpr const char* kPowerColor = "[58E3FF]";
  static constexpr const char* kDefaultHead = "ui_head_npc54";

  // The window's statics: shared by every instance and live for the run; clear() resets them for
  // a new login or a battle, ResetStatics() to their first values (tests).
  struct Statics {
    std::vector<plat::LiveRef<plat::SceneObject>> wuJiangObjs;
    bool ShowHuoDongFlag = true;
    bool ShowMainWuJiangFlag = true;
    bool ShowContinueRewardFlag = true;
    bool ShowSysNotice = true;
    bool showShadow = true;
    bool showActivityJump = true;
    bool MoveSysNotice = true;
    bool hasLogin = false;
    bool shrinked = false;
    std::string WuJiangGroup = "MainWUJiang";
  };
  static Statics& statics();
  static void ResetStatics();

  // ---- static operations other subsystems call ----
  static void clear(bool isLogin);
  static void refreshWuJiang(const std::string& name);
  static void SetShowSysNotice();

  // ---- widgets ----
  plat::LiveRef<plat::ui::Label> level, nickName, silver, gold, power, maxPower, nextUnlockLabel, fight, vipLevel,
      giftLeaveTime, activityPveTitle, conditionGiftTimeLabel, tomorrowTime;
  plat::LiveRef<plat::ui::Slider> exp;
  plat::LiveRef<plat::ui::Sprite> silverBack, goldBack, powerBack, nextUnlockIcon, head;
  plat::LiveRef<UI3DFX> chongzhiBackFx, chongzhiFrontFx, chuzhengFX, mowangFX, goalTaskFx, freePowerFx, mailFx,
      monthCardGiftFx, rouletteFx, limitWuJiangFx, limitBossFx, diceFx, jubaopenFX, buyGiftFx, lifeTimeCardGiftFx,
      dailyPayFx, dailyConsumeFx, jianianhuaFx, snowFx, redPackageFx;
  plat::LiveRef<plat::SceneObject> secondBottomList, rightList, topRightList, bottomLeftList, conditionGiftList;
  plat::LiveRef<plat::SceneObject> taskHint, dailyRewardHint, jiangLiHint, addBtn, mowangBtn, nextUnlock, vipHint,
      zhangfeiBtn, shrinkObj, freePowerObj, secretStoreObj, limitBossBtn, goaltaskHint, jianianhuaHint,
      createRoleRewardeObj, createRoleGiftHint, snowmanHit, monthCardHint, lifetimeCardHint, firstPayHint, mailHint,
      huntSoulHint, leiJiLoginHint, caoChuanJieJianHint, daYanSanJuntHint, conditionGiftHint, shadow, luaBtnManager,
      therionBossHint;
  std::vector<plat::LiveRef<plat::SceneObject>> chatItems;
  plat::LiveRef<plat::SceneObject> payBtn, vipBtn, payAddBtn, storeObj, chatObj, wiseskillObj, wiseskillHint;
  plat::LiveRef<plat::ui::Sprite> freePowerLogo;
  plat::LiveRef<plat::ui::Label> freePowerLabel;

  // ---- state ----
  std::shared_ptr<NimblyMainPBResponse> resp;
  // The creation-reward state last bound (the event buttons bind it).
  std::shared_ptr<CreateRoleRewardResp> createRoleRewardinfo;
  // The condition gift whose countdown is shown.
  std::shared_ptr<NimblyConditionGiftResp> conditionGiftResp;
  // ---- the generals scene and the chat preview (MainScene.cpp) ----
  std::map<std::string, plat::LiveRef<plat::SceneObject>> showWuJiangs;
  std::map<uint64_t, bool> aniMap;  // by the model's instance id: true while it greets
  plat::LiveRef<plat::SceneObject> cfwCam;
  plat::LiveRef<plat::Camera> main3DCamera;
  plat::LiveRef<NimblyObjectPicker> objPicker;
  plat::LiveRef<plat::SceneObject> zhangfeiObj;
  double lastSayTime = 0;
  // The head-up bubble of each shown general, by the general's name.
  std::map<std::string, plat::LiveRef<plat::SceneObject>> hudTexts;
  std::vector<std::shared_ptr<NimblyMainChatDetail>> chatList;
  bool initChat = true;
  int32_t freePowerType = 0;
  bool isIniting = false;
  bool hasShowWindow = false;
  bool canSelectWuJiang = false;
  bool enableListen = false;
  bool fromDisable = false;

  // ---- life cycle ----
  void NimblyInitOther() override;
  void NimblyDoActive() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoAfterChangeWindow() override;
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyDoDisable() override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;

  // ---- unlock gates ----
  // What one unlock pass decides by: the player's level, the system limits and the campaign stage
  // number, taken when the pass starts. Without limits every gated button is hidden.
  struct UnlockSnapshot {
    int32_t level = 0;
    int32_t levelId = 0;
    std::shared_ptr<const NimblySysInfo> sysInfo;
  };
  UnlockSnapshot unlockSnapshot;
  // The done flags of the bars; the pass ends when the five are set.
  bool bottomLeftEnable = false, topRightBelowEnable = false, bottomEnable = false, secondBottomEnable = false,
       rightEnable = false, topRightEnable = false;

  // The unlock pass over the six bars (run by NimblyDoEnable): input stays blocked by the loading
  // collider until the five bars with done flags have called back.
  virtual void NimblyDoUnlock();
  void NimblyUnlockSecondStage();
  // The button tests, by the button object's exact name; names not listed pass.
  bool NimblybottomEnableFunc(plat::SceneObject* btn) const;
  bool NimblySecondBottomEnableFunc(plat::SceneObject* btn) const;
  bool NimblyrightEnableFunc(plat::SceneObject* btn) const;
  bool NimblybottomLeftEnableFunc(plat::SceneObject* btn) const;
  // The event bars' tests (each plays the button's effect first).
  bool NimblytopRightEnableFunc(plat::SceneObject* btn) const;
  bool NimblyConditionGiftEnableFunc(plat::SceneObject* btn) const;
  // After the condition gift bar's pass: the countdowns of the first-ending condition gift and of
  // the tomorrow gift.
  void StartConditionGiftTime();
  // The next feature to unlock from the table "playerCourse" (run with each bind of the player bar).
  void NimblyBindUnlock(const NimblyPlayerInfo& info);
  // All five bars are done and the bottom bar is not folded.
  bool ShowHint(plat::SceneObject* obj) const;
  // Rebinds the creation reward's entry and its countdown.
  void BindCreateRoleGift();

  // ---- hint dots and event buttons (MainHints.cpp) ----
  void LoadHint() override;
  bool NimblyTaskHint() const;
  bool NimblyLoginRewardHint() const;
  bool NimblyJiangLiHint() const;
  bool NimblyhasVipReward() const;
  bool NimblyhasJiaNianhuaHint() const;
  bool NimblyhasGoaltaskHint() const;
  bool NimblyhasMonthCardHint() const { return true; }
  bool NimblyhasLifetimeCardHint() const { return true; }
  bool NimblyhasFirstPayHint() const;
  bool NimblyMailHint() const;
  bool NimblyHasHunSoulHint() const;
  bool NimblyHasLeiJiLoginHint() const;
  bool NimblyHasConditionGiftHint() const;
  bool NimblyTherionBossHint() const;
  bool NimblyFreePowerHint() const;
  bool snowmanHint() const;
  bool CaoChuanJieJianHint() const;
  bool DaYanSanJunHint() const;
  // Plays the slot when show is set and it is not playing; stops it otherwise. Nothing without a slot.
  static void NimblyShowFx(bool show, UI3DFX* fx);
  // Plays the button's effect from the table "mainWinBtnInfo" on its first active effect slot.
  static void PlayBtnFx(plat::SceneObject* trans);
  // "{0}:{1}:{2}" of a remaining time in milliseconds: whole hours (totalHours) or the hours of
  // the day, minutes, seconds.
  static std::string Countdown(int64_t ms, bool totalHours);
  // The routines started by each enable: "MoWangFight", "LimitBossTime" and, outside review
  // builds, "ShowSecretStore"; each name runs once, a new start replacing the old copy.
  void StartClockRoutines();

  // ---- the generals scene and the chat preview (MainScene.cpp) ----
  struct LayoutSlot {
    plat::Vec3 pos;
    float turn = 0;
    float scale = 1;
    bool isLeft = false;
  };
  // The places of a formation of n generals; empty for any n but 1 to 5.
  static std::vector<LayoutSlot> Layout(size_t n);
  void NimblyCreateCamera();
  // The camera when missing, then the object picker on it, when there is no picker.
  void NimblyEnsurePicker();
  void NimblyDoLoadWuJiangs();
  void NimblyLoadWuJiang(const std::string& wuj, plat::Vec3 pos, plat::Vec3 rotate, plat::Vec3 scale, bool isLeft,
                         bool sayHello, bool ShowHelloDialog);
  void NimblyInitObj(plat::SceneObject* obj, plat::Vec3 pos, plat::Vec3 rotate, plat::Vec3 scale);
  void NimblyAddCollider(plat::SceneObject* obj);
  void NimblyShowWuJiangName(plat::SceneObject* wuJiang, const std::string& name, bool isLeft, bool sayHello,
                             float height, bool ShowHelloDialog);
  void NimblySay(const std::string& wuJiangName);
  void NimblySay(const std::string& name, const std::string& showName, const std::string& content);
  void NimblySayHello(const std::string& wuJiangName);
  void NimblyPlayAni(plat::SceneObject* obj, int32_t aniIndex);
  // The tap on a general: opens its detail unless one of the filters holds.
  void NimblyListen(plat::SceneObject* obj);
  bool NimblyTapAllowed(plat::SceneObject* obj) const;
  // The chat window's side-panel button was just used.
  static bool NimblyinChatWindow() {
    const auto& clicked = MainWindowSeams::Current().chatFloatClicked;
    return clicked && clicked();
  }
  plat::SceneObject* NimblyFindWuJiangObjFromCache(const std::string& name) const;
  void NimblyClearUnbattledWuJiang();
  void NimblyRecycle();
  // Clears the bubbles of the shown generals (all: every bubble is destroyed).
  void NimblyClearHudTexts(bool all);
  bool NimblyCheckChatItems() const;
  // The chat preview's two routines; nothing in the window starts them.
  plat::Routine syncChatDetail();
  plat::Routine syncChatFinished();

  // ---- steps ----
  void NimblyDoInit(InitShowDone onFinished);
  // The next one-shot popup.
  void NimblydoInit();
  void NimblyUpdatePlayer();
  void NimblyInitPlayerInfo(const NimblyPlayerInfo& p);
  void NimblyUpdatePlayerInfo(const NimblyPlayerInfo& p);
  void NimblysetPowerText(int32_t powerValue, int32_t maxPowerValue);
  // The number a label shows, its colour markup removed ("[58E3FF]105[-]" reads 105); 0 when
  // the text holds no number.
  static int64_t ReadNumber(const std::string& text);
  // The formation action handed to the formation window.
  void NimblyChangeFormation(const plat::ValueArray& names);

  // ---- click handlers ----
  void OnMailNimblyClick(plat::SceneObject* sender);
  void OnhailiangyuanbaoNimblyClick(plat::SceneObject* sender);
  void OnLiaotianNimblyClick(plat::SceneObject* sender);
  void OnJuBaoPenNimblyClick(plat::SceneObject* sender);
  void OnJiangLiNimblyClick(plat::SceneObject* sender);
  void OnFormationNimblyClick(plat::SceneObject* sender);
  void OnDailyTaskNimblyClick(plat::SceneObject* sender);
  void OnTavernNimblyClick(plat::SceneObject* sender);
  void OnLoginNimblyClick(plat::SceneObject* sender);
  void OnstoreNimblyClick(plat::SceneObject* sender);
  void OnSecretStoreNimblyClick(plat::SceneObject* sender);
  void OnjianianhuaNimblyClick(plat::SceneObject* sender);
  void OnaddgoldNimblyClick(plat::SceneObject* sender);
  void OnvipNimblyClick(plat::SceneObject* sender);
  void OnvipRightNimblyClick(plat::SceneObject* sender);
  void OnaddsilverNimblyClick(plat::SceneObject* sender);
  void OnaddtiliNimblyClick(plat::SceneObject* sender);
  void OnFriendNimblyClick(plat::SceneObject* sender);
  void OnnicknameNimblyClick(plat::SceneObject* sender);
  void OnFreePowerNimblyClick(plat::SceneObject* sender);
  void OnmowangNimblyClick(plat::SceneObject* sender);
  void OnLimitBossNimblyClick(plat::SceneObject* sender);
  void OnRankNimblyClick(plat::SceneObject* sender);
  void OngoaltaskNimblyClick(plat::SceneObject* sender);
  void OnCreateRoleRewardNimblyClick(plat::SceneObject* sender);
  void OnmonthcardgiftNimblyClick(plat::SceneObject* sender);
  void OnlifetimecardgiftNimblyClick(plat::SceneObject* sender);
  void OnFirstPayGiftNimblyClick(plat::SceneObject* sender);
  void OnRouletteNimblyClick(plat::SceneObject* sender);
  void OnLimitWuJiangNimblyClick(plat::SceneObject* sender);
  void OnBigMillionaireNimblyClick(plat::SceneObject* sender);
  void OnBuyGiftBtnNimblyClick(plat::SceneObject* sender);
  void OnDailyPayBtnNimblyClick(plat::SceneObject* sender);
  void OnDailyConsumeBtnNimblyClick(plat::SceneObject* sender);
  void OnZhuLuNimblyClick(plat::SceneObject* sender);
  void OnActivitypveNimblyClick(plat::SceneObject* sender);
  void OnSnowmanNimblyClick(plat::SceneObject* sender);
  void OnCaoChuanJieJianNimblyClick(plat::SceneObject* sender);
  void OnDaYanSanJunNimblyClick(plat::SceneObject* sender);
  void OnCountryWarBtnNimblyClick(plat::SceneObject* sender);
  void OnBaGuaNimblyClick(plat::SceneObject* sender);
  void OnDayPayLittleNimblyClick(plat::SceneObject* sender);
  void OnLeiJiLoginGiftNimblyClick(plat::SceneObject* sender);
  void OnConditionGiftNimblyClick(plat::SceneObject* sender);
  void OnTomorrowGiftNimblyClick(plat::SceneObject* sender);
  void OnLegionNimblyClick(plat::SceneObject* sender);
  void OnShrinkNimblyClick(plat::SceneObject* sender);
  void OndialogsureNimblyClick(plat::SceneObject* sender);
  void OndialogstretchNimblyClick(plat::SceneObject* sender);
  void OnZhangfeiNimblyClick(plat::SceneObject* sender);

  const UIHandlers& Handlers() const override;

  // Registers the window class under "mainNimblyUIManager".
  static void RegisterWindowType();

 private:
  plat::Routine WaitBlackDown(std::shared_ptr<NimblyMainPBResponse> r, InitShowDone onFinished, bool showLoading);
  plat::Routine DoChangeWindow();
  plat::Routine PowerAdd();
  plat::Routine DoEnableListen();
  plat::Routine DoWhenUnlock();
  plat::Routine ShrinkRotate();
  plat::Routine MoWangFight();
  plat::Routine LimitBossTime();
  plat::Routine ShowSecretStore();
  plat::Routine CreateRoleGiftTime();
  plat::Routine ShowConditionGiftsTime();
  plat::Routine ShowTomorrowGiftsTime(std::shared_ptr<NimblyConditionGiftResp> gift);
  plat::Routine RandomSay();
  plat::Routine DelayCloseDialog();
  // BindCreateRoleGift without stopping the countdown (the countdown's own last step).
  void BindCreateRoleGiftState();
  bool UnlockPassDone() const;
  plat::Routine AddCount(plat::LiveRef<plat::ui::Label> label, int64_t finalCount, std::string color,
                         std::function<void()> onFinished);
  void StartAddCount(plat::ui::Label* label, int64_t finalCount, const std::string& color,
                     std::function<void()> onFinished);
  void StartDoChangeWindow();
  void TutorialSlideIn();
  void OnPlayerInfoChanged();
  plat::Value RefreshAction();
  void Toast(const std::string& key) const;
  void SendActivityList(std::function<void(plat::Value reply, bool hasEntries)> onReply);
  template <class TResp>
  void EventInit(const std::string& command, const std::string& windowName, plat::SceneObject* sender);

  int addCountSerial_ = 0;
};
