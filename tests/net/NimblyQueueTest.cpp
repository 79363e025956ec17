// The typed request queue frame by frame: one queued request in flight, the reply envelope's side
// data merged before the caller's callback, failures shown or reported, and the release of the
// queue by the reply, the transport's end-of-exchange hook and a lost session.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "support/SessionFixture.h"
#include "core/MsgDef.h"
#include "net/NimblyTaskCache.h"
#include "records/Envelope.h"
#include "records/MailTasks.h"

namespace {

using Pkg = NimblyObjPackage<ZoneStatus>;

// The fake net keeps each request in posts, in sending order. Tests answer one by its index and
// then advance frames with Step, since replies are handled there and not inside Reply.
class QueueTest : public session_test::HolderTest {
 protected:
  void SetUp() override {
    HolderTest::SetUp();
    UseFakeNet();
  }
  // Queues a command whose callbacks record its name.
  void Queue(const std::string& url, bool showLoading = true, bool withError = true) {
    // The name goes into both the request and the callbacks, so finished and errors tell whose
    // callback ran and in which order. Without withError the error callback stays empty, which the
    // queue must accept.
    auto req = std::make_shared<ZoneStatus>();
    req->name = url;
    NimblyHttpWrapper::OnError onError;
    if (withError) onError = [this, url] { errors.push_back(url); };
    wrapper->NimblyHttpRequest<ZoneStatus, ZoneStatus>(
        url, req, [this, url](std::shared_ptr<ZoneStatus>) { finished.push_back(url); }, onError,
        {.er = false, .dr = false, .showLoading = showLoading, .retry = false});
  }
  void ReplyTo(size_t i, const Pkg& pkg = Pkg()) {
    // A failed ASSERT leaves only this helper, not the calling test, but it does prevent an index
    // past the end of posts.
    ASSERT_LT(i, posts.size());
    posts[i].www->Reply(OkReply(pkg));
  }
  // A server refusal with the given code (900 to 1154).
  void Refuse(size_t i, int code) {
    ASSERT_LT(i, posts.size());
    // A refusal is a single byte, the code minus 899: 942 becomes 43. The range 900 to 1154 maps
    // to 1 to 255, so the byte is never 0 and never overflows.
    posts[i].www->Reply(plat::Bytes{static_cast<uint8_t>(code - 899)});
  }
  // Lists the requests actually sent, in order. One that still waits in the queue is missing, and
  // one sent again appears twice.
  std::vector<std::string> Sent() const {
    std::vector<std::string> out;
    for (const auto& p : posts) out.push_back(p.Header("URL"));
    return out;
  }
  static std::shared_ptr<NimblyTaskContent> Task(const std::string& id) {
    auto t = std::make_shared<NimblyTaskContent>();
    t->taskId = id;
    return t;
  }
  // Offers are told apart by giftID alone; the name only serves to show which of two offers with
  // the same id was kept.
  static std::shared_ptr<NimblyConditionGiftResp> Gift(const std::string& id, const std::string& name = "") {
    auto g = std::make_shared<NimblyConditionGiftResp>();
    g->giftID = id;
    g->giftName = name;
    return g;
  }

  std::vector<std::string> finished;
  std::vector<std::string> errors;
};

TEST_F(QueueTest, TwoRequestsInOneFrameGoOutOneAfterTheOther) {
  Queue("first");
  Queue("second");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"first"}));  // sent within its call
  EXPECT_TRUE(wrapper->isRequiring);
  // Each request shows the collider when it is queued and hides it when it is sent, not when it is
  // answered. Two were queued and one has left, hence 2 and 1.
  EXPECT_EQ(colliderShown, 2);
  EXPECT_EQ(colliderHidden, 1);  // the waiting one keeps the collider up
  // Waiting has no effect by itself: however many of these frames pass, the second request stays
  // back until the first is answered.
  Step(5);
  EXPECT_EQ(Sent().size(), 1u);
  ReplyTo(0);
  Step();
  EXPECT_EQ(finished, (std::vector<std::string>{"first"}));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"first", "second"}));  // released in the frame of the reply
  EXPECT_EQ(colliderHidden, 2);
  EXPECT_EQ(posts[1].Header("IncludeOther"), "True");
  ReplyTo(1);
  Step();
  EXPECT_EQ(finished, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(wrapper->isRequiring);
  EXPECT_EQ(wrapper->queuedSentCount(), 2u);
}

