#pragma once
// The country daily-task window "ui_win_CountryDailyTask" (group "CountryDailyTask", over the
// dimmed background), opened through CountryWarHelper::ShowWindow without parameters: it asks for
// its list ("initCWDailyTask") before it is shown, then binds the tasks in the server's order and
// the day's vitality with its bar and boxes (NimblyVitalityBoxRewardProp on "ui_item_TaskReward",
// made once). A finished task's claim ("getCWDailyTaskReward") reports a gold rise to the host
// ("DailyTask"), shows the rewards, takes the list and the boxes from the reply and rebinds; a
// claimable box's claim ("getCWDailyBoxReward") takes the boxes, refreshes the currency bar and
// shows the box's own rewards (paused). A refusal floats the text of "z" followed by the status.
// It leaves through CountryWarHelper::DoReturnBack (a tap on the background).
//
// The window's WidgetLists: objects 0 the task list (NimblyCountryDailyTaskList), 1 the boxes'
// parent; labels 0 the vitality; sprites 0 the vitality bar (a filled sprite).
#include <memory>
#include <string>
#include <vector>

#include "guild/countrywar/NimblyCountryDailyTaskList.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/NimblyVitalityBoxRewardProp.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui
struct NimblyInitCountryDailyTask;

class CountryDailyTaskNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryDailyTask";
  static constexpr const char* kGroup = "CountryDailyTask";
  static constexpr const char* kBoxAsset = "ui_item_TaskReward";
  static constexpr const char* kHostReason = "DailyTask";
  using Task = std::shared_ptr<NimblyTaskContent>;
  using Box = std::shared_ptr<NimblyDailyTaskVitalityBox>;

  // ---- fields, in order ----
  std::shared_ptr<NimblyInitCountryDailyTask> initDailyTask;
  std::vector<plat::LiveRef<NimblyVitalityBoxRewardProp>> boxWidgets;
  plat::LiveRef<plat::SceneObject> viewObj;  // the received-items popup, once made
  plat::LiveRef<NimblyCountryDailyTaskList> taskList;
  plat::LiveRef<plat::SceneObject> boxRoot;
  plat::LiveRef<plat::ui::Label> vitalityLabel;
  plat::LiveRef<plat::ui::Sprite> vitalityBar;

  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;

  void NimblyLoadTaskList(const std::vector<Task>& tasks);
  void SetVitalityBoxReward(const std::shared_ptr<NimblyInitTaskVitalityBox>& boxes);
  void onLingjiangNimblyClick(const Task& task);
  void OnDailyTaskBoxRewardNimblyClick(const Box& box);
  void onGotoNimblyClick(const Task&) {}
  void OnReturnBackNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  void Rebind();
};
