// The floating combat texts over real units: the release queue, the curves, the content of each
// kind, expiry by time and by movement, the frozen clock, the clears and the pools.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "HudFixture.h"
#include "core/SysDelegate.h"
#include "platform/assets/BundleSystem.h"
#include "platform/widgets/BoxedColor.h"
#include "platform/widgets/Dump.h"
#include "resources/Localization.h"

namespace {

using plat::Value;
using Type = FightHUDInfoType;

// Runs the floating combat texts through the real manager, one engine step at a time. A text goes
// in through showFightHUDText, NimblyShowText, DecHp or NimblyAddText, waits in its target's
// emitter (waitQueue) and is live (mList) after a later step, so the tests queue, call
// StepUntilLive and then inspect Live(e, i). An emitter has to be bound to a target first, which
// Unit does for soldiers. Cases that share an emitter clear it before queueing, so index 0 is the
// case's own text. In this namespace the plain name HUDTextManager means the suite; the manager is
// reached through texts.
class HUDTextManager : public HudTest {
 protected:
  // Steps one frame at a time until the emitter has n live texts; the game time then, or -1.
  float StepUntilLive(NimblyHUDText* e, int32_t n, int maxFrames = 60) {
    // The count is read after a step, so at least one frame passes even if n texts are live
    // already; the returned time is that of the frame in which the count was first seen.
    for (int i = 0; i < maxFrames; ++i) {
      Step();
      if (e->NimblyactiveCnt() >= n) return Now();
    }
    // Game time is never negative, so callers tell a time-out from a release with ASSERT_GE(...,
    // 0).
    return -1;
  }
  // The ten values FightHUDInfo builds, with one element replaced.
  static std::vector<Value> Pars(Type type, FlyType fly, int32_t val, bool l2r = true) {
    // The order is fixed: index 4 holds the shown number as a 32-bit integer, which the wrong-type
    // test overwrites, and the last element is the left-to-right flag.
    const plat::Color c = plat::Color::White();
    return {Value(type),  Value(fly), Value(false), Value(Effect::Outline), Value(val), plat::ui::BoxedColor::Box(c),
            plat::ui::BoxedColor::Box(c), plat::ui::BoxedColor::Box(c), Value(Soldier::CampType::Red), Value(l2r)};
  }
};

// Measures the gap between releases. With n texts waiting the next one is due 0.6 / 2 / n seconds
// after the last: 0.1 s for three, 0.15 s for two and 0.3 s for one.
TEST_F(HUDTextManager, QueuedTextsLeaveOneAtATimeSpacedByTheNumberStillWaiting) {
  Soldier* u = Unit("guanyu", Camp::Red, {0, 0});
  ASSERT_TRUE(u);
  NimblyHUDText* e = Emitter(u);
  ASSERT_TRUE(e);
  GlobalDelegate::showFightHUDText(u, true, Type::Hit, 1);
  // The first text only supplies a release time to measure from; without it the first gap would
  // have no known start.
  float last = StepUntilLive(e, 1);
  ASSERT_GE(last, 0);
  // three texts in one frame, right after a release
  for (int32_t v : {11, 22, 33}) GlobalDelegate::showFightHUDText(u, true, Type::Hit, v);
  // Queueing releases nothing by itself: all three still wait until the next step.
  EXPECT_EQ(e->waitQueue.size(), 3u);
  const float half[] = {0.1f, 0.15f, 0.3f};  // half of 0.6 s over 3, 2, 1 waiting
  const char* shown[] = {"11", "22", "33"};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    const size_t waiting = e->waitQueue.size();
    float at = -1;
    for (int i = 0; i < 30 && at < 0; ++i) {
      Step();
      // Written as a sum on the left so that the unsigned sizes are never subtracted.
      ASSERT_GE(e->waitQueue.size() + 1, waiting) << "at most one release a frame";
      if (e->waitQueue.size() < waiting) at = Now();
    }
    ASSERT_GE(at, 0);
    EXPECT_GT(at - last, half[k] - 1e-4f);
    // A release can only fall on a frame, so it may come up to one frame of 1/30 s after it is
    // due; 1e-4 absorbs float rounding.
    EXPECT_LE(at - last, half[k] + 1.0f / 30 + 1e-4f);
    // New texts are appended, so the newest is the last. A fixed index would not do, since the
    // first text nears the end of its 0.6 s while the third is awaited.
    Item* newest = Live(e, e->mList.size() - 1);
    ASSERT_TRUE(newest);
    ASSERT_TRUE(Shown(newest));
    EXPECT_EQ(Shown(newest)->text(), shown[k]);
    EXPECT_FLOAT_EQ(newest->NimblyStartTime(), at);
    // The next gap counts from the actual release, so the rounding to frames does not add up over
    // the three texts.
    last = at;
  }
  EXPECT_TRUE(e->waitQueue.empty());
}

