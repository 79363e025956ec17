// The legion mail: the panel on the legion window's mail tab (its counter, the length limits in
// UTF-16 code units, the word filter, the day's flag and what it tells the legion window) and the
// stand-alone mail window, which leaves itself after a mail is sent.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LegionWindowFixture.h"
#include "core/Utf16.h"
#include "guild/legion/LegionMailDetailUIManager.h"
#include "guild/legion/legionMailNimblyUIManager.h"
#include "records/MailTasks.h"
#include "resources/NimblyWordFilter.h"

namespace {

// Drives the mail panel through its input and send button. Panel() looks the component up again at
// each call, so the tests keep no pointer to it across tab changes.
class LegionMail : public LegionWindowTest {
 protected:
  void SetUp() override {
    LegionWindowTest::SetUp();
    // Gives the abstract a real pattern so that both arguments and their order show in the
    // request; a key without a format reads as "L(key)".
    formats["Legion_mailabstract"] = "{0} {1}";
  }
  // The legion window on its mail tab; true once the panel is bound.
  bool OpenMail() {
    if (!OpenWindow()) return false;
    ShowTab("mail");
    return Panel() != nullptr;
  }
  // Null when the legion window, its mail page or the component is absent. Write() dereferences
  // the result unchecked, so OpenMail() must have succeeded first.
  LegionMailDetailUIManager* Panel() const {
    Win* w = Legion();
    return w && w->mailObj ? w->mailObj->GetComponent<LegionMailDetailUIManager>() : nullptr;
  }
  std::string SendSprite() const {
    plat::SceneObject* o = Panel() ? Panel()->sendMail.get() : nullptr;
    const auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : "(none)";
  }
  void Write(const std::string& text) { Panel()->input->SetValue(text); }
  // Presses the send button and lets a request it sends be answered.
  void Send(const std::string& button) {
    // Both counts are taken before the tap, because a press ends either in a request or, when the
    // panel refuses it, in a warning alone. Comparing with them lets a test send several times
    // without clearing anything. The toast is cleared so that a later Toast() can only come from
    // this press.
    const size_t before = Sent("SendLegionMail");
    const size_t warned = warnings.size();
    ClearToast();
    Tap(button);
    StepUntil([&] { return Settled() && (Sent("SendLegionMail") > before || warnings.size() > warned); });
    ASSERT_TRUE(Idle());
  }
};

TEST_F(LegionMail, TheLengthDecidesWhatIsSentAndASentMailMarksTheLegionWindowsRecord) {
  ASSERT_TRUE(OpenMail());
  EXPECT_EQ(SendSprite(), "ui_com_anniu1");
  // Four bytes, one character, two UTF-16 units: after 59 letters it makes 61 units and is
  // refused, while a count by characters would give 60 and pass.
  const std::string emoji = "\xF0\x9F\x98\x80";  // two units
  // The accepted text must stay last: it uses up the day's mail, and the refused cases before it
  // expect that no request has gone out at all.
  const struct {
    std::string text;
    const char* refusal;
  } cases[] = {
      {std::string(7, 'a'), "Legion_mailMin"},
      {std::string(61, 'a'), "Legion_mailMax"},
      {std::string(59, 'a') + emoji, "Legion_mailMax"},
      {"", "Legion_mailMin"},
      {std::string(10000, 'x'), "Legion_mailMax"},
      {std::string(60, 'a'), ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.size());
    warnings.clear();
    Write(c.text);
    Send(At("pages/mail/SendMail"));
    if (*c.refusal) {
      EXPECT_EQ(warnings, std::vector<std::string>{"L(" + std::string(c.refusal) + ")"});
      EXPECT_EQ(Sent("SendLegionMail"), 0u);
      Confirm();
      continue;
    }
    EXPECT_TRUE(warnings.empty());
    auto req = LastSent<NimblySendMailReq>("SendLegionMail");
    ASSERT_NE(req, nullptr);
    EXPECT_EQ(req->content, c.text);
    EXPECT_EQ(req->armyId, sample::LegionContent::kLegionId);
    EXPECT_EQ(req->sender, records->myInfo->playerName);
    EXPECT_EQ(req->title, "L(Legion_mailTitle)");
    EXPECT_EQ(req->abs, "L(legionMemberType_Chief) " + records->myInfo->playerName);
    EXPECT_EQ(Toast(), "L(SendMailStatus_0)");
  }
  EXPECT_EQ(SendSprite(), "ui_com_anniu8");
  EXPECT_TRUE(Legion()->legionInfo->hasSendMail) << "the window's own record";
  // The day's mail is sent: the dimmed button still answers.
  warnings.clear();
  // Twenty letters are within the limits, so the warning can only come from the day's flag. The
  // request count stays at 1 because the panel refuses without asking the server.
  Write(std::string(20, 'b'));
  Send(At("pages/mail/SendMail"));
  EXPECT_EQ(warnings, std::vector<std::string>{"L(SendMailStatus_3)"});
  EXPECT_EQ(Sent("SendLegionMail"), 1u);
}

TEST_F(LegionMail, TheCounterRestartsOnEveryShowWhileTheTextStaysAndForbiddenWordsGoMasked) {
  ASSERT_TRUE(OpenMail());
  EXPECT_EQ(Text(Panel()->count), "0/60");
  EXPECT_EQ(Panel()->input->defaultText, "L(InputMaildefault)");
  // Read after OpenMail(), since the filter's word table is loaded during start-up.
  const std::string dirty = NimblyWordFilter::dirtyWords().front();
  const std::string text = "hold " + dirty + " the ford";
  ASSERT_TRUE(ui->Type(At("pages/mail/input"), text));
  EXPECT_EQ(Text(Panel()->count), std::to_string(Utf16Length(text)) + "/60");
  ShowTab("info");
  ShowTab("mail");
  EXPECT_EQ(Text(Panel()->count), "0/60") << "rebound";
  EXPECT_EQ(Panel()->input->value(), text) << "the text is kept";
  // The kept text is sent although the counter reads 0/60, so the length check goes by the field
  // and not by the counter.
  Send(At("pages/mail/SendMail"));
  auto req = LastSent<NimblySendMailReq>("SendLegionMail");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->content, NimblyWordFilter::FilterInvalid(text));
  // Guards the comparison above, which would also hold if the filter returned the text unchanged.
  EXPECT_EQ(req->content.find(dirty), std::string::npos);
  Tap(At("pages/mail/ClearMail"));
  EXPECT_EQ(Panel()->input->value(), "");
}

