// The team formation window over the client's real start-up: the rows drawn from the model's teams
// by where each stands and what it does, the revive countdown following the map's second, the
// line-up change through the real formation editor, the revive bought with gold and the optimise
// button, each against the sample server.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CountryWarWindowFixture.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "generals/WuJiangItem.h"
#include "guild/countrywar/CountryWarTeamFormationNimblyUIManager.h"
#include "guild/countrywar/CountryWarValues.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "records/CampaignRequests.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblyTopWindowContent.h"

namespace {

using H = CountryWarHelper;
using TeamWindow = CountryWarTeamFormationNimblyUIManager;
using Row = CountryWarTeamFormationItem;
using Editor = pveformationNimblyUIManager;
using Names = std::vector<std::string>;

class CountryWarTeamFormation : public CountryWarWindowTest {
 protected:
  static constexpr int32_t kStartCity = 1;

  void SetUp() override {
    CountryWarWindowTest::SetUp();
    formats["countryWar_inRevive"] = "revive {0}:{1}:{2}";
    formats["LockOptimize"] = "from level {0}";
  }

  std::shared_ptr<CountryWarFormation> AddTeam(const std::string& name, int32_t city, ECountryWarFormation status,
                                               int64_t reviveTime = 0, Names generals = {}, Names skills = {}) {
    auto t = std::make_shared<CountryWarFormation>();
    t->formation = std::make_shared<NimblyFormation>();
    t->formation->name = name;
    t->formation->wuJiangs = std::move(generals);
    t->formation->wiseSkillIds = std::move(skills);
    t->status = static_cast<int32_t>(status);
    t->reviveTime = reviveTime;
    t->currentCity = city;
    t->force = 10;
    teams->push_back(t);
    return t;
  }
  // Boots, puts the teams into the model with the lobby's country starting in kStartCity and opens
  // the window over the map's stand-in.
  bool OpenWindow() {
    if (!Holder() && !Open()) return false;
    H::CountryWarFormationList(teams);
    H::State().m_MyCountryInfo = std::make_shared<CountryWarCountry>();
    H::State().m_MyCountryInfo->startCityId = kStartCity;
    return OpenSub(TeamWindow::kWindowName);
  }
  TeamWindow* W() const { return Window<TeamWindow>(); }
  Row* RowOf(const std::string& name) const {
    if (!W() || !W()->m_FormationList) return nullptr;
    for (plat::SceneObject* o : W()->m_FormationList->items)
      if (Row* r = o ? o->GetComponent<Row>() : nullptr)
        if (r->NimblyValue() && r->NimblyValue()->formation && r->NimblyValue()->formation->name == name) return r;
    return nullptr;
  }
  static bool ButtonShown(const Row* r) { return r->m_BtnSprite && Shown(r->m_BtnSprite->sceneObject()); }
  bool BuyAlertShown() const {
    NimblyAlertView* v = NimblyAlertView::instance();
    return v && v->isShowBuyCount && v->NimblyOpened();
  }
  // Back from the editor to this window.
  void LeaveEditor() {
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(TeamWindow::kWindowName));
  }

  std::shared_ptr<CountryWarHelper::FormationList> teams = std::make_shared<CountryWarHelper::FormationList>();
};

