#pragma once
// The recharge window "ui_win_pay": the recharge page (the VIP progress above the list of recharge
// items) and the VIP-rights page (the rights and the gift offer of one VIP level, with arrows
// through the levels), switched by the VIP button. A click on a recharge item starts a real-money
// payment; after its check the window refreshes, locks cards and funds against a second order for
// a while (PayLocks) and shows the VIP level-up popup when the level rose.
//
// Open parameters (all optional): 0 the onUpdate action, 1 true to open on the rights page.
//
// The window asset's WidgetLists: sliders 0 the VIP progress; labels 0 money, 1 need-pay text,
// 2 window title, 3 VIP button title, 4 current level, 5 next level, 6 left-arrow level,
// 7 right-arrow level, 8 rights-page level; sprites 7 and 8 the current level's digits; objects
// 0 the progress info group, 1 the recharge list, 2 the recharge page, 3 the rights page, 4 the
// left arrow, 5 the right arrow, 8 the rights scroll view, 9 the hint dot; effects 0 the left
// arrow's, 1 the right arrow's, 2 the lantern.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "records/Orders.h"
#include "records/Payment.h"
#include "ui/UIManager.h"

class NimblyPayItemList;
class NimblyVIPRightProp;
class UI3DFX;

class payNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_pay";
  static constexpr const char* kGroup = "VipDetail";
  static constexpr const char* kRowAsset = "ui_item_pay";
  static constexpr const char* kAuditRowAsset = "ui_item_pay_audit";
  static constexpr const char* kVipLevelUp = "ui_win_viplevelup";
  static constexpr const char* kLockTask = "refreshLocks";
  static constexpr int32_t minLevel = 1;
  using UIManager::UIManager;

  std::function<void()> onUpdate;
  bool isVipRight = false;
  int32_t selectedLevel = 0;
  int32_t maxLevel = 0;
  std::vector<int32_t> vipLimitShow;
  plat::LiveRef<plat::SceneObject> viewObj;

  plat::LiveRef<plat::ui::Slider> slider;
  plat::LiveRef<plat::ui::Label> money, needPay, title, vipBtnTitle, curLevel, nextLevel, leftLevel, rightLevel,
      rightsLevel;
  plat::LiveRef<plat::ui::Sprite> levelDigit1, levelDigit2;
  plat::LiveRef<plat::SceneObject> progressInfo, payPage, rightsPage, leftArrow, rightArrow, rightsScroll, hintDot;
  plat::LiveRef<NimblyPayItemList> list;
  plat::LiveRef<NimblyVIPRightProp> rightProp;
  plat::LiveRef<UI3DFX> leftFx, rightFx, lanternFx;

  static void RegisterWindowType();

  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoEnable() override;
  void NimblyDoAfterEnable() override;
  void NimblyDeActive() override {}
  const UIHandlers& Handlers() const override;

  void NimblyInitValue();
  void NimblyLoadValue();
  void NimblyLoadRightInfo();
  void OnVipBtnNimblyClick(plat::SceneObject* sender);
  void OnLeftBtnNimblyClick(plat::SceneObject*) { MoveLeft(); }
  void OnRightBtnNimblyClick(plat::SceneObject*) { MoveRight(); }
  void MoveLeft();
  void MoveRight();
  void NimblyChangeLevel(bool right);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnStretchNimblyClick(plat::SceneObject* sender) { OnCloseBtnNimblyClick(sender); }

  // The purchase of one recharge item (the list's detail click).
  void ClickOnItem(const std::shared_ptr<NimblyGiftItem>& item);
  // The first bound item of type 1 (or 5) is clicked; nothing when there is none.
  void ClickMonthCard();
  void ClickLifeTimeCard();
  // The step after the check of a payment started here.
  void AfterCheck(const std::shared_ptr<NimblyGiftItem>& item, const std::shared_ptr<NimblyCheckOrderResp>& resp);
  void ReceiveVIPLevelGift(const std::shared_ptr<NimblyVIPLevelGiftItem>& item);
  // True with at least `gold`; otherwise offers the recharge page and answers false.
  bool CheckGold(int32_t gold);

  static bool IsNoPay();
  static bool hasVipReward();
  // Shows a VIP level with digit sprites; icon may be null.
  static void BindVipLevel(int32_t level, plat::ui::Sprite* digit1, plat::ui::Sprite* digit2, plat::ui::Sprite* icon);

 private:
  bool ThirdPartyPage() const;
  void ClickFirstOfType(int32_t giftType);
  void ShowArrow(plat::SceneObject* arrow, UI3DFX* fx, bool on);
  plat::Routine RefreshLocks();
};
