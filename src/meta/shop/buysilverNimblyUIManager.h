#pragma once
// The silver purchase window "ui_win_buysilver" (cache group "buySilver") under the money tree: one
// shake or ten at once for gold, a number of times a day that the VIP level sets, once the feature
// is open (`cashcowLevel`, `cashcowLevelId`). The tree plays "play" once with the input blocked;
// the purchase goes out only when it has ended and the window is still shown. A single result
// rises and fades; ten results are listed with their total. No open parameters.
//
// The asset's WidgetLists: labels 0 lbNum, 1 lbPrice, 2 lbTips, 3 addSilver, 4 oldlbPrice,
// 5 newlbPrice, 6 totalSilver, 7 perPrice; buttons 0 btnBuy, 1 btntenBuy; objects 0 goSuccess,
// 1 goMultiple, 2 goTenSuccess, 3 oneProp (a result cell), 4 buySilverList, 5 oneSilver. The
// skeletons are the children "spine/yaoqianshu/yaoqianshu" and "TenSuccess/flarex/flarex". Rows
// "ui_item_buySilverResult": labels 0 Addsilver, 1 yuanbaoLabel, 2 baojiLabel.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Math.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "records/Orders.h"
#include "records/Payment.h"
#include "ui/NimblyListBase.h"
#include "ui/UIManager.h"

using BuySilverResultPtr = std::shared_ptr<NimblyBuySilverResult>;

class NimblyBuySilverResultItem : public NimblyListItemBase<BuySilverResultPtr> {
 public:
  plat::LiveRef<plat::ui::Label> Addsilver, yuanbaoLabel, baojiLabel;
  void SetUp() override;
  void NimblyDoBindValue(const BuySilverResultPtr& r) override;
  void NimblyBindValue(const BuySilverResultPtr& r) { NimblyDoBindValue(r); }
};

class NimblyBuySilverResultList : public NimblyListBase<BuySilverResultPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_buySilverResult";
  std::string ValStrFormat;
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyBuySilverResultItem>();
  }
};

class buysilverNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_buysilver";
  static constexpr const char* kGroup = "buySilver";
  static constexpr const char* kTree = "spine/yaoqianshu/yaoqianshu";
  static constexpr const char* kJoy = "TenSuccess/flarex/flarex";
  static constexpr const char* kFloatTask = "DoShowFloatView";
  static constexpr float kRise = 230.0f;
  using UIManager::UIManager;

  plat::LiveRef<plat::ui::Label> lbNum, lbPrice, lbTips, addSilver, oldlbPrice, newlbPrice, totalSilver, perPrice;
  plat::LiveRef<plat::SceneObject> btnBuy, btntenBuy;
  plat::LiveRef<plat::SceneObject> goSuccess, goMultiple, goTenSuccess, oneSilver;
  plat::LiveRef<NimblyBuySilverResultItem> oneProp;
  plat::LiveRef<NimblyBuySilverResultList> buySilverList;
  plat::LiveRef<plat::ui::SkeletonAnimation> treeSkeleton, joySkeleton;
  float moveTime = 0.5f;
  float waitTime = 0.5f;
  plat::Vec3 originPos{};
  std::shared_ptr<NimblyBuySilver> myResp;
  int32_t Counts = 0;

  static void RegisterWindowType();
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  void NimblyDoShowUI() override;
  void NimblyDeActive() override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue(const std::shared_ptr<NimblyBuySilverResp>& reply);
  void NimblyBindValue();
  void BuySilver(int32_t count);
  void OnBuyBtnNimblyClick(plat::SceneObject* sender);
  void OnBuyTenBtnNimblyClick(plat::SceneObject* sender);
  void OnStretchNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  // The tree plays "play" and the purchase waits for its end.
  bool Shaking() const { return shaking_; }

 private:
  plat::Routine DoShowFloatView();
  void ReadState();
  void AfterShake(int32_t count);
  // Ends a shake that has not reached its end: input free again, the tree looping, nothing bought.
  void CancelShake();
  const NimblyBuySilver& Shown();
  bool shaking_ = false;
  bool floating_ = false;
};
