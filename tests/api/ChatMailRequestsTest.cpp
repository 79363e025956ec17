// The polled chat, the chat ticker, the notice poll and the mail box against the sample server:
// what goes over the wire, what the mail cache keeps, what the list answer shows, and the flags
// that decide how a failure ends.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DailyMailContent.h"
#include "api/CatalogueHarness.h"
#include "net/NimblyMailCache.h"
#include "net/NimblySysNotice.h"
#include "records/AllRecords.h"
#include "records/ChatMail.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;
using MailPtr = std::shared_ptr<NimblyPlayerMailDetail>;

MailPtr Mail(int64_t id, bool personal, int32_t status = 0, int32_t condType = 0, int32_t condValue = 0) {
  auto m = std::make_shared<NimblyPlayerMailDetail>();
  m->id = id;
  m->isPersonal = personal;
  m->status = status;
  m->condType = condType;
  m->condValue = condValue;
  m->title = "mail " + std::to_string(id) + (personal ? "p" : "s");
  return m;
}

std::vector<std::string> Titles(const std::vector<MailPtr>& mails) {
  std::vector<std::string> out;
  for (const auto& m : mails) out.push_back(m ? m->title : "(null)");
  return out;
}

class ChatMailRequests : public CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    content.Register(game);
    wrapper->isEnteredGame = true;
    wrapper->playerInfo->Level = 10;
    wrapper->playerInfo->VipLevel = 2;
  }

  // The list answer of one "RefreshMail".
  std::vector<std::string> ListAnswer() {
    std::shared_ptr<NimblyPlayerMailInfo> answer;
    wrapper->NimblygetMailList([&](std::shared_ptr<NimblyPlayerMailInfo> a) { answer = std::move(a); }, nullptr);
    EXPECT_TRUE(StepUntil([&] { return answer != nullptr; }));
    if (!answer) return {};
    EXPECT_EQ(answer->dayTime, 0);
    EXPECT_NE(answer->mails.data(), wrapper->mailCache.mailInfo->mails.data());
    return Titles(answer->mails);
  }

  sample::DailyMailContent content;
};

TEST_F(ChatMailRequests, ChatRepliesGoToTheCallerAsTheyCame) {
  auto req = std::make_shared<NimblySysChatReq>();
  req->time = "09:59";
  req->chatType = 1;
  std::shared_ptr<NimblyChatInfo> synced, said;
  wrapper->NimblysyncChatInfo(req, [&](std::shared_ptr<NimblyChatInfo> r) { synced = std::move(r); }, nullptr);
  auto say = std::make_shared<NimblyDoChatReq>();
  say->time = "10:00";
  say->content = "hello";
  say->chatType = 2;
  wrapper->NimblydoChat(say, [&](std::shared_ptr<NimblyChatInfo> r) { said = std::move(r); }, nullptr);
  std::optional<std::vector<std::shared_ptr<NimblyMainChatDetail>>> first, later;
  wrapper->NimblysyncMainChatInfo(true, [&](auto lines) { first = std::move(lines); }, nullptr);
  wrapper->NimblysyncMainChatInfo(false, [&](auto lines) { later = std::move(lines); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return synced && said && first && later; }));

  ASSERT_EQ(synced->detailList.size(), 1u);
  EXPECT_EQ(synced->detailList[0]->context, "sample line");
  EXPECT_EQ(synced->time, "10:00");
  ASSERT_EQ(said->detailList.size(), 1u);
  EXPECT_EQ(said->detailList[0]->context, "hello");
  EXPECT_TRUE(said->detailList[0]->isMy);
  EXPECT_EQ(first->size(), 1u);
  ASSERT_EQ(later->size(), 2u);
  EXPECT_EQ((*later)[1]->context, "line 2");

  auto sent = SentCommands();
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].command, "syncChatInfo");
  EXPECT_EQ(sent[0].Decode<NimblySysChatReq>()->time, "09:59");
  EXPECT_EQ(sent[1].command, "doChat");
  EXPECT_EQ(sent[1].Decode<NimblyDoChatReq>()->content, "hello");
  EXPECT_EQ(sent[1].Decode<NimblyDoChatReq>()->chatType, 2);
  EXPECT_EQ(sent[2].command, "syncMainChatInfo");
  EXPECT_TRUE(sent[2].Decode<NimblyMainChatReq>()->requireOne);
  EXPECT_FALSE(sent[3].Decode<NimblyMainChatReq>()->requireOne);
  for (const auto& s : sent) {
    EXPECT_TRUE(s.deciphered) << s.command;
    EXPECT_EQ(s.includeOther, "True") << s.command;
  }
}

