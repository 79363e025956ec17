// Feeding and break-up in the horse panel, against the sample server's horse state: the feed
// button's choice of state, the level buttons' floats, one stack fed up to a cap that switches to
// the break-up view, the where-to-get window for an empty stack, the refusals, the material count
// and the break-up with its success pop-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HorsePanelFixture.h"
#include "core/BoxedAction.h"
#include "generals/horses/NimblyHorseList.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "core/SysDelegate.h"

namespace {

using horse_test::HorsePanelTest;
using Panel = HorseNimblyUIManager;
using S = NimblyHorseCurStatus;

// These paths start below the panel's own window. PanelClick puts "windows/" and the panel's asset
// name in front, then steps on so that the click guard does not swallow the next press.
constexpr const char* kFeedBtn = "Main/horseMain/eatHorseBtn";
constexpr const char* kAutoEatBtn = "Main/horseMain/eatHorsePanel/autoEatBtn";
constexpr const char* kOnceBtn = "Main/horseMain/eatHorsePanel/levelOnceBtn";
constexpr const char* kBreakBtn = "Main/horseMain/breakUpPanel/breakUpBtn";

// Gives a level 1 horse with no owner and isAwake left at its default. A test can then spoil one
// property at a time and see whether the horse still counts as break-up material.
NimblyHorseBase Plain(int32_t id, const std::string& kind) {
  NimblyHorseBase h;
  h.horseId = id;
  h.horseName = kind;
  h.star = 3;
  h.level = 1;
  return h;
}

// OpenWindow reports through ASSERT, which leaves only OpenWindow itself. Open therefore checks
// HasFatalFailure and hands back nullptr, and each caller has to assert on the pointer before
// using it.
class HorseFeeding : public HorsePanelTest {
 protected:
  Panel* Open() {
    OpenWindow();
    if (HasFatalFailure()) return nullptr;
    return OpenPanel();
  }
  // The effects played, by name (the test sets the recorder).
  std::vector<std::string> fxPlays;
  // The rows are awaited because the list may not exist or be filled right after the state
  // changes. The match is exact, so surplus rows fail as well as missing ones.
  bool FodderRows(Panel* p, size_t n) {
    return StepUntil([&] { return p->fodderList && p->fodderList->NimblyItems().size() == n; });
  }
};

// The label and the state follow different rules. canBreakup alone turns the label to
// "horse_break", while entering BreakUp also needs a material kind, so the third case reads
// "horse_break" and still goes to feeding.
TEST_F(HorseFeeding, TheFeedButtonEntersFeedingOrBreakUpByTheHorse) {
  Panel* p = Open();
  ASSERT_NE(p, nullptr);
  struct Case {
    const char* what;
    int32_t level;
    bool canBreakup;
    const char* material;
    S state;
    const char* label;
  } const cases[] = {
      {"below its cap", 3, false, "", S::EatForder, "EatFodder"},
      {"at a cap with a material", 5, true, "horse_jueying", S::BreakUp, "horse_break"},
      {"at a cap without a material", 5, true, "", S::EatForder, "horse_break"},
      {"at the highest level", sample::ItemsContent::kHorseMaxLevel, false, "", S::CurStatus, "EatFodder"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RideBoth(c.level, 0, c.canBreakup, c.material, 1);
    // The previous case may have left the panel in feeding or break-up. Going back to CurStatus
    // and redrawing makes the state after the click the result of this case alone.
    p->SetStatus(S::CurStatus);
    p->ShowCurHorse(false);
    EXPECT_EQ(T(p->eatHorseBtnL), c.label);
    EXPECT_EQ(Enabled(p->eatHorseBtn), c.state != S::CurStatus);
    // In the last case the button's collider is off, so the click changes nothing and the expected
    // state is the one set above.
    PanelClick(kFeedBtn);
    EXPECT_EQ(Status(p), c.state);
    EXPECT_EQ(p->eatHorsePanel->activeSelf(), c.state == S::EatForder);
    EXPECT_EQ(p->breakUpPanel->activeSelf(), c.state == S::BreakUp);
    if (c.state == S::EatForder) {
      EXPECT_TRUE(FodderRows(p, p->horseResp->fodders.size()));
    }
  }
  // The handler itself leaves a horse at the highest level in the current state.
  p->OneatHorseBtnNimblyClick(nullptr);
  EXPECT_EQ(Status(p), S::CurStatus);
}

// Each refusal case breaks one condition and meets the others, so the toast names exactly that
// reason: a full horse with fodder, a hungry horse without fodder, or a horse at its cap with
// fodder.
TEST_F(HorseFeeding, TheLevelButtonsFloatWhyTheyDoNotFeedAndOtherwiseLetTheServerChoose) {
  Panel* p = Open();
  ASSERT_NE(p, nullptr);
  struct Case {
    const char* what;
    int32_t level;
    bool canBreakup;
    int32_t held;
    const char* toast;
  } const cases[] = {
      {"at the highest level", sample::ItemsContent::kHorseMaxLevel, false, 5, "horseLevel_max"},
      {"every stack empty", 3, false, 0, "horseLevel_Needfodder"},
      {"at a cap", 5, true, 5, "horseLevel_needBreak"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RideBoth(c.level, 0, c.canBreakup, "", 1);
    // This changes the panel's copy of the stacks and leaves the server's alone, so the
    // empty-stack toast must come from what the panel holds.
    for (const auto& f : p->horseResp->fodders) f->count = c.held;
    server.game().ClearLog();
    ClearToast();
    p->OnLevelUpOnceNimblyClick(nullptr);
    EXPECT_EQ(Toast(), c.toast);
    ClearToast();
    p->OneatfodderBtnNimblyClick(nullptr);
    EXPECT_EQ(Toast(), c.toast);
    // Settling comes before the log is read. Without it a command sent by mistake could still be
    // on its way and the empty check would pass too early.
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(server.game().CommandsNamed("autoEatFodder").empty());
  }
  // Fed by the server: one level with the once button, to the cap with the other.
  for (const auto& f : p->horseResp->fodders) f->count = 5;
  RideBoth(1, 0, false, "horse_jueying", 2);
  // The two sides start apart, 5 in the panel and 20 on the server. The equal counts checked after
  // the first feeding thus show that the panel takes over the server's count and does not subtract
  // from its own.
  items.SetFodder("fodder_hay", 20);
  p->ShowCurHorse(false);
  PanelClick(kFeedBtn);
  ASSERT_EQ(Status(p), S::EatForder);
  server.game().ClearLog();
  PanelClick(kOnceBtn);
  ASSERT_TRUE(Answered("autoEatFodder"));
  auto once = Requests<NimblyAutoEatFodderReq>("autoEatFodder");
  ASSERT_EQ(once.size(), 1u);
  EXPECT_EQ(once[0]->wuJiang, g->name);
  EXPECT_FALSE(once[0]->isLevelUpMax);
  EXPECT_EQ(g->horse->level, 2) << "the cached general is updated in place";
  EXPECT_EQ(Toast(), "horselevelupSuccess");
  EXPECT_EQ(T(p->level), "2");
  EXPECT_EQ(p->horseResp->fodders[0]->count, items.FodderCount("fodder_hay"));
  // Clearing the log makes entry 0 below the request of the second button and not the earlier one.
  // The horse goes from level 2 to its cap at 5 in that one request.
  server.game().ClearLog();
  PanelClick(kAutoEatBtn);
  ASSERT_TRUE(Answered("autoEatFodder"));
  EXPECT_TRUE(Requests<NimblyAutoEatFodderReq>("autoEatFodder")[0]->isLevelUpMax);
  EXPECT_EQ(g->horse->level, 5);
  EXPECT_TRUE(g->horse->canBreakup);
  EXPECT_EQ(Status(p), S::BreakUp) << "at the cap with a material the entering goes to the break-up";
}

TEST_F(HorseFeeding, OneStackFedToTheCapFloatsTheLevelUpAndSwitchesToTheBreakUp) {
  Panel* p = Open();
  ASSERT_NE(p, nullptr);
  // The horse starts at level 4 with 60 of 100 experience, and one unit from the stack of 5 lifts
  // it to the cap. Two horses of the material kind are asked for, which the sample has, so the
  // break-up button ends up enabled.
  RideBoth(4, 0, false, "horse_jueying", 2);
  p->ShowCurHorse(false);
  PanelClick(kFeedBtn);
  ASSERT_EQ(Status(p), S::EatForder);
  ASSERT_TRUE(FodderRows(p, 1));
  // Keeping the shared pointer lets the test check identity later. If the panel swapped in a new
  // record, this one would still read 5.
  const std::shared_ptr<NimblyFodder> stack = p->horseResp->fodders[0];
  ASSERT_EQ(stack->count, 5);
  server.game().ClearLog();
  // The row's click reaches the panel through the list.
  p->fodderList->OnDetailNimblyClick()(stack);
  ASSERT_TRUE(Answered("eatFodder"));
  auto req = Requests<NimblyEatFodderReq>("eatFodder");
  ASSERT_EQ(req.size(), 1u);
  EXPECT_EQ(req[0]->wuJiang, g->name);
  EXPECT_EQ(req[0]->fodderName, "fodder_hay");
  EXPECT_EQ(p->horseResp->fodders[0], stack) << "the stack record is updated in place";
  EXPECT_EQ(stack->count, 4);
  EXPECT_EQ(Toast(), "horselevelupSuccess");
  EXPECT_EQ(g->horse->level, 5);
  EXPECT_EQ(Status(p), S::BreakUp);
  // The text is the held count, a slash and the needed count. The held count has the same colour
  // code when it falls short, as in the 1 of 2 case further down, so the button's state is what
  // tells enough from too few.
  EXPECT_EQ(T(p->matCount), "[e52c2c]2[e2c9b7]/2[-]") << "the sample's two plain horses of the kind";
  EXPECT_TRUE(Enabled(p->breakUpBtn));
}

// The horse stays at the highest level for both halves. The empty stack still opens the window, so
// the empty case is handled ahead of the level check that silences the held stack.
TEST_F(HorseFeeding, AnEmptyStackOpensTheWhereToGetWindowAndAHeldStackOnAFullHorseDoesNothing) {
  Panel* p = Open();
  ASSERT_NE(p, nullptr);
  RideBoth(sample::ItemsContent::kHorseMaxLevel, 0, false, "", 1);
  auto held = std::make_shared<NimblyFodder>();
  held->fodderName = "fodder_hay";
  held->count = 3;
  server.game().ClearLog();
  p->OnFodderNimblyClick(held);
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(server.game().CommandsNamed("eatFodder").empty());
  auto empty = std::make_shared<NimblyFodder>();
  empty->fodderName = "fodder_bean";
  p->OnFodderNimblyClick(empty);
  // The window has to be the current one and also done with showing, because its parameters are
  // read right after this.
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_dropguide" && !ctrl->isShowingWindow; }));
  RecordingWindow* guide = Recording("ui_win_dropguide");
  ASSERT_TRUE(guide && guide->lastPars && guide->lastPars->size() == 4u);
  // The parameters go by position: the fodder kind, the number 1, the boxed refresh action and the
  // general's name. A change of order in the panel has to be matched here.
  const auto& pars = *guide->lastPars;
  EXPECT_EQ(pars[0].AsText(), "fodder_bean");
  EXPECT_EQ(pars[1].ToInt64(), 1);
  EXPECT_EQ(pars[3].AsText(), g->name);
  // The action travels boxed among plain values and is unpacked before the call. Running it sends
  // "initHorse" again, which the log cleared just below proves to be a new request.
  std::function<void()> refresh = BoxedAction::From(pars[2]);
  ASSERT_TRUE(refresh);
  server.game().ClearLog();
  refresh();
  EXPECT_TRUE(Answered("initHorse"));
}

// The forced status 5 ends up in the warning's key, as in "eatfodder_5". Both feeding commands
// share the "eatfodder" key, while the break-up has its own.
TEST_F(HorseFeeding, ARefusalShowsTheWarningWithItsStatusAndChangesNothing) {
  Panel* p = Open();
  ASSERT_NE(p, nullptr);
  struct Case {
    const char* command;
    int32_t level;
    bool canBreakup;
    // A plain function pointer is enough because the lambdas below capture nothing and get the
    // panel as their argument.
    void (*press)(Panel*);
    const char* warning;
  } const cases[] = {
      {"eatFodder", 3, false, [](Panel* q) { q->OnFodderNimblyClick(q->horseResp->fodders[0]); },
       "warning/eatfodder_5/sure"},
      {"autoEatFodder", 3, false, [](Panel* q) { q->OnLevelUpOnceNimblyClick(nullptr); }, "warning/eatfodder_5/sure"},
      {"horseBreakup", 5, true, [](Panel* q) { q->OnHorseBreakUpNimblyClick(nullptr); }, "warning/horsebreakup_5/sure"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // One material horse is asked for and the sample has two, so the break-up passes the panel's
    // own check and the refusal really comes from the server.
    RideBoth(c.level, 0, c.canBreakup, "horse_jueying", 1);
    items.ForceStatus(c.command, 5);
    const int32_t stack = p->horseResp->fodders[0]->count;
    const size_t horses = p->horseResp->horses.size();
    warnings.clear();
    server.game().ClearLog();
    c.press(p);
    ASSERT_TRUE(Answered(c.command));
    EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    EXPECT_EQ(p->horseResp->fodders[0]->count, stack);
    EXPECT_EQ(p->horseResp->horses.size(), horses);
    EXPECT_EQ(g->horse->level, c.level);
    // Taking the forced status away lets the server answer this command normally again.
    items.ForceStatus(c.command, std::nullopt);
  }
}

// Adds no members. It gives the break-up tests a suite name of their own while they keep the
// helpers of the feeding fixture.
class HorseBreakup : public HorseFeeding {};

// Four of the five horses fail one condition each: awake, level 2, owned, or of another kind. Only
// horse 10 is left, which gives 1 of the 2 needed.
TEST_F(HorseBreakup, OnlyPlainFreeHorsesOfTheMaterialKindCountAndTooFewHoldTheButton) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  NimblyHorseBase awake = Plain(11, "horse_jueying"), levelled = Plain(12, "horse_jueying"),
                  ridden = Plain(13, "horse_jueying"), other = Plain(14, "horse_dilu");
  awake.isAwake = true;
  levelled.level = 2;
  ridden.owner = "someone";
  // The server's horses must be set before the panel opens, since that is when the panel fetches
  // them. This is why the window and the panel are opened in separate steps here.
  items.SetHorses({Plain(10, "horse_jueying"), awake, levelled, ridden, other});
  Panel* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  RideBoth(5, 0, true, "horse_jueying", 2);
  p->ShowCurHorse(false);
  PanelClick(kFeedBtn);
  // Too few horses do not keep the player out of the break-up view. The material kind decides the
  // entry, and the count decides only whether the button works.
  ASSERT_EQ(Status(p), S::BreakUp);
  EXPECT_EQ(p->MaterialCount(*g->horse), 1);
  EXPECT_EQ(T(p->matCount), "[e52c2c]1[e2c9b7]/2[-]");
  EXPECT_EQ(T(p->matName), "Jueying");
  EXPECT_TRUE(p->matIcon->sceneObject()->activeSelf());
  EXPECT_FALSE(Enabled(p->breakUpBtn));
  ClearToast();
  server.game().ClearLog();
  // The disabled button would take no click, so the handler is called directly to show that it
  // checks the count itself.
  p->OnHorseBreakUpNimblyClick(nullptr);
  EXPECT_EQ(Toast(), "horseBreakUp_notEnough");
  ASSERT_TRUE(Settle());
  EXPECT_TRUE(server.game().CommandsNamed("horseBreakup").empty());
  // Without a material kind nothing counts and the material is not shown.
  g->horse->breakMaterialItem.clear();
  p->ShowBreakUp();
  EXPECT_EQ(T(p->matCount), "[e52c2c]0[e2c9b7]/2[-]");
  EXPECT_EQ(T(p->matName), "");
  EXPECT_FALSE(p->matIcon->sceneObject()->activeSelf());
  // Stars before and after: breakLevel + 1 and + 2, the big star from ten.
  g->horse->breakLevel = 8;
  p->ShowBreakUp();
  ASSERT_TRUE(StepUntil([&] { return p->beforeStars->childCount() == 9u; }));
  EXPECT_TRUE(p->afterBigStar->activeSelf());
  EXPECT_EQ(T(p->afterBigNum), "10");
}

TEST_F(HorseBreakup, ABreakUpEatsTheMaterialShowsTheSuccessAndReturnsToFeeding) {
  Panel* p = Open();
  ASSERT_NE(p, nullptr);
  // The recorder keeps the name and returns an empty reference, so no effect object is made and
  // the test can compare names alone.
  SysDelegate::playLocalFx = [this](const std::string& name, plat::SceneObject*, auto, auto, SysDelegate::Action) {
    fxPlays.push_back(name);
    return plat::LiveRef<plat::SceneObject>();
  };
  RideBoth(10, 1, true, "horse_jueying", 2);
  p->ShowCurHorse(false);
  PanelClick(kFeedBtn);
  ASSERT_EQ(Status(p), S::BreakUp);
  ASSERT_TRUE(Enabled(p->breakUpBtn));
  const size_t before = p->horseResp->horses.size();
  server.game().ClearLog();
  PanelClick(kBreakBtn);
  ASSERT_TRUE(Answered("horseBreakup"));
  auto req = Requests<NimblyHorseBreakupReq>("horseBreakup");
  ASSERT_EQ(req.size(), 1u);
  EXPECT_EQ(req[0]->wuJiang, g->name);
  // The panel sends no horse ids. Which horses are eaten is settled on the server, and the panel's
  // list then shrinks by the two that were used.
  EXPECT_TRUE(req[0]->horseIds.empty());
  EXPECT_EQ(p->horseResp->horses.size(), before - 2);
  EXPECT_EQ(g->horse->breakLevel, 2);
  ASSERT_NE(p->successPanel.get(), nullptr);
  EXPECT_TRUE(p->successPanel->sceneObject()->activeSelf());
  // Both numbers fit ten times the break level plus one: level 1 gives 20 and level 2 gives 30.
  // The sample rider's test below goes from 0 to 1 and shows 10 and 20.
  EXPECT_EQ(T(p->successBefore), "20");
  EXPECT_EQ(T(p->successAfter), "30");
  EXPECT_EQ(p->horseFx->PlayCount(Panel::kSuccessAnimation), 1);
  EXPECT_TRUE(StepUntil([&] { return fxPlays == std::vector<std::string>{"fx_ui_horse_breakup"}; }));
  EXPECT_EQ(Status(p), S::EatForder) << "below the new cap the horse feeds again";
  p->OnshadowSuccessNimblyClick(nullptr);
  EXPECT_FALSE(p->successPanel->sceneObject()->activeSelf());
}

}  // namespace

namespace {

// Runs on the sample's own data without RideBoth, so it also checks that the sample's rider, cap
// and material horses fit together.
TEST_F(HorseBreakup, TheSampleRiderBreaksUpItsHorseByEatingTheTwoPlainHorses) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  const std::string rider = items.Horses()[1].owner;
  ASSERT_EQ(g->name, rider) << "the detail window opens on the sample's first general";
  // The clone separates the shown horse from the server's record. The new break level checked at
  // the end must therefore have reached the panel through the reply.
  g->horse = plat::proto::Clone(*items.General(rider)->horse);
  Panel* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(T(p->eatHorseBtnL), "horse_break");
  PanelClick(kFeedBtn);
  ASSERT_EQ(Status(p), S::BreakUp);
  EXPECT_EQ(T(p->matCount), "[e52c2c]2[e2c9b7]/2[-]");
  PanelClick(kBreakBtn);
  ASSERT_TRUE(Answered("horseBreakup"));
  std::vector<int32_t> left;
  // This reads the server's list and not the panel's, so it proves which horses were really eaten.
  for (const auto& h : items.Horses()) left.push_back(h.horseId);
  EXPECT_EQ(left, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(g->horse->breakLevel, 1);
  EXPECT_EQ(T(p->successBefore), "10");
  EXPECT_EQ(T(p->successAfter), "20");
  EXPECT_EQ(Status(p), S::EatForder);
}

}  // namespace
