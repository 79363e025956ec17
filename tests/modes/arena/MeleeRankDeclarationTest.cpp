// The melee arena's rank and season-reward windows with what the main window hands them, and the
// declaration window against the sample server: the header of either season, the last season's tab,
// a row's detail or its toast, the re-show action once on return; the reward rows with the grades;
// the declaration's length in UTF-16 units, the masked forbidden words, the hint of an empty
// declaration, and closing without a change.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MeleeFixture.h"
#include "core/BoxedAction.h"
#include "core/SysDelegate.h"
#include "modes/arena/MeleePvpRankWindows.h"
#include "modes/arena/MeleedecNimblyUIManager.h"
#include "records/SessionCore.h"

namespace {

using RankW = MeleePvpRankNimblyUIManager;
using RewardW = MeleePvpRankRewardNimblyUIManager;
using DecW = MeleedecNimblyUIManager;

// Builds one ranking row whose name, ID and score derive from its rank, so rank 2 gives "Rival 2"
// with score 2998. withGenerals decides whether the player has one general or none, which in turn
// decides what a tap on the row does. The public summary is filled without being created here,
// because a new player record already holds one.
std::shared_ptr<NimblyMeleeRank> Ranked(int32_t rank, bool withGenerals) {
  auto r = std::make_shared<NimblyMeleeRank>();
  r->playerInfo = std::make_shared<NimblyMeleePVPPlayerInfo>();
  r->playerInfo->rank = rank;
  r->playerInfo->score = 3000 - rank;
  r->playerInfo->zone = "S1";
  r->playerInfo->playerBaseInfo->playerName = "Rival " + std::to_string(rank);
  r->playerInfo->playerBaseInfo->playerID = "rival-" + std::to_string(rank);
  if (withGenerals) {
    auto g = std::make_shared<NimblyPlayerWuJiangInfo>();
    g->wuJiangName = "guanyu";
    g->star = 3;
    g->level = 40;
    r->playerInfo->playerBaseInfo->wuJiangs.push_back(g);
  }
  return r;
}

class MeleeRankWindows : public MeleeTest {
 protected:
  void SetUp() override {
    MeleeTest::SetUp();
    // The range text in the header is built from this format: the state's percent of 12.5 is
    // expected as "top 12.5%".
    formats["MeleePvprange"] = "top {0}%";
  }
  // Opens the rank window over the plain one with the five values it takes by position, then steps
  // until its list has data. Returns null when the window or its list is missing or the ranking
  // never loads, so callers assert on the result before using it.
  RankW* OpenRank(std::vector<std::shared_ptr<NimblyMeleeRank>> now, std::shared_ptr<NimblyMeleeLastSeasonInfo> last,
                  std::vector<std::shared_ptr<NimblyMeleeRank>> lastRows) {
    state = std::make_shared<NimblyMeleePvpInfo>();
    state->grade = 4, state->score = 1500, state->totalWinCount = 21, state->rank = 33, state->percent = 12.5f;
    plat::ValueArray n, l;
    for (auto& r : now) n.emplace_back(r);
    for (auto& r : lastRows) l.emplace_back(r);
    // A missing last-season result still takes its place as an empty value; leaving it out would
    // shift the last season's rows and the re-show action by one.
    plat::ValueArray pars{plat::Value(std::move(n)), plat::Value(state),
                          last ? plat::Value(last) : plat::Value(), plat::Value(std::move(l)),
                          BoxedAction::Make([this] { ++reshows; })};
    if (!ShowOverPlain(RankW::kWindowName, std::move(pars))) return nullptr;
    RankW* w = Window<RankW>();
    if (!w || !w->rankList) {
      ADD_FAILURE() << "no rank window or list";
      return nullptr;
    }
    // The window can be current before its list is filled, so the rows are waited for. On a
    // timeout the message tells whether the window kept the values handed to it.
    if (!StepUntil([w] { return w->rankList->NimblyData().has_value(); })) {
      ADD_FAILURE() << "the ranking was not loaded: " << w->nowRecordPlayers.size() << " rows kept, state "
                    << (w->nowPlayerInfo ? "kept" : "missing");
      return nullptr;
    }
    return w;
  }
  static std::string RPath(const std::string& rel) { return std::string("root/") + RankW::kWindowName + "/window/" + rel; }
  std::string Header(const std::string& n) const { return ui->LabelText(RPath("header/" + n)); }
  // Gives 0 both for an empty list and for one that has no data yet.
  size_t Rows(RankW* w) const { return w->rankList->NimblyData() ? w->rankList->NimblyData()->size() : 0; }

