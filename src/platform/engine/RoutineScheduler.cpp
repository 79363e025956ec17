#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace plat {

RoutineRef RoutineScheduler::Start(Component* owner, std::string name, Routine r) {
  auto s = std::make_shared<RoutineState>();
  s->routine = std::move(r);
  s->name = std::move(name);
  s->owner = owner;
  if (owner) {
    s->ownerBlock = owner->liveBlock();
    owner->routines_.push_back(s);
  }
  RoutineRef ref{std::weak_ptr<RoutineState>(s)};
  Advance(std::move(s));
  return ref.Running() ? ref : RoutineRef{};
}

void RoutineScheduler::Stop(const std::shared_ptr<RoutineState>& s) {
  if (s->stopped || s->finished) return;
  s->stopped = true;
  if (!s->running) Finish(s);
}

void RoutineScheduler::Finish(const std::shared_ptr<RoutineState>& s) {
  s->finished = true;
  if (s->owner && s->ownerBlock && s->ownerBlock->alive) {
    auto& list = s->owner->routines_;
    list.erase(std::remove(list.begin(), list.end(), s), list.end());
  } else if (s->owner) {
    // the owner is gone: its list went with it
  }
  s->wait = Wait{};
  if (!s->running) {
    Routine dead = std::move(s->routine);  // releases the body's frame (and its locals) now
  }
}

namespace {
[[gnu::noinline]] void LogRoutineFailure(const RoutineState& s, std::exception_ptr err) {
  const EngineObject* ctx = s.owner && s.ownerBlock && s.ownerBlock->alive ? s.owner : nullptr;
  try {
    std::rethrow_exception(err);
  } catch (const std::exception& e) {
    EngineLog::Error("Routine '" + s.name + "' failed: " + e.what(), ctx);
  } catch (...) {
    EngineLog::Error("Routine '" + s.name + "' failed with an unknown exception", ctx);
  }
}
}  // namespace

// The resume path every frame takes for every waiting routine: kept small and inlined.
[[gnu::always_inline]] inline void RoutineScheduler::Advance(std::shared_ptr<RoutineState>&& s) {
  RoutineState& st = *s;
  st.running = true;
  bool more;
  try {
    more = st.routine.Step();
  } catch (...) {
    LogRoutineFailure(st, std::current_exception());
    more = false;
  }
  st.running = false;
  if (!more || st.stopped) [[unlikely]] {
    Finish(s);
    return;
  }
  Wait& w = st.routine.MutableCurrent();
  st.waitKind = w.kind;
  if (w.kind == Wait::Kind::NextFrame) [[likely]] {
    st.yieldFrame = engine_->clock_.frameCount();
    nextFrameIncoming_.push_back(std::move(s));
    return;
  }
  st.wait = w;
  Schedule(std::move(s));
}

void RoutineScheduler::Schedule(std::shared_ptr<RoutineState>&& s) {
  Clock& clock = engine_->clock_;
  s->yieldFrame = clock.frameCount();
  switch (s->wait.kind) {
    case Wait::Kind::NextFrame:
      nextFrameIncoming_.push_back(std::move(s));
      break;
    case Wait::Kind::GameSeconds:
      s->due = clock.timeD() + s->wait.seconds;
      polled_.push_back(std::move(s));
      break;
    case Wait::Kind::RealSeconds:
      s->due = clock.realtimeD() + s->wait.seconds;
      polled_.push_back(std::move(s));
      break;
    case Wait::Kind::EndOfFrame:
      endOfFrame_.push_back(std::move(s));
      break;
    case Wait::Kind::RoutineEnd:
      if (s->wait.extra && s->wait.extra->nested) {
        auto nested = std::move(s->wait.extra->nested);
        s->wait.extra->other = Start(s->owner, s->name, std::move(*nested));
      }
      polled_.push_back(std::move(s));
      break;
    case Wait::Kind::Until:
      polled_.push_back(std::move(s));
      break;
  }
}

bool RoutineScheduler::WaitOver(RoutineState& s) const {
  const Clock& clock = engine_->clock_;
  switch (s.wait.kind) {
    case Wait::Kind::GameSeconds: return clock.timeD() >= s.due - 1e-9;
    case Wait::Kind::RealSeconds: return clock.realtimeD() >= s.due - 1e-9;
    case Wait::Kind::RoutineEnd: return !s.wait.extra || !s.wait.extra->other.Running();
    case Wait::Kind::Until: {
      bool over = true;
      try {
        over = !s.wait.extra || !s.wait.extra->until || s.wait.extra->until();
      } catch (...) {
        over = true;
      }
      return over;
    }
    default: return true;
  }
}

