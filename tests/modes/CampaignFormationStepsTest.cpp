// The formation window's own steps over the sample player: the candidate order (free before
// locked, then the higher fight value), the caller's rule fed with the five slots' names, and the
// recommended generals from the packed table "recommendwujiang" with their press detail above
// every open window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "core/BoxedAction.h"
#include "modes/stages/NimblyRecommendWuJiangItem.h"
#include "modes/stages/NimblyRecommendWuJiangTbl.h"
#include "modes/stages/NimblyRecommendWuJiangView.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Label.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "ui/NimblyDropHelper.h"

namespace {

using Names = std::vector<std::string>;

// Adds to the stage fixture a way to open the formation window and helpers that build candidates
// by hand, so the order can be checked with chosen numbers instead of the sample player's.
class CampaignFormationSteps : public StageTest {
 protected:
  // Shows the window over the current one and waits for it. On a timeout it records a failure and
  // returns null, because a fatal assertion can't be used in a function that returns a value;
  // callers must therefore check the pointer before using it.
  FormationWindow* OpenWindow(plat::ValueArray pars) {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), FormationWindow::kWindowName, std::move(pars), false, nullptr);
    if (!WaitFor(FormationWindow::kWindowName)) {
      ADD_FAILURE() << "the formation window did not show: current " << Current();
      return nullptr;
    }
    return Formation();
  }
  // Fills only the name, the fight value and the lock flag, the three things these cases differ
  // in.
  static FormationWindow::Entry Candidate(const std::string& name, bool locked, int32_t fight) {
    auto g = std::make_shared<WuJiangBase>();
    g->name = name;
    g->fight = fight;
    auto c = std::make_shared<FormationWuJiangEx>();
    c->wuJiang = g;
    auto e = std::make_shared<FormationWuJiangExt<FormationWuJiangEx>>();
    e->wuJiangEx = c;
    e->isLock = locked;
    return e;
  }
  // Follows each entry to its general without null checks, so it suits only lists made by
  // Candidate, not the window's own list with its padding.
  static Names NamesOf(const std::vector<FormationWindow::Entry>& entries) {
    Names out;
    for (const auto& e : entries) out.push_back(e->wuJiangEx->wuJiang->name);
    return out;
  }
};

TEST_F(CampaignFormationSteps, FreeCandidatesComeFirstThenTheHigherFightValue) {
  ASSERT_TRUE(Open());
  FormationWindow* w = OpenWindow({plat::Value(Holder()->BattleFormation())});
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* what;
    std::vector<FormationWindow::Entry> entries;
    Names expected;
  } cases[] = {
      {"a locked strong one after the free ones",
       {Candidate("locked900", true, 900), Candidate("free500", false, 500), Candidate("free700", false, 700)},
       {"free700", "free500", "locked900"}},
      {"locked ones by fight too",
       {Candidate("locked100", true, 100), Candidate("free50", false, 50), Candidate("locked300", true, 300)},
       {"free50", "locked300", "locked100"}},
  };
  // The loop variable is a non-const reference because the sort reorders the case's own vector. In
  // the first case 900 is the highest value, yet its lock puts it behind 700 and 500.
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    w->SortWuJiangList(c.entries);
    EXPECT_EQ(NamesOf(c.entries), c.expected);
  }
  // The list the window shows is in that order too: fight values never rise along it.
  const auto& shown = w->wuJiangList->NimblyData();
  ASSERT_TRUE(shown);
  // Starting at the largest value lets the first real entry pass whatever its fight value.
  int64_t last = INT64_MAX;
  for (const auto& e : *shown) {
    const WuJiangBase* g = e && e->wuJiangEx ? e->wuJiangEx->wuJiang.get() : nullptr;
    if (!g || g->name.empty()) continue;  // the padding
    // Only fight values are compared here, not locks: a shown list such as free 50 followed by
    // locked 300 would fail although it is sorted correctly.
    const int64_t fight = formation_base::DisplayedFight(*g);
    EXPECT_LE(fight, last) << g->name;
    last = fight;
  }
}

