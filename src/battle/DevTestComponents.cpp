#include "battle/DevTestComponents.h"

#include "battle/XSRandom.h"
#include "core/Format.h"
#include "core/LightmapWrapper.h"
#include "core/ResDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Graphics.h"
#include "platform/physics/Collider.h"

namespace {

void Log(const std::string& s) { plat::EngineLog::Info(s); }
float Now() { return plat::Engine::Current().clock().time(); }

std::string VecText(plat::Vec3 v) {
  return "(" + FloatToString(v.x) + ", " + FloatToString(v.y) + ", " + FloatToString(v.z) + ")";
}

}  // namespace

void RegisterDevTestComponents() {
  auto& r = plat::TypeRegistry::Instance();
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

// --- TestTasks ---

void TestTasks::FirstFrame() {
  StartRoutine("A", Waiting("A", "B"));
  StartRoutine("C", Letter("C"));
  StartRoutine("D", Waiting("D", "E"));
  StartRoutine("X", RunningX(info));
  StartRoutine("Forever", Forever());
}
void TestTasks::EveryFrame() { Log("update"); }
void TestTasks::LateFrame() { Log("LateFrame"); }

plat::Routine TestTasks::Letter(std::string letter) {
  for (int i = 0; i < kSteps; ++i) {
    Log(letter + std::to_string(i));
    co_yield plat::NextFrame();
  }
}

plat::Routine TestTasks::Waiting(std::string letter, std::string waitFor) {
  // the awaited task runs to its end under this component first
  co_yield Letter(waitFor);
  for (int i = 0; i < kSteps; ++i) {
    Log(letter + std::to_string(i));
    co_yield plat::NextFrame();
  }
}

plat::Routine TestTasks::RunningX(std::shared_ptr<Info> i) {
  while (i->running) {
    Log("runningX");
    co_yield plat::NextFrame();
  }
}

plat::Routine TestTasks::Forever() {
  for (;;) {
    Log("Forever");
    co_yield plat::NextFrame();
  }
}

// --- testTimeScale ---

void testTimeScale::FirstFrame() {
  plat::Engine::Current().clock().SetTimeScale(0);
  StartRoutine("Task", Task());
}

void testTimeScale::Note(const char* hook, float& last) {
  const float now = Now();
  if (last >= 0) Log(std::string(hook) + " " + FloatToString(now - last) + " sec");
  last = now;
}

void testTimeScale::EveryFrame() { Note("EveryFrame", lastUpdate_); }
void testTimeScale::FixedStep() { Note("FixedStep", lastFixed_); }
void testTimeScale::LateFrame() { Note("LateFrame", lastLate_); }

plat::Routine testTimeScale::Task() {
  for (;;) {
    Note("Task", lastTask_);
    co_yield plat::NextFrame();
  }
}

// --- TestCollider ---

void TestCollider::SetUp() {
  RegisterMessage("OnTriggerEnter", [](const plat::Value& other) {
    auto* c = other.AsEngine<plat::Collider>();
    if (c && c->sceneObject()) Log("collide with " + c->sceneObject()->name());
  });
}

// --- TestCorePlay ---

void TestCorePlay::FirstFrame() {
  auto& clock = plat::Engine::Current().clock();
  clock.SetTargetFrameRate(60);
  clock.SetTimeScale(0.5f);
}

// --- TestQuaternion ---

void TestQuaternion::FirstFrame() {
  const plat::Quat q = plat::Quat::AngleAxis(90, {1, 0, 0}) * plat::Quat::AngleAxis(90, {0, 1, 0});
  Log(VecText(q * plat::Vec3{1, 0, 0}));
}

// --- TestDestroy1, TestDestroy2 ---

namespace {
std::string Seen(const plat::LiveRef<plat::SceneObject>& ref) { return ref ? ref->name() : std::string("null"); }
}  // namespace

void TestDestroy2::FirstFrame() {
  plat::SceneObject* made = ResDelegate::createObject ? ResDelegate::createObject(kEffect, true, nullptr) : nullptr;
  if (!made) {
    plat::EngineLog::Error(std::string("TestDestroy2: no effect ") + kEffect);
    return;
  }
  fx = made;
  fx2 = made;
  plat::Destroy(made);
}

void TestDestroy2::EveryFrame() { Log("TestDestroy2: fx = " + Seen(fx) + ", fx2 = " + Seen(fx2)); }

void TestDestroy1::EveryFrame() {
  auto* other = GetComponent<TestDestroy2>();
  Log("TestDestroy1: fx = " + (other ? Seen(other->fx) : std::string("null")));
}

// --- TestLM ---

void TestLM::FirstFrame() {
  auto& shader = plat::ShaderGlobals::Current();
  for (const char* off : {"LM_OFF", "OVEREXPOSE_ON", "HIGHLIGHT_ON", "SHOW_MODE_ON"}) shader.DisableKeyword(off);
  for (const char* on : {"LM_ON", "OVEREXPOSE_OFF", "HIGHLIGHT_OFF", "SHOW_MODE_OFF"}) shader.EnableKeyword(on);
  scene = ResDelegate::createObject ? ResDelegate::createObject(kScene, true, nullptr) : nullptr;
  LightmapWrapper::Bind(std::vector<std::string>{kLightmap1, kLightmap2});
  if (!scene) {
    plat::EngineLog::Error(std::string("TestLM: no scene ") + kScene);
    return;
  }
  if (plat::SceneObject* combine = scene->FindDeep("combine")) plat::StaticBatching::Current().Combine(combine);
}

// --- TestRand ---

void TestRand::FirstFrame() {
  seed = plat::Random::Range(1, 0x7fffffff);
  Log("seed " + std::to_string(seed));
  XSRandom rand(seed);
  seeded.clear();
  engine.clear();
  double sum = 0, sum1 = 0;
  for (int i = 0; i < kDraws; ++i) {
    seeded.push_back(rand.Randf());
    sum += seeded.back();
  }
  for (int i = 0; i < kDraws; ++i) {
    engine.push_back(plat::Random::Value());
    sum1 += engine.back();
  }
  Log("mean = " + FloatToString(static_cast<float>(sum / kDraws)) + ",mean1 = " +
      FloatToString(static_cast<float>(sum1 / kDraws)));
  std::string list;
  for (float f : seeded) {
    if (!list.empty()) list += ",";
    list += FloatToString(f);
  }
  Log(list);
}