// Each row by where its team stands, what it does and how long its revive has left: the button's
// look, the state text, and what a tap on the button and on the row does.
TEST_F(CountryWarTeamFormation, RowsFollowTheTeamsPlaceAndState) {
  AddTeam("0", kStartCity, ECountryWarFormation::InCity);
  AddTeam("1", 4, ECountryWarFormation::InCity);
  AddTeam("2", kStartCity, ECountryWarFormation::Moving);
  AddTeam("3", kStartCity, ECountryWarFormation::Relive, 3'725'000);
  AddTeam("4", kStartCity, ECountryWarFormation::Battle, 90'061'000);
  ASSERT_TRUE(OpenWindow());
  ASSERT_NE(NimblyTopWindowContent::instance(), nullptr);
  EXPECT_TRUE(W()->hideTopWindow);

  enum class Does { Nothing, Editor, Price };
  struct Case {
    const char* team;
    bool button;
    const char* sprite;
    const char* state;
    Does onButton, onRow;
  };
  const Case cases[] = {
      {"0", true, "ui_com_anniu1", "L(countryWar_changeFormation)", Does::Editor, Does::Editor},
      {"1", false, nullptr, "L(countryWar_inBattle)", Does::Nothing, Does::Nothing},
      // Moving out of the start city: no button, but the row still opens the change (the server
      // judges a moving team's line-up).
      {"2", false, nullptr, "L(countryWar_inBattle)", Does::Nothing, Does::Editor},
      {"3", true, "ui_com_anniu4", "revive 01:02:05", Does::Price, Does::Editor},
      {"4", true, "ui_com_anniu4", "revive 25:01:01", Does::Editor, Does::Editor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.team);
    Row* r = RowOf(c.team);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(ButtonShown(r), c.button);
    if (c.sprite) {
      EXPECT_EQ(SpriteOf(r->m_BtnSprite), c.sprite);
    }
    EXPECT_EQ(Text(r->m_FormationStatus), c.state);
    EXPECT_EQ(Text(r->m_FormationNum), std::to_string(std::stoi(c.team) + 1));
    for (const bool onButton : {true, false}) {
      SCOPED_TRACE(onButton ? "button" : "row");
      const Does expected = onButton ? c.onButton : c.onRow;
      OnClickWrapper* click = (onButton ? r->onBtnNimblyClick : r->onDetailNimblyClick).get();
      ASSERT_NE(click, nullptr);
      if (onButton && !c.button)
        W()->m_FormationList->NimblyonBtnClick(r->NimblyValue());  // a hidden button takes no taps
      else
        TapOn(click->sceneObject());
      Step(5);
      switch (expected) {
        case Does::Nothing:
          EXPECT_EQ(Current(), TeamWindow::kWindowName);
          EXPECT_FALSE(BuyAlertShown());
          break;
        case Does::Editor:
          ASSERT_TRUE(WaitFor(Editor::kWindowName));
          EXPECT_EQ(Window<Editor>()->formation, r->NimblyValue()->formation);
          LeaveEditor();
          break;
        case Does::Price: {
          ASSERT_TRUE(StepUntil([&] { return BuyAlertShown(); }));
          EXPECT_EQ(Text(NimblyAlertView::instance()->buyCountHint), "L(countryWar_speedUpReviveTips)");
          EXPECT_EQ(Text(NimblyAlertView::instance()->costLabel), std::to_string(H::State().m_ReviveCostGold));
          ClickAlert(false);
          ASSERT_TRUE(StepUntil([&] { return !BuyAlertShown(); }));
          EXPECT_EQ(Current(), TeamWindow::kWindowName);
          break;
        }
      }
      r = RowOf(c.team);
      ASSERT_NE(r, nullptr);
    }
  }
  EXPECT_EQ(Sent("CountryWarFastRevive"), 0u);

  // The map's second counts the revive down in an open window.
  (*teams)[3]->reviveTime = 3'724'000;
  MsgCenter::instance()->Broadcast(MsgDef::Notify_CountryWarUpdateForSeconds, plat::Value());
  EXPECT_EQ(Text(RowOf("3")->m_FormationStatus), "revive 01:02:04");

  // A merge of a team redraws its row: the team walked out of the start city.
  auto moved = std::make_shared<CountryWarFormation>(*(*teams)[0]);
  moved->currentCity = 4;
  H::UpdateFormation(moved);
  EXPECT_FALSE(ButtonShown(RowOf("0")));
  EXPECT_EQ(Text(RowOf("0")->m_FormationStatus), "L(countryWar_inBattle)");

  // The background closes the window and gives the map its dragging back.
  W()->OnCloseBtnNimblyClick(nullptr);
  ASSERT_TRUE(WaitFor(kPlain));
  EXPECT_TRUE(H::State().m_IsEnabelMapMove);
}

// The general slots: the cached generals of the line-up, empty places (and generals the cache lacks)
// drawn empty with break level -1; the wise-skill slots follow the line-up's states.
TEST_F(CountryWarTeamFormation, SlotsShowTheCachedGenerals) {
  ASSERT_TRUE(Open());
  const Names owned = Holder()->GetAllWuJiangNames();
  ASSERT_GE(owned.size(), 2u);
  AddTeam("0", kStartCity, ECountryWarFormation::InCity, 0, {owned[0], "", "no_such_general", owned[1]});
  ASSERT_TRUE(OpenWindow());
  Row* r = RowOf("0");
  ASSERT_NE(r, nullptr);
  ASSERT_EQ(r->m_WuJiangs.size(), 5u);
  const std::string shown[] = {owned[0], "", "", owned[1], ""};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    WuJiangItem* slot = r->m_WuJiangs[i].get();
    ASSERT_NE(slot, nullptr);
    EXPECT_TRUE(Shown(slot->sceneObject()));
    if (shown[i].empty()) {
      EXPECT_EQ(Text(slot->wujiangLevel), "");
    } else {
      EXPECT_EQ(Text(slot->wujiangLevel), std::to_string(Holder()->NimblyGetWuJiang(shown[i])->level));
    }
  }
  EXPECT_EQ(Text(r->m_FormationFight), std::to_string(countrywar::FormationFight(*(*teams)[0])));
}

