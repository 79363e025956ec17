// The three-formation panel on real widgets made from the sample templates: the binding (the
// caller's list sorted in place by name, the fight values and the general cells of each row, rows
// past the list), the rank that hides the last formations in name order, the pick and the swap
// with the arena main window's save, and the edit through the real formation editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "WangZheFixture.h"
#include "generals/FormationWithWiseSkillNimblyUIManager.h"
#include "generals/WuJiangFight.h"
#include "generals/WuJiangItem.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/WangZheRequests.h"
#include "ui/OnClickWrapper.h"

namespace {

using Formations = std::vector<std::shared_ptr<NimblyFormation>>;
using Names = std::vector<std::string>;
using Row = NimblyWangZheOneFormation;
using Editor = pveformationNimblyUIManager;

std::shared_ptr<NimblyFormation> Team(const std::string& name, Names wuJiangs, Names wiseSkills = {}) {
  auto f = std::make_shared<NimblyFormation>();
  f->name = name;
  f->wuJiangs = std::move(wuJiangs);
  f->wiseSkillIds = std::move(wiseSkills);
  return f;
}

std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : "(no label)"; }

// What one cell of a row shows.
struct Cell {
  std::string level;  // "" for an empty or blank cell
  bool add;           // the empty cell's marker
  std::string head;
};
Cell CellOf(const Row& row, size_t i) {
  const WuJiangItem* c = row.wuJiangs.at(i).get();
  return {Text(c->wujiangLevel), c->add && c->add->activeSelf(), c->logo ? c->logo->spriteName() : "(no sprite)"};
}

class WangZheBaseWindow : public WangZheTest {
 protected:
  int64_t Computed(const std::string& name) const { return generals::GetFight(*Holder()->NimblyGetWuJiang(name)); }
  std::string LevelOf(const std::string& name) const { return std::to_string(Holder()->NimblyGetWuJiang(name)->level); }
  static Row& RowOf(NimblyWangZheBaseWindow* panel, size_t k) { return *panel->formations.at(k).get(); }
  static Names NamesOf(const Formations& list) {
    Names out;
    for (const auto& f : list) out.push_back(f ? f->name.value_or("") : "(null)");
    return out;
  }
  // The formations of the last "WangZheChangeFormation", name and generals each.
  std::vector<std::pair<std::string, Names>> Saved() {
    std::vector<std::pair<std::string, Names>> out;
    auto req = plat::proto::Decode<NimblyWangZheChangeFormationReq>(game.CommandsNamed("WangZheChangeFormation").back().plaintext);
    if (!req) return out;
    for (const auto& f : req->formations) out.emplace_back(f->name.value_or(""), f->wuJiangs);
    return out;
  }
};

