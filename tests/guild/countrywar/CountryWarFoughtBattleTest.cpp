// A fought battle from the real country-war map: the city detail, the enemy list, "CountryWarStartBattle" answered
// with the committed PVP set-up, the real loading screen, launcher, runner's director and PVP battle window; the end
// request's counts, the end window and its stretch back to a re-created map. A failed end goes back to the map; the
// enemy list closed while the loading screen comes up starts nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CountryWarMapFixture.h"
#include "LadderBattleContent.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "guild/countrywar/CountryWarBattleEndNimblyUIManager.h"
#include "guild/countrywar/CountryWarCityDetailNimblyUIManager.h"
#include "guild/countrywar/CountryWarEncounterNimblyUIManager.h"
#include "guild/countrywar/CountryWarMemberTeamNimblyUIManager.h"

namespace {

using H = CountryWarHelper;
using Detail = CountryWarCityDetailNimblyUIManager;
using Enemies = CountryWarEnemyMemberTeamNimblyUIManager;
using BattleEnd = CountryWarBattleEndNimblyUIManager;
using Row = CountryWarMemberTeamItem;

constexpr int32_t kTeamSize = 5;

class CountryWarFightBattle : public CountryWarMapTest {
 protected:
  void SetUp() override {
    CountryWarMapTest::SetUp();
    sample::LadderBattleContent setup;
    std::string why;
    ASSERT_TRUE(setup.Load(SourceDir() + "/" + sample::LadderBattleContent::kPvpSetupFile, &why)) << why;
    game.Replace("CountryWarStartBattle", C::StartBattleHandler(setup.level()));
    game.Replace("CountryWarStartPersonEvent", C::PersonEventHandler(setup.level()));
  }
  // The map, then the detail of city 2 for the standing team, then its enemy list.
  Enemies* OpenEnemies() {
    if (!OpenMap()) return nullptr;
    // The real launcher in place of the start-up fixture's stand-in.
    BattleTempNimblyUIManager::RegisterWindowType();
    auto team = Team(C::kStandingTeam);
    if (!team) return nullptr;
    team->formation->wuJiangs = Holder()->GetAllWuJiangNames();
    std::shared_ptr<CountryWarCity> city;
    for (const auto& c : *H::CountryWarCityList())
      if (c && c->cityId == 2) city = c;
    H::ShowWindow(Ctrl()->CurrentWindowObject(), Detail::kWindowName, plat::ValueArray{plat::Value(city), plat::Value(team)},
                  false, nullptr);
    if (!WaitFor(Detail::kWindowName)) return nullptr;
    TapOn(Window<Detail>()->m_AttackBtn.get());
    if (!WaitFor(Enemies::kWindowName)) return nullptr;
    return Window<Enemies>();
  }
  void TapFight(Enemies* w) {
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->m_MemberList, nullptr);
    for (plat::SceneObject* o : w->m_MemberList->items)
      if (Row* r = o ? o->GetComponent<Row>() : nullptr)
        if (r->NimblyValue() && r->NimblyValue()->playerId == C::kListedPlayer) return TapOn(r->onDetailNimblyClick->sceneObject());
    FAIL() << "no row of the listed player";
  }
  bool InBattle() {
    return StepUntil([&] { return Current() == BattleTempNimblyUIManager::kPvpBattleWindow && Settled(); }, 30 * 60);
  }
  // Starts the battle, leaves `survivors` of the player's generals standing, then strikes down the
  // enemy each frame until the battle's end request has gone out.
  bool FinishBattle(int32_t survivors, const char* command) {
    LevelBehaviour* director = LevelBehaviour::instance();
    if (!director) return false;
    if (!director->IsGaming()) director->DoStartBattle();
    const size_t before = Sent(command);
    int32_t standing = 0;
    for (auto& s : director->player)
      if (Soldier* u = s.get(); u && Soldier::Alive(u) && (u->IsWujiang() || u->IsTherion())) {
        if (standing < survivors)
          ++standing;
        else
          u->DecHp(1e15f, Soldier::HitDamType::Normal, nullptr);
      }
    survivorsLeft = standing;
    return StepUntil(
        [&] {
          if (LevelBehaviour* d = LevelBehaviour::instance())
            for (auto& s : d->activeEnemy)
              if (Soldier* u = s.get(); u && Soldier::Alive(u)) u->DecHp(1e15f, Soldier::HitDamType::Normal, nullptr);
          return Sent(command) > before;
        },
        30 * 120);
  }
  bool LoadingUp() const {
    NimblyBattleLoading* l = NimblyBattleLoading::instance();
    return l && l->NimblyisShowing();
  }
  int32_t survivorsLeft = 0;
};

