// The cross-server arena's main window on the client's real start-up against the sample server:
// the opening (labels, tab bar, camera, bosses filled), the timers in simulated real time, the
// podium with its plates and worship, and the count and cooldown purchases.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CrossPvpFixture.h"
#include "modes/arena/NimblyPVPBottomView.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace {

// The four empty classes share one fixture. The test framework names a suite after its class, so
// they only split the tests into groups that can be run separately, with the same set-up.
class CrossPvpWindow : public CrossPvpTest {};
class CrossPvpTimer : public CrossPvpTest {};
class CrossPvpPodium : public CrossPvpTest {};
class CrossPvpPurchases : public CrossPvpTest {};

// False covers a missing object, an object without a box collider and a disabled collider alike,
// so a lookup that finds nothing can be passed straight in.
bool ColliderOn(plat::SceneObject* o) {
  auto* c = o ? o->GetComponent<plat::BoxCollider>() : nullptr;
  return c && c->enabled();
}

// ---- the opening ----

TEST_F(CrossPvpWindow, OpensWithTheServersCountersTabBarAndCamera) {
  ASSERT_TRUE(OpenArena());
  // One opening must cost exactly one request.
  EXPECT_EQ(Sent("initCrossPvp"), 1u);
  EXPECT_EQ(InfoLabel("officialRank"), "grade_3");
  EXPECT_EQ(InfoLabel("official"), "title_3");
  EXPECT_EQ(InfoLabel("myScore"), "1500");
  EXPECT_EQ(InfoLabel("curRank"), "9");
  EXPECT_EQ(InfoLabel("lastRank"), "L(unrank)") << "last season -1";
  EXPECT_EQ(InfoLabel("leaveCount"), CountText(3, 5));
  EXPECT_FALSE(Shown(ArenaPath("info/cdTime"))) << "no cooldown";
  // With fights left and no cooldown, just one of the three bottom buttons shows. The cooldown
  // test below walks through the other two states.
  EXPECT_TRUE(Shown(ArenaPath("bottom/Fight")));
  EXPECT_FALSE(Shown(ArenaPath("bottom/Reset")));
  EXPECT_FALSE(Shown(ArenaPath("bottom/ResetCD")));
  // Every formation without a boss takes the main formation's.
  const std::shared_ptr<NimblyFormation>& main = Holder()->BattleFormation();
  ASSERT_TRUE(main);
  // The main formation comes from the player's own data, not from the arena's reply, so equal
  // bosses show that the window filled them in.
  for (const auto& f : Arena()->crossPvpInfo->formations) EXPECT_EQ(f->bossID, main->bossID);
  // The tab bar with the cross-server tab selected, the window's own camera.
  plat::SceneObject* root = WindowObject(W::kWindowName);
  auto* bar = root->GetComponentInChildren<NimblyPVPBottomView>(true);
  EXPECT_NE(bar, nullptr);
  plat::SceneObject* cam = Arena()->cfwCam.get();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->name(), "CrossPvp");
  const plat::Camera* c = Arena()->PlayerCamera.get();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->depth, 2);
  EXPECT_FLOAT_EQ(c->fieldOfView, 30);
  EXPECT_FLOAT_EQ(c->farClipPlane, 800);
  EXPECT_EQ(cam->localPosition(), (plat::Vec3{-0.6f, 4, -6}));
  // Leaving destroys the camera and recycles the podium.
  plat::LiveRef<plat::SceneObject> camRef(cam);
  // The reference taken just before follows the camera's life, so it can still be asked after the
  // window has gone.
  TapArena("CloseBtn");
  ASSERT_TRUE(WaitFor(kPlain));
  Step(2);
  // Destruction may be pending rather than finished, so either a cleared reference or an object
  // marked for destruction passes.
  EXPECT_FALSE(camRef.get() && !camRef->destroyPending());
  EXPECT_TRUE(Models().empty());
}

