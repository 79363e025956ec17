// The exclusive weapon forge and inheritance operations against the sample server: the weapon
// order's pairwise exchanges as a table (including its second application), the cache-first fetch
// of the forge state, the attribute fetch that never stores, the look-ups, the forge commands'
// merges and tips, the inheritance merged only on success, the running forge counted down by the
// once-a-second refresh, and weapons with unknown states or null entries.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyWuJiangCache.h"
#include "records/AllRecords.h"
#include "records/BossForgeWiseRequests.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;
using Weapons = NimblyHttpWrapper::ExclusiveWeaponList;

// These are the raw weaponState values the server sends. Their numeric order is not the display
// order: a quenching weapon (0) that has experience is placed ahead of a forge one (1).
constexpr int32_t kNotOpen = -2, kNotGet = -1, kQuenching = 0, kForge = 1, kForging = 2, kForgeComplete = 3,
                  kMax = 4;

// Only these three fields are set, so a test that depends on rest time or forge level has to fill
// it in on the returned record.
std::shared_ptr<ExclusiveWeapon> Weapon(const std::string& general, int32_t state, int32_t exp = 0) {
  auto w = std::make_shared<ExclusiveWeapon>();
  w->wuJiangName = general;
  w->weaponState = state;
  w->currentQuenchingExp = exp;
  return w;
}

// A weapon list from (state, exp) pairs, each named by its position: "w0", "w1", ...
Weapons List(const std::vector<std::pair<int32_t, int32_t>>& states) {
  // Names restart at "w0" for every list, so the same weapon has another name in an expected list
  // than in a reordered one. Compare such lists through Describe, which leaves names out.
  Weapons out;
  for (size_t i = 0; i < states.size(); ++i)
    out.push_back(Weapon("w" + std::to_string(i), states[i].first, states[i].second));
  return out;
}

// Writes "state/experience" per entry, so {kQuenching, 3} then {kMax, 0} gives "0/3, 4/0". The
// values are read at the time of the call, which lets a test keep an earlier order as text while
// the list itself is changed later.
std::string Describe(const Weapons& list) {
  std::string s;
  for (const auto& w : list) {
    if (!s.empty()) s += ", ";
    // A null entry is printed instead of skipped, so its position still counts in the comparison.
    s += w ? std::to_string(w->weaponState) + "/" + std::to_string(w->currentQuenchingExp) : "null";
  }
  return s;
}

// The level is used twice, as forgeLevel and as the required number of ore. The single item is
// named after the general, so Material("GuanYu", 2, 80) asks for 2 of "ore_GuanYu".
std::shared_ptr<ForgeMaterialItem> Material(const std::string& general, int32_t level, int32_t gold) {
  auto m = std::make_shared<ForgeMaterialItem>();
  m->wujiangName = general;
  m->forgeLevel = level;
  m->goldConsume = gold;
  auto i = std::make_shared<ForgeMaterialItemInfo>();
  i->itemId = "ore_" + general;
  i->requireNum = level;
  m->itemsInfo = {i};
  return m;
}

// Carries nothing but a level, which is enough to tell which reply was merged last.
std::shared_ptr<NimblyPlayerInfo> PlayerAt(int32_t level) {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->Level = level;
  return p;
}

// Seed writes straight into the cache, so a test that uses it starts in the fetched state with an
// empty request log. Tests that need the unfetched state must not call it first.
class ExclusiveWeaponRequests : public CatalogueTest {
 protected:
  // A fetched forge state holding these weapons.
  std::shared_ptr<ExclusiveForgeResp> Seed(Weapons weapons) {
    // The cache and the test share this one record. Merges can therefore be observed through the
    // returned pointer without asking the wrapper again.
    auto f = std::make_shared<ExclusiveForgeResp>();
    f->exclusiveWeapons = std::move(weapons);
    // Two entries have level 1 and two belong to GuanYu, so neither the level nor the name alone
    // picks a single entry. The look-up tests depend on this order and on these costs.
    f->forgeMaterials = {Material("GuanYu", 1, 30), Material("ZhangFei", 1, 50), Material("GuanYu", 2, 80)};
    f->limitNum = 10;
    f->maxForgeLevel = 5;
    f->requireQuenchingExp = 300;
    f->forgeTotalTime = 60000;
    wrapper->wuJCache.exclusiveForgeInfo = f;
    return f;
  }
};

