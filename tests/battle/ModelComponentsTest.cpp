// Weapons, materials and the special effects of a battle over the packed sample content: models
// and materials from the real asset cache, rows from the real table store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/ModelComponents.h"
#include "core/LayerManager.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Renderer.h"
#include "platform/physics/Collider.h"
#include "resources/ObjectCache.h"

namespace {

// The fixture has the same name as the component it tests and hides it inside this namespace,
// which is why the tests write ::WeaponBinder for the component.
class WeaponBinder : public BattleTest {
 protected:
  // A unit without weapons whose object has a hand pivot.
  plat::SceneObject* Hand(Camp camp, Soldier** unit = nullptr) {
    // The pivot hangs two levels below the unit, so finding a weapon's owner means climbing past
    // the arm.
    plat::SceneObject* o = plat::SceneObject::Create("unit");
    Soldier* s = Soldier::Attach(Definition("unit", 0), camp, o);
    if (unit) *unit = s;
    plat::SceneObject* arm = plat::SceneObject::Create("arm", o);
    arm->SetLocalPosition({0.5f, 1, 0});
    return plat::SceneObject::Create("PropR", arm);
  }
};

TEST_F(WeaponBinder, AWeaponIsItsRowsModelTurnedOnTheHandOnTheCampsWeaponLayerWithItsSharedMaterial) {
  plat::SceneObject* hand = Hand(Camp::Black);
  plat::SceneObject* weapon = ::WeaponBinder::Equip(hand, "weapon_dao", Camp::Black);
  ASSERT_TRUE(weapon);
  EXPECT_EQ(weapon->name(), "mod_wep_blade");
  EXPECT_EQ(weapon->parent(), hand);
  EXPECT_EQ(weapon->localPosition(), (plat::Vec3{0, 0, 0}));
  const plat::Vec3 e = weapon->localEulerAngles();
  // The expected angles take the same trip through a quaternion, because a rotation can read back
  // as a different but equal triple, such as 270 for -90. The tolerance absorbs rounding.
  const plat::Vec3 want = plat::Quat::Euler(0, -90, 90).EulerAngles();
  EXPECT_NEAR(e.x, want.x, 1e-3);
  EXPECT_NEAR(e.y, want.y, 1e-3);
  EXPECT_NEAR(e.z, want.z, 1e-3);
  EXPECT_EQ(weapon->layer(), LayerManager::Weapon1);
  ASSERT_TRUE(weapon->GetComponent<MatBinder>());
  EXPECT_EQ(weapon->GetComponent<MatBinder>()->matFullName, "mat_wep_blade");
  EXPECT_EQ(weapon->GetComponent<plat::Renderer>()->sharedMaterial()->shader, "My/Mobile/Weapon");
  // No copy was made for this weapon, so it draws with the material held in common.
  EXPECT_FALSE(weapon->GetComponent<plat::Renderer>()->hasOwnMaterials());

  // A missing row, or a model the cache does not hold, equips nothing.
  EXPECT_EQ(::WeaponBinder::Equip(hand, "no_such_weapon", Camp::Black), nullptr);
  EXPECT_TRUE(log().Contains("no equip_mod row with a model for weapon no_such_weapon"));
  // A null pivot is accepted and equips nothing.
  EXPECT_EQ(::WeaponBinder::Equip(nullptr, "weapon_dao", Camp::Black), nullptr);
}

TEST_F(WeaponBinder, AMeleeWeaponGetsAHitBoxThatStartsOffAndARangedOneLosesItsBodyAndColliders) {
  Soldier* unit = nullptr;
  plat::SceneObject* hand = Hand(Camp::Red, &unit);
  ::WeaponBinder* melee = ::WeaponBinder::Decorate(hand, WeaponData("weapon_dao"), Camp::Red, true);
  ASSERT_TRUE(melee);
  EXPECT_EQ(melee->Owner(), unit) << "the unit above the pivot";
  EXPECT_EQ(melee->wepFullName, "weapon_dao");
  plat::SceneObject* w = melee->sceneObject();
  auto* body = w->GetComponent<plat::Rigidbody>();
  ASSERT_TRUE(body);
  // A kinematic body without gravity follows the hand instead of falling, and the trigger box
  // reports contacts without pushing anything.
  EXPECT_TRUE(body->isKinematic);
  EXPECT_FALSE(body->useGravity);
  auto* box = w->GetComponent<plat::BoxCollider>();
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->isTrigger);
  EXPECT_FALSE(box->enabled());
  melee->OnOff(true);
  EXPECT_TRUE(box->enabled());
  // OnOff sets a state and does not count calls: after two switches on, one switch off is enough.
  melee->OnOff(true);
  EXPECT_TRUE(box->enabled());
  melee->OnOff(false);
  EXPECT_FALSE(box->enabled());
  // The pivot's binder is found again: no second weapon.
  EXPECT_EQ(::WeaponBinder::Decorate(hand, WeaponData("weapon_qinglong"), Camp::Red, true), melee);
  // Asking for another weapon returned the existing binder, and the hand still has its single
  // child.
  EXPECT_EQ(hand->childCount(), 1u);

  plat::SceneObject* other = Hand(Camp::Red);
  ::WeaponBinder* ranged = ::WeaponBinder::Decorate(other, WeaponData("weapon_gong"), Camp::Red, false);
  ASSERT_TRUE(ranged);
  // A frame passes first, so that removals put off until the frame's end are done before the
  // lookups.
  Step();
  EXPECT_EQ(ranged->sceneObject()->GetComponent<plat::Rigidbody>(), nullptr);
  // Asking for the base type covers colliders of every shape, not just boxes.
  EXPECT_EQ(ranged->sceneObject()->GetComponent<plat::Collider>(), nullptr);
  EXPECT_TRUE(ranged->sceneObject()->GetComponents<plat::Collider>().empty());

