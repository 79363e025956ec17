// The idle boss battle: the whole way from the idle window's challenge through the loading screen,
// "enterFight", event 129 and the battle to the result window's report and its confirm going back
// three windows with event 3; the auto-release switch with the preference unset; the rage bar of
// a boss without a main skill; other units' life events; the
// result's report of a lost battle and of records with gaps, and its confirm going back three windows.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "IdleFixture.h"
#include "battle/BattleCamera.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "meta/idle/guajibossbattleNimblyUIManager.h"
#include "meta/idle/guajibossbattleendNimblyUIManager.h"
#include "modes/timed/TimedSteps.h"
#include "records/BattleEnd.h"
#include "ui/NimblyAlertView.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

using V = plat::Value;
using Battle = guajibossbattleNimblyUIManager;
using End = guajibossbattleendNimblyUIManager;

// Plays the idle boss battle through its real windows and compares what they show with the reports
// the sample server recorded in idle.fightEnds(). One fixture fights a whole battle begun from the
// idle window; the other hands a made-up BattleEndInfo straight to the result window, so its
// report and its way back can be checked without a fight. Window changes, replies and bars take
// several frames, so the tests wait with StepUntil or WaitFor for a state before reading what
// depends on it.
class GuajiBossBattle : public IdleTest {
 protected:
  // The battle from the idle window's challenge; true once it plays in the boss battle window.
  bool Challenge() {
    // Short-circuits in order: the tap needs the idle window open. The tap itself is not checked
    // here; a miss shows up as BattlePlaysIn returning false.
    if (!Ready() || !OpenIdle() || !Idle()) return false;
    Tap(Path(W::kWindowName, "tiaozhanBtn"));
    return BattlePlaysIn(Battle::kWindowName);
  }
  Battle* BattleWindow() const { return Window<Battle>(); }
  Soldier* Boss() const {
    for (Soldier* s : Units(director->activeEnemy))
      if (s->IsMainBoss()) return s;
    // Null while no active enemy is the main boss, so callers assert the result before using it.
    return nullptr;
  }
  // A dead sprite reads as -1, which no real bar can show, so it is not mistaken for an empty bar
  // at 0.
  static float FillOf(const plat::LiveRef<plat::ui::Sprite>& s) { return s.get() ? s->fillAmount() : -1.0f; }
};

TEST_F(GuajiBossBattle, AWholeBossBattleFromTheChallengeToTheResultsConfirm) {
  int recycled = 0;
  ASSERT_TRUE(Challenge());
  EXPECT_EQ(Sent("enterFight"), 1u);
  Battle* w = BattleWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->currentBattleType, NimblyBattleType::Pve);
  EXPECT_TRUE(w->canAutoRelease) << "the idle window allows auto-release";
  EXPECT_TRUE(w->hideTopWindow);
  EXPECT_EQ(w->bossName->text(), ResTableFullNameWrapper::GetItem("actor", "wujiang_sample_0", "title").value_or("?"));
  EXPECT_FALSE(w->showms);
  Soldier* boss = Boss();
  ASSERT_NE(boss, nullptr);
  // The window takes its boss some frames after the battle starts; a blow struck before that would
  // not be tied to the bar.
  ASSERT_TRUE(StepUntil([&] { return w->bossSoldier.get() == boss->sceneObject(); }, 300));
  // A blow to the boss moves its life bar to what is left.
  boss->DecHp(static_cast<float>(boss->TotalLife()) / 4, Soldier::HitDamType::Normal, nullptr);
  ASSERT_TRUE(StepUntil([&] { return FillOf(w->bossXue) < 0.99f; }, 120));
  // The expected fill comes from the boss's present life, so other blows landing during the wait
  // do not matter. Widening to double keeps the fraction: 750 of 1000 gives 0.75, where
  // whole-number division would give 0.
  EXPECT_NEAR(FillOf(w->bossXue), static_cast<float>(static_cast<double>(boss->Hp()) / boss->TotalLife()), 0.01f);

  ASSERT_TRUE(FightTo(true, {}, End::kWindowName));
  ASSERT_TRUE(StepUntil([&] { return idle.fightEnds().size() == 1; }, 600));
  // A copy, so the later checks do not depend on the recorder's list.
  const GuajiBossBattleEndReq report = idle.fightEnds().back();
  EXPECT_TRUE(report.isKill);
  End* e = Window<End>();
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(e->info && !e->info->enemyInfo.empty());
  EXPECT_EQ(report.hurt, e->info->enemyInfo.front()->bloodLossThisRound);
  EXPECT_GT(report.hurt, 0);
  // The labels checked next belong to the server's reply; the report having been sent is not
  // enough.
  ASSERT_TRUE(StepUntil([&] { return e->guajiBattleEndResp != nullptr; }, 600));
  EXPECT_EQ(ui->LabelText(Path(End::kWindowName, "hurt")), std::to_string(report.hurt));
  // Whole-number division drops the remainder: a hurt of 1234 shows 12 silver.
  EXPECT_EQ(ui->LabelText(Path(End::kWindowName, "silver")), std::to_string(report.hurt / 100));

  auto* bus = MsgCenter::instance();
  ASSERT_NE(bus, nullptr);
  MsgAction listen = MsgAction::Named(&recycled, "count", [&recycled](const V&) { ++recycled; });
  // Subscribed only now, so broadcasts made earlier in the battle are not counted.
  bus->Subscribe(SysMsgDef::Notify_Battle_Recyle, listen);
  Tap(Path(End::kWindowName, "Sure"));
  // Both battle windows must be gone and the way back settled before the count is read, otherwise
  // a late broadcast could be missed.
  ASSERT_TRUE(StepUntil([&] { return Current() != End::kWindowName && Current() != Battle::kWindowName && Settled(); }, 600));
  bus->Unsubscribe(SysMsgDef::Notify_Battle_Recyle, listen);
  EXPECT_EQ(recycled, 1) << "the result window's leaving broadcasts the recycling once";
  EXPECT_EQ(Window<End>(), nullptr);
}