void RoutineScheduler::BeginFrame() {
  // Waits for "the next frame" made before this frame are due in it.
  if (nextFrameDue_.empty()) {
    nextFrameDue_.swap(nextFrameIncoming_);
  } else {
    nextFrameDue_.insert(nextFrameDue_.end(), std::make_move_iterator(nextFrameIncoming_.begin()),
                         std::make_move_iterator(nextFrameIncoming_.end()));
    nextFrameIncoming_.clear();
  }
}

void RoutineScheduler::RunDue(int64_t frame) {
  // Next-frame waits: resumed in order; those that wait for the next frame again stay in place,
  // compacted towards the front, so the common path neither copies nor reallocates.
  std::vector<std::shared_ptr<RoutineState>> batch;
  batch.swap(nextFrameDue_);
  size_t keep = 0;
  for (size_t i = 0, n = batch.size(); i < n; ++i) {
    RoutineState* s = batch[i].get();
    if (s->finished) continue;
    s->running = true;
    bool more;
    try {
      more = s->routine.Step();
    } catch (...) {
      LogRoutineFailure(*s, std::current_exception());
      more = false;
    }
    s->running = false;
    if (!more || s->stopped) [[unlikely]] {
      Finish(batch[i]);
      continue;
    }
    Wait& w = s->routine.MutableCurrent();
    s->waitKind = w.kind;
    if (w.kind == Wait::Kind::NextFrame) [[likely]] {
      s->yieldFrame = frame;
      if (keep != i) batch[keep] = std::move(batch[i]);
      ++keep;
      continue;
    }
    s->wait = w;
    Schedule(std::move(batch[i]));
  }
  batch.resize(keep);
  // the survivors go first, then the waits made by routines started during this pass
  if (nextFrameIncoming_.empty()) {
    nextFrameIncoming_.swap(batch);
  } else {
    batch.insert(batch.end(), std::make_move_iterator(nextFrameIncoming_.begin()),
                 std::make_move_iterator(nextFrameIncoming_.end()));
    nextFrameIncoming_.swap(batch);
  }

  // Polled waits, in rounds: a routine that resumes here can end the routine another one waits
  // for or make its condition hold, so the list is checked again until a round resumes nothing.
  bool resumed = true;
  while (resumed && !polled_.empty()) {
    resumed = false;
    std::vector<std::shared_ptr<RoutineState>> polled;
    polled.swap(polled_);
    std::vector<std::shared_ptr<RoutineState>> still;
    for (auto& s : polled) {
      if (s->finished) continue;
      if (DueInPass(*s, frame)) {
        if (s->wait.kind == Wait::Kind::Until) s->conditionFrame = frame;
        resumed = true;
        Advance(std::move(s));
      } else {
        still.push_back(std::move(s));
      }
    }
    // routines that yielded during this round were appended to polled_
    still.insert(still.end(), std::make_move_iterator(polled_.begin()), std::make_move_iterator(polled_.end()));
    polled_.swap(still);
  }
}

bool RoutineScheduler::DueInPass(RoutineState& s, int64_t frame) const {
  switch (s.wait.kind) {
    case Wait::Kind::RoutineEnd:
      // over once the awaited routine has ended, also in the pass in which the wait was made
      return WaitOver(s);
    case Wait::Kind::Until:
      // checked in every round; a routine resumes from a condition at most once a pass, so one
      // whose conditions keep holding cannot hold up the frame
      return s.conditionFrame != frame && WaitOver(s);
    default:
      return s.yieldFrame < frame && WaitOver(s);
  }
}

void RoutineScheduler::RunEndOfFrame(int64_t) {
  if (endOfFrame_.empty()) return;
  std::vector<std::shared_ptr<RoutineState>> batch;
  batch.swap(endOfFrame_);
  for (auto& s : batch)
    if (!s->finished) Advance(std::move(s));
}

size_t RoutineScheduler::waitingCount() const {
  size_t n = 0;
  for (auto* l : {&nextFrameDue_, &nextFrameIncoming_, &polled_, &endOfFrame_})
    for (auto& s : *l)
      if (!s->finished) ++n;
  return n;
}

void RoutineScheduler::Clear() {
  for (auto* l : {&nextFrameDue_, &nextFrameIncoming_, &polled_, &endOfFrame_}) {
    for (auto& s : *l) {
      s->finished = true;
      Routine dead = std::move(s->routine);
    }
    l->clear();
  }
}

}  // namespace plat
