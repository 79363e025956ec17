// The event stage window as the player meets it from the main window: the event's generals and the
// chosen general's chain of stages with their locks and buttons, the checks a fight or a sweep
// click runs in order, the time label over the caches' countdown, and the model's idle loop on the
// packed sample content's model.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EventStageFixture.h"
#include "battle/AnimationBehaviour.h"
#include "modes/stages/saodangNimblyUIManager.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Random.h"
#include "platform/widgets/Sprite.h"
#include "records/SessionCore.h"

namespace {

// Checks the event stage window against an event shaped in the fixture, from the rows it binds to
// the windows its clicks open. The window and the caches share one reply record, so the tests
// change that record directly and rebind the rows to see the effect. A row's buttons reflect the
// state at binding, whereas the click handlers check the state at the click, and several cases
// depend on that difference. Ready has to run before a test reads the window, except where a test
// opens it step by step.
class EventStageWindowTest : public EventStageTest {
 protected:
  // The first general's chain: 1 -> 2 -> 3, a stage above the player's level whose next id names
  // no stage, and a passed stage without attempts.
  void ShapeEvent() {
    const std::string g = "wujiang_sample_0";
    event.generals = {g, "wujiang_sample_1", "wujiang_sample_2"};
    // The arguments are the general, the stage id, the next id, whether it is passed, the level
    // needed and the attempts left. Stages 1, 2 and 3 are linked by next id; 7 and 9 are named by
    // no other stage, so no predecessor locks them.
    event.stages[g] = {Stage(g, 1, 2, true), Stage(g, 2, 3, false), Stage(g, 3, 0, false), Stage(g, 7, 8, false, 999),
                       Stage(g, 9, 0, true, 1, 0)};
    event.stages["wujiang_sample_1"] = {Stage("wujiang_sample_1", 4, 0, false)};
    event.stages["wujiang_sample_2"] = {Stage("wujiang_sample_2", 5, 0, false)};
  }
  bool Ready() {
    ShapeEvent();
    if (!Open()) return false;
    // Set between the two openings so that the rows are bound with level 50 already: below the 999
    // that stage 7 asks for, and enough for the stages that should be open.
    Holder()->NimblyPlayerInfo()->Level = 50;
    return OpenEvent();
  }
  // Looks the stage up in the window's own reply, so the result is the very object a row or popup
  // should hold. Null when the window, its reply or the stage is missing.
  std::shared_ptr<ActivityXiaoGuan> Shown(int32_t id) const {
    Window* w = EventWindow();
    return w && w->ActivityResp && w->ActivityResp->detail ? w->ActivityResp->detail->FindXiaoGuan(id) : nullptr;
  }
  // An effect that has already played through counts as on, so the check does not depend on the
  // frame it is made in.
  static bool FxOn(const UI3DFX* fx) { return fx && (fx->IsPlaying() || fx->isPlayed); }
  // A missing label reads "(none)", which keeps it apart from a label that is present but empty.
  std::string Text(const plat::LiveRef<plat::ui::Label>& l) const { return l ? l->text() : std::string("(none)"); }
};

// Five stages of one general cover the row states, then a tap on the second general replaces them.
TEST_F(EventStageWindowTest, ShowsTheFirstGeneralsChainWithItsLocksAndButtons) {
  ASSERT_TRUE(Ready());
  Window* w = EventWindow();
  ASSERT_EQ(asked, std::vector<std::string>{""}) << "a fresh window asks with no general";
  EXPECT_EQ(ui->LabelText(EventPath("top/wuJiangName")), "title wujiang_sample_0");
  EXPECT_EQ(ui->LabelText(EventPath("counts/leaveCount")), "3");
  EXPECT_EQ(ui->LabelText(EventPath("counts/ticketCount")), "0");
  EXPECT_EQ(ui->LabelText(EventPath("top/topContent")), "the event");
  EXPECT_EQ(ui->LabelText(EventPath("desc/huodongDesp")), "stage 1 of wujiang_sample_0");
  // The part before the bar is for days and stays empty below one day; the fixture's event has an
  // hour left.
  EXPECT_EQ(ui->LabelText(EventPath("top/leaveTime")), "[|01:00:00]");
  // The general list keeps the server's order and checks the first.
  ASSERT_EQ(w->wujiangList->dataValues->size(), 3u);
  EXPECT_EQ((*w->wujiangList->dataValues)[2]->wujiangName, "wujiang_sample_2");
  EXPECT_EQ(w->wujiangList->checkedValue->wujiangName, "wujiang_sample_0");
  EXPECT_EQ(w->ActivityResp, Holder()->wuJCache.activityPveInitResp) << "the cached record itself";

  struct Case {
    const char* what;
    int32_t id;
    std::string lockText;  // "" when the row is open
    bool fight, sweep;
  };
  // Stage 3 is locked because 2 is not passed. Stage 7 shows the level it needs instead of the
  // predecessor text. Stage 9 counts as open, with its attempts shown, yet takes neither click
  // because the count is 0.
  const Case cases[] = {
      {"the chain's first stage, passed", 1, "", true, true},
      {"its predecessor passed, itself not", 2, "", true, false},
      {"its predecessor not passed", 3, "L(activityPveLocked)", false, false},
      {"above the player's level; its next id names no stage", 7, "needs Lv.999", false, false},
      {"passed, no stage attempt left", 9, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ActivityGuanQiaItem* row = Row(c.id);
    ASSERT_NE(row, nullptr);
    // The icon cycles through three sprites by id: stages 1 and 7 give 1, stage 2 gives 2, and
    // stages 3 and 9 give 0.
    EXPECT_EQ(row->icon->spriteName(), "ui_com_liezhuan" + std::to_string(c.id % 3));
    EXPECT_EQ(Text(row->btnLabel), "L(tiaozhan)");
    EXPECT_EQ(ShownObj(row->unlockLevel->sceneObject()), !c.lockText.empty());
    // The lock text and the attempts block exclude each other: a row shows exactly one of them.
    EXPECT_EQ(ShownObj(row->countRoot.get()), c.lockText.empty());
    if (!c.lockText.empty()) { EXPECT_EQ(Text(row->unlockLevel), c.lockText); }
    if (c.lockText.empty()) { EXPECT_EQ(Text(row->leaveCount), c.id == 9 ? "0" : "2"); }
    EXPECT_EQ(Takes(row->tiaozhanBtn.get()), c.fight);
    EXPECT_EQ(Takes(row->saodangBtn.get()), c.sweep);
  }
  // Choosing another general asks for its stages and shows them.
  plat::SceneObject* second = w->wujiangList->NimblyFindObjOfVal((*w->wujiangList->dataValues)[1]);
  ASSERT_NE(second, nullptr);
  TapObj(second);
  // Stage 4 belongs to the second general alone, so its row appears only after the new reply has
  // been bound.
  ASSERT_TRUE(StepUntil([&] { return Row(4) != nullptr; }));
  EXPECT_EQ(asked.back(), "wujiang_sample_1");
  EXPECT_EQ(ui->LabelText(EventPath("top/wuJiangName")), "title wujiang_sample_1");
  EXPECT_EQ(w->ActivityResp->detail->wuJiang, "wujiang_sample_1");
  // The old chain's rows must be gone, not merely followed by the new ones.
  EXPECT_EQ(Row(1), nullptr);
}

// Runs the window with 5 and then 6 generals, the two sides of the limit.
TEST_F(EventStageWindowTest, TheArrowEffectsPlayFromSixGenerals) {
  ShapeEvent();
  ASSERT_TRUE(Open());
  for (size_t n : {size_t{5}, size_t{6}}) {
    SCOPED_TRACE(n);
    // Keeps the first general, who has stages, and fills up with names built from the current
    // size: for 5 generals these are wujiang_extra_1 to wujiang_extra_4.
    event.generals.resize(1);
    while (event.generals.size() < n) event.generals.push_back("wujiang_extra_" + std::to_string(event.generals.size()));
    ASSERT_TRUE(OpenEvent());
    Window* w = EventWindow();
    EXPECT_EQ(w->wujiangList->dataValues->size(), n);
    EXPECT_EQ(FxOn(w->leftFX.get()), n == 6);
    EXPECT_EQ(FxOn(w->rightFX.get()), n == 6);
    // Back to the main window, so that the next round opens the event window again and loads the
    // longer list.
    ASSERT_TRUE(ShowMain());
  }
}

// Calls the click handlers on one open window, once per case, with the shared reply changed in
// between.
TEST_F(EventStageWindowTest, FightAndSweepClicksRunTheirChecksInOrder) {
  ASSERT_TRUE(Ready());
  Window* w = EventWindow();
  // A reference to the record the window reads. The shape functions below write through it, so a
  // change takes effect without a new request to the server.
  ActivityPveInitResp& state = *w->ActivityResp;
  struct Case {
    const char* what;
    bool sweep;
    int32_t id;
    std::function<void()> shape;
    std::string toast;
    std::string alert;  // the confirmation's text, "" for none
    bool opens;         // the popup (fight) or the sweep window opens
    bool fightButton;   // the row's fight button takes clicks once the rows are bound again
  };
  // An event attempt is used first, and a material matters only when the count is exactly 0. Then
  // no material at all gives a toast, an item of count 0 gives no message, and one item asks for
  // confirmation. A count of -1 opens nothing even with an item in hand. The fight button is a
  // separate expectation: with -1 it still takes clicks, and an unpassed stage 2 can be fought but
  // not swept.
  const Case cases[] = {
      {"the event is over", false, 1, [&] { state.leaveTime = 0; }, "L(Snowman_TimeOut)", "", false, false},
      {"the predecessor is not passed", false, 3, [] {}, "L(activityPveLocked)", "", false, false},
      {"above the player's level", false, 7, [] {}, "Lv.999", "", false, false},
      {"no stage attempt left", false, 9, [] {}, "L(activityPveLeaveCountNotEnough)", "", false, false},
      {"event attempts left", false, 1, [] {}, "", "", true, true},
      {"no event attempt, no material at all", false, 1, [&] { state.leaveCount = 0; state.useMaterial = kNoMaterial; },
       "L(activityPveFightTips)", "", false, false},
      {"no event attempt, a material item of count 0", false, 1, [&] { state.leaveCount = 0; HoldMaterial(0); }, "", "",
       false, false},
      {"a negative event count", false, 1, [&] { state.leaveCount = -1; HoldMaterial(1); }, "", "", false, true},
      {"no event attempt, one material: asked first", false, 1, [&] { state.leaveCount = 0; HoldMaterial(1); }, "",
       "use 1 tickets?", true, true},
      {"sweep: the event is over", true, 1, [&] { state.leaveTime = 0; }, "L(Snowman_TimeOut)", "", false, false},
      {"sweep: not passed", true, 2, [] {}, "L(activityPveLockedSaoDang)", "", false, true},
      {"sweep: no attempt and no material", true, 1, [&] { state.leaveCount = 0; HoldMaterial(0); }, "", "", false, false},
      {"sweep: a passed stage with attempts", true, 1, [] {}, "", "", true, true},
  };
  // The values to return to. The shape functions touch the three fields restored at the top of the
  // loop, besides the item count.
  const ActivityPveInitResp saved = state;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    state.leaveTime = saved.leaveTime;
    state.leaveCount = saved.leaveCount;
    state.useMaterial = saved.useMaterial;
    // Drops an item held for an earlier case. It has to run before the case's own shape, which may
    // hold one again.
    HoldMaterial(0);
    c.shape();
    // The rows still show the previous case's state until they are bound again with the same
    // detail.
    w->NimblyLoadWuJiangDetail(state.detail);
    ASSERT_NE(Row(c.id), nullptr);
    EXPECT_EQ(Takes(Row(c.id)->tiaozhanBtn.get()), c.fightButton);
    alerts.clear();
    // Toasts and alerts left from the previous case would otherwise be read as answers to this
    // click.
    ClearToast();
    const std::shared_ptr<ActivityXiaoGuan> stage = Shown(c.id);
    ASSERT_TRUE(stage);
    // The handlers are called directly because a disabled button would swallow the tap, and the
    // checks behind it are what is tested here.
    if (c.sweep)
      w->OnSaoDangClick(stage);
    else
      w->OnGuanQiaDetail(stage);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(c.toast.empty() ? std::string() : NextToast(), c.toast);
    ASSERT_EQ(alerts.size(), c.alert.empty() ? 0u : 1u);
    if (!c.alert.empty()) {
      EXPECT_EQ(alerts[0].title, "L(tip)");
      EXPECT_EQ(alerts[0].content, c.alert);
      EXPECT_EQ(Current(), Window::kWindowName) << "nothing opens before the answer";
      Step(4);
      ClickAlert(true);
      ASSERT_TRUE(Idle());
    }
    const std::string opened = c.sweep ? "ui_win_saodang" : Popup::kWindowName;
    // Compares two truths, so it fails both when the expected window is missing and when it opens
    // after a refused click.
    EXPECT_EQ(Current() == opened, c.opens) << Current();
    if (c.opens && !c.sweep) {
      Popup* p = StagePopup();
      ASSERT_NE(p, nullptr);
      EXPECT_EQ(p->wuJiangName, "wujiang_sample_0");
      // The same stage object, not an equal copy.
      EXPECT_EQ(p->xiaoguanData, stage);
      EXPECT_EQ(p->formation, Holder()->BattleFormation());
      EXPECT_EQ(w->currentXiaoGuan, c.id);
    }
    if (c.opens && c.sweep) {
      plat::SceneObject* o = WindowObject("ui_win_saodang");
      auto* sweep = o ? o->GetComponent<saodangNimblyUIManager>() : nullptr;
      ASSERT_NE(sweep, nullptr);
      EXPECT_EQ(sweep->saodangType, NimblyESaodangType::activityPve);
      EXPECT_EQ(sweep->activityXiaoguan, stage);
      EXPECT_EQ(sweep->activityPveInitResp, w->ActivityResp);
    }
    // A refused click leaves the event window current; after an opened one the window on top is
    // closed, so the next case starts from the same place.
    if (Current() != Window::kWindowName) {
      Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), 1, nullptr);
      ASSERT_TRUE(WaitFor(Window::kWindowName));
    }
  }
}

