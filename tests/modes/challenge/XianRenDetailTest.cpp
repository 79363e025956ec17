// The XianRen stage popup and the XianRen result window as a player meets them, over the XianRen
// state the sample server keeps: the popup's stage, counts, formation and button looks; the sweep
// with its refusals and its result panel; a fight through the formation window or at once, the
// popup closing before event 125 carries the stage id to the XianRen window's launch; and the
// result window after a real boss fight of the sample content (the boss killed and the boss
// alive), with the failed report leaving a way out.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "XianRenFixture.h"
#include "battle/Soldier.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "modes/challenge/xianrenbattleendNimblyUIManager.h"
#include "modes/challenge/xianrenxiaoguandetailNimblyUIManager.h"
#include "modes/stages/NimblyDropItemList.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/Sprite.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/ChallengeRequests.h"
#include "records/Generals.h"
#include "ui/NimblyButtonHelper.h"

namespace {

using namespace xianren_fixture;
using V = plat::Value;
using Names = std::vector<std::string>;
using Detail = xianrenxiaoguandetailNimblyUIManager;
using End = xianrenbattleendNimblyUIManager;
// OpensWithTheStage... expects level text in as many slots as there are names here, and the launch
// test compares the request's wuJiangs with this list in order.
const Names kTeam{"wujiang_sample_0", "wujiang_sample_1"};

// The open state with the mode's own formation of two generals and no wise skills.
void WithTeam(XianRenResp& r) {
  // OpenState sets the times, counts and ladder but not the formation, which has to exist already
  // because the next lines write through its pointer.
  OpenState(r);
  r.formation->wuJiangs = kTeam;
  r.formation->wiseSkillIds.clear();
}

// Shared by the popup and result suites: it puts a team on top of the open state, and its helpers
// report a failed step by returning false so that the calling test can assert on it.
class XianRenDetailBase : public XianRenWindowBase {
 protected:
  void SetUp() override {
    XianRenWindowBase::SetUp();
    // Filled with OpenState's start and end strings, this gives the "closed 20:00-21:00" toast the
    // sweep cases expect.
    formats["xianrenbattletime"] = "closed {0}-{1}";
    // Replaces the plain open state the base has just shaped. ShapeBoss leaves the cache alone
    // while there is no Holder(), so then only the server's state changes.
    ShapeBoss(WithTeam);
  }
  // The XianRen window, then the popup of the stage through the list's tap (the list is bound at
  // the opening; the stage panel's fight button may be off when the window is closed).
  bool OpenDetail(int32_t stage) {
    if (!OpenXianRen()) return false;
    XianRenXiaoGuanList* list = Window<XianRen>()->xiaoguanList.get();
    // A negative stage turns into a huge size_t in the cast, so this one bound refuses it as well
    // as a stage past the end of the list.
    if (!list || !list->NimblyData() || static_cast<size_t>(stage) >= list->NimblyData()->size()) return false;
    Window<XianRen>()->ClickXiaoGuan((*list->NimblyData())[static_cast<size_t>(stage)]);
    return WaitFor(Detail::kWindowName);
  }
  // The same from the main window, over the team's open state changed by `shape` (none: as it is).
  bool OpenDetailShaped(const std::function<void(XianRenResp&)>& shape, int32_t stage) {
    // Every call starts again from the team's open state, so the two fights left are back even if
    // an earlier case used one; `shape` runs last and overrides only what its case is about.
    ShapeBoss([&](XianRenResp& r) {
      WithTeam(r);
      if (shape) shape(r);
    });
    return ShowMain() && OpenDetail(stage);
  }
  std::string DetailText(const std::string& rel) const { return Label(Detail::kWindowName, rel); }
  // The button takes taps and whether it looks enabled.
  std::pair<bool, bool> Button(const std::string& name) const {
    // The two halves are read separately because a button here can look disabled and still take
    // taps. A missing button or sprite reads as not enabled instead of crashing.
    plat::SceneObject* b = ui->Find(Path(Detail::kWindowName, name));
    auto* sprite = b ? b->GetComponentInChildren<plat::ui::Sprite>(true) : nullptr;
    return {Clickable(Path(Detail::kWindowName, name)),
            sprite && sprite->spriteName() == NimblyButtonHelper::kEnableSprite};
  }
  // The popup's count label with its colour codes: one fight left of three is
  // "[ff3917]1[-][ffe5d2]/3[-]".
  static std::string Attempts(int32_t left, int32_t all) {
    return "[ff3917]" + std::to_string(left) + "[-][ffe5d2]/" + std::to_string(all) + "[-]";
  }
};

class XianRenStageDetail : public XianRenDetailBase {};
class XianRenBattleEnd : public XianRenDetailBase {};

TEST_F(XianRenStageDetail, OpensWithTheStageTheCountsTheFormationAndButtonsThatAlwaysTakeTaps) {
  // With unlockLevelId 2, stages 0 and 1 are cleared and stage 2 is only reached. By the table,
  // the sweep look needs a cleared stage and a fight left, the challenge look a general and a
  // fight left, and the formation look just a fight left; an empty formation does not dim the
  // sweep.
  struct Case {
    const char* what;
    std::function<void(XianRenResp&)> shape;
    int32_t stage;
    size_t generals;
    bool sweep, challenge, formation;  // looks enabled
  } const cases[] = {
      {"a cleared stage with fights left", nullptr, 0, 2, true, true, true},
      {"the stage reached is not cleared", nullptr, 2, 2, false, true, true},
      {"no fights left", [](XianRenResp& r) { r.leaveCount = 0; }, 0, 2, false, false, false},
      {"an empty formation", [](XianRenResp& r) { r.formation->wuJiangs.clear(); }, 1, 0, true, false, true},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenDetailShaped(c.shape, c.stage));
    Detail* d = Window<Detail>();
    ASSERT_NE(d, nullptr);
    // Compares pointers, not contents: updates are copied into the cached object, so a popup
    // holding that same object sees them without being handed a new one.
    EXPECT_EQ(d->myResp, Holder()->NimblyGetXianRenResp()) << "the popup holds the cached record itself";
    EXPECT_EQ(DetailText("title"), "L(xianrenguanqia_" + std::to_string(c.stage) + ")");
    EXPECT_EQ(DetailText("leaveCount"), Attempts(Cached().leaveCount, 3));
    EXPECT_EQ(DetailText("fight"), std::to_string(Holder()->NimblyGetFormationFight(*Cached().formation)));
    ASSERT_TRUE(d->itemList->NimblyData().has_value());
    // Has to be an ASSERT, since front() on an empty list is undefined.
    ASSERT_FALSE(d->itemList->NimblyData()->empty());
    EXPECT_EQ(d->itemList->NimblyData()->front(), "money_silver");
    for (size_t i = 1; i < d->itemList->NimblyData()->size(); ++i) {
      EXPECT_EQ((*d->itemList->NimblyData())[i], "") << "only the silver; the rest of the row is empty cells";
    }
    // The formation has five slots. With two generals, slots 0 and 1 carry level text and 2 to 4
    // are blank; with none, all five are blank.
    for (size_t i = 0; i < 5; ++i) {
      SCOPED_TRACE("slot " + std::to_string(i));
      EXPECT_EQ(DetailText("wujiangs/wujiang" + std::to_string(i) + "/level").empty(), i >= c.generals);
    }
    EXPECT_FALSE(Shown(Path(Detail::kWindowName, "reward"))) << "the sweep result panel starts hidden";
    // The first half is true in every case, so the looks never block a tap; the refusals are given
    // when the tap is handled.
    EXPECT_EQ(Button("SaoDang"), std::make_pair(true, c.sweep));
    EXPECT_EQ(Button("TiaoZhan"), std::make_pair(true, c.challenge));
    EXPECT_EQ(Button("ZhenRong"), std::make_pair(true, c.formation));
  }
}

