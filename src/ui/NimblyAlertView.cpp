/*
 * Shows one dialog object in three forms: a message, a purchase with a cost, and a quit prompt
 * that can appear along with either. Each show runs DoShow, which switches the children on, and
 * then picks the parts its form needs. The message and purchase forms pass their titles and
 * callbacks to NimblyBindBtn, which stores them until a click handler takes them. isShowWindow and
 * isShowBuyCount remember what is open, so the quit prompt can bring it back. BindDelegates offers
 * the message, warning and purchase forms through SysDelegate slots.
 */
#include "ui/NimblyAlertView.h"

#include <string>

#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "platform/widgets/Panel.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/UIController.h"
#include "ui/detail/OverlayWidgets.h"

using namespace overlay_detail;

namespace {

// A slot nobody has set is skipped, so the dialog also works without listeners.
template <class Slot, class... A>
void Hook(const Slot& slot, A&&... args) {
  if (slot) slot(std::forward<A>(args)...);
}

// The search includes inactive children, so a label that is switched off still gets its text.
void SetTitleOf(plat::SceneObject* button, const std::string& text) {
  if (!button) return;
  if (auto* label = button->GetComponentInChildren<plat::ui::Label>(true)) label->SetText(text);
}

void RunIfSet(const NimblyAlertView::Action& a) {
  if (a) a();
}

}  // namespace

// The numbers are positions in the object's lists "labels", "clicks" and "objects", so an entry
// inserted in the middle of a list shifts all that follow it here. The lookups come before the
// Bind calls, which read the button references at once.
void NimblyAlertView::AfterAwake() {
  plat::SceneObject* o = sceneObject();
  title = At<plat::ui::Label>(o, "labels", 0);
  normalHint = At<plat::ui::Label>(o, "labels", 1);
  buyCountHint = At<plat::ui::Label>(o, "labels", 2);
  costLabel = At<plat::ui::Label>(o, "labels", 3);
  quitTitle = At<plat::ui::Label>(o, "labels", 4);
  quitNormalHint = At<plat::ui::Label>(o, "labels", 5);
  sureBtn = ObjectAt(o, "clicks", 0);
  cancelBtn = ObjectAt(o, "clicks", 1);
  backgroundBtn = ObjectAt(o, "clicks", 2);
  closeBtn = ObjectAt(o, "clicks", 3);
  quitCancelBtn = ObjectAt(o, "clicks", 4);
  quitSureBtn = ObjectAt(o, "clicks", 5);
  quitCloseBtn = ObjectAt(o, "clicks", 6);
  normalContent = ObjectAt(o, "objects", 0);
  buyCountContent = ObjectAt(o, "objects", 1);
  shadow = At<plat::ui::Sprite>(o, "objects", 2);
  typeIcon = At<plat::ui::Sprite>(o, "objects", 3);
  tagObj = ObjectAt(o, "objects", 4);
  labObj = ObjectAt(o, "objects", 5);
  quitNormalContent = ObjectAt(o, "objects", 6);
  quitLabObj = ObjectAt(o, "objects", 7);
  window = ObjectAt(o, "objects", 8);
  quitWindow = ObjectAt(o, "objects", 9);
  tempLayerNot3DFX = LayerManager::Before3DUILayer;

  Bind(sureBtn, &NimblyAlertView::OnSureNimblyClick);
  Bind(cancelBtn, &NimblyAlertView::OnCancelNimblyClick);
  Bind(backgroundBtn, &NimblyAlertView::OnBackgroundNimblyClick);
  Bind(closeBtn, &NimblyAlertView::OnCloseNimblyClick);
  Bind(quitSureBtn, &NimblyAlertView::OnQuitSureNimblyClick);
  Bind(quitCloseBtn, &NimblyAlertView::OnQuitCloseNimblyClick);
  Bind(quitCancelBtn, &NimblyAlertView::OnQuitCancelNimblyClick);
}

void NimblyAlertView::Bind(const plat::LiveRef<plat::SceneObject>& target,
                           void (NimblyAlertView::*handler)(plat::SceneObject*)) {
  // The click handler holds a live reference instead of this, so a click that arrives after the
  // view is gone does nothing.
  plat::LiveRef<NimblyAlertView> self(this);
  BindClick(target.get(), [self, handler](plat::SceneObject* sender) {
    if (NimblyAlertView* v = self.get()) (v->*handler)(sender);
  });
}

