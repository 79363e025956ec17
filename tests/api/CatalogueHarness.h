#pragma once
// The harness of the catalogue's suites: the session holder and the transport of HolderTest
// against the sample server on a free loopback port (real handshake, XXTEA both ways, the reply
// envelope), the main game scene "Game" entered (where the transport's error policy applies), and
// frames stepped in simulated time while the wall clock bounds every wait.
//
// A group's suite derives from CatalogueTest, registers its commands' replies on the sample server
// (Reply, or game.Handle for a reply built from the request), calls its operations on *wrapper,
// steps until a callback or a recorder shows the outcome (StepUntil), and reads what went over
// the wire (Sent). Faults go per command through Fault (sample::PostFault: a status byte, an HTTP
// status, a delay, a dropped connection, ...).
//
// Recorders: Alerts() (the standard error alert: title "error"), RetryDialogs() (the transport's
// retry dialog: button "networking_retry"), and from the fixtures below dialogs (every
// SysDelegate::showWarning), loadingShown / loadingHidden (the loading indicator), colliderShown /
// colliderHidden (the queue's busy collider), loadAllHidden, floats (float texts) and log().
// Localised texts read "L(key)". ExpectFailuresEndByFlags checks, per command, how a network
// failure ends by the command's flags.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GameServer.h"
#include "MainSyncContent.h"
#include "SampleServer.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "net/WWWAdapter.h"
#include "platform/proto/Record.h"
#include "support/SessionFixture.h"

namespace catalogue_test {

// One game command as the sample server received it.
struct Sent {
  std::string command;       // the header "URL": the command literal
  std::string includeOther;  // the header "IncludeOther": "True" or "False"
  std::string retry;         // the header "Retry": "True" for the retry dialog's re-send
  bool deciphered = false;   // the body was enciphered under the session key
  plat::Bytes plaintext;     // the request record's encoding
  template <class T>
  std::shared_ptr<T> Decode() const {
    return plat::proto::Decode<T>(plaintext);
  }
};

class CatalogueTest : public session_test::HolderTest {
 protected:
  using Answer = sample::GameServer::Answer;
  using Command = sample::GameServer::Command;

  void SetUp() override {
    HolderTest::SetUp();
    mainSync.Register(game);  // "syncMainInfo", "loadTime", "syncSysInfo" of the sample player
    ASSERT_TRUE(server.Start());
    Client::Library::WWWAdapter::Install();
    http->serverURL = server.Url("/vornkServer/");
    http->deviceUniqueIdentifier = "catalogue-device";
    HttpBehaviour::TIME_OUT_SEC = 600;
    http->ConnectServer(Record<ConnectServer>(), false);
    ASSERT_TRUE(StepUntil([&] { return !answers.empty(); }));
    ASSERT_EQ(answers[0].err, std::nullopt);
    answers.clear();
    game.ClearLog();
    EnterScene(HttpBehaviour::kGameScene);
  }
  void TearDown() override {
    server.Stop();
    HolderTest::TearDown();
  }

  // The command answers this record (encoded now) to every request.
  void Reply(const std::string& command, const plat::proto::Record& record) {
    plat::Bytes body = plat::proto::Encode(record);
    game.Replace(command, [body](const Command&) { return Answer::Raw(body); });
  }
  // The command answers what fn makes of the decoded request (908 for a request that does not decode).
  template <class TReq>
  void ReplyWith(const std::string& command, std::function<Answer(const TReq&)> fn) {
    game.Replace(command, [fn = std::move(fn)](const Command& cmd) {
      auto req = cmd.Decode<TReq>();
      return req ? fn(*req) : Answer::Code(908);
    });
  }
  // Shapes the next reply of the command ("*": any command); PostFault::Times for more than one.
  void Fault(const std::string& command, sample::PostFault fault) { game.InjectFault(command, std::move(fault)); }

  // The game commands the server received since the handshake, in order.
  std::vector<Sent> SentCommands() const {
    std::vector<Sent> out;
    for (const auto& s : game.Commands()) {
      out.push_back(Sent{s.command, sample::FindHeader(s.headers, "IncludeOther"),
                         sample::FindHeader(s.headers, "Retry"), s.deciphered, s.plaintext});
    }
    return out;
  }
  size_t SentCount(const std::string& command) const { return game.CommandsNamed(command).size(); }

