// The descendant operations against the sample server: the first load that swaps the stored state
// and the later ones that copy into it, the local merges of one descendant (list and mentor record)
// and of the training counters, the reply status that gates some merges and not others, slot
// purchases, graduation, failures and the logout reset.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CountryContent.h"
#include "api/CatalogueHarness.h"
#include "net/NimblyWuJiangCache.h"
#include "records/AllRecords.h"
#include "records/DescendantRequests.h"

namespace {

using catalogue_test::CatalogueTest;

// Sets just these three fields and leaves the rest at their defaults. Each call makes a new
// object, so a test that compares pointers can tell a record copied into a held entry from one
// stored in its place.
std::shared_ptr<Descendant> Child(const std::string& id, const std::string& master = "", bool left = false) {
  auto d = std::make_shared<Descendant>();
  d->id = id;
  d->master = master;
  d->isLeaveMaster = left;
  return d;
}

// Null entries come out as "<null>" instead of being skipped, so a comparison also checks their
// position. Order and duplicates count as well.
std::vector<std::string> Ids(const std::vector<std::shared_ptr<Descendant>>& list) {
  std::vector<std::string> out;
  for (const auto& d : list) out.push_back(d ? d->id : "<null>");
  return out;
}

class DescendantRequests : public CatalogueTest {
 protected:
  // The id p-42 is what the first load is expected to send as accStr. The gold of 10 differs from
  // the 777 and 5000 that replies carry, so a merged player record shows at once.
  void SetUp() override {
    CatalogueTest::SetUp();
    sample::CountryContent::Register(game);
    wrapper->playerInfo->playerId = "p-42";
    wrapper->playerInfo->gold = 10;
  }
  // A cached general summary with an empty mentor record.
  std::shared_ptr<WuJiangBase> CacheMaster(const std::string& name) {
    // What is returned is the object the wrapper's own lookup finds, not g. Later checks on the
    // mentor lists therefore look at the record the merges work on, whether or not the cache kept
    // the object it was given.
    auto g = std::make_shared<WuJiangBase>();
    g->name = name;
    g->mentor = std::make_shared<Mentor>();
    wrapper->wuJCache.NimblyDoUpdateWuJiangInfo(g);
    return wrapper->NimblyGetWuJiang(name);
  }
  // Steps until the callback ran (true) or the queue is idle again without it (false).
  template <class Ran>
  bool Outcome(Ran ran) {
    // An alert also ends the wait, because a failed request raises one and never runs the
    // callback. The result of StepUntil is ignored; ran() is asked again after three more steps,
    // so a callback that arrives just after an alert still counts.
    StepUntil([&] { return ran() || !Alerts().empty(); });
    Step(3);
    return ran();
  }
};

TEST_F(DescendantRequests, FirstLoadTakesTheReplyObjectLaterLoadsCopyIntoIt) {
  // Holding the first object keeps it alive, so the pointer comparison below can't be fooled by a
  // new object at the same address.
  const auto original = wrapper->initDescendant;
  std::vector<std::shared_ptr<InitDescendant>> got;
  wrapper->NimblyInitDescendant([&](std::shared_ptr<InitDescendant> r) { got.push_back(r); });
  // An assertion rather than an expectation, since the lines below index got[0].
  ASSERT_TRUE(StepUntil([&] { return got.size() == 1; }));
  auto sent = SentCommands();
  ASSERT_EQ(sent.back().command, "initChildInfo");
  EXPECT_EQ(sent.back().Decode<ServerAccept>()->accStr, "p-42");
  EXPECT_NE(got[0], original) << "an empty stored list is swapped for the reply";
  EXPECT_EQ(got[0], wrapper->initDescendant) << "the callback gets the stored state";
  EXPECT_EQ(Ids(got[0]->descendants), (std::vector<std::string>{"d1", "d2"}));

  // The second reply shares no id with the first. Appending or merging by id would leave d1, d2
  // and d3, while replacing the list leaves d3 alone.
  InitDescendant next;
  next.descendants = {Child("d3")};
  next.maxChildPosCount = 9;
  Reply("initChildInfo", next);
  wrapper->NimblyInitDescendant([&](std::shared_ptr<InitDescendant> r) { got.push_back(r); });
  ASSERT_TRUE(StepUntil([&] { return got.size() == 2; }));
  EXPECT_EQ(got[1], got[0]) << "later loads copy into the stored object";
  EXPECT_EQ(Ids(got[1]->descendants), std::vector<std::string>{"d3"}) << "the list is replaced as a whole";
  EXPECT_EQ(got[1]->maxChildPosCount, 9);
}

TEST_F(DescendantRequests, LoadWithoutACallbackSendsAndDropsTheReply) {
  const auto original = wrapper->initDescendant;
  wrapper->NimblyInitDescendant(nullptr);
  // With no callback to wait for, the end of the request is read from the wrapper: one command
  // counted as sent and isRequiring cleared. The extra steps give a late merge time to show before
  // the checks.
  ASSERT_TRUE(StepUntil([&] { return SentCount("initChildInfo") == 1 && !wrapper->isRequiring; }));
  Step(3);
  // Both checks are needed: the same pointer rules out a swap of the object, and the empty list
  // rules out a copy into it.
  EXPECT_EQ(wrapper->initDescendant, original);
  EXPECT_TRUE(wrapper->initDescendant->descendants.empty());
}

TEST_F(DescendantRequests, MergeOfOneDescendantIntoTheListAndTheMastersMentor) {
  auto master = CacheMaster("ZhaoYun");
  // A reference into the stored state, so it follows each merge. It stays valid because nothing in
  // this test loads or swaps initDescendant.
  auto& list = wrapper->initDescendant->descendants;
  // The null sits before the duplicates, so the search for "dup" has to step over it. The two
  // entries with one id show which of them a merge picks.
  list = {Child("a"), nullptr, Child("dup"), Child("dup")};
  const auto firstDup = list[2];
  const auto secondDup = list[3];

  wrapper->NimblyUpdateDescendant(nullptr);
  EXPECT_EQ(list.size(), 4u) << "null does nothing";

  // A separate object with the same id: list[2] still being firstDup afterwards proves that the
  // fields were copied and the pointer was not replaced.
  auto renamed = Child("dup");
  renamed->name = "renamed";
  wrapper->NimblyUpdateDescendant(renamed);
  EXPECT_EQ(list.size(), 4u) << "a held id is overwritten in place";
  EXPECT_EQ(list[2], firstDup);
  EXPECT_EQ(firstDup->name, "renamed") << "the first entry of the id";
  EXPECT_EQ(secondDup->name, "");

  // The rows build on each other. They run in order against one list and one master, so each
  // expected size includes the effect of the rows before it, and moving or inserting a row changes
  // the numbers below it.
  struct Case {
    const char* name;
    std::shared_ptr<Descendant> d;
    size_t listSize;
    size_t in, out;  // the cached master's mentor lists afterwards
  };
  // The list starts with 4 entries. "b" makes 5 and "c" makes 6; the repeat of "c" finds its id
  // and adds nothing to either list. When "c" has left, it appears in apprenticesOut while its
  // entry in apprenticesIn stays, giving 1 and 1. "e" makes 7 and touches no mentor, as its master
  // isn't cached.
  const Case cases[] = {
      {"new id, no master", Child("b"), 5, 0, 0},
      {"apprentice of a cached master", Child("c", "ZhaoYun"), 6, 1, 0},
      {"the same apprentice again", Child("c", "ZhaoYun"), 6, 1, 0},
      {"left its master", Child("c", "ZhaoYun", true), 6, 1, 1},
      {"master not cached", Child("e", "Nobody"), 7, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wrapper->NimblyUpdateDescendant(c.d);
    EXPECT_EQ(list.size(), c.listSize);
    EXPECT_EQ(master->mentor->apprenticesIn.size(), c.in);
    EXPECT_EQ(master->mentor->apprenticesOut.size(), c.out);
  }
  EXPECT_TRUE(master->mentor->apprenticesOut[0]->isLeaveMaster);

  // A master summary without a mentor record: only the list changes.
  auto plain = std::make_shared<WuJiangBase>();
  // The table ended at 7 entries, so "f" brings the list to 8. The merge must neither dereference
  // the null mentor nor create one.
  plain->name = "MaChao";
  plain->mentor = nullptr;
  wrapper->wuJCache.NimblyDoUpdateWuJiangInfo(plain);
  wrapper->NimblyUpdateDescendant(Child("f", "MaChao"));
  EXPECT_EQ(list.size(), 8u);
  EXPECT_EQ(wrapper->NimblyGetWuJiang("MaChao")->mentor, nullptr);
}

TEST_F(DescendantRequests, TrainingCountersAreCopiedInOrStoredWhenNoneIsHeld) {
  auto book = std::make_shared<TrainBookInfo>();
  book->trainCount = 3;
  // Cleared explicitly to reach the branch that stores the given pointer. The next call then finds
  // a held record and copies into it, which is why book itself goes from 3 to 1.
  wrapper->initDescendant->trainInfo = nullptr;
  wrapper->NimblyUpdateTrainBook(book);
  EXPECT_EQ(wrapper->initDescendant->trainInfo, book) << "stored as given";
  auto next = std::make_shared<TrainBookInfo>();
  next->trainCount = 1;
  wrapper->NimblyUpdateTrainBook(next);
  EXPECT_EQ(wrapper->initDescendant->trainInfo, book) << "copied into the held record";
  EXPECT_EQ(book->trainCount, 1);
  wrapper->NimblyUpdateTrainBook(nullptr);
  EXPECT_EQ(book->trainCount, 1);
}

// Which operations merge their reply when its status is not 0.
TEST_F(DescendantRequests, ReplyStatusGatesTheMergesOfSomeOperationsOnly) {
  // The operations have different request and response types. Each row hides them behind a call
  // that takes a plain done function and a reply that takes just the status, so one loop can drive
  // them all.
  struct Case {
    const char* command;
    std::function<void(NimblyHttpWrapper&, std::function<void()>)> call;
    std::function<void(int32_t)> reply;  // registers the reply with that status
    bool mergesOnFailureStatus;
  };
  auto descendantReply = [this](const char* command, auto resp) {
    // The lambda is mutable because it writes into its own captured copy of resp. The descendant
    // and player record are created anew on each call, so the rounds for status 0 and 1 share no
    // objects.
    return [this, command, resp](int32_t status) mutable {
      resp.status = status;
      resp.descendant = Child("x");
      resp.playerInfo = std::make_shared<NimblyPlayerInfo>();
      resp.playerInfo->gold = 777;
      Reply(command, resp);
    };
  };
  const Case cases[] = {
      {"TrainChild",
       [](NimblyHttpWrapper& w, std::function<void()> done) {
         auto req = std::make_shared<TrainBookReq>();
         req->id = "x";
         w.NimblyTrainBook(req, [done](auto) { done(); });
       },
       descendantReply("TrainChild", TrainBookResp{}), false},
      {"GetMarriage",
       [](NimblyHttpWrapper& w, std::function<void()> done) {
         w.NimblyDescendantMarriage(std::make_shared<MarriageReq>(), [done](auto) { done(); });
       },
       descendantReply("GetMarriage", MarriageResp{}), false},
      {"PublishMarriageInfo",
       [](NimblyHttpWrapper& w, std::function<void()> done) {
         w.NimblyPostChildInfo(std::make_shared<PostChildInfoReq>(), [done](auto) { done(); });
       },
       descendantReply("PublishMarriageInfo", PostChildInfoResp{}), true},
      {"BuyTrainTimes",
       [](NimblyHttpWrapper& w, std::function<void()> done) {
         w.NimblyTrainBuyBook(std::make_shared<TrainBuyBookReq>(), [done](auto) { done(); });
       },
       [this](int32_t status) {
         TrainBuyBookResp r;
         r.status = status;
         r.playerInfo = std::make_shared<NimblyPlayerInfo>();
         r.playerInfo->gold = 777;
         Reply("BuyTrainTimes", r);
       },
       false},
      {"BuyChildPosCount",
       [](NimblyHttpWrapper& w, std::function<void()> done) {
         w.NimblyBuyChildPosCount(std::make_shared<BuyChildPosCountReq>(), [done](auto) { done(); });
       },
       [this](int32_t status) {
         BuyChildPosCountResp r;
         r.status = status;
         r.maxChildPosCount = 7;
         r.buyChildPosCount = 2;
         r.playerInfo = std::make_shared<NimblyPlayerInfo>();
         r.playerInfo->gold = 777;
         Reply("BuyChildPosCount", r);
       },
       true},
  };
  for (const Case& c : cases) {
    for (const int32_t status : {0, 1}) {
      SCOPED_TRACE(testing::Message() << c.command << " status " << status);
      // State is reset for every round; otherwise the 777 merged under status 0 would still be
      // there under status 1 and look like a merge. Starting buyChildPosCount at 1 keeps an
      // untouched value apart from the reply's 2 and from a zero.
      wrapper->playerInfo->gold = 10;
      wrapper->initDescendant->descendants.clear();
      wrapper->initDescendant->maxChildPosCount = 0;
      wrapper->initDescendant->buyChildPosCount = 1;
      // The reply has to be registered before the call that consumes it.
      c.reply(status);
      bool called = false;
      c.call(*wrapper, [&] { called = true; });
      ASSERT_TRUE(Outcome([&] { return called; })) << "the callback runs whatever the status";
      // For example, TrainChild with status 1 gives false, so gold stays 10 and the list stays
      // empty. PublishMarriageInfo with status 1 gives true, so gold becomes 777 and "x" is added.
      const bool merged = status == 0 || c.mergesOnFailureStatus;
      EXPECT_EQ(wrapper->playerInfo->gold, merged ? 777 : 10);
      if (std::string(c.command) == "BuyChildPosCount") {
        // the slot counts come only from a success, the player record from any reply
        EXPECT_EQ(wrapper->initDescendant->maxChildPosCount, status == 0 ? 7 : 0);
        EXPECT_EQ(wrapper->initDescendant->buyChildPosCount, status == 0 ? 2 : 1);
      } else if (std::string(c.command) != "BuyTrainTimes") {
        // BuyTrainTimes is left out because its reply sets no descendant. For the others the list
        // was cleared, so one entry means that "x" was merged.
        EXPECT_EQ(wrapper->initDescendant->descendants.size(), merged ? 1u : 0u);
      }
    }
  }
}

TEST_F(DescendantRequests, TrainingMergesDescendantPlayerBagAndCounters) {
  // The id trained is already in the list, so the reply must overwrite that entry: the size stays
  // 1 and qulityValue becomes 12.
  wrapper->initDescendant->descendants = {Child("d1")};
  auto req = std::make_shared<TrainBookReq>();
  req->id = "d1";
  req->bookID = "book_small";
  std::shared_ptr<TrainBookResp> got;
  wrapper->NimblyTrainBook(req, [&](std::shared_ptr<TrainBookResp> r) { got = r; });
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(SentCommands().back().Decode<TrainBookReq>()->bookID, "book_small");
  EXPECT_EQ(wrapper->initDescendant->descendants.size(), 1u);
  EXPECT_EQ(wrapper->initDescendant->descendants[0]->qulityValue, 12);
  EXPECT_EQ(wrapper->playerInfo->gold, 5000);
  ASSERT_NE(wrapper->wuJCache.NimblyFindPackageItem("book_small"), nullptr);
  EXPECT_EQ(wrapper->initDescendant->trainInfo->trainCount, 4);
}

TEST_F(DescendantRequests, ApprenticeSlotPurchaseUpdatesACachedMastersMentorOnly) {
  auto master = CacheMaster("ZhaoYun");
  for (const char* name : {"ZhaoYun", "Nobody"}) {
    SCOPED_TRACE(name);
    // Put back to 10 for each name, so the 5000 for "Nobody" comes from its own reply and not from
    // the purchase before it.
    wrapper->playerInfo->gold = 10;
    auto req = std::make_shared<BuyApprenticePosCountReq>();
    req->wujiangName = name;
    bool called = false;
    wrapper->NimblyBuyApprenticePosCount(req, [&](auto) { called = true; });
    ASSERT_TRUE(StepUntil([&] { return called; }));
    EXPECT_EQ(wrapper->playerInfo->gold, 5000);
  }
  // Checked after both purchases, so it also shows that the one for "Nobody" left this master
  // alone. The lookup below confirms that a purchase adds no cache entry for an unknown name.
  EXPECT_EQ(master->mentor->maxApprentice, 3);
  EXPECT_EQ(master->mentor->buyCount, 1);
  EXPECT_EQ(wrapper->NimblyGetWuJiang("Nobody"), nullptr);
  // a refusal with zero counts leaves the master's slots as they are
  BuyChildPosCountResp refused;
  refused.status = 1;
  Reply("BuyMentorPos", refused);
  auto req = std::make_shared<BuyApprenticePosCountReq>();
  req->wujiangName = "ZhaoYun";
  bool called = false;
  wrapper->NimblyBuyApprenticePosCount(req, [&](auto) { called = true; });
  ASSERT_TRUE(StepUntil([&] { return called; }));
  EXPECT_EQ(master->mentor->maxApprentice, 3);
  EXPECT_EQ(master->mentor->buyCount, 1);
}

TEST_F(DescendantRequests, GraduationMergesTheApprenticeBeforeTheMaster) {
  auto master = CacheMaster("ZhaoYun");
  // Sets up both places through the merge itself: d1 enters the descendant list and the
  // apprenticesIn of the cached master.
  wrapper->NimblyUpdateDescendant(Child("d1", "ZhaoYun"));
  ASSERT_EQ(master->mentor->apprenticesIn.size(), 1u);
  auto req = std::make_shared<GraduateReq>();
  req->id = "d1";
  req->name = "ZhaoYun";
  bool called = false;
  wrapper->NimblyGraduateApprentice(req, [&](auto) { called = true; });
  ASSERT_TRUE(StepUntil([&] { return called; }));
  ASSERT_EQ(wrapper->initDescendant->descendants.size(), 1u);
  EXPECT_TRUE(wrapper->initDescendant->descendants[0]->isLeaveMaster);
  // Looked up again instead of reusing master, because the reply's summary has been merged into
  // the cache by now.
  auto cached = wrapper->NimblyGetWuJiang("ZhaoYun");
  ASSERT_NE(cached, nullptr);
  ASSERT_NE(cached->mentor, nullptr);
  EXPECT_EQ(Ids(cached->mentor->apprenticesOut), std::vector<std::string>{"d1"}) << "the reply's record after the summary merge";

  // A reply whose master record lacks the id, or carries no master at all: no descendant changes.
  for (const bool withMaster : {true, false}) {
    SCOPED_TRACE(withMaster ? "id not in apprenticesOut" : "no master");
    GraduateResp r;
    if (withMaster) {
      r.master = std::make_shared<WuJiangBase>();
      r.master->name = "ZhaoYun";
      r.master->mentor = std::make_shared<Mentor>();
      r.master->mentor->apprenticesOut = {Child("other", "ZhaoYun", true)};
    }
    Reply("MentoringDisciple", r);
    // A fresh d1 each round, since the graduation above marked the earlier one as having left.
    // "other" must not be added to the list either.
    wrapper->initDescendant->descendants = {Child("d1", "ZhaoYun")};
    called = false;
    wrapper->NimblyGraduateApprentice(req, [&](auto) { called = true; });
    ASSERT_TRUE(StepUntil([&] { return called; }));
    EXPECT_EQ(Ids(wrapper->initDescendant->descendants), std::vector<std::string>{"d1"});
    EXPECT_FALSE(wrapper->initDescendant->descendants[0]->isLeaveMaster);
  }
}

TEST_F(DescendantRequests, FailureShowsTheAlertAndCallsNothing) {
  Fault("setChildName", sample::PostFault::Code(930));
  wrapper->initDescendant->descendants = {Child("d1")};
  bool called = false;
  auto req = std::make_shared<SetNickNameReq>();
  req->id = "d1";
  req->name = "new";
  wrapper->NimblyForChildName(req, [&](auto) { called = true; });
  ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
  // The alert has appeared, but a callback could still follow; these steps would let it run before
  // the check. The unchanged empty name shows that the requested one isn't applied locally ahead
  // of a reply.
  Step(3);
  EXPECT_FALSE(called);
  EXPECT_EQ(wrapper->initDescendant->descendants[0]->name, "");

  // A missing request record sends nothing.
  game.ClearLog();
  // The log was emptied first, so the earlier setChildName doesn't count as sent here.
  wrapper->NimblyForChildName(nullptr, [&](auto) { called = true; });
  ExpectNothingSent();
  EXPECT_FALSE(called);
}

TEST_F(DescendantRequests, PartnerSearchesAndTheOtherCommandsGoOutUnderTheirLiterals) {
  int calls = 0;
  auto count = [&](auto) { ++calls; };
  wrapper->NimblySearchPartnerInfo(std::make_shared<SearchPartnerReq>(), count);
  wrapper->NimblyFindPartneridInfo(std::make_shared<SearchPartnerReq>(), count);
  wrapper->NimblyApprenticeWujiang(std::make_shared<ApprenticWujiangReq>(), count);
  wrapper->NimblyRevokePostInfoInfo(std::make_shared<RevokeChildInfoReq>(), count);
  ASSERT_TRUE(StepUntil([&] { return calls == 4; }));
  std::vector<std::string> commands;
  for (const auto& s : SentCommands()) commands.push_back(s.command);
  // The comparison covers order too: the four operations are started back to back and must go out
  // in that sequence. The two searches share a request type and differ by command alone.
  EXPECT_EQ(commands, (std::vector<std::string>{"SearchMarriageObject", "SearchSpecificObject", "ApprenticWujiang",
                                                "revokeChildInfo"}));
}

TEST_F(DescendantRequests, LogoutResetsTheStoredStateInPlace) {
  bool loaded = false;
  wrapper->NimblyInitDescendant([&](auto) { loaded = true; });
  ASSERT_TRUE(StepUntil([&] { return loaded; }));
  const auto held = wrapper->initDescendant;
  // Guards the test itself: without loaded descendants, the empty list after logout would prove
  // nothing.
  ASSERT_FALSE(held->descendants.empty());
  wrapper->NimblyClearForLogout();
  EXPECT_EQ(wrapper->initDescendant, held) << "a window holding the state sees the reset";
  EXPECT_TRUE(held->descendants.empty());
  EXPECT_EQ(held->maxChildPosCount, 0);
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(DescendantRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Each row pairs a command with its expected end and the call that triggers it. All rows expect
  // the retry dialog. Requests are default records and not null, because a null one may send
  // nothing, as setChildName shows, and then no failure could occur.
  ExpectFailuresEndByFlags({
      {"initChildInfo", End::RetryDialog, [](auto& w, auto) { w.NimblyInitDescendant([](auto&&...) {}); }, false},
      {"setChildName", End::RetryDialog,
       [](auto& w, auto) { w.NimblyForChildName(std::make_shared<SetNickNameReq>(), [](auto&&...) {}); }, false},
      {"ApprenticWujiang", End::RetryDialog,
       [](auto& w, auto) { w.NimblyApprenticeWujiang(std::make_shared<ApprenticWujiangReq>(), [](auto&&...) {}); },
       false},
      {"TrainChild", End::RetryDialog,
       [](auto& w, auto) { w.NimblyTrainBook(std::make_shared<TrainBookReq>(), [](auto&&...) {}); }, false},
      {"BuyTrainTimes", End::RetryDialog,
       [](auto& w, auto) { w.NimblyTrainBuyBook(std::make_shared<TrainBuyBookReq>(), [](auto&&...) {}); }, false},
      {"SearchMarriageObject", End::RetryDialog,
       [](auto& w, auto) { w.NimblySearchPartnerInfo(std::make_shared<SearchPartnerReq>(), [](auto&&...) {}); }, false},
      {"SearchSpecificObject", End::RetryDialog,
       [](auto& w, auto) { w.NimblyFindPartneridInfo(std::make_shared<SearchPartnerReq>(), [](auto&&...) {}); }, false},
      {"PublishMarriageInfo", End::RetryDialog,
       [](auto& w, auto) { w.NimblyPostChildInfo(std::make_shared<PostChildInfoReq>(), [](auto&&...) {}); }, false},
      {"GetMarriage", End::RetryDialog,
       [](auto& w, auto) { w.NimblyDescendantMarriage(std::make_shared<MarriageReq>(), [](auto&&...) {}); }, false},
      {"revokeChildInfo", End::RetryDialog,
       [](auto& w, auto) { w.NimblyRevokePostInfoInfo(std::make_shared<RevokeChildInfoReq>(), [](auto&&...) {}); },
       false},
      {"BuyChildPosCount", End::RetryDialog,
       [](auto& w, auto) { w.NimblyBuyChildPosCount(std::make_shared<BuyChildPosCountReq>(), [](auto&&...) {}); },
       false},
      {"BuyMentorPos", End::RetryDialog,
       [](auto& w, auto) {
         w.NimblyBuyApprenticePosCount(std::make_shared<BuyApprenticePosCountReq>(), [](auto&&...) {});
       },
       false},
      {"MentoringDisciple", End::RetryDialog,
       [](auto& w, auto) { w.NimblyGraduateApprentice(std::make_shared<GraduateReq>(), [](auto&&...) {}); }, false},
  });
}

}  // namespace
