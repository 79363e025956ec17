// The country-war lobby through the main window's button against the sample war: what it shows,
// the preference rule of yesterday's report, the countdown phases, the praise and its refusals,
// the report panels, the join, close and failure paths.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CountryWarLobbyFixture.h"
#include "guild/countrywar/CountryWarCityTableHelper.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyDropHelper.h"

namespace {

using Item = CountryWarSuperRankItem;

class CountryWarLobby : public CountryWarLobbyTest {};

// The entry replaces the stack with the lobby; the panels show the three countries with their city
// counts and marks, the small map one flag per city at its table position, the log from its last
// line with markup shown as written, the truce text end first; the own country is remembered.
TEST_F(CountryWarLobby, OpensFromTheMainWindowAndShowsTheWar) {
  Serve(C::WarPhase::Running);
  ASSERT_TRUE(OpenLobby());
  EXPECT_EQ(Ctrl()->Windows.size(), 1u);
  Lobby* w = L();
  struct Case {
    std::string desc;
    bool allied, protect;
  };
  const Case cases[] = {{"Wei: 5 cities", true, false}, {"Shu: 4 cities", false, false}, {"Wu: 3 cities", false, true}};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    auto* p = w->countryPanels[i].get();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(Text(p->descLabel), cases[i].desc);
    EXPECT_EQ(Shown(p->alliedObj.get()), cases[i].allied);
    EXPECT_EQ(Shown(p->protectObj.get()), cases[i].protect);
  }
  ASSERT_TRUE(St().m_MyCountryInfo);
  EXPECT_EQ(St().m_MyCountryInfo->countryId, C::kCountry);
  EXPECT_EQ(Text(w->truceLabel), "truce 21:00 to 20:00");

  ASSERT_TRUE(w->smallMapRoot);
  std::vector<std::string> flags;
  for (plat::SceneObject* c : w->smallMapRoot->children())
    if (auto* item = c->GetComponent<CountryWarSmallCityItem>()) flags.push_back(SpriteOf(item->flag));
  ASSERT_EQ(flags.size(), 12u);
  EXPECT_EQ(flags[0], "ui_guozhan_qizi1");
  EXPECT_EQ(flags[5], "ui_guozhan_qizi2");
  EXPECT_EQ(flags[11], "ui_guozhan_qizi3");
  const plat::Vec3 at = w->smallMapRoot->children()[0]->localPosition();
  EXPECT_FLOAT_EQ(at.x, -420 * 0.085f);
  EXPECT_FLOAT_EQ(at.y, 180 * 0.085f);

  ASSERT_TRUE(w->logList && w->logList->dataValues);
  EXPECT_EQ(w->logList->dataValues->size(), 5u);
  std::string lastLine;
  for (plat::SceneObject* o : w->logList->items)
    if (auto* row = o->GetComponent<CountryWarSituationLogItem>(); row && row->val && row->val->time == "05:00")
      lastLine = Text(row->logLabel);
  EXPECT_EQ(lastLine, "05:00 log line 5 [\xE2\x80\x8B" "ff0000]");
}

// A reply with fewer countries hides the panels it lacks; one naming no country of the player,
// cities the table lacks, no time block, negative times and no logs or ranks show as empty.
TEST_F(CountryWarLobby, OddRepliesShowWhatTheyHold) {
  auto r = C::SampleSituation(C::WarPhase::Running);
  r->countries.resize(2);
  r->myCountryId = 9;
  r->latestLogs.clear();
  r->ranks.clear();
  r->timeInfo.reset();
  auto stray = std::make_shared<CountryWarCitySituation>();
  stray->cityId = 99;
  stray->belongToCountry = 2;
  r->citySituations.push_back(stray);
  ServeAlways(r);
  ASSERT_TRUE(OpenLobby());
  Lobby* w = L();
  EXPECT_TRUE(Shown(w->countryPanels[0]->sceneObject()));
  EXPECT_TRUE(Shown(w->countryPanels[1]->sceneObject()));
  EXPECT_FALSE(Shown(w->countryPanels[2]->sceneObject()));
  EXPECT_FALSE(St().m_MyCountryInfo);
  EXPECT_EQ(w->smallMapRoot->children().size(), 13u);
  EXPECT_TRUE(w->logList->dataValues->empty());
  EXPECT_TRUE(w->superRankList->dataValues->empty());
  Step(70);
  EXPECT_EQ(Text(w->leaveTimeLabel), "");
  EXPECT_FALSE(JoinEnabled());
}

