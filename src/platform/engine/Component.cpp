/*
 * Tracks whether a component is active, fires its enable and disable hooks on a change, and passes
 * routines to the engine's scheduler. Named messages go to handlers kept in a map.
 */
#include "platform/engine/Component.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace plat {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  UpdateActiveState(true);
}

void Component::UpdateActiveState(bool notify) {
  // Active needs all of these at once, so an enabled component under an inactive object stays
  // inactive.
  bool now = !destroyed_ && enabled_ && object_ && object_->activeInHierarchy();
  if (now == active()) return;
  // The flag changes before the hook runs, so a hook that asks already sees the new state. Without
  // notify the state changes silently.
  setActive(now);
  if (now) ++object_->componentsStamp_;
  if (!notify) return;
  Engine& eng = Engine::Current();
  if (now)
    eng.CallHook(this, &Component::OnEnable, "OnEnable");
  else
    eng.CallHook(this, &Component::OnDisable, "OnDisable");
}

RoutineRef Component::StartRoutine(std::string name, Routine r) {
  // The component's own enabled flag is not tested: a disabled component on an active object can
  // still start routines.
  if (!object_ || !object_->activeInHierarchy() || destroyed_) {
    EngineLog::Error("Routine '" + name + "' couldn't be started because the object '" +
                         (object_ ? object_->name() : std::string("?")) + "' is inactive",
                     this);
    return {};
  }
  return Engine::Current().routines().Start(this, std::move(name), std::move(r));
}

void Component::StopRoutine(const std::string& name) {
  // Works on a copy, so the loop stays valid if a stop changes routines_.
  auto copy = routines_;
  for (auto& s : copy)
    if (s->name == name) Engine::Current().routines().Stop(s);
}

void Component::StopRoutine(const RoutineRef& ref) {
  auto s = ref.state_.lock();
  // An expired handle, or one to another component's routine, is ignored.
  if (s && s->owner == this) Engine::Current().routines().Stop(s);
}

void Component::StopAllRoutines() {
  if (routines_.empty()) return;
  auto all = std::move(routines_);  // taken whole, so each stop need not search the list
  routines_.clear();
  for (auto& s : all) Engine::Current().routines().Stop(s);
}

size_t Component::RunningRoutineCount() const { return routines_.size(); }

void Component::RegisterMessage(std::string method, MessageHandler handler) {
  messages_[std::move(method)] = std::move(handler);
  if (object_) ++object_->componentsStamp_;
}

bool Component::ReceiveMessage(const std::string& method, const Value& arg) {
  auto it = messages_.find(method);
  // An empty handler counts as none registered.
  if (it == messages_.end() || !it->second) return false;
  auto handler = it->second;  // the handler may replace itself
  GuardedCall(method.c_str(), [&] { handler(arg); });
  return true;
}

}  // namespace plat
