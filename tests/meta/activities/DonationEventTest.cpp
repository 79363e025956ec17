// The donation events: the progress fill and stage with their guards, the target row's count text,
// and the three windows over the main window against the sample server's events: the opening from
// the entry button (or its refusal), the stage picture per event, the camera while enabled, the
// donation with its confirmation, a target crossed and claimed, the refusals, the countdown and its
// time-over text, and the hint record the window writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DonationContent.h"
#include "HubFixture.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "meta/activities/DonationEvents.h"
#include "platform/engine/Engine.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "records/Bag.h"
#include "records/SessionCore.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/UI3DFX.h"

namespace {

using sample::DonationContent;

// Pins DonationFill by its results: each of the four targets owns a quarter of the bar, and inside
// a quarter the fill grows linearly from the previous need to the next. With 800 held, three needs
// are met (600 is the last) and 200 of the 400 up to 1000 is done, so 0.75 + 0.25 x 0.5 = 0.875.
// The stage counts the targets reached but stops at 3, so it stays an index into four stage
// pictures.
TEST(DonationProgress, QuartersStagesAndGuards) {
  const std::vector<int32_t> ids = {1, 2, 3, 4}, needs = {100, 300, 600, 1000};
  struct Case {
    const char* name;
    int32_t cur;
    std::vector<int32_t> ids, needs;
    float fill;
    int32_t stage;
  } const cases[] = {
      {"before the first target", 50, ids, needs, 0.125f, 0},
      {"exactly at the first", 100, ids, needs, 0.25f, 1},
      {"exactly at the second", 300, ids, needs, 0.5f, 2},
      {"between the third and the fourth", 800, ids, needs, 0.875f, 3},
      {"after all four", 1200, ids, needs, 1.0f, 3},
      {"two targets needing the same", 100, ids, {100, 100, 600, 1000}, 0.5f, 2},
      {"every target at the same need, all reached", 500, ids, {500, 500, 500, 500}, 1.0f, 3},
      {"a first need of 0 and nothing reached", 0, ids, {0, 0, 0, 5}, 0.75f, 3},
      {"no targets: full, as with every target reached", 250, {}, {}, 1.0f, 0},
      {"ids that are not places: the plain ratio", 250, {7, 8, 9, 10}, needs, 0.25f, 3},
  };
  // The total passed is 1000 for every row, but it decides the result just where the ids are not 1
  // to 4: 250 / 1000 gives 0.25. Equal needs make a zero-width quarter, which has to count as
  // passed instead of dividing by zero; that is why the fill is checked for being finite before it
  // is compared.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DonationProgress p = DonationFill(c.cur, 1000, c.ids, c.needs);
    EXPECT_TRUE(std::isfinite(p.fill));
    EXPECT_NEAR(p.fill, c.fill, 1e-5);
    EXPECT_EQ(p.stage, c.stage);
  }
  // Id 7 is no place on the bar, so this takes the plain ratio, here with a total of 0 to divide
  // by.
  EXPECT_TRUE(std::isfinite(DonationFill(5, 0, {7}, {10}).fill)) << "no total: no NaN";
}

// The switch to W lies between 9999 and 10000. A whole multiple has no decimal part (10000 is
// "1W"), while 15000 keeps one ("1.5W"); zero and negative counts are written as they are.
TEST(DonationRows, CountsOfTenThousandAndMoreAreWrittenInW) {
  struct Case {
    int32_t n;
    const char* text;
  } const cases[] = {{9999, "9999"}, {10000, "1W"}, {15000, "1.5W"}, {25000, "2.5W"}, {0, "0"}, {-3, "-3"}};
  for (const Case& c : cases) EXPECT_EQ(DonationTargetRow::TransToNum(c.n), c.text) << c.n;
  // The largest int32_t is tested for its suffix alone, so the rounding of its digits is left
  // open.
  const std::string huge = DonationTargetRow::TransToNum(2147483647);
  EXPECT_EQ(huge.back(), 'W');
}

