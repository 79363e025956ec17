// The cross-server arena's opponent window on the client's real start-up against the sample server,
// opened by the main window's fight and by a revenge: both sides in name order, the opponent's
// formations hidden by the hide count, the change of opponent kept by the main window, and the
// match start (a refusal, and the way to the launcher, a stand-in here that keeps its parameters).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CrossPvpFixture.h"
#include "modes/arena/CrossPvpOppNimblyUIManager.h"
#include "modes/arena/NimblyWangZheOneFormation.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Arena.h"
#include "records/ArenaRequests.h"
#include "records/Generals.h"
#include "records/LevelInfo.h"

namespace {

class CrossPvpOppWindow : public CrossPvpTest {
 protected:
  using O = CrossPvpOppNimblyUIManager;
  void SetUp() override {
    CrossPvpTest::SetUp();
    formats["TongTianOppFormationTitle"] = "vs {0}";
    formats["CrossPvpOppScore"] = "score {0}";
  }
  bool OpenOpp() {
    if (!OpenArena()) return false;
    TapArena("bottom/Fight");
    return WaitFor(O::kWindowName) && Opp();
  }
  O* Opp() const { return Window<O>(); }
  std::string OppLabel(const char* name) const { return ui->LabelText(std::string("root/") + O::kWindowName + "/" + name); }
  static size_t HiddenRows(const NimblyWangZheBaseWindow& panel) {
    size_t n = 0;
    for (const auto& row : panel.formations)
      if (row && row->fight && row->sceneObject()->activeInHierarchy() && row->fight->text() == NimblyWangZheOneFormation::kHiddenFight)
        ++n;
    return n;
  }
  static std::vector<std::string> Names(const std::vector<std::shared_ptr<NimblyFormation>>& list) {
    std::vector<std::string> out;
    for (const auto& f : list) out.push_back(f ? f->name.value_or("") : "(null)");
    return out;
  }
};

TEST_F(CrossPvpOppWindow, TheHideCountHidesTheOpponentsLastFormations) {
  struct Case {
    int32_t hideCount;
    size_t hidden;
  } cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 0}};  // the last hideCount in name order
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hideCount);
    arena->SetHideCount(c.hideCount);
    ASSERT_TRUE(OpenOpp());
    EXPECT_EQ(O::HidingCode(c.hideCount), c.hideCount == 1 ? 100 : c.hideCount == 2 ? 5 : c.hideCount == 3 ? 1 : -1);
    ASSERT_TRUE(Opp()->oppPanel && Opp()->myPanel);
    EXPECT_EQ(HiddenRows(*Opp()->oppPanel), c.hidden);
    EXPECT_EQ(HiddenRows(*Opp()->myPanel), 0u) << "the own side is never hidden";
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(W::kWindowName));
    Arena()->selectOppResp = nullptr;  // the next fight looks up again
  }
}

TEST_F(CrossPvpOppWindow, ALookupShowsBothSidesAndCanChangeTheOpponent) {
  ASSERT_TRUE(OpenOpp());
  EXPECT_EQ(OppLabel("oppName"), "vs 8.Rival Opp");
  EXPECT_EQ(OppLabel("oppScore"), "score 1800");
  EXPECT_TRUE(Shown(std::string("root/") + O::kWindowName + "/ChangPVPOppBtn"));
  EXPECT_EQ(Names(Arena()->crossPvpInfo->formations), (std::vector<std::string>{"relay0", "relay1", "relay2"}));
  EXPECT_EQ(Opp()->myFormations, Arena()->crossPvpInfo) << "the main window's own list";
  // A new opponent: the main window keeps it.
  const auto before = Arena()->selectOppResp;
  arena->SetHideCount(3);
  Step(4);
  ui->Click(std::string("root/") + O::kWindowName + "/ChangPVPOppBtn");
  ASSERT_TRUE(StepUntil([&] { return Sent("selectCrossPvpOpp") == 2 && Settled(); }));
  ASSERT_TRUE(StepUntil([&] { return Opp()->hideCount == 3; }));
  EXPECT_NE(Arena()->selectOppResp, before);
  EXPECT_EQ(HiddenRows(*Opp()->oppPanel), 3u);
  // A refused change shows its text and keeps the opponent.
  arena->SetOpponent({6, "busy"});
  warnings.clear();
  Opp()->OnChangPVPOppBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }));
  EXPECT_EQ(warnings.back(), "busy");
  EXPECT_EQ(Opp()->oppPlayerId, "cross-opp");
}

