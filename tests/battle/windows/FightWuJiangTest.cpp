// The general card on real units of the battle director over the packed sample content: cards made
// from the item template, bound to a general whose main skill is a rage skill, stepped in simulated
// time. Readiness, taps (the card's forwarder and the unit's tap, event 131), auto-release in the
// readiness frame, the life bar, the grade marks, the prologue's time freeze and the review build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/SoldierSkill.h"
#include "battle/hud/NimblyFightWuJiang.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Slider.h"
#include "resources/ObjectCache.h"
#include "ui/OverlayDelegate.h"
#include "ui/UI3DFX.h"
#include "ui/UIEvent.h"
#include "ui/WidgetContainers.h"

namespace {

using Card = ::NimblyFightWuJiang;

// The skill triggers on rage with a threshold of 100, so the cases below use 50 for a skill that
// is not ready and 100 for one that is.
std::shared_ptr<SkillData> RageSkill() {
  auto s = std::make_shared<SkillData>();
  s->name = "wusheng";
  s->triggerType = SkillData::TRIGGER_QI;
  s->triggerVal = 100;
  return s;
}

// An effect slot asked to play (loading, waiting or playing).
bool Started(const UI3DFX* fx) { return fx && (fx->isPlayed || fx->IsPlaying() || fx->RunningRoutineCount() > 0); }

// The fixture has the same name as the card class and hides it inside this namespace. The card is
// therefore reached through the alias Card, which was declared beforehand with the global
// qualifier; an unqualified NimblyFightWuJiang here means the fixture.
class NimblyFightWuJiang : public BattleTest {
 protected:
  // A failed ASSERT in the base SetUp returns from that function only, so the check is needed to
  // stop here as well. The item template must be in the cache before the first case, because
  // CardFor creates its object from the cache.
  void SetUp() override {
    BattleTest::SetUp();
    if (HasFatalFailure()) return;
    // The item's forwarder and effect slots, as start-up registers them.
    RegisterWidgetContainers();
    RegisterUi3DFxComponents();
    std::string why;
    ASSERT_TRUE(world.CacheAssets({Card::kAssetName}, &why)) << why;
    world.bus->Subscribe(MsgDef::Notify_IfCanUseMainSkill, MsgAction(this, &NimblyFightWuJiang::OnCanUse));
    world.bus->Subscribe(MsgDef::Notify_PrologueSkillReady, MsgAction(this, &NimblyFightWuJiang::OnReady));
    world.bus->Subscribe(MsgDef::Notify_PrologueSkillReleased, MsgAction(this, &NimblyFightWuJiang::OnReleased));
  }
  // The handlers are bound to this fixture object, so they leave the bus before the base takes the
  // world down. The seams and overlay hooks go as well, since cases fill them with lambdas that
  // capture their own locals.
  void TearDown() override {
    world.bus->Unsubscribe(MsgDef::Notify_IfCanUseMainSkill, MsgAction(this, &NimblyFightWuJiang::OnCanUse));
    world.bus->Unsubscribe(MsgDef::Notify_PrologueSkillReady, MsgAction(this, &NimblyFightWuJiang::OnReady));
    world.bus->Unsubscribe(MsgDef::Notify_PrologueSkillReleased, MsgAction(this, &NimblyFightWuJiang::OnReleased));
    OverlayDelegate::Reset();
    Card::ResetSeams();
    BattleTest::TearDown();
  }
  void OnCanUse(const plat::Value& v) { canUse.push_back(v.AsArray().at(1).AsBool()); }
  void OnReady(const plat::Value&) { ++readies; }
  void OnReleased(const plat::Value&) { ++releases; }

  // A general of the player's side (the sample general's definition under that name) with a rage
  // main skill (rage lq), and an enemy 30 ahead.
  Soldier* General(float lq, const std::string& name = "guanyu") {
    // The director's definition is copied before it is changed, so the shared one stays as loaded.
    // The skill list is replaced by the rage skill alone, which makes index 0 the main skill. A
    // different name keeps the same figures and changes only which general the card takes the unit
    // for.
    std::shared_ptr<WarriorData> base = director->GetWarriorData("guanyu");
    EXPECT_TRUE(base);
    if (!base) return nullptr;
    WarriorData red = *base;
    red.warriorName = name;
    red.flag = WarriorData::FLAG_WUJIANG;
    red.skill = {RageSkill()};
    red.mainSkillId = 0;
    red.lq = lq;
    red.data.life = 1000;
    red.data.totalLife = 1000;
    std::vector<Soldier*> u = Field()
                                  .Mode(Mode::PVE)
                                  .Road(10)
                                  .Unit(Camp::Red, red, {0, 0})
                                  .Unit(Camp::Black, "soldier_daobing", {0, 30})
                                  .Build();
    return u.empty() ? nullptr : u[0];
  }
  // A card from the item template bound to the unit and reset, as the battle window makes one.
  Card* CardFor(Soldier* unit, bool autoRelease = false, bool prologue = false) {
    // The id, the prologue mark and the auto-release choice are set before NimblyInit binds the
    // unit and NimblyReset starts the card, so the card has them from its first frame.
    plat::SceneObject* icon = world.cache->CreateObject(Card::kAssetName, true, nullptr);
    EXPECT_TRUE(icon);
    if (!icon) return nullptr;
    auto* card = icon->AddComponent<Card>();
    card->wujiangId = unit->sceneObject()->name();
    card->NimblyIsPrologue = prologue;
    card->NimblyAutoRelease(autoRelease);
    card->NimblyInit(unit->sceneObject());
    card->NimblyReset();
    return card;
  }
  static int32_t Releases(Soldier* u) { return u->skills->MainSkill()->releaseCnt; }

