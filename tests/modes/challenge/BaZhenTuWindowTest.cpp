// The eight-trigram array window as a player meets it, against the sample server's array state:
// the wheel and the trigram names on opening, on the layer moves and across a periodic reload; the
// chosen gate's trigram, conditions and buttons; the daily opening screen; the layer moves' rules;
// the layer reward, prayers and sweeps; event 125 starting a fight; and bad states.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaZhenTuFixture.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Sprite.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/WangZheRequests.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRuleView.h"

namespace {

using namespace bazhentu_fixture;
using V = plat::Value;

// The three classes add nothing to the fixture; they group the tests under suite names of their
// own, so that one group can be run by a filter.
class BaZhenTuWheel : public BaZhenTuTest {};
class BaZhenTuWindow : public BaZhenTuTest {};
class BaZhenTuConditions : public BaZhenTuTest {};

// Reads a general's title from the same table the window uses, so the expected texts follow the
// content. A general without an entry gives an empty string.
std::string Title(const std::string& general) {
  return ResTableFullNameWrapper::GetItem("actor", general, "title").value_or(std::string());
}

// Closing goes through the popup's own handler because the window continues from there: after a
// layer reward it moves on, after a sweep it reloads. A failed ASSERT here ends this helper but
// not the test that called it.
void CloseReceivedItems(BaZhenTuNimblyUIManager* w) {
  ASSERT_NE(w->viewObj.get(), nullptr);
  auto* view = w->viewObj->GetComponent<NimblyReceivedItemView>();
  ASSERT_NE(view, nullptr);
  view->OnCloseBtnNimblyClick(nullptr);
}

// ---- the wheel and the trigram names ----

TEST_F(BaZhenTuWheel, OpeningTurnsTheWheelOneStepOnlyAwayFromLayerZero) {
  // The angle counts turns made since opening, not the layer's number. Layer 5 opens with a single
  // step of -45 degrees, not five steps, while its names are already shifted by five places.
  struct Case {
    const char* what;
    int layer;
    float angle;
  } const cases[] = {{"layer 0", 0, 0.0f}, {"layer 5", 5, -45.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Ready());
    // The shape runs at once inside Serve, so capturing the case by reference is fine; the
    // server's answer later uses the finished state.
    ASSERT_TRUE(Reopen([&](NimblyBaZhenTuResp& r) { r.curPassedStorey = c.layer; }));
    // For layer 5 name 0 reads zhen5 and name 3 reads zhen0, since (3 + 5) mod 8 = 0.
    EXPECT_EQ(TrigramNames(), NamesOfLayer(c.layer)) << "as if rotated `layer` places forward";
    EXPECT_NEAR(WheelAngle(), c.angle, 0.01f);
    EXPECT_FALSE(ColliderShown());
    for (int i = 0; i < 8; ++i) EXPECT_TRUE(Shown(Gate(i))) << i;
    EXPECT_EQ(Text("main/floor"), "L(bazhentu_layer" + std::to_string(c.layer) + ")");
  }
}

TEST_F(BaZhenTuWheel, TheTurnHidesTheGatesBehindTheColliderForAboutAThirdOfASecond) {
  ASSERT_TRUE(OpenArray());
  W* w = Win();
  ASSERT_FALSE(ColliderShown());
  // The handler is called directly, and the wait below stops at the first moment the turn is seen,
  // so the hidden gates and the raised collider can be checked while it runs.
  w->OnLastStoreyBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return w->turning; }, 60));
  EXPECT_TRUE(ColliderShown());
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(Shown(Gate(i))) << i;
  auto now = [] { return plat::Engine::Current().clock().realtimeD(); };
  // The clock is read once the turn is already seen running, so part of its first frame may be
  // gone; the lower bound is therefore below the turn's full length.
  const double start = now();
  ASSERT_TRUE(StepUntil([&] { return !w->turning; }, 600));
  EXPECT_GE(now() - start, 0.2) << "the turn lasts its 0.3 s (less the frame it began in)";
  EXPECT_LT(now() - start, 2.0) << "and ends (a generous bound)";
  EXPECT_FALSE(ColliderShown());
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(Shown(Gate(i))) << i;
  // The opening left the wheel at -45, and the step back adds 45.
  EXPECT_NEAR(WheelAngle(), 0.0f, 0.01f);
}

// The case a plain re-run of the opening gets wrong: a reload on the same layer leaves the names
// and the wheel where they are.
TEST_F(BaZhenTuWheel, AReloadOnTheSameLayerNeitherRotatesTheNamesNorTurnsTheWheel) {
  ASSERT_TRUE(OpenArray());
  W* w = Win();
  ASSERT_EQ(TrigramNames(), NamesOfLayer(5));
  // Requests are counted from here, so the one sent by the opening does not count. The first
  // reload must bring the total to loads + 1 and the second to loads + 2.
  const size_t loads = Sent("initBaZhenTu");
  for (int i = 0; i < 2; ++i) {
    // Two reloads are run because an error here would add up: a step taken on each would leave the
    // wheel at -90 and then at -135, with the names shifted further each time.
    w->NimblyAfterReloadValue();
    ASSERT_TRUE(StepUntil([&] { return Sent("initBaZhenTu") == loads + 1 + i; }));
    ASSERT_TRUE(TurnEnded());
    EXPECT_FALSE(w->turning);
    EXPECT_EQ(TrigramNames(), NamesOfLayer(5));
    EXPECT_NEAR(WheelAngle(), -45.0f, 0.01f);
  }
}

