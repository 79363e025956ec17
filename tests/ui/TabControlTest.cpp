/*
 * Exercises two ways of switching pages. A UIPageTable picks pages by the pageIndex of its items,
 * so indexes needn't match positions, and reports each page it shows through doOnShow, which the
 * fixture records as text. A TabControl picks panels by their position among its entries and binds
 * taps when it starts, so entries have to be added before the first frame to be tappable. Faulty
 * bars and out-of-range selections are expected to be logged or ignored.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/SysDelegate.h"
#include "platform/physics/Collider.h"
#include "ui/TabControl.h"
#include "ui/TabControlEntry.h"
#include "ui/UIPageItem.h"
#include "ui/UIPageTable.h"

namespace {

class TabControlTest : public UiTest {
 protected:
  // A tab bar with one tab per index, each with its front and its page, under "bar".
  UIPageTable* Bar(const std::vector<int32_t>& indexes) {
    plat::SceneObject* bar = plat::SceneObject::Create("bar");
    for (size_t i = 0; i < indexes.size(); ++i) {
      plat::SceneObject* tab = plat::SceneObject::Create("tab" + std::to_string(i));
      tab->SetParent(bar, false);
      plat::SceneObject* front = plat::SceneObject::Create("front");
      front->SetParent(tab, false);
      plat::SceneObject* page = plat::SceneObject::Create("page" + std::to_string(i));
      // The page hangs under the bar and not under its tab, so hiding a page leaves the tab itself
      // visible.
      page->SetParent(bar, false);
      auto* item = tab->AddComponent<UIPageItem>();
      item->pageIndex = indexes[i];
      item->activeFront = plat::LiveRef<plat::SceneObject>(front);
      item->targetPage = plat::LiveRef<plat::SceneObject>(page);
      items.push_back(item);
    }
    auto* table = bar->AddComponent<UIPageTable>();
    table->doOnShow = [this](int32_t index, plat::SceneObject* page) {
      // A shown page is recorded as its index and name, such as "1 page1", with "-" for a null
      // page.
      shows.push_back(std::to_string(index) + " " + (page ? page->name() : "-"));
    };
    return table;
  }
  std::vector<bool> Shown() const {
    std::vector<bool> out;
    for (UIPageItem* i : items) out.push_back(i->targetPage->activeSelf());
    return out;
  }
  std::vector<UIPageItem*> items;
  std::vector<std::string> shows;
};

TEST_F(TabControlTest, CheckingAPageShowsItAloneAndAgainOnlyWhenForced) {
  UIPageTable* t = Bar({0, 1, 2});
  t->Init();
  t->Check(1, false);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(shows, std::vector<std::string>{"1 page1"});
  // Checking the current page again does nothing unless forced, so the count stays at 1 here and
  // reaches 2 with the forced call.
  t->Check(1, false);
  EXPECT_EQ(shows.size(), 1u);
  t->Check(1, true);
  EXPECT_EQ(shows.size(), 2u);
  t->Check(2, false);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(items[1]->activeFront->activeSelf());
  EXPECT_TRUE(items[2]->activeFront->activeSelf());
}

TEST_F(TabControlTest, ALockedTabRunsItsTipsAndStillSounds) {
  std::vector<std::string> calls;
  SysDelegate::playUISound = [&](const std::string& s) { calls.push_back("sound " + s); };
  UIPageTable* t = Bar({0, 1});
  t->Init();
  t->Check(0, false);
  // Passing false locks tab 1 and gives it the callback to run in place of showing its page. The
  // sound comes before the tips, and page 0 stays up.
  t->ShowTips(1, false, [&](int32_t i) { calls.push_back("tips " + std::to_string(i)); });
  items[1]->OnUiClick();
  EXPECT_EQ(Shown(), (std::vector<bool>{true, false}));
  EXPECT_EQ(calls, (std::vector<std::string>{"sound sound_b_1", "tips 1"}));
  // Unlocking needs no callback, since a click then goes on to show the page.
  t->ShowTips(1, true, nullptr);
  items[1]->OnUiClick();
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true}));
}

TEST_F(TabControlTest, BadTabBarsAreLogged) {
  Bar({})->Init();
  EXPECT_TRUE(log().Contains("0 pages"));
  items.clear();
  UIPageTable* t = Bar({3, 4, 3});
  // Init isn't called here: the table sets itself up within the first frame and finds the clash.
  // The logged 0 and 2 are positions in the bar, both holding index 3.
  Step();
  EXPECT_TRUE(log().Contains("page 0 and 2 have the same pageindex"));
  // both take the selection in turn, and the later one hides the earlier
  t->Check(3, false);
  EXPECT_EQ(shows, (std::vector<std::string>{"3 page0", "3 page2"}));
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true}));
  // An item outside any bar has no table to report to, and it logs that.
  plat::SceneObject::Create("loose")->AddComponent<UIPageItem>()->InitShow(false);
  EXPECT_TRUE(log().Contains("null page table"));
}

TEST_F(TabControlTest, TabControlShowsOnePanelAndIgnoresIndexesBeyondItsEntries) {
  plat::SceneObject* o = plat::SceneObject::Create("tabs");
  auto* tc = o->AddComponent<TabControl>();
  for (int i = 0; i < 3; ++i) {
    plat::SceneObject* b = plat::SceneObject::Create("tab" + std::to_string(i));
    b->AddComponent<plat::BoxCollider>();
    TabControlEntry e;
    e.panel = plat::LiveRef<plat::SceneObject>(plat::SceneObject::Create("panel" + std::to_string(i)));
    e.tab = plat::LiveRef<plat::ui::Button>(b->AddComponent<plat::ui::Button>());
    tc->AddEntry(e);
  }
  // The first frame selects entry 0 and binds the taps of the three entries added so far.
  Step();
  auto shown = [&] {
    std::vector<bool> out;
    for (auto& e : tc->entries) out.push_back(e.panel->activeSelf());
    return out;
  };
  EXPECT_EQ(shown(), (std::vector<bool>{true, false, false}));
  // The button of the selected tab is disabled while its panel shows, and enabled again once
  // another tab is selected.
  EXPECT_FALSE(tc->entries[0].tab->isEnabled());
  tc->SelectTab(2);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));
  EXPECT_TRUE(tc->entries[0].tab->isEnabled());
  // One index past the end and one before the start; neither moves the selection from panel 2.
  tc->SelectTab(5);
  tc->SelectTab(-1);
  EXPECT_EQ(shown(), (std::vector<bool>{false, false, true}));

  // a tap on a tab selects it, then the callback runs; an entry added later has no binding
  int callbacks = 0;
  tc->TabEntryClickCallback = [&](const TabControlEntry& e) {
    ++callbacks;
    // The panel is already active when the callback runs, so a callback may rely on the new
    // selection.
    EXPECT_TRUE(e.Panel()->activeSelf());
  };
  tc->entries[1].tab->OnUiClick();
  EXPECT_EQ(shown(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(callbacks, 1);
  plat::SceneObject* late = plat::SceneObject::Create("late");
  late->AddComponent<plat::BoxCollider>();
  TabControlEntry e;
  e.panel = plat::LiveRef<plat::SceneObject>(plat::SceneObject::Create("latePanel"));
  e.tab = plat::LiveRef<plat::ui::Button>(late->AddComponent<plat::ui::Button>());
  tc->AddEntry(e);
  // The local entry refers to the same button as the stored copy, so this taps the late tab
  // itself; the count stays at 1.
  e.tab->OnUiClick();
  EXPECT_EQ(callbacks, 1);
}

}  // namespace