// ---- the weapon order ----

TEST(ExclusiveWeaponRequestsOrder, PairwiseExchangesGiveTheseOrders) {
  // Each pair is (state, experience), in the form List takes. The name appears in the trace when a
  // row fails.
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> in;
    std::vector<std::pair<int32_t, int32_t>> out;
  };
  // The rows fit a pass that compares each position with every later one and exchanges at once.
  // For forge, forging, quenching 3: the first pair stays, then quenching 3 trades with forge,
  // giving quenching 3, forging, forge. Run again, forging trades with quenching 3, giving
  // forging, quenching 3, forge. So forging goes before quenching, quenching with experience
  // before forge, and forge and forging have no order between them. Such a relation is no strict
  // weak ordering, which std::sort requires, so the result depends on the starting order and on
  // the exact sequence of comparisons.
  const std::vector<Case> cases = {
      {"not got, forging, top level", {{kNotGet, 0}, {kForging, 0}, {kMax, 0}}, {{kMax, 0}, {kForging, 0}, {kNotGet, 0}}},
      {"quenching 0, forge, quenching 5",
       {{kQuenching, 0}, {kForge, 0}, {kQuenching, 5}},
       {{kQuenching, 5}, {kForge, 0}, {kQuenching, 0}}},
      {"forge, forging: unordered", {{kForge, 0}, {kForging, 0}}, {{kForge, 0}, {kForging, 0}}},
      {"forging, forge: unordered", {{kForging, 0}, {kForge, 0}}, {{kForging, 0}, {kForge, 0}}},
      {"forge, forging, quenching 3",
       {{kForge, 0}, {kForging, 0}, {kQuenching, 3}},
       {{kQuenching, 3}, {kForging, 0}, {kForge, 0}}},
      {"the previous result again",
       {{kQuenching, 3}, {kForging, 0}, {kForge, 0}},
       {{kForging, 0}, {kQuenching, 3}, {kForge, 0}}},
      {"a top-level weapon first stays first",
       {{kMax, 0}, {kNotOpen, 0}, {kForgeComplete, 0}},
       {{kMax, 0}, {kForgeComplete, 0}, {kNotOpen, 0}}},
      {"the seven states rising",
       {{kNotOpen, 0}, {kNotGet, 0}, {kQuenching, 0}, {kForge, 0}, {kForging, 0}, {kForgeComplete, 0}, {kMax, 0}},
       {{kForge, 0}, {kMax, 0}, {kForgeComplete, 0}, {kForging, 0}, {kQuenching, 0}, {kNotGet, 0}, {kNotOpen, 0}}},
      {"equal states order only quenching by experience",
       {{kQuenching, 0}, {kQuenching, 2}, {kForging, 0}, {kForging, 0}},
       {{kForging, 0}, {kForging, 0}, {kQuenching, 2}, {kQuenching, 0}}},
      {"unknown states are never exchanged", {{7, 0}, {kMax, 0}, {-5, 0}}, {{7, 0}, {kMax, 0}, {-5, 0}}},
      {"one weapon", {{kNotOpen, 0}}, {{kNotOpen, 0}}},
      {"empty", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Weapons list = List(c.in);
    // Taken before the call, because the address of the vector's buffer is what shows afterwards
    // that no new list was assigned.
    const void* storage = list.data();
    NimblyHttpWrapper::NimblySortExclusiveWeapon(list);
    // The expected side goes through List and Describe as well, so both texts have the same format
    // and a failure prints two readable orders.
    EXPECT_EQ(Describe(list), Describe(List(c.out)));
    EXPECT_EQ(list.data(), storage) << "reordered in place";
  }
}

TEST(ExclusiveWeaponRequestsOrder, NullEntriesAreLeftWhereTheyStand) {
  // Nulls stand before and between the weapons, so the exchange of "a" and "b" has to reach across
  // one. Slots 1 and 3 trade places while slots 0 and 2 stay null.
  Weapons list = {nullptr, Weapon("a", kNotGet), nullptr, Weapon("b", kMax)};
  NimblyHttpWrapper::NimblySortExclusiveWeapon(list);
  EXPECT_EQ(Describe(list), "null, 4/0, null, -1/0");
}

