// The recharge window over the sample server's shop: the progress area and the rights page by VIP
// level, the recharge rows, the purchase rules and the card locks, and the VIP-level gifts.
#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "platform/engine/Engine.h"
#include "platform/physics/Collider.h"
#include "net/NimblyPayCache.h"
#include "platform/widgets/Sprite.h"

namespace {

using S = sample::ShopContent;

// Fixture for the recharge window: it adds the player's VIP state and two readers of the rights
// page to what ShopTest gives. The tests that set shapePlayer or adjust do so before OpenPay.
class PayWindow : public ShopTest {
 protected:
  // Replaces the shapePlayer hook rather than changing a live player. The three numbers are
  // captured by value because the stored hook is run after this call has returned.
  void Vip(int32_t level, int32_t current, int32_t next) {
    shapePlayer = [=](NimblyPlayerInfo& p) {
      p.VipLevel = level;
      p.currentMoney = current;
      p.nextVipNeedMoney = next;
    };
  }
  // Needs the rights page on and the recharge page off, so a window showing both pages, or
  // neither, reads false.
  bool RightsShown() const { return Active("rightsPage") && !Active("payPage"); }
  // Reads the buy button's state from its collider, which is what makes it pressable. Each missing
  // link (no rights part, no button, no collider) also reads false, so a false alone does not tell
  // a disabled button from an absent one.
  bool ButtonEnabled() const {
    NimblyVIPRightProp* r = Rights();
    plat::SceneObject* b = r ? r->button.get() : nullptr;
    auto* c = b ? b->GetComponent<plat::BoxCollider>() : nullptr;
    return c && c->enabled();
  }
};

// Boots once, then for each case writes the VIP numbers straight into the cached player and opens
// the window anew, so each round shows what the window reads when it opens.
TEST_F(PayWindow, TheProgressAreaAndTheFirstRightsPageFollowTheVipLevel) {
  struct Case {
    int32_t vip, current, next;
    const char* cur;
    const char* nextLabel;
    const char* money;
    float slider;
    bool info;
    const char* rights;
  };
  // The slider is current over next: 250 of 1000 gives 0.25. At the top level, 9000 of 5000 is
  // drawn as 5000/5000, the next label stays at VIP15 and the progress part is hidden. There is no
  // rights page for level 0, so a VIP0 player starts at VIP1.
  const Case cases[] = {
      {0, 0, 100, "VIP0", "VIP1", "0/100", 0.0f, true, "VIP1"},
      {3, 250, 1000, "VIP3", "VIP4", "250/1000", 0.25f, true, "VIP3"},
      {15, 9000, 5000, "VIP15", "VIP15", "5000/5000", 1.0f, false, "VIP15"},
      // nothing left to reach below the top: the bar is full instead of a division by 0
      {4, 300, 0, "VIP4", "VIP5", "300/0", 1.0f, true, "VIP4"},
  };
  ASSERT_TRUE(OpenMain());
  Quiet();
  quiet = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cur);
    NimblyPlayerInfo& p = *Holder()->NimblyPlayerInfo();
    p.VipLevel = c.vip;
    p.currentMoney = c.current;
    p.nextVipNeedMoney = c.next;
    ASSERT_TRUE(OpenPay());
    // Opened without arguments, the window starts on the recharge page.
    EXPECT_FALSE(RightsShown());
    EXPECT_EQ(Text("payPage/curLevel"), c.cur);
    EXPECT_EQ(Text("payPage/nextLevel"), c.nextLabel);
    EXPECT_EQ(Text("payPage/money"), c.money);
    EXPECT_FLOAT_EQ(SliderValue(), c.slider);
    EXPECT_EQ(Active("payPage/progress"), c.info);
    EXPECT_EQ(Text("VipBtn/title"), "VipRight");
    EXPECT_EQ(Text("title"), "PayTitle");
    ASSERT_TRUE(Tap("VipBtn"));
    EXPECT_TRUE(RightsShown());
    EXPECT_EQ(Text("title"), "VipRightTitle");
    EXPECT_EQ(Text("rightsPage/level"), c.rights);
    // The same button leads back, so the round also proves the way out of the rights page before
    // the window is closed.
    ASSERT_TRUE(Tap("VipBtn"));
    EXPECT_FALSE(RightsShown());
    ASSERT_TRUE(Tap("CloseBtn"));
    // The next round opens the window from the main one, so closing has to be finished first.
    ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_main" && Settled(); }));
  }
}

