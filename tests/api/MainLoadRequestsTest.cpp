// The general detail, growth, equipment and skill operations against the sample server, after the
// sample player's main sync: the cache-first detail loads (a cached general answers inside the
// call and sends nothing; a miss sends and delivers the cached instance; the empty name of the
// detail window stands for the formation's first general), the detail window's general list with
// the formation first, the refused sworn page, the potion that leaves the bag, each growth
// command's literal, request, merges, callback value and flags.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyWuJiangCache.h"
#include "records/AllRecords.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;

// Builds the name of a sample general from its index, so General(3) gives "wujiang_sample_3". The
// tests rely on these names matching the generals that the main sync puts into the cache.
std::string General(int i) { return "wujiang_sample_" + std::to_string(i); }

// A full record of the general with a marker value.
std::shared_ptr<NimblyWuJiang> Full(const std::string& name, int32_t currentExp) {
  // Just the name and currentExp are set and the other fields keep their defaults. The name
  // decides which cached record a reply merges into, and currentExp is the marker that shows the
  // merge took place.
  auto g = std::make_shared<NimblyWuJiang>();
  g->name = name;
  g->currentExp = currentExp;
  return g;
}

// Makes a bag entry for seeding the cache or for filling a reply. The count is taken as given, so
// a test can pass 0 or -1 to stand for an item that a reply reports as used up.
std::shared_ptr<NimblyPackageItemInfo> Bag(const std::string& id, int32_t count) {
  auto p = std::make_shared<NimblyPackageItemInfo>();
  p->itemId = id;
  p->count = count;
  return p;
}

// A player record that carries nothing but a silver amount, which tests later look for in
// wrapper->playerInfo to see that a reply's player was merged.
std::shared_ptr<NimblyPlayerInfo> Player(int64_t silver) {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->silver = silver;
  return p;
}

// Reduces a list of generals to its names so that order can be compared in one assertion. A null
// entry becomes "<null>", which shows as a mismatch in the test output instead of crashing the
// test.
std::vector<std::string> Names(const std::vector<std::shared_ptr<WuJiangBase>>& list) {
  std::vector<std::string> out;
  for (const auto& g : list) out.push_back(g ? g->name : "<null>");
  return out;
}

// Each test starts with the main sync finished, the queue idle and an empty server log. Tests may
// therefore read the first logged command as their own and expect the sample generals to be in the
// cache.
class MainLoadRequests : public CatalogueTest {
 protected:
  void SetUp() override {
    // The base set-up has to run first, because the lines after it already use the wrapper and the
    // sample server, which this class does not create itself.
    CatalogueTest::SetUp();
    bool done = false;
    wrapper->NimblyLoadMain([&](auto) { done = true; }, nullptr);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
    // half-loaded session.
    ASSERT_TRUE(StepUntil([&] { return done; }));
    // The callback having run does not by itself show that the request queue is idle, so a second
    // wait lasts until isRequiring drops.
    ASSERT_TRUE(StepUntil([&] { return !wrapper->isRequiring; }));
    // Drops the traffic of the main sync. Otherwise checks such as SentCommands().at(0) would read
    // a set-up command instead of the test's own.
    game.ClearLog();
  }
  // Returns a reference to the wrapper's own cache, so what a test seeds, erases or overwrites
  // here is what the next operation sees.
  NimblyWuJiangCache& cache() { return wrapper->wuJCache; }
  // Forgets a general's full record, as before its first detail load.
  void Forget(const std::string& name) { cache().wuJiangDetails.erase(name); }
  // Steps until the queue is idle and the command has reached the server (count times).
  void WaitServed(const std::string& command, size_t count = 1) {
    // Both conditions are needed: the queue may look idle before the command has gone out, and the
    // command may have arrived while its reply is still being handled. A timeout ends this helper
    // with a failure, but the calling test carries on after it.
    ASSERT_TRUE(StepUntil([&] { return SentCount(command) >= count && !wrapper->isRequiring; }));
  }
};

// ---- the cache-first detail loads ----

