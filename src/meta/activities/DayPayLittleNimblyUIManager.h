#pragma once
// The small daily recharge gift "ui_win_dayPayLittle" (group "DayPayLittle"), opened from the main
// window with its player refresh as the one parameter: up to three tiers, one a tab, each unlocked
// when the day's recharge reaches its amount and claimable once ("chaoZhiGiftReward"). A locked
// tier's button goes to the recharge window. It shows the pay cache's state itself.
//
// The window's WidgetLists:
//   objects     0 to 3 the reward cells (NimblyPayGiftItemRewardProp), 4 the button
//   labels      0, 1 the titles, 2 the description, 3 the button text, 4 to 6 the tab labels
//   pageTables  0 the tabs
//   effects     0 the window's, 1 the rewards'
// Handlers by widget name: PayBtn, CloseBtn; the dimming background closes the window.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
}  // namespace plat::ui
class NimblyPayGiftItemRewardProp;
class UI3DFX;
class UIPageTable;
struct NimblyDayPayLittleItem;
struct NimblyDayPayLittleResp;

class DayPayLittleNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_dayPayLittle";
  static constexpr const char* kClassName = "DayPayLittleNimblyUIManager";
  static constexpr const char* kGroup = "DayPayLittle";
  static constexpr size_t kCells = 4;
  static constexpr size_t kTabs = 3;
  static constexpr int32_t kLocked = 0, kClaimable = 1, kClaimed = 2;

  std::function<void()> onUpdate;
  std::shared_ptr<NimblyDayPayLittleResp> myResp;
  std::shared_ptr<NimblyDayPayLittleItem> curTabItem;
  plat::LiveRef<plat::SceneObject> viewObj;

  // ---- widgets ----
  std::vector<plat::LiveRef<NimblyPayGiftItemRewardProp>> cells;
  plat::LiveRef<plat::SceneObject> payBtn;
  plat::LiveRef<plat::ui::Label> title1, title2, desc, btnText;
  std::vector<plat::LiveRef<plat::ui::Label>> tabLabels;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<UI3DFX> windowFx, rewardFx;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblyAfterReloadValue() override;
  const UIHandlers& Handlers() const override;

  void NimblyInit(std::function<void()> onFinished);
  void NimblyLoadValue();
  // The first tier not claimed yet; 0 when there is none.
  int32_t NimblyCheckHasReward() const;
  void OnPageChange(int32_t index, plat::SceneObject* tab);
  void NimblyCheckBtnStatus();

  void OnPayBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnBackgroundNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  // The tiers the window can show (at most three).
  size_t Shown() const;
};