// The way back up from layer 4 is open because that layer is cleared and its reward received. From
// layer 5 the next button would be refused, so the test goes down first.
TEST_F(BaZhenTuWheel, TheLayerButtonsTurnTheWheelAStepEachWayAndMoveTheNames) {
  ASSERT_TRUE(OpenArray());
  Tap(P("main/LastStoreyBtn"));
  ASSERT_TRUE(TurnEnded());
  EXPECT_EQ(Win()->curLayerIndex, 4);
  EXPECT_EQ(TrigramNames(), NamesOfLayer(4));
  EXPECT_NEAR(WheelAngle(), 0.0f, 0.01f) << "back one step: +45";
  Tap(P("main/NextStoreyBtn"));
  ASSERT_TRUE(TurnEnded());
  EXPECT_EQ(Win()->curLayerIndex, 5);
  EXPECT_EQ(TrigramNames(), NamesOfLayer(5));
  EXPECT_NEAR(WheelAngle(), -45.0f, 0.01f);
}

TEST_F(BaZhenTuWheel, AWindowLeftMidTurnLeavesNoColliderBehind) {
  ASSERT_TRUE(OpenArray());
  W* w = Win();
  w->OnLastStoreyBtnNimblyClick(nullptr);
  // Both states are checked straight after the call, with no frame stepped between. This proves
  // the turn was really under way when the window is left; otherwise the last check could pass
  // without testing anything.
  ASSERT_TRUE(w->turning);
  ASSERT_TRUE(ColliderShown());
  // The collider belongs to the shared loading object and outlives this window, so the window has
  // to lower it when it goes in the middle of a turn.
  ASSERT_TRUE(ShowMain());
  EXPECT_FALSE(ColliderShown()) << "the input would stay blocked";
}

// ---- gates, buttons and the opening screen ----

TEST_F(BaZhenTuWindow, AGateShowsItsTrigramDefendersAndFightValue) {
  // Layer 6 with gate 3 makes the trigram number wrap past 7, which a plain sum without the modulo
  // would get wrong.
  Serve([](NimblyBaZhenTuResp& r) { r.curPassedStorey = 6; });
  ASSERT_TRUE(OpenArray());
  TapGate(3);
  W* w = Win();
  ASSERT_NE(w->arrayResp, nullptr);
  EXPECT_EQ(w->arrayResp->id, 3);
  EXPECT_EQ(Text("main/zhen"), "L(bazhentu_zhen1)") << "(3 + 6) mod 8";
  EXPECT_EQ(Text("main/gate"), "L(bazhentu_gate4)");
  EXPECT_EQ(Text("main/armyFight"), std::to_string(10000 + 6000 + 300));
  EXPECT_FALSE(Clickable(Gate(3))) << "the chosen gate takes no taps";
  EXPECT_TRUE(Clickable(Gate(2)));
  // The effect is checked on the chosen gate and on a neighbour, so one that is lit everywhere
  // would fail as well.
  EXPECT_TRUE(challenge_detail::FxOn(w->baguaObjs[3]->selectedfx.get()));
  EXPECT_FALSE(challenge_detail::FxOn(w->baguaObjs[2]->selectedfx.get()));
  EXPECT_EQ(Text("main/wujiangs/wujiang0/level"), "70") << "the first defender";
  // Choosing another gate must also release the one chosen before, which is checked by gate 3
  // taking taps again.
  TapGate(0);
  EXPECT_EQ(Text("main/armyName"), EscapeMarkup(BaZhenTuContent::kBaZhenTuMarkupName))
      << "another player's text is shown as text";
  EXPECT_TRUE(Clickable(Gate(3)));
}

TEST_F(BaZhenTuWindow, TheFightButtonFollowsTheLayerTheGateAndTheFightsLeft) {
  // A gate already won can be fought again on the current layer, but on a cleared layer the button
  // becomes a sweep and is enabled just for a gate not yet won. With no fights left it is disabled
  // even on the current layer.
  struct Case {
    const char* what;
    Shape shape;
    int gate;
    std::string title;
    bool enabled;
  } const cases[] = {
      {"current layer, gate won", [](NimblyBaZhenTuResp&) {}, 0, "L(fight)", true},
      {"cleared layer, gate won", [](NimblyBaZhenTuResp& r) { r.curPassedStorey = 2; }, 0, "L(saodang)", false},
      {"cleared layer, gate left", [](NimblyBaZhenTuResp& r) { r.curPassedStorey = 2; }, 6, "L(saodang)", true},
      {"no fights left", [](NimblyBaZhenTuResp& r) { r.leaveCount = 0; }, 0, "L(fight)", false},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Reopen(c.shape));
    // Gate 0 is already chosen on opening, and a chosen gate takes no taps, so it is not tapped
    // again.
    if (c.gate != 0) TapGate(c.gate);
    EXPECT_EQ(Text("main/FightBtn/text"), c.title);
    EXPECT_EQ(Clickable(P("main/FightBtn")), c.enabled);
  }
}