TEST_F(ChatMailRequests, TickerWithoutCallbackAndNullRecordsSendSafely) {
  wrapper->NimblysyncMainChatInfo(true, nullptr, nullptr);
  ExpectNothingSent();
  // A caller's missing request record goes out as an empty one.
  std::shared_ptr<NimblyChatInfo> synced;
  wrapper->NimblysyncChatInfo(nullptr, [&](std::shared_ptr<NimblyChatInfo> r) { synced = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return synced != nullptr; }));
  EXPECT_EQ(SentCommands().at(0).Decode<NimblySysChatReq>()->time, "");
}

// How a network failure ends, per command: the retry dialog only for "syncChatInfo"; the two polls
// call only onError (no alert, no indicator); every other command shows the alert, whose
// confirmation calls onError. No failure changes the mail cache.
TEST_F(ChatMailRequests, FailuresEndByEachCommandsFlags) {
  enum class End { RetryDialog, Alert, OnErrorOnly };
  struct Case {
    const char* command;
    End end;
    std::function<void(NimblyHttpWrapper&, std::function<void()> onError)> call;
  };
  const std::vector<Case> cases = {
      {"syncChatInfo", End::RetryDialog,
       [](auto& w, auto e) { w.NimblysyncChatInfo(nullptr, [](auto) {}, e); }},
      {"doChat", End::Alert, [](auto& w, auto e) { w.NimblydoChat(nullptr, [](auto) {}, e); }},
      {"syncMainChatInfo", End::OnErrorOnly, [](auto& w, auto e) { w.NimblysyncMainChatInfo(false, [](auto) {}, e); }},
      {"syncSysInfo", End::OnErrorOnly, [](auto& w, auto e) { w.NimblysyncSysInfo(nullptr, [](auto) {}, e); }},
      {"RefreshMail", End::Alert, [](auto& w, auto e) { w.NimblygetMailList([](auto) {}, e); }},
      {"getAllMailAttachement", End::Alert,
       [](auto& w, auto e) { w.NimblygetAllMailItem(nullptr, [](auto) {}, e); }},
      {"clickMailAttachement", End::Alert,
       [](auto& w, auto e) { w.NimblyclickMailAttachement(true, 1, [](int32_t) {}, e); }},
      {"deleteAllMail", End::Alert, [](auto& w, auto e) { w.NimblydeleteAllMail(nullptr, [](auto) {}, e); }},
      {"deleteMail", End::Alert, [](auto& w, auto e) { w.NimblydeleteOneMail(true, 1, [](auto) {}, e); }},
      {"readMail", End::Alert, [](auto& w, auto e) { w.NimblyreadMail(true, 1, [] {}, e); }},
  };
  MailPtr held = Mail(1, true);
  wrapper->mailCache.NimblyUpdateMail(held);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    dialogs.clear();
    loadingShown = 0;
    int errors = 0;
    Fault(c.command, PostFault::Http(500));
    c.call(*wrapper, [&] { ++errors; });
    switch (c.end) {
      case End::RetryDialog:
        ASSERT_TRUE(StepUntil([&] { return !RetryDialogs().empty(); }));
        RetryDialogs()[0].onSure();  // the re-send is answered normally
        ASSERT_TRUE(StepUntil([&] { return !wrapper->isRequiring; }));
        EXPECT_EQ(errors, 0);
        break;
      case End::Alert:
        ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
        EXPECT_TRUE(RetryDialogs().empty());
        ASSERT_EQ(Alerts().size(), 1u);
        EXPECT_EQ(errors, 0);
        Alerts()[0].onSure();
        EXPECT_EQ(errors, 1);
        break;
      case End::OnErrorOnly:
        ASSERT_TRUE(StepUntil([&] { return errors == 1; }));
        EXPECT_TRUE(dialogs.empty());
        EXPECT_EQ(loadingShown, 0);
        break;
    }
    ASSERT_EQ(wrapper->mailCache.mailInfo->mails.size(), 1u);
    EXPECT_EQ(held->status, 0);
  }
}