TEST_F(WangZheBaseWindow, BindingSortsTheCallersListInPlaceAndDrawsEachRow) {
  ASSERT_TRUE(OnPlainWindow());
  NimblyWangZheBaseWindow* panel = PanelOnCurrentWindow();
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->formationFight(Team("x", {"guanyu"})), 0) << "no generals bound yet";

  auto b = Team("team_b", {"guanyu", "zhangfei", "guanyu", "liubei", "zhangfei", "guanyu"});  // six names
  auto c = Team("Team_c", {"nobody", "", "liubei"});
  auto a = Team("team_a", {"liubei"});
  Formations list = {b, c, a};
  // Two summaries of one name: the first is the one a row shows.
  auto generals = Holder()->NimblyGetAllWuJiangs();
  auto twin = plat::proto::Clone(*Holder()->NimblyGetWuJiang("liubei"));
  twin->level = 99;
  twin->fight = 7;
  generals.insert(generals.begin(), twin);
  for (bool basic : {false, true}) {
    SCOPED_TRACE(basic ? "server-sent fights" : "computed fights");
    panel->NimblyBindValue(list, generals, nullptr, -1, basic);
    EXPECT_EQ(list, (Formations{c, a, b})) << "the caller's list, in byte order (capitals first)";
    EXPECT_EQ(panel->oneFormations, list);
    for (size_t k = 0; k < 3; ++k) { EXPECT_EQ(RowOf(panel, k).NimblyFormation(), list[k]) << k; }

    auto fight = [&](const std::string& name) {
      return basic ? (name == "liubei" ? int64_t{7} : int64_t{Holder()->NimblyGetWuJiang(name)->fight})
                   : (name == "liubei" ? generals::GetFight(*twin) : Computed(name));
    };
    // Row 0, Team_c: an unknown name and an empty one are empty cells, shown; liubei third.
    const Row& r0 = RowOf(panel, 0);
    EXPECT_EQ(Text(r0.fight), std::to_string(fight("liubei")));
    for (size_t i : {0u, 1u, 3u, 4u}) {
      EXPECT_EQ(CellOf(r0, i).level, "") << i;
      EXPECT_TRUE(CellOf(r0, i).add) << i;
    }
    EXPECT_EQ(CellOf(r0, 2).level, "99");
    EXPECT_FALSE(CellOf(r0, 2).add);
    // Row 2, team_b: five cells of its six names; the fight counts all six.
    const Row& r2 = RowOf(panel, 2);
    const int64_t six = 3 * fight("guanyu") + 2 * fight("zhangfei") + fight("liubei");
    EXPECT_EQ(Text(r2.fight), std::to_string(six));
    const Names shown = {LevelOf("guanyu"), LevelOf("zhangfei"), LevelOf("guanyu"), "99", LevelOf("zhangfei")};
    for (size_t i = 0; i < 5; ++i) { EXPECT_EQ(CellOf(r2, i).level, shown[i]) << i; }
    EXPECT_EQ(Text(RowOf(panel, 1).fight), std::to_string(fight("liubei")));
  }
  EXPECT_EQ(panel->formationFight(b), 3 * Computed("guanyu") + 2 * Computed("zhangfei") + generals::GetFight(*twin))
      << "the computed sum, whatever the rows show";
  EXPECT_EQ(panel->formationBtnSprite->spriteName(), NimblyWangZheBaseWindow::kSwapSprite);
  EXPECT_FALSE(panel->NimblyFormationChanged());
}

// Lists of other sizes: rows past the list are hidden and take no clicks; past three, the first
// three by name are drawn.
TEST_F(WangZheBaseWindow, ListsOfOtherSizesBindTheRowsTheyHave) {
  ASSERT_TRUE(OnPlainWindow());
  NimblyWangZheBaseWindow* panel = PanelOnCurrentWindow();
  ASSERT_NE(panel, nullptr);
  struct Case {
    const char* what;
    Formations list;
    Names drawn;  // the rows' formations, "" for a hidden row
  };
  const Case cases[] = {
      {"none", {}, {"", "", ""}},
      {"one", {Team("t1", {"guanyu"})}, {"t1", "", ""}},
      {"two, one of them missing", {nullptr, Team("t1", {"guanyu"})}, {"t1", "", ""}},
      {"four", {Team("t4", {}), Team("t2", {}), Team("t3", {}), Team("t1", {})}, {"t1", "t2", "t3"}},
      {"the same name twice", {Team("t", {"guanyu"}), Team("t", {"liubei"})}, {"t", "t", ""}},
      {"ten", {}, {"t0", "t1", "t2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Formations list = c.list;
    if (c.drawn[0] == "t0")
      for (int i = 9; i >= 0; --i) list.push_back(Team("t" + std::to_string(i), {"guanyu"}));
    panel->NimblyBindValue(list, Holder()->NimblyGetAllWuJiangs(), nullptr, -1, false);
    for (size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      Row& row = RowOf(panel, k);
      const bool bound = !c.drawn[k].empty();
      EXPECT_EQ(row.sceneObject()->activeSelf(), bound);
      EXPECT_EQ(row.NimblyFormation() ? row.NimblyFormation()->name.value_or("") : "", c.drawn[k]);
      if (bound) continue;
      // The hidden row's areas do nothing.
      row.onClick1->onClick(row.onClick1->sceneObject());
      row.onClick2->onClick(row.onClick2->sceneObject());
      EXPECT_FALSE(row.NimblyIsChecked());
      EXPECT_FALSE(panel->currentCheckFormation);
    }
  }
  Step(2);
  EXPECT_EQ(Current(), kPlain) << "no editor opened";
}

// The other row shape, three slots (no general cells, the marker third) on a panel without a swap
// sprite: the fights and the hiding as on the full rows, the pick on the third slot.
TEST_F(WangZheBaseWindow, RowsOfThreeSlotsHaveNoCellsAndTheirMarkerIsTheThirdSlot) {
  ASSERT_TRUE(OnPlainWindow());
  NimblyWangZheBaseWindow* panel = PanelOnCurrentWindow(wangzhe_test::kMarksAsset);
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->formationBtnSprite);
  Formations list = {Team("b", {"guanyu"}), Team("a", {"liubei", "zhangfei"}), Team("c", {})};
  panel->NimblyBindValue(list, Holder()->NimblyGetAllWuJiangs(), nullptr, 60, false);
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    Row& row = RowOf(panel, k);
    EXPECT_TRUE(row.wuJiangs.empty());
    ASSERT_TRUE(row.shadow);
    EXPECT_EQ(row.shadow->name(), "shadow");
    EXPECT_FALSE(row.shadow->activeSelf());
  }
  EXPECT_EQ(Text(RowOf(panel, 0).fight), std::to_string(Computed("liubei") + Computed("zhangfei")));
  EXPECT_EQ(Text(RowOf(panel, 1).fight), std::to_string(Computed("guanyu")));
  EXPECT_EQ(Text(RowOf(panel, 2).fight), NimblyWangZheOneFormation::kHiddenFight) << "rank 60 hides one";
  TapSwap(*panel, 1);
  EXPECT_TRUE(RowOf(panel, 1).shadow->activeSelf());
  EXPECT_FALSE(RowOf(panel, 0).shadow->activeSelf());
  TapSwap(*panel, 1);
  EXPECT_FALSE(RowOf(panel, 1).shadow->activeSelf());
}