TEST_F(PayWindow, TheArrowsStepThroughTheLevelsAndTheRightArrowWaitsForItsLimit) {
  Vip(0, 0, 100);
  // The second argument set to true opens the window on the rights page; the first, the action run
  // after a payment, is left empty.
  ASSERT_TRUE(OpenPay({plat::Value(), plat::Value(true)}));
  ASSERT_TRUE(RightsShown());
  EXPECT_EQ(Text("rightsPage/level"), "VIP1");
  EXPECT_FALSE(Active("rightsPage/LeftBtn"));
  EXPECT_TRUE(Active("rightsPage/RightBtn"));
  EXPECT_EQ(Text("rightsPage/RightBtn/level"), "VIP2");
  EXPECT_EQ(Text("rightsPage/scroll/content"), "VIP1 rights: 1 more sweeps a day");
  // Level 8's limit is VIP6: its right arrow stays hidden for a VIP0 player, yet the step works.
  for (int i = 0; i < 7; ++i) Win()->MoveRight();
  // Seven steps from VIP1 reach VIP8. MoveRight does not ask whether the arrow is shown, so the
  // test passes through levels at which a player would find no arrow.
  EXPECT_EQ(Text("rightsPage/level"), "VIP8");
  EXPECT_TRUE(Active("rightsPage/LeftBtn"));
  EXPECT_FALSE(Active("rightsPage/RightBtn"));
  EXPECT_EQ(Text("rightsPage/LeftBtn/level"), "VIP7");
  // The label under the hidden arrow is filled all the same; only the arrow's visibility depends
  // on the limit.
  EXPECT_EQ(Text("rightsPage/RightBtn/level"), "VIP9");
  // True steps one level up and false one level down.
  Win()->NimblyChangeLevel(true);
  EXPECT_EQ(Text("rightsPage/level"), "VIP9");
  // The top and the bottom hold.
  for (int i = 0; i < 10; ++i) Win()->MoveRight();
  // Ten steps from VIP9 would give 19; the level is held at 15.
  EXPECT_EQ(Text("rightsPage/level"), "VIP15");
  EXPECT_FALSE(Active("rightsPage/RightBtn"));
  EXPECT_EQ(Text("rightsPage/LeftBtn/level"), "VIP14");
  for (int i = 0; i < 20; ++i) Win()->NimblyChangeLevel(false);
  // Twenty steps down from 15 would pass zero; the level is held at 1, the lowest with a rights
  // page, and not at 0.
  EXPECT_EQ(Text("rightsPage/level"), "VIP1");
  // From here the step is made by a real tap, which needs the arrow to be shown again after the
  // level came back down.
  ASSERT_TRUE(Tap("rightsPage/RightBtn"));
  EXPECT_EQ(Text("rightsPage/level"), "VIP2");
}

