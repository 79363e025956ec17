#pragma once
// The event stage window "ui_win_ActivityPve": the limited-time event's generals, the chosen
// general's 3D model with its idle loop and its chain of stages, the event-wide attempts, the entry
// material held, the time left and the event texts. A stage's fight opens the event stage popup
// "ui_win_activityxiaoguandetail" (after asking when the fight would use the entry material); the
// popup goes back here and broadcasts the line-up (event 125), on which this window builds the
// start record StartActivityPveReq and replaces itself with the battle launcher. A stage's sweep
// opens the shared sweep window.
//
// The window shows the event state record the session caches keep (not a copy): their
// once-a-second countdown lowers its leaveTime, which the time label only displays.
//
// The window's WidgetLists: labels 0 wuJiangName, 1 leaveCount, 2 ticketCount, 3 leaveTime,
// 4 topContent, 5 huodongDesp; objects 0 the stage list, 1 the general list, 2 the swipe area,
// 3 ruleBtn, 4 the drop list; effects 0 backFx, 1 (unused), 2 leftFX, 3 rightFX; panels 0 bgPanel.
// Handlers by widget name: CloseBtn, RuleBtn.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

class ActivityWujiangList;
class ActivityXiaoGuanList;
class FingerMove;
class NimblyDropItemList;
class UI3DFX;
struct ActivityItem;
struct ActivityPveInitResp;
struct ActivtySummon;
struct ActivityXiaoGuan;

class ActivityPveNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_ActivityPve";
  static constexpr const char* kGroup = "ActivityPve";
  static constexpr const char* kStagePopup = "ui_win_activityxiaoguandetail";
  static constexpr const char* kSweepWindow = "ui_win_saodang";
  static constexpr const char* kLauncher = "ui_win_BattleTemp";
  static constexpr const char* kAniTable = "startAni";
  // A 3D root child that survives the model's recycling.
  static constexpr const char* kKeptModel = "mod_job102_npc300";
  static constexpr const char* kLeaveTimeTask = "showLeaveTime";
  static constexpr const char* kAniTask = "DoAni";
  // The rule text of the mode (NimblyERuleType ActivityPve).
  static constexpr int32_t kRuleType = 29;
  // The star effects shown on the model.
  static constexpr int32_t kModelStar = 7;

  // ---- fields, in order ----
  std::shared_ptr<ActivityPveInitResp> ActivityResp;
  std::shared_ptr<ActivtySummon> wujiangName;
  int32_t currentXiaoGuan = 0;
  plat::LiveRef<plat::SceneObject> obj;
  plat::LiveRef<plat::SceneObject> cfwCam;
  plat::LiveRef<plat::SceneObject> ruleObj;
  plat::LiveRef<plat::ui::Label> wuJiangNameLabel, leaveCount, ticketCount, leaveTime, topContent, huodongDesp;
  plat::LiveRef<ActivityXiaoGuanList> xiaoguanList;
  plat::LiveRef<ActivityWujiangList> wujiangList;
  plat::LiveRef<FingerMove> fingerMove;
  plat::LiveRef<plat::SceneObject> ruleBtn;
  plat::LiveRef<NimblyDropItemList> dropList;
  plat::LiveRef<UI3DFX> backFx, leftFX, rightFX;
  plat::LiveRef<plat::SceneObject> bgPanel;

  ActivityPveNimblyUIManager() = default;
  explicit ActivityPveNimblyUIManager(FromTemplate t) : UIManager(t) {}

  // ---- life cycle ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDeActive() override;
  void NimblyDoEnable() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  void NimblyDoShowUI() override;
  void NimblyDoShow3D() override {}
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  const UIHandlers& Handlers() const override;

  // ---- handlers and steps ----
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnRuleBtnNimblyClick(plat::SceneObject* sender);
  void OnActivityDetail(const std::shared_ptr<ActivtySummon>& entry);
  void OnGuanQiaDetail(const std::shared_ptr<ActivityXiaoGuan>& stage);
  void OnSaoDangClick(const std::shared_ptr<ActivityXiaoGuan>& stage);
  // Event 125: [general names, wise-skill ids, ...].
  void NimblyStartFightClick(const plat::Value& payload);
  void NimblyStartFight(const std::vector<std::string>& wuJiangs, const std::vector<std::string>& wiseskillIds);
  void NimblyChangeValue();
  void LoadValue();
  void NimblyLoadWuJiangDetail(const std::shared_ptr<ActivityItem>& item);
  void NimblyLoad3DModel(const std::shared_ptr<ActivityItem>& item);
  // Frees the 3D root's children but the kept ones and clears the 3D group (the model stage's
  // recycling, growth::RecycleModels).
  static void NimblyRecycle3DModel();
  plat::Routine showLeaveTime();
  // The label text of a time left in milliseconds (the day text given).
  static std::string LeaveTimeText(int64_t ms, const std::string& dayText);
  // The "weapon" cell of the general's "startAni" row.
  static std::string WeaponOf(const std::string& general);

  static void RegisterWindowType();

 private:
  void OpenPopup(const std::shared_ptr<ActivityXiaoGuan>& stage);
  void DestroyModelAndCamera();
};
