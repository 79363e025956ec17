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

}  // namespace hub_detail