TEST_F(CrossPvpWindow, AFailedOpeningEndsAndGoesBack) {
  // The first opening succeeds and is closed again. The fault is injected only afterwards, so it
  // hits the second request, with the plain window underneath to return to.
  ASSERT_TRUE(OpenArena());
  TapArena("CloseBtn");
  ASSERT_TRUE(WaitFor(kPlain));
  SysDelegate::Action confirm;
  // The replacement records the text and keeps the confirm action instead of running it, so the
  // test decides when the player confirms.
  SysDelegate::showWarning = [&](const std::string&, const std::string& content, const std::string&,
                                 SysDelegate::Action onSure, bool) {
    warnings.push_back(content);
    confirm = std::move(onSure);
  };
  game.InjectFault("initCrossPvp", sample::PostFault::Code(930));
  Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), W::kWindowName, std::nullopt, false, nullptr);
  ASSERT_TRUE(StepUntil([this] { return !warnings.empty(); }));
  EXPECT_EQ(warnings.back(), "L(930)");
  // Calling an empty function would throw, so the test stops here if the warning came without an
  // action.
  ASSERT_TRUE(confirm);
  confirm();
  ASSERT_TRUE(StepUntil([this] { return Settled(); }));
  Step(10);
  // The name of the current window is not enough: the arena's object must be gone too, or a
  // half-opened window would remain below.
  EXPECT_TRUE(StepUntil([this] { return Current() == kPlain && Settled() && !WindowObject(W::kWindowName); }))
      << "the window before is current again, not a window left half open: " << Current();
}

TEST_F(CrossPvpWindow, TheRuleAndStoreButtons) {
  plat::TypeRegistry::Instance().Register<ParsWindow>("storeNimblyUIManager");
  ASSERT_TRUE(OpenArena());
  // The start-up registers the store's own class: the stand-in goes in again.
  plat::TypeRegistry::Instance().Register<ParsWindow>("storeNimblyUIManager");
  TapArena("right/Rule");
  ASSERT_TRUE(StepUntil([this] { return Arena()->ruleObj.get() != nullptr; })) << "the rule view is kept";
  // The pointer stays usable after the tap because closing the rule view only deactivates it.
  plat::SceneObject* rule = Arena()->ruleObj.get();
  EXPECT_TRUE(rule->activeInHierarchy());
  Step(4);
  ui->Click(std::string("root/") + W::kWindowName + "/ui_win_rule/panel/stretch");  // a tap on it closes it
  ASSERT_TRUE(StepUntil([&] { return !rule->activeInHierarchy(); }));
  TapArena("right/StoreBtn");
  ASSERT_TRUE(WaitFor(W::kStoreWindow));
  EXPECT_EQ(ParsWindow::opened[W::kStoreWindow], (plat::ValueArray{plat::Value(std::string("hc"))}));
  EXPECT_EQ(WindowObject(kPlain), nullptr) << "the store replaces the stack";
  plat::TypeRegistry::Instance().Unregister("storeNimblyUIManager");
}

TEST_F(CrossPvpWindow, FormationsAreValidWithThreeNamedFormationsHoldingGenerals) {
  ASSERT_TRUE(OpenArena());
  auto make = [](const char* name, std::vector<std::string> generals) {
    auto f = std::make_shared<NimblyFormation>();
    // A null name leaves the field unset, which is a different state from an empty string. The
    // table has a row for each, and both are refused.
    if (name) f->name = name;
    f->wuJiangs = std::move(generals);
    return f;
  };
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<NimblyFormation>> list;
    bool valid;
  } cases[] = {
      {"three", {make("a", {"guanyu"}), make("b", {"liubei"}), make("c", {"zhangfei"})}, true},
      {"four", {make("a", {"guanyu"}), make("b", {"liubei"}), make("c", {"zhangfei"}), make("d", {"guanyu"})}, true},
      {"two", {make("a", {"guanyu"}), make("b", {"liubei"})}, false},
      {"one without generals", {make("a", {"guanyu"}), make("b", {}), make("c", {"zhangfei"})}, false},
      {"one without a name", {make("a", {"guanyu"}), make(nullptr, {"liubei"}), make("c", {"zhangfei"})}, false},
      {"an empty name", {make("a", {"guanyu"}), make("", {"liubei"}), make("c", {"zhangfei"})}, false},
      {"a null entry", {make("a", {"guanyu"}), nullptr, make("c", {"zhangfei"})}, false},
  };
  // Three is a minimum, not an exact count, as the row with four shows. In the rows with a missing
  // name, general or entry the other two formations are good, so the one bad entry causes the
  // refusal.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    warnings.clear();
    EXPECT_EQ(Arena()->NimblycheckValidFormation(c.list), c.valid);
    // A refusal gives exactly one warning, and a valid list gives none.
    EXPECT_EQ(warnings, c.valid ? std::vector<std::string>{} : std::vector<std::string>{"L(crosspvp_invalidFormation)"});
  }
}