// Takes effect at the next DoShow outside the 3D effect layer; a dialog already on screen keeps
// its layer.
void NimblyAlertView::ResetLayer() { tempLayerNot3DFX = LayerManager::Before3DUILayer; }

bool NimblyAlertView::NimblyOpened() const {
  // Asks for activity in the hierarchy, not the object's own flag: DoHide switches off only the
  // direct children, so a content object below them may still have its own flag on.
  auto on = [](const plat::LiveRef<plat::SceneObject>& o) { return o && o->activeInHierarchy(); };
  return on(normalContent) || on(buyCountContent);
}

// ---- steps ----

void NimblyAlertView::DoShow(bool is3DFX) {
  // The object is off while depths and layers change and on again before the hooks run, so
  // listeners see the finished state.
  plat::SceneObject* o = sceneObject();
  o->SetActive(false);
  UIController* controller = UIController::instance();
  // Panels get consecutive depths in the order they are found: without a controller the first gets
  // 3 + kDepthAbove, the second 4 + kDepthAbove.
  const int32_t offset = controller ? controller->CalcDepthOffset() : 3;
  int32_t i = 0;
  for (plat::ui::Panel* p : o->GetComponentsInChildren<plat::ui::Panel>(true)) p->depth = offset + kDepthAbove + i++;
  if (is3DFX) {
    SetLayerTree(o, LayerManager::UI3DFxLayer);
    if (auto* s = shadow.get()) s->SetAlpha(0);
  } else {
    SetLayerTree(o, tempLayerNot3DFX);
    if (auto* s = shadow.get()) s->SetAlpha(kShadowAlpha);
  }
  o->SetActive(true);
  // Every direct child comes on, whatever the last dialog had switched off. The shows therefore
  // choose their contents after this call; a choice made earlier could be undone here.
  for (plat::SceneObject* c : o->children()) c->SetActive(true);
  Hook(UIDelegate::Reshow, o);
  Hook(UIDelegate::ResetAnchor, o);
}

// The view's own object stays active and the stored callbacks stay in place; the next show
// replaces them.
void NimblyAlertView::DoHide() {
  isShowWindow = false;
  isShowBuyCount = false;
  for (plat::SceneObject* c : sceneObject()->children()) c->SetActive(false);
}

// Closes the quit prompt alone. The flags and callbacks of a dialog shown with it are untouched,
// so that dialog can still be answered.
void NimblyAlertView::QuitDoHide() {
  SetActive(quitWindow.get(), false);
  OnSureQuitNimblyClickMethod = nullptr;
}

void NimblyAlertView::NimblyBindBtn(const std::string& canceltitle, Action OnCancelClickMethod,
                                    const std::string& suretitle, Action OnSureClickMethod, bool forced) {
  OnSureNimblyClickMethod = nullptr;
  OnCancelNimblyClickMethod = nullptr;
  plat::SceneObject* cancel = cancelBtn.get();
  plat::SceneObject* sure = sureBtn.get();
  SetActive(cancel, true);
  SetActive(sure, true);
  SetTitleOf(cancel, canceltitle);
  SetTitleOf(sure, suretitle);
  // A button counts when it has a title or a callback. This is worked out before the moves below,
  // after which the parameters can no longer be tested reliably.
  const bool cancelCounts = !canceltitle.empty() || static_cast<bool>(OnCancelClickMethod);
  const bool sureCounts = !suretitle.empty() || static_cast<bool>(OnSureClickMethod);
  OnCancelNimblyClickMethod = std::move(OnCancelClickMethod);
  OnSureNimblyClickMethod = std::move(OnSureClickMethod);
  // Both buttons keep the cancel button's local y and z.
  const plat::Vec3 at = cancel ? cancel->localPosition() : plat::Vec3{};
  auto place = [&at](plat::SceneObject* b, float x) {
    if (b) b->SetLocalPosition({x, at.y, at.z});
  };
  // Two counting buttons stand at -100 and 100, a single one at 0. A warning passes no cancel
  // title and no cancel callback, so its sure button stands alone in the middle. When neither
  // counts, the cancel button is the one that stays, so the dialog can still be dismissed.
  if (sureCounts && cancelCounts) {
    place(cancel, -100);
    place(sure, 100);
    // The cancel button stays clickable; it looks primary only when it carries "sure" or is forced.
    const bool primary = canceltitle == Localised("sure") || forced;
    NimblyButtonHelper::NimblySetButtonEnabledOrange(cancel, primary, true);
  } else if (sureCounts) {
    SetActive(cancel, false);
    place(sure, 0);
  } else {
    SetActive(sure, false);
    place(cancel, 0);
  }
}

