// The marquee against the sample server: the run of a text, texts scrolled once each in arrival
// order, system messages that wait for a poll, the host flags that stop every poll, the VIP bar,
// EndMove, and replies with empty, very long or markup-laden texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "OverlayServer.h"
#include "platform/proto/Record.h"
#include "records/SessionCore.h"
#include "ui/NimblySysNoticeView.h"
#include "ui/NimblyTopWindowContent.h"

namespace {

class NimblySysNoticeViewTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    server.Start();
    view = MakeOverlay<NimblySysNoticeView>("sysnoticeview");
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    server.Stop();
    OverlayTest::TearDown();
  }
  float X() const { return view->notice->sceneObject()->localPosition().x; }
  size_t Polls() const { return server.Sent("syncSysInfo"); }
  // Steps through one whole poll period from the last poll.
  void NextPeriod() {
    while (view->lastTime < NimblySysNoticeView::syncNoticeDeltaTime - 1) Step();
  }
  static ChatRecord Shout(int type, const std::string& nick, const std::string& text, int vip) {
    ChatRecord r;
    r.chatType = type;
    r.content.zone = "12";
    r.content.nickName = nick;
    r.content.content = text;
    r.content.vipLevel = vip;
    return r;
  }

  OverlayServer server;
  NimblySysNoticeView* view = nullptr;
};

TEST_F(NimblySysNoticeViewTest, AText360WideStartsAt240EndsAtMinus470AndTakesTenSeconds) {
  server.EnterGame();
  server.content.SetNotices({std::string(36, 'n')});  // 36 glyphs of 10 units
  view->StartMove();
  EXPECT_TRUE(view->started);
  EXPECT_TRUE(view->window->activeInHierarchy());
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return view->isLabelMoving; }));
  EXPECT_EQ(view->notice->width(), 360);
  EXPECT_EQ(X(), 240);
  auto sent = plat::proto::Decode<ServerAccept>(server.game().CommandsNamed("syncSysInfo").back().plaintext);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->accStr, "60");
  int frames = 0;
  float last = X();
  while (view->isLabelMoving && frames < 400) {
    Step();
    ++frames;
    if (view->isLabelMoving) {
      EXPECT_LE(X(), last);
      last = X();
    }
  }
  EXPECT_EQ(X(), -470);
  EXPECT_NEAR(frames, 300, 2);  // 10 s at 30 frames a second
}

TEST_F(NimblySysNoticeViewTest, TextsOfTwoPollsScrollOnceEachInArrivalOrder) {
  server.EnterGame();
  server.content.SetNotices({"a", "b"});
  view->StartMove();
  std::vector<std::string> order;
  auto note = [&] {
    const std::string t = view->notice->text();
    if (!t.empty() && (order.empty() || order.back() != t)) order.push_back(t);
  };
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return view->isLabelMoving; }));
  server.content.SetNotices({"c", "d"});
  while (view->lastTime < NimblySysNoticeView::syncNoticeDeltaTime - 1) {
    note();
    Step();
  }
  ASSERT_TRUE(OverlayServer::StepUntil([&] {
    note();
    return Polls() == 2 && !view->sysNoticeList.empty();
  }));
  for (int i = 0; i < 900 && (view->isLabelMoving || !view->sysNoticeList.empty()); ++i) {
    note();
    Step();
  }
  note();
  EXPECT_EQ(order, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_FALSE(view->isLabelMoving);
}

TEST_F(NimblySysNoticeViewTest, ASystemMessageWaitsForAPollsReply) {
  server.EnterGame();
  server.content.SetNotices({});
  view->StartMove();
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return Polls() == 1 && !server.holder->isRequiring; }));
  Step(3);
  IMMessage world;
  world.chatType = NimblyNewChatType::World;
  world.msg = "world chat";
  view->ReceiveSystemMsg(world);  // not a system message
  IMMessage system;
  system.chatType = NimblyNewChatType::System;
  system.msg = "system says";
  view->ReceiveSystemMsg(system);
  EXPECT_EQ(view->sysNoticeList, std::vector<std::string>{"system says"});
  Step(600);
  EXPECT_FALSE(view->isLabelMoving);
  NextPeriod();
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return view->isLabelMoving; }));
  EXPECT_EQ(view->notice->text(), "system says");
  EXPECT_EQ(Polls(), 2u);
}

TEST_F(NimblySysNoticeViewTest, HiddenActivitiesOrChannelsSendNoPollEver) {
  server.EnterGame();
  const char* flags[] = {"HideActivity", "HideChannel"};
  for (const char* flag : flags) {
    SCOPED_TRACE(flag);
    OverlayDelegate::Reset();
    (std::string(flag) == "HideActivity" ? OverlayDelegate::HideActivity : OverlayDelegate::HideChannel) = [] {
      return true;
    };
    const size_t queued = server.holder->queuedSentCount();
    view->StartMove();
    for (int i = 0; i < 2 * 1800 + 30; ++i) Step();  // two periods and more
    EXPECT_EQ(server.holder->queuedSentCount(), queued);
    view->EndMove();
  }
  // the routine ran; a round trip that would have been answered by now shows the server saw nothing
  OverlayDelegate::Reset();
  view->DoGetNotice();
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return Polls() == 1 && !server.holder->isRequiring; }));
  EXPECT_EQ(Polls(), 1u);
}

