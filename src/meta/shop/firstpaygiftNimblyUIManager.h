#pragma once
// The first-payment gift "ui_win_firstpaygift" (group "firstpaygift"): the reward a player gets once
// after the first recharge. A player who has not paid goes to the recharge window; one who has paid
// claims ("GetFirstPayGift"). A "soul_" reward offers the general's skill preview. Opened by the
// main window with its refresh, or after a lost battle with (none, true), which hides the preview.
// It shows the pay cache's record itself.
//
// The window's WidgetLists:
//   labels   0 the button caption
//   effects  0, 1 the window's and the rewards' effects
//   grids    0 the reward grid
//   objects  0 the button, 1 the reward list (NimblyReceivedItemScrollList), 2 the preview button
// Handlers by widget name: PayBtn, ShowSkillBtn, CloseBtn; the dimming shadow closes the window.
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Grid;
class Label;
}  // namespace plat::ui
class NimblyReceivedItemScrollList;
class UI3DFX;
struct NimblyFirstPayGiftResp;

class firstpaygiftNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_firstpaygift";
  static constexpr const char* kClassName = "firstpaygiftNimblyUIManager";
  static constexpr const char* kGroup = "firstpaygift";
  static constexpr const char* kPreviewPath = "Panel/Content/ShowSkillBtn";
  static constexpr int32_t kNotPaid = 0, kClaimable = 1, kClaimed = 2;

  std::function<void()> onUpdate;
  std::shared_ptr<NimblyFirstPayGiftResp> firstPayGiftResp;
  std::string wuJiangName;
  bool bShowSkillBtn = true;
  plat::LiveRef<plat::SceneObject> viewObj;

  // ---- widgets ----
  plat::LiveRef<plat::ui::Grid> gridFirstPay;
  plat::LiveRef<plat::SceneObject> btnGetFirstPay, scrollObj, showSkillBtn;
  plat::LiveRef<plat::ui::Label> btnLable;
  plat::LiveRef<NimblyReceivedItemScrollList> receiveList;
  plat::LiveRef<UI3DFX> fx, rewardFx;

  // ---- window steps ----
  void NimblyInitOther() override;
  std::string NimblygroupName() const override { return kGroup; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoShowUI() override;
  void NimblyDoAfterEnable() override;
  const UIHandlers& Handlers() const override;

  void NimblyInitFirstPayGift();
  void NimblyBindValue();
  void NimblyLoadFirstPayGift();
  void OnPayBtnNimblyClick(plat::SceneObject* sender);
  void OnShowSkillBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
};
