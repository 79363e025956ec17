// The animated button bar over the packed sample window "ui_win_buttonbar" (six candidates Btn0 to
// Btn4 and LuaGift, a shadow, and a TestSlide button), stepped in simulated time, where real time
// advances one frame's length per frame.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/LocalPlayerData.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Sprite.h"
#include "ui/ButtonList.h"
#include "ui/TestSlide.h"
#include "ui/UiDevTestComponents.h"

namespace {

constexpr float kFrame = 1.0f / 30.0f;

// Caches the sample window once per test and reads the bar through small helpers. A test fills the
// set of passing names, runs a check on the bar and steps frames until the callback arrives.
class ButtonListTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // Registered by name before the window is cached; TearDown takes the names out again, as the
    // registry is shared by the whole process.
    RegisterUiDevTestComponents();
    LocalPlayerData::Reset();
    // Set after the reset and before a bar is made, because the name becomes the last part of the
    // bar's selfName.
    LocalPlayerData::state().currentUserName = "alice";
    bool cached = false;
    cache->CacheAssets(false, "ButtonBarTest", nullptr, [&] { cached = true; }, {"ui_win_buttonbar"});
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
  }
  void TearDown() override {
    LocalPlayerData::Reset();
    for (const char* n : {"testaddNimblyUIManager", "TestAddList", "TestSlide", "ButtonList", "ButtonListContainer"})
      plat::TypeRegistry::Instance().Unregister(n);
    UiTest::TearDown();
  }

  // A fresh instance of the window with its bar.
  ButtonList* Make() {
    win = cache->CreateObject("ui_win_buttonbar", true);
    // Not a fatal check: those need a function returning void, and this one returns the bar. The
    // caller gets null instead.
    EXPECT_NE(win, nullptr);
    Step();
    return win ? win->Find("bar")->GetComponent<ButtonList>() : nullptr;
  }
  // The check looks into the set when it is called, not when it is made, so later changes to the
  // set affect a check still held by the bar. It captures the fixture and must not outlive it.
  ButtonList::ValidCheck Passing() {
    return [this](plat::SceneObject* o) { return passing.count(o->name()) != 0; };
  }
  plat::SceneObject* Btn(const std::string& name) const { return win->Find("bar/" + name); }
  // The bar's buttons in slot order; an empty slot shows as "-", so a gap is visible in a failed
  // comparison.
  static std::vector<std::string> Names(const ButtonList* bar) {
    std::vector<std::string> out;
    for (const auto& b : bar->buttons) out.push_back(b ? b->name() : "-");
    return out;
  }
  float Alpha(const std::string& name) const { return Btn(name)->GetComponent<plat::ui::Sprite>()->alpha(); }
  float X(const std::string& name) const { return Btn(name)->localPosition().x; }
  // An enabled collider is what lets a click reach the button.
  bool Touchable(const std::string& name) const { return Btn(name)->GetComponent<plat::Collider>()->enabled(); }
  double Now() { return clock().realtimeD(); }

  // The names the next check lets through; tests change it between checks.
  std::set<std::string> passing;
  // The window made last. The helpers look buttons up in it, so after another Make they refer to
  // the new instance.
  plat::SceneObject* win = nullptr;
};

// A bar that has not been checked before has nothing to compare with, so it shows its buttons in
// place instead of bringing them in.
TEST_F(ButtonListTest, FirstCheckPacksThePassingButtonsWithoutAnimation) {
  ButtonList* bar = Make();
  ASSERT_NE(bar, nullptr);
  // Made of the object's name, the window's name and the current user's name.
  EXPECT_EQ(bar->selfName, "bar.ui_win_buttonbar.alice");
  passing = {"Btn0", "Btn1", "Btn3", "Btn4"};
  int done = 0;
  bar->ForeachEnable(Passing(), [&] { ++done; }, true);
  // No frame has run since the call, so the callback came from inside it.
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(bar->inited);
  EXPECT_EQ(Names(bar), (std::vector<std::string>{"Btn0", "Btn1", "Btn3", "Btn4"}));
  // Slot i lies at -43 - 100 * i. Btn3 takes slot 2 at -243, because slots are counted over the
  // shown buttons and Btn2 leaves no gap.
  const float xs[] = {-43, -143, -243, -343};
  for (size_t i = 0; i < bar->buttons.size(); ++i) {
    EXPECT_FLOAT_EQ(bar->buttons[i]->localPosition().x, xs[i]);
    EXPECT_FLOAT_EQ(bar->buttons[i]->localPosition().y, 50);
    EXPECT_TRUE(bar->buttons[i]->activeSelf());
    EXPECT_FLOAT_EQ(bar->buttons[i]->GetComponent<plat::ui::Sprite>()->alpha(), 1);
  }
  EXPECT_FALSE(Btn("Btn2")->activeSelf());
  EXPECT_FALSE(Btn("LuaGift")->activeSelf());
  // The share of shown buttons among all six candidates; LuaGift counts as a candidate although it
  // is hidden.
  EXPECT_FLOAT_EQ(bar->GetShadowRate(), 4.0f / 6.0f);
  EXPECT_FLOAT_EQ(win->Find("bar/shadow")->localScale().y, 1);
}