TEST_F(CrossPvpWindow, TimeTextsAreTwoDigitHoursMinutesSecondsWithDaysInFront) {
  struct Case {
    int64_t seconds;
    const char* text;
  } cases[] = {{0, "00:00:00"},      {59, "00:00:59"},         {3599, "00:59:59"}, {86399, "23:59:59"},
               {86400, "1.00:00:00"}, {90061, "1.01:01:01"}, {-5, "00:00:00"},   {3 * 86400 + 7, "3.00:00:07"}};
  // The day part appears only from 86400 seconds on. For example, 90061 is one day, one hour, one
  // minute and one second, shown as "1.01:01:01". Negative input reads as zero.
  for (const Case& c : cases) EXPECT_EQ(W::TimeText(c.seconds), c.text) << c.seconds;
}

// ---- the timers ----

TEST_F(CrossPvpTimer, AFightRecoversWhenTheRecoveryTimerRunsOut) {
  ASSERT_TRUE(OpenArena());
  ASSERT_EQ(Counters().leaveCount, 3);
  // The steps below are measured against this 2, so a changed sample value should stop the test
  // here.
  ASSERT_EQ(Counters().nextRecoverTime, 2);
  Arena()->NimblyloadValue();  // the timer starts now
  // At 0 the fight is not back yet: it recovers once the time has passed below 0.
  StepSeconds(2.05);
  EXPECT_EQ(Counters().leaveCount, 3);
  EXPECT_EQ(InfoLabel("recoverTime"), "next 00:00:00");
  StepSeconds(1.05);
  EXPECT_EQ(Counters().leaveCount, 4);
  // The third second makes the time -1; adding the 3600 s of one recovery gives 3599.
  EXPECT_EQ(Counters().nextRecoverTime, 3599);
  EXPECT_EQ(InfoLabel("leaveCount"), CountText(4, 5));
  EXPECT_EQ(InfoLabel("recoverTime"), "next 00:59:59");
}

TEST_F(CrossPvpTimer, AtTheCeilingNothingRecovers) {
  ASSERT_TRUE(OpenArena());
  // This equals the total of 5, so the recovery has nothing left to add.
  Counters().leaveCount = 5;
  Arena()->NimblyloadValue();
  // In the test above, the same stretch was enough to recover a fight from 2 seconds, so an
  // unchanged count here comes from the ceiling.
  StepSeconds(3.1);
  EXPECT_EQ(Counters().leaveCount, 5);
  EXPECT_EQ(Counters().nextRecoverTime, 2) << "unchanged";
  EXPECT_EQ(InfoLabel("recoverTime"), "L(crosspvp_max)");
}

TEST_F(CrossPvpTimer, ALongPauseRecoversOneFightAPass) {
  ASSERT_TRUE(OpenArena());
  Counters().leaveCount = 0;
  Arena()->NimblyloadValue();
  Step(1);
  // One frame of two hours.
  plat::Engine::Current().clock().SetSimulatedFrameSeconds(7200.1);
  // The long time passes in a single frame, as after a suspended client, and the normal frame
  // length is set again right after it.
  Step(1);
  plat::Engine::Current().clock().SetSimulatedFrameSeconds(kFrame);
  EXPECT_EQ(Counters().leaveCount, 1) << "one fight in the long pass";
  // The time is left at -3598: 2 less 7200, plus the 3600 of the one fight recovered. It is still
  // below 0, so another fight is due.
  EXPECT_EQ(Counters().nextRecoverTime, 2 - 7200 + 3600);
  ASSERT_TRUE(StepUntil([this] { return Counters().leaveCount == 2; }));
  // The next pass takes one second off and adds 3600 again: -3598 - 1 + 3600 = 1. The time is
  // positive now, so the catching up ends at two fights.
  EXPECT_EQ(Counters().nextRecoverTime, 1) << "one more in the next pass, then positive";
  StepSeconds(0.5);
  EXPECT_EQ(Counters().leaveCount, 2);
}