// The fought battle end to end, by the player's generals left standing: the end request reports
// the team size less the survivors, the end window lists the team's generals, and its stretch lands
// on the map, re-created, which asks for the war again.
TEST_F(CountryWarFightBattle, TheBattleIsReportedAndTheStretchLandsOnTheMap) {
  for (int32_t survivors : {99, 2}) {
    SCOPED_TRACE(survivors);
    Enemies* w = OpenEnemies();
    ASSERT_NE(w, nullptr) << "current " << Current();
    TapFight(w);
    ASSERT_TRUE(InBattle()) << "current " << Current();
    const size_t inits = Sent("InitCountryWar");
    ASSERT_TRUE(FinishBattle(survivors, "CountryWarBattleEnd"));
    const auto sent = game.CommandsNamed("CountryWarBattleEnd");
    auto end = plat::proto::Decode<CountryWarBattleEndReq>(sent.back().plaintext);
    ASSERT_NE(end, nullptr);
    ASSERT_NE(end->attackReq, nullptr);
    EXPECT_EQ(end->attackReq->enemyPlayerId, C::kListedPlayer);
    EXPECT_EQ(end->attackReq->myFormationName, C::kStandingTeam);
    EXPECT_TRUE(end->isWin);
    EXPECT_EQ(end->deadWuJiangCount, kTeamSize - survivorsLeft);
    if (survivors == 2) {
      EXPECT_EQ(survivorsLeft, 2);
      EXPECT_EQ(end->deadWuJiangCount, 3);
    }
    ASSERT_TRUE(WaitFor(BattleEnd::kWindowName)) << "current " << Current();
    BattleEnd* e = Window<BattleEnd>();
    EXPECT_EQ(e->m_WuJiangIds, Holder()->GetAllWuJiangNames());
    e->OnStretchNimblyClick(e->sceneObject());
    ASSERT_TRUE(StepUntil([&] { return Current() == Map::kWindowName && Settled() && Sent("InitCountryWar") > inits; },
                          30 * 60))
        << "current " << Current();
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

// A failed end request: once its error is confirmed the battle is left for the map; no end window.
TEST_F(CountryWarFightBattle, AFailedEndGoesBackToTheMap) {
  game.Replace("CountryWarBattleEnd", [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Code(950); });
  Enemies* w = OpenEnemies();
  ASSERT_NE(w, nullptr);
  TapFight(w);
  ASSERT_TRUE(InBattle());
  warnings.clear();
  ASSERT_TRUE(FinishBattle(99, "CountryWarBattleEnd"));
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }, 30 * 30));
  ClickAlert(true);
  ASSERT_TRUE(StepUntil([&] { return Current() == Map::kWindowName && Settled(); }, 30 * 60)) << "current " << Current();
  EXPECT_EQ(WindowObject(BattleEnd::kWindowName), nullptr);
}

// The enemy list closed while the loading screen comes up: the screen hides and no battle starts.
TEST_F(CountryWarFightBattle, AClosedListStartsNothing) {
  Enemies* w = OpenEnemies();
  ASSERT_NE(w, nullptr);
  TapFight(w);
  ASSERT_TRUE(StepUntil([&] { return LoadingUp(); }));
  w->OnCloseBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return !LoadingUp(); }, 30 * 10));
  Step(30);
  EXPECT_NE(Current(), BattleTempNimblyUIManager::kPvpBattleWindow);
  EXPECT_EQ(WindowObject(BattleTempNimblyUIManager::kWindowName), nullptr);
}

// A start reply of 0 without a set-up: the launcher cannot start it, hides the loading screen and
// goes back to the map.
TEST_F(CountryWarFightBattle, AStartWithoutASetUpLandsOnTheMap) {
  game.Replace("CountryWarStartBattle", [](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(CountryWarStartBattleResp());
  });
  Enemies* w = OpenEnemies();
  ASSERT_NE(w, nullptr);
  TapFight(w);
  ASSERT_TRUE(StepUntil([&] { return Sent("CountryWarStartBattle") == 1u && LoadingUp(); }));
  ASSERT_TRUE(StepUntil([&] { return Current() == Map::kWindowName && Settled() && !LoadingUp(); }, 30 * 60))
      << "current " << Current();
  Step(10);
  EXPECT_EQ(Current(), Map::kWindowName);
  EXPECT_EQ(WindowObject(BattleTempNimblyUIManager::kPvpBattleWindow), nullptr);
}

// An encounter fought: status 1 plays the set-up from the map; the end is "CountryWarPersonEventEnd"
// for the encounter team and opens the same end window, whose stretch lands on the map.
TEST_F(CountryWarFightBattle, AnEncounterIsFoughtAndEnded) {
  ASSERT_TRUE(OpenMap());
  BattleTempNimblyUIManager::RegisterWindowType();
  auto team = Team(C::kEncounterTeam);
  ASSERT_NE(team, nullptr);
  team->formation->wuJiangs = Holder()->GetAllWuJiangNames();
  H::ShowWindow(Ctrl()->CurrentWindowObject(), CountryWarEncounterNimblyUIManager::kWindowName,
                plat::ValueArray{plat::Value(H::CountryWarPersonEvent()), plat::Value(team)}, false, nullptr);
  ASSERT_TRUE(WaitFor(CountryWarEncounterNimblyUIManager::kWindowName));
  Window<CountryWarEncounterNimblyUIManager>()->OnFightBtnNimblyClick(nullptr);
  ASSERT_TRUE(InBattle()) << "current " << Current();
  const size_t inits = Sent("InitCountryWar");
  ASSERT_TRUE(FinishBattle(99, "CountryWarPersonEventEnd"));
  auto end = plat::proto::Decode<CountryWarPersonEventEndReq>(game.CommandsNamed("CountryWarPersonEventEnd").back().plaintext);
  ASSERT_NE(end, nullptr);
  EXPECT_EQ(end->formationName, C::kEncounterTeam);
  EXPECT_TRUE(end->isWin);
  ASSERT_TRUE(WaitFor(BattleEnd::kWindowName)) << "current " << Current();
  EXPECT_EQ(Window<BattleEnd>()->m_WuJiangIds, Holder()->GetAllWuJiangNames());
  Window<BattleEnd>()->OnStretchNimblyClick(Window<BattleEnd>()->sceneObject());
  ASSERT_TRUE(StepUntil([&] { return Current() == Map::kWindowName && Settled() && Sent("InitCountryWar") > inits; },
                        30 * 60))
      << "current " << Current();
}

}  // namespace
