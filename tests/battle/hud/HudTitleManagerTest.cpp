// Head titles over real units: the health bar's life cycle on real time, its ratio, its staying
// put until the unit has moved away, the name plate, and the clears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HudFixture.h"
#include "battle/hud/HudWuJiangTitle.h"
#include "battle/hud/NimblyHudBloodTitle.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyStarHelper.h"

namespace {

using plat::Value;

// Drives health bars and name plates through the real manager. Bar binds a title to a unit's scene
// object, Hit sends a change through UpdateValue under that same key, and Shown reads the
// resulting ratio from the slider. Time-outs are measured with RealNow because bars run on real
// time, and Walk moves units to test when a bar lets go of its place. A title sits in a holder
// object that the manager shows and hides, so visibility is checked on the holder.
class HudTitleManager : public HudTest {
 protected:
  // A black unit with its bar as the battle window makes it.
  HudTitle* Bar(Soldier*& unit, int64_t total, int64_t current, plat::Vec2 at = {0, 4}) {
    // The unit is handed back through the reference because the later calls need it as their key,
    // while the return value is the holder.
    unit = Unit("soldier_daobing", Camp::Black, at);
    if (!unit) return nullptr;
    return titles->CreateHudTitle(gameCam, unit->sceneObject(), kBar,
                                  {Value(total), Value(Soldier::CampType::Black), Value(current)},
                                  unit->Height() + 0.3f, NimblyHudTitleKind::Of<NimblyHudBloodTitle>());
  }
  // Gives null for a missing holder and also for one whose title is absent or of another kind.
  static NimblyHudBloodTitle* BloodOf(HudTitle* h) { return h ? dynamic_cast<NimblyHudBloodTitle*>(h->title.get()) : nullptr; }
  static float Shown(HudTitle* h) { return BloodOf(h)->blood->value(); }
  // The value is the life lost as a 64-bit integer; a negative one heals.
  void Hit(Soldier* u, int64_t lost) { titles->UpdateValue(u->sceneObject(), {Value(lost)}); }
  // Moves a unit across the road, on the ground and in the scene.
  static void Walk(Soldier* u, float dx) {
    // The position on the ground and the scene object move by the same dx, so the two stay in
    // step.
    u->pos = plat::Vec2{u->Pos().x + dx, u->Pos().y};
    u->sceneObject()->SetPosition(u->sceneObject()->position() + plat::Vec3{dx, 0, 0});
  }
};

TEST_F(HudTitleManager, ABarShowsOnAHitAndHidesAfterEightTenthsOfRealTimeAlsoWhilePaused) {
  Soldier* u = nullptr;
  HudTitle* bar = Bar(u, 1000, 1000);
  ASSERT_TRUE(bar && BloodOf(bar));
  plat::SceneObject* holder = bar->sceneObject();
  EXPECT_EQ(holder->parent(), titles->sceneObject());
  EXPECT_FALSE(holder->activeSelf()) << "hidden until the first hit";
  EXPECT_EQ(BloodOf(bar)->bloodSprite->spriteName(), "ui_zd_jindutiao02");
  Step(5);
  EXPECT_FALSE(holder->activeSelf());

  // The second pass runs with the game clock stopped, where the bar must still hide after 0.8 s of
  // real time.
  for (float scale : {1.0f, 0.0f}) {
    SCOPED_TRACE(scale);
    clock().SetTimeScale(scale);
    Hit(u, 100);
    const float hitAt = RealNow();
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_EQ(holder->localPosition().x, std::floor(holder->localPosition().x));
    ASSERT_TRUE(StepUntil([&] { return !holder->activeSelf(); }, 60));
    EXPECT_GT(RealNow() - hitAt, 0.8f);
    EXPECT_LE(RealNow() - hitAt, 0.8f + 1.0f / 30 + 1e-4f);
  }
  // Two hits of 100, one in each pass, leave 800 of 1000.
  EXPECT_FLOAT_EQ(Shown(bar), 0.8f);
  // a hit within the time renews it
  clock().SetTimeScale(1);
  Hit(u, 100);
  // Twenty frames are about 0.67 s, so the bar still shows when the second hit comes. Without a
  // renewal it would hide some 0.13 s later, well short of the 0.8 s checked below.
  Step(20);
  Hit(u, 100);
  const float renewed = RealNow();
  ASSERT_TRUE(StepUntil([&] { return !holder->activeSelf(); }, 60));
  EXPECT_GT(RealNow() - renewed, 0.8f);
}

// The ratio is the remaining life over the total, held at 0 from below: 1000 less two hits of 250
// gives 0.5, and 400 with a decrease of -300 gives 0.7. A total of 0 must give 0 and not the NaN
// of a division 0 / 0.
TEST_F(HudTitleManager, TheRatioFollowsHitsAndHealsAndNeverGoesBelowEmpty) {
  struct Case {
    const char* name;
    int64_t total, current;
    std::vector<int64_t> changes;
    float shown;
  } cases[] = {
      {"hits", 1000, 1000, {250, 250}, 0.5f},
      {"a heal is a negative decrease", 1000, 400, {-300}, 0.7f},
      {"more than is left empties it", 1000, 100, {5000}, 0},
      {"and it stays empty", 1000, 100, {5000, 10}, 0},
      {"64-bit lives", int64_t{1} << 40, int64_t{1} << 40, {int64_t{1} << 39}, 0.5f},
      {"a total of 0 shows an empty bar", 0, 0, {0}, 0},
  };
  float y = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Soldier* u = nullptr;
    HudTitle* bar = Bar(u, c.total, c.current, {0, y += 1});
    ASSERT_TRUE(bar);
    // No step follows the hits: the slider is set within the update itself.
    for (int64_t d : c.changes) Hit(u, d);
    EXPECT_FLOAT_EQ(Shown(bar), c.shown);
  }
}

