// The mail list window over the main window against the sample server's mailbox: its opening tab,
// rows, hints and buttons, reading, claim all and delete all.
#include "MailFixture.h"

namespace {

using MailMainWindow = MailTest;

bool TabShown(mailmainNimblyUIManager* w, int32_t page) {
  if (!w || !w->pageTable) return false;
  for (const auto& p : w->pageTable->pages)
    if (p && p->pageIndex == page) return p->isShow;
  return false;
}

plat::Color LabelColor(plat::SceneObject* button) {
  auto* l = button ? button->GetComponentInChildren<plat::ui::Label>(true) : nullptr;
  return l ? l->color : plat::Color::Clear();
}

bool ColliderOn(plat::SceneObject* button) {
  auto* c = button ? button->GetComponent<plat::BoxCollider>() : nullptr;
  return c && c->enabled();
}

// Nothing to show: the reward tab, an empty list, both hints off and both buttons drawn disabled
// yet clickable, each answering with its refusal and sending nothing.
TEST_F(MailMainWindow, AnEmptyMailboxOpensOnTheRewardTabWithBothButtonsRefusing) {
  daily.SetMails({});
  ASSERT_TRUE(OpenMail());
  List* w = Win();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(TabShown(w, 2));
  EXPECT_FALSE(TabShown(w, 1));
  EXPECT_TRUE(Titles().empty());
  EXPECT_FALSE(Active("tabs/gonggao/hint"));
  EXPECT_FALSE(Active("tabs/jiangli/hint"));
  for (plat::SceneObject* b : {w->allattachBtn.get(), w->alldeleteBtn.get()}) {
    EXPECT_EQ(LabelColor(b), List::COLOR_UNSELECTED);
    EXPECT_TRUE(ColliderOn(b));
  }
  ASSERT_TRUE(Tap("window/allAttach"));
  EXPECT_TRUE(StepUntil([&] { return Toast() == L("mail_allattachdesp"); }));
  ASSERT_TRUE(Tap("window/alldelete"));
  EXPECT_TRUE(StepUntil([&] { return Toast() == L("mail_nomailtodelete"); }));
  EXPECT_EQ(Sent("getAllMailAttachement") + Sent("deleteAllMail"), 0u);
}

// The sample mailbox: a notice mail opens the notice tab; the reward tab lists the personal and the
// system mail of one id and the mail whose level condition is met, not the one whose VIP condition
// is not; rows draw title and sender, the abstract, and the icon of a new or unclaimed mail.
TEST_F(MailMainWindow, ANoticeOpensItsTabAndTheRewardTabListsOnlyTheMailsThePlayerMeets) {
  daily.UseSampleMailbox();
  ASSERT_TRUE(OpenMail());
  List* w = Win();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(TabShown(w, 1));
  EXPECT_EQ(Titles(), (std::vector<std::string>{"mail 1s"}));
  EXPECT_TRUE(Active("tabs/gonggao/hint"));
  EXPECT_TRUE(Active("tabs/jiangli/hint"));
  EXPECT_EQ(LabelColor(w->allattachBtn.get()), List::COLOR_SELECTED);
  EXPECT_EQ(LabelColor(w->alldeleteBtn.get()), List::COLOR_SELECTED);  // 3p is rewarded

  ASSERT_TRUE(Tap("tabs/jiangli"));
  ASSERT_TRUE(StepUntil([&] { return TabShown(w, 2); }));
  EXPECT_EQ(Titles(), (std::vector<std::string>{"mail 2p", "mail 2s", "mail 3p", "mail 4p", "mail 5p", "mail 6s"}));
  NimblyMailRowProp* gold = Row("mail 2p");
  ASSERT_NE(gold, nullptr);
  EXPECT_EQ(gold->title->text(), StringFormatArgs(L("mailmain_title"), "mail 2p", "Zhuge Liang"));
  EXPECT_EQ(gold->abs->text(), "about mail 2");
  const struct {
    const char* title;
    const char* icon;
  } icons[] = {{"mail 2p", "ui_yj_xinyoujian"}, {"mail 2s", "ui_yj_lingjiangli"}, {"mail 3p", ""}};
  for (const auto& c : icons) EXPECT_EQ(Icon(Row(c.title)), c.icon) << c.title;
}

// Every row click sends "readMail", a read mail's too; the popup opens on the very object the row
// shows, so what the popup changes the row sees.
TEST_F(MailMainWindow, AReadMailIsReadAgainAndThePopupSharesTheRowsMail) {
  daily.UseSampleMailbox();
  ASSERT_TRUE(OpenMail());
  ASSERT_TRUE(Tap("tabs/jiangli"));
  ASSERT_TRUE(StepUntil([&] { return Row("mail 2s") != nullptr; }));
  const NimblyMailPtr shown = Row("mail 2s")->val;
  const size_t reads = Sent("readMail");
  ASSERT_TRUE(TapRow("mail 2s"));
  ASSERT_TRUE(StepUntil([&] { return Current() == Detail::kWindowName && Settled() && Popup(); }));
  EXPECT_EQ(Sent("readMail"), reads + 1);
  auto req = LastSent<NimblyMailReq>("readMail");
  ASSERT_NE(req, nullptr);
  EXPECT_FALSE(req->isPersonal);
  EXPECT_EQ(req->mailId, 2);
  EXPECT_EQ(Popup()->tempDetail, shown);
  EXPECT_EQ(Popup()->tempDetail, Holder()->mailCache.NimblyFindMail(false, 2));
  EXPECT_EQ(Text("window/attach/Label"), L("MailAttach_DoReward"));
}

// Claim all over (A x1, B x2), (B x3), (C x5), a gold mail and one the server answers as expired:
// the expiry toasts, the received items are the granted ones merged in order of first appearance,
// the gold gained goes to the host once; a second claim-all with only the expired mail left shows
// nothing received and reports nothing.
TEST_F(MailMainWindow, ClaimAllShowsTheGrantedItemsMergedAndReportsTheGoldGained) {
  daily.SetMails({Mail(1, true, 2, M::Status_New, {{"item_a", 1}, {"item_b", 2}}),
                  Mail(2, true, 2, M::Status_Read, {{"item_b", 3}}), Mail(3, false, 2, M::Status_New, {{"item_c", 5}}),
                  Mail(4, true, 2, M::Status_New, {{"money_gold", 50}}), Mail(5, true, 2, M::Status_New, {{"item_x", 9}}),
                  Mail(6, true, 2, M::Status_Rewarded, {{"item_y", 1}})});
  daily.SetClaimOutcome(true, 5, NimblyMailResult::Status_expired);
  ASSERT_TRUE(OpenMail());
  const int32_t goldBefore = Holder()->NimblyPlayerInfo()->gold;
  ASSERT_TRUE(Tap("window/allAttach"));
  ASSERT_TRUE(StepUntil([&] { return Win() && Win()->viewObj.get(); }));
  ASSERT_TRUE(Drain());
  auto req = LastSent<NimblyAllMailReq>("getAllMailAttachement");
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->listReq.size(), 5u);  // the rewarded mail is not claimable
  EXPECT_EQ(Received(Win()->viewObj.get()), "item_ax1 item_bx5 item_cx5 money_goldx50");
  EXPECT_EQ(Toast(), L("Mail_Expired"));
  EXPECT_EQ(Holder()->NimblyPlayerInfo()->gold, goldBefore + 50);
  EXPECT_EQ(Gives(), (std::vector<std::string>{"50 RewardMail " + std::to_string(goldBefore + 50)}));
  EXPECT_EQ(Icon(Row("mail 1p")), "");
  EXPECT_EQ(Icon(Row("mail 5p")), "ui_yj_xinyoujian");
  // Only the expired mail is left to claim.
  plat::SceneObject* view = Win()->viewObj.get();
  ClearToast();
  ASSERT_TRUE(Tap("window/allAttach"));
  ASSERT_TRUE(StepUntil([&] { return Sent("getAllMailAttachement") == 2; }));
  ASSERT_TRUE(Drain());
  EXPECT_TRUE(StepUntil([&] { return Toast() == L("Mail_Expired"); }));
  EXPECT_EQ(LastSent<NimblyAllMailReq>("getAllMailAttachement")->listReq.size(), 1u);
  EXPECT_EQ(Win()->viewObj.get(), view);
  EXPECT_EQ(Gives().size(), 1u);
}

