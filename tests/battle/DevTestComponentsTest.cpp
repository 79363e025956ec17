// The developers' test components on the frame driver: what each logs and sets.
#include <gtest/gtest.h>

#include <sstream>

#include "battle/DevTestComponents.h"
#include "battle/XSRandom.h"
#include "core/Format.h"
#include "core/ResDelegate.h"
#include "platform/engine/Random.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "support/EngineFixture.h"

namespace {

// Puts each development component on a scene object, runs frames and checks the log text and the
// engine settings it leaves behind. Most tests compare whole lists of lines, so an extra, missing
// or reordered line fails them. Frame gives the lines of a single frame, while Lines gives
// everything logged since the last clear.
class DevTestComponentsTest : public testing_support::EngineTest {
 protected:
  std::vector<std::string> Lines() { return log().texts(); }
  // The lines logged during the next frame.
  std::vector<std::string> Frame() {
    // Lines logged since the previous frame are dropped, so the result belongs to one frame only.
    log().Clear();
    Step();
    return Lines();
  }
};

using Texts = std::vector<std::string>;

TEST_F(DevTestComponentsTest, TasksNestAndRunInOrder) {
  auto* t = plat::SceneObject::Create("tasks")->AddComponent<TestTasks>();
  // frame 1: first-frame hook starts the tasks (their first steps run at once), then the hooks
  EXPECT_EQ(Frame(), (Texts{"B0", "C0", "E0", "runningX", "Forever", "update", "LateFrame"}));
  // From the second frame on the tasks come after "update", because they are now resumed by the
  // driver and no longer started from the first-frame hook.
  EXPECT_EQ(Frame(), (Texts{"update", "B1", "C1", "E1", "runningX", "Forever", "LateFrame"}));
  EXPECT_EQ(Frame(), (Texts{"update", "B2", "C2", "E2", "runningX", "Forever", "LateFrame"}));
  // B and E have ended: A and D go on (a task that waited resumes after the others of its frame); C is done
  t->info->running = false;
  EXPECT_EQ(Frame(), (Texts{"update", "Forever", "A0", "D0", "LateFrame"}));
  EXPECT_EQ(Frame(), (Texts{"update", "Forever", "A1", "D1", "LateFrame"}));
  EXPECT_EQ(Frame(), (Texts{"update", "Forever", "A2", "D2", "LateFrame"}));
  EXPECT_EQ(Frame(), (Texts{"update", "Forever", "LateFrame"}));
  // "Forever" is the one still running; the tasks that wrote A0 to A2 and D0 to D2 have finished.
  EXPECT_EQ(t->RunningRoutineCount(), 1u);
}

// Frames, tasks and late hooks go on at scale 0 and merely report 0 seconds.
TEST_F(DevTestComponentsTest, TimeScaleZeroStopsGameTime) {
  plat::SceneObject::Create("ts")->AddComponent<testTimeScale>();
  Step(3);
  EXPECT_EQ(clock().timeScale(), 0.0f);
  auto lines = Frame();
  EXPECT_EQ(lines, (Texts{"EveryFrame 0 sec", "Task 0 sec", "LateFrame 0 sec"})) << "no fixed step without game time";
}

TEST_F(DevTestComponentsTest, CorePlayColliderAndQuaternion) {
  plat::SceneObject::Create("core")->AddComponent<TestCorePlay>();
  plat::SceneObject::Create("quat")->AddComponent<TestQuaternion>();
  auto* obj = plat::SceneObject::Create("trigger");
  obj->AddComponent<TestCollider>();
  Step();
  EXPECT_EQ(clock().targetFrameRate(), 60);
  EXPECT_EQ(clock().timeScale(), 0.5f);
  // 90 degrees about y takes right to back (0, 0, -1); 90 degrees about x then takes that to up
  ASSERT_EQ(Lines().size(), 1u);
  std::string v = Lines()[0];
  EXPECT_TRUE(v.rfind("(", 0) == 0) << v;
  // Start values far from the expected ones, so a number that was not parsed can't pass as 0 or 1.
  float x = 9, y = 9, z = 9;
  ASSERT_EQ(std::sscanf(v.c_str(), "(%f, %f, %f)", &x, &y, &z), 3) << v;
  EXPECT_NEAR(x, 0, 1e-5);
  EXPECT_NEAR(y, 1, 1e-5);
  EXPECT_NEAR(z, 0, 1e-5);

  auto* other = plat::SceneObject::Create("arrow")->AddComponent<plat::BoxCollider>();
  other->isTrigger = true;
  // The message is sent directly, with no physics contact needed. The cast makes the value hold a
  // Collider pointer and not a BoxCollider pointer.
  EXPECT_TRUE(obj->SendMessage("OnTriggerEnter", plat::Value(static_cast<plat::Collider*>(other))));
  EXPECT_TRUE(log().Contains("collide with arrow"));
}

TEST_F(DevTestComponentsTest, RandLogsItsSeedMeansAndTheSeededList) {
  plat::Random::Seed(99);
  auto* r = plat::SceneObject::Create("rand")->AddComponent<TestRand>();
  Step();
  ASSERT_NE(r->seed, 0);
  ASSERT_EQ(r->seeded.size(), 400u);
  ASSERT_EQ(r->engine.size(), 400u);
  // A second generator with the component's seed must repeat its list exactly, which is why the
  // floats are compared without a tolerance.
  XSRandom again(r->seed);
  // Summed as double and cast to float only after the division; the means are compared as text, so
  // rounding at another point could change a digit.
  double sum = 0, sum1 = 0;
  std::string list;
  for (float f : r->seeded) {
    EXPECT_EQ(f, again.Randf());
    sum += f;
    list += (list.empty() ? "" : ",") + FloatToString(f);
  }
  for (float f : r->engine) {
    EXPECT_TRUE(f >= 0 && f <= 1);
    sum1 += f;
  }
  EXPECT_EQ(Lines(), (Texts{"seed " + std::to_string(r->seed),
                            "mean = " + FloatToString(static_cast<float>(sum / 400)) +
                                ",mean1 = " + FloatToString(static_cast<float>(sum1 / 400)),
                            list}));
  // For 400 evenly spread values the mean has a standard deviation of about 0.289 / 20 = 0.014, so
  // 0.1 leaves ample room.
  EXPECT_NEAR(sum / 400, 0.5, 0.1);
}

TEST_F(DevTestComponentsTest, DestroyedEffectReadsAsAbsentThroughEveryReference) {
  // Stands in for the resource loader with an empty object named after the resource, which lets
  // the test look it up by that name later.
  ResDelegate::createObject = [](const std::string& name, bool active, plat::SceneObject* parent) {
    auto* o = plat::SceneObject::Create(name, parent);
    o->SetActive(active);
    return o;
  };
  auto* obj = plat::SceneObject::Create("dev");
  // Added before TestDestroy1, and its line is expected first in both frames.
  auto* second = obj->AddComponent<TestDestroy2>();
  obj->AddComponent<TestDestroy1>();
  // the frame it is made and destroyed in: destruction takes effect at the end of the frame
  EXPECT_EQ(Frame(), (Texts{"TestDestroy2: fx = art/fx_person_buff_baoji, fx2 = art/fx_person_buff_baoji",
                            "TestDestroy1: fx = art/fx_person_buff_baoji"}));
  EXPECT_EQ(Frame(), (Texts{"TestDestroy2: fx = null, fx2 = null", "TestDestroy1: fx = null"}));
  EXPECT_FALSE(second->fx);
  EXPECT_FALSE(engine().scene().FindObject("art/fx_person_buff_baoji"));
  // The hook is static and would otherwise stay set for the tests that follow.
  ResDelegate::createObject = nullptr;
}

TEST_F(DevTestComponentsTest, ComponentsCanBeAddedByName) {
  RegisterDevTestComponents();
  auto* obj = plat::SceneObject::Create("dev");
  for (const char* name : {"test", "TestTasks", "testTimeScale", "TestCollider", "TestCorePlay", "TestQuaternion",
                           "TestDestroy1", "TestDestroy2", "TestLM", "TestRand"})
    EXPECT_NE(plat::TypeRegistry::Instance().AddTo(obj, name), nullptr) << name;
  EXPECT_NE(obj->GetComponent<test>(), nullptr);
  // The registry is shared by the whole process, so the names are taken out again; this list has
  // to match the one above.
  for (const char* name : {"test", "TestTasks", "testTimeScale", "TestCollider", "TestCorePlay", "TestQuaternion",
                           "TestDestroy1", "TestDestroy2", "TestLM", "TestRand"})
    plat::TypeRegistry::Instance().Unregister(name);
}

}  // namespace