TEST_F(ButtonListTest, SlotPositionsFollowTheStyle) {
  ButtonList* bar = Make();
  ASSERT_NE(bar, nullptr);
  // Horizontal slots are 100 apart, starting 43 from the edge: slot 2 is at 43 + 200 = 243, or
  // mirrored at -243. Vertical ones are 114 apart, starting at y 50: slot 1 upwards is at 164,
  // slot 2 downwards at 50 - 228 = -278. A value outside the enum gives the zero position.
  struct Case {
    ButtonList::Style style;
    int i;
    plat::Vec3 pos;
  } cases[] = {
      {ButtonList::Style::FromLeftToRight, 0, {43, 50, 0}},   {ButtonList::Style::FromLeftToRight, 2, {243, 50, 0}},
      {ButtonList::Style::FromRightToLeft, 1, {-143, 50, 0}}, {ButtonList::Style::FromRightToLeft, 2, {-243, 50, 0}},
      {ButtonList::Style::FromTopToBottom, 2, {43, -278, 0}}, {ButtonList::Style::FromBottomToTop, 1, {43, 164, 0}},
      {static_cast<ButtonList::Style>(7), 3, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    // Puts style and slot into one number for the trace: style 7 with slot 3 reads 73.
    SCOPED_TRACE(static_cast<int>(c.style) * 10 + c.i);
    bar->style = c.style;
    EXPECT_EQ(bar->GetTargetLocalPos(c.i), c.pos);
  }
}

TEST_F(ButtonListTest, ANewlyPassingButtonSlidesItsNeighboursThenFadesIn) {
  ButtonList* bar = Make();
  passing = {"Btn0", "Btn1", "Btn3", "Btn4"};
  // Fills the bar without animation. Without this call the next one would be the first check and
  // would show Btn2 at once.
  bar->ForeachEnable(Passing());
  passing.insert("Btn2");
  int done = 0;
  // Taken before the call, so the measured times include the frame that shows the button.
  const double start = Now();
  bar->ForeachEnable(Passing(), [&] { ++done; });
  EXPECT_TRUE(Btn("Btn2")->activeSelf());
  // The button is active from the start but invisible until its neighbours have made room.
  EXPECT_FLOAT_EQ(Alpha("Btn2"), 0);
  double slidEnd = -1, fadeEnd = -1;
  bool sawMidSlide = false, sawMidFade = false;
  // Ends with the callback, or after 60 frames, which is 2 simulated seconds and well over the
  // expected half second.
  for (int f = 0; f < 60 && !done; ++f) {
    Step();
    const double t = Now() - start;
    // the neighbours before the slot never move; the new button is untouchable while it comes in
    EXPECT_FLOAT_EQ(X("Btn0"), -43);
    EXPECT_FLOAT_EQ(X("Btn1"), -143);
    if (!done) { EXPECT_FALSE(Touchable("Btn2")); }
    // Btn3 moves from slot 2 at -243 to slot 3 at -343; strictly between them it is under way.
    // Meanwhile the shadow grows from four sixths towards five sixths.
    if (X("Btn3") < -243 && X("Btn3") > -343) {
      sawMidSlide = true;
      EXPECT_FLOAT_EQ(Alpha("Btn2"), 0);
      EXPECT_GT(bar->GetShadowRate(), 4.0f / 6.0f);
      EXPECT_LT(bar->GetShadowRate(), 5.0f / 6.0f);
    }
    // Records the first frame in which both neighbours have arrived. The exact comparison requires
    // the slide to end on the slot itself and not merely near it.
    if (slidEnd < 0 && X("Btn3") == -343 && X("Btn4") == -443) slidEnd = t;
    if (Alpha("Btn2") > 0 && Alpha("Btn2") < 1) sawMidFade = true;
    if (fadeEnd < 0 && Alpha("Btn2") == 1) fadeEnd = t;
  }
  ASSERT_EQ(done, 1);
  EXPECT_TRUE(sawMidSlide);
  EXPECT_TRUE(sawMidFade);
  // one frame to show the button, then 0.25 s of sliding and 0.25 s of fading
  EXPECT_GE(slidEnd, 0.25 + kFrame - 1e-6);
  // With frames of 1/30 s the slide must end between about 0.283 s and 0.35 s after the start; the
  // fade may then take about 0.217 s to 0.317 s.
  EXPECT_LE(slidEnd, 0.25 + 3 * kFrame);
  EXPECT_GE(fadeEnd - slidEnd, 0.25 - kFrame);
  EXPECT_LE(fadeEnd - slidEnd, 0.25 + 2 * kFrame);
  EXPECT_EQ(Names(bar), (std::vector<std::string>{"Btn0", "Btn1", "Btn2", "Btn3", "Btn4"}));
  EXPECT_FLOAT_EQ(X("Btn2"), -243);
  EXPECT_FLOAT_EQ(bar->GetShadowRate(), 5.0f / 6.0f);
  for (const char* n : {"Btn0", "Btn1", "Btn2", "Btn3", "Btn4"}) EXPECT_TRUE(Touchable(n)) << n;
}

// Removal and insertion differ: a failing button disappears within the call, while new ones come
// in animated, one by one.
TEST_F(ButtonListTest, LaterChecksRemoveAtOnceAndInsertOneAfterAnother) {
  ButtonList* bar = Make();
  passing = {"Btn0", "Btn1", "Btn4"};
  bar->ForeachEnable(Passing());
  // Btn1 fails: gone at once, the others close up, no animation
  passing = {"Btn0", "Btn4"};
  int done = 0;
  // The callback has already run when the call returns, since a removal alone needs no frames.
  bar->ForeachEnable(Passing(), [&] { ++done; });
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Btn("Btn1")->activeSelf());
  EXPECT_EQ(Names(bar), (std::vector<std::string>{"Btn0", "Btn4"}));
  EXPECT_FLOAT_EQ(X("Btn4"), -143);
  // two pass at once: Btn2 comes in fully before Btn3 starts
  passing = {"Btn0", "Btn2", "Btn3", "Btn4"};
  // done goes on from 1, so reaching 2 means that both insertions are over; the pair gives one
  // callback, not two.
  bar->ForeachEnable(Passing(), [&] { ++done; });
  bool overlapped = false;
  for (int f = 0; f < 120 && done < 2; ++f) {
    Step();
    // Btn3 must stay inactive until Btn2 is fully opaque, so seeing both states in one frame means
    // the insertions ran together.
    if (Alpha("Btn2") < 1 && Btn("Btn3")->activeSelf()) overlapped = true;
  }
  ASSERT_EQ(done, 2);
  EXPECT_FALSE(overlapped);
  EXPECT_EQ(Names(bar), (std::vector<std::string>{"Btn0", "Btn2", "Btn3", "Btn4"}));
  const float xs[] = {-43, -143, -243, -343};
  for (size_t i = 0; i < bar->buttons.size(); ++i) { EXPECT_FLOAT_EQ(bar->buttons[i]->localPosition().x, xs[i]); }
  EXPECT_FLOAT_EQ(bar->GetShadowRate(), 4.0f / 6.0f);
}

