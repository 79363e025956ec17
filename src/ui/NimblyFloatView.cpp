/*
 * Runs the toast as one routine over one panel and one label. NimblyShow stops the running
 * routine, sets text and depth, and starts it afresh; the routine waits, lifts the label and
 * deactivates the panel, and NimblyHide cuts that short. The hooks look up the current instance at
 * each call instead of capturing one, so they follow when a new toast takes over.
 */
#include "ui/NimblyFloatView.h"

#include "core/LayerManager.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "ui/UIController.h"
#include "ui/detail/OverlayWidgets.h"

using namespace overlay_detail;

void NimblyFloatView::AfterAwake() {
  window = At<plat::ui::Panel>(sceneObject(), "panels", 0);
  content = At<plat::ui::Label>(sceneObject(), "labels", 0);
  // start-up makes the toast after the holder, and the logout reset empties the hide hook: each new
  // toast points the hook and the live holder's float text here (the toast is their one filler)
  BindDelegates(NimblyHttpWrapper::instance());
}

void NimblyFloatView::NimblyShow(const std::string& hint, float move, float wait) {
  // Stop first: the old routine reads moveTime on every frame and would go on moving the same
  // label with the new times.
  StopRoutine("DoShowFloatView");
  moveTime = move;
  waitTime = wait;
  plat::ui::Panel* panel = window.get();
  plat::ui::Label* label = content.get();
  if (!panel || !label) return;
  UIController* controller = UIController::instance();
  // Without a controller the offset counts as 3, which puts the toast at depth 8.
  panel->depth = (controller ? controller->CalcDepthOffset() : 3) + kDepthAbove;
  label->SetText(hint);
  label->SetPivot(plat::ui::Pivot::Center);
  SetLocalX(label->sceneObject(), 0);
  if (UIDelegate::ResetAnchor) UIDelegate::ResetAnchor(sceneObject());
  panel->sceneObject()->SetActive(true);
  StartRoutine("DoShowFloatView", DoShowFloatView());
}

plat::Routine NimblyFloatView::DoShowFloatView() {
  plat::LiveRef<plat::ui::Label> label = content;
  // An earlier toast may have been cut off partway up, so the label returns to 0 before the wait.
  if (label) SetLocalY(label->sceneObject(), 0);
  co_yield plat::WaitSeconds(waitTime);
  plat::Clock& clock = plat::Engine::Current().clock();
  // Taken after the wait, so elapsed covers the rise alone.
  const double start = clock.realtimeD();
  for (;;) {
    const double elapsed = clock.realtimeD() - start;
    // Leaving before the division also covers a moveTime of 0, which ends the rise at once. With
    // moveTime 2, an elapsed 0.5 s puts the label at 230 * 0.25 = 57.5.
    if (elapsed >= moveTime) break;
    if (label) SetLocalY(label->sceneObject(), kRise * static_cast<float>(elapsed / moveTime));
    co_yield plat::NextFrame();
  }
  if (plat::ui::Panel* panel = window.get()) panel->sceneObject()->SetActive(false);
}

void NimblyFloatView::NimblyHide() {
  StopRoutine("DoShowFloatView");
  if (plat::ui::Panel* panel = window.get()) panel->sceneObject()->SetActive(false);
}

void NimblyFloatView::SetViewNot3DFXLayer(int32_t layer) { SetLayerTree(sceneObject(), layer); }
void NimblyFloatView::ResetLayer() { SetLayerTree(sceneObject(), LayerManager::Before3DUILayer); }

void NimblyFloatView::BindDelegates(NimblyHttpWrapper* holder) {
  SysDelegate::hideFloatHint = [] {
    if (NimblyFloatView* v = instance()) v->NimblyHide();
  };
  BindHolder(holder);
}

void NimblyFloatView::BindHolder(NimblyHttpWrapper* holder) {
  if (holder)
    holder->floatTextView = [](const std::string& text, float move, float wait) {
      if (NimblyFloatView* v = instance()) v->NimblyShow(text, move, wait);
    };
}
