/*
 * Registers its trigger handler during set-up, so contacts are logged by message, without any
 * per-frame work.
 */
#include "battle/TestCollider.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/physics/Collider.h"

namespace {

void Log(const std::string& s) { plat::EngineLog::Info(s); }

}  // namespace

void TestCollider::SetUp() {
  RegisterMessage("OnTriggerEnter", [](const plat::Value& other) {
    auto* c = other.AsEngine<plat::Collider>();
    // A collider without a scene object has no name to log and is passed over.
    if (c && c->sceneObject()) Log("collide with " + c->sceneObject()->name());
  });
}
