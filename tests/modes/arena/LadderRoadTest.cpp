// The road of a ladder challenge end to end, on the real launcher, director, PVP battle window and
// arena battle-end window against the sample server, whose "PVPBattle" answers the committed PVP
// set-up: from the opponent window, and from a fight record's lost defence through the
// challenge-back window, to the battle, its report and back to a ladder window made anew.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "LadderFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "modes/arena/NimblyFightRecordItem.h"
#include "modes/arena/fightrecordNimblyUIManager.h"
#include "modes/arena/pvpbattleendNimblyUIManager.h"
#include "modes/arena/pvpdetailNimblyUIManager.h"
#include "modes/arena/pvphostilitydetailNimblyUIManager.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "records/Arena.h"
#include "records/ArenaRequests.h"
#include "records/BattleStarts.h"

namespace {

using Names = std::vector<std::string>;
using End = pvpbattleendNimblyUIManager;
constexpr const char* kBattle = BattleTempNimblyUIManager::kPvpBattleWindow;

class LadderRoad : public LadderTest {
 protected:
  void SetUp() override {
    LadderTest::SetUp();
    std::string why;
    ASSERT_TRUE(battles.Load(SourceDir() + "/" + sample::LadderBattleContent::kPvpSetupFile, &why)) << why;
    battles.Register(game);
  }
  // Boots with the real launcher (the campaign fixture keeps the launcher's parameters instead).
  bool OpenRoad() {
    if (!Open()) return false;
    BattleTempNimblyUIManager::RegisterWindowType();
    return true;
  }
  bool InStack(const std::string& window) const {
    const Names names = StackNames();
    return std::find(names.begin(), names.end(), window) != names.end();
  }
  // From the editor's fight to the PVP battle window; the start request "PVPBattle" carried.
  std::shared_ptr<NimblyStartPVPReq> FightToBattle() {
    Tap("root/ui_win_pveformation/FightBtn");
    if (!StepUntil([&] { return Current() == kBattle && Settled(); }, 30 * 60)) return nullptr;
    if (Sent("PVPBattle") == 0) return nullptr;
    return plat::proto::Decode<NimblyStartPVPReq>(game.CommandsNamed("PVPBattle").back().plaintext);
  }
  // Ends the battle by striking down every unit of one side, each frame, until the end window is
  // current and idle.
  bool FinishBattle(bool win) {
    LevelBehaviour* director = LevelBehaviour::instance();
    if (!director) return false;
    if (!director->IsGaming()) director->DoStartBattle();
    return StepUntil(
        [&] {
          if (LevelBehaviour* d = LevelBehaviour::instance()) {
            for (auto& s : win ? d->activeEnemy : d->player)
              if (Soldier* u = s.get(); u && Soldier::Alive(u)) u->DecHp(1e15f, Soldier::HitDamType::Normal, nullptr);
          }
          return Current() == End::kWindowName && Settled();
        },
        30 * 120);
  }
  // "Sure" goes back three windows, to a ladder window made anew that loads the ladder again.
  void SureBackToTheLadder(size_t pvpInfosBefore) {
    ASSERT_TRUE(StepUntil([&] { return Shown(std::string("root/") + End::kWindowName + "/" +
                                             (Window<End>()->battleEndRespInfo->isWin ? "win" : "lose")); }));
    const std::string sure = Window<End>()->battleEndRespInfo->isWin ? "win/btns/Sure" : "lose/btns/Sure";
    Tap(std::string("root/") + End::kWindowName + "/" + sure);
    ASSERT_TRUE(StepUntil([&] { return Current() == kLadder && Settled() && Ladder()->initInfo; }));
    EXPECT_EQ(Sent("GetPVPInfo"), pvpInfosBefore + 1);
    EXPECT_EQ(StackNames(), (Names{kMain, kPlain, kLadder}));
  }

