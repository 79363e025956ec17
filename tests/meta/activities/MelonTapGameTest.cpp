// The melon tap game over the main window against the sample server's "GetFreePower": the rule,
// the 15-second clock, the taps and the counter's pop, the eating loop with its pauses and wipes
// (one melon piece per eating spell), and the claim with the tap count.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FreePowerFixture.h"
#include "battle/AnimationBehaviour.h"
#include "meta/activities/eatwatermelonNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "records/DailyRewards.h"

namespace {

using EW = eatwatermelonNimblyUIManager;

class MelonTapGame : public FreePowerTest {
 protected:
  void SetUp() override {
    FreePowerTest::SetUp();
    kind = 1;
  }
  // The game window with its general and melon in place, the rule closed.
  bool Ready() {
    if (!OpenFrom(EW::kWindowName)) return false;
    w = Win<EW>();
    if (!w || !On("rule") || On("EatBtn")) return false;
    if (!StepUntil([this] { return w->ab && w->xiguaObj && w->wuJiangRightHandTrans; })) return false;
    return ClickFull(Path("rule/Sure")) && On("EatBtn");
  }
  std::string Path(const std::string& p) const { return "root/" + std::string(EW::kWindowName) + "/" + p; }
  bool Tap() { return ClickFull(Path("EatBtn")); }
  std::string Clock() const { return ui->LabelText(Path("timer/time")); }
  std::vector<NimblyGetFreePowerReq> Claims() {
    std::vector<NimblyGetFreePowerReq> out;
    for (const auto& s : game.CommandsNamed("GetFreePower"))
      if (auto r = plat::proto::Decode<NimblyGetFreePowerReq>(s.plaintext)) out.push_back(*r);
    return out;
  }
  // The melon pieces held by the general's right hand.
  size_t Pieces() const {
    size_t n = 0;
    if (plat::SceneObject* hand = w->wuJiangRightHandTrans.get())
      for (plat::SceneObject* c : hand->children())
        if (c->name().find(EW::kMelonPiece) != std::string::npos) ++n;
    return n;
  }
  bool Eating() const { return w->ab && w->ab->IsPlaying(EW::Eat) && w->canStopEating; }
  // Steps frames while the condition holds and the pieces stay right; false when it turned false
  // earlier. Each running eating spell holds exactly one piece.
  bool Hold(double seconds, const std::function<bool()>& still) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) {
      Step();
      if (Pieces() > 1) return false;
      if (Eating() && Pieces() != 1) return false;
      if (!still()) return false;
    }
    return true;
  }

  EW* w = nullptr;
};

TEST_F(MelonTapGame, TheClockShowsMinutesSecondsAndHundredths) {
  struct Case {
    int64_t left;
    const char* shown;
  } const cases[] = {
      {15000, "00:15:00"}, {14990, "00:14:99"}, {61234, "01:01:23"}, {10, "00:00:01"},
      {9, "00:00:00"},     {0, "00:00:00"},     {-7, "00:00:00"},
  };
  for (const Case& c : cases) EXPECT_EQ(EW::ClockText(c.left), c.shown) << c.left;
  EXPECT_EQ(EW::AniTable().size(), 8u);
}

TEST_F(MelonTapGame, FortyTapsFromTheMainWindowSendFortyAndShowTheResult) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(w->cfwCam);
  EXPECT_EQ(w->cfwCam->name(), "cfwMainCam");
  EXPECT_EQ(Clock(), "00:15:00");
  // No tap: the clock does not start and nothing is sent.
  StepSeconds(2);
  EXPECT_EQ(Clock(), "00:15:00");
  EXPECT_TRUE(Claims().empty());
  const float first = Now() + 15 * kFrame;
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(Tap()) << i;
  EXPECT_EQ(w->clickCount, 40);
  EXPECT_EQ(ui->LabelText(Path("combo/count")), "40");
  EXPECT_NE(Clock(), "00:15:00");
  EXPECT_EQ(Clock().size(), 8u);
  // The pop after the last tap rests at 1.5.
  StepSeconds(0.5);
  EXPECT_FALSE(w->inShowCombo);
  EXPECT_FLOAT_EQ(w->count->sceneObject()->localScale().x, 1.5f);
  ASSERT_TRUE(StepUntil([this] { return w->stopEat; }));
  EXPECT_GE(Now() - first, 15.0f - 2 * kFrame);
  EXPECT_EQ(Clock(), "00:00:00");
  // Taps once the time is up are ignored.
  ASSERT_TRUE(Tap());
  EXPECT_EQ(w->clickCount, 40);
  ASSERT_TRUE(StepUntil([this] { return On("success"); }));
  const auto sent = Claims();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].clickCount, 40);
  EXPECT_EQ(sent[0].wuJiangName, EW::kGeneral);
  EXPECT_EQ(sent[0].id, 1);
  EXPECT_EQ(ui->LabelText(Path("success/power/addPower")), "You ate your fill: stamina +50");
  EXPECT_FALSE(On("EatBtn"));
  EXPECT_FALSE(On("combo"));
  ASSERT_TRUE(w->skeleton);
  EXPECT_EQ(w->skeleton->playLog().size(), 1u);
  ASSERT_TRUE(ClickFull(Path("success/SuccessSure")));
  EXPECT_FALSE(On("success"));
  EXPECT_FALSE(On("EatBtn")) << "one game per window";
}