// Picking and swapping by the rows' swap areas: a row picked twice is unpicked, the edit area of a
// picked row does nothing, a second row exchanges the names; the main window saves once, a panel
// elsewhere never.
TEST_F(WangZheBaseWindow, PickAndSwapSaveOnceInTheMainWindowOnly) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenMainWindow());
  NimblyWangZheBaseWindow* panel = MainPanel();
  const Formations before = panel->oneFormations;
  ASSERT_EQ(NamesOf(before), (Names{"team_a", "team_b", "team_c"}));
  EXPECT_EQ(MainWin()->info->formations, before) << "the window's own list, sorted";
  Row& r0 = RowOf(panel, 0);
  Row& r1 = RowOf(panel, 1);

  TapSwap(*panel, 0);
  EXPECT_TRUE(r0.NimblyIsChecked());
  EXPECT_TRUE(r0.shadow->activeSelf());
  TapSwap(*panel, 0);
  EXPECT_FALSE(r0.NimblyIsChecked());
  EXPECT_FALSE(r0.shadow->activeSelf());

  TapSwap(*panel, 1);
  TapEdit(*panel, 1);
  Step(4);
  EXPECT_EQ(Current(), kMainWindow) << "a picked row opens no editor";
  EXPECT_TRUE(r1.NimblyIsChecked());

  game.ClearLog();
  TapSwap(*panel, 2);
  ASSERT_TRUE(StepUntil([&] { return Sent("WangZheChangeFormation") == 1 && Settled(); }));
  Step(10);
  EXPECT_EQ(Sent("WangZheChangeFormation"), 1u);
  EXPECT_EQ(wangzhe_test::MainWindow::saves, 1);
  // team_b (zhangfei, guanyu) and team_c traded names, so their rows traded places.
  EXPECT_EQ(before[1]->name, "team_c");
  EXPECT_EQ(before[2]->name, "team_b");
  EXPECT_EQ(panel->oneFormations, (Formations{before[0], before[2], before[1]}));
  EXPECT_EQ(Saved(), (std::vector<std::pair<std::string, Names>>{
                         {"team_a", {"liubei"}}, {"team_b", {"wujiang_sample_1", "nobody"}}, {"team_c", {"zhangfei", "guanyu"}}}));
  for (size_t k = 0; k < 3; ++k) { EXPECT_FALSE(RowOf(panel, k).NimblyIsChecked()) << k; }
  EXPECT_FALSE(panel->currentCheckFormation);
  EXPECT_TRUE(panel->NimblyFormationChanged());
  ASSERT_TRUE(StepUntil([&] { return arena->saved().size() == 3; }));
  EXPECT_EQ(arena->saved()[2]->wuJiangs, (Names{"zhangfei", "guanyu"})) << "the server has the swap";

  // The same swap in a panel of a window that is not the arena main window: nothing is saved.
  ASSERT_TRUE(OnPlainWindow());
  NimblyWangZheBaseWindow* other = PanelOnCurrentWindow();
  ASSERT_NE(other, nullptr);
  Formations list = {Team("x", {"guanyu"}), Team("y", {"liubei"}), Team("z", {"zhangfei"})};
  int refreshes = 0;
  other->NimblyBindValue(list, Holder()->NimblyGetAllWuJiangs(), [&refreshes] { ++refreshes; }, -1, false);
  game.ClearLog();
  TapSwap(*other, 0);
  TapSwap(*other, 2);
  EXPECT_EQ(list[0]->name, "z");
  EXPECT_EQ(list[2]->name, "x");
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(other->NimblyFormationChanged());
  Step(30);
  EXPECT_EQ(Sent("WangZheChangeFormation"), 0u);
  EXPECT_EQ(wangzhe_test::MainWindow::saves, 1);
}