TEST_F(MainLoadRequests, CachedGeneralsAnswerInsideTheCallAndTheListHasTheFormationFirst) {
  // The sample formation holds generals 0..4; the owned 5..7 have higher fight values, so a sort
  // without the formation first would begin with 7.
  auto cached = cache().NimblyFindWuJiangDetail(General(6));
  // The test depends on general 6 being cached by the main sync. Without that record the loads
  // below would have to send a request.
  ASSERT_NE(cached, nullptr);
  // Re-sorts the cached list, after which general 7 leads it. The next assertion pins that down,
  // so the formation-first order seen later must come from the detail load and not from the list's
  // own order.
  cache().NimblySort(false, nullptr);
  ASSERT_EQ(Names(wrapper->NimblyGetAllWuJiangs()).front(), General(7));

  struct Case {
    const char* name;
    std::string asked;
    std::string delivered;
  };
  for (const Case& c : {Case{"a named general", General(6), General(6)},
                        Case{"the empty name: the formation's first", "", General(0)}}) {
    SCOPED_TRACE(c.name);
    // Starts as null for each case, and no stepping happens between the call and the check. A
    // non-null value therefore proves that the callback ran before the load returned.
    std::shared_ptr<NimblyWuJiangInitResp> got;
    wrapper->NimblyLoadInitWuJiangDetail(c.asked, [&](auto r) { got = r; }, nullptr);
    ASSERT_NE(got, nullptr) << "answered inside the call";
    // Comparing shared pointers compares addresses, so a copy with equal fields would fail here.
    EXPECT_EQ(got->detail, cache().NimblyFindWuJiangDetail(c.delivered)) << "the cached instance";
    EXPECT_EQ(got->yaoshuis, cache().yaoshuis);
    // Generals 0 to 4 come first in their formation slot order, and the remaining owned ones
    // follow in the sorted order 7, 6, 5.
    EXPECT_EQ(Names(got->wujiangs), (std::vector<std::string>{General(0), General(1), General(2), General(3),
                                                               General(4), General(7), General(6), General(5)}));
  }
  // The plain load hands over the bare record rather than a response around it. It must be the
  // pointer taken at the start, which also shows that the sort and the window loads did not
  // replace the cached object.
  std::shared_ptr<NimblyWuJiang> plain;
  wrapper->NimblyLoadWuJiangDetail(General(6), [&](auto r) { plain = r; }, nullptr);
  EXPECT_EQ(plain, cached);
  ExpectNothingSent();
}

