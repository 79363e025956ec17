// The phone platform adapter with a test thread standing in for that platform's layer: results
// posted from the thread into the three slots and taken one a frame on the main thread, the
// callback queue delivered one a frame by method name, the installed callbacks and their
// defaults, and the native message channel. Runs clean under ThreadSanitizer.
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "api/CatalogueHarness.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "login/InterOp.h"
#include "login/NimblyWPAdaBehaviour.h"
#include "login/NimblyWPWrapper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "records/Login.h"
#include "records/Session.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

namespace {

using Ada = NimblyWPAdaBehaviour;
using Wrapper = NimblyWPWrapper;

// The receiving object's component: records what arrives by method name.
class Receiver : public plat::Component {
 public:
  // Each handler keeps its own copy of the method name, so one recorded string shows both which
  // method was called and with what, as in "OnPay:paid". A value that is not text is recorded as
  // "?", which makes a wrong payload type fail the comparison.
  void Listen(const std::vector<std::string>& methods) {
    for (const auto& m : methods)
      RegisterMessage(m, [this, m](const plat::Value& v) { got.push_back(m + ":" + (v.IsText() ? v.AsText() : "?")); });
  }
  // Kept in order of arrival and not cleared between steps, so a test compares against everything
  // received since SetUp.
  std::vector<std::string> got;
};

// Both login components sit on one object and the receiver on another, because the adapter
// delivers by method name to whatever object InitWP was given.
class PhonePlatformAdapter : public catalogue_test::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    auto* obj = plat::SceneObject::Create("wp");
    ada = obj->AddComponent<Ada>();
    wp = obj->AddComponent<Wrapper>();
    auto* gb = plat::SceneObject::Create("gb");
    receiver = gb->AddComponent<Receiver>();
    receiver->Listen({"OnLogin", "OnPay", "OnLogout", "OnQuit", "DoGameQuit"});
    // The four names are matched by position to login, payment, logout and quit. "DoGameQuit" is
    // listened for above but not passed here, since the adapter uses that name by itself.
    ada->InitWP(gb, "OnLogin", "OnPay", "OnLogout", "OnQuit");
    // The logout sequence is observed through two traces: this hook and the recycle message
    // subscribed to below. Tests expect both counters to move together.
    SysDelegate::clearStatus = [this] { ++cleared; };
    bus->Subscribe(SysMsgDef::Notify_Battle_Recyle,
                   MsgAction::Named(this, "recycle", [this](const plat::Value&) { ++recycled; }));
  }
  // The singletons are reset before the base class takes down its part, so that the next test
  // starts with fresh instances.
  void TearDown() override {
    Ada::ResetInstance();
    Wrapper::ResetInstance();
    UIController::ResetInstance();
    CatalogueTest::TearDown();
  }
  // Runs fn on a thread of its own, as the platform layer does, and waits for it.
  static void OnPlatformThread(const std::function<void()>& fn) { std::thread(fn).join(); }

  // Picks the PIMLO login requests out of everything sent so far, in sending order. An element is
  // a decoded pointer, so tests check it before reading its fields.
  std::vector<std::shared_ptr<NimblyPIMLOLoginReq>> SentLogins() const {
    std::vector<std::shared_ptr<NimblyPIMLOLoginReq>> out;
    for (const auto& s : SentCommands())
      if (s.command == login_commands::kPimloLogin) out.push_back(s.Decode<NimblyPIMLOLoginReq>());
    return out;
  }

  // Plain pointers to components made in SetUp; the fixture does not delete them.
  Ada* ada = nullptr;
  Wrapper* wp = nullptr;
  Receiver* receiver = nullptr;
  int cleared = 0;
  int recycled = 0;
};

