// The preparation hints of main skills: the kind and the decal each scope and shape gets (and the
// shapes that get none), the single-target marker, the static collider's strip that turns with its
// unit against the global rectangle turned for the backward camp, the highlight following the
// shape's own circle test at its edge, and a main skill's preparation showing its hint and hiding it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/SkillColliderNew.h"
#include "battle/SkillScopeHint.h"
#include "battle/SoldierSkill.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

namespace {

using Skill = Soldier::Skill;
using Hint = Skill::ScopeHint;

// Skills are built from hand-made data, and their hints are judged by the decal's name, scale,
// place and active flag and by the soldiers in the director's highlight list. Creating a skill
// also creates its hint with the decal switched off; HintScope shows and places it, StopHint hides
// it, and Recycle gives it up. Most tests make these calls themselves, while the last one lets a
// general's main skill drive them. Units returns the caster at index 0, so the soldiers listed in
// a test start at index 1.
std::shared_ptr<SkillData> Data(int32_t scope, int32_t boxType = 0, std::vector<float> params = {}) {
  auto d = std::make_shared<SkillData>();
  d->name = "hint";
  d->triggerType = SkillData::TRIGGER_QI;
  d->triggerVal = 100;
  d->scopeType = scope;
  d->lockType = SkillData::LOCK_NOW_TARGET;
  d->damFactor = 1;
  d->effectDist = 10;
  // With kind 0 no area record is attached, which suits the scopes that do not read one.
  if (boxType != 0) {
    d->paramBoxData = std::make_shared<ParamBoxData>();
    d->paramBoxData->type = boxType;
    d->paramBoxData->param = std::move(params);
  }
  return d;
}

// Within these tests the bare name means this fixture; the hint type of the same name is reached
// through the alias Hint.
class ScopeHint : public BattleTest {
 protected:
  // Skill 0 of the unit with a preparation hint.
  static std::shared_ptr<Skill> SkillOf(Soldier* owner, const std::shared_ptr<SkillData>& d) {
    // The last argument asks for the preparation hint; with false the skill has none, as the end
    // of the first test checks.
    return std::make_shared<Skill>(owner, SkillData::Create(*d), 0, true);
  }
  // Searches by identity in the director's list, so it tells who is highlighted now, not which
  // hint did it.
  bool Lit(const Soldier* s) const {
    const auto& h = director->SkillHighlight().highlighted;
    return std::any_of(h.begin(), h.end(), [s](const plat::LiveRef<Soldier>& r) { return r.get() == s; });
  }
  static void ExpectVec(plat::Vec3 got, plat::Vec3 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
  }
  // A skill collider object like the content's: a box trigger with the collider component.
  static ISkillCollider* BoxVolume(plat::Vec3 center, plat::Vec3 size) {
    plat::SceneObject* o = plat::SceneObject::Create("skill_volume");
    auto* box = o->AddComponent<plat::BoxCollider>();
    box->isTrigger = true;
    box->center = center;
    box->size = size;
    return o->AddComponent<SkillColliderNew>();
  }
};

TEST_F(ScopeHint, EachScopeAndShapeGetsItsKindAndDecal) {
  std::vector<Soldier*> u = Units({});
  ASSERT_TRUE(u[0]);
  struct Case {
    const char* what;
    std::shared_ptr<SkillData> data;
    const char* decal;  // empty: none
    // x is the width and z the length on the ground. Full and half circles take the diameter, so
    // radius 3 gives 6 by 6, while the quarter decal takes the radius, so 4 gives 4 by 4. Boxes
    // {6, 2} come out 2 wide and 6 long.
    plat::Vec3 scale;
    const char* logged;  // empty: nothing logged
  } cases[] = {
      {"circle", Data(SkillData::SCOPE_PARAM_BOX_LOCAL, ParamBoxData::TYPE_CIRCLE, {3}), "sh_yuan", {6, 1, 6}, ""},
      {"sector of 90", Data(SkillData::SCOPE_PARAM_BOX_LOCAL, ParamBoxData::TYPE_SECTOR, {90, 0, 4}), "sh_sanxing90",
       {4, 1, 4}, ""},
      {"sector of 180", Data(SkillData::SCOPE_PARAM_BOX_WORLD, ParamBoxData::TYPE_SECTOR, {180, 1, 4}), "sh_banyuan",
       {8, 1, 8}, ""},
      {"sector of 120", Data(SkillData::SCOPE_PARAM_BOX_LOCAL, ParamBoxData::TYPE_SECTOR, {120, 0, 4}), "", {},
       "Unsupported degree 120 for hint"},
      {"box of a local skill: a strip", Data(SkillData::SCOPE_PARAM_BOX_LOCAL, ParamBoxData::TYPE_AABB, {6, 2}),
       "sh_zhixian", {2, 1, 6}, ""},
      {"rectangle of a world skill", Data(SkillData::SCOPE_PARAM_BOX_WORLD, ParamBoxData::TYPE_RECT, {6, 2}), "sh_juxing",
       {2, 1, 6}, ""},
      {"half circle", Data(SkillData::SCOPE_PARAM_BOX_LOCAL, ParamBoxData::TYPE_SEMICIRCLE, {3}), "sh_banyuan",
       {6, 1, 6}, ""},
      {"quarter circle", Data(SkillData::SCOPE_PARAM_BOX_LOCAL, ParamBoxData::TYPE_SECTOR90, {3}), "sh_sanxing90",
       {3, 1, 3}, ""},
      {"a box without parameters", Data(SkillData::SCOPE_PARAM_BOX_LOCAL, ParamBoxData::TYPE_RECT, {}), "", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Cleared for each case, so a message from an earlier one cannot satisfy the check below.
    log().Clear();
    auto sk = SkillOf(u[0], c.data);
    // The hint object exists even for a shape without a decal; only its decal and tester are then
    // missing.
    auto* hint = dynamic_cast<Skill::HintParamBox*>(sk->prepareHint.get());
    ASSERT_TRUE(hint);
    plat::SceneObject* g = hint->groundScope.get();
    if (*c.decal) {
      ASSERT_TRUE(g);
      EXPECT_NE(g->name().find(c.decal), std::string::npos) << g->name();
      // A new hint is not yet visible; showing it is left to HintScope.
      EXPECT_FALSE(g->activeSelf());
      ExpectVec(g->localScale(), c.scale, "scale");
      EXPECT_TRUE(hint->tester);
    } else {
      EXPECT_FALSE(g);
      EXPECT_FALSE(hint->tester) << "no shape: nobody is highlighted";
    }
    if (*c.logged) { EXPECT_TRUE(log().Contains(c.logged)) << c.logged; }
    sk->Recycle();
  }

  // The kinds of the other scopes.
  auto single = SkillOf(u[0], Data(SkillData::SCOPE_SINGLE));
  EXPECT_TRUE(dynamic_cast<Skill::HintOne*>(single->prepareHint.get()));
  auto trace = SkillOf(u[0], Data(SkillData::SCOPE_FLY_SINGLE_TRACE));
  EXPECT_TRUE(dynamic_cast<Skill::HintOne*>(trace->prepareHint.get()));
  auto all = SkillOf(u[0], Data(SkillData::SCOPE_ALL));
  EXPECT_TRUE(dynamic_cast<Skill::HintAllEnemy*>(all->prepareHint.get()));
  auto weapon = SkillOf(u[0], Data(SkillData::SCOPE_MELEE_WEAPON_BOX));
  EXPECT_TRUE(dynamic_cast<Skill::HintWeaponBox*>(weapon->prepareHint.get()));
  // With no scope the hint kind comes from the enbuffs; the same data without them, further down,
  // gives no hint and logs an error.
  auto enbuffing = Data(SkillData::SCOPE_NONE);
  enbuffing->enbuffs = {SkillData::ENBUFF_TARGET_ME, SkillData::BuffIds::incAtk, 100, 1000};
  // The temporary skill lives to the end of the statement, which keeps the raw hint pointer valid
  // during the cast.
  EXPECT_TRUE(dynamic_cast<Skill::HintEnbuff*>(SkillOf(u[0], enbuffing)->prepareHint.get()));
  log().Clear();
  EXPECT_FALSE(SkillOf(u[0], Data(SkillData::SCOPE_NONE))->prepareHint);
  EXPECT_TRUE(log().Contains("skill setting is wrong. it's neither dam & debuff skill, nor enbuffs."));
  // Built by hand on a skill of single scope, which has no area to show: the constructor logs this
  // and leaves the decal empty. The test owns this object and deletes it while the skill still
  // exists.
  auto* notBox = new Skill::HintParamBox(single.get());
  EXPECT_FALSE(notBox->groundScope.get());
  EXPECT_TRUE(log().Contains("HintParamBox can only support ParamBox type  rather than 1"));
  delete notBox;
  // Without a hint asked for, none.
  EXPECT_FALSE(std::make_shared<Skill>(u[0], SkillData::Create(*Data(SkillData::SCOPE_ALL)), 0, false)->prepareHint);
}

TEST_F(ScopeHint, ASingleTargetSkillMarksOnlyItsTargetAndWithoutOneNothing) {
  std::vector<Soldier*> u = Units({{Camp::Black, {0, 3}}, {Camp::Black, {1, 3}}});
  auto sk = SkillOf(u[0], Data(SkillData::SCOPE_SINGLE));
  auto* hint = dynamic_cast<Skill::HintOne*>(sk->prepareHint.get());
  ASSERT_TRUE(hint && hint->bodyAim.get());
  plat::SceneObject* aim = hint->bodyAim.get();
  EXPECT_FALSE(aim->activeSelf());
  // Neither a target nor a position: the marker stays off and nobody is highlighted.
  hint->HintScope(nullptr, {Skill::kNoPos, Skill::kNoPos});
  EXPECT_FALSE(aim->activeSelf());
  EXPECT_TRUE(director->SkillHighlight().highlighted.empty());

  // The second enemy is aimed at although the first is nearer (3 against about 3.16), so the mark
  // must follow the target it is given and not the distance.
  hint->HintScope(u[2], u[2]->pos);
  EXPECT_TRUE(aim->activeSelf());
  ASSERT_TRUE(u[2]->Top());
  // Being a child of the target's top node, the marker moves along with the soldier.
  EXPECT_EQ(aim->parent(), u[2]->Top());
  EXPECT_TRUE(Lit(u[2]));
  EXPECT_FALSE(Lit(u[1]));
  hint->StopHint();
  EXPECT_FALSE(aim->activeSelf());
  EXPECT_TRUE(Lit(u[2])) << "the level's highlight clears it, not the hint";
  // Taken before Recycle, because the hint is gone afterwards and only a live reference can tell a
  // returned marker from a destroyed one.
  plat::LiveRef<plat::SceneObject> given(aim);
  sk->Recycle();
  EXPECT_FALSE(sk->prepareHint);
  ASSERT_TRUE(given) << "back in the cache, not destroyed";
  // It must leave the soldier's node, or it would share that soldier's fate while lying in the
  // cache.
  EXPECT_NE(given->parent(), u[2]->Top());
}

TEST_F(ScopeHint, TheLocalStripTurnsWithItsUnitAndTheGlobalRectangleIsTurnedForTheBackwardCamp) {
  // A red caster at the origin turned to face +x; a strip 2 wide and 6 long centred 3 ahead.
  std::vector<Soldier*> u = Units({{Camp::Black, {3, 0}}, {Camp::Black, {0, 3}}, {Camp::Black, {20, 20}}});
  Soldier* caster = u[0];
  caster->sceneObject()->SetRotation(plat::Quat::LookRotation({1, 0, 0}));
  auto sk = SkillOf(caster, Data(SkillData::SCOPE_STATIC_COLLIDER_BOX));
  sk->skillCollider = BoxVolume({0, 0, 3}, {2, 1, 6});
  // This flag picks the kind of decal, a strip when false and a rectangle when true, so it is set
  // before the hint is created.
  sk->isSCGlobal = false;
  // The skill's own hint was made in its constructor, before the collider was assigned, so a
  // second one is created here from the finished skill.
  std::shared_ptr<Hint> local = Hint::Create(sk.get());
  auto* strip = dynamic_cast<Skill::HintStaticColliderBox*>(local.get());
  ASSERT_TRUE(strip && strip->groundScope.get());
  plat::SceneObject* g = strip->groundScope.get();
  EXPECT_NE(g->name().find("sh_zhixian"), std::string::npos);
  // Neither target nor aim point is needed, since the strip takes its place from the unit.
  strip->HintScope(nullptr, {Skill::kNoPos, Skill::kNoPos});
  EXPECT_TRUE(g->activeSelf());
  ExpectVec(g->position(), {3, Hint::GROUND_Y, 0}, "the centre turned with the unit");
  EXPECT_LT(plat::Quat::Angle(g->rotation(), caster->sceneObject()->rotation()), 0.01f);
  // Turned to +x, the strip covers x 0 to 6 and z -1 to 1. The enemy at (3, 0) stands at its
  // centre, and the one at (0, 3) is 2 away from its side.
  EXPECT_TRUE(Lit(u[1])) << "ahead of the turned unit";
  EXPECT_FALSE(Lit(u[2])) << "where the unturned centre would be";
  EXPECT_FALSE(Lit(u[3]));
  strip->StopHint();
  EXPECT_FALSE(g->activeSelf());
  // This hint belongs to the test and not to the skill, so the test recycles it itself.
  strip->Recycle();

  // Global: a rectangle at the aim point, not turned for Red and turned 180 degrees for Black.
  std::vector<Soldier*> black = Field().Mode(Mode::PVE).Road(40).Begin(false).Unit(Camp::Black, "soldier_daobing", {0, 10}).Build();
  ASSERT_TRUE(black[0]);
  for (Soldier* owner : {caster, black[0]}) {
    SCOPED_TRACE(owner == caster ? "red" : "black");
    auto gs = SkillOf(owner, Data(SkillData::SCOPE_STATIC_COLLIDER_BOX));
    gs->skillCollider = BoxVolume({0, 0, 0}, {2, 1, 6});
    gs->isSCGlobal = true;
    std::shared_ptr<Hint> h = Hint::Create(gs.get());
    ASSERT_TRUE(h && h->groundScope.get());
    plat::SceneObject* rect = h->groundScope.get();
    EXPECT_NE(rect->name().find("sh_juxing"), std::string::npos);
    h->HintScope(nullptr, {5, 7});
    ExpectVec(rect->position(), {5, Hint::GROUND_Y, 7}, "at the aim point");
    // The red caster still faces +x from the first half, so an identity rotation also proves that
    // the rectangle ignores its unit's facing.
    const plat::Quat want = owner == caster ? plat::Quat::Identity() : plat::Quat::AngleAxis(180, plat::Vec3::Up());
    EXPECT_LT(plat::Quat::Angle(rect->rotation(), want), 0.01f);
    h->Recycle();
  }
}

TEST_F(ScopeHint, TheHighlightFollowsTheShapesCircleTestAtItsEdge) {
  // A circle of 3 around the red caster at the origin; enemies of body radius r along +x.
  std::vector<Spot> spots;
  // The reach is 3 + 0.5 = 3.5. Both 3.5 and 0.5 are exact in binary, so the third enemy really
  // sits on the edge, with 3.49 and 3.51 just to either side.
  const float xs[] = {2.0f, 3.49f, 3.5f, 3.51f, 5.0f};
  for (float x : xs) spots.push_back({Camp::Black, {x, 0}});
  std::vector<Soldier*> u = Units(spots);
  auto sk = SkillOf(u[0], Data(SkillData::SCOPE_PARAM_BOX_LOCAL, ParamBoxData::TYPE_CIRCLE, {3}));
  Hint* hint = sk->prepareHint.get();
  ASSERT_TRUE(hint && hint->tester);
  // Replaces the radius the units were built with, before HintScope decides whom to highlight.
  for (size_t i = 1; i < u.size(); ++i) u[i]->bodyRadius = 0.5f;
  hint->HintScope(nullptr, {Skill::kNoPos, Skill::kNoPos});
  int lit = 0;
  for (size_t i = 1; i < u.size(); ++i) {
    // Soldier i stands at xs[i - 1], because index 0 is the caster.
    SCOPED_TRACE(xs[i - 1]);
    // The expectation comes from the hint's own shape, so this loop only proves agreement; the
    // count after it pins the result to numbers.
    const bool inside = hint->tester->IsCircleInterBox(u[i]->pos, u[i]->bodyRadius);
    EXPECT_EQ(Lit(u[i]), inside);
    lit += inside;
  }
  EXPECT_EQ(lit, 2) << "2 and 3.49 reach the circle; a body touching it exactly does not";
  EXPECT_FALSE(Lit(u[0])) << "the caster is no enemy";
}

TEST_F(ScopeHint, AMainSkillsPreparationShowsItsHintAndHidesItAfterwards) {
  auto main = Data(SkillData::SCOPE_PARAM_BOX_LOCAL, ParamBoxData::TYPE_CIRCLE, {4});
  // Gives the preparation a length, so there are frames in which the hint can be seen.
  main->prepareSec = 0.5f;
  WarriorData wd = Definition("guanyu", WarriorData::FLAG_WUJIANG);
  wd.skill = {main};
  wd.mainSkillId = 0;
  // Starting at the skill's trigger value of 100 lets the release below succeed without any
  // fighting first.
  wd.lq = main->triggerVal;
  wd.data.life = wd.data.totalLife = 100000;
  std::vector<Soldier*> u = Field()
                                .Mode(Mode::PVE)
                                .Road(20)
                                .Unit(Camp::Red, wd, {0, 0})
                                .Unit(Camp::Black, "soldier_daobing", {0, 3})
                                .Unit(Camp::Black, "soldier_daobing", {0, 15})
                                .Build();
  ASSERT_TRUE(u[0] && u[1] && u[2]);
  Skill* sk = u[0]->skills->MainSkill();
  ASSERT_TRUE(sk && sk->prepareHint);
  // The reference outlasts the skill and its hint, which are not touched again once the skills are
  // cleared.
  plat::LiveRef<plat::SceneObject> decal(sk->prepareHint->groundScope.get());
  ASSERT_TRUE(decal);
  ASSERT_TRUE(u[0]->TryReleaseMainSkill());
  // The release does not have to start the preparation in the same frame, so up to 30 frames are
  // allowed for it.
  ASSERT_TRUE(StepUntil([&] { return sk->isPreparing; }, 30));
  EXPECT_TRUE(decal->activeSelf());
  EXPECT_NEAR(decal->position().x, u[0]->pos.x, 1e-4f);
  // The unit's position is a ground plane pair, whose y is the z of the world.
  EXPECT_NEAR(decal->position().z, u[0]->pos.y, 1e-4f);
  // With a radius of 4 around the general, the enemy placed 3 away is inside and the one placed 15
  // away is not.
  EXPECT_TRUE(Lit(u[1]));
  EXPECT_FALSE(Lit(u[2]));
  ASSERT_TRUE(StepUntil([&] { return !sk->isPreparing; }, 120));
  EXPECT_FALSE(decal->activeSelf());
  // Recycling the unit's skills gives the decal back to the cache: it is no longer the hint's.
  u[0]->skills->Clear();
  // Still alive after the skills are cleared, so it was returned and not destroyed.
  EXPECT_TRUE(decal);
  EXPECT_FALSE(decal->activeSelf());
}

}  // namespace
