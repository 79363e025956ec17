#pragma once
// The cross-server relay arena's main window "ui_win_crosspvp" (group "CrossPvp"), the third tab of
// the arena tab bar. It asks "initCrossPvp" on every opening and shows the player's title, score,
// ranks, fights left and the two timers (the cooldown before the next fight, the time until a
// fight recovers), stands last season's top three on the podium of the scene "pvpnew" with their
// title plates and worship buttons, and leads to the formation window, the ranking, the title
// rewards, the count and cooldown purchases, the rule text and the arena store.
//
// The window's WidgetLists: labels 0 officialRank, 1 official, 2 myScore, 3 recoverTime,
// 4 leaveCount, 5 cdTime, 6 curRank, 7 lastRank; objects 0 tiaozhan (the fight button), 1 reset
// (the count purchase), 2 resetCD (the cooldown purchase), 3-5 the title plates of places 1 to 3,
// 6-8 the worship buttons of places 1 to 3, 9 stopHostingFightObj, 10 hostingFightBtn. A title
// plate's WidgetLists: labels 0 the title, 1 the name. Handlers by widget name: FormationBtn, Reset,
// ResetCD, Worship1, Worship2, Worship3, Rank, Reward, Rule, StoreBtn, CloseBtn, Fight, FightRecord,
// HostingFightBtn, CancelHostingFight.
//
// The fight opens the opponent window "ui_win_CrossPvpOpp" with the found opponent (kept for the
// window's life) by the parameters: 0 id, 1 shown name, 2 portrait general, 3 the opening reply
// (its formations are the player's), 4 the owned generals, 5 and 6 the opponent's formations and
// generals, 7 hide count, 8 the change-of-opponent action (a lookup only), 9 score, 10 the stop
// check (`CheckHostingFightSummary`, a lookup only), and for a revenge 11 true and 12 the record's
// timestamp.
//
// Automatic fights: the hosting button opens the set-up window "ui_win_CrossPvpHostingFight" with
// [the start action `OnHostingFight`, fights left, fights a day, purchases made, the gold costs];
// the series state lives in the session holder, so that it survives the re-creation of this window
// after every match; each opening ends with the task "ShowHostingWindow", which a second later opens
// the summary "ui_win_HostingFightSummary" [the current rank's text, the score] when the series is
// over, else fights again (buying a fight without a dialog when none is left).
//
// The timer "showTime" counts the cooldown and the recovery down by whole seconds of real time
// (the fraction carried); below the ceiling a recovery timer that runs out adds one fight and
// 3600 s, at most one per pass, so a long pause adds one fight per pass until it is positive.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "records/CrossPvp.h"
#include "ui/UIManager.h"

namespace plat {
class Camera;
}
struct NimblyFightRecord;
namespace plat::ui {
class Label;
}

namespace crosspvp {

// The formation window's validity check, boxed as its third parameter.
struct BoxedFormationCheck : plat::Boxed {
  using Check = std::function<bool(const std::vector<std::shared_ptr<NimblyFormation>>&)>;
  explicit BoxedFormationCheck(Check c) : check(std::move(c)) {}
  Check check;
  static plat::Value Make(Check c) { return plat::Value(std::make_shared<BoxedFormationCheck>(std::move(c))); }
  static Check From(const plat::Value& v) {
    auto b = std::dynamic_pointer_cast<BoxedFormationCheck>(v.AsObject());
    return b ? b->check : Check();
  }
};

// The opponent window's stop check (the main window's summary check), boxed as its eleventh
// parameter.
struct BoxedStopCheck : plat::Boxed {
  using Check = std::function<bool()>;
  explicit BoxedStopCheck(Check c) : check(std::move(c)) {}
  Check check;
  static plat::Value Make(Check c) { return plat::Value(std::make_shared<BoxedStopCheck>(std::move(c))); }
  static Check From(const plat::Value& v) {
    auto b = std::dynamic_pointer_cast<BoxedStopCheck>(v.AsObject());
    return b ? b->check : Check();
  }
};

}  // namespace crosspvp

// The title plate over a podium place: the title ("NoRank" for "-1") and the ranked name.
class NimblyCrossPvpTitle : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Label> title, name;

  void SetUp() override;
  void NimblyBindValue(const NimblyCrossRank& rank);
};

class CrossPvpNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_crosspvp";
  static constexpr const char* kGroup = "CrossPvp";
  static constexpr const char* kScene = "pvpnew";
  static constexpr const char* kCameraName = "CrossPvp";
  static constexpr const char* kFormationWindow = "ui_win_CrossPvpFormation";
  static constexpr const char* kOppWindow = "ui_win_CrossPvpOpp";
  static constexpr const char* kFightRecordWindow = "ui_win_fightrecord";
  static constexpr int32_t kFightRecords = 20;
  static constexpr float kFightGuardSeconds = 0.5f;
  static constexpr const char* kRankWindow = "ui_win_CrossPvpRank";
  static constexpr const char* kRewardWindow = "ui_win_CrossPvpRankReward";
  static constexpr const char* kStoreWindow = "ui_win_store";
  static constexpr const char* kStoreType = "hc";
  static constexpr const char* kGoldIcon = "ui_com_yuanbao";
  static constexpr const char* kCountFormat = "[ff5a00]{0}[-][ffe5d2]/{1}[-]";
  static constexpr const char* kTimer = "showTime";
  static constexpr const char* kHostingTask = "ShowHostingWindow";
  static constexpr const char* kHostingSetupWindow = "ui_win_CrossPvpHostingFight";
  static constexpr const char* kHostingSummaryWindow = "ui_win_HostingFightSummary";
  static constexpr double kHostingPauseSeconds = 1.0;
  static constexpr int32_t kRuleType = 14;  // the rule view's cross-server arena text
  static constexpr int32_t kRecoverSeconds = 3600;  // one fight recovers an hour
  static constexpr int32_t kPodiumStar = 5;

  CrossPvpNimblyUIManager() = default;
  explicit CrossPvpNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- fields, in order ----
  std::shared_ptr<NimblyInitCrossPvpInfo> crossPvpInfo;
  std::shared_ptr<NimblySelectCrossPvpOppResp> selectOppResp;
  std::shared_ptr<NimblyCrossPvpRewardResp> rewardResp;
  float lastFightTime = 0;
  std::function<void(std::shared_ptr<NimblySelectCrossPvpOppResp>)> changeOpp;
  plat::LiveRef<plat::SceneObject> cfwCam;
  plat::LiveRef<plat::Camera> PlayerCamera;
  plat::LiveRef<NimblyCrossPvpTitle> rank1Script, rank2Script, rank3Script;
  std::array<plat::LiveRef<plat::SceneObject>, 3> worshBtns;
  plat::LiveRef<plat::SceneObject> ruleObj;
  plat::LiveRef<plat::ui::Label> officialRank, official, myScore, recoverTime, leaveCount, cdTime, curRank, lastRank;
  plat::LiveRef<plat::SceneObject> tiaozhan, reset, resetCD, stopHostingFightObj, hostingFightBtn;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblyDoShow3D() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;

  // ---- operations ----
  void NimblyOnFormationBack(const std::shared_ptr<NimblyCrossPvpInfo>& info);
  void NimblyChangeCrossPVPOpp(std::shared_ptr<NimblySelectCrossPvpOppResp> opp) { selectOppResp = std::move(opp); }
  // True for three or more formations, each named and holding a general; else the warning
  // "crosspvp_invalidFormation" and false.
  bool NimblycheckValidFormation(const std::vector<std::shared_ptr<NimblyFormation>>& formations);
  void NimblyloadValue();
  void NimblyloadbaseValue();
  void NimblyloadWorshipValue();
  // The duration as "hh:mm:ss" (two digits each; "d." in front from one day up), through `format`
  // as its {0} when the format is not empty.
  static void NimblydoShowTime(plat::ui::Label* label, int64_t time, const std::string& format);
  static std::string TimeText(int64_t seconds);
  // One pass of "showTime" with the whole seconds elapsed since the last one.
  void ShowTimeStep(int64_t elapsed);
  void NimblyDoWorship(int32_t place);
  void DoResetCount(bool showAlertView, std::function<void()> resetFinished);
  void ResetRequst(std::function<void()> requstFinished);
  // Empty: only stops the automatic fights; else the warning "tip" whose press or closing stops them.
  void ShowTips(const std::string& tips);
  // ---- automatic fights ----
  // Runs the fight when one is left, else buys one without a dialog and fights after it.
  void OnHostingFight();
  // Shows the stop button exactly while a series runs and starts the task "ShowHostingWindow".
  void NimblyShowHostingWindow();
  // False while the series may go on (fights left and no stop asked) or before its first match;
  // otherwise opens the summary over the current window and answers true.
  bool CheckHostingFightSummary();
  // Only while a series runs: asks it to stop, hides the stop button, ends the task, and clears the
  // series unless the summary opened.
  void StopHostingFight();
  // The transport failure of a command the series sends: the warning "hostingFight_stopTips2"
  // (whose confirm stops the series) while one runs.
  void HostingFightError();

  // ---- handlers ----
  void OnFormationBtnNimblyClick(plat::SceneObject* sender);
  void OnResetNimblyClick(plat::SceneObject* sender);
  void OnResetCDNimblyClick(plat::SceneObject* sender);
  void OnWorship1NimblyClick(plat::SceneObject*) { NimblyDoWorship(1); }
  void OnWorship2NimblyClick(plat::SceneObject*) { NimblyDoWorship(2); }
  void OnWorship3NimblyClick(plat::SceneObject*) { NimblyDoWorship(3); }
  void OnRankNimblyClick(plat::SceneObject* sender);
  void OnRewardNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnStoreBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  // Clicks less than 0.5 s of real time after the last one are ignored.
  void OnFightNimblyClick(plat::SceneObject* sender);
  void OnFightRecordNimblyClick(plat::SceneObject* sender);
  void FightRecordDetail(const std::shared_ptr<NimblyFightRecord>& record);
  void OnHostingFightBtnNimblyClick(plat::SceneObject* sender);
  void OnCancelHostingFightNimblyClick(plat::SceneObject*) { StopHostingFight(); }
  const UIHandlers& Handlers() const override;

  static void RegisterWindowType();

 private:
  void NimblyLoadWuJiang();
  void NimblyLoad3DWuJiang(const std::shared_ptr<NimblyCrossRank>& rank, plat::Vec3 pos, plat::Vec3 rotate,
                           plat::Vec3 scale, plat::LiveRef<NimblyCrossPvpTitle> script);
  // A purchase's reply merged whatever its status: the player record, 134, the counters, the timer.
  void MergePurchase(const NimblyCrossPvpBuyResp& resp);
  void ReloadValue();
  void OpenRewardWindow(plat::SceneObject* sender);
  void OpenOppWindow(plat::SceneObject* sender, const NimblySelectCrossPvpOppResp& opp, bool revenge, int64_t time);
  NimblyCrossPvpInfo* Counters() const;
  plat::Routine ShowHostingWindow(plat::LiveRef<CrossPvpNimblyUIManager> self);
};