TEST_F(CrossPvpTimer, TheCooldownCountsDownWithoutLosingFractions) {
  ASSERT_TRUE(OpenArena());
  // The counters are changed directly, and NimblyloadValue then refreshes the labels and buttons
  // and restarts the timer from them.
  Counters().nextFightTime = 100;
  Counters().leaveCount = 5;  // the recovery stands still
  Arena()->NimblyloadValue();
  EXPECT_TRUE(Shown(ArenaPath("info/cdTime")));
  EXPECT_TRUE(Shown(ArenaPath("bottom/ResetCD")));
  EXPECT_FALSE(Shown(ArenaPath("bottom/Fight")));
  EXPECT_EQ(InfoLabel("cdTime"), "cd 00:01:40");
  // 30 frames of 0.23 s: 6.9 s, six whole seconds when the fractions carry (five if each pass
  // dropped the 0.15 s it ran over).
  Step(30);
  EXPECT_EQ(Counters().nextFightTime, 94);
  EXPECT_EQ(InfoLabel("cdTime"), "cd 00:01:34");
  // Below 1 the cooldown stops and the fight button is back.
  Counters().nextFightTime = 1;
  Arena()->NimblyloadValue();
  // One second lowers the cooldown from 1 to 0; the longer wait after it shows that it does not
  // run on into negative values.
  StepSeconds(1.1);
  EXPECT_EQ(Counters().nextFightTime, 0);
  StepSeconds(2.1);
  EXPECT_EQ(Counters().nextFightTime, 0) << "not lowered below 1";
  EXPECT_FALSE(Shown(ArenaPath("info/cdTime")));
  EXPECT_TRUE(Shown(ArenaPath("bottom/Fight")));
  // No fight left: only the count purchase.
  Counters().leaveCount = 0;
  Arena()->NimblyloadValue();
  EXPECT_TRUE(Shown(ArenaPath("bottom/Reset")));
  EXPECT_FALSE(Shown(ArenaPath("bottom/Fight")));
  EXPECT_FALSE(Shown(ArenaPath("bottom/ResetCD")));
}

// ---- the podium and worship ----