// The login slot holds a single result, so a later post replaces one not yet taken: u1 with time
// 100 is overwritten by u2 with time 200, and one request goes out.
TEST_F(PhonePlatformAdapter, TwoLoginsBeforeAFrameSendOnlyTheSecond) {
  UserLoginResponse reply;
  // Differs from both posted users, so the later check on playerId proves that the answer is the
  // server's reply and not the platform's result passed through.
  reply.playerId = "u9,p9";
  Reply(login_commands::kPimloLogin, reply);
  std::shared_ptr<UserLoginResponse> answered;
  int installedLogins = 0;
  // The installed callback runs inside BeginLogin itself: the count is already 1 before any frame
  // is stepped.
  wp->_DoLogin = [&] { ++installedLogins; };
  wp->BeginLogin([&](std::shared_ptr<UserLoginResponse> r) { answered = std::move(r); });
  EXPECT_EQ(installedLogins, 1);
  auto results = wp->results();
  // The thread works through its own copy of the results handle rather than through the component.
  // It is joined before the first step, so both posts are in place when a frame looks at the slot.
  OnPlatformThread([results] {
    results->DoPimloLogin("u1", "t1", "100");
    results->DoPimloLogin("u2", "t2", "200");
  });
  ASSERT_TRUE(StepUntil([&] { return answered != nullptr; }));
  EXPECT_EQ(answered->playerId, "u9,p9");
  ExpectNothingSent();
  auto logins = SentLogins();
  ASSERT_EQ(logins.size(), 1u);
  ASSERT_TRUE(logins[0]);
  EXPECT_EQ(logins[0]->userId, "u2");
  EXPECT_EQ(logins[0]->token, "t2");
  EXPECT_EQ(logins[0]->loginTime, "200");
}

// All three slots are filled before the first frame, and a frame handles one of them: login first,
// then payment, then the user change. The HasLogin, HasPay and HasChangeUser checks between steps
// pin that order.
TEST_F(PhonePlatformAdapter, LoginPaymentAndUserChangeOfOneFrameAreHandledOverThreeFrames) {
  Reply(login_commands::kPimloLogin, UserLoginResponse{});
  std::vector<Wrapper::PimloPayResult> paid;
  std::string payArgs;
  wp->_DoPay = [&](const std::string& zone, const std::string& user, const std::string& good) {
    payArgs = zone + "/" + user + "/" + good;
  };
  // The callback given here is held until a payment result is taken, which is in the second frame
  // below; the first frame must leave it uncalled.
  wp->Pay("z1", "u1", "g1", [&](const Wrapper::PimloPayResult& r) { paid.push_back(r); });
  EXPECT_EQ(payArgs, "z1/u1/g1");
  auto results = wp->results();
  OnPlatformThread([results] {
    results->DoPimloLogin("u1", "t1", "100");
    Wrapper::PimloPayResult pay;
    pay.errCode = 0;
    pay.orderId = "o-5";
    pay.goodId = "g1";
    results->DoPimloPay(pay);
    results->DoChangeUser();
  });
  Step();  // the login
  EXPECT_FALSE(results->HasLogin());
  EXPECT_TRUE(results->HasPay());
  EXPECT_TRUE(results->HasChangeUser());
  EXPECT_TRUE(paid.empty());
  Step();  // the payment result
  ASSERT_EQ(paid.size(), 1u);
  EXPECT_EQ(paid[0].orderId, "o-5");
  EXPECT_TRUE(results->HasChangeUser());
  EXPECT_EQ(cleared, 0);
  Step();  // the user change, away from the login window: the logout sequence
  EXPECT_FALSE(results->HasChangeUser());
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(recycled, 1);
  // The login taken in the first frame may need more frames before its request shows up as sent,
  // hence the wait instead of a direct check.
  ASSERT_TRUE(StepUntil([&] { return SentLogins().size() == 1; }));
  // One more frame with all slots empty: the counts must stay at 1, which shows that a result is
  // consumed when handled and not repeated.
  Step();
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(paid.size(), 1u);
}

// The change is still taken from its slot, but with the login window current the logout sequence
// is left out, so both counters stay at 0. The preceding test covers the opposite case.
TEST_F(PhonePlatformAdapter, UserChangeAtTheLoginWindowChangesNothing) {
  auto* root = plat::SceneObject::Create(UIController::kRootName);
  auto* ctrl = root->AddComponent<UIController>();
  auto* login = plat::SceneObject::Create(UIController::kLoginWindow, root);
  // The controller gets both a live manager on the login window's object and that window's name,
  // so that it is consistently at the login window.
  ctrl->uiManager = plat::LiveRef<UIManager>(login->AddComponent<UIManager>());
  ctrl->currentWindow = UIController::kLoginWindow;
  auto results = wp->results();
  OnPlatformThread([results] { results->DoChangeUser(); });
  Step();
  EXPECT_FALSE(results->HasChangeUser());
  EXPECT_EQ(cleared, 0);
  EXPECT_EQ(recycled, 0);
}

