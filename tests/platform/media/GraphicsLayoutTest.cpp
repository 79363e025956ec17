// The engine-wide drawing state (shader globals, quality presets, static batches, materials) and
// the presentation components in layout templates.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/media/Components.h"
#include "platform/media/Graphics.h"
#include "platform/media/layout/MediaLayouts.h"
#include "platform/widgets/Layout.h"
#include "support/EngineFixture.h"

using namespace plat;

namespace {

using GraphicsTest = testing_support::EngineTest;

// A change is recorded only when it alters state. The second enable of FOG_ON and the disable of a
// keyword that was never on add nothing, so five calls' worth of setup would be wrong to count:
// the four here leave two entries, FOG_ON and then _Intensity.
TEST_F(GraphicsTest, ShaderGlobalsRecordOnlyChangesThatTakeEffect) {
  auto& g = ShaderGlobals::Current();
  g.EnableKeyword("FOG_ON");
  g.EnableKeyword("FOG_ON");
  g.DisableKeyword("FOG_OFF");  // never enabled: no change
  g.SetGlobalFloat("_Intensity", 0.5f);
  EXPECT_TRUE(g.IsKeywordEnabled("FOG_ON"));
  EXPECT_FLOAT_EQ(g.GetGlobalFloat("_Intensity"), 0.5f);
  // Reading a global that was never set gives 0 and needs no prior registration.
  EXPECT_FLOAT_EQ(g.GetGlobalFloat("_Unset"), 0);
  ASSERT_EQ(g.changes().size(), 2u);
  EXPECT_EQ(g.changes()[0].name, "FOG_ON");
  // Keywords and values share one list in call order; the keyword flag tells them apart, and it is
  // false for the float.
  EXPECT_FALSE(g.changes()[1].keyword);
}

TEST_F(GraphicsTest, QualityPresetsAreClampedAndRecorded) {
  auto& q = QualitySettings::Current();
  // Level 3 comes back unchanged only if there are at least four presets; with fewer it would be
  // clamped like the 99 below.
  q.SetQualityLevel(3, false);
  EXPECT_EQ(q.GetQualityLevel(), 3);
  q.SetQualityLevel(99);
  EXPECT_EQ(q.GetQualityLevel(), static_cast<int>(q.names().size()) - 1);
  q.SetQualityLevel(-2);
  EXPECT_EQ(q.GetQualityLevel(), 0);
  // Unlike the shader globals, the out-of-range requests are recorded too: 3, 99 and -2 make three
  // selections.
  ASSERT_EQ(q.selections().size(), 3u);
  EXPECT_FALSE(q.selections()[0].applyExpensiveChanges);
}

// The tree holds four renderers: one on the root, one on an inactive object, one disabled, and one
// two levels down. Only the first and the last may be combined.
TEST_F(GraphicsTest, StaticBatchingCombinesActiveDrawnRenderersOnce) {
  SceneObject* root = SceneObject::Create("scene_dljm");
  root->AddComponent<Renderer>();
  SceneObject* off = SceneObject::Create("off", root);
  off->AddComponent<Renderer>();
  off->SetActive(false);
  auto* hidden = SceneObject::Create("hidden", root)->AddComponent<Renderer>();
  hidden->rendererEnabled = false;
  // The object "mid" has no renderer of its own, so reaching "deep" proves that the search goes on
  // through such objects.
  auto* deep = SceneObject::Create("deep", SceneObject::Create("mid", root))->AddComponent<Renderer>();
  auto& b = StaticBatching::Current();
  b.Combine(root);
  b.Combine(root);
  ASSERT_EQ(b.batches().size(), 2u);
  EXPECT_EQ(b.batches()[0].rendererCount, 2u);
  // The second call still adds a batch record, but with a count of 0, because the root's renderer
  // and "deep" already belong to the first batch.
  EXPECT_EQ(b.batches()[1].rendererCount, 0u);
  EXPECT_TRUE(deep->isPartOfStaticBatch);
  EXPECT_FALSE(hidden->isPartOfStaticBatch);
}

TEST_F(GraphicsTest, ARendererCopiesItsSharedMaterialsOnFirstOwnUse) {
  auto shared = std::make_shared<Material>("mat_body", "Nimbly/Actor");
  auto* a = SceneObject::Create("a")->AddComponent<Renderer>();
  auto* b = SceneObject::Create("b")->AddComponent<Renderer>();
  a->SetSharedMaterial(shared);
  b->SetSharedMaterial(shared);
  // The first call to material() gives this renderer its own copy and returns it, so the write to
  // renderQueue lands on the copy and the shared material keeps 2000.
  a->material()->renderQueue = 3100;
  // A second call returns the same copy. Copying again would lose the 3100 and could add another
  // suffix to the name.
  EXPECT_EQ(a->material()->name, "mat_body (Instance)");
  // From then on sharedMaterial() on this renderer also yields the copy, while b still points at
  // the original.
  EXPECT_EQ(a->material(), a->sharedMaterial());
  EXPECT_EQ(shared->renderQueue, 2000);
  EXPECT_EQ(b->sharedMaterial(), shared);
  EXPECT_TRUE(a->hasOwnMaterials());
}

TEST_F(GraphicsTest, TemplatesCarryPresentationComponentsWithTheirValues) {
  RegisterMediaLayouts();
  // Registering the layouts a second time must leave the component types usable.
  RegisterMediaLayouts();
  const char* text = R"({
    "name": "fx_hit", "active": true,
    "components": [{"type": "ParticleSystem", "loop": false, "duration": 1.5, "startLifetime": 0.25,
                    "startSize": 2, "emissionRate": 40, "playOnAwake": true}],
    "children": [
      {"name": "cam", "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 360,
                                      "depth": 5, "cullingMask": 131072, "rect": [0, 0, 0.5, 1],
                                      "clearFlags": "Depth"}]},
      {"name": "mesh", "components": [{"type": "Renderer", "lightmapIndex": 2,
                                       "lightmapScaleOffset": [0.5, 0.5, 0.25, 0], "material": "mat_a"}]},
      {"name": "voice", "components": [{"type": "AudioSource", "clip": "sound_hit", "clipLength": 0.75,
                                        "loop": true, "volume": 0.5, "priority": 10}]}
    ]})";
  std::string error;
  auto t = ui::LayoutTemplate::Parse(text, "fx_hit", &error);
  ASSERT_TRUE(t) << error;
  auto built = t->Instantiate();
  ASSERT_TRUE(built) << built.error;
  SceneObject* root = built.root;
  auto* ps = root->GetComponent<ParticleSystem>();
  ASSERT_TRUE(ps);
  EXPECT_FALSE(ps->loop);
  EXPECT_FLOAT_EQ(ps->duration, 1.5f);
  EXPECT_FLOAT_EQ(ps->startLifetime, 0.25f);
  EXPECT_FLOAT_EQ(ps->startSize, 2);
  EXPECT_TRUE(ps->isEmitting());  // played on awake once the tree was complete
  auto* cam = root->Find("cam")->GetComponent<Camera>();
  ASSERT_TRUE(cam);
  EXPECT_TRUE(cam->orthographic);
  EXPECT_EQ(cam->cullingMask, 131072);
  // The extra parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_EQ(cam->rect, (Rect{0, 0, 0.5f, 1}));
  EXPECT_EQ(cam->clearFlags, Camera::ClearFlags::Depth);
  auto* r = root->Find("mesh")->GetComponent<Renderer>();
  EXPECT_EQ(r->lightmapIndex, 2);
  EXPECT_EQ(r->lightmapScaleOffset, (Vec4{0.5f, 0.5f, 0.25f, 0}));
  // Read through sharedMaterial(), since material() would swap in a copy named "mat_a (Instance)".
  EXPECT_EQ(r->sharedMaterial()->name, "mat_a");
  auto* a = root->Find("voice")->GetComponent<AudioSource>();
  // The template's "clip" and "clipLength" end up together on one clip object, as its name and
  // length.
  ASSERT_TRUE(a && a->clip);
  EXPECT_EQ(a->clip->name, "sound_hit");
  EXPECT_FLOAT_EQ(a->clip->length, 0.75f);
  EXPECT_EQ(a->priority, 10);

  // Exported and built again, the values survive.
  auto again = ui::LayoutTemplate::FromJson(ui::LayoutTemplate::Export(root), "copy", &error);
  ASSERT_TRUE(again) << error;
  auto copy = again->Instantiate();
  ASSERT_TRUE(copy) << copy.error;
  EXPECT_FLOAT_EQ(copy.root->GetComponent<ParticleSystem>()->duration, 1.5f);
  EXPECT_EQ(copy.root->Find("cam")->GetComponent<Camera>()->clearFlags, Camera::ClearFlags::Depth);
  EXPECT_EQ(copy.root->Find("mesh")->GetComponent<Renderer>()->lightmapIndex, 2);
}

TEST_F(GraphicsTest, AMistypedComponentValueFailsTheTemplate) {
  RegisterMediaLayouts();
  // Parsing accepts this text because the JSON itself is well formed. The string where a boolean
  // belongs is noticed only when the component is built, so the failure comes from Instantiate.
  auto t = ui::LayoutTemplate::Parse(R"({"name": "fx", "components": [{"type": "ParticleSystem", "loop": "yes"}]})", "fx",
                                     nullptr);
  ASSERT_TRUE(t);
  auto built = t->Instantiate();
  EXPECT_FALSE(built);
  // The error must name the offending key, so that an author can find it in the template.
  EXPECT_NE(built.error.find("loop"), std::string::npos) << built.error;
}

}  // namespace
