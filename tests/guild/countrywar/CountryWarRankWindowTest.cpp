// The rank window over the lobby and the fight record window over the map's stand-in, against the
// sample server's ranks and fight records: the one request of the opening, what each tab change
// asks, the rows' medals, values and praise buttons, the praise through the lobby, an empty table
// of rank types, and the fight rows' words.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CountryWarLobbyFixture.h"
#include "guild/countrywar/CountryWarFightRecordNimblyUIManager.h"
#include "guild/countrywar/CountryWarRankNimblyUIManager.h"
#include "platform/widgets/Label.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/UIPageItem.h"
#include "ui/UIPageTable.h"

namespace {

using Rank = CountryWarRankNimblyUIManager;
using Row = CountryWarRankItem;

class CountryWarRankWindow : public CountryWarLobbyTest {
 protected:
  bool OpenRanks() {
    Serve(C::WarPhase::Running);
    if (!OpenLobby()) return false;
    L()->Invoke(L()->sceneObject(), "OnRankBtnNimblyClick");
    return WaitFor(Rank::kWindowName) && Replied("CountryWarRank");
  }
  Rank* R() const { return Window<Rank>(); }
  // What the n-th rank request asked: type, time, country.
  std::vector<int32_t> Asked(size_t n) {
    auto seen = game.CommandsNamed("CountryWarRank");
    auto req = n < seen.size() ? plat::proto::Decode<CountryWarRankReq>(seen[n].plaintext) : nullptr;
    return req ? std::vector<int32_t>{req->rankType, req->rankTimeType, req->country} : std::vector<int32_t>{};
  }
  Row* RowOf(int32_t rank) const {
    Rank* w = R();
    if (!w || !w->rankList) return nullptr;
    for (plat::SceneObject* o : w->rankList->items)
      if (Row* row = o ? o->GetComponent<Row>() : nullptr; row && row->val && row->val->rank == rank) return row;
    return nullptr;
  }
  CountryWarRankBtnItem* ButtonOf(int32_t type) const {
    Rank* w = R();
    if (!w || !w->rankBtnList) return nullptr;
    for (plat::SceneObject* o : w->rankBtnList->items)
      if (auto* b = o ? o->GetComponent<CountryWarRankBtnItem>() : nullptr; b && b->val && b->val->rankType == type)
        return b;
    return nullptr;
  }
  void TapTab(UIPageTable* table, int32_t page) {
    ASSERT_NE(table, nullptr);
    for (auto& p : table->pages)
      if (p && p->pageIndex == page) {
        TapOn(p->sceneObject());
        ASSERT_TRUE(Idle());
        return;
      }
    ADD_FAILURE() << "no page " << page;
  }
};

// Opening sends one request with the first table row's type (the table is not sorted), country 1
// and time range 3; another rank type keeps country and time; another country keeps the time.
TEST_F(CountryWarRankWindow, RequestsFollowTheChoices) {
  ASSERT_TRUE(OpenRanks());
  Step(10);
  ASSERT_EQ(Sent("CountryWarRank"), 1u);
  EXPECT_EQ(Asked(0), (std::vector<int32_t>{2, 3, 1}));
  Rank* w = R();
  std::vector<std::string> titles;
  for (const auto& b : *w->rankBtnList->dataValues) titles.push_back(b->rankTitle);
  EXPECT_EQ(titles, (std::vector<std::string>{"Kills", "Praise", "Force"}));
  EXPECT_EQ(Text(ButtonOf(2)->title), "Kills");
  EXPECT_EQ(ButtonOf(2)->title->color, NimblyButtonHelper::ColorOf(0xE2C9B7));
  EXPECT_EQ(ButtonOf(3)->title->color, NimblyButtonHelper::ColorOf(0xB1A9A8));
  EXPECT_EQ(Text(w->m_MyRankInfoLabel), "my rank 17");
  EXPECT_EQ(Text(w->m_MyPraiseInfoLabel), "kills 4321");
  EXPECT_EQ(Text(w->m_RankValTitle1), "L(countryWarRank_val1Title2)");
  EXPECT_EQ(Text(w->m_RankValTitle2), "L(countryWarRank_praise1)");

  TapOn(ButtonOf(3)->onDetailNimblyClick->sceneObject());
  ASSERT_TRUE(Replied("CountryWarRank", 2));
  EXPECT_EQ(Asked(1), (std::vector<int32_t>{3, 3, 1}));
  EXPECT_EQ(ButtonOf(3)->title->color, NimblyButtonHelper::ColorOf(0xE2C9B7));
  EXPECT_EQ(ButtonOf(2)->title->color, NimblyButtonHelper::ColorOf(0xB1A9A8));

  TapTab(w->m_SummaryTab.get(), 2);
  ASSERT_TRUE(Replied("CountryWarRank", 3));
  EXPECT_EQ(Asked(2), (std::vector<int32_t>{3, 2, 1}));
  TapTab(w->m_CountryTab.get(), 3);
  ASSERT_TRUE(Replied("CountryWarRank", 4));
  EXPECT_EQ(Asked(3), (std::vector<int32_t>{3, 2, 3}));
  EXPECT_EQ(Text(w->m_RankValTitle2), "L(countryWarRank_praise2)");
  EXPECT_EQ(Sent("CountryWarRank"), 4u);
}

// Medals for ranks 1-3 and the number for 4; praise sprites by the list's country and the cache;
// rank type 1 shows the second value, no praise button and the second title even for the own
// country.
TEST_F(CountryWarRankWindow, Rows) {
  ASSERT_TRUE(OpenRanks());
  struct Case {
    int32_t rank;
    bool medal;
    std::string medalSprite, number, name, level, atlas;
  };
  const Case cases[] = {
      {1, true, "ui_paihangbang_xiao1", "", "Hero[\xE2\x80\x8B" "1]", "Lv.21", "atlas_legion"},
      {3, true, "ui_paihangbang_xiao3", "", "Hero[\xE2\x80\x8B" "3]", "Lv.23", "atlas_legion"},
      {4, false, "", "4", "Hero[\xE2\x80\x8B" "4]", "Lv.24", "atlas_legion_1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    Row* row = RowOf(c.rank);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Shown(row->medal->sceneObject()), c.medal);
    EXPECT_EQ(Shown(row->rankLabel->sceneObject()), !c.medal);
    if (c.medal) {
      EXPECT_EQ(SpriteOf(row->medal), c.medalSprite);
    } else {
      EXPECT_EQ(Text(row->rankLabel), c.number);
    }
    EXPECT_EQ(Text(row->nameLabel), c.name);
    EXPECT_EQ(Text(row->levelLabel), c.level);
    EXPECT_EQ(Text(row->val1Label), std::to_string(500 - c.rank));
    EXPECT_FALSE(Shown(row->val2Label->sceneObject()));
    EXPECT_TRUE(Shown(row->praiseSprite->sceneObject()));
    EXPECT_EQ(AtlasOf(row->praiseSprite), c.atlas);
    EXPECT_EQ(SpriteOf(row->praiseSprite), "ui_gz_zan");
  }
  TapTab(R()->m_CountryTab.get(), 2);
  ASSERT_TRUE(Replied("CountryWarRank", 2));
  EXPECT_EQ(SpriteOf(RowOf(1)->praiseSprite), "ui_gz_cai");

  TapTab(R()->m_CountryTab.get(), 1);
  ASSERT_TRUE(Replied("CountryWarRank", 3));
  TapOn(ButtonOf(1)->onDetailNimblyClick->sceneObject());
  ASSERT_TRUE(Replied("CountryWarRank", 4));
  EXPECT_EQ(Text(R()->m_RankValTitle2), "L(countryWarRank_praise2)");
  for (int32_t rank : {1, 2, 3, 4}) {
    SCOPED_TRACE(rank);
    Row* row = RowOf(rank);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(Shown(row->val2Label->sceneObject()));
    EXPECT_EQ(Text(row->val2Label), std::to_string(10 * rank));
    EXPECT_FALSE(Shown(row->praiseSprite->sceneObject()));
  }
}

// The window's praise goes through the lobby's operation: a refusal with status 2 redraws the row
// as praised, the last praise rebinds every row with none left.
TEST_F(CountryWarRankWindow, PraiseFollowsTheLobbysReply) {
  ASSERT_TRUE(OpenRanks());
  auto tap = [&](int32_t rank) {
    Row* row = RowOf(rank);
    ASSERT_NE(row, nullptr);
    TapOn(row->onBtnNimblyClick->sceneObject());
    ASSERT_TRUE(Idle());
  };
  tap(3);  // status 2
  EXPECT_EQ(NextToast(), "L(countryWar_praiseResultTips)2");
  ASSERT_TRUE(StepUntil([&] { return RowOf(3)->praiseSprite->atlasName() == "atlas_legion_1"; }, 300));
  EXPECT_EQ(R()->m_LeaveLikeCount, 1);
  tap(1);  // status 0, the last praise
  EXPECT_EQ(R()->m_LeaveLikeCount, 0);
  EXPECT_EQ(RowOf(1)->val->val2, C::kTotalLike);
  Step(10);
  for (int32_t rank : {1, 2, 3, 4}) {
    SCOPED_TRACE(rank);
    EXPECT_EQ(AtlasOf(RowOf(rank)->praiseSprite), "atlas_legion");
  }
  // The lobby's top list follows the same count.
  EXPECT_EQ(St().m_InitResp->leaveLikeCount, 0);
  R()->Invoke(R()->sceneObject(), "OnCloseBtnNimblyClick");
  ASSERT_TRUE(WaitFor(Lobby::kWindowName));
  EXPECT_EQ(TopRow(2)->val->rankPlayer->LeaveLikeCount, 0);
}

// An empty table of rank types: the window opens with no buttons and asks nothing.
TEST_F(CountryWarRankWindow, AnEmptyTableAsksNothing) {
  Serve(C::WarPhase::Running);
  ASSERT_TRUE(OpenLobby());
  ResTableContainer::Unload(CountryWarRankBtnTbl::kTable);
  L()->Invoke(L()->sceneObject(), "OnRankBtnNimblyClick");
  const bool opened = WaitFor(Rank::kWindowName);
  ResTableContainer::UnloadAll();  // the table comes back with the next use
  ASSERT_TRUE(opened);
  Step(10);
  EXPECT_TRUE(R()->rankBtnList->dataValues->empty());
  EXPECT_EQ(Sent("CountryWarRank"), 0u);
}

// ---- the lobby's top list through the rank rows' rules ----

class CountryWarSuperRank : public CountryWarLobbyTest {};

// An entry without a player, or with a player without a name, shows only its title and the
// "nobody" group; a player without a base record counts as nobody too.
TEST_F(CountryWarSuperRank, EntriesWithoutAPlayer) {
  auto r = C::SampleSituation(C::WarPhase::Running);
  r->ranks[0]->rankPlayer->playerBaseInfo->playerName.clear();
  r->ranks[1]->rankPlayer->playerBaseInfo.reset();
  r->leaveLikeCount = -3;
  ServeAlways(r);
  ASSERT_TRUE(OpenLobby());
  for (int32_t type : {1, 2, 4}) {
    SCOPED_TRACE(type);
    CountryWarSuperRankItem* row = TopRow(type);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->titleLabel), "L(countryWarRank_superTitle" + std::to_string(type) + ")");
    EXPECT_TRUE(Shown(row->nobodyGroup.get()));
    EXPECT_FALSE(Shown(row->playerGroup.get()));
    EXPECT_EQ(Text(row->nameLabel), "");
  }
  EXPECT_TRUE(Shown(TopRow(3)->playerGroup.get()));
  // No praise left (a negative count): refused before asking.
  TapOn(TopRow(3)->onBtnNimblyClick->sceneObject());
  EXPECT_EQ(NextToast(), "L(countryWar_praiseMax)");
  EXPECT_EQ(Sent("CountryWarLike"), 0u);
}