// Join transfers to the map by name; closing returns to the main window and empties the city
// table.
TEST_F(CountryWarLobby, JoinGoesToTheMapAndCloseBackToTheMainWindow) {
  Serve(C::WarPhase::Fight);
  ASSERT_TRUE(OpenLobby());
  ASSERT_TRUE(StepUntil([&] { return JoinEnabled(); }, 120));
  TapOn(L()->joinBtn.get());
  ASSERT_TRUE(WaitFor(Lobby::kMapWindow));

  ASSERT_TRUE(OpenLobby());
  EXPECT_EQ(CountryWarCityTableHelper::CityName(1), "Luoyang");
  L()->Invoke(L()->sceneObject(), "OnCloseBtnNimblyClick");
  ASSERT_TRUE(WaitFor("ui_win_main"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(CountryWarCityTableHelper::CityName(1), "");
}

// The rule button shows the rule view over the lobby and reuses it the next time.
TEST_F(CountryWarLobby, TheRuleViewIsKeptForReuse) {
  Serve(C::WarPhase::Running);
  ASSERT_TRUE(OpenLobby());
  TapOn(ui->Find("root/ui_win_CountryWarSituation/RuleBtn"));
  ASSERT_TRUE(StepUntil([&] { return L()->m_RuleObj && L()->m_RuleObj->activeSelf(); }, 300));
  plat::SceneObject* first = L()->m_RuleObj.get();
  EXPECT_EQ(first->name(), "ui_win_rule");
  first->SetActive(false);
  L()->Invoke(L()->sceneObject(), "OnRuleBtnNimblyClick");
  ASSERT_TRUE(StepUntil([&] { return L()->m_RuleObj && L()->m_RuleObj->activeSelf(); }, 300));
  EXPECT_EQ(L()->m_RuleObj.get(), first);
}

// A failed first request shows the request path's error; its confirmation ends the opening and
// goes back to the main window.
TEST_F(CountryWarLobby, AFailedFirstRequestGoesBack) {
  ASSERT_TRUE(Open());
  ClearPrefs();
  game.Replace("CountryWarSituation", [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Code(950); });
  Main()->Invoke(Main()->sceneObject(), "OnCountryWarBtnNimblyClick");
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }, 600));
  NimblyAlertView* v = NimblyAlertView::instance();
  ASSERT_TRUE(v && v->sureBtn);
  TapOn(v->sureBtn.get());
  ASSERT_TRUE(WaitFor("ui_win_main"));
}

// ---- the preference rule ----

class CountryWarSummaries : public CountryWarLobbyTest {};

TEST_F(CountryWarSummaries, TheReportIsAskedForAtMostOnceADay) {
  ServeAlways(C::SampleSituation(C::WarPhase::Running));  // the report travels even unasked
  ASSERT_TRUE(Open());
  ClearPrefs();
  // Not shown again today: nothing asked, no panel even though the reply carries one.
  LocalPlayerData::SetBool(Lobby::m_ShowYesterdayKey, false);
  LocalPlayerData::SetInt(Lobby::m_YesterdayDateKey, kToday);
  ASSERT_TRUE(OpenLobby());
  EXPECT_FALSE(AskedForReport(0));
  EXPECT_FALSE(Shown(L()->yesterdaySummary->sceneObject()));
  EXPECT_FALSE(Shown(L()->resultSummary->sceneObject()));
  // The next day: asked for, the preference reset and the day stored.
  SetDay(kToday + 1);
  ASSERT_TRUE(OpenLobby());
  EXPECT_TRUE(AskedForReport(1));
  EXPECT_TRUE(LocalPlayerData::GetBool(Lobby::m_ShowYesterdayKey, false));
  EXPECT_EQ(LocalPlayerData::GetInt(Lobby::m_YesterdayDateKey, 0), kToday + 1);
  auto* y = L()->yesterdaySummary.get();
  ASSERT_TRUE(Shown(y->sceneObject()));
  EXPECT_EQ(Text(y->battleLabel), "fights 9");
  EXPECT_EQ(Text(y->attackLabel), "attacks 5");
  EXPECT_EQ(Text(y->defenceLabel), "defences 4");
  EXPECT_EQ(Text(y->killLabel), "kills 7");
  EXPECT_EQ(Text(y->damageLabel), "losses 2");
  EXPECT_EQ(Text(y->alliedLabel), "allied with Shu");
  EXPECT_EQ(*y->occupyList->dataValues, (std::vector<int32_t>{6, 7}));
  EXPECT_EQ(*y->lostList->dataValues, (std::vector<int32_t>{3}));
  EXPECT_FALSE(y->NotShowYesterdaySummary());
  EXPECT_FALSE(Shown(y->checkMark.get()));
  // The mark set and the panel closed: not asked for again the same day.
  TapOn(plat::ui::ObjectAt(y->sceneObject(), "clicks", 1));
  EXPECT_TRUE(Shown(y->checkMark.get()));
  TapOn(plat::ui::ObjectAt(y->sceneObject(), "clicks", 0));
  EXPECT_FALSE(Shown(y->sceneObject()));
  EXPECT_FALSE(LocalPlayerData::GetBool(Lobby::m_ShowYesterdayKey, true));
  EXPECT_EQ(LocalPlayerData::GetInt(Lobby::m_YesterdayDateKey, 0), kToday + 1);
  ASSERT_TRUE(OpenLobby());
  EXPECT_FALSE(AskedForReport(2));
  EXPECT_FALSE(Shown(L()->yesterdaySummary->sceneObject()));
}

