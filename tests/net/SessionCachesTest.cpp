// The mail, sign-in, task and fight-soul caches: merges keep the cached objects, keys compare as
// the caches define them, the fight-soul order, and the sign-in updates without a record.
#include <gtest/gtest.h>

#include "net/NimblyFightSoulCache.h"
#include "net/NimblyMailCache.h"
#include "net/NimblySignCache.h"
#include "net/NimblyTaskCache.h"
#include "records/AllRecords.h"

namespace {

// Builds a new object on each call, so a pointer comparison tells the mail a cache holds from the
// one passed in. With attachments = 2 it carries "item0" with a count of 1 and "item1" with a
// count of 2.
std::shared_ptr<NimblyPlayerMailDetail> Mail(bool personal, int64_t id, int32_t status = 0, int attachments = 0) {
  auto m = std::make_shared<NimblyPlayerMailDetail>();
  m->isPersonal = personal;
  m->id = id;
  m->status = status;
  for (int i = 0; i < attachments; ++i) {
    auto a = std::make_shared<NimblyAttachement>();
    a->ItemId = "item" + std::to_string(i);
    a->ItemNum = i + 1;
    m->attachements.push_back(a);
  }
  return m;
}

TEST(MailCache, MailsAreKeyedByPersonalFlagAndId) {
  NimblyMailCache cache;
  auto personal = cache.NimblyUpdateMail(Mail(true, 5));
  // The id equals the one above but the flag differs, so this call adds a second entry instead of
  // merging into the first.
  auto system = cache.NimblyUpdateMail(Mail(false, 5));
  EXPECT_NE(personal, system);  // two entries for one id
  ASSERT_EQ(cache.mailInfo->mails.size(), 2u);

  // A deleted mail comes back with its new status and is merged into the held object.
  auto back = cache.NimblyUpdateMail(Mail(true, 5, NimblyPlayerMailDetail::Status_DontShow));
  // The pointer that comes back is the object added first, not the argument, so code that kept it
  // sees the new status without another lookup.
  EXPECT_EQ(back, personal);
  EXPECT_EQ(personal->status, NimblyPlayerMailDetail::Status_DontShow);
  EXPECT_EQ(system->status, 0);
  EXPECT_EQ(cache.mailInfo->mails.size(), 2u);  // nothing removes a single mail

  EXPECT_EQ(cache.NimblyFindMail(false, 5), system);
  EXPECT_EQ(cache.NimblyFindMail(true, 6), nullptr);
  EXPECT_EQ(cache.NimblyUpdateMail(nullptr), nullptr);
}

TEST(MailCache, AttachmentsAreCopiedInPlaceOnlyWhenTheLengthsMatch) {
  NimblyMailCache cache;
  auto held = cache.NimblyUpdateMail(Mail(true, 1, 0, 2));
  // Taken before the second merge. Two incoming attachments meet two held ones, so values are
  // copied into the existing attachment objects and this pointer stays in the list.
  auto firstAttachment = held->attachements[0];
  cache.NimblyUpdateMail(Mail(true, 1, 1, 2));
  EXPECT_EQ(held->attachements[0], firstAttachment);
  // Three attachments now meet two held ones, so the held list grows to 3. The incoming mail is
  // kept in a variable so that its own attachment pointer can be told from the held one.
  auto longer = Mail(true, 1, 1, 3);
  cache.NimblyUpdateMail(longer);
  ASSERT_EQ(held->attachements.size(), 3u);
  EXPECT_NE(held->attachements[0], longer->attachements[0]);  // refilled with copies
}

TEST(MailCache, FindMailsFiltersInListOrderAndClearKeepsTheDayTime) {
  NimblyMailCache cache;
  cache.mailInfo->dayTime = 1234;
  cache.NimblyUpdateMails({Mail(true, 1, 0), Mail(false, 2, 1), Mail(true, 3, 1)});
  EXPECT_EQ(cache.NimblyFindMails().size(), 3u);
  // Mail 1 has status 0 and drops out; 2 and 3 keep their insertion order, whatever their personal
  // flags.
  auto read = cache.NimblyFindMails([](const auto& m) { return m->status == 1; });
  ASSERT_EQ(read.size(), 2u);
  EXPECT_EQ(read[0]->id, 2);
  EXPECT_EQ(read[1]->id, 3);
  // Kept to show that Clear empties the list inside the same object; a replaced object would leave
  // whoever holds this pointer with the old mails.
  auto box = cache.mailInfo;
  cache.Clear();
  EXPECT_TRUE(cache.mailInfo->mails.empty());
  EXPECT_EQ(cache.mailInfo->dayTime, 1234);
  EXPECT_EQ(cache.mailInfo, box);
}

// Day 2 has two rows, so an update that stopped at the first matching row would show up in a test
// that signs in on day 2.
std::shared_ptr<SignInitResp> SignRecord() {
  auto r = std::make_shared<SignInitResp>();
  r->monthSignTotal = 3;
  for (int day : {1, 2, 2, 3}) {
    auto row = std::make_shared<SignReward>();
    row->day = day;
    r->signRewards.push_back(row);
  }
  r->totalSignReward = std::make_shared<TotalSignReward>();
  r->totalSignReward->needDay = 10;
  return r;
}

TEST(SignCache, ADaysSignInSetsEveryRowOfThatDayAndTheTotals) {
  NimblySignCache cache;
  auto held = cache.NimblyUpdateSignInitResp(SignRecord());
  ASSERT_EQ(held, cache.signInitResp);  // copied into the record made with the cache
  // Read after the first merge and before the reply, so the later comparison can tell a copy into
  // the held total from a swapped pointer.
  auto total = held->totalSignReward;
  auto reply = std::make_shared<SignResp>();
  reply->monthSignTotal = 4;
  reply->signStatus = 2;
  reply->totalSignReward = std::make_shared<TotalSignReward>();
  reply->totalSignReward->currentDay = 4;
  reply->totalSignReward->needDay = 10;
  reply->totalSignReward->status = 1;
  // The first argument is the day. Of the rows for days 1, 2, 2, 3 the two in the middle take the
  // reply's status 2, and the others stay at 0, which gives {0, 2, 2, 0}.
  cache.NimblyUpdateSignInitResp(2, reply);
  EXPECT_EQ(held->monthSignTotal, 4);
  std::vector<int> statuses;
  for (const auto& row : held->signRewards) statuses.push_back(row->signStatus);
  EXPECT_EQ(statuses, (std::vector<int>{0, 2, 2, 0}));
  EXPECT_EQ(held->totalSignReward, total);  // copied in place
  EXPECT_EQ(total->currentDay, 4);
  EXPECT_EQ(total->status, 1);
}

TEST(SignCache, UpdatesWithoutARecordChangeNothingAndAFreshRecordIsAdopted) {
  NimblySignCache cache;
  // Unlike the mail cache's Clear, this leaves no record at all, so the updates below meet a null
  // pointer.
  cache.NimblyClear();
  EXPECT_EQ(cache.signInitResp, nullptr);
  auto reply = std::make_shared<SignResp>();
  reply->monthSignTotal = 9;
  reply->totalSignReward = std::make_shared<TotalSignReward>();
  // Each of the three partial updates must return quietly here: they neither fail on the null
  // record nor create one from what the reply holds.
  cache.NimblyUpdateSignInitResp(1, reply);
  cache.NimblyUpdateSignReward(1, 2);
  cache.NimblyUpdateTotalSignReward(reply->totalSignReward);
  EXPECT_EQ(cache.signInitResp, nullptr);
  auto fresh = SignRecord();
  // With nothing to copy into, the cache takes the passed object itself, whereas a cache that
  // still has its record copies and returns its own.
  EXPECT_EQ(cache.NimblyUpdateSignInitResp(fresh), fresh);
}

std::shared_ptr<NimblyTaskContent> Task(const std::string& id, int cur) {
  auto t = std::make_shared<NimblyTaskContent>();
  t->taskId = id;
  t->curTime = cur;
  return t;
}

TEST(TaskCache, TasksMergeByExactIdAndAddReplacesTheList) {
  NimblyTaskCache cache;
  auto held = cache.NimblyUpdateTaskContent(Task("daily_1", 1));
  EXPECT_EQ(cache.NimblyUpdateTaskContent(Task("daily_1", 2)), held);
  EXPECT_EQ(held->curTime, 2);
  auto other = cache.NimblyUpdateTaskContent(Task("Daily_1", 5));  // case counts
  EXPECT_NE(other, held);
  EXPECT_EQ(cache.taskContents.size(), 2u);
  auto a = Task("a", 0), b = Task("b", 0);
  cache.NimblyAddTaskContents({a, b});
  // Two tasks were held before the call as well, so the size alone would not show the replacement.
  // The pointer checks do, and they also show that the given objects are stored themselves, in
  // order.
  ASSERT_EQ(cache.taskContents.size(), 2u);
  EXPECT_EQ(cache.taskContents[0], a);
  EXPECT_EQ(cache.taskContents[1], b);
  cache.Clear();
  EXPECT_TRUE(cache.taskContents.empty());
}

std::shared_ptr<FightSoulItem> Soul(int32_t id, int32_t type, int32_t star = 0, int32_t level = 0,
                                    int32_t totalExp = 0) {
  auto s = std::make_shared<FightSoulItem>();
  s->id = id;
  s->type = type;
  s->star = star;
  s->level = level;
  s->totalExp = totalExp;
  return s;
}

std::vector<int32_t> Ids(const std::vector<std::shared_ptr<FightSoulItem>>& souls) {
  std::vector<int32_t> ids;
  for (const auto& s : souls) ids.push_back(s->id);
  return ids;
}

TEST(FightSoulCache, BulkMergeAppendsIntoAnEmptyCacheAndCopiesInPlaceOtherwise) {
  NimblyFightSoulCache cache;
  auto one = Soul(1, 2, 3);
  cache.NimblyUpdateFightSouls({one, Soul(2, 2)});
  EXPECT_EQ(cache.soulItems[0], one);  // appended unchanged
  // Soul 1 is already held, so its star goes from 3 to 5 in the existing object; soul 3 is unknown
  // and goes to the end.
  cache.NimblyUpdateFightSouls({Soul(1, 2, 5), Soul(3, 1)});
  EXPECT_EQ(Ids(cache.soulItems), (std::vector<int32_t>{1, 2, 3}));
  EXPECT_EQ(cache.soulItems[0], one);
  EXPECT_EQ(one->star, 5);
  cache.NimblyUpdateFightSoul(nullptr);
  EXPECT_EQ(cache.soulItems.size(), 3u);
  EXPECT_EQ(cache.NimblyfindFightSoul(3)->type, 1);
  EXPECT_EQ(cache.NimblyfindFightSoul(9), nullptr);
}

TEST(FightSoulCache, RemoveTakesTheLastSoulWithTheId) {
  NimblyFightSoulCache cache;
  auto early = Soul(4, 1), late = Soul(4, 2);
  // Two souls share id 4 at both ends of the list. Removal takes the one at index 2, so the object
  // at index 0 must survive.
  cache.soulItems = {early, Soul(5, 1), late};
  cache.NimblyremoveFightSoul(4);
  EXPECT_EQ(Ids(cache.soulItems), (std::vector<int32_t>{4, 5}));
  EXPECT_EQ(cache.soulItems[0], early);
  cache.NimblyremoveFightSoul(9);
  EXPECT_EQ(cache.soulItems.size(), 2u);
}

TEST(FightSoulCache, SizeSkipsExperienceSoulsAndTheListPutsThemFirst) {
  NimblyFightSoulCache cache;
  // Type 6 is the experience kind: three of the five souls are left out of the size, giving 2. In
  // the list they lead in their existing order 2, 4, 5, then soul 3 with star 2 precedes soul 1
  // with star 1.
  cache.soulItems = {Soul(1, 2, 1, 1, 0), Soul(2, 6), Soul(3, 3, 2, 1, 0), Soul(4, 6), Soul(5, 6)};
  EXPECT_EQ(cache.Nimblysize(), 2);
  auto list = cache.NimblygetFightSoulItems();
  EXPECT_EQ(Ids(list), (std::vector<int32_t>{2, 4, 5, 3, 1}));
  // Asking for the list reorders the cache's own vector, so an index into soulItems taken before
  // the call may point at another soul afterwards.
  EXPECT_EQ(Ids(cache.soulItems), Ids(list));  // sorted in the cache
}

TEST(FightSoulCache, OrderChain) {
  struct Case {
    const char* name;
    std::shared_ptr<FightSoulItem> a, b;  // a must come first
  };
  // In the first three cases a lower-ranked value favours b, so only the named rule can put a
  // first. Under "higher level", for example, level 5 beats 4 although a has 90 total experience
  // against 0.
  const Case cases[] = {
      {"experience kind first", Soul(1, 6, 0, 0, 99), Soul(2, 1, 9, 9, 0)},
      {"higher star", Soul(1, 1, 3, 0, 0), Soul(2, 2, 2, 9, 0)},
      {"higher level", Soul(1, 1, 3, 5, 90), Soul(2, 2, 3, 4, 0)},
      {"less total experience", Soul(1, 1, 3, 5, 10), Soul(2, 2, 3, 5, 20)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NimblyFightSoulCache cache;
    // Stored in the wrong order, so a sort that did nothing would give {2, 1}.
    cache.soulItems = {c.b, c.a};
    EXPECT_EQ(Ids(cache.NimblygetFightSoulItems()), (std::vector<int32_t>{1, 2}));
  }
}

}  // namespace
