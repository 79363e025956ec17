#pragma once
// The one modal dialog of the client, on the object made from the asset "alertview" (or
// "alertviewAudit" in review mode): the alert (title, text, up to two buttons), the warning (one
// button whose callback also runs when the dialog is closed), the buy dialog (title, hint, a cost
// with a currency icon, two buttons) and the quit confirmation, which lies over whichever of the
// others is open. A new request replaces what is shown, and the callbacks it replaces never run.
// Every show places the dialog's panels above the window current at that moment (the controller's
// depth offset + 80, + 81, ...).
//
// The asset exposes its widgets through its WidgetLists, by position:
//   labels  0 title, 1 normalHint, 2 buyCountHint, 3 costLabel, 4 quitTitle, 5 quitNormalHint
//   clicks  0 sureBtn, 1 cancelBtn, 2 backgroundBtn, 3 closeBtn, 4 quitCancelBtn, 5 quitSureBtn,
//           6 quitCloseBtn (objects with a collider; the view gives each an OnClickWrapper)
//   objects 0 normalContent, 1 buyCountContent, 2 shadow (its sprite), 3 typeIcon (its sprite),
//           4 tagObj, 5 labObj, 6 quitNormalContent, 7 quitLabObj, 8 window, 9 quitWindow
#include <cstdint>
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class NimblyAlertView : public SingletonBehaviour<NimblyAlertView> {
 public:
  using Action = std::function<void()>;

  static constexpr const char* kAssetName = "alertview";
  static constexpr const char* kAuditAssetName = "alertviewAudit";
  // The shadow's alpha behind a dialog outside the 3D-effect layer (160 of 255).
  static constexpr float kShadowAlpha = 160.0f / 255.0f;
  // Texts this wide or wider wrap at this width, left-aligned; narrower ones stand centred.
  static constexpr int kWrapWidth = 400;
  // The dialog's panels start this far above the controller's depth offset.
  static constexpr int32_t kDepthAbove = 80;

  // ---- widgets ----
  plat::LiveRef<plat::ui::Label> title, normalHint, buyCountHint, costLabel, quitTitle, quitNormalHint;
  plat::LiveRef<plat::SceneObject> sureBtn, cancelBtn, backgroundBtn, closeBtn, quitCancelBtn, quitSureBtn,
      quitCloseBtn;
  plat::LiveRef<plat::SceneObject> normalContent, buyCountContent;
  plat::LiveRef<plat::ui::Sprite> shadow, typeIcon;
  plat::LiveRef<plat::SceneObject> tagObj, labObj, quitNormalContent, quitLabObj, window, quitWindow;

  // ---- state ----
  int32_t tempLayerNot3DFX = -1;
  Action OnSureNimblyClickMethod, OnCancelNimblyClickMethod, OnCloseNimblyClickMethod, OnSureQuitNimblyClickMethod;
  bool bBlackDownTip = false;
  // An alert or warning, or the buy dialog, was shown and not hidden since.
  bool isShowWindow = false;
  bool isShowBuyCount = false;

  // ---- shows ----
  void NimblyShowAlertView(const std::string& title, const std::string& content, const std::string& canceltitle,
                           Action OnCancelClickMethod, const std::string& suretitle, Action OnSureClickMethod,
                           bool is3DFX = false, bool bBlackDown = false, bool forced = false,
                           Action _OnCloseClickMethod = nullptr);
  void NimblyShowWarning(const std::string& title, const std::string& content, const std::string& suretitle,
                         Action OnSureClickMethod, bool is3DFX = false);
  void NimblyShowBuyCountAlertView(const std::string& title, const std::string& content, int32_t cost,
                                   const std::string& canceltitle, Action OnCancelClickMethod,
                                   const std::string& suretitle, Action OnSureClickMethod, bool is3DFX = false,
                                   const std::string& iconSpriteName = "ui_com_yuanbao",
                                   const std::string& atlasName = "atlas_general");
  // The quit confirmation over whatever dialog is open; the callback runs on its sure button.
  void ShowQuit(Action OnSureNimblyClickMethod);

  // True while the alert's or the buy dialog's content is active in the scene.
  bool NimblyOpened() const;
  void SetViewNot3DFXLayer(int32_t layer) { tempLayerNot3DFX = layer; }
  void ResetLayer();

  // ---- steps ----
  void DoShow(bool is3DFX);
  void DoHide();
  void QuitDoHide();
  void NimblyBindBtn(const std::string& canceltitle, Action OnCancelClickMethod, const std::string& suretitle,
                     Action OnSureClickMethod, bool forced = false);

  // ---- handlers (each takes the clicked object) ----
  void OnSureNimblyClick(plat::SceneObject* sender);
  void OnCancelNimblyClick(plat::SceneObject* sender);
  void OnBackgroundNimblyClick(plat::SceneObject* sender);
  void OnCloseNimblyClick(plat::SceneObject* sender);
  void OnQuitSureNimblyClick(plat::SceneObject* sender);
  void OnQuitCancelNimblyClick(plat::SceneObject* sender);
  void OnQuitCloseNimblyClick(plat::SceneObject* sender);

  // Points SysDelegate::showAlertView, showWarning and showBuyCountAlertView at the live view (the
  // start-up wiring does so once; the logout reset leaves them). While there is none, an alert or
  // buy dialog runs nothing and a warning runs its callback at once.
  static void BindDelegates();

 protected:
  void AfterAwake() override;

 private:
  void Bind(const plat::LiveRef<plat::SceneObject>& target, void (NimblyAlertView::*handler)(plat::SceneObject*));
};