// A second check may arrive while a button is still coming in; the bar must then end complete,
// with no button left half visible or out of its slot.
TEST_F(ButtonListTest, ACheckDuringAnInsertionLeavesTheBarWhole) {
  ButtonList* bar = Make();
  passing = {"Btn0", "Btn3"};
  bar->ForeachEnable(Passing());
  passing.insert("Btn1");
  int first = 0, second = 0;
  bar->ForeachEnable(Passing(), [&] { ++first; });
  // Five frames are about 0.17 s, less than the 0.25 s slide, so the insertion is certainly
  // unfinished when the next check comes.
  Step(5);  // Btn1 half way in
  passing.insert("Btn4");
  bar->ForeachEnable(Passing(), [&] { ++second; });
  ASSERT_TRUE(engine().driver().RunUntil([&] { return second == 1; }, 120));
  EXPECT_EQ(first, 0);  // the interrupted run does not report
  EXPECT_EQ(Names(bar), (std::vector<std::string>{"Btn0", "Btn1", "Btn3", "Btn4"}));
  // Btn1 matters most here: the run that would have made it opaque and touchable was cut off, so
  // the second run must leave it finished.
  for (const char* n : {"Btn0", "Btn1", "Btn3", "Btn4"}) {
    EXPECT_FLOAT_EQ(Alpha(n), 1) << n;
    EXPECT_TRUE(Touchable(n)) << n;
  }
  const float xs[] = {-43, -143, -243, -343};
  for (size_t i = 0; i < bar->buttons.size(); ++i) { EXPECT_FLOAT_EQ(bar->buttons[i]->localPosition().x, xs[i]); }
}