TEST_F(HUDTextManager, TextsRiseOrArcFromTheAnchorOfTheirFirstFrameAndExpireAfterSixTenths) {
  // The red camp's hits rise; the black camp's arc, away from the side the camp fights from.
  struct Case {
    const char* name;
    Camp camp;
    bool fromLeftToRight;
    FlyType fly;
    // offsets from the anchor (text offset included) at t = 0, 0.5 and 1 of the life
    plat::Vec2 at0, atHalf, atEnd;
  } cases[] = {
      {"red: up", Camp::Red, true, FlyType::flyUp, {0, 16}, {0, 16 + 52.5f}, {0, 16 + 60}},
      {"black, left to right: arc to the left", Camp::Black, true, FlyType::flyDownLeft, {-60, 16},
       {-120, 16 + 45 - 17.5f}, {-180, 16 + 10}},
      {"black, right to left: arc to the right", Camp::Black, false, FlyType::flyDownRight, {0, 16},
       {60, 16 + 45 - 17.5f}, {120, 16 + 10}},
  };
  float x = -4;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The units stand at x = -2, 0 and 2, so each case has a unit and an emitter of its own.
    Soldier* u = Unit("soldier_daobing", c.camp, {x += 2, 0});
    ASSERT_TRUE(u);
    NimblyHUDText* e = Emitter(u);
    GlobalDelegate::showFightHUDText(u, c.fromLeftToRight, Type::Hit, 50);
    // Read before the release, because this is the point the text must start from; it lies on
    // whole HUD units.
    const plat::Vec3 anchor = e->startPos;
    EXPECT_EQ(anchor.x, std::floor(anchor.x));
    EXPECT_EQ(anchor.y, std::floor(anchor.y));
    const float released = StepUntilLive(e, 1);
    ASSERT_GE(released, 0);
    Item* item = Live(e, 0);
    ASSERT_TRUE(item);
    EXPECT_EQ(item->flyType, c.fly);
    plat::SceneObject* o = item->sceneObject();
    EXPECT_EQ(o->parent(), e->sceneObject());
    auto near = [&](plat::Vec2 want) {
      EXPECT_NEAR(o->localPosition().x, anchor.x + want.x, 0.01f);
      EXPECT_NEAR(o->localPosition().y, anchor.y + want.y, 0.01f);
    };
    // In the frame of its release the text has age 0 and is already placed, so it never shows for
    // a frame at a stale position.
    near(c.at0);
    // the offsets at other times, from the item's own curve
    const plat::Vec3 half = item->NimblyDoCalcOffset(0.3f, 0.6f), end = item->NimblyDoCalcOffset(0.6f, 0.6f);
    // The curve gives the offset without the 16 of the emitter, so 16 is added to y before
    // comparing and x is compared as it is.
    EXPECT_NEAR(half.x, c.atHalf.x, 0.01f);
    EXPECT_NEAR(half.y + 16, c.atHalf.y, 0.01f);
    EXPECT_NEAR(end.x, c.atEnd.x, 0.01f);
    EXPECT_NEAR(end.y + 16, c.atEnd.y, 0.01f);
    // a later text starts from the anchor of its own time, this one keeps its own
    e->startPos = anchor + plat::Vec3{100, 100, 0};
    Step();
    // The position is still measured from the old anchor, at age Now() - released, so the startPos
    // changed above must have no effect on a text already in flight.
    EXPECT_NEAR(o->localPosition().x - anchor.x, item->NimblyDoCalcOffset(Now() - released, 0.6f).x + 0, 0.01f);
    // expiry: back in the pool just after 0.6 s
    plat::LiveRef<plat::SceneObject> ref(o);
    ASSERT_TRUE(StepUntil([&] { return e->NimblyactiveCnt() == 0; }, 40));
    EXPECT_GT(Now() - released, 0.6f);
    EXPECT_LE(Now() - released, 0.6f + 1.0f / 30 + 1e-4f);
    // The reference must still be alive: an expired text is returned to the pool, not destroyed.
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->parent(), world.cache->WarmUpRoot());
    EXPECT_FALSE(ref->activeSelf());
    // The emitter goes inactive only after its last text has gone, so it is given one more step.
    Step();
    EXPECT_FALSE(e->sceneObject()->activeSelf()) << "nothing left: the emitter rests";
  }
}

