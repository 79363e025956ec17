// A timed boss fight of the packed sample content as a player plays it: the boss window's fight,
// the formation window, the launcher's "startLimitBoss" and the battle in the boss battle window
// with its boss bars; the auto-release switch under the fight's permission and the player's stored
// preference; a skipped fight; and the result window's report of the boss's damage ("LimitBossBattleEnd"
// with its low 32 bits), its rewards, the damage counting up to the total and a refused report.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "core/LocalPlayerData.h"
#include "modes/challenge/NimblyExploreRewardItemList.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/challenge/limitbossNimblyUIManager.h"
#include "modes/challenge/limitbossbattleNimblyUIManager.h"
#include "modes/challenge/limitbossbattleendNimblyUIManager.h"
#include "platform/widgets/Sprite.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Generals.h"
#include "records/TimedModes.h"
#include "ui/UI3DFX.h"

namespace {

using V = plat::Value;
using Names = std::vector<std::string>;
using BossWindow = limitbossNimblyUIManager;
using Battle = limitbossbattleNimblyUIManager;
using End = limitbossbattleendNimblyUIManager;
// Serves as the cached formation, as the team in launch requests and as the team expected in the
// sent start request. Its five names just fill the maxWuJiangCount of 5 set in SetUp.
const Names kTeam{"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2", "wujiang_sample_3", "wujiang_sample_4"};
// In milliseconds, the unit of the boss's time counters: 60 * 60 * 1000.
constexpr int64_t kHour = 3600000;

// Offers two ways into the battle: StartFight goes through the boss and formation windows, while
// Launch hands the request straight to the launcher, so a test can choose the auto-release
// permission itself.
class LimitBossFight : public ChallengeTest {
 protected:
  void SetUp() override {
    ChallengeTest::SetUp();
    challenge.ShapeLimitBoss([](sample::LimitBossState& s) {
      NimblyLimitBossResp& r = *s.resp;
      r.bossName = "limitboss_1";
      r.startTime = 0;
      // Both closing counters are far from 0, and the boss (2 h) outlasts its battle window (1 h),
      // so neither closes while a test steps through a fight.
      r.endTime = 2 * kHour;
      r.leaveCount = 3;
      r.totalCount = 3;
      r.maxWuJiangCount = 5;
      auto t = std::make_shared<NimblyLimitBossTime>();
      t->id = 1;
      t->endTime = kHour;
      r.times = {t};
      // The formation window is filled from here; StartFight taps its fight button without
      // choosing any general.
      r.formation->wuJiangs = kTeam;
    });
    // The preference is kept under a key and not in the fixture, so a value left by an earlier
    // test would otherwise decide how the switch starts.
    LocalPlayerData::DeleteKey(Battle::kAutoReleaseKey);
  }
  // The fight as a player starts it; true once the battle plays in the boss battle window.
  bool StartFight() {
    // Each step needs the window opened by the one before, so the first that fails ends the
    // attempt with false.
    if (!ChangeTo(BossWindow::kWindowName)) return false;
    Tap(Path(BossWindow::kWindowName, "Fight"));
    if (!WaitFor("ui_win_pveformation")) return false;
    Tap("root/ui_win_pveformation/FightBtn");
    return BattlePlaysIn(Battle::kWindowName);
  }
  // The launcher opened with the boss's start request and the permission, as a boss window does.
  bool Launch(bool allowAutoRelease) {
    // The launcher's parameters go by position: the start request first, the permission second.
    if (!Ready()) return false;
    auto req = std::make_shared<NimblyStartLimitBossReq>();
    req->wuJiangs = kTeam;
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), "ui_win_BattleTemp", plat::ValueArray{V(req), V(allowAutoRelease)},
                         true, nullptr);
    return BattlePlaysIn(Battle::kWindowName);
  }
  Battle* BattleWindow() const { return Window<Battle>(); }
  // Gives -1, outside the 0 to 1 fill range, when the sprite is gone. That value also ends a wait
  // for "below 0.99", but the comparison with the boss's remaining life then fails.
  static float FillOf(const plat::LiveRef<plat::ui::Sprite>& s) { return s.get() ? s->fillAmount() : -1.0f; }
  // Searches the units now on the enemy side, so it is of use only while a battle plays; null when
  // none of them is a main boss.
  Soldier* Boss() const {
    for (Soldier* s : Units(director->activeEnemy))
      if (s->IsMainBoss()) return s;
    return nullptr;
  }
};

