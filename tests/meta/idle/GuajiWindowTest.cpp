// The idle window opened by name over the sample server: what opening sends and shows; the idle
// scene's assets with and without lightmaps; the camera made once from the configuration, with its
// defaults for values that are not numbers; the level-up refused above the silver label's figure
// and sent at or below it, its reply refreshing all but the ranking; the challenge handing the
// launcher the start request, the permission and the boss.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "IdleFixture.h"
#include "core/QualityManager.h"
#include "platform/engine/Log.h"
#include "platform/media/Camera.h"
#include "platform/media/Graphics.h"
#include "records/BattleStarts.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblyUI3DHelper.h"

namespace {

// Opens the idle window by name in a running client, presses its buttons with simulated clicks,
// and compares what the window shows with what the sample server recorded. Ready() comes first in
// each test; then OpenIdle replaces the current window and waits for the squad rows, except where
// the entry is made to fail. The records kept by the idle member tell what was sent, while the
// labels tell what a reply changed. Server state carries over within a test, so table cases that
// share one opening depend on their order.
class GuajiWindow : public IdleTest {
 protected:
  // The lightmap test ends with the quality variables loaded for level 0. They are loaded again
  // from GLevel() so that a later test doesn't start with that setting.
  void TearDown() override {
    QualityManager::ReloadQualityVars(QualityManager::GLevel());
    IdleTest::TearDown();
  }
  // Keeps the binding order and puts "-" for an entry without a colour texture, so a lightmap that
  // failed to load shows as a mismatch instead of dropping out of the list.
  static std::vector<std::string> BoundLightmaps() {
    std::vector<std::string> out;
    for (auto& d : plat::LightmapSettings::Current().lightmaps())
      out.push_back(d.lightmapColor ? d.lightmapColor->name() : "-");
    return out;
  }
  // The click goes to the button's place on the screen, not to its handler. A failed ASSERT here
  // leaves only this helper: the test is marked failed, but the caller runs on to its own waits.
  void TapPrice(size_t row, const char* button) {
    AddWujiangItem* r = SquadRow(row);
    ASSERT_NE(r, nullptr);
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(r->sceneObject()->Find(button));
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
  }
};

TEST_F(GuajiWindow, OpeningSendsTheConfiguredSquadAndBossAndShowsTheIdleState) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenIdle());
  ASSERT_EQ(idle.entries().size(), 1u);
  const GuajiPlayerInfo sent = idle.entries().back();
  EXPECT_EQ(sent.wujiang, (std::vector<std::string>{"guanyu", "liubei", "wujiang_zhaoyun"}));
  EXPECT_EQ(sent.BossName, "wujiang_sample_0");
  ASSERT_TRUE(Idle());
  W* w = Win();
  EXPECT_TRUE(w->hideTopWindow);
  EXPECT_EQ(w->NimblygroupName(), "guaji");
  EXPECT_EQ(w->SceneName(), "guaji");
  EXPECT_EQ(Text("Yinbishu"), "2000");
  EXPECT_EQ(Text("Guanqiashu"), "第3关");
  EXPECT_EQ(w->bossName, "wujiang_sample_0");
  EXPECT_EQ(Text("BossName"), ResTableFullNameWrapper::GetItem("actor", "wujiang_sample_0", "title").value_or("?"));
  ASSERT_TRUE(w->RankList.get());
  EXPECT_EQ(w->RankList->items.size(), 5u);
  // The boss stands in the idle scene behind the window.
  ASSERT_TRUE(StepUntil([&] { return w->bossModel.get() != nullptr; }));
  EXPECT_EQ(w->bossModel->localPosition(), (plat::Vec3{0, 0, 0}));
  EXPECT_EQ(w->bossModel->localScale(), (plat::Vec3{1, 1, 1}));
}

