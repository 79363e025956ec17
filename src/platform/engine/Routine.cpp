#include "platform/engine/Routine.h"

#include <exception>

#include "platform/engine/RoutineScheduler.h"

namespace plat {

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

}  // namespace plat
