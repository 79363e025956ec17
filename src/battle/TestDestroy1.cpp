/*
 * Looks up the neighbouring component and its reference afresh each frame, keeping no copy.
 */
#include "battle/TestDestroy1.h"

#include <string>

#include "battle/TestDestroy2.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace {

void Log(const std::string& s) { plat::EngineLog::Info(s); }

std::string Seen(const plat::LiveRef<plat::SceneObject>& ref) { return ref ? ref->name() : std::string("null"); }

}  // namespace

void TestDestroy1::EveryFrame() {
  auto* other = GetComponent<TestDestroy2>();
  // "null" is logged both for an empty reference and for an absent TestDestroy2.
  Log("TestDestroy1: fx = " + (other ? Seen(other->fx) : std::string("null")));
}
