#pragma once
// The headless engine: one per process (tests make a fresh one per case). Owns the scene, the
// clocks, the frame driver, the routine scheduler and the per-frame component lists.
#include <atomic>
#include <cassert>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Routine.h"
#include "platform/engine/RoutineScheduler.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace plat {

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The live engine; it is an error to use the scene without one.
  static Engine& Current() {
    assert(current_ && "no engine");
    return *current_;
  }
  static bool Exists() { return current_ != nullptr; }

  Scene& scene() { return scene_; }
  Clock& clock() { return clock_; }
  FrameDriver& driver() { return driver_; }
  RoutineScheduler& routines() { return routines_; }

  // Destroys every object now, with its hooks (end of the process or of a test).
  void DestroyAll();

  // Engine-wide state of a layer above the engine core (the screen, the input state, the widget
  // toolkit's event routing): made on first use, with this engine as its constructor's argument,
  // and dropped with the engine once its objects are gone, the latest made first.
  template <class T>
  T& Service() {
    if (T* t = FindService<T>()) return *t;
    return MakeService<T>();
  }
  template <class T>
  T* FindService() const {
    // The slot where the type was found last, in any engine, is tried first: the battle asks for
    // the same few services many times a frame. The search and the making stay out of line, so
    // that a look-up found there is a few instructions.
    if (const size_t h = serviceHint<T>.load(std::memory_order_relaxed);
        h < services_.size() && services_[h].type == &typeid(T))
      return static_cast<T*>(services_[h].ptr.get());
    return SearchService<T>();
  }

 private:
  static Engine* current_;
  friend class SceneObject;
  friend class Component;
  friend class Scene;
  friend class FrameDriver;
  friend class RoutineScheduler;

  void Register(Component* c);
  void AddRoot(std::unique_ptr<SceneObject> o);
  void RunFirstFrame();
  void RunEveryFrame();
  void RunLateFrame();
  void RunFixed();
  void RunDestruction();
  void DestroyObjectNow(SceneObject* o);
  void DestroyComponentNow(Component* c);
  void Compact();
  void CallHook(Component* c, void (Component::*hook)(), const char* what);

  Scene scene_;
  Clock clock_;
  FrameDriver driver_;
  RoutineScheduler routines_;
  std::vector<Component*> all_;
  std::vector<Component*> everyFrame_, lateFrame_, fixedStep_, pendingStart_;
  std::vector<EngineObject*> destroyQueue_;
  std::vector<std::unique_ptr<SceneObject>> objectGraveyard_;
  std::vector<std::unique_ptr<Component>> componentGraveyard_;
  uint64_t nextCreation_ = 1;
  bool compactNeeded_ = false;
  // The oldest component destroyed since the last compaction: the lists hold components in creation
  // order, so nothing before it needs looking at.
  uint64_t firstDead_ = UINT64_MAX;
  bool tearingDown_ = false;
  struct ServiceSlot {
    const std::type_info* type;
    std::shared_ptr<void> ptr;
  };
  std::vector<ServiceSlot> services_;
  template <class T>
  static inline std::atomic<size_t> serviceHint{0};
  template <class T>
  [[gnu::noinline]] T* SearchService() const {
    // One program's type records are one object each, so the address finds the slot; the names are
    // compared only when it does not (a type record of another shared library).
    for (size_t i = 0; i < services_.size(); ++i)
      if (services_[i].type == &typeid(T)) {
        serviceHint<T>.store(i, std::memory_order_relaxed);
        return static_cast<T*>(services_[i].ptr.get());
      }
    for (auto& s : services_)
      if (*s.type == typeid(T)) return static_cast<T*>(s.ptr.get());
    return nullptr;
  }
  template <class T>
  [[gnu::noinline]] T& MakeService() {
    auto made = std::make_shared<T>(*this);
    T& ref = *made;
    services_.push_back(ServiceSlot{&typeid(T), std::move(made)});
    return ref;
  }
};

// Logs an exception that GuardedCall caught (e is null for one of no standard type).
void LogGuardedThrow(const char* what, const std::exception* e);

// Runs fn and logs (instead of letting escape) any exception, naming `what`. A template, so that
// calling a lambda costs no wrapper.
template <class Fn>
void GuardedCall(const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    LogGuardedThrow(what, &e);
  } catch (...) {
    LogGuardedThrow(what, nullptr);
  }
}

}  // namespace plat
