// The centre notices against the sample server: the poll at once and every 120 s of game time,
// the notices of a reply one at a time for their own seconds, a reply that replaces what is
// queued, and replies that bring nothing, nothing but empty texts, or a very long text.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "OverlayFixture.h"
#include "OverlayServer.h"
#include "net/NimblyCenterNotice.h"
#include "ui/NimblyCenterView.h"

namespace {

class NimblyCenterViewTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    server.Start();
    view = MakeOverlay<NimblyCenterView>("centerview");
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    server.Stop();
    OverlayTest::TearDown();
  }
  bool Shown() const { return view->window->sceneObject()->activeInHierarchy(); }
  std::string Text() const { return view->content->text(); }
  size_t Polls() const { return server.holder->queuedSentCount(); }
  static std::shared_ptr<NimblyCenterNotice> Reply(std::vector<std::pair<std::string, int>> items) {
    auto r = std::make_shared<NimblyCenterNotice>();
    for (auto& [text, seconds] : items) {
      auto i = std::make_shared<NimblyCenterNoticeItem>();
      i->content = text;
      i->seconds = seconds;
      r->noticeList.push_back(i);
    }
    return r;
  }

  OverlayServer server;
  NimblyCenterView* view = nullptr;
};

TEST_F(NimblyCenterViewTest, ShowsTheNoticesOfAReplyOneAtATimeAndANoticeOfZeroSecondsIsNeverSeen) {
  server.content.SetCenterNotices({{"first", 1}, {"never seen", 0}, {"third", 2}});
  view->NimblyShow();
  EXPECT_EQ(Polls(), 1u);  // at once
  EXPECT_FALSE(Shown());
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return Shown(); }));
  // frame by frame from the first notice on: what is on screen at the end of each frame
  std::vector<std::string> seen;
  for (int i = 0; i < 150; ++i) {
    seen.push_back(Shown() ? Text() : std::string("-"));
    Step();
  }
  auto count = [&](const std::string& t) { return std::count(seen.begin(), seen.end(), t); };
  EXPECT_NEAR(count("first"), 30, 1);
  EXPECT_NEAR(count("third"), 60, 1);
  EXPECT_EQ(count("never seen"), 0);
  // the third is put up in the frame in which the first goes down
  const auto firstEnd = std::find(seen.begin(), seen.end(), "third");
  ASSERT_NE(firstEnd, seen.end());
  EXPECT_EQ(*(firstEnd - 1), "first");
  EXPECT_EQ(seen.back(), "-");
  EXPECT_EQ(Text(), "");
  EXPECT_TRUE(view->noticeList.empty());
  EXPECT_EQ(server.Sent("getCenterNotice"), 1u);
}

TEST_F(NimblyCenterViewTest, PollsEvery120SecondsOfGameTimeUntilHidden) {
  server.content.SetCenterNotices({});
  view->NimblyShow();
  ASSERT_TRUE(
      OverlayServer::StepUntil([&] { return server.Sent("getCenterNotice") == 1 && !server.holder->isRequiring; }));
  const size_t before = Polls();
  // 120 s of game time from the first poll is frame 3600 of the routine
  while (view->lastTime < 119.0f) Step();
  EXPECT_EQ(Polls(), before);
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return Polls() == before + 1; }));
  EXPECT_LT(view->lastTime, 1.0f);
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return server.Sent("getCenterNotice") == 2; }));

  view->NimblyHide();
  for (int i = 0; i < 3700; ++i) Step();
  EXPECT_EQ(Polls(), before + 1);
  EXPECT_FALSE(Shown());
}

TEST_F(NimblyCenterViewTest, AReplyReplacesTheQueueAndAReplyWithoutNoticesLeavesIt) {
  view->OnNotices(Reply({{"a", 5}, {"b", 5}, {"c", 5}}));
  Step(3);
  EXPECT_EQ(Text(), "a");
  view->OnNotices(Reply({{"x", 1}}));  // "b" and "c" are dropped; "x" shows at once
  EXPECT_EQ(Text(), "x");
  ASSERT_EQ(view->noticeList.size(), 1u);
  view->OnNotices(Reply({}));  // nothing: "x" stays on
  view->OnNotices(nullptr);
  EXPECT_EQ(Text(), "x");
  ASSERT_TRUE(StepUntil([&] { return !Shown(); }, 40));
  EXPECT_TRUE(view->noticeList.empty());
}

TEST_F(NimblyCenterViewTest, EmptyAndVeryLongTextsStayInTheLabelAndThePollingGoesOn) {
  const std::string longText(10000, 'w');
  server.content.SetCenterNotices({{"", 1}, {longText, 1}});
  view->NimblyShow();
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return Shown() && Text() == longText; }));
  const plat::ui::Label& label = *view->content;
  EXPECT_EQ(label.width(), 600);
  EXPECT_LE(label.printedSize().y, static_cast<float>(label.height()));
  EXPECT_LE(label.printedSize().x, 600.0f);
  ASSERT_TRUE(StepUntil([&] { return !Shown(); }, 60));
  // an empty reply later on changes nothing and the next poll still goes
  server.content.SetCenterNotices({});
  while (view->lastTime < 119.0f) Step();
  const size_t before = Polls();
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return Polls() == before + 1; }));
  ASSERT_TRUE(OverlayServer::StepUntil([&] { return server.Sent("getCenterNotice") == 2; }));
  Step(5);
  EXPECT_FALSE(Shown());
}

}  // namespace
