// The melee arena's rows over their real assets: the daily chest (cells, click only when ready, the
// detail panel on press), the limit rows' texts, the ranking row with other players' texts
// escaped, a ranking entry's general, the season reward row's condition by grade, rank and range,
// the formation cell's marks and the equipment row's break effects.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "MeleeFixture.h"
#include "platform/engine/TypeRegistry.h"
#include "core/SceneUtils.h"
#include "platform/widgets/Panel.h"
#include "resources/ObjectCache.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/UI3DFX.h"

namespace {

// Binds hand-made records to row components and reads back the texts, sprites and active flags
// that result. Apart from the daily chest's, the tests get their row from Make, which opens the
// session if needed, caches the asset, places an object of it under the plain window and adds the
// component. The chest is taken from the main window's own layout, shown with this empty manager
// in place of the real one. The tests that loop over a table rebind one component, so a case also
// checks that nothing of the case before it stays behind.
class PlainMain : public UIManager {};

class MeleeRows : public MeleeTest {
 protected:
  static constexpr const char* kGroup = "MeleeRowsTest";

  // A row of the asset on the plain window, with the component added.
  template <class Row>
  Row* Make(const char* asset) {
    // Opens the session only when there is none, so a test that has already called Open can still
    // use Make.
    if (!Holder() && !Open()) return nullptr;
    if (Current() != kPlain) {
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
      if (!WaitFor(kPlain)) return nullptr;
    }
    // The cache reports through a callback, so frames are stepped until the flag is set;
    // CreateObject then asks the same cache for the asset and must come after.
    bool cached = false;
    ObjectCache::instance()->CacheAssets(false, kGroup, nullptr, [&cached] { cached = true; }, {asset});
    if (!StepUntil([&] { return cached; })) return nullptr;
    plat::SceneObject* o = ObjectCache::instance()->CreateObject(asset, true);
    // Parenting comes before AddComponent, so the component finds its object already in the
    // window's tree when it is added.
    LocalUtils::Utils::MakeRelation(o, Ctrl()->CurrentWindowObject(), true);
    return o->AddComponent<Row>();
  }
  static std::shared_ptr<NimblyRewardItem> Reward(const std::string& name, int32_t count) {
    auto r = std::make_shared<NimblyRewardItem>();
    r->itemName = name;
    r->count = count;
    return r;
  }
  // Reward i gets the count 100 * (i + 1), so two rewards are silver 100 and silver 200, and a
  // cell's text tells which reward it took.
  static std::shared_ptr<NimblyMeleePvpRewardItem> RewardRow(int32_t grade, int32_t rank, float start, float end, int rewards) {
    auto r = std::make_shared<NimblyMeleePvpRewardItem>();
    r->grade = grade;
    r->rank = rank;
    r->start = start;
    r->end = end;
    for (int i = 0; i < rewards; ++i) r->rewardItems.push_back(Reward("silver", 100 * (i + 1)));
    return r;
  }
};

TEST_F(MeleeRows, TheDailyChestShowsItsRewardsAndTakesAClickOnlyWhenReady) {
  // The main window's layout as a plain window: the row alone, without the window's own.
  ASSERT_TRUE(Open());
  // Registered under the window's own name, and before the window is shown, so that showing it
  // makes the empty manager.
  plat::TypeRegistry::Instance().Register<PlainMain>("MeleePvpNimblyUIManager");
  ASSERT_TRUE(ShowOverPlain("ui_win_meleepvp"));
  plat::SceneObject* chestObj = ui->Find("root/ui_win_meleepvp/dailyReward");
  ASSERT_NE(chestObj, nullptr);
  auto* chest = chestObj->AddComponent<NimblyMeleeDailyRewardProp>();
  EXPECT_FALSE(chest->detailPanel->sceneObject()->activeSelf()) << "hidden when made";
  // A click counts when today has reached need and the status is 1: 3 of 3 and 5 of 3 claim, 2 of
  // 3 does not, and status 2 refuses although 3 of 3 is reached.
  struct Case {
    const char* what;
    int32_t today, need, status, rewards;
    bool clicks;
  } const cases[] = {
      {"ready: two rewards", 3, 3, 1, 2, true},
      {"claimed", 3, 3, 2, 4, false},
      {"fights still to go", 2, 3, 1, 1, false},
      {"more than four rewards", 5, 3, 1, 6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto info = std::make_shared<NimblyMeleePvpInfo>();
    info->todayBattleCount = c.today;
    info->todayNeedCount = c.need;
    info->rewardStatus = c.status;
    const auto row = RewardRow(1, 0, 0, 0, c.rewards);
    std::vector<std::shared_ptr<NimblyMeleePvpRewardItem>> claimed;
    // The callback holds a reference to this pass's claimed list, so it must not outlive the pass;
    // the next pass binds a new one, and the binding after the loop passes an empty one.
    chest->NimblyBindValue(info, row, [&](const std::shared_ptr<NimblyMeleePvpRewardItem>& r) { claimed.push_back(r); });
    // With two rewards cells 0 and 1 are on and the rest off; with six, more than there are cells,
    // all are on and the surplus must do no harm.
    for (size_t i = 0; i < NimblyMeleeDailyRewardProp::kCells; ++i)
      EXPECT_EQ(chest->items[i]->sceneObject()->activeSelf(), static_cast<int>(i) < c.rewards) << "cell " << i;
    Step(4);
    ASSERT_TRUE(ui->Click("root/ui_win_meleepvp/dailyReward"));
    Step(2);
    EXPECT_EQ(claimed.size(), c.clicks ? 1u : 0u);
    // Compares pointers: the callback gets the very record that was bound, not a copy.
    if (c.clicks) { EXPECT_EQ(claimed[0], row); }
    // Pressing shows the detail panel whatever the state; releasing hides it.
    Step(4);
    ASSERT_TRUE(ui->Press("root/ui_win_meleepvp/dailyReward"));
    Step(1);
    EXPECT_TRUE(chest->detailPanel->sceneObject()->activeSelf());
    ui->Release();
    Step(1);
    EXPECT_FALSE(chest->detailPanel->sceneObject()->activeSelf());
  }
  chest->NimblyBindValue(nullptr, nullptr, nullptr);
  for (const auto& cell : chest->items) EXPECT_FALSE(cell->sceneObject()->activeSelf()) << "no row: no rewards";
}

TEST_F(MeleeRows, LimitRowsShowTheirDescriptionWithTheBarredGeneralsTitle) {
  auto* row = Make<NimblyMeleePvpLimitItem>(NimblyMeleeFormationLimitList::kRowAsset);
  ASSERT_NE(row, nullptr);
  // The two rows with an empty text come after filled ones on the same component, so they also
  // check that the old text is cleared and the icon switched off.
  struct Case {
    NimblylimitMode v;
    std::string text;
    bool icon;
  } const cases[] = {
      {{11, "wujiang_zhaoyun"}, "Zhao Yun is barred", true},
      {{3, "2"}, "Wu generals are barred", true},
      {{12, "x"}, "", false},
      {{0, ""}, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.v.limitId);
    row->NimblyValue(c.v);
    EXPECT_EQ(row->limit->text(), c.text);
    EXPECT_EQ(row->icon->sceneObject()->activeSelf(), c.icon);
  }
}

TEST_F(MeleeRows, TheRankingRowEscapesOtherPlayersTexts) {
  auto* row = Make<NimblyMeleePvpRankItem>(NimblyMeleePvpRankList::kRowAsset);
  ASSERT_NE(row, nullptr);
  auto rank = std::make_shared<NimblyMeleeRank>();
  rank->playerInfo = std::make_shared<NimblyMeleePVPPlayerInfo>();
  auto& p = *rank->playerInfo;
  p.rank = 4, p.score = 1234, p.winCount = 56, p.grade = 3, p.zone = "[ff0000]S9";
  // Only playerInfo is made above; playerBaseInfo is written straight away, so a new player info
  // must already carry one.
  p.playerBaseInfo->playerName = "Rival[-]";
  p.playerBaseInfo->headTexture = "guanyu";
  row->NimblyValue(rank);
  EXPECT_EQ(row->rank->text(), "No.4");
  // The brackets around the zone are the row's own and stay as they are; zone and name are escaped
  // separately, or "[ff0000]" would colour the text after it.
  EXPECT_EQ(row->playerName->text(), "[" + EscapeMarkup("[ff0000]S9") + "] " + EscapeMarkup("Rival[-]"));
  EXPECT_EQ(row->score->text(), "score 1234");
  EXPECT_EQ(row->winCount->text(), "wins 56");
  EXPECT_EQ(row->head->spriteName(), "head_guanyu");
  EXPECT_EQ(row->icon->spriteName(), "ui_melee_grade3");
}

TEST_F(MeleeRows, ARankingEntryShowsTheLevelOnlyOfAnOwnedGeneral) {
  auto* cell = Make<NimblyMeleePvpRankFormationItem>(NimblyMeleePVPWuJiangDetaiList::kRowAsset);
  ASSERT_NE(cell, nullptr);
  // The level is 42 in both passes, so only isWuJiang can decide whether its label shows.
  for (bool owned : {true, false}) {
    SCOPED_TRACE(owned);
    auto g = std::make_shared<WuJiangBase>();
    g->name = "wujiang_zhaoyun";
    g->level = 42;
    g->star = 3;
    g->isWuJiang = owned;
    cell->NimblyDoBindValue(g);
    EXPECT_EQ(cell->wuJiangName->text(), "Zhao Yun");
    EXPECT_EQ(cell->level->sceneObject()->activeSelf(), owned);
    EXPECT_TRUE(StepUntil([cell] { return cell->starRoot->children().size() == 3u; })) << "three stars";
  }
}

// (grade, rank, start, end) of a row, the player's highest grade 5 -> the condition text; a row
// above the highest grade or without a condition leaves the text it had.
TEST_F(MeleeRows, TheSeasonRewardRowTellsItsConditionAndCopiesItsRewards) {
  auto* row = Make<NimblyMeleePvpRankRewardProp>(NimblyMeleePvpRewardList::kRowAsset);
  ASSERT_NE(row, nullptr);
  // Set before binding, because the condition is judged against it: grade 3 clears the text, grade
  // 6 leaves it alone.
  row->NimblyMaxGrade = 5;
  // Ordered comparisons with NaN are false, so a check such as start <= 0 alone would let this
  // bound through.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    int32_t grade, rank;
    float start, end;
    std::string text;
  } const cases[] = {
      {"an exact rank", 5, 1, 0, 0, "rank 1"},
      {"a rank within a range", 5, 2, 0, 30, "rank 2 within 30"},
      {"a range", 5, 0, 10, 20, "within (10, 20]"},
      {"a lower grade", 3, 1, 0, 0, ""},
      {"a negative grade", -1, 0, 10, 20, ""},
      {"a range without bounds leaves the text", 5, 0, 0, 20, "kept"},
      {"a NaN bound leaves the text", 5, 0, nan, 20, "kept"},
      {"above the highest grade leaves the text", 6, 1, 0, 0, "kept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reset before each binding, so that a text left alone ("kept") can be told from one that was
    // cleared ("").
    row->score->SetText("kept");
    const auto r = RewardRow(c.grade, c.rank, c.start, c.end, 6);
    row->NimblyValue(r);
    EXPECT_EQ(row->score->text(), c.text);
    // The grade's icon does not depend on the highest grade: grade 6 keeps its old text yet shows
    // ui_melee_grade6, while -1 shows no sprite.
    EXPECT_EQ(row->grade->spriteName(), c.grade >= 1 && c.grade <= 7 ? "ui_melee_grade" + std::to_string(c.grade) : "");
    EXPECT_FALSE(row->myOfficialHint->activeSelf());
  }
  // Four cells take copies of the first four rewards; a short row leaves the rest empty.
  const auto r = RewardRow(5, 1, 0, 0, 2);
  // The loop's rows carried six rewards and this one has two, so a null third cell shows that
  // rebinding empties cells as well as filling them.
  row->NimblyValue(r);
  EXPECT_EQ(row->items[0]->itemName, "silver");
  EXPECT_FALSE(row->items[0]->isNull);
  EXPECT_TRUE(row->items[2]->isNull);
  r->rewardItems[0]->count = 999;  // a copy: the server's row may change without touching the cell
  EXPECT_EQ(row->items[0]->count->text(), "x100");
}

TEST_F(MeleeRows, TheFormationCellMarksTheBarredAndThePlaceholderNeither) {
  auto* cell = Make<NimblyMeleePVPFormationWuJiangItem>(MeleePVPFormationWuJiangList::kRowAsset);
  ASSERT_NE(cell, nullptr);
  // Any of locked, selected or barred brings the cover, but only barred brings the marker. The
  // placeholder is both locked and barred and still shows neither, as its empty name outweighs the
  // flags.
  struct Case {
    const char* what;
    std::string name;
    bool lock, selected, limit;
    bool cover, marker;
  } const cases[] = {
      {"free", "wujiang_sample_0", false, false, false, false, false},
      {"selected", "wujiang_sample_0", false, true, false, true, false},
      {"barred", "wujiang_sample_0", false, false, true, true, true},
      {"locked", "wujiang_sample_0", true, false, false, true, false},
      {"a placeholder", "", true, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The record has three layers, each made by hand: isLock and isSelected sit on the outer one,
    // isLimit on the middle one and the name on the innermost.
    auto e = std::make_shared<FormationWuJiangExt<NimblyMeleePVPWuJiangEx>>();
    e->wuJiangEx = std::make_shared<NimblyMeleePVPWuJiangEx>();
    e->wuJiangEx->wuJiang = std::make_shared<WuJiangBase>();
    e->wuJiangEx->wuJiang->name = c.name;
    e->wuJiangEx->isLimit = c.limit;
    e->isLock = c.lock;
    e->isSelected = c.selected;
    cell->NimblyValue(e);
    EXPECT_EQ(cell->cover->activeSelf(), c.cover);
    EXPECT_EQ(cell->Limited->activeSelf(), c.marker);
  }
}

TEST_F(MeleeRows, TheEquipmentRowMarksTheTeamAndPlaysTheBreakEffect) {
  auto* row = Make<NimblyMeleePVPWuJiangDetailItem>(NimblyMeleePVPWuJiangDetaiList::kRowAsset);
  ASSERT_NE(row, nullptr);
  // The team's names, set before binding because the row marks a general whose name is among them.
  row->wuJiangs = {"wujiang_sample_1"};
  // Break levels 12 and 13 lie on two sides of a step, giving effects 3 and 4; level 0 plays none.
  struct Case {
    int32_t breakLevel;
    std::string fx;
  } const cases[] = {{12, "fx_ui_touxiang_jj_3"}, {13, "fx_ui_touxiang_jj_4"}, {0, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.breakLevel);
    auto g = std::make_shared<WuJiangBase>();
    g->name = "wujiang_sample_1";
    g->breakLevel = c.breakLevel;
    // Even a general flagged as locked leaves lockObj hidden in this row.
    g->isLocked = true;
    row->NimblyValue(g);
    EXPECT_TRUE(row->yishangzhen->activeSelf());
    EXPECT_FALSE(row->lockObj->activeSelf());
    // Stopping the effect and clearing its name makes sure the name read below was set by this
    // pass; otherwise level 0 could still show the effect of level 13.
    row->fx->Stop();
    row->fx->fxName.clear();
    row->NimblyPlayFx();
    EXPECT_EQ(row->fx->fxName, c.fx);
  }
  // The mark is still on from the loop, so a general outside the team must switch it off.
  auto other = std::make_shared<WuJiangBase>();
  other->name = "wujiang_sample_2";
  row->NimblyValue(other);
  EXPECT_FALSE(row->yishangzhen->activeSelf());
}

}  // namespace