TEST_F(ExclusiveWeaponRequests, TheWeaponListIsReorderedInTheCacheOnEveryRead) {
  // This is the non-repeating row of the order table: forge, forging, quenching 3. A list whose
  // order settles after one pass could not show that the second read reorders again.
  auto f = Seed(List({{kForge, 0}, {kForging, 0}, {kQuenching, 3}}));
  // The first order is turned into text at once. Keeping a reference would not do, since the
  // second read rearranges the same vector.
  const std::string first = Describe(wrapper->NimblyGetExclusiveWeaponList());
  const auto& second = wrapper->NimblyGetExclusiveWeaponList();
  EXPECT_EQ(&second, &f->exclusiveWeapons) << "the cached list itself";
  EXPECT_EQ(first, "0/3, 2/0, 1/0");
  EXPECT_EQ(Describe(second), "2/0, 0/3, 1/0") << "two reads in a row may give different orders";
}

// ---- fetching the forge state ----

TEST_F(ExclusiveWeaponRequests, ForgeStateIsFetchedOnceThenAnsweredFromTheCacheUntilAClear) {
  ExclusiveForgeResp reply;
  // Sent in rising order, so the expected "4/0, 2/0, -1/0" can only come from a reordering on
  // arrival. The check reads the record directly and does not go through the list getter, which
  // would reorder it by itself.
  reply.exclusiveWeapons = List({{kNotGet, 0}, {kForging, 0}, {kMax, 0}});
  reply.forgeTotalTime = 60000;
  reply.limitNum = 12;
  Reply("ExclusiveForge", reply);
  std::shared_ptr<ExclusiveForgeResp> got;
  wrapper->NimblySendExclusiveForgeReq([&](auto r) { got = r; });
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  // This compares pointers: the callback gets the very object the cache holds, so changing the
  // delivered record changes the cached state.
  EXPECT_EQ(got, wrapper->NimblyGetExclusiveForgeInfo()) << "the received record became the cached state";
  EXPECT_EQ(Describe(got->exclusiveWeapons), "4/0, 2/0, -1/0");
  EXPECT_EQ(wrapper->NimblyGetLimitNum(), 12);
  EXPECT_EQ(wrapper->NimblyGetForgeTotalTime(), 60000);

  // No stepping happens between this call and the check, so the flag can only become true if the
  // callback runs inside the call. The comparison with got also requires the same record, not an
  // equal one.
  bool inside = false;
  wrapper->NimblySendExclusiveForgeReq([&](auto r) { inside = r == got; });
  EXPECT_TRUE(inside) << "answered before the call returns";
  ExpectNothingSent();
  EXPECT_EQ(SentCount("ExclusiveForge"), 1u);

  // The clear drops the record that answers requests, yet the limit stays readable. The next
  // request therefore goes to the server again, which the count of 2 confirms.
  wrapper->NimblyClear();
  EXPECT_EQ(wrapper->NimblyGetLimitNum(), 12) << "the forge settings outlive the clear";
  // Without this reset the wait below would end at once on the record from the first fetch.
  got = nullptr;
  wrapper->NimblySendExclusiveForgeReq([&](auto r) { got = r; });
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(SentCount("ExclusiveForge"), 2u);
}

TEST_F(ExclusiveWeaponRequests, AttributeFetchSendsUntilTheForgeStateIsFetchedAndNeverStores) {
  ExclusiveWeaponsAttributeResp reply;
  reply.exclusiveWeapons = List({{kForge, 0}});
  Reply("exclusiveWeapons", reply);
  // Two rounds are needed: if the first reply were stored, the second call would be answered
  // locally and the count would stay at 1. The forge state's own weapon list must be empty after
  // both.
  for (size_t n = 1; n <= 2; ++n) {
    std::shared_ptr<ExclusiveWeaponsAttributeResp> got;
    wrapper->ExclusiveWeaponsAttributeResp([&](auto r) { got = r; });
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->exclusiveWeapons.size(), 1u);
    EXPECT_EQ(SentCount("exclusiveWeapons"), n);
    EXPECT_TRUE(wrapper->NimblyGetExclusiveForgeInfo()->exclusiveWeapons.empty());
  }
  auto f = Seed(List({{kForge, 0}, {kQuenching, 3}}));
  // A copy of the vector holds the same weapon pointers in their seeded order. The later
  // comparison is by pointer and position, so it fails on copied weapons and also on a reordering,
  // which would put quenching 3 ahead of forge.
  const auto cached = f->exclusiveWeapons;
  std::shared_ptr<ExclusiveWeaponsAttributeResp> got;
  wrapper->ExclusiveWeaponsAttributeResp([&](auto r) { got = r; });
  // Asserted without stepping, so with a fetched forge state the answer has to arrive inside the
  // call.
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->exclusiveWeapons, cached) << "the cached weapons, neither copied nor reordered";
  ExpectNothingSent();
}