// Covers the look of each kind. Digits, healing and interruptions have the left pivot here, Miss
// has the right one, and the two buff rows differ by direction: left to right gives Right, right
// to left gives Left.
TEST_F(HUDTextManager, EachKindShowsItsLabelTextPivotAndColours) {
  Soldier* boss = Unit("guanyu", Camp::Red, {0, 0});
  ASSERT_TRUE(boss && boss->IsBoss());
  auto rgb = [](int r, int g, int b) { return plat::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1}; };
  const std::string miss = Localization::instance()->Get("battle_miss");
  const std::string interrupt = Localization::instance()->Get("battle_interrupt");
  struct Case {
    Type type;
    int32_t val;
    bool fromLeftToRight;
    bool crit;
    std::string text;
    plat::ui::Pivot pivot;
    plat::Color top, bottom, outline;
  } cases[] = {
      {Type::Hit, 120, true, false, "120", plat::ui::Pivot::Left, rgb(255, 130, 86), rgb(254, 35, 35), rgb(109, 44, 16)},
      {Type::HealHp, 7, true, false, "7", plat::ui::Pivot::Left, rgb(104, 255, 127), rgb(44, 213, 21), rgb(20, 83, 33)},
      {Type::BiteHp, 9, false, false, "9", plat::ui::Pivot::Left, rgb(104, 255, 127), rgb(44, 213, 21), rgb(20, 83, 33)},
      {Type::CritHit, 999, true, true, "999", plat::ui::Pivot::Left, {}, {}, {}},
      {Type::Miss, 0, true, false, miss, plat::ui::Pivot::Right, rgb(247, 254, 255), rgb(51, 166, 255), rgb(17, 75, 134)},
      {Type::Interupted, 0, false, false, interrupt, plat::ui::Pivot::Left, rgb(255, 236, 180), rgb(255, 209, 51),
       rgb(134, 78, 17)},
      // "skill_buff_res" row 1: tip "buff_tip_1", colours c8f0ff / 39a8ff / 0f3c6e
      {Type::Enbuff, 1, true, false, "buff_tip_1", plat::ui::Pivot::Right, rgb(0xc8, 0xf0, 0xff), rgb(0x39, 0xa8, 0xff),
       rgb(0x0f, 0x3c, 0x6e)},
      {Type::Debuff, 34, false, false, "buff_tip_34", plat::ui::Pivot::Left, rgb(0xff, 0xd0, 0xd0),
       rgb(0xff, 0x3c, 0x3c), rgb(0x6b, 0x10, 0x10)},
  };
  ASSERT_NE(miss, "");
  NimblyHUDText* e = Emitter(boss);
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Drops the text of the previous case, which may still be live, so that Live(e, 0) is the new
    // one.
    texts->NimblyClearText(boss->sceneObject());
    info->NimblyShowText(boss, c.fromLeftToRight, c.type, c.val);
    ASSERT_GE(StepUntilLive(e, 1), 0);
    Item* item = Live(e, 0);
    plat::ui::Label* l = Shown(item);
    ASSERT_TRUE(l);
    EXPECT_EQ(l == item->crit.get(), c.crit);
    // An item carries two labels and shows one. The other must be off, or a reused item would draw
    // both.
    EXPECT_FALSE((c.crit ? item->tip : item->crit)->sceneObject()->activeSelf());
    EXPECT_EQ(l->text(), c.text);
    EXPECT_EQ(l->pivot(), c.pivot);
    // The width is the printed width rounded up to a whole number, so a printed 65.2 would give
    // 66.
    EXPECT_EQ(l->width(), static_cast<int>(std::ceil(l->printedSize().x))) << "pixel-perfect";
    if (c.crit) {
      EXPECT_EQ(l->fontSize(), 44) << "the template's";
      // A critical hit keeps the look of its template, so the table has no colours for it and the
      // gradient checks are skipped.
      continue;
    }
    EXPECT_EQ(l->fontSize(), 32);
    EXPECT_TRUE(l->applyGradient);
    EXPECT_EQ(l->gradientTop, c.top);
    EXPECT_EQ(l->gradientBottom, c.bottom);
    EXPECT_EQ(l->effectColor, c.outline);
  }
}