TEST_F(GuajiWindow, AFailedEntryStillOpensTheWindowWithItsLabelsEmpty) {
  ASSERT_TRUE(Ready());
  game.InjectFault("enterGuanQia", sample::PostFault::Code(934));
  // ChangeWindow is called directly because OpenIdle waits for three squad rows, which this failed
  // entry never fills.
  Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), W::kWindowName, std::nullopt, false, nullptr);
  NimblyAlertView* alert = NimblyAlertView::instance();
  ASSERT_TRUE(StepUntil([&] { return alert->NimblyOpened(); }, 600)) << "the request path shows the error";
  // Clicks again on each step until the object hit is the confirm button itself; a click that
  // lands on anything else doesn't count.
  ASSERT_TRUE(StepUntil([&] {
    std::optional<plat::Vec2> ok = ui->ScreenCentreOf(alert->sureBtn.get());
    return ok && ui->ClickAt(*ok) == alert->sureBtn.get();
  }, 600));
  ASSERT_TRUE(WaitFor(W::kWindowName));
  EXPECT_EQ(Text("Yinbishu"), "");
  EXPECT_EQ(Text("Guanqiashu"), "");
  EXPECT_TRUE(Win()->AddwujiangList->items.empty());
}

TEST_F(GuajiWindow, TheSceneBringsItsTwoLightmapsUnlessTheGraphicsLevelTurnsThemOff) {
  const struct {
    const char* what;
    int32_t level;
    std::vector<std::string> lightmaps;
  } cases[] = {
      {"lightmaps on", 2, {"lm_day_scene_guaji_1", "lm_day_scene_guaji_2"}},
      {"lightmaps off", 0, {}},
  };
  ASSERT_TRUE(Ready());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The level has to be loaded before the window opens, and ShowMain in between makes the second
    // case open a new window instead of reusing the first.
    QualityManager::ReloadQualityVars(c.level);
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(OpenIdle());
    ASSERT_TRUE(Idle());
    W* w = Win();
    EXPECT_EQ(w->lightMaps, c.lightmaps);
    // Compares the engine's bound lightmaps as well as the window's own list. With lightmaps off
    // this also shows that the two bound by the case before are gone.
    EXPECT_EQ(BoundLightmaps(), c.lightmaps);
  }
}

TEST_F(GuajiWindow, TheCameraIsMadeOnceFromTheConfigurationWithDefaultsForValuesThatAreNoNumbers) {
  // The expected fallback field of view is read from a default-constructed camera, so it follows
  // the engine's default.
  const plat::Camera defaults;
  const struct {
    const char* what;
    const char* fov;
    const char* position;
    float fovSeen;
    plat::Vec3 positionSeen;
    // One line for each value that can't be used: "wide" and "1,2" give 2. A position with only
    // two parts is dropped whole, giving 0,0,0 and not 1,2,0.
    size_t logLines;
  } cases[] = {
      {"configured", "30", "0.1,0.9,5.5", 30.0f, {0.1f, 0.9f, 5.5f}, 0},
      {"not numbers", "wide", "1,2", defaults.fieldOfView, {0, 0, 0}, 2},
  };
  ASSERT_TRUE(Ready());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Configure("guajifieldOfView", c.fov);
    Configure("guajiposition", c.position);
    // Created anew for each case, so the count holds only that case's lines.
    plat::LogCapture log;
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(OpenIdle());
    W* w = Win();
    plat::SceneObject* o = w->cam.get();
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->name(), W::kCameraName);
    auto* cam = o->GetComponent<plat::Camera>();
    ASSERT_NE(cam, nullptr);
    EXPECT_FLOAT_EQ(cam->fieldOfView, c.fovSeen);
    EXPECT_FLOAT_EQ(cam->farClipPlane, 300.0f);
    EXPECT_FLOAT_EQ(cam->nearClipPlane, 0.01f);
    EXPECT_FLOAT_EQ(cam->depth, 2.0f);
    EXPECT_FALSE(cam->orthographic);
    EXPECT_EQ(cam->clearFlags, plat::Camera::ClearFlags::Depth);
    EXPECT_EQ(o->localPosition(), c.positionSeen);
    EXPECT_EQ(log.Count("idle: configuration value"), c.logLines);
    // Becoming current again keeps the one camera.
    w->NimblyDoEnable();
    EXPECT_EQ(w->cam.get(), o);
  }
}

