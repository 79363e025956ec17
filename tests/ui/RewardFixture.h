#pragma once
// The reward display over the window stack of the packed sample content, with game-data tables of
// its own (packed by the table packer into the root record the table store reads): generals,
// items, skill books, horses, book techniques, gifts, magic weapons, equipment and the rule
// tables. Localised keys without a translation read as the keys themselves. The frame atlases of
// the sample content are loaded before each test, as the client's first windows leave them, so
// frames bind inside the call; star rows wait for their templates on first use.
#include <memory>
#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "core/SysDelegate.h"
#include "pack/PackTables.h"
#include "platform/widgets/Label.h"
#include "records/SessionCore.h"
#include "resources/AtlasManager.h"
#include "resources/ResTableContainer.h"
#include "ui/RewardComponents.h"
#include "ui/UI3DFX.h"

class RewardTest : public OverlayTest {
 protected:
  // A plain home: the main window's template lays its full-screen bar buttons over the popups
  // these tests open under the current window, so its buttons would take their clicks (and so
  // would any feature window's layout; "ui_win_plain" is kept plain for tests).
  std::string HomeWindow() const override { return "ui_win_plain"; }
  static std::vector<pack::TableSource> Tables() {
    return {
        {"actor", {"actorName", "title", "atlasName", "headFullName", "desp", "initialstar", "qualitycolor", "biographies"},
         {{"liubei", "Liu Bei", "atlas_head", "head_liubei", "A lord", "4", "", "Born in Zhuo"},
          {"wujiang_liubei", "Liu Bei", "atlas_head", "head_liubei", "A lord", "3", "4", "Born in Zhuo"},
          {"wujiang_guanyu", "Guan Yu", "atlas_head", "head_guanyu", "A blade", "5", "5", ""},
          {"def_obj_tower", "Tower", "atlas_def", "head_tower", "Stands", "1", "2", ""},
          {"xiaobing_spear", "Spearman", "atlas_soldier", "head_spear", "Pokes", "1", "1", ""},
          {"nostar", "Nobody", "atlas_head", "head_nobody", "", "", "", ""}}},
        {"item", {"itemName", "name", "color", "atlasName", "logo", "desc1"},
         {{"peach", "Peach", "2", "atlas_item", "logo_peach", "Heals"},
          {"xiaobing_spear", "Spear kit", "3", "atlas_item", "logo_spear", ""},
          {"jiangling_liubei", "Spirit", "4", "atlas_item", "logo_spirit", ""},
          {"skill_fire", "Fire book", "2", "atlas_item", "logo_book", ""},
          {"gift_jade", "Jade", "", "atlas_item", "logo_jade", ""},
          {"fabao_sword", "Sword", "", "atlas_item", "logo_mw", ""},
          {"wiseskillChip_a", "Chip", "5", "atlas_item", "logo_chip", ""},
          {"money_gcbz", "Fame", "3", "atlas_item", "logo_gcbz", ""},
          {"badcolor", "Bad", "abc", "atlas_item", "logo_bad", ""},
          {"nocolor", "None", "", "atlas_item", "logo_none", ""}}},
        {"skill_mat", {"matName", "skillName", "breakLevel", "desc"},
         {{"skill_fire", "fireball", "2", "Burns"}, {"skill_nolevel", "fireball", "", ""}}},
        {"skill", {"skillName", "title"}, {{"fireball", "Fireball"}}},
        {"horse", {"horseName", "horseChName", "color", "atlasName", "icon", "desc1"},
         {{"horse_red", "Red Hare", "5", "atlas_horse", "icon_red", "Fast"}}},
        {"booktech", {"techType", "techname", "desc1", "frame", "atlas", "smallicon"},
         {{"7", "Art of War", "Tactics", "4", "atlas_book", "icon_book7"}}},
        {"giftItem", {"giftName", "name", "color", "desp", "desp2"},
         {{"gift_jade", "Jade Seal", "3", "A seal", "Of the empire"}, {"gift_fan", "Fan", "2", "A fan", ""}}},
        {"magicWeaponTable", {"id", "weaponChName", "color", "desc"}, {{"fabao_sword", "Seven Stars", "5", "Sharp"}}},
        {"fightsoul", {"key", "atlasName", "icon"}, {{"atk_3_1", "atlas_fs", "icon_fs"}}},
        {"equip", {"equipName", "atlasName", "iconFullName", "title", "desp"},
         {{"sword_double", "atlas_equip", "icon_sword", "Twin Swords", "Two blades"}}},
        {"Rule", {"type", "title", "content"}, {{"1", "Arena rules", "Win to climb."}, {"2", "Empty", ""}}},
        {"RuleDialog", {"type", "title", "content", "audio"}, {{"3", "Hu Bao", "Ride fast.", ""}}},
    };
  }

  void SetUp() override {
    OverlayTest::SetUp();
    RegisterUi3DFxComponents();
    RegisterRewardComponents();
    auto root = pack::BuildRoot(Tables());
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
    atlases = plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    int loaded = 0;
    for (const char* atlas : {"atlas_head", "atlas_general", "atlas_wiseskill"})
      atlases->LoadAtlas(atlas, [&](AtlasManager::Atlas a) { loaded += a ? 1 : 0; });
    ASSERT_TRUE(StepUntil([&] { return loaded == 3; }, 100)) << "the sample content's frame atlases";
  }
  void TearDown() override {
    ResTableContainer::UnloadAll();
    OverlayTest::TearDown();
  }

  // The stars of a row under parent: its direct children named after the star asset.
  static std::vector<plat::SceneObject*> Stars(const plat::SceneObject* parent, bool small = true) {
    std::vector<plat::SceneObject*> out;
    const std::string name = small ? "ui_item_smallstar" : "ui_item_star";
    for (size_t i = 0; parent && i < parent->childCount(); ++i) {
      plat::SceneObject* c = parent->GetChild(i);
      if (!c->destroyPending() && c->name() == name) out.push_back(c);
    }
    return out;
  }

  AtlasManager* atlases = nullptr;

  // An instance of the asset under the UI root (the asset cached in a test group).
  plat::SceneObject* Make(const std::string& assetName) {
    bool cached = false;
    cache->CacheAssets(false, "rewardTest", nullptr, [&] { cached = true; }, {assetName});
    if (!StepUntil([&] { return cached; }, 100)) return nullptr;
    return cache->CreateObject(assetName, true, ctrl->UIRoot());
  }
  // The parent features give the views: the current window's object (its layer is the UI's).
  plat::SceneObject* Parent() const { return ctrl->CurrentWindowObject(); }
  // The harness path of an object under the current window.
  std::string Under(const std::string& path) const { return "root/" + ctrl->currentWindow + "/" + path; }
  // The text of the label at path under obj ("<none>" when there is none).
  static std::string Text(plat::SceneObject* obj, const std::string& path) {
    plat::SceneObject* o = obj ? obj->Find(path) : nullptr;
    auto* l = o ? o->GetComponent<plat::ui::Label>() : nullptr;
    return l ? l->text() : std::string("<none>");
  }

  static std::shared_ptr<NimblyRewardItem> Reward(const std::string& name, int32_t count = 1) {
    auto r = std::make_shared<NimblyRewardItem>();
    r->itemName = name;
    r->count = count;
    return r;
  }
};
