#pragma once
// The payload of event 147: a tip for the update window, from the boot chain and the hot update.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/Value.h"

struct UpTips : plat::Boxed {
  // 1 store update, 2 download-size question, 3 a numeric handshake error or a failed update
  // check, 100 a handshake error text.
  int32_t tipsType = 0;
  std::string tipsStr;                     // the value put into the tip's text
  std::function<void(bool)> onFinished;    // true: confirm, false: cancel
  std::string sysTips;                     // a ready text shown unchanged when not empty
};
