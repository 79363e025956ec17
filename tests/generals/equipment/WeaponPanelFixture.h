#pragma once
// The weapon upgrade panel opened from the general detail window on the window stack, against the
// sample server whose equipment commands answer from their own copy of the sample player
// (ItemsContent). The shown general is set up so that every gate passes and pushed to the server:
// player level 40 with 100000 silver, the general at level 30 and break level 1, the weapon
// "sword_double" at level 20 (1000 silver a level), the cloth "armour_iron" at 22 (800) and the
// accessory "ring_jade" at 24 (1200), every piece at break level 1 with its two needs held.
// Texts are their keys, formatted keys with their placeholders after them ("equipupUnlock {0}").
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "DetailGrowthFixture.h"
#include "ItemsContent.h"
#include "generals/WuJiangDetailSeams.h"
#include "generals/equipment/NimblyEquipWidgets.h"
#include "generals/equipment/NimblyUseMaterialSlots.h"
#include "generals/equipment/WeaponUpgradeNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/Record.h"
#include "resources/AtlasManager.h"
#include "ui/DescProp.h"

namespace equipment_test {

inline std::shared_ptr<NimblyUseMaterial> Need(const std::string& name, int32_t count) {
  auto m = std::make_shared<NimblyUseMaterial>();
  m->name = name;
  m->needCount = count;
  return m;
}

class WeaponPanelTest : public generals_test::DetailGrowthTest {
 public:
  using Panel = WeaponUpgradeNimblyUIManager;
  using Detail = wujiangdetailNimblyUIManager;

 protected:
  void SetUp() override {
    DetailGrowthTest::SetUp();
    if (HasFatalFailure()) return;
    RegisterEquipmentPanels();
    plat::TypeRegistry::Instance().Register<RecordingWindow>("dropguideNimblyUIManager");
    SysDelegate::getLocalStr = [](const std::string& key) {
      static const std::set<std::string> one = {
          "equipupUnlock", "equipupUnlockLevelId", "equipupgrade_level", "equipupgrade_effect", "level",
          "wujiangEquipUnlock", "wujiangEquipUnlockLevelId", "weaponupUnlock", "weaponupUnlockLevelId",
          "unlockBreakupLevel"};
      return one.count(key) || key.starts_with("breakcolorwhite_") ? key + " {0}" : key;
    };
  }
  void TearDown() override {
    Panel::ResetStatics();
    DescProp::ResetInstance();
    WuJiangDetailSeams::Reset();
    plat::TypeRegistry::Instance().Unregister("dropguideNimblyUIManager");
    DetailGrowthTest::TearDown();
  }

