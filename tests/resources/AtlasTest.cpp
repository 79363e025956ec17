// Atlases and icon lookups over packed atlas bundles and a table store made in the test: loading
// an atlas once or twice, clearing on memory-short devices, the item-name rules of drop icons, the
// table-row binders, wise skills, icon and asset names, the scene list and the fixed paths.
#include <gtest/gtest.h>

#include "TablesFixture.h"
#include "core/InitBehaviour.h"
#include "core/PresentationDelegate.h"
#include "core/QualityManager.h"
#include "core/ResDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/widgets/Sprite.h"
#include "resources/AtlasManager.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/PathManager.h"
#include "resources/ResDelegateBinding.h"

using plat::SceneObject;
using plat::ui::Sprite;

namespace {

// Each test gets four packed atlases, seven small tables and a fresh AtlasManager. The sprite
// sizes differ within an atlas, so a width can show which sprite was bound.
class AtlasTest : public TablesTest {
 protected:
  // The order matters: the static slots are emptied first, then sources and tables are written,
  // packed and served by the managers. The AtlasManager comes last, when there is something to
  // load from.
  void SetUp() override {
    TablesTest::SetUp();
    plat::PrefStore::ResetDefault();
    ResDelegate::Reset();
    PresentationDelegate::Reset();
    QualityManager::Reset();
    BaseSources();
    Source("Sources/Product/Atlas/Common/atlas_common.atlas",
           R"({"sprites": [{"name": "star", "width": 20, "height": 24}, {"name": "ui_com_jsj03", "width": 40, "height": 40}]})");
    Source("Sources/Product/Atlas/Head/atlas_head.atlas",
           R"({"sprites": [{"name": "head_guanyu", "width": 90, "height": 90}, {"name": "head_bing", "width": 60, "height": 60}]})");
    Source("Sources/Product/Atlas/Item/atlas_item.atlas",
           R"({"sprites": [{"name": "logo_peach", "width": 50, "height": 50}, {"name": "logo_sword", "width": 52, "height": 52}]})");
    // ui_com_jsj03 exists here with width 32 and in atlas_common with width 40, so the width tells
    // which of the two atlases a sprite came from.
    Source("Sources/Product/Atlas/Wise/atlas_wiseskill.atlas",
           R"({"sprites": [{"name": "ui_com_jsj02", "width": 30, "height": 30}, {"name": "ui_com_jsj03", "width": 32, "height": 32}]})");
    // The first column is the key. The empty freePower of xiaobing_qiang is deliberate test data
    // for the power sum, and the horse table has one key with the "horse_" prefix and one without
    // it.
    UseTables({
        Table("actor", {"actorName", "atlasName", "headFullName", "actorType", "freePower", "starExtraPower"},
              {{"wujiang_guanyu", "atlas_head", "head_guanyu", "3", "10", "4"},
               {"guanyu", "atlas_head", "head_guanyu", "3", "10", "4"},
               {"xiaobing_qiang", "atlas_head", "head_bing", "1", "", "2"}}),
        Table("item", {"itemName", "atlasName", "logo"},
              {{"peach", "atlas_item", "logo_peach"}, {"sword", "atlas_item", "logo_sword"}}),
        Table("skill", {"skillName", "atlasName", "iconFullName"}, {{"qinglong", "atlas_common", "star"}}),
        Table("skill_mat", {"matName", "skillName"}, {{"skill_book_qinglong", "qinglong"}}),
        Table("horse", {"horseName", "atlasName", "icon"}, {{"horse_chitu", "atlas_item", "logo_sword"}, {"dilu", "atlas_item", "logo_peach"}}),
        Table("equip", {"equipName", "atlasName", "iconFullName"}, {{"qinglongdao", "atlas_item", "logo_sword"}}),
        Table("pve_liezhuan", {"stageId", "atlasName", "logo"}, {{"101", "atlas_head", "head_bing"}}),
    });
    Pack();
    StartManagers();
    atlases = SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
  }
  // The delegates are static and hold lambdas set by the tests. Without these resets a later test
  // would call the lambdas of an earlier one.
  void TearDown() override {
    QualityManager::Reset();
    ResDelegate::Reset();
    PresentationDelegate::Reset();
    TablesTest::TearDown();
    plat::PrefStore::ResetDefault();
  }
  // The sprite belongs to its scene object, so the returned pointer is borrowed and must not be
  // deleted or used after that object is destroyed.
  Sprite* NewSprite() { return SceneObject::Create("icon")->AddComponent<Sprite>(); }
  // Steps until the sprite names a sprite (or 60 frames pass).
  void WaitBound(Sprite* s) { engine().driver().RunUntil([s] { return !s->spriteName().empty(); }, 60); }

