#pragma once
// The daily buy gift "ui_win_buygift" (group "buyGift"): the one offer of the day for real money.
// Opening asks "checkBuyGift"; the offer shows with its bundle, the pay button buys it ("DoBuyGift",
// then unless the host pays through its own page an order for a recharge item built from the offer,
// handed to the host); after the order check a new "checkBuyGift" brings the rewards handed out,
// shown in the received-items popup, then the VIP level-up popup when the VIP level rose. The
// window stays while an offer is open; without offer and rewards it warns and closes.
//
// The window's WidgetLists:
//   objects  0 the reward list (NimblyReceivedItemScrollList), 1 the pay button
//   labels   0 the title, 1 the description
//   effects  0 the star effect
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
class NimblyReceivedItemScrollList;
class UI3DFX;
struct NimblyCheckBuyGiftResp;
struct NimblyGiftItem;

class buygiftNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_buygift";
  static constexpr const char* kClassName = "buygiftNimblyUIManager";
  static constexpr const char* kGroup = "buyGift";

  std::shared_ptr<NimblyCheckBuyGiftResp> resp;
  int32_t oldVip = 0;
  plat::LiveRef<plat::SceneObject> viewObj;
  std::vector<std::string> allWuJiangNames;

  // ---- widgets ----
  plat::LiveRef<UI3DFX> starFx;
  plat::LiveRef<NimblyReceivedItemScrollList> rewardList;
  plat::LiveRef<plat::SceneObject> payBtn;
  plat::LiveRef<plat::ui::Label> title, desc;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  const UIHandlers& Handlers() const override;

  void NimblydoCheckBuyGift(std::function<void()> checkFinished, std::function<void()> bindFinished);
  void NimblyBindValue(std::function<void()> bindFinished);
  void NimblydoBack();
  void NimblyReceivedBack();
  static bool NimblyIsNoPay();
  // The recharge item of an order for the offer.
  static std::shared_ptr<NimblyGiftItem> RechargeItemOf(const NimblyCheckBuyGiftResp& r);

  void OnPayBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnBackgroundNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
};
