#pragma once
// The countdown the reward hub's timed panels share: each second the remaining days and
// "{0}:{1}:{2}" of the record's time left; when the time is out, the ended step; when the panel is
// no longer shown, nothing more (showing it again loads and binds it, which counts anew); when the
// time has not moved twice (the caches' clock stands), the record is read and drawn again and the
// count goes on in the same task.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"

struct GiftCountdown {
  std::function<const int64_t*()> remaining;  // the record's milliseconds left; null without a record
  std::function<bool()> shown;
  std::function<void(int64_t days, int64_t hours, int64_t minutes, int64_t seconds)> draw;
  std::function<void()> ended;
  std::function<void()> reRead;
};

plat::Routine RunGiftCountdown(GiftCountdown c);

// The callback of a record read or refresh: while the panel lives, the record (unless skipNull and
// it is null) becomes the panel's field and the panel draws it.
template <class P, class R>
std::function<void(std::shared_ptr<R>)> StoreAndBind(P* panel, std::shared_ptr<R> P::*field, void (P::*bind)(),
                                                     bool skipNull = false) {
  plat::LiveRef<P> self(panel);
  return [self, field, bind, skipNull](std::shared_ptr<R> r) {
    P* p = self.get();
    if (!p || (skipNull && !r)) return;
    p->*field = std::move(r);
    (p->*bind)();
  };
}

// The countdown's shown test of a panel or window: enabled and its object shown.
template <class P>
std::function<bool()> ShownOf(P* panel) {
  plat::LiveRef<P> self(panel);
  return [self] {
    P* p = self.get();
    return p && p->enabled() && p->sceneObject()->activeInHierarchy();
  };
}

// The countdown's ended step of a panel or window with timeObj and endObj.
template <class P>
std::function<void()> EndedOf(P* panel) {
  plat::LiveRef<P> self(panel);
  return [self] {
    P* p = self.get();
    if (!p) return;
    if (plat::SceneObject* t = p->timeObj.get()) t->SetActive(false);
    if (plat::SceneObject* e = p->endObj.get()) e->SetActive(true);
  };
}

// The countdown's drawing of a panel with leaveDayLabel and leaveTimeLabel: the days, and
// "{0}:{1}:{2}" with two-digit hours, minutes and seconds.
std::function<void(int64_t, int64_t, int64_t, int64_t)> DrawClock(plat::LiveRef<plat::ui::Label> dayLabel,
                                                                   plat::LiveRef<plat::ui::Label> timeLabel);