TEST_F(XianRenStageDetail, ASweepIsRefusedWithItsReasonOrShowsTheSilverAndRefreshesBothWindows) {
  // The table also fixes the order of checks: on an uncleared stage while closed, the time's toast
  // comes first and the hint replaces it, so only the hint is left to read as the last toast.
  struct Case {
    const char* what;
    std::function<void(XianRenResp&)> shape;
    int32_t stage;
    const char* toast;  // the last toast; "" none
    bool sent;
  } const cases[] = {
      {"a cleared stage, no fights left: only the count's refusal", [](XianRenResp& r) { r.leaveCount = 0; }, 0,
       "L(leavecountnotenough)", false},
      {"a cleared stage while closed", [](XianRenResp& r) { r.timesup = false; }, 1, "closed 20:00-21:00", false},
      {"an uncleared stage while closed: the time's refusal, then the hint",
       [](XianRenResp& r) { r.timesup = false; }, 2, "L(xianrensandanghint)", false},
      {"an uncleared stage while open", nullptr, 2, "L(xianrensandanghint)", false},
      {"a cleared stage while open with fights left", nullptr, 1, "", true},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenDetailShaped(c.shape, c.stage));
    // The count of sent commands runs on across cases, so each case compares against its own
    // starting figure.
    const size_t before = Sent("XianRenSaoDang");
    // Without this a toast left by the previous case could pass for this one's.
    ClearToast();
    Tap(Path(Detail::kWindowName, "SaoDang"));
    // Tests the first character, so "" takes the branch that expects no toast.
    if (*c.toast) {
      EXPECT_EQ(NextToast(), c.toast);
    } else {
      EXPECT_EQ(Toast(), "");
    }
    EXPECT_EQ(Sent("XianRenSaoDang"), before + (c.sent ? 1 : 0));
    if (!c.sent) {
      EXPECT_FALSE(Shown(Path(Detail::kWindowName, "reward")));
      continue;
    }
    // The panel appears only once the server has replied, so the test steps until it shows, up to
    // a bound of 600.
    ASSERT_TRUE(StepUntil([&] { return Shown(Path(Detail::kWindowName, "reward")); }, 600));
    EXPECT_EQ(LastSent<XianRenSaoDangReq>("XianRenSaoDang")->levelId, 1);
    EXPECT_EQ(DetailText("reward/silver"), "1000") << "the stage's silver as the reply gave it";
    // Two fights were left before the sweep; it uses one, leaving 1 of 3 here and "1" in the
    // window behind.
    EXPECT_EQ(DetailText("leaveCount"), Attempts(1, 3));
    EXPECT_EQ(Text("leave"), "1") << "the XianRen window refreshed through its callback";
    Tap(Path(Detail::kWindowName, "reward/SureBtn"));
    EXPECT_FALSE(Shown(Path(Detail::kWindowName, "reward")));
  }
}

