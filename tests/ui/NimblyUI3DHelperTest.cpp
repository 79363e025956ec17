/*
 * Drives the 3D helper over a shared fixture: scenes, characters, weapons and star effects are
 * asked for by name, frames are stepped until a load ends, and the result is read from the
 * children under the 3D root. Loads finish in later frames, so a test waits on a callback or a
 * scene condition before it checks anything. Removals are followed by a step before children are
 * listed, because destroyed objects linger until the frame ends. The later tests cover input that
 * cannot be loaded and reuse of recycled instances.
 */
#include <gtest/gtest.h>

#include "Model3DFixture.h"
#include "battle/ModelComponents.h"
#include "core/LightmapWrapper.h"
#include "platform/assets/BundleSystem.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Renderer.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyExclusiveWeaponRotate.h"
#include "ui/NimblyObjectPicker.h"
#include "ui/UI3dSceneCache.h"

namespace {

using Names = std::vector<std::string>;

// Both suites add nothing to the fixture; the two types only give gtest two suite names, which can
// be filtered and reported apart.
class NimblyUI3DHelperTest : public Model3DTest {};
class UI3DManagerTest : public Model3DTest {};

TEST_F(UI3DManagerTest, TheManagerIsThePickersRootAndTheRegisteredNamesAreTheRealClasses) {
  EXPECT_EQ(NimblyObjectPicker::Root3D::Current().transform.get(), root3d);
  EXPECT_EQ(helper->Root(), root3d);
  EXPECT_EQ(helper->UI3DGroup(), "UI3DGroup");
  // The component is added by its registered string, so the cast fails if that name is bound to
  // another class or to none.
  plat::SceneObject* o = plat::SceneObject::Create("byName");
  EXPECT_TRUE(dynamic_cast<UI3dSceneCache*>(plat::TypeRegistry::Instance().AddTo(o, "UI3dSceneCache")));
}

TEST_F(NimblyUI3DHelperTest, AShownSceneIsInstantiatedOnceAndOnlyRecycleAllTakesItBack) {
  CacheNow({"scene_hall"});
  helper->ShowScene("hall", {1, 0, 0}, {0, 90, 0});
  Step(2);
  // The second show of the same name must move the existing instance: one child remains, at x = 2
  // instead of 1, and the scene list still has one entry.
  helper->ShowScene("hall", {2, 0, 0}, {0, 0, 0});
  Step(2);
  ASSERT_EQ(ChildNames(root3d), Names{"scene_hall"});
  plat::SceneObject* scene = root3d->GetChild(0);
  EXPECT_EQ(scene->position(), (plat::Vec3{2, 0, 0}));
  EXPECT_TRUE(scene->activeSelf());
  EXPECT_EQ(scenes->scenes.size(), 1u);

  Names lightmaps;
  helper->checkLightMapNames("hall", lightmaps);
  EXPECT_EQ(lightmaps, Names{"lm_day_hall"});
  // The list still holds the first answer, so it is cleared before asking again; otherwise the old
  // name would hide an empty result. The setting is switched back for the rest of the test.
  Quality(false);
  lightmaps.clear();
  helper->checkLightMapNames("hall", lightmaps);
  EXPECT_TRUE(lightmaps.empty());
  Quality(true);

  ASSERT_TRUE(LoadModel("guanyu"));
  ASSERT_TRUE(LoadModel("zhangfei"));
  EXPECT_EQ(ChildNames(root3d), (Names{"scene_hall", "mod_job1_guanyu", "mod_job1_zhangfei"}));
  // Hiding also deactivates the scene, while recycling the models removes both characters and
  // leaves the scene and its list entry in place.
  helper->HideAll3DModel();
  EXPECT_FALSE(scene->activeSelf());
  helper->RecycleAll3DModel();
  Step();
  EXPECT_EQ(ChildNames(root3d), Names{"scene_hall"});
  EXPECT_EQ(scenes->scenes.size(), 1u);

  helper->RecycleAll();
  Step();
  EXPECT_TRUE(ChildNames(root3d).empty());
  EXPECT_TRUE(scenes->scenes.empty());
  EXPECT_EQ(cache->FreeInstanceCount("scene_hall"), 1u);  // handed back for reuse
}

TEST_F(NimblyUI3DHelperTest, ADelayedShowParksTheModelThenBringsItToTheOriginUnderTheRoot) {
  bool called = false;
  plat::Vec3 atCallback{};
  // Starts as the root so that the null check further down can only pass if the callback really
  // saw a model without a parent.
  plat::SceneObject* parentAtCallback = root3d;
  plat::LiveRef<plat::SceneObject> model;
  helper->DoLoad3DModel("", "guanyu", 0, "", "", {5, 0, 0}, {0, 180, 0}, {1, 1, 1}, false, {}, nullptr,
                        [&](plat::SceneObject* m) {
                          called = true;
                          model = m;
                          atCallback = m->position();
                          parentAtCallback = m->parent();
                        },
                        true, true);
  ASSERT_TRUE(StepUntil([&] { return called; }));
  ASSERT_TRUE(model);
  // At the callback the model is parked at x = 3000, not at the requested x = 5, and the loading
  // display is still up.
  EXPECT_EQ(atCallback, (plat::Vec3{3000, 0, 0}));
  EXPECT_EQ(parentAtCallback, nullptr);
  EXPECT_EQ(loadingShown, 1);
  EXPECT_EQ(loadingHidden, 0);
  const double shownAt = clock().time();
  ASSERT_TRUE(StepUntil([&] { return loadingHidden == 1; }));
  // The model appears half a second after the callback, give or take one frame at 30 a second:
  // about 0.467 to 0.533 s passes.
  EXPECT_NEAR(clock().time() - shownAt, 0.5, 1.0 / 30 + 1e-6);
  EXPECT_EQ(model->position(), (plat::Vec3{0, 0, 0}));
  EXPECT_EQ(model->parent(), root3d);
  EXPECT_TRUE(model->activeInHierarchy());
  ASSERT_TRUE(model->GetComponent<PlaneShadow>());

  helper->SetPosition(model.get(), {0, 1.2f, 0}, false);
  // The shadow plane follows the model's height with 0.03 added: y = 1.2 gives 1.23.
  EXPECT_FLOAT_EQ(model->GetComponent<PlaneShadow>()->height, 1.23f);
  EXPECT_FLOAT_EQ(model->position().y, 1.2f);
  helper->SetPosition(nullptr, {0, 1, 0}, false);  // ignored
}

TEST_F(NimblyUI3DHelperTest, AStateModelLoadsAwayFromViewThenMovesToItsPlacePlayingTheState) {
  plat::LiveRef<plat::SceneObject> model;
  helper->Load3DAniModel("guanyu", 0, "", "", "stand", {1, 2, 3}, {0, 0, 0}, {1, 1, 1},
                         [&](plat::SceneObject* m) { model = m; }, false);
  ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(model); }));
  // The callback comes once the model is already at its requested place, so no further stepping is
  // needed here.
  EXPECT_EQ(model->position(), (plat::Vec3{1, 2, 3}));
  AnimationBehaviour* ani = model->GetComponent<AnimationBehaviour>();
  ASSERT_TRUE(ani);
  EXPECT_TRUE(ani->IsPlaying(1));
  EXPECT_TRUE(ani->bPlaying());
  ASSERT_TRUE(ani->GetAniInfo(1));
  // The state "stand" of a job 1 character resolves to the clip job1_stand, which is also the name
  // the cache holds it under.
  EXPECT_EQ(ani->GetAniInfo(1)->aniName, "job1_stand");
  EXPECT_EQ(ani->GetAniInfo(1)->fxName, "fx_state_stand");
  EXPECT_TRUE(cache->IsCached("job1_stand"));
}

