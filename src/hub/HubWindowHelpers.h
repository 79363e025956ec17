#pragma once
// Small helpers the hub's windows share.
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyShadow.h"

namespace hub_detail {

// The widget lists of a window object; null when it has none.
inline plat::ui::WidgetLists* ListsOf(plat::SceneObject* o) {
  return o ? o->GetComponent<plat::ui::WidgetLists>() : nullptr;
}

// A tap on the dimming shadow runs the window's handler while the window lives.
template <class W>
void BindShadow(W* window, void (W::*handler)(plat::SceneObject*)) {
  NimblyShadow* shadow = NimblyShadow::instance();
  if (!shadow) return;
  plat::LiveRef<W> self(window);
  shadow->BindBackgroundClickAction([self, handler](plat::SceneObject* sender) {
    if (W* w = self.get()) (w->*handler)(sender);
  });
}

}  // namespace hub_detail
