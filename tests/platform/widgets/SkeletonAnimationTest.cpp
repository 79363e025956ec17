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

}  // namespace