TEST_F(CrossPvpOppWindow, ARevengeHasNoChangeButton) {
  ASSERT_TRUE(OpenArena());
  auto record = std::make_shared<NimblyFightRecord>();
  record->timestamp = 99;
  Arena()->FightRecordDetail(record);
  ASSERT_TRUE(WaitFor(O::kWindowName));
  ASSERT_NE(Opp(), nullptr);
  EXPECT_TRUE(Opp()->isRevenge);
  EXPECT_EQ(Opp()->time, 99);
  EXPECT_EQ(OppLabel("oppName"), "vs Rival Opp");
  EXPECT_FALSE(Shown(std::string("root/") + O::kWindowName + "/ChangPVPOppBtn"));
}

TEST_F(CrossPvpOppWindow, TheMatchStartIsRefusedOrGoesToTheLauncher) {
  ASSERT_TRUE(OpenOpp());
  // Refused: the status key, nothing opened.
  game.Replace("startCrossPvpBattle", [](const sample::GameServer::Command&) {
    NimblyBattleResp r;
    r.status = 4;
    return sample::GameServer::Answer::Ok(r);
  });
  warnings.clear();
  Step(4);
  ui->Click(std::string("root/") + O::kWindowName + "/FightBtn");
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty() && Settled(); }));
  EXPECT_EQ(warnings.back(), "L(crosspvp_battle_4)");
  EXPECT_EQ(Current(), O::kWindowName);
  ClickAlert(true);
  ASSERT_TRUE(StepUntil([&] { return Settled(); }));
  // Accepted: back one window, and the main window's place goes to the launcher.
  plat::TypeRegistry::Instance().Unregister("BattleTempNimblyUIManager");
  plat::TypeRegistry::Instance().Register<ParsWindow>("BattleTempNimblyUIManager");
  game.Replace("startCrossPvpBattle", [](const sample::GameServer::Command&) {
    NimblyBattleResp r;
    r.levelInfo = std::make_shared<LevelInfo>();
    return sample::GameServer::Answer::Ok(r);
  });
  Step(4);
  ui->Click(std::string("root/") + O::kWindowName + "/FightBtn");
  ASSERT_TRUE(WaitFor(O::kLauncherWindow));
  const plat::ValueArray& p = ParsWindow::opened[O::kLauncherWindow];
  ASSERT_EQ(p.size(), 6u);
  EXPECT_TRUE(p[0].As<LevelInfo>());
  EXPECT_EQ(p[1].AsText(), "cross-opp");
  EXPECT_EQ(p[2].AsText(), "8.Rival Opp");
  EXPECT_EQ(p[3].AsText(), "zhangfei");
  EXPECT_EQ(p[4].ToInt64(), 0);
  EXPECT_EQ(p[5].ToInt64(), 0);
  EXPECT_EQ(WindowObject(O::kWindowName), nullptr);
  EXPECT_EQ(WindowObject(W::kWindowName), nullptr) << "the main window's place is the launcher's";
  const auto sent = game.CommandsNamed("startCrossPvpBattle");
  ASSERT_EQ(sent.size(), 2u);
  const auto req = plat::proto::Decode<NimblyCrossFormationPB>(sent.back().plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(Names(req->formations), (std::vector<std::string>{"relay0", "relay1", "relay2"})) << "in name order";
  EXPECT_FALSE(req->isRevenge);
}

}  // namespace
