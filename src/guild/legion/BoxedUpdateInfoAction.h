#pragma once
// A callback taking the legion, the player's standing and a member (each may be absent), boxed for
// window parameters: the legion window hands the donation window the action its changed records
// go to.
#include <functional>
#include <memory>
#include <utility>

#include "platform/engine/Value.h"
#include "records/Legion.h"

struct BoxedUpdateInfoAction : plat::Boxed {
  using Action = std::function<void(const std::shared_ptr<NimblyLegionInfo>&, const std::shared_ptr<NimblySelfInfo>&,
                                    const std::shared_ptr<NimblyLegionMember>&)>;
  explicit BoxedUpdateInfoAction(Action a) : action(std::move(a)) {}
  Action action;

  static plat::Value Make(Action a) { return plat::Value(std::make_shared<BoxedUpdateInfoAction>(std::move(a))); }
  // The callback a parameter carries; empty when it carries none.
  static Action From(const plat::Value& v) {
    auto b = std::dynamic_pointer_cast<BoxedUpdateInfoAction>(v.AsObject());
    return b ? b->action : Action();
  }
};
