#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "pack/BundleWriter.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Bundle.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/TempDir.h"
#include "platform/media/Animation.h"
#include "support/EngineFixture.h"

namespace {

// Clips of 1.2 s in every wrap mode, packed into a bundle and loaded from it, on one model.
class LegacyAnimationTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    pack::BundleWriter w("demo/anims");
    for (const char* mode : {"default", "once", "loop", "pingpong", "clampforever"})
      w.AddAsset(std::string("hero@") + mode, plat::AssetKind::AnimationClip, std::string("Sources/hero@") + mode + ".anim",
                 std::string(R"({"length": 1.2, "wrapMode": ")") + mode + "\"}");
    std::string why;
    ASSERT_TRUE(w.Write(dir.File("anims"), &why)) << why;
    bundle = plat::Bundle::OpenFile(dir.File("anims"), &why);
    ASSERT_TRUE(bundle) << why;
    anim = plat::SceneObject::Create("hero")->AddComponent<plat::LegacyAnimation>();
    for (const char* mode : {"default", "once", "loop", "pingpong", "clampforever"})
      anim->AddClip(Clip(std::string("hero@") + mode), mode);
  }
  std::shared_ptr<plat::AnimationClipAsset> Clip(const std::string& name) {
    auto c = bundle->LoadAsset<plat::AnimationClipAsset>(name);
    EXPECT_TRUE(c) << name;
    return c;
  }
  // Frames of exactly 1/30 s.
  void Seconds(float s) { Step(static_cast<int>(std::lround(s * 30))); }

  TempDir dir;
  std::shared_ptr<plat::Bundle> bundle;
  plat::LegacyAnimation* anim = nullptr;
};

TEST_F(LegacyAnimationTest, TimeRunsWithTheGameFrameTimeAtTheStatesSpeed) {
  auto s = anim->State("clampforever");
  ASSERT_TRUE(s);
  EXPECT_FLOAT_EQ(s->length(), 1.2f);
  s->speed = 0.5f;
  ASSERT_TRUE(anim->Play("clampforever"));
  Seconds(2 * 1.2f);  // at half speed a clip of length L takes 2L
  EXPECT_NEAR(s->time, 1.2f, 1e-4);
  EXPECT_NEAR(s->normalizedTime(), 1, 1e-4);
  EXPECT_TRUE(s->enabled());
  // Game time follows the time scale.
  clock().SetTimeScale(0.5f);
  Seconds(1);
  EXPECT_NEAR(s->time, 1.2f + 0.25f, 1e-4);
}

TEST_F(LegacyAnimationTest, EachWrapModeBehavesPastTheEnd) {
  struct Case {
    const char* mode;
    float at;         // seconds played at speed 1
    float time;       // the state's time then
    float clipTime;   // where in the clip that stands
    bool playing;
  };
  const Case cases[] = {
      {"once", 0.6f, 0.6f, 0.6f, true},
      {"once", 1.5f, 1.2f, 1.2f, false},  // ends at its length
      {"default", 1.5f, 1.2f, 1.2f, false},
      {"loop", 1.5f, 1.5f, 0.3f, true},   // wraps
      {"loop", 3.0f, 3.0f, 0.6f, true},
      {"pingpong", 1.5f, 1.5f, 0.9f, true},  // on its way back
      {"pingpong", 2.7f, 2.7f, 0.3f, true},  // and forth again
      {"clampforever", 3.0f, 3.0f, 1.2f, true},  // holds the last frame
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " at " + std::to_string(c.at));
    anim->Stop();
    ASSERT_TRUE(anim->Play(c.mode));
    Seconds(c.at);
    auto s = anim->State(c.mode);
    EXPECT_NEAR(s->time, c.time, 1e-4);
    EXPECT_NEAR(s->clipTime(), c.clipTime, 1e-4);
    EXPECT_EQ(s->enabled(), c.playing);
    EXPECT_EQ(anim->IsPlaying(c.mode), c.playing);
  }
  // A once clip that ended starts over when played again; one whose time is set plays from there.
  ASSERT_TRUE(anim->Play("once"));
  Seconds(1.5f);
  EXPECT_FALSE(anim->IsPlaying("once"));
  ASSERT_TRUE(anim->Play("once"));
  EXPECT_EQ(anim->State("once")->time, 0);
  anim->State("once")->time = 0.9f;
  Seconds(0.2f);
  EXPECT_NEAR(anim->State("once")->time, 1.1f, 1e-4);
}

