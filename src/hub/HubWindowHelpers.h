#pragma once
// Small helpers the hub's windows share.
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyShadow.h"

class NimblyHttpWrapper;
namespace plat::ui {
class InputField;
}

namespace hub_detail {

// The widget lists of a window object; null when it has none.
inline plat::ui::WidgetLists* ListsOf(plat::SceneObject* o) {
  return o ? o->GetComponent<plat::ui::WidgetLists>() : nullptr;
}

NimblyHttpWrapper* Holder();

void SetActive(const plat::LiveRef<plat::SceneObject>& o, bool on);

// The localised text of `key` as a toast in the float view.
void Toast(const std::string& key);

// An input field's text (empty without the field), and the field emptied.
std::string ValueOf(const plat::LiveRef<plat::ui::InputField>& in);
void Empty(const plat::LiveRef<plat::ui::InputField>& in);

// The host's level-up (or VIP level-up) report with the zone, the player and both levels.
void ReportLevelUpToHost(bool vip);
// "updataCache" with no callbacks.
void UpdateCache();

}  // namespace hub_detail