TEST_F(ChatMailRequests, ListAnswerFiltersByStatusAndCondition) {
  struct Case {
    const char* name;
    MailPtr mail;
    bool shown;
  };
  const std::vector<Case> cases = {
      {"plain new mail", Mail(1, false), true},
      {"read mail", Mail(2, false, NimblyPlayerMailDetail::Status_Read), true},
      {"rewarded mail", Mail(3, false, NimblyPlayerMailDetail::Status_Rewarded), true},
      {"hidden status", Mail(4, false, NimblyPlayerMailDetail::Status_DontShow), false},
      {"player level reached", Mail(5, false, 0, NimblyPlayerMailDetail::MailCond_PlayerLevel, 10), true},
      {"player level above", Mail(6, false, 0, NimblyPlayerMailDetail::MailCond_PlayerLevel, 11), false},
      {"VIP level reached", Mail(7, false, 0, NimblyPlayerMailDetail::MailCond_VipLevel, 2), true},
      {"VIP level above", Mail(8, false, 0, NimblyPlayerMailDetail::MailCond_VipLevel, 3), false},
      {"unknown condition", Mail(9, false, 0, 7, 0), false},
      {"negative condition", Mail(10, false, 0, -1, 0), false},
      {"hidden status beats a met condition",
       Mail(11, false, 3, NimblyPlayerMailDetail::MailCond_PlayerLevel, 1), false},
  };
  std::vector<MailPtr> box;
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    box.push_back(c.mail);
    if (c.shown) expected.push_back(c.mail->title);
    EXPECT_EQ(wrapper->NimblyMailShown(*c.mail), c.shown) << c.name;
  }
  content.SetMails(box);
  EXPECT_EQ(ListAnswer(), expected);
  EXPECT_EQ(wrapper->mailCache.mailInfo->mails.size(), cases.size());  // every mail is stored
  EXPECT_EQ(SentCommands().at(0).Decode<ServerAccept>()->accStr, "");
}

TEST_F(ChatMailRequests, CachedMailsOutliveRefreshesAndShowAfterALevelUp) {
  MailPtr gated = Mail(5, false, 0, NimblyPlayerMailDetail::MailCond_PlayerLevel, 12);
  content.SetMails({Mail(7, true), Mail(7, false), gated});
  EXPECT_EQ(ListAnswer(), (std::vector<std::string>{"mail 7p", "mail 7s"}));  // one id, two mails
  const MailPtr personal = wrapper->mailCache.NimblyFindMail(true, 7);
  ASSERT_NE(personal, nullptr);
  EXPECT_NE(personal, wrapper->mailCache.NimblyFindMail(false, 7));

  // The server lists nothing any more: every cached mail stays, the gated one still hidden.
  content.SetMails({});
  EXPECT_EQ(ListAnswer(), (std::vector<std::string>{"mail 7p", "mail 7s"}));
  // A level-up lets the gated mail through on the next answer, without a new mail from the server.
  wrapper->playerInfo->Level = 12;
  EXPECT_EQ(ListAnswer(), (std::vector<std::string>{"mail 7p", "mail 7s", "mail 5s"}));
  // A refreshed mail is merged into the cached object.
  MailPtr read = Mail(7, true, NimblyPlayerMailDetail::Status_Read);
  read->title = "renamed";
  content.SetMails({read});
  EXPECT_EQ(ListAnswer(), (std::vector<std::string>{"renamed", "mail 7s", "mail 5s"}));
  EXPECT_EQ(wrapper->mailCache.NimblyFindMail(true, 7), personal);
  EXPECT_EQ(personal->status, NimblyPlayerMailDetail::Status_Read);
}