  // The sample player in the game with the equipment commands served, the detail window open.
  void OpenWindow() {
    Enter();
    ASSERT_FALSE(HasFatalFailure());
    items.Register(server.game());
    // The frames' atlases loaded first, so that every frame is bound at once.
    auto* atlases = plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    int loaded = 0;
    for (const char* a : {"atlas_general", "atlas_head"}) atlases->LoadAtlas(a, [&](AtlasManager::Atlas) { ++loaded; });
    ASSERT_TRUE(engine().driver().RunUntil([&] { return loaded == 2; }, 100));
    w = Open();
    ASSERT_NE(w, nullptr);
    g = w->Current();
    ASSERT_NE(g, nullptr);
    auto& sys = Sys();
    sys.equipupLevel = 10;
    sys.equipupLevelId = 0;
    sys.weaponupLevel = 10;
    sys.weaponupLevelId = 0;
    sys.maxEquipStar = 5;
    sys.maxEquipLevel = 60;
    Player().Level = 40;
    Player().silver = 100000;
    g->detail->level = 30;
    SetPiece(0, "equip_weapon", "sword_double", 20, 1000);
    SetPiece(1, "armour_iron", "", 22, 800);
    SetPiece(2, "ring_jade", "", 24, 1200);
    SetNeeds();
    Bag("iron_ore", 6);
    Bag("weapon_stone", 1);
    Bag("cloth_stone", 1);
    Bag("jade_stone", 1);
    items.SetLimits({60, 5});
    PushToServer();
  }
  // The panel opened from the window's break-up button, on the weapon.
  void OpenPanel() {
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    Click("btnWindow/Breakup");
    ASSERT_TRUE(StepUntil([&] { return w->weaponUpObj && w->weaponUpObj->activeInHierarchy(); }));
    panel = w->weaponUpObj->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    ClearToast();
    server.game().ClearLog();
  }
  // A piece at break level 1 with life 100, hurt 50 and defences 30 and 20.
  void SetPiece(int32_t slot, const std::string& name, const std::string& model, int32_t level, int32_t price) {
    std::shared_ptr<NimblyEquipment>* pieces[] = {&g->weapon, &g->cloth, &g->accessory};
    auto e = std::make_shared<NimblyEquipment>();
    e->name = name;
    e->type = slot;
    e->owner = g->name;
    e->nextLevelMoney = price;
    e->detail->modelName = model;
    e->detail->level = level;
    e->detail->breakLevel = 1;
    e->detail->life = 100;
    e->detail->hurt = 50;
    e->detail->normalDefense = 30;
    e->detail->magicDefense = 20;
    *pieces[slot] = e;
  }
  // Each slot's two break-up needs (iron ore twice and the slot's stone), every next break-up at
  // the general's level 30.
  void SetNeeds() {
    g->weaponMat1 = Need("iron_ore", 2);
    g->weaponMat2 = Need("weapon_stone", 1);
    g->clothMat1 = Need("iron_ore", 2);
    g->clothMat2 = Need("cloth_stone", 1);
    g->accMat1 = Need("iron_ore", 2);
    g->accMat2 = Need("jade_stone", 1);
    g->nextBreakWeaponLevel = g->nextBreakClothLevel = g->nextBreakAccLevel = 30;
  }
  // The server's copy of the player, the general and the materials follow the caches.
  void PushToServer() {
    items.SetGeneral(*g);
    items.SetPlayer(Player());
    for (const char* m : {"iron_ore", "weapon_stone", "cloth_stone", "jade_stone"})
      items.SetBagItem(m, server.holder->NimblyGetPackageItemNum(m));
  }

  // The item tooltip, made from its asset under the window root.
  DescProp* MakeTooltip() {
    bool cached = false;
    cache->CacheAssets(false, "weaponPanelTest", nullptr, [&] { cached = true; }, {"descWindow"});
    if (!engine().driver().RunUntil([&] { return cached; }, 100)) return nullptr;
    DescProp::ResetInstance();
    return cache->CreateObject("descWindow", true, ctrl->UIRoot())->AddComponent<DescProp>();
  }

  std::string P(const std::string& p) const { return std::string("windows/") + Panel::kAsset + "/" + p; }
  std::string PanelText(const std::string& p) { return Text(P(p)); }
  bool PanelShown(const std::string& p) { return Shown(P(p)); }
  void PanelClick(const std::string& p) {
    Click(P(p));
    // Past the click receivers' repeat guard, so that the next click counts.
    Step(4);
  }
  std::string SpriteOf(const std::string& p) { return SpriteAt(P(p)); }
  // The sprite name at a path below the window; "<none>" without a sprite there.
  std::string SpriteAt(const std::string& p) {
    plat::SceneObject* o = ui->Find(Path(p));
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : std::string("<none>");
  }
  // The request of the command's only exchange, decoded; null (and a failure) otherwise.
  template <class Req>
  std::shared_ptr<Req> OnlyRequest(const std::string& command) {
    auto seen = server.game().CommandsNamed(command);
    EXPECT_EQ(seen.size(), 1u) << command;
    return seen.size() == 1 ? plat::proto::Decode<Req>(seen[0].plaintext) : nullptr;
  }
  // Steps until the request layer has answered the command's n-th request.
  bool Answered(const std::string& command, size_t n = 1) {
    return StepUntil([&] { return server.Sent(command) >= n && !server.holder->isRequiring; });
  }

  sample::ItemsContent items;
  Detail* w = nullptr;
  Panel* panel = nullptr;
  std::shared_ptr<NimblyWuJiang> g;
};

}  // namespace equipment_test