TEST_F(ButtonListTest, FadeOnlyBarAppendsNewButtonsAtTheEnd) {
  ButtonList* bar = Make();
  // Without sliding, the shown buttons cannot make room, so a new one goes behind them instead of
  // into its usual place.
  bar->disableMoveAni = true;
  passing = {"Btn0", "Btn3"};
  bar->ForeachEnable(Passing());
  passing = {"Btn0", "Btn1", "Btn3"};
  int done = 0;
  bar->ForeachEnable(Passing(), [&] { ++done; });
  // Checked before a frame runs: the order and the position are final at once, with Btn1 in slot 2
  // at -243, and only the fade takes time.
  EXPECT_EQ(Names(bar), (std::vector<std::string>{"Btn0", "Btn3", "Btn1"}));
  EXPECT_FLOAT_EQ(X("Btn1"), -243);
  EXPECT_FALSE(Touchable("Btn1"));
  ASSERT_TRUE(engine().driver().RunUntil([&] { return done == 1; }, 60));
  EXPECT_FLOAT_EQ(Alpha("Btn1"), 1);
  EXPECT_TRUE(Touchable("Btn1"));
  // Btn3 has kept slot 1, where the first check put it.
  EXPECT_FLOAT_EQ(X("Btn3"), -143);
}

TEST_F(ButtonListTest, LuaButtonsChangeOnlyThroughSetButtonActiveOneAfterAnother) {
  ButtonList* bar = Make();
  int calls = 0;
  // before the first check nothing is remembered: nothing happens, no callback
  bar->SetButtonActive("LuaGift", true, [&] { ++calls; });
  passing = {"Btn0", "Btn1", "Btn3", "Btn4"};
  bar->ForeachEnable(Passing());
  // One simulated second, longer than an insertion takes, so a late callback or change would have
  // shown by now.
  Step(30);
  EXPECT_EQ(calls, 0);
  // the checks do not switch it
  passing.insert("LuaGift");
  // LuaGift passes now, yet ForeachEnable leaves it alone; SetButtonActive is what switches it.
  bar->ForeachEnable(Passing());
  EXPECT_FALSE(Btn("LuaGift")->activeSelf());
  // an unknown name and a button already in that state change nothing
  bar->SetButtonActive("NoSuchButton", true, [&] { ++calls; });
  bar->SetButtonActive("Btn0", true, [&] { ++calls; });
  Step(30);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Names(bar), (std::vector<std::string>{"Btn0", "Btn1", "Btn3", "Btn4"}));
  // two changes in a row: the removal waits for the insertion to end
  std::vector<std::string> order;
  bar->SetButtonActive("LuaGift", true, [&] { order.push_back("lua on"); });
  bar->SetButtonActive("Btn1", false, [&] { order.push_back("btn1 off"); });
  // Raised as soon as a change is accepted, and lowered again only once both changes are done.
  EXPECT_TRUE(bar->inEnableLuaBtn);
  bool removedEarly = false;
  for (int f = 0; f < 120 && order.size() < 2; ++f) {
    Step();
    // While order is empty the insertion has not reported its end, so Btn1 must still be shown.
    if (order.empty() && !Btn("Btn1")->activeSelf()) removedEarly = true;
  }
  EXPECT_FALSE(removedEarly);
  EXPECT_EQ(order, (std::vector<std::string>{"lua on", "btn1 off"}));
  EXPECT_FALSE(bar->inEnableLuaBtn);
  // LuaGift joined as the fifth button; with Btn1 gone the others move up and it ends in slot 3,
  // at -343.
  EXPECT_EQ(Names(bar), (std::vector<std::string>{"Btn0", "Btn3", "Btn4", "LuaGift"}));
  EXPECT_FALSE(Btn("Btn1")->activeSelf());
  EXPECT_FLOAT_EQ(X("LuaGift"), -343);
  // a later check that fails it leaves it shown
  passing = {"Btn0", "Btn3", "Btn4"};
  bar->ForeachEnable(Passing());
  EXPECT_TRUE(Btn("LuaGift")->activeSelf());
  EXPECT_EQ(Names(bar), (std::vector<std::string>{"Btn0", "Btn3", "Btn4", "LuaGift"}));
}