// Delete all names the rewarded mails only (a read mail without attachments enables the button
// but is not sent); what the reply hid leaves the list, the rest stays; with only such a read
// mail left the request goes out empty and nothing changes.
TEST_F(MailMainWindow, DeleteAllSendsTheRewardedMailsAndRemovesWhatTheServerHid) {
  daily.SetMails({Mail(1, true, 2, M::Status_Rewarded, {{"item_a", 1}}), Mail(2, false, 2, M::Status_Read),
                  Mail(3, true, 2, M::Status_New, {{"item_b", 1}}), Mail(4, false, 2, M::Status_Rewarded)});
  ASSERT_TRUE(OpenMail());
  ASSERT_EQ(Titles(), (std::vector<std::string>{"mail 1p", "mail 2s", "mail 3p", "mail 4s"}));
  ASSERT_TRUE(Tap("window/alldelete"));
  ASSERT_TRUE(StepUntil([&] { return Titles().size() == 2; }));
  auto req = LastSent<NimblyAllMailReq>("deleteAllMail");
  ASSERT_NE(req, nullptr);
  ASSERT_EQ(req->listReq.size(), 2u);
  EXPECT_EQ(req->listReq[0]->mailId, 1);
  EXPECT_EQ(req->listReq[1]->mailId, 4);
  EXPECT_EQ(Titles(), (std::vector<std::string>{"mail 2s", "mail 3p"}));
  EXPECT_EQ(LabelColor(Win()->alldeleteBtn.get()), List::COLOR_SELECTED);  // 2s is still deletable
  ASSERT_TRUE(Tap("window/alldelete"));
  ASSERT_TRUE(StepUntil([&] { return Sent("deleteAllMail") == 2; }));
  ASSERT_TRUE(Drain());
  EXPECT_TRUE(LastSent<NimblyAllMailReq>("deleteAllMail")->listReq.empty());
  EXPECT_EQ(Titles(), (std::vector<std::string>{"mail 2s", "mail 3p"}));
}

