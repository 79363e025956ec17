// The bag window's use and sale through its buttons against the items content's bag: a single use
// of one of several units and of the last one, the reward popup of boxes, the fight-soul storage's
// refusals and question, the batch use with and without the use panel, the sale and the never-sold
// kinds, a sale beyond the int32 range, replies without success, experience items and the custom
// horse-talent box.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "BagActionFixture.h"
#include "generals/GeneralListViews.h"
#include "generals/GeneralsWiring.h"
#include "generals/horses/HorseTalentCustomWindow.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ConquestTavern.h"

namespace {

using bag_test::Item;
using bag_test::ItemPtr;
using bag_test::Names;
using bag_test::W;

class PackageUseSell : public bag_test::BagActionTest {
 protected:
  // The grid cell's count label of the item.
  std::string CellCount(W* w, const ItemPtr& item) {
    plat::SceneObject* o = w->packageContentList->NimblyFindObjOfVal(item);
    return o ? o->GetComponent<NimblyPackageContentProp>()->count->text() : std::string("(no cell)");
  }
  // The layout without the use panel (17 slots), the window set up again on it.
  void DropUsePanel(W* w) {
    if (w->useProp) w->useProp->NimblyHide();
    auto* lists = w->sceneObject()->GetComponent<plat::ui::WidgetLists>();
    const auto full = lists->Get("layout");
    lists->Set("layout", plat::ui::WidgetLists::List(full.begin(), full.begin() + W::kNoUsePanel));
    w->NimblyInitOther();
    w->NimblyinitInfo(true);
    ASSERT_FALSE(w->useProp);
  }
};

TEST_F(PackageUseSell, UsingOneOfSeveralKeepsTheItemSelectedAndTheLastUnitSelectsThePagesFirstCell) {
  W* w = OpenWith({Item("item_3", 2, 3), Item("item_4", 2, 1), Item("item_2", 1, 5)});
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(Ids({w->currentItems.begin(), w->currentItems.begin() + 3}),
            (std::vector<std::string>{"item_4", "item_3", "item_2"}));
  // One of three: the same item stays selected with its count lowered, its cell redrawn.
  Select(w, "item_3");
  const ItemPtr three = w->currentItem;
  Click("left/UseBtn");
  ASSERT_TRUE(Answered("useItem"));
  auto sent = LastUse();
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->itemId, "item_3");
  EXPECT_FALSE(sent->isBatchUse);
  EXPECT_EQ(sent->useCount, 1);
  EXPECT_EQ(sent->rewardName, "");
  EXPECT_EQ(w->currentItem, three);
  EXPECT_EQ(three->count, 2);
  EXPECT_EQ(CellCount(w, three), "2");
  EXPECT_EQ(Text("left/name"), "Sample item 3");
  EXPECT_TRUE(Popup(w).empty()) << "no popup for a plain item";
  // The last unit: gone from the listing, the page's first cell selected.
  Select(w, "item_4");
  const ItemPtr last = w->currentItem;
  Click("left/UseBtn");
  ASSERT_TRUE(Answered("useItem", 2));
  EXPECT_EQ(std::count(w->allItems->items.begin(), w->allItems->items.end(), last), 0);
  ASSERT_FALSE(w->currentItems.empty());
  EXPECT_EQ(w->currentItem, w->currentItems.front());
  EXPECT_EQ(w->currentItem->itemId, "item_3");
  EXPECT_EQ(w->packageContentList->NimblyCheckedValue(), w->currentItem);
  EXPECT_EQ(items.BagCount("item_4"), 0);
}

TEST_F(PackageUseSell, BoxesAndRecruitItemsShowTheirRewardsInOnePopupAndListTheBagAgain) {
  W* w = OpenWith({Item("box_silver", 0, 2), Item("item_lookfor_1", 6, 1), Item("item_2", 1, 5)});
  ASSERT_NE(w, nullptr);
  const auto listing = w->allItems;
  Select(w, "box_silver");
  Click("left/UseBtn");
  ASSERT_TRUE(Answered("useItem"));
  EXPECT_EQ(Popup(w), (Names{{"money_silver", 100}}));
  plat::SceneObject* popup = w->viewObj.get();
  ASSERT_NE(popup, nullptr);
  EXPECT_NE(w->allItems, listing) << "the bag is listed again";
  // A recruit item: the same popup object shows the new rewards.
  Select(w, "item_lookfor_1");
  EXPECT_TRUE(Popup(w).empty()) << "a tap hides the popup";
  Click("left/UseBtn");
  ASSERT_TRUE(Answered("useItem", 2));
  EXPECT_EQ(Popup(w), (Names{{"money_silver", 100}}));
  EXPECT_EQ(w->viewObj.get(), popup) << "the popup is created once";
  // The box's red dot: one box left, then none.
  EXPECT_TRUE(w->packageHint->activeSelf());
  Select(w, "box_silver");
  Click("left/UseBtn");
  ASSERT_TRUE(Answered("useItem", 3));
  EXPECT_FALSE(w->packageHint->activeSelf());
}