  // The name form: a pivot that carries a binder itself keeps it (a warning names the pivot).
  plat::SceneObject* third = Hand(Camp::Red);
  ::WeaponBinder* own = third->AddComponent<::WeaponBinder>();
  EXPECT_EQ(::WeaponBinder::Decorate(third, "weapon_dao", Camp::Red), own);
  EXPECT_TRUE(log().Contains("weapon binder already on PropR"));

  // A binder that goes frees its weapon.
  plat::LiveRef<plat::SceneObject> weapon(melee->sceneObject());
  // Destroying the component alone must take the weapon object with it. The live reference was
  // made beforehand, because melee may not be used after this, and it turns false once the object
  // is gone.
  plat::Destroy(melee);
  Step();
  EXPECT_FALSE(weapon);
}

// Must stay below the weapon tests: they use the plain name MatBinder for the component, and
// declared above them this fixture would be found instead.
class MatBinder : public BattleTest {};

TEST_F(MatBinder, ABindingIsMadeOnceSharedOrAsTheObjectsOwnInstance) {
  // A bare object is enough, as binding also gives it the Renderer it draws with.
  plat::SceneObject* a = plat::SceneObject::Create("a");
  ::MatBinder* shared = ::MatBinder::Decorate(a, "mat_guanyu", true);
  ASSERT_TRUE(shared);
  EXPECT_FALSE(shared->cloned());
  EXPECT_EQ(a->GetComponent<plat::Renderer>()->sharedMaterial()->shader, "My/Mobile/Person");
  // The second call's material name and its wish for an own instance are both ignored.
  EXPECT_EQ(::MatBinder::Decorate(a, "mat_liubei", false), shared) << "an existing binder stays as it is";
  EXPECT_EQ(shared->matFullName, "mat_guanyu");

  plat::SceneObject* b = plat::SceneObject::Create("b");
  ::MatBinder* own = ::MatBinder::Decorate(b, "mat_liubei", false);
  ASSERT_TRUE(own && own->cloned());
  EXPECT_EQ(b->GetComponent<plat::Renderer>()->sharedMaterial().get(), own->cloned());
  // Remembered to show that the refused Bind below neither replaces the instance nor changes the
  // recorded name.
  plat::Material* first = own->cloned();
  own->Bind("mat_caocao");
  EXPECT_TRUE(log().Contains("material has been binded."));
  EXPECT_EQ(own->cloned(), first);
  EXPECT_EQ(own->matFullName, "mat_liubei");
  // The texture form on an object that has a binder keeps that binder.
  EXPECT_EQ(::MatBinder::Decorate(b, "mat_caocao", std::string("tex")), own);
  EXPECT_TRUE(log().Contains("material binder already on b"));
  // A material the cache does not hold binds nothing.
  plat::SceneObject* c = plat::SceneObject::Create("c");
  ::MatBinder::Decorate(c, "mat_none", true);
  EXPECT_TRUE(log().Contains("no material named mat_none in the cache"));
  // A failed binding does not leave an empty Renderer behind.
  EXPECT_EQ(c->GetComponent<plat::Renderer>(), nullptr);
}

class SpecialFX : public BattleTest {};

TEST_F(SpecialFX, TheFourteenNamesComeFromTheTableAndTheirCopiesAreMadeReady) {
  const auto& names = ::SpecialFX::sf_name();
  EXPECT_EQ(names[::SpecialFX::sf_teleport], "fx_teleport");
  // A missing row leaves its slot empty instead of moving later names up, so the sf_ constants
  // still index correctly.
  EXPECT_EQ(names[::SpecialFX::sf_debuffHalo], "") << "no row";
  EXPECT_EQ(names[::SpecialFX::sf_deadSoul], "fx_dead_soul");
  EXPECT_EQ(names[::SpecialFX::sf_autoRevive], "fx_auto_revive");

  ::SpecialFX::Warmup();
  for (int32_t i = 0; i < ::SpecialFX::sf_cnt; ++i) {
    if (names[static_cast<size_t>(i)].empty()) continue;
    SCOPED_TRACE(names[static_cast<size_t>(i)]);
    // Teleport gets 1 copy, the dead soul 20 and the other eleven named effects 5 each, which
    // makes 1 + 20 + 55 = 76.
    const size_t want = i == ::SpecialFX::sf_teleport ? 1 : (i == ::SpecialFX::sf_deadSoul ? 20 : 5);
    EXPECT_EQ(world.cache->FreeInstanceCount(names[static_cast<size_t>(i)]), want);
  }
  // Warming up again makes no more.
  ::SpecialFX::Warmup();
  // Warming up fills each effect to its count rather than adding to it; otherwise this would read
  // 40.
  EXPECT_EQ(world.cache->FreeInstanceCount("fx_dead_soul"), 20u);

  std::vector<std::string> list = {"fx_full_qi", "other"};
  ::SpecialFX::AddToList(list);
  // Of the 14 names, the empty one and fx_full_qi, already in the list, are skipped, so 12 are
  // appended after the existing two, in table order.
  EXPECT_EQ(list, (std::vector<std::string>{"fx_full_qi", "other", "fx_teleport", "fx_unfreeze", "fx_magbite_chain",
                                            "fx_purifing", "fx_enbuff_halo", "fx_hpshield_hit", "fx_magshield_hit",
                                            "fx_ctrlshield_hit", "fx_reflect_hit", "fx_dead_soul", "fx_physhield_hit",
                                            "fx_auto_revive"}));
}

}  // namespace
