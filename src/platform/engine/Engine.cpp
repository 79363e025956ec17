#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "platform/engine/Log.h"

namespace plat {

namespace {
Engine* g_current = nullptr;
}

void GuardedCall(const char* what, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    EngineLog::Error(std::string("Exception in ") + what + ": " + e.what());
  } catch (...) {
    EngineLog::Error(std::string("Exception in ") + what + ": unknown");
  }
}

// ---------------------------------------------------------------- Engine

Engine::Engine() {
  assert(!g_current && "one engine at a time");
  g_current = this;
  scene_.engine_ = this;
  driver_.engine_ = this;
  routines_.engine_ = this;
}

Engine::~Engine() {
  DestroyAll();
  routines_.Clear();
  while (!services_.empty()) {
    auto last = std::move(services_.back());
    services_.pop_back();
    last.ptr.reset();
  }
  g_current = nullptr;
}

Engine& Engine::Current() {
  assert(g_current && "no engine");
  return *g_current;
}

bool Engine::Exists() { return g_current != nullptr; }

void Engine::DestroyAll() {
  tearingDown_ = true;
  while (!scene_.roots_.empty()) DestroyObjectNow(scene_.roots_.back().get());
  destroyQueue_.clear();
  Compact();
  tearingDown_ = false;
}

void Engine::CallHook(Component* c, void (Component::*hook)(), const char* what) {
  try {
    (c->*hook)();
  } catch (const std::exception& e) {
    EngineLog::Error(std::string("Exception in ") + c->TypeName() + "." + what + ": " + e.what(), c);
  } catch (...) {
    EngineLog::Error(std::string("Exception in ") + c->TypeName() + "." + what, c);
  }
}

void Engine::Register(Component* c) {
  c->creationIndex_ = nextCreation_++;
  all_.push_back(c);
  if (c->hooks_ & kHookEveryFrame) everyFrame_.push_back(c);
  if (c->hooks_ & kHookLateFrame) lateFrame_.push_back(c);
  if (c->hooks_ & kHookFixedStep) fixedStep_.push_back(c);
  if (c->hooks_) pendingStart_.push_back(c);
}

void Engine::AddRoot(std::unique_ptr<SceneObject> o) { scene_.roots_.push_back(std::move(o)); }

void Engine::RunFirstFrame() {
  if (pendingStart_.empty()) return;
  std::vector<Component*> batch;
  batch.swap(pendingStart_);
  std::vector<Component*> keep;
  for (Component* c : batch) {
    if (c->destroyed_) continue;
    if (!c->active()) {
      keep.push_back(c);
      continue;
    }
    c->setStarted();
    if (c->hooks_ & kHookFirstFrame) CallHook(c, &Component::FirstFrame, "FirstFrame");
  }
  // components created during this phase were appended to pendingStart_; keep them after the waiting ones
  keep.insert(keep.end(), pendingStart_.begin(), pendingStart_.end());
  pendingStart_.swap(keep);
}

void Engine::RunEveryFrame() {
  for (size_t i = 0; i < everyFrame_.size(); ++i) {
    Component* c = everyFrame_[i];
    if (c->runnable()) {
      try {
        c->EveryFrame();
      } catch (const std::exception& e) {
        EngineLog::Error(std::string("Exception in ") + c->TypeName() + ".EveryFrame: " + e.what(), c);
      } catch (...) {
        EngineLog::Error(std::string("Exception in ") + c->TypeName() + ".EveryFrame", c);
      }
    }
  }
}

void Engine::RunLateFrame() {
  for (size_t i = 0; i < lateFrame_.size(); ++i) {
    Component* c = lateFrame_[i];
    if (c->runnable()) CallHook(c, &Component::LateFrame, "LateFrame");
  }
}

void Engine::RunFixed() {
  while (clock_.TakeFixedStep()) {
    for (size_t i = 0; i < fixedStep_.size(); ++i) {
      Component* c = fixedStep_[i];
      if (c->runnable()) CallHook(c, &Component::FixedStep, "FixedStep");
    }
    driver_.RunSlot(FrameDriver::Slot::Physics);
  }
}

