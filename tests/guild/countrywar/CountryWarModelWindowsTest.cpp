// What the model does with the client around it: opening a sub-window (refused once the war is
// over, with a warning whose confirmation goes back from the window current then), the values a
// team derives from the session caches and the lobby's country, and the logout, which empties the
// state but keeps the city table.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CountryWarWindowFixture.h"
#include "core/SysDelegate.h"
#include "generals/WuJiangFight.h"
#include "guild/countrywar/CountryWarEventDetailNimblyUIManager.h"
#include "guild/countrywar/CountryWarValues.h"
#include "records/Generals.h"

namespace {

using H = CountryWarHelper;

class CountryWarModelWindows : public CountryWarWindowTest {};

TEST_F(CountryWarModelWindows, OpeningIsRefusedOnceTheWarIsOver) {
  auto event = std::make_shared<CountryWarWorldEvent>();
  event->leaveTime = 60'000;
  ASSERT_TRUE(OpenSub(CountryWarEventDetailNimblyUIManager::kWindowName, plat::ValueArray{plat::Value(event)}));
  EXPECT_FALSE(H::State().m_IsEnabelMapMove);

  H::CountryWarStatus(1);
  warnings.clear();
  bool opened = false;
  H::ShowWindow(Ctrl()->CurrentWindowObject(), "ui_win_CountryTask", std::nullopt, false, [&] { opened = true; });
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings[0].title, "L(tip)");
  EXPECT_EQ(warnings[0].content, "L(countryWar_overTips)");
  Step(10);
  EXPECT_FALSE(opened);
  EXPECT_EQ(Current(), CountryWarEventDetailNimblyUIManager::kWindowName);
  EXPECT_FALSE(H::CheckCountryWarStatus());

  // Confirming goes back from the window current then: the detail window.
  ClickAlert(true);
  ASSERT_TRUE(WaitFor(kPlain));
  H::CountryWarStatus(0);
  EXPECT_TRUE(H::CheckCountryWarStatus());
}

// The fight counts the cached generals only and skips empty places; the captain is the first
// general, else the player's head; the start city is the lobby's own country's; the number is the
// name plus one, and a name that is no number counts as 0.
TEST_F(CountryWarModelWindows, TeamValuesFromTheCachesAndTheLobby) {
  ASSERT_TRUE(Open());
  const std::vector<std::string> owned = Holder()->GetAllWuJiangNames();
  ASSERT_GE(owned.size(), 2u);
  CountryWarFormation team;
  team.formation = std::make_shared<NimblyFormation>();
  team.formation->name = "2";
  team.formation->wuJiangs = {"", owned[0], "no_such_general", owned[1]};
  const int64_t fights = generals::Fight(*Holder()->NimblyGetWuJiang(owned[0])) + generals::Fight(*Holder()->NimblyGetWuJiang(owned[1]));
  ASSERT_GT(fights, 0);
  EXPECT_EQ(countrywar::FormationFight(team), fights);
  EXPECT_EQ(countrywar::FormationCaptainName(team), owned[0]);
  EXPECT_EQ(countrywar::FormationNumber(team), 3);

  CountryWarFormation empty;
  empty.formation = std::make_shared<NimblyFormation>();
  empty.formation->name = "first";
  empty.formation->wuJiangs = {"", ""};
  EXPECT_EQ(countrywar::FormationFight(empty), 0);
  EXPECT_EQ(countrywar::FormationCaptainName(empty), Holder()->NimblyPlayerInfo()->headTexture);
  EXPECT_EQ(countrywar::FormationNumber(empty), 1);
  EXPECT_TRUE(log->Contains("the team name \"first\" is no team number"));
  EXPECT_EQ(countrywar::FormationNumber(CountryWarFormation()), 1) << "no line-up";

  team.currentCity = 4;
  EXPECT_FALSE(countrywar::InStartCity(team)) << "before the lobby names the country";
  H::State().m_MyCountryInfo = std::make_shared<CountryWarCountry>();
  H::State().m_MyCountryInfo->countryId = 2;
  H::State().m_MyCountryInfo->startCityId = 4;
  EXPECT_TRUE(countrywar::InStartCity(team));
  EXPECT_EQ(countrywar::CountryName(*H::State().m_MyCountryInfo), "Shu");
}

// Another account must not see this one's country, praises or teams: the logout empties the state
// (the lists in place) and keeps the city table, which is game data.
TEST_F(CountryWarModelWindows, TheLogoutEmptiesTheStateButKeepsTheCityTable) {
  ASSERT_TRUE(Open());
  CountryWarCityTableHelper::InitTable();
  auto teams = std::make_shared<CountryWarHelper::FormationList>(1, std::make_shared<CountryWarFormation>());
  H::CountryWarFormationList(teams);
  H::CountryWarArmyTokenCount(4);
  H::CountryWarStatus(1);
  H::State().m_MyCountryInfo = std::make_shared<CountryWarCountry>();
  H::State().m_PraisePlayerDic["z1#p1"] = true;
  SysDelegate::clearStatus();
  Step();
  EXPECT_TRUE(teams->empty());
  EXPECT_EQ(H::CountryWarArmyTokenCount(), 0);
  EXPECT_EQ(H::CountryWarStatus(), 0);
  EXPECT_EQ(H::State().m_MyCountryInfo, nullptr);
  EXPECT_TRUE(H::State().m_PraisePlayerDic.empty());
  EXPECT_EQ(CountryWarCityTableHelper::CityName(1), "Luoyang");
}

}  // namespace
