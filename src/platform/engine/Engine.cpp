/*
 * Carries components and scene objects from registration, through their frame hooks, to
 * destruction. Register files a component in creation order under the hooks it declares, and the
 * Run functions, called by FrameDriver::Step in a fixed order, walk those lists and log what a
 * hook throws. Destruction has two stages: the Destroy functions run the hooks and move the memory
 * to the graveyards, then Compact strips the dead from the lists and frees them. While a frame
 * runs, the Destroy functions leave the second stage to RunDestruction, so the raw pointers in the
 * lists stay valid while they are walked.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "platform/engine/Log.h"

namespace plat {

Engine* Engine::current_ = nullptr;

void LogGuardedThrow(const char* what, const std::exception* e) {
  EngineLog::Error(std::string("Exception in ") + what + ": " + (e ? e->what() : "unknown"));
}

// ---------------------------------------------------------------- Engine

Engine::Engine() {
  assert(!current_ && "one engine at a time");
  current_ = this;
  scene_.engine_ = this;
  driver_.engine_ = this;
  routines_.engine_ = this;
}

// Objects go first, while current_ and the services can still answer their hooks.
Engine::~Engine() {
  DestroyAll();
  routines_.Clear();
  while (!services_.empty()) {
    // Taken out of the vector before it is reset, so a service destructor that looks up another
    // service searches a list without the dying one.
    auto last = std::move(services_.back());
    services_.pop_back();
    last.ptr.reset();
  }
  current_ = nullptr;
}

void Engine::DestroyAll() {
  tearingDown_ = true;
  while (!scene_.roots_.empty()) DestroyObjectNow(scene_.roots_.back().get());
  // Queued pointers may name objects freed just above, so the queue is dropped without being read.
  destroyQueue_.clear();
  Compact();
  tearingDown_ = false;
}

// Stops an exception at the hook that threw it, so the remaining components of the pass still run.
void Engine::CallHook(Component* c, void (Component::*hook)(), const char* what) {
  try {
    (c->*hook)();
  } catch (const std::exception& e) {
    EngineLog::Error(std::string("Exception in ") + c->TypeName() + "." + what + ": " + e.what(), c);
  } catch (...) {
    EngineLog::Error(std::string("Exception in ") + c->TypeName() + "." + what, c);
  }
}

// hooks_ must be set before this call, since the lists are chosen here once. Indices rise from 1
// and go in at the back, which keeps the lists sorted for the binary search in Compact. A
// component with any hook waits in pendingStart_, because RunFirstFrame also marks it started.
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
  // Swapped out so that components made by a hook land in the emptied pendingStart_ and do not
  // grow the vector being walked.
  batch.swap(pendingStart_);
  std::vector<Component*> keep;
  for (Component* c : batch) {
    if (c->destroyed_) continue;
    if (!c->active()) {
      // Not started while inactive; it is looked at again next frame.
      keep.push_back(c);
      continue;
    }
    // Set before the hook, so a FirstFrame that throws is not repeated.
    c->setStarted();
    if (c->hooks_ & kHookFirstFrame) CallHook(c, &Component::FirstFrame, "FirstFrame");
  }
  // components created during this phase were appended to pendingStart_; keep them after the waiting ones
  keep.insert(keep.end(), pendingStart_.begin(), pendingStart_.end());
  // Waiting components are older than the new ones, so the list stays in creation order.
  pendingStart_.swap(keep);
}

void Engine::RunEveryFrame() {
  // Walked by index with the size read again each time, because a hook may create components and
  // make the vector reallocate. Those added are reached in this same pass.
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
  // One pass for each step the clock hands out: none in some frames, several in others, with the
  // physics slot after the hooks of every step.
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
    // An entry may already be destroyed, for example the child of an object queued before it. Its
    // memory still lies in a graveyard, so the cast can read it, and the Destroy function then
    // returns early.
    EngineObject* o = destroyQueue_[i];
    if (auto* so = dynamic_cast<SceneObject*>(o))
      DestroyObjectNow(so);
    else if (auto* c = dynamic_cast<Component*>(o))
      DestroyComponentNow(c);
  }
  destroyQueue_.clear();
  if (scene_.loadPending_) {
    // Cleared first, so that a load requested by a hook, builder or callback below is kept for the
    // next pass.
    scene_.loadPending_ = false;
    // Collected before destroying, because DestroyObjectNow takes the root out of roots_.
    std::vector<SceneObject*> doomed;
    for (auto& r : scene_.roots_)
      if (!r->keep_) doomed.push_back(r.get());
    for (SceneObject* r : doomed) DestroyObjectNow(r);
    scene_.name_ = scene_.pendingLoad_;
    for (auto& b : scene_.builders_)
      if (b.first == scene_.name_) GuardedCall("scene builder", b.second);
    // Walks a copy, so a callback may change the registered list.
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
  // The whole subtree is disabled before the first OnDestroy runs, so no OnDestroy meets a sibling
  // or child that is still active.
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
      // Set before the hook, so a nested destroy of the same component returns at once.
      c->destroyed_ = true;
      c->StopAllRoutines();
      CallHook(c, &Component::OnDestroy, "OnDestroy");
    }
  }
  // Components attached by the hooks above go too. Every component of the subtree passes here, so
  // this is where the oldest of them is kept for the compaction.
  for (SceneObject* o : subtree)
    for (auto& c : o->components_) {
      c->destroyed_ = true;
      // With components 7, 3 and 9 dying, firstDead_ ends at 3 and Compact starts there.
      firstDead_ = std::min(firstDead_, c->creationIndex_);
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
  firstDead_ = std::min(firstDead_, c->creationIndex_);
  CallHook(c, &Component::OnDestroy, "OnDestroy");
  c->MarkDead();
  SceneObject* o = c->object_;
  if (o) {
    auto& list = o->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == c) {
        // Ownership moves to the graveyard, since the engine's lists still hold the raw pointer
        // until Compact.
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
  auto older = [](const Component* c, uint64_t index) { return c->creationIndex_ < index; };
  for (auto* list : {&all_, &everyFrame_, &lateFrame_, &fixedStep_, &pendingStart_}) {
    // Skips the part with no dead in it: for indices 2, 5, 8, 11 and firstDead_ 8, the scan starts
    // at the third entry. If only objects without components died, firstDead_ is still UINT64_MAX
    // and nothing is scanned.
    const auto from = std::lower_bound(list->begin(), list->end(), firstDead_, older);
    list->erase(std::remove_if(from, list->end(), dead), list->end());
  }
  firstDead_ = UINT64_MAX;
  // Freed last: nothing above refers to them any longer.
  auto objects = std::move(objectGraveyard_);
  auto comps = std::move(componentGraveyard_);
  objects.clear();
  comps.clear();
}

}  // namespace plat