void Engine::RunDestruction() {
  // Destroy hooks may ask for more destruction; those are handled in the same pass.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    EngineObject* o = destroyQueue_[i];
    if (auto* so = dynamic_cast<SceneObject*>(o))
      DestroyObjectNow(so);
    else if (auto* c = dynamic_cast<Component*>(o))
      DestroyComponentNow(c);
  }
  destroyQueue_.clear();
  if (scene_.loadPending_) {
    scene_.loadPending_ = false;
    std::vector<SceneObject*> doomed;
    for (auto& r : scene_.roots_)
      if (!r->keep_) doomed.push_back(r.get());
    for (SceneObject* r : doomed) DestroyObjectNow(r);
    scene_.name_ = scene_.pendingLoad_;
    for (auto& b : scene_.builders_)
      if (b.first == scene_.name_) GuardedCall("scene builder", b.second);
    auto loaded = scene_.loaded_;
    for (auto& fn : loaded) GuardedCall("scene loaded", [&] { fn(scene_.name_); });
  }
  Compact();
}

void Engine::DestroyObjectNow(SceneObject* root) {
  if (!root || !root->alive()) return;
  // Gather the subtree first: hooks may re-parent or create objects while it is torn down.
  std::vector<SceneObject*> subtree;
  root->ForEachDescendant([&](SceneObject* o) { subtree.push_back(o); });
  for (SceneObject* o : subtree) o->destroyPending_ = true;
  for (SceneObject* o : subtree)
    for (auto& c : o->components_) c->destroyPending_ = true;
  for (SceneObject* o : subtree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyed_) continue;
      c->StopAllRoutines();
      if (c->active()) {
        c->setActive(false);
        CallHook(c, &Component::OnDisable, "OnDisable");
      }
    }
  }
  for (SceneObject* o : subtree) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      c->StopAllRoutines();
      CallHook(c, &Component::OnDestroy, "OnDestroy");
    }
  }
  // Components attached by the hooks above go too.
  for (SceneObject* o : subtree)
    for (auto& c : o->components_) {
      c->destroyed_ = true;
      c->setActive(false);
      c->MarkDead();
    }
  for (SceneObject* o : subtree) o->MarkDead();
  auto owned = root->DetachFromParent();
  compactNeeded_ = true;
  if (owned) objectGraveyard_.push_back(std::move(owned));
  if (!driver_.inFrame()) Compact();
}

void Engine::DestroyComponentNow(Component* c) {
  if (!c || c->destroyed_) return;
  c->destroyPending_ = true;
  c->StopAllRoutines();
  if (c->active()) {
    c->setActive(false);
    CallHook(c, &Component::OnDisable, "OnDisable");
  }
  c->destroyed_ = true;
  CallHook(c, &Component::OnDestroy, "OnDestroy");
  c->MarkDead();
  SceneObject* o = c->object_;
  if (o) {
    auto& list = o->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == c) {
        componentGraveyard_.push_back(std::move(*it));
        list.erase(it);
        break;
      }
  }
  compactNeeded_ = true;
  if (!driver_.inFrame()) Compact();
}

void Engine::Compact() {
  if (!compactNeeded_) return;
  compactNeeded_ = false;
  auto dead = [](Component* c) { return c->destroyed_; };
  for (auto* list : {&all_, &everyFrame_, &lateFrame_, &fixedStep_, &pendingStart_})
    list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
  // Freed last: nothing above refers to them any longer.
  auto objects = std::move(objectGraveyard_);
  auto comps = std::move(componentGraveyard_);
  objects.clear();
  comps.clear();
}

// ---------------------------------------------------------------- Scene

void Scene::Load(std::string name) {
  pendingLoad_ = std::move(name);
  loadPending_ = true;
  if (!engine_->driver_.inFrame()) engine_->RunDestruction();
}

void Scene::RegisterBuilder(std::string sceneName, std::function<void()> builder) {
  builders_.emplace_back(std::move(sceneName), std::move(builder));
}

std::vector<SceneObject*> Scene::roots() const {
  std::vector<SceneObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

const std::vector<Component*>& Scene::AllComponents() const { return engine_->all_; }

SceneObject* Scene::FindObject(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view p = nameOrPath;
    if (p.front() == '/') p.remove_prefix(1);
    size_t slash = p.find('/');
    std::string_view rootName = p.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : p.substr(slash + 1);
    for (auto& r : roots_) {
      if (r->name() != rootName || r->destroyPending()) continue;
      SceneObject* o = rest.empty() ? r.get() : r->Find(rest);
      if (o && o->activeInHierarchy()) return o;
    }
    return nullptr;
  }
  for (auto& r : roots_) {
    if (r->destroyPending()) continue;
    if (auto* o = r->FindDeep(nameOrPath, false)) return o;
  }
  return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
  auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (auto& r : roots_)
    r->ForEachDescendant([&](SceneObject* o) {
      if (o->activeInHierarchy() && !o->destroyPending() && o->tag() == tag) out.push_back(o);
    });
  return out;
}