// Neither callback runs for this code, so the queue's release must not hang on one. If it did, the
// second request would wait for good.
TEST_F(QueueTest, SilentCodeCallsNothingAndReleasesTheQueue) {
  Queue("first");
  Queue("second");
  Refuse(0, 942);
  Step();
  EXPECT_TRUE(dialogs.empty());
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(finished.empty());
  EXPECT_EQ(Sent(), (std::vector<std::string>{"first", "second"}));
}

// showLoading chooses the way a failure is reported. With it an alert appears and onError waits
// for the button; without it onError runs at once and no alert appears.
TEST_F(QueueTest, FailuresAreShownWithLoadingAndReportedWithout) {
  struct Case {
    bool showLoading, withError;
    bool dialog;                 // the alert is shown
    int errorsBeforeButton;      // onError runs before the button is pressed
    int errorsAfterButton;
    bool initedAfter;            // a shown failure clears isInited
  };
  const Case cases[] = {
      {true, true, true, 0, 1, false},
      {true, false, true, 0, 0, false},  // alert shown, nothing runs after it
      {false, true, false, 1, 1, true},
      {false, false, false, 0, 0, true},  // fails silently
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "showLoading " << c.showLoading << " withError " << c.withError);
    // Posts are cleared on each pass so that index 0 is this pass's request, and isInited is set
    // again because a shown failure clears it.
    posts.clear();
    dialogs.clear();
    errors.clear();
    wrapper->isInited = true;
    Queue("cmd", c.showLoading, c.withError);
    Refuse(0, 930);
    Step();
    // An ASSERT, because the code below reads dialogs[0].
    ASSERT_EQ(dialogs.size(), c.dialog ? 1u : 0u);
    EXPECT_EQ(static_cast<int>(errors.size()), c.errorsBeforeButton);
    if (c.dialog) {
      EXPECT_EQ(dialogs[0].title, "L(error)");
      EXPECT_EQ(dialogs[0].content, "L(930)");
      EXPECT_EQ(dialogs[0].button, "L(sure)");
      // Also pressed in the row without an error callback, so the button must have a handler of
      // its own that copes with an empty onError.
      dialogs[0].onSure();
    }
    EXPECT_EQ(static_cast<int>(errors.size()), c.errorsAfterButton);
    EXPECT_EQ(wrapper->isInited, c.initedAfter);
    EXPECT_TRUE(finished.empty());
    // Holds in all four rows, shown or silent: a failure must free the queue for the next request.
    EXPECT_FALSE(wrapper->isRequiring);
  }
  EXPECT_EQ(loadAllHidden, 0);  // the queue does not reset other loading views
}

TEST_F(QueueTest, SideDataIsMergedBeforeTheCallback) {
  // An offer already held before the reply. The reply brings the same id under another name, which
  // shows whether the merge skips or overwrites.
  wrapper->conditionGiftRespsCache.push_back(Gift("held", "old"));
  Pkg pkg;
  pkg.obj = std::make_shared<ZoneStatus>();
  pkg.finishTask = true;
  pkg.taskContents = {Task("t1"), Task("t2")};
  pkg.countryTask = std::make_shared<CountryWarTask>();
  // Without this flag the rest of the country task would be ignored, as the next test shows.
  pkg.countryTask->isActiveUrl = true;
  pkg.countryTask->isDailyTaskHit = true;
  pkg.countryTask->countryTaskStatus = 3;
  pkg.activeConditionInfo = std::make_shared<ActiveConditionGiftResp>();
  pkg.activeConditionInfo->hasNewConditionGift = true;
  // Four offers, two of them new. "held" is in the cache already and the second "g1" repeats the
  // first, so the cache grows from 1 to 3 and the triggered list gets g1 and g2.
  pkg.activeConditionInfo->conditionGiftResps = {Gift("g1"), Gift("held", "new"), Gift("g1"), Gift("g2")};
  pkg.teamFightSum = 1.25f;

  // The callback copies the holder's state into these locals. Checks made only after Step could
  // not tell a merge before the callback from one after it.
  std::vector<std::string> seenTasks;
  size_t seenGifts = 0;
  float seenFight = 0;
  int seenStatus = 0;
  wrapper->NimblyHttpRequest<ZoneStatus, ZoneStatus>("cmd", std::make_shared<ZoneStatus>(),
                                                     [&](std::shared_ptr<ZoneStatus> r) {
                                                       EXPECT_NE(r, nullptr);
                                                       for (const auto& t : wrapper->taskCache.taskContents)
                                                         seenTasks.push_back(t->taskId);
                                                       seenGifts = wrapper->conditionGiftRespsCache.size();
                                                       seenFight = wrapper->NimblyTeamFightSum;
                                                       seenStatus = wrapper->NimblyCountryTaskStatus;
                                                       // The queue is already free when the callback runs,
                                                       // so a request made from inside it can go out at
                                                       // once.
                                                       EXPECT_FALSE(wrapper->isRequiring);
                                                     },
                                                     nullptr, {.er = false, .dr = false, .retry = false});
  ReplyTo(0, pkg);
  Step();
  EXPECT_EQ(seenTasks, (std::vector<std::string>{"t1", "t2"}));
  EXPECT_EQ(seenGifts, 3u);  // "held" skipped, the second "g1" skipped
  EXPECT_EQ(seenFight, 1.25f);
  EXPECT_EQ(seenStatus, 3);
  EXPECT_TRUE(wrapper->NimblyCountryDailyTaskHit);
  EXPECT_EQ(wrapper->conditionGiftRespsCache[0]->giftName, "old");  // held offers are not updated
  ASSERT_EQ(wrapper->trrigerConditions.size(), 2u);
  // The cache is now held, g1, g2, so its index 1 is the first triggered offer. Both lists share
  // the object, and a change made through one is seen in the other.
  EXPECT_EQ(wrapper->trrigerConditions[0], wrapper->conditionGiftRespsCache[1]);  // the same objects
}

