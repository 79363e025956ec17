#pragma once
// The item-source window "ui_win_dropguide" opened from the wise-skill window and its cells, on
// top of the current window, with the parameters [item id, needed count] and, when given, a third:
// the refresh action (null for "nothing").
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Value.h"
#include "ui/BoxedAction.h"
#include "ui/UIController.h"

namespace wiseskill_detail {

inline constexpr const char* kDropGuideWindow = "ui_win_dropguide";

inline void OpenDropGuide(plat::ValueArray pars) {
  UIController* c = UIController::instance();
  if (!c) return;
  c->ShowWindow(c->CurrentWindowObject(), kDropGuideWindow, std::move(pars), true, nullptr);
}

inline plat::Value RefreshParameter(std::function<void()> onUpdate) {
  return onUpdate ? BoxedAction::Make(std::move(onUpdate)) : plat::Value();
}

}  // namespace wiseskill_detail