TEST_F(BaZhenTuWindow, NoFightsLeftAlertsOncePerOpeningAndDisablesPraying) {
  Serve([](NimblyBaZhenTuResp& r) { r.leaveCount = 0; });
  ASSERT_TRUE(Ready());
  // Alerts raised during start-up are dropped here, so the count below covers the opening of the
  // array alone.
  alerts.clear();
  ASSERT_TRUE(OpenArray());
  // Counts by the alert's text, so an unrelated alert does not disturb the result.
  auto noFights = [&] {
    size_t n = 0;
    for (const auto& a : alerts) n += a.content == "L(bazhentu_noFightCount)";
    return n;
  };
  EXPECT_EQ(noFights(), 1u);
  EXPECT_FALSE(Clickable(P("main/PrayBtn")));
  // The reload brings the same state with no fights left, so the condition for the alert holds a
  // second time and only the window's own memory keeps it from coming up again.
  Win()->NimblyAfterReloadValue();
  ASSERT_TRUE(TurnEnded());
  // One request comes from the opening and one from the reload. Waiting for both, and then for the
  // client to be idle, makes sure the second answer has been handled before the alerts are counted
  // again.
  ASSERT_TRUE(StepUntil([&] { return Sent("initBaZhenTu") >= 2; }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(noFights(), 1u) << "once per opening";
}

TEST_F(BaZhenTuWindow, TheDailyOpeningScreenComesFirstAndItsButtonLoadsTheArray) {
  ASSERT_TRUE(Ready());
  // The mark is set after start-up because the fixture's main sync clears it; set earlier, it
  // would be overwritten.
  Holder()->NimblyBaZhenTuFirst = true;
  const size_t before = Sent("initBaZhenTu");
  ASSERT_TRUE(OpenArray());
  EXPECT_TRUE(Shown(P("first")));
  EXPECT_FALSE(Shown(P("main")));
  EXPECT_EQ(Sent("initBaZhenTu"), before) << "no request behind the opening screen";
  // This tap does the whole change: it clears the daily mark, swaps the two panels and sends the
  // one request that was held back until now.
  Tap(P("first/StartFight"));
  ASSERT_TRUE(StepUntil([&] { return Shown(P("main")); }));
  EXPECT_FALSE(Holder()->NimblyBaZhenTuFirst);
  EXPECT_FALSE(Shown(P("first")));
  EXPECT_EQ(Sent("initBaZhenTu"), before + 1);
  ASSERT_TRUE(TurnEnded());
  EXPECT_EQ(TrigramNames(), NamesOfLayer(5));
}

// ---- moving between layers ----

TEST_F(BaZhenTuWindow, TheLayerButtonsRefuseWithTheFirstRuleThatApplies) {
  // Each state is shaped so that the expected rule is the one that stops the move. Layer 7 is
  // marked cleared and received, which leaves just the end of the tower as a reason; layer 5 is
  // marked cleared while its status stays 1, so the refusal is about the reward.
  struct Case {
    const char* what;
    Shape shape;
    const char* button;
    const char* toast;
  } const cases[] = {
      {"previous on layer 0", [](NimblyBaZhenTuResp& r) { r.curPassedStorey = 0; }, "LastStoreyBtn",
       "L(bazhentu_lastLayerTip)"},
      {"next on layer 7, cleared and received",
       [](NimblyBaZhenTuResp& r) {
         r.curPassedStorey = 7;
         r.baZhenTuLayers[7]->isPassLayer = true;
         r.baZhenTuLayers[7]->status = 2;
       },
       "NextStoreyBtn", "L(bazhentu_nextLayerTip)"},
      {"next on a layer not cleared", [](NimblyBaZhenTuResp& r) { r.curPassedStorey = 6; }, "NextStoreyBtn",
       "L(bazhentu_curTips)"},
      {"next before the reward", [](NimblyBaZhenTuResp& r) { r.baZhenTuLayers[5]->isPassLayer = true; },
       "NextStoreyBtn", "L(bazhentu_nextTips)"},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Reopen(c.shape));
    // The layer is remembered because a refusal must change nothing: the same layer stays shown
    // and no turn begins.
    const int32_t layer = Win()->curLayerIndex;
    ClearToast();
    // The handlers are called directly, so the rules are tested whatever state the buttons are in.
    if (std::string(c.button) == "LastStoreyBtn")
      Win()->OnLastStoreyBtnNimblyClick(nullptr);
    else
      Win()->OnNextStoreyBtnNimblyClick(nullptr);
    EXPECT_EQ(NextToast(), c.toast);
    EXPECT_EQ(Win()->curLayerIndex, layer);
    EXPECT_FALSE(Win()->turning);
  }
}

// The whole road from the current layer: its reward, then the next layer from the server.
TEST_F(BaZhenTuWindow, TheLayerRewardMovesOnToTheNextLayerTheServerOpens) {
  ASSERT_TRUE(OpenArray());
  W* w = Win();
  // Status 1 means the reward is ready to receive, and 2 that it has been received; the chest
  // takes the tap in the first case.
  ASSERT_EQ(w->layerResp->status, 1);
  Tap(P("main/chest"));
  ASSERT_TRUE(StepUntil([&] { return w->viewObj.get() && w->viewObj->activeSelf(); }));
  EXPECT_EQ(LastSent<NimblyBaZhenTuReq>("BahZhenTuLayerReward")->layerId, "5");
  // The layer counts as cleared as soon as the reward's reply has been handled, before the server
  // has sent a new state.
  EXPECT_TRUE(w->layerResp->isPassLayer);
  EXPECT_EQ(Sent("BaZhenTuNextLayer"), 0u) << "not before the popup closes";
  CloseReceivedItems(w);
  // Both parts are needed: the count shows that the request went out, the index that its answer
  // has been applied. Checking the count alone could read the old layer.
  ASSERT_TRUE(StepUntil([&] { return Sent("BaZhenTuNextLayer") == 1u && w->curLayerIndex == 6; }));
  ASSERT_TRUE(TurnEnded());
  // The server hands out the layers opened so far, 0 to 6, so the list grows from six to seven.
  // Serve is not used in this test, as it would give all eight from the start.
  EXPECT_EQ(w->myResp->baZhenTuLayers.size(), 7u);
  EXPECT_EQ(w->myResp->baZhenTuLayers[5]->status, 2) << "the server's copy after the reward";
  EXPECT_EQ(TrigramNames(), NamesOfLayer(6));
  // The opening step to -45 and the step to layer 6 add up to -90.
  EXPECT_NEAR(WheelAngle(), -90.0f, 0.01f);
  EXPECT_EQ(Text("main/floor"), "L(bazhentu_layer6)");
}

TEST_F(BaZhenTuWindow, TheLastLayersRewardStaysOnItAndSaysSo) {
  Serve([](NimblyBaZhenTuResp& r) {
    // The layer must be the last one and its status 1, or the chest would not take the tap.
    r.curPassedStorey = 7;
    r.baZhenTuLayers[7]->status = 1;
  });
  // The served state opens layer 7; the server's own reward rule reads its state, so the reward
  // reply comes from the sample reply of a layer ready to receive.
  game.Replace("BahZhenTuLayerReward", [](const sample::GameServer::Command&) {
    NimblyBaZhenTuRewardResp r;
    auto item = std::make_shared<NimblyRewardItem>();
    item->itemName = "bzt_box_7";
    item->count = 1;
    r.rewardItems = {item};
    r.success = true;
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_TRUE(Ready());
  alerts.clear();
  ASSERT_TRUE(OpenArray());
  W* w = Win();
  Tap(P("main/chest"));
  ASSERT_TRUE(StepUntil([&] { return w->viewObj.get() && w->viewObj->activeSelf(); }));
  CloseReceivedItems(w);
  ASSERT_TRUE(StepUntil([&] { return !alerts.empty() && alerts.back().content == "L(bazhentu_hasPassed)"; }));
  EXPECT_EQ(w->curLayerIndex, 7);
  // The served state still says 1 and the reply carries just the items and the success flag, so
  // the 2 was set by the window itself. Without it the chest would offer the same reward again.
  EXPECT_EQ(w->layerResp->status, 2);
  EXPECT_EQ(Sent("BaZhenTuNextLayer"), 0u);
}

TEST_F(BaZhenTuWindow, TheChestTakesTapsOnlyWhileItsRewardIsReady) {
  Serve([](NimblyBaZhenTuResp& r) { r.curPassedStorey = 6; });
  ASSERT_TRUE(OpenArray());
  // On this layer the reward is not ready, so the tap must end without a request. Waiting until
  // the client is idle gives a wrongly sent one time to show up.
  Tap(P("main/chest"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Sent("BahZhenTuLayerReward"), 0u) << "status 0";
  // The chest's action itself on a layer not earned floats its reason.
  ClearToast();
  // Calling the action directly gets past the chest that takes no taps and reaches the check
  // inside, which must refuse on its own.
  Win()->OnRewardBtnNimblyClick();
  EXPECT_EQ(NextToast(), "L(bazhentu_rewardCanNotReceive)");
  EXPECT_EQ(Sent("BahZhenTuLayerReward"), 0u);
}

TEST_F(BaZhenTuWindow, TheChestShowsTheLayersRewardsAndPreviewsThemWhileHeldUntilReceived) {
  ASSERT_TRUE(OpenArray());
  BaZhenTuRewardProp* chest = Win()->rewardProp.get();
  ASSERT_NE(chest, nullptr);
  EXPECT_EQ(chest->baoxiangFx->fxName, BaZhenTuRewardProp::kReadyFx) << "status 1";
  EXPECT_FALSE(Shown(P("main/chest/preview")));
  // The preview lasts as long as the press: true shows it and false hides it again.
  chest->OnPress(true);
  EXPECT_TRUE(Shown(P("main/chest/preview")));
  EXPECT_TRUE(Shown(P("main/chest/preview/item0")));
  EXPECT_TRUE(Shown(P("main/chest/preview/item1")));
  // The slots are fixed widgets, so one beyond the layer's rewards has to be hidden or it would
  // show an empty or old item.
  EXPECT_FALSE(Shown(P("main/chest/preview/item2"))) << "the layer has two rewards";
  EXPECT_EQ(Text("main/chest/preview/item1/count"), "x60");
  EXPECT_GT(chest->detailPanel->depth, 0);
  chest->OnPress(false);
  EXPECT_FALSE(Shown(P("main/chest/preview")));
  // A received reward: no preview, no effect.
  Tap(P("main/LastStoreyBtn"));
  // The chest is the same component, now given layer 4's record, so the ready effect from layer 5
  // has to be switched off and not merely left unset.
  ASSERT_TRUE(TurnEnded());
  ASSERT_EQ(chest->myVal->status, 2);
  EXPECT_FALSE(challenge_detail::FxOn(chest->baoxiangFx.get()));
  chest->OnPress(true);
  EXPECT_FALSE(Shown(P("main/chest/preview")));
}

// ---- praying and sweeping ----

TEST_F(BaZhenTuWindow, APrayerPaysRerollsTheLayerAndRaisesThePrice) {
  ASSERT_TRUE(OpenArray());
  W* w = Win();
  const std::string before = Text("main/condition");
  // The tap opens the buy dialog and sends nothing yet. The fixture's hook records the dialog and
  // still calls the real one, so ClickAlert below has a dialog to confirm.
  Tap(P("main/PrayBtn"));
  ASSERT_EQ(buys.size(), 1u);
  EXPECT_EQ(buys[0].content, "L(bazhentu_prayTip)");
  EXPECT_EQ(buys[0].cost, BaZhenTuContent::kBaZhenTuPrice);
  EXPECT_EQ(buys[0].icon, "ui_com_yuanbao");
  ClickAlert(true);
  // The price changes when the reply has been applied, which makes it the signal to wait for.
  ASSERT_TRUE(StepUntil([&] { return w->myResp->price != BaZhenTuContent::kBaZhenTuPrice; }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(LastSent<NimblyBaZhenTuReq>("changeGateLimitInfo")->layerId, "5");
  EXPECT_EQ(w->myResp->price, BaZhenTuContent::kBaZhenTuPrice + BaZhenTuContent::kBaZhenTuPriceRise);
  // The layer shown and its entry in the state must be the same object. If the reply replaced just
  // one of them, leaving the layer and coming back would show the old conditions.
  EXPECT_EQ(w->myResp->baZhenTuLayers[5], w->layerResp) << "the layer is updated in place";
  ASSERT_EQ(w->arrayResp->id, 0);
  EXPECT_EQ(w->arrayResp->buffOrDebuffEffects.size(), 2u) << "gate 0 takes the sequence's entry 1";
  EXPECT_EQ(w->arrayResp->buffOrDebuffEffects[1]->type, 9);
  EXPECT_NE(Text("main/condition"), before);
  // The gold paid is the price before the prayer, not the raised one that the reply brings for the
  // next.
  EXPECT_EQ(Holder()->playerInfo->gold, 5000 - BaZhenTuContent::kBaZhenTuPrice);
}

TEST_F(BaZhenTuWindow, APrayerWithoutSuccessOrWithoutALayerKeepsTheLayerShown) {
  ASSERT_TRUE(OpenArray());
  W* w = Win();
  // The order matters, since both cases share one window. The refused reply must leave the sample
  // price alone; the second succeeds without a layer, so its price 99 is taken while the
  // conditions stay. Run the other way round, the refused case would find 99 already there.
  struct Case {
    const char* what;
    bool success;
  } const cases[] = {{"refused", false}, {"no layer", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NimblyChangeGateLimitInfoResp reply;
    reply.success = c.success;
    reply.price = 99;
    const std::string conditions = Text("main/condition");
    // The pointer is kept to show that the chosen gate's record was not exchanged for another with
    // the same text.
    const auto gate = w->arrayResp;
    w->ApplyPray(reply);
    EXPECT_EQ(Text("main/condition"), conditions);
    EXPECT_EQ(w->arrayResp, gate);
    EXPECT_EQ(w->myResp->price, c.success ? 99 : BaZhenTuContent::kBaZhenTuPrice);
  }
}

TEST_F(BaZhenTuWindow, ASweepOfAGateLeftOnAClearedLayerShowsTheDropsAndReloads) {
  ASSERT_TRUE(OpenArray());
  W* w = Win();
  // A sweep needs a cleared layer, so the test steps back from layer 5 to 4, where gate 6 is still
  // to be won.
  Tap(P("main/LastStoreyBtn"));
  ASSERT_TRUE(TurnEnded());
  TapGate(6);
  alerts.clear();
  Tap(P("main/FightBtn"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].content, "L(bazhentu_saodangTips)");
  ClickAlert(true);
  ASSERT_TRUE(StepUntil([&] { return w->viewObj.get() && w->viewObj->activeSelf(); }));
  auto sent = LastSent<NimblyBaZhenTuSaoDangReq>("BaZhenTuSaoDang");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->curLayer, 4);
  EXPECT_EQ(sent->guanQia, 6);
  // The count is taken while the popup is still open, because closing it is what sends the reload.
  const size_t loads = Sent("initBaZhenTu");
  CloseReceivedItems(w);
  // The sent request alone is not enough: the gate turns to won when the fresh state has been
  // applied and the chosen gate found in it again.
  ASSERT_TRUE(StepUntil([&] { return Sent("initBaZhenTu") == loads + 1 && w->arrayResp->isPass; }));
  ASSERT_TRUE(Idle());
  // The state that comes back still names the server's current layer, 5, but a reload must leave
  // the player on the layer being looked at.
  EXPECT_EQ(w->curLayerIndex, 4) << "the layer shown stays";
  EXPECT_EQ(w->myResp->leaveCount, BaZhenTuContent::kBaZhenTuFights - 1);
  EXPECT_FALSE(Clickable(P("main/FightBtn"))) << "the gate is won now";
}

TEST_F(BaZhenTuWindow, ALostSweepFloatsTheFailure) {
  game.Replace("BaZhenTuSaoDang", [](const sample::GameServer::Command&) {
    NimblyBattleEndRespExt r;
    // The result is left as created, with no win set, which the window has to read as a lost
    // sweep.
    r.resp = std::make_shared<NimblyBattleEndResp>();
    return sample::GameServer::Answer::Ok(r);
  });
  Serve([](NimblyBaZhenTuResp& r) { r.curPassedStorey = 3; });
  ASSERT_TRUE(OpenArray());
  TapGate(7);
  Tap(P("main/FightBtn"));
  // The toast is cleared after the tap and before the sweep is confirmed, so the next one can come
  // only from the answer.
  ClearToast();
  ClickAlert(true);
  EXPECT_EQ(NextToast(), "L(saodang_failure)");
  EXPECT_EQ(Win()->viewObj.get(), nullptr);
}

// The sample server's own rules, straight through the catalogue: the next layer only after the
// current one's reward, sweeps won only on cleared layers, prayers refused for layers not opened.
TEST_F(BaZhenTuWindow, TheSampleServerOpensLayersAfterTheirRewardAndSweepsOnlyClearedOnes) {
  ASSERT_TRUE(Ready());
  std::shared_ptr<NimblyBaZhenTuResp> next;
  // The calls go straight to the holder with no window open, so the answers show the server's
  // rules without any check the window makes first.
  Holder()->NimblyBaZhenTuNextLayer([&](auto r) { next = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return next != nullptr; }));
  // A refused move is answered with the unchanged state and not with an error: still layer 5, with
  // the six layers 0 to 5.
  EXPECT_EQ(next->curPassedStorey, 5) << "layer 5's reward is not received yet";
  EXPECT_EQ(next->baZhenTuLayers.size(), 6u);

  // The cases cover the win and three ways to miss it: the current layer, a layer beyond the
  // opened ones, and gate 9 where the numbers end at 7. The misses are answered as lost battles,
  // so the caller still gets a result.
  struct Sweep {
    const char* what;
    int32_t layer, gate;
    bool win;
  } const sweeps[] = {{"a gate of a cleared layer", 2, 7, true}, {"a gate of the current layer", 5, 1, false},
                      {"a layer not opened", 6, 0, false}, {"a gate the layer lacks", 2, 9, false}};
  for (const Sweep& c : sweeps) {
    SCOPED_TRACE(c.what);
    // A new empty pointer for each sweep makes the wait below end on this sweep's answer and not
    // on the one before.
    std::shared_ptr<NimblyBattleEndResp> end;
    Holder()->NimblyBaZhenTuSaoDang(c.layer, c.gate, [&](auto r) { end = r; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return end != nullptr; }));
    EXPECT_EQ(end->isWin, c.win);
  }

  std::shared_ptr<NimblyChangeGateLimitInfoResp> pray;
  Holder()->NimblyBaZhenTuPray("6", [&](auto r) { pray = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return pray != nullptr; }));
  EXPECT_FALSE(pray->success);
  EXPECT_EQ(pray->price, BaZhenTuContent::kBaZhenTuPrice) << "the next prayer's price stays";

  std::shared_ptr<NimblyBaZhenTuRewardResp> reward;
  Holder()->NimblyBaZhenTuReward("5", [&](auto r) { reward = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return reward != nullptr; }));
  ASSERT_TRUE(reward->success);
  // Emptied before the second request; with the first answer still held, the wait would end at
  // once and check the wrong reply.
  reward = nullptr;
  Holder()->NimblyBaZhenTuReward("5", [&](auto r) { reward = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return reward != nullptr; }));
  EXPECT_FALSE(reward->success) << "once";
  next = nullptr;
  // The same request that was refused at the start now succeeds, because layer 5's reward has been
  // received in between.
  Holder()->NimblyBaZhenTuNextLayer([&](auto r) { next = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return next != nullptr; }));
  EXPECT_EQ(next->curPassedStorey, 6);
  EXPECT_EQ(next->baZhenTuLayers.size(), 7u);
}