TEST_F(XianRenStageDetail, AChallengeWithAnEmptyFormationLooksDisabledButExplainsItself) {
  ShapeBoss([](XianRenResp& r) {
    WithTeam(r);
    r.formation->wuJiangs.clear();
  });
  ASSERT_TRUE(OpenDetail(0));
  ClearToast();
  Tap(Path(Detail::kWindowName, "TiaoZhan"));
  EXPECT_EQ(NextToast(), "L(chooseformationwujiang)");
  // The popup is still the current window, so the refusal neither closed it nor started a launch.
  EXPECT_EQ(Current(), Detail::kWindowName);
}

TEST_F(XianRenStageDetail, BothFightsCloseThePopupAndHandTheStageIdToTheLaunch) {
  // The launch window is kept by KeptWindow, which records the arguments it was opened with; the
  // test reads those and no battle has to be played.
  Keep({"BattleTempNimblyUIManager"});
  ASSERT_TRUE(Ready());
  // Set once before the loop and expected in both requests, so the first launch must leave it in
  // place.
  Holder()->BattleFormation()->bossID = "boss_therion";
  struct Case {
    const char* what;
    bool throughFormation;
    int32_t stage;
  } const cases[] = {
      {"at once with the mode's formation", false, 1},
      {"through the formation window", true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // These records are static. Left uncleared, the second case's wait would end at once on the
    // first case's launch and read stage 1 where 2 is expected.
    KeptWindow::opened.clear();
    KeptWindow::opens.clear();
    ShapeBoss(WithTeam);
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(OpenDetail(c.stage));
    if (c.throughFormation) {
      Tap(Path(Detail::kWindowName, "ZhenRong"));
      ASSERT_TRUE(WaitFor("ui_win_pveformation"));
      Tap("root/ui_win_pveformation/FightBtn");
    } else {
      Tap(Path(Detail::kWindowName, "TiaoZhan"));
    }
    ASSERT_TRUE(StepUntil([] { return KeptWindow::opens.count("ui_win_BattleTemp") > 0; }, 900)) << Current();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(WindowObject(Detail::kWindowName), nullptr) << "the popup closed before the launch";
    EXPECT_EQ(WindowObject("ui_win_pveformation"), nullptr);
    const plat::ValueArray& launch = KeptWindow::opened["ui_win_BattleTemp"];
    // Guards the index below. The request is then checked for null, because the value could hold
    // another type.
    ASSERT_EQ(launch.size(), 2u);
    auto req = launch[0].As<StartXianRenReq>();
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->levelId, c.stage);
    EXPECT_EQ(req->wuJiangs, kTeam);
    EXPECT_EQ(req->bossID, "boss_therion");
  }
}

