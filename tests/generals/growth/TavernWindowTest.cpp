// The tavern on the window stack against the sample server's tavern ("initJiuGuanInfo",
// "jiuGuanRefreshEvent", "jiuGuanTalk", "jiuGuanTalkVipBuy"): the drink price and currency by the
// silver drinks, the four event rows, the talk purchase within the VIP allowance, the chats of a
// merchant and of a general, the trader tip's hold after a refresh that calls in the trader.
// Served states a case needs are shaped with the server's Replace.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "RecruitFixture.h"
#include "core/CampaignDelegate.h"
#include "core/PresentationDelegate.h"
#include "core/SocialMetaDelegate.h"
#include "generals/growth/TavernInviteNimblyUIManager.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "records/Bonds.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/AtlasManager.h"
#include "script/UIEventForLua.h"

namespace growth_test {
namespace {

using W = TavernInviteNimblyUIManager;
using sample::TavernContent;

// Builds one event with fixed price and id. The uuId is made of the kind and the reward, so two
// events with the same kind and reward share it.
std::shared_ptr<TavernItem> Event(int32_t eventId, int32_t level, const std::string& reward, bool talked = false) {
  auto e = std::make_shared<TavernItem>();
  e->id = 101;
  e->eventId = eventId;
  e->eventLevel = level;
  e->price = 500;
  e->priceType = 2;
  e->status = talked;
  e->uuId = "evt-" + std::to_string(eventId) + "-" + reward;
  // An empty reward gives two different shapes: kind 5 gets no reward item at all, every other
  // kind gets an item with an empty name. The row test uses both, since either must hide its row.
  if (!reward.empty() || eventId != 5) {
    e->rewardItem = std::make_shared<NimblyRewardItem>();
    e->rewardItem->itemName = reward;
    e->rewardItem->count = 10;
  }
  return e;
}

class TavernWindow : public RecruitWindowTest<W> {
 protected:
  void SetUp() override {
    RecruitWindowTest<W>::SetUp();
    // Texts with placeholders are given here so that the labels show their numbers. A text that is
    // not set comes back as its own key, which is why many expectations below are plain keys such
    // as "tavern_talk".
    texts["tavern_leaveCount"] = "{0}/{1}";
    texts["buytaverncountnotenough"] = "left {0} of {1}";
    texts["tavern_addfavorability"] = "fav {0} {1}";
    texts["tavern_nameColor_1"] = "c1:{0}";
    texts["tavern_nameColor_3"] = "c3:{0}";
    texts["tavern_chatSilverConst"] = "silver {0}";
    texts["tavern_chatAdd"] = "add {0}";
    // The real allowance check is plugged in rather than a fake, so the purchase tests run through
    // the rule itself.
    CampaignDelegate::checkTavernBuyCount = &NimblyCheckStatusHelper::NimblyCheckTavernBuyCount;
    PresentationDelegate::swornGiftName = [](const std::string& id) { return "gift:" + id; };
    // The stage is the favour in whole hundreds: 250 gives 2, and a general without favour gives
    // 0.
    SocialMetaDelegate::beforeSwornStage = [](const std::shared_ptr<NimblyFavorInfo>& f) {
      return f ? f->curDegree / 100 : 0;
    };
    // Puts both arguments into the text, so that a swapped level and sex would be seen.
    SocialMetaDelegate::relationTxt = [](int32_t level, int32_t sex) {
      return "rel " + std::to_string(level) + "/" + std::to_string(sex);
    };
  }
  // The hooks are static and outlive the fixture; left in place they would still be called by
  // later tests.
  void TearDown() override {
    SocialMetaDelegate::Reset();
    PresentationDelegate::swornGiftName = nullptr;
    RecruitWindowTest<W>::TearDown();
  }
  // The sample player in the game with a VIP row allowing `allowance` talk purchases, the tavern open.
  void Ready(int32_t allowance = 3) {
    EnterServed();
    ASSERT_FALSE(HasFatalFailure());
    // The row frames come from atlases, so the manager has to exist before the window binds its
    // sprites.
    plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    // Must match the vip of the row that Allow adds, or the player would have no allowance.
    Player().VipLevel = 2;
    Allow(allowance);
    ASSERT_TRUE(OpenWindow(W::kWindowName)) << ctrl->currentWindow << testing::PrintToString(log().texts());
    win = Window(W::kWindowName)->GetComponent<W>();
    ASSERT_NE(win, nullptr);
    ASSERT_NE(win->tavernResp, nullptr) << "the window is shown with its state";
  }
  // The VIP row of level 2 with `allowance` talk purchases; none for a negative allowance.
  void Allow(int32_t allowance) {
    Sys().buyCountList.clear();
    if (allowance < 0) return;
    auto row = std::make_shared<NimblyBuyCount>();
    row->vip = 2;
    row->tavernTalkCount = allowance;
    Sys().buyCountList.push_back(row);
  }
  // Serves `state` to the next loads and reloads the window as the daily reload does.
  void Serve(const std::shared_ptr<NimblyTavernInviteResp>& state) {
    // Each load gets a copy of the state, so what the window does to its own leaves the test's
    // object as it was and it can be served again.
    Reply<NimblyTavernInviteResp>("initJiuGuanInfo", [state](const auto&) { return *state; });
    // Holding the old state keeps its memory in use; otherwise a new state could land at the same
    // address and the comparison would not notice the change.
    const auto before = win->tavernResp;
    win->NimblyAfterReloadValue();
    ASSERT_TRUE(StepUntil([&] { return win->tavernResp != before; }));
  }
  // The prices all differ, so a label or dialog that took the wrong one would show. A test changes
  // single fields afterwards, before it serves the state.
  static std::shared_ptr<NimblyTavernInviteResp> State(std::vector<std::shared_ptr<TavernItem>> items) {
    auto s = std::make_shared<NimblyTavernInviteResp>();
    s->talkLeaveCount = 3;
    s->talkTotalCount = 5;
    s->drinkSilverPrice = 2000;
    s->drinkGoldPrice = 50;
    s->maxSliverDrinkCount = 3;
    s->feastGoldPrice = 100;
    s->buyPrice = 20;
    s->items = std::move(items);
    return s;
  }
  // Rows count from 0; an empty part gives the path of the row itself.
  std::string Row(int i, const std::string& p = "") const {
    return "window/center/events/event" + std::to_string(i) + (p.empty() ? "" : "/" + p);
  }
  // Confirms the last purchase dialog.
  void Sure() {
    ASSERT_TRUE(buySure);
    auto sure = std::move(buySure);
    buySure = nullptr;
    sure();
  }