// Drives one donation window at a time from the main window. OpenEvent has to run before P, Text
// or SpriteOf, because they build their paths from the window name it stores.
class DonationEvent : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // The base SetUp comes first, then the donation commands are added to the game server, before
    // a test opens the main window and an event can be requested.
    donations.Register(game);
    adjust = [](NimblyMainPBRespExt& r) { r.isGongGaoDailyFirst = false; };
  }
  // The main window, then its entry button's click; true once the event's window is current.
  bool OpenEvent(void (mainNimblyUIManager::*click)(plat::SceneObject*), const std::string& window) {
    // The main window is opened just when it is not current already, so a test can return from one
    // event and open the next in the same session.
    if (Current() != mainNimblyUIManager::kWindowName && !OpenMain()) return false;
    Quiet();
    CaptureAlerts();
    name = window;
    (Main()->*click)(nullptr);
    // Being current is not enough: the window must also have settled and no request may be
    // pending, or a test could read state that a reply is about to change.
    return StepUntil([&] { return Current() == window && Settled() && !Holder()->isRequiring; });
  }
  // Replaces the alert hook so that no dialog is needed: the text is recorded and both callbacks
  // are kept, and a test answers by calling one. The fourth argument is the cancel callback and
  // the sixth the confirming one; swapping them would turn a confirmation into a refusal.
  void CaptureAlerts() {
    SysDelegate::showAlertView = [this](const std::string&, const std::string& content, const std::string&,
                                        std::function<void()> cancel, const std::string&, std::function<void()> sure,
                                        bool, bool, bool, std::function<void()>) {
      alerts.push_back(content);
      alertCancel = std::move(cancel);
      alertSure = std::move(sure);
    };
  }
  template <class W>
  W* Win() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    // Null when no window is current or when it is another event's window, so callers assert the
    // result before using it.
    return o ? o->GetComponent<W>() : nullptr;
  }
  std::string P(const std::string& path) const { return "root/" + name + "/" + path; }
  std::string Text(const std::string& path) const { return ui->LabelText(P(path)); }
  // "(none)" stands for a missing object or sprite, so a wrong path fails the comparison with a
  // readable value instead of crashing.
  std::string SpriteOf(const std::string& path) const {
    plat::SceneObject* o = ui->Find(P(path));
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : "(none)";
  }
  // Changes the client's bag alone. The sample server keeps its own count, set with SetHeld, and a
  // donation test has to set both to the same numbers.
  void Hold(const std::string& item, int32_t count) {
    auto i = std::make_shared<NimblyPackageItemInfo>();
    i->itemId = item;
    i->count = count;
    Holder()->NimblyUpdatePackageItems({i});
  }
  // Searches the whole scene by object name, not just the current window, so a camera left behind
  // by a closed window is still counted.
  std::vector<plat::Camera*> Cameras() const {
    std::vector<plat::Camera*> out;
    for (plat::Camera* c : plat::Engine::Current().scene().FindComponents<plat::Camera>())
      if (c->sceneObject()->name() == "fxCam") out.push_back(c);
    return out;
  }
  static std::string L(const std::string& key) { return SysDelegate::Localised(key); }

  DonationContent donations;
  std::string name;
  std::vector<std::string> alerts;
  // These belong to the latest alert, whereas the alerts list keeps the text of each one shown.
  std::function<void()> alertCancel, alertSure;
};

