// The array's formation window as the array window opens it from a gate's fight button: the
// button's title and the gate's conditions in their folding panel, the five slots from the array's
// formation, the candidates unlocked first and then by fight value, the forced fight button (a
// tap without generals floats the base's refusal, a formation without candidates leaves it
// disabled), the line-up handed back and the fight started through the launcher, and the save of
// the main formation going back whether it succeeds or not.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BaZhenTuFixture.h"
#include "core/BoxedAction.h"
#include "core/SysDelegate.h"
#include "modes/challenge/BaZhenTuFormationNimblyUIManager.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"

namespace {

using Names = std::vector<std::string>;
using F = BaZhenTuFormationNimblyUIManager;
using V = plat::Value;

class BaZhenTuFormation : public bazhentu_fixture::BaZhenTuTest {
 protected:
  // The array window open on gate 2, then its fight button; the formation window once idle.
  F* OpenFromGate() {
    if (!OpenArray()) return nullptr;
    TapGate(2);
    conditions = Win()->limitConditionLabel->text();
    Tap(P("main/FightBtn"));
    if (!StepUntil([this] { return Current() == F::kWindowName && Settled(); }, 600)) {
      ADD_FAILURE() << "no formation window: current " << Current();
      return nullptr;
    }
    return Window<F>();
  }
  F* OpenWith(plat::ValueArray pars) {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), F::kWindowName, std::move(pars), true, nullptr);
    return StepUntil([this] { return Current() == F::kWindowName && Settled(); }, 600) ? Window<F>() : nullptr;
  }
  static std::string At(const std::string& rel) { return Path(F::kWindowName, rel); }
  // The gate's conditions as the array window showed them.
  std::string conditions;
  // A candidate entry of the given fight value, locked or not.
  static F::Entry Candidate(const std::string& name, int64_t fight, bool locked) {
    auto g = std::make_shared<WuJiangBase>();
    g->name = name;
    g->fight = static_cast<decltype(g->fight)>(fight);
    auto ex = std::make_shared<FormationWuJiangEx>();
    ex->wuJiang = g;
    auto e = std::make_shared<FormationWuJiangExt<FormationWuJiangEx>>();
    e->wuJiangEx = ex;
    e->isLock = locked;
    return e;
  }
};

TEST_F(BaZhenTuFormation, TheGatesFightOpensItWithTheTitleTheFoldedConditionsAndTheArraysFormation) {
  F* w = OpenFromGate();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(ui->LabelText(At("FightBtn/text")), "L(fight)");
  EXPECT_EQ(ui->LabelText(At("Content/text")), conditions);
  EXPECT_FALSE(conditions.empty());
  EXPECT_FALSE(Shown(At("Content"))) << "folded on opening";
  Tap(At("LimitBtn"));
  EXPECT_TRUE(Shown(At("Content")));
  Tap(At("Content/Stretch"));
  EXPECT_FALSE(Shown(At("Content")));

  EXPECT_EQ(w->MaxWuJiangCount(), 5);
  ASSERT_EQ(w->formationWuJs.size(), 5u);
  EXPECT_EQ(w->SlotNames(), (Names{"wujiang_sample_0", "wujiang_sample_1", "", "", ""})) << "the array's formation";
}

TEST_F(BaZhenTuFormation, CandidatesUnlockedFirstThenByFightValueDescending) {
  F* w = OpenFromGate();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* what;
    std::vector<F::Entry> in;
    Names want;
  } cases[] = {
      {"an unlocked 100 before a locked 900",
       {Candidate("locked900", 900, true), Candidate("open100", 100, false)},
       {"open100", "locked900"}},
      {"among the unlocked the higher fight first",
       {Candidate("open100", 100, false), Candidate("locked900", 900, true), Candidate("open300", 300, false),
        Candidate("locked50", 50, true)},
       {"open300", "open100", "locked900", "locked50"}},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->SortWuJiangList(c.in);
    Names got;
    for (const auto& e : c.in) got.push_back(e->wuJiangEx->wuJiang->name);
    EXPECT_EQ(got, c.want);
  }
}

TEST_F(BaZhenTuFormation, TheFightButtonHandsTheLineUpBackAndTheArrayStartsTheFight) {
  Keep({"BattleTempNimblyUIManager"});
  F* w = OpenFromGate();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Clickable(At("FightBtn")));
  Tap(At("FightBtn"));
  ASSERT_TRUE(StepUntil([] { return KeptWindow::opens.count("ui_win_BattleTemp") > 0; }, 900)) << Current();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(WindowObject(F::kWindowName), nullptr) << "gone with the array window";
  auto req = KeptWindow::opened["ui_win_BattleTemp"][0].As<NimlbyBaZhenTuFightReq>();
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->curLayer, 5);
  EXPECT_EQ(req->guanQiaId, 2);
  EXPECT_EQ(req->wuJiangs, (Names{"wujiang_sample_0", "wujiang_sample_1"}));
}

TEST_F(BaZhenTuFormation, WithoutGeneralsTheForcedButtonRefusesAndWithoutCandidatesItStaysDisabled) {
  ASSERT_TRUE(Ready());
  std::vector<plat::ValueArray> fights;
  auto fight = BoxedValuesAction::Make([&](const plat::ValueArray& pars) { fights.push_back(pars); });
  F* w = OpenWith({V(std::make_shared<NimblyFormation>()), fight, V("Go"), V(), V("limits")});
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Clickable(At("FightBtn"))) << "the forced look still takes the tap";
  ClearToast();
  Tap(At("FightBtn"));
  EXPECT_TRUE(fights.empty());
  EXPECT_EQ(NextToast(), "L(chooseformationwujiang)");

  // A filter that lets no general through: an empty list, nothing to fight with.
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(Idle());
  w = OpenWith({V(std::make_shared<NimblyFormation>()), fight, V("Go"),
                BoxedWuJiangFilter::Make([](const WuJiangBase&) { return false; }), V()});
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->formationInfo->wuJiangs.empty());
  EXPECT_EQ(w->fightVal, 0);
  ClearToast();
  Tap(At("FightBtn"));
  EXPECT_TRUE(fights.empty());
  EXPECT_EQ(ui->LabelText(At("Content/text")), "");
}

TEST_F(BaZhenTuFormation, SavingTheMainFormationGoesBackWhetherTheSaveSucceedsOrNot) {
  ASSERT_TRUE(Ready());
  ServeChangeFormation();
  auto formation = std::make_shared<NimblyFormation>();
  formation->wuJiangs = {"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2"};
  for (bool failing : {false, true}) {
    SCOPED_TRACE(failing ? "a save that fails" : "a save that succeeds");
    saveFails = failing;
    onWarningClosed = nullptr;
    ASSERT_TRUE(ShowMain());
    const size_t sent = Sent("ChangeFormation");
    F* w = OpenWith({V(formation), V(), V("Save"), V(), V()});
    ASSERT_NE(w, nullptr);
    Tap(At("FightBtn"));
    EXPECT_EQ(Sent("ChangeFormation"), sent) << "the fight button saves nothing";
    w->NimblyChangeFormation();
    ASSERT_TRUE(StepUntil([&] { return Sent("ChangeFormation") == sent + 1; }, 600));
    if (failing) {
      ASSERT_TRUE(StepUntil([&] { return bool(onWarningClosed); }, 600));
      onWarningClosed();
    }
    ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_main" && Settled(); }, 600)) << Current();
    auto req = LastSent<NimblyChangeFormationReq>("ChangeFormation");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->wuJiangs, formation->wuJiangs);
  }
}

}  // namespace