// First the text for a given number of milliseconds, then the label as the time runs out.
TEST_F(EventStageWindowTest, TheTimeLabelFollowsTheCachesCountdownToTheEnd) {
  struct Case {
    int64_t ms;
    const char* text;
  };
  // The second value is 25 hours, one minute and 1.999 seconds: one day is split off, 01:01:01
  // remains and the 999 ms are dropped. The third has exactly three days, so its hours and minutes
  // are zero.
  for (const Case& c : {Case{1000, "[|00:00:01]"}, Case{((24 + 1) * 60 + 1) * 60 * 1000 + 1000 + 999, "[1d|01:01:01]"},
                        Case{3 * 86400 * 1000LL + 59 * 1000, "[3d|00:00:59]"}}) {
    SCOPED_TRACE(c.ms);
    // Returns the real format where the fixture has one, since the "L(key)" form would leave no
    // place for the numbers.
    SysDelegate::getLocalStr = [this](const std::string& key) {
      auto it = formats.find(key);
      return it != formats.end() ? it->second : "L(" + key + ")";
    };
    EXPECT_EQ(Window::LeaveTimeText(c.ms, "d"), c.text);
  }
  // One second, so that a single pass of the countdown reaches zero.
  event.leaveTime = 1000;
  ASSERT_TRUE(Ready());
  Window* w = EventWindow();
  EXPECT_EQ(ui->LabelText(EventPath("top/leaveTime")), "[|00:00:01]");
  // One second passes on the caches' countdown (one pass of their task, stopped in these tests).
  Holder()->NimblyCountDown(1);
  // The countdown ran on the caches, and the window sees 1000 ms become 0 because it holds the
  // same record.
  EXPECT_EQ(w->ActivityResp->leaveTime, 0);
  // The label is changed by the window's own task, so the text follows some frames after the
  // value.
  ASSERT_TRUE(StepUntil([&] { return ui->LabelText(EventPath("top/leaveTime")) == "L(Snowman_TimeOut)"; }, 90));
  // The task has ended: time given back is not shown.
  w->ActivityResp->leaveTime = 5000;
  // As many frames as the label was given to change before; a task still running would have had
  // time to show the 5000 ms.
  Step(90);
  EXPECT_EQ(ui->LabelText(EventPath("top/leaveTime")), "L(Snowman_TimeOut)");
  // A row bound after the end is locked; a click on a row bound before answers the time-out.
  w->ActivityResp->leaveTime = 0;
  ActivityGuanQiaItem* before = Row(1);
  ASSERT_NE(before, nullptr);
  // Bound while time was left, so its button stays on although the event is over. The click
  // handler has to check the time again.
  EXPECT_TRUE(Takes(before->tiaozhanBtn.get()));
  ClearToast();
  w->OnGuanQiaDetail(Shown(1));
  EXPECT_EQ(NextToast(), "L(Snowman_TimeOut)");
  // Binding again after the end locks even stage 1, which has no predecessor and was passed.
  w->NimblyLoadWuJiangDetail(w->ActivityResp->detail);
  EXPECT_EQ(Row(1)->unlockLevel->text(), "L(activityPveLocked)");
  EXPECT_FALSE(Takes(Row(1)->tiaozhanBtn.get()));
}