// "Today" is the day of the year of the wall clock.
TEST_F(CountryWarSummaries, TheDayOfTheYear) {
  struct Case {
    int32_t year, month, day, dayOfYear;
  };
  const Case cases[] = {{2027, 1, 1, 1}, {2027, 3, 1, 60}, {2028, 3, 1, 61}, {2028, 12, 31, 366}, {2027, 12, 31, 365}};
  for (const Case& c : cases) {
    Client::Library::LocalDateTime t;
    t.year = c.year;
    t.month = c.month;
    t.day = c.day;
    EXPECT_EQ(Client::Library::LocalClock::DayOfYear(t), c.dayOfYear) << c.year << "-" << c.month << "-" << c.day;
  }
  EXPECT_EQ(Client::Library::LocalClock::DayOfYear(), kToday);
}

// The result report wins over yesterday's, whatever the preference; closing it without the mark
// changes no preference.
TEST_F(CountryWarSummaries, TheResultReportWins) {
  Serve(C::WarPhase::Over);
  ASSERT_TRUE(OpenLobby());
  EXPECT_TRUE(AskedForReport(0));
  auto* r = L()->resultSummary.get();
  ASSERT_TRUE(Shown(r->sceneObject()));
  EXPECT_FALSE(Shown(L()->yesterdaySummary->sceneObject()));
  EXPECT_EQ(Text(r->titleLabel), "L(countryWar_resultSummaryWinTitle)");
  EXPECT_EQ(Text(r->occupyCountLabel), "took 2");
  TapOn(plat::ui::ObjectAt(r->sceneObject(), "clicks", 0));
  EXPECT_FALSE(Shown(r->sceneObject()));
  EXPECT_FALSE(LocalPlayerData::HasKey(Lobby::m_ShowYesterdayKey));
}

// ---- the countdown ----

class CountryWarLobbyCountdown : public CountryWarLobbyTest {};