TEST_F(PackageUseSell, AFullFightSoulStorageRefusesFightSoulBoxesAndLetsExperienceBoxesBeUsed) {
  W* w = OpenWith({Item("box_fightsoul_1", 0, 5), Item("box_fightsoulexp_1", 0, 5)});
  ASSERT_NE(w, nullptr);
  SoulRoom(100, 100);
  Select(w, "box_fightsoul_1");
  Click("left/UseBtn");
  EXPECT_EQ(Toast(), "huntsoulfull 100");
  ClearToast();
  Click("left/BatchUseBtn");
  EXPECT_EQ(Toast(), "tongtian_soulfull 100");
  EXPECT_FALSE(Active(w->useProp.get()));
  Step(10);
  EXPECT_EQ(server.Sent("useItem"), 0u);
  // An experience box is no fight-soul box: used, and its batch use opens the use panel.
  Select(w, "box_fightsoulexp_1");
  Click("left/UseBtn");
  ASSERT_TRUE(Answered("useItem"));
  EXPECT_EQ(Popup(w), (Names{{"fightsoul_6_3", 1}}));
  EXPECT_EQ(Holder().NimblyNimblyFightSoulCount(), 100) << "experience souls take no room";
  Click("left/BatchUseBtn");
  EXPECT_TRUE(Active(w->useProp.get()));
  // Without the use panel: the fight-soul box is refused, the experience box sent at once.
  DropUsePanel(w);
  ClearToast();
  Select(w, "box_fightsoul_1");
  Click("left/BatchUseBtn");
  EXPECT_EQ(Toast(), "tongtian_soulfull 100");
  Select(w, "box_fightsoulexp_1");
  Click("left/BatchUseBtn");
  ASSERT_TRUE(Answered("useItem", 2));
  EXPECT_TRUE(LastUse()->isBatchUse);
  EXPECT_EQ(LastUse()->useCount, 1);
  EXPECT_TRUE(alerts.empty());
}

TEST_F(PackageUseSell, ABatchThatMayOverflowTheFightSoulStorageAsksFirstAndSureSendsIt) {
  W* w = OpenWith({Item("box_fightsoul_1", 0, 20), Item("box_fightsoulexp_1", 0, 20)});
  ASSERT_NE(w, nullptr);
  // N 100 and H 95: five places free.
  struct Case {
    const char* id;
    int32_t t;
    bool asks;
  } const cases[] = {{"box_fightsoul_1", 10, true}, {"box_fightsoul_1", 5, false}, {"box_fightsoulexp_1", 10, false}};
  size_t uses = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " x" + std::to_string(c.t));
    SoulRoom(95, 100);
    alerts.clear();
    alertSure = nullptr;
    Select(w, c.id);
    Click("left/BatchUseBtn");
    ASSERT_TRUE(Active(w->useProp.get()));
    TypeUseCount(c.t);
    ASSERT_EQ(w->useProp->Total(), c.t);
    const int32_t before = w->currentItem->count;
    Click("use/confirmBatchUse");
    if (c.asks) {
      EXPECT_EQ(alerts, (std::vector<std::string>{"tip/tongtian_soulfull 100"}));
      Step(10);
      EXPECT_EQ(server.Sent("useItem"), uses) << "nothing before the answer";
      ASSERT_TRUE(alertSure);
      alertSure();
    } else {
      EXPECT_TRUE(alerts.empty());
    }
    ASSERT_TRUE(Answered("useItem", ++uses));
    EXPECT_TRUE(LastUse()->isBatchUse);
    EXPECT_EQ(LastUse()->useCount, c.t);
    EXPECT_EQ(LastUse()->rewardName, "");
    // The selection is kept while the item is held; the box's rewards pop up.
    EXPECT_EQ(w->currentItem->itemId, c.id);
    EXPECT_EQ(w->currentItem->count, before - c.t);
    EXPECT_FALSE(Active(w->useProp.get())) << "the rebuild hides the use panel";
    EXPECT_EQ(Popup(w).size(), 1u);
  }
  // Without the use panel a batch use counts the units held against the free places: 3 of 5 free
  // at once, 8 of 5 after the question.
  DropUsePanel(w);
  for (auto [count, asks] : {std::pair{3, false}, std::pair{8, true}}) {
    SCOPED_TRACE(count);
    Stock({Item("box_fightsoul_1", 0, count)});
    w->NimblyUpdateAllList();
    SoulRoom(95, 100);
    alerts.clear();
    Select(w, "box_fightsoul_1");
    Click("left/BatchUseBtn");
    EXPECT_EQ(alerts.size(), asks ? 1u : 0u);
    if (asks) alertSure();
    ASSERT_TRUE(Answered("useItem", ++uses));
    EXPECT_EQ(LastUse()->useCount, 1);
  }
}

