// The queue's optional "request ended" notice: exactly once per sent request, after whatever
// callback its outcome ran, for every outcome (a handled reply, an error shown or reported, the
// silent code, a transport failure, an exchange that ends without calling back, a reply after the
// holder is gone), and never for a request that was not sent.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/SessionFixture.h"
#include "records/Envelope.h"
#include "records/Session.h"

namespace {

using Pkg = NimblyObjPackage<ZoneStatus>;

class QueueEndedNotice : public session_test::HolderTest {
 protected:
  void SetUp() override {
    HolderTest::SetUp();
    UseFakeNet();
  }
  // Queues a command whose callbacks and notice write "finished:", "error:" and "ended:" lines.
  void Queue(const std::string& url, bool showLoading = false, bool retry = false,
             NimblyHttpWrapper::OnEnded extra = nullptr) {
    auto req = std::make_shared<ZoneStatus>();
    req->name = url;
    wrapper->NimblyHttpRequest<ZoneStatus, ZoneStatus>(
        url, req, [this, url](std::shared_ptr<ZoneStatus>) { events.push_back("finished:" + url); },
        [this, url] { events.push_back("error:" + url); },
        {.er = false, .dr = false, .showLoading = showLoading, .retry = retry},
        [this, url, extra] {
          events.push_back("ended:" + url);
          if (extra) extra();
        });
  }
  void Refuse(size_t i, int code) { posts.at(i).www->Reply(plat::Bytes{static_cast<uint8_t>(code - 899)}); }
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& p : posts) out.push_back(p.Header("URL"));
    return out;
  }

  std::vector<std::string> events;
};

TEST_F(QueueEndedNotice, RunsOnceAfterTheCallbacksOfEveryOutcome) {
  using Events = std::vector<std::string>;
  struct Case {
    const char* name;
    bool inGame;
    bool showLoading;
    std::function<void(transport_test::FakeWWW&)> answer;
    Events events;  // once the outcome is in
  };
  const Case cases[] = {
      {"reply handled", false, false, [](auto& w) { w.Reply(OkReply(Pkg())); }, {"finished:cmd", "ended:cmd"}},
      {"error reported", false, false, [](auto& w) { w.Reply(plat::Bytes{31}); }, {"error:cmd", "ended:cmd"}},
      {"silent code 942", false, false, [](auto& w) { w.Reply(plat::Bytes{942 - 899}); }, {"ended:cmd"}},
      {"transport failure", false, false, [](auto& w) { w.Fail("Connection reset by peer"); },
       {"error:cmd", "ended:cmd"}},
      {"garbled reply", false, true, [](auto& w) { w.Reply(plat::Bytes{0, 0xff, 0xfe, 0x07}); }, {"ended:cmd"}},
      // 946 in the main game scene: the exchange ends and its handler is never called.
      {"ended without a callback", true, false, [](auto& w) { w.Reply(plat::Bytes{946 - 899}); }, {"ended:cmd"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EnterScene(c.inGame ? HttpBehaviour::kGameScene : "Login");
    posts.clear();
    events.clear();
    dialogs.clear();
    Queue("cmd", c.showLoading);
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_TRUE(events.empty()) << "nothing before the outcome";
    c.answer(*posts[0].www);
    ASSERT_TRUE(StepUntil([&] { return events.size() >= c.events.size(); }));
    Step(3);
    EXPECT_EQ(events, c.events);
    EXPECT_FALSE(wrapper->isRequiring);
  }
}

TEST_F(QueueEndedNotice, ShownErrorNotifiesOnceTheAlertIsUpAndNeverAgain) {
  Queue("cmd", /*showLoading=*/true);
  Refuse(0, 930);
  Step();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(events, std::vector<std::string>{"ended:cmd"});
  dialogs[0].onSure();
  Step(3);
  EXPECT_EQ(events, (std::vector<std::string>{"ended:cmd", "error:cmd"}));
}

TEST_F(QueueEndedNotice, RetriedRequestNotifiesOnceAfterTheResentReply) {
  EnterScene(HttpBehaviour::kGameScene);
  Queue("cmd", /*showLoading=*/false, /*retry=*/true);
  posts[0].www->Fail("Connection reset by peer");
  ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
  Step(3);
  EXPECT_TRUE(events.empty()) << "the retry dialog is not an end";
  dialogs[0].onSure();
  ASSERT_EQ(posts.size(), 2u);
  posts[1].www->Reply(OkReply(Pkg()));
  ASSERT_TRUE(StepUntil([&] { return events.size() >= 2; }));
  Step(3);
  EXPECT_EQ(events, (std::vector<std::string>{"finished:cmd", "ended:cmd"}));
}

TEST_F(QueueEndedNotice, HolderGoneNotifiesTheSentRequestAndNeverTheWaitingOne) {
  Queue("first");
  Queue("second");
  ASSERT_EQ(Sent(), std::vector<std::string>{"first"});
  plat::Destroy(wrapper->sceneObject());
  Step();  // destroyed at the end of the frame: the waiting request's task goes with it
  wrapper = nullptr;
  posts[0].www->Reply(OkReply(Pkg()));
  ASSERT_TRUE(StepUntil([&] { return !events.empty(); }));
  Step(5);
  EXPECT_EQ(events, std::vector<std::string>{"ended:first"});
  EXPECT_EQ(Sent(), std::vector<std::string>{"first"});
}

TEST_F(QueueEndedNotice, RequestQueuedFromTheNoticeIsNotReleasedByTheEarlierExchangesEnd) {
  Queue("first", false, false, [this] { Queue("second"); });
  posts[0].www->Reply(OkReply(Pkg()));
  ASSERT_TRUE(StepUntil([&] { return posts.size() == 2; }));
  Step(2);
  EXPECT_TRUE(wrapper->isRequiring) << "the second request is in flight until its own reply";
  Queue("third");
  Step(2);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"first", "second"}));
  posts[1].www->Reply(OkReply(Pkg()));
  ASSERT_TRUE(StepUntil([&] { return posts.size() == 3; }));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"first", "second", "third"}));
}

TEST_F(QueueEndedNotice, RequestsWithoutANoticeAreUnchanged) {
  int finished = 0;
  wrapper->NimblyHttpRequest<ZoneStatus, ZoneStatus>(
      "plain", std::make_shared<ZoneStatus>(), [&](std::shared_ptr<ZoneStatus>) { ++finished; }, nullptr,
      {.er = false, .dr = false, .showLoading = false, .retry = false});
  posts.at(0).www->Reply(OkReply(Pkg()));
  ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
  EXPECT_FALSE(wrapper->isRequiring);
}

}  // namespace
