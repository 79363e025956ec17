#pragma once
// The condition gift window "ui_win_conditiongift" (group "ConditionGift"): the running paid
// offers on the left, the chosen offer with its tier tabs (at most three), the tier's rewards (at
// most three), prices, value, detail text and the offer's countdown. Opened without a parameter
// (the first offer) or with the offer to show. A tier not bought yet is paid for through the
// payment road; once the order check has credited it, the tier is claimed ("getConditionalReward")
// and its rewards shown. The may-pay map of the session keeps a credited tier from being paid
// twice before the next login.
//
// The window's WidgetLists:
//   objects   0 to 2 the reward cells (ConditionGiftRewardItem), 4 the pay button, 5 to 7 the tier
//             tabs, 8 the offer list (ConditionGiftList), 9 the detail root, 10 the moving detail
//             panel, 11 the show-skill button, 12 the detail arrow
//   labels    0 the pay button text, 1 to 3 the tab labels, 4 the countdown, 5 the description,
//             6 the value, 7 the detail text, 8 the full price, 9 the bought text
//   textures  0 the offer picture
//   pageTables 0 the tabs
//   effects   0 the star, 1 the window's
// Handlers by widget name: PayBtn, DetailBtn, ShowSkillBtn, CloseBtn.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
class Texture;
}  // namespace plat::ui
class ConditionGiftList;
class ConditionGiftRewardItem;
class UI3DFX;
class UIPageTable;
struct ConditionalRewardResp;
struct NimblyConditionGiftResp;
struct NimblyConditionGiftTab;
struct NimblyCheckOrderResp;
struct NimblyGiftItem;

class ConditionGiftNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_conditiongift";
  static constexpr const char* kClassName = "ConditionGiftNimblyUIManager";
  static constexpr const char* kGroup = "ConditionGift";
  static constexpr const char* kCountdownTask = "ConditionGiftCountdown";
  static constexpr const char* kSlideTask = "ConditionGiftDetailSlide";
  static constexpr const char* kEnabledSprite = "ui_lb_btn2";
  static constexpr const char* kDisabledSprite = "ui_lb_btn3";
  static constexpr size_t kTabs = 3;
  static constexpr size_t kCells = 3;
  static constexpr int32_t kNotBought = 0, kClaimable = 1, kClaimed = 2;
  static constexpr float kSlideSeconds = 0.3f;
  static constexpr float kDetailOpenX = 150.0f;

  std::vector<std::shared_ptr<NimblyConditionGiftResp>> allResps;
  std::shared_ptr<NimblyConditionGiftResp> curResp;
  std::shared_ptr<NimblyConditionGiftTab> curTabItem;
  std::shared_ptr<ConditionalRewardResp> rewardResp;
  int32_t oldVip = 0;
  std::string wuJiangName;
  bool isClose = false;
  plat::LiveRef<plat::SceneObject> viewObj;
  // The session's may-pay map (tradeId to whether a payment may start).
  std::map<int32_t, bool>* allTypeDic = nullptr;

  // ---- widgets ----
  std::vector<plat::LiveRef<ConditionGiftRewardItem>> cells;
  plat::LiveRef<plat::SceneObject> payBtn, detailRoot, detailPanel, showSkillBtn, detailArrow;
  std::vector<plat::LiveRef<plat::SceneObject>> tabs;
  plat::LiveRef<ConditionGiftList> giftList;
  plat::LiveRef<plat::ui::Label> payText, countdown, desc, worth, detailText, oriPrice, boughtText;
  std::vector<plat::LiveRef<plat::ui::Label>> tabLabels;
  plat::LiveRef<plat::ui::Texture> picture;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<UI3DFX> starFx, windowFx;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblydoUnhide() override;
  const UIHandlers& Handlers() const override;

  void ConditionGiftItemClick(const std::shared_ptr<NimblyConditionGiftResp>& resp);
  void NimblyBindValue();
  void OnPageChange(int32_t index, plat::SceneObject* tab);
  void NimblyBindBtnInfo();
  void NimblyDetailInfo();
  void SetRewardPosition();

  void OnPayBtnNimblyClick(plat::SceneObject* sender);
  // The order check's answer of a payment of the tier.
  void NimblyAfterPay(const std::shared_ptr<NimblyConditionGiftTab>& tier, const std::shared_ptr<NimblyCheckOrderResp>& check);
  void NimblyCheckConditionGift(std::function<void()> onFinished);
  void NimblyOnPaySuccessFinished(std::function<void()> onFinished);
  void NimblyReceivedBack();
  void OnDetailBtnNimblyClick(plat::SceneObject* sender);
  void OnShowSkillBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void SetButtonEnabled(plat::SceneObject* button, bool enabled, const std::string& enabledSprite,
                               const std::string& disabledSprite);
  static bool NimblyIsNoPay();
  static std::string NimblyCompleteZero(int64_t num);
  // The recharge item of a tier's payment: its trade id, its pay key through the good-id map, its
  // price; no gold.
  static std::shared_ptr<NimblyGiftItem> RechargeItemOf(const NimblyConditionGiftTab& tier);

  static void RegisterWindowType();

 private:
  plat::Routine Countdown();
  plat::Routine SlideDetail(float from, float to);
  // The shown tiers of curResp (at most three).
  size_t Shown() const;
  bool started_ = false;
};
