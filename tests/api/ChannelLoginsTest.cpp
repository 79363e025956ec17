// The seven channel logins against the sample server: each command with its record, sent directly
// (no envelope asked for, no retry, outside the queue), the reply handed back unmerged, a refusal
// shown with its code and onError after the player confirms, and the tokens never in the log.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "EnvelopeSide.h"
#include "api/CatalogueHarness.h"
#include "records/Login.h"
#include "records/Session.h"
#include "records/SessionCore.h"
#include "records/WangZheRequests.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;
using Login = std::function<void(NimblyHttpWrapper&, NimblyHttpWrapper::OnFinished<UserLoginResponse>,
                                 NimblyHttpWrapper::OnError)>;

std::shared_ptr<NimblyQuilloLoginRequest> Quillo(const std::string& token) {
  auto r = std::make_shared<NimblyQuilloLoginRequest>();
  r->uid = "uid-" + token;
  r->token = token;
  r->platform = "android";
  r->udid = "device-1";
  return r;
}

// What each operation sends and how the server's copy of its record reads back.
struct Channel {
  const char* command;
  Login login;
  std::function<std::string(const catalogue_test::Sent&)> sentToken;
};

std::vector<Channel> Channels(const std::string& token) {
  auto quilloToken = [](const catalogue_test::Sent& s) {
    auto r = s.Decode<NimblyQuilloLoginRequest>();
    return r && r->uid == "uid-" + r->token && r->udid == "device-1" ? r->token : "mismatch";
  };
  return {
      {"tolvarLogin",
       [token](auto& w, auto ok, auto err) {
         auto r = std::make_shared<NimblyTolvarLoginRequest>();
         r->token = token;
         r->channel = "ch";
         r->subChannel = "sub";
         w.NimblyTolvarLogin(r, ok, err);
       },
       [](const catalogue_test::Sent& s) {
         auto r = s.Decode<NimblyTolvarLoginRequest>();
         return r && r->channel == "ch" && r->subChannel == "sub" ? r->token : "mismatch";
       }},
      {"pimloLogin",
       [token](auto& w, auto ok, auto err) {
         auto r = std::make_shared<NimblyPIMLOLoginReq>();
         r->userId = "u1";
         r->token = token;
         r->loginTime = "1700000000";
         w.NimblyPimloLogin(r, ok, err);
       },
       [](const catalogue_test::Sent& s) {
         auto r = s.Decode<NimblyPIMLOLoginReq>();
         return r && r->userId == "u1" && r->loginTime == "1700000000" ? r->token : "mismatch";
       }},
      {"ZephLogin",
       [token](auto& w, auto ok, auto err) {
         auto r = std::make_shared<NimblyGameZephLoginReq>();
         r->uid = "z1";
         r->token = token;
         w.NimblyZephLogin(r, ok, err);
       },
       [](const catalogue_test::Sent& s) {
         auto r = s.Decode<NimblyGameZephLoginReq>();
         return r && r->uid == "z1" ? r->token : "mismatch";
       }},
      {"QuilloLogin", [token](auto& w, auto ok, auto err) { w.NimblyQuilloLogin(Quillo(token), ok, err); }, quilloToken},
      {"MervoLogin", [token](auto& w, auto ok, auto err) { w.NimblyMervoLogin(Quillo(token), ok, err); }, quilloToken},
      {"HextorLogin", [token](auto& w, auto ok, auto err) { w.NimblyHextorLogin(Quillo(token), ok, err); }, quilloToken},
      {"BraskLogin", [token](auto& w, auto ok, auto err) { w.NimblyBraskLogin(Quillo(token), ok, err); }, quilloToken},
  };
}

UserLoginResponse LoginReply(int zones) {
  UserLoginResponse reply;
  for (int i = 0; i < zones; ++i) {
    auto z = std::make_shared<ZoneStatus>();
    z->zoneId = i + 1;
    reply.zones.push_back(z);
  }
  reply.playerId = "channel-player";
  reply.lastZone = "zone-1";
  return reply;
}

class ChannelLogins : public CatalogueTest {};