TEST_F(PackageUseSell, SellingPartOfAStackKeepsItAndSellingTheRestSelectsThePagesFirstCell) {
  W* w = OpenWith({Item("item_2", 1, 5, 200), Item("item_3", 1, 1, 50)});
  ASSERT_NE(w, nullptr);
  Select(w, "item_2");
  const ItemPtr item = w->currentItem;
  Click("left/SellBtn");
  ASSERT_TRUE(Active(w->sellProp.get()));
  EXPECT_EQ(Text("sell/name"), "Sample item 2");
  EXPECT_EQ(Text("sell/price"), "200");
  EXPECT_EQ(Text("sell/count/value"), "5/5");
  EXPECT_EQ(Text("sell/totalPrice"), "1000");
  Click("sell/minus");
  Click("sell/minus");
  EXPECT_EQ(Text("sell/count/value"), "3/5");
  EXPECT_EQ(Text("sell/totalPrice"), "600");
  const int64_t silver = Player().silver;
  Click("sell/confirmSell");
  ASSERT_TRUE(Answered("sellItem"));
  auto sent = Requests<NimblyPackageSellItem>("sellItem");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->itemId, "item_2");
  EXPECT_EQ(sent[0]->sellCount, 3);
  EXPECT_EQ(Popup(w), (Names{{"money_silver", 600}}));
  EXPECT_EQ(w->currentItem, item);
  EXPECT_EQ(item->count, 2);
  EXPECT_FALSE(Active(w->sellProp.get()));
  EXPECT_EQ(Player().silver, silver + 600) << "the player record merged";
  // The rest: the first cell of the page is selected.
  Click("left/SellBtn");
  Click("sell/confirmSell");
  ASSERT_TRUE(Answered("sellItem", 2));
  EXPECT_EQ(Popup(w), (Names{{"money_silver", 400}}));
  EXPECT_EQ(w->currentItem, w->currentItems.front());
  EXPECT_EQ(w->currentItem->itemId, "item_3");
  std::vector<std::string> listed;
  for (const std::string& id : Ids(w->currentItems))
    if (!id.empty()) listed.push_back(id);
  EXPECT_EQ(listed, (std::vector<std::string>{"item_3"})) << "the sold-out stack leaves the page";
}

TEST_F(PackageUseSell, SoulsTokensAndTheInheritanceStoneAreNeverSold) {
  W* w = OpenWith({Item("inherite_stone", 4, 2)});
  ASSERT_NE(w, nullptr);
  auto g = Holder().wuJCache.wuJiangs.front();
  g->soulCount = 3;
  g->jianglingCount = 2;
  w->NimblyUpdateAllList();
  for (const std::string& id : {"soul_" + g->name, "jiangling_" + g->name, std::string("inherite_stone")}) {
    SCOPED_TRACE(id);
    ClearToast();
    Select(w, id);
    ASSERT_TRUE(Shown("left/SellBtn")) << "the sell button is offered";
    Click("left/SellBtn");
    EXPECT_EQ(Toast(), "CanNotSellOut");
    EXPECT_FALSE(Active(w->sellProp.get()));
  }
  Step(10);
  EXPECT_EQ(server.Sent("sellItem"), 0u);
}

