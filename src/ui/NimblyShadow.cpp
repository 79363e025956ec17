/*
 * Looks up the shadow's panel and button once on awake, then shows, hides and relays taps for the
 * window using them. A bound action lasts until Hide or the next binding, so a window that wants
 * taps must bind after any Hide.
 */
#include "ui/NimblyShadow.h"

#include "core/Debuger.h"
#include "core/UIDelegate.h"
#include "platform/engine/Layers.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/MarkChangedHelper.h"
#include "ui/UIController.h"

void NimblyShadow::AfterAwake() {
  plat::SceneObject* obj = sceneObject();
  auto* lists = obj->GetComponent<plat::ui::WidgetLists>();
  plat::ui::Panel* panel = lists ? lists->At<plat::ui::Panel>("panels", 0) : nullptr;
  if (!panel) panel = obj->GetComponentInChildren<plat::ui::Panel>(true);
  plat::ui::Button* button = lists ? lists->At<plat::ui::Button>("buttons", 0) : nullptr;
  if (!button) button = obj->GetComponentInChildren<plat::ui::Button>(true);
  window = panel;
  onClick = button;
  if (!panel) Debuger::Log("the shadow object " + obj->name() + " has no panel; the shadow shows nothing", LogLevel::Error);
  if (button) {
    plat::LiveRef<NimblyShadow> self(this);
    button->onClick.Add([self] {
      if (self) self->OnShadowClick();
    });
  }
}

void NimblyShadow::Show(bool before3D, int32_t depth) {
  plat::ui::Panel* panel = window.get();
  if (!panel) return;
  plat::SceneObject* o = panel->sceneObject();
  o->SetActive(true);
  const int layer = plat::Layers::NameToLayer(before3D ? "BeforeUILayer" : "UILayer");
  o->ForEachDescendant([layer](plat::SceneObject* d) { d->SetLayer(layer); });
  MarkChangedHelper::ResetAnchor(sceneObject());
  // A window at depth 10 puts the shadow at 8.
  panel->depth = depth - 2;
  MarkChangedHelper::MarkPanelChanged(o);
}

void NimblyShadow::Hide() {
  // Dropped before the panel test, so the action is forgotten even when there is no panel to hide.
  onClickEvent = nullptr;
  if (plat::ui::Panel* panel = window.get()) panel->sceneObject()->SetActive(false);
}

void NimblyShadow::OnShadowClick() {
  if (!onClickEvent) return;
  UIController* c = UIController::instance();
  // Calling the member itself would let a new binding or a Hide inside the action destroy the
  // callable while it is still running.
  auto action = onClickEvent;  // the action may bind another
  action(c ? c->CurrentWindowObject() : nullptr);
}
