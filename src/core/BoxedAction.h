#pragma once
// Callbacks boxed for window parameters and event payloads (plat::Value). A parameterless one: the
// currency bar hands the purchase windows its refresh this way, as their first parameter, and the
// battle director hands the battle windows its start action in the loaded-level event. One taking
// an object array: the formation window hands the chosen line-up back this way. One taking a
// record: the arena windows hand the fight-record window the action a pressed record goes to. One
// taking an integer: the conquest map hands its sub-windows its refresh of a state this way.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Value.h"

struct BoxedAction : plat::Boxed {
  explicit BoxedAction(std::function<void()> a) : action(std::move(a)) {}
  std::function<void()> action;

  static plat::Value Make(std::function<void()> a) { return plat::Value(std::make_shared<BoxedAction>(std::move(a))); }
  // The callback a parameter carries; empty when it carries none.
  static std::function<void()> From(const plat::Value& v) {
    auto b = std::dynamic_pointer_cast<BoxedAction>(v.AsObject());
    return b ? b->action : std::function<void()>();
  }
};

struct BoxedValuesAction : plat::Boxed {
  explicit BoxedValuesAction(std::function<void(const plat::ValueArray&)> a) : action(std::move(a)) {}
  std::function<void(const plat::ValueArray&)> action;
  static plat::Value Make(std::function<void(const plat::ValueArray&)> a) {
    return plat::Value(std::make_shared<BoxedValuesAction>(std::move(a)));
  }
  static std::function<void(const plat::ValueArray&)> From(const plat::Value& v) {
    auto b = std::dynamic_pointer_cast<BoxedValuesAction>(v.AsObject());
    return b ? b->action : std::function<void(const plat::ValueArray&)>();
  }
};

struct BoxedIntAction : plat::Boxed {
  explicit BoxedIntAction(std::function<void(int32_t)> a) : action(std::move(a)) {}
  std::function<void(int32_t)> action;
  static plat::Value Make(std::function<void(int32_t)> a) {
    return plat::Value(std::make_shared<BoxedIntAction>(std::move(a)));
  }
  static std::function<void(int32_t)> From(const plat::Value& v) {
    auto b = std::dynamic_pointer_cast<BoxedIntAction>(v.AsObject());
    return b ? b->action : std::function<void(int32_t)>();
  }
};

template <class T>
struct BoxedRecordAction : plat::Boxed {
  using Action = std::function<void(const std::shared_ptr<T>&)>;
  explicit BoxedRecordAction(Action a) : action(std::move(a)) {}
  Action action;
  static plat::Value Make(Action a) { return plat::Value(std::make_shared<BoxedRecordAction>(std::move(a))); }
  // The callback a parameter carries; empty when it carries none (or one of another record type).
  static Action From(const plat::Value& v) {
    auto b = std::dynamic_pointer_cast<BoxedRecordAction>(v.AsObject());
    return b ? b->action : Action();
  }
};