TEST_F(DonationEvent, EachEventOpensFromItsButtonWithItsStageAndCamera) {
  // The snowman: 250 of 100 / 300 / 600 / 1000 reached one target, stage 1's skeleton data.
  ASSERT_TRUE(OpenEvent(&mainNimblyUIManager::OnSnowmanNimblyClick, "ui_win_Snowman"));
  auto* snow = Win<SnowmanNimblyUIManager>();
  ASSERT_NE(snow, nullptr);
  EXPECT_EQ(Sent("SnowManInit"), 1u);
  ASSERT_EQ(snow->data.size(), 4u);
  ASSERT_TRUE(snow->stageAnimation);
  EXPECT_EQ(snow->stageAnimation->skeletonDataAsset, snow->data[1]);
  EXPECT_EQ(snow->stageAnimation->AnimationName(0), "loop");
  EXPECT_TRUE(snow->stageAnimation->Loops(0));
  // 250 is past the first need (100) and 150 of the 200 steps towards the second (300): 0.25 +
  // 0.25 x 0.75 = 0.4375.
  EXPECT_NEAR(snow->progress->fillAmount(), 0.25f + 0.25f * 150 / 200, 1e-5);
  // Compares the pointers, not the contents: a copy with equal values would fail, since later
  // changes in the window would not reach the hint.
  EXPECT_EQ(Holder()->SnowmanHint, snow->info) << "the window's state is the hint record";
  EXPECT_EQ(Text("des"), "Give to the event and open its boxes.");
  // One effect camera with the settings, none after disabling, a new one on the next enabling.
  ASSERT_EQ(Cameras().size(), 1u);
  const plat::Camera* cam = Cameras()[0];
  EXPECT_EQ(cam->clearFlags, plat::Camera::ClearFlags::Depth);
  EXPECT_EQ(cam->depth, 6);
  EXPECT_TRUE(cam->orthographic);
  EXPECT_EQ(cam->transparencySortMode, plat::Camera::TransparencySortMode::Orthographic);
  EXPECT_EQ(cam->nearClipPlane, -400);
  EXPECT_EQ(cam->farClipPlane, 200);
  snow->NimblyReturnBack(snow->sceneObject(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
  EXPECT_EQ(Cameras().size(), 0u);

  // The straw boats: the texture of stage 1.
  ASSERT_TRUE(OpenEvent(&mainNimblyUIManager::OnCaoChuanJieJianNimblyClick, "ui_win_CaoChuanJieJian"));
  auto* boats = Win<CaoChuanJieJianNimblyUIManager>();
  ASSERT_NE(boats, nullptr);
  EXPECT_EQ(boats->stageTexture->textureName(), "ui_ccjj_caochuan02");
  EXPECT_EQ(Cameras().size(), 1u);
  boats->NimblyReturnBack(boats->sceneObject(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));

  // The army review is not running: a toast and no window; once running, its texture and the
  // effect at the stage's place.
  ClearToast();
  // The click is made directly because OpenEvent waits for the window to become current, which
  // must not happen here.
  Main()->OnDaYanSanJunNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return Sent("allOfTheArmedForcesInit") == 1 && !Holder()->isRequiring; }));
  // A few more steps after the reply give a wrongly opened window time to show up before the
  // check.
  Step(5);
  EXPECT_EQ(Current(), mainNimblyUIManager::kWindowName);
  donations.SetRunning(DonationContent::DaYanSanJun, true);
  ASSERT_TRUE(OpenEvent(&mainNimblyUIManager::OnDaYanSanJunNimblyClick, "ui_win_DaYanSanJun"));
  auto* army = Win<DaYanSanJunNimblyUIManager>();
  ASSERT_NE(army, nullptr);
  EXPECT_EQ(army->stageTexture->textureName(), "ui_dysj_yanxi02");
  const plat::Vec3 fx = army->windowFx->sceneObject()->localPosition();
  EXPECT_EQ(fx.x, -25);
  EXPECT_EQ(fx.y, 15);
}

