// The timed boss window as a player meets it from the main window's boss button, over the boss
// state the sample server keeps and the main sync carries: the battle windows' times, the counts
// and the fight button bound from the open test and the fights left, the button following the
// caches' countdown while the window is shown, the refusals of a closed boss and of no fights left,
// the boss's scene and camera from its table row, the ranking and a fight started through the
// formation window, the loading screen and event 125 as far as the battle launcher.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "hub/mainNimblyUIManager.h"
#include "modes/challenge/limitbossNimblyUIManager.h"
#include "modes/challenge/limitbossformationNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Sprite.h"
#include "records/BattleStarts.h"
#include "records/ChallengeRequests.h"
#include "records/Generals.h"
#include "records/RecordCopy.h"
#include "records/TimedModes.h"
#include "ui/NimblyUI3DHelper.h"

namespace {

using LB = limitbossNimblyUIManager;
using Names = std::vector<std::string>;
const Names kTeam{"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2", "wujiang_sample_3", "wujiang_sample_4"};
constexpr int64_t kHour = 3600000;
const std::string kMainButton = "root/ui_win_main/entries/LimitBoss";

std::shared_ptr<NimblyLimitBossTime> Time(int32_t id, int64_t start, int64_t end) {
  auto t = std::make_shared<NimblyLimitBossTime>();
  t->id = id;
  t->startTime = start;
  t->endTime = end;
  t->startTimeStr = std::to_string(10 + id) + ":00";
  t->endTimeStr = std::to_string(11 + id) + ":00";
  return t;
}

// Open now, with one battle window open for an hour and a later one, three fights of five left.
void OpenState(NimblyLimitBossResp& r) {
  r.bossName = "limitboss_1";
  r.startTime = 0;
  r.endTime = 2 * kHour;
  r.startTimeStr = "10:00";
  r.endTimeStr = "14:00";
  r.leaveCount = 3;
  r.totalCount = 5;
  r.maxWuJiangCount = 5;
  r.times = {Time(1, 0, kHour), Time(2, kHour + 1000, 2 * kHour)};
  r.formation->wuJiangs = kTeam;
}

class LimitBossWindow : public ChallengeTest {
 protected:
  void SetUp() override {
    ChallengeTest::SetUp();
    formats["mowangtime"] = "{0}-{1}";
    formats["mowangbattletime"] = "closed {0}-{1}";
    ShapeBoss(OpenState);
  }
  // The boss state on the server and in the client's cache (through the main sync before start-up,
  // copied into the cached object after it).
  void ShapeBoss(const std::function<void(NimblyLimitBossResp&)>& shape) {
    challenge.ShapeLimitBoss([&](sample::LimitBossState& s) { shape(*s.resp); });
    if (!Holder()) return;
    const auto fresh = challenge.LimitBoss().resp;
    record_copy::Into(Holder()->limitBossResp, fresh);
  }
  NimblyLimitBossResp& Cached() const { return *Holder()->NimblyGetLimitBossResp(); }
  bool OpenBoss() { return ChangeTo(LB::kWindowName); }
  std::string Text(const std::string& rel) const { return Label(LB::kWindowName, rel); }
  bool FightTakes() const { return Clickable(Path(LB::kWindowName, "Fight")); }
  std::string FightPicture() const {
    auto* s = ui->Find(Path(LB::kWindowName, "Fight"))->GetComponent<plat::ui::Sprite>();
    return s ? s->spriteName() : std::string();
  }
  plat::Color FightLabelColour() const {
    return ui->Find(Path(LB::kWindowName, "Fight/label"))->GetComponent<plat::ui::Label>()->color;
  }
  void TapBoss(const std::string& rel) { Tap(Path(LB::kWindowName, rel)); }
};

TEST_F(LimitBossWindow, OpensFromTheMainButtonOverTheCachedStateWithItsSceneAndCamera) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(ShowMain());
  const size_t loads = Sent("LoadLimitBossResp");
  // The button shows within a second of the main window, and opens the window in its place.
  ASSERT_TRUE(StepUntil([this] { return Shown(kMainButton); }, 90));
  Tap(kMainButton);
  ASSERT_TRUE(StepUntil([this] { return Current() == LB::kWindowName && Settled(); }, 600)) << Current();
  LB* w = Window<LB>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->myResp, Holder()->NimblyGetLimitBossResp()) << "the window holds the cached record itself";
  EXPECT_EQ(Text("times"), "11:00-12:00\n12:00-13:00\n") << "one line per battle window, the last one too";
  EXPECT_EQ(Text("leave"), "3");
  EXPECT_EQ(Text("total"), "5");
  EXPECT_TRUE(w->CanFight);
  EXPECT_TRUE(FightTakes());
  EXPECT_EQ(FightPicture(), "ui_com_anniu4");
  EXPECT_EQ(FightLabelColour(), LB::kOpenLabelColour);
  // Loaded again from the server once shown.
  EXPECT_TRUE(StepUntil([&] { return Sent("LoadLimitBossResp") == loads + 1; }, 600));
  // The camera of the boss's row ("fov" 40, "camPos" 0, 1.6, 4.5), gone with the window.
  plat::LiveRef<plat::SceneObject> cam = w->cfwCam;
  ASSERT_NE(cam.get(), nullptr);
  EXPECT_EQ(cam->name(), "LimitBossCam");
  EXPECT_EQ(cam->GetComponent<plat::Camera>()->fieldOfView, 40.0f);
  EXPECT_EQ(cam->GetComponent<plat::Camera>()->depth, 2);
  EXPECT_FLOAT_EQ(cam->localPosition().y, 1.6f);
  EXPECT_NE(NimblyUI3DHelper::instance()->Root()->FindDeep("scene_siege_1"), nullptr);
  ASSERT_TRUE(ShowMain());
  EXPECT_EQ(cam.get(), nullptr) << "the camera goes with the window";
}