// ---- fight records ----

class CountryWarFightRecordWindow : public CountryWarWindowTest {};

// The rows in the server's order: the words of "PVP_resultBattle", the level or the unknown-enemy
// text, the attack and defence texts with the escaped enemy name, the losses; a text without "_"
// gives the whole text and nothing.
TEST_F(CountryWarFightRecordWindow, RowsFromTheRecords) {
  formats["level"] = "Lv.{0}";
  formats["countryWar_NPCUnknown"] = "??";
  formats["pvprecordattackdesp"] = "{0} you attacked {1}";
  formats["pvprecorddefenddesp"] = "{0} {1} attacked you";
  formats["countryWar_fightRecordSituationDesc"] = "lost {0}, they lost {1}";
  struct Case {
    const char* words;
    std::string win, lose;
  };
  const Case cases[] = {{"Won_Lost", "Won", "Lost"}, {"Outcome", "Outcome", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    formats["PVP_resultBattle"] = c.words;
    ASSERT_TRUE(OpenSub(CountryWarFightRecordNimblyUIManager::kWindowName));
    ASSERT_TRUE(Idle());
    auto* w = Window<CountryWarFightRecordNimblyUIManager>();
    ASSERT_TRUE(w && w->recordList && w->recordList->dataValues);
    ASSERT_EQ(w->recordList->dataValues->size(), 2u);
    std::vector<CountryWarFightRecordItem*> rows;
    for (const auto& rec : *w->recordList->dataValues)
      for (plat::SceneObject* o : w->recordList->items)
        if (auto* row = o->GetComponent<CountryWarFightRecordItem>(); row && row->val == rec) rows.push_back(row);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Text(rows[0]->resultLabel), c.win);
    EXPECT_EQ(Text(rows[0]->nameLabel), "Rival[\xE2\x80\x8B" "b]");
    EXPECT_EQ(Text(rows[0]->levelLabel), "Lv.28");
    EXPECT_EQ(Text(rows[0]->fightLabel), "12:30 you attacked Rival[\xE2\x80\x8B" "b]");
    EXPECT_EQ(Text(rows[0]->loseLabel), "lost 12, they lost 40");
    EXPECT_EQ(Text(rows[1]->resultLabel), c.lose);
    EXPECT_EQ(Text(rows[1]->levelLabel), "Lv.??");
    EXPECT_EQ(Text(rows[1]->fightLabel), "13:05 Garrison attacked you");
    w->Invoke(w->sceneObject(), "OnCloseBtnNimblyClick");
    ASSERT_TRUE(WaitFor(kPlain));
  }
  EXPECT_EQ(Sent("CountryWarFightRecord"), 2u);
}

