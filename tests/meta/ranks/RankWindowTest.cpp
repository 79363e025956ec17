// The rank window opened from the main window against the sample leader boards: the tabs of the
// table "rank" and the arena's unlock level, one board request per new tab, the places and the
// own place of each kind of board, the player details fetched once per board load, the arena's
// formations once per window; and the rank records as the game server encodes them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "RanksFixture.h"
#include "StoreTables.h"
#include "core/Format.h"
#include "meta/ranks/donaterankNimblyUIManager.h"
#include "meta/ranks/rankNimblyUIManager.h"
#include "records/ChallengeRequests.h"
#include "records/SessionCore.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"

namespace {

using W = rankNimblyUIManager;

class RankWindow : public RanksTest {
 protected:
  // Opens the window from the main window's rank entry, the arena's tab unlocked or not; true
  // once the first board has been drawn.
  bool Open(bool arenaOpen = false, const std::function<void()>& beforeTap = nullptr) {
    if (Current() != "ui_win_main" && !(Holder() ? ShowMain() : OpenMain())) return false;
    if (beforeTap) beforeTap();
    Holder()->NimblySysInfo()->unlockWangZheLevel = Holder()->NimblyPlayerInfo()->Level + (arenaOpen ? 0 : 1);
    if (!Tap("entries/Rank")) return false;
    return StepUntil([this] { return Current() == W::kWindowName && Settled() && Win<W>() && Win<W>()->myResp; });
  }
  std::vector<NimblyRankBtnItemProp*> Tabs() const { return RowsOf<NimblyRankBtnItemProp>(Win<W>()->rankBtnList.get()); }
  std::vector<NimblyRankItem*> Places() const { return RowsOf<NimblyRankItem>(Win<W>()->rankList.get()); }
  // The tab list's values (its rows in use are the visible ones only).
  std::vector<int32_t> TabIds() const {
    const auto& shown = Win<W>()->rankBtnList->dataValues;
    return shown ? *shown : std::vector<int32_t>{};
  }
  NimblyRankItem* Place(int32_t rank) const {
    for (NimblyRankItem* r : Places())
      if (r->val && r->val->rank == rank) return r;
    return nullptr;
  }
  // Taps the tab of the type; with a board to wait for, true once that board has been drawn.
  bool ChooseTab(int32_t type, bool awaitBoard = true) {
    const auto before = Win<W>()->myResp;
    for (NimblyRankBtnItemProp* t : Tabs())
      if (t->val == type) {
        if (!TapRow(t)) return false;
        return !awaitBoard || StepUntil([&] { return Win<W>()->myResp != before && Settled(); });
      }
    return false;
  }
  std::string Shown(const plat::LiveRef<plat::ui::Label>& l) const {
    return l.get() && l->sceneObject()->activeSelf() ? l->text() : "(hidden)";
  }
};

// Opening with type 6 asks for that board once with 50 places; the tabs are the table's rows, the
// arena's only from its unlock level; choosing the checked tab again sends nothing, another tab
// asks for its own board.
TEST_F(RankWindow, OpeningAsksForTheFirstBoardOnceAndTheTabsFollowTheTableAndTheUnlockLevel) {
  for (bool arenaOpen : {false, true}) {
    SCOPED_TRACE(arenaOpen);
    game.ClearLog();
    ASSERT_TRUE(Open(arenaOpen));
    auto asked = Requests<NimblyRankReq>("LoadLadder");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->rankType, 6);
    EXPECT_EQ(asked[0]->count, 50);
    std::vector<int32_t> tabs = {1, 2, 3, 4, 5, 6, 7, 10, 13, 14, 15};
    if (!arenaOpen) std::erase(tabs, 3);
    EXPECT_EQ(TabIds(), tabs);
    for (NimblyRankBtnItemProp* t : Tabs()) {
      EXPECT_EQ(t->isChecked, t->val == 6) << t->val;
      EXPECT_EQ(t->title->color, t->val == 6 ? NimblyRankBtnItemProp::kChecked : NimblyRankBtnItemProp::kUnchecked);
      EXPECT_EQ(t->icon->sceneObject()->localPosition().x, t->val == 7 ? -103.0f : -100.0f) << t->val;
    }
    EXPECT_EQ(Tabs()[0]->title->text(), "Ladder");
    ASSERT_TRUE(ChooseTab(6, false));
    ASSERT_TRUE(ChooseTab(5));
    asked = Requests<NimblyRankReq>("LoadLadder");
    ASSERT_EQ(asked.size(), 2u) << "the checked tab asked again";
    EXPECT_EQ(asked[1]->rankType, 5);
    ASSERT_TRUE(BackTo("ui_win_main"));
  }
}