TEST_F(LimitBossWindow, AClosedBossHidesTheMainButtonAndItsClickOpensNothing) {
  ShapeBoss([](NimblyLimitBossResp& r) {
    OpenState(r);
    r.times = {Time(1, kHour, 2 * kHour)};
  });
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(ShowMain());
  Step(90);
  EXPECT_FALSE(Shown(kMainButton));
  Ctrl()->CurrentWindowObject()->GetComponent<mainNimblyUIManager>()->OnLimitBossNimblyClick(nullptr);
  Step(30);
  EXPECT_EQ(Current(), "ui_win_main");
}

TEST_F(LimitBossWindow, TheFightButtonFollowsTheOpenTestAndTheFightsLeftAndAClickSaysWhy) {
  struct Case {
    const char* what;
    std::function<void(NimblyLimitBossResp&)> shape;
    bool fight;
    std::string times;
    std::string refusal;  // the toast of a click on the button
  } const cases[] = {
      {"open with fights left", [](NimblyLimitBossResp&) {}, true, "11:00-12:00\n12:00-13:00\n", ""},
      {"open, no fights left", [](NimblyLimitBossResp& r) { r.leaveCount = 0; }, false, "11:00-12:00\n12:00-13:00\n",
       "L(leavecountnotenough)"},
      {"between battle windows", [](NimblyLimitBossResp& r) { r.times = {Time(1, 60000, kHour)}; }, false,
       "11:00-12:00\n", "closed 10:00-14:00"},
      {"the boss not open yet", [](NimblyLimitBossResp& r) { r.startTime = 5000; }, false,
       "11:00-12:00\n12:00-13:00\n", "closed 10:00-14:00"},
      {"no battle windows: never open, no times", [](NimblyLimitBossResp& r) { r.times.clear(); }, false, "",
       "closed 10:00-14:00"},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShapeBoss([&](NimblyLimitBossResp& r) {
      OpenState(r);
      c.shape(r);
    });
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(OpenBoss());
    ASSERT_TRUE(StepUntil([this] { return Sent("LoadLimitBossResp") > 0 && Settled(); }, 600));
    EXPECT_EQ(Text("times"), c.times);
    EXPECT_EQ(FightTakes(), c.fight);
    EXPECT_EQ(FightPicture(), c.fight ? "ui_com_anniu4" : "ui_com_anniu2");
    EXPECT_EQ(FightLabelColour(), c.fight ? LB::kOpenLabelColour : LB::kClosedLabelColour);
    if (c.fight) continue;
    ClearToast();
    Window<LB>()->OnFightNimblyClick(nullptr);
    EXPECT_EQ(NextToast(), c.refusal);
    EXPECT_EQ(Current(), LB::kWindowName) << "no formation window";
  }
}