TEST_F(CampaignFormationSteps, TheCallersRuleGetsTheFiveSlotsNamesWithEmptyOnesForEmptySlots) {
  ASSERT_TRUE(Open());
  std::vector<Names> asked;
  bool answer = false;
  // Both locals are captured by reference, so changing the answer later changes what the same rule
  // returns, and each call leaves its names behind for checking.
  auto rule = BoxedNamesCheck::Make([&](const Names& names) {
    asked.push_back(names);
    return answer;
  });
  int fights = 0;
  auto action = BoxedValuesAction::Make([&fights](const plat::ValueArray&) { ++fights; });
  auto f = std::make_shared<NimblyFormation>();
  const Names owned = Holder()->GetAllWuJiangNames();
  // Guards the three indexed reads below; three names also leave two of the five slots empty.
  ASSERT_GE(owned.size(), 3u);
  f->wuJiangs = {owned[0], owned[1], owned[2]};
  // The parameters go by position: the rule is the fifth, so the fourth is filled with an empty
  // value.
  FormationWindow* w = OpenWindow({plat::Value(f), action, plat::Value("ok"), plat::Value(), rule});
  ASSERT_NE(w, nullptr);
  w->DoFightClick();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0], (Names{owned[0], owned[1], owned[2], "", ""}));
  // The rule was asked and refused, so the fight action must not have run.
  EXPECT_EQ(fights, 0);
  answer = true;
  // The window stays usable after a refusal; a total of one shows that only the accepted click ran
  // the action.
  w->DoFightClick();
  EXPECT_EQ(fights, 1);
}

TEST_F(CampaignFormationSteps, RecommendedGeneralsShowTheirRowAndTheirDetailAboveEveryWindowWhilePressed) {
  ASSERT_TRUE(Open());
  using Tbl = NimblyRecommendWuJiangTbl;
  // The order matters as well as the names, since the view's items are compared with them by index
  // below.
  EXPECT_EQ(Tbl::GetWuJiangNames(Tbl::Type_HengSao), (Names{"wujiang_guanyu", "wujiang_zhangfei", "wujiang_liubei"}));
  EXPECT_TRUE(Tbl::GetWuJiangNames("nosuchmode").empty());

  // A view of four items over a row of three names: the fourth keeps its text.
  plat::SceneObject* root = plat::SceneObject::Create("recommend");
  plat::ui::WidgetLists::List items;
  std::vector<plat::SceneObject*> panels;
  for (int i = 0; i < 4; ++i) {
    plat::SceneObject* item = plat::SceneObject::Create("item" + std::to_string(i), root);
    plat::SceneObject* icon = plat::SceneObject::Create("icon", item);
    icon->AddComponent<plat::ui::Sprite>();
    plat::SceneObject* title = plat::SceneObject::Create("title", item);
    // A marker text that tells an item the binding skipped from one it cleared.
    title->AddComponent<plat::ui::Label>()->SetText("unbound");
    plat::SceneObject* panel = plat::SceneObject::Create("detail", item);
    panel->AddComponent<plat::ui::Panel>();
    panels.push_back(panel);
    auto* lists = item->AddComponent<plat::ui::WidgetLists>();
    lists->Set("sprites", {icon});
    lists->Set("labels", {title});
    lists->Set("panels", {panel});
    items.emplace_back(item);
  }
  root->AddComponent<plat::ui::WidgetLists>()->Set("objects", items);
  // The items are checked right after the component is added, with no call between, so every
  // widget list must be set before this line.
  auto* view = root->AddComponent<NimblyRecommendWuJiangView>();
  ASSERT_EQ(view->wuJiangs.size(), 4u);
  for (plat::SceneObject* p : panels) { EXPECT_FALSE(p->activeSelf()); }
  view->NimblyBindValue(Tbl::Type_HengSao);
  const Names names = Tbl::GetWuJiangNames(Tbl::Type_HengSao);
  for (size_t i = 0; i < 3; ++i) { EXPECT_EQ(view->wuJiangs[i]->wuJiangTitle->text(), NimblyDropHelper::NimblyDropTitle(names[i])); }
  EXPECT_EQ(view->wuJiangs[3]->wuJiangTitle->text(), "unbound");

  // The first press takes the depth above the current window; a later press over another window
  // keeps it.
  NimblyRecommendWuJiangItem* item = view->wuJiangs[0].get();
  // Read before the press, while the formation window is not yet open, to give the depth expected
  // both times.
  const int32_t above = Ctrl()->CalcDepthOffset() + 1;
  item->OnPress(true);
  EXPECT_TRUE(panels[0]->activeSelf());
  EXPECT_EQ(item->detailPanel->depth, above);
  item->OnPress(false);
  EXPECT_FALSE(panels[0]->activeSelf());
  FormationWindow* w = OpenWindow({plat::Value(Holder()->BattleFormation())});
  ASSERT_NE(w, nullptr);
  // Makes the last depth check meaningful: were the two values equal, a depth computed afresh
  // would pass as a kept one.
  ASSERT_NE(Ctrl()->CalcDepthOffset() + 1, above);
  item->OnPress(true);
  EXPECT_TRUE(panels[0]->activeSelf());
  EXPECT_EQ(item->detailPanel->depth, above);
  item->OnPress(false);
  // The root was created without a parent, so the test removes it itself; the view, item and panel
  // pointers must not be used afterwards.
  plat::Engine::Current().scene().Destroy(root);
}

}  // namespace
