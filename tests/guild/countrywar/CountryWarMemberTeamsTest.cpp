// The garrison and enemy team lists over the city detail window, the client's real start-up and the
// sample server: the rows (a player's name escaped, a garrison of the server's unknown in level and
// fight), the count sent above the rows, and from the enemy rows the strike with its result window
// and the fought battle's refusal; without army tokens neither is sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CountryWarWindowFixture.h"
#include "guild/countrywar/CountryWarCityDetailNimblyUIManager.h"
#include "guild/countrywar/CountryWarMemberTeamNimblyUIManager.h"
#include "guild/countrywar/CountryWarStrikeResultNimblyUIManager.h"
#include "records/Generals.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyReceivedItemScrollList.h"

namespace {

using H = CountryWarHelper;
using C = sample::CountryContent;
using Detail = CountryWarCityDetailNimblyUIManager;
using Garrison = CountryWarMemberTeamNimblyUIManager;
using Enemies = CountryWarEnemyMemberTeamNimblyUIManager;
using Strike = CountryWarStrikeResultNimblyUIManager;
using Row = CountryWarMemberTeamItem;

class CountryWarMemberTeamsTest : public CountryWarWindowTest {
 protected:
  static constexpr int32_t kCity = 2;

  void SetUp() override {
    CountryWarWindowTest::SetUp();
    formats["level"] = "Lv.{0}";
    formats["countryWar_formationFight"] = "fight {0}";
    formats["countryWar_memberForceDesc"] = "{0}/{1}";
    formats["countryWar_memberTeamCount0"] = "{0} defenders";
    formats["countryWar_memberTeamCount1"] = "{0} enemies";
    formats["countryWar_NPCUnknown"] = "??";
    formats["countryWar_strikeResultMyLose"] = "lost {0}";
    formats["countryWar_strikeResultEnemyLose"] = "killed {0}";
  }
  // Boots, fills the model with team "0" in the start city and the sample map's cities, and opens
  // the city's detail with the detail statuses given.
  bool OpenDetail(int32_t showDefenderStatus) {
    if (!Holder() && !Open()) return false;
    game.Replace("CountryWarCityDetail", C::CityDetailHandler(0, 0, showDefenderStatus));
    CountryWarCityTableHelper::InitTable();
    if (teams->empty()) {
      team->formation = std::make_shared<NimblyFormation>();
      team->formation->name = C::kStandingTeam;
      team->formation->wuJiangs = {"g1", "g2", "g3", "g4", "g5"};
      team->currentCity = C::kStartCity;
      teams->push_back(team);
      const auto map = C::SampleMap();
      for (const auto& c : map->cities) cities->push_back(c);
      H::CountryWarFormationList(teams);
      H::CountryWarCityList(cities);
      H::CountryWarArmyTokenCount(3);
      H::State().armyTokenMaxCount = 5;
    }
    std::shared_ptr<CountryWarCity> city;
    for (const auto& c : *cities)
      if (c->cityId == kCity) city = c;
    return OpenSub(Detail::kWindowName, plat::ValueArray{plat::Value(city), plat::Value(team)});
  }
  // From the detail window, the list its button opens.
  template <class W>
  W* OpenList(plat::LiveRef<plat::SceneObject> Detail::*button) {
    Detail* d = Window<Detail>();
    if (!d) return nullptr;
    TapOn((d->*button).get());
    if (!WaitFor(W::kWindowName)) return nullptr;
    return Window<W>();
  }
  static std::vector<Row*> Rows(const Garrison* w) {
    std::vector<Row*> rows;
    if (!w || !w->m_MemberList) return rows;
    for (plat::SceneObject* o : w->m_MemberList->items)
      if (Row* r = o ? o->GetComponent<Row>() : nullptr)
        if (r->NimblyValue() && o->activeInHierarchy()) rows.push_back(r);
    return rows;
  }

