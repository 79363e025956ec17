// The bag item model: the kinds told by an id, the merge of changed items into the landed bag
// cache, the souls and tokens items of the listing, the reward choices after CopyFrom, and the red
// dot through a real "useItem" reply of the sample server.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BagFixture.h"
#include "generals/equipment/NimblyEItemType.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/SceneObject.h"
#include "records/ArenaRequests.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "support/EngineFixture.h"

namespace {

using bag_test::Item;
using bag_test::ItemPtr;
using Kind = NimblyPackageItemKind;

class BagItemModel : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
  }
  void TearDown() override {
    NimblyHttpWrapper::ResetInstance();
    EngineTest::TearDown();
  }
  std::shared_ptr<WuJiangBase> General(const std::string& name, bool owned, int32_t souls, int32_t tokens) {
    auto g = std::make_shared<WuJiangBase>();
    g->name = name;
    g->isWuJiang = owned;
    g->soulCount = souls;
    g->jianglingCount = tokens;
    g->price = 250;
    return g;
  }
  std::vector<ItemPtr>& Bag() { return holder->wuJCache.packageItems; }

  NimblyHttpWrapper* holder = nullptr;
};

TEST_F(BagItemModel, TheKindsToldByTheIdAreExactPrefixTests) {
  struct Case {
    const char* id;
    bool soul, token, neverSold, skill, box, fightSoulBox, lookFor, expPotion, piece;
  } const cases[] = {
      {"soul_wujiang_a", true, false, true, false, false, false, false, false, false},
      {"jiangling_wujiang_a", false, true, true, false, false, false, false, false, false},
      {"inherite_stone", false, false, true, false, false, false, false, false, false},
      {"inherite_stone_2", false, false, false, false, false, false, false, false, false},
      {"Soul_wujiang_a", false, false, false, false, false, false, false, false, false},
      {"skill_book_rende", false, false, false, true, false, false, false, false, false},
      {"box_silver", false, false, false, false, true, false, false, false, false},
      {"box_fightsoul_3", false, false, false, false, true, true, false, false, false},
      // "fightsoulexp" anywhere in the id makes an experience box, used freely.
      {"box_fightsoulexp_1", false, false, false, false, true, false, false, false, false},
      {"box_fightsoul_fightsoulexp", false, false, false, false, true, false, false, false, false},
      {"item_box_fightsoul", false, false, false, false, false, false, false, false, false},
      {"item_lookfor_1", false, false, false, false, false, false, true, false, false},
      {"item_xiaohao_jingyan_2", false, false, false, false, false, false, false, true, false},
      {"wiseskillChip_fire", false, false, false, false, false, false, false, false, true},
      {"chip_horse_1", false, false, false, false, false, false, false, false, true},
      {"", false, false, false, false, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(Kind::IsSoul(c.id), c.soul);
    EXPECT_EQ(Kind::IsJiangling(c.id), c.token);
    EXPECT_EQ(!Kind::CanSell(c.id), c.neverSold);
    EXPECT_EQ(Kind::IsSkillBook(c.id), c.skill);
    EXPECT_EQ(Kind::IsBox(c.id), c.box);
    EXPECT_EQ(Kind::IsFightSoulBox(c.id), c.fightSoulBox);
    EXPECT_EQ(Kind::IsLookFor(c.id), c.lookFor);
    EXPECT_EQ(Kind::IsExpPotion(c.id), c.expPotion);
    EXPECT_EQ(Kind::IsPiece(c.id), c.piece);
  }
  EXPECT_TRUE(Kind::IsSilver("money_silver"));
  EXPECT_FALSE(Kind::IsSilver("money_silver_2"));
}

TEST_F(BagItemModel, ChangedItemsMergeByIdAndACountBelowOneRemoves) {
  const ItemPtr held = Item("item_a", 4, 5);
  Bag() = {held, Item("item_b", 1, 2)};
  struct Case {
    const char* what;
    ItemPtr changed;
    std::vector<std::string> ids;
    int32_t countOfA;
  } const cases[] = {
      {"a new id is appended", Item("item_c", 1, 3), {"item_a", "item_b", "item_c"}, 5},
      {"a held id is copied over in place", Item("item_a", 4, 9), {"item_a", "item_b", "item_c"}, 9},
      {"count 0 for an id not held adds nothing", Item("item_d", 1, 0), {"item_a", "item_b", "item_c"}, 9},
      {"ids are compared exactly", Item("Item_A", 1, 0), {"item_a", "item_b", "item_c"}, 9},
      {"count 0 removes the held id", Item("item_b", 1, 0), {"item_a", "item_c"}, 9},
      {"a negative count removes as well", Item("item_c", 1, -4), {"item_a"}, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    holder->NimblyUpdatePackageItems({c.changed});
    EXPECT_EQ(bag_test::BagTest::Ids(Bag()), c.ids);
    EXPECT_EQ(holder->NimblyGetPackageItemNum("item_a"), c.countOfA);
    EXPECT_EQ(holder->NimblyGetPackageItem("item_a"), held) << "windows hold the cached item itself";
  }
  // Into an empty bag every changed item is appended as it is.
  Bag().clear();
  holder->NimblyUpdatePackageItems({Item("item_x", 1, 1), Item("item_y", 1, 2)});
  EXPECT_EQ(bag_test::BagTest::Ids(Bag()), (std::vector<std::string>{"item_x", "item_y"}));
}

TEST_F(BagItemModel, TheListingMakesSoulsAndTokensItemsOfEveryGeneralThatHoldsThem) {
  Bag() = {Item("item_a", 1, 2), Item("item_gone", 1, 0)};
  holder->NimblyUpdateWuJiangs({General("wujiang_both", true, 3, 2), General("wujiang_none", true, 0, 0),
                                General("wujiang_unowned", false, 4, 0)});
  std::shared_ptr<NimblyPackagePlayerItems> listed;
  holder->NimblylistPackageItems([&](std::shared_ptr<NimblyPackagePlayerItems> l) { listed = l; }, nullptr);
  ASSERT_TRUE(listed) << "the listing answers inside the call";
  struct Want {
    const char* id;
    int32_t type, count, price;
  } const want[] = {{"item_a", 1, 2, 100},
                    {"soul_wujiang_both", 5, 3, 250},
                    {"soul_wujiang_unowned", 5, 4, 250},
                    {"jiangling_wujiang_both", 7, 2, 250}};
  ASSERT_EQ(listed->items.size(), std::size(want));
  for (size_t i = 0; i < std::size(want); ++i) {
    SCOPED_TRACE(want[i].id);
    const NimblyPackageItemInfo& it = *listed->items[i];
    EXPECT_EQ(it.itemId, want[i].id);
    EXPECT_EQ(it.itemType, want[i].type);
    EXPECT_EQ(it.count, want[i].count);
    EXPECT_EQ(it.price, want[i].price);
    EXPECT_TRUE(it.rewardItems.empty());
  }
  EXPECT_EQ(listed->items[0], Bag()[0]) << "the cached items themselves";
  // The look-up with souls answers souls and tokens ids with made-up items.
  auto soul = holder->NimblyGetPackageItemIncludeSoul("soul_wujiang_unowned");
  ASSERT_TRUE(soul);
  EXPECT_EQ(soul->count, 4);
  EXPECT_FALSE(holder->NimblyGetPackageItemIncludeSoul("soul_wujiang_nobody"));
}

// The reward choices are records held by shared pointer: after CopyFrom both bag items hold the
// same choice objects, so a change to a choice through either shows in both. The list itself is a
// value of each record: an entry added to one is not added to the other.
TEST_F(BagItemModel, AfterCopyFromBothItemsHoldTheSameRewardChoices) {
  auto source = Item("box_pick", 0, 2);
  for (int i = 0; i < 2; ++i) {
    auto r = std::make_shared<NimblyRewardItem>();
    r->itemName = "item_" + std::to_string(i);
    r->count = 1;
    source->rewardItems.push_back(r);
  }
  auto held = Item("box_pick", 0, 1);
  held->CopyFrom(*source);
  EXPECT_EQ(held->count, 2);
  ASSERT_EQ(held->rewardItems.size(), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(held->rewardItems[i], source->rewardItems[i]);
  source->rewardItems[1]->count = 7;
  EXPECT_EQ(held->rewardItems[1]->count, 7);
  held->rewardItems[0]->itemName = "item_changed";
  EXPECT_EQ(source->rewardItems[0]->itemName, "item_changed");
}

// Through the sample server: "useItem" answers the used id with count 0, which the merge removes.
class BagItemModelOnServer : public bag_test::BagTest {};

TEST_F(BagItemModelOnServer, TheRedDotStaysWhileABoxIsHeldAndGoesOutWithTheLastOne) {
  Enter();
  ASSERT_FALSE(HasFatalFailure());
  SetBag({Item("box_silver", 0, 1), Item("box_gold", 0, 1), Item("item_2", 1, 3)});
  ASSERT_TRUE(Holder().NimblyHasBox());
  for (const char* box : {"box_silver", "box_gold"}) {
    SCOPED_TRACE(box);
    bool answered = false;
    Holder().NimblyuseItem(box, false, [&](std::shared_ptr<NimblyPackageResp>) { answered = true; }, nullptr, 1, "");
    ASSERT_TRUE(StepUntil([&] { return answered; }));
    EXPECT_FALSE(Holder().NimblyGetPackageItem(box));
    EXPECT_EQ(Holder().NimblyHasBox(), std::string(box) == "box_silver");
  }
  // An item counted 0 by a reply is gone; a "box_" item with count 0 lights nothing.
  Holder().wuJCache.packageItems.push_back(Item("box_empty", 0, 0));
  EXPECT_FALSE(Holder().NimblyHasBox());
}

}  // namespace