// The first enemy entry is the boss and alone decides the result; the second entry is given the
// opposite state in both cases to show that it has no say.
TEST(XianRenBattleEndReport, TheBossDecidesTheWinAndTheDamageSent) {
  auto unit = [](int64_t dam) {
    auto p = std::make_shared<PlayerInfoOnBattleEnd>();
    p->totalDam = dam;
    return p;
  };
  auto boss = [](bool alive) {
    auto e = std::make_shared<EnemyInfoOnBattleEnd>();
    e->alive = alive;
    // A figure that appears in no expected result: the damage reported comes from the players'
    // totals, not from the boss's blood loss.
    e->bloodLoss = 77;
    return e;
  };
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<EnemyInfoOnBattleEnd>> enemies;
    bool isWin;
    int64_t hurt;
  } const cases[] = {
      {"the boss fell: a win with no damage", {boss(false), boss(true)}, true, 0},
      {"the boss alive: the units' damage summed past 32 bits", {boss(true), boss(false)}, false, 6000000011LL},
      {"no enemy entry: read as the boss alive", {}, false, 6000000011LL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleEndInfo end;
    end.enemyInfo = c.enemies;
    // The null entry must be skipped. The other two add up to 3000000000 + 3000000011 =
    // 6000000011, more than 32 bits can hold.
    end.playerInfo = {unit(3000000000LL), nullptr, unit(3000000011LL)};
    const End::Report r = End::NimblyReportOf(end);
    EXPECT_EQ(r.isWin, c.isWin);
    EXPECT_EQ(r.hurt, c.hurt);
  }
}