// ---- look-ups ----

TEST_F(ExclusiveWeaponRequests, LookUpsAnswerTheServersValuesOrTheirEmptyAnswers) {
  // List names weapons by position, so the names are overwritten to match the generals in the
  // seeded materials.
  auto f = Seed(List({{kForging, 0}, {kForge, 0}}));
  f->exclusiveWeapons[0]->wuJiangName = "GuanYu";
  // One millisecond left on a forging weapon counts as running, while 5000 on a weapon in state
  // kForge does not. The state and the rest time are both needed for a true answer.
  f->exclusiveWeapons[0]->forgeRestTime = 1;
  f->exclusiveWeapons[1]->wuJiangName = "ZhangFei";
  f->exclusiveWeapons[1]->forgeRestTime = 5000;
  f->exclusiveWeapons[1]->forgeLevel = 1;
  // Level 1 is shared by GuanYu at 30 and ZhangFei at 50. The answer is 30 because GuanYu's entry
  // comes first. A level without an entry, such as 9, costs 0.
  EXPECT_EQ(wrapper->NimblyGetFastForgeCost(1), 30) << "the first entry of the level, whichever general";
  EXPECT_EQ(wrapper->NimblyGetFastForgeCost(2), 80);
  EXPECT_EQ(wrapper->NimblyGetFastForgeCost(9), 0);
  // Here both the general and the level must match: ZhangFei at level 1 finds the second entry,
  // although GuanYu's entry of the same level stands before it.
  const auto& items = wrapper->NimblyGetForgeMaterialItemInfos(f->exclusiveWeapons[1]);
  EXPECT_EQ(&items, &f->forgeMaterials[1]->itemsInfo) << "the cached list itself";
  // An unknown general and a null weapon both give an empty list, so callers can loop over the
  // result without a check.
  EXPECT_TRUE(wrapper->NimblyGetForgeMaterialItemInfos(Weapon("Nobody", kForge)).empty());
  EXPECT_TRUE(wrapper->NimblyGetForgeMaterialItemInfos(nullptr).empty());
  EXPECT_EQ(wrapper->NimblyGetExclusiveWeapon("ZhangFei"), f->exclusiveWeapons[1]);
  EXPECT_EQ(wrapper->NimblyGetExclusiveWeapon("zhangfei"), nullptr) << "exact, case-sensitive keys";
  EXPECT_TRUE(wrapper->GetForgeRestTime("GuanYu"));
  EXPECT_FALSE(wrapper->GetForgeRestTime("ZhangFei")) << "rest time without forging";
  EXPECT_FALSE(wrapper->GetForgeRestTime("Nobody"));
  EXPECT_EQ(wrapper->NimblyGetMaxForgeLevel(), 5);
  EXPECT_EQ(wrapper->NimblyGetQequireQuenchingExp(), 300);
}