// Three texts arrive as sent, but quit does not carry its own: "ignored" goes in and "OnQuit:1"
// comes out.
TEST_F(PhonePlatformAdapter, QueuedMessagesArriveOneAFrameByMethodName) {
  auto link = ada->link();
  OnPlatformThread([link] {
    link->SendMsgToGame(Ada::CallbackId::onLogin, "token-1");
    link->SendMsgToGame(Ada::CallbackId::onPayback, "paid");
    link->SendMsgToGame(Ada::CallbackId::onLogout, "bye");
    link->SendMsgToGame(Ada::CallbackId::onQuit, "ignored");
  });
  const std::vector<std::string> expected = {"OnLogin:token-1", "OnPay:paid", "OnLogout:bye", "OnQuit:1"};
  for (size_t frame = 1; frame <= expected.size(); ++frame) {
    Step();
    // Compares with a growing prefix of the expected list. After frame 2 exactly the login and the
    // payment must be there, so two deliveries in one frame fail as surely as none.
    EXPECT_EQ(receiver->got, std::vector<std::string>(expected.begin(), expected.begin() + frame));
  }
  EXPECT_EQ(link->Pending(), 0u);
}

// The getters are read twice, before and after SetCallback. CheckOrderURL gives the same answer
// both times, as the installed set does not change it.
TEST_F(PhonePlatformAdapter, AnswersComeFromTheInstalledCallbacksOrTheirDefaults) {
  http->deviceUniqueIdentifier = "dev-1";
  EXPECT_EQ(ada->Channel(), "WP");
  EXPECT_EQ(ada->SubChannel(), "");
  EXPECT_EQ(ada->Platform(), "");
  EXPECT_EQ(ada->Udid(), "dev-1");
  EXPECT_EQ(ada->LoginURL(), "WPLogin");
  EXPECT_EQ(ada->ChooseZoneURL(), "doChooseZone");
  EXPECT_EQ(ada->CheckOrderURL(), "checkMicrosoftOrder");
  EXPECT_TRUE(ada->IsSelfLogin());
  EXPECT_FALSE(ada->Is3rdPay());
  // Without an installed quit the receiving object gets "DoGameQuit" with "1".
  ada->GameQuit();
  EXPECT_EQ(receiver->got, std::vector<std::string>{"DoGameQuit:1"});

  std::vector<std::string> calls;
  // Guards the list whichever thread a callback runs on, since the callbacks are installed from
  // another one.
  std::mutex mu;
  auto note = [&](std::string s) {
    std::lock_guard<std::mutex> lock(mu);
    calls.push_back(std::move(s));
  };
  auto link = ada->link();
  OnPlatformThread([&, link] {
    // Builds a getter that owns its string, so it stays valid after the installing thread has
    // ended.
    auto text = [](std::string s) { return [s] { return s; }; };
    // The arguments are matched by position, and each getter returns a different text so that a
    // swapped pair shows up. The second callback is left null here.
    link->SetCallback([&](const std::string& ip) { note("login " + ip); }, nullptr,
                      [&](const std::string& a, const std::string&, const std::string& c, const std::string&) {
                        // Records the first and third of four arguments, so ("s", "n", "p", "m")
                        // becomes "center sp".
                        note("center " + a + c);
                      },
                      [&] { note("quit"); }, [&](const std::string& url) { note("update " + url); }, text("ch"),
                      text("sub"), text("plat"), text("udid"), text("ignored"), text("login-url"), text("zone-url"));
  });
  EXPECT_EQ(ada->Channel(), "ch");
  EXPECT_EQ(ada->SubChannel(), "sub");
  EXPECT_EQ(ada->Platform(), "plat");
  EXPECT_EQ(ada->Udid(), "udid");
  EXPECT_EQ(ada->LoginURL(), "login-url");
  EXPECT_EQ(ada->ChooseZoneURL(), "zone-url");
  EXPECT_EQ(ada->CheckOrderURL(), "checkMicrosoftOrder");
  ada->Login("1.2.3.4");
  ada->ToGameCenter("s", "n", "p", "m");
  ada->GameUpdate("http://u");
  ada->GameQuit();
  EXPECT_EQ(calls, (std::vector<std::string>{"login 1.2.3.4", "center sp", "update http://u", "quit"}));
  // Still the single "DoGameQuit" from before: an installed quit callback replaces the message
  // instead of adding to it.
  EXPECT_EQ(receiver->got.size(), 1u);
}

