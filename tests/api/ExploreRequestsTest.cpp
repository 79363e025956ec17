// The exploration operations against the sample server: the expedition merges as a table of (cached
// items, reply items) -> (identity, items in place or refilled), the other replies' merges with
// null nested records, the chapter change leaving the expedition alone, the start sending the
// caller's names as they are, failures changing nothing, and the formation list of owned generals.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyExploreCache.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/AllRecords.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;

// Each item gets exactly one result, so a merge that appended to the list instead of replacing it
// would show up as two.
std::shared_ptr<NimblyExploreItem> Item(const std::string& wuJiang, int32_t eventId) {
  auto i = std::make_shared<NimblyExploreItem>();
  i->wuJiang = wuJiang;
  auto e = std::make_shared<NimblyEventResult>();
  e->eventId = eventId;
  i->results.push_back(e);
  return i;
}

// An expedition with `items` generals named prefix0, prefix1, ... (event ids 100 + index).
std::shared_ptr<NimblyExploreResp> Expedition(int32_t status, int items, const std::string& prefix) {
  // The other numbers follow from the status, so one argument makes two expeditions differ in
  // every plain field. Status 3 gives grade 4, leaveTime 3000 and nextFreeTime 6000; status 0
  // gives grade 1 and zero times.
  auto r = std::make_shared<NimblyExploreResp>();
  r->status = status;
  r->grade = status + 1;
  r->leaveTime = 1000 * status;
  r->nextFreeTime = 2000 * status;
  // Event ids depend on the index alone, so "old0" and "new0" both have 100. Only the general's
  // name tells a cached item from a reply's.
  for (int i = 0; i < items; ++i) r->items.push_back(Item(prefix + std::to_string(i), 100 + i));
  return r;
}

// Owned goes into isWuJiang, the flag by which the formation list picks its generals.
std::shared_ptr<WuJiangBase> General(const std::string& name, int32_t fight, bool owned) {
  auto g = std::make_shared<WuJiangBase>();
  g->name = name;
  g->fight = fight;
  g->isWuJiang = owned;
  return g;
}

std::shared_ptr<NimblyPackageItemInfo> Bag(const std::string& id, int32_t count) {
  auto p = std::make_shared<NimblyPackageItemInfo>();
  p->itemId = id;
  p->count = count;
  return p;
}

class ExploreRequests : public CatalogueTest {
 protected:
  // A main sync's exploration state with a running expedition of `items` generals.
  std::shared_ptr<NimblyExploreResp> SeedExpedition(int items) {
    // Goes through the cache's own update, as a main sync would, and sends no request. The
    // returned pointer is the expedition the cache goes on using, so tests watch merges through
    // it.
    auto init = std::make_shared<NimblyInitExploreResp>();
    init->resp = Expedition(1, items, "old");
    init->weeklyWuJiang = "CaoCao";
    init->dailyWuJiangs = {"LiuBei", "SunQuan"};
    init->levelId = 2;
    wrapper->exploreCache.NimblyUpdateInitExploreResp(init);
    return init->resp;
  }
};

// ---- the expedition merge ----

struct MergeCase {
  const char* name;
  // The two lengths decide the outcome: equal lengths keep the item objects, any difference
  // refills the list.
  int cachedItems;
  int replyItems;
  bool inPlace;  // the cached item objects stay (same length) or the list is refilled
};

