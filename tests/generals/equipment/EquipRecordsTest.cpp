// The equipment records: which statuses of the three vocabularies succeed, what a general record
// carries for each slot (a record without its pieces included), the held count and the met need
// (never for an empty name), and the catalogue's equipment commands against the sample server:
// the all-slot commands carry only the owner, and a break-up's changed materials leave the bag
// when spent out.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WeaponPanelFixture.h"
#include "generals/equipment/NimblyEquipRecords.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "records/Bag.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "support/EngineFixture.h"

namespace {

using equipment_test::Need;

TEST(EquipRecords, TheStatusVocabulariesTellSuccessesFromRefusals) {
  struct Case {
    int32_t status;
    bool levelup, autoLevelupAll, breakup;
  };
  const Case cases[] = {
      {-1, true, false, false}, {0, false, true, true},  {1, true, false, false}, {2, true, false, false},
      {3, true, false, true},   {4, true, false, false}, {5, true, false, false}, {6, false, false, false},
      {7, false, false, false}, {8, false, false, false}, {9, true, false, false}, {10, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    EXPECT_EQ(NimblyEquipLevelupStatus::Succeeded(c.status), c.levelup);
    EXPECT_EQ(NimblyAutoLevelupAllEquipStatus::Succeeded(c.status), c.autoLevelupAll);
    EXPECT_EQ(NimblyEquipBreakupStatus::Succeeded(c.status), c.breakup);
  }
}

TEST(EquipRecords, EachSlotNamesItsPieceItsNeedsItsLevelAndItsKey) {
  NimblyWuJiang g;
  g.weapon->name = "equip_weapon";
  g.weapon->detail->modelName = "sword_double";
  g.cloth->name = "armour_iron";
  g.cloth->detail->modelName = "model_cloth";
  g.accessory->name = "ring_jade";
  g.weaponMat1 = Need("a", 1), g.weaponMat2 = Need("b", 2);
  g.clothMat1 = Need("c", 3), g.clothMat2 = Need("d", 4);
  g.accMat1 = Need("e", 5), g.accMat2 = Need("f", 6);
  g.nextBreakWeaponLevel = 10, g.nextBreakClothLevel = 20, g.nextBreakAccLevel = 30;
  struct Case {
    int32_t slot;
    std::shared_ptr<NimblyEquipment> piece;
    const char *key, *mat1, *mat2;
    int32_t level;
  };
  const Case cases[] = {
      {NimblyEquipType::Equip_Weapon, g.weapon, "sword_double", "a", "b", 10},
      {NimblyEquipType::Equip_Cloth, g.cloth, "armour_iron", "c", "d", 20},
      {NimblyEquipType::Equip_Accessory, g.accessory, "ring_jade", "e", "f", 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(equipment::Piece(g, c.slot), c.piece);
    EXPECT_EQ(equipment::EquipKey(c.piece.get(), c.slot), c.key) << "the weapon by its model, the others by name";
    EXPECT_EQ(equipment::Needs(g, c.slot).first->name, c.mat1);
    EXPECT_EQ(equipment::Needs(g, c.slot).second->name, c.mat2);
    EXPECT_EQ(equipment::NextBreakUpLevel(g, c.slot), c.level);
  }
  for (int32_t other : {-1, 3}) {
    SCOPED_TRACE(other);
    EXPECT_EQ(equipment::Piece(g, other), nullptr);
    EXPECT_EQ(equipment::Needs(g, other).first, nullptr);
    EXPECT_EQ(equipment::NextBreakUpLevel(g, other), 0);
  }
  // A record without its pieces or their attribute blocks reads empty, never fails.
  g.weapon->detail = nullptr;
  g.cloth = nullptr;
  EXPECT_EQ(equipment::EquipKey(g.weapon.get(), 0), "");
  EXPECT_EQ(equipment::LevelOf(g.weapon.get()), 0);
  EXPECT_EQ(equipment::Piece(g, 1), nullptr);
  EXPECT_EQ(equipment::EquipKey(nullptr, 1), "");
  EXPECT_EQ(equipment::BreakLevelOf(nullptr), 0);
}

class EquipRecordsHeld : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
  }
  void TearDown() override {
    NimblyHttpWrapper::ResetInstance();
    EngineTest::TearDown();
  }
  void Bag(const std::string& id, int32_t count) {
    auto item = std::make_shared<NimblyPackageItemInfo>();
    item->itemId = id;
    item->count = count;
    holder->wuJCache.packageItems.push_back(item);
  }
  NimblyHttpWrapper* holder = nullptr;
};

TEST_F(EquipRecordsHeld, ANeedIsMetByTheBagsCountAndNeverWithAnEmptyName) {
  Bag("iron_ore", 3);
  // Even a bag item without an id does not meet a need without a name.
  Bag("", 99);
  struct Case {
    const char* name;
    std::shared_ptr<NimblyUseMaterial> need;
    int32_t held;
    bool met;
  };
  const Case cases[] = {
      {"more than needed", Need("iron_ore", 2), 3, true},
      {"exactly the count", Need("iron_ore", 3), 3, true},
      {"short", Need("iron_ore", 4), 3, false},
      {"not in the bag", Need("weapon_stone", 1), 0, false},
      {"an empty name", Need("", 0), 0, false},
      {"no need", nullptr, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(equipment::HeldCount(c.need.get()), c.held);
    EXPECT_EQ(equipment::IsMet(c.need.get()), c.met);
  }
}

// ---- the commands against the sample server ----

using EquipRecordsOnServer = equipment_test::WeaponPanelTest;

TEST_F(EquipRecordsOnServer, TheAllSlotCommandsCarryOnlyTheOwner) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  NimblyHttpWrapper& h = *server.holder;
  server.game().ClearLog();
  int answers = 0;
  auto counted = [&answers](auto) { ++answers; };
  h.NimblyAllLevelupEquip(g->name, counted, nullptr);
  h.NimblyAutoLevelupAllEquip(g->name, counted, nullptr);
  h.NimblyAllEquipBreakup(g->name, counted, nullptr);
  ASSERT_TRUE(StepUntil([&] { return answers == 3; }));
  for (const char* command : {"LevelUpAllEquip", "AutoLevelupAllEquip"}) {
    SCOPED_TRACE(command);
    auto req = OnlyRequest<NimblyNimblyEquipLevelupReq>(command);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->owner, g->name);
    EXPECT_EQ(req->equipType, 0);
    EXPECT_EQ(req->level, 0);
  }
  auto req = OnlyRequest<NimblyEquipBreakupReq>("BreakUpAllEquip");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->owner, g->name);
  EXPECT_EQ(req->equipType, 0);
  EXPECT_EQ(req->breakLevel, 0);
  // The replies went into the cached record the window holds: every piece raised to the general's
  // level, then every piece broken up once (the general's break level with them).
  EXPECT_EQ(g->weapon->detail->level, 30);
  EXPECT_EQ(g->accessory->detail->level, 30);
  EXPECT_EQ(g->CurBreakLevel(), 2);
}

