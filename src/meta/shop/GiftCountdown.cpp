/*
 * Runs the once-a-second countdown: RunGiftCountdown asks the caller's functions for the time left
 * and hands them the split time, while DrawClock builds the drawing function that puts it into two
 * labels.
 */
#include "meta/shop/GiftCountdown.h"

#include "core/Format.h"
#include "ui/NimblyJiangLiUIBase.h"

plat::Routine RunGiftCountdown(GiftCountdown c) {
  const int64_t* t = c.remaining();
  int64_t remembered = t ? *t : 0;
  int unchanged = 0;
  for (;;) {
    t = c.remaining();
    if (!t || *t < 1) {
      c.ended();
      co_return;
    }
    if (!c.shown()) co_return;
    if (*t == remembered && ++unchanged > 1) {
      c.reRead();
      t = c.remaining();
      remembered = t ? *t : 0;
      unchanged = 0;
      // Goes round without a wait; the count restarts at zero, so the next pass cannot read again
      // at once.
      continue;
    }
    remembered = *t;
    const int64_t secs = remembered / 1000;
    // 93,784,000 ms is 93,784 s: 1 day, 2 hours, 3 minutes, 4 seconds.
    c.draw(secs / 86400, secs / 3600 % 24, secs / 60 % 60, secs % 60);
    co_yield plat::WaitSeconds(1.0);
  }
}

std::function<void(int64_t, int64_t, int64_t, int64_t)> DrawClock(plat::LiveRef<plat::ui::Label> dayLabel,
                                                                   plat::LiveRef<plat::ui::Label> timeLabel) {
  return [dayLabel, timeLabel](int64_t days, int64_t hours, int64_t minutes, int64_t seconds) {
    if (plat::ui::Label* d = dayLabel.get()) d->SetText(std::to_string(days));
    if (plat::ui::Label* t = timeLabel.get())
      t->SetText(StringFormatArgs("{0}:{1}:{2}", NimblyJiangLiPanel::NimblyCompleteZero(hours),
                                  NimblyJiangLiPanel::NimblyCompleteZero(minutes), NimblyJiangLiPanel::NimblyCompleteZero(seconds)));
  };
}