TEST_F(ExploreRequests, LoadExploreRespMergesIntoTheCachedExpeditionAndDeliversIt) {
  const std::vector<MergeCase> cases = {
      {"same length: every item's values copied into the cached items", 2, 2, true},
      {"longer reply: refilled", 2, 3, false},
      {"shorter reply: refilled", 3, 1, false},
      {"empty cache: filled", 0, 2, false},
      {"empty reply: emptied", 2, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Seeded anew for every row, since the previous row's merge has changed the cached expedition.
    auto cached = SeedExpedition(c.cachedItems);
    // Copies the item pointers, not the items, so that identity can be compared once the merge has
    // rewritten the list.
    const auto before = cached->items;
    // Status 3 against the seeded 1, and "new" against "old", make every copied field differ from
    // what was cached.
    auto reply = Expedition(3, c.replyItems, "new");
    Reply("LoadExploreResp", *reply);
    // The log is emptied per row, so that entry 0 at the end is this row's own request.
    game.ClearLog();

    std::shared_ptr<NimblyExploreResp> got;
    int calls = 0;
    // Waiting on the call counter instead of the pointer also works for a null delivery, which is
    // a valid answer before a main sync.
    wrapper->NimblyLoadExploreResp([&](std::shared_ptr<NimblyExploreResp> r) { got = r, ++calls; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return calls == 1; }));
    EXPECT_EQ(got, cached) << "the cache's own expedition, as GetExploreResp holds it";
    EXPECT_EQ(wrapper->GetExploreResp(), cached);
    EXPECT_EQ(cached->status, 3);
    EXPECT_EQ(cached->grade, 4);
    EXPECT_EQ(cached->leaveTime, 3000);
    EXPECT_EQ(cached->nextFreeTime, 6000);
    // The length is asserted before the loop, because a wrong one would make the index-based
    // checks below meaningless.
    ASSERT_EQ(cached->items.size(), static_cast<size_t>(c.replyItems));
    for (size_t i = 0; i < cached->items.size(); ++i) {
      ASSERT_NE(cached->items[i], nullptr);
      EXPECT_EQ(cached->items[i]->wuJiang, "new" + std::to_string(i)) << "item changes show";
      // Still one result after the merge: the cached item's list was replaced by the reply's, not
      // extended.
      ASSERT_EQ(cached->items[i]->results.size(), 1u);
      EXPECT_EQ(cached->items[i]->results[0]->eventId, 100 + static_cast<int32_t>(i));
      // Only here is before[i] certain to exist: a longer reply has more items than the cached
      // list had.
      if (c.inPlace) {
        EXPECT_EQ(cached->items[i], before[i]) << "the item object keeps its identity";
      }
    }
    EXPECT_EQ(SentCommands().at(0).command, "LoadExploreResp");
  }
}

TEST_F(ExploreRequests, ExpeditionRepliesBeforeAnyMainSyncMergeNothingAndDeliverNull) {
  Reply("LoadExploreResp", *Expedition(3, 2, "new"));
  NimblyStartExploreResp start;
  start.success = true;
  start.resp = Expedition(1, 1, "x");
  Reply("StartExplore", start);
  int calls = 0;
  // Starts as a real object, so the null expected below can only have been delivered by the
  // callback.
  std::shared_ptr<NimblyExploreResp> got = std::make_shared<NimblyExploreResp>();
  bool started = false;
  wrapper->NimblyLoadExploreResp([&](std::shared_ptr<NimblyExploreResp> r) { got = r, ++calls; }, nullptr);
  // With no expedition cached, the start's expedition is dropped as well, yet its success still
  // reaches the caller. The two outcomes are independent.
  wrapper->NimblyStartExplore(1, {"A"}, [&](bool ok) { started = ok, ++calls; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return calls == 2; }));
  EXPECT_EQ(got, nullptr);
  EXPECT_TRUE(started);
  EXPECT_EQ(wrapper->GetExploreResp(), nullptr);
}

// ---- the other requests ----