// The edit: the real editor opens with the formation, the other formations' wise skills taken and
// none of their generals offered; its confirmation goes into the formation, the editor is left and
// the main window saves.
TEST_F(WangZheBaseWindow, TheEditOffersTheFreeGeneralsAndItsConfirmationIsSaved) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenMainWindow());
  NimblyWangZheBaseWindow* panel = MainPanel();
  Editor::Base::OtherFormationWiseSkillId.clear();
  const std::shared_ptr<NimblyFormation> edited = panel->oneFormations.at(1);
  ASSERT_EQ(edited->name, "team_b");
  TapEdit(*panel, 1);
  ASSERT_TRUE(WaitFor(Editor::kWindowName));
  Editor* editor = Window<Editor>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->formation, edited);
  EXPECT_EQ(Text(editor->btnLabel), "L(sure)");
  EXPECT_TRUE(editor->canNotOptimize);
  EXPECT_FALSE(editor->formationCheck);
  EXPECT_EQ(panel->changingIndex, "team_b");
  EXPECT_EQ(Editor::Base::OtherFormationWiseSkillId, (Names{"wiseskill_1", "wiseskill_3"}));
  Names offered;
  for (const auto& e : editor->formationInfo->wuJiangs) offered.push_back(e->wuJiang->name);
  for (const char* own : {"zhangfei", "guanyu", "wujiang_sample_2"})
    EXPECT_NE(std::find(offered.begin(), offered.end(), own), offered.end()) << own;
  for (const char* taken : {"liubei", "wujiang_sample_1"})
    EXPECT_EQ(std::find(offered.begin(), offered.end(), taken), offered.end()) << taken << " is another formation's";
  for (const auto& e : editor->formationInfo->wuJiangs) { EXPECT_TRUE(e->wuJiang->isWuJiang) << e->wuJiang->name; }
  EXPECT_FALSE(panel->NimblyFormationChanged());

  game.ClearLog();
  editor->formationInfo->formationWuJiangs = {"guanyu", "wujiang_sample_2"};
  const Names skills = editor->NimblyGetFormationWiseSkillIds();
  Tap("root/ui_win_pveformation/FightBtn");
  ASSERT_TRUE(StepUntil([&] { return Current() == kMainWindow && Settled() && Sent("WangZheChangeFormation") == 1; }));
  EXPECT_EQ(edited->wuJiangs, (Names{"guanyu", "wujiang_sample_2"}));
  EXPECT_EQ(edited->wiseSkillIds, skills);
  EXPECT_TRUE(panel->NimblyFormationChanged());
  EXPECT_EQ(wangzhe_test::MainWindow::saves, 1);
  EXPECT_EQ(Saved().at(1), (std::pair<std::string, Names>{"team_b", {"guanyu", "wujiang_sample_2"}}));
  EXPECT_EQ(CellOf(RowOf(MainPanel(), 1), 1).level, LevelOf("wujiang_sample_2")) << "redrawn";
  EXPECT_TRUE(Editor::Base::OtherFormationWiseSkillId.empty()) << "the editor empties the list when it goes";
}