  sample::LadderBattleContent battles;
};

TEST_F(LadderRoad, FromTheOpponentWindowThroughTheBattleBackToTheLadder) {
  ASSERT_TRUE(OpenRoad());
  ladder->SetScore({true, true, 120, 87, 50});
  ASSERT_TRUE(OpenLadder());
  Tap(LeftPath("Opponent"));
  ASSERT_TRUE(WaitFor(pvpdetailNimblyUIManager::kWindowName));
  ASSERT_EQ(Window<pvpdetailNimblyUIManager>()->oppInfo->playerName, "Rival 8");
  Tap("root/ui_win_pvpdetail/TiaoZhan");
  ASSERT_TRUE(WaitFor(pveformationNimblyUIManager::kWindowName));
  auto start = FightToBattle();
  ASSERT_TRUE(start);
  EXPECT_EQ(Sent("PVPBattle"), 1u);
  EXPECT_EQ(start->oppId, "ladder-8");
  EXPECT_EQ(start->oppName, "Rival 8");
  EXPECT_EQ(start->wuJiangs, Holder()->PVPBattleFormation()->wuJiangs);
  EXPECT_EQ(start->bossID, Holder()->BattleFormation()->bossID.value_or("(none)")) << "the main formation's boss";
  EXPECT_FALSE(InStack(pvpdetailNimblyUIManager::kWindowName));
  EXPECT_TRUE(InStack(kLadder));

  const size_t pvpInfos = Sent("GetPVPInfo");
  ASSERT_TRUE(FinishBattle(true));
  ASSERT_EQ(Sent("PVPBattleEnd"), 1u);
  auto report = plat::proto::Decode<NimblyPVPBattleEndReq>(game.CommandsNamed("PVPBattleEnd").back().plaintext);
  ASSERT_TRUE(report);
  EXPECT_TRUE(report->isWin);
  EXPECT_EQ(report->opponentId, "ladder-8");
  ASSERT_TRUE(report->hurtRecord);
  EXPECT_FALSE(report->hurtRecord->myHurts.empty()) << "the battle's own damage record";
  ASSERT_TRUE(StepUntil([&] { return Shown(std::string("root/") + End::kWindowName + "/highest"); }));
  EXPECT_EQ(ui->LabelText(std::string("root/") + End::kWindowName + "/highest/upval"), "33");
  // The best-rank panel covers the window until it is put away.
  Tap(std::string("root/") + End::kWindowName + "/highest/SureBtn");
  SureBackToTheLadder(pvpInfos);
}

TEST_F(LadderRoad, FromALostDefenceTheRecordWindowLeavesTheStackBeforeTheBattle) {
  ASSERT_TRUE(OpenRoad());
  ASSERT_TRUE(OpenLadder());
  Tap(LadderPath("window/window/right/FightRecord"));
  ASSERT_TRUE(WaitFor(fightrecordNimblyUIManager::kWindowName));
  auto* records = Window<fightrecordNimblyUIManager>();
  std::shared_ptr<NimblyFightRecord> lostDefence;
  for (const auto& r : records->fightRecordResp->records)
    if (!lostDefence && !r->win && !r->myChanllenge && !r->revenged) lostDefence = r;
  ASSERT_TRUE(lostDefence);
  plat::SceneObject* row = records->recordList->NimblyFindObjOfVal(lostDefence);
  ASSERT_NE(row, nullptr);
  TapOn(row->GetComponent<NimblyFightRecordItem>()->revengeObj.get());
  ASSERT_TRUE(WaitFor(pvphostilitydetailNimblyUIManager::kWindowName));
  EXPECT_EQ(Window<pvphostilitydetailNimblyUIManager>()->oppInfo, lostDefence->oppInfo);
  EXPECT_EQ(StackNames(), (Names{kMain, kPlain, kLadder, fightrecordNimblyUIManager::kWindowName,
                                 pvphostilitydetailNimblyUIManager::kWindowName}));
  Tap("root/ui_win_pvphostilitydetail/TiaoZhan");
  ASSERT_TRUE(WaitFor(pveformationNimblyUIManager::kWindowName));
  auto start = FightToBattle();
  ASSERT_TRUE(start);
  EXPECT_EQ(start->oppId, lostDefence->oppInfo->playerID);
  EXPECT_FALSE(InStack(fightrecordNimblyUIManager::kWindowName)) << "back three windows before the launcher";
  EXPECT_FALSE(InStack(pvphostilitydetailNimblyUIManager::kWindowName));
  EXPECT_TRUE(InStack(kLadder));

  const size_t pvpInfos = Sent("GetPVPInfo");
  ASSERT_TRUE(FinishBattle(false));
  auto report = plat::proto::Decode<NimblyPVPBattleEndReq>(game.CommandsNamed("PVPBattleEnd").back().plaintext);
  ASSERT_TRUE(report);
  EXPECT_FALSE(report->isWin);
  EXPECT_EQ(report->opponentId, lostDefence->oppInfo->playerID);
  SureBackToTheLadder(pvpInfos);
}

}  // namespace