TEST_F(ChatMailRequests, AttachmentClaimsMergeOnlyTheMailsTheyCarry) {
  content.SetMails({Mail(1, true), Mail(2, false), Mail(3, true)});
  ListAnswer();
  const MailPtr one = wrapper->mailCache.NimblyFindMail(true, 1);
  const MailPtr two = wrapper->mailCache.NimblyFindMail(false, 2);
  wrapper->playerInfo->gold = 5;

  // Mail 1 is claimed; mail 99 is unknown to the server: its result carries no mail.
  auto all = std::make_shared<NimblyAllMailReq>();
  for (auto [personal, id] : std::vector<std::pair<bool, int64_t>>{{true, 1}, {true, 99}}) {
    auto r = std::make_shared<NimblyMailReq>();
    r->isPersonal = personal;
    r->mailId = id;
    all->listReq.push_back(r);
  }
  std::optional<std::vector<std::shared_ptr<NimblyMailResult>>> results;
  wrapper->NimblygetAllMailItem(all, [&](auto r) { results = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return results.has_value(); }));
  ASSERT_EQ(results->size(), 2u);
  EXPECT_EQ((*results)[0]->status, NimblyMailResult::Status_Success);
  EXPECT_EQ((*results)[1]->status, NimblyMailResult::Status_Fail);
  EXPECT_EQ((*results)[1]->mail, nullptr);
  EXPECT_EQ(one->status, NimblyPlayerMailDetail::Status_Rewarded);
  EXPECT_EQ(two->status, NimblyPlayerMailDetail::Status_New);
  EXPECT_EQ(wrapper->mailCache.mailInfo->mails.size(), 3u);
  EXPECT_EQ(wrapper->playerInfo->gold, 5);  // the reply carried no player record
  auto wire = SentCommands().back().Decode<NimblyAllMailReq>();
  ASSERT_EQ(wire->listReq.size(), 2u);
  EXPECT_EQ(wire->listReq[1]->mailId, 99);

  // One claim: the known mail is updated, an unknown one fails and changes nothing.
  std::vector<int32_t> statuses;
  wrapper->NimblyclickMailAttachement(false, 2, [&](int32_t s) { statuses.push_back(s); }, nullptr);
  wrapper->NimblyclickMailAttachement(false, 1, [&](int32_t s) { statuses.push_back(s); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return statuses.size() == 2; }));
  EXPECT_EQ(statuses, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(two->status, NimblyPlayerMailDetail::Status_Rewarded);
  EXPECT_EQ(wrapper->mailCache.mailInfo->mails.size(), 3u);
  auto click = SentCommands().back().Decode<NimblyMailReq>();
  EXPECT_FALSE(click->isPersonal);
  EXPECT_EQ(click->mailId, 1);
}