// The line-up change: the editor opens with the team's line-up, offers no general of another team
// and withholds their wise skills; its line-up rule takes all or none; the confirmation goes back
// and sends the change, whose reply is merged (status 0) or floats its status.
TEST_F(CountryWarTeamFormation, TheLineUpChangeGoesThroughTheEditor) {
  ASSERT_TRUE(Open());
  const Names owned = Holder()->GetAllWuJiangNames();
  ASSERT_GE(owned.size(), 2u);
  AddTeam("0", kStartCity, ECountryWarFormation::InCity);
  AddTeam("1", 4, ECountryWarFormation::InCity, 0, {owned[0]}, {"ws_other"});
  ASSERT_TRUE(OpenWindow());
  Editor::Base::OtherFormationWiseSkillId.clear();
  TapOn(RowOf("0")->onDetailNimblyClick->sceneObject());
  ASSERT_TRUE(WaitFor(Editor::kWindowName));
  Editor* editor = Window<Editor>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(Text(editor->btnLabel), "L(sure)");
  EXPECT_TRUE(editor->canNotOptimize);
  EXPECT_TRUE(editor->canUnloadAllWuJiang);
  EXPECT_EQ(Editor::Base::OtherFormationWiseSkillId, Names{"ws_other"});
  Names offered;
  for (const auto& e : editor->formationInfo->wuJiangs) offered.push_back(e->wuJiang->name);
  EXPECT_EQ(std::find(offered.begin(), offered.end(), owned[0]), offered.end()) << "team 1 holds it";
  EXPECT_NE(std::find(offered.begin(), offered.end(), owned[1]), offered.end());

  ASSERT_TRUE(editor->formationCheck);
  struct Check {
    Names names;
    bool accepted;
  };
  const Check checks[] = {{{"a", "b", "c", "", ""}, false}, {{"a", "b", "c", "d", "e"}, true}, {{"", "", "", "", ""}, true}};
  for (const Check& c : checks) {
    ClearToast();
    EXPECT_EQ(editor->formationCheck(c.names), c.accepted);
    if (!c.accepted) {
      EXPECT_EQ(NextToast(), "L(countryWar_wuJiangNotEnoungh)");
    }
  }

  // An empty line-up is accepted; the change names the team and the main formation's boss.
  editor->formationInfo->formationWuJiangs = {"", "", "", "", ""};
  game.ClearLog();
  Tap("root/ui_win_pveformation/FightBtn");
  ASSERT_TRUE(Replied("CountryWarChangeFormation"));
  EXPECT_EQ(Current(), TeamWindow::kWindowName);
  auto req = plat::proto::Decode<NimblyChangeFormationReq>(game.CommandsNamed("CountryWarChangeFormation")[0].plaintext);
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->formationName, "0");
  EXPECT_TRUE(std::all_of(req->wuJiangs.begin(), req->wuJiangs.end(), [](const std::string& n) { return n.empty(); }));
  EXPECT_EQ(req->bossID.value_or(""), Holder()->BattleFormation()->bossID.value_or(""));
  EXPECT_EQ((*teams)[0]->force, 60) << "the sample server's team merged";
  EXPECT_TRUE(Editor::Base::OtherFormationWiseSkillId.empty());

  // A refusal floats its status and merges nothing.
  game.Replace("CountryWarChangeFormation", [](const sample::GameServer::Command&) {
    CountryWarChangeFormationResp r;
    r.status = 3;
    r.formation = std::make_shared<CountryWarFormation>();
    r.formation->formation = std::make_shared<NimblyFormation>();
    r.formation->formation->name = "0";
    r.formation->force = 99;
    return sample::GameServer::Answer::Ok(r);
  });
  TapOn(RowOf("0")->onBtnNimblyClick->sceneObject());
  ASSERT_TRUE(WaitFor(Editor::kWindowName));
  Window<Editor>()->formationInfo->formationWuJiangs = {"", "", "", "", ""};
  ClearToast();
  Tap("root/ui_win_pveformation/FightBtn");
  ASSERT_TRUE(Replied("CountryWarChangeFormation", 2));
  EXPECT_EQ(NextToast(), "L(countryWar_changeFormationStatus)3");
  EXPECT_EQ((*teams)[0]->force, 60);
}

