#pragma once
// The stamina purchase window "ui_win_buypower" (cache group "buyPower"): a dialog over the current
// window that buys stamina for gold a number of times a day that the VIP level sets, and counts down
// to the next stamina point and to full stamina while it is shown. Open parameter: [the action run
// after a purchase] (optional; the currency bar's refresh without it).
//
// The asset's WidgetLists: labels 0 des, 1 lbTips, 2 nextTime, 3 fullTime; buttons 0 btnBuy;
// objects 0 nextObj, 1 fullObj, 2 fullHint, 3 activityObj.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "records/Payment.h"
#include "ui/UIManager.h"

class buypowerNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_buypower";
  static constexpr const char* kGroup = "buyPower";
  static constexpr const char* kTimeTask = "ShowPowerTime";
  // Milliseconds per stamina point.
  static constexpr int64_t reconvertime = 360000;
  using UIManager::UIManager;

  plat::LiveRef<plat::ui::Label> des, lbTips, nextTime, fullTime;
  plat::LiveRef<plat::SceneObject> btnBuy, nextObj, fullObj, fullHint, activityObj;
  std::shared_ptr<BuyResp> myResp;
  std::function<void()> onUpdate;

  static void RegisterWindowType();
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  void NimblyDoAfterEnable() override;
  void NimblyDoEnable() override;
  void NimblyDeActive() override;
  const UIHandlers& Handlers() const override;

  void LoadValue(std::shared_ptr<BuyResp> resp);
  void InitValue();
  // Runs the after-purchase action, then draws again (what the recharge window runs on its way back).
  void UpdateValue();
  void ShowTime();
  void ShowFull();
  void OnBuyBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

 private:
  plat::Routine ShowPowerTime();
  // The recharge window in place of this one, the window stack cleared.
  void ToPay(plat::ValueArray pars);
  // The state shown, a zero one (logged) while the pay cache holds none.
  const BuyResp& Shown();
};
