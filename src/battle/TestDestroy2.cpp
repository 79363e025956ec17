/*
 * The first frame fills two references from one pointer and destroys its object; the frame hook
 * then reports both.
 */
#include "battle/TestDestroy2.h"

#include <string>

#include "core/ResDelegate.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"

namespace {

void Log(const std::string& s) { plat::EngineLog::Info(s); }

std::string Seen(const plat::LiveRef<plat::SceneObject>& ref) { return ref ? ref->name() : std::string("null"); }

}  // namespace

void TestDestroy2::FirstFrame() {
  // With no creator in the slot, made is null and both references stay empty.
  plat::SceneObject* made = ResDelegate::createObject ? ResDelegate::createObject(kEffect, true, nullptr) : nullptr;
  if (!made) {
    plat::EngineLog::Error(std::string("TestDestroy2: no effect ") + kEffect);
    return;
  }
  fx = made;
  fx2 = made;
  // Destroy comes last, so both references are bound while the object still exists.
  plat::Destroy(made);
}

void TestDestroy2::EveryFrame() { Log("TestDestroy2: fx = " + Seen(fx) + ", fx2 = " + Seen(fx2)); }