// ---- starting a fight ----

TEST_F(BaZhenTuWindow, Event125StartsTheGatesFightThroughTheLauncher) {
  // Registers the battle window as a kept one, which counts its openings and records the values it
  // was given; the checks below read those.
  Keep({"BattleTempNimblyUIManager"});
  ASSERT_TRUE(OpenArray());
  // The boss is taken from the player's battle formation and not from the event, so it is set here
  // to be found again in the request.
  Holder()->BattleFormation()->bossID = "boss_therion";
  TapGate(2);
  // The event carries one array holding two: the generals first, then the wise skills. Their order
  // decides which list of the request each one fills.
  MsgCenter::instance()->Broadcast(
      MsgDef::Notify_StartFightClick,
      V(plat::ValueArray{V(plat::ValueArray{V("wujiang_sample_0"), V("wujiang_sample_1")}), V(plat::ValueArray{V("wise_1")})}));
  ASSERT_TRUE(StepUntil([] { return KeptWindow::opens.count("ui_win_BattleTemp") > 0; }, 900)) << Current();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(WindowObject(W::kWindowName), nullptr) << "the launcher took the window's place";
  const plat::ValueArray& launch = KeptWindow::opened["ui_win_BattleTemp"];
  // The launcher gets the request, three values describing the gate's opponent and the request
  // once more. The opponent's values end in 5-2 or 2, so a launch for the wrong layer or gate
  // would show.
  ASSERT_EQ(launch.size(), 5u);
  auto req = launch[0].As<NimlbyBaZhenTuFightReq>();
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->curLayer, 5);
  EXPECT_EQ(req->guanQiaId, 2);
  EXPECT_EQ(req->wuJiangs, (std::vector<std::string>{"wujiang_sample_0", "wujiang_sample_1"}));
  EXPECT_EQ(req->wiseSkillIds, std::vector<std::string>{"wise_1"});
  EXPECT_EQ(req->bossID, "boss_therion");
  EXPECT_EQ(launch[1].AsText(), "bzt-opp-5-2");
  EXPECT_EQ(launch[2].AsText(), "Army 5-2");
  EXPECT_EQ(launch[3].AsText(), "head_bzt_2");
  // The last value must be the very same request object as the first, not an equal copy.
  EXPECT_EQ(launch[4].As<NimlbyBaZhenTuFightReq>(), req);
}