// Two formations of one name (a server fault): the confirmation goes into the formation whose row
// was edited, not the first of that name.
TEST_F(WangZheBaseWindow, TwoFormationsOfOneNameAreEditedApart) {
  ASSERT_TRUE(OnPlainWindow());
  NimblyWangZheBaseWindow* panel = PanelOnCurrentWindow();
  ASSERT_NE(panel, nullptr);
  auto first = Team("same", {"guanyu"});
  auto second = Team("same", {"liubei"});
  Formations list = {first, second, Team("other", {"zhangfei"})};
  panel->NimblyBindValue(list, Holder()->NimblyGetAllWuJiangs(), nullptr, -1, false);
  ASSERT_EQ(RowOf(panel, 2).NimblyFormation(), second);
  TapEdit(*panel, 2);
  ASSERT_TRUE(WaitFor(Editor::kWindowName));
  Names offered;
  for (const auto& e : Window<Editor>()->formationInfo->wuJiangs) offered.push_back(e->wuJiang->name);
  EXPECT_EQ(std::find(offered.begin(), offered.end(), "guanyu"), offered.end()) << "the twin's general is taken";
  panel->NimblyonFormationChecked(
      {plat::Value(plat::ValueArray{plat::Value("wujiang_sample_3")}), plat::Value(plat::ValueArray{}), plat::Value(plat::ValueArray{})});
  ASSERT_TRUE(WaitFor(kPlain));
  EXPECT_EQ(second->wuJiangs, (Names{"wujiang_sample_3"}));
  EXPECT_EQ(first->wuJiangs, (Names{"guanyu"}));
  Step(10);
  EXPECT_EQ(Sent("WangZheChangeFormation"), 0u) << "not the arena main window";
}

// The owner's rank hides the last formations in name order: "???" and blank hidden heads.
class WangZheHiding : public WangZheBaseWindow {};

TEST_F(WangZheHiding, TheOwnersRankHidesTheLastFormationsInNameOrder) {
  ASSERT_TRUE(OnPlainWindow());
  NimblyWangZheBaseWindow* panel = PanelOnCurrentWindow();
  ASSERT_NE(panel, nullptr);
  const auto opp = sample::WangZheContent::SampleOpponents()[0];
  const struct {
    int32_t rank;
    int32_t hidden;
  } cases[] = {{1, 3}, {2, 2}, {50, 2}, {51, 1}, {300, 1}, {301, 0}, {0, 0}, {-1, 0}, {-5, 0}, {1000000, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE("rank " + std::to_string(c.rank));
    EXPECT_EQ(NimblyWangZheBaseWindow::HiddenCount(c.rank), c.hidden);
    Formations list = {opp->formations[2], opp->formations[0], opp->formations[1]};
    panel->NimblyBindValue(list, opp->wuJiangs, nullptr, c.rank, true);
    for (size_t k = 0; k < 3; ++k) {
      SCOPED_TRACE(k);
      const Row& row = RowOf(panel, k);
      EXPECT_EQ(row.NimblyFormation(), opp->formations[k]) << "name order";
      const bool hidden = static_cast<int32_t>(k) >= 3 - c.hidden;
      if (hidden) {
        EXPECT_EQ(Text(row.fight), NimblyWangZheOneFormation::kHiddenFight);
        ASSERT_TRUE(StepUntil([&] { return CellOf(row, 0).head == WuJiangItem::kPlaceholderHead; }));
        for (size_t i = 0; i < 5; ++i) { EXPECT_EQ(CellOf(row, i).level, "") << i; }
      } else {
        int64_t sum = 0;
        for (const auto& name : opp->formations[k]->wuJiangs)
          for (const auto& g : opp->wuJiangs)
            if (g->name == name) {
              sum += g->fight;
              break;
            }
        EXPECT_EQ(Text(row.fight), std::to_string(sum)) << "the server-sent fights";
        EXPECT_EQ(CellOf(row, 0).level, "40");
      }
    }
  }
}

}  // namespace
