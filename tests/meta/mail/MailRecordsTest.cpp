// The claim rules of the mail windows: which mails count as claimable, deletable and hinted, and
// which items a claim-all shows as received.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MailFixture.h"
#include "meta/mail/MailClaims.h"
#include "records/RouletteRequests.h"
#include "records/TimedModes.h"

namespace {

using M = NimblyPlayerMailDetail;
using mail_claims::MailPtr;

MailPtr Mail(int64_t id, bool personal, int32_t status, std::vector<std::pair<std::string, int32_t>> items = {}) {
  return MailTest::Mail(id, personal, 2, status, std::move(items));
}

std::shared_ptr<NimblyMailResult> Result(int32_t status, MailPtr mail = nullptr) {
  auto r = std::make_shared<NimblyMailResult>();
  r->status = status;
  r->mail = std::move(mail);
  return r;
}

std::string Text(const mail_claims::Items& items) {
  std::string out;
  for (const auto& i : items) out += (out.empty() ? "" : " ") + i->itemName + "x" + std::to_string(i->count);
  return out;
}

TEST(MailRecords, ThePredicatesFollowStatusAndAttachments) {
  struct Case {
    int32_t status;
    bool attachments;
    bool claimable, deletable, hinted;
  } cases[] = {
      {M::Status_New, false, false, false, true},     {M::Status_New, true, true, false, true},
      {M::Status_Read, false, false, true, false},    {M::Status_Read, true, true, false, true},
      {M::Status_Rewarded, false, false, true, false}, {M::Status_Rewarded, true, false, true, false},
      // An unknown status from the server counts as neither read nor rewarded.
      {7, true, true, false, true},                    {7, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.status) + (c.attachments ? " with" : " without"));
    MailPtr m = c.attachments ? Mail(1, true, c.status, {{"item_a", 1}}) : Mail(1, true, c.status);
    EXPECT_EQ(mail_claims::Claimable(*m), c.claimable);
    EXPECT_EQ(mail_claims::Deletable(*m), c.deletable);
    EXPECT_EQ(mail_claims::Hinted(*m), c.hinted);
  }
}

// Only what the server granted is shown: summed per item in the order of first appearance, the
// results matched by position, or by the returned mail when the reply's length differs.
TEST(MailRecords, AClaimAllShowsTheGrantedAttachmentsMerged) {
  const MailPtr a = Mail(1, true, M::Status_New, {{"A", 1}, {"B", 2}});
  const MailPtr b = Mail(1, false, M::Status_New, {{"B", 3}});  // the same id, a system mail
  const MailPtr c = Mail(2, true, M::Status_Read, {{"C", 5}, {"", 4}, {"D", 0}, {"E", -1}});
  const std::vector<MailPtr> asked{a, b, c};
  const auto ok = NimblyMailResult::Status_Success, failed = NimblyMailResult::Status_Fail,
             expired = NimblyMailResult::Status_expired;
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<NimblyMailResult>> results;
    const char* shown;
  } cases[] = {
      {"all granted", {Result(ok), Result(ok), Result(ok)}, "Ax1 Bx5 Cx5"},
      {"one expired", {Result(ok), Result(expired), Result(ok)}, "Ax1 Bx2 Cx5"},
      {"one failed", {Result(failed), Result(ok), Result(ok)}, "Bx3 Cx5"},
      {"none granted", {Result(failed), Result(expired), Result(failed)}, ""},
      // Fewer results than mails: matched by the returned mail's personal flag and id.
      {"by the mail", {Result(ok, Mail(1, false, M::Status_Rewarded)), Result(ok, Mail(2, true, M::Status_Rewarded))},
       "Bx3 Cx5"},
      {"matching nothing", {Result(ok, Mail(9, true, M::Status_Rewarded)), Result(ok)}, ""},
      {"no results", {}, ""},
  };
  for (const Case& k : cases) EXPECT_EQ(Text(mail_claims::GrantedItems(asked, k.results)), k.shown) << k.name;
  // One reward item per attachment for a single claim, the attachments without an item left out.
  EXPECT_EQ(Text(mail_claims::ItemsOf(*c)), "Cx5");
  EXPECT_EQ(Text(mail_claims::ItemsOf(*a)), "Ax1 Bx2");
}

template <class T>
std::string Tags() {
  std::string out;
  for (const auto& f : T::Schema().fields) out += (out.empty() ? "" : " ") + std::to_string(f.number) + ":" + f.name;
  return out;
}

// The wire tags the game server speaks for the mail, legion mail and reward band records.
TEST(MailRecords, TheRecordsCarryTheProtocolsTags) {
  const struct {
    std::string tags, expected;
  } cases[] = {
      {Tags<NimblyPlayerMailDetail>(),
       "1:id 2:mailType 3:subType 4:isPersonal 5:status 6:condType 7:condValue 8:title 9:abs 10:content 11:sender "
       "12:attachements 13:sendTime"},
      {Tags<NimblyAttachement>(), "1:ItemId 2:ItemNum"},
      {Tags<NimblyPlayerMailInfo>(), "1:dayTime 2:mails"},
      {Tags<NimblyMailReq>(), "1:isPersonal 2:mailId"},
      {Tags<NimblyAllMailReq>(), "1:listReq"},
      {Tags<NimblyMailResult>(), "1:status 2:mail"},
      {Tags<NimblyGetAllMailItemResp>(), "1:result 2:playerInfo 3:infos 4:packageItems"},
      {Tags<NimblyClickMailAttachementResp>(), "1:status 2:playerInfo 3:mail 4:infos 5:packageItems"},
      {Tags<NimblyListPlayerMail>(), "1:listMail"},
      {Tags<NimblySendMailReq>(), "1:sender 2:title 3:abs 4:content 5:armyId"},
      {Tags<NimblySendMailResp>(), "1:status 2:hasSendMail"},
      {Tags<NimblyRewardRecord>(), "1:minRank 2:maxRank 3:silver 4:gold 5:items"},
      {Tags<NimblyCheckRewardReq>(), "1:rewardType"},
      {Tags<NimblyCheckRewardResp>(), "1:records 2:myRank"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.tags, c.expected);
  EXPECT_EQ(NimblySendMailStatus::status_success, 0);
  EXPECT_EQ(NimblySendMailStatus::status_NoAuth, 1);
  EXPECT_EQ(NimblySendMailStatus::status_NoArmy, 2);
  EXPECT_EQ(NimblySendMailStatus::status_hasSend, 3);
}

}  // namespace
