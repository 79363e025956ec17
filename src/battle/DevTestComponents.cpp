/*
 * Fills the engine's shared type registry with one entry per development component.
 */
#include "battle/DevTestComponents.h"

#include "platform/engine/TypeRegistry.h"

void RegisterDevTestComponents() {
  auto& r = plat::TypeRegistry::Instance();
  // Each string matches its class name in case too: test and testTimeScale start in lower case.
  r.Register<test>("test");
  r.Register<TestTasks>("TestTasks");
  r.Register<testTimeScale>("testTimeScale");
  r.Register<TestCollider>("TestCollider");
  r.Register<TestCorePlay>("TestCorePlay");
  r.Register<TestQuaternion>("TestQuaternion");
  r.Register<TestDestroy1>("TestDestroy1");
  r.Register<TestDestroy2>("TestDestroy2");
  r.Register<TestLM>("TestLM");
  r.Register<TestRand>("TestRand");
}