TEST_F(QueueTest, SideDataThatChangesNothing) {
  struct Case {
    const char* name;
    std::function<void(Pkg&)> shape;
    size_t tasksAfter;
    int statusAfter;
    float fightAfter;
  };
  // The first row does change something: a finished flag with no contents replaces the one kept
  // task with an empty list. The second row sends two tasks so that a wrong merge would give a
  // size other than 1.
  const Case cases[] = {
      {"finished task without contents empties the list", [](Pkg& p) { p.finishTask = true; }, 0, 7, 2},
      {"contents without the finished flag are ignored",
       [](Pkg& p) { p.taskContents = {Task("x"), Task("y")}; }, 1, 7, 2},
      {"country task of an inactive url is ignored",
       [](Pkg& p) {
         p.countryTask = std::make_shared<CountryWarTask>();
         p.countryTask->countryTaskStatus = 9;
       },
       1, 7, 2},
      {"fight sum of 0 is ignored", [](Pkg& p) { p.teamFightSum = 0; }, 1, 7, 2},
      {"negative fight sum is ignored", [](Pkg& p) { p.teamFightSum = -4; }, 1, 7, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    posts.clear();
    // Each pass starts from one task, status 7 and fight sum 2, so nothing carries over from the
    // row before.
    wrapper->taskCache.taskContents = {Task("kept")};
    wrapper->NimblyCountryTaskStatus = 7;
    wrapper->NimblyTeamFightSum = 2;
    Pkg pkg;
    c.shape(pkg);
    Queue("cmd");
    ReplyTo(0, pkg);
    Step();
    EXPECT_EQ(wrapper->taskCache.taskContents.size(), c.tasksAfter);
    EXPECT_EQ(wrapper->NimblyCountryTaskStatus, c.statusAfter);
    EXPECT_EQ(wrapper->NimblyTeamFightSum, c.fightAfter);
  }
}

TEST_F(QueueTest, RequestSentFromTheCallbackIsNotReleasedByTheEarlierExchangesEnd) {
  wrapper->NimblyHttpRequest<ZoneStatus, ZoneStatus>(
      "first", std::make_shared<ZoneStatus>(),
      [this](std::shared_ptr<ZoneStatus>) {
        finished.push_back("first");
        Queue("second");  // goes out at once: the first has released the queue
      },
      nullptr, {.er = false, .dr = false, .retry = false});
  // Queued before the callback adds "second", yet sent after it. A request made in a callback
  // finds the queue free and overtakes those that wait for a later frame.
  Queue("third");
  const int tagsBefore = httpTags;
  ReplyTo(0);
  Step();
  // The hook arrives while "second" holds the queue. If it released whatever is in flight, "third"
  // would go out beside it, so it may only release its own exchange.
  EXPECT_EQ(httpTags, tagsBefore + 1);  // the first exchange's end hook ran after its callback
  EXPECT_EQ(Sent(), (std::vector<std::string>{"first", "second"}));
  EXPECT_TRUE(wrapper->isRequiring);
  Step(3);
  EXPECT_EQ(Sent().size(), 2u);  // the third still waits for the second
  ReplyTo(1);
  Step(2);  // the waiting task polls before the second exchange's step in a frame: one frame later
  EXPECT_EQ(Sent(), (std::vector<std::string>{"first", "second", "third"}));
}

// No callback reports this end. The queue must still be freed, or a single invalid session reply
// would block the requests behind it.
TEST_F(QueueTest, ExchangeEndingWithoutItsHandlerStillReleasesTheQueue) {
  EnterScene(HttpBehaviour::kGameScene);
  Queue("first");
  Queue("second");
  Refuse(0, HttpBehaviour::ExceptionConst::InvalidSession);  // 946: ends without any callback
  Step();
  EXPECT_TRUE(finished.empty());
  EXPECT_TRUE(errors.empty());
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(Sent(), (std::vector<std::string>{"first", "second"}));
}

// Runs each fault in and outside the game scene. Whichever way the first request ends, it and the
// one behind it must each get one callback, never none and never two.
TEST_F(QueueTest, EveryFaultOfARetryableRequestGivesEachQueuedCallerExactlyOneOutcome) {
  struct Fault {
    const char* name;
    std::function<void(transport_test::FakeWWW&)> apply;  // null: no answer at all (a time-out)
    bool retryable;                       // a code from 1 to 899: the retry dialog in "Game"
  };
  const Fault faults[] = {
      {"drop", [](transport_test::FakeWWW& w) { w.Fail("Connection reset by peer"); }, true},
      {"HTTP status", [](transport_test::FakeWWW& w) { w.Fail("500 Internal Server Error"); }, true},
      {"garbled body", [](transport_test::FakeWWW& w) { w.Reply(plat::Bytes{0, 0xff, 0xfe, 0x07}); }, false},
      {"time-out", nullptr, true},
  };
  // Shortened so that the row without an answer ends soon. The setting is static and shared with
  // other tests, so the old value is put back after the loops.
  const float timeOut = HttpBehaviour::TIME_OUT_SEC;
  HttpBehaviour::TIME_OUT_SEC = 0.2f;
  // Differs from Queue in that retry is on and loading is off. A final failure then goes straight
  // to onError without an alert, so a dialog seen in this test is the retry dialog.
  auto queue = [this](const std::string& url) {
    auto req = std::make_shared<ZoneStatus>();
    req->name = url;
    wrapper->NimblyHttpRequest<ZoneStatus, ZoneStatus>(
        url, req, [this, url](std::shared_ptr<ZoneStatus>) { finished.push_back(url); },
        [this, url] { errors.push_back(url); }, {.er = false, .dr = false, .showLoading = false, .retry = true});
  };
  // Adds successes and errors, so a caller that got one of each would count as 2 and fail the
  // check.
  auto outcomes = [this](const std::string& url) {
    return std::count(finished.begin(), finished.end(), url) + std::count(errors.begin(), errors.end(), url);
  };
  for (const bool inGame : {true, false}) {
    EnterScene(inGame ? HttpBehaviour::kGameScene : "Login");
    for (const Fault& f : faults) {
      SCOPED_TRACE(testing::Message() << f.name << (inGame ? " in Game" : " outside Game"));
      posts.clear();
      dialogs.clear();
      finished.clear();
      errors.clear();
      queue("first");
      queue("second");
      ASSERT_EQ(Sent(), std::vector<std::string>{"first"});
      if (f.apply) f.apply(*posts[0].www);
      // Steps until something happens instead of a fixed number of frames, because the time-out
      // row takes longer than the rows that fail at once.
      ASSERT_TRUE(StepUntil([&] { return !dialogs.empty() || outcomes("first") > 0; }));
      // The retry dialog needs both conditions. A garbled body fails for good even in the game
      // scene, and outside it each of the faults goes to onError.
      if (inGame && f.retryable) {
        ASSERT_EQ(dialogs.size(), 1u);
        // The failed request keeps its place while the dialog is open: it has had no outcome yet,
        // and the queue must not move on.
        Step(10);
        EXPECT_EQ(Sent(), std::vector<std::string>{"first"});  // the second waits behind the dialog
        EXPECT_EQ(outcomes("first"), 0);
        // The retry goes out within this call, before another frame and ahead of the waiting
        // request. That puts it at index 1 of posts.
        dialogs[0].onSure();
        ASSERT_EQ(Sent(), (std::vector<std::string>{"first", "first"}));  // the failed one again
        EXPECT_EQ(posts[1].Header("Retry"), "True");
        ReplyTo(1);
        Step();
        EXPECT_EQ(finished, std::vector<std::string>{"first"});
      } else {
        EXPECT_EQ(errors, std::vector<std::string>{"first"});
      }
      ASSERT_TRUE(StepUntil([&] { return Sent().size() == posts.size() && Sent().back() == "second"; }));
      // The second request is the last one sent, but its index varies: 2 after a retry (first,
      // first, second), otherwise 1.
      ReplyTo(posts.size() - 1);
      Step();
      EXPECT_EQ(outcomes("first"), 1);
      EXPECT_EQ(outcomes("second"), 1);
      EXPECT_EQ(std::count(finished.begin(), finished.end(), "second"), 1);
      EXPECT_FALSE(wrapper->isRequiring);  // the queue goes on
      // More frames give a late duplicate, such as an end hook or an old time-out, the chance to
      // run. The total must remain one outcome for each caller.
      Step(5);
      EXPECT_EQ(outcomes("first") + outcomes("second"), 2);
    }
  }
  HttpBehaviour::TIME_OUT_SEC = timeOut;
}

TEST_F(QueueTest, LostSessionReleasesTheQueue) {
  Queue("first");
  Queue("second");
  Step(2);
  // The first request never gets a reply here. The broadcast itself frees the queue, before any
  // further frame, and the waiting request leaves on the next step.
  bus->Broadcast(SysMsgDef::Notify_SessionExpired, plat::Value());
  EXPECT_FALSE(wrapper->isRequiring);
  Step();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"first", "second"}));
}

