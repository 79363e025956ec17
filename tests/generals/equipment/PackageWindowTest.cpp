// The bag window on the window stack against the sample player: the opening on the ALL page, the
// pages' filters through the tabs, the grid's padding with empty cells, the selection rules of a
// page change, a tap and a rebuild, the item panel's look and buttons by kind, the reward popup, the
// openers and the way out, layouts with fewer slots, and bad bag items. (The item actions are in
// PackageUseSellTest.cpp and its neighbours, the horse page in PackageHorsePageTest.cpp.)
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "BagFixture.h"
#include "generals/equipment/NimblyHorsePackageList.h"
#include "generals/equipment/NimblyPackageCountPanels.h"
#include "generals/equipment/PackageChooseRewardList.h"
#include "generals/horses/HorseTalentCustomWindow.h"
#include "net/NimblyPVECache.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/BaseNimblyUIManager.h"
#include "ui/NimblyReceivedItemView.h"

namespace {

using bag_test::Item;
using bag_test::ItemPtr;
using W = packageNimblyUIManager;

class PackageWindow : public bag_test::BagTest {
 protected:
  // The sample player in the game with the bag open from the feature bar's way.
  W* Enter() {
    BagTest::Enter();
    if (HasFatalFailure()) return nullptr;
    return Open();
  }
  static bool Active(const plat::LiveRef<plat::SceneObject>& o) { return o && o->activeSelf(); }
  static std::string SpriteName(const plat::LiveRef<plat::ui::Sprite>& s) { return s ? s->spriteName() : "(none)"; }
};

TEST_F(PackageWindow, OpensOnTheAllPageWithTheFirstSortedCellSelectedFromTheFeatureBar) {
  BagTest::Enter();
  ASSERT_FALSE(HasFatalFailure());
  // A window with the feature bar opens the bag in its place from its bag button.
  plat::TypeRegistry::Instance().Register<BaseNimblyUIManager>("cNimblyUIManager");
  ctrl->ShowWindow(nullptr, "ui_win_c", std::nullopt, false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_c" && !ctrl->isShowingWindow; }));
  ASSERT_TRUE(Window("ui_win_c")->GetComponent<UIManager>()->Invoke(nullptr, "OnPackageNimblyClick"));
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == kWin && !ctrl->isShowingWindow; }));
  auto* w = Window(kWin)->GetComponent<W>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_win_a"})) << "the feature bar replaces the window, the stack cleared";

  // The listing of the sample player: its bag with a count above 0, then the souls of its generals.
  ASSERT_TRUE(w->allItems);
  EXPECT_EQ(w->allItems->items.size(), Holder().BuildPackageItemList()->items.size());
  EXPECT_EQ(w->currentType, W::ALL);
  std::set<int32_t> types;
  for (const auto& i : w->currentItems)
    if (!i->itemId.empty()) types.insert(i->itemType);
  EXPECT_EQ(types, (std::set<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10})) << "every type but Horse";
  ASSERT_FALSE(w->currentItems.empty());
  EXPECT_EQ(w->currentItem, w->currentItems.front());
  EXPECT_EQ(w->leftProp->nameLabel->text(), NimblyDropHelper::NimblyDropTitle(w->currentItem->itemId));
  // The sort's first key: recruit items (rank -2) come first.
  EXPECT_EQ(w->currentItem->itemType, 6);
  auto cells = Cells(w);
  ASSERT_FALSE(cells.empty());
  EXPECT_TRUE(cells[0]->GetComponent<NimblyPackageContentProp>()->checkObj->activeSelf());
  // The assets of the item actions are cached before the window shows.
  for (const char* a : {"ui_win_package_content", "ui_win_receiveditemview", "ui_item_receiveditem"})
    EXPECT_TRUE(cache->CreateObject(a, false)) << a;
}