// The revive: too little gold sends nothing; with the gold the team's line-up name is sent and the
// reply's team is merged even when the status refuses, which then floats.
TEST_F(CountryWarTeamFormation, TheReviveIsBoughtWithGold) {
  AddTeam("3", kStartCity, ECountryWarFormation::Relive, 60'000);
  ASSERT_TRUE(OpenWindow());
  H::State().m_ReviveCostGold = 7;
  auto buy = [&] {
    TapOn(RowOf("3")->onBtnNimblyClick->sceneObject());
    ASSERT_TRUE(StepUntil([&] { return BuyAlertShown(); }));
    ClickAlert(true);
  };

  Holder()->NimblyPlayerInfo()->gold = 6;
  alerts.clear();
  buy();
  // The gold check offers to buy gold instead; declined, nothing was sent.
  ASSERT_TRUE(StepUntil([&] { return !alerts.empty() && alerts.back().content == "L(buy_gold)"; }));
  ClickAlert(false);
  Step(20);
  EXPECT_EQ(Sent("CountryWarFastRevive"), 0u);
  ASSERT_TRUE(WaitFor(TeamWindow::kWindowName));

  game.Replace("CountryWarFastRevive", [](const sample::GameServer::Command&) {
    CountryWarFastReviveResp r;
    r.status = 2;
    r.formation = std::make_shared<CountryWarFormation>();
    r.formation->formation = std::make_shared<NimblyFormation>();
    r.formation->formation->name = "3";
    r.formation->currentCity = kStartCity;
    return sample::GameServer::Answer::Ok(r);
  });
  Holder()->NimblyPlayerInfo()->gold = 7;
  ClearToast();
  buy();
  ASSERT_TRUE(Replied("CountryWarFastRevive"));
  auto req = plat::proto::Decode<CountryWarFastReviveReq>(game.CommandsNamed("CountryWarFastRevive")[0].plaintext);
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->formationName, "3");
  EXPECT_EQ(NextToast(), "L(countryWar_reviveResultTips)2");
  EXPECT_EQ((*teams)[0]->status, 0) << "merged whatever the status";
  EXPECT_EQ(SpriteOf(RowOf("3")->m_BtnSprite), "ui_com_anniu1");
}

// The optimise button: every line-up without entries floats "haveNoFormationTips" and sends
// nothing; a line-up of five empty places goes on to the level, then to the confirmation, which
// sends every team's list in team order.
TEST_F(CountryWarTeamFormation, OptimiseChecksTheLineUpsAndTheLevel) {
  ASSERT_TRUE(Open());
  const Names owned = Holder()->GetAllWuJiangNames();
  ASSERT_GE(owned.size(), 1u);
  AddTeam("0", kStartCity, ECountryWarFormation::InCity);
  AddTeam("1", 4, ECountryWarFormation::InCity);
  ASSERT_TRUE(OpenWindow());
  ClearToast();
  Tap("root/ui_win_CountryWarTeamFormation/OptimizeBtn");
  EXPECT_EQ(NextToast(), "L(haveNoFormationTips)");

  (*teams)[1]->formation->wuJiangs = {"", "", "", "", ""};
  const int32_t level = Holder()->NimblyPlayerInfo()->Level;
  Holder()->NimblySysInfo()->unLockOptimize = level + 1;
  Tap("root/ui_win_CountryWarTeamFormation/OptimizeBtn");
  EXPECT_EQ(NextToast(), "from level " + std::to_string(level + 1));
  Step(10);
  EXPECT_EQ(Sent("optimize"), 0u);

  Holder()->NimblySysInfo()->unLockOptimize = level;
  (*teams)[0]->formation->wuJiangs = {owned[0]};
  std::vector<Names> sent;
  game.Replace("optimize", [&sent](const sample::GameServer::Command& cmd) {
    auto req = plat::proto::Decode<NimblyOptimizeFormationReq>(cmd.plaintext);
    if (req)
      for (const auto& f : req->allFormation) sent.push_back(f ? f->wuJiangs : Names{});
    NimblyOptimizeFormationResp r;
    r.success = true;
    return sample::GameServer::Answer::Ok(r);
  });
  int redrawn = 0;
  H::AddUpdateFormation(H::UpdateFormationDelegate(W(), "test", [&redrawn](const auto&) { ++redrawn; }));
  alerts.clear();
  Tap("root/ui_win_CountryWarTeamFormation/OptimizeBtn");
  ASSERT_TRUE(StepUntil([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts.back().content, "L(optimize_tips)");
  ClickAlert(true);
  ASSERT_TRUE(Replied("optimize"));
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], Names{owned[0]});
  EXPECT_EQ(sent[1], Names(5, ""));
  // Its completion redraws every team in the open windows.
  EXPECT_TRUE(StepUntil([&] { return redrawn >= 2; }));
}

}  // namespace