TEST_F(ChatMailRequests, DeleteAndReadMergeTheReturnedMailOrNothing) {
  content.SetMails({Mail(1, true), Mail(2, true), Mail(3, false)});
  ListAnswer();
  const MailPtr one = wrapper->mailCache.NimblyFindMail(true, 1);

  bool read = false;
  wrapper->NimblyreadMail(true, 1, [&] { read = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return read; }));
  EXPECT_EQ(one->status, NimblyPlayerMailDetail::Status_Read);

  // A mail the server does not know comes back as a reply without a record.
  int deleted = 0;
  MailPtr returned = Mail(0, false);
  wrapper->NimblydeleteOneMail(true, 42, [&](MailPtr m) { ++deleted, returned = std::move(m); }, nullptr);
  read = false;
  wrapper->NimblyreadMail(false, 42, [&] { read = true; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return deleted == 1 && read; }));
  EXPECT_EQ(returned, nullptr);
  EXPECT_EQ(wrapper->mailCache.mailInfo->mails.size(), 3u);

  wrapper->NimblydeleteOneMail(true, 1, [&](MailPtr m) { ++deleted, returned = std::move(m); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return deleted == 2; }));
  ASSERT_NE(returned, nullptr);
  EXPECT_EQ(one->status, NimblyPlayerMailDetail::Status_DontShow);

  auto all = std::make_shared<NimblyAllMailReq>();
  auto r = std::make_shared<NimblyMailReq>();
  r->isPersonal = true;
  r->mailId = 2;
  all->listReq.push_back(r);
  std::optional<std::optional<std::vector<MailPtr>>> listed;
  wrapper->NimblydeleteAllMail(all, [&](auto l) { listed = std::move(l); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return listed.has_value(); }));
  ASSERT_TRUE(listed->has_value());
  ASSERT_EQ((*listed)->size(), 1u);
  EXPECT_EQ(ListAnswer(), (std::vector<std::string>{"mail 3s"}));
  EXPECT_EQ(wrapper->mailCache.mailInfo->mails.size(), 3u);  // hidden, never removed

  // A reply without a record merges nothing and calls back with no list.
  game.Replace("deleteAllMail", [](const sample::GameServer::Command&) { return Answer::NoRecord(); });
  listed.reset();
  wrapper->NimblydeleteAllMail(all, [&](auto l) { listed = std::move(l); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return listed.has_value(); }));
  EXPECT_FALSE(listed->has_value());
}

// ---- the notice poll ----

class SyncSysInfo : public ChatMailRequests {};

TEST_F(SyncSysInfo, ValidReplyRefreshesTimeAndPlayerAndDeliversTheNotice) {
  const auto time = sample::BuildLoadTime(mainSync.shape());
  mainSync.SetNotices({"n1", "n2"}, true);
  wrapper->NimblyServerTime = 1;
  wrapper->playerInfo->Level = 1;
  auto req = std::make_shared<ServerAccept>();
  req->accStr = "last notice time";
  std::shared_ptr<NimblySysNotice> notice;
  wrapper->NimblysyncSysInfo(req, [&](std::shared_ptr<NimblySysNotice> n) { notice = std::move(n); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return notice != nullptr; }));
  EXPECT_EQ(notice->noticeList, (std::vector<std::string>{"n1", "n2"}));
  EXPECT_EQ(wrapper->NimblyServerTime, time->serverTime);
  EXPECT_EQ(wrapper->playerInfo->Level, time->playerInfo->Level);
  auto sent = SentCommands();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].Decode<ServerAccept>()->accStr, "last notice time");  // the caller's record unchanged
  EXPECT_EQ(loadingShown, 0);
}

TEST_F(SyncSysInfo, InvalidReplyStillDeliversTheNoticeAndChangesNothing) {
  mainSync.SetNotices({"only"}, false);
  wrapper->NimblyServerTime = 1;
  wrapper->playerInfo->Level = 1;
  std::shared_ptr<NimblySysNotice> notice;
  wrapper->NimblysyncSysInfo(nullptr, [&](std::shared_ptr<NimblySysNotice> n) { notice = std::move(n); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return notice != nullptr; }));
  EXPECT_EQ(notice->noticeList, (std::vector<std::string>{"only"}));
  EXPECT_EQ(wrapper->NimblyServerTime, 1);
  EXPECT_EQ(wrapper->playerInfo->Level, 1);
}

TEST_F(SyncSysInfo, ReplyBeforeEnteringTheGameCallsNeitherCallback) {
  wrapper->isEnteredGame = false;
  wrapper->NimblyServerTime = 1;
  int calls = 0;
  wrapper->NimblysyncSysInfo(nullptr, [&](auto) { ++calls; }, [&] { ++calls; });
  ASSERT_TRUE(StepUntil([&] { return SentCount("syncSysInfo") == 1 && !wrapper->isRequiring; }));
  StepForWallTime(std::chrono::milliseconds(100));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(wrapper->NimblyServerTime, 1);
}

}  // namespace
