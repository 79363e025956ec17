// The small start-up pieces: the kind of player, the "LevelBehaviour" lookup, the class lookup's
// object, the development frame-rate counter and the one-integer record.
#include "PresentationFixture.h"
#include "core/CodeHelper.h"
#include "core/InitCode.h"
#include "core/NimblyPlatformWrapper.h"
#include "core/ShowFps.h"
#include "platform/engine/SceneObject.h"
#include "records/IntInfo.h"

using plat::RuntimePlatform;
using plat::SceneObject;

namespace {

using SmallComponentsTest = PresentationTest;

TEST_F(SmallComponentsTest, ThePlayerKinds) {
  // At most one flag is true in a row, and the Linux player matches none of the three.
  struct Case {
    RuntimePlatform p;
    bool ios, android, editor;
  };
  const Case cases[] = {{RuntimePlatform::IPhonePlayer, true, false, false},
                        {RuntimePlatform::Android, false, true, false},
                        {RuntimePlatform::MacEditor, false, false, true},
                        {RuntimePlatform::WindowsEditor, false, false, true},
                        {RuntimePlatform::LinuxPlayer, false, false, false}};
  for (const Case& c : cases) {
    // The answers follow the platform set at run time, so one build can check all rows.
    plat::Paths::SetPlatform(c.p);
    EXPECT_EQ(NimblyPlatformWrapper::IsIOS(), c.ios);
    EXPECT_EQ(NimblyPlatformWrapper::IsAndriod(), c.android);
    EXPECT_EQ(NimblyPlatformWrapper::IsEditor(), c.editor);
  }
}

TEST_F(SmallComponentsTest, TheLevelBehaviourObjectIsFoundOnlyWhileActive) {
  EXPECT_EQ(NimblyPlatformWrapper::FindLevelBehaviourObj(), nullptr);
  SceneObject* battle = SceneObject::Create("Battle");
  // Placed below another object to show that the lookup is not limited to top-level objects.
  SceneObject* level = SceneObject::Create("LevelBehaviour", battle);
  EXPECT_EQ(NimblyPlatformWrapper::FindLevelBehaviourObj(), level);
  level->SetActive(false);
  EXPECT_EQ(NimblyPlatformWrapper::FindLevelBehaviourObj(), nullptr);
}

// Adding the component is enough: it creates an object named "codeHelper" that carries the lookup.
TEST_F(SmallComponentsTest, InitCodeMakesTheClassLookup) {
  SceneObject::Create("Scene")->AddComponent<InitCode>();
  SceneObject* helper = scene().FindObject("codeHelper");
  ASSERT_NE(helper, nullptr);
  EXPECT_NE(helper->GetComponent<CodeHelper>(), nullptr);
  // Clears the shared instance so that it does not reach into a later test.
  CodeHelper::ResetInstance();
}

TEST_F(SmallComponentsTest, TheFrameCounterTakesTheRateEveryTwoSeconds) {
  auto* fps = SceneObject::Create("Fps")->AddComponent<ShowFps>();
  Step(30);
  // Two seconds at 30 frames a second take about 60 frames, so after 30 no rate has been taken
  // yet.
  EXPECT_EQ(fps->m_FPS, 0);
  Step(40);
  EXPECT_NEAR(fps->m_FPS, 30.0f, 0.01f);
  // The count starts again once a rate is taken. Of the 70 frames so far, fewer than 10 belong to
  // the new period.
  EXPECT_LT(fps->m_FrameCount, 10);
  EXPECT_EQ(fps->Text().substr(0, 7), "FPS: 30");
}

TEST_F(SmallComponentsTest, TheOneIntegerRecordRoundTrips) {
  IntInfo i;
  // A negative value checks that the sign survives encoding.
  i.Value = -42;
  IntInfo back;
  ASSERT_TRUE(plat::proto::DecodeInto(back, plat::proto::Encode(i)));
  EXPECT_EQ(back.Value, -42);
}

}  // namespace