// What each kind of board shows: places 1-3 as medals, the heads of the three kinds, the board's
// value format (none on the level board), and the own place: a number, or the not-ranked marker
// with an empty place, and on the legion board its own captions without the marker.
TEST_F(RankWindow, EachBoardShowsItsPlacesValuesAndTheOwnPlace) {
  ASSERT_TRUE(Open());
  W* w = Win<W>();
  // The fight board, as opened.
  ASSERT_TRUE(StepUntil([&] { return Place(1) && Place(1)->head->spriteName() == "ui_skill_rende"; }));
  for (int32_t rank : {1, 2, 3}) {
    NimblyRankItem* r = Place(rank);
    for (int32_t m = 0; m < 3; ++m) EXPECT_EQ(r->medals[m]->sceneObject()->activeSelf(), m == rank - 1) << rank;
    EXPECT_FALSE(r->rank->sceneObject()->activeSelf());
  }
  NimblyRankItem* fourth = Place(4);
  ASSERT_TRUE(fourth);
  EXPECT_EQ(Shown(fourth->rank), "4");
  EXPECT_EQ(fourth->name->text(), "Ranked 4");
  EXPECT_EQ(fourth->level->text(), NimblyStarHelper::NimblyLevelFormat(76));
  EXPECT_EQ(fourth->value->text(), StringFormatArgs(L("rankformat_6"), fourth->val->val));
  EXPECT_EQ(Place(2)->head->spriteName(), NimblyDropHelper::NimblyDropIconKey("head_guanyu"));
  EXPECT_EQ(Place(3)->head->spriteName(), NimblyRankItem::kDefaultHead);

  const std::string myVal = std::to_string(sample::RanksContent::kMyVal);
  const struct {
    int32_t type, mine;  // mine: the own place the server is set to, 0 for its default
    std::string caption, place, value, firstValue;
    bool marker;
  } cases[] = {
      {5, 0, L("pvp_myRank"), "12", StringFormatArgs(L("rankmyval_5"), myVal), "", false},
      {7, 0, L("pvp_myRank"), "", StringFormatArgs(L("rankmyval_7"), myVal), "*", true},
      {10, 0, L("rank_myArmyRank"), "4", "", "", false},
      {6, 0, L("pvp_myRank"), "12", StringFormatArgs(L("rankmyval_6"), myVal), "*", false},
      {10, -1, L("rank_unAddRank"), "", "", "", false},
  };
  for (const auto& b : cases) {
    SCOPED_TRACE(b.type);
    if (b.mine) boards.SetMyRank(b.type, b.mine);
    ASSERT_TRUE(ChooseTab(b.type));
    EXPECT_EQ(Requests<NimblyRankReq>("LoadLadder").back()->rankType, b.type);
    EXPECT_EQ(Shown(w->myArmyRank), b.caption);
    EXPECT_EQ(w->myRank->text(), b.place);
    EXPECT_EQ(w->myVal->text(), b.value);
    EXPECT_EQ(w->unRank->activeSelf(), b.marker);
    ASSERT_TRUE(Place(4));
    EXPECT_EQ(Place(4)->value->text(), b.firstValue == "*" ? StringFormatArgs(L("rankformat_" + std::to_string(b.type)),
                                                                              Place(4)->val->val)
                                                           : b.firstValue);
    EXPECT_EQ(Win<W>()->rankList->dataValues->size(), 50u);
  }
}