TEST_F(ExclusiveWeaponRequests, TheRefreshCountsARunningForgeDownByWholeSecondsUntilItCompletes) {
  // Set a full day ahead so that the count-down below changes the weapons alone and does not start
  // a daily refresh.
  wrapper->refreshTime = 24LL * 3600 * 1000;  // no daily refresh due
  ExclusiveForgeResp reply;
  reply.exclusiveWeapons = {Weapon("GuanYu", kForging), Weapon("ZhangFei", kForge)};
  // Both weapons get the same rest time, so a difference afterwards can only come from their
  // states.
  reply.exclusiveWeapons[0]->forgeRestTime = 2500;
  reply.exclusiveWeapons[1]->forgeRestTime = 2500;
  Reply("ExclusiveForge", reply);
  bool got = false;
  wrapper->NimblySendExclusiveForgeReq([&](auto) { got = true; });
  ASSERT_TRUE(StepUntil([&] { return got; }));
  // Both pointers are taken before counting. They see the changes because the count-down edits the
  // cached weapons in place.
  auto forging = wrapper->NimblyGetExclusiveWeapon("GuanYu");
  auto idle = wrapper->NimblyGetExclusiveWeapon("ZhangFei");
  // The argument is in seconds and the rest time in milliseconds: 2500 - 1 * 1000 = 1500.
  wrapper->NimblyCountDown(1);
  EXPECT_EQ(forging->forgeRestTime, 1500);
  EXPECT_TRUE(wrapper->GetForgeRestTime("GuanYu"));
  EXPECT_EQ(idle->forgeRestTime, 2500) << "only a forging weapon counts down";
  // Two more seconds exceed the 1500 left, so the forge ends without having to land on zero
  // exactly. The state moves to kForgeComplete with no request to the server.
  wrapper->NimblyCountDown(2);
  EXPECT_EQ(forging->weaponState, kForgeComplete);
  EXPECT_FALSE(wrapper->GetForgeRestTime("GuanYu")) << "turns false by itself when the forge ends";
}

// ---- commands ----

TEST_F(ExclusiveWeaponRequests, ForgeCommandsMergeTheirPartsAndCallBackWithTheTipsWhateverSuccessSays) {
  auto f = Seed({Weapon("GuanYu", kQuenching)});
  // Held from before the commands, to prove at the end that the merges wrote into this object and
  // did not replace it.
  auto cachedWeapon = f->exclusiveWeapons[0];
  auto summary = std::make_shared<WuJiangBase>();
  summary->name = "GuanYu";
  summary->isWuJiang = true;
  // The note callback below reads this summary's fight value without a null check, so it has to be
  // cached before the first reply arrives.
  wrapper->wuJCache.NimblyUpdateWuJiangs({summary});

  auto item = std::make_shared<NimblyPackageItemInfo>();
  item->itemId = "ore";
  // The reply's count of 3 differs from the 2 in the request, so the final bag count shows which
  // of the two was stored.
  item->count = 3;
  auto weaponAt = [](int32_t state, const std::string& general = "GuanYu") { return Weapon(general, state, 40); };
  auto wuJ = [](int32_t fight) {
    auto g = std::make_shared<WuJiangBase>();
    g->name = "GuanYu";
    g->fight = fight;
    g->isWuJiang = true;
    return g;
  };

  QuenchingResp q;
  q.weapon = weaponAt(kForge);
  q.playerInfo = PlayerAt(31);
  q.packageItemInfo = {item};
  q.wuJ = wuJ(1001);
  q.tips = "quench_ok";
  // The handler refers to q instead of copying it, so q has to stay alive and unchanged until the
  // reply is sent.
  ReplyWith<QuenchingReq>("Quenching", [&](const QuenchingReq& req) {
    EXPECT_EQ(req.wuJiangName, "GuanYu");
    EXPECT_TRUE(req.item && req.item->itemId == "ore" && req.item->count == 2) << "the caller's record as it is";
    return Answer::Ok(q);
  });
  ForgeResp fo;
  fo.weapon = weaponAt(kForging);
  fo.tips = "forge_failed";
  // Success is false here while a weapon is still sent. The expected state 2 after this command
  // shows that the merge does not depend on the flag.
  fo.success = false;
  Reply("Forge", fo);
  FastForgeResp fast;
  fast.weapon = weaponAt(kForgeComplete);
  fast.playerInfo = PlayerAt(32);
  fast.wuJ = wuJ(1002);
  fast.tips = "fast_ok";
  Reply("FastForge", fast);
  ForgeCompleteResp done;
  done.weapon = weaponAt(kMax, "Stranger");  // a general without a cached weapon: nothing added
  done.wuJ = wuJ(1003);
  done.tips = "done_ok";
  Reply("ForgeComplete", done);

  auto quench = std::make_shared<QuenchingReq>();
  quench->wuJiangName = "GuanYu";
  quench->item = std::make_shared<NimblyPackageItemInfo>();
  quench->item->itemId = "ore";
  quench->item->count = 2;
  std::vector<std::string> tips;
  std::vector<std::string> states;
  // Records the cache as it is when the callback runs. That proves each merge is finished before
  // its tips are delivered, which a check after all four replies could not show.
  auto note = [&](std::string t) {
    tips.push_back(t);
    states.push_back(std::to_string(cachedWeapon->weaponState) + " fight " +
                     std::to_string(wrapper->wuJCache.NimblyFindWuJiangInfo("GuanYu")->fight));
  };
  // All four are started without waiting in between, so the expected lists also require the
  // replies to be handled in the order of sending.
  wrapper->NimblySendQuenchingReq(quench, note);
  wrapper->NimblySendForgeReq("GuanYu", note);
  wrapper->NimblySendFastForgeReq("GuanYu", note);
  wrapper->NimblySendForgeCompleteReq("GuanYu", note);
  ASSERT_TRUE(StepUntil([&] { return tips.size() == 4; }));
  EXPECT_EQ(tips, (std::vector<std::string>{"quench_ok", "forge_failed", "fast_ok", "done_ok"}));
  // Read in order: quenching sets state 1 and fight 1001. Forge sets state 2 and has no general,
  // so fight stays. Fast forge sets 3 and 1002. The last reply's weapon belongs to "Stranger", so
  // the state stays 3 while its general still raises fight to 1003.
  EXPECT_EQ(states, (std::vector<std::string>{"1 fight 1001", "2 fight 1001", "3 fight 1002", "3 fight 1003"}));
  EXPECT_EQ(wrapper->NimblyGetExclusiveWeapon("GuanYu"), cachedWeapon) << "weapons change in place";
  EXPECT_EQ(f->exclusiveWeapons.size(), 1u);
  // 32 comes from the fast forge reply. The completion reply that follows has no player record and
  // leaves the level alone.
  EXPECT_EQ(wrapper->playerInfo->Level, 32);
  EXPECT_EQ(wrapper->NimblyGetPackageItemNum("ore"), 3);
  for (const char* cmd : {"Forge", "FastForge", "ForgeComplete"}) {
    bool found = false;
    for (const auto& s : SentCommands()) {
      if (s.command != cmd) continue;
      // Decoding all three as ForgeReq works only as long as their requests keep the same layout.
      // A failed decode gives null, which leaves found false.
      auto req = s.Decode<ForgeReq>();  // the three share one field
      found = req && req->wuJiangName == "GuanYu";
    }
    EXPECT_TRUE(found) << cmd;
  }
}

