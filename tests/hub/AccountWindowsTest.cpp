// The password change, gift-code and feedback services against the sample server: the refusals in
// their order, the digests that travel instead of passwords, the gift code's report and received
// items, and the feedback's acknowledgement; texts of any length and bytes reach the requests as
// valid UTF-8.
#include <gtest/gtest.h>

#include "PlayerWindowsFixture.h"
#include "hub/MainChangePasswordNimblyUIManager.h"
#include "hub/giftcodeNimblyUIManager.h"
#include "hub/updatebugNimblyUIManager.h"
#include "net/HttpBehaviour.h"
#include "net/PasswordSettings.h"
#include "records/AccountServices.h"
#include "records/GiftRequests.h"
#include "ui/NimblyReceivedItemView.h"

namespace {

// Text is valid when the repair has nothing to change in it.
bool ValidUtf8(const std::string& s) { return net::ToValidUtf8(s) == s; }

std::string L(const std::string& key) { return SysDelegate::getLocalStr(key); }

// Needed for characters of several bytes, which the fill constructor of std::string cannot repeat.
// A count of 0 or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The form in which a password is expected in the request: its digest, with the digest's
// characters then encoded as Base64.
plat::Bytes Encoded(const std::string& password) {
  const std::string d = net::PasswordDigest(password);
  return HttpBehaviour::ToBase64Bytes(plat::Bytes(d.begin(), d.end()));
}

// ---- password change ----

class PasswordChange : public PlayerWindowsTest {
 public:
  // The information window must be open first, as the button that leads here is on it.
  bool OpenPassword() { return OpenInfo() && OpenFromInfo("account/ChangePswBtn", "ui_win_mainChangePassword"); }
  void Fill(const std::string& old, const std::string& fresh, const std::string& again) {
    SetInput("oldPassword", old);
    SetInput("newPassword", fresh);
    SetInput("repassword", again);
  }
};

// The table fixes which refusal wins when several apply. A single blank is both too short and a
// blank, and gives ShortSecret, so the length is checked before blanks. The length runs from 2 to
// 32 UTF-16 units.
TEST_F(PasswordChange, TheChecksRefuseInTheirOrder) {
  // Each is four bytes, so 16 of them are 64 bytes but 32 units and pass, while 17 are 34 units
  // and fail. Counting bytes or whole characters would give other results.
  const std::string emoji = "\xF0\x9F\x98\x80";  // two UTF-16 units
  struct Case {
    const char* name;
    // An empty key means that the input is accepted.
    std::string old, fresh, again, key;
  } cases[] = {
      {"no current password", "", "", "", "NullSecret"},
      {"a current password of blanks passes the first check", "   ", "", "", "NullNewSecret"},
      {"one character", "old", "a", "a", "ShortSecret"},
      {"two characters", "old", "ab", "ab", ""},
      {"32 characters", "old", std::string(32, 'x'), std::string(32, 'x'), ""},
      {"33 characters", "old", std::string(33, 'x'), std::string(33, 'x'), "ShortSecret"},
      {"16 characters of two units each", "old", Repeat(emoji, 16), Repeat(emoji, 16), ""},
      {"17 characters of two units each", "old", Repeat(emoji, 17), Repeat(emoji, 17), "ShortSecret"},
      {"a blank inside, too short as well", "old", " ", " ", "ShortSecret"},
      {"a blank inside", "old", "ab cd", "ab cd", "changepassword_no_blank"},
      {"the repetition differs", "old", "abcd", "abce", "NotMacthPassword"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MainChangePasswordNimblyUIManager::Check(c.old, c.fresh, c.again), c.key) << c.name;
}

TEST_F(PasswordChange, ARefusalKeepsTheInputsAndSendsNothing) {
  ASSERT_TRUE(OpenPassword());
  Fill("sample-pass", "a", "a");
  ASSERT_TRUE(Tap("Confirm"));
  // Leaves time for a request that must not come; checking at once could miss a late one.
  Step(10);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_EQ(warnings.back(), L("error") + "/ShortSecret");
  EXPECT_EQ(Input("newPassword")->value(), "a");
  EXPECT_EQ(Sent("repassword"), 0u);
}

// The server holds the digest of the current password; a change with it succeeds and closes this
// window and the information window; with a wrong one it fails and the window stays.
TEST_F(PasswordChange, TheDigestsTravelAndSuccessClosesTwoWindows) {
  ASSERT_TRUE(OpenPassword());
  // The new password is valid and repeated correctly, so it passes the window's own checks and the
  // refusal comes from the server.
  Fill("not-the-password", "ab", "ab");
  ASSERT_TRUE(Tap("Confirm"));
  ASSERT_TRUE(StepUntil([&] { return warnings.size() == 1 && Settled(); }));
  EXPECT_EQ(warnings.back(), L("error") + "/changepassword_fail");
  ASSERT_TRUE(ConfirmWarning());
  EXPECT_EQ(Current(), "ui_win_mainChangePassword");
  // The inputs are emptied once the request has gone.
  EXPECT_EQ(Input("oldPassword")->value(), "");
  EXPECT_EQ(Input("repassword")->value(), "");

  // 32 characters is the longest length allowed. All three inputs are filled again, since the
  // failed attempt emptied them.
  const std::string fresh(32, 'z');
  Fill(sample::PlayerAccountContent::kSamplePassword, fresh, fresh);
  ASSERT_TRUE(Tap("Confirm"));
  ASSERT_TRUE(StepUntil([&] { return warnings.size() == 2 && Settled(); }));
  EXPECT_EQ(warnings.back(), L("Hint") + "/changepassword_success");
  auto sent = game.CommandsNamed("repassword");
  // The refused request and the accepted one; the last of them is decoded below.
  ASSERT_EQ(sent.size(), 2u);
  auto req = plat::proto::Decode<NimblyChangePasswordReq>(sent.back().plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->userName, "1000234");
  EXPECT_EQ(req->oldPassword, Encoded(sample::PlayerAccountContent::kSamplePassword));
  EXPECT_EQ(req->changePassword, Encoded(fresh));
  // Neither a password nor a digest reaches the log.
  for (const std::string& secret : {std::string(sample::PlayerAccountContent::kSamplePassword), fresh,
                                    net::PasswordDigest(fresh), net::PasswordDigest("not-the-password")})
    EXPECT_FALSE(log->Contains(secret)) << secret;
  // Sure closes the password window and the information window under it.
  ASSERT_TRUE(ConfirmWarning());
  EXPECT_TRUE(StepUntil([&] { return Current() == "ui_win_main" && Settled(); }));
}

// ---- gift code ----

class GiftCodeWindow : public PlayerWindowsTest {
 public:
  // The base sets up the sample server first, then its gift command is replaced. Two codes are
  // accepted and differ only in the gold they leave; others get status 3, which the window shows
  // as giftcode_3.
  void SetUp() override {
    PlayerWindowsTest::SetUp();
    // Accepted codes give two items and 100 gold over the sample player's 2500.
    game.Replace("RewardGiftCode", [](const sample::GameServer::Command& cmd) {
      auto req = cmd.Decode<NimblyGiftCodeReq>();
      if (!req) return sample::GameServer::Answer::Code(908);
      NimblyGiftCodeResp r;
      r.status = req->code == "SAMPLE-GIFT" ? 0 : (req->code == "NO-GOLD" ? 0 : 3);
      if (r.status == 0) {
        for (const char* item : {"item_a", "item_b"}) {
          auto it = std::make_shared<NimblyRewardItem>();
          it->itemName = item;
          it->count = 2;
          r.items.push_back(it);
        }
        r.playerInfo = std::make_shared<NimblyPlayerInfo>();
        r.playerInfo->playerId = "1000234";
        r.playerInfo->nickName = "sample player";
        // Measured against the 2500 set in OpenPanel: 2600 is a gain of 100, 2500 is none.
        r.playerInfo->gold = req->code == "SAMPLE-GIFT" ? 2600 : 2500;
      }
      return sample::GameServer::Answer::Ok(r);
    });
  }
  // The panel on the main window.
  giftcodeNimblyUIManager* OpenPanel() {
    if (!OpenMain()) return nullptr;
    Quiet();
    Holder()->NimblyPlayerInfo()->gold = 2500;
    // The panel is handed over through the second callback, so the test waits until that has run.
    // The first callback counts the updates that accepted codes cause.
    giftcodeNimblyUIManager::Show(Main()->sceneObject(), nullptr, [this] { ++updates; },
                                  [this](plat::SceneObject* o) { cached = o; });
    if (!StepUntil([this] { return cached != nullptr; })) return nullptr;
    return cached->GetComponent<giftcodeNimblyUIManager>();
  }
  // True only when the click was taken: a button without a place on the screen gives false, and so
  // does a click that leaves the kit's count unchanged.
  bool Redeem(giftcodeNimblyUIManager* p, const std::string& code) {
    if (plat::ui::InputField* f = p->input.get()) f->SetValue(code);
    Step(10);
    const uint64_t before = ui->ui().clickCount();
    auto at = ui->ScreenCentreOf(p->giftCodeBtn.get());
    if (!at) return false;
    ui->ClickAt(*at);
    return ui->ui().clickCount() > before;
  }
  // Counts from 0 in the order of sending. A missing or unreadable request gives a text in
  // brackets, so a failed comparison shows what went wrong.
  std::string SentCode(size_t i) {
    auto s = game.CommandsNamed("RewardGiftCode");
    if (s.size() <= i) return "(none)";
    auto r = plat::proto::Decode<NimblyGiftCodeReq>(s[i].plaintext);
    return r ? r->code : "(undecodable)";
  }
  int updates = 0;
  plat::SceneObject* cached = nullptr;
};

TEST_F(GiftCodeWindow, ABlankCodeIsRefusedAndATrimmedOneRedeemsWithTheReportAndTheItems) {
  giftcodeNimblyUIManager* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  for (const char* blank : {"", "   ", " \t "}) {
    ClearToast();
    ASSERT_TRUE(Redeem(p, blank));
    EXPECT_EQ(Toast(), "giftcodenull") << "'" << blank << "'";
  }
  Step(10);
  // The three blank codes must all have been stopped in the window, so the next code sent has
  // index 0.
  EXPECT_EQ(Sent("RewardGiftCode"), 0u);

  ClearToast();
  ASSERT_TRUE(Redeem(p, "WRONG"));
  ASSERT_TRUE(StepUntil([&] { return Toast() == "giftcode_3"; }));
  EXPECT_EQ(updates, 0);

  // WRONG was request 0, so this one is request 1, and it must arrive without the blanks and the
  // tab around it.
  ASSERT_TRUE(Redeem(p, "  SAMPLE-GIFT \t"));
  ASSERT_TRUE(StepUntil([&] { return updates == 1 && p->viewObj.get() != nullptr; }));
  EXPECT_EQ(SentCode(1), "SAMPLE-GIFT");
  EXPECT_EQ(HostCalls("give"), 1u);
  plat::SceneObject* view = p->viewObj.get();
  EXPECT_EQ(view->localPosition(), (plat::Vec3{-113, 33, 0}));
  EXPECT_EQ(view->parent(), p->sceneObject());

  // No gold gained: no report, the same view shows the items again.
  ASSERT_TRUE(Redeem(p, "NO-GOLD"));
  ASSERT_TRUE(StepUntil([&] { return updates == 2; }));
  // Still one report, from the first accepted code, although the update callback has run twice.
  EXPECT_EQ(HostCalls("give"), 1u);
  EXPECT_EQ(p->viewObj.get(), view);
}

TEST_F(GiftCodeWindow, CodesOfAnyLengthAndBytesReachTheServerAsValidText) {
  giftcodeNimblyUIManager* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  // The literals are split because a hex escape takes in every hex digit that follows: joined to
  // "code", \xFE would swallow the c.
  const std::string cases[] = {std::string(10000, 'k'), "\xFF\xFE" "code" "\xC0", "\xE4\xBD\xA0\xE5\xA5\xBD"};
  for (size_t i = 0; i < std::size(cases); ++i) {
    // All three codes end in the same toast, so the old one has to go before the wait can tell
    // anything.
    ClearToast();
    ASSERT_TRUE(Redeem(p, cases[i]));
    ASSERT_TRUE(StepUntil([&] { return Toast() == "giftcode_3"; })) << i;
    const std::string sent = SentCode(i);
    EXPECT_TRUE(ValidUtf8(sent)) << i;
    // Only broken text may be changed; a valid code has to arrive byte for byte.
    if (ValidUtf8(cases[i])) { EXPECT_EQ(sent, cases[i]) << i; }
  }
  // Each bad byte becomes a replacement character of its own: two before "code", one after it.
  EXPECT_EQ(SentCode(1), "\xEF\xBF\xBD\xEF\xBF\xBD" "code" "\xEF\xBF\xBD");
}

// ---- feedback ----

class FeedbackWindow : public PlayerWindowsTest {
 public:
  bool OpenFeedback() { return OpenInfo() && OpenFromInfo("buttons/BugBtn", "ui_win_updatebug"); }
};

TEST_F(FeedbackWindow, BothTextsAreNeededAndOnlyAnAcknowledgementCloses) {
  ASSERT_TRUE(OpenFeedback());
  EXPECT_EQ(Text("input_title/Label"), "bug_inputtitle");
  EXPECT_EQ(Text("input_text/Label"), "bug_inputcontent");
  // Either text missing is enough for the refusal, so each is left out once and then both.
  for (auto [t, x] : std::vector<std::pair<std::string, std::string>>{{"title", ""}, {"", "text"}, {"", ""}}) {
    ClearToast();
    SetInput("input_title", t);
    SetInput("input_text", x);
    ASSERT_TRUE(Tap("Send"));
    EXPECT_EQ(Toast(), "bug_hint") << t << "/" << x;
  }
  Step(10);
  EXPECT_EQ(Sent("playerFeedback"), 0u);

  // Refused by the server: a failure toast, the window and its texts stay.
  accounts.SetFeedbackResult(false);
  SetInput("input_title", "crash");
  SetInput("input_text", "the game stopped");
  ClearToast();
  ASSERT_TRUE(Tap("Send"));
  ASSERT_TRUE(StepUntil([&] { return Toast() == "bug_fail"; }));
  EXPECT_EQ(Current(), "ui_win_updatebug");
  EXPECT_EQ(Input("input_text")->value(), "the game stopped");

  accounts.SetFeedbackResult(true);
  ClearToast();
  // Sent again without typing, so the texts received below also prove that the refusal left both
  // inputs filled.
  ASSERT_TRUE(Tap("Send"));
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_mainplayerinfo" && Settled(); }));
  EXPECT_EQ(Toast(), "bug_success");
  auto sent = accounts.feedbacks();
  // The refused feedback reached the server as well, so two are recorded.
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent.back().title, "crash");
  EXPECT_EQ(sent.back().text, "the game stopped");
  EXPECT_EQ(sent.back().playerId, "1000234");
  EXPECT_EQ(sent.back().nickName, "sample player");
  // One entry of each kind for each feedback sent, the refused one included; the three incomplete
  // attempts add none.
  EXPECT_EQ(log->Count("点击成功"), 2u);
  EXPECT_EQ(log->Count("接收成功"), 2u);
}

TEST_F(FeedbackWindow, TextsOfAnyLengthAndBytesReachTheServerAsValidText) {
  ASSERT_TRUE(OpenFeedback());
  const std::string longText = std::string(10000, 'w') + "\xFF";
  // \xC3 opens a two-byte character, but \x28 is an opening bracket and cannot continue it. Only
  // the first byte is replaced, and the bracket stays.
  SetInput("input_title", "\xC3\x28 title");
  SetInput("input_text", longText);
  ASSERT_TRUE(Tap("Send"));
  ASSERT_TRUE(StepUntil([&] { return accounts.feedbacks().size() == 1; }));
  const UpdateBugReq r = accounts.feedbacks().front();
  EXPECT_EQ(r.title, "\xEF\xBF\xBD( title");
  EXPECT_TRUE(ValidUtf8(r.text));
  // The 10000 letters must arrive uncut, with the broken byte at the end replaced.
  EXPECT_EQ(r.text, std::string(10000, 'w') + "\xEF\xBF\xBD");
}

}  // namespace
