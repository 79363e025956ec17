#pragma once
// The tomorrow gift "ui_win_TomorrowGift" (group "TomorrowGift"): a free bundle the server announces
// a day ahead as a condition-gift record (`isConditionGift` false) with a delay before it may be
// claimed. Opened with that record as its one parameter. The window counts the delay down once a
// second (the caches' clock lowers it) and claims the gift with "getConditionalReward" once the delay
// has run out. A parameter of another type opens an empty gift that cannot be claimed (logged).
//
// The window's WidgetLists:
//   effects  0 the window's, 1 the rewards'
//   objects  0 the claim button, 1 the reward list (NimblyReceivedItemScrollList), 2 the skill button
//   labels   0 the countdown, 1 the claim button's text
// Handlers by widget name: Receive, ShowSkillBtn, CloseBtn; the dimming background closes the window.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
}  // namespace plat::ui
class NimblyReceivedItemScrollList;
class UI3DFX;
struct NimblyConditionGiftResp;
struct NimblyConditionGiftTab;

class TomorrowGiftNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_TomorrowGift";
  static constexpr const char* kClassName = "TomorrowGiftNimblyUIManager";
  static constexpr const char* kGroup = "TomorrowGift";
  static constexpr const char* kCountdownTask = "TomorrowGiftCountdown";
  static constexpr int32_t kClaimed = 2;

  std::shared_ptr<NimblyConditionGiftResp> curResp;
  std::shared_ptr<NimblyConditionGiftTab> items;
  std::string wuJiangName;
  plat::LiveRef<plat::SceneObject> viewObj;

  // ---- widgets ----
  plat::LiveRef<UI3DFX> windowFx, rewardFx;
  plat::LiveRef<plat::SceneObject> receiveBtn, showSkillBtn;
  plat::LiveRef<NimblyReceivedItemScrollList> rewardList;
  plat::LiveRef<plat::ui::Label> tips, btnText;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  const UIHandlers& Handlers() const override;

  void NimblyBindValue();
  void NimblyLoadGift();
  void NimblyInitFirstPayGift();
  plat::Routine Countdown();
  // The countdown text of a delay in milliseconds: "{0}:{1}:{2}", hours wrapped at 24.
  static std::string DelayText(int64_t delayMs);

  void OnReceiveNimblyClick(plat::SceneObject* sender);
  void OnShowSkillBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnBackgroundNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();

 private:
  int64_t Delay() const;
};
