#pragma once
// The online gift "ui_win_onlinegift" (group "onlinegift"): a reward after a stretch of time
// online, one gift after another until all are received. Opened by name from the scripts with
// their refresh action as the one parameter; it shows the pay cache's record itself, whose time the
// caches' clock lowers. A press during the countdown explains itself; a claim sends
// "GetOnlineGift".
//
// The window's WidgetLists:
//   objects  0, 1 the reward cells (NimblyPayGiftItemRewardProp), 2 the claim button
//   labels   0 the countdown
// Handlers by widget name: LingquBtn, CloseBtn; the dimming shadow closes the window.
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
class NimblyPayGiftItemRewardProp;
struct NimblyOnlineGiftResp;

class onlinegiftNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_onlinegift";
  static constexpr const char* kClassName = "onlinegiftNimblyUIManager";
  static constexpr const char* kGroup = "onlinegift";
  static constexpr const char* kCountdownTask = "ShowTime";

  std::function<void()> onUpdate;
  std::shared_ptr<NimblyOnlineGiftResp> myResp;
  plat::LiveRef<plat::SceneObject> viewObj;

  // ---- widgets ----
  plat::LiveRef<plat::ui::Label> time;
  plat::LiveRef<plat::SceneObject> lingquBtn;
  plat::LiveRef<NimblyPayGiftItemRewardProp> reward0, reward1;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  void NimblyLoadValue();
  void NimblyUpdateValue();
  void OnLingquBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  // The minutes and seconds of a time in milliseconds as "mm:ss"; whole hours are not shown.
  static std::string TimeText(int64_t ms);
  static std::string NimblyCompleteZero(int64_t num);

  static void RegisterWindowType();

 private:
  void ReadCached();
  plat::Routine ShowTime();
};