TEST_F(LimitBossWindow, TheButtonIsDisabledWithinASecondOfTheLastBattleWindowClosing) {
  ShapeBoss([](NimblyLimitBossResp& r) {
    OpenState(r);
    r.times = {Time(1, 0, 2500)};
  });
  ASSERT_TRUE(OpenBoss());
  ASSERT_TRUE(StepUntil([this] { return Sent("LoadLimitBossResp") > 0 && Settled(); }, 600));
  ASSERT_TRUE(FightTakes());
  // The holder's clock counts the caches down once per whole second of frames.
  Holder()->StartRoutine("RefreshTime", Holder()->RefreshTime());
  // The battle window closes on the third second; the button follows within a second of it.
  auto now = [] { return plat::Engine::Current().clock().realtimeD(); };
  double closedAt = -1, disabledAt = -1;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (closedAt < 0 && Cached().times[0]->endTime < 0) closedAt = now();
        if (disabledAt < 0 && !FightTakes()) disabledAt = now();
        return closedAt >= 0 && disabledAt >= 0;
      },
      60 * 30));
  EXPECT_GE(disabledAt, closedAt);
  EXPECT_LE(disabledAt - closedAt, 1.1) << "within a second (and a frame's margin) of closing";
  EXPECT_FALSE(Window<LB>()->CanFight);
  EXPECT_LT(Cached().times[0]->endTime, 0) << "the countdown closed the battle window";
  EXPECT_EQ(FightPicture(), "ui_com_anniu2");
}

TEST_F(LimitBossWindow, AFightGoesThroughTheFormationLoadingAndEvent125ToTheLauncher) {
  Keep({"BattleTempNimblyUIManager"});
  struct Case {
    int32_t generals;
    const char* formation;
  } const cases[] = {{5, "ui_win_pveformation"}, {6, "ui_win_limitbossformation"}, {10, "ui_win_limitbossformation"}};
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.generals);
    ShapeBoss([&](NimblyLimitBossResp& r) {
      OpenState(r);
      r.maxWuJiangCount = c.generals;
    });
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(OpenBoss());
    KeptWindow::opens.clear();
    TapBoss("Fight");
    ASSERT_TRUE(StepUntil([&] { return Current() == c.formation && Settled(); }, 600)) << Current();
    EXPECT_EQ(ui->LabelText(Path(c.formation, "FightBtn/text")), "L(fight)");
    if (c.generals > 5) {
      auto* f = Window<limitbossformationNimblyUIManager>();
      ASSERT_NE(f, nullptr);
      EXPECT_EQ(f->formation, Cached().formation) << "the cached formation";
    }
    // The formation window's fight button hands the line-up back; the loading screen, back to the
    // boss window, event 125 and the launcher in the boss window's place follow.
    Tap(Path(c.formation, "FightBtn"));
    ASSERT_TRUE(StepUntil([] { return KeptWindow::opens.count("ui_win_BattleTemp") > 0; }, 900)) << Current();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(WindowObject(LB::kWindowName), nullptr) << "the launcher took the boss window's place";
    EXPECT_EQ(WindowObject(c.formation), nullptr);
    const plat::ValueArray& launch = KeptWindow::opened["ui_win_BattleTemp"];
    ASSERT_EQ(launch.size(), 2u);
    auto req = launch[0].As<NimblyStartLimitBossReq>();
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->wuJiangs, kTeam);
    EXPECT_TRUE(launch[1].IsBool() && launch[1].AsBool());
  }
}

TEST_F(LimitBossWindow, TheRankingAsksForThirtyRowsAndShowsThemAsTheBossesKind) {
  Keep({"singlerankNimblyUIManager"});
  challenge.ShapeLimitBoss([](sample::LimitBossState& s) {
    for (int32_t i = 0; i < 40; ++i) {
      auto row = std::make_shared<NimblyRankPlayerInfo>();
      row->rank = i + 1;
      s.ranking.push_back(row);
    }
  });
  ASSERT_TRUE(OpenBoss());
  TapBoss("Rank");
  ASSERT_TRUE(StepUntil([] { return KeptWindow::opens.count("ui_win_singlerank") > 0; }, 600));
  EXPECT_EQ(LastSent<NimblySingleRankReq>("GetLimitBossRank")->count, 30);
  const plat::ValueArray& pars = KeptWindow::opened["ui_win_singlerank"];
  ASSERT_EQ(pars.size(), 3u);
  EXPECT_EQ(pars[0].AsInt32(), 11);
  EXPECT_EQ(pars[1].AsArray().size(), 30u);
  EXPECT_EQ(pars[2].AsText(), "L(xianrenrankformat)");

  // A ranking without rows still opens, empty.
  challenge.ShapeLimitBoss([](sample::LimitBossState& s) { s.ranking.clear(); });
  ASSERT_TRUE(OpenBoss());
  KeptWindow::opens.clear();
  TapBoss("Rank");
  ASSERT_TRUE(StepUntil([] { return KeptWindow::opens.count("ui_win_singlerank") > 0; }, 600));
  EXPECT_TRUE(KeptWindow::opened["ui_win_singlerank"][1].AsArray().empty());
}

}  // namespace