TEST_F(ButtonListTest, FoldAndUnfoldKeepTheFirstButtonInPlace) {
  ButtonList* bar = Make();
  passing = {"Btn0", "Btn1", "Btn2"};
  bar->ForeachEnable(Passing());
  plat::SceneObject* shadow = win->Find("bar/shadow");
  int outDone = 0, inDone = 0;
  // Folding gathers the buttons at the first slot and fades out all but the first, which must not
  // move or fade in any frame.
  bar->SlideOut([&] { ++outDone; });
  bool sawGathering = false;
  for (int f = 0; f < 60 && !outDone; ++f) {
    Step();
    EXPECT_FLOAT_EQ(X("Btn0"), -43);
    EXPECT_FLOAT_EQ(Alpha("Btn0"), 1);
    // The callback may have come within this very step, so the button is checked only while
    // folding is still going on.
    if (!outDone) { EXPECT_FALSE(Touchable("Btn1")); }
    // Strictly between its own slot at -243 and the first one at -43, which shows that it travels
    // and does not jump.
    if (X("Btn2") > -243 && X("Btn2") < -43) sawGathering = true;
  }
  ASSERT_EQ(outDone, 1);
  EXPECT_TRUE(sawGathering);
  EXPECT_FLOAT_EQ(Alpha("Btn1"), 0);
  EXPECT_FLOAT_EQ(X("Btn2"), -43);
  EXPECT_FALSE(shadow->activeSelf());
  EXPECT_TRUE(Touchable("Btn0"));
  EXPECT_FALSE(Touchable("Btn2"));
  // Btn2 now lies at the same spot as Btn0; its disabled collider is what lets the click reach
  // Btn0.
  EXPECT_EQ(ui->Click("ui_win_buttonbar/bar/Btn0"), Btn("Btn0"));

  bar->SlideIn([&] { ++inDone; });
  for (int f = 0; f < 60 && !inDone; ++f) {
    Step();
    EXPECT_FLOAT_EQ(X("Btn0"), -43);
    EXPECT_FLOAT_EQ(Alpha("Btn0"), 1);
  }
  ASSERT_EQ(inDone, 1);
  EXPECT_FLOAT_EQ(X("Btn1"), -143);
  EXPECT_FLOAT_EQ(X("Btn2"), -243);
  EXPECT_FLOAT_EQ(Alpha("Btn2"), 1);
  EXPECT_TRUE(shadow->activeSelf());
  for (const char* n : {"Btn0", "Btn1", "Btn2"}) EXPECT_TRUE(Touchable(n)) << n;
  // A real click shows that Btn2 can be hit again at its own slot, not just that its collider is
  // enabled.
  EXPECT_EQ(ui->Click("ui_win_buttonbar/bar/Btn2"), Btn("Btn2"));

  // the direct forms reach the same end states at once
  int direct = 0;
  bar->DirectSlideOut([&] { ++direct; });
  EXPECT_FLOAT_EQ(Alpha("Btn2"), 0);
  EXPECT_TRUE(Touchable("Btn0"));
  EXPECT_FALSE(Touchable("Btn1"));
  bar->DirectSlideIn([&] { ++direct; });
  // No frame ran between the calls and the checks, so both callbacks came from inside their calls.
  EXPECT_EQ(direct, 2);
  EXPECT_FLOAT_EQ(Alpha("Btn2"), 1);
  EXPECT_TRUE(Touchable("Btn2"));
}