TEST_F(GuajiWindow, ALevelUpAboveTheShownSilverIsRefusedAtOrBelowItIsSent) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenIdle());
  const struct {
    const char* what;
    std::string silverShown;  // the label's text before the press
    size_t row;
    const char* button;
    bool sent;
    const char* after;  // the server's silver in its reply
  } cases[] = {
      {"above the silver", "1499", 0, "add10", false, ""},       // price 1,500
      {"no number in the label", "lots", 2, "add1", false, ""},  // price 100 against 0
      {"equal to the silver", "1500", 0, "add10", true, "500"},  // the server had 2,000
      {"below the silver", "2000", 2, "add1", true, "400"},      // price 100
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Idle());
    // Changes only the label, not the server's balance. The press is checked against this text,
    // while the reply counts from the server's figure: 2,000 - 1,500 = 500, then 500 - 100 = 400,
    // although the label said 2,000 before the last press.
    Win()->Yinbishu->SetText(c.silverShown);
    ClearToast();
    const size_t before = Sent("updateWuJiangLevel");
    TapPrice(c.row, c.button);
    if (c.sent) {
      ASSERT_TRUE(StepUntil([&] { return Sent("updateWuJiangLevel") == before + 1; }));
      ASSERT_TRUE(Idle());
      EXPECT_EQ(Text("Yinbishu"), c.after) << "the reply's silver is shown";
      EXPECT_EQ(Toast(), "");
    } else {
      EXPECT_EQ(NextToast(), W::kNoSilver);
      // A few more steps give a wrongly sent request time to show up before the count is compared.
      Step(5);
      EXPECT_EQ(Sent("updateWuJiangLevel"), before);
    }
  }
  std::vector<int32_t> steps;
  // Four presses leave two records, since the refused ones never reached the server.
  for (const auto& l : idle.levelUps()) steps.push_back(l.LevelUp);
  EXPECT_EQ(steps, (std::vector<int32_t>{2, 1})) << "the step codes of +10 and +1";
}

TEST_F(GuajiWindow, ALevelUpReplyRefreshesSquadSilverStageAndBossButNotTheRanking) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenIdle());
  ASSERT_TRUE(Idle());
  // Read before the server's ranking changes, as the value the row must still show at the end.
  const std::string firstRanked = RankRow(0)->playerName->text();
  // The server's state moves on meanwhile: a new stage and boss, another ranking.
  idle.Shape([](GuajiResp& r) {
    r.playerData->guaQia = 4;
    r.playerData->bossName = "liubei";
    r.ranks[0]->nickName = "Someone else";
  });
  TapPrice(0, "add1");
  // Only the reply can bring stage 4 to the label, so the checks below wait for it.
  ASSERT_TRUE(StepUntil([&] { return Text("Guanqiashu") == "第4关"; }));
  EXPECT_EQ(Text("Yinbishu"), "1500") << "2,000 less the price of one level";
  EXPECT_EQ(Win()->bossName, "liubei");
  EXPECT_EQ(Text("BossName"), ResTableFullNameWrapper::GetItem("actor", "liubei", "title").value_or("?"));
  EXPECT_EQ(SquadRow(0)->Lv->text(), NimblyStarHelper::NimblyLevelFormat(10));
  EXPECT_EQ(RankRow(0)->playerName->text(), firstRanked) << "the ranking stays as it was";
}

TEST_F(GuajiWindow, TheChallengeHandsTheLauncherTheRequestThePermissionAndTheBoss) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenIdle());
  ASSERT_TRUE(Idle());
  Tap(Path(W::kWindowName, "tiaozhanBtn"));
  ASSERT_TRUE(BattlePlaysIn("ui_win_guajibossbattle"));
  // Exactly one start request may come from the single tap, and it must carry the id of the player
  // the client holds.
  ASSERT_EQ(idle.fightPlayers().size(), 1u);
  EXPECT_EQ(idle.fightPlayers().back(), Holder()->NimblyPlayerInfo()->playerId);
  EXPECT_EQ(Window<W>(), nullptr) << "the idle window was replaced";
}

}  // namespace
