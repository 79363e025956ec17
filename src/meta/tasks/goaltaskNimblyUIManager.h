#pragma once
// The goal-task window "ui_win_goaltask" (group "GoalTask", the currency bar above it): the seven
// days of the goal programme as tabs, the selected day's goals (claimable first, then unfinished,
// then claimed, by taskId within one status) or its limited-time offers (in the reply's order), the
// programme's expiry, the total reward with its progress and button.
//
// Each opening sends "InitGoalTask" and keeps the reply (`myResp`) for the window's life; the
// claims and purchases patch it. The opening checks the tab of the current day (7 for a day above
// 7 or below 0; none for day 0); when the request fails the opening is dropped with it, so the
// previous window stays current. A claim ("RewardGoalTask") notes the gold and the owned generals
// first; an accepted one reports the gold rise ("GoalTask_<taskId>"), patches the goal and the
// total and shows the goal's rewards (the popup kept for reuse). A goal of a later day floats
// "goalstatus_4" when claimable and jumps when unfinished; an unfinished goal jumps to its
// feature. A purchase ("RewardGoalTaskLimitTimeBuy ") goes through the currency bar's gold check.
// The total reward is claimed from day 7 on, once, after the two-button alert.
//
// The day countdown counts `todayExpireTime` down every second while the window is enabled and
// composes, for the checked tab, the time left of the current day, or the end or not-started text
// (`countdownText`; no label shows it).
//
// The window's WidgetLists: objects 0 the day list, 1 the goal list, 2 the offer list, 3 the total
// reward cell, 4 box (the total button), 5 taskPanel, 6 onSalePanel, 7 denglong; labels 0
// expireTime, 1 totalDesp, 2 precent; sprites 0 progress (a filled sprite); pageTables 0 the pages
// (0 goals, 1 offers). Handlers by widget name: closebtn, rule, box.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meta/tasks/GoalTaskRows.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "records/WelfareRequests.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui
class UIPageTable;

class goaltaskNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_goaltask";
  static constexpr const char* kGroup = "GoalTask";
  static constexpr const char* kCountdownRoutine = "goalDayCountdown";
  static constexpr int32_t kRuleType = 24;  // NimblyERuleType::GoalTask
  static constexpr int32_t kDays = 7;
  using Goal = std::shared_ptr<NimblyGoalTaskItem>;
  using Offer = std::shared_ptr<NimblyGoalTaskLimitBuyItem>;

  // ---- fields, in order ----
  std::shared_ptr<NimblyGoalTaskResp> myResp;
  int32_t curDay = 0;
  plat::LiveRef<plat::SceneObject> viewObj, ruleObj;
  plat::LiveRef<NimblyGoalList> goalList;
  plat::LiveRef<NimblyGoalTaskList> goalTaskList;
  plat::LiveRef<NimblyGoalTaskOnSaleList> OnSaleList;
  plat::LiveRef<NimblyPayGiftItemRewardProp> totalReward;
  plat::LiveRef<plat::ui::Label> expireTime, totalDesp, precent;
  plat::LiveRef<plat::SceneObject> box;
  plat::LiveRef<plat::ui::Sprite> progress;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<plat::SceneObject> taskPanel, onSalePanel, denglong;
  // The countdown's text for the checked tab (no label shows it).
  std::string countdownText;

  // The progress: total / goals in single precision (0 without goals), and its percentage text
  // (rounded half to even).
  static float Progress(int32_t total, size_t goals);
  static std::string Percent(float progress);

  // ---- life cycle ----
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyDeActive() override;
  void NimblyAfterReloadValue() override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue();
  void onGoalNimblyClick(int32_t day);
  void NimblyshowTaskPanel();
  void NimblyShowOnSalePanel();
  void NimblyOnPageChanged(int32_t index, plat::SceneObject* target);
  void onRewardNimblyClick(const Goal& content);
  void NimblyonClickItem(const Offer& currentItem);
  void OnBoxNimblyClick(plat::SceneObject* sender);
  void OnRuleNimblyClick(plat::SceneObject* sender);
  void OnclosebtnNimblyClick(plat::SceneObject* sender);
  // The countdown's one step: a second off the current day, the text composed again.
  void CountdownStep();

  static void RegisterWindowType();

 private:
  bool OffersShown() const;
  void ShowRewards(std::vector<std::shared_ptr<NimblyRewardItem>> items, const std::vector<std::string>& names,
                   bool isPause);
  void RewardTotal();
  plat::Routine Countdown();
};
