#pragma once
// The countdown the reward hub's timed panels share: each second the remaining days and
// "{0}:{1}:{2}" of the record's time left; when the time is out, the ended step; when the panel is
// no longer shown, nothing more (showing it again loads and binds it, which counts anew); when the
// time has not moved twice (the caches' clock stands), the record is read and drawn again and the
// count goes on in the same task.
#include <cstdint>
#include <functional>

#include "platform/engine/Routine.h"

struct GiftCountdown {
  std::function<const int64_t*()> remaining;  // the record's milliseconds left; null without a record
  std::function<bool()> shown;
  std::function<void(int64_t days, int64_t hours, int64_t minutes, int64_t seconds)> draw;
  std::function<void()> ended;
  std::function<void()> reRead;
};

plat::Routine RunGiftCountdown(GiftCountdown c);