TEST_F(ExclusiveWeaponRequests, InheritanceMergesOnlyOnSuccessAndAlwaysCallsBack) {
  auto f = Seed({Weapon("Left", kForge), Weapon("Right", kQuenching)});
  // The unsuccessful round has to come first. After a successful one the stone and the detail
  // would already be cached, and the checks for their absence would fail.
  for (bool success : {false, true}) {
    SCOPED_TRACE(success);
    WuJiangInheritResp reply;
    reply.success = success;
    reply.leftWuJiang = std::make_shared<NimblyWuJiang>();
    reply.leftWuJiang->name = "Left";
    reply.rightWuJiang = std::make_shared<NimblyWuJiang>();
    reply.rightWuJiang->name = "Right";
    reply.itemInfo = std::make_shared<NimblyPackageItemInfo>();
    reply.itemInfo->itemId = "inherit_stone";
    reply.itemInfo->count = 4;
    reply.exclusiveWeaponsInfo = {Weapon("Right", kForgeComplete), Weapon("Nobody", kMax)};
    // The reply is captured by value because the handler stays installed after this round's local
    // record is gone.
    ReplyWith<WuJiangInheritReq>("WuJiangInherit", [&, reply](const WuJiangInheritReq& req) {
      EXPECT_EQ(req.leftWuJiangName, "Left");
      EXPECT_EQ(req.rightWuJiangName, "Right");
      return Answer::Ok(reply);
    });
    std::shared_ptr<WuJiangInheritResp> got;
    wrapper->SendInheritReq("Left", "Right", [&](auto r) { got = r; });
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->success, success);
    // The bag answers 0 for an item it does not hold, so the unsuccessful round can use the same
    // look-up.
    EXPECT_EQ(wrapper->NimblyGetPackageItemNum("inherit_stone"), success ? 4 : 0);
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("Right") != nullptr, success);
    // Index 1 is "Right". Nothing in this test reads the list through the reordering getter, so
    // the seeded positions still hold.
    EXPECT_EQ(f->exclusiveWeapons[1]->weaponState, success ? kForgeComplete : kQuenching);
    EXPECT_EQ(f->exclusiveWeapons.size(), 2u) << "a weapon of a general without one is not added";
  }
}