TEST_F(MelonTapGame, FastTapsRestartThePop) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(Tap());
  Step(5);
  ASSERT_TRUE(w->inShowCombo);
  const float before = w->startShowTime;
  ASSERT_TRUE(Tap());
  EXPECT_TRUE(w->inShowCombo) << "0.3 s apart: the pop still runs";
  EXPECT_GT(w->startShowTime, before) << "and starts again";
  Step(1);
  const float t = Now() - w->startShowTime;
  ASSERT_LT(t, 4.0f / 15.0f);
  EXPECT_NEAR(w->count->sceneObject()->localScale().x, 1.0f + 1.5f * t / 0.4f, 1e-3f);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(w->count->sceneObject()->localScale().x, 1.5f);
}

TEST_F(MelonTapGame, APauseStopsEatingAndAWipeFinishesFirst) {
  ASSERT_TRUE(Ready());
  // Bow, PickUp, then the eating spell with its one piece (the taps go on meanwhile, or the pause
  // would stop the eating before it began).
  for (int i = 0; i < 30 && !Eating(); ++i) ASSERT_TRUE(Tap());
  ASSERT_TRUE(Eating());
  EXPECT_EQ(Pieces(), 1u);
  // A pause of 1.5 s stops eating: still eating after 1.4 s, stopped by 1.6 s.
  const float last = w->lastClickTime;
  ASSERT_TRUE(Hold(last + 1.4 - Now(), [this] { return Eating(); }));
  ASSERT_TRUE(StepUntil([this] { return !w->canStopEating; }));
  EXPECT_LE(Now() - last, 1.5f + 2 * kFrame);
  EXPECT_TRUE(w->ab->IsPlaying(EW::StopEat));
  EXPECT_EQ(Pieces(), 0u);
  // The next tap eats again.
  ASSERT_TRUE(Tap());
  ASSERT_TRUE(StepUntil([this] { return Eating(); }));
  EXPECT_EQ(Pieces(), 1u);
  // Tapping keeps the general eating until a wipe starts (3 to 6 s).
  bool wiping = false;
  for (int i = 0; i < 30 && !wiping; ++i) {
    ASSERT_TRUE(Tap());
    ASSERT_LE(Pieces(), 1u);
    wiping = w->wipeMouth;
  }
  ASSERT_TRUE(wiping);
  EXPECT_EQ(Pieces(), 0u);
  // A tap during the wipe does not stop it.
  ASSERT_TRUE(Tap());
  EXPECT_TRUE(w->wipeMouth);
  EXPECT_TRUE(w->ab->IsPlaying(EW::WipeMouth));
  // The pause reaches 1.5 s during the wipe (its clip lasts 2 s) and acts once it has ended.
  const float lastTap = w->lastClickTime;
  ASSERT_TRUE(StepUntil([&] { return Now() - lastTap > 1.6f || !w->wipeMouth; }));
  ASSERT_TRUE(w->wipeMouth) << "the wipe outlasts the pause";
  EXPECT_TRUE(w->canStopEating);
  ASSERT_TRUE(StepUntil([this] { return !w->wipeMouth; }));
  ASSERT_TRUE(StepUntil([this] { return !w->canStopEating; }));
  EXPECT_EQ(Pieces(), 0u);
}

TEST_F(MelonTapGame, EngineTimeJumpingBySecondsEndsTheClockAtOnce) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(Tap());
  // Time standing still leaves the clock where it is.
  auto& clock = plat::Engine::Current().clock();
  clock.SetSimulatedFrameSeconds(0);
  Step(3);
  const std::string still = Clock();
  Step(3);
  EXPECT_EQ(Clock(), still);
  // One frame of 20 s: the clock shows "00:00:00" and the time is up.
  clock.SetSimulatedFrameSeconds(20);
  Step(1);
  clock.SetSimulatedFrameSeconds(kFrame);
  EXPECT_EQ(Clock(), "00:00:00");
  ASSERT_TRUE(StepUntil([this] { return w->stopEat && Claims().size() == 1; }));
  EXPECT_EQ(Claims()[0].clickCount, 1);
}

TEST_F(MelonTapGame, ARefusedClaimShowsNoResult) {
  daily.SetRefused("GetFreePower", true);
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(Tap());
  ASSERT_TRUE(StepUntil([this] { return Claims().size() == 1 && !Holder()->isRequiring; }));
  StepSeconds(0.5);
  EXPECT_EQ(Claims()[0].clickCount, 1);
  EXPECT_FALSE(On("success"));
  EXPECT_TRUE(w->stopEat);
  ASSERT_TRUE(Tap());
  EXPECT_EQ(w->clickCount, 1);
  ASSERT_TRUE(ClickFull(Path("CloseBtn")));
  EXPECT_TRUE(StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
}

}  // namespace