  W* win = nullptr;
};

TEST_F(TavernWindow, DrinkIsPricedInSilverUntilTheSilverDrinksAreUsedOnTheWindowAndInTheDialog) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    int32_t curDrinkCount;
    const char* price;
    const char* icon;
    int32_t cost;
  } const cases[] = {
      {2, "2000", W::ICON_YINBI, 2000},
      {3, "50", W::ICON_YUANBAO, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.curDrinkCount);
    auto s = State({Event(1, 1, "gift_wine")});
    s->curDrinkCount = c.curDrinkCount;
    Serve(s);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Label("window/center/buttons/DrinkBtn/price"), c.price);
    EXPECT_EQ(Sprite("window/center/buttons/DrinkBtn/icon"), c.icon);
    // Each tap adds to the list, so it is emptied to compare just the dialog of this tap. The
    // dialog is not confirmed here, so nothing is sent yet.
    buyDialogs.clear();
    Tap("window/center/buttons/DrinkBtn");
    EXPECT_EQ(buyDialogs, (std::vector<std::string>{"tip/refreshTavern/" + std::to_string(c.cost) +
                                                    "/cancel/sure/" + c.icon}));
    // The kind is remembered when the dialog opens, for the request that follows the confirmation.
    EXPECT_EQ(win->curType, W::TYPE_DRINK);
  }
  // The feast is gold whatever the drinks.
  buyDialogs.clear();
  Tap("window/center/buttons/FeastBtn");
  EXPECT_EQ(buyDialogs, (std::vector<std::string>{"tip/refreshTavern/100/cancel/sure/ui_com_yuanbao"}));
  // A confirmed drink sends its kind and shows the new state.
  Tap("window/center/buttons/DrinkBtn");
  Sure();
  ASSERT_TRUE(StepUntil([&] { return server.Sent("jiuGuanRefreshEvent") == 1 && Settle(); }));
  EXPECT_EQ(Sent<TavernRefreshReq>("jiuGuanRefreshEvent").back()->typeId, "0");
  // The answer comes from the sample server, whose tavern has two events and 5 talks left. The
  // served state had one event and 3 talks, so both checks prove that it was replaced.
  ASSERT_TRUE(StepUntil([&] { return win->tavernResp->items.size() == 2; }));
  EXPECT_EQ(Label("window/center/talkCount"), "5/5");
}