TEST_F(XianRenBattleEnd, ARealBossFightReportsItsEndAndAlwaysShowsAWinWithTheCreditedDamageAndSilver) {
  struct Case {
    const char* what;
    bool killBoss;
  } const cases[] = {
      {"the boss killed", true},
      {"the boss alive", false},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stage 0 is the one reached, so a win has a next stage to open (0 becomes 1) and a loss
    // leaves it at 0. Reshaping in each case also restores two fights, which is why both end with
    // 1 left.
    ShapeBoss([](XianRenResp& r) {
      WithTeam(r);
      r.unlockLevelId = 0;
      r.unlockLevels = {10, 20, 30};
    });
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(OpenDetail(0));
    Tap(Path(Detail::kWindowName, "TiaoZhan"));
    ASSERT_TRUE(BattlePlaysIn(battleNimblyUIManager::kWindowName));
    EXPECT_EQ(LastSent<StartXianRenReq>("startXianRen")->levelId, 0);
    // Taken before the fight ends, so the wait below accepts exactly one new report from this
    // battle.
    const size_t reports = Sent("XianRenBattleEnd");
    if (!c.killBoss) {
      // Each general lands a normal hit on the boss before the generals fall (misses are rolled
      // again, within a bound), so damage is known to be dealt.
      const std::vector<Soldier*> enemies = Units(director->activeEnemy);
      ASSERT_FALSE(enemies.empty());
      // The same convention as the report: the front enemy is the boss.
      Soldier* boss = enemies.front();
      for (Soldier* s : Units(director->player))
        for (int roll = 0; roll < 200 && s->TotalDam() == 0; ++roll) {
          // NormalDamageBy writes the damage into d, and DecHp takes it from the boss and credits
          // s, which raises TotalDam() and ends this general's rolls.
          float d = 0;
          const Soldier::HitDamType hdt = boss->NormalDamageBy(s, d);
          boss->DecHp(d, hdt, s);
        }
    }
    ASSERT_TRUE(FightTo(c.killBoss, {}, End::kWindowName));
    ASSERT_TRUE(StepUntil([&] { return Sent("XianRenBattleEnd") == reports + 1; }, 600));
    End* e = Window<End>();
    ASSERT_NE(e, nullptr);
    ASSERT_FALSE(e->info->enemyInfo.empty());
    // Makes sure the fight ended the way the case asked before the report is judged by it.
    EXPECT_EQ(e->info->enemyInfo.front()->alive, !c.killBoss);
    auto report = LastSent<XianRenBattleEndReq>("XianRenBattleEnd");
    EXPECT_EQ(report->isWin, c.killBoss);
    // Works out the damage separately from the window's own info, skipping null entries as
    // NimblyReportOf does.
    int64_t sum = 0;
    for (const auto& p : e->info->playerInfo)
      if (p) sum += p->totalDam;
    EXPECT_EQ(report->hurt, c.killBoss ? 0 : sum);
    // Keeps the comparison above from passing on 0 == 0 when the boss survives.
    if (!c.killBoss) { EXPECT_GT(report->hurt, 0); }
    EXPECT_EQ(challenge.XianRen().hurtLog.back(), report->hurt) << "the 64-bit figure the server decoded";
    // The reply comes after the report, and battleResp stays null until then; it is dereferenced
    // below.
    ASSERT_TRUE(StepUntil([&] { return e->battleResp != nullptr; }, 600));
    // The shown result differs from the reported one: the request's isWin is false when the boss
    // lives, while the window still takes its winning layout.
    EXPECT_TRUE(e->battleEndRespInfo->isWin) << "always presented as a won fight";
    // Read from the reply and not from `sum`, because totalHurt is the server's running total,
    // which can include earlier fights.
    const std::string total = std::to_string(e->battleResp->totalHurt);
    ASSERT_TRUE(StepUntil(
        [&] {
          return ui->LabelText(Path(End::kWindowName, "win/hurt")) == total &&
                 ui->LabelText(Path(End::kWindowName, "win/silver")) == "500";
        },
        600));
    EXPECT_EQ(Cached().leaveCount, 1) << "the reply's state in the cache";
    EXPECT_EQ(Cached().unlockLevelId, c.killBoss ? 1 : 0);
  }
}

TEST_F(XianRenBattleEnd, ARefusedReportShowsTheErrorThenTheLossWithAWayOut) {
  ASSERT_TRUE(Ready());
  // With no enemy entry this reads as the boss alive, so the report that gets refused is a loss
  // with no damage.
  auto info = std::make_shared<BattleEndInfo>();
  info->info = V(std::make_shared<StartXianRenReq>());
  ASSERT_TRUE(RefusedReportShowsTheLoss("XianRenBattleEnd", End::kWindowName, info));
  // A refused report leaves no reply behind, so code that runs after a loss must cope with a null
  // battleResp.
  EXPECT_EQ(Window<End>()->battleResp, nullptr);
  EXPECT_EQ(Cached().leaveCount, 2) << "the cache keeps its state";
  Step(4);
  // The button sits under "lose", whereas the fights above are read under "win": only a refused
  // report brings up this layout.
  ui->Click(Path(End::kWindowName, "lose/btns/Sure"));
  EXPECT_TRUE(WaitFor(mainNimblyUIManager::kWindowName)) << "the base's sure";
}

}  // namespace