TEST_F(ExploreRequests, StartExploreSendsTheCallersNamesUnchangedAndMergesItsExpedition) {
  // Starts with no items, so the three found afterwards must come from the start's reply.
  auto cached = SeedExpedition(0);
  NimblyStartExploreResp reply;
  // False on purpose: the expedition is merged although the start reports no success, so callers
  // cannot read the flag as "nothing changed".
  reply.success = false;
  reply.resp = Expedition(1, 3, "sent");
  Reply("StartExplore", reply);
  // A duplicate, an empty name, a space and non-ASCII text, in no sorted order. Any trimming,
  // sorting, filtering or removal of duplicates on the way would break the comparison.
  const std::vector<std::string> names = {"ZhaoYun", "", "GuanYu", "ZhaoYun", "名 将"};
  // An optional tells "not called yet" from an answer of false, which a plain bool could not.
  std::optional<bool> ok;
  wrapper->NimblyStartExplore(4, names, [&](bool s) { ok = s; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return ok.has_value(); }));
  EXPECT_FALSE(*ok) << "the reply's success, the merge ran all the same";
  auto req = SentCommands().at(0).Decode<NimblyStartExploreReq>();
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->wuJiangs, names);
  EXPECT_EQ(req->grade, 4);
  EXPECT_EQ(wrapper->GetExploreResp(), cached);
  ASSERT_EQ(cached->items.size(), 3u);
  EXPECT_EQ(cached->items[2]->wuJiang, "sent2");
}

TEST_F(ExploreRequests, RewardAndVisitMergeTheExpeditionPlayerGeneralsAndBag) {
  auto cached = SeedExpedition(1);
  // A known starting level, so that 6 from the reward and 8 from the visit each show their own
  // merge.
  wrapper->playerInfo->Level = 5;
  auto player = std::make_shared<NimblyPlayerInfo>();
  player->Level = 6;
  auto detail = std::make_shared<NimblyWuJiang>();
  detail->name = "GuanYu";
  detail->killNum = 7;
  NimblyExploreRewardResp reward;
  reward.success = true;
  // An expedition with status 0 and no items is not the same as a null one: it is merged and
  // empties the cached item list.
  reward.resp = Expedition(0, 0, "");
  reward.playerInfo = player;
  // The summary in infos and the detail in wuJiangDetails go to separate caches under the same
  // name, so each is looked up on its own below.
  reward.infos = {General("GuanYu", 10, true)};
  reward.packageItems = {Bag("jade", 3)};
  reward.wuJiangDetails = {detail};
  Reply("GetExploreReward", reward);
  std::shared_ptr<NimblyExploreRewardResp> gotReward;
  wrapper->NimblyGetExploreReward([&](auto r) { gotReward = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return gotReward != nullptr; }));
  EXPECT_TRUE(gotReward->success);
  // The same object as before the reward, now emptied. Screens that hold the expedition see it end
  // without fetching it again.
  EXPECT_EQ(wrapper->GetExploreResp(), cached);
  EXPECT_EQ(cached->status, 0);
  EXPECT_TRUE(cached->items.empty());
  EXPECT_EQ(wrapper->playerInfo->Level, 6);
  EXPECT_NE(wrapper->wuJCache.NimblyFindWuJiangInfo("GuanYu"), nullptr);
  ASSERT_NE(wrapper->wuJCache.NimblyFindPackageItem("jade"), nullptr);
  EXPECT_EQ(wrapper->wuJCache.NimblyFindPackageItem("jade")->count, 3);
  ASSERT_NE(wrapper->wuJCache.NimblyFindWuJiangDetail("GuanYu"), nullptr);
  EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("GuanYu")->killNum, 7);

  NimblyExploreVisitResp visit;
  visit.success = true;
  visit.playerInfo = std::make_shared<NimblyPlayerInfo>();
  visit.playerInfo->Level = 8;
  // The bag has 3 jade at this point. The expected 9 shows that a reply carries the new total,
  // since adding would give 12.
  visit.packageItems = {Bag("jade", 9)};
  visit.resp = Expedition(2, 0, "");
  Reply("ExploreVisit", visit);
  std::shared_ptr<NimblyExploreVisitResp> gotVisit;
  wrapper->NimblyExploreVisit([&](auto r) { gotVisit = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return gotVisit != nullptr; }));
  EXPECT_EQ(wrapper->playerInfo->Level, 8);
  EXPECT_EQ(wrapper->wuJCache.NimblyFindPackageItem("jade")->count, 9);
  // The expedition that the reward emptied is reused, so the pointer from the start of the test
  // still shows the visit's status.
  EXPECT_EQ(cached->status, 2);
}

