#include "meta/shop/GiftCountdown.h"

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
      continue;
    }
    remembered = *t;
    const int64_t secs = remembered / 1000;
    c.draw(secs / 86400, secs / 3600 % 24, secs / 60 % 60, secs % 60);
    co_yield plat::WaitSeconds(1.0);
  }
}