TEST_F(QueueTest, SilentRefreshShowsNoColliderAndNoRetryDialog) {
  EnterScene(HttpBehaviour::kGameScene);
  http->symKey = plat::Bytes(16, 7);
  // In the game scene a network failure of a retryable request opens the retry dialog. The silent
  // variant turns retry off and shows no collider, so the same kind of failure goes straight to
  // the error callback.
  wrapper->RefreshSilentRequest<ZoneStatus, ZoneStatus>(
      "poll", std::make_shared<ZoneStatus>(), [this](std::shared_ptr<ZoneStatus>) { finished.push_back("poll"); },
      [this] { errors.push_back("poll"); });
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_EQ(posts[0].Header("Retry"), "False");
  posts[0].www->Fail("couldn't connect");  // a network failure: retryable, but retry is off
  Step();
  EXPECT_EQ(colliderShown, 0);
  EXPECT_EQ(loadingShown, 0);
  EXPECT_TRUE(dialogs.empty());
  EXPECT_EQ(errors, (std::vector<std::string>{"poll"}));
}

// With no alert view there is no button to wait for, so the callback must run at once or the
// caller would never hear of the failure.
TEST_F(QueueTest, ShowErrorWithoutAnAlertView) {
  SysDelegate::showWarning = nullptr;
  int called = 0;
  wrapper->isInited = true;
  wrapper->NimblyShowError("930", [&] { ++called; }, true);
  EXPECT_EQ(called, 1);  // at once
  EXPECT_FALSE(wrapper->isInited);
  EXPECT_EQ(loadAllHidden, 1);
  wrapper->isInited = true;
  // The last argument decides whether other loading views are hidden: true raised the count to 1,
  // false leaves it there. isInited is cleared either way, and a null callback is accepted.
  wrapper->NimblyShowError("930", nullptr, false);
  EXPECT_FALSE(wrapper->isInited);
  EXPECT_EQ(loadAllHidden, 1);
}

TEST_F(QueueTest, BattleStartClearsInitedAndHandsTheRequestOver) {
  std::string url;
  std::shared_ptr<plat::proto::Record> handed;
  // The starter takes over the url and the request in place of the queue.
  wrapper->levelStarter = [&](const std::string& u, std::shared_ptr<plat::proto::Record> r) {
    url = u;
    handed = std::move(r);
  };
  wrapper->isInited = true;
  auto req = std::make_shared<ZoneStatus>();
  wrapper->NimblyStartLevel("PVEBattleStart", req);
  EXPECT_FALSE(wrapper->isInited);
  EXPECT_EQ(url, "PVEBattleStart");
  // The starter receives the caller's own object, not a copy, so a later change to req would be
  // visible to it.
  EXPECT_EQ(handed, req);
  EXPECT_TRUE(posts.empty());  // no queue step
}

}  // namespace
