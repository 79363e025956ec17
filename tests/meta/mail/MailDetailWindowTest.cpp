// The mail detail popup over the mail list: its labels, attachment cells and action button, the
// claim (granted and expired) that leaves it open and redraws the list's row, and the deletion
// that closes it.
#include "MailFixture.h"

namespace {

class MailDetailWindow : public MailTest {
 protected:
  // Opens the list, switches to the reward tab when asked and opens the popup of that mail.
  bool OpenPopup(const std::string& title, bool rewardTab = false) {
    if (!OpenMail()) return false;
    if (rewardTab && !Tap("tabs/jiangli")) return false;
    if (!StepUntil([&] { return Row(title) != nullptr; }) || !TapRow(title)) return false;
    return StepUntil([&] { return Current() == Detail::kWindowName && Settled() && Popup(); });
  }
  std::string CellCount(size_t i) const { return Text("window/attachments/Grid/ui_win_mail_attachement" + std::to_string(i) + "/count"); }
};

// A granted claim: the button offers deletion, the popup shows the mail's attachments received one
// by one, the gold gained is reported once, the list's row loses its icon through the callback,
// and the popup stays open.
TEST_F(MailDetailWindow, AGrantedClaimOffersDeletionAndRedrawsTheListRow) {
  auto gold = Mail(2, true, 2, M::Status_New, {{"money_gold", 50}, {"item_b", 2}, {"item_b", 1}});
  gold->content = "A long text";
  daily.SetMails({gold});
  ASSERT_TRUE(OpenPopup("mail 2p"));
  Detail* p = Popup();
  EXPECT_EQ(Text("window/title"), "mail 2p");
  EXPECT_EQ(Text("window/sender"), "Sender");
  EXPECT_EQ(Text("window/contentView/content"), "A long text");
  ASSERT_TRUE(StepUntil([&] { return CellCount(2) == "x1"; }));
  EXPECT_EQ(CellCount(0), "x50");
  EXPECT_EQ(CellCount(1), "x2");
  // The content's collider spans the label from its corner.
  plat::ui::Label* content = p->content.get();
  auto* box = content->sceneObject()->GetComponent<plat::BoxCollider>();
  ASSERT_NE(box, nullptr);
  const float w = static_cast<float>(content->width()), h = static_cast<float>(content->height());
  EXPECT_EQ(box->size, (plat::Vec3{w, h, 0}));
  EXPECT_EQ(box->center, (plat::Vec3{w / 2, -h / 2, 0}));

  const int32_t goldBefore = Holder()->NimblyPlayerInfo()->gold;
  ASSERT_TRUE(Tap("window/attach"));
  ASSERT_TRUE(StepUntil([&] { return p->viewObj.get() != nullptr; }));
  EXPECT_EQ(Received(p->viewObj.get()), "money_goldx50 item_bx2 item_bx1");
  EXPECT_EQ(Text("window/attach/Label"), L("MailAttach_delete"));
  EXPECT_EQ(Gives(), (std::vector<std::string>{"50 RewardMail " + std::to_string(goldBefore + 50)}));
  EXPECT_EQ(Current(), Detail::kWindowName);
  EXPECT_EQ(Icon(Row("mail 2p")), "");
  EXPECT_EQ(Row("mail 2p")->val->status, M::Status_Rewarded);
}

// An expired claim toasts, shows nothing received, reports nothing and keeps offering the claim.
TEST_F(MailDetailWindow, AnExpiredClaimToastsAndShowsNothingReceived) {
  daily.SetMails({Mail(4, true, 2, M::Status_New, {{"money_gold", 10}})});
  daily.SetClaimOutcome(true, 4, NimblyClickMailAttachementResp::Status_expired);
  ASSERT_TRUE(OpenPopup("mail 4p"));
  ClearToast();
  ASSERT_TRUE(Tap("window/attach"));
  ASSERT_TRUE(StepUntil([&] { return Toast() == L("Mail_Expired"); }));
  ASSERT_TRUE(Drain());
  EXPECT_EQ(Popup()->viewObj.get(), nullptr);
  EXPECT_TRUE(Gives().empty());
  EXPECT_EQ(Text("window/attach/Label"), L("MailAttach_DoReward"));
}

// Deleting the only mail of the reward tab closes the popup; the row goes and the rebuilt list keeps
// to the selected tab (the notice mail does not show on it).
TEST_F(MailDetailWindow, DeletingTheOnlyMailOfATabClosesThePopupAndRemovesTheRow) {
  daily.SetMails({Mail(1, false, 1, M::Status_New), Mail(3, true, 2, M::Status_Rewarded, {{"item_a", 1}})});
  ASSERT_TRUE(OpenPopup("mail 3p", true));
  EXPECT_EQ(Text("window/attach/Label"), L("MailAttach_delete"));
  ASSERT_TRUE(Tap("window/attach"));
  ASSERT_TRUE(StepUntil([&] { return Current() == List::kWindowName && Settled(); }));
  EXPECT_TRUE(Titles().empty());
  EXPECT_EQ(Holder()->mailCache.NimblyFindMail(true, 3)->status, M::Status_DontShow);
  ASSERT_TRUE(Tap("tabs/gonggao"));
  EXPECT_TRUE(StepUntil([&] { return Titles() == std::vector<std::string>{"mail 1s"}; }));
}

// Opened with a deleted mail, with a second parameter that is no callback, or with nothing at all,
// the popup opens without its action button; a deleted mail's button does nothing.
TEST_F(MailDetailWindow, WithoutAMailToActOnThePopupOpensWithoutItsButton) {
  ASSERT_TRUE(OpenMain());
  Quiet();
  auto deleted = Mail(8, true, 2, M::Status_DontShow, {{"item_a", 1}});
  const plat::ValueArray cases[] = {{plat::Value(deleted), plat::Value("not a callback")}, {plat::Value(7)}, {}};
  for (const plat::ValueArray& pars : cases) {
    SCOPED_TRACE(pars.size());
    Main()->NimblyShowWindow(Main()->sceneObject(), Detail::kWindowName, pars, false, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Current() == Detail::kWindowName && Settled() && Popup(); }));
    EXPECT_FALSE(Active("window/attach"));
    EXPECT_FALSE(Popup()->onUpdate);
    Popup()->onAttachNimblyClick(nullptr);
    Popup()->OnCloseNimblyClick(nullptr);
    ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_main" && Settled(); }));
  }
  EXPECT_EQ(Sent("deleteMail") + Sent("clickMailAttachement"), 0u);
}

}  // namespace