TEST_F(NimblyUI3DHelperTest, WeaponsGoToTheirHandsAndClearingKeepsWhatIsNoWeapon) {
  struct Case {
    int32_t hand;
    const char* weapon;
    const char* assist;
    Names right, left;
  };
  // Hand 0 puts the weapon right, 1 puts weapon and assist left, 2 splits them with the weapon
  // right. keepR and keepL are children of the pivots that are not weapons, so they must survive
  // the clearing.
  const std::vector<Case> cases = {
      {0, "sword", "", {"keepR", "mod_wep_sword"}, {"keepL"}},
      {1, "sword", "shield", {"keepR"}, {"keepL", "mod_wep_sword", "mod_wep_shield"}},
      {2, "sword", "shield", {"keepR", "mod_wep_sword"}, {"keepL", "mod_wep_shield"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hand);
    plat::SceneObject* m = LoadModel("guanyu", c.weapon, c.assist, c.hand);
    ASSERT_TRUE(m);
    EXPECT_EQ(ChildNames(m->FindDeep("PropR")), c.right);
    EXPECT_EQ(ChildNames(m->FindDeep("PropL")), c.left);
    helper->ClearWeapon(2, m);
    Step();
    EXPECT_EQ(ChildNames(m->FindDeep("PropR")), Names{"keepR"});
    EXPECT_EQ(ChildNames(m->FindDeep("PropL")), Names{"keepL"});
    plat::Destroy(m);
    Step();
  }
}

TEST_F(NimblyUI3DHelperTest, TheWeaponEffectFollowsOneFrameAfterTheWeapon) {
  plat::SceneObject* m = LoadModel("guanyu", "sword");
  ASSERT_TRUE(m);
  plat::SceneObject* sword = m->FindDeep("mod_wep_sword");
  ASSERT_TRUE(sword);
  // The effect is not there yet when the model's load returns, so it has to be waited for.
  ASSERT_TRUE(StepUntil([&] { return sword->FindDeep("fx_sword") != nullptr; }));
  EXPECT_TRUE(sword->FindDeep("fx_sword")->activeInHierarchy());
  EXPECT_EQ(sword->GetComponent<MatBinder>()->matFullName, "mat_sword");
}

TEST_F(NimblyUI3DHelperTest, AWeaponOnItsOwnStandsOnItsHolderTurning) {
  plat::SceneObject* holder = plat::SceneObject::Create("holder");
  helper->Load3DWeapon(holder, "sword", {0, 0.5f, 0}, {0, 0, 90}, {2, 2, 2}, true);
  ASSERT_TRUE(StepUntil([&] { return holder->FindDeep("mod_wep_sword") != nullptr; }));
  plat::SceneObject* w = holder->FindDeep("mod_wep_sword");
  EXPECT_EQ(holder->parent(), root3d);
  // The holder itself is placed at height 1.16; the offset passed in goes to the weapon's local
  // position instead.
  EXPECT_EQ(holder->position(), (plat::Vec3{0, 1.16f, 0}));
  EXPECT_EQ(w->localPosition(), (plat::Vec3{0, 0.5f, 0}));
  EXPECT_EQ(w->layer(), plat::Layers::NameToLayer("Weapon"));
  EXPECT_TRUE(holder->GetComponent<NimblyExclusiveWeaponRotate>());
  const float y0 = holder->localEulerAngles().y;
  Step(3);
  EXPECT_NE(holder->localEulerAngles().y, y0);

  plat::LiveRef<plat::SceneObject> equip;
  helper->Load3DEquip("shield", {4, 0, 0}, {0, 0, 0}, {1, 1, 1}, false);
  ASSERT_TRUE(StepUntil([&] { return root3d->FindDeep("mod_wep_shield") != nullptr; }));
  EXPECT_EQ(root3d->FindDeep("mod_wep_shield")->position(), (plat::Vec3{4, 0, 0}));
}

TEST_F(NimblyUI3DHelperTest, StarEffectsGoToTheirBonesAndEveryLoadCallsBack) {
  plat::SceneObject* m = LoadModel("guanyu");
  ASSERT_TRUE(m);
  int finished = 0;
  helper->LoadWuJiangFx(m, "guanyu", 3, "", [&] { ++finished; });
  ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
  // New effects are appended after the existing child bones, so the order of the names matters in
  // these lists.
  EXPECT_EQ(ChildNames(m->FindDeep("Bip01 Spine1")), (Names{"Bip01 Head", "fx_person_chest"}));
  EXPECT_EQ(ChildNames(m->FindDeep("Bip01 Spine")),
            (Names{"Bip01 Spine1", "Bip01 L Forearm", "Bip01 R Forearm", "fx_person_waist"}));
  EXPECT_TRUE(ChildNames(m->FindDeep("Bip01 Head")).empty());  // empty head column
  // The foot effect hangs on the model itself, not on a bone.
  EXPECT_EQ(ChildNames(m).back(), "fx_person_foot");

  // Showing again replaces the effects rather than adding to them.
  helper->ShowWuJiangFx(m, "guanyu", 3);
  Step();
  size_t chest = 0;
  // Effects already marked for destruction are skipped, so only the live one counts.
  m->ForEachDescendant([&](plat::SceneObject* o) { chest += o->name() == "fx_person_chest" && !o->destroyPending(); });
  EXPECT_EQ(chest, 1u);

  // No row for that star: nothing to load, and the caller is still called back, at once.
  helper->LoadWuJiangFx(m, "guanyu", 9, "", [&] { ++finished; });
  // No frame is stepped in between, so the callback must have run inside the call.
  EXPECT_EQ(finished, 2);
  helper->clearWuJiangFx(m);
  Step();
  size_t left = 0;
  m->ForEachDescendant([&](plat::SceneObject* o) { left += o->name().rfind("fx_person_", 0) == 0; });
  EXPECT_EQ(left, 0u);
  // A null model must be accepted; returning is all that is checked.
  helper->clearWuJiangFx(nullptr);
}

TEST_F(NimblyUI3DHelperTest, BadInputIsLoggedAndSkippedWhileTheOtherModelsStillShow) {
  // A model no bundle holds, a weapon whose model no bundle holds, a character without a row.
  std::vector<std::string> got;
  for (const char* who : {"ghost", "nobody", "zhangfei"}) {
    bool called = false;
    helper->DoLoad3DModel("", who, 0, "nobundle", "", {0, 0, 0}, {0, 0, 0}, {1, 1, 1}, false, {}, nullptr,
                          [&](plat::SceneObject* m) {
                            called = true;
                            got.push_back(m ? m->name() : "-");
                          },
                          false, false);
    ASSERT_TRUE(StepUntil([&] { return called; })) << who;
  }
  // A dash stands for a null model: failed loads still call back, so the loop goes on. The third
  // character shows although its weapon cannot load, with only keepR in its hand.
  EXPECT_EQ(got, (Names{"-", "-", "mod_job1_zhangfei"}));
  EXPECT_EQ(ChildNames(root3d), Names{"mod_job1_zhangfei"});
  EXPECT_TRUE(ChildNames(root3d->GetChild(0)->FindDeep("PropR")) == Names{"keepR"});
  // A weapon on a model without hand pivots.
  plat::SceneObject* flat = plat::SceneObject::Create("flat");
  bool ended = false;
  // The callback must come with null when the weapon has nowhere to go.
  helper->EquipWeapon(flat, 0, "sword", "", [&](plat::SceneObject* w) { ended = w == nullptr; }, true);
  ASSERT_TRUE(StepUntil([&] { return ended; }));
  EXPECT_TRUE(log().Contains("no hand pivot PropR on flat"));
  // Star effects on a model that is gone before they load.
  plat::SceneObject* m = LoadModel("guanyu");
  int finished = 0;
  helper->LoadWuJiangFx(m, "guanyu", 3, "", [&] { ++finished; });
  // Destroyed while the effects are still loading; the callback must come all the same, or a
  // caller waiting for it would never continue.
  plat::Destroy(m);
  ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
}

TEST_F(NimblyUI3DHelperTest, ARecycledModelShowsAgainWithoutLoadingAnything) {
  ASSERT_TRUE(LoadModel("guanyu", "sword"));
  helper->RecycleAll();
  Step();
  plat::BundleSystem& bundles = plat::BundleSystem::Get();
  // The counters run on across loads, so only the difference over the second load tells whether
  // the model and sword came from reuse.
  const uint64_t loads = bundles.assetLoads(), opens = bundles.fileOpens();
  ASSERT_TRUE(LoadModel("guanyu", "sword"));
  EXPECT_EQ(bundles.assetLoads() - loads, 0u);
  EXPECT_EQ(bundles.fileOpens() - opens, 0u);
  helper->Recycle3DModel("guanyu");
  Step();
  EXPECT_TRUE(ChildNames(root3d).empty());
}

}  // namespace