// Goes through DecHp instead of the delegate, so the whole way from damage to label is covered,
// including the conversion from float to a 32-bit number.
TEST_F(HUDTextManager, TheDamageChainShowsCappedNumbersAMissButNoZeroHit) {
  Soldier* boss = Unit("guanyu", Camp::Red, {0, 0});
  Soldier* enemy = Unit("caocao", Camp::Black, {0, 8});
  ASSERT_TRUE(boss && enemy);
  NimblyHUDText* e = Emitter(boss);
  // Unit places soldiers without beginning the battle, so the test marks it as running itself.
  director->gaming = true;
  struct Case {
    const char* name;
    float damage;
    Soldier::HitDamType hit;
    const char* text;  // null: no text
  } cases[] = {
      {"a hit below 1 shows nothing", 0.4f, Soldier::HitDamType::Normal, nullptr},
      {"a miss shows", 0, Soldier::HitDamType::Miss, "miss"},
      {"beyond the 32-bit range: capped", 5e9f, Soldier::HitDamType::Crit, "2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    texts->NimblyClearText(boss->sceneObject());
    // Life is refilled for each case and exceeds the largest blow: 1e10 less 5e9 leaves 5e9, so
    // the boss survives the capped hit.
    boss->fightData->life = static_cast<int64_t>(1e10);
    boss->DecHp(c.damage, c.hit, enemy);
    if (!c.text) {
      // No step is needed here: a text would be in the queue as soon as DecHp returns.
      EXPECT_TRUE(e->waitQueue.empty());
      continue;
    }
    ASSERT_GE(StepUntilLive(e, 1), 0);
    plat::ui::Label* l = Shown(Live(e, 0));
    ASSERT_TRUE(l);
    // The word miss in the table is a marker for the localized text; other entries are compared
    // literally. 5e9 is above 2147483647 and so shows as that limit.
    EXPECT_EQ(l->text(), std::string(c.text) == "miss" ? Localization::instance()->Get("battle_miss") : c.text);
  }
}

// The limit is 2 units and inclusive: 1.9 and 1.99 keep the text, exactly 2 ends it. Either axis
// and either sign counts.
TEST_F(HUDTextManager, MovingTwoUnitsOrTheCameraTwoUnitsEndsTheTextsAtOnce) {
  Soldier* u = Unit("soldier_daobing", Camp::Red, {0, 0});
  ASSERT_TRUE(u);
  NimblyHUDText* e = Emitter(u);
  struct Case {
    plat::Vec2 walk;
    bool ends;
  } cases[] = {{{1.9f, 0}, false}, {{0, -1.99f}, false}, {{2, 0}, true}, {{0, 2.5f}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.walk.x << ", " << c.walk.y);
    // The unit goes back to the origin before the text is queued, so that each walk is measured
    // from there and not from the place of the previous case.
    u->pos = plat::Vec2{0, 0};
    texts->NimblyClearText(u->sceneObject());
    GlobalDelegate::showFightHUDText(u, true, Type::Hit, 5);
    ASSERT_GE(StepUntilLive(e, 1), 0);
    u->pos = c.walk;
    Step();
    // Only one frame has passed since the move, far less than the life of 0.6 s, so a missing text
    // was ended by the movement and not by its age.
    EXPECT_EQ(e->NimblyactiveCnt(), c.ends ? 0 : 1);
  }
  // a target without a unit measures the battle camera instead
  plat::SceneObject* flag = plat::SceneObject::Create("flag");
  ASSERT_TRUE(texts->NimblyCreateHudText(gameCam, flag, kTextItem, 2, 16));
  NimblyHUDText* fe = texts->Find(flag);
  // The camera is placed before the text is added, since this is the position its later moves are
  // measured from.
  cam->SetPos({0, 6, -14});
  texts->NimblyAddText(flag, Pars(Type::Hit, FlyType::flyUp, 3), NimblyHudItemType::Of<Item>());
  ASSERT_GE(StepUntilLive(fe, 1), 0);
  cam->SetPos({1.5f, 6, -14});
  Step();
  EXPECT_EQ(fe->NimblyactiveCnt(), 1);
  // This is 2 units along z from where the camera stood at the release, which reaches the limit;
  // the 1.5 along x before it did not.
  cam->SetPos({0, 6, -12});
  Step();
  EXPECT_EQ(fe->NimblyactiveCnt(), 0);
}

// Both the queue and the flight run on scaled game time, so a time scale of 0 must hold them
// however many frames are drawn.
TEST_F(HUDTextManager, AStoppedClockHoldsQueuedTextsAndFreezesLiveOnes) {
  Soldier* u = Unit("guanyu", Camp::Red, {0, 0});
  ASSERT_TRUE(u);
  NimblyHUDText* e = Emitter(u);
  GlobalDelegate::showFightHUDText(u, true, Type::Hit, 1);
  ASSERT_GE(StepUntilLive(e, 1), 0);
  // Ages the first text by about 0.1 s, so that it is in mid-flight when the clock stops.
  Step(3);
  GlobalDelegate::showFightHUDText(u, true, Type::Hit, 2);
  plat::SceneObject* live = Live(e, 0)->sceneObject();
  clock().SetTimeScale(0);
  const plat::Vec3 at = live->localPosition();
  // Sixty frames would be two seconds of running time, more than both the 0.3 s wait of the queued
  // text and the 0.6 s life of the live one.
  for (int i = 0; i < 60; ++i) Step();
  EXPECT_EQ(e->NimblyactiveCnt(), 1);
  EXPECT_EQ(e->waitQueue.size(), 1u);
  EXPECT_EQ(live->localPosition(), at);
  clock().SetTimeScale(1);
  // Time resumes where it stopped: the second text is due about 0.3 s after the first, which then
  // has half its life left, so both are live together.
  ASSERT_GE(StepUntilLive(e, 2), 0);
}

// Goes from the narrowest clear to the widest: the queue of one target, the texts of all targets,
// then the emitters themselves.
TEST_F(HUDTextManager, ClearsDropQueuesTextsOrEmittersAndWrongValuesAreDroppedWithALog) {
  Soldier* u = Unit("guanyu", Camp::Red, {0, 0});
  ASSERT_TRUE(u);
  NimblyHUDText* e = Emitter(u);
  // dropping the queue: the waiting items stay as inactive children until the next clear
  for (int32_t v : {1, 2, 3}) GlobalDelegate::showFightHUDText(u, true, Type::Hit, v);
  texts->NimblyClearTextQueue(u->sceneObject());
  EXPECT_TRUE(e->waitQueue.empty());
  // An item is created when its text is queued, not when it is released, so three children exist
  // although no frame has run.
  EXPECT_EQ(e->sceneObject()->childCount(), 3u);
  for (plat::SceneObject* c : e->sceneObject()->children()) { EXPECT_FALSE(c->activeSelf()); }
  Step(2);
  EXPECT_EQ(e->NimblyactiveCnt(), 0);

  // the director's hook clears every text and leaves the emitter bound
  SysDelegate::clearHudText = [this] { texts->NimblyClearText(); };
  GlobalDelegate::showFightHUDText(u, true, Type::Hit, 4);
  SysDelegate::clearHudText();
  // The hook captures this test object, so it is removed before it could outlive the test.
  SysDelegate::clearHudText = nullptr;
  // The count also covers the three items left behind by the queue clear above: this clear returns
  // them as well as the text just queued.
  EXPECT_EQ(e->sceneObject()->childCount(), 0u);
  EXPECT_EQ(texts->Find(u->sceneObject()), e);
  GlobalDelegate::showFightHUDText(u, true, Type::Hit, 5);
  ASSERT_GE(StepUntilLive(e, 1), 0);

  // a value of another boxed type is never converted
  texts->NimblyClearText(u->sceneObject());
  std::vector<Value> wrong = Pars(Type::Hit, FlyType::flyUp, 6);
  // Index 4 is the shown number. A 64-bit 6 would fit into 32 bits, yet the type has to match
  // exactly.
  wrong[4] = Value(int64_t{6});
  texts->NimblyAddText(u->sceneObject(), wrong, NimblyHudItemType::Of<Item>());
  // Taken while the item still waits, because the queue entry is gone once the text is released.
  plat::LiveRef<plat::SceneObject> dropped(e->waitQueue.back().script->sceneObject());
  ASSERT_TRUE(StepUntil([&] { return e->waitQueue.empty(); }, 30));
  EXPECT_TRUE(log().Contains("value 4 is not a 32-bit integer"));
  EXPECT_EQ(e->NimblyactiveCnt(), 0) << "dropped as it was released";
  EXPECT_EQ(dropped->parent(), world.cache->WarmUpRoot());

  // the battle's end: every emitter back in the pool; texts for the unit are ignored afterwards
  plat::LiveRef<plat::SceneObject> emitter(e->sceneObject());
  // Unlike NimblyClearText this unbinds the targets too, so e must not be used afterwards; the
  // emitter is followed through the live reference.
  texts->NimblyClear();
  EXPECT_TRUE(texts->HudTextDict.empty());
  EXPECT_EQ(emitter->parent(), world.cache->WarmUpRoot());
  GlobalDelegate::showFightHUDText(u, true, Type::Hit, 7);
  EXPECT_EQ(texts->sceneObject()->childCount(), 0u);
  // an emitter for no object
  EXPECT_EQ(texts->NimblyCreateHudText(gameCam, nullptr, kTextItem, 1, 16), nullptr);
  EXPECT_TRUE(log().Contains(" has no child named headnub"));
}

// Compares pool sizes over two equal battles: whatever the first one made must be enough for the
// second.
TEST_F(HUDTextManager, AThousandTextsOverAHundredTargetsAllGoBackToTheirPoolsAndASecondBattleLoadsNothing) {
  std::vector<plat::SceneObject*> targets;
  for (int i = 0; i < 100; ++i) {
    plat::SceneObject* t = plat::SceneObject::Create("target" + std::to_string(i));
    t->SetPosition({static_cast<float>(i % 10) - 5, 0, static_cast<float>(i / 10)});
    targets.push_back(t);
  }
  auto battle = [&] {
    for (plat::SceneObject* t : targets) { ASSERT_TRUE(texts->NimblyCreateHudText(gameCam, t, kTextItem, 2, 16)); }
    // Each of the 10 rounds adds one text per target, 1000 in all, three frames apart, so new
    // texts arrive while older ones are waiting or in flight.
    for (int round = 0; round < 10; ++round) {
      for (plat::SceneObject* t : targets)
        texts->NimblyAddText(t, Pars(Type::Hit, FlyType::flyDownRight, round), NimblyHudItemType::Of<Item>());
      Step(3);
    }
    Step(40);
    // Returns the emitters, along with any texts the 40 frames before have not finished.
    texts->NimblyClear();
  };
  battle();
  const size_t items = world.cache->FreeInstanceCount(kTextItem);
  const size_t emitters = world.cache->FreeInstanceCount("ui_item_hudtext");
  EXPECT_GE(items, 100u);
  EXPECT_GE(emitters, 100u);
  EXPECT_EQ(texts->sceneObject()->childCount(), 0u);
  // every instance of either template is waiting in the pool, every emitter without its texts
  size_t inPool = 0;
  for (plat::SceneObject* o : world.cache->WarmUpRoot()->children())
    if (o->name() == kTextItem || o->name() == "ui_item_hudtext") {
      ++inPool;
      EXPECT_FALSE(o->activeSelf());
      if (o->name() == "ui_item_hudtext") { EXPECT_EQ(o->childCount(), 0u); }
    }
  // The pool's own counts must agree with the objects really parked under its root; a lost or
  // doubly counted instance would show here.
  EXPECT_EQ(inPool, items + emitters);

  const uint64_t loads = plat::BundleSystem::Get().assetLoads();
  battle();
  EXPECT_EQ(plat::BundleSystem::Get().assetLoads(), loads);
  // More free instances than before would mean that the second battle had to create some, fewer
  // that it did not return all it took.
  EXPECT_EQ(world.cache->FreeInstanceCount(kTextItem), items) << "the second battle made no new text";
  EXPECT_EQ(world.cache->FreeInstanceCount("ui_item_hudtext"), emitters);
}

TEST_F(HUDTextManager, TheTreeShowsTheLiveTextUnderItsEmitter) {
  Soldier* u = Unit("guanyu", Camp::Red, {0, 0});
  ASSERT_TRUE(u);
  GlobalDelegate::showFightHUDText(u, true, Type::CritHit, 321);
  ASSERT_GE(StepUntilLive(Emitter(u), 1), 0);
  plat::ui::DumpOptions opt;
  // Positions are left out, so the expected tree does not depend on where the camera projects the
  // unit.
  opt.positions = false;
  EXPECT_EQ(plat::ui::DumpTree(texts->sceneObject(), opt),
            "HudTextRoot [HUDTextManager]\n"
            "  ui_item_hudtext [Widget 2x2] [NimblyHUDText]\n"
            "    ui_item_decreasebloodtext [WidgetLists labels=2] [NimblyHudDecreaseBloodText]\n"
            "      tip (inactive) [Label \"\" 0x0]\n"
            "      crit [Label \"321\" 66x44]\n");
}

}  // namespace
