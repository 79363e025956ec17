// The typed request queue against the sample server over loopback HTTP: real handshake, XXTEA both
// ways, the envelope with the side data the test sets on the server, and a reply merged into a
// record a window already holds.
#include <gtest/gtest.h>

#include "GameServer.h"
#include "SampleServer.h"
#include "support/SessionFixture.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyTaskCache.h"
#include "net/WWWAdapter.h"

namespace {

using sample::GameServer;

// Each test starts with a running server and an open session. SetUp installs the "readMail" answer
// before connecting, and ReadMail then only queues requests, so a test has to step frames until
// the outcome it waits for has arrived.
class SessionLoopbackTest : public session_test::HolderTest {
 protected:
  void SetUp() override {
    HolderTest::SetUp();
    ASSERT_TRUE(server.Start());
    Client::Library::WWWAdapter::Install();
    http->serverURL = server.Url("/vornkServer/");
    http->deviceUniqueIdentifier = "session-device";
    HttpBehaviour::TIME_OUT_SEC = 600;
    // "readMail": answers the mail it names, marked read
    game.Replace("readMail", [](const GameServer::Command& cmd) {
      // A body that does not decode gives null and is answered with code 908. Otherwise the
      // decoded request itself is sent back, so id and isPersonal return unchanged and the reply
      // matches the cached mail it was asked for.
      auto req = cmd.Decode<NimblyPlayerMailDetail>();
      if (!req) return GameServer::Answer::Code(908);
      req->status = NimblyPlayerMailDetail::Status_Read;
      req->title = "read: " + req->title;
      return GameServer::Answer::Ok(*req);
    });
    http->ConnectServer(Record<ConnectServer>(), false);
    // The handshake completes over real sockets while frames are stepped; its result is the first
    // entry in answers, and no test may send before it is there.
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers[0].err, std::nullopt);
  }
  void TearDown() override {
    server.Stop();
    HolderTest::TearDown();
  }
  // Exactly one mail field set is needed for the cache key: the id and the personal flag. A
  // failure is only counted, so tests read failures instead of passing a second callback.
  void ReadMail(int64_t id, std::function<void(std::shared_ptr<NimblyPlayerMailDetail>)> onFinished) {
    auto req = std::make_shared<NimblyPlayerMailDetail>();
    req->id = id;
    req->isPersonal = true;
    req->title = "mail " + std::to_string(id);
    wrapper->NimblyHttpRequest<NimblyPlayerMailDetail, NimblyPlayerMailDetail>(
        "readMail", req, std::move(onFinished), [this] { ++failures; });
  }

  sample::SampleServer server;
  // Holds on to the server, so it must be declared after it: members are built in this order and
  // destroyed in reverse.
  GameServer game{server};
  int failures = 0;
};

TEST_F(SessionLoopbackTest, SideDataOfTheServerIsMergedBeforeTheReplyIsHandedOn) {
  sample::EnvelopeSide::Data side;
  side.finishTask = true;
  for (const char* id : {"daily_a", "daily_b"}) {
    auto t = std::make_shared<NimblyTaskContent>();
    t->taskId = id;
    t->curTime = 1;
    side.taskContents.push_back(t);
  }
  side.teamFightSum = 3.5f;
  side.countryTask = std::make_shared<CountryWarTask>();
  side.countryTask->isActiveUrl = true;
  side.countryTask->countryTaskStatus = 2;
  side.activeConditionInfo = std::make_shared<ActiveConditionGiftResp>();
  side.activeConditionInfo->hasNewConditionGift = true;
  auto gift = std::make_shared<NimblyConditionGiftResp>();
  gift->giftID = "level30";
  side.activeConditionInfo->conditionGiftResps.push_back(gift);
  game.envelopeSide().Set("readMail", side);

  // A window holds the cached mail; the reply handler merges the reply into the cache.
  auto held = wrapper->mailCache.NimblyUpdateMail(std::make_shared<NimblyPlayerMailDetail>());
  // The mail was added with default values and gets its key only now, through the held pointer.
  // The merge below still finds it, because the key is read from the mail object at lookup time.
  held->id = 4;
  held->isPersonal = true;
  size_t tasksAtCallback = 0;
  float fightAtCallback = 0;
  bool done = false;
  // The side data is sampled inside the callback. Read after the wait, the same values would not
  // show whether they were merged before or after the reply was handed on.
  ReadMail(4, [&](std::shared_ptr<NimblyPlayerMailDetail> reply) {
    tasksAtCallback = wrapper->taskCache.taskContents.size();
    fightAtCallback = wrapper->NimblyTeamFightSum;
    EXPECT_EQ(wrapper->mailCache.NimblyUpdateMail(reply), held);
    done = true;
  });
  // Waiting for a failure too ends the loop at once when the request is refused, instead of
  // running into the time limit.
  ASSERT_TRUE(StepUntil([&] { return done || failures > 0; }));
  EXPECT_EQ(failures, 0);
  EXPECT_EQ(tasksAtCallback, 2u);
  EXPECT_EQ(fightAtCallback, 3.5f);
  EXPECT_EQ(wrapper->NimblyCountryTaskStatus, 2);
  ASSERT_EQ(wrapper->conditionGiftRespsCache.size(), 1u);
  EXPECT_EQ(wrapper->conditionGiftRespsCache[0]->giftID, "level30");
  // the object the window holds shows the reply
  EXPECT_EQ(held->status, NimblyPlayerMailDetail::Status_Read);
  EXPECT_EQ(held->title, "read: mail 4");
  EXPECT_EQ(wrapper->mailCache.mailInfo->mails.size(), 1u);
  auto seen = game.CommandsNamed("readMail");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_TRUE(seen[0].deciphered);
  EXPECT_EQ(sample::FindHeader(seen[0].headers, "IncludeOther"), "True");
}

TEST_F(SessionLoopbackTest, QueuedRequestsGoOutOneAtATimeAndARefusalDoesNotStopTheRest) {
  // One post is answered with code 930; the other requests get the normal answer.
  game.InjectFault("readMail", sample::PostFault::Code(930));
  std::vector<int64_t> order;
  for (int64_t id = 1; id <= 4; ++id)
    ReadMail(id, [&order](std::shared_ptr<NimblyPlayerMailDetail> r) { order.push_back(r->id); });
  // Each request ends as a reply or as a dialog, so three replies and one dialog make the 4 that
  // ends the wait.
  ASSERT_TRUE(StepUntil([&] { return order.size() + dialogs.size() >= 4; }));
  EXPECT_EQ(failures, 0);  // shown in the alert, which has not been confirmed
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].content, "L(930)");
  EXPECT_EQ(order.size(), 3u);
  EXPECT_EQ(game.CommandsNamed("readMail").size(), 4u);
  // The queue is idle although the alert is still open, so an unconfirmed dialog does not hold it.
  EXPECT_FALSE(wrapper->isRequiring);
  // Confirming the alert is what runs the failure callback, which takes the count from 0 to 1.
  dialogs[0].onSure();
  EXPECT_EQ(failures, 1);
}

}  // namespace
