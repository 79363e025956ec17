// The state-only skeletal-animation player: tracks, loops, the play log, and placing one from a
// layout template.
#include "UiTest.h"
#include "platform/widgets/Dump.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/SkeletonAnimation.h"

using namespace plat;
using namespace plat::ui;
using namespace widgets_test;

namespace {

using SkeletonPlayer = UiTest;

TEST_F(SkeletonPlayer, TracksKeepTheirLastAnimationAndTheLogKeepsEveryPlay) {
  SceneObject* o = SceneObject::Create("Effect");
  auto* a = o->AddComponent<SkeletonAnimation>();
  EXPECT_EQ(a->AnimationName(), "");
  EXPECT_FALSE(a->Loops());

  EXPECT_TRUE(a->SetAnimation(0, "animation", false));
  EXPECT_TRUE(a->SetAnimation(2, "idle", true));
  EXPECT_TRUE(a->SetAnimation(0, "animation", false));  // played again: one more log entry
  EXPECT_FALSE(a->SetAnimation(-1, "bad", true));

  EXPECT_EQ(a->AnimationName(0), "animation");
  EXPECT_FALSE(a->Loops(0));
  EXPECT_EQ(a->AnimationName(1), "");  // a track between two set ones stays empty
  EXPECT_EQ(a->AnimationName(2), "idle");
  EXPECT_TRUE(a->Loops(2));
  EXPECT_EQ(a->AnimationName(7), "");
  EXPECT_EQ(a->PlayCount("animation"), 2);
  EXPECT_EQ(a->PlayCount("bad"), 0);
  using P = SkeletonAnimation::Play;
  EXPECT_EQ(a->playLog(), (std::vector<P>{{0, "animation", false}, {2, "idle", true}, {0, "animation", false}}));

  a->ClearTrack(2);
  a->ClearTrack(9);  // no such track: nothing happens
  EXPECT_EQ(a->AnimationName(2), "");
  EXPECT_FALSE(a->Loops(2));
  EXPECT_EQ(a->playLog().size(), 3u);
  a->ClearLog();
  EXPECT_TRUE(a->playLog().empty());
  EXPECT_EQ(a->AnimationName(0), "animation");
  scene().DestroyNow(o);
}

TEST_F(SkeletonPlayer, AnInactiveObjectStillRecordsAndATemplatePlacesAnIdlePlayer) {
  std::string error;
  auto t = LayoutTemplate::Parse(R"({"name": "ui_win_fx", "children": [
      {"name": "Log", "active": false, "components": [{"type": "SkeletonAnimation"}]}]})",
                                 "ui_win_fx", &error);
  ASSERT_TRUE(t) << error;
  auto r = t->Instantiate();
  ASSERT_TRUE(r) << r.error;
  SceneObject* log = r.root->Find("Log");
  ASSERT_NE(log, nullptr);
  auto* a = log->GetComponent<SkeletonAnimation>();
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->playLog().empty());
  a->SetAnimation(0, "animation", false);
  EXPECT_EQ(a->PlayCount("animation"), 1);
  EXPECT_NE(DumpTree(r.root).find("SkeletonAnimation animation"), std::string::npos) << DumpTree(r.root);
  scene().DestroyNow(r.root);
}

// Plays told of their end: once at their length in game time, never for a loop or for a play that
// another replaced; the length comes with the play, by name or from the template.
TEST_F(SkeletonPlayer, APlayOnceCallsBackOnceAtItsLengthAndNeverWhenLoopedOrReplaced) {
  clock().SetSimulatedFrameSeconds(0.1);
  SceneObject* o = SceneObject::Create("Effect");
  auto* a = o->AddComponent<SkeletonAnimation>();
  Step();
  int ends = 0, replaced = 0, looped = 0;
  ASSERT_TRUE(a->PlayOnce(0, "play", [&] { ++ends; }, 0.45f));
  EXPECT_TRUE(a->Waiting(0));
  Step(4);  // 0.4 s
  EXPECT_EQ(ends, 0);
  Step();  // 0.5 s
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(a->Waiting(0));
  Step(10);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(a->AnimationName(0), "play");  // the track keeps its last animation

  // a play replaced before its end, by another play or a loop, and a cleared track never call back
  a->SetLength("loop2", 0.25f);
  ASSERT_TRUE(a->PlayOnce(1, "play", [&] { ++replaced; }, 0.45f));
  Step(2);
  ASSERT_TRUE(a->PlayOnce(1, "loop2", [&] { ++ends; }));  // the length held for the name
  Step(2);
  EXPECT_EQ(ends, 1);
  Step();
  EXPECT_EQ(ends, 2);
  ASSERT_TRUE(a->PlayOnce(2, "play", [&] { ++replaced; }, 0.15f));
  a->SetAnimation(2, "idle", true);
  ASSERT_TRUE(a->PlayOnce(3, "play", [&] { ++replaced; }, 0.15f));
  a->ClearTrack(3);
  Step(20);
  EXPECT_EQ(replaced, 0);
  EXPECT_FALSE(a->PlayOnce(-1, "play", [&] { ++looped; }, 0.1f));
  Step(3);
  EXPECT_EQ(looped, 0);

  // a call back may play the next animation on its own track
  std::vector<std::string> order;
  ASSERT_TRUE(a->PlayOnce(0, "play", [&] {
    order.push_back("play");
    a->PlayOnce(0, "loop2", [&] { order.push_back("loop2"); });
  }, 0.15f));
  Step(6);
  EXPECT_EQ(order, (std::vector<std::string>{"play", "loop2"}));
  scene().DestroyNow(o);
}

TEST_F(SkeletonPlayer, APlayWithoutALengthEndsInTheNextFrameAndTheTemplateGivesLengths) {
  clock().SetSimulatedFrameSeconds(0.1);
  std::string error;
  auto t = LayoutTemplate::Parse(R"({"name": "ui_win_fx", "children": [
      {"name": "Log", "components": [{"type": "SkeletonAnimation", "lengths": "play=0.25;bad;x=y;loop2=1"}]}]})",
                                 "ui_win_fx", &error);
  ASSERT_TRUE(t) << error;
  auto r = t->Instantiate();
  ASSERT_TRUE(r) << r.error;
  auto* a = r.root->Find("Log")->GetComponent<SkeletonAnimation>();
  ASSERT_NE(a, nullptr);
  EXPECT_FLOAT_EQ(a->Length("play"), 0.25f);
  EXPECT_FLOAT_EQ(a->Length("loop2"), 1.0f);
  EXPECT_LT(a->Length("x"), 0.0f);
  EXPECT_EQ(a->lengths(), "loop2=1;play=0.25");
  Step();
  int ends = 0;
  ASSERT_TRUE(a->PlayOnce(0, "unknown", [&] { ++ends; }));
  EXPECT_EQ(log().Count("no length for \"unknown\""), 1u);
  EXPECT_EQ(ends, 0);
  Step();
  EXPECT_EQ(ends, 1);
  Step(3);
  EXPECT_EQ(ends, 1);
  ASSERT_TRUE(a->PlayOnce(0, "play", [&] { ++ends; }));
  Step(2);
  EXPECT_EQ(ends, 1);
  Step();
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(log().Count("no length"), 1u);
  scene().DestroyNow(r.root);
}

}  // namespace