TEST_F(PackageWindow, EachTabShowsItsPageAndSelectsItsFirstCell) {
  W* w = Enter();
  ASSERT_NE(w, nullptr);
  // Types outside 0 to 10 count as consumables.
  auto bag = Holder().wuJCache.packageItems;
  bag.push_back(Item("item_2", 42, 3));
  bag.push_back(Item("item_3", -1, 4));
  Holder().wuJCache.packageItems = bag;
  w->NimblyUpdateAllList();
  struct Case {
    const char* tab;
    W::ETABTYPE page;
    std::set<int32_t> types;
  } const cases[] = {
      {"WuPin", W::WUPIN, {1}},
      {"XiaoHao", W::XIAOHAOPIN, {0, 2, 3, 6, 10, 42, -1}},
      {"CaiLiao", W::CAILIAO, {4}},
      {"JiangHun", W::JIANGHUN, {5}},
      {"JiangLing", W::JIANGLING, {7}},
      {"All", W::ALL, {-1, 0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 42}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // A cell other than the first is selected before the page changes.
    ASSERT_GE(w->currentItems.size(), 2u);
    w->OnItemNimblyClick(w->currentItems[1]);
    Tab(c.tab);
    Step(2);
    EXPECT_EQ(w->currentType, c.page);
    std::set<int32_t> types;
    for (const auto& i : w->currentItems)
      if (!i->itemId.empty()) types.insert(i->itemType);
    EXPECT_EQ(types, c.types);
    EXPECT_EQ(w->currentItem, w->currentItems.front()) << "a page change selects the first cell";
    ASSERT_TRUE(w->packageContentList);
    EXPECT_EQ(w->packageContentList->NimblyCheckedValue(), w->currentItems.front());
  }
  // The souls of the sample player's generals are on the souls page.
  Tab("JiangHun");
  Step(2);
  EXPECT_TRUE(std::any_of(w->currentItems.begin(), w->currentItems.end(),
                          [](const ItemPtr& i) { return i->itemId.starts_with("soul_"); }));
  // Page index 8 only records the page.
  const auto shown = w->currentItems;
  w->NimblyOnPageChanged(W::kHorseSoulPageIndex, nullptr);
  EXPECT_EQ(w->currentType, W::horseSoul);
  EXPECT_EQ(w->currentItems, shown);
  // A later rebuild on it filters horse souls.
  w->NimblyInitList();
  for (const auto& i : w->currentItems)
    if (!i->itemId.empty()) {
      EXPECT_EQ(i->itemType, 9);
    }
}

TEST_F(PackageWindow, TheGridFillsItsVisibleRowsOrCompletesTheLastRowWithEmptyCellsThatTakeNoTap) {
  W* w = Enter();
  ASSERT_NE(w, nullptr);
  Tab("WuPin");
  Step(2);
  struct Case {
    int items;
    size_t cells;
    size_t empty;
  } const cases[] = {{0, 20, 20}, {7, 20, 13}, {20, 20, 0}, {23, 25, 2}, {25, 25, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.items);
    std::vector<ItemPtr> bag;
    for (int i = 0; i < c.items; ++i) bag.push_back(Item("item_" + std::to_string(2 + i), 1, 1 + i));
    SetBag(bag);
    w->NimblyUpdateAllList();
    w->NimblyinitLeftInfo(true);
    EXPECT_EQ(w->currentItems.size(), c.cells);
    EXPECT_EQ(EmptyCells(w->currentItems), c.empty);
    // The empty cells come after the items.
    for (size_t k = 0; k < w->currentItems.size(); ++k) EXPECT_EQ(w->currentItems[k]->itemId.empty(), k >= c.cells - c.empty);
    if (c.items == 0) {
      // An empty page: a blank item panel with no button, and no cell marked.
      EXPECT_TRUE(w->currentItem && w->currentItem->itemId.empty());
      EXPECT_EQ(w->leftProp->nameLabel->text(), "");
      EXPECT_EQ(w->leftProp->priceLabel->text(), "");
      EXPECT_EQ(SpriteName(w->leftProp->frame), NimblyStarHelper::EMPTY_ITEM);
      for (auto* b : {&w->leftProp->sellBtn, &w->leftProp->useBtn, &w->leftProp->batchUseBtn, &w->leftProp->compoundBtn,
                      &w->leftProp->decomposeBtn, &w->leftProp->batchDecomposeBtn})
        EXPECT_FALSE(Active(*b));
      for (plat::SceneObject* cell : Cells(w))
        EXPECT_FALSE(cell->GetComponent<NimblyPackageContentProp>()->checkObj->activeSelf());
    }
  }
  // 7 items: a tap on an empty cell changes nothing, a tap on an item selects it.
  std::vector<ItemPtr> seven;
  for (int i = 0; i < 7; ++i) seven.push_back(Item("item_" + std::to_string(2 + i), 1, 1 + i));
  SetBag(seven);
  w->NimblyUpdateAllList();
  w->NimblyinitLeftInfo(true);
  auto cells = Cells(w);
  ASSERT_EQ(cells.size(), 20u);
  const ItemPtr first = w->currentItem;
  TapCell(w, 12);
  Step(2);
  EXPECT_EQ(w->currentItem, first);
  EXPECT_FALSE(cells[12]->GetComponent<NimblyPackageContentProp>()->checkObj->activeSelf());
  TapCell(w, 5);
  Step(2);
  EXPECT_EQ(w->currentItem, w->currentItems[5]);
  EXPECT_TRUE(cells[5]->GetComponent<NimblyPackageContentProp>()->checkObj->activeSelf());
  EXPECT_FALSE(cells[0]->GetComponent<NimblyPackageContentProp>()->checkObj->activeSelf());
  EXPECT_EQ(Text("left/name"), "Sample item " + w->currentItems[5]->itemId.substr(5));
}

TEST_F(PackageWindow, ARebuildKeepsTheSelectedItemWhileForceFirstAndAPageChangeTakeTheFirstCell) {
  W* w = Enter();
  ASSERT_NE(w, nullptr);
  SetBag({Item("item_2", 1, 5), Item("item_3", 1, 2), Item("item_4", 1, 9)});
  w->NimblyUpdateAllList();
  Tab("WuPin");
  Step(2);
  ASSERT_EQ(Ids({w->currentItems.begin(), w->currentItems.begin() + 3}),
            (std::vector<std::string>{"item_4", "item_3", "item_2"}))
      << "within a rank the better colour first";
  TapCell(w, 2);
  Step(2);
  const ItemPtr chosen = w->currentItems[2];
  ASSERT_EQ(w->currentItem, chosen);
  // An action changed the bag: the rebuild keeps the selection and marks its new cell.
  Holder().wuJCache.NimblyUpdatePackageItem(Item("item_5", 1, 1));
  w->NimblyUpdateAllList();
  w->NimblyinitInfo(false);
  EXPECT_EQ(w->currentItem, chosen);
  EXPECT_EQ(w->packageContentList->NimblyCheckedValue(), chosen);
  EXPECT_EQ(Text("left/name"), "Sample item 2");
  // The sell and use panels are hidden by every rebuild of NimblyinitInfo.
  w->sellProp->sceneObject()->SetActive(true);
  w->useProp->sceneObject()->SetActive(true);
  w->NimblyinitInfo(true);
  EXPECT_FALSE(w->sellProp->sceneObject()->activeSelf());
  EXPECT_FALSE(w->useProp->sceneObject()->activeSelf());
  EXPECT_EQ(w->currentItem, w->currentItems.front());
}

TEST_F(PackageWindow, TheCellAndTheItemPanelDrawEachKindOfId) {
  W* w = Enter();
  ASSERT_NE(w, nullptr);
  // A general's souls and tokens; a skill book of break level 2; an item of colour 3.
  SetBag({Item("skill_book_rende", 4, 2), Item("item_3", 4, 1)});
  auto g = Holder().wuJCache.wuJiangs.front();
  g->soulCount = 3;
  g->jianglingCount = 2;
  w->NimblyUpdateAllList();
  struct Case {
    std::string id;
    const char* frame;
    bool soul, skill, token;
  } const cases[] = {
      {"soul_" + g->name, "ui_com_touxiangnew9", true, false, false},
      {"jiangling_" + g->name, "ui_com_touxiangnew15", false, false, true},
      {"skill_book_rende", "ui_com_wupinlan1", false, true, false},
      {"item_3", "ui_com_wupinlan1", false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    auto it = std::find_if(w->currentItems.begin(), w->currentItems.end(), [&](const ItemPtr& i) { return i->itemId == c.id; });
    ASSERT_NE(it, w->currentItems.end());
    const size_t k = static_cast<size_t>(it - w->currentItems.begin());
    TapCell(w, k);
    Step(2);
    ASSERT_EQ(w->currentItem, *it);
    auto* cell = Cells(w)[k]->GetComponent<NimblyPackageContentProp>();
    const NimblyPackageLeftInfoProp& panel = *w->leftProp;
    EXPECT_EQ(SpriteName(cell->frame), c.frame);
    EXPECT_EQ(SpriteName(panel.frame), c.frame);
    EXPECT_EQ(Active(cell->soulMark), c.soul);
    EXPECT_EQ(Active(panel.soulMark), c.soul);
    EXPECT_EQ(cell->skillBadge->sceneObject()->activeSelf(), c.skill);
    EXPECT_EQ(panel.skillBadge->sceneObject()->activeSelf(), c.skill);
    if (c.skill) {
      EXPECT_EQ(SpriteName(panel.skillBadge), "ui_com_jinengshu2");
    }
    EXPECT_EQ(cell->tokenBadge->sceneObject()->activeSelf(), c.token);
    EXPECT_EQ(panel.tokenBadge->sceneObject()->activeSelf(), c.token);
    EXPECT_EQ(cell->count->text(), std::to_string((*it)->count)) << "a plain number";
    EXPECT_EQ(panel.countLabel->text(), "");
    EXPECT_EQ(panel.priceLabel->text(), std::to_string((*it)->price));
    EXPECT_EQ(panel.nameLabel->text(), NimblyDropHelper::NimblyDropTitle(c.id));
    EXPECT_EQ(panel.despLabel->text(), NimblyDropHelper::NimblyDropDescription(c.id));
  }
}

TEST_F(PackageWindow, TheItemPanelShowsTheButtonsOfTheKindAtTheirPlaces) {
  W* w = Enter();
  ASSERT_NE(w, nullptr);
  NimblyPackageLeftInfoProp& panel = *w->leftProp;
  const float sellY = panel.sellBtn->localPosition().y;
  // The horse buttons start on another row: they take the sell button's.
  panel.decomposeBtn->SetLocalPosition({0, sellY + 77, 0});
  panel.compoundBtn->SetLocalPosition({0, sellY + 77, 0});
  using B = plat::LiveRef<plat::SceneObject> NimblyPackageLeftInfoProp::*;
  struct Shown {
    B button;
    float x;
  };
  struct Case {
    int32_t type;
    std::vector<Shown> shown;
  };
  using P = NimblyPackageLeftInfoProp;
  const Case cases[] = {
      {0, {{&P::useBtn, -360}, {&P::batchUseBtn, -160}}},
      {2, {{&P::useBtn, -360}, {&P::batchUseBtn, -160}}},
      {3, {{&P::useBtn, -360}, {&P::sellBtn, -160}}},
      {1, {{&P::sellBtn, -270}}},
      {4, {{&P::sellBtn, -270}}},
      {5, {{&P::sellBtn, -270}}},
      {7, {{&P::sellBtn, -270}}},
      {6, {{&P::useBtn, -270}}},
      {10, {{&P::useBtn, -270}}},
      {11, {{&P::useBtn, -270}}},
      {-3, {{&P::useBtn, -270}}},
      {8, {{&P::decomposeBtn, -360}, {&P::batchDecomposeBtn, -160}}},
      {9, {{&P::compoundBtn, -270}}},
  };
  const B all[] = {&P::sellBtn, &P::useBtn, &P::batchUseBtn, &P::compoundBtn, &P::decomposeBtn, &P::batchDecomposeBtn};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    w->OnItemNimblyClick(Item("item_2", c.type, 1));
    for (B b : all) {
      auto it = std::find_if(c.shown.begin(), c.shown.end(), [&](const Shown& s) { return s.button == b; });
      const plat::SceneObject* o = (panel.*b).get();
      ASSERT_NE(o, nullptr);
      EXPECT_EQ(o->activeSelf(), it != c.shown.end()) << o->name();
      if (it == c.shown.end()) continue;
      EXPECT_FLOAT_EQ(o->localPosition().x, it->x) << o->name();
      EXPECT_FLOAT_EQ(o->localPosition().y, sellY) << o->name();
    }
    // The price block goes with the sell button.
    EXPECT_EQ(Active(panel.sellPrice), Active(panel.sellBtn));
  }
  // The shown buttons reach the window's handlers by their names: the sell button opens the sell panel.
  w->OnItemNimblyClick(Item("item_2", 1, 4));
  ASSERT_NE(ui->Click(Path("left/SellBtn")), nullptr);
  Step(2);
  EXPECT_TRUE(w->sellProp->sceneObject()->activeSelf());
}

TEST_F(PackageWindow, ATapOnACellHidesTheRewardPopup) {
  W* w = Enter();
  ASSERT_NE(w, nullptr);
  auto reward = std::make_shared<NimblyRewardItem>();
  reward->itemName = "item_2";
  reward->count = 1;
  NimblyReceivedItemView::ShowReceivedItemView(w->sceneObject(), nullptr, {reward}, {},
                                               [w](plat::SceneObject* view) { w->viewObj = view; }, true);
  ASSERT_TRUE(StepUntil([&] { return w->viewObj && w->viewObj->activeSelf(); }));
  TapCell(w, 1);
  ASSERT_TRUE(StepUntil([&] { return w->currentItem == w->currentItems[1]; }));
  EXPECT_FALSE(w->viewObj->activeSelf());
  EXPECT_TRUE(w->viewObj) << "the popup is kept for the next rewards";
}

TEST_F(PackageWindow, FromTheHorsePanelItShowsTheHorsePageAndItsCloseRunsTheOpenersAction) {
  BagTest::Enter();
  ASSERT_FALSE(HasFatalFailure());
  int refreshed = 0;
  W* w = Open(plat::ValueArray{BoxedAction::Make([&] { ++refreshed; })}, true);
  ASSERT_NE(w, nullptr);
  log().Clear();
  w->NimblyClickHorsePage();
  Step(2);
  EXPECT_EQ(w->currentType, W::Horse);
  auto* horseTab = ui->Find(Path("pages/Horse"))->GetComponent<UIPageItem>();
  EXPECT_TRUE(horseTab->isShow);
  EXPECT_TRUE(Shown("pages/Horse/front"));
  EXPECT_FALSE(Shown("pages/All/front"));
  // The horse page lists the sample player's horses and souls in the horse grid.
  ASSERT_TRUE(Answered("checkHorse"));
  ASSERT_TRUE(w->horsePackageContentList);
  EXPECT_TRUE(w->horsePackageContentList->sceneObject()->activeSelf());
  EXPECT_FALSE(w->packageContentList->sceneObject()->activeSelf());
  EXPECT_EQ(std::count_if(w->HorseItems.begin(), w->HorseItems.end(), [](const auto& c) { return !c->IsEmpty(); }), 6)
      << "two soul stacks and four horses";
  // Back under the horse panel's window, then the panel's refresh, once.
  // (The tapped button is gone with its window once the tap has been handled.)
  ui->Click(Path("CloseBtn"));
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_a" && !ctrl->isShowingWindow; }));
  EXPECT_EQ(refreshed, 1);

  // Left another way (the feature bar's home button), the action does not run.
  w = Open(plat::ValueArray{BoxedAction::Make([&] { ++refreshed; })}, true);
  ASSERT_NE(w, nullptr);
  ui->Click(Path("bottom/buttons/Home"));
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_a" && !ctrl->isShowingWindow; }));
  EXPECT_EQ(refreshed, 1);
  // A parameter that is no action is none: the close only goes back.
  w = Open(plat::ValueArray{plat::Value(7)}, true);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->backAction);
  ui->Click(Path("CloseBtn"));
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_a" && !ctrl->isShowingWindow; }));
}