TEST_F(LimitBossFight, ABossFightPlaysWithTheBossBarsAndItsResultReportsTheBossDamage) {
  ASSERT_TRUE(StartFight());
  auto start = LastSent<NimblyStartLimitBossReq>("startLimitBoss");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->wuJiangs, kTeam);
  Battle* w = BattleWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->canAutoRelease) << "the boss window allows auto-release";
  EXPECT_EQ(w->currentBattleType, NimblyBattleType::LimitBoss);
  Soldier* boss = Boss();
  ASSERT_NE(boss, nullptr) << "the sample boss fight has a main boss on the enemy side";
  // The window may take up the boss some steps after the battle starts, and the name and life bar
  // are checked only once it has.
  ASSERT_TRUE(StepUntil([&] { return w->bossSoldier.get() == boss->sceneObject(); }, 300));
  EXPECT_EQ(boss->sceneObject()->name(), "wujiang_zhaoyun");
  EXPECT_EQ(w->bossName->text(), "Zhao Yun") << "the boss's title in the table \"actor\"";
  // A blow to the boss moves its life bar to what is left.
  boss->DecHp(static_cast<float>(boss->TotalLife()) / 4, Soldier::HitDamType::Normal, nullptr);
  // With 1000 life and the full blow of 250 landing, the fill would be 0.75. The expected value is
  // read from the boss's actual life, so reduced damage still matches. It is compared as soon as
  // the wait ends, so the bar has to jump there and not slide.
  ASSERT_TRUE(StepUntil([&] { return FillOf(w->bossXue) < 0.99f; }, 120));
  EXPECT_NEAR(FillOf(w->bossXue), static_cast<float>(static_cast<double>(boss->Hp()) / boss->TotalLife()), 0.01f);

  // Counted before the fight ends, so the wait is for one report more than were sent so far.
  const size_t reports = Sent("LimitBossBattleEnd");
  ASSERT_TRUE(FightTo(true, {}, End::kWindowName));
  ASSERT_TRUE(StepUntil([&] { return Sent("LimitBossBattleEnd") == reports + 1; }, 600));
  End* e = Window<End>();
  ASSERT_NE(e, nullptr);
  auto report = LastSent<NimblyLimitBossBattleEndReq>("LimitBossBattleEnd");
  ASSERT_TRUE(report);
  ASSERT_FALSE(e->info->enemyInfo.empty());
  // The cast equals the reported number only while the loss fits in 32 bits; from 2^31 on,
  // NimblyHurtOf gives INT32_MAX instead.
  EXPECT_EQ(report->hurt, static_cast<int32_t>(e->info->enemyInfo.front()->bloodLoss));
  EXPECT_GT(report->hurt, 0);
  // The win part, the rewards, the total counting up; the state as the reply carries it.
  ASSERT_TRUE(StepUntil([&] { return e->battleResp != nullptr; }, 600));
  EXPECT_TRUE(e->battleEndRespInfo->isWin);
  // This is the test's first fight, so the total credited is this one report's damage.
  EXPECT_EQ(e->battleResp->totalHurt, report->hurt);
  ASSERT_TRUE(StepUntil([&] { return ui->LabelText(Path(End::kWindowName, "win/hurt")) == std::to_string(report->hurt); },
                        600));
  ASSERT_TRUE(StepUntil([&] { return e->itemList->dataValues && e->itemList->dataValues->size() == 2; }, 600));
  // SetUp gave 3 fights, and the accepted report used one.
  EXPECT_EQ(Holder()->NimblyGetLimitBossResp()->leaveCount, 2) << "the reply's state in the cache";
}

