#pragma once
// The creation reward "ui_win_CreateRoleReward" (group "CreateRoleReward"): the next timed reward
// of the event that runs from the character's creation, claimable once its countdown has run out
// ("GetCreateRoleGift"), and the reward bands of the event's ranking (type 7) in the rank reward
// popup. Opened by the main window with its refresh action as the one parameter; it shows the pay
// cache's record itself (the caches' clock lowers its time).
//
// The window's WidgetLists:
//   objects  0 the reward list (NimblyReceivedItemScrollList), 1 the claim button
//   labels   0 the countdown
// Handlers by widget name: LingquBtn, RewardBtn, CloseBtn; the dimming shadow closes the window.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
}  // namespace plat::ui
class NimblyReceivedItemScrollList;
struct CreateRoleRewardResp;

class CreateRoleRewardNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CreateRoleReward";
  static constexpr const char* kClassName = "CreateRoleRewardNimblyUIManager";
  static constexpr const char* kGroup = "CreateRoleReward";
  static constexpr const char* kCountdownTask = "CreateRoleGiftTime";
  static constexpr const char* kRankReward = "ui_win_rankreward";
  static constexpr const char* kRankHint = "createRoleRewardRank";
  static constexpr int32_t kRankType = 7;

  std::function<void()> onUpdate;
  std::shared_ptr<CreateRoleRewardResp> myResp;
  plat::LiveRef<plat::SceneObject> viewObj;

  // ---- widgets ----
  plat::LiveRef<plat::SceneObject> lingquBtn;
  plat::LiveRef<NimblyReceivedItemScrollList> itemList;
  plat::LiveRef<plat::ui::Label> time;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue();
  void BindCreateRoleGift();
  void OnLingquBtnNimblyClick(plat::SceneObject* sender);
  void OnRewardBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  // The hours (of the day), minutes and seconds of a time in milliseconds as "hh:mm:ss"; whole days
  // are not shown.
  static std::string TimeText(int64_t ms);
  static std::string NimblyCompleteZero(int64_t num);

  static void RegisterWindowType();

 private:
  plat::Routine CreateRoleGiftTime();
};