TEST_F(TavernWindow, RowsShowTheFirstFourEventsHideEmptyOnesAndBindFramesNamesAndButtons) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  // A general's event with a sworn general, an unsworn general with favour stage 2 and none.
  auto sworn = Event(5, 3, "ZhaoYun");
  sworn->detail = std::make_shared<NimblyWuJiang>();
  sworn->detail->favorInfo = std::make_shared<NimblyFavorInfo>();
  sworn->detail->favorInfo->isSworn = true;
  sworn->detail->favorInfo->sex = 1;
  sworn->detail->favorInfo->swornInfo = std::make_shared<AfterSwornInfo>();
  sworn->detail->favorInfo->swornInfo->curSwornLevel = 4;
  auto unsworn = Event(5, 3, "ZhaoYun");
  unsworn->detail = std::make_shared<NimblyWuJiang>();
  unsworn->detail->favorInfo = std::make_shared<NimblyFavorInfo>();
  unsworn->detail->favorInfo->curDegree = 250;
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<TavernItem>> events;
    std::vector<bool> shown;
  } const cases[] = {
      {"six events show four",
       {Event(1, 1, "a"), Event(2, 2, "b"), Event(3, 3, "c"), Event(4, 4, "d"), Event(1, 1, "e"), Event(2, 1, "f")},
       {true, true, true, true}},
      {"two hide rows 3 and 4", {Event(1, 1, "a"), Event(2, 2, "b")}, {true, true, false, false}},
      {"an empty reward name hides its row", {Event(1, 1, "a"), Event(2, 2, ""), Event(5, 1, "")},
       {true, false, false, false}},
      {"none", {}, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serve(State(c.events));
    ASSERT_FALSE(HasFatalFailure());
    for (int i = 0; i < 4; ++i) EXPECT_EQ(On(Row(i)), c.shown[i]) << "row " << i;
  }

  // Frames by level (5 keeps the frame it had), merchant and general names, bond texts, a talked event.
  Serve(State({Event(1, 1, "a"), Event(3, 5, "b", true), sworn, unsworn}));
  ASSERT_FALSE(HasFatalFailure());
  // Both other frames are awaited before row 1 is read, because sprites are set later than labels.
  ASSERT_TRUE(StepUntil([&] { return Sprite(Row(0, "frame")) == "ui_com_touxiangnew2"; }));
  ASSERT_TRUE(StepUntil([&] { return Sprite(Row(2, "frame")) == "ui_com_touxiangnew9"; }));
  EXPECT_EQ(Sprite(Row(1, "frame")), "ui_com_touxiangnew5") << "level 5 keeps the frame the row had (level 2)";
  EXPECT_EQ(Label(Row(0, "name")), "c1:tavern_eventType_1");
  EXPECT_EQ(Label(Row(0, "description")), "tavern_eventQuality_1");
  EXPECT_EQ(Label(Row(2, "name")), "c3:Zhao Yun");
  EXPECT_EQ(Label(Row(2, "description")), "rel 4/1");
  EXPECT_EQ(Label(Row(3, "description")), "BeforeSworn_level2");
  ASSERT_TRUE(StepUntil([&] { return Sprite(Row(2, "head")) == "head_guanyu"; }));
  EXPECT_EQ(Label(Row(1, "talk/label")), "tavern_talked");
  EXPECT_EQ(Label(Row(0, "talk/label")), "tavern_talk");
  EXPECT_EQ(Sprite(Row(1, "talk")), "ui_com_anniu2") << "a talked event's button is disabled";
  EXPECT_EQ(Sprite(Row(0, "talk")), "ui_com_anniu1");
  // A general's event of a general the player does not own: no bond, and no chat.
  Serve(State({Event(5, 1, "ZhaoYun")}));
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(Label(Row(0, "description")), "BeforeSworn_level0");
  alerts.clear();
  Tap(Row(0, "talk"));
  EXPECT_EQ(alerts, (std::vector<std::string>{"tip/tavern_nowujiangTips"}));
  EXPECT_FALSE(On("window/chat"));
}