TEST_F(ExploreRequests, RepliesWithoutNestedRecordsMergeNothingAndCallBack) {
  auto cached = SeedExpedition(2);
  wrapper->playerInfo->Level = 5;
  for (const char* command : {"GetExploreReward", "ExploreVisit", "StartExplore", "ChangeExploreLevelId"})
    game.Replace(command, [](const Command&) { return Answer::Raw({}); });
  int calls = 0;
  // The generic parameters let one lambda serve callbacks that take a record as well as the one
  // that takes a bool.
  auto count = [&](auto&&...) { ++calls; };
  wrapper->NimblyGetExploreReward(count, nullptr);
  wrapper->NimblyExploreVisit(count, nullptr);
  wrapper->NimblyStartExplore(1, {}, count, nullptr);
  ASSERT_TRUE(StepUntil([&] { return calls == 3; }));
  // Same pointer, same status, same two items: a missing expedition means "no news", in contrast
  // to an empty one, which clears the list.
  EXPECT_EQ(wrapper->GetExploreResp(), cached);
  EXPECT_EQ(cached->status, 1);
  EXPECT_EQ(cached->items.size(), 2u);
  EXPECT_EQ(wrapper->playerInfo->Level, 5);
}

TEST_F(ExploreRequests, ChapterChangeUpdatesTheChapterAndGeneralsButNotTheExpedition) {
  auto cached = SeedExpedition(2);
  NimblyChangeExploreLevelIdResp reply;
  // Differs from the seeded chapter 2. The reply type used here gets no expedition, so the cached
  // one has nothing to be merged with.
  reply.levelId = 5;
  reply.weeklyWuJiang = "SimaYi";
  reply.dailyWuJiangs = {"ZhouYu", "LuSu", "LvMeng"};
  Reply("ChangeExploreLevelId", reply);
  std::shared_ptr<NimblyChangeExploreLevelIdResp> got;
  wrapper->NimblyChangeExploreLevelId(5, [&](auto r) { got = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(SentCommands().at(0).Decode<NimblyChangeExploreLevelIdReq>()->levelId, 5);
  std::shared_ptr<NimblyInitExploreResp> init;
  // Used to read the result back. Nothing is stepped before the next check, so the record must
  // come from the cache within the call.
  wrapper->NimblyInitExplore([&](auto r) { init = r; }, nullptr);
  ASSERT_EQ(init, wrapper->exploreCache.resp) << "answered inside the call with the cached record";
  EXPECT_EQ(init->levelId, 5);
  EXPECT_EQ(init->weeklyWuJiang, "SimaYi");
  EXPECT_EQ(init->dailyWuJiangs, reply.dailyWuJiangs);
  // The chapter fields changed around the expedition, while the expedition object itself stayed
  // attached.
  EXPECT_EQ(init->resp, cached);
  EXPECT_EQ(cached->status, 1);
  EXPECT_EQ(cached->items.size(), 2u);
}

TEST_F(ExploreRequests, FailedRequestsChangeNothing) {
  auto cached = SeedExpedition(2);
  wrapper->playerInfo->Level = 5;
  // A valid reply is set up first and the fault put on top, so the failure comes from the fault
  // and not from an unknown command.
  Reply("GetExploreReward", NimblyExploreRewardResp());
  Fault("GetExploreReward", PostFault::Code(930));
  int finished = 0, errors = 0;
  // Separate counters for the two callbacks: a failure must reach onError once and the success
  // callback not at all.
  wrapper->NimblyGetExploreReward([&](auto) { ++finished; }, [&] { ++errors; });
  ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
  // The test confirms the alert as a player would before it waits for onError.
  Alerts()[0].onSure();
  ASSERT_TRUE(StepUntil([&] { return errors == 1; }));
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(cached->status, 1);
  EXPECT_EQ(cached->items.size(), 2u);
  EXPECT_EQ(wrapper->playerInfo->Level, 5);
}

// ---- the local answers ----

TEST_F(ExploreRequests, FormationListHoldsOwnedGeneralsInTheSortedCacheOrder) {
  // Added in neither rising nor falling order of fight, with the unowned general having the
  // highest value. If the filter failed, "Stranger" would head the list.
  wrapper->wuJCache.NimblyUpdateWuJiangs({General("Weak", 10, true), General("Stranger", 99, false),
                                          General("Strong", 30, true), General("Middle", 20, true)});
  std::shared_ptr<FormationResp<FormationWuJiangEx>> got;
  int calls = 0;
  wrapper->NimblyLoadExploreFormation([&](auto r) { got = r, ++calls; }, nullptr);
  // Checked without any stepping, since this list is built from the cache and needs no server.
  ASSERT_EQ(calls, 1) << "inside the call";
  ASSERT_NE(got, nullptr);
  std::vector<std::shared_ptr<WuJiangBase>> ownedInCacheOrder;
  // Read after the call on purpose, because the cache's own order is the one being compared.
  // Collected earlier, it might hold the order from before the sort.
  for (const auto& g : wrapper->wuJCache.wuJiangs)
    if (g->isWuJiang) ownedInCacheOrder.push_back(g);
  std::vector<std::shared_ptr<WuJiangBase>> listed;
  for (const auto& row : got->wuJiangs) listed.push_back(row->wuJiang);
  EXPECT_EQ(listed, ownedInCacheOrder) << "the cache's own records, in the cache's order after the sort";
  std::vector<std::string> names;
  for (const auto& g : listed) names.push_back(g->name);
  // The comparison with the cache would also pass if neither were sorted, so the order is fixed
  // here by fight: 30, 20, 10.
  EXPECT_EQ(names, (std::vector<std::string>{"Strong", "Middle", "Weak"}));
  EXPECT_TRUE(got->formationWuJiangs.empty());
  // Dereferenced directly, so the answer must carry a real, empty list here and not a null
  // pointer.
  EXPECT_TRUE(got->wiseskillIds->empty());
  EXPECT_EQ(got->bossID, std::nullopt);

  wrapper->NimblyLoadExploreFormation(nullptr, nullptr);  // no callback: nothing to answer
  // Compares addresses: the getter gives out the cache's own list, so callers see later changes to
  // it.
  EXPECT_EQ(&wrapper->NimblygetPVEDaGuans(), &wrapper->pveCache.daGuans);
  // Covers all the calls above, because a request sent by any of them would show up within this
  // wait.
  ExpectNothingSent(std::chrono::milliseconds(50));
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(ExploreRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // Each operation here takes an error callback as its last argument, and the row passes on the
  // one it is given, so that its use can be checked. The names and levels are placeholders.
  ExpectFailuresEndByFlags({
      {"LoadExploreResp", End::RetryDialog, [](auto& w, auto e) { w.NimblyLoadExploreResp([](auto&&...) {}, e); }},
      {"StartExplore", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyStartExplore(
             1, {}, [](auto&&...) {}, e);
       }},
      {"GetExploreReward", End::RetryDialog, [](auto& w, auto e) { w.NimblyGetExploreReward([](auto&&...) {}, e); }},
      {"ExploreVisit", End::RetryDialog, [](auto& w, auto e) { w.NimblyExploreVisit([](auto&&...) {}, e); }},
      {"ChangeExploreLevelId", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyChangeExploreLevelId(
             1, [](auto&&...) {}, e);
       }},
  });
}

}  // namespace