TEST_F(PayWindow, RechargeRowsShowTheirTableTextsPriceAndBadge) {
  ASSERT_TRUE(OpenPay());
  // One recharge row as the player sees it. The description is joined from the base text, a bonus
  // where one applies, and "desc3" on a line of its own.
  struct Case {
    int32_t id;
    const char* name;
    const char* price;
    const char* desc;
    const char* badge;  // "" hidden
    const char* badgeText;
  };
  // The sample player is level 42, above the default unlockJTLevel (0): "desc3" is added where it
  // is not empty.
  const Case cases[] = {
      {S::kGold, "Pouch of gold", "¥6", "60 gold, first purchase +60\nLegion gift included", "ui_chongzhi_shuangbei1", "payRecommend2"},
      {S::kMonthCard, "Month card", "¥30", "300 gold at once", "ui_chongzhi_tujian2", "payRecommend1"},
      {S::kFund, "Growth fund", "¥98", "980 gold over the levels\nLegion gift included", "ui_chongzhi_tujian2", "payRecommend1"},
      {S::kBigGold, "Chest of gold", "¥648", "6480 gold, +500 bonus\nLegion gift included", "ui_chongzhi_shuangbei1", "payRecommend3"},
      {S::kLifeTime, "Lifetime card", "¥198", "1980 gold at once", "ui_chongzhi_tujian2", "payRecommend1"},
      {S::kOther, "Token", "¥1", "10 points", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NimblyPayItemProp* row = Row(c.id);
    // On a failure the message tells an empty cache from a list that was not filled; 999 stands
    // for a list with no data bound at all.
    ASSERT_NE(row, nullptr) << Holder()->payCache.gifts.size() << " cached, "
                            << (Win()->list->NimblyData() ? Win()->list->NimblyData()->size() : 999) << " bound, vip "
                            << Holder()->NimblyPlayerInfo()->VipLevel << " gold " << Holder()->NimblyPlayerInfo()->gold;
    EXPECT_EQ(row->name->text(), c.name);
    EXPECT_EQ(row->price->text(), c.price);
    EXPECT_EQ(row->desc->text(), c.desc);
    // An empty badge text in the case means that the badge object is off. Its sprite and caption
    // are then not compared, since nobody sees them.
    const bool badge = *c.badge != 0;
    EXPECT_EQ(row->recommend->sceneObject()->activeSelf(), badge);
    if (badge) {
      EXPECT_EQ(row->recommend->spriteName(), c.badge);
      EXPECT_EQ(row->recommendText->text(), c.badgeText);
    }
  }
}

// Calls Description directly with made-up items, so that level, unlock level and type can be
// combined in ways the sample shop does not offer.
TEST_F(PayWindow, DescriptionsByTypeLevelAndBrokenCells) {
  ASSERT_TRUE(OpenPay());
  // The count is fixed at 10 and the first-purchase bonus at 5, so the number in the text shows
  // which bonus was used: +5 comes from firstAddCount, any other from addCount.
  auto item = [](int32_t type, bool first, int32_t add) {
    NimblyGiftItem g;
    g.giftType = type;
    g.count = 10;
    g.isFirstPay = first;
    g.firstAddCount = 5;
    g.addCount = add;
    return g;
  };
  struct Case {
    const char* what;
    const char* key;
    NimblyGiftItem item;
    int32_t level, unlock;
    const char* text;
  };
  // Level 5 under unlock level 10 leaves "desc3" out for type 0 but not for type 3; level 20 adds
  // it for the other types too, unless it is empty. The fund case sets both a first purchase and
  // addCount 3, and neither may appear in its text.
  const Case cases[] = {
      {"below the unlock level: no desc3", "pay_gold_small", item(0, true, 0), 5, 10, "10 gold, first purchase +5"},
      {"type 3 adds desc3 at any level", "pay_gold_big", item(3, false, 7), 5, 10, "10 gold, +7 bonus\nLegion gift included"},
      {"no bonus without addCount", "pay_gold_big", item(3, false, 0), 20, 10, "10 gold\nLegion gift included"},
      {"cards take no bonus", "fund", item(2, true, 3), 20, 10, "10 gold over the levels\nLegion gift included"},
      {"an empty desc3 adds no line break", "monthcard", item(1, false, 0), 20, 10, "10 gold at once"},
      {"a broken format reads empty", "broken", item(4, false, 0), 20, 10, ""},
      {"a key in no table reads empty", "absent", item(0, true, 3), 20, 10, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(NimblyPayItemProp::Description(c.key, c.item, c.level, c.unlock), c.text);
  }
}

TEST_F(PayWindow, PurchaseRulesByTypeServerWordAndLock) {
  ASSERT_TRUE(OpenPay());
  // One press on a row: the server's word, the lock, and what must follow, either an order or a
  // warning or neither.
  struct Case {
    const char* what;
    int32_t id;
    bool isCanBuy;
    bool locked;  // the kind is locked by an earlier payment
    bool ordered;
    const char* warning;  // "" none
  };
  // The server's refusal counts for the cards and the fund but not for the two gold packages. It
  // is asked before the lock: a month card both refused and locked gives "monthCardCantBuy", not
  // "monthcardWait".
  const Case cases[] = {
      {"ordinary gold, refused by the server", S::kGold, false, false, true, ""},
      {"big gold, refused by the server", S::kBigGold, false, false, true, ""},
      {"an unbuyable type does nothing", S::kOther, true, false, false, ""},
      {"month card refused, also when locked", S::kMonthCard, false, true, false, "BuyTitle/monthCardCantBuy"},
      {"month card locked", S::kMonthCard, true, true, false, "BuyTitle/monthcardWait"},
      {"month card open", S::kMonthCard, true, false, true, ""},
      {"growth fund refused", S::kFund, false, false, false, "BuyTitle/growthFundCantBuy"},
      {"growth fund locked", S::kFund, true, true, false, "BuyTitle/growthFundWait"},
      {"lifetime card refused", S::kLifeTime, false, false, false, "BuyTitle/lifeTimeCardCantBuy"},
      {"lifetime card locked", S::kLifeTime, true, true, false, "BuyTitle/lifeTimeCardWait"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The locks are shared state that outlives a single press, so without this reset a kind locked
    // in one case would still be locked in the next.
    PayLocks::Reset();
    auto g = Item(c.id);
    ASSERT_TRUE(g);
    g->isCanBuy = c.isCanBuy;
    // The lock is stamped with the current real time, so its wait has only just begun when the row
    // is pressed.
    if (c.locked) PayLocks::Current().Lock(g->giftType, plat::Engine::Current().clock().realtimeSinceStartup());
    warnings.clear();
    // Orders pile up over the cases, so each case compares with the count just before its own
    // press.
    const size_t before = shop.orders().size();
    Win()->ClickOnItem(g);
    // The order has to have had its chance to reach the server before it is counted; otherwise the
    // cases that expect none would prove nothing.
    ASSERT_TRUE(Drain());
    EXPECT_EQ(shop.orders().size(), before + (c.ordered ? 1 : 0));
    EXPECT_EQ(warnings.empty() ? std::string() : warnings.back(), c.warning);
  }
}

// Each of the three locked kinds: the lock lasts its time and is lifted on a shown frame.
TEST_F(PayWindow, EachLockLastsItsTimeAndEndsOnAShownFrame) {
  // One kind of lock. The pointer to member lets the same loop read the flag that belongs to the
  // kind: true means open for purchase, false means locked.
  struct Kind {
    const char* what;
    int32_t id;
    int32_t giftType;
    bool PayLocks::*open;
    const char* warning;
  };
  const Kind kinds[] = {
      {"month card", S::kMonthCard, 1, &PayLocks::canBuyMonthCard, "BuyTitle/monthcardWait"},
      {"growth fund", S::kFund, 2, &PayLocks::canBuyGrowFund, "BuyTitle/growthFundWait"},
      {"lifetime card", S::kLifeTime, 5, &PayLocks::canBuyLifeTimeCard, "BuyTitle/lifeTimeCardWait"},
  };
  plat::Clock& clock = plat::Engine::Current().clock();
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.what);
    // A round ends with the recharge window still open, so normally only the first one has to open
    // it.
    if (Current() != Pay::kWindowName) ASSERT_TRUE(OpenPay());
    PayLocks::Reset();
    PayLocks::Current().Lock(k.giftType, clock.realtimeSinceStartup());
    warnings.clear();
    ASSERT_TRUE(Item(k.id));
    // The server's word is set to yes, because a refusal would give its own warning before the
    // lock is looked at.
    Item(k.id)->isCanBuy = true;
    Win()->ClickOnItem(Item(k.id));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings.back(), k.warning);
    ASSERT_TRUE(ConfirmWarning());
    // Real time passes with the window closed: the lock holds until a recharge window shows again.
    ASSERT_TRUE(Tap("CloseBtn"));
    ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_main" && Settled(); }));
    // Each frame now counts as 7 seconds, so the 45 steps below pass 45 * 7 = 315 seconds without
    // a real wait.
    clock.SetSimulatedFrameSeconds(7);
    Step(45);  // 315 s, the threshold passed with a margin
    // Back to short frames before the window opens, so that opening it does not itself use up
    // minutes of simulated time.
    clock.SetSimulatedFrameSeconds(0.02);
    // The time is over, yet the flag still reads locked: passing time alone does not lift it, a
    // shown recharge window does.
    EXPECT_FALSE(PayLocks::Current().*k.open);
    ASSERT_TRUE(OpenPay());
    EXPECT_TRUE(PayLocks::Current().*k.open);
    auto item = Item(k.id);
    ASSERT_TRUE(item);
    // Made buyable once more after reopening, so that only a remaining lock could stop the order.
    item->isCanBuy = true;
    const size_t before = shop.orders().size();
    Win()->ClickOnItem(item);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(shop.orders().size(), before + 1);
  }
}