// A failed list leaves the window unopened: the main window stays current.
TEST_F(MailMainWindow, AFailedListLeavesTheMainWindowCurrent) {
  ASSERT_TRUE(OpenMain());
  CaptureWarnings();
  Quiet();
  game.Replace("RefreshMail", [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Code(5); });
  Main()->Invoke(nullptr, "OnMailNimblyClick");
  // The request layer's alert shows the failure; once it is confirmed the opening ends.
  ASSERT_TRUE(StepUntil([&] { return Sent("RefreshMail") == 1 && !warnings.empty(); }));
  ASSERT_TRUE(ConfirmWarning());
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Current(), "ui_win_main");
  EXPECT_EQ(Win(), nullptr);
}

// Mails with gaps: an unknown type is on no tab, an unknown status draws as an unread one with
// attachments, empty titles and senders draw empty, attachments without an item or with a count
// of 0 or below are not shown as received; the next command works.
TEST_F(MailMainWindow, MailsWithGapsDrawWithDefaultsAndTheNextCommandWorks) {
  auto blank = Mail(1, true, 2, M::Status_New, {{"", 3}, {"item_a", 0}, {"item_b", -2}, {"item_c", 2}});
  blank->title.clear();
  blank->sender.clear();
  daily.SetMails({blank, Mail(2, true, 9, M::Status_New, {{"item_d", 1}}), Mail(3, false, 2, 7, {{"item_e", 1}})});
  ASSERT_TRUE(OpenMail());
  ASSERT_EQ(Titles(), (std::vector<std::string>{"", "mail 3s"}));
  EXPECT_EQ(Rows()[0]->title->text(), StringFormatArgs(L("mailmain_title"), "", ""));
  EXPECT_EQ(Icon(Row("mail 3s")), "ui_yj_lingjiangli");
  ASSERT_TRUE(Tap("window/allAttach"));
  ASSERT_TRUE(StepUntil([&] { return Win() && Win()->viewObj.get(); }));
  // Claim all takes every claimable mail the window holds, the one on no tab too.
  EXPECT_EQ(Received(Win()->viewObj.get()), "item_cx2 item_dx1 item_ex1");
  EXPECT_EQ(LastSent<NimblyAllMailReq>("getAllMailAttachement")->listReq.size(), 3u);
  ASSERT_TRUE(Drain());
  ASSERT_TRUE(TapRow("mail 3s"));
  EXPECT_TRUE(StepUntil([&] { return Current() == Detail::kWindowName && Settled(); }));
}

}  // namespace