TEST_F(GuajiBossBattle, WithThePreferenceUnsetAutoReleaseStartsOffWithTheInvitationPlaying) {
  ASSERT_TRUE(Challenge());
  Battle* w = BattleWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->autoReleaseTex->spriteName(), Battle::kTextOff);
  EXPECT_EQ(w->autoReleaseBg->spriteName(), Battle::kBackOff);
  EXPECT_TRUE(StepUntil([&] { return timed_detail::FxOn(w->canRealeaseFx.get()); }, 300));
  Tap(Path(Battle::kWindowName, "autoRelease"));
  // The default passed is false, so true can only come from a value the tap has stored. No step
  // lies between, so the handler has to store it and change the sprites at once.
  EXPECT_TRUE(LocalPlayerData::GetBool(Battle::kAutoReleaseKey, false));
  EXPECT_EQ(w->autoReleaseTex->spriteName(), Battle::kTextOn);
  EXPECT_EQ(w->autoReleaseBg->spriteName(), Battle::kBackOn);
  EXPECT_FALSE(timed_detail::FxOn(w->canRealeaseFx.get()));
}

TEST_F(GuajiBossBattle, ABossWithoutAMainSkillKeepsTheRageBarEmptyAndOnlyTheBossMovesThePanel) {
  ASSERT_TRUE(Challenge());
  Battle* w = BattleWindow();
  Soldier* boss = Boss();
  ASSERT_NE(boss, nullptr);
  // Guards the premise: with a main skill, an empty bar would no longer be the expected result.
  ASSERT_TRUE(boss->MainSkillName().empty()) << "the sample boss has no main skill";
  ASSERT_TRUE(StepUntil([&] { return w->bossSoldier.get() == boss->sceneObject(); }, 300));
  // Looks at every frame instead of only the last, so a brief flicker of the bar fails too. The
  // loop ends early if the boss dies.
  for (int i = 0; i < 120 && Soldier::Alive(boss); ++i) {
    Step(1);
    ASSERT_EQ(FillOf(w->bossNuqi), 0.0f) << "frame " << i;
  }
  // A blow to a general moves no boss bar.
  const float life = FillOf(w->bossXue);
  Soldier* own = Units(director->player).front();
  own->DecHp(1.0f, Soldier::HitDamType::Normal, nullptr);
  Step(2);
  EXPECT_FLOAT_EQ(FillOf(w->bossXue), life);
}

class GuajiBattleEnd : public IdleTest {
 protected:
  // The result window over three windows, opened as the boss battle window opens it.
  void OpenOverThree(std::shared_ptr<BattleEndInfo> info) {
    // Each window must be up before the next one opens over it. The stack is then a, b, c with the
    // result on top, so going back three windows ends at ui_win_a.
    for (const char* w : {"ui_win_a", "ui_win_b", "ui_win_c"}) {
      Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), w, std::nullopt, false, nullptr);
      ASSERT_TRUE(WaitFor(w));
    }
    // The battle's record goes first in the arguments, followed by an empty value.
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), End::kWindowName, plat::ValueArray{V(std::move(info)), V()}, true,
                       nullptr);
  }
};