// Each step lowers every time by one second; the label and the join button follow the phase.
TEST_F(CountryWarLobbyCountdown, PhasesOverSteps) {
  struct Case {
    const char* name;
    int64_t start, end, fightStart, fightEnd;
    // after the first and the second step
    std::string label1, label2;
    bool join1, join2;
  };
  const Case cases[] = {
      {"before the war", 3725000, 90000000, 7200000, 10800000, "01:02:04", "01:02:03", false, false},
      {"between fight phases", 0, 172800000, 90062000, 93662000, "25:01:01", "25:01:00", false, false},
      {"in the fight phase", 0, 172800000, 0, 1800000, "", "", true, true},
      {"after the war", 0, 0, 0, 0, "", "", false, false},
      {"the fight phase begins at the next step", 0, 172800000, 1000, 3600000, "", "", false, true},
      {"huge and negative times", -5, 9000000000000, 9000000000000, -1, "2499999:59:59", "2499999:59:58", false,
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = C::SampleSituation(C::WarPhase::Running);
    *r->timeInfo = CountryWarTime();
    r->timeInfo->leaveStartTime = c.start;
    r->timeInfo->leaveEndTime = c.end;
    r->timeInfo->leaveFightStartTime = c.fightStart;
    r->timeInfo->leaveFightEndTime = c.fightEnd;
    ServeAlways(r);
    ASSERT_TRUE(OpenLobby());
    const auto& t = St().m_InitResp->timeInfo;
    const int64_t fightEnd0 = t->leaveFightEndTime, end0 = t->leaveEndTime, fightStart0 = t->leaveFightStartTime;
    auto lowered = [&](int n) {
      // A step has run when a running time went down by n seconds (one always runs in the cases
      // above but the last ones, which show nothing either way).
      return (end0 >= 1 && t->leaveEndTime == end0 - 1000 * n) || (fightEnd0 >= 1 && t->leaveFightEndTime == fightEnd0 - 1000 * n) ||
             (end0 < 1 && fightEnd0 < 1 && fightStart0 < 1);
    };
    ASSERT_TRUE(StepUntil([&] { return lowered(1); }, 120));
    EXPECT_EQ(Text(L()->leaveTimeLabel), c.label1);
    EXPECT_EQ(JoinEnabled(), c.join1);
    ASSERT_TRUE(StepUntil([&] { return lowered(2); }, 120));
    if (end0 < 1 && fightEnd0 < 1) Step(70);
    EXPECT_EQ(Text(L()->leaveTimeLabel), c.label2);
    EXPECT_EQ(JoinEnabled(), c.join2);
    // No more than the fixed second per step, however long the frames took.
    if (end0 >= 1) {
      EXPECT_EQ((end0 - t->leaveEndTime) % 1000, 0);
    }
    L()->Invoke(L()->sceneObject(), "OnCloseBtnNimblyClick");
    ASSERT_TRUE(WaitFor("ui_win_main"));
  }
}

// A periodic reload asks again and rebinds; the small map is not built twice and the countdown
// goes on from the new times.
TEST_F(CountryWarLobbyCountdown, AReloadRebindsWithoutRebuilding) {
  Serve(C::WarPhase::Running);
  ASSERT_TRUE(OpenLobby());
  ASSERT_TRUE(StepUntil([&] { return Text(L()->leaveTimeLabel) == "25:01:01"; }, 120));
  Serve(C::WarPhase::Before);
  L()->NimblyAfterReloadValue();
  ASSERT_TRUE(Replied("CountryWarSituation", 2));
  EXPECT_EQ(L()->smallMapRoot->children().size(), 12u);
  EXPECT_EQ(L()->RunningRoutineCount(), 1u);
  ASSERT_TRUE(StepUntil([&] { return Text(L()->leaveTimeLabel) == "01:02:04"; }, 120));
}

// ---- praise ----

class CountryWarPraise : public CountryWarLobbyTest {};

// The top list: titles, the nobody row, the fight sum, the praise sprites by country and cache,
// and the head rule.
TEST_F(CountryWarPraise, TopListRows) {
  Serve(C::WarPhase::Running);
  ASSERT_TRUE(OpenLobby());
  struct Case {
    int32_t type;
    bool nobody;
    std::string name, level, fight, value, count, praise, head, headAtlas;
  };
  const Case cases[] = {
      {1, false, "Hero[\xE2\x80\x8B" "1]", "Lv.21", "fight 2001", "praise 499", "10", "ui_gz_zan", "ui_head_npc54",
       "atlas_head"},
      {2, false, "Hero[\xE2\x80\x8B" "2]", "Lv.22", "fight 4001", "kills 498", "20", "ui_gz_cai", "ui_skill_caocao0",
       "atlas_legionflag"},
      {4, true, "", "", "", "", "", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    Item* row = TopRow(c.type);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->titleLabel), "L(countryWarRank_superTitle" + std::to_string(c.type) + ")");
    EXPECT_EQ(Shown(row->nobodyGroup.get()), c.nobody);
    EXPECT_EQ(Shown(row->playerGroup.get()), !c.nobody);
    if (c.nobody) continue;
    EXPECT_EQ(Text(row->nameLabel), c.name);
    EXPECT_EQ(Text(row->levelLabel), c.level);
    EXPECT_EQ(Text(row->fightLabel), c.fight);
    EXPECT_EQ(Text(row->valLabel), c.value);
    EXPECT_EQ(Text(row->praiseCountLabel), c.count);
    EXPECT_EQ(AtlasOf(row->praiseSprite), "atlas_legion");
    EXPECT_EQ(SpriteOf(row->praiseSprite), c.praise);
    EXPECT_EQ(AtlasOf(row->head), c.headAtlas);
    EXPECT_EQ(SpriteOf(row->head), c.head);
  }
  // Any other head: its drop icon from "atlas_head"; "ui_skill_" alone or naming no row of
  // "skill": the default head.
  Item* third = TopRow(3);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(AtlasOf(third->head), "atlas_head");
  EXPECT_EQ(SpriteOf(third->head), NimblyDropHelper::NimblyDropIconKey("ui_head_guanyu"));
  for (const char* head : {"ui_skill_", "ui_skill_nosuchrow"}) {
    SCOPED_TRACE(head);
    third->val->rankPlayer->playerBaseInfo->headTexture = head;
    third->NimblyRefresh();
    ASSERT_TRUE(StepUntil([&] { return SpriteOf(third->head) == "ui_head_npc54"; }, 300));
    EXPECT_EQ(AtlasOf(third->head), "atlas_head");
  }
}