  std::vector<bool> canUse;
  int readies = 0, releases = 0;
};

TEST_F(NimblyFightWuJiang, AutoReleaseFiresInTheReadinessFrameWithoutTheReadyOrTapEffects) {
  for (bool autoRelease : {true, false}) {
    SCOPED_TRACE(autoRelease ? "auto-release" : "waits for a tap");
    canUse.clear();
    Soldier* u = General(0);
    ASSERT_TRUE(u);
    Card* card = CardFor(u, autoRelease);
    ASSERT_TRUE(card);
    Step(3);
    EXPECT_FALSE(u->IsMainSkillReady());
    EXPECT_FLOAT_EQ(card->nuqi->value(), 0);
    // The unit reports readiness at once, but the card notices it in the step that follows. With
    // auto-release the rage bar is already back at 0 after that single step. The release count
    // comes later, hence the wait of up to 300 steps.
    u->SetMainQ(100);
    ASSERT_TRUE(u->IsMainSkillReady());
    Step();
    if (autoRelease) {
      EXPECT_TRUE(canUse.empty()) << "no tap-now effect";
      EXPECT_FALSE(Started(card->skillCanUsedFX.get())) << "no ready effect";
      EXPECT_FLOAT_EQ(card->nuqi->value(), 0) << "released in that frame";
      EXPECT_TRUE(StepUntil([&] { return Releases(u) == 1; }, 300));
    } else {
      EXPECT_EQ(canUse, std::vector<bool>{true});
      EXPECT_TRUE(Started(card->skillCanUsedFX.get()));
      EXPECT_FLOAT_EQ(card->nuqi->value(), 1);
      Step(30);
      EXPECT_EQ(Releases(u), 0) << "waits for the tap";
      EXPECT_EQ(canUse, std::vector<bool>{true}) << "the tap-now effect starts once";
    }
  }
}

// A tap on a ready skill gives two events within the call: true, because the tap itself makes the
// card notice the readiness, then false for the release. The events are compared before any step,
// so the card's own watcher cannot have produced them. The 30 steps at the end would expose a
// second release.
TEST_F(NimblyFightWuJiang, ATapReleasesOnlyAReadySkillOfAFightingCardWithoutAutoRelease) {
  // The rage is raised and the tap comes in the same frame, before the card's watcher sees it.
  struct Case {
    const char* what;
    float qi;
    bool autoRelease;
    bool stop;
    bool byUnit;  // the unit's tap on the field (event 131) instead of the card's
    std::vector<bool> canUse;
    int32_t releases;
  } cases[] = {
      {"ready: the card's tap", 100, false, false, false, {true, false}, 1},
      {"ready: the unit's tap", 100, false, false, true, {true, false}, 1},
      {"not ready", 50, false, false, false, {}, 0},
      {"stopped", 100, false, true, false, {}, 0},
      {"auto-release: the tap is ignored and the card releases by itself", 100, true, false, false, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Soldier* u = General(0);
    ASSERT_TRUE(u);
    Card* card = CardFor(u, c.autoRelease);
    ASSERT_TRUE(card);
    Step(2);
    if (c.stop) card->NimblyStop();
    canUse.clear();
    u->SetMainQ(c.qi);
    if (c.byUnit)
      world.bus->Broadcast(MsgDef::Notify_ClickWujiang, plat::Value(u->sceneObject()));
    else
      card->clickWrapper->OnClick();
    EXPECT_EQ(canUse, c.canUse);
    if (c.releases > 0) {
      EXPECT_TRUE(StepUntil([&] { return Releases(u) == c.releases; }, 300));
    }
    Step(30);
    EXPECT_EQ(Releases(u), c.releases);
  }
}

TEST_F(NimblyFightWuJiang, TheLifeBarFollowsDamageAndHealingAndAnEmptyBarStopsTheCard) {
  Soldier* u = General(0);
  ASSERT_TRUE(u);
  Card* card = CardFor(u);
  ASSERT_TRUE(card);
  // The cases build on one another and must stay in this order. Of 1000 life, 300 damage leaves
  // 0.7 and healing 200 gives 0.9. The blow of 5000 stops at zero and does not go negative, which
  // is why healing 100 then shows 0.1. The card stays stopped all the same.
  struct Case {
    const char* what;
    int64_t amount;
    float bar;
    bool stopped;
  } cases[] = {
      {"damage", 300, 0.7f, false},
      {"healing raises the bar", -200, 0.9f, false},
      {"more than the life left", 5000, 0, true},
      {"healing does not lift the card back into the fight", -100, 0.1f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    card->NimblyDecreaseBlood(c.amount);
    EXPECT_NEAR(card->bloodBar->value(), c.bar, 1e-6);
    EXPECT_EQ(card->stopped, c.stopped);
  }
  // A unit without total life shows an empty bar rather than dividing by zero.
  u->fightData->totalLife = 0;
  u->fightData->life = 0;
  Card* empty = CardFor(u);
  ASSERT_TRUE(empty);
  EXPECT_FLOAT_EQ(empty->bloodBar->value(), 0);
}

TEST_F(NimblyFightWuJiang, GradeMarksShowOnlyForGeneralsWhoseRowAsksForThemAndFollowEveryGradeEvent) {
  // Both units are copies of one definition and differ in name alone, so the name must be what
  // selects the row that asks for the marks. The grade event carries the grade reached and not an
  // increase: 1 after 2 switches the second mark off again.
  Card* fire = CardFor(General(0, "zhangfei"));
  Card* plain = CardFor(General(0, "guanyu"));
  ASSERT_TRUE(fire && plain);
  EXPECT_TRUE(fire->fireObj->activeSelf());
  EXPECT_FALSE(plain->fireObj->activeSelf());
  auto marks = [fire] { return std::vector<bool>{fire->fires[0]->activeSelf(), fire->fires[1]->activeSelf()}; };
  EXPECT_EQ(marks(), (std::vector<bool>{false, false}));
  world.bus->Broadcast(MsgDef::Notify_GradeUp, plat::Value(int32_t{2}));
  EXPECT_EQ(marks(), (std::vector<bool>{true, true}));
  world.bus->Broadcast(MsgDef::Notify_GradeUp, plat::Value(int32_t{1}));
  EXPECT_EQ(marks(), (std::vector<bool>{true, false}));
  world.bus->Broadcast(MsgDef::Notify_GradeClear, plat::Value());
  EXPECT_EQ(marks(), (std::vector<bool>{false, false}));
  EXPECT_FALSE(plain->fireObj->activeSelf());
}

TEST_F(NimblyFightWuJiang, InThePrologueReadinessFreezesTimeUntilTheTapWhichRestoresTheEarlierScale) {
  int directorTold = 0;
  Card::seams().releaseMainSkill = [&directorTold] { ++directorTold; };
  plat::Clock& clock = engine().clock();
  // The scale is set to 0.5 and not left at its usual 1, so the tap has to restore the saved value
  // and not simply write 1. The general starts with full rage, so the freeze comes within the
  // first two steps; the steps after it still run frames while the scale is 0.
  clock.SetTimeScale(0.5f);
  Soldier* u = General(100);
  ASSERT_TRUE(u);
  Card* card = CardFor(u, false, true);
  ASSERT_TRUE(card);
  Step(2);
  EXPECT_EQ(clock.timeScale(), 0);
  EXPECT_EQ(readies, 1);
  EXPECT_FLOAT_EQ(card->timeScale, 0.5f);
  Step(10);
  EXPECT_EQ(readies, 1) << "once per readiness";
  card->clickWrapper->OnClick();
  EXPECT_EQ(clock.timeScale(), 0.5f);
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(directorTold, 1);
  EXPECT_TRUE(StepUntil([&] { return Releases(u) == 1; }, 300));
}

TEST_F(NimblyFightWuJiang, AReviewBuildNeverShowsTheInterruptEffect) {
  for (bool review : {false, true}) {
    SCOPED_TRACE(review ? "review build" : "ordinary build");
    // The hook is set before the card is made, since the effect's visibility is read straight
    // after creation without a step. The ordinary build runs as the counterpart, so an effect that
    // is hidden in every build would fail.
    OverlayDelegate::IsPlatformSubmit = [review] { return review; };
    Card* card = CardFor(General(0));
    ASSERT_TRUE(card);
    EXPECT_EQ(card->interruptFX->sceneObject()->activeSelf(), !review);
  }
}

}  // namespace