// ---- shows ----

void NimblyAlertView::NimblyShowAlertView(const std::string& titleText, const std::string& content,
                                          const std::string& canceltitle, Action OnCancelClickMethod,
                                          const std::string& suretitle, Action OnSureClickMethod, bool is3DFX,
                                          bool bBlackDown, bool forced, Action _OnCloseClickMethod) {
  isShowWindow = true;
  DoShow(is3DFX);
  OnCloseNimblyClickMethod = std::move(_OnCloseClickMethod);
  if (auto* t = title.get()) t->SetText(titleText);
  SetActive(normalContent.get(), true);
  SetActive(buyCountContent.get(), false);
  if (plat::ui::Label* hint = normalHint.get()) {
    hint->SetText(StringFormat("[E2C9B7]{0}[-]", {plat::Value(content)}));
    // The label is measured at its free size first, because an earlier long text may have left it
    // at a fixed width. A text narrower than kWrapWidth stays that way, centred at x 0; from
    // kWrapWidth on, the width is fixed, the height grows and the text starts at the left.
    hint->SetOverflow(plat::ui::Label::Overflow::ResizeFreely);
    hint->MakePixelPerfect();
    if (hint->width() < kWrapWidth) {
      hint->SetPivot(plat::ui::Pivot::Center);
      SetLocalX(hint->sceneObject(), 0);
    } else {
      hint->SetOverflow(plat::ui::Label::Overflow::ResizeHeight);
      hint->SetWidth(kWrapWidth);
      hint->SetPivot(plat::ui::Pivot::Left);
    }
  }
  // With bBlackDown the close button is hidden, and bBlackDownTip makes OnBackgroundNimblyClick
  // ignore clicks beside the window, so only the dialog's buttons answer it.
  if (bBlackDown) {
    SetActive(closeBtn.get(), false);
    SetActive(tagObj.get(), true);
    bBlackDownTip = true;
    if (auto* l = labObj.get()) l->SetLocalPosition({-5, -7, -2});
  } else {
    SetActive(closeBtn.get(), true);
    SetActive(tagObj.get(), false);
    bBlackDownTip = false;
    if (auto* l = labObj.get()) l->SetLocalPosition({0, -7, -2});
  }
  NimblyBindBtn(canceltitle, std::move(OnCancelClickMethod), suretitle, std::move(OnSureClickMethod), forced);
  SetActive(window.get(), true);
  SetActive(quitWindow.get(), false);
}

void NimblyAlertView::NimblyShowWarning(const std::string& titleText, const std::string& content,
                                        const std::string& suretitle, Action OnSureClickMethod, bool is3DFX) {
  NimblyShowAlertView(titleText, content, std::string(), nullptr, suretitle, std::move(OnSureClickMethod), is3DFX,
                      false, false, nullptr);
  // Closing a warning counts as confirming it. The copy has to follow the call above, which stores
  // the sure callback and sets the close callback to null.
  OnCloseNimblyClickMethod = OnSureNimblyClickMethod;
  SetActive(window.get(), true);
  SetActive(buyCountContent.get(), false);
  SetActive(quitWindow.get(), false);
}

void NimblyAlertView::NimblyShowBuyCountAlertView(const std::string& titleText, const std::string& content,
                                                  int32_t cost, const std::string& canceltitle,
                                                  Action OnCancelClickMethod, const std::string& suretitle,
                                                  Action OnSureClickMethod, bool is3DFX,
                                                  const std::string& iconSpriteName, const std::string& atlasName) {
  isShowBuyCount = true;
  // There is no close callback in this form: closing only hides the dialog, without running the
  // cancel callback.
  OnCloseNimblyClickMethod = nullptr;
  DoShow(is3DFX);
  if (auto* t = title.get()) t->SetText(titleText);
  SetActive(normalContent.get(), false);
  SetActive(tagObj.get(), false);
  SetActive(buyCountContent.get(), true);
  if (auto* h = buyCountHint.get()) h->SetText(content);
  if (auto* c = costLabel.get()) c->SetText(std::to_string(cost));
  if (auto* icon = typeIcon.get()) NimblyAtlasHelper::NimblyBindSprite(icon, atlasName, iconSpriteName, true);
  NimblyBindBtn(canceltitle, std::move(OnCancelClickMethod), suretitle, std::move(OnSureClickMethod), false);
  SetActive(quitWindow.get(), false);
}