// Status 1 is not remembered; status 2 is remembered (kept as the server's rule reads) and its
// row redrawn; a second praise of it and any praise with none left send nothing; the last praise
// rebinds the whole list.
TEST_F(CountryWarPraise, RepliesAndRefusals) {
  Serve(C::WarPhase::Running);
  ASSERT_TRUE(OpenLobby());
  auto tap = [&](int32_t type) {
    Item* row = TopRow(type);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->onBtnNimblyClick);
    TapOn(row->onBtnNimblyClick->sceneObject());
    ASSERT_TRUE(Idle());
  };
  const std::string one = std::string(C::kZone) + "#" + C::kPraiseOnePlayer;
  const std::string two = std::string(C::kZone) + "#" + C::kPraiseTwoPlayer;
  EXPECT_EQ(St().m_PraisePlayerDic.count(std::string(C::kZone) + "#" + C::kPraisedPlayer), 1u);

  tap(2);
  EXPECT_EQ(NextToast(), "L(countryWar_praiseResultTips)1");
  EXPECT_EQ(St().m_PraisePlayerDic.count(one), 0u);
  EXPECT_EQ(AtlasOf(TopRow(2)->praiseSprite), "atlas_legion");

  tap(3);
  EXPECT_EQ(NextToast(), "L(countryWar_praiseResultTips)2");
  EXPECT_EQ(St().m_PraisePlayerDic.count(two), 1u);
  ASSERT_TRUE(StepUntil([&] { return TopRow(3)->praiseSprite->atlasName() == "atlas_legion_1"; }, 300));
  EXPECT_EQ(St().m_InitResp->leaveLikeCount, 1);

  tap(3);
  EXPECT_EQ(NextToast(), "L(countryWar_praiseResultTips2)");
  EXPECT_EQ(Sent("CountryWarLike"), 2u);

  tap(1);
  EXPECT_EQ(St().m_InitResp->leaveLikeCount, 0);
  EXPECT_EQ(Text(TopRow(1)->praiseCountLabel), std::to_string(C::kTotalLike));
  Step(10);
  for (int32_t type : {1, 2, 3}) {
    SCOPED_TRACE(type);
    EXPECT_EQ(TopRow(type)->val->rankPlayer->LeaveLikeCount, 0);
    EXPECT_EQ(AtlasOf(TopRow(type)->praiseSprite), "atlas_legion");
  }
  tap(2);
  EXPECT_EQ(NextToast(), "L(countryWar_praiseMax)");
  EXPECT_EQ(Sent("CountryWarLike"), 3u);
}

// Leaving the lobby (join) forgets the players praised today; the next reply brings them back.
TEST_F(CountryWarPraise, DeactivationEmptiesThePraiseCache) {
  Serve(C::WarPhase::Fight);
  ASSERT_TRUE(OpenLobby());
  EXPECT_FALSE(St().m_PraisePlayerDic.empty());
  ASSERT_TRUE(StepUntil([&] { return JoinEnabled(); }, 120));
  TapOn(L()->joinBtn.get());
  ASSERT_TRUE(WaitFor(Lobby::kMapWindow));
  EXPECT_TRUE(St().m_PraisePlayerDic.empty());
}

}  // namespace