  AtlasManager* atlases = nullptr;
};

TEST_F(AtlasTest, AnAtlasLoadsOnceWhenTheSecondBindComesAfterTheFirstFinished) {
  std::vector<AtlasManager::Atlas> got;
  atlases->LoadAtlas("atlas_common", [&](AtlasManager::Atlas a) { got.push_back(a); });
  // The first load has to cache the asset, so its callback comes in a later frame and never inside
  // the call.
  EXPECT_TRUE(got.empty());
  ASSERT_TRUE(engine().driver().RunUntil([&] { return !got.empty(); }, 60));
  ASSERT_TRUE(got[0]);
  EXPECT_NE(got[0]->GetSprite("star"), nullptr);
  atlases->LoadAtlas("atlas_common", [&](AtlasManager::Atlas a) { got.push_back(a); });
  ASSERT_EQ(got.size(), 2u);  // at once, from the map
  EXPECT_EQ(got[1], got[0]);
  // The group name is added when an atlas is cached. The second bind was answered from the map, so
  // the name stands here once.
  EXPECT_EQ(atlases->atlasGroupName, (std::vector<std::string>{"atlas_common"}));
  EXPECT_TRUE(cache->Records("atlas_common"));
  // The atlas is cached under a group of its own name, and clear() later releases it by that name.
  EXPECT_EQ(cache->Records("atlas_common")->front().ModuleNames, std::set<std::string>{"atlas_common"});

  // Two loads started together both cache the group; the map keeps one atlas.
  std::vector<AtlasManager::Atlas> both;
  // Neither call finds the atlas in the map, because the first has not finished when the second
  // starts.
  atlases->LoadAtlas("atlas_item", [&](AtlasManager::Atlas a) { both.push_back(a); });
  atlases->LoadAtlas("atlas_item", [&](AtlasManager::Atlas a) { both.push_back(a); });
  ASSERT_TRUE(engine().driver().RunUntil([&] { return both.size() == 2; }, 60));
  EXPECT_EQ(both[0], both[1]);
  EXPECT_EQ(atlases->atlasMap.at("atlas_item"), both[0]);
  // The list is not free of duplicates: one entry for atlas_common and two for atlas_item make 3.
  EXPECT_EQ(atlases->atlasGroupName.size(), 3u);

  // An empty name answers nothing at once; an unknown one after its caching.
  std::optional<AtlasManager::Atlas> empty, unknown;
  atlases->LoadAtlas("", [&](AtlasManager::Atlas a) { empty = a; });
  // The optional tells whether the callback ran, and the atlas inside it whether anything was
  // found. Here the callback ran before LoadAtlas returned, with a null atlas.
  ASSERT_TRUE(empty);
  EXPECT_FALSE(*empty);
  atlases->LoadAtlas("atlas_nothing", [&](AtlasManager::Atlas a) { unknown = a; });
  ASSERT_TRUE(engine().driver().RunUntil([&] { return unknown.has_value(); }, 60));
  EXPECT_FALSE(*unknown);
  // A failed load leaves no null entry behind, so the map cannot answer a later request with one.
  EXPECT_EQ(atlases->atlasMap.count("atlas_nothing"), 0u);
}

TEST_F(AtlasTest, ClearDropsTheAtlasesOnlyOnAMemoryShortDevice) {
  struct Case {
    const char* name;
    bool saveMem;
  };
  // The order of the cases matters: the first clears nothing, so the second starts with the atlas
  // still in the map.
  for (const Case& c : {Case{"enough memory", false}, Case{"short of memory", true}}) {
    SCOPED_TRACE(c.name);
    // Only minClearMemSize differs between the cases. With 1 the device counts as having enough
    // memory, and with 1 << 20 = 1,048,576 it falls short. The slot is filled before InitBehaviour
    // is added, so the component finds this case's values.
    ResDelegate::loadConfig = [&c] {
      auto d = std::make_shared<ConfigDict>();
      (*d)["PreCacheBossCnt"] = plat::Value(int32_t{1});
      (*d)["PreCacheCnt"] = plat::Value(int32_t{1});
      (*d)["minClearMemSize"] = plat::Value(int32_t{c.saveMem ? 1 << 20 : 1});
      (*d)["battleMusicVolume"] = plat::Value(1.0);
      return std::shared_ptr<const ConfigDict>(d);
    };
    SceneObject* boot = SceneObject::Create("Boot");
    boot->AddComponent<InitBehaviour>();
    bool loaded = false;
    // In the second case the atlas is still in the map, so the callback runs inside the call and
    // RunUntil has nothing to wait for.
    atlases->LoadAtlas("atlas_common", [&](AtlasManager::Atlas) { loaded = true; });
    ASSERT_TRUE(engine().driver().RunUntil([&] { return loaded; }, 60));
    atlases->clear();
    EXPECT_EQ(atlases->atlasMap.empty(), c.saveMem);
    EXPECT_FALSE(atlases->atlasGroupName.empty());  // the list stays
    // A released group leaves the asset to the cache's next forced release.
    EXPECT_EQ(cache->Records("atlas_common")->front().ModuleNames.empty(), c.saveMem);
    // The step lets the destruction finish before the static instance is dropped. The next case
    // can then create an InitBehaviour with its own configuration.
    plat::Destroy(boot);
    Step();
    InitBehaviour::ResetInstance();
  }
}

TEST_F(AtlasTest, DropIconsFollowTheItemNameRules) {
  // This slot is handed the name without its "book_" prefix: book_gong arrives as "gong". Another
  // argument gives an empty sprite name, so a wrongly cut prefix shows up as a failed case.
  PresentationDelegate::bookTechDropIcon = [](const std::string& type) {
    return PresentationDelegate::Icon{"atlas_item", type == "gong" ? "logo_sword" : ""};
  };
  // Here the whole item name arrives, prefix included, and the same goes for the magic weapon slot
  // below.
  PresentationDelegate::swornGiftIcon = [](const std::string& name) { return PresentationDelegate::Icon{"atlas_item", name == "gift_ring" ? "logo_peach" : ""}; };
  PresentationDelegate::magicWeaponLogo = [](const std::string& name) { return PresentationDelegate::Icon{"atlas_head", name == "fabao_lamp" ? "head_bing" : ""}; };
  struct Case {
    const char* item;
    const char* atlas;
    const char* sprite;
  };
  // Several names need more than one step. skill_book_qinglong is found in skill_mat, which leads
  // to the skill qinglong and its icon star, and must not be taken for a "book_" item. chip_dilu
  // loses its prefix to reach the horse row dilu, while horse_chitu is looked up in full.
  const Case cases[] = {
      {"jiangling_guanyu", "atlas_head", "head_guanyu"},
      {"prison_guanyu", "atlas_head", "head_guanyu"},
      {"wujiang_guanyu", "atlas_head", "head_guanyu"},
      {"xiaobing_qiang", "atlas_head", "head_bing"},
      {"soul_wujiang_guanyu", "atlas_head", "head_guanyu"},  // "soul_" and a general: the head
      {"soul_peach", "atlas_item", "logo_peach"},           // "soul_" and an item: the logo
      {"suipian_sword", "atlas_item", "logo_sword"},
      {"skill_book_qinglong", "atlas_common", "star"},
      {"horse_chitu", "atlas_item", "logo_sword"},
      {"chip_dilu", "atlas_item", "logo_peach"},
      {"book_gong", "atlas_item", "logo_sword"},
      {"gift_ring", "atlas_item", "logo_peach"},
      {"fabao_lamp", "atlas_head", "head_bing"},
      {"peach", "atlas_item", "logo_peach"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Sprite* s = NewSprite();
    NimblyAtlasHelper::NimblyBindDropSprite(s, c.item, true);
    WaitBound(s);
    EXPECT_EQ(s->atlasName(), c.atlas);
    EXPECT_EQ(s->spriteName(), c.sprite);
    // spriteInfo is null when the atlas lacks the named sprite, so it is asserted before the width
    // is read from it.
    ASSERT_NE(s->spriteInfo(), nullptr);
    EXPECT_EQ(s->width(), s->spriteInfo()->width);  // native size
  }
  // An empty name binds nothing; an unknown item binds no atlas.
  Sprite* none = NewSprite();
  NimblyAtlasHelper::NimblyBindDropSprite(none, "", false);
  Sprite* unknown = NewSprite();
  // The old name is set so that the test can see the binder clear it. A sprite that started empty
  // would pass even if the binder did nothing.
  unknown->SetSpriteName("old");
  NimblyAtlasHelper::NimblyBindDropSprite(unknown, "mystery", false);
  // No sprite name will ever appear here, so there is no condition to wait for and a fixed number
  // of frames has to do.
  Step(10);
  EXPECT_FALSE(none->atlas());
  EXPECT_FALSE(unknown->atlas());
  EXPECT_EQ(unknown->spriteName(), "");
}

TEST_F(AtlasTest, RowBindersAndWiseSkills) {
  Sprite* equip = NewSprite();
  NimblyAtlasHelper::NimblyBindEquipSprite(equip, "qinglongdao", false);
  Sprite* stage = NewSprite();
  NimblyAtlasHelper::NimblyBindLiezhuanSprite(stage, "101", false);
  Sprite* skill = NewSprite();
  NimblyAtlasHelper::NimblyBindSkillSprite(skill, "qinglong", false);
  // All three binds are started before the first wait, so their loads may overlap and each sprite
  // must still get its own icon.
  for (Sprite* s : {equip, stage, skill}) WaitBound(s);
  EXPECT_EQ(equip->spriteName(), "logo_sword");
  EXPECT_EQ(stage->spriteName(), "head_bing");
  EXPECT_EQ(skill->atlasName(), "atlas_common");
  EXPECT_NE(skill->width(), 20);  // no native size asked: not the sprite's width

  // Type 1 leads to ui_com_jsj03 and type 2 to ui_com_jsj02. The 7 given for other ids stands for
  // a type without a sprite.
  PresentationDelegate::wiseSkillType = [](const std::string& id) { return id == "w1" ? 1 : id == "w2" ? 2 : 7; };
  PresentationDelegate::wiseSkillIcon = [](const std::string&) { return PresentationDelegate::Icon{"atlas_common", "ui_com_jsj03"}; };
  struct Case {
    const char* id;
    const char* sprite;
  };
  for (const Case& c : {Case{"w1", "ui_com_jsj03"}, Case{"w2", "ui_com_jsj02"}}) {
    SCOPED_TRACE(c.id);
    Sprite* s = NewSprite();
    NimblyAtlasHelper::NimblyBindWiseSkillTypeSprite(c.id, s, true);
    WaitBound(s);
    EXPECT_EQ(s->atlasName(), "atlas_wiseskill");
    EXPECT_EQ(s->spriteName(), c.sprite);
    EXPECT_EQ(s->width(), s->spriteInfo()->width);
  }
  Sprite* other = NewSprite();
  NimblyAtlasHelper::NimblyBindWiseSkillTypeSprite("w9", other, false);
  Step(10);
  // For a type without a sprite the atlas is bound all the same and only the sprite name stays
  // empty. WaitBound would use up its 60 frames here, hence the fixed steps.
  EXPECT_EQ(other->atlasName(), "atlas_wiseskill");
  EXPECT_EQ(other->spriteName(), "");
  Sprite* icon = NewSprite();
  NimblyAtlasHelper::NimblyBindWiseSkillIconSprite("w1", icon, true);
  WaitBound(icon);
  EXPECT_EQ(icon->atlasName(), "atlas_common");
  // 40 is the width of ui_com_jsj03 in atlas_common. The sprite of the same name in
  // atlas_wiseskill would give 32.
  EXPECT_EQ(icon->width(), 40);

  // A widget destroyed before its atlas arrives is left alone.
  Sprite* gone = NewSprite();
  NimblyAtlasHelper::NimblyBindSkillSprite(gone, "qinglong", false);
  plat::Destroy(gone->sceneObject());
  // There is nothing to compare: the frames only have to pass without a crash, and gone must not
  // be read any more.
  Step(20);
}

TEST_F(AtlasTest, IconAndAssetNamesFromTheTables) {
  EXPECT_EQ(NimblyAssetHelper::NimblyTalentIcon("guanyu"), "ui_com_biaozhi3");
  EXPECT_EQ(NimblyAssetHelper::NimblyWuJiangIcon("guanyu"), "head_guanyu");
  // An unknown name gives no value at all, which a caller can tell apart from an empty icon name.
  EXPECT_EQ(NimblyAssetHelper::NimblyWuJiangIcon("nobody"), std::nullopt);
  EXPECT_EQ(NimblyAssetHelper::NimblySkillIcon("qinglong"), "star");
  EXPECT_EQ(NimblyAssetHelper::NimblyEquipmentIcon("qinglongdao"), "logo_sword");
  EXPECT_EQ(NimblyAssetHelper::NimblySkillTypeIcon(0), "ui_skill2");
  EXPECT_EQ(NimblyAssetHelper::NimblySkillTypeIcon(3), "ui_skill2");
  // The number in the icon name is one above the type: type 1 gives ui_equip2 and type 2 gives
  // ui_equip3.
  EXPECT_EQ(NimblyAssetHelper::NimblyEquipTypeIcon(1), "ui_equip2");
  EXPECT_EQ(NimblyAssetHelper::NimblyEquipTypeIcon(2), "ui_equip3");
  // The row's freePower is 10 and its starExtraPower 4, so a count of 5 gives 10 + 5 * 4 = 30.
  EXPECT_EQ(NimblyAssetHelper::NimblyFreePowerCount("guanyu", 5), 30);
  // An empty cell reads as the smallest number; the sum wraps without undefined behaviour.
  EXPECT_EQ(NimblyAssetHelper::NimblyFreePowerCount("xiaobing_qiang", 3), INT32_MIN + 6);

  std::vector<std::string> list;
  // Six additions leave three entries: the repeated head, the unknown equipment and the empty name
  // add nothing, and the rest keep the order in which they were added.
  NimblyAssetHelper::NimblyAddWuJiangAssets(list, "guanyu");
  NimblyAssetHelper::NimblyAddWuJiangAssets(list, "wujiang_guanyu");  // same icon: once
  NimblyAssetHelper::NimblyAddSkillAssets(list, "qinglong");
  NimblyAssetHelper::NimblyAddEquipmentAssets(list, "qinglongdao");
  NimblyAssetHelper::NimblyAddEquipmentAssets(list, "nothing");
  NimblyAssetHelper::NimblyAddAsset(list, std::string());
  EXPECT_EQ(list, (std::vector<std::string>{"head_guanyu", "star", "logo_sword"}));
}

TEST_F(AtlasTest, TheSceneListHoldsItsLightmapOnlyWhileTheLevelKeepsLightmaps) {
  // The levels 0, 1 and 2 get the same row, so the result does not depend on which of them is
  // current. Only the last column, c10, changes between the cases.
  auto matrix = [](const char* lightmap) {
    return Table("graphicMatrix", {"level", "c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7", "c8", "c9", "c10"},
                 {{"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", lightmap},
                  {"1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", lightmap},
                  {"2", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", lightmap}});
  };
  // The slot is wired by hand to the live table store, and a missing table is passed on as no
  // value.
  ResDelegate::getRowAll = [](const std::string& table, const std::string& key) -> ResDelegate::Cells {
    auto t = ResTableContainer::GetTable(table);
    if (!t) return std::nullopt;
    return t->GetRowAll(key);
  };
  struct Case {
    const char* lightmap;
    std::vector<std::string> list;
  };
  // From "dljm" come the scene name with "scene_" in front and, for daytime, the lightmap name
  // with "lm_day_" before that.
  const Case cases[] = {{"1", {"scene_dljm", "lm_day_scene_dljm"}}, {"0", {"scene_dljm"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lightmap);
    // The loaded tables and the quality state are dropped before the new matrix goes in. Otherwise
    // the second case could still see the lightmap setting of the first.
    ResTableContainer::UnloadAll();
    QualityManager::Reset();
    UseTables({matrix(c.lightmap)});
    std::vector<std::string> list;
    // The returned name is the scene itself in both cases, and only the list shows whether the
    // lightmap was added.
    EXPECT_EQ(NimblyAssetHelper::NimblyAddScene(list, "dljm", LightmapTime::Day), "scene_dljm");
    EXPECT_EQ(list, c.list);
  }
}

TEST_F(AtlasTest, FixedPaths) {
  PathManager* p = PathManager::instance();
  EXPECT_EQ(p->root, plat::Paths::PersistentDataPath());
  EXPECT_EQ(p->DownloadPath, p->root + "/art");
  EXPECT_EQ(p->DownloadBackPath, p->root + "/back");
  EXPECT_EQ(p->LocalResourcePath, "Sources/Product/LocalResource");
  // Kinds 5 and 6 share one directory. 0 and 7 lie just outside the range 1 to 6 and fall back to
  // "/".
  const std::pair<int, const char*> dirs[] = {{1, "/Bundles/"}, {2, "/Languages/"}, {3, "/ResTable/"}, {4, "/code/"},
                                              {5, "/config/"},  {6, "/config/"},    {0, "/"},         {7, "/"}};
  for (auto [kind, dir] : dirs) { EXPECT_EQ(PathManager::SubDir(kind), dir) << kind; }
  // The path manager is a registered singleton, so it is dropped here instead of living on into
  // the next test.
  SingletonScriptableRegistry::ResetAll();
}

}  // namespace

namespace {

// The core's resource slots, filled from the live table store and asset cache.
TEST_F(AtlasTest, TheFilledSlotsReachTheTablesAndTheCache) {
  // Fill runs after SetUp has emptied the slots and started the managers. TearDown empties the
  // slots again, so the bindings do not outlast the test.
  ResDelegateBinding::Fill();
  // The row comes back without its key column: two cells for a table of three columns.
  EXPECT_EQ(ResDelegate::getRowAll("item", "peach"), (std::vector<std::string>{"atlas_item", "logo_peach"}));
  EXPECT_EQ(ResDelegate::getRowAll("item", "nothing"), std::nullopt);
  // A column lists its cells in row order, so horse_chitu's icon comes before dilu's.
  EXPECT_EQ(ResDelegate::getCol("horse", "icon"), (std::vector<std::string>{"logo_sword", "logo_peach"}));
  EXPECT_EQ(ResDelegate::getCol("nothing", "icon"), std::nullopt);
  // No resource manager: no configuration and no record file, without a crash.
  EXPECT_EQ(ResDelegate::Config(), nullptr);
  EXPECT_EQ(ResDelegate::loadLightmapInfos(), nullptr);

  bool done = false;
  ResDelegate::cacheAssets(false, "icons", [&] { done = true; }, {"atlas_head", "click"});
  ASSERT_TRUE(engine().driver().RunUntil([&] { return done; }, 60));
  EXPECT_TRUE(cache->IsCached("atlas_head"));
  EXPECT_EQ(ResDelegate::sharedAudioClip("nothing"), nullptr);
  // The group "icons" is the only holder of atlas_head, and with true the asset has left the cache
  // by the time the call returns.
  ResDelegate::clearGroup("icons", true);
  EXPECT_FALSE(cache->IsCached("atlas_head"));

  std::vector<std::string> list;
  EXPECT_EQ(ResDelegate::addScene(list, "zc", LightmapTime::Night), "scene_zc");
  // Only the first entry is checked, because whether a lightmap follows it depends on the quality
  // level.
  EXPECT_EQ(list.front(), "scene_zc");
}

}  // namespace
