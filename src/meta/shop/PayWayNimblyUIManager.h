#pragma once
// The pay-way windows of pay route 3. "ui_win_PayWay" lets the player choose WeChat (0), Alipay
// (1) or UnionPay cash (2), remembers the choice on the device ("PayWayLastType", the plain
// preference store) and on confirm hands the purchase to the bridge's BFB route with that way;
// "ui_win_choosePayWay" offers the WeChat and Alipay order routes directly and stays open.
//
// Both are opened with the thirteen purchase values (zone database name, zone name, player id,
// nickname, level, VIP level, order, product id, product name, description, price text, points
// text, the result callback).
//
// "ui_win_PayWay" WidgetLists: labels 0 the tips; objects 0 to 2 the markers of the three ways.
#include <array>
#include <cstdint>
#include <string>

#include "login/GenSDKHelper.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "ui/UIManager.h"

// The thirteen values as a purchase of the bridge; missing or mistyped values read empty or 0.
GenSDKHelper::Purchase PurchaseFromPars(const UIManager::Pars& pars);

class PayWayNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_PayWay";
  static constexpr const char* kGroup = "PayWay";
  static constexpr const char* kLastType = "PayWayLastType";
  static constexpr size_t kWays = 3;
  using UIManager::UIManager;

  int32_t currentPayType = 1;
  GenSDKHelper::Purchase purchase;
  plat::LiveRef<plat::ui::Label> tips;
  std::array<plat::LiveRef<plat::SceneObject>, kWays> selectObjs;

  static void RegisterWindowType();
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  void OnWeChatNimblyClick(plat::SceneObject*) { Choose(0); }
  void OnAlipayNimblyClick(plat::SceneObject*) { Choose(1); }
  void OnUPcashNimblyClick(plat::SceneObject*) { Choose(2); }
  void OnConfirmBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  // The stored way: 1 when none is stored; a text that is not 0, 1 or 2 reads 1 (logged).
  static int32_t LastType();

 private:
  void Choose(int32_t way);
  void BindChoice();
};

class choosePayWayNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_choosePayWay";
  static constexpr const char* kGroup = "choosePayWay";
  using UIManager::UIManager;

  GenSDKHelper::Purchase purchase;

  static void RegisterWindowType();
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  void OnwcBtnNimblyClick(plat::SceneObject* sender);
  void OnapBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
};
