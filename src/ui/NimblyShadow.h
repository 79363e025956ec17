#pragma once
// The dimming shadow under the current window: on the object made from the asset "shadow", its
// first panel is placed two depths below the window that asks for it, and a tap on it runs the
// bound background action (windows that close on a background tap bind one) with the current
// window's object.
#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Panel.h"

class NimblyShadow : public SingletonBehaviour<NimblyShadow> {
 public:
  static constexpr const char* kAssetName = "shadow";

  // ---- fields, in order ----
  // The shadow's panel: the first of the object's panel list ("panels"), else its first panel.
  plat::LiveRef<plat::ui::Panel> window;
  // Its tap area: the first of the object's button list ("buttons"), else its first button.
  plat::LiveRef<plat::ui::Button> onClick;
  std::function<void(plat::SceneObject*)> onClickEvent;

  // Shows the panel on "BeforeUILayer" (before3D) or "UILayer" at depth - 2.
  void Show(bool before3D, int32_t depth);
  // Forgets the background action and hides the panel.
  void Hide();
  void BindBackgroundClickAction(std::function<void(plat::SceneObject*)> action) { onClickEvent = std::move(action); }
  // A tap on the shadow.
  void OnShadowClick();

 protected:
  void AfterAwake() override;
};

// A tap on the shadow runs the window's handler while the window lives (nothing without a shadow).
template <class W>
void BindShadow(W* window, void (W::*handler)(plat::SceneObject*)) {
  NimblyShadow* shadow = NimblyShadow::instance();
  if (!shadow) return;
  plat::LiveRef<W> self(window);
  shadow->BindBackgroundClickAction([self, handler](plat::SceneObject* sender) {
    if (W* w = self.get()) (w->*handler)(sender);
  });
}