  std::vector<transport_test::Dialog> Alerts() const { return DialogsWhere([](auto& d) { return d.title == "L(error)"; }); }
  std::vector<transport_test::Dialog> RetryDialogs() const {
    return DialogsWhere([](auto& d) { return d.button == "L(networking_retry)"; });
  }

  // Steps frames for a while and expects the server to have received nothing more meanwhile.
  void ExpectNothingSent(std::chrono::milliseconds span = std::chrono::milliseconds(150)) {
    const size_t before = game.Commands().size();
    StepForWallTime(span);
    EXPECT_EQ(game.Commands().size(), before) << "a command reached the server";
  }

  // How a network failure inside the main game scene ends, by the command's flags: the retry
  // dialog (retry), the standard error alert whose confirmation calls onError (no retry, with the
  // loading indicator), or onError alone at once (no retry, no loading indicator).
  enum class FailureEnd { RetryDialog, Alert, OnErrorOnly };
  struct FailureCase {
    const char* command;
    FailureEnd end;
    // Calls the operation with onError.
    std::function<void(NimblyHttpWrapper&, std::function<void()> onError)> call;
    // False where the operation passes no error callback: nothing reaches onError.
    bool reachesOnError = true;
  };
  // Fails each case's command once with an HTTP 500 and checks how it ends: the retry dialog
  // (whose re-send the server then refuses with 930, ending as the command's loading flag says),
  // the alert, or onError alone; every case leaves the queue free for the next. `check` runs after
  // each case (a suite's check that no cache changed).
  void ExpectFailuresEndByFlags(const std::vector<FailureCase>& cases, const std::function<void()>& check = nullptr) {
    for (const FailureCase& c : cases) {
      SCOPED_TRACE(c.command);
      dialogs.clear();
      loadingShown = 0;
      int errors = 0;
      const size_t sent = SentCount(c.command);
      Fault(c.command, sample::PostFault::Http(500));
      c.call(*wrapper, [&] { ++errors; });
      ASSERT_TRUE(StepUntil([&] { return SentCount(c.command) > sent; })) << "nothing sent";
      const int reached = c.reachesOnError ? 1 : 0;
      switch (c.end) {
        case FailureEnd::RetryDialog: {
          ASSERT_TRUE(StepUntil([&] { return !RetryDialogs().empty() || !Alerts().empty() || errors > 0; }));
          ASSERT_EQ(RetryDialogs().size(), 1u);
          EXPECT_TRUE(Alerts().empty());
          EXPECT_EQ(errors, 0);
          Fault(c.command, sample::PostFault::Code(930));
          RetryDialogs()[0].onSure();
          ASSERT_TRUE(StepUntil([&] { return SentCount(c.command) > sent + 1; })) << "no re-send";
          // The re-send's refusal ends in the alert or at onError; the queue's flag alone can be
          // clear before the refusal has come back, so it ends the wait only where neither is
          // expected.
          if (c.reachesOnError)
            ASSERT_TRUE(StepUntil([&] { return !Alerts().empty() || errors > 0; })) << "the refusal never ended";
          else
            ASSERT_TRUE(StepUntil([&] { return !Alerts().empty() || !wrapper->isRequiring; }));
          Step(3);
          if (!Alerts().empty()) Alerts()[0].onSure();
          EXPECT_EQ(errors, reached);
          break;
        }
        case FailureEnd::Alert:
          ASSERT_TRUE(StepUntil([&] { return !dialogs.empty() || errors > 0; }));
          EXPECT_TRUE(RetryDialogs().empty());
          ASSERT_EQ(Alerts().size(), 1u);
          EXPECT_EQ(errors, 0);
          Alerts()[0].onSure();
          EXPECT_EQ(errors, reached);
          break;
        case FailureEnd::OnErrorOnly:
          ASSERT_TRUE(StepUntil([&] { return c.reachesOnError ? errors == 1 : !wrapper->isRequiring; }));
          Step(3);
          EXPECT_TRUE(dialogs.empty());
          EXPECT_EQ(loadingShown, 0);
          break;
      }
      ASSERT_TRUE(StepUntil([&] { return !wrapper->isRequiring; }));
      game.ClearFaults();
      if (check) check();
    }
  }

  sample::SampleServer server;
  sample::GameServer game{server};
  sample::MainSyncContent mainSync;

 private:
  template <class Pred>
  std::vector<transport_test::Dialog> DialogsWhere(Pred pred) const {
    std::vector<transport_test::Dialog> out;
    for (const auto& d : dialogs)
      if (pred(d)) out.push_back(d);
    return out;
  }
};

}  // namespace catalogue_test