TEST_F(ExclusiveWeaponRequests, EmptyRepliesAndFailuresLeaveTheForgeStateAlone) {
  // The experience of 7 is deliberately not a default value: merging an empty weapon would reset
  // it to something visible.
  auto f = Seed({Weapon("GuanYu", kQuenching, 7)});
  // A body of zero bytes still counts as a reply, with its fields at their defaults. Each callback
  // therefore runs, with empty tips or with an unsuccessful record.
  for (const char* cmd : {"Quenching", "Forge", "FastForge", "ForgeComplete", "WuJiangInherit"})
    game.Replace(cmd, [](const Command&) { return Answer::Raw(plat::Bytes()); });
  std::vector<std::string> tips;
  int inherits = 0;
  auto quench = std::make_shared<QuenchingReq>();
  wrapper->NimblySendQuenchingReq(quench, [&](std::string t) { tips.push_back(t); });
  wrapper->NimblySendForgeReq("GuanYu", [&](std::string t) { tips.push_back(t); });
  wrapper->NimblySendFastForgeReq("GuanYu", [&](std::string t) { tips.push_back(t); });
  wrapper->NimblySendForgeCompleteReq("GuanYu", [&](std::string t) { tips.push_back(t); });
  wrapper->SendInheritReq("GuanYu", "ZhangFei", [&](auto r) { inherits += !r->success; });
  ASSERT_TRUE(StepUntil([&] { return tips.size() == 4 && inherits == 1; }));
  EXPECT_EQ(tips, std::vector<std::string>(4, ""));
  EXPECT_EQ(f->exclusiveWeapons[0]->weaponState, kQuenching);
  EXPECT_EQ(f->exclusiveWeapons[0]->currentQuenchingExp, 7);

  // A null request record is refused before anything is sent.
  const size_t before = SentCount("Quenching");
  wrapper->NimblySendQuenchingReq(nullptr, [&](std::string t) { tips.push_back(t); });
  ExpectNothingSent();
  EXPECT_EQ(SentCount("Quenching"), before);

  // A failure: the alert, no callback, nothing changed.
  Fault("Forge", PostFault::Code(930));
  wrapper->NimblySendForgeReq("GuanYu", [&](std::string t) { tips.push_back(t); });
  ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
  // Confirms the alert first, so that the wait below also covers whatever closing it sets off.
  Alerts()[0].onSure();
  // A callback that must not come gives nothing to wait for, so the test lets some time pass. The
  // count of 4 that follows covers the refused null request too.
  StepForWallTime(std::chrono::milliseconds(100));
  EXPECT_EQ(tips.size(), 4u);
  EXPECT_EQ(f->exclusiveWeapons[0]->weaponState, kQuenching);
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(ExclusiveWeaponRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // These operations take no error callback, so each lambda drops its second argument and its row
  // ends in false. The arguments are placeholders, since the requests are made to fail.
  ExpectFailuresEndByFlags({
      {"ExclusiveForge", End::RetryDialog, [](auto& w, auto) { w.NimblySendExclusiveForgeReq([](auto&&...) {}); },
       false},
      {"exclusiveWeapons", End::RetryDialog, [](auto& w, auto) { w.ExclusiveWeaponsAttributeResp([](auto&&...) {}); },
       false},
      {"Quenching", End::RetryDialog,
       [](auto& w, auto) { w.NimblySendQuenchingReq(std::make_shared<QuenchingReq>(), [](auto&&...) {}); }, false},
      {"Forge", End::RetryDialog, [](auto& w, auto) { w.NimblySendForgeReq("guanyu", [](auto&&...) {}); }, false},
      {"FastForge", End::RetryDialog, [](auto& w, auto) { w.NimblySendFastForgeReq("guanyu", [](auto&&...) {}); },
       false},
      {"ForgeComplete", End::RetryDialog,
       [](auto& w, auto) { w.NimblySendForgeCompleteReq("guanyu", [](auto&&...) {}); }, false},
      {"WuJiangInherit", End::RetryDialog,
       [](auto& w, auto) { w.SendInheritReq("guanyu", "guanyu", [](auto&&...) {}); }, false},
  });
}

}  // namespace