TEST_F(PhonePlatformAdapter, PaymentGoesToTheNativeLibraryAsMessageThree) {
  plat::LogCapture log;
  // Without a native library nothing is sent, and that is logged.
  ada->Pay("s", "n", "p", "m", 3, 1, "o", "pid-1", "name", "6", "60", "ip");
  EXPECT_TRUE(log.Contains("no native library"));

  std::vector<std::pair<int32_t, std::string>> toNative;
  // Hides the fixture's member of the same name: within this test it is the function through which
  // the library calls into the game.
  InterOp::MessageOpData receiver;
  // Create runs this entry at once and swaps the two directions: the entry is handed the game's
  // receiving function and returns the function that sends to the library.
  auto op = InterOp::Create([&](InterOp::MessageOpData r) -> InterOp::MessageOpData {
    receiver = std::move(r);
    return [&](int32_t id, const std::string& msg) -> std::optional<std::string> {
      toNative.emplace_back(id, msg);
      return "ok";
    };
  });
  ada->SetInterOp(op);
  ada->Pay("s", "n", "p", "m", 3, 1, "o", "pid-1", "name", "6", "60", "ip");
  ASSERT_EQ(toNative.size(), 1u);
  // Of the twelve arguments of Pay, the product id alone travels as the message text.
  EXPECT_EQ(toNative[0], (std::pair<int32_t, std::string>{3, "pid-1"}));

  // The library's messages reach the game's receiver, once it is set.
  ASSERT_TRUE(receiver);
  // The receiving function exists before the game has set its handler; until Init it answers with
  // no text.
  EXPECT_EQ(receiver(5, "x"), std::nullopt);
  op->Init([](int32_t id, const std::string& msg) -> std::optional<std::string> {
    return std::to_string(id) + msg;
  });
  std::optional<std::string> fromThread;
  // The handler runs on the calling thread and its answer comes straight back: "7y" is there after
  // the join, with no frame stepped.
  std::thread([&] { fromThread = receiver(7, "y"); }).join();
  EXPECT_EQ(fromThread, "7y");

  // A channel whose library gave no sender answers no text; a missing entry is logged.
  auto silent = InterOp::Create([](InterOp::MessageOpData) { return InterOp::MessageOpData(); });
  EXPECT_EQ(silent->SendMessageToNative(3, "p"), std::nullopt);
  log.Clear();
  // A null entry still yields a usable channel object, whose sends answer no text.
  auto closed = InterOp::Create(nullptr);
  EXPECT_TRUE(log.Contains("no initialisation entry"));
  EXPECT_EQ(closed->SendMessageToNative(3, "p"), std::nullopt);
}

TEST_F(PhonePlatformAdapter, ResultsPostedWhileFramesRunAreNeitherLostNorRaced) {
  // The platform thread posts while the main thread steps frames: every payment result it posts
  // after the previous one was taken arrives, the last one always, and messages keep their order.
  std::vector<std::string> paid;
  wp->afterPay = [&](const Wrapper::PimloPayResult& r) { paid.push_back(r.orderId); };
  auto results = wp->results();
  auto link = ada->link();
  std::atomic<bool> done{false};
  std::thread platform([&, results, link] {
    for (int i = 0; i < 200; ++i) {
      Wrapper::PimloPayResult r;
      r.orderId = std::to_string(i);
      results->DoPimloPay(r);
      link->SendMsgToGame(Ada::CallbackId::onPayback, std::to_string(i));
      std::this_thread::yield();
    }
    // Set after the last post, so once the main thread sees it, nothing more can be added.
    done = true;
  });
  // The flag has to be read first. Were the queue and slot checked before it, a post made in
  // between could be missed and the wait could end too early.
  const bool drained = StepUntil([&] { return done && link->Pending() == 0 && !results->HasPay(); });
  // Joined before the assertions, because a failed ASSERT returns from the test and destroying a
  // thread that is still joinable terminates the program.
  platform.join();
  ASSERT_TRUE(drained);
  ASSERT_FALSE(paid.empty());
  EXPECT_EQ(paid.back(), "199");
  // Gaps are allowed, since a result may be overwritten before it is taken, but the order must
  // rise: 3 then 7 passes, 7 then 3 does not. Compared as numbers because "10" sorts before "9" as
  // text.
  for (size_t i = 1; i < paid.size(); ++i) { EXPECT_LT(std::stoi(paid[i - 1]), std::stoi(paid[i])); }
  // Unlike the payment slot, the message queue may drop nothing: 200 sent, 200 received.
  ASSERT_EQ(receiver->got.size(), 200u);
  for (int i = 0; i < 200; ++i) { EXPECT_EQ(receiver->got[i], "OnPay:" + std::to_string(i)); }
}

}  // namespace