TEST_F(PackageWindow, LayoutsWithFewerSlotsLeaveTheMissingPartsUnbound) {
  W* w = Enter();
  ASSERT_NE(w, nullptr);
  auto* lists = w->sceneObject()->GetComponent<plat::ui::WidgetLists>();
  const plat::ui::WidgetLists::List full = lists->Get("layout");
  ASSERT_EQ(full.size(), static_cast<size_t>(W::kSlots));
  struct Case {
    size_t slots;
    bool grid, panel, sell, use, horse;
  } const cases[] = {
      {28, true, true, true, true, true},    {18, true, true, true, true, false},
      {17, true, true, true, false, false},  {1, true, false, false, false, false},
      {0, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slots);
    lists->Set("layout", plat::ui::WidgetLists::List(full.begin(), full.begin() + static_cast<long>(c.slots)));
    w->NimblyInitOther();
    EXPECT_EQ(static_cast<bool>(w->packageContentList), c.grid);
    EXPECT_EQ(static_cast<bool>(w->leftProp), c.panel);
    EXPECT_EQ(static_cast<bool>(w->sellProp), c.sell);
    EXPECT_EQ(static_cast<bool>(w->useProp), c.use);
    for (bool part : {static_cast<bool>(w->horsePackageContentList), static_cast<bool>(w->horseRewardList),
                      static_cast<bool>(w->sureDecompose), static_cast<bool>(w->chooseDecompose),
                      static_cast<bool>(w->greenHorseToggle), static_cast<bool>(w->blueHorseToggle),
                      static_cast<bool>(w->purpleHorseToggle), static_cast<bool>(w->choseRewardObj),
                      static_cast<bool>(w->chooseRewardList), static_cast<bool>(w->horseTalentCustomWindow)})
      EXPECT_EQ(part, c.horse);
    // The window still rebuilds, selects and takes its handlers (a part that is not there does nothing).
    w->NimblyinitInfo(true);
    EXPECT_EQ(w->currentItem == nullptr, w->currentItems.empty());
    EXPECT_EQ(EmptyCells(w->currentItems) > 0, c.grid) << "only a grid adds empty cells";
    for (const char* handler : {"OnSellBtnNimblyClick", "OnconfirmBatchUseNimblyClick", "OnSureChooseRewardNimblyClick",
                                "OnReceiveHorseTalentBtnNimblyClick", "OnSureBatchDecomposeNimblyClick"})
      EXPECT_TRUE(w->Invoke(nullptr, handler)) << handler;
  }
}

