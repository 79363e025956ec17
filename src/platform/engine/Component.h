#pragma once
// A behaviour attached to one scene object, with the engine's hooks and its routines.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"

namespace plat {

class SceneObject;
class Engine;
class TriggerReceiver;

// Which per-frame hooks a component class overrides; the driver only visits components that do.
enum HookBits : uint32_t {
  kHookFirstFrame = 1u << 0,
  kHookEveryFrame = 1u << 1,
  kHookLateFrame = 1u << 2,
  kHookFixedStep = 1u << 3,
};

class Component : public EngineObject {
 public:
  Component();
  ~Component() override;

  SceneObject* sceneObject() const { return object_; }
  // Own enabled flag; hooks and routines also need the object to be active in the hierarchy.
  bool enabled() const { return enabled_; }
  void SetEnabled(bool e);
  bool isActiveAndEnabled() const { return (frameFlags_ & kActiveBit) != 0; }
  // Set while destruction of the component or its object is pending (until the end of the frame).
  bool destroyPending() const { return destroyPending_; }
  // Creation order across the process; the driver visits components in this order.
  uint64_t creationIndex() const { return creationIndex_; }
  // Asks the processor for the words a test of whether this component is being destroyed reads
  // (its object and flags), ahead of a walk over many components; it changes nothing.
  void PrefetchFlags() const { __builtin_prefetch(&destroyPending_); }

  // Looks a sibling component up on the same object.
  template <class T>
  T* GetComponent() const;

  // --- hooks, in the order the engine calls them ---
  // Set-up: runs inside the attach call.
  virtual void SetUp() {}
  // Whenever the component becomes active and enabled / stops being so.
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  // Once, in the first frame in which the component is active and enabled, before its first EveryFrame.
  virtual void FirstFrame() {}
  virtual void EveryFrame() {}
  virtual void LateFrame() {}
  virtual void FixedStep() {}
  // When the component or its object is destroyed (after OnDisable).
  virtual void OnDestroy() {}
  // A component that is also a TriggerReceiver may answer itself here, which spares the physics
  // a cast for each contact it delivers; one that does not is found by the cast.
  virtual TriggerReceiver* triggerReceiver() { return nullptr; }
  // Which of the physics' own kinds of component this is, set by their constructors: the physics
  // tells the colliders and bodies among an object's components by it, without a cast of each.
  enum class PhysicsRole : uint8_t { None, Collider, Body };
  PhysicsRole physicsRole() const { return physicsRole_; }

  // --- routines ---
  // Starts a routine; its first step runs inside this call. Empty handle when the object is inactive
  // (logged) or the routine ended in its first step.
  RoutineRef StartRoutine(std::string name, Routine r);
  RoutineRef StartRoutine(Routine r) { return StartRoutine(std::string(), std::move(r)); }
  // Stops every routine of this component with that name; nothing when none runs.
  void StopRoutine(const std::string& name);
  void StopRoutine(const RoutineRef& ref);
  void StopAllRoutines();
  size_t RunningRoutineCount() const;

  // --- messages by method name ---
  using MessageHandler = std::function<void(const Value&)>;
  void RegisterMessage(std::string method, MessageHandler handler);
  bool HasMessage(const std::string& method) const { return !messages_.empty() && messages_.count(method) != 0; }
  // Calls the handler of that name when this component registered one; true when it did.
  bool ReceiveMessage(const std::string& method, const Value& arg);

 protected:
  PhysicsRole physicsRole_ = PhysicsRole::None;

 private:
  friend class SceneObject;
  friend class Engine;
  friend class Scene;
  friend class RoutineScheduler;
  void UpdateActiveState(bool notify);

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  static constexpr uint8_t kActiveBit = 1, kStartedBit = 2;
  bool active() const { return (frameFlags_ & kActiveBit) != 0; }
  void setActive(bool on) { frameFlags_ = on ? (frameFlags_ | kActiveBit) : (frameFlags_ & ~kActiveBit); }
  void setStarted() { frameFlags_ |= kStartedBit; }
  // active, enabled and past its first-frame hook
  bool runnable() const { return (frameFlags_ & (kActiveBit | kStartedBit)) == (kActiveBit | kStartedBit); }
  bool setUpDone_ = false;
  bool destroyPending_ = false;
  bool destroyed_ = false;
  uint32_t hooks_ = 0;
  uint64_t creationIndex_ = 0;
  std::vector<std::shared_ptr<RoutineState>> routines_;
  std::unordered_map<std::string, MessageHandler> messages_;
};

// Hook bits of a class, from which hooks it (or a base between it and Component) declares.
template <class T>
constexpr uint32_t HookBitsOf() {
  uint32_t bits = 0;
  if constexpr (!std::is_same_v<decltype(&T::FirstFrame), void (Component::*)()>) bits |= kHookFirstFrame;
  if constexpr (!std::is_same_v<decltype(&T::EveryFrame), void (Component::*)()>) bits |= kHookEveryFrame;
  if constexpr (!std::is_same_v<decltype(&T::LateFrame), void (Component::*)()>) bits |= kHookLateFrame;
  if constexpr (!std::is_same_v<decltype(&T::FixedStep), void (Component::*)()>) bits |= kHookFixedStep;
  return bits;
}

}  // namespace plat