TEST_F(CrossPvpPodium, LastSeasonsPlayersStandWithTheirPlates) {
  struct Case {
    int32_t places;
    size_t models;
  } cases[] = {{3, 3}, {2, 2}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.places);
    // The podium is part of the opening reply, so it has to be set before the window opens, and
    // every case opens the window anew.
    arena->SetPodium(c.places);
    ASSERT_TRUE(OpenArena());
    // The models appear some frames after the window, so their number is waited for.
    ASSERT_TRUE(StepUntil([&] { return Models().size() == c.models; }));
    for (int32_t p = 1; p <= 3; ++p) {
      const std::string plate = ArenaPath("podium/plate" + std::to_string(p));
      EXPECT_EQ(Shown(plate), p <= c.places) << p;
      // A plate without a player is hidden, so its labels are not read.
      if (p > c.places) continue;
      EXPECT_EQ(ui->LabelText(plate + "/name"), "7.Rival " + std::to_string(p));
      EXPECT_EQ(ui->LabelText(plate + "/title"), p == 3 ? "L(NoRank)" : "title_1") << "\"-1\" reads NoRank";
    }
    if (c.places >= 1) {
      // The first place stands on the top step, the model moved there from off screen.
      bool onTop = false;
      // The order of the models is not fixed, so any one of them may be the first place's.
      for (plat::SceneObject* m : Models()) onTop |= m->localPosition() == plat::Vec3{0, 2.8f, 28};
      EXPECT_TRUE(onTop);
    }
    // The window is closed before the next case, so that its models do not count towards the next
    // podium.
    TapArena("CloseBtn");
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

TEST_F(CrossPvpPodium, WorshipOnlyWhereTheStatusAllows) {
  ASSERT_TRUE(OpenArena());
  // The statuses in the sample reply are 1, 0, 1, and a place can be tapped only where its status
  // is 1.
  EXPECT_TRUE(ColliderOn(ui->Find(ArenaPath("podium/Worship1"))));
  EXPECT_FALSE(ColliderOn(ui->Find(ArenaPath("podium/Worship2")))) << "status 0";
  EXPECT_TRUE(ColliderOn(ui->Find(ArenaPath("podium/Worship3"))));
  // A place whose status is 0 sends nothing.
  ClearToast();
  // The handler is called directly because the place's collider is off. This checks the handler's
  // own refusal, not only the disabled button.
  Arena()->OnWorship2NimblyClick(nullptr);
  EXPECT_EQ(NextToast(), "L(WorshipFail)");
  EXPECT_EQ(Sent("getWorshipReward"), 0u);
  // A worship that succeeds: 134 once, the new statuses, the float, one timer.
  Counters().nextFightTime = 100;
  playerChanged = 0;
  TapArena("podium/Worship1");
  EXPECT_EQ(NextToast(), "L(WorshipSuccess)");
  ASSERT_EQ(Sent("getWorshipReward"), 1u);
  EXPECT_EQ(playerChanged, 1);
  // The list comes from the reply: the first place has been used up, the third is still open.
  EXPECT_EQ(Arena()->crossPvpInfo->worshipStaus, (std::vector<int32_t>{0, 0, 1}));
  EXPECT_FALSE(ColliderOn(ui->Find(ArenaPath("podium/Worship1"))));
  const int32_t before = Counters().nextFightTime;
  StepSeconds(3.1);
  // If the timer from before the worship were still running beside the restarted one, the cooldown
  // would fall by about 6 instead of 3.
  EXPECT_EQ(Counters().nextFightTime, before - 3) << "one timer runs after the restart";
}

TEST_F(CrossPvpPodium, OddRepliesAreShownWithoutReadingPastTheirEnds) {
  // Five podium entries (one general without a model row), one worship status, no formations, no
  // ranking, negative times.
  game.Replace("initCrossPvp", [](const sample::GameServer::Command&) {
    NimblyInitCrossPvpInfo r;
    r.crossPvpInfo = std::make_shared<NimblyCrossPvpInfo>();
    r.crossPvpInfo->leaveCount = 2;
    r.crossPvpInfo->totalCount = 5;
    r.crossPvpInfo->nextRecoverTime = -40;
    r.crossPvpInfo->nextFightTime = -7;
    // Among the first three only "guanyu" gives a model. The last two names lie beyond the
    // podium's three places and must not add any.
    const char* heads[] = {"guanyu", "nobody_at_all", "", "zhangfei", "liubei"};
    for (int i = 0; i < 5; ++i) {
      auto p = std::make_shared<NimblyCrossRank>();
      p->rank = i + 1;
      p->nickName = "P" + std::to_string(i + 1);
      p->headTexture = heads[i];
      p->official = "t";
      r.lastSeasonRank.push_back(p);
    }
    r.worshipStaus = {1};
    r.curRank = -1;
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_TRUE(OpenArena());
  ASSERT_TRUE(StepUntil([&] { return Models().size() == 1; }));
  // The extra frames give a late model time to appear before the count is checked again.
  Step(10);
  EXPECT_EQ(Models().size(), 1u) << "only the first place has a model row";
  for (int p = 1; p <= 3; ++p) {
    SCOPED_TRACE(p);
    EXPECT_TRUE(Shown(ArenaPath("podium/plate" + std::to_string(p)))) << "the plate still names him";
    // These rows carry no zone number, so the name stands without a dot: "P1", not ".P1".
    EXPECT_EQ(ui->LabelText(ArenaPath("podium/plate" + std::to_string(p) + "/name")), "P" + std::to_string(p));
  }
  EXPECT_EQ(InfoLabel("curRank"), "L(unrank)");
  EXPECT_EQ(InfoLabel("officialRank"), "L(crosspvp_NoRank)");
  EXPECT_EQ(InfoLabel("official"), "L(crosspvp_NoOfficial)");
  // A cooldown of -7 counts as none and must not show a negative time.
  EXPECT_FALSE(Shown(ArenaPath("info/cdTime")));
  // A recovery time already below 0 recovers one fight in the first pass.
  StepSeconds(1.1);
  // The count goes from 2 to 3, which is still below the total of 5, so the ceiling does not hold
  // it back.
  EXPECT_EQ(Counters().leaveCount, 3);
  // Worship past the statuses sent floats the refusal.
  ClearToast();
  // The reply sent a single status, so the third place has none to read. That counts as a refusal,
  // and no request goes out.
  Arena()->OnWorship3NimblyClick(nullptr);
  EXPECT_EQ(NextToast(), "L(WorshipFail)");
  EXPECT_EQ(Sent("getWorshipReward"), 0u);
}

// ---- purchases ----

TEST_F(CrossPvpPurchases, TheCountPurchaseFollowsCanBuyTheDialogAndTheGold) {
  ASSERT_TRUE(OpenArena());
  struct Case {
    const char* what;
    bool canBuy, dialog, gold;
    bool buyDialog, goldOffer, sent;
    const char* tip;  // the warning shown, "" for none
  } cases[] = {
      {"dialog with the gold", true, true, true, true, false, false, ""},
      {"dialog without the gold", true, true, false, false, true, false, ""},
      {"at once with the gold", true, false, true, false, false, true, ""},
      {"at once without the gold", true, false, false, false, false, false, "L(hostingFight_stopTips3)"},
      {"no purchase left, dialog", false, true, true, false, false, false, ""},
      {"no purchase left, at once", false, false, true, false, false, false, "L(countnotenough)"},
  };
  // The first three flags of a row are the situation, the next three the expected result. A
  // missing purchase right is reported before the gold matters, and the dialog flag chooses
  // between asking first and sending at once.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Counters().canBuy = c.canBuy;
    Counters().buyMoney = 50;
    // Measured against the price of 50, 2500 is plenty and 10 is too little.
    Holder()->NimblyPlayerInfo()->gold = c.gold ? 2500 : 10;
    buyDialogs.clear();
    alerts.clear();
    warnings.clear();
    // The number of requests grows over the whole test, so each case compares with its own start.
    const size_t sentBefore = Sent("CrossPvpBuyCount");
    int finished = 0;
    Arena()->DoResetCount(c.dialog, [&] { ++finished; });
    Step(5);
    ASSERT_TRUE(StepUntil([this] { return Settled(); }));
    EXPECT_EQ(buyDialogs.size(), c.buyDialog ? 1u : 0u);
    if (c.buyDialog) {
      EXPECT_EQ(buyDialogs[0].content, "L(CrossPVPBuyHint)");
      EXPECT_EQ(buyDialogs[0].cost, 50);
      EXPECT_EQ(buyDialogs[0].icon, W::kGoldIcon);
    }
    bool offer = false;
    for (const auto& a : alerts) offer |= a.content == "L(buy_gold)";
    EXPECT_EQ(offer, c.goldOffer);
    EXPECT_EQ(Sent("CrossPvpBuyCount") - sentBefore, c.sent ? 1u : 0u);
    EXPECT_EQ(finished, c.sent ? 1 : 0) << "the completion runs after an accepted purchase";
    EXPECT_EQ(warnings, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    // With the dialog, a used-up purchase right is reported as an alert with a title; without it,
    // the same text comes as a plain warning.
    if (!c.canBuy && c.dialog) {
      ASSERT_EQ(alerts.size(), 1u);
      EXPECT_EQ(alerts[0].title, "L(BuyTitle)");
      EXPECT_EQ(alerts[0].content, "L(countnotenough)");
    }
    // An alert left open would stand in the way of the next case. It is declined, so that closing
    // it starts nothing new.
    if (NimblyAlertView* v = NimblyAlertView::instance(); v && v->sceneObject()->activeInHierarchy()) ClickAlert(false);
    ASSERT_TRUE(StepUntil([this] { return Settled(); }));
  }
}

TEST_F(CrossPvpPurchases, NoPurchaseLeftLeadsToTheGoldPurchase) {
  ASSERT_TRUE(OpenArena());
  Counters().canBuy = false;
  // With no fights left the window shows the Reset button, which the tap below needs.
  Counters().leaveCount = 0;
  Arena()->NimblyloadValue();
  TapArena("bottom/Reset");
  ASSERT_TRUE(StepUntil([this] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back().content, "L(countnotenough)");
  // Confirming the notice leads on to the payment window, even though it was the purchase right
  // that ran out and not the gold.
  ClickAlert(true);
  EXPECT_TRUE(StepUntil([] { return ParsWindow::opened.count("ui_win_pay") == 1; })) << Current();
}

TEST_F(CrossPvpPurchases, RepliesMergeTheirCountersWhateverTheStatus) {
  ASSERT_TRUE(OpenArena());
  struct Case {
    const char* what;
    sample::CrossPvpContent::Purchase answer;
    int32_t leaveAfter;
    const char* tip;
  } cases[] = {
      {"done", {0, ""}, 4, ""},
      {"refused without msg", {3, ""}, 3, "L(crosspvp_reset_3)"},
      {"refused with msg", {2, "sold out"}, 3, "sold out"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    arena->SetBuy(c.answer);
    // Each case starts again from 3, because the accepted one leaves 4 behind.
    Counters().leaveCount = 3;
    warnings.clear();
    playerChanged = 0;
    Arena()->ResetRequst(nullptr);
    // The player-changed event is awaited in the refused cases too: the reply's counters are
    // merged before or after the refusal text, but in any case not skipped.
    ASSERT_TRUE(StepUntil([&] { return playerChanged == 1 && Settled(); }));
    EXPECT_EQ(Counters().leaveCount, c.leaveAfter);
    EXPECT_EQ(InfoLabel("leaveCount"), CountText(c.leaveAfter, 5));
    EXPECT_EQ(warnings, *c.tip ? std::vector<std::string>{c.tip} : std::vector<std::string>{});
    // A refusal leaves a warning open, which has to be confirmed before the next case.
    if (*c.tip) ClickAlert(true);
    ASSERT_TRUE(StepUntil([this] { return Settled(); }));
  }
}

TEST_F(CrossPvpPurchases, TheCooldownResetAsksAndMerges) {
  ASSERT_TRUE(OpenArena());
  struct Case {
    const char* what;
    sample::CrossPvpContent::Purchase answer;
    const char* warning;
  } cases[] = {
      {"done", {0, ""}, ""},
      {"refused without msg", {4, ""}, "L(crosspvp_resetcd_4)"},
      {"refused with msg", {1, "later"}, "later"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    arena->SetResetCD(c.answer);
    // A cooldown must be running for the ResetCD button to show, and the earlier cases may have
    // cleared it.
    Counters().nextFightTime = 100;
    Counters().leaveCount = 3;
    Arena()->NimblyloadValue();
    buyDialogs.clear();
    warnings.clear();
    TapArena("bottom/ResetCD");
    ASSERT_EQ(buyDialogs.size(), 1u);
    EXPECT_EQ(buyDialogs[0].content, "L(CrossPVPBuyCDHint)");
    EXPECT_EQ(buyDialogs[0].cost, 20);
    // Zeroed just before confirming, so the wait below sees only the event from this purchase.
    playerChanged = 0;
    ClickAlert(true);
    ASSERT_TRUE(StepUntil([&] { return playerChanged == 1 && Settled(); }));
    if (!*c.warning) {
      // The 100 set above gives way to the reply's 0, and with fights left the Fight button
      // returns.
      EXPECT_EQ(Counters().nextFightTime, 0) << "the server's counters";
      EXPECT_TRUE(Shown(ArenaPath("bottom/Fight")));
    }
    EXPECT_EQ(warnings, *c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{});
    if (*c.warning) ClickAlert(true);
    ASSERT_TRUE(StepUntil([this] { return Settled(); }));
  }
  // Without the gold the dialog never opens.
  Holder()->NimblyPlayerInfo()->gold = 1;
  buyDialogs.clear();
  TapArena("bottom/ResetCD");
  EXPECT_TRUE(buyDialogs.empty());
}

}  // namespace