void NimblyAlertView::ShowQuit(Action onSure) {
  // DoShow has just switched the children on, so the window and its contents are set back from the
  // flags. With a purchase open, the window and buyCountContent stay on and normalContent goes
  // off; with no dialog open, the window goes off and the quit prompt stands alone.
  DoShow(false);
  SetActive(quitWindow.get(), true);
  SetActive(window.get(), isShowWindow || isShowBuyCount);
  SetActive(normalContent.get(), !isShowBuyCount);
  SetActive(buyCountContent.get(), isShowBuyCount);
  OnSureQuitNimblyClickMethod = std::move(onSure);
}

// ---- handlers ----
// The dialog is hidden before a callback runs, so the callback may open a new dialog at once; the
// callback is taken first, as a new dialog replaces the stored ones.

void NimblyAlertView::OnSureNimblyClick(plat::SceneObject*) {
  Action a = OnSureNimblyClickMethod;
  DoHide();
  RunIfSet(a);
}

void NimblyAlertView::OnCancelNimblyClick(plat::SceneObject*) {
  Action a = OnCancelNimblyClickMethod;
  DoHide();
  RunIfSet(a);
}

void NimblyAlertView::OnCloseNimblyClick(plat::SceneObject*) {
  Action a = OnCloseNimblyClickMethod;
  DoHide();
  RunIfSet(a);
}

void NimblyAlertView::OnBackgroundNimblyClick(plat::SceneObject* sender) {
  // A click beside the window does the same as the close button, callback included.
  if (!bBlackDownTip) OnCloseNimblyClick(sender);
}

void NimblyAlertView::OnQuitSureNimblyClick(plat::SceneObject*) {
  // This handler does not hide the quit window; that is left to the callback. The member is
  // emptied explicitly because a moved-from function has no defined content, so a second click
  // runs nothing.
  Action a = std::move(OnSureQuitNimblyClickMethod);
  OnSureQuitNimblyClickMethod = nullptr;
  RunIfSet(a);
}

void NimblyAlertView::OnQuitCancelNimblyClick(plat::SceneObject*) { QuitDoHide(); }
void NimblyAlertView::OnQuitCloseNimblyClick(plat::SceneObject*) { QuitDoHide(); }

// Each slot asks for instance() when it is called, not when it is bound, so the slots follow
// whichever view exists then. Without a view, an alert or a purchase request is dropped and none
// of its callbacks run.
void NimblyAlertView::BindDelegates() {
  SysDelegate::showAlertView = [](const std::string& t, const std::string& content, const std::string& canceltitle,
                                  Action onCancel, const std::string& suretitle, Action onSure, bool is3DFX,
                                  bool bBlackDown, bool forced, Action onClose) {
    if (NimblyAlertView* v = instance())
      v->NimblyShowAlertView(t, content, canceltitle, std::move(onCancel), suretitle, std::move(onSure), is3DFX,
                             bBlackDown, forced, std::move(onClose));
  };
  SysDelegate::showWarning = [](const std::string& t, const std::string& content, const std::string& suretitle,
                                Action onSure, bool is3DFX) {
    // Without a dialog to show, the warning counts as closed at once: its callback runs now, so a
    // caller waiting for it (the request layer's error path) goes on.
    if (NimblyAlertView* v = instance())
      v->NimblyShowWarning(t, content, suretitle, std::move(onSure), is3DFX);
    else if (onSure)
      onSure();
  };
  SysDelegate::showBuyCountAlertView = [](const std::string& t, const std::string& content, int32_t cost,
                                          const std::string& canceltitle, Action onCancel, const std::string& suretitle,
                                          Action onSure, bool is3DFX, const std::string& icon,
                                          const std::string& atlas) {
    if (NimblyAlertView* v = instance())
      v->NimblyShowBuyCountAlertView(t, content, cost, canceltitle, std::move(onCancel), suretitle, std::move(onSure),
                                     is3DFX, icon, atlas);
  };
}
