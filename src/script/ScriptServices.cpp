/*
 * Builds the shared services on the first Get; Reset destroys them, so older references dangle and
 * the next Get starts with empty slots.
 */
#include "script/ScriptServices.h"

#include <memory>

namespace Client::Library {

namespace {
std::unique_ptr<ScriptServices>& Slot() {
  static std::unique_ptr<ScriptServices> services;
  return services;
}
}  // namespace

ScriptServices& ScriptServices::Get() {
  auto& s = Slot();
  if (!s) s = std::make_unique<ScriptServices>();
  return *s;
}

void ScriptServices::Reset() { Slot().reset(); }

}  // namespace Client::Library