TEST_F(PayWindow, VipGiftsByStatusAndGold) {
  // Levels 1 and 2 bought, 3 to 5 purchasable, above not yet (the sample offers).
  shapePlayer = [](NimblyPlayerInfo& p) {
    p.VipLevel = 3;
    p.gold = 350;
  };
  ASSERT_TRUE(OpenPay({plat::Value(), plat::Value(true)}));
  // A reward waits: the rights page floats its hint once.
  EXPECT_EQ(Toast(), "unrewardVipLevelGift");
  struct Case {
    int32_t level;
    bool enabled;
    const char* title;
  };
  // Three states for a VIP3 player: level 1 is bought, level 3 can be bought, and level 6 is out
  // of reach. The last keeps the "buy" title and differs from level 3 only in its disabled button.
  const Case cases[] = {{1, false, "VIPGift_IsBuy"}, {3, true, "VIPGift_Buy"}, {6, false, "VIPGift_Buy"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Win()->selectedLevel = c.level;
    // Setting selectedLevel draws nothing by itself; this call redraws the page for it.
    Win()->NimblyLoadRightInfo();
    EXPECT_EQ(ButtonEnabled(), c.enabled);
    EXPECT_EQ(Text("rightsPage/scroll/BuyBtn/title"), c.title);
    // The sample prices grow with the level: level 3 costs 300 now and 600 originally.
    EXPECT_EQ(Text("rightsPage/scroll/nowPrice"), std::to_string(100 * c.level));
    EXPECT_EQ(Text("rightsPage/scroll/oriPrice"), std::to_string(200 * c.level));
    EXPECT_TRUE(Active("rightsPage/scroll/cells/cell0"));
    EXPECT_TRUE(Active("rightsPage/scroll/cells/cell1"));
    // Each sample offer holds two rewards, so the third cell has to be hidden.
    EXPECT_FALSE(Active("rightsPage/scroll/cells/cell2"));
  }
  // A bought or locked offer is not handled at all.
  alerts.clear();
  // Called directly, past the disabled button, to show that the method itself turns these offers
  // away.
  Win()->ReceiveVIPLevelGift(Holder()->NimblyGetVIPLevelGiftItem(1));
  Win()->ReceiveVIPLevelGift(Holder()->NimblyGetVIPLevelGiftItem(6));
  EXPECT_TRUE(alerts.empty());
  // Level 4 costs 400 of 350 gold: the alert's sure brings the recharge page forward, nothing is bought.
  Win()->selectedLevel = 4;
  Win()->NimblyLoadRightInfo();
  ASSERT_TRUE(Tap("rightsPage/scroll/BuyBtn"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts.back(), "buy_gold");
  ASSERT_TRUE(alertSure);
  // Runs the kept action of the alert, as a press on its sure button would.
  alertSure();
  EXPECT_FALSE(RightsShown());
  // Checked before the second purchase, so that the single request counted later can only come
  // from level 3.
  EXPECT_EQ(Sent("RewardVIPLevelGift"), 0u);
  // Level 3 at 300: the buy dialog, then the reward and the popup with the offer's rewards.
  ASSERT_TRUE(Tap("VipBtn"));
  Win()->selectedLevel = 3;
  Win()->NimblyLoadRightInfo();
  ASSERT_TRUE(Tap("rightsPage/scroll/BuyBtn"));
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts.back(), "Buy the VIP3 gift? 300 ui_com_yuanbao");
  alertSure();
  // The window is looked up afresh on each step and may be missing for a moment; the popup object
  // appears only once the reward has come back.
  ASSERT_TRUE(StepUntil([&] { return Win() && Win()->viewObj.get() != nullptr; }));
  EXPECT_EQ(Sent("RewardVIPLevelGift"), 1u);
  // The sample reply marks the offer bought: the page shows it so.
  EXPECT_FALSE(ButtonEnabled());
  EXPECT_EQ(Text("rightsPage/scroll/BuyBtn/title"), "VIPGift_IsBuy");
}

TEST_F(PayWindow, AMissingOfferShowsADisabledEmptyPage) {
  // This takes the place of the hook that was set before, so the shop's own shaping has to be
  // called first to have offers to remove from.
  adjust = [this](NimblyMainPBRespExt& r) {
    shop.ShapeMainSync(r);
    // Level 7's offer is missing.
    auto& items = r.vipLevelGiftResp->items;
    // The offers start at level 1 and stand in order, so index 6 is level 7.
    items.erase(items.begin() + 6);
  };
  ASSERT_TRUE(OpenPay({plat::Value(), plat::Value(true)}));
  Win()->selectedLevel = 7;
  Win()->NimblyLoadRightInfo();
  EXPECT_FALSE(ButtonEnabled());
  EXPECT_EQ(Text("rightsPage/scroll/nowPrice"), "");
  EXPECT_FALSE(Active("rightsPage/scroll/cells/cell0"));
  alerts.clear();
  // The result is ignored on purpose: the tap is not meant to land.
  Tap("rightsPage/scroll/BuyBtn");  // its hit area is off
  // The handler is then called directly, so the missing offer is also met behind the button; no
  // alert may come up.
  Rights()->OnBtnNimblyClick();
  EXPECT_TRUE(alerts.empty());
}

// Binds three levels in a row to the same sprites, so each case also has to undo what the one
// before left shown.
TEST_F(PayWindow, BindVipLevelShowsOneOrTwoDigits) {
  ASSERT_TRUE(OpenPay());
  plat::ui::Sprite* d1 = Win()->levelDigit1.get();
  plat::ui::Sprite* d2 = Win()->levelDigit2.get();
  ASSERT_TRUE(d1 && d2);
  // BindVipLevel only needs some sprite to write the icon into; the window's background serves for
  // that here.
  plat::ui::Sprite* icon = Win()->sceneObject()->Find("bg")->GetComponent<plat::ui::Sprite>();
  struct Case {
    int32_t level;
    const char* icon;
    const char* one;  // "" hidden
    const char* two;
  };
  // Level 0 has an icon of its own and no digits. Level 7 uses the first digit alone, and level 12
  // is split into 1 and 2.
  const Case cases[] = {{0, "ui_com_vip00", "", ""}, {7, "ui_com_vip11", "ui_com_vip7", ""},
                        {12, "ui_com_vip11", "ui_com_vip1", "ui_com_vip2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Pay::BindVipLevel(c.level, d1, d2, icon);
    EXPECT_EQ(icon->spriteName(), c.icon);
    EXPECT_EQ(d1->sceneObject()->activeSelf(), *c.one != 0);
    EXPECT_EQ(d2->sceneObject()->activeSelf(), *c.two != 0);
    // A hidden digit's sprite name is not compared, as only its being off matters.
    if (*c.one) { EXPECT_EQ(d1->spriteName(), c.one); }
    if (*c.two) { EXPECT_EQ(d2->spriteName(), c.two); }
  }
}

}  // namespace