  std::shared_ptr<NimblyMeleePvpInfo> state;
  // Counts the runs of the re-show action. OpenRank does not reset it, so the count adds up over
  // the windows opened in one test.
  int reshows = 0;
};

// The tab depends on the last season's rows alone: the first case has a result but no rows, so the
// tab stays hidden and page 1 keeps No.33 with both current rows. With rows but no result, the row
// is listed under an empty header.
TEST_F(MeleeRankWindows, TheHeaderAndTabsFollowEitherSeason) {
  struct Case {
    const char* what;
    bool lastRows, lastResult;
    bool tabShown;
    std::string tab1Rank;  // after choosing tab 1
    size_t tab1Rows;
  } const cases[] = {
      {"no last-season ranking: tab 1 keeps the current season", false, true, false, "No.33", 2},
      {"a last-season ranking without a result: empty texts", true, false, true, "", 1},
      {"a last-season ranking with a result", true, true, true, "No.7", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::shared_ptr<NimblyMeleeLastSeasonInfo> last;
    if (c.lastResult) {
      last = std::make_shared<NimblyMeleeLastSeasonInfo>();
      last->rank = 7, last->score = 800, last->grade = 2, last->totalWinCount = 9, last->percent = 40;
    }
    std::vector<std::shared_ptr<NimblyMeleeRank>> lastRows;
    if (c.lastRows) lastRows.push_back(Ranked(1, true));
    RankW* w = OpenRank({Ranked(1, true), Ranked(2, false)}, last, lastRows);
    ASSERT_NE(w, nullptr);
    // The name comes from the session's player, not from the season state handed to the window.
    EXPECT_EQ(Header("playerName"), Holder()->playerInfo->nickName);
    EXPECT_EQ(Header("score"), "score 1500");
    EXPECT_EQ(Header("winCount"), "wins 21");
    EXPECT_EQ(Header("rank"), "No.33");
    EXPECT_EQ(Header("range"), "top 12.5%");
    EXPECT_EQ(w->meleeIcon->spriteName(), "ui_melee_grade4");
    EXPECT_EQ(Rows(w), 2u);
    EXPECT_EQ(w->lastSeasonObj->activeSelf(), c.tabShown);
    // The page is switched by a direct call, which also covers the case where the tab is hidden
    // and could not be tapped.
    w->NimblyDoOnPageShow(1);
    EXPECT_EQ(Header("rank"), c.tab1Rank);
    EXPECT_EQ(Rows(w), c.tab1Rows);
    // Hidden only in the second case, where the last season has rows but no result; the first case
    // still shows the current season's score.
    EXPECT_EQ(w->score->sceneObject()->activeSelf(), c.lastResult || !c.lastRows);
    if (c.lastRows && c.lastResult) {
      EXPECT_EQ(Header("score"), "score 800");
      EXPECT_EQ(w->meleeIcon->spriteName(), "ui_melee_grade2");
    }
    // Going back must restore the current season in full, including the score object that the
    // second case has just hidden.
    w->NimblyDoOnPageShow(0);
    EXPECT_EQ(Header("rank"), "No.33");
    EXPECT_TRUE(w->score->sceneObject()->activeSelf());
    // Each case ends on the plain window, so that the next one opens a new rank window with its
    // own values.
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

TEST_F(MeleeRankWindows, ARowOpensThePlayersDetailOrOnlyToastsAndTheReturnReshowsOnce) {
  RankW* w = OpenRank({Ranked(1, false), Ranked(2, true)}, nullptr, {});
  ASSERT_NE(w, nullptr);
  // List data does not mean that the row objects stand already, and the taps below need them.
  ASSERT_TRUE(StepUntil([w] { return w->rankList->NimblyItems().size() >= 2; }));
  // Finds a row object by the rank of the record bound to it, not by its place in the list; null
  // when no row shows that rank.
  auto rowOf = [w](int32_t rank) -> plat::SceneObject* {
    for (plat::SceneObject* o : w->rankList->NimblyItems()) {
      auto* r = o->GetComponent<NimblyMeleePvpRankItem>();
      if (r && r->NimblyValue() && r->NimblyValue()->playerInfo->rank == rank) return o;
    }
    return nullptr;
  };
  // Drops earlier toasts, so the one read next can only come from the tap. Rank 1 has no generals,
  // hence the toast and no change of window.
  ClearToast();
  TapObject(rowOf(1));
  EXPECT_EQ(NextToast(), "L(meleerank_formationdetail)");
  EXPECT_EQ(Current(), RankW::kWindowName);
  TapObject(rowOf(2));
  ASSERT_TRUE(WaitFor(RankW::kDetailWindow));
  // Opening the detail must not run the action yet; it is due when the rank window comes back.
  EXPECT_EQ(reshows, 0);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(RankW::kWindowName));
  EXPECT_EQ(reshows, 1) << "the re-show action once on return";
}

TEST_F(MeleeRankWindows, TheRewardWindowListsEveryRowWithTheGrades) {
  plat::ValueArray rows;
  // Both rows of grade 5 get rank 1 and the others rank 0, so the first row's text can be checked
  // as "rank 1".
  for (int32_t g : {5, 5, 3, 1}) {
    auto r = std::make_shared<NimblyMeleePvpRewardItem>();
    r->grade = g;
    r->rank = g == 5 ? 1 : 0;
    rows.emplace_back(r);
  }
  // The values are the rows, then grade 3, then the highest grade 5. The list keeps both grades,
  // and the highest one must also reach each row's own script, as checked on the first.
  ASSERT_TRUE(ShowOverPlain(RewardW::kWindowName, plat::ValueArray{plat::Value(rows), plat::Value(int32_t{3}), plat::Value(int32_t{5})}));
  RewardW* w = Window<RewardW>();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->rewardList->NimblyData());
  EXPECT_EQ(w->rewardList->NimblyData()->size(), 4u) << "every row in order";
  EXPECT_EQ(w->rewardList->NimblyGrade, 3);
  EXPECT_EQ(w->rewardList->NimblyMaxGrade, 5);
  auto* first = w->rewardList->NimblyItems().at(0)->GetComponent<NimblyMeleePvpRankRewardProp>();
  EXPECT_EQ(first->NimblyMaxGrade, 5);
  EXPECT_EQ(first->score->text(), "rank 1");
}

// ---- the declaration ----

class MeleeDeclaration : public MeleeTest {
 protected:
  // Opens the declaration window on a new state holding the given text, opening the session first
  // if there is none. It clears the updates but not the warnings, so a test that checks warnings
  // after an earlier step clears them itself.
  DecW* OpenDec(const std::string& declaration) {
    if (!Holder() && !Open()) return nullptr;
    // Keeps only the content of a warning, the second argument, for the tests to compare.
    SysDelegate::showWarning = [this](const std::string&, const std::string& content, const std::string&,
                                      SysDelegate::Action, bool) { warnings.push_back(content); };
    state = std::make_shared<NimblyMeleePvpInfo>();
    state->declaration = declaration;
    // A value the window has no reason to touch: finding 77 in the record handed back shows that
    // the rest of the state was carried over.
    state->score = 77;
    updated.clear();
    if (!ShowOverPlain(DecW::kWindowName,
                       plat::ValueArray{plat::Value(state), BoxedRecordAction<NimblyMeleePvpInfo>::Make(
                                                                [this](const std::shared_ptr<NimblyMeleePvpInfo>& s) {
                                                                  updated.push_back(s);
                                                                })}))
      return nullptr;
    return Window<DecW>();
  }
  static std::string DPath(const std::string& rel) { return std::string("root/") + DecW::kWindowName + "/window/" + rel; }

  std::shared_ptr<NimblyMeleePvpInfo> state;
  // The records passed to the window's action, one for each confirmed declaration since the last
  // OpenDec.
  std::vector<std::shared_ptr<NimblyMeleePvpInfo>> updated;
  std::vector<std::string> warnings;
};

// The text -> refused with a warning, or sent as shown; the length counts UTF-16 units.
TEST_F(MeleeDeclaration, TheLengthIsCheckedInUtf16UnitsAndForbiddenWordsAreMasked) {
  // One such character is four bytes in UTF-8 but a surrogate pair in UTF-16. Four of them make 8
  // units and just reach the minimum, where a count of characters would give 4 and refuse the
  // text.
  const std::string smile = "\xF0\x9F\x98\x80";  // outside the basic plane: two units
  struct Case {
    const char* what;
    std::string text;
    std::string warning;  // empty: sent
    std::string sent;
  } const cases[] = {
      {"7 units", std::string(7, 'a'), "L(MeleePvp_decMin)", ""},
      {"8 units", std::string(8, 'a'), "", std::string(8, 'a')},
      {"four characters outside the basic plane are 8 units", smile + smile + smile + smile, "", smile + smile + smile + smile},
      {"60 units", std::string(60, 'b'), "", std::string(60, 'b')},
      {"61 units", std::string(61, 'b'), "L(MeleePvp_decMax)", ""},
      {"a forbidden word is masked", "we say badword here", "", "we say ******* here"},
      {"invalid UTF-8 is sent as valid text", "\xff\xfe 12345678", "", "\xEF\xBF\xBD\xEF\xBF\xBD 12345678"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DecW* w = OpenDec("an old line of words");
    ASSERT_NE(w, nullptr);
    warnings.clear();
    // The server's list grows from case to case, so each case compares with the count taken before
    // its own tap.
    const size_t before = melee->declarations().size();
    w->decInput->SetValue(c.text);
    TapPath(DPath("SureBtn"));
    if (!c.warning.empty()) {
      EXPECT_EQ(warnings, (std::vector<std::string>{c.warning}));
      EXPECT_EQ(melee->declarations().size(), before) << "nothing sent";
      EXPECT_EQ(Current(), DecW::kWindowName);
      // A refusal leaves the window open, so it is closed by hand here; a text that was sent
      // closes it without help.
      Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
      ASSERT_TRUE(WaitFor(kPlain));
      continue;
    }
    ASSERT_TRUE(WaitFor(kPlain));
    ASSERT_EQ(melee->declarations().size(), before + 1);
    // The server receives the text already masked and repaired: "badword" as seven asterisks, and
    // each of the two invalid bytes as one replacement character.
    EXPECT_EQ(melee->declarations().back(), c.sent);
    ASSERT_EQ(updated.size(), 1u);
    EXPECT_EQ(updated[0]->declaration, c.sent);
    EXPECT_EQ(updated[0]->score, 77) << "a copy of the state";
    EXPECT_NE(updated[0], state);
    EXPECT_EQ(state->declaration, "an old line of words") << "the main window's state changes only through the action";
  }
}

TEST_F(MeleeDeclaration, TheInputStartsWithTheDeclarationOrTheHintAndTheCounterFollows) {
  DecW* w = OpenDec("");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->decInput->value(), "L(declaration_meleeCondition)");
  // The hint left untouched is no declaration: it counts as the empty text and is never sent.
  warnings.clear();
  // The hint is 29 units long here and would pass the length check as ordinary text, so the
  // warning for a too short text shows that it was taken as empty.
  TapPath(DPath("SureBtn"));
  EXPECT_EQ(warnings, (std::vector<std::string>{"L(MeleePvp_decMin)"}));
  ASSERT_EQ(Current(), DecW::kWindowName) << "nothing sent, the window stays";
  EXPECT_TRUE(melee->declarations().empty());
  // The emoji counts 2, the space 1 and the letters 2, which makes 5; bytes would give 7 and
  // characters 4.
  w->decInput->SetValue("\xF0\x9F\x98\x80 ab");
  EXPECT_EQ(w->countLabel->text(), "5/60") << "the counter shows the limit the confirm enforces";
  // Closing without a confirm changes nothing.
  TapPath(DPath("Close"));
  ASSERT_TRUE(WaitFor(kPlain));
  EXPECT_TRUE(updated.empty());
  EXPECT_TRUE(melee->declarations().empty());
  w = OpenDec("hold the line, brothers");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->decInput->value(), "hold the line, brothers");
}

// With masking switched on, the sample server answers with a text other than the one typed. The
// action must get the answer, so the main window shows what is stored and not what was entered.
TEST_F(MeleeDeclaration, TheStoredTextIsTheServers) {
  melee->SetMaskDeclaration(true);
  DecW* w = OpenDec("");
  ASSERT_NE(w, nullptr);
  w->decInput->SetValue("a line of my own");
  TapPath(DPath("SureBtn"));
  ASSERT_TRUE(WaitFor(kPlain));
  ASSERT_EQ(updated.size(), 1u);
  EXPECT_EQ(updated[0]->declaration, "****");
}

}  // namespace