TEST_F(PackageUseSell, ASaleWorthMoreThanTheInt32RangeShowsTheLargestInt32) {
  W* w = OpenWith({Item("item_2", 1, 3, 1000000000)});
  ASSERT_NE(w, nullptr);
  Select(w, "item_2");
  Click("left/SellBtn");
  EXPECT_EQ(Text("sell/totalPrice"), "3000000000") << "the panel's total in 64 bits";
  Click("sell/confirmSell");
  ASSERT_TRUE(Answered("sellItem"));
  EXPECT_EQ(Popup(w), (Names{{"money_silver", std::numeric_limits<int32_t>::max()}}));
}

TEST_F(PackageUseSell, RepliesWithoutSuccessAndCountsOfZeroChangeNothingOnScreen) {
  W* w = OpenWith({Item("item_3", 2, 3), Item("item_2", 1, 5, 200)});
  ASSERT_NE(w, nullptr);
  items.ForceStatus("useItem", 1);
  items.ForceStatus("sellItem", 1);
  Select(w, "item_3");
  const ItemPtr item = w->currentItem;
  Click("left/UseBtn");
  ASSERT_TRUE(Answered("useItem"));
  EXPECT_EQ(w->currentItem, item);
  EXPECT_EQ(item->count, 3);
  EXPECT_EQ(CellCount(w, item), "3");
  EXPECT_TRUE(Popup(w).empty());
  Select(w, "item_2");
  Click("left/SellBtn");
  Click("sell/confirmSell");
  ASSERT_TRUE(Answered("sellItem"));
  EXPECT_TRUE(Active(w->sellProp.get())) << "a refused sale leaves the panel open";
  EXPECT_TRUE(Popup(w).empty());
  EXPECT_EQ(w->currentItem->count, 5);
  // A count of 0 sends nothing from either panel.
  Click("sell/count");
  Click("sell/keypad/cehui");
  ASSERT_EQ(w->sellProp->Total(), 0);
  Click("sell/confirmSell");
  EXPECT_TRUE(Active(w->sellProp.get()));
  Click("sell/sellDetailClose");
  EXPECT_FALSE(Active(w->sellProp.get()));
  Select(w, "item_3");
  Click("left/BatchUseBtn");
  Click("use/count");
  Click("use/keypad/cehui");
  ASSERT_EQ(w->useProp->Total(), 0);
  Click("use/confirmBatchUse");
  Step(10);
  EXPECT_EQ(server.Sent("sellItem"), 1u);
  EXPECT_EQ(server.Sent("useItem"), 1u);
}

TEST_F(PackageUseSell, AnExperienceItemOpensTheDetailWindowAndAPotionAlsoItsLevelUpPanel) {
  generals::RegisterWuJiangDetailWindow();
  RegisterGeneralListViews();
  W* w = OpenWith({Item("item_exp_potion", 3, 2), Item("item_xiaohao_jingyan_1", 3, 2)});
  ASSERT_NE(w, nullptr);
  generals::BindHolder(Holder());
  Sys().levelupLevel = 1;
  Sys().levelupLevelId = 0;
  // A plain experience item first, then a potion (the detail window's level-up panel toggles).
  struct Case {
    const char* id;
    bool levelUpPanel;
  } const cases[] = {{"item_exp_potion", false}, {"item_xiaohao_jingyan_1", true}};
  const std::string detail = wujiangdetailNimblyUIManager::kWindow;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    if (ctrl->currentWindow != kWin) w = Open();
    ASSERT_NE(w, nullptr);
    Select(w, c.id);
    Click("left/UseBtn");
    ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == detail && !ctrl->isShowingWindow; }))
        << testing::PrintToString(log().texts());
    EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_win_a"})) << "the detail window replaces the bag";
    auto* d = Window(detail)->GetComponent<wujiangdetailNimblyUIManager>();
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->jingyanWindow);
    EXPECT_EQ(d->jingyanWindow->activeSelf(), c.levelUpPanel);
  }
  Step(10);
  EXPECT_EQ(server.Sent("useItem"), 0u) << "nothing is used in the bag";
}

