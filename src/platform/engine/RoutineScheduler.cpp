#include "platform/engine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace plat {

namespace {

using Header = RoutineFrameHeader;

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

RoutineRef RoutineScheduler::Start(Component* owner, std::string name, Routine r) {
  auto s = std::make_shared<RoutineState>();
  s->routine = std::move(r);
  s->name = std::move(name);
  s->owner = owner;
  if (s->routine.Valid()) s->routine.Header()->state = s.get();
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
  if (s->routine.Valid()) s->routine.Header()->flags |= Header::kStopped;
  if (!Running(*s)) Finish(s);
}

bool RoutineScheduler::Running(const RoutineState& s) const {
  return s.routine.Valid() && ((s.routine.Header()->flags & Header::kRunning) || s.routine.Header() == passRunning_);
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
  if (!Running(*s)) {
    // releases the body's frame (and its locals) now; a next-frame queue that still holds the
    // frame drops it when it comes to it
    Routine dead = std::move(s->routine);
  }
  auto queued = std::move(s->queued);  // the caller holds the record
}

void RoutineScheduler::QueueNextFrame(std::shared_ptr<RoutineState>&& s) {
  Header* h = s->routine.Header();
  h->flags |= Header::kQueued;
  RoutineState* st = s.get();
  st->queued = std::move(s);
  incoming_.push_back(h);
}

// The resume path of the first step and of every wait but the next frame.
void RoutineScheduler::Advance(std::shared_ptr<RoutineState>&& s) {
  RoutineState& st = *s;
  bool more = false;
  if (st.routine.Valid()) {
    Header* h = st.routine.Header();
    h->flags |= Header::kRunning;
    try {
      more = st.routine.Step();
      h->flags &= ~Header::kRunning;
    } catch (...) {
      // the body's frame is gone with the error
      LogRoutineFailure(st, std::current_exception());
      more = false;
    }
  }
  if (!more || st.stopped) [[unlikely]] {
    Finish(s);
    return;
  }
  st.waitKind = st.routine.CurrentKind();
  if (st.waitKind == Wait::Kind::NextFrame) [[likely]] {
    QueueNextFrame(std::move(s));
    return;
  }
  st.wait = st.routine.TakeCurrent();
  Schedule(std::move(s));
}

void RoutineScheduler::Schedule(std::shared_ptr<RoutineState>&& s) {
  Clock& clock = engine_->clock_;
  s->yieldFrame = clock.frameCount();
  switch (s->wait.kind) {
    case Wait::Kind::NextFrame:
      QueueNextFrame(std::move(s));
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
  if (incoming_.empty()) return;
  if (due_.empty()) {
    due_.swap(incoming_);
  } else {
    due_.insert(due_.end(), incoming_.begin(), incoming_.end());
    incoming_.clear();
  }
}

// A routine of the next-frame pass that did not simply wait for the next frame again: its frame
// leaves the queue, and the routine ends or goes on to the queue of its new wait.
[[gnu::noinline]] void RoutineScheduler::LeaveNextFramePass(Header* h) {
  RoutineState& st = *h->state;
  h->flags &= ~Header::kQueued;
  std::shared_ptr<RoutineState> s = std::move(st.queued);
  if (h->flags & Header::kFailed) {
    std::exception_ptr err = routine_frames::TakeError(h + 1);
    h->flags &= static_cast<uint16_t>(~Header::kFailed);
    { Routine dead = std::move(st.routine); }
    LogRoutineFailure(st, err);
    Finish(s);
    return;
  }
  if ((h->flags & Header::kEnded) || st.stopped) {
    Finish(s);
    return;
  }
  st.wait = Routine::TakeCurrent(h);
  st.waitKind = st.wait.kind;
  Schedule(std::move(s));
}

// How many frames ahead the next-frame pass asks for: a resume is short next to a memory read.
constexpr size_t kAhead = 8;

void RoutineScheduler::RunDue(int64_t frame) {
  // Next-frame waits: resumed in order; those that wait for the next frame again stay in place,
  // compacted towards the front. The pass reads and writes the frames alone (their headers and
  // promises), which lie together in the order the routines were made.
  std::vector<Header*> batch = std::move(due_);
  due_.clear();
  size_t keep = 0;
  for (size_t i = 0, n = batch.size(); i < n; ++i) {
    Header* h = batch[i];
    if (i + kAhead < n) __builtin_prefetch(batch[i + kAhead], 1);
    if (h->flags & Header::kReleased) [[unlikely]] {
      routine_frames::FreeBlock(h);
      continue;
    }
    // A watching wait whose counter stands stays in its place without a resume (a stopped one
    // was released above).
    if (h->flags & Header::kWatching) [[unlikely]] {
      if (static_cast<const NextChangeWait*>(Routine::HandleOf(h).promise().pending)->Unchanged()) {
        batch[keep++] = h;
        continue;
      }
      h->flags &= static_cast<uint16_t>(~Header::kWatching);
    }
    passRunning_ = h;
    Routine::HandleOf(h).resume();  // a body's exception is kept for it (routine_frames::KeepError)
    if (h->kind == static_cast<uint8_t>(Wait::Kind::NextFrame) &&
        !(h->flags & (Header::kStopped | Header::kEnded))) [[likely]] {
      batch[keep++] = h;
      continue;
    }
    passRunning_ = nullptr;
    LeaveNextFramePass(h);
  }
  passRunning_ = nullptr;
  batch.resize(keep);
  // the survivors go first, then the waits made by routines started during this pass
  batch.insert(batch.end(), incoming_.begin(), incoming_.end());
  incoming_.clear();
  due_ = std::move(batch);
  RunPolled(frame);
}

void RoutineScheduler::RunPolled(int64_t frame) {
  // Polled waits, in rounds: a routine that resumes here can end the routine another one waits
  // for or make its condition hold, so the list is checked again until a round resumes nothing.
  bool resumed = true;
  while (resumed && !polled_.empty()) {
    resumed = false;
    round_.swap(polled_);
    size_t keep = 0;
    for (size_t i = 0, n = round_.size(); i < n; ++i) {
      std::shared_ptr<RoutineState>& s = round_[i];
      if (s->finished) continue;
      if (DueInPass(*s, frame)) {
        if (s->wait.kind == Wait::Kind::Until) s->conditionFrame = frame;
        resumed = true;
        Advance(std::move(s));
      } else {
        if (keep != i) round_[keep] = std::move(s);
        ++keep;
      }
    }
    round_.resize(keep);
    // routines that yielded during this round were appended to polled_: they go after the rest
    round_.insert(round_.end(), std::make_move_iterator(polled_.begin()), std::make_move_iterator(polled_.end()));
    polled_.clear();
    polled_.swap(round_);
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
  endBatch_.swap(endOfFrame_);
  for (auto& s : endBatch_)
    if (!s->finished) Advance(std::move(s));
  endBatch_.clear();
}

size_t RoutineScheduler::waitingCount() const {
  size_t n = 0;
  for (auto* l : {&due_, &incoming_})
    for (Header* h : *l)
      if (!(h->flags & Header::kReleased) && h->state && !h->state->finished) ++n;
  for (auto* l : {&polled_, &endOfFrame_})
    for (auto& s : *l)
      if (!s->finished) ++n;
  return n;
}

void RoutineScheduler::Clear() {
  for (auto* l : {&due_, &incoming_}) {
    std::vector<Header*> frames = std::move(*l);
    l->clear();
    for (Header* h : frames) {
      if (h->flags & Header::kReleased) {
        routine_frames::FreeBlock(h);
        continue;
      }
      h->flags &= ~Header::kQueued;
      RoutineState* st = h->state;
      st->finished = true;
      std::shared_ptr<RoutineState> s = std::move(st->queued);
      Routine dead = std::move(st->routine);
    }
  }
  for (auto* l : {&polled_, &endOfFrame_}) {
    for (auto& s : *l) {
      s->finished = true;
      Routine dead = std::move(s->routine);
    }
    l->clear();
  }
}

}  // namespace plat