TEST_F(NimblySysNoticeViewTest, EndMoveStopsThePollingAndHidesTheStrip) {
  server.EnterGame();
  server.content.SetNotices({});
  view->StartMove();
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return Polls() == 1 && !server.holder->isRequiring; }));
  view->ReceiveVipChatMsg(Shout(5, "Liu", "hello", 3));
  view->EndMove();
  EXPECT_FALSE(view->started);
  EXPECT_FALSE(view->window->activeInHierarchy());
  EXPECT_FALSE(view->vipwindow->activeInHierarchy());
  const size_t queued = server.holder->queuedSentCount();
  for (int i = 0; i < 1900; ++i) Step();
  EXPECT_EQ(server.holder->queuedSentCount(), queued);
}

TEST_F(NimblySysNoticeViewTest, TheVipBarShowsOnlyShoutsForTenSecondsWithTheirBadge) {
  view->ReceiveVipChatMsg(Shout(4, "Liu", "world text", 3));
  EXPECT_FALSE(view->vipwindow->activeInHierarchy());

  view->ReceiveVipChatMsg(Shout(5, "Liu", "hello", 7));
  EXPECT_TRUE(view->vipwindow->activeInHierarchy());
  EXPECT_EQ(view->vipLabel->text(), "【S12.Liu】:hello");
  EXPECT_TRUE(view->vipLevelSprite->sceneObject()->activeSelf());
  EXPECT_EQ(view->vipLevelSprite->spriteName(), "ui_lt_yin");
  const float x = view->vipLabel->sceneObject()->localPosition().x;
  EXPECT_EQ(view->vipLevelSprite->sceneObject()->localPosition().x, x - view->vipLabel->width() / 2 - 25);

  Step(200);  // a new shout replaces the shown one and has its own ten seconds
  view->ReceiveVipChatMsg(Shout(5, "Guan", "again", 0));
  EXPECT_EQ(view->vipLabel->text(), "【S12.Guan】:again");
  EXPECT_FALSE(view->vipLevelSprite->sceneObject()->activeSelf());  // level 0: no badge, no level text
  EXPECT_FALSE(view->vipLevel->sceneObject()->activeSelf());
  Step(295);
  EXPECT_TRUE(view->vipwindow->activeInHierarchy());
  Step(10);
  EXPECT_FALSE(view->vipwindow->activeInHierarchy());
  EXPECT_EQ(view->vipLabel->text(), "");

  // the chat subsystem's badge rule, when wired, takes over
  int bound = -1;
  OverlayDelegate::BindMsgVIPInfo = [&](int32_t level, plat::ui::Sprite*, plat::ui::Label*) { bound = level; };
  view->ReceiveVipChatMsg(Shout(5, "Zhang", "hi", 19));
  EXPECT_EQ(bound, 19);
}

TEST_F(NimblySysNoticeViewTest, BadTextsStayInTheirLabelsAndThePollingGoesOn) {
  server.EnterGame();
  // markup from players shows as written, inside the bar's label
  view->ReceiveVipChatMsg(Shout(5, "[ff0000]Red", "[-][00ff00]" + std::string(10000, 'x'), 2));
  EXPECT_NE(view->vipLabel->plainText().find("ff0000]Red"), std::string::npos);
  EXPECT_NE(view->vipLabel->plainText().find("00ff00]"), std::string::npos);
  EXPECT_EQ(view->vipLabel->width(), 600);
  EXPECT_LE(view->vipLabel->printedSize().y, static_cast<float>(view->vipLabel->height()));

  // empty texts and a very long one in the notices: scrolled and the next poll still goes
  server.content.SetNotices({"", std::string(10000, 'L')});
  view->StartMove();
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return view->notice->text().size() == 10000; }));
  EXPECT_EQ(view->notice->width(), 100000);
  server.content.SetNotices({});
  NextPeriod();
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return Polls() == 2 && !server.holder->isRequiring; }));
  EXPECT_TRUE(view->isLabelMoving);  // the long text is still on its way
  EXPECT_LT(X(), 240.0f);
}

TEST_F(NimblySysNoticeViewTest, APollReplyRefreshesTheCurrencyBar) {
  auto* bar = MakeOverlay<NimblyTopWindowContent>("topwindow");
  ASSERT_NE(bar, nullptr);
  int refreshed = 0;
  bar->BindUpdateOther([&] { ++refreshed; });
  server.EnterGame();
  view->StartMove();
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return refreshed == 1; }));
  EXPECT_TRUE(StepUntil([&] { return bar->gold->text() == "2500"; }, 60));  // counted up to the reply's gold
}

}  // namespace
