/*
 * Builds bundle files in a temporary directory, reads them back, and checks both the loaded data
 * and the wording of errors. EveryKind supplies a writer, Write turns a writer into a file path,
 * and the tests open that path or its bytes, either through Bundle directly or through the
 * BundleSystem singleton. Asynchronous requests advance as the fixture's Step runs frames, so the
 * frame counts are part of what is tested. The singleton's counters are compared with absolute
 * values, which relies on them being zero when such a test begins. The manifest test uses names
 * alone, without file or engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "pack/BundleWriter.h"
#include "platform/assets/Bundle.h"
#include "platform/assets/BundleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/io/Files.h"
#include "platform/io/TempDir.h"
#include "platform/widgets/Assets.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Layout.h"
#include "support/EngineFixture.h"

using plat::AssetKind;
using plat::Bundle;
using pack::BundleWriter;

namespace {

// The root name equals the asset name, and the tests look up both the root and its "Title" child,
// so renaming either here breaks them.
const char* kTemplate = R"({"name": "ui_win_demo",
  "children": [{"name": "Title", "components": [{"type": "Label", "text": "hello"}]}]})";

// A bundle with one asset of every kind.
BundleWriter EveryKind() {
  // Order and number matter to the tests: "readme" must stay first for the front() check, and a
  // new asset changes the expected count of 10.
  BundleWriter w("demo/every");
  // The two control bytes show that text comes back byte for byte.
  w.AddAsset("readme", AssetKind::Text, "Sources/demo/readme.txt", "bytes \x01\x02 kept");
  w.AddAsset("ui_win_demo", AssetKind::Template, "Sources/demo/ui_win_demo.prefab", kTemplate);
  w.AddAsset("click", AssetKind::AudioClip, "Sources/demo/click.audio", R"({"length": 0.25, "frequency": 22050, "channels": 2})");
  // No "frameRate" is given, so that loading has to fill in its default.
  w.AddAsset("hero@run", AssetKind::AnimationClip, "Sources/demo/hero@run.anim", R"({"length": 1.5, "wrapMode": "loop"})");
  w.AddAsset("icon", AssetKind::Sprite, "Sources/demo/icon.sprite", R"({"width": 32, "height": 16})");
  w.AddAsset("atlas_demo", AssetKind::Atlas, "Sources/demo/atlas_demo.atlas",
             R"({"sprites": [{"name": "star", "width": 20, "height": 21}, {"name": "dot", "width": 4, "height": 4}]})");
  w.AddAsset("bg", AssetKind::Texture, "Sources/demo/bg.texture", R"({"width": 1280, "height": 720})");
  w.AddAsset("mat_bg", AssetKind::Material, "Sources/demo/mat_bg.mat", R"({"shader": "Unlit/Texture", "texture": "bg"})");
  w.AddAsset("fzy", AssetKind::Font, "Sources/demo/fzy.font", R"({"size": 24})");
  w.AddAsset("fx_hit", AssetKind::Particle, "Sources/demo/fx_hit.particle", R"({"duration": 0.5, "loop": false})");
  return w;
}

// GoogleTest constructs the fixture anew for each test, so every test writes into its own
// directory object.
class BundleFileTest : public testing_support::EngineTest {
 protected:
  // Uses EXPECT because ASSERT can't be used in a function that returns a value; after a failed
  // write the path is still returned and the later open fails too. Two writes in one test need
  // different names, or they go to the same path.
  std::string Write(const BundleWriter& w, const std::string& name = "bundle") {
    std::string path = dir.File(name), why;
    EXPECT_TRUE(w.Write(path, &why)) << why;
    return path;
  }
  TempDir dir;
};

TEST_F(BundleFileTest, EveryKindLoadsWithItsData) {
  std::string why;
  // ASSERT rather than EXPECT guards each pointer here, since the lines after it dereference the
  // result.
  auto b = Bundle::OpenFile(Write(EveryKind()), &why);
  ASSERT_TRUE(b) << why;
  EXPECT_EQ(b->name(), "demo/every");
  EXPECT_EQ(b->index().assets.size(), 10u);

  auto text = b->LoadAsset<plat::TextAsset>("readme");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->text(), "bytes \x01\x02 kept");
  EXPECT_EQ(text->name(), "readme");
  EXPECT_EQ(text->bundleName(), "demo/every");

  auto audio = b->LoadAsset<plat::AudioClipAsset>("click");
  ASSERT_TRUE(audio);
  EXPECT_FLOAT_EQ(audio->length, 0.25f);
  EXPECT_EQ(audio->frequency, 22050);
  EXPECT_EQ(audio->channels, 2);
  auto clip = b->LoadAsset<plat::AnimationClipAsset>("hero@run");
  ASSERT_TRUE(clip);
  EXPECT_FLOAT_EQ(clip->length, 1.5f);
  EXPECT_FLOAT_EQ(clip->frameRate, 30.0f);  // the default
  EXPECT_EQ(clip->wrapMode, plat::WrapMode::Loop);
  auto sprite = b->LoadAsset<plat::SpriteAsset>("icon");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->width, 32);
  EXPECT_EQ(sprite->height, 16);
  auto atlas = b->LoadAsset<plat::AtlasAsset>("atlas_demo");
  ASSERT_TRUE(atlas && atlas->atlas());
  ASSERT_TRUE(atlas->atlas()->GetSprite("star"));
  EXPECT_EQ(atlas->atlas()->GetSprite("star")->height, 21);
  EXPECT_EQ(atlas->atlas()->sprites().size(), 2u);
  auto tex = b->LoadAsset<plat::TextureAsset>("bg");
  ASSERT_TRUE(tex);
  EXPECT_EQ(tex->width(), 1280);
  EXPECT_EQ(tex->info()->name, "bg");
  auto mat = b->LoadAsset<plat::MaterialAsset>("mat_bg");
  ASSERT_TRUE(mat);
  EXPECT_EQ(mat->shader, "Unlit/Texture");
  EXPECT_EQ(mat->texture, "bg");
  auto font = b->LoadAsset<plat::FontAsset>("fzy");
  ASSERT_TRUE(font);
  EXPECT_EQ(font->size, 24);
  auto fx = b->LoadAsset<plat::ParticleAsset>("fx_hit");
  ASSERT_TRUE(fx);
  EXPECT_FALSE(fx->loop);

  auto tmpl = b->LoadAsset<plat::TemplateAsset>("ui_win_demo");
  ASSERT_TRUE(tmpl);
  plat::SceneObject* made = tmpl->Instantiate(nullptr, &why);
  ASSERT_TRUE(made) << why;
  EXPECT_EQ(made->name(), "ui_win_demo");
  ASSERT_TRUE(made->Find("Title"));
  EXPECT_EQ(made->Find("Title")->GetComponent<plat::ui::Label>()->text(), "hello");

  // These names are the source paths given to the writer, not the short names used for loading.
  EXPECT_EQ(b->GetAllAssetNames().front(), "Sources/demo/readme.txt");
  // Assets that fail are left out and described in the string, so ten results and an empty string
  // together mean that nothing failed.
  EXPECT_EQ(b->LoadAllAssets(&why).size(), 10u);
  EXPECT_EQ(why, "");
}

TEST_F(BundleFileTest, LookupIsExactFirstThenIgnoresCaseAndGivesTheSameObjectEachTime) {
  // The names differ only in case and the kinds differ, so the kind that comes back tells which
  // entry was chosen.
  BundleWriter w;
  w.AddAsset("Shared", AssetKind::Texture, "a/Shared.texture", R"({"width": 1})");
  w.AddAsset("shared", AssetKind::Sprite, "a/shared.sprite", R"({"width": 2})");
  auto b = Bundle::OpenFile(Write(w), nullptr);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->LoadAsset("shared")->kind(), AssetKind::Sprite);        // exact name
  EXPECT_EQ(b->LoadAsset("SHARED")->kind(), AssetKind::Texture);       // first ignoring case
  // Both entries match "SHARED" when case is ignored; the texture comes first but has the wrong
  // class, so the search goes on to the sprite with width 2.
  EXPECT_EQ(b->LoadAsset<plat::SpriteAsset>("SHARED")->width, 2);      // first of that class
  EXPECT_EQ(b->LoadAsset("Shared"), b->LoadAsset("Shared"));
  std::string why;
  // The name exists but not as a font, so the error has to mention the requested type as well as
  // the name.
  EXPECT_FALSE(b->LoadAsset<plat::FontAsset>("shared", &why));
  EXPECT_NE(why.find("holds no asset 'shared' of type plat::FontAsset"), std::string::npos) << why;
  EXPECT_FALSE(b->LoadAsset("absent", nullptr, &why));
  EXPECT_TRUE(b->Contains("SHARED"));
  EXPECT_FALSE(b->Contains("absent"));
}

TEST_F(BundleFileTest, DamagedFilesAreRefusedWithTheirReason) {
  // Valid bytes that the truncation cases below cut short, so the cut is the only thing wrong with
  // them.
  std::string good = *plat::Files::ReadAll(Write(EveryKind(), "good"));
  BundleWriter missingEntry;
  // "a" is complete while "b" appears in the index without data, so the error must single out "b".
  missingEntry.AddAsset("a", AssetKind::Text, "a.txt", "a");
  missingEntry.AddIndexLine("b", AssetKind::Text, "b.txt");
  BundleWriter badIndex;
  badIndex.SetIndexText("{\"assets\": [");
  BundleWriter unknownKind;
  unknownKind.SetIndexText(R"({"assets": [{"name": "a", "kind": "video", "entry": "a"}]})");
  BundleWriter laterFormat;
  // The asset list is valid and empty, which leaves the format number as the only ground for
  // refusal.
  laterFormat.SetIndexText(R"({"format": 2, "assets": []})");
  BundleWriter noName;
  noName.SetIndexText(R"({"assets": [{"kind": "text", "entry": "a"}]})");
  BundleWriter noList;
  noList.SetIndexText("{}");

  // The description also serves as the bundle name handed to OpenBytes, which is how the loop can
  // expect it in the message.
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"empty", "", "the file is empty"},
      {"not a ZIP", "just some text, not an archive at all", "not a readable ZIP archive"},
      {"truncated", good.substr(0, good.size() / 2), "not a readable ZIP archive"},
      {"cut before its end record", good.substr(0, good.size() - 10), "not a readable ZIP archive"},
      {"index names a missing entry", *plat::Files::ReadAll(Write(missingEntry, "m")), "names the entry 'b.txt' (asset 'b')"},
      {"index not JSON", *plat::Files::ReadAll(Write(badIndex, "i")), "bundle index: not valid JSON"},
      {"unknown kind", *plat::Files::ReadAll(Write(unknownKind, "k")), "unknown kind 'video'"},
      {"later format", *plat::Files::ReadAll(Write(laterFormat, "f")), "unsupported \"format\""},
      {"asset without name", *plat::Files::ReadAll(Write(noName, "n")), "needs a non-empty text \"name\""},
      {"no asset list", *plat::Files::ReadAll(Write(noList, "x")), "\"assets\" must be an array"},
  };
  for (const Case& c : cases) {
    std::string why;
    EXPECT_FALSE(Bundle::OpenBytes(c.bytes, c.what, &why)) << c.what;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: each reason must begin with the bundle's name.
    EXPECT_EQ(why.rfind(std::string("bundle '") + c.what + "'", 0), 0u) << why;
  }
  std::string why;
  EXPECT_FALSE(Bundle::OpenFile(dir.File("absent"), &why));
  EXPECT_NE(why.find("cannot be read"), std::string::npos) << why;
}

TEST_F(BundleFileTest, BadAssetDataFailsThatAssetAloneWhenLoaded) {
  BundleWriter w;
  // The only valid asset of the six. Each other one is broken in its own way, yet the bundle still
  // opens because asset data is parsed on loading.
  w.AddAsset("good", AssetKind::Texture, "good.texture", R"({"width": 8, "height": 8})");
  w.AddAsset("words", AssetKind::Texture, "words.texture", "not json");
  w.AddAsset("wrong", AssetKind::Sprite, "wrong.sprite", R"({"width": "wide"})");
  // A whole number, but above the 32-bit maximum of 2147483647, so it gets a different message
  // from the non-number "wide".
  w.AddAsset("huge", AssetKind::Sprite, "huge.sprite", R"({"width": 99999999999})");
  w.AddAsset("broken", AssetKind::Template, "broken.prefab", R"({"children": []})");
  w.AddAsset("clip", AssetKind::AnimationClip, "clip.anim", R"({"wrapMode": "sideways"})");
  auto b = Bundle::OpenFile(Write(w), nullptr);
  ASSERT_TRUE(b);
  std::string why;
  // Loading goes on past a bad asset and gathers the messages in one string, so all five failures
  // can be looked for afterwards, in whatever order they appear.
  auto all = b->LoadAllAssets(&why);
  ASSERT_EQ(all.size(), 1u);
  EXPECT_EQ(all[0]->name(), "good");
  for (const char* part : {"texture 'words': not valid JSON", "sprite 'wrong': \"width\" must be a whole number",
                           "\"width\" must be a 32-bit whole number", "template 'broken'", "unknown \"wrapMode\" 'sideways'"})
    EXPECT_NE(why.find(part), std::string::npos) << part << " in " << why;
}

TEST_F(BundleFileTest, UnloadingWithObjectsEndsThemAndWithoutLeavesThemUsable) {
  auto path = Write(EveryKind());
  auto b = Bundle::OpenFile(path, nullptr);
  auto text = b->LoadAsset<plat::TextAsset>("readme");
  auto tmpl = b->LoadAsset<plat::TemplateAsset>("ui_win_demo");
  // A LiveRef turns false once its object is destroyed, so it can still be tested after the
  // unload, when a raw pointer would dangle.
  plat::LiveRef<plat::SceneObject> proto = tmpl->Prototype();
  ASSERT_TRUE(proto);
  EXPECT_FALSE(proto->activeInHierarchy());
  // Passing true also ends the assets already handed out. The handles stay callable, but report
  // that they are dead and refuse to instantiate.
  b->Unload(true);
  EXPECT_FALSE(b->loaded());
  EXPECT_FALSE(text->alive());
  EXPECT_FALSE(tmpl->alive());
  std::string why;
  EXPECT_FALSE(tmpl->Instantiate(nullptr, &why));
  EXPECT_NE(why.find("has been unloaded"), std::string::npos);
  EXPECT_FALSE(b->LoadAsset("readme", nullptr, &why));
  EXPECT_NE(why.find("is unloaded"), std::string::npos);
  // The prototype is checked after a frame has run, so its destruction need not be immediate.
  Step();
  EXPECT_FALSE(proto);  // destroyed with its template

  // The same file can be opened again after the unload; this time false is passed and the loaded
  // text must keep its content.
  auto again = Bundle::OpenFile(path, nullptr);
  auto kept = again->LoadAsset<plat::TextAsset>("readme");
  again->Unload(false);
  EXPECT_TRUE(kept->alive());
  EXPECT_EQ(kept->text(), "bytes \x01\x02 kept");
}

TEST(BundleManifestTest, AllDependenciesListEveryBundleOnceAfterTheBundlesItNeeds) {
  plat::BundleManifest m("BundleManifest");
  m.SetDependencies("ui/main", {"ui/common", "atlas/main"});
  m.SetDependencies("ui/common", {"atlas/common", "fonts"});
  m.SetDependencies("atlas/main", {"atlas/common"});
  m.SetDependencies("atlas/common", {"fonts"});
  m.SetDependencies("loop/a", {"loop/b"});
  m.SetDependencies("loop/b", {"loop/a", "fonts"});
  // Depth first, with each bundle added after its own dependencies: ui/main leads to ui/common,
  // then atlas/common, then fonts, which gives fonts, atlas/common, ui/common. atlas/main follows,
  // its own dependency being listed already.
  EXPECT_EQ(m.GetAllDependencies("ui/main"), (std::vector<std::string>{"fonts", "atlas/common", "ui/common", "atlas/main"}));
  EXPECT_EQ(m.GetAllDependencies("fonts"), std::vector<std::string>{});
  EXPECT_EQ(m.GetAllDependencies("unknown"), std::vector<std::string>{});
  // The cycle ends because loop/a is not entered again from loop/b, and the bundle asked about is
  // not part of its own result.
  EXPECT_EQ(m.GetAllDependencies("loop/a"), (std::vector<std::string>{"fonts", "loop/b"}));
  EXPECT_EQ(m.GetDirectDependencies("ui/main"), (std::vector<std::string>{"ui/common", "atlas/main"}));
  // Counts the six bundles given dependencies above; "fonts" appears only as a dependency and is
  // not included.
  EXPECT_EQ(m.GetAllBundles().size(), 6u);
}

// --- asynchronous opening and loading through the frame driver

class BundleSystemTest : public BundleFileTest {};

TEST_F(BundleSystemTest, RequestsCompleteAfterTheConfiguredNumberOfFrames) {
  auto path = Write(EveryKind());
  auto& sys = plat::BundleSystem::Get();
  EXPECT_EQ(sys.completionFrames(), 1);
  auto open = sys.OpenAsync(path);
  EXPECT_FALSE(open->isDone());
  EXPECT_EQ(sys.fileOpens(), 0u);  // nothing is read before the request completes
  Step();
  ASSERT_TRUE(open->isDone());
  ASSERT_TRUE(open->bundle()) << open->error();
  EXPECT_EQ(sys.fileOpens(), 1u);

  // With three frames configured, both requests must still be pending after two steps and done
  // after the third.
  sys.SetCompletionFrames(3);
  // The type narrows the lookup to textures; the request for "nothing" further down leaves it out.
  auto one = sys.LoadAssetAsync(open->bundle(), "bg", &typeid(plat::TextureAsset));
  auto all = sys.LoadAllAssetsAsync(open->bundle());
  Step(2);
  EXPECT_FALSE(one->isDone());
  Step();
  ASSERT_TRUE(one->isDone() && all->isDone());
  EXPECT_EQ(one->asset()->name(), "bg");
  EXPECT_EQ(all->allAssets().size(), 10u);
  // Loading all assets counts as one load however many assets it returns, so the two requests make
  // two.
  EXPECT_EQ(sys.assetLoads(), 2u);

  // A request that fails still finishes on schedule, with no asset and the reason in its error.
  auto missing = sys.LoadAssetAsync(open->bundle(), "nothing");
  Step(3);
  EXPECT_TRUE(missing->isDone());
  EXPECT_FALSE(missing->asset());
  EXPECT_NE(missing->error().find("holds no asset 'nothing'"), std::string::npos);
}

TEST_F(BundleSystemTest, ABundleFileIsOpenOnceUntilItIsUnloaded) {
  auto path = Write(EveryKind());
  auto& sys = plat::BundleSystem::Get();
  std::string why;
  auto first = sys.Open(path, &why);
  ASSERT_TRUE(first) << why;
  EXPECT_TRUE(sys.IsOpen(path));
  // The path is already open, so the request completes with an error instead of a second bundle
  // for the same file.
  auto second = sys.OpenAsync(path);
  Step();
  EXPECT_FALSE(second->bundle());
  EXPECT_NE(second->error().find("is already open"), std::string::npos);
  EXPECT_EQ(sys.openBundleCount(), 1u);
  // Unloading the bundle itself is enough for the system to release the path.
  first->Unload(true);
  EXPECT_FALSE(sys.IsOpen(path));
  EXPECT_TRUE(sys.Open(path, &why)) << why;
  // The refused request counts as well: first open, refusal and reopening make three.
  EXPECT_EQ(sys.fileOpens(), 3u);
}

TEST_F(BundleSystemTest, ACancelledRequestReadsNothing) {
  auto path = Write(EveryKind());
  auto& sys = plat::BundleSystem::Get();
  auto open = sys.OpenAsync(path);
  // Cancelling completes the request at once, without a frame. The two steps then pass the point
  // where it would have run, to show that the file is not read late.
  open->Cancel();
  EXPECT_TRUE(open->isDone());
  Step(2);
  EXPECT_FALSE(open->bundle());
  EXPECT_EQ(sys.fileOpens(), 0u);
  EXPECT_EQ(sys.pendingCount(), 0u);
  auto bad = sys.OpenAsync(dir.File("absent"));
  Step();
  EXPECT_FALSE(bad->bundle());
  EXPECT_NE(bad->error().find("cannot be read"), std::string::npos);
}

TEST_F(BundleSystemTest, ATemplatePrototypeIsBuiltOnceOutOfSight) {
  auto b = Bundle::OpenFile(Write(EveryKind()), nullptr);
  auto tmpl = b->LoadAsset<plat::TemplateAsset>("ui_win_demo");
  plat::SceneObject* proto = tmpl->Prototype();
  ASSERT_TRUE(proto);
  // The same pointer must come back, so repeated calls share one prototype.
  EXPECT_EQ(tmpl->Prototype(), proto);
  EXPECT_FALSE(proto->activeInHierarchy());
  // The flag is checked on the root of the prototype's hierarchy, which must survive a change of
  // scene.
  EXPECT_TRUE(proto->root()->keptAcrossScenes());
  EXPECT_EQ(scene().FindObject("ui_win_demo"), nullptr);  // the scene's lookups do not see it
  EXPECT_NE(proto->Find("Title")->GetComponent<plat::ui::Label>(), nullptr);
}

}  // namespace
