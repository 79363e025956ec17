// The lightmap test component: keywords, the scene from the asset cache's slot, its two
// lightmaps bound by name and its meshes under "combine" static-batched.
#include <gtest/gtest.h>

#include "battle/TestLM.h"
#include "core/PresentationFixture.h"
#include "platform/assets/Asset.h"
#include "platform/media/Graphics.h"
#include "platform/media/Renderer.h"

namespace {

// Lets a TestLM component run for one step and reads back what it left in the global shader
// keywords, the lightmap slots and the static batches. The fixture prepares the configuration and
// answers texture requests, while only the first test supplies a scene maker, so the second takes
// the same step without a scene. Hooks have to be set before the step, because the results are
// read right after it.
class TestLMTest : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    StandardConfig();
    StandardMatrix();  // the default level (2 on this machine's probe start) has lightmaps on
    // The texture carries the requested name, so a slot's texture tells which lightmap was asked
    // for.
    ResDelegate::sharedTexture2D = [](const std::string& name) {
      return std::make_shared<plat::TextureAsset>(name, nullptr);
    };
  }
};

TEST_F(TestLMTest, SwitchesKeywordsMakesTheSceneBindsItsLightmapsAndCombines) {
  std::vector<std::string> made;
  // "ground" lies beside "combine", not under it: batching the whole scene would show three
  // renderers where the test expects two.
  ResDelegate::createObject = [&](const std::string& name, bool active, plat::SceneObject* parent) {
    made.push_back(name);
    auto* root = plat::SceneObject::Create(name, parent);
    root->SetActive(active);
    plat::SceneObject::Create("ground", root)->AddComponent<plat::Renderer>();
    auto* combine = plat::SceneObject::Create("combine", root);
    plat::SceneObject::Create("rock", combine)->AddComponent<plat::Renderer>();
    plat::SceneObject::Create("tree", combine)->AddComponent<plat::Renderer>();
    return root;
  };
  auto& shader = plat::ShaderGlobals::Current();
  // Starting from the opposite of each expected keyword makes the later checks prove a real switch
  // and not a default.
  for (const char* k : {"LM_OFF", "OVEREXPOSE_ON", "HIGHLIGHT_ON", "SHOW_MODE_ON"}) shader.EnableKeyword(k);
  ASSERT_FALSE(QualityManager::NoLightmap());

  auto* lm = plat::SceneObject::Create("lm")->AddComponent<TestLM>();
  Step();
  for (const char* k : {"LM_ON", "OVEREXPOSE_OFF", "HIGHLIGHT_OFF", "SHOW_MODE_OFF"}) EXPECT_TRUE(shader.IsKeywordEnabled(k)) << k;
  for (const char* k : {"LM_OFF", "OVEREXPOSE_ON", "HIGHLIGHT_ON", "SHOW_MODE_ON"}) EXPECT_FALSE(shader.IsKeywordEnabled(k)) << k;
  EXPECT_EQ(made, std::vector<std::string>{"art/scene_zc_def"});
  ASSERT_TRUE(lm->scene);
  const auto& slots = plat::LightmapSettings::Current().lightmaps();
  // Fatal, since the lines below index both slots.
  ASSERT_EQ(slots.size(), 2u);
  ASSERT_TRUE(slots[0].lightmapColor && slots[1].lightmapColor);
  EXPECT_EQ(slots[0].lightmapColor->name(), "art/lm_day_scene_zc_atk_lm2_3");
  EXPECT_EQ(slots[1].lightmapColor->name(), "art/lm_day_scene_zc_atk_lm2_4");
  const auto& batches = plat::StaticBatching::Current().batches();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].rootName, "combine");
  EXPECT_EQ(batches[0].rendererCount, 2u);
  EXPECT_FALSE(lm->scene->Find("ground")->GetComponent<plat::Renderer>()->isPartOfStaticBatch);
}

// A scene that cannot be made costs only the batching: the failure is logged and both lightmap
// slots are still filled.
TEST_F(TestLMTest, WithoutTheSceneItStillBindsAndSaysSo) {
  plat::SceneObject::Create("lm")->AddComponent<TestLM>();
  Step();
  EXPECT_TRUE(log().Contains("TestLM: no scene art/scene_zc_def"));
  EXPECT_EQ(plat::LightmapSettings::Current().lightmaps().size(), 2u);
  EXPECT_TRUE(plat::StaticBatching::Current().batches().empty());
}

}  // namespace