TEST_F(LegionMail, RefusalsFloatForTheDaysMailAndWarnOtherwise) {
  ASSERT_TRUE(OpenMail());
  Write(std::string(12, 'c'));
  legion.RefuseNext("SendLegionMail", 3);
  Send(At("pages/mail/SendMail"));
  EXPECT_EQ(Toast(), "L(SendMailStatus_3)");
  EXPECT_TRUE(warnings.empty());
  // The second press reaches the server only because status 3 left the record unmarked and the
  // text in place; a marked record would warn with SendMailStatus_3 instead.
  legion.RefuseNext("SendLegionMail", 1);
  Send(At("pages/mail/SendMail"));
  EXPECT_EQ(warnings, std::vector<std::string>{"L(SendMailStatus_1)"});
  Confirm();
  EXPECT_EQ(Current(), kLegionWindow) << "the panel stays";
  EXPECT_FALSE(Legion()->legionInfo->hasSendMail);
}

TEST_F(LegionMail, TheStandAloneWindowLeavesAfterSendingAndTellsItsOpener) {
  using M = legionMailNimblyUIManager;
  ASSERT_TRUE(OpenWindow());
  // The refusal comes first because a successful send uses up the day's mail. Both cases end on
  // the legion window, the refused one only after its warning is confirmed.
  const struct {
    int32_t refusal;  // -1: none
    bool leavesAtOnce;
  } cases[] = {{1, false}, {-1, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    legionUpdates.clear();
    warnings.clear();
    ASSERT_TRUE(Show(M::kWindowName, {plat::Value(records->legionInfo), plat::Value(records->selfInfo),
                                      plat::Value(records->myInfo), UpdateLegion()}));
    M* w = Window<M>();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->count), "0/60");
    // As the window holds its own copy, the opener learns of the sent mail through the callback,
    // which fills legionUpdates.
    EXPECT_NE(w->legionInfo, records->legionInfo) << "a copy";
    w->input->SetValue("a letter to all");
    if (c.refusal >= 0) legion.RefuseNext("SendLegionMail", c.refusal);
    Send(Path(M::kWindowName, "window/SendMail"));
    if (!c.leavesAtOnce) {
      EXPECT_EQ(warnings, std::vector<std::string>{"L(SendMailStatus_1)"});
      Confirm();
      EXPECT_TRUE(legionUpdates.empty());
    } else {
      ASSERT_TRUE(StepUntil([&] { return !legionUpdates.empty(); }));
      EXPECT_TRUE(legionUpdates[0]->hasSendMail);
      EXPECT_EQ(Toast(), "L(SendMailStatus_0)");
    }
    EXPECT_EQ(Current(), kLegionWindow);
  }
}

}  // namespace