TEST_F(PackageWindow, BadBagItemsShowAsEmptyOrPlainCellsAndNeverCrash) {
  W* w = Enter();
  ASSERT_NE(w, nullptr);
  // An empty id, a negative count, an id without a table row, an unknown type.
  SetBag({Item("", 2, 4), Item("item_2", 2, -5), Item("no_such_item", 0, 3), Item("item_3", 99, 1)});
  w->NimblyUpdateAllList();
  w->NimblyinitLeftInfo(true);
  std::vector<std::string> ids;
  for (const auto& i : w->currentItems)
    if (!i->itemId.empty()) ids.push_back(i->itemId);
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<std::string>{"item_3", "no_such_item"})) << "a count below 1 is not listed";
  // The item with the empty id is a cell that takes no tap.
  auto it = std::find_if(w->currentItems.begin(), w->currentItems.end(),
                         [](const ItemPtr& i) { return i->itemId.empty() && i->count == 4; });
  ASSERT_NE(it, w->currentItems.end());
  const size_t k = static_cast<size_t>(it - w->currentItems.begin());
  w->OnItemNimblyClick(w->currentItems[0]);
  const ItemPtr before = w->currentItem;
  TapCell(w, k);
  Step(2);
  EXPECT_EQ(w->currentItem, before);
  EXPECT_EQ(SpriteName(Cells(w)[k]->GetComponent<NimblyPackageContentProp>()->frame), NimblyStarHelper::EMPTY_ITEM);
  // Without a table row: no name, the frame of the undefined colour; the unknown type gets the use button.
  auto row = std::find_if(w->currentItems.begin(), w->currentItems.end(),
                          [](const ItemPtr& i) { return i->itemId == "no_such_item"; });
  w->OnItemNimblyClick(*row);
  EXPECT_EQ(Text("left/name"), "");
  EXPECT_EQ(SpriteName(w->leftProp->frame), NimblyStarHelper::ItemFrameName(NimblyDropHelper::NimblyDropColor("no_such_item")));
  auto odd = std::find_if(w->currentItems.begin(), w->currentItems.end(), [](const ItemPtr& i) { return i->itemId == "item_3"; });
  w->OnItemNimblyClick(*odd);
  EXPECT_TRUE(Active(w->leftProp->useBtn));
  EXPECT_FLOAT_EQ(w->leftProp->useBtn->localPosition().x, -270);
  // Absent entries in a listing are skipped.
  w->allItems->items.push_back(nullptr);
  w->NimblyInitList();
  EXPECT_EQ(std::count(w->currentItems.begin(), w->currentItems.end(), nullptr), 0);
}

}  // namespace