TEST_F(GuajiBattleEnd, TheReportTakesTheFirstEnemysLossThisRoundAndTheWin) {
  auto enemy = [](int64_t loss) {
    auto e = std::make_shared<EnemyInfoOnBattleEnd>();
    // The total is made twice the round's loss so that the two cannot be confused: a request built
    // from the total would carry 2468 instead of 1234.
    e->bloodLoss = loss * 2;
    e->bloodLossThisRound = loss;
    return e;
  };
  const struct {
    const char* what;
    bool win;
    std::vector<std::shared_ptr<EnemyInfoOnBattleEnd>> enemies;
    int64_t hurt;
  } cases[] = {
      {"a lost battle", false, {enemy(1234), enemy(99)}, 1234},
      {"a won battle", true, {enemy(60000)}, 60000},
      {"no enemy records", true, {}, 0},
      {"an empty first record", false, {nullptr, enemy(5)}, 0},
  };
  // RequestOf is called directly, without a window. Only the first record counts: in the last case
  // it is null and the hurt is 0, although the second enemy lost 5.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    BattleEndInfo info;
    info.isWin = c.win;
    info.enemyInfo = c.enemies;
    const GuajiBossBattleEndReq req = End::RequestOf(&info);
    EXPECT_EQ(req.hurt, c.hurt);
    EXPECT_EQ(req.isKill, c.win);
  }
  // A missing record still makes a request, with a hurt of 0.
  EXPECT_EQ(End::RequestOf(nullptr).hurt, 0);
}

TEST_F(GuajiBattleEnd, ALostBattleIsReportedAndTheConfirmGoesBackThreeWindows) {
  ASSERT_TRUE(Ready());
  auto info = std::make_shared<BattleEndInfo>();
  info->isWin = false;
  auto e = std::make_shared<EnemyInfoOnBattleEnd>();
  e->bloodLossThisRound = 777;
  info->enemyInfo = {e};
  OpenOverThree(info);
  // The window pointer is tested before its reply is read, because the window may not exist yet in
  // the first frames.
  ASSERT_TRUE(StepUntil([&] { return idle.fightEnds().size() == 1 && Window<End>() && Window<End>()->guajiBattleEndResp; }, 600));
  EXPECT_EQ(idle.fightEnds().back().hurt, 777);
  EXPECT_FALSE(idle.fightEnds().back().isKill);
  EXPECT_EQ(ui->LabelText(Path(End::kWindowName, "hurt")), "777");
  EXPECT_EQ(ui->LabelText(Path(End::kWindowName, "silver")), "7");
  ASSERT_TRUE(WaitFor(End::kWindowName));
  // The click on the confirm is the whole battle's suite; here its handler.
  Window<End>()->OnSureNimblyClick(nullptr);
  // Back from the result over ui_win_c and ui_win_b to ui_win_a, the first of the three opened.
  ASSERT_TRUE(WaitFor("ui_win_a"));
}

TEST_F(GuajiBattleEnd, AFailedReportLeavesTheLabelsEmptyAndTheConfirmStillGoesBack) {
  ASSERT_TRUE(Ready());
  // Set before the window opens, because the result window sends its report without any press.
  game.InjectFault("fightEnd", sample::PostFault::Code(934));
  OpenOverThree(std::make_shared<BattleEndInfo>());
  NimblyAlertView* alert = NimblyAlertView::instance();
  ASSERT_TRUE(StepUntil([&] { return alert->NimblyOpened(); }, 600)) << "the request path shows the error";
  // The click is repeated until ClickAt returns the button itself, which shows that it landed
  // there and not on something covering it. The centre is looked up anew on each try, and may be
  // absent.
  ASSERT_TRUE(StepUntil([&] {
    std::optional<plat::Vec2> ok = ui->ScreenCentreOf(alert->sureBtn.get());
    return ok && ui->ClickAt(*ok) == alert->sureBtn.get();
  }, 600));
  ASSERT_TRUE(StepUntil([&] { return !alert->NimblyOpened() && Current() == End::kWindowName; }, 600));
  // The failed request leaves no reply object, so nothing fills the labels; the confirm below must
  // work without it.
  EXPECT_EQ(Window<End>()->guajiBattleEndResp, nullptr);
  EXPECT_EQ(ui->LabelText(Path(End::kWindowName, "hurt")), "");
  EXPECT_EQ(ui->LabelText(Path(End::kWindowName, "silver")), "");
  // The click on the confirm is the whole battle's suite; here its handler.
  Window<End>()->OnSureNimblyClick(nullptr);
  ASSERT_TRUE(WaitFor("ui_win_a"));
}

}  // namespace