// A tapped place's details are fetched once per board load: a second tap opens them at once, a
// reloaded board asks again. The details open over the hidden windows and the rank window hides.
// The legion board's places and a place without an id take no tap.
TEST_F(RankWindow, APlacesDetailsAreFetchedOncePerBoardLoad) {
  ASSERT_TRUE(Open());
  auto tapAndOpen = [&](int32_t rank) {
    return TapRow(Place(rank)) && StepUntil([&] { return Current() == "ui_win_playerdetail" && Settled(); });
  };
  ASSERT_TRUE(tapAndOpen(4));
  EXPECT_EQ(Sent("RankPlayerDetail"), 1u);
  const auto asked = Requests<NimblyRankPlayerDetailReq>("RankPlayerDetail").back();
  EXPECT_EQ(asked->rankType, 6);
  EXPECT_EQ(asked->playerId, "rank-6-4");
  EXPECT_FALSE(ui->Find("root/ui_win_rank")->activeSelf());
  ASSERT_TRUE(BackTo(W::kWindowName));
  const auto fetched = Place(4)->val->playerBaseInfo;
  EXPECT_EQ(fetched->wuJiangs.size(), 3u);
  EXPECT_EQ(fetched->armyName, "Tigers");
  EXPECT_EQ(fetched->wiseskillDatas.size(), 1u);
  ASSERT_TRUE(tapAndOpen(4));
  EXPECT_EQ(Sent("RankPlayerDetail"), 1u) << "asked again for fetched details";
  ASSERT_TRUE(BackTo(W::kWindowName));

  // The legion board's places and an empty id take no tap; the next tap is the only one asked.
  ASSERT_TRUE(ChooseTab(10));
  EXPECT_TRUE(TapRow(Place(5)));
  ASSERT_TRUE(ChooseTab(6));
  Place(6)->val->playerBaseInfo->playerID.clear();
  EXPECT_TRUE(TapRow(Place(6)));
  ASSERT_TRUE(tapAndOpen(4));
  EXPECT_EQ(Sent("RankPlayerDetail"), 2u);
  EXPECT_EQ(Requests<NimblyRankPlayerDetailReq>("RankPlayerDetail").back()->playerId, "rank-6-4");
}

// On the best-of-three arena's board a player's formations are fetched once for the window's
// life and shown on top.
TEST_F(RankWindow, TheArenaBoardFetchesAPlayersFormationsOnce) {
  ASSERT_TRUE(Open(true));
  ASSERT_TRUE(ChooseTab(3));
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(TapRow(Place(1)));
    ASSERT_TRUE(StepUntil([&] { return Current() == W::kArenaWindow && Settled(); }));
    EXPECT_EQ(Sent("WangZheRankPlayerDetail"), 1u);
    ASSERT_TRUE(BackTo(W::kWindowName));
  }
  ASSERT_EQ(Win<W>()->players.count("wz-1"), 1u);
  EXPECT_EQ(Win<W>()->players["wz-1"]->nickName, sample::WangZheContent::SampleOpponents().at(0)->nickName);
  EXPECT_EQ(Sent("RankPlayerDetail"), 0u);
}