TEST_F(TavernWindow, NoTalksLeftOffersThePurchaseWithinTheAllowanceAndOnlyTheTalksLeftChange) {
  Ready(3);
  ASSERT_FALSE(HasFatalFailure());
  auto s = State({Event(1, 1, "a")});
  // With no talk left a tap on any event leads to the purchase. One of the three allowed purchases
  // is used, so the dialog says 2 of 3, at the price of 20.
  s->talkLeaveCount = 0;
  s->buyCount = 1;
  Serve(s);
  ASSERT_FALSE(HasFatalFailure());
  Reply<NimblyBuyTavernCountResp>("jiuGuanTalkVipBuy", [](const auto&) {
    NimblyBuyTavernCountResp r;
    r.success = true;
    // Differs on purpose from the total of 5 on the window: taking it over would show "1/9".
    r.totalCount = 9;
    r.leaveCount = 1;
    return r;
  });
  buyDialogs.clear();
  Tap(Row(0, "talk"));
  EXPECT_EQ(buyDialogs, (std::vector<std::string>{"tip/left 2 of 3/20/cancel/sure/ui_com_yuanbao"}));
  EXPECT_FALSE(On("window/chat"));
  Sure();
  ASSERT_TRUE(StepUntil([&] { return server.Sent("jiuGuanTalkVipBuy") == 1 && Settle(); }));
  ASSERT_TRUE(StepUntil([&] { return win->tavernResp->talkLeaveCount == 1; }));
  EXPECT_EQ(Label("window/center/talkCount"), "1/5") << "the total stays until a reload";
  EXPECT_EQ(win->tavernResp->buyCount, 1);

  // The allowance used up, or no VIP row: the VIP dialog instead of the purchase.
  for (int32_t allowance : {1, -1}) {
    SCOPED_TRACE(allowance);
    Allow(allowance);
    // The purchase left one talk in the window's state; serving the untouched state again brings
    // it back to 0, without which the tap would open the chat.
    Serve(s);
    ASSERT_FALSE(HasFatalFailure());
    buyDialogs.clear();
    alerts.clear();
    Tap(Row(0, "talk"));
    EXPECT_TRUE(buyDialogs.empty());
    EXPECT_EQ(alerts, (std::vector<std::string>{"tip/buytavernvipcountnotenough"}));
  }
}

TEST_F(TavernWindow, ChatsOfAMerchantAndOfAGeneral) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  // The sample tavern: row 0 a silver gift of 500, row 1 the sample general's event (favour 10).
  ASSERT_TRUE(On(Row(1)));
  // The general goes first because his chat must leave the received items unset, and the
  // merchant's chat later fills them.
  Tap(Row(1, "talk"));
  ASSERT_TRUE(On("window/chat"));
  EXPECT_EQ(Label("window/chat/text"), "Zhao Yun shares a cup with you (favour +10).");
  EXPECT_EQ(Label("window/chat/price"), "add 10");
  EXPECT_EQ(Label("window/chat/reward/name"), "Zhao Yun");
  ClearToast();
  Tap("window/chat/Sure");
  // The request is counted before settling, so Settle is not asked until the talk has been sent.
  ASSERT_TRUE(StepUntil([&] { return server.Sent("jiuGuanTalk") == 1 && Settle(); }));
  ASSERT_TRUE(StepUntil([&] { return !On("window/chat"); }));
  EXPECT_EQ(Sent<TavernReq>("jiuGuanTalk").back()->id, TavernContent::kGeneralEvent);
  EXPECT_EQ(Toast(), "fav Zhao Yun 10");
  EXPECT_EQ(win->receivedView.get(), nullptr) << "a general's chat shows no received items";
  EXPECT_EQ(Label(Row(1, "talk/label")), "tavern_talked");
  // Each confirmed talk uses one up: 5 becomes 4 here and 3 after the merchant.
  EXPECT_EQ(Label("window/center/talkCount"), "4/5");

  // The merchant: the gift's name and silver price, then the received items.
  Tap(Row(0, "talk"));
  ASSERT_TRUE(On("window/chat"));
  EXPECT_EQ(Label("window/chat/text"), "The wine seller offers gift:gift_wine for 500 silver.");
  EXPECT_EQ(Label("window/chat/price"), "silver 500");
  // Cancel, close and the shade only hide the chat.
  for (const char* b : {"window/chat/Cancel", "window/chat/Close", "window/chat/Shade"}) {
    SCOPED_TRACE(b);
    Tap(b);
    EXPECT_FALSE(On("window/chat"));
    Tap(Row(0, "talk"));
    ASSERT_TRUE(On("window/chat"));
  }
  // Still the one talk with the general: closing the chat in three ways has sent nothing.
  EXPECT_EQ(server.Sent("jiuGuanTalk"), 1u);
  Tap("window/chat/Sure");
  ASSERT_TRUE(StepUntil([&] { return win->receivedView.get() != nullptr; }));
  EXPECT_EQ(server.Sent("jiuGuanTalk"), 2u);
  EXPECT_EQ(Label("window/center/talkCount"), "3/5");
  EXPECT_FALSE(On("window/chat"));
}