TEST_F(BaZhenTuWindow, TheRulesReuseTheirViewAndTheCloseButtonGoesBack) {
  ASSERT_TRUE(OpenArray());
  W* w = Win();
  Tap(P("main/Rule"));
  ASSERT_TRUE(StepUntil([&] { return w->ruleObj.get() && w->ruleObj->activeSelf(); }, 300));
  // The raw pointer stays valid because closing hides the view without destroying it, and it is
  // compared later to show that no second view was made.
  plat::SceneObject* view = w->ruleObj.get();
  EXPECT_EQ(view->name(), "ui_win_rule");
  view->GetComponent<NimblyRuleView>()->OnCloseBtnNimblyClick(nullptr);
  EXPECT_FALSE(view->activeSelf());
  Tap(P("main/Rule"));
  ASSERT_TRUE(StepUntil([&] { return view->activeSelf(); }, 300));
  EXPECT_EQ(w->ruleObj.get(), view) << "the one view, shown again";
  view->GetComponent<NimblyRuleView>()->OnCloseBtnNimblyClick(nullptr);
  Tap(P("CloseBtn"));
  ASSERT_TRUE(StepUntil([&] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
}

// ---- bad states ----

TEST_F(BaZhenTuWindow, BadStatesAreHeldWithinWhatTheyHold) {
  // A layer index out of range is moved to the nearest one held: 12 becomes 7, -3 becomes 0, and
  // the sample's 5 becomes 2 when three layers are left. With no layers the index is 0, the names
  // still read as layer 0 and no gate is shown.
  struct Case {
    const char* what;
    Shape shape;
    int layer;
    int gates;
  } const cases[] = {
      {"storey past the layers", [](NimblyBaZhenTuResp& r) { r.curPassedStorey = 12; }, 7, 8},
      {"negative storey", [](NimblyBaZhenTuResp& r) { r.curPassedStorey = -3; }, 0, 8},
      {"three layers", [](NimblyBaZhenTuResp& r) { r.baZhenTuLayers.resize(3); }, 2, 8},
      {"five gates",
       [](NimblyBaZhenTuResp& r) {
         r.curPassedStorey = 1;
         r.baZhenTuLayers[1]->arrayInfo.resize(5);
       },
       1, 5},
      {"no layers", [](NimblyBaZhenTuResp& r) { r.baZhenTuLayers.clear(); }, 0, 0},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Reopen(c.shape));
    W* w = Win();
    EXPECT_EQ(w->curLayerIndex, c.layer);
    EXPECT_EQ(TrigramNames(), NamesOfLayer(c.layer));
    // With five gates, 0 to 4 are shown and 5 to 7 hidden, so no button is left without a record
    // behind it.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(Shown(Gate(i)), i < c.gates) << i;
    if (c.gates > 0 && c.gates < 8) {
      Step(4);
      EXPECT_FALSE(ui->Click(Gate(6))) << "a hidden gate button takes no taps";
      ASSERT_TRUE(Idle());
      // The tap on the hidden gate 6 must not change the choice, which would point past the five
      // records.
      EXPECT_EQ(w->arrayResp->id, 0);
    }
  }
}

// ---- the conditions ----

TEST_F(BaZhenTuConditions, EachKindReadsItsWordValueAndGenerals) {
  // The text is built from the effect alone by a static method, so the table is tested without
  // opening the window; the client must still be started for the content tables.
  auto cond = [](int32_t type, const std::string& attributes) {
    BuffOrDebuffEffect e;
    e.type = type;
    e.attributes = attributes;
    return BaZhenTuNimblyUIManager::ConditionText(e);
  };
  ASSERT_TRUE(Ready());
  // For number kinds the sign picks the word and the size is shown as a percentage: -0.2 reads
  // reduce and 20%, 0.33333 is rounded to 33.3%, and 1 gives 100% without a decimal. Zero is not
  // above zero, so it reads reduce, and text that is no finite number counts as zero. Kinds 9 and
  // 10 split their names at the comma and give one line for each general.
  struct Case {
    const char* what;
    int32_t type;
    std::string attributes, text;
  } const cases[] = {
      {"a reduction", 1, "-0.2", "Physical defence L(bazhentu_reduce) 20%"},
      {"an addition to one decimal", 1, "0.155", "Physical defence L(bazhentu_add) 15.5%"},
      {"a whole change", 0, "1", "Attack L(bazhentu_add) 100%"},
      {"rounded to one decimal", 8, "0.33333", "Close attack L(bazhentu_add) 33.3%"},
      {"zero reads the reduce word", 3, "0", "Life L(bazhentu_reduce) 0%"},
      {"no number", 4, "fast", "Rage speed L(bazhentu_reduce) 0%"},
      {"not a finite number", 4, "nan", "Rage speed L(bazhentu_reduce) 0%"},
      {"two generals strengthened", 9, "wujiang_sample_0,wujiang_sample_1",
       Title("wujiang_sample_0") + " strengthened\n" + Title("wujiang_sample_1") + " strengthened"},
      {"a general weakened", 10, "wujiang_sample_2", Title("wujiang_sample_2") + " weakened"},
      {"a general the tables lack, escaped", 10, "[b]Nobody", EscapeMarkup("[b]Nobody") + " weakened"},
      {"a kind the table lacks", 11, "wujiang_sample_0", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(cond(c.type, c.attributes), c.text);
  }
  // Guards the cases above: were the titles missing from the table, both sides would be built from
  // empty names and could agree without proving anything.
  ASSERT_FALSE(Title("wujiang_sample_0").empty());
}

TEST_F(BaZhenTuConditions, TheGatesConditionsAreLinesOfTheirEffectsOrTheNoLimitText) {
  // The gates cover three shapes of list: gate 0, chosen on opening, has two number effects, gate
  // 1 mixes a number with two generals, and gate 7 shows the text used when there is no condition.
  ASSERT_TRUE(OpenArray());
  EXPECT_EQ(Text("main/condition"), "Attack L(bazhentu_reduce) 20%\nClose attack L(bazhentu_add) 1%");
  TapGate(1);
  EXPECT_EQ(Text("main/condition"), "Physical defence L(bazhentu_add) 15.5%\n" + Title("wujiang_sample_0") +
                                        " strengthened\n" + Title("wujiang_sample_1") + " strengthened");
  TapGate(7);
  EXPECT_EQ(Text("main/condition"), "L(bazhentu_limit)");
}

}  // namespace
