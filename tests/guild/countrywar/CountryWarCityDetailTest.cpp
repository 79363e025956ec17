// The city detail window over the client's real start-up and the sample server: what the three
// statuses of the detail reply draw and what its buttons then do, the move with its merges, the
// reload when the model merges the window's team or city, and a failed first request.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CountryWarWindowFixture.h"
#include "guild/countrywar/CountryWarCityDetailNimblyUIManager.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyAlertView.h"
#include "records/Generals.h"

namespace {

using H = CountryWarHelper;
using C = sample::CountryContent;
using Detail = CountryWarCityDetailNimblyUIManager;

class CountryWarCityDetailWindow : public CountryWarWindowTest {
 protected:
  void SetUp() override {
    CountryWarWindowTest::SetUp();
    formats["countryWar_sliderProgress"] = "{0}/{1}";
    formats["countryWar_moveCostTime"] = "{0} s";
    formats["countryWar_attackCosArmyToken"] = "{0} tokens";
  }
  // Boots, fills the model with team "0" in the start city and the sample map's cities, and opens
  // the detail of the city.
  bool OpenDetail(int32_t cityId) {
    if (!Holder() && !Open()) return false;
    CountryWarCityTableHelper::InitTable();
    if (teams->empty()) {
      team->formation = std::make_shared<NimblyFormation>();
      team->formation->name = C::kStandingTeam;
      team->currentCity = C::kStartCity;
      teams->push_back(team);
      const auto map = C::SampleMap();
      for (const auto& c : map->cities) cities->push_back(c);
      H::CountryWarFormationList(teams);
      H::CountryWarCityList(cities);
      H::SetNeighborCityMoveTimes(61'999);
    }
    std::shared_ptr<CountryWarCity> city;
    for (const auto& c : *cities)
      if (c->cityId == cityId) city = c;
    return OpenSub(Detail::kWindowName, plat::ValueArray{plat::Value(city), plat::Value(team)});
  }
  Detail* D() const { return Window<Detail>(); }
  static std::string Look(const plat::LiveRef<plat::SceneObject>& button) {
    auto* s = button ? button->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : "(no sprite)";
  }
  void Back() {
    D()->OnCloseBtnNimblyClick(nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }

  std::shared_ptr<CountryWarFormation> team = std::make_shared<CountryWarFormation>();
  std::shared_ptr<CountryWarHelper::FormationList> teams = std::make_shared<CountryWarHelper::FormationList>();
  std::shared_ptr<CountryWarHelper::CityList> cities = std::make_shared<CountryWarHelper::CityList>();
};

// One row per (showDefenderStatus, moveStatus, attackStatus, city): the first button's caption,
// both buttons' looks, the two rows, and the toasts of refused taps (greyed buttons still react).
TEST_F(CountryWarCityDetailWindow, StatusesDrawTheButtonsAndTheirRefusals) {
  struct Case {
    int32_t show, move, attack, city;
    const char *caption, *look1, *look2, *status;
    bool moveRow, attackRow;
    const char *toast1, *toast2;  // nullptr: the tap is not refused here
  };
  const Case cases[] = {
      {1, 0, 0, 2, "L(countryWar_move)", "ui_com_anniu1", "ui_com_anniu1", "L(countryWar_cityStatus0)", true, true,
       nullptr, nullptr},
      {1, 5, 2, C::kBattleCity, "L(countryWar_move)", "ui_com_anniu2", "ui_com_anniu2", "L(countryWar_cityInBattle2)",
       false, false, "L(countryWar_formationStatus0)", "L(countryWar_formationStatus0)"},
      {1, 6, 4, C::kClosedCity, "L(countryWar_move)", "ui_com_anniu2", "ui_com_anniu2", "L(countryWar_cityStatus1)",
       false, false, "L(countryWar_moveStatus6)", "L(countryWar_attackStatus4)"},
      {0, 3, 99, 2, "L(countryWar_defenceFormation)", "ui_com_anniu1", "ui_com_anniu2", "L(countryWar_cityStatus0)",
       false, false, nullptr, "L(countryWar_attackStatus99)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.city);
    SCOPED_TRACE(c.caption);
    game.Replace("CountryWarCityDetail", C::CityDetailHandler(c.move, c.attack, c.show));
    ASSERT_TRUE(OpenDetail(c.city));
    Detail* d = D();
    EXPECT_EQ(Text(d->m_CityName), CountryWarCityTableHelper::CityName(c.city));
    EXPECT_EQ(Text(d->m_Btn1Caption), c.caption);
    EXPECT_EQ(Look(d->m_Btn1), c.look1);
    EXPECT_EQ(Look(d->m_AttackBtn), c.look2);
    EXPECT_EQ(Text(d->m_Status), c.status);
    EXPECT_EQ(Shown(d->m_MoveTimeRow.get()), c.moveRow);
    EXPECT_EQ(Shown(d->m_AttackCostRow.get()), c.attackRow);
    EXPECT_EQ(Text(d->m_Force), "40/100");
    EXPECT_EQ(Text(d->m_Defense), "300/500");
    EXPECT_FLOAT_EQ(d->m_DefenseSlider->value(), 0.6f);
    EXPECT_EQ(Text(d->m_MoveTime), "61 s") << "whole seconds";
    EXPECT_EQ(Text(d->m_AttackCost), "1 tokens");
    const size_t moves = Sent("CountryWarMove");
    if (c.toast1) {
      ClearToast();
      TapOn(d->m_Btn1.get());
      EXPECT_EQ(NextToast(), c.toast1);
    }
    if (c.toast2) {
      ClearToast();
      TapOn(d->m_AttackBtn.get());
      EXPECT_EQ(NextToast(), c.toast2);
    }
    Step(5);
    EXPECT_EQ(Sent("CountryWarMove"), moves);
    EXPECT_EQ(Sent("CountryWarShowEnemy"), 0u);
    Back();
  }
}

// Zero maxima draw empty bars; the values are shown as sent.
TEST_F(CountryWarCityDetailWindow, ZeroMaximaDrawEmptyBars) {
  game.Replace("CountryWarCityDetail", [](const sample::GameServer::Command&) {
    CountryWarCityDetail r;
    r.defense = -5;
    r.defenderForce = 7;
    r.showDefenderStatus = 1;
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_TRUE(OpenDetail(2));
  EXPECT_FLOAT_EQ(D()->m_ForceSlider->value(), 0.0f);
  EXPECT_FLOAT_EQ(D()->m_DefenseSlider->value(), 0.0f);
  EXPECT_EQ(Text(D()->m_Force), "7/0");
  EXPECT_EQ(Text(D()->m_Defense), "-5/0");
}

// The move: accepted, the window goes back and the team and both cities are merged; refused, the
// window stays, merges at once and floats the status.
TEST_F(CountryWarCityDetailWindow, TheMoveMergesTheTeamAndCities) {
  ASSERT_TRUE(OpenDetail(2));
  TapOn(D()->m_Btn1.get());
  ASSERT_TRUE(Replied("CountryWarMove"));
  ASSERT_TRUE(WaitFor(kPlain));
  EXPECT_EQ(team->currentCity, 2);
  EXPECT_TRUE(H::State().m_IsEnabelMapMove);
  auto req = game.CommandsNamed("CountryWarMove")[0];
  auto sent = plat::proto::Decode<CountryWarCityReq>(req.plaintext);
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->startCityId, C::kStartCity);
  EXPECT_EQ(sent->targetCityId, 2);
  EXPECT_EQ(sent->formationName, C::kStandingTeam);

  ASSERT_TRUE(OpenDetail(C::kBattleCity));
  ClearToast();
  TapOn(D()->m_Btn1.get());
  ASSERT_TRUE(Replied("CountryWarMove", 2));
  EXPECT_EQ(NextToast(), "L(countryWar_moveStatus)2");
  EXPECT_EQ(Current(), Detail::kWindowName);
  EXPECT_EQ(team->currentCity, C::kStartCity) << "the refusal's team (the sample map's) merged as sent";
}

// Merges of the window's team or city reload the detail, one request at a time; other teams'
// merges do not.
TEST_F(CountryWarCityDetailWindow, MergesOfItsTeamReloadOnce) {
  ASSERT_TRUE(OpenDetail(2));
  const size_t before = Sent("CountryWarCityDetail");
  auto copy = std::make_shared<CountryWarFormation>(*team);
  H::UpdateFormation(copy);
  H::UpdateFormation(copy);
  ASSERT_TRUE(Replied("CountryWarCityDetail", before + 1));
  Step(10);
  EXPECT_EQ(Sent("CountryWarCityDetail"), before + 1);
  auto other = std::make_shared<CountryWarCity>(*(*cities)[5]);
  H::UpdateCity(other);
  Step(10);
  EXPECT_EQ(Sent("CountryWarCityDetail"), before + 1);
  auto own = std::make_shared<CountryWarCity>(*(*cities)[1]);
  H::UpdateCity(own);
  EXPECT_TRUE(Replied("CountryWarCityDetail", before + 2));
}

// A failed first request still ends the opening and goes back to the map, which drags again.
TEST_F(CountryWarCityDetailWindow, AFailedFirstRequestGoesBack) {
  ASSERT_TRUE(Open());
  game.Replace("CountryWarCityDetail", [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Code(950); });
  Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
  ASSERT_TRUE(WaitFor(kPlain));
  auto city = std::make_shared<CountryWarCity>();
  city->cityId = 2;
  H::ShowWindow(Ctrl()->CurrentWindowObject(), Detail::kWindowName, plat::ValueArray{plat::Value(city), plat::Value(team)},
                false, nullptr);
  // The request path shows its error; once confirmed the opening ends and the window goes back.
  ASSERT_TRUE(StepUntil([&] { return Sent("CountryWarCityDetail") >= 1 && !warnings.empty(); }));
  ClickAlert(true);
  ASSERT_TRUE(StepUntil([&] { return Current() == kPlain && Settled(); })) << "current " << Current();
  Step(10);
  EXPECT_EQ(Current(), kPlain);
  EXPECT_TRUE(H::State().m_IsEnabelMapMove);
}

}  // namespace