// Tables and boards with gaps: tab rows whose id is no number or without an icon are left out; a
// place below 1 shows neither medal nor number, a head naming no skill row the default head, and
// a place without an id takes no tap. A repeated id leaves the store no row by key: no tab shows,
// and the first board still loads.
TEST_F(RankWindow, GapsInTheTableAndTheBoardAreLeftOutOrDrawnPlain) {
  StoreTables tables;
  const std::vector<std::vector<std::string>> rows = {{"6", "Fight", "atlas_task", "ui_rank_fight"},
                                                      {"six", "Bad", "atlas_task", "ui_rank_fight"},
                                                      {"5", "No icon", "atlas_task", ""},
                                                      {" 7", "Kills", "atlas_task", "ui_rank_kill"}};
  auto board = std::make_shared<NimblyRankResp>();
  for (int32_t rank : {0, -2, 2}) {
    auto p = std::make_shared<NimblyRankPlayerInfo>();
    p->rank = rank;
    p->val = -5;
    p->playerBaseInfo->playerName = "place " + std::to_string(rank);
    p->playerBaseInfo->headTexture = rank == 0 ? "ui_skill_nosuchskill" : "";
    board->infos.push_back(p);
  }
  board->myRank = -1;
  game.Replace("LoadLadder", [board](const sample::GameServer::Command&) { return sample::GameServer::Answer::Ok(*board); });
  ASSERT_TRUE(Open(false, [&] { tables.Put("rank", {"id", "title", "atlas", "icon"}, rows); }));
  EXPECT_EQ(TabIds(), (std::vector<int32_t>{6, 7}));
  ASSERT_EQ(Tabs().size(), 2u);
  EXPECT_EQ(Tabs()[1]->title->text(), "Kills");
  ASSERT_TRUE(StepUntil([&] { return Place(0) && Place(0)->head->spriteName() == NimblyRankItem::kDefaultHead; }));
  for (int32_t rank : {0, -2}) {
    NimblyRankItem* r = Place(rank);
    for (const auto& m : r->medals) EXPECT_FALSE(m->sceneObject()->activeSelf()) << rank;
    EXPECT_EQ(r->rank->text(), "");
    EXPECT_EQ(r->name->text(), "place " + std::to_string(rank));
    EXPECT_EQ(r->value->text(), StringFormatArgs(L("rankformat_6"), -5));
  }
  EXPECT_TRUE(TapRow(Place(0)));  // no id
  ASSERT_TRUE(BackTo("ui_win_main"));
  EXPECT_EQ(Sent("RankPlayerDetail"), 0u);

  auto repeated = rows;
  repeated.push_back({"6", "Again", "atlas_task", "ui_rank_fight"});
  game.ClearLog();
  ASSERT_TRUE(Open(false, [&] { tables.Put("rank", {"id", "title", "atlas", "icon"}, repeated); }));
  EXPECT_TRUE(TabIds().empty());
  EXPECT_EQ(Sent("LoadLadder"), 1u);
  game.Replace("LoadLadder", nullptr);
  tables.Clear();
  ResTableContainer::UnloadAll();
}

// The rank records as the game server encodes them: the tags, and 64-bit values beyond 32 bits.
TEST(RankRecords, TheRecordsReadTheServersTags) {
  const plat::Bytes ladder = {0x10, 0x0C, 0x18, 0x80, 0x80, 0x80, 0x80, 0x80, 0x20};  // myRank 12, myVal 2^40
  auto resp = plat::proto::Decode<NimblyRankResp>(ladder);
  ASSERT_TRUE(resp);
  EXPECT_EQ(resp->myRank, 12);
  EXPECT_EQ(resp->myVal, int64_t{1} << 40);
  const plat::Bytes place = {0x10, 0x03, 0x18, 0x80, 0x80, 0x80, 0x80, 0x10};  // rank 3, val 2^32
  auto info = plat::proto::Decode<NimblyRankPlayerInfo>(place);
  ASSERT_TRUE(info);
  EXPECT_EQ(info->rank, 3);
  EXPECT_EQ(info->val, int64_t{1} << 32);
  EXPECT_TRUE(info->playerBaseInfo);

  NimblyRankReq req;
  req.rankType = 6;
  req.count = 50;
  EXPECT_EQ(plat::proto::Encode(req), (plat::Bytes{0x08, 6, 0x10, 50}));
  NimblyRankPlayerDetailReq detail;
  detail.rankType = 3;
  detail.playerId = "ab";
  EXPECT_EQ(plat::proto::Encode(detail), (plat::Bytes{0x08, 3, 0x12, 2, 'a', 'b'}));
  NimblySingleRankReq single;
  single.count = 30;
  EXPECT_EQ(plat::proto::Encode(single), (plat::Bytes{0x08, 30}));
  const plat::Bytes details = {0x12, 0x01, 'T'};  // armyName
  auto d = plat::proto::Decode<NimblyRankPlayerDetailResp>(details);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->armyName, "T");
}

}  // namespace