TEST_F(PackageUseSell, TheCustomTalentBoxOffersItsHorseAndIsClaimedFromTheTalentLevel) {
  W* w = OpenWith({Item("horsebox_horse_chitu", 10, 2), Item("item_2", 1, 1)});
  ASSERT_NE(w, nullptr);
  // The horse page loaded first: the claimed horse joins its kept horses.
  Tab("Horse");
  ASSERT_TRUE(Answered("checkHorse"));
  const size_t kept = w->kept.horseList.size();
  Tab("All");
  Step(2);
  Select(w, "horsebox_horse_chitu");
  Click("left/UseBtn");
  ASSERT_TRUE(Answered("useItem"));
  HorseTalentCustomWindow* box = w->horseTalentCustomWindow.get();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(Active(box));
  EXPECT_EQ(box->btnLabel->text(), "monthCard_lingqu") << "offered, not yet claimed";
  EXPECT_EQ(box->horseName->text().find("Chitu") != std::string::npos, true) << box->horseName->text();
  EXPECT_FALSE(w->isInReceiveHorseTalent);
  EXPECT_EQ(w->currentItem->count, 2) << "the offer spends nothing";
  // Below the talent level the claim sends nothing.
  Sys().unlockTalentPlayerLevel = Player().Level + 1;
  Click("horseTalentCustom/ReceiveHorseTalentBtn");
  EXPECT_EQ(Toast(), "canNotCustomTalentTips " + std::to_string(Player().Level + 1));
  Step(10);
  EXPECT_EQ(server.Sent("sureGiftHorse"), 0u);
  Sys().unlockTalentPlayerLevel = Player().Level;
  Click("horseTalentCustom/ReceiveHorseTalentBtn");
  ASSERT_TRUE(Answered("sureGiftHorse"));
  auto sent = Requests<NimblyHorseTalentCustomGetReq>("sureGiftHorse");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->horseCustomBoxId, "horsebox_horse_chitu");
  EXPECT_TRUE(w->isInReceiveHorseTalent);
  EXPECT_EQ(box->btnLabel->text(), "sure");
  EXPECT_EQ(w->currentItem->count, 1);
  ASSERT_EQ(w->kept.horseList.size(), kept + 1);
  EXPECT_EQ(w->kept.horseList.back()->horseName, "horse_chitu");
  // Claimed: the button only closes the box.
  Click("horseTalentCustom/ReceiveHorseTalentBtn");
  EXPECT_FALSE(Active(box));
  EXPECT_FALSE(w->isInReceiveHorseTalent);
  Step(10);
  EXPECT_EQ(server.Sent("sureGiftHorse"), 1u);
  // The claimed horse is on the horse page at its next rebuild.
  Tab("Horse");
  Step(2);
  EXPECT_EQ(std::count_if(w->HorseItems.begin(), w->HorseItems.end(),
                          [](const auto& c) { return c->isHorse && c->horseName == "horse_chitu"; }),
            2);
  // The close button clears the flag and hides the box as well.
  w->isInReceiveHorseTalent = true;
  box->sceneObject()->SetActive(true);
  Click("horseTalentCustom/CloseHorseTalentBtn");
  EXPECT_FALSE(Active(box));
  EXPECT_FALSE(w->isInReceiveHorseTalent);
}

}  // namespace

namespace {

TEST_F(PackageUseSell, ABatchUseOfAPlainItemKeepsItsSelectionWithoutAPopupUntilItIsSpentOut) {
  W* w = OpenWith({Item("item_3", 2, 5), Item("item_2", 1, 4), Item("box_silver", 0, 2)});
  ASSERT_NE(w, nullptr);
  struct Case {
    int32_t t;
    int32_t left;  // 0: spent out
  } const cases[] = {{2, 3}, {3, 0}};
  size_t uses = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.t);
    Select(w, "item_3");
    Click("left/BatchUseBtn");
    TypeUseCount(c.t);
    Click("use/confirmBatchUse");
    ASSERT_TRUE(Answered("useItem", ++uses));
    EXPECT_EQ(LastUse()->useCount, c.t);
    EXPECT_TRUE(LastUse()->isBatchUse);
    EXPECT_TRUE(Popup(w).empty()) << "only boxes show what a batch use gave";
    EXPECT_EQ(items.BagCount("item_3"), c.left);
    if (c.left > 0) {
      EXPECT_EQ(w->currentItem->itemId, "item_3");
      EXPECT_EQ(w->currentItem->count, c.left);
    } else {
      ASSERT_FALSE(w->currentItems.empty());
      EXPECT_EQ(w->currentItem, w->currentItems.front());
      EXPECT_NE(w->currentItem->itemId, "item_3");
    }
  }
  // A box's batch use shows its rewards.
  Select(w, "box_silver");
  Click("left/BatchUseBtn");
  TypeUseCount(2);
  Click("use/confirmBatchUse");
  ASSERT_TRUE(Answered("useItem", ++uses));
  EXPECT_EQ(Popup(w), (Names{{"money_silver", 200}}));
}

}  // namespace
