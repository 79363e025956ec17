/*
 * Packs source folders into bundles and reads the results back, first by opening the bundle files
 * directly and then through ResManager and ObjectCache. The fixture holds two temporary folders,
 * src for sources a test writes itself and out for the packed files, and PackInto runs the packer
 * between whichever folders it is given. The loading test makes out the persistent data path, so
 * the packed output is used in place. The remaining tests build tiny source trees and look for
 * expected texts in the error or the warnings.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "pack/PackBundles.h"
#include "platform/assets/Bundle.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/TempDir.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace {

std::string SampleDir() {
  const std::string root = testing_support::SourceDir();
  return root + "/tests/tools/pack/sample";
}

class PackTest : public testing_support::EngineTest {
 protected:
  // Sets just the two folders and leaves the other options at their defaults; with both as
  // parameters, a test can pack the same sources twice and compare.
  pack::BundlesResult PackInto(const std::string& source, const std::string& out) {
    pack::BundlesOptions o;
    o.sourceDir = source;
    o.outDir = out;
    return pack::PackBundles(o);
  }
  // Writes one file below src, making its parent folders first, so a test can name nested paths
  // freely.
  void Source(const std::string& path, const std::string& content) {
    std::string full = src.File(path);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    // A fatal check ends this helper but not the test that called it; it is allowed here because
    // the function returns void.
    ASSERT_TRUE(plat::Files::WriteAll(full, content));
  }
  // The manifest lies in a bundle named after the platform, directly in the output folder. Null
  // comes back when that bundle cannot be opened.
  std::shared_ptr<plat::BundleManifest> Manifest(const std::string& dir, const std::string& platform = "Android") {
    auto b = plat::Bundle::OpenFile(dir + "/" + platform, nullptr);
    return b ? b->LoadAsset<plat::BundleManifest>(plat::bundle_format::kManifestAssetName) : nullptr;
  }
  // Each test gets a new fixture object and with it new folders.
  TempDir src, out;
};

TEST_F(PackTest, TheSampleSourcesBecomeBundlesWithTheirMappingAndManifest) {
  auto r = PackInto(SampleDir(), out.path());
  ASSERT_TRUE(r.ok) << r.error;
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(r.warnings.empty()) << r.warnings.front();
  // A folder's bundle has the folder's path in lower case. The prefab under "single" is a bundle
  // of its own that keeps its extension, and the manifest's bundle comes last.
  EXPECT_EQ(r.bundles, (std::vector<std::string>{"sources/product/atlas/common", "sources/product/globalconfig",
                                                 "sources/product/localresource/config", "sources/product/lua",
                                                 "sources/product/materials", "sources/product/pb",
                                                 "sources/product/single/ui_win_solo.prefab", "sources/product/ui", "Android"}));
  // Each mapping line is "name,path" with a CRLF. Only the last extension is taken off the name:
  // Core.Main.lua.txt is listed as Core.Main.lua.
  EXPECT_NE(r.mapping.find("ui_win_main,Sources/Product/UI/ui_win_main.prefab\r\n"), std::string::npos);
  EXPECT_NE(r.mapping.find("Core.Main.lua,Sources/Product/Lua/Core.Main.lua.txt\r\n"), std::string::npos);
  // The line end in front makes this match a whole line: "script" stands for the Lua folder, not
  // for a file.
  EXPECT_NE(r.mapping.find("\r\nscript,Sources/Product/Lua\r\n"), std::string::npos);
  EXPECT_NE(r.mapping.find("\r\npb,Sources/Product/Pb\r\n"), std::string::npos);

  auto m = Manifest(out.path());
  ASSERT_TRUE(m);
  EXPECT_EQ(m->GetDirectDependencies("sources/product/ui"), std::vector<std::string>{"sources/product/atlas/common"});
  EXPECT_EQ(m->GetDirectDependencies("sources/product/materials"), std::vector<std::string>{"sources/product/ui"});
  // Dependencies of dependencies are included, and a bundle follows those it needs: materials
  // needs ui, and ui needs atlas/common, so atlas/common comes first.
  EXPECT_EQ(m->GetAllDependencies("sources/product/single/ui_win_solo.prefab"),
            (std::vector<std::string>{"sources/product/atlas/common", "sources/product/ui", "sources/product/materials"}));

  auto ui = plat::Bundle::OpenFile(out.File("sources/product/ui"), nullptr);
  ASSERT_TRUE(ui);
  EXPECT_EQ(ui->GetAllAssetNames().size(), 4u);
  EXPECT_EQ(ui->LoadAsset("click")->kind(), plat::AssetKind::AudioClip);
  auto global = plat::Bundle::OpenFile(out.File("sources/product/globalconfig"), nullptr);
  ASSERT_TRUE(global);
  // The mapping in the result is also packed as an asset, and the two must agree to the last
  // character.
  EXPECT_EQ(global->LoadAsset<plat::TextAsset>("asset_mapping")->text(), r.mapping);

  // the same sources give the same files
  TempDir again;
  ASSERT_TRUE(PackInto(SampleDir(), again.path()).ok);
  // Compares file contents, the manifest's bundle included, so a timestamp or an unstable order in
  // the output would show up here.
  for (const auto& b : r.bundles) { EXPECT_EQ(plat::Files::ReadAll(out.File(b)), plat::Files::ReadAll(again.File(b))) << b; }
}

TEST_F(PackTest, TheClientLoadsThePackedSample) {
  ASSERT_TRUE(PackInto(SampleDir(), out.path()).ok);
  // Set before the manager is created and Init runs, as the packed files exist only in this
  // folder.
  plat::Paths::SetPersistentDataPath(out.path());
  auto* res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
  auto* cache = plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
  res->StartRoutine("Init", res->Init());
  // Init is a routine that advances with the frames; the limit turns a stalled load into a failed
  // check instead of a hang.
  ASSERT_TRUE(engine().driver().RunUntil([&] { return res->Initialized; }, 50));
  EXPECT_EQ(res->GetLocalResourcesList(), std::vector<std::string>{"localconfig"});
  EXPECT_FALSE(res->loadLua("Core.Main").empty());
  EXPECT_EQ(res->pbNames(), std::vector<std::string>{"login.pb"});

  bool done = false;
  // The names cover what is created or shared below; the objects are asked for only after the
  // callback has come.
  cache->CacheAssets(false, "ui_win_main", nullptr, [&] { done = true; },
                     {"ui_win_main", "atlas_common", "bg_main", "fzy", "ui_win_solo", "mat_bg", "localconfig"});
  ASSERT_TRUE(engine().driver().RunUntil([&] { return done; }, 30));
  plat::SceneObject* win = cache->CreateObject("ui_win_main", true);
  ASSERT_TRUE(win);
  // The size comes from the atlas, a different bundle from the window's, so this also shows that
  // the reference across bundles was resolved.
  EXPECT_EQ(win->Find("CloseBtn")->GetComponent<plat::ui::Sprite>()->spriteInfo()->width, 48);
  EXPECT_EQ(win->Find("Back")->GetComponent<plat::ui::Texture>()->mainTexture()->width, 1280);
  EXPECT_TRUE(cache->CreateObject("ui_win_solo", true));
  EXPECT_EQ(cache->SharedMaterial("mat_bg")->texture, "bg_main");
  EXPECT_NE(cache->SharedTextAsset("localconfig")->text().find("loginUrl"), std::string::npos);
  EXPECT_TRUE(res->LoadedBundle("sources/product/single/ui_win_solo.prefab"));
  // The path is static state and is put back so that it does not outlive the test.
  plat::Paths::Reset();
}

TEST_F(PackTest, SourcesThatCannotBeBundledAreRefusedWithTheirReason) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;
    const char* reason;
  };
  // The first text only labels the case in a failure trace. The last is looked for anywhere in the
  // error, so a case may give just the part that matters.
  const Case cases[] = {
      {"no extension", {{"Sources/A/README", "x"}}, "Sources/A/README: an asset file needs a name and an extension"},
      {"bad media", {{"Sources/A/bg.texture", "{\"width\": \"wide\"}"}}, "Sources/A/bg.texture: texture 'bg': \"width\" must be a whole number"},
      {"bad layout", {{"Sources/A/ui.prefab", "{\"children\": []}"}}, "Sources/A/ui.prefab: template 'ui'"},
      {"comma", {{"Sources/A/a,b.txt", "x"}}, "cannot be written to the asset mapping"},
      {"file and folder", {{"Sources/A/x.txt", "x"}, {"Sources/A/B/y.txt", "y"}},
       "bundle 'sources/a' would be a file where bundle 'sources/a/b' needs a folder"},
      {"unknown dependency", {{"pack.json", R"({"dependencies": {"Sources/A": ["Sources/Nowhere"]}})"}, {"Sources/A/x.txt", "x"}},
       "bundle 'sources/a' depends on 'sources/nowhere', which no source makes"},
      {"bad settings", {{"pack.json", "[1]"}}, "pack.json: not a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // New sources for each case, so that a bad file from one case cannot cause the error expected
    // in the next.
    TempDir dir;
    for (const auto& [path, content] : c.files) {
      std::string full = dir.File(path);
      std::filesystem::create_directories(std::filesystem::path(full).parent_path());
      ASSERT_TRUE(plat::Files::WriteAll(full, content));
    }
    auto r = PackInto(dir.path(), out.path());
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find(c.reason), std::string::npos) << r.error;
  }
  EXPECT_FALSE(PackInto(src.File("absent"), out.path()).ok);
}

TEST_F(PackTest, NamesAreMappedWithoutTheirAtAndDuplicatesOrUnknownReferencesWarn) {
  // The "@" is left out of the name used for lookup, while the path in the mapping and the loaded
  // object's own name keep it.
  Source("Sources/Anim/hero@run.anim", R"({"length": 1})");
  Source("Sources/A/dup.txt", "first");
  // Differs from dup.txt only in case, which is enough to count as the same name; the file in
  // folder A keeps it.
  Source("Sources/B/DUP.txt", "second");
  Source("Sources/B/ui.prefab", R"({"name": "ui", "components": [{"type": "Sprite", "atlas": "atlas_missing"}]})");
  // A folder or a file whose name starts with a dot is no source, so "skip" must not appear in the
  // mapping.
  Source(".hidden/skip.txt", "skipped");
  Source("Sources/A/.skip.txt", "skipped");
  auto r = PackInto(src.path(), out.path());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_NE(r.mapping.find("herorun,Sources/Anim/hero@run.anim\r\n"), std::string::npos) << r.mapping;
  EXPECT_EQ(r.mapping.find("skip"), std::string::npos);
  // Fatal, because the next checks index both entries. The repeated name is reported before the
  // unknown reference.
  ASSERT_EQ(r.warnings.size(), 2u);
  EXPECT_NE(r.warnings[0].find("asset name 'DUP' of Sources/B/DUP.txt is taken by Sources/A/dup.txt"), std::string::npos) << r.warnings[0];
  EXPECT_NE(r.warnings[1].find("Sources/B/ui.prefab names 'atlas_missing', which no source provides"), std::string::npos);
  auto anim = plat::Bundle::OpenFile(out.File("sources/anim"), nullptr);
  ASSERT_TRUE(anim);
  EXPECT_EQ(anim->LoadAsset("herorun")->name(), "hero@run");  // the object keeps its name
  // Warnings do not stop the packing: the manifest is still written.
  EXPECT_TRUE(Manifest(out.path()));
}

}  // namespace