TEST_F(DonationEvent, ADonationConfirmsItsItemsCrossesATargetAndTheClaimOpensIt) {
  ASSERT_TRUE(OpenEvent(&mainNimblyUIManager::OnSnowmanNimblyClick, "ui_win_Snowman"));
  auto* w = Win<SnowmanNimblyUIManager>();
  ASSERT_NE(w, nullptr);
  // Nothing held: the button is off and the click explains.
  EXPECT_EQ(SpriteOf("BulidSonwman"), "ui_com_anniu2");
  ClearToast();
  w->OnBulidSonwmanNimblyClick(nullptr);
  EXPECT_EQ(Toast(), L("Snowman_notEnough"));
  EXPECT_TRUE(alerts.empty());
  // Two donation items held: one line each, "cancel" sends nothing, "sure" one donation.
  Hold(DonationContent::kItems[0], 2);
  Hold(DonationContent::kItems[2], 1);
  donations.SetHeld(DonationContent::Snowman, DonationContent::kItems[0], 2);
  donations.SetHeld(DonationContent::Snowman, DonationContent::kItems[2], 1);
  // Hold and SetHeld do not redraw the window, so it is loaded again before the button's face is
  // read.
  w->LoadValue();
  EXPECT_EQ(SpriteOf("BulidSonwman"), "ui_com_anniu1");
  w->OnBulidSonwmanNimblyClick(nullptr);
  ASSERT_EQ(alerts.size(), 1u);
  const std::string first = StringFormatArgs(L("SnowmanBulidTips"), NimblyDropHelper::NimblyDropTitle(DonationContent::kItems[0]), 2);
  EXPECT_EQ(alerts[0].substr(0, alerts[0].find('\n')), first);
  // One line break for two items: the lines are separated, with no break after the last.
  EXPECT_EQ(std::count(alerts[0].begin(), alerts[0].end(), '\n'), 1);
  alertCancel = nullptr;
  Step(20);
  EXPECT_EQ(Sent("BuildSnowMan"), 0u);
  alertSure();
  // The request counts as sent before its reply arrives, so the pending flag is awaited too; the
  // checks below read what the reply changed.
  ASSERT_TRUE(StepUntil([&] { return Sent("BuildSnowMan") == 1 && !Holder()->isRequiring; }));
  // 250 + 3 x 50 = 400: the second target (300) reached; the items spent.
  EXPECT_EQ(w->info->curCount, 400);
  // Status 1 is reached but unclaimed; the claim further down turns it into 2.
  EXPECT_EQ(w->info->rewards[1]->status, 1);
  EXPECT_EQ(SpriteOf("targets/target1/box"), DonationTargetRow::kClaimable);
  EXPECT_EQ(Toast(), L("SnowmanBulid"));
  EXPECT_EQ(SpriteOf("BulidSonwman"), "ui_com_anniu2") << "the bag merged";
  EXPECT_EQ(Text("myBuild"), StringFormatArgs(L("Snowman_BuildOne"), 6));
  ASSERT_TRUE(StepUntil([&] { return w->viewObj && w->viewObj->activeSelf(); }));
  // Hides the donation's popup so that the wait after the claim cannot be met by this one still
  // being active.
  w->viewObj->SetActive(false);
  // The claim of the second target: its rewards, the box opened.
  w->targetReward[1]->DoClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return Sent("RewardSnowMan") == 1 && !Holder()->isRequiring; }));
  EXPECT_EQ(w->info->rewards[1]->status, 2);
  EXPECT_EQ(SpriteOf("targets/target1/box"), DonationTargetRow::kOpened);
  // The popup can exist before its list is filled, so each link is checked at every step; the two
  // entries are the claimed target's rewards.
  ASSERT_TRUE(StepUntil([&] {
    auto* v = w->viewObj ? w->viewObj->GetComponent<NimblyReceivedItemView>() : nullptr;
    return v && w->viewObj->activeSelf() && v->itemList && v->itemList->NimblyData() && v->itemList->NimblyData()->size() == 2;
  }));
  // After a donation and a claim, the hint and the window must still share one object.
  EXPECT_EQ(Holder()->SnowmanHint, w->info);
}

