// The array's fight end, driven by real battles of the packed sample content started from the array
// window through its formation window, the battle launcher and the PVP battle window: the report
// of every unit of the player's side (killed ones too) with its kill count, the result window with
// the generals and drops of a win and neither on a loss, and a report the server refuses, after
// whose error the player is back in the array window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BaZhenTuFixture.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "battle/windows/pvpbattleNimblyUIManager.h"
#include "modes/challenge/BaZhenTuBattleEndNimblyUIManager.h"
#include "modes/challenge/BaZhenTuFormationNimblyUIManager.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/WangZheRequests.h"
#include "ui/NimblyAlertView.h"

namespace {

using Names = std::vector<std::string>;
using End = BaZhenTuBattleEndNimblyUIManager;
using Battle = pvpbattleNimblyUIManager;
using F = BaZhenTuFormationNimblyUIManager;

class BaZhenTuBattleEnd : public bazhentu_fixture::BaZhenTuTest {
 protected:
  // Gate 2 of the current layer fought as a player starts it, with the array's formation plus
  // three more generals; true once the battle plays.
  bool StartFight() {
    if (!OpenArray()) return false;
    TapGate(2);
    Tap(P("main/FightBtn"));
    if (!StepUntil([this] { return Current() == F::kWindowName && Settled(); }, 600)) return false;
    Window<F>()->formationInfo->formationWuJiangs = kTeam;
    Tap(Path(F::kWindowName, "FightBtn"));
    return BattlePlaysIn(Battle::kWindowName);
  }
  std::shared_ptr<NimblyBaZhenTuBattleEndReq> Report() {
    return LastSent<NimblyBaZhenTuBattleEndReq>("BaZhenTuFightEnd");
  }
  // The player side's results of the battle that ended, as "name kills".
  static Names Results(const BattleEndInfo& end) {
    Names out;
    for (const auto& p : end.playerInfo)
      if (p) out.push_back(p->name + " " + std::to_string(p->killCnt));
    return out;
  }
  static Names Reported(const NimblyBaZhenTuBattleEndReq& req) {
    Names out;
    for (const auto& k : req.killItems) out.push_back(k->wuJiang + " " + std::to_string(k->killCount));
    return out;
  }
  template <class L>
  static size_t Rows(const plat::LiveRef<L>& list) {
    return list && list->dataValues ? list->dataValues->size() : 0;
  }
  const Names kTeam{"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2", "wujiang_sample_3", "wujiang_sample_4"};
};

TEST_F(BaZhenTuBattleEnd, AWonFightReportsEveryUnitKilledOnesTooAndShowsGeneralsAndDrops) {
  ASSERT_TRUE(StartFight());
  auto start = LastSent<NimlbyBaZhenTuFightReq>("BaZhenTuFightStart");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->curLayer, 5);
  EXPECT_EQ(start->guanQiaId, 2);
  EXPECT_EQ(start->wuJiangs, kTeam);
  Battle* battle = Window<Battle>();
  ASSERT_NE(battle, nullptr);
  // Two generals fall at once; the first one standing fells every enemy, so the kills are his.
  for (Soldier* s : Units(director->player))
    if (s->sceneObject()->name() == "wujiang_sample_1" || s->sceneObject()->name() == "wujiang_sample_3") Kill(s);
  ASSERT_TRUE(StepUntil(
      [&] {
        const auto own = Units(director->player);
        for (Soldier* s : Units(director->activeEnemy))
          if (!own.empty()) s->DecHp(1e15f, Soldier::HitDamType::Normal, own.front());
        return Current() == End::kWindowName && Settled();
      },
      3000));
  auto req = Report();
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->curLayer, 5);
  EXPECT_EQ(req->guanQia, 2);
  EXPECT_TRUE(req->isWin);
  ASSERT_TRUE(battle->info);
  const Names results = Results(*battle->info);
  EXPECT_EQ(results.size(), kTeam.size()) << "the living and the dead";
  EXPECT_EQ(Reported(*req), results) << "one item per unit, in the results' order, with its kills";
  int32_t kills = 0;
  for (const auto& k : req->killItems) kills += k->killCount;
  EXPECT_GT(kills, 0) << "the enemies fell to a general";
  for (const char* fallen : {"wujiang_sample_1 ", "wujiang_sample_3 "})
    EXPECT_NE(std::find_if(results.begin(), results.end(), [&](const std::string& r) { return r.rfind(fallen, 0) == 0; }),
              results.end())
        << fallen << "reported though killed";

  End* e = Window<End>();
  ASSERT_NE(e, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Shown(Path(End::kWindowName, "win")) && Rows(e->drops) > 0; }, 600));
  EXPECT_FALSE(Shown(Path(End::kWindowName, "lose")));
  EXPECT_EQ(Rows(e->wujiangList), kTeam.size()) << "the reply's formation, killed generals included";
  ASSERT_EQ(Rows(e->drops), 1u);
  EXPECT_EQ((*e->drops->dataValues)[0]->name, sample::BaZhenTuContent::kBaZhenTuSweepDrop);
}

TEST_F(BaZhenTuBattleEnd, ALostFightShowsNeitherGeneralsNorDrops) {
  ASSERT_TRUE(StartFight());
  ASSERT_TRUE(FightTo(false, {}, End::kWindowName));
  auto req = Report();
  ASSERT_NE(req, nullptr);
  EXPECT_FALSE(req->isWin);
  EXPECT_EQ(req->killItems.size(), kTeam.size()) << "every unit, all of them killed";
  End* e = Window<End>();
  ASSERT_TRUE(StepUntil([&] { return Shown(Path(End::kWindowName, "lose")); }, 600));
  EXPECT_FALSE(Shown(Path(End::kWindowName, "win")));
  EXPECT_EQ(Rows(e->wujiangList), 0u);
  EXPECT_EQ(Rows(e->drops), 0u);
}

TEST_F(BaZhenTuBattleEnd, ARefusedReportShowsItsErrorAndGoesBackToTheArrayWindow) {
  ASSERT_TRUE(StartFight());
  game.InjectFault("BaZhenTuFightEnd", sample::PostFault::Code(934));
  NimblyAlertView* alert = NimblyAlertView::instance();
  for (Soldier* s : Units(director->activeEnemy)) Kill(s);
  ASSERT_TRUE(StepUntil([&] { return alert->NimblyOpened(); }, 3000)) << "the request path's error";
  EXPECT_EQ(WindowObject(End::kWindowName), nullptr);
  Step(4);
  std::optional<plat::Vec2> at = ui->ScreenCentreOf(alert->sureBtn.get());
  ASSERT_TRUE(at);
  ASSERT_EQ(ui->ClickAt(*at), alert->sureBtn.get());
  ASSERT_TRUE(StepUntil([this] { return Current() == W::kWindowName && Settled(); }, 900)) << Current();
  EXPECT_EQ(WindowObject(End::kWindowName), nullptr) << "no end window";
  EXPECT_EQ(WindowObject(Battle::kWindowName), nullptr) << "the battle put away";
}

}  // namespace