TEST_F(TavernWindow, TheSecondFeastCallsInTheTraderWhoseTipIgnoresItsCloseForTwoSeconds) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  // The component has to be on the trader button before the feasts, because the window writes the
  // trader's time into it when he comes.
  auto* lua = ui->Find(P(W::kTraderBtnPath))->AddComponent<Client::Library::UIEventForLua>();
  for (int feast = 1; feast <= 2; ++feast) {
    SCOPED_TRACE(feast);
    Tap("window/center/buttons/FeastBtn");
    Sure();
    ASSERT_TRUE(StepUntil([&] { return server.Sent("jiuGuanRefreshEvent") == static_cast<size_t>(feast) && Settle(); }));
    // Lets the tip appear after the second feast, and gives a wrong one the chance to appear after
    // the first.
    Step(5);
    EXPECT_EQ(On("window/funcTip"), feast == 2);
  }
  EXPECT_EQ(Sent<TavernRefreshReq>("jiuGuanRefreshEvent").back()->typeId, "1");
  EXPECT_EQ(lua->constValue.ToDisplayString(), std::to_string(TavernContent::kTraderTime));
  // The hold is measured in real time and not in stepped frames, so the tap below has to follow at
  // once.
  const float shown = win->showFuncTime;
  Tap("window/funcTip/BtnCloseFuncTip");
  EXPECT_TRUE(On("window/funcTip")) << "a tap within two seconds leaves the tip";
  // The quarter second on top keeps the second tap clear of the edge of the hold.
  ASSERT_TRUE(StepUntil([&] { return RealNow() - shown > W::kFuncTipHold + 0.25f; }));
  Tap("window/funcTip/BtnCloseFuncTip");
  EXPECT_FALSE(On("window/funcTip"));
}

TEST(TavernState, CopyReplacesTheEventsByCopiesThatShareTheRewardAndTheGeneral) {
  auto source = std::make_shared<NimblyTavernInviteResp>();
  source->talkLeaveCount = 2;
  source->buyPrice = 30;
  auto e = Event(5, 3, "ZhaoYun", true);
  e->detail = std::make_shared<NimblyWuJiang>();
  source->items = {e};
  NimblyTavernInviteResp held;
  // Two old events against one new one show that the list is replaced and neither added to nor
  // filled up.
  held.items = {Event(1, 1, "old"), Event(2, 1, "older")};
  // Keeps the old event alive, so the copy cannot be given its address and the comparison below
  // stays meaningful.
  const auto kept = held.items[0];
  held.CopyFrom(*source);
  EXPECT_EQ(held.talkLeaveCount, 2);
  EXPECT_EQ(held.buyPrice, 30);
  ASSERT_EQ(held.items.size(), 1u);
  EXPECT_NE(held.items[0], e) << "the event is a copy";
  EXPECT_NE(held.items[0], kept);
  EXPECT_EQ(held.items[0]->uuId, e->uuId);
  EXPECT_TRUE(held.items[0]->status);
  EXPECT_EQ(held.items[0]->eventLevel, 3);
  // Sharing means that a change to the reward or the general through one state is seen in the
  // other; the event's own fields are separate.
  EXPECT_EQ(held.items[0]->rewardItem, e->rewardItem) << "the reward is shared";
  EXPECT_EQ(held.items[0]->detail, e->detail) << "the general is shared";
}

}  // namespace
}  // namespace growth_test