// Each login sends its record under its command without asking for the envelope, and hands the
// reply back as it came: no side data merged, the player record untouched, an empty zone list
// delivered as such.
TEST_F(ChannelLogins, EachCommandCarriesItsRecordAndTheReplyComesBackUnmerged) {
  const std::string token = "tok-SECRET-4711";
  const std::string playerBefore = wrapper->playerInfo->playerId;
  int index = 0;
  for (const auto& c : Channels(token)) {
    SCOPED_TRACE(c.command);
    game.ClearLog();
    const int zones = index++ % 2 ? 0 : 2;
    Reply(c.command, LoginReply(zones));
    sample::EnvelopeSide::Data side;
    side.teamFightSum = 9.5f;
    game.envelopeSide().Set(c.command, side);
    std::shared_ptr<UserLoginResponse> got;
    int errors = 0;
    c.login(*wrapper, [&](auto r) { got = std::move(r); }, [&] { ++errors; });
    EXPECT_FALSE(wrapper->isRequiring) << "outside the queue";
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->zones.size(), static_cast<size_t>(zones));
    EXPECT_EQ(got->playerId, "channel-player");
    EXPECT_EQ(errors, 0);
    EXPECT_EQ(wrapper->NimblyTeamFightSum, 0.0f) << "no envelope side data merged";
    EXPECT_EQ(wrapper->playerInfo->playerId, playerBefore);
    const auto sent = SentCommands();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, c.command);
    EXPECT_EQ(sent[0].includeOther, "False");
    EXPECT_TRUE(sent[0].deciphered);
    EXPECT_EQ(c.sentToken(sent[0]), token);
  }
  EXPECT_FALSE(log().Contains("SECRET")) << "tokens and user ids never reach the log";
}

// Without a login record nothing goes out and onError runs at once.
TEST_F(ChannelLogins, NoLoginRecordSendsNothing) {
  int errors = 0;
  int finished = 0;
  wrapper->NimblyPimloLogin(nullptr, [&](auto) { ++finished; }, [&] { ++errors; });
  wrapper->NimblyBraskLogin(nullptr, [&](auto) { ++finished; }, nullptr);
  EXPECT_EQ(errors, 1);
  ExpectNothingSent();
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(dialogs.empty());
}

// A queued request waiting for its reply does not hold a channel login back, and the login's end
// leaves the queue busy until that reply.
TEST_F(ChannelLogins, ALoginGoesOutAtOnceWhileAQueuedRequestWaits) {
  NimblyWangZheRank rank;
  rank.rank = 3;
  Reply("LoadWangZheRank", rank);
  Fault("LoadWangZheRank", PostFault::Delay(3000));
  Reply("QuilloLogin", LoginReply(1));
  std::optional<int32_t> gotRank;
  wrapper->NimblyLoadWangZheRank([&](int32_t r) { gotRank = r; }, nullptr);
  ASSERT_TRUE(wrapper->isRequiring);
  std::shared_ptr<UserLoginResponse> got;
  wrapper->NimblyQuilloLogin(Quillo("t"), [&](auto r) { got = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_FALSE(gotRank.has_value()) << "the login's reply came first";
  EXPECT_TRUE(wrapper->isRequiring);
  ASSERT_TRUE(StepUntil([&] { return gotRank.has_value(); }));
  EXPECT_FALSE(wrapper->isRequiring);
}

// A refusal or a network failure shows the alert with its code, never the retry dialog; onError
// runs when the player confirms; without an onError confirming does nothing more.
TEST_F(ChannelLogins, AFailureIsShownWithItsCodeAndOnErrorWaitsForTheConfirm) {
  const struct {
    const char* name;
    PostFault fault;
    bool withOnError;
    std::string content;
  } cases[] = {
      {"refusal", PostFault::Code(933), true, "L(933)"},
      {"refusal without onError", PostFault::Code(903), false, "L(903)"},
      {"network failure", PostFault::Http(500), true, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    Reply("HextorLogin", LoginReply(1));
    Fault("HextorLogin", c.fault);
    wrapper->isInited = true;
    int finished = 0;
    int errors = 0;
    NimblyHttpWrapper::OnError onError;
    if (c.withOnError) onError = [&] { ++errors; };
    wrapper->NimblyHextorLogin(Quillo("t"), [&](auto) { ++finished; }, onError);
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    EXPECT_TRUE(RetryDialogs().empty());
    ASSERT_EQ(Alerts().size(), 1u);
    if (!c.content.empty()) { EXPECT_EQ(Alerts()[0].content, c.content); }
    EXPECT_FALSE(wrapper->isInited);
    EXPECT_EQ(errors, 0) << "not before the confirm";
    Alerts()[0].onSure();
    EXPECT_EQ(errors, c.withOnError ? 1 : 0);
    StepForWallTime(std::chrono::milliseconds(50));
    EXPECT_EQ(finished, 0);
  }
}

}  // namespace
