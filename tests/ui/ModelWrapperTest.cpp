/*
 * Checks how model, weapon and skill names turn into asset lists, and how created models and
 * weapons are dressed, against the tables of the fixture. The Prepare calls only append names to a
 * list and create nothing, so those tests need no cached assets. The creation tests first cache
 * exactly what they use, then inspect materials, layers, parents and scale. The fixture starts
 * with all graphics switches on, and tests about reduced graphics turn them off midway or at the
 * start.
 */
#include <gtest/gtest.h>

#include <climits>

#include "Model3DFixture.h"
#include "core/PresentationDelegate.h"
#include "platform/engine/Layers.h"
#include "platform/media/Renderer.h"
#include "ui/ModelWrapper.h"

namespace {

using Names = std::vector<std::string>;

class ModelWrapperTest : public Model3DTest {};

TEST_F(ModelWrapperTest, AssetListsFollowTheTablesAndListEachNameOnce) {
  struct Case {
    const char* what;
    std::function<void(Names&)> build;
    Names want;
  };
  // The lists are compared as vectors, so order and repeats count as well as content. The tables
  // hold rows meant to be left out: buff 52 lies past the limit, and special effect 2 is sh_aim,
  // already among the indicators.
  const std::vector<Case> cases = {
      {"window model with its default states: the own first asset stands in for state effect 0",
       [](Names& l) { ModelWrapper::PrepareResOfModel("guanyu", l, true, true); },
       {"mod_job1_guanyu", "mat_guanyu", "job1_stand", "job1_atk1", "fx_own_atk1", "fx_state_atk1",
        "sound_guanyu_die", "dub_guanyu_1"}},
      {"battle model without states reads actor_mod",
       [](Names& l) { ModelWrapper::PrepareResOfModel("guanyu", l, false, false); },
       {"mod_job1_guanyu", "mat_guanyu_battle", "sound_guanyu_die", "dub_guanyu_1"}},
      {"split materials need both halves",
       [](Names& l) {
         // The first actor has both halves and gets both materials; "bare" has only a head
         // material, so neither half is added and just its model follows.
         ModelWrapper::PrepareResOfModel("zhangfei", l, false, true);
         ModelWrapper::PrepareResOfModel("bare", l, false, true);
       },
       {"mod_job1_zhangfei", "mat_zf_head", "mat_zf_body", "mod_job1_bare"}},
      {"an actor_res value already listed does not count as contributed",
       [](Names& l) {
         // With its own effect already in the list, the call adds nothing from actor_res, so
         // fx_state_stand is kept; in the first case fx_own_atk1 was new and took its place.
         l.push_back("fx_own_atk1");
         ModelWrapper::PrepareResOfModel("guanyu", l, true, true);
       },
       {"fx_own_atk1", "mod_job1_guanyu", "mat_guanyu", "job1_stand", "job1_atk1", "fx_state_stand", "fx_state_atk1",
        "sound_guanyu_die", "dub_guanyu_1"}},
      {"jobs 60 and 61 take the fixed list",
       [](Names& l) { ModelWrapper::PrepareResOfModel("shashi", l, true, true); },
       {"mod_job60_shashi", "job60_hit1", "job60_hit3", "job60_die1", "job60_hit1_a", "job60_hit2_a", "job60_hit3_a",
        "fx_scene_zc_new_shashi_hit"}},
      {"equipment from its last column to its first; equal model and material names once",
       [](Names& l) {
         // For the sword this gives effect, material, model; the scale columns are not asset names
         // and add nothing, nor does an unknown weapon.
         ModelWrapper::PrepareResOfEquip("sword", l);
         ModelWrapper::PrepareResOfEquip("same", l);
         ModelWrapper::PrepareResOfEquip("no such weapon", l);
       },
       {"fx_sword", "mat_sword", "mod_wep_sword", "mod_wep_same"}},
      {"skills with their weapons; skill_def_ skills under their own name",
       [](Names& l) {
         // "slash" is looked up as skill_job1_slash through the actor's job, while a skill_def_
         // name is used as it stands. Each skill's weapon follows directly after its own assets,
         // from either weapon field.
         ModelWrapper::PrepareResOfSkill("guanyu", {{"slash", "", "sword"}, {"skill_def_guard", "shield", ""}}, l);
       },
       {"job1_slash", "fx_slash_hit", "fx_sword", "mat_sword", "mod_wep_sword", "job1_guard", "mod_wep_shield"}},
      {"battle star effects from the last column",
       [](Names& l) { ModelWrapper::PrepareResOfFxOfModel("guanyu", 3, l); }, {"fx_zd_foot", "fx_zd_head"}},
      {"buff rows 0 to 51 only", [](Names& l) { ModelWrapper::PrepareResOfBuff(l); }, {"fx_buff_0", "fx_buff_51"}},
      {"the six indicators unconditionally, then the special effects not yet listed",
       [](Names& l) { ModelWrapper::PrepareSpecialRes(l); },
       {"sh_aim", "sh_banyuan", "sh_juxing", "sh_sanxing90", "sh_yuan", "sh_zhixian", "fx_spec_1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh list for each case, because the Prepare calls append and skip names already present.
    Names list;
    c.build(list);
    EXPECT_EQ(list, c.want);
  }
}

TEST_F(ModelWrapperTest, QualitySwitchesTrimWeaponAndStarEffects) {
  // Level 0 removes fx_sword and both star effects; the weapon's material and model do not depend
  // on the switches.
  Quality(false);
  Names list;
  ModelWrapper::PrepareResOfEquip("sword", list);
  ModelWrapper::PrepareResOfFxOfModel("guanyu", 3, list);
  EXPECT_EQ(list, (Names{"mat_sword", "mod_wep_sword"}));
}

TEST_F(ModelWrapperTest, AMissingSkillRowIsLoggedAndTheOtherSkillsStillCount) {
  Names list;
  // The missing skill comes first, so the result shows that the loop goes on after a failed lookup
  // instead of stopping.
  ModelWrapper::PrepareResOfSkill("guanyu", {{"missing", "", ""}, {"slash", "", ""}}, list);
  EXPECT_TRUE(log().Contains("no row find with key name skill_job1_missing in skill_res tbl"));
  EXPECT_EQ(list, (Names{"job1_slash", "fx_slash_hit"}));
  // Unknown characters and tables with missing rows add nothing and do not crash.
  Names none;
  ModelWrapper::PrepareResOfModel("nobody", none, true, true);
  ModelWrapper::PrepareResOfFxOfModel("nobody", 1, none);
  EXPECT_TRUE(none.empty());
}

TEST_F(ModelWrapperTest, CreatedModelsCarryTheirMaterialsOnTheCampsBodyLayer) {
  // mat_zf_head is cached too, so when "bare" gets no binder below, the reason is its lack of a
  // body material and not an unloaded asset.
  CacheNow({"mod_job1_guanyu", "mod_job1_zhangfei", "mod_job1_bare", "mat_guanyu", "mat_zf_head", "mat_zf_body"});
  plat::SceneObject* gy = ModelWrapper::CreateModel3D("guanyu", Soldier::CampType::Black, true);
  ASSERT_TRUE(gy);
  plat::SceneObject* all = gy->FindDeep("guanyu_all");
  ASSERT_TRUE(all->GetComponent<MatBinder>());
  EXPECT_EQ(all->GetComponent<MatBinder>()->matFullName, "mat_guanyu");
  EXPECT_EQ(all->GetComponent<plat::Renderer>()->sharedMaterial()->shader, "Toon/Body");
  // The Black camp uses Body1 and the Red camp Body; the weapon layers below split by camp in the
  // same way.
  EXPECT_EQ(all->layer(), plat::Layers::NameToLayer("Body1"));

  plat::SceneObject* zf = ModelWrapper::CreateModel3D("zhangfei", Soldier::CampType::Red, true);
  EXPECT_EQ(zf->FindDeep("zf_head")->GetComponent<MatBinder>()->matFullName, "mat_zf_head");
  EXPECT_EQ(zf->FindDeep("zf_body")->GetComponent<MatBinder>()->matFullName, "mat_zf_body");
  EXPECT_EQ(zf->FindDeep("zf_body")->layer(), plat::Layers::NameToLayer("Body"));

  // Only a head material: the model stays as created.
  plat::SceneObject* bare = ModelWrapper::CreateModel3D("bare", Soldier::CampType::Red, true);
  EXPECT_FALSE(bare->FindDeep("bare_head")->GetComponent<MatBinder>());
  // No bundle holds the model: nothing is created.
  EXPECT_EQ(ModelWrapper::CreateModel3D("ghost", Soldier::CampType::Red, true), nullptr);
}

TEST_F(ModelWrapperTest, AWeaponRecordIsScaledFromItsRowAndPlaysItsEffectOnlyWithWeaponEffectsOn) {
  CacheNow({"mod_job1_guanyu", "mod_wep_sword", "mat_sword", "fx_sword"});
  plat::SceneObject* gy = ModelWrapper::CreateModel3D("guanyu", Soldier::CampType::Red, true);
  // The first flag picks the hand: true hangs the weapon under PropR, false under PropL.
  WeaponBinder* b = ModelWrapper::EquipWeapon(gy, WeaponData{"sword"}, true, Soldier::CampType::Black, false);
  ASSERT_TRUE(b);
  EXPECT_EQ(b->sceneObject()->parent()->name(), "PropR");
  EXPECT_EQ(b->sceneObject()->localScale(), (plat::Vec3{2, 1, 1}));  // "" and "x" read as 1
  EXPECT_EQ(b->sceneObject()->layer(), plat::Layers::NameToLayer("Weapon1"));
  EXPECT_EQ(ChildNames(b->sceneObject()), Names{"fx_sword"});

  // The effect asset stays cached, so its absence from the second sword is due to the switch
  // alone.
  Quality(false);
  WeaponBinder* left = ModelWrapper::EquipWeapon(gy, WeaponData{"sword"}, false, Soldier::CampType::Red, true);
  ASSERT_TRUE(left);
  EXPECT_EQ(left->sceneObject()->parent()->name(), "PropL");
  EXPECT_TRUE(ChildNames(left->sceneObject()).empty());

  // A model without hand pivots: logged, nothing equipped.
  plat::SceneObject* flat = plat::SceneObject::Create("flat");
  EXPECT_EQ(ModelWrapper::EquipWeapon(flat, "sword", true), nullptr);
  EXPECT_TRUE(log().Contains("no hand pivot PropR on flat"));
}

TEST_F(ModelWrapperTest, MagicWeaponColumnsWithTheUndefinedColour) {
  EXPECT_EQ(MagicWeaponTable::GetWeaponName("7"), "Green Dragon");
  EXPECT_EQ(MagicWeaponTable::GetWeaponDesc("7"), "A long blade");
  EXPECT_EQ(MagicWeaponTable::GetWeaponName(""), "");
  EXPECT_EQ(MagicWeaponTable::GetLogoAtlas("404"), "");
  EXPECT_EQ(MagicWeaponTable::GetFrameColor("8"), 3);
  // Row 7 has an empty colour, which is reported as INT32_MIN and logged, so callers can tell it
  // from a real value such as the 3 of row 8.
  EXPECT_EQ(MagicWeaponTable::GetFrameColor("7"), INT32_MIN);
  EXPECT_TRUE(log().Contains("tblName: magicWeaponTable, key: 7, colName: color is not defined."));
}

}  // namespace