TEST_F(HudTitleManager, ABarStaysWhereTheHitWasUntilItsUnitHasMovedTenHudUnits) {
  Soldier* u = nullptr;
  HudTitle* bar = Bar(u, 1000, 1000);
  ASSERT_TRUE(bar);
  plat::SceneObject* holder = bar->sceneObject();
  Hit(u, 10);
  const plat::Vec3 placed = holder->localPosition();
  bool visible = false;
  // CalcPos gives the place over the unit as it stands now. Right after a hit this equals the
  // bar's place, and later it shows how far the unit has gone.
  ASSERT_EQ(bar->CalcPos(visible), placed);
  EXPECT_TRUE(visible);
  // a small step: the bar neither follows nor hides
  Walk(u, 0.05f);
  Step(2);
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_EQ(holder->localPosition(), placed);
  // walking on until the screen position is 10 units away hides it
  int frames = 0;
  // The limit of 200 frames keeps a bar that never hides from looping forever.
  while (holder->activeSelf() && frames++ < 200) {
    Walk(u, 0.05f);
    Step();
    if (holder->activeSelf()) { EXPECT_EQ(holder->localPosition(), placed); }
  }
  ASSERT_FALSE(holder->activeSelf());
  // The loop would also end if the bar had merely timed out, so the distance is checked to show
  // that the unit really was 10 units away.
  EXPECT_GE(std::fabs(bar->CalcPos(visible).x - placed.x), 10.0f);
  // the next hit places it over the unit again
  Hit(u, 10);
  EXPECT_TRUE(holder->activeSelf());
  EXPECT_EQ(holder->localPosition(), bar->CalcPos(visible));
}

TEST_F(HudTitleManager, TheNamePlateShowsNameLevelAndTheFirstStarsAndNeverFollows) {
  Soldier* u = Unit("guanyu", Camp::Red, {0, 0});
  ASSERT_TRUE(u);
  HudTitle* plate = titles->CreateHudTitle(gameCam, u->sceneObject(), kPlate,
                                           {Value(std::string("关羽")), Value(int32_t{42}), Value(int32_t{3})},
                                           u->Height() + 0.3f, NimblyHudTitleKind::Of<HudWuJiangTitle>());
  ASSERT_TRUE(plate);
  auto* t = dynamic_cast<HudWuJiangTitle*>(plate->title.get());
  ASSERT_TRUE(t);
  EXPECT_EQ(t->playerName->text(), "关羽");
  EXPECT_EQ(t->level->text(), NimblyStarHelper::NimblyLevelFormat(42));
  ASSERT_EQ(t->stars.size(), 5u);
  // Three stars of five must light from the front, so the whole pattern is compared and not just
  // the number lit.
  std::vector<bool> lit;
  for (auto& s : t->stars) lit.push_back(s->activeSelf());
  EXPECT_EQ(lit, (std::vector<bool>{true, true, true, false, false}));

  titles->UpdateValue(u->sceneObject(), {});
  plat::SceneObject* holder = plate->sceneObject();
  const plat::Vec3 placed = holder->localPosition();
  Walk(u, 0.02f);
  Step(6);
  EXPECT_TRUE(holder->activeSelf()) << "no time-out";
  EXPECT_EQ(holder->localPosition(), placed);
}

// Takes a bar through a rejected update, the clear, and updates that come too late.
TEST_F(HudTitleManager, ClearEmptiesTheMapIntoThePoolAndLaterUpdatesAndBadValuesAreHarmless) {
  Soldier* u = nullptr;
  HudTitle* bar = Bar(u, 1000, 1000);
  ASSERT_TRUE(bar);
  Hit(u, 100);
  // a bar updated with a value of another type keeps its state and says why
  titles->UpdateValue(u->sceneObject(), {Value(int32_t{100})});
  // Only the first hit counts: 900 of 1000. Had the 32-bit value been converted, the bar would
  // show 0.8.
  EXPECT_FLOAT_EQ(Shown(bar), 0.9f);
  EXPECT_TRUE(log().Contains("head title values dropped"));
  // the end of the battle
  plat::LiveRef<plat::SceneObject> holder(bar->sceneObject());
  // Holder and title are pooled separately, so each is followed by its own reference, taken before
  // the clear.
  plat::LiveRef<plat::SceneObject> title(bar->title->sceneObject());
  titles->Clear();
  EXPECT_TRUE(titles->HudTextDict.empty());
  EXPECT_EQ(holder->parent(), world.cache->WarmUpRoot());
  EXPECT_EQ(title->parent(), world.cache->WarmUpRoot());
  EXPECT_EQ(holder->childCount(), 0u);
  // The unit is no longer in the map, so the update must find nothing and must not wake the pooled
  // holder.
  Hit(u, 100);
  EXPECT_FALSE(holder->activeSelf());
  EXPECT_EQ(titles->sceneObject()->childCount(), 0u);
  // a title template that is not cached leaves the holder hidden and harmless
  Soldier* other = Unit("soldier_daobing", Camp::Black, {3, 3});
  // The holder is made and bound although its title template is not cached, so a later hit reaches
  // a holder without a title.
  HudTitle* empty = titles->CreateHudTitle(gameCam, other->sceneObject(), "no_such_title", {},
                                           2, NimblyHudTitleKind::Of<NimblyHudBloodTitle>());
  ASSERT_TRUE(empty);
  Hit(other, 5);
  EXPECT_FALSE(empty->sceneObject()->activeSelf());
  titles->DestroyHudTitle(other->sceneObject());
  EXPECT_TRUE(titles->HudTextDict.empty());
}

}  // namespace
