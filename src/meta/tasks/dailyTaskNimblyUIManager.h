#pragma once
// The daily-task window "ui_win_dailyTask" (group "DailyTask", the currency bar above it), opened
// by the main window clearing the stack. Tab 1 lists the daily tasks (type 1), tab 2 the tasks of
// types 0, 2 and 3, both from the session's task list (NimblysyncDailyTask: finished first, then by
// "sort"); the day's vitality, its bar and four boxes come from the session's vitality record.
//
// A row's go button opens the row's "uiStr" window with "param1"/"param2" ("0" or empty: text,
// "1": integer, any other kind: left out): "showwindow" "1" in place of this window keeping the
// stack, else clearing it, before the 3D view when "before3d" is "1". A row's claim ("clickReward")
// notes the rewards, the owned generals and the gold first; only an accepted claim reports the gold
// rise ("DailyTask") and the task (type 2 for a main-line task, else 4; the "sort" number, the
// "title" and state 2) to the host, shows the noted rewards (the popup kept for reuse) and
// announces a level-up (event 122) when the reply has one; a refused claim only refreshes. A box of
// status 1 is claimed with "getVitalityBoxreWard"; an accepted claim marks it received, refreshes
// the window and the currency bar and shows the box's own rewards.
//
// Tab dots: tab 1 for a finished unclaimed task of type 1, tab 2 for one of type 0 or 2 (type 3
// never lights it). The tutorial's hint condition ShowHint holds from one second after the first
// list load on.
//
// The window's WidgetLists: objects 0 the tab 1 list, 1 the tab 2 list, 2 the tab 1 dot, 3 the tab
// 2 dot, 4 to 7 the four box places; labels 0 the vitality; sprites 0 the vitality bar (a filled
// sprite); pageTables 0 the tabs (pages 1 and 2). Handlers by widget name: close (OncloseNimblyClick).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/tasks/DailyTaskRows.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "records/DailyRewards.h"
#include "records/MailTasks.h"
#include "ui/NimblyVitalityBoxRewardProp.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui
class UIPageTable;

class dailyTaskNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_dailyTask";
  static constexpr const char* kGroup = "DailyTask";
  static constexpr const char* kBoxAsset = "ui_item_TaskReward";
  static constexpr const char* kHostReason = "DailyTask";
  static constexpr const char* kHintRoutine = "showHint";
  static constexpr size_t kBoxes = 4;
  static constexpr float progressVals[5] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  using Task = std::shared_ptr<NimblyTaskContent>;
  using Box = std::shared_ptr<NimblyDailyTaskVitalityBox>;

  // ---- fields, in order ----
  int32_t curType = 0;
  plat::LiveRef<NimblyDailyTaskContentList> dailyTaskList, mainTaskList, currentTaskList;
  std::shared_ptr<DailyTaskInfo> myResp;
  std::shared_ptr<NimblyInitTaskVitalityBox> myBoxInfo;
  std::vector<plat::LiveRef<NimblyVitalityBoxRewardProp>> rewards;
  plat::LiveRef<plat::ui::Sprite> progress;
  plat::LiveRef<plat::ui::Label> activityPower;
  plat::LiveRef<plat::SceneObject> dailyTaskHint, oneTaskHint;
  plat::LiveRef<plat::SceneObject> viewObj;  // the reward popup, once made
  plat::LiveRef<UIPageTable> pageTable;
  bool showHint = false;

  // The bar's fill over the first four boxes (status 2: not reached) for the vitality reached:
  // each reached box fills a quarter and the span to the next box fills linearly. A span that
  // ends at no box, or whose threshold gap is 0 or below, stays at its lower end; held to 0..1.
  static float BarFill(const std::vector<Box>& boxes, int32_t curVitality);

  // ---- life cycle ----
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblydoUnhide() override;
  void NimblyAfterReloadValue() override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue(bool slideIn);
  void NimblyOnPageChanged(int32_t index, plat::SceneObject* target);
  void NimblyLoadHint();
  void NimblyShowBoxReward();
  void NimblyBindProgress();
  void onGotoNimblyClick(const Task& content);
  void onLingjiangNimblyClick(const Task& content);
  void OnDailyTaskBoxRewardNimblyClick(const Box& item);
  void OncloseNimblyClick(plat::SceneObject* sender);
  // The tutorial's hint condition.
  bool ShowHint(plat::SceneObject* obj) const;

  static void RegisterWindowType();

 private:
  void MakeBoxWidgets();
  void ShowRewards(const std::vector<std::shared_ptr<NimblyRewardItem>>& items, const std::vector<std::string>& names,
                   bool isPause);
  plat::Routine SetHintLater();
  std::vector<plat::LiveRef<plat::SceneObject>> boxPlaces_;
  bool hintStarted_ = false;
};