void Scene::Destroy(EngineObject* obj) {
  if (!obj || !obj->alive()) return;
  if (auto* so = dynamic_cast<SceneObject*>(obj)) {
    if (so->destroyPending_) return;
    so->destroyPending_ = true;
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (c->destroyPending_) return;
    c->destroyPending_ = true;
  } else {
    return;
  }
  engine_->destroyQueue_.push_back(obj);
}

void Scene::DestroyNow(EngineObject* obj) {
  if (!obj || !obj->alive()) return;
  if (auto* so = dynamic_cast<SceneObject*>(obj))
    engine_->DestroyObjectNow(so);
  else if (auto* c = dynamic_cast<Component*>(obj))
    engine_->DestroyComponentNow(c);
}

void Destroy(EngineObject* obj) {
  if (Engine::Exists()) Engine::Current().scene().Destroy(obj);
}

// ---------------------------------------------------------------- FrameDriver

FrameDriver::HookId FrameDriver::AddHook(Slot slot, std::string name, std::function<void()> fn) {
  HookId id = nextId_++;
  hooks_.push_back(Hook{id, slot, std::move(name), std::move(fn)});
  return id;
}

void FrameDriver::RemoveHook(HookId id) {
  for (auto& h : hooks_)
    if (h.id == id) {
      h.removed = true;
      hooksDirty_ = true;
    }
  if (!inFrame() && hooksDirty_) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return h.removed; }), hooks_.end());
    hooksDirty_ = false;
  }
}

void FrameDriver::RunSlot(Slot slot) {
  for (size_t i = 0; i < hooks_.size(); ++i) {
    if (hooks_[i].removed || hooks_[i].slot != slot) continue;
    auto fn = hooks_[i].fn;  // the vector may grow while it runs
    GuardedCall(hooks_[i].name.c_str(), fn);
  }
}

void FrameDriver::Step() {
  Engine& e = *engine_;
  phase_ = FramePhase::Clocks;
  e.clock_.BeginFrame();
  e.routines_.BeginFrame();
  phase_ = FramePhase::Pumps;
  RunSlot(Slot::Pump);
  phase_ = FramePhase::Input;
  RunSlot(Slot::Input);
  phase_ = FramePhase::FirstFrame;
  e.RunFirstFrame();
  phase_ = FramePhase::Fixed;
  e.RunFixed();
  phase_ = FramePhase::EveryFrame;
  e.RunEveryFrame();
  phase_ = FramePhase::Routines;
  e.routines_.RunDue(e.clock_.frameCount());
  phase_ = FramePhase::LateFrame;
  e.RunLateFrame();
  phase_ = FramePhase::EndOfFrame;
  e.routines_.RunEndOfFrame(e.clock_.frameCount());
  RunSlot(Slot::AfterFrame);
  phase_ = FramePhase::Destruction;
  e.RunDestruction();
  phase_ = FramePhase::Idle;
  if (hooksDirty_) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [](const Hook& h) { return h.removed; }), hooks_.end());
    hooksDirty_ = false;
  }
  e.clock_.ThrottleToTarget();
}

void FrameDriver::Run(int frames) {
  for (int i = 0; i < frames; ++i) Step();
}

bool FrameDriver::RunUntil(const std::function<bool()>& pred, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (pred()) return true;
    Step();
  }
  return pred();
}

// ---------------------------------------------------------------- Routines

bool RoutineRef::Running() const {
  auto s = state_.lock();
  return s && !s->finished && !s->stopped;
}

const std::string& RoutineRef::name() const {
  static const std::string empty;
  auto s = state_.lock();
  return s ? s->name : empty;
}

void Routine::RethrowError() {
  auto err = h_.promise().error;
  h_.promise().error = nullptr;
  Destroy();
  std::rethrow_exception(err);
}

const Wait& Routine::Current() const {
  static const Wait none;
  return h_ ? h_.promise().current : none;
}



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

  if (polled_.empty()) return;
  std::vector<std::shared_ptr<RoutineState>> polled;
  polled.swap(polled_);
  std::vector<std::shared_ptr<RoutineState>> still;
  for (auto& s : polled) {
    if (s->finished) continue;
    if (s->yieldFrame < frame && WaitOver(*s))
      Advance(std::move(s));
    else
      still.push_back(std::move(s));
  }
  // routines that yielded during this pass were appended to polled_
  still.insert(still.end(), std::make_move_iterator(polled_.begin()), std::make_move_iterator(polled_.end()));
  polled_.swap(still);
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