TEST_F(LegacyAnimationTest, ACrossFadeHandsOverToItsTargetWhichKeepsPlaying) {
  ASSERT_TRUE(anim->Play("loop"));
  Seconds(0.5f);
  ASSERT_TRUE(anim->CrossFade("clampforever", 0.3f));
  Step(3);  // 0.1 s in: both play, the weights crossing
  auto from = anim->State("loop"), to = anim->State("clampforever");
  EXPECT_TRUE(from->enabled() && to->enabled());
  EXPECT_NEAR(from->weight, 2.0f / 3, 1e-4);
  EXPECT_NEAR(to->weight, 1.0f / 3, 1e-4);
  Seconds(0.3f);
  EXPECT_FALSE(from->enabled());
  EXPECT_EQ(from->time, 0);  // stopped, rewound
  EXPECT_TRUE(to->enabled());
  EXPECT_EQ(to->weight, 1);
  EXPECT_NEAR(to->time, 0.4f, 1e-4);
  EXPECT_TRUE(anim->isPlaying());
  // A fade of nothing is a plain play; an unknown name plays nothing and stops nothing.
  EXPECT_TRUE(anim->CrossFade("loop", 0));
  EXPECT_FALSE(to->enabled());
  EXPECT_FALSE(anim->CrossFade("walk", 0.3f));
  EXPECT_FALSE(anim->Play("walk"));
  EXPECT_TRUE(anim->IsPlaying("loop"));
}

TEST_F(LegacyAnimationTest, ClipsAreAddedReplacedAndRemovedByName) {
  EXPECT_EQ(anim->GetClipCount(), 5);
  // The "@" in a clip's name changes nothing here: the clip's own wrap mode holds.
  EXPECT_EQ(anim->State("default")->wrapMode, plat::WrapMode::Default);
  // Playing without stopping the others, and the default clip by the component's clip name.
  ASSERT_TRUE(anim->Play("loop"));
  ASSERT_TRUE(anim->Play("pingpong", false));
  EXPECT_TRUE(anim->IsPlaying("loop"));
  anim->clip = "once";
  ASSERT_TRUE(anim->Play());
  EXPECT_FALSE(anim->IsPlaying("loop"));
  EXPECT_TRUE(anim->IsPlaying("once"));
  // The same name takes another clip in the same state, stopped.
  auto state = anim->State("once");
  anim->AddClip(Clip("hero@loop"), "once");
  EXPECT_EQ(anim->State("once"), state);
  EXPECT_EQ(state->wrapMode, plat::WrapMode::Loop);
  EXPECT_FALSE(state->enabled());
  EXPECT_EQ(anim->GetClipCount(), 5);
  anim->RemoveClip("once");
  EXPECT_FALSE(anim->State("once"));
  EXPECT_FALSE(anim->Play("once"));
  EXPECT_EQ(anim->GetClipCount(), 4);
  anim->Stop();
  EXPECT_FALSE(anim->isPlaying());
}

// Only playing states advance, and each once a frame, however often it was stopped and started
// since the last frame or whether it was removed while playing.
TEST_F(LegacyAnimationTest, EachPlayingStateAdvancesOnceAFrameWhateverHappenedBetweenFrames) {
  auto loop = anim->State("loop"), pingpong = anim->State("pingpong");
  ASSERT_TRUE(anim->Play("loop"));
  anim->Stop("loop");
  ASSERT_TRUE(anim->Play("loop"));
  ASSERT_TRUE(anim->CrossFade("loop", 0));  // once more, already playing
  Step(3);
  EXPECT_NEAR(loop->time, 0.1f, 1e-4);
  // Stopped in a frame and started in the next: it plays on from 0, once a frame.
  anim->Stop("loop");
  Step(1);
  EXPECT_EQ(loop->time, 0);
  ASSERT_TRUE(anim->Play("loop"));
  Step(3);
  EXPECT_NEAR(loop->time, 0.1f, 1e-4);
  // A state that ended on its own, played again; the others never moved.
  auto once = anim->State("once");
  ASSERT_TRUE(anim->Play("once", false));
  Seconds(1.5f);
  EXPECT_FALSE(once->enabled());
  ASSERT_TRUE(anim->Play("once", false));
  Step(3);
  EXPECT_NEAR(once->time, 0.1f, 1e-4);
  EXPECT_EQ(pingpong->time, 0);
  EXPECT_EQ(anim->State("default")->time, 0);
  // Removed while playing: its handle keeps the values, and nothing advances it any more, while
  // the rest go on; a removed state let go of while it was listed leaves nothing behind.
  ASSERT_TRUE(anim->Play("pingpong", false));
  anim->RemoveClip("loop");
  const float at = loop->time;
  Step(3);
  EXPECT_EQ(loop->time, at);
  EXPECT_FALSE(loop->enabled());
  EXPECT_NEAR(pingpong->time, 0.1f, 1e-4);
  ASSERT_TRUE(anim->Play("default", false));
  anim->RemoveClip("default");
  Step(2);
  EXPECT_NEAR(pingpong->time, 0.1f + 2.0f / 30, 1e-4);
}

}  // namespace
