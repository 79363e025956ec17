#pragma once
// The consumables purchase window "ui_win_buyConsumeGood" (cache group "BuyConsumeGood"): a dialog
// over the current window that buys a number of units of one consumable for gold, chosen with the
// count buttons or the number pad. Opened by other windows with [the action run after a purchase,
// the consumable's item name], or by the wandering trader's script with one script table ("itemname",
// "maxnum", "price", "func"): then the script buys, and its "func" gets the count chosen once the
// window has gone back; nothing is sent.
//
// The asset's WidgetLists: labels 0 priceLabel, 1 countLabel, 2 totalPriceLabel, 3 itemName;
// objects 0 inputNumGO (the number pad: buttons named by digit, "cehui" and a close button),
// 1 buyBtn; sprites 0 logo, 1 bgFarme. A click on the count label opens the pad.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/lua/Vm.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/UIManager.h"

class buyConsumeGoodNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_buyConsumeGood";
  static constexpr const char* kGroup = "BuyConsumeGood";
  using UIManager::UIManager;

  plat::LiveRef<plat::ui::Label> priceLabel, countLabel, totalPriceLabel, itemName;
  plat::LiveRef<plat::SceneObject> inputNumGO, buyBtn;
  plat::LiveRef<plat::ui::Sprite> logo, bgFarme;
  std::vector<plat::LiveRef<plat::ui::Button>> inputBtns;
  std::string consumeGood;
  int32_t price = 0;
  int32_t max = 0;
  int32_t buyCount = 0;
  std::function<void()> onUpdate;
  plat::LiveRef<plat::SceneObject> viewObj;
  bool bWanderTrader = false;
  plat::lua::Callable<void(int32_t)> BackFunc;

  static void RegisterWindowType();
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  void NimblyInitValue();
  void OnBuyBtnNimblyClick(plat::SceneObject* sender);
  void OnAddNimblyClick(plat::SceneObject* sender);
  void OnReduceNimblyClick(plat::SceneObject* sender);
  void OnMaxNumNimblyClick(plat::SceneObject* sender);
  void onBuyCountNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  // The number pad's action for the button of that name.
  void OnInputNum(const std::string& buttonName);

 private:
  void ReadTraderTable(const plat::Value& table);
  void DrawCount();
  // The offer was found (or the trader's table read whole): the buy button may act.
  bool canBuy_ = false;
  bool padBound_ = false;
};