TEST_F(DonationEvent, RefusalsKeepOrReplaceTheStateAndAnAbsentTimeKeepsTheCountdown) {
  ASSERT_TRUE(OpenEvent(&mainNimblyUIManager::OnCaoChuanJieJianNimblyClick, "ui_win_CaoChuanJieJian"));
  auto* w = Win<CaoChuanJieJianNimblyUIManager>();
  ASSERT_NE(w, nullptr);
  // Status 1: nothing changes, "SnowmanStatus_1".
  donations.SetCount(DonationContent::CaoChuanJieJian, 700);
  // The server now holds 700 while the window still shows 250, so the count tells whether a
  // refusal's reply was taken over: status 1 leaves 250, status 3 brings 700.
  donations.Refuse(DonationContent::CaoChuanJieJian, 1);
  ClearToast();
  w->ClickTargetReward(1);
  ASSERT_TRUE(StepUntil([&] { return Sent("arrowByGrasShipActivityReward") == 1 && !Holder()->isRequiring; }));
  EXPECT_EQ(Toast(), L("SnowmanStatus_1"));
  EXPECT_EQ(w->info->curCount, 250);
  // Status 3: the toast by number, the counts replaced.
  donations.Refuse(DonationContent::CaoChuanJieJian, 3);
  w->ClickTargetReward(1);
  ASSERT_TRUE(StepUntil([&] { return Sent("arrowByGrasShipActivityReward") == 2 && !Holder()->isRequiring; }));
  EXPECT_EQ(Toast(), L("SnowmanStatus_3"));
  EXPECT_EQ(w->info->curCount, 700);
  // A reply without the optional fields keeps the time left.
  donations.Refuse(DonationContent::CaoChuanJieJian, 0);
  donations.SetOmitOptional(true);
  // Copied by value, because the countdown goes on lowering the field in the window's state.
  const int64_t before = *w->info->leaveTime;
  w->ClickTargetReward(1);
  ASSERT_TRUE(StepUntil([&] { return Sent("arrowByGrasShipActivityReward") == 3 && !Holder()->isRequiring; }));
  ASSERT_TRUE(w->info->leaveTime.has_value());
  // Less or equal, as seconds may pass while the reply is awaited; a missing field read as 0 would
  // fail the next check.
  EXPECT_LE(*w->info->leaveTime, before);
  EXPECT_GT(*w->info->leaveTime, 0);
  // An event that has stopped refuses without a request.
  w->info->timesup = false;
  w->ClickTargetReward(2);
  w->OnBulidSonwmanNimblyClick(nullptr);
  Step(20);
  // Still the three requests from before: the stopped event is caught in the window, ahead of the
  // server.
  EXPECT_EQ(Sent("arrowByGrasShipActivityReward"), 3u);
  EXPECT_EQ(Toast(), L("SnowmanStatus_1"));
}

// Runs the same countdown in two windows, whose time-over texts use different keys.
TEST_F(DonationEvent, TheCountdownShowsItsDaysThenTheEventsTimeOverText) {
  struct Case {
    void (mainNimblyUIManager::*click)(plat::SceneObject*);
    const char* window;
    const char* timeOver;
  } const cases[] = {{&mainNimblyUIManager::OnSnowmanNimblyClick, "ui_win_Snowman", "Snowman_TimeOut"},
                     {&mainNimblyUIManager::OnCaoChuanJieJianNimblyClick, "ui_win_CaoChuanJieJian", "Snowman_Timesout"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    ASSERT_TRUE(OpenEvent(c.click, c.window));
    // 90,061,000 ms: a day, then 01:01:00 once lowered by a second.
    const std::string dayed = StringFormatArgs(L("Snowman_leaveTime"), "1" + L("day"), "01:01:00");
    ASSERT_TRUE(StepUntil([&] { return Text("leaveTime") == dayed; })) << Text("leaveTime");
    // Below a day the day part is empty; a second and a half left ends in the time-over text.
    plat::SceneObject* o = Ctrl()->CurrentWindowObject();
    // Exactly one of the two components exists on the open window, so one branch runs. The comma
    // keeps the reload inside the if, and the reload redraws the text at once.
    auto set = [&](int64_t ms) {
      if (auto* s = o->GetComponent<SnowmanNimblyUIManager>()) s->info->leaveTime = ms, s->LoadValue();
      if (auto* s = o->GetComponent<CaoChuanJieJianNimblyUIManager>()) s->info->leaveTime = ms, s->LoadValue();
    };
    set(3662500);
    // Loading takes off a second first: 3,662,500 - 1,000 = 3,661,500 ms, whose whole seconds read
    // 01:01:01.
    EXPECT_EQ(Text("leaveTime"), StringFormatArgs(L("Snowman_leaveTime"), "", "01:01:01"));
    set(1500);
    // 1,500 - 1,000 leaves 500 ms, which is zero whole seconds but not yet over, so the countdown
    // text still stands.
    EXPECT_EQ(Text("leaveTime"), StringFormatArgs(L("Snowman_leaveTime"), "", "00:00:00"));
    ASSERT_TRUE(StepUntil([&] { return Text("leaveTime") == L(c.timeOver); }));
    if (auto* s = o->GetComponent<SnowmanNimblyUIManager>()) s->NimblyReturnBack(o, nullptr);
    if (auto* s = o->GetComponent<CaoChuanJieJianNimblyUIManager>()) s->NimblyReturnBack(o, nullptr);
    // The next case opens its event from the main window, so the return has to be complete first.
    ASSERT_TRUE(StepUntil([&] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
  }
}

}  // namespace