TEST_F(LimitBossFight, TheAutoReleaseSwitchFollowsThePermissionAndTheStoredPreference) {
  struct Case {
    const char* what;
    bool allowed;
    bool stored;
    bool on;           // the switch once shown
    bool storedAfter;  // the preference after one click
    const char* toast;
  } const cases[] = {
      {"allowed, stored on", true, true, true, false, ""},
      {"allowed, stored off", true, false, false, true, ""},
      {"not allowed: off whatever is stored, a click refuses", false, true, false, true, "L(autoreleasethreestar)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stored before the launch, because the switch is checked as the newly opened window first
    // shows it.
    LocalPlayerData::SetBool(Battle::kAutoReleaseKey, c.stored);
    ASSERT_TRUE(Launch(c.allowed));
    Battle* w = BattleWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(Shown(Path(Battle::kWindowName, "autoRelease")));
    EXPECT_EQ(w->autoLabel->text(), c.on ? "L(beAutoBtn)" : "L(autobtn)");
    EXPECT_EQ(w->autoReleaseTex1->color, c.on ? plat::Color::White() : w->autoColor);
    // The invitation plays while an allowed switch is off.
    if (c.allowed && !c.on) {
      // The effect may start some steps after the window shows, so it is waited for; the other
      // branch checks its absence at once.
      EXPECT_TRUE(StepUntil([&] { return challenge_detail::FxOn(w->canRealeaseFx.get()); }, 300));
    } else {
      EXPECT_FALSE(challenge_detail::FxOn(w->canRealeaseFx.get()));
    }
    ClearToast();
    // Called directly with null in place of a tap, so the handler must work without its argument.
    w->OnautoReleaseNimblyClick(nullptr);
    EXPECT_EQ(LocalPlayerData::GetBool(Battle::kAutoReleaseKey, false), c.storedAfter);
    if (*c.toast) {
      EXPECT_EQ(NextToast(), c.toast);
      // The label stays off although the stored preference is still true: a refused click changes
      // neither.
      EXPECT_EQ(w->autoLabel->text(), "L(autobtn)");
    } else {
      EXPECT_EQ(w->autoLabel->text(), c.storedAfter ? "L(beAutoBtn)" : "L(autobtn)");
    }
    // The battle is played out and the main window shown, so the next case launches from the same
    // starting point.
    ASSERT_TRUE(FightTo(true, {}, End::kWindowName));
    ASSERT_TRUE(ShowMain());
  }
}

TEST_F(LimitBossFight, ASkippedFightReportsNothingAndGoesBackOverTheBattleAndTheLauncher) {
  ASSERT_TRUE(Ready());
  // These two windows make the depth of the return visible: with the launcher and the battle above
  // them, going back one window too few would end on the launcher, and one too many on ui_win_a.
  for (const char* w : {"ui_win_a", "ui_win_b"}) {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), w, std::nullopt, false, nullptr);
    ASSERT_TRUE(WaitFor(w));
  }
  auto req = std::make_shared<NimblyStartLimitBossReq>();
  req->wuJiangs = kTeam;
  Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), "ui_win_BattleTemp", plat::ValueArray{V(req), V(true)}, true, nullptr);
  ASSERT_TRUE(BattlePlaysIn(Battle::kWindowName));
  auto skipped = std::make_shared<BattleEndInfo>();
  // The skip is handed to the battle window as an end record carrying the start request, so
  // nothing has to be fought.
  skipped->info = V(req);
  skipped->bSkip = true;
  BattleWindow()->NimblyBattleEnd(V(skipped));
  // Back over the battle window and the launcher.
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_b" && Settled(); }, 600)) << Current();
  EXPECT_EQ(WindowObject(Battle::kWindowName), nullptr);
  // A late report or result window gets 30 more steps to appear; without them the checks for none
  // could pass too early.
  Step(30);
  EXPECT_EQ(Sent("LimitBossBattleEnd"), 0u);
  EXPECT_EQ(WindowObject(End::kWindowName), nullptr);
}

// Needs no window or server, since the damage is worked out from the end record alone. Losses of
// 1234 and 99 give 1234, not their sum. A loss of 2^32 + 5 gives INT32_MAX, where keeping the low
// 32 bits would give 5.
TEST(LimitBossBattleEndHurt, TheFirstEnemysLifeLostHeldWithin32Bits) {
  struct Case {
    const char* what;
    std::vector<int64_t> losses;
    int32_t hurt;
  } const cases[] = {
      {"the first enemy only", {1234, 99}, 1234},
      {"just below 2^31", {2147483647}, 2147483647},
      {"2^31 is held at the largest 32-bit value", {int64_t{1} << 31}, INT32_MAX},
      {"above 2^32: still the largest value", {(int64_t{1} << 32) + 5}, INT32_MAX},
      {"no enemy: nothing", {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleEndInfo end;
    for (int64_t l : c.losses) {
      auto e = std::make_shared<EnemyInfoOnBattleEnd>();
      e->bloodLoss = l;
      end.enemyInfo.push_back(e);
    }
    EXPECT_EQ(End::NimblyHurtOf(end), c.hurt);
  }
}

TEST_F(LimitBossFight, ARefusedReportShowsTheErrorThenTheLossWithAWayOut) {
  ASSERT_TRUE(Ready());
  auto req = std::make_shared<NimblyStartLimitBossReq>();
  auto info = std::make_shared<BattleEndInfo>();
  info->info = V(req);
  // The fight itself is marked as won, so the loss shown can come only from the refused report.
  info->isWin = true;
  // Copied as a number, because the cached state is an object that replies can change in place.
  const int32_t before = Holder()->NimblyGetLimitBossResp()->leaveCount;
  ASSERT_TRUE(RefusedReportShowsTheLoss("LimitBossBattleEnd", End::kWindowName, info));
  EXPECT_EQ(Window<End>()->battleResp, nullptr) << "nothing of the result";
  EXPECT_EQ(Holder()->NimblyGetLimitBossResp()->leaveCount, before) << "the cache keeps its state";
  Step(4);
  ui->Click(Path(End::kWindowName, "lose/btns/Sure"));
  EXPECT_TRUE(WaitFor(mainNimblyUIManager::kWindowName)) << "the base's sure";
}

}  // namespace