// A refused list leaves the window unopened on the map; the next opening shows the rows.
TEST_F(CountryWarFightRecordWindow, ARefusalEndsTheOpeningOnTheWindowBefore) {
  ExpectRefusedSubOpeningGoesBack("CountryWarFightRecord", CountryWarFightRecordNimblyUIManager::kWindowName);
  ASSERT_TRUE(Idle());
  auto* w = Window<CountryWarFightRecordNimblyUIManager>();
  ASSERT_TRUE(w && w->recordList && w->recordList->dataValues);
  EXPECT_EQ(w->recordList->dataValues->size(), 2u);
}

// The result word follows the outcome, not the side: an attack lost and a defence won.
TEST_F(CountryWarFightRecordWindow, TheResultFollowsTheOutcome) {
  formats["PVP_resultBattle"] = "Won_Lost";
  game.Replace("CountryWarFightRecord", [](const sample::GameServer::Command&) {
    CountryWarFightRecordResp r;
    for (bool attack : {true, false}) {
      auto rec = std::make_shared<CountryWarFightRecord>();
      rec->isAttack = attack;
      rec->isWin = !attack;
      rec->enemyLevel = 5;
      r.fightRecords.push_back(rec);
    }
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_TRUE(OpenSub(CountryWarFightRecordNimblyUIManager::kWindowName));
  ASSERT_TRUE(Idle());
  auto* w = Window<CountryWarFightRecordNimblyUIManager>();
  ASSERT_TRUE(w && w->recordList && w->recordList->dataValues);
  std::vector<std::string> words;
  for (const auto& rec : *w->recordList->dataValues)
    for (plat::SceneObject* o : w->recordList->items)
      if (auto* row = o->GetComponent<CountryWarFightRecordItem>(); row && row->val == rec)
        words.push_back(Text(row->resultLabel));
  EXPECT_EQ(words, (std::vector<std::string>{"Lost", "Won"}));
}

}  // namespace