TEST_F(EquipRecordsOnServer, ABreakUpsChangedMaterialsMergeAndASpentOutOneLeavesTheBag) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  NimblyHttpWrapper& h = *server.holder;
  // The weapon needs 2 iron ore of 2 held and 1 weapon stone of 3 held.
  Bag("iron_ore", 2);
  Bag("weapon_stone", 3);
  PushToServer();
  int32_t status = -1;
  h.NimblyEquipBreakup(g->name, NimblyEquipType::Equip_Weapon, 1, [&](int32_t s) { status = s; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return status != -1; }));
  EXPECT_EQ(status, NimblyEquipBreakupStatus::Success) << "the two others stay at break level 1";
  EXPECT_EQ(h.NimblyGetPackageItem("iron_ore"), nullptr) << "a count of 0 removes the item";
  EXPECT_EQ(h.NimblyGetPackageItemNum("weapon_stone"), 2);
  EXPECT_EQ(g->weapon->detail->breakLevel, 2);
  EXPECT_EQ(g->weaponMat1->needCount, 3) << "the next break level's needs";
  // Without the materials the server refuses and the bag stays as it is.
  status = -1;
  h.NimblyEquipBreakup(g->name, NimblyEquipType::Equip_Cloth, 1, [&](int32_t s) { status = s; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return status != -1; }));
  EXPECT_EQ(status, NimblyEquipBreakupStatus::NoMaterial);
  EXPECT_EQ(h.NimblyGetPackageItemNum("cloth_stone"), 1);
  EXPECT_EQ(g->cloth->detail->breakLevel, 1);
}

}  // namespace