TEST_F(MainLoadRequests, AMissSendsTheNameDeliversTheCachedRecordAndTheNextCallSendsNothing) {
  struct Case {
    const char* name;
    std::vector<std::string> formation;  // the cached formation's slots
    std::string asked;
    std::string sent;
    bool initForm;  // NimblyLoadInitWuJiangDetail, else NimblyLoadWuJiangDetail
  };
  // The third row holds the least obvious rule: with the slots {"", General(4)} the empty name
  // skips the blank slot and resolves to general 4. The last row goes through the plain load,
  // where the formation plays no part.
  const std::vector<Case> cases = {
      {"init form, named", {General(0), General(1)}, General(3), General(3), true},
      {"init form, empty name: the formation's first", {General(2), General(1)}, "", General(2), true},
      {"init form, empty name, empty first slot: the first general", {"", General(4)}, "", General(4), true},
      {"plain form, named", {General(0)}, General(5), General(5), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Overwrites the slots in the live cache for each case, since an empty name is resolved from
    // them at the time of the call.
    cache().formation->wuJiangs = c.formation;
    // Erases the general that the request should end up naming, not the asked name. For an empty
    // name these differ, and a record left in the cache would answer the load without any request.
    Forget(c.sent);
    game.ClearLog();
    auto reply = Full(c.sent, 4321);
    Reply("WuJiangDetail", *reply);

    std::shared_ptr<NimblyWuJiang> got;
    int calls = 0;
    // Kept as a lambda because the same load runs twice: first as a miss, then as a hit on the
    // record that the first reply stored.
    auto call = [&] {
      if (c.initForm) {
        // The comma expression assigns got before it raises calls, so once the wait below sees the
        // count change, the delivered record is already in place.
        wrapper->NimblyLoadInitWuJiangDetail(c.asked, [&](auto r) { got = r ? r->detail : nullptr, ++calls; }, nullptr);
      } else {
        wrapper->NimblyLoadWuJiangDetail(c.asked, [&](auto r) { got = r, ++calls; }, nullptr);
      }
    };
    call();
    // On a miss the callback must not have run by the time the load returns. This is the opposite
    // of the cached case, where it runs inside the call.
    EXPECT_EQ(calls, 0);
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
    ASSERT_EQ(SentCount("WuJiangDetail"), 1u);
    EXPECT_EQ(SentCommands()[0].Decode<NimblyWuJiangReq>()->wuJiangName, c.sent);
    ASSERT_NE(got, nullptr);
    // The callback must receive the object that the cache now holds. Handing out the decoded reply
    // separately would leave the caller with a record that later merges do not reach.
    EXPECT_EQ(got, cache().NimblyFindWuJiangDetail(c.sent)) << "the cached instance";
    EXPECT_EQ(got->currentExp, 4321);

    call();
    EXPECT_EQ(calls, 2) << "the second call answers from the cache inside the call";
    ExpectNothingSent();
  }
}

TEST_F(MainLoadRequests, ThePlainLoadSendsAnEmptyNameUnchanged) {
  // The plain load does not replace an empty name with one from the formation, unlike the window
  // load. The reply's name is empty too, so it matches what was asked.
  Reply("WuJiangDetail", *Full("", 0));
  int calls = 0;
  wrapper->NimblyLoadWuJiangDetail("", [&](auto) { ++calls; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
  EXPECT_EQ(SentCommands().at(0).Decode<NimblyWuJiangReq>()->wuJiangName, "");
}

TEST_F(MainLoadRequests, AnEmptyNameWithAnEmptyFormationSendsNothingAndEndsInOnError) {
  // Two ways for the formation to offer no name: no slots at all, and slots that are all blank.
  // The trace prints 0 or 2 to tell them apart.
  for (auto slots : {std::vector<std::string>{}, std::vector<std::string>{"", ""}}) {
    SCOPED_TRACE(slots.size());
    cache().formation->wuJiangs = slots;
    int finished = 0, errors = 0;
    wrapper->NimblyLoadInitWuJiangDetail("", [&](auto) { ++finished; }, [&] { ++errors; });
    // Checked without stepping, so onError has to run inside the call. No request goes out, so
    // there is no reply that could trigger it later.
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(finished, 0);
    ExpectNothingSent();
  }
  // The third way to have no name is a null formation pointer. It must end in onError as well, and
  // here the finish callback is null, so that path has to cope without one.
  cache().formation.reset();
  int errors = 0;
  wrapper->NimblyLoadInitWuJiangDetail("", nullptr, [&] { ++errors; });
  EXPECT_EQ(errors, 1);
  // The early exit must not leave the wrapper marked as busy, since callers such as WaitServed
  // wait for this flag to drop.
  EXPECT_FALSE(wrapper->isRequiring);
}

// ---- the sworn page ----

TEST_F(MainLoadRequests, ARefusedSwornPageChangesNoCacheAndCallsNothing) {
  // Holding the pointer lets the checks below follow the same cached object through both the
  // refused and the accepted reply.
  auto cached = cache().NimblyFindWuJiangDetail(General(1));
  ASSERT_NE(cached, nullptr);
  // Copies the number itself, because the record behind the pointer is changed later by the
  // accepted reply.
  const int32_t exp = cached->currentExp;
  InitSwornResp refused;
  refused.success = false;
  // The refused reply still carries a full record with the marker 999. A merge that ignored the
  // success flag would therefore show up in the cached currentExp.
  refused.detail = Full(General(1), 999);
  Reply("enterHongYanJieYi", refused);
  int finished = 0, errors = 0;
  wrapper->NimblyInitSworn(General(1), [&](auto) { ++finished; }, [&] { ++errors; });
  // Neither callback is expected, so there is none to wait for. The test waits for the request to
  // be served and the queue to go idle instead.
  WaitServed("enterHongYanJieYi");
  // A few more steps give a late callback the chance to show itself before the counters are
  // checked.
  Step(3);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(cached->currentExp, exp);
  EXPECT_EQ(SentCommands().at(0).Decode<NimblyWuJiangReq>()->wuJiangName, General(1));

  // The same request with the same detail, this time with success set. Since the flag is what
  // differs from the refusal, it must be what decides whether the detail is merged and the
  // callback runs.
  InitSwornResp open;
  open.success = true;
  open.detail = Full(General(1), 999);
  open.maxDailyTalkCount = 5;
  Reply("enterHongYanJieYi", open);
  std::shared_ptr<InitSwornResp> got;
  wrapper->NimblyInitSworn(General(1), [&](auto r) { got = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(got->detail, cached) << "the reply's detail is replaced by the cached record";
  EXPECT_EQ(cached->currentExp, 999);
  // Fields of the reply other than the detail reach the caller as the server sent them.
  EXPECT_EQ(got->maxDailyTalkCount, 5);
}

// ---- the potion that leaves the bag ----

TEST_F(MainLoadRequests, APotionReturnedWithACountBelow1LeavesTheBag) {
  struct Case {
    int32_t count;
    bool kept;
  };
  // The counts sit around the limit: 5 stays in the bag, while 0 and -1 both remove the entry, so
  // a negative count must not be stored either.
  for (const Case& c : {Case{5, true}, Case{0, false}, Case{-1, false}}) {
    SCOPED_TRACE(c.count);
    // Puts the potion back for each round, because the round before may have changed its count or
    // removed it.
    cache().NimblyUpdatePackageItem(Bag("item_exp_potion", 3));
    ASSERT_NE(cache().NimblyFindPackageItem("item_exp_potion"), nullptr);
    // Taken after the potion is in the bag, so a removal must lower it by exactly one and a kept
    // potion must leave it unchanged.
    const size_t bagSize = cache().packageItems.size();
    NimblyWuJiangLevelupResp r;
    r.status = 0;
    r.wuJiang = Full(General(2), 77);
    r.yaoshui = Bag("item_exp_potion", c.count);
    Reply("WuJiangLevelup", r);
    // An optional tells a callback that has not run yet from one that delivered status 0, which is
    // the value this reply carries.
    std::optional<int32_t> status;
    wrapper->NimblyWuJiangLevelup(General(2), 30, 2, [&](int32_t s) { status = s; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return status.has_value(); }));
    auto item = cache().NimblyFindPackageItem("item_exp_potion");
    EXPECT_EQ(item != nullptr, c.kept);
    if (item) { EXPECT_EQ(item->count, c.count); }
    EXPECT_EQ(cache().packageItems.size(), c.kept ? bagSize : bagSize - 1);
    // The general is merged in every round, whether or not the potion stays in the bag.
    EXPECT_EQ(cache().NimblyFindWuJiangDetail(General(2))->currentExp, 77);
  }
  // The log is not cleared between rounds, so the last entry belongs to the final round. The
  // values 30 and 2 differ, which would reveal swapped arguments.
  auto req = SentCommands().back().Decode<NimblyWuJiangLevelupReq>();
  EXPECT_EQ(req->wuJiangName, General(2));
  EXPECT_EQ(req->level, 30);
  EXPECT_EQ(req->yaoshuiID, 2);
}

// ---- every growth command: literal, request, merges, callback value ----

TEST_F(MainLoadRequests, GrowthCommandsSendTheirRecordsMergeTheReplyAndCallBackWithItsValue) {
  const std::string who = General(3);
  // Each case registers its reply, calls the operation (the callback value as text), and checks
  // the request it sent and the merges beyond the general's full record (currentExp 555).
  struct Case {
    const char* command;
    std::function<void()> reply;
    std::function<void(std::function<void(std::string)>)> call;
    // Some operations call back with an integer and others with a response record. Turning each
    // into text lets one table hold them all, for example "4" or "crit 12".
    std::string value;
    std::function<void(const catalogue_test::Sent&)> check;
  };
  auto str = [](auto v) { return std::to_string(v); };
  // The short list record that the breakup replies carry next to the full one. Its star of 6
  // differs from the 4 and 0 used in the requests, so it cannot be mistaken for a requested value.
  auto summary = std::make_shared<WuJiangBase>();
  summary->name = who;
  summary->star = 6;
  // Three commands share this reply shape and differ in the status they return, which is the value
  // their callbacks must deliver.
  auto breakupReply = [&](int32_t status) {
    NimblyWuJiangBreakupResp r;
    r.breakupStatus = status;
    r.detail = Full(who, 555);
    r.wuJiangBase = summary;
    return r;
  };
  // The star-up passes its star argument on, 4 in the table. The awake and active operations take
  // no star, and their requests must carry 0.
  auto breakupCheck = [&, who](int32_t star) {
    // The returned lambda runs after breakupCheck has returned, so the star parameter has to be
    // captured by value. A reference to it would dangle.
    return [&, who, star](const catalogue_test::Sent& s) {
      auto req = s.Decode<NimblyWuJiangBreakupReq>();
      EXPECT_EQ(req->name, who);
      EXPECT_EQ(req->star, star);
      EXPECT_EQ(cache().NimblyFindWuJiangInfo(who)->star, 6);
    };
  };
  auto autoReply = [&](const char* command) {
    NimblyWuJiangAutoLevelupResp r;
    r.status = 4;
    r.wuJiang = Full(who, 555);
    r.items = {Bag("item_2", 40)};
    Reply(command, r);
  };
  auto autoCheck = [&, who](const catalogue_test::Sent& s) {
    EXPECT_EQ(s.Decode<NimblyWuJiangAutoLevelupReq>()->name, who);
    EXPECT_EQ(cache().NimblyFindPackageItem("item_2")->count, 40);
  };
  // This reply wraps the level-up result in an outer record together with the general and the
  // player. The callback receives just the inner part, hence the expected text "cost 321".
  auto equipAutoReply = [&](const char* command) {
    NimblyEquipAutoLevelupRespExt r;
    r.resp = std::make_shared<NimblyEquipAutoLevelupResp>();
    r.resp->costMoney = 321;
    r.wuJiang = Full(who, 555);
    r.playerInfo = Player(4444);
    Reply(command, r);
  };
  // Four equipment level-up commands share one request type. The two for a single piece send the
  // level and type they are given, and the two for all equipment send 0 for both.
  auto equipLevelCheck = [&, who](int32_t level, int32_t type) {
    return [&, who, level, type](const catalogue_test::Sent& s) {
      auto req = s.Decode<NimblyNimblyEquipLevelupReq>();
      EXPECT_EQ(req->owner, who);
      EXPECT_EQ(req->level, level);
      EXPECT_EQ(req->equipType, type);
      // The loop sets silver to 1 before each case, so 4444 can only have come from this case's
      // reply.
      EXPECT_EQ(wrapper->playerInfo->silver, 4444);
    };
  };
  // One material comes back with count 0 and one with 9, so a single reply covers both outcomes:
  // item_3 must leave the bag and item_4 must end at 9.
  auto equipBreakReply = [&](const char* command) {
    NimblyEquipBreakupResp r;
    r.status = 2;
    r.wuJiang = Full(who, 555);
    r.mats = {Bag("item_3", 0), Bag("item_4", 9)};
    Reply(command, r);  // no weapon: skipped
  };
  auto equipBreakCheck = [&, who](int32_t type, int32_t breakLevel) {
    return [&, who, type, breakLevel](const catalogue_test::Sent& s) {
      auto req = s.Decode<NimblyEquipBreakupReq>();
      EXPECT_EQ(req->owner, who);
      EXPECT_EQ(req->equipType, type);
      EXPECT_EQ(req->breakLevel, breakLevel);
      EXPECT_EQ(cache().NimblyFindPackageItem("item_3"), nullptr);
      EXPECT_EQ(cache().NimblyFindPackageItem("item_4")->count, 9);
    };
  };
  auto w = wrapper;
  // The table stores functions instead of results, so each reply is registered and each call made
  // inside the loop, after the state has been reset. The lambdas refer to locals of this test and
  // must not outlive it.
  const std::vector<Case> cases = {
      {"WuJiangBreakup", [&] { Reply("WuJiangBreakup", breakupReply(1)); },
       [&](auto cb) { w->NimblyWuJiangStarup(who, 4, [cb, str](int32_t v) { cb(str(v)); }, nullptr); }, "1",
       breakupCheck(4)},
      {"WuJiangAwakeup", [&] { Reply("WuJiangAwakeup", breakupReply(2)); },
       [&](auto cb) { w->NimblyWuJiangAwakeUp(who, [cb, str](int32_t v) { cb(str(v)); }, nullptr); }, "2",
       breakupCheck(0)},
      {"wuJiangActive", [&] { Reply("wuJiangActive", breakupReply(0)); },
       [&](auto cb) { w->NimblyWuJiangActiveUp(who, [cb, str](int32_t v) { cb(str(v)); }, nullptr); }, "0",
       breakupCheck(0)},
      {"WuJiangAutoLevelOnce", [&] { autoReply("WuJiangAutoLevelOnce"); },
       [&](auto cb) { w->NimblyWuJiangLevelupOnce(who, [cb, str](int32_t v) { cb(str(v)); }, nullptr); }, "4",
       autoCheck},
      {"WuJiangAutoLevelup", [&] { autoReply("WuJiangAutoLevelup"); },
       [&](auto cb) { w->NimblyWuJiangAutoLevelup(who, [cb, str](int32_t v) { cb(str(v)); }, nullptr); }, "4",
       autoCheck},
      {"UpgradeWuJiangKillLevel",
       [&] {
         NimblyUpgradeWuJiangKillResp r;
         r.success = true;
         r.wuJiang = Full(who, 555);
         r.crit = 12;
         r.items = {Bag("item_5", 1)};
         Reply("UpgradeWuJiangKillLevel", r);
       },
       [&](auto cb) {
         // A missing response turns into the text "null", so the case fails on a readable mismatch
         // instead of a null access.
         w->NimblyUpgradeWuJiangKillLevel(who, [cb](auto r) { cb(r ? "crit " + std::to_string(r->crit) : "null"); },
                                          nullptr);
       },
       "crit 12",
       [&, who](const catalogue_test::Sent& s) {
         EXPECT_EQ(s.Decode<NimblyUpgradeWuJiangKillReq>()->name, who);
         EXPECT_EQ(cache().NimblyFindPackageItem("item_5")->count, 1);
       }},
      {"UseWuJiangKillItem",
       [&] {
         NimblyUseWuJiangKillItemResp r;
         r.status = 3;
         r.wuJiang = Full(who, 555);
         // The loop seeds item_6 with 5 before each case, so finding it gone afterwards shows that
         // the count of 0 removed it.
         r.item = Bag("item_6", 0);
         Reply("UseWuJiangKillItem", r);
       },
       [&](auto cb) { w->NimblyUseWuJiangKillItem(who, 2, [cb, str](int32_t v) { cb(str(v)); }, nullptr); }, "3",
       [&, who](const catalogue_test::Sent& s) {
         auto req = s.Decode<NimblyUseWuJiangKillItemReq>();
         EXPECT_EQ(req->wuJiangName, who);
         EXPECT_EQ(req->killItemID, 2);
         EXPECT_EQ(cache().NimblyFindPackageItem("item_6"), nullptr);
       }},
      {"EquipBreakup", [&] { equipBreakReply("EquipBreakup"); },
       [&](auto cb) { w->NimblyEquipBreakup(who, 2, 5, [cb, str](int32_t v) { cb(str(v)); }, nullptr); }, "2",
       equipBreakCheck(2, 5)},
      {"BreakUpAllEquip", [&] { equipBreakReply("BreakUpAllEquip"); },
       [&](auto cb) { w->NimblyAllEquipBreakup(who, [cb, str](int32_t v) { cb(str(v)); }, nullptr); }, "2",
       equipBreakCheck(0, 0)},
      {"LevelupEquip",
       [&] {
         NimblyEquipLevelupResp r;
         r.status = 6;
         r.wuJiang = Full(who, 555);
         r.playerInfo = Player(4444);
         Reply("LevelupEquip", r);
       },
       [&](auto cb) { w->NimblyLevelupEquip(who, 20, 3, [cb, str](int32_t v) { cb(str(v)); }, nullptr); }, "6",
       equipLevelCheck(20, 3)},
      {"AutoLevelupEquip", [&] { equipAutoReply("AutoLevelupEquip"); },
       [&](auto cb) {
         w->NimblyAutoLevelupEquip(who, 21, 1, [cb](auto r) { cb(r ? "cost " + std::to_string(r->costMoney) : "null"); },
                                   nullptr);
       },
       "cost 321", equipLevelCheck(21, 1)},
      {"LevelUpAllEquip", [&] { equipAutoReply("LevelUpAllEquip"); },
       [&](auto cb) {
         w->NimblyAllLevelupEquip(who, [cb](auto r) { cb(r ? "cost " + std::to_string(r->costMoney) : "null"); },
                                  nullptr);
       },
       "cost 321", equipLevelCheck(0, 0)},
      {"AutoLevelupAllEquip", [&] { equipAutoReply("AutoLevelupAllEquip"); },
       [&](auto cb) {
         w->NimblyAutoLevelupAllEquip(who, [cb](auto r) { cb(r ? "cost " + std::to_string(r->costMoney) : "null"); },
                                      nullptr);
       },
       "cost 321", equipLevelCheck(0, 0)},
      {"SkillBreakup",
       [&] {
         NimblySkillBreakupResp r;
         r.status = 7;
         r.wuJiang = Full(who, 555);
         r.mat = Bag("item_7", 2);
         Reply("SkillBreakup", r);
       },
       [&](auto cb) { w->NimblySkillBreakup(who, 3, 9, [cb, str](int32_t v) { cb(str(v)); }, nullptr); }, "7",
       [&, who](const catalogue_test::Sent& s) {
         // The call passes 3 and then 9, which must arrive as breakLevel and type in that order.
         // Different numbers make a swap visible.
         auto req = s.Decode<NimblySkillBreakupReq>();
         EXPECT_EQ(req->owner, who);
         EXPECT_EQ(req->breakLevel, 3);
         EXPECT_EQ(req->type, 9);
         EXPECT_EQ(cache().NimblyFindPackageItem("item_7")->count, 2);
       }},
      {"SkillLevelup",
       [&] {
         NimblySkillLevelupResp r;
         r.status = 8;
         r.wuJiang = Full(who, 555);
         r.playerInfo = Player(4444);
         Reply("SkillLevelup", r);
       },
       [&](auto cb) { w->NimblySkillLevelup(true, who, 11, 2, [cb, str](int32_t v) { cb(str(v)); }, nullptr); }, "8",
       [&, who](const catalogue_test::Sent& s) {
         // The leading true of the call must arrive as islevelAll, followed by level 11 and type
         // 2.
         auto req = s.Decode<NimblySkillLevelupReq>();
         EXPECT_EQ(req->owner, who);
         EXPECT_EQ(req->level, 11);
         EXPECT_EQ(req->type, 2);
         EXPECT_TRUE(req->islevelAll);
         EXPECT_EQ(wrapper->playerInfo->silver, 4444);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Forget(who);
    // Stores a fresh record with currentExp 1, so the 555 merged by the previous case cannot
    // satisfy this one.
    cache().NimblyUpdateWuJiangDetail(Full(who, 1));
    // Takes the pointer that the cache actually holds. The later check reads through it, so an
    // operation that swapped in a new record instead of updating this one would fail.
    auto held = cache().NimblyFindWuJiangDetail(who);
    wrapper->playerInfo->silver = 1;
    // These two items are the ones that replies return with count 0. They need to be in the bag
    // beforehand, or their absence afterwards would prove nothing.
    cache().NimblyUpdatePackageItem(Bag("item_3", 5));
    cache().NimblyUpdatePackageItem(Bag("item_6", 5));
    game.ClearLog();
    c.reply();
    std::optional<std::string> value;
    c.call([&](std::string v) { value = std::move(v); });
    ASSERT_TRUE(StepUntil([&] { return value.has_value(); }));
    EXPECT_EQ(*value, c.value);
    ASSERT_EQ(SentCommands().size(), 1u);
    // The comparison is exact, including upper and lower case: "wuJiangActive" starts with a small
    // letter while "WuJiangAwakeup" does not.
    EXPECT_EQ(SentCommands()[0].command, c.command);
    EXPECT_EQ(held->currentExp, 555) << "the reply's general copied into the cached record";
    // Runs after the callback has delivered its value, so the merges have to be complete by then.
    c.check(SentCommands()[0]);
  }

  // The reset of skill points: an empty request, the player copied, success handed on.
  NimblyResetSkillNumResp reset;
  reset.success = true;
  reset.playerInfo = Player(77);
  Reply("ResetSkillNum", reset);
  game.ClearLog();
  // Distinguishes a callback that never ran from one that reported false.
  std::optional<bool> ok;
  wrapper->NimblyResetSkillNum([&](bool b) { ok = b; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return ok.has_value(); }));
  EXPECT_TRUE(*ok);
  EXPECT_EQ(wrapper->playerInfo->silver, 77);
  EXPECT_EQ(SentCommands().at(0).command, "ResetSkillNum");
  // Decoding must succeed as ServerAccept, the record type this command sends when it has nothing
  // to say.
  EXPECT_NE(SentCommands()[0].Decode<ServerAccept>(), nullptr);
}

TEST_F(MainLoadRequests, RepliesWithoutTheirNestedRecordsMergeNothingAndStillCallBack) {
  auto held = cache().NimblyFindWuJiangDetail(General(1));
  const int32_t exp = held->currentExp;
  const size_t bag = cache().packageItems.size();
  // Default-built replies leave the nested general and item pointers null, so the merge code must
  // skip them without reading through them.
  Reply("WuJiangLevelup", NimblyWuJiangLevelupResp());
  Reply("UseWuJiangKillItem", NimblyUseWuJiangKillItemResp());
  Reply("SkillBreakup", NimblySkillBreakupResp());
  int calls = 0;
  // The three operations are started back to back without waiting in between. All three callbacks
  // must still arrive, so a reply without nested records may not stall the ones queued behind it.
  wrapper->NimblyWuJiangLevelup(General(1), 1, 1, [&](int32_t) { ++calls; }, nullptr);
  wrapper->NimblyUseWuJiangKillItem(General(1), 1, [&](int32_t) { ++calls; }, nullptr);
  wrapper->NimblySkillBreakup(General(1), 1, 1, [&](int32_t) { ++calls; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return calls == 3; }));
  EXPECT_EQ(held->currentExp, exp);
  EXPECT_EQ(cache().packageItems.size(), bag);
}

TEST_F(MainLoadRequests, ABreakupCopiesTheReturnedWeaponIntoTheGeneralsCachedWeaponOnly) {
  auto mine = std::make_shared<ExclusiveWeapon>();
  mine->wuJiangName = General(1);
  mine->weaponState = 0;
  auto forge = std::make_shared<ExclusiveForgeResp>();
  // The cached forge list starts with one weapon, owned by general 1. General 2 has none, which
  // makes it the case where the returned weapon finds no counterpart.
  forge->exclusiveWeapons = {mine};
  cache().exclusiveForgeInfo = forge;
  // Both generals receive a weapon with state 3 in the reply. For general 1 it updates the cached
  // entry from 0 to 3, and for general 2 it must be ignored rather than added.
  for (const std::string& owner : {General(1), General(2)}) {
    SCOPED_TRACE(owner);
    NimblyEquipBreakupResp r;
    r.wuJiang = Full(owner, 5);
    r.weapon = std::make_shared<ExclusiveWeapon>();
    r.weapon->wuJiangName = owner;
    r.weapon->weaponState = 3;
    Reply("EquipBreakup", r);
    std::optional<int32_t> status;
    wrapper->NimblyEquipBreakup(owner, 1, 1, [&](int32_t s) { status = s; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return status.has_value(); }));
  }
  ASSERT_EQ(forge->exclusiveWeapons.size(), 1u) << "a general without a cached weapon gains none";
  // The list must still hold the original object, so the reply's fields are copied into it and
  // anyone holding the pointer sees the new state.
  EXPECT_EQ(forge->exclusiveWeapons[0], mine);
  EXPECT_EQ(mine->weaponState, 3);
}

// ---- flags: which commands retry ----

TEST_F(MainLoadRequests, TheDetailSwornAndBreakupCommandsRetryTheOthersFailAtOnce) {
  struct Case {
    const char* command;
    bool retries;
    // Null for the commands that do not retry, since no second request is made for them.
    std::shared_ptr<plat::proto::Record> reply;  // what the re-send is answered
    std::function<void(NimblyHttpWrapper&, std::function<void()>)> call;
  };
  const std::string g = General(2);
  // The detail load asks for "unknown" because a cached general would be answered without a
  // request, and then there would be no failure to observe.
  const std::vector<Case> cases = {
      {"WuJiangDetail", true, std::make_shared<NimblyWuJiang>(), [g](auto& w, auto e) { w.NimblyLoadWuJiangDetail("unknown", nullptr, e); }},
      {"enterHongYanJieYi", true, std::make_shared<InitSwornResp>(), [g](auto& w, auto e) { w.NimblyInitSworn(g, nullptr, e); }},
      {"EquipBreakup", true, std::make_shared<NimblyEquipBreakupResp>(), [g](auto& w, auto e) { w.NimblyEquipBreakup(g, 1, 1, nullptr, e); }},
      {"BreakUpAllEquip", true, std::make_shared<NimblyEquipBreakupResp>(), [g](auto& w, auto e) { w.NimblyAllEquipBreakup(g, nullptr, e); }},
      {"WuJiangBreakup", false, nullptr, [g](auto& w, auto e) { w.NimblyWuJiangStarup(g, 1, nullptr, e); }},
      {"WuJiangLevelup", false, nullptr, [g](auto& w, auto e) { w.NimblyWuJiangLevelup(g, 1, 1, nullptr, e); }},
      {"LevelupEquip", false, nullptr, [g](auto& w, auto e) { w.NimblyLevelupEquip(g, 1, 1, nullptr, e); }},
      {"AutoLevelupAllEquip", false, nullptr, [g](auto& w, auto e) { w.NimblyAutoLevelupAllEquip(g, nullptr, e); }},
      {"SkillLevelup", false, nullptr, [g](auto& w, auto e) { w.NimblySkillLevelup(false, g, 1, 1, nullptr, e); }},
      {"ResetSkillNum", false, nullptr, [](auto& w, auto e) { w.NimblyResetSkillNum(nullptr, e); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    // Each round leaves its dialog behind, so the list is emptied first. Otherwise the wait below
    // would end at once on the previous round's dialog.
    dialogs.clear();
    if (c.reply) Reply(c.command, *c.reply);
    int errors = 0;
    // The first post is answered with HTTP 500. For the retrying commands the normal reply is
    // already registered, ready for the re-send.
    Fault(c.command, PostFault::Http(500));
    c.call(*wrapper, [&] { ++errors; });
    // Waits for a dialog of either kind, and the branches below then check that it is the expected
    // one.
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    if (c.retries) {
      ASSERT_EQ(RetryDialogs().size(), 1u);
      RetryDialogs()[0].onSure();  // the re-send is answered normally
      // The finish callback is null in these calls, so the end of the re-send is recognised by the
      // queue going idle. The caller's onError must not have run on the way.
      ASSERT_TRUE(StepUntil([&] { return !wrapper->isRequiring; }));
      EXPECT_EQ(errors, 0);
    } else {
      EXPECT_TRUE(RetryDialogs().empty());
      ASSERT_EQ(Alerts().size(), 1u);
      // Confirming the alert stands for the player closing it, and by then the caller's onError
      // must have run exactly once.
      Alerts()[0].onSure();
      EXPECT_EQ(errors, 1) << "the caller's onError is passed on";
    }
  }
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(MainLoadRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Each row gives a command, how its failure must end and a call that sends it. The finish
  // callbacks accept any arguments, so rows with different callback types fit one table.
  ExpectFailuresEndByFlags({
      {"syncMainInfo", End::RetryDialog,
       [](auto& w, auto e) {
         w.isInited = false;  // the loaded session answers from its caches
         w.NimblyLoadMain([](auto&&...) {}, e);
       }},
      {"WuJiangDetail", End::RetryDialog,
       [](auto& w, auto e) {
         // The name does not follow the pattern of the sample generals, so neither detail load can
         // be answered from a synced record and both have to send.
         w.NimblyLoadInitWuJiangDetail(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"WuJiangDetail", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyLoadWuJiangDetail(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"enterHongYanJieYi", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyInitSworn(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"WuJiangBreakup", End::Alert,
       [](auto& w, auto e) {
         w.NimblyWuJiangStarup(
             "guanyu", 1, [](auto&&...) {}, e);
       }},
      {"WuJiangAwakeup", End::Alert,
       [](auto& w, auto e) {
         w.NimblyWuJiangAwakeUp(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"wuJiangActive", End::Alert,
       [](auto& w, auto e) {
         w.NimblyWuJiangActiveUp(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"WuJiangLevelup", End::Alert,
       [](auto& w, auto e) {
         w.NimblyWuJiangLevelup(
             "guanyu", 1, 1, [](auto&&...) {}, e);
       }},
      {"WuJiangAutoLevelOnce", End::Alert,
       [](auto& w, auto e) {
         w.NimblyWuJiangLevelupOnce(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"WuJiangAutoLevelup", End::Alert,
       [](auto& w, auto e) {
         w.NimblyWuJiangAutoLevelup(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"UpgradeWuJiangKillLevel", End::Alert,
       [](auto& w, auto e) {
         w.NimblyUpgradeWuJiangKillLevel(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"UseWuJiangKillItem", End::Alert,
       [](auto& w, auto e) {
         w.NimblyUseWuJiangKillItem(
             "guanyu", 1, [](auto&&...) {}, e);
       }},
      {"EquipBreakup", End::RetryDialog,
       [](auto& w, auto e) {
         // The two equipment breakups end in the retry dialog, while the general's own breakup and
         // the skill breakup end in an alert. The word in the command name is no guide to its
         // flags.
         w.NimblyEquipBreakup(
             "guanyu", 1, 1, [](auto&&...) {}, e);
       }},
      {"BreakUpAllEquip", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyAllEquipBreakup(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"LevelupEquip", End::Alert,
       [](auto& w, auto e) {
         w.NimblyLevelupEquip(
             "guanyu", 1, 1, [](auto&&...) {}, e);
       }},
      {"AutoLevelupEquip", End::Alert,
       [](auto& w, auto e) {
         w.NimblyAutoLevelupEquip(
             "guanyu", 1, 1, [](auto&&...) {}, e);
       }},
      {"LevelUpAllEquip", End::Alert,
       [](auto& w, auto e) {
         w.NimblyAllLevelupEquip(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"AutoLevelupAllEquip", End::Alert,
       [](auto& w, auto e) {
         w.NimblyAutoLevelupAllEquip(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"SkillBreakup", End::Alert,
       [](auto& w, auto e) {
         w.NimblySkillBreakup(
             "guanyu", 1, 1, [](auto&&...) {}, e);
       }},
      {"SkillLevelup", End::Alert,
       [](auto& w, auto e) {
         w.NimblySkillLevelup(
             false, "guanyu", 1, 1, [](auto&&...) {}, e);
       }},
      {"ResetSkillNum", End::Alert, [](auto& w, auto e) { w.NimblyResetSkillNum([](auto&&...) {}, e); }},
  });
}

}  // namespace