// What a bar has shown is remembered by selfName, which contains the user: a new window of the
// same user continues from there, and another user starts afresh.
TEST_F(ButtonListTest, BarsRememberPerUserUntilClear) {
  // Runs a check without stepping a frame. An insertion needs frames, so its callback cannot have
  // come by the time this returns.
  auto checkNow = [this](ButtonList* bar) {
    int done = 0;
    bar->ForeachEnable(Passing(), [&] { ++done; });
    return done == 1;  // true when no insertion had to run
  };
  ButtonList* bar = Make();
  EXPECT_FALSE(bar->hasNewUnlock(Passing()));
  passing = {"Btn0", "Btn1"};
  EXPECT_TRUE(checkNow(bar));
  plat::Destroy(win);
  // Lets the destruction take effect before the next window of the same name is made.
  Step();

  LocalPlayerData::state().currentUserName = "bob";
  bar = Make();
  EXPECT_EQ(bar->selfName, "bar.ui_win_buttonbar.bob");
  passing = {"Btn0", "Btn1", "Btn2"};
  EXPECT_TRUE(checkNow(bar));  // bob's first check: no animation
  EXPECT_EQ(Names(bar).size(), 3u);
  plat::Destroy(win);
  Step();

  LocalPlayerData::state().currentUserName = "alice";
  bar = Make();
  EXPECT_TRUE(bar->hasNewUnlock(Passing()));  // alice had Btn0 and Btn1 only
  // hasNewUnlock does more than answer: it leaves the newly passing buttons in toEnable.
  ASSERT_EQ(bar->toEnable.size(), 1u);
  EXPECT_EQ(bar->toEnable.front()->btnName, "Btn2");
  // Emptied so that the check below starts without the entry the query left there.
  bar->toEnable.clear();
  EXPECT_FALSE(checkNow(bar));  // Btn2 comes in animated
  // Btn2 is still coming in at this point, so the window is also destroyed in the middle of an
  // animation.
  plat::Destroy(win);
  Step();

  // Forgets the bars of all users, which is why both names are tried below.
  ButtonList::Clear();
  for (const char* user : {"alice", "bob"}) {
    LocalPlayerData::state().currentUserName = user;
    bar = Make();
    // At least three buttons pass here, yet none counts as new, because a bar with no memory has
    // nothing to compare with.
    EXPECT_FALSE(bar->hasNewUnlock(Passing())) << user;
    passing = {"Btn0", "Btn1", "Btn2", "Btn3"};
    EXPECT_TRUE(checkNow(bar)) << user;
    EXPECT_EQ(Names(bar).size(), 4u);
    plat::Destroy(win);
    Step();
  }
}

// Adds nothing to the fixture; it only gives the test below a suite name of its own.
class TestSlideTest : public ButtonListTest {};

TEST_F(TestSlideTest, TogglesTheBarOnEachClick) {
  ButtonList* bar = Make();
  passing = {"Btn0", "Btn1", "Btn2"};
  // Brings the three buttons into place at once, so the clicks below start from an unfolded bar.
  bar->ForeachEnable(Passing());
  auto* slide = win->Find("SlideBtn")->GetComponent<TestSlide>();
  ASSERT_NE(slide, nullptr);
  // The button must point to the very bar of this window instance, not just to one of the same
  // kind.
  EXPECT_EQ(slide->buttonList.get(), bar);
  // The click has to be delivered to the button itself; were something lying above it, that object
  // would come back instead.
  ASSERT_EQ(ui->Click("ui_win_buttonbar/SlideBtn"), win->Find("SlideBtn"));
  // One simulated second for the animation to finish before the end state is checked.
  Step(30);
  EXPECT_TRUE(slide->isOut);
  EXPECT_FLOAT_EQ(Alpha("Btn2"), 0);
  EXPECT_FLOAT_EQ(X("Btn2"), -43);
  EXPECT_FALSE(win->Find("bar/shadow")->activeSelf());
  // The same click unfolds the bar, as isOut was left true by the first one.
  ASSERT_EQ(ui->Click("ui_win_buttonbar/SlideBtn"), win->Find("SlideBtn"));
  Step(30);
  EXPECT_FALSE(slide->isOut);
  EXPECT_FLOAT_EQ(Alpha("Btn2"), 1);
  EXPECT_FLOAT_EQ(X("Btn2"), -243);
  EXPECT_TRUE(win->Find("bar/shadow")->activeSelf());
  EXPECT_TRUE(plat::TypeRegistry::Instance().Has("TestSlide"));
}

}  // namespace