  std::shared_ptr<CountryWarFormation> team = std::make_shared<CountryWarFormation>();
  std::shared_ptr<CountryWarHelper::FormationList> teams = std::make_shared<CountryWarHelper::FormationList>();
  std::shared_ptr<CountryWarHelper::CityList> cities = std::make_shared<CountryWarHelper::CityList>();
};

class CountryWarMemberTeams : public CountryWarMemberTeamsTest {};
class CountryWarStrike : public CountryWarMemberTeamsTest {};
class CountryWarFight : public CountryWarMemberTeamsTest {};

// Both lists draw the city's name, the count sent (above the rows sent) with their own key, a
// player's row with its name escaped and a garrison's row unknown in level and fight but with its
// force; the close button goes back to the detail.
TEST_F(CountryWarMemberTeams, BothListsDrawTheirRows) {
  struct Case {
    int32_t showDefenderStatus;
    bool enemies;
    const char* count;
  };
  const Case cases[] = {{0, false, "7 defenders"}, {1, true, "7 enemies"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    ASSERT_TRUE(OpenDetail(c.showDefenderStatus));
    Garrison* w = c.enemies ? OpenList<Enemies>(&Detail::m_AttackBtn) : OpenList<Garrison>(&Detail::m_Btn1);
    ASSERT_NE(w, nullptr) << "current " << Current();
    EXPECT_EQ(Text(w->m_Title), CountryWarCityTableHelper::CityName(kCity));
    EXPECT_EQ(Text(w->m_TeamCount), c.count);
    const auto rows = Rows(w);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0]->m_Name), EscapeMarkup(C::kListedPlayerName));
    EXPECT_NE(Text(rows[0]->m_Name), C::kListedPlayerName) << "the markup is shown, not applied";
    EXPECT_EQ(Text(rows[0]->m_Level), "Lv.28");
    EXPECT_EQ(Text(rows[0]->m_Fight), "fight 9100");
    EXPECT_EQ(Text(rows[0]->m_Force), "70/100");
    EXPECT_EQ(Text(rows[1]->m_Name), C::kGarrisonName);
    EXPECT_EQ(Text(rows[1]->m_Level), "Lv.??");
    EXPECT_EQ(Text(rows[1]->m_Fight), "fight ??");
    EXPECT_EQ(Text(rows[1]->m_Force), "40/100");
    if (c.enemies) {
      EXPECT_EQ(static_cast<Enemies*>(w)->m_MyFormation, team);
    }
    w->OnCloseBtnNimblyClick(nullptr);
    ASSERT_TRUE(WaitFor(Detail::kWindowName));
    Window<Detail>()->OnCloseBtnNimblyClick(nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

// A refused list merges the reply's team and floats its status; the window stays.
TEST_F(CountryWarMemberTeams, ARefusedListStaysOnTheDetail) {
  game.Replace("CountryWarShowDefender", [](const sample::GameServer::Command&) {
    CountryWarPlayerFormationResp r;
    r.status = 4;
    r.formation = std::make_shared<CountryWarFormation>();
    r.formation->formation = std::make_shared<NimblyFormation>();
    r.formation->formation->name = C::kStandingTeam;
    r.formation->force = 33;
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_TRUE(OpenDetail(0));
  ClearToast();
  TapOn(Window<Detail>()->m_Btn1.get());
  EXPECT_EQ(NextToast(), "L(countryWar_showPlayerStatus)4");
  ASSERT_TRUE(Replied("CountryWarShowDefender"));
  EXPECT_EQ(Current(), Detail::kWindowName);
  EXPECT_EQ(team->force, 33) << "the reply's team merged into the model";
}

// The strike by the team struck: a won strike (0) and a kill (1) both set the tokens from the
// reply and open the result (with its reward as one row, or none); a refusal (3) floats its status
// and leaves the tokens. The enemy list is redrawn from the reply in every case.
TEST_F(CountryWarStrike, TheResultFollowsTheStatus) {
  struct Case {
    const char* playerId;
    bool result;
    const char *title, *myLose, *enemyLose;
    size_t rewards, rowsAfter;
    const char* toast;
  };
  const Case cases[] = {
      {C::kListedPlayer, true, "L(countryWar_strikeWin)", "lost 4", "killed 9", 1, 2, nullptr},
      {"", true, "L(countryWar_strikeWin)", "lost 0", "killed 40", 0, 1, nullptr},
      {"p_other", false, nullptr, nullptr, nullptr, 0, 2, "L(countryWar_attackResultStatus3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerId);
    ASSERT_TRUE(OpenDetail(1));
    H::CountryWarArmyTokenCount(3);
    Enemies* w = OpenList<Enemies>(&Detail::m_AttackBtn);
    ASSERT_NE(w, nullptr);
    const size_t sent = Sent("CountryWarAttack");
    auto row = std::make_shared<CountryWarPlayerFormation>();
    row->playerId = c.playerId;
    row->zone = C::kZone;
    row->formationName = "x";
    if (*c.playerId == '\0') {
      // The garrison's row, tapped as the player does.
      const auto rows = Rows(w);
      ASSERT_EQ(rows.size(), 2u);
      ASSERT_TRUE(rows[1]->onBtnNimblyClick);
      TapOn(rows[1]->onBtnNimblyClick->sceneObject());
    } else {
      ClearToast();
      w->OnStrikeClick(row);
    }
    ASSERT_TRUE(Replied("CountryWarAttack", sent + 1));
    auto req = plat::proto::Decode<CountryWarAttackReq>(game.CommandsNamed("CountryWarAttack")[sent].plaintext);
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->targetCityId, kCity);
    EXPECT_EQ(req->myFormationName, C::kStandingTeam);
    EXPECT_TRUE(req->isAttack) << "the city is neither the player's nor an ally's";
    if (c.result) {
      ASSERT_TRUE(WaitFor(Strike::kWindowName)) << "current " << Current();
      Strike* s = Window<Strike>();
      EXPECT_EQ(Text(s->m_Title), c.title);
      EXPECT_EQ(Text(s->m_MyLose), c.myLose);
      EXPECT_EQ(Text(s->m_EnemyLose), c.enemyLose);
      ASSERT_TRUE(s->m_RewardList);
      ASSERT_TRUE(s->m_RewardList->dataValues);
      EXPECT_EQ(s->m_RewardList->dataValues->size(), c.rewards);
      EXPECT_EQ(H::CountryWarArmyTokenCount(), C::kStrikeTokensLeft);
      EXPECT_EQ(H::CountryWarNextArmyTokenRecoverTime(), C::kStrikeNextToken);
      s->OnSureBtnNimblyClick(nullptr);
      ASSERT_TRUE(WaitFor(Enemies::kWindowName));
    } else {
      EXPECT_EQ(NextToast(), c.toast);
      EXPECT_EQ(H::CountryWarArmyTokenCount(), 3) << "a refusal leaves the tokens";
      EXPECT_EQ(Current(), Enemies::kWindowName);
    }
    w = Window<Enemies>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Rows(w).size(), c.rowsAfter);
    w->OnCloseBtnNimblyClick(nullptr);
    ASSERT_TRUE(WaitFor(Detail::kWindowName));
    Window<Detail>()->OnCloseBtnNimblyClick(nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

// Without army tokens neither a fight nor a strike is sent: the token refusal floats.
TEST_F(CountryWarStrike, NoTokensSendNothing) {
  ASSERT_TRUE(OpenDetail(1));
  Enemies* w = OpenList<Enemies>(&Detail::m_AttackBtn);
  ASSERT_NE(w, nullptr);
  H::CountryWarArmyTokenCount(0);
  const auto rows = Rows(w);
  ASSERT_EQ(rows.size(), 2u);
  ASSERT_TRUE(rows[0]->onDetailNimblyClick && rows[0]->onBtnNimblyClick);
  ClearToast();
  TapOn(rows[0]->onDetailNimblyClick->sceneObject());
  EXPECT_EQ(NextToast(), "L(countryWar_attackResultStatus5)");
  TapOn(rows[0]->onBtnNimblyClick->sceneObject());
  EXPECT_EQ(NextToast(), "L(countryWar_attackResultStatus5)");
  Step(10);
  EXPECT_EQ(Sent("CountryWarAttack"), 0u);
  EXPECT_EQ(Sent("CountryWarStartBattle"), 0u);
}

// A refused fought battle is a warning; its confirmation merges the reply's team and goes back to
// the city detail. The start request carries the row and the player's team.
TEST_F(CountryWarFight, ARefusalWarnsAndGoesBack) {
  ASSERT_TRUE(OpenDetail(1));
  Enemies* w = OpenList<Enemies>(&Detail::m_AttackBtn);
  ASSERT_NE(w, nullptr);
  team->force = 1;
  const auto rows = Rows(w);
  ASSERT_EQ(rows.size(), 2u);
  TapOn(rows[0]->onDetailNimblyClick->sceneObject());
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }));
  EXPECT_EQ(warnings.back().content, "L(countryWar_startBattleStatus3)");
  auto req = plat::proto::Decode<CountryWarAttackReq>(game.CommandsNamed("CountryWarStartBattle")[0].plaintext);
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->enemyPlayerId, C::kListedPlayer);
  EXPECT_EQ(req->enemyNickname, C::kListedPlayerName);
  EXPECT_EQ(req->enemyZone, C::kZone);
  EXPECT_EQ(req->myFormationName, C::kStandingTeam);
  EXPECT_TRUE(req->wuJiangs.empty()) << "the generals are never sent";
  ClickAlert(true);
  ASSERT_TRUE(WaitFor(Detail::kWindowName)) << "current " << Current();
  EXPECT_EQ(team->force, 60) << "the reply's team (the sample map's) merged";
}

}  // namespace
