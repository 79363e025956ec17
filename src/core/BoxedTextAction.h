#pragma once
// A callback taking a text, boxed for window parameters: the legion window hands the member detail
// dialog the action a changed role goes to, a caller hands the flag chooser the action the chosen
// flag name goes to, and the cross-server arena hands the automatic fights' search window the
// action its stop goes to.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Value.h"

struct BoxedTextAction : plat::Boxed {
  using Action = std::function<void(const std::string&)>;
  explicit BoxedTextAction(Action a) : action(std::move(a)) {}
  Action action;

  static plat::Value Make(Action a) { return plat::Value(std::make_shared<BoxedTextAction>(std::move(a))); }
  // The callback a parameter carries; empty when it carries none.
  static Action From(const plat::Value& v) {
    auto b = std::dynamic_pointer_cast<BoxedTextAction>(v.AsObject());
    return b ? b->action : Action();
  }
};