// The model with one action comes first in the list, so the window opens on it; the one with three
// is chosen afterwards.
TEST_F(EventStageWindowTest, TheModelKeepsItsOnlyActionOrGoesThroughItsThreeAndBack) {
  ShapeEvent();
  // wujiang_sample_1 has one action in "startAni", wujiang_sample_0 three.
  std::swap(event.generals[0], event.generals[1]);
  // A fixed seed before the window opens makes the coin tosses the same in each run.
  plat::Random::Seed(11);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenEvent());
  Window* w = EventWindow();
  // Gives the id of the action playing, -1 while there is no model, and -2 when the model plays
  // none of the three. Both negatives differ from the ids expected below.
  auto playing = [&]() -> int {
    plat::SceneObject* m = w->obj.get();
    auto* a = m ? m->GetComponentInChildren<AnimationBehaviour>(true) : nullptr;
    if (!a) return -1;
    for (int id = 0; id < 3; ++id)
      if (a->IsPlaying(id)) return id;
    return -2;
  };
  ASSERT_TRUE(StepUntil([&] { return w->obj.get() != nullptr; }, 600));
  EXPECT_EQ(w->obj->localPosition().x, 0.0f) << "moved into view once loaded";
  EXPECT_EQ(playing(), 0);
  // Twenty seconds at 30 frames a second, long enough for several of the 3 s turns.
  Step(30 * 20);
  EXPECT_EQ(playing(), 0) << "a single action never changes";

  // By instance id: the new model may take the destroyed one's address.
  const auto first = w->obj->instanceId();
  plat::SceneObject* three = w->wujiangList->NimblyFindObjOfVal((*w->wujiangList->dataValues)[1]);
  ASSERT_NE(three, nullptr);
  TapObj(three);
  // The old model also satisfies the null check, so only a different instance id shows that the
  // new one has arrived.
  ASSERT_TRUE(StepUntil([&] { return w->obj.get() && w->obj->instanceId() != first; }, 600));
  EXPECT_EQ(playing(), 0);
  // Each turn waits 3 s and a coin toss; the bound is generous.
  ASSERT_TRUE(StepUntil([&] { return playing() == 1; }, 30 * 120));
  // The order is 0, 1, 2 and back to 0. These turns get 30 s each, where the first had 120 s.
  ASSERT_TRUE(StepUntil([&] { return playing() == 2; }, 30 * 30));
  ASSERT_TRUE(StepUntil([&] { return playing() == 0; }, 30 * 30));
}

}  // namespace
