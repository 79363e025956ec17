/*
 * Drives the object cache through whole load and release cycles on bundles packed for each test. A
 * caching request names a group; the cache loads the bundles behind the asset names, records the
 * group on the assets and on their bundles, and calls the finish callback in a later frame.
 * Releasing a group removes those marks, and what becomes free depends on the other groups, on
 * permanence and on whether the release is forced. Tests step frames by hand, so the checks
 * between steps also fix when things happen.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "ResourcesFixture.h"
#include "core/SysDelegate.h"
#include "pack/BundleWriter.h"
#include "platform/assets/BundleSystem.h"
#include "platform/io/Files.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/UiSystem.h"

namespace {

class ObjectCacheTest : public ResourcesTest {
 protected:
  // Only writes the sources. Packing waits for Start(), so a test can still add its own items or a
  // pack.json before the bundles are made.
  void SetUp() override {
    ResourcesTest::SetUp();
    BaseSources();
    Source("Sources/Product/Atlas/Common/atlas_common.atlas", R"({"sprites": [{"name": "star", "width": 20, "height": 20}]})");
    Source("Sources/Product/Atlas/Common/atlas_common_tex.texture", R"({"width": 256, "height": 256})");
    // The template names the atlas, which makes the window bundle depend on the atlas bundle.
    // Loading anything from the UI folder therefore brings in the atlas bundle too.
    Source("Sources/Product/UI/ui_win_main.prefab",
           R"({"name": "ui_win_main", "components": [{"type": "Sprite", "atlas": "atlas_common", "sprite": "star"}]})");
    Source("Sources/Product/UI/ui_item_row.prefab", R"({"name": "row", "components": [{"type": "Label", "text": "row"}]})");
    Source("Sources/Product/UI/bg.texture", R"({"width": 1280, "height": 720})");
    Source("Sources/Product/Sound/click.audio", R"({"length": 0.25})");
    // The "@" in these names is dropped when they are used as cache keys, giving "heroattack" and
    // "heroidle". One clip stops and the other loops, so the wrap mode can be checked for both.
    Source("Sources/Product/Anim/hero@attack.anim", R"({"length": 1, "wrapMode": "once"})");
    Source("Sources/Product/Anim2/hero@idle.anim", R"({"length": 1, "wrapMode": "loop"})");
  }
  void Start() {
    Pack();
    StartManagers();
  }
};

TEST_F(ObjectCacheTest, CachingAGroupLoadsItsBundlesReportsProgressAndFinishesOnce) {
  Start();
  std::vector<float> progress;
  int finished = 0;
  // The three names lie in two bundles: the window and the texture in the UI bundle, the sound in
  // its own. The atlas comes in as a dependency and adds no progress report.
  cache->CacheAssets(false, "main", [&](float p) { progress.push_back(p); }, [&] { ++finished; }, {"ui_win_main", "bg", "click"});
  EXPECT_TRUE(cache->bLoading);
  EXPECT_EQ(finished, 0);
  ASSERT_TRUE(engine().driver().RunUntil([&] { return finished > 0; }, 20));
  // Three more frames give a second finish call the chance to show itself.
  Step(3);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(cache->bLoading);
  EXPECT_EQ(progress, (std::vector<float>{0.6f, 1.0f, 1.0f}));  // two bundles, then the end

  auto bg = cache->SharedTexture2D("bg");
  ASSERT_TRUE(bg);
  EXPECT_EQ(bg->width(), 1280);
  EXPECT_TRUE(cache->SharedAudioClip("click"));
  EXPECT_TRUE(cache->SharedObject<plat::TemplateAsset>("ui_win_main"));
  ASSERT_TRUE(cache->Records("bg"));
  const ObjectCacheRec& rec = cache->Records("bg")->front();
  EXPECT_EQ(rec.ModuleNames, std::set<std::string>{"main"});
  EXPECT_FALSE(rec.isPermanent());
  // The dependency is marked with the group as well, otherwise nothing would tie the atlas to the
  // window that needs it.
  for (const char* b : {"sources/product/ui", "sources/product/atlas/common", "sources/product/sound"}) {
    ASSERT_TRUE(res->LoadedBundle(b)) << b;
    EXPECT_EQ(res->LoadedBundle(b)->moduleNames, std::vector<std::string>{"main"}) << b;
  }
  EXPECT_FALSE(cache->IsCached("atlas_common"));  // its bundle loaded as a dependency, the asset not asked for
}

TEST_F(ObjectCacheTest, AnEmptyListAndCachedNamesFinishAfterOneFrameWithoutLoading) {
  Start();
  std::vector<float> progress;
  bool finished = false;
  cache->CacheAssets(false, "empty", [&](float p) { progress.push_back(p); }, [&] { finished = true; }, {});
  EXPECT_FALSE(finished);
  // Even with nothing to load, the end is reported one frame later, together with a single
  // progress value of 1.
  Step();
  EXPECT_TRUE(finished);
  EXPECT_EQ(progress, std::vector<float>{1.0f});

  ASSERT_GE(CacheAndWait("a", {"bg", "click"}), 1);
  auto& sys = plat::BundleSystem::Get();
  // Taken after the first group has loaded, so equal counts further down mean that the second
  // group opened no file and loaded no asset.
  const uint64_t opens = sys.fileOpens(), loads = sys.assetLoads();
  finished = false;
  cache->CacheAssets(false, "b", nullptr, [&] { finished = true; }, {"bg", "click"});
  EXPECT_FALSE(finished);  // never inside the call
  Step();
  EXPECT_TRUE(finished);
  EXPECT_EQ(sys.fileOpens(), opens);
  EXPECT_EQ(sys.assetLoads(), loads);
  // Cached or not, the asset and its bundle must record the new group, or releasing "a" would take
  // them away from "b".
  EXPECT_EQ(cache->Records("bg")->front().ModuleNames, (std::set<std::string>{"a", "b"}));
  EXPECT_EQ(res->LoadedBundle("sources/product/ui")->moduleNames, (std::vector<std::string>{"a", "b"}));
}

TEST_F(ObjectCacheTest, TwoGroupsCachingOverlappingAssetsAtOnceReadEachBundleOnce) {
  // Three folders, Set0 to Set2, with two items each. The pack.json below makes Set1 depend on
  // Set0, so Set0 is wanted both directly and as a dependency.
  ItemSources(3, 2);
  Source("pack.json", R"({"folders": {"script": "Sources/Product/Lua", "pb": "Sources/Product/Pb"},
                          "dependencies": {"Sources/Product/Set1": ["Sources/Product/Set0"]}})");
  Start();
  auto& sys = plat::BundleSystem::Get();
  // Clears what start-up opened, so that the count covers the two groups alone.
  sys.ResetCounters();
  int done = 0;
  cache->CacheAssets(false, "A", nullptr, [&] { ++done; }, {"item0_0", "item1_0"});
  cache->CacheAssets(false, "B", nullptr, [&] { ++done; }, {"item1_1", "item2_0", "item0_0"});
  ASSERT_TRUE(engine().driver().RunUntil([&] { return done == 2; }, 20));
  // A needs Set0 and Set1, B needs all three: five wishes, but three files opened.
  EXPECT_EQ(sys.fileOpens(), 3u);
  EXPECT_EQ(cache->Records("item0_0")->front().ModuleNames, (std::set<std::string>{"A", "B"}));
  EXPECT_EQ(res->LoadedBundle("sources/product/set0")->moduleNames, (std::vector<std::string>{"A", "B"}));
  // a group that takes an asset again is held once, and one release lets go of it
  ASSERT_EQ(CacheAndWait("A", {"item1_0", "item0_0"}), 1);
  EXPECT_EQ(cache->Records("item1_0")->front().ModuleNames, std::set<std::string>{"A"});
  EXPECT_EQ(res->LoadedBundle("sources/product/set1")->moduleNames, (std::vector<std::string>{"A", "B"}));

  // item1_0 was held by A alone and goes. item0_0 and item1_1 are also held by B and stay, and so
  // does the Set1 bundle, now with B as its one module.
  cache->ClearGroup("A", true);
  EXPECT_FALSE(cache->IsCached("item1_0"));
  EXPECT_TRUE(cache->IsCached("item0_0"));
  EXPECT_TRUE(cache->IsCached("item1_1"));
  EXPECT_EQ(res->LoadedBundle("sources/product/set1")->moduleNames, std::vector<std::string>{"B"});
  // With the last holder gone nothing is left, including Set0, which was held directly and through
  // Set1.
  cache->ClearGroup("B", true);
  EXPECT_EQ(cache->cachedNameCount(), 0u);
  for (const char* b : {"sources/product/set0", "sources/product/set1", "sources/product/set2"}) EXPECT_FALSE(res->LoadedBundle(b)) << b;
  EXPECT_TRUE(cache->waitClearGroup.empty());
}

TEST_F(ObjectCacheTest, ABadBundleFileDoesNotStopTheGroupsOtherAssets) {
  ItemSources(3, 1);
  Start();
  const std::string file = BundleFile("sources/product/set1");
  const std::string good = *plat::Files::ReadAll(file);
  // Writes an index line without the entry it points to: the archive opens, but its contents do
  // not match its index.
  pack::BundleWriter lacking("sources/product/set1");
  lacking.AddIndexLine("item1_0", plat::AssetKind::Text, "Sources/Product/Set1/item1_0.txt");
  ASSERT_TRUE(lacking.Write(src.File("lacking")));
  struct Case {
    const char* what;
    std::optional<std::string> bytes;
    const char* reason;
  };
  // A case without bytes removes the file. It stands first, while the packed file is still there
  // to remove; the next case writes the file anew. The truncated case loses its last 30 bytes, and
  // a ZIP archive keeps its directory at the end.
  const Case cases[] = {
      {"missing", std::nullopt, "does not exist"},
      {"truncated", good.substr(0, good.size() - 30), "not a readable ZIP archive"},
      {"not a ZIP", std::string("PK but not really"), "not a readable ZIP archive"},
      {"entry missing", *plat::Files::ReadAll(src.File("lacking")), "that the archive does not hold"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.bytes)
      ASSERT_TRUE(plat::Files::WriteAll(file, *c.bytes));
    else
      ASSERT_TRUE(plat::Files::Remove(file));
    // Two cases share the same reason text, so the log is emptied to make sure the line found
    // belongs to this case.
    log().Clear();
    // Each case is a group of its own. The other two items stay cached from the first round, while
    // item1_0 is tried afresh each time because a failed load leaves no cached entry.
    ASSERT_GE(CacheAndWait(c.what, {"item0_0", "item1_0", "item2_0"}), 1);
    EXPECT_TRUE(cache->IsCached("item0_0"));
    EXPECT_TRUE(cache->IsCached("item2_0"));
    EXPECT_FALSE(cache->IsCached("item1_0"));
    EXPECT_TRUE(log().Contains(c.reason));
    EXPECT_FALSE(cache->bLoading);
  }
  ASSERT_TRUE(plat::Files::WriteAll(file, good));
  // No failure is remembered: once the good file is back, the same name loads.
  ASSERT_GE(CacheAndWait("again", {"item1_0"}), 1);
  ASSERT_TRUE(cache->SharedTextAsset("item1_0"));
  EXPECT_EQ(cache->SharedTextAsset("item1_0")->text(), "item1_0");
}

// Recycled objects go onto a free list per asset name, and CreateObject takes from its end. The
// test follows the length of that list: 2 after two returns, 1 after a reuse, 3 after warming up,
// 4 after the last return.
TEST_F(ObjectCacheTest, InstancesComeBackLastInFirstOut) {
  Start();
  ASSERT_GE(CacheAndWait("rows", {"ui_item_row", "bg"}), 1);
  plat::SceneObject* parent = plat::SceneObject::Create("list");
  plat::SceneObject* a = cache->CreateObject("ui_item_row", true, parent);
  plat::SceneObject* b = cache->CreateObject("ui_item_row", true, parent);
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);
  EXPECT_EQ(a->name(), "ui_item_row");  // named after the asset, not the layout's root
  EXPECT_EQ(a->parent(), parent);
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(a->GetComponent<plat::ui::Label>()->text(), "row");

  // Changed on purpose, so that the reuse below shows the scale being set back to one.
  b->SetLocalScale({2, 2, 2});
  cache->Recycle(a);
  cache->Recycle(b);
  EXPECT_EQ(cache->FreeInstanceCount("ui_item_row"), 2u);
  EXPECT_FALSE(b->activeSelf());
  // Free instances hang inactive under a common root, away from the parent they were used in.
  EXPECT_EQ(b->parent(), cache->WarmUpRoot());
  EXPECT_EQ(cache->WarmUpRoot()->name(), "WarmUpRoot");

  // With false as second argument the object is handed out inactive and the given parent is not
  // applied.
  plat::SceneObject* c = cache->CreateObject("ui_item_row", false, parent);
  EXPECT_EQ(c, b);  // the most recently recycled
  EXPECT_EQ(c->localScale(), plat::Vec3::One());
  EXPECT_EQ(c->parent(), cache->WarmUpRoot());  // left where it hangs: the caller places it
  EXPECT_FALSE(c->activeSelf());
  EXPECT_EQ(cache->FreeInstanceCount("ui_item_row"), 1u);

  // spare instances made ahead of use
  cache->WarmupInstances("ui_item_row", 3);
  // The number is the length the free list should reach, not an amount to add: with one spare
  // present, two are made.
  EXPECT_EQ(cache->FreeInstanceCount("ui_item_row"), 3u);
  cache->WarmupInstances("ui_item_row", 2);
  // A smaller number than the spares at hand removes none.
  EXPECT_EQ(cache->FreeInstanceCount("ui_item_row"), 3u);

  // an object of no cached name is destroyed; a component given is destroyed first
  plat::LiveRef<plat::SceneObject> stranger = plat::SceneObject::Create("stranger");
  cache->Recycle(stranger.get());
  // The LiveRef turns false once its object is destroyed, which lets the test look at the label
  // after the frame has passed.
  plat::LiveRef<plat::ui::Label> label = c->GetComponent<plat::ui::Label>();
  cache->Recycle(c, label.get());
  Step();
  EXPECT_FALSE(stranger);
  EXPECT_FALSE(label);
  EXPECT_EQ(cache->FreeInstanceCount("ui_item_row"), 4u);

  EXPECT_FALSE(cache->CreateObject("absent", true));
  EXPECT_TRUE(log().Contains("Error:没有找到资源absent,请查看资源是否存在或者是否对此资源做过DoCacheAssets"));
  // "bg" is cached, but it is a texture and no template, so it gets a different message from a
  // name that is not cached.
  EXPECT_FALSE(cache->CreateObject("bg", true));
  EXPECT_TRUE(log().Contains("Error:no template object named bg was found"));
  cache->WarmupInstances("absent", 2);
  EXPECT_TRUE(log().Contains("No asset named by absent"));
}

// A release without force works in two stages: the assets become free-able at once, while the
// group's mark on the bundles stays until ClearWaitGroup. The two groups are chosen so that the UI
// bundle is shared and the sound bundle belongs to "w" alone.
TEST_F(ObjectCacheTest, AReleaseWithoutForceKeepsTheBundlesUntilTheWaitingGroupsAreCleared) {
  Start();
  ASSERT_GE(CacheAndWait("w", {"ui_item_row", "click"}), 1);
  ASSERT_GE(CacheAndWait("other", {"bg"}), 1);
  cache->WarmupInstances("ui_item_row", 2);
  cache->ClearGroup("w", false);
  EXPECT_EQ(cache->waitClearGroup, std::vector<std::string>{"w"});
  EXPECT_EQ(cache->FreeInstanceCount("ui_item_row"), 0u);  // spare instances go at once
  EXPECT_TRUE(cache->IsCached("ui_item_row"));             // the assets stay, free-able
  EXPECT_TRUE(cache->Records("ui_item_row")->front().CanClear());
  EXPECT_TRUE(res->LoadedBundle("sources/product/sound"));  // and so do the bundles
  cache->ClearGroup("w", false);
  // Releasing the same group twice must not list it twice.
  EXPECT_EQ(cache->waitClearGroup.size(), 1u);

  cache->ClearWaitGroup();
  EXPECT_TRUE(cache->waitClearGroup.empty());
  EXPECT_FALSE(res->LoadedBundle("sources/product/sound"));
  // The shared bundle loses only the mark of "w"; the sound bundle had no other holder and was
  // unloaded above.
  EXPECT_EQ(res->LoadedBundle("sources/product/ui")->moduleNames, std::vector<std::string>{"other"});
  EXPECT_TRUE(cache->IsCached("ui_item_row"));  // no record held "w" any more: the sweep frees it later

  // caching a waiting group again takes it off the list
  cache->ClearGroup("other", false);
  ASSERT_GE(CacheAndWait("other", {"bg"}), 1);
  // Left on the list, the group would lose its bundles at the next ClearWaitGroup although it is
  // in use again.
  EXPECT_TRUE(cache->waitClearGroup.empty());
}

TEST_F(ObjectCacheTest, APermanentAssetSurvivesEveryRelease) {
  Start();
  // The third argument asks for permanence. "bg" is then held by a permanent and a plain group,
  // "click" by the plain one alone.
  ASSERT_GE(CacheAndWait("perm", {"bg"}, true), 1);
  ASSERT_GE(CacheAndWait("plain", {"bg", "click"}), 1);
  EXPECT_TRUE(cache->Records("bg")->front().isPermanent());  // a later plain group does not undo it
  cache->ClearGroup("perm", true);
  cache->ClearGroup("plain", true);
  cache->ForceClearUseless();
  EXPECT_TRUE(cache->IsCached("bg"));
  EXPECT_FALSE(cache->IsCached("click"));
  // The bundle of a permanent asset must stay as well; the sound bundle has nothing permanent in
  // it and goes.
  EXPECT_TRUE(res->LoadedBundle("sources/product/ui"));
  EXPECT_FALSE(res->LoadedBundle("sources/product/sound"));
  // Two forced releases and one ForceClearUseless together lead to a single sweep of unused
  // assets.
  EXPECT_EQ(plat::BundleSystem::Get().unusedAssetSweeps(), 1u);
}

TEST_F(ObjectCacheTest, ForcedClearingDropsWhatNoGroupHolds) {
  Start();
  ASSERT_GE(CacheAndWait("keep", {"bg"}), 1);
  ASSERT_GE(CacheAndWait("drop", {"click", "ui_item_row"}), 1);
  cache->WarmupInstances("ui_item_row", 1);
  cache->ClearGroup("drop", false);
  // Drops the assets that no group holds, without regard to how recently they were released. "bg"
  // stays because "keep" still holds it.
  cache->ForceClearUseless();
  EXPECT_TRUE(cache->IsCached("bg"));
  EXPECT_FALSE(cache->IsCached("click"));
  EXPECT_FALSE(cache->IsCached("ui_item_row"));
  // "drop" still holds its bundles (a release without force leaves them): only a forced one frees them
  EXPECT_TRUE(res->LoadedBundle("sources/product/sound"));
  cache->ClearWaitGroup();
  EXPECT_FALSE(res->LoadedBundle("sources/product/sound"));
  EXPECT_TRUE(res->LoadedBundle("sources/product/ui"));
}

TEST_F(ObjectCacheTest, TypedLookupsAnswerTheExactClassAndLogWhatIsMissing) {
  Start();
  // One clip is asked for with "@" and the other without; both spellings lead to the same kind of
  // key.
  ASSERT_GE(CacheAndWait("g", {"bg", "ui_item_row", "hero@attack", "heroidle", "click"}), 1);
  EXPECT_TRUE(cache->SharedObject("bg", typeid(plat::TextureAsset)));
  EXPECT_TRUE(cache->SharedObjectByType("click", typeid(plat::AudioClipAsset)));
  // The asset exists under this name but is a texture. A lookup for another class gives null and a
  // message naming the class, unlike the message for an unknown name further down.
  EXPECT_FALSE(cache->SharedSprite("bg"));
  EXPECT_TRUE(log().Contains("Error:没有找到类型为plat::SpriteAsset的资源bg"));
  EXPECT_FALSE(cache->SharedObject("", typeid(plat::TextureAsset)));
  EXPECT_TRUE(log().Contains("null name Asset"));
  EXPECT_FALSE(cache->SharedTexture2D("nothing"));
  EXPECT_TRUE(log().Contains("Object nothing is not found."));
  // A type that is no asset class is answered with null and its own message.
  EXPECT_FALSE(cache->SharedObject("bg", typeid(int)));
  EXPECT_TRUE(log().Contains("Error:获取资源类型错误或者没有资源"));

  // "@" leaves the name when it is cached; a clip named with "@" that would stop holds its end
  EXPECT_TRUE(cache->IsCached("heroattack"));
  auto attack = cache->SharedAnimationClip("hero@attack");
  ASSERT_TRUE(attack);
  EXPECT_EQ(attack->name(), "hero@attack");
  // The source says "once"; the cache turns this into ClampForever, so the clip stays on its last
  // frame. The looping clip keeps its mode although its name has an "@" too.
  EXPECT_EQ(attack->wrapMode, plat::WrapMode::ClampForever);
  EXPECT_EQ(cache->SharedAnimationClip("heroidle")->wrapMode, plat::WrapMode::Loop);

  // components of templates
  EXPECT_TRUE(cache->GetComponent<plat::ui::Label>("ui_item_row"));
  EXPECT_FALSE(cache->GetComponent<plat::ui::Sprite>("ui_item_row"));
  EXPECT_TRUE(log().Contains("ui_item_row has no component of type plat::ui::Sprite"));
  // Three ways to miss, each ending in null: a template without the component, an asset that is no
  // template, and a name that is not cached.
  EXPECT_FALSE(cache->GetComponent<plat::ui::Label>("bg"));
  EXPECT_TRUE(log().Contains("bg is not a Component object"));
  EXPECT_FALSE(cache->GetComponent<plat::ui::Label>("nothing"));
}

TEST_F(ObjectCacheTest, AManyNameRequestForANameTheBundleLacksLeavesAnEmptyEntry) {
  Start();
  // "BG" maps to the window bundle (the mapping ignores case), whose asset is named "bg"
  ASSERT_GE(CacheAndWait("g", {"BG", "ui_item_row"}), 1);
  // Records gives a list here, though an empty one. That differs from a name with no entry at all,
  // so both conditions are checked.
  ASSERT_TRUE(cache->Records("BG"));
  EXPECT_TRUE(cache->Records("BG")->empty());
  EXPECT_FALSE(cache->SharedTexture2D("BG"));
  EXPECT_TRUE(log().Contains("Error:没有找到类型为plat::TextureAsset的资源BG"));
  // a one-name request takes what the bundle answers for the name
  ASSERT_GE(CacheAndWait("h", {"CLICK"}), 1);
  // The request asked for "CLICK" alone and the asset is named "click", yet it is cached under the
  // name as requested.
  EXPECT_TRUE(cache->SharedAudioClip("CLICK"));
}

TEST_F(ObjectCacheTest, EmptyAndUnmappedNamesAreSkippedAndTheGroupStillFinishes) {
  Start();
  ASSERT_GE(CacheAndWait("g", {"", "@", "absent", "bg"}), 1);
  // "@" is empty once its sign is taken out, so it counts together with the empty name.
  EXPECT_EQ(log().Count("Error:有资源名为空"), 2u);
  EXPECT_TRUE(log().Contains("Error:没有找到对应的Asset absent!"));
  EXPECT_TRUE(cache->IsCached("bg"));
  EXPECT_FALSE(cache->IsCached("absent"));
}

// The four slots write their names into one list, which fixes both which of them run and in what
// order: shown before loading, hidden after the finish callback.
TEST_F(ObjectCacheTest, TheLoadingShadeShowsOnlyInTheGameOutsideBattles) {
  Start();
  std::vector<std::string> calls;
  SysDelegate::showLoadCollider = [&] { calls.push_back("showCollider"); };
  SysDelegate::showLoading = [&] { calls.push_back("showLoading"); };
  SysDelegate::hideLoadCollider = [&] { calls.push_back("hideCollider"); };
  SysDelegate::hideLoading = [&] { calls.push_back("hideLoading"); };
  struct Case {
    bool inGame, inFight;
    std::vector<std::string> calls;
  };
  // The hiding slots run in all three rows, also where nothing was shown, so a shade put up
  // earlier cannot outlast the load.
  const Case cases[] = {
      {true, false, {"showCollider", "showLoading", "finished", "hideCollider", "hideLoading"}},
      {true, true, {"finished", "hideCollider", "hideLoading"}},
      {false, false, {"finished", "hideCollider", "hideLoading"}},
  };
  for (const Case& c : cases) {
    // These flags are static and have to be set before CacheAssets, which decides by them whether
    // to show the shade.
    ResManager::bInGame = c.inGame;
    ResManager::bInFight = c.inFight;
    calls.clear();
    cache->CacheAssets(false, "g", nullptr, [&] { calls.push_back("finished"); }, {"bg"});
    Step(5);
    EXPECT_EQ(calls, c.calls) << c.inGame << c.inFight;
  }
  // without the collider slot the loading slot is not asked either
  SysDelegate::showLoadCollider = nullptr;
  // The flags are those of the first row and both loading slots are still set, yet only the finish
  // callback is recorded: hiding depends on its collider slot just as showing does.
  SysDelegate::hideLoadCollider = nullptr;
  ResManager::bInGame = true;
  ResManager::bInFight = false;
  calls.clear();
  cache->CacheAssets(false, "g", nullptr, [&] { calls.push_back("finished"); }, {"bg"});
  Step(2);
  EXPECT_EQ(calls, std::vector<std::string>{"finished"});
}

TEST_F(ObjectCacheTest, AtlasBundlesCacheEveryAssetAndWidgetsFindTheCachedAtlasesAndTextures) {
  Start();
  // Atlas, window and texture are cached in one group, so the widget created below finds its atlas
  // already there.
  ASSERT_GE(CacheAndWait("main", {"ui_win_main", "atlas_common", "bg"}), 1);
  EXPECT_TRUE(cache->IsCached("atlas_common_tex"));  // not asked for: an atlas bundle comes whole
  plat::SceneObject* win = cache->CreateObject("ui_win_main", true);
  ASSERT_TRUE(win);
  auto* sprite = win->GetComponent<plat::ui::Sprite>();
  ASSERT_TRUE(sprite && sprite->spriteInfo());
  // The width 20 comes from the atlas source, so the sprite was resolved through the cached atlas
  // and not merely created.
  EXPECT_EQ(sprite->spriteInfo()->width, 20);
  // The widget system is given only a name here; the answer shows that it looks into the object
  // cache.
  auto texture = plat::ui::UiSystem::Get().GetTexture("bg");
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->height, 720);
  EXPECT_FALSE(plat::ui::UiSystem::Get().GetTexture("click"));  // a sound is no texture
}

}  // namespace
