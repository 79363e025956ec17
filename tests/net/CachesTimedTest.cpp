// The timed mode and activity caches: state copies with their list rules, box and slot merges, and
// what the reset and the logout clear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/NimblyBigMillionaireCache.h"
#include "net/NimblyConquerCache.h"
#include "net/NimblyExploreCache.h"
#include "net/NimblyHuBaoCache.h"
#include "net/NimblyLimitWuJiangCache.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyRouletteCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyXianRenCache.h"

namespace {

// Checks how the timed mode caches take in server states and what their clears remove. Small
// builders make boxes, slots and formations whose status or name tells the given objects from the
// cached ones, and a pointer saved before an update shows whether the cache copied in place,
// adopted or refilled. List rules differ between caches when the counts do not match, so each rule
// has its own cases. The clears follow in order, first the reset and then the logout, which also
// zeroes the player's state.
std::vector<std::shared_ptr<NimblyBoxRewardItem>> Boxes(std::vector<int32_t> needCounts, int32_t status = 0) {
  std::vector<std::shared_ptr<NimblyBoxRewardItem>> out;
  for (int32_t n : needCounts) {
    auto b = std::make_shared<NimblyBoxRewardItem>();
    b->needCount = n;
    b->status = status;
    out.push_back(b);
  }
  return out;
}

// Positions run from 0 to n - 1, so a single slot for a wanted position can be taken from the end
// of a list: Slots(3, 1)[2] is a slot at position 2 with status 1.
std::vector<std::shared_ptr<NimblyHuBaoItem>> Slots(int n, int32_t status) {
  std::vector<std::shared_ptr<NimblyHuBaoItem>> out;
  for (int i = 0; i < n; ++i) {
    auto s = std::make_shared<NimblyHuBaoItem>();
    s->pos = i;
    s->status = status;
    out.push_back(s);
  }
  return out;
}

// Box lists of the roulette and the limited general: taken when the cached list is empty, copied
// box by box with the same number, left alone otherwise.
template <class Cache, class Resp>
void CheckBoxListRule(void (Cache::*update)(const std::shared_ptr<Resp>&)) {
  // Works for a cache whose resp has rewards and myRank. The update arrives as a member pointer
  // because the two caches name that method differently.
  const struct {
    const char* what;
    size_t cachedBoxes, givenBoxes;
    bool adopted, copied;
  } cases[] = {
      {"an empty cached list takes the given boxes", 0, 3, true, false},
      {"the same number is copied box by box", 3, 3, false, true},
      {"one box more leaves the cached boxes", 3, 4, false, false},
      {"one box less leaves them too", 3, 2, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Cache cache;
    std::vector<int32_t> needs;
    // Need counts are 10, 20, 30 and so on in both lists, so boxes at the same index agree in
    // their need count and differ only in status and identity.
    for (size_t i = 0; i < c.cachedBoxes; ++i) needs.push_back(static_cast<int32_t>(i + 1) * 10);
    cache.resp->rewards = Boxes(needs);
    // Copies the pointers, not the boxes. Comparing with it later proves the cache still holds the
    // same box objects, even when their status has changed.
    auto before = cache.resp->rewards;
    auto given = std::make_shared<Resp>();
    std::vector<int32_t> givenNeeds;
    for (size_t i = 0; i < c.givenBoxes; ++i) givenNeeds.push_back(static_cast<int32_t>(i + 1) * 10);
    given->rewards = Boxes(givenNeeds, 1);
    given->myRank = 4;
    (cache.*update)(given);
    // The plain fields are copied in each case, also when the boxes are left alone because the
    // numbers differ.
    EXPECT_EQ(cache.resp->myRank, 4);
    if (c.adopted) {
      // Compares pointers again: an empty cached list ends up sharing the very boxes of the reply.
      EXPECT_EQ(cache.resp->rewards, given->rewards);
    } else {
      EXPECT_EQ(cache.resp->rewards, before);
      // Cached boxes start at 0 and the given ones at 1, so a 1 here means the copy reached this
      // box.
      for (const auto& b : cache.resp->rewards) { EXPECT_EQ(b->status, c.copied ? 1 : 0); }
    }
  }
}

TEST(TimedModeCachesTest, RouletteAndLimitedGeneralBoxListsFollowTheirCopyRule) {
  CheckBoxListRule<NimblyRouletteCache, NimblyRouletteResp>(&NimblyRouletteCache::NimblyUpdateRouletteResp);
  CheckBoxListRule<NimblyLimitWuJiangCache, NimblyLimitWuJiangResp>(&NimblyLimitWuJiangCache::NimblyUpdateLimitWuJiangResp);
}

TEST(TimedModeCachesTest, BoxRewardsCopyIntoTheBoxOfTheSameNeedCount) {
  NimblyRouletteCache roulette;
  roulette.resp->rewards = Boxes({10, 20});
  // Held from before the claim, so the check that follows proves the cached box itself was changed
  // and not swapped for the claimed one.
  auto box20 = roulette.resp->rewards[1];
  auto claimed = Boxes({20}, 2)[0];
  roulette.NimblyUpdateRewardItem(claimed);
  EXPECT_EQ(box20->status, 2);
  roulette.NimblyUpdateRewardItem(Boxes({30}, 2)[0]);  // no such box: nothing
  EXPECT_EQ(roulette.resp->rewards.size(), 2u);

  NimblyLimitWuJiangCache limit;
  limit.resp->rewards = Boxes({5});
  limit.NimblyUpdateRewardItem(Boxes({5}, 1)[0]);
  EXPECT_EQ(limit.resp->rewards[0]->status, 1);

  NimblyBigMillionaireCache dice;
  // The dice game holds one lap reward instead of a list, so there is no box to copy into until a
  // board reply brings one.
  dice.NimblyUpdateRewardItem(Boxes({1}, 1)[0]);  // no lap reward cached: nothing
  EXPECT_FALSE(dice.resp->lapRewardItem);
  auto board = std::make_shared<NimblyDiceResp>();
  auto lap = Boxes({3})[0];
  board->lapRewardItem = lap;
  board->laps = 2;
  dice.NimblyUpdateBigMillionaireResp(board);
  EXPECT_EQ(dice.resp->lapRewardItem, lap);  // adopted
  // Need count 3 matches the adopted lap reward, so status 2 is copied into lap, the object the
  // test still holds.
  dice.NimblyUpdateRewardItem(Boxes({3}, 2)[0]);
  EXPECT_EQ(lap->status, 2);
  EXPECT_EQ(dice.resp->laps, 2);
}

TEST(TimedModeCachesTest, AnEscortStateWithAnotherSlotCountRefillsTheSlots) {
  // Unlike the box lists above, a different number does not protect the cached slots. With three
  // cached at status 0 and four given at status 1, the cache ends with four slots and the first
  // one reads 1.
  const struct {
    int cachedSlots, givenSlots;
    int32_t expectedStatus;  // of the first cached slot after the merge
    size_t expectedCount;
  } cases[] = {{0, 3, 1, 3}, {3, 3, 1, 3}, {3, 4, 1, 4}, {3, 2, 1, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cachedSlots) + " cached, " + std::to_string(c.givenSlots) + " given");
    NimblyHuBaoCache cache;
    cache.resp->items = Slots(c.cachedSlots, 0);
    auto given = std::make_shared<NimblyHuBaoResp>();
    given->items = Slots(c.givenSlots, 1);
    given->robPower = 7;
    given->searchMoney = 30;
    cache.NimblyUpdateHuBaoResp(given);
    EXPECT_EQ(cache.resp->robPower, 7);
    EXPECT_EQ(cache.resp->searchMoney, 30);
    // Stops the case on a wrong size, since the next line indexes the first slot and would read
    // past an empty list.
    ASSERT_EQ(cache.resp->items.size(), c.expectedCount);
    EXPECT_EQ(cache.resp->items[0]->status, c.expectedStatus);
  }
}

TEST(TimedModeCachesTest, EscortSlotsMergeByPositionAndTheInitStateSetsTheKinds) {
  NimblyHuBaoCache cache;
  auto init = std::make_shared<NimblyInitHuBaoResp>();
  init->resp = std::make_shared<NimblyHuBaoResp>();
  init->resp->items = Slots(2, 0);
  init->items = {std::make_shared<NimblyHuSongItem>()};
  // The init reply holds two things, the escort state in resp and the escort kinds in items, and
  // this one call must fill both parts of the cache.
  cache.NimblyUpdateInitHuBaoResp(init);
  EXPECT_EQ(cache.huSongItems.size(), 1u);
  // Fetched only after the init call, because that call is what puts slots into the cache.
  auto slot1 = cache.resp->items[1];
  auto reply = Slots(2, 1)[1];
  cache.NimblyUpdateHuBaoItem(reply);
  EXPECT_EQ(slot1->status, 1);
  // Position 2 has no cached slot while 0 and 1 do, so the slot is added and the list grows from
  // two to three.
  auto extra = Slots(3, 1)[2];
  cache.NimblyUpdateHuBaoItem(extra);
  EXPECT_EQ(cache.resp->items.size(), 3u);

  // The reset drops the escort kinds but keeps all three slots; only the logout call below empties
  // those and sets robPower back to 0.
  cache.NimblyClear();
  EXPECT_TRUE(cache.huSongItems.empty());
  EXPECT_EQ(cache.resp->items.size(), 3u);
  cache.ClearAtLogout();
  EXPECT_TRUE(cache.resp->items.empty());
  EXPECT_EQ(cache.resp->robPower, 0);
}

TEST(TimedModeCachesTest, ExplorationResultsStayWhenTheCountsMatch) {
  auto results = [](int n) {
    std::vector<std::shared_ptr<NimblyExploreItem>> out;
    for (int i = 0; i < n; ++i) out.push_back(std::make_shared<NimblyExploreItem>());
    return out;
  };
  NimblyExploreCache cache;
  auto running = std::make_shared<NimblyExploreResp>();
  cache.NimblyUpdateExploreResp(running);  // no exploration cached yet: nothing stored
  EXPECT_FALSE(cache.resp->resp);

  auto init = std::make_shared<NimblyInitExploreResp>();
  init->resp = std::make_shared<NimblyExploreResp>();
  init->resp->items = results(2);
  cache.NimblyUpdateInitExploreResp(init);
  EXPECT_EQ(cache.resp, init);  // replaced whole
  // Saves the two result pointers, so that the next update can be seen to leave the list alone
  // while other fields change.
  auto kept = init->resp->items;

  running->items = results(2);
  running->status = 1;
  running->leaveTime = 9000;
  // Two results meet two cached ones, so the list keeps its own objects and only fields such as
  // leaveTime, now 9000, are taken over.
  cache.NimblyUpdateExploreResp(running);
  EXPECT_EQ(init->resp->items, kept);
  EXPECT_EQ(init->resp->leaveTime, 9000);
  running->items = results(3);
  running->items[2]->wuJiang = "GuanYu";
  cache.NimblyUpdateExploreResp(running);
  // another count: the cached list is refilled with copies of the reply's results
  ASSERT_EQ(init->resp->items.size(), 3u);
  // The refilled entries must be separate objects: sharing them would let later changes to the
  // reply reach the cache.
  EXPECT_NE(init->resp->items[2], running->items[2]);
  EXPECT_EQ(init->resp->items[2]->wuJiang, "GuanYu");

  auto change = std::make_shared<NimblyChangeExploreLevelIdResp>();
  change->levelId = 4;
  change->weeklyWuJiang = "ZhaoYun";
  change->dailyWuJiangs = {"a", "b", "c"};
  // This overload takes the reply to a level change and copies its level and generals into the
  // cached init state, which stays the same object.
  cache.NimblyUpdateInitExploreResp(change);
  EXPECT_EQ(cache.resp->levelId, 4);
  EXPECT_EQ(cache.resp->weeklyWuJiang, "ZhaoYun");
  EXPECT_EQ(cache.resp->dailyWuJiangs.size(), 3u);
  // The null has to carry its type. A bare nullptr would fit both overloads and not compile. The
  // call itself must leave the cached state in place.
  cache.NimblyUpdateInitExploreResp(std::shared_ptr<NimblyInitExploreResp>());
  EXPECT_EQ(cache.resp, init);
}

TEST(TimedModeCachesTest, ArenaStatesCopyIntoTheCachedFormations) {
  NimblyPVPCache pvp;
  // Saved before the updates, because both the whole info and a single formation are expected to
  // be copied into this object instead of replacing it.
  auto formation = pvp.pvpInfo->formation;
  auto info = std::make_shared<NimblyPVPInfo>();
  info->rank = 12;
  info->formation->wuJiangs = {"ZhaoYun"};
  EXPECT_EQ(pvp.NimblyUpdatePvpInfo(info), pvp.pvpInfo);
  EXPECT_EQ(pvp.pvpInfo->formation, formation);
  EXPECT_EQ(formation->wuJiangs, (std::vector<std::string>{"ZhaoYun"}));
  auto changed = std::make_shared<NimblyFormation>();
  changed->wuJiangs = {"GuanYu"};
  pvp.NimblyUpdateFormation(changed);
  EXPECT_EQ(formation->wuJiangs, (std::vector<std::string>{"GuanYu"}));
  pvp.NimblyAddRewardRecords({std::make_shared<NimblyRewardRecord>()});
  pvp.Clear();
  EXPECT_TRUE(pvp.rewards.empty());
  EXPECT_EQ(pvp.pvpInfo->rank, 12);
  pvp.ClearAtLogout();
  EXPECT_EQ(pvp.pvpInfo->rank, 0);
  // The logout must leave a formation behind, empty but not null. The assertion comes first
  // because the next line reads through the pointer.
  ASSERT_TRUE(pvp.pvpInfo->formation);
  EXPECT_TRUE(pvp.pvpInfo->formation->wuJiangs.empty());

  NimblyWangZheCache wangZhe;
  auto three = [] {
    std::vector<std::shared_ptr<NimblyFormation>> out;
    for (int i = 0; i < 3; ++i) out.push_back(std::make_shared<NimblyFormation>());
    return out;
  };
  wangZhe.NimblyUpdateFormation(three());
  // A copy of the pointers, used below to tell a copy in place from a refilled list.
  auto cachedFormations = wangZhe.wangZheInfo->formations;
  auto given = three();
  given[1]->name = "second";
  wangZhe.NimblyUpdateFormation(given);
  EXPECT_EQ(wangZhe.wangZheInfo->formations, cachedFormations);  // same number: copied in place
  EXPECT_EQ(cachedFormations[1]->name, "second");
  // One formation against three cached ones: the counts differ, so the list shrinks to a single
  // new copy of the given formation.
  wangZhe.NimblyUpdateFormation({given[0]});
  ASSERT_EQ(wangZhe.wangZheInfo->formations.size(), 1u);
  EXPECT_NE(wangZhe.wangZheInfo->formations[0], given[0]);  // refilled with copies
  wangZhe.NimblyUpdateRank(8);
  auto counters = std::make_shared<NimblyWangZheInfo>();
  counters->leaveCount = 3;
  counters->rank = 8;
  // Saved to show that the counters are copied into the existing info object, so anyone holding it
  // sees leaveCount 3.
  auto cachedInfo = wangZhe.wangZheInfo->info;
  wangZhe.NimblyUpdateInfo(counters);
  EXPECT_EQ(wangZhe.wangZheInfo->info, cachedInfo);
  EXPECT_EQ(cachedInfo->leaveCount, 3);
  wangZhe.ClearAtLogout();
  EXPECT_EQ(wangZhe.wangZheInfo->info->leaveCount, 0);
  EXPECT_TRUE(wangZhe.wangZheInfo->formations.empty());
}

TEST(TimedModeCachesTest, BossStatesCopyAndTheirRewardBandsAreReplaced) {
  NimblyMoWangCache moWang;
  // The reply below must be copied into this object, so a pointer taken before the update still
  // has to match afterwards.
  auto resp = moWang.resp;
  auto given = std::make_shared<NimblyMoWangResp>();
  given->myRank = 3;
  given->formation->wuJiangs = {"ZhaoYun"};
  moWang.NimblyUpdateMoWangResp(given);
  EXPECT_EQ(moWang.resp, resp);
  EXPECT_EQ(resp->myRank, 3);
  EXPECT_EQ(resp->formation->wuJiangs.size(), 1u);
  moWang.AddRewardRecords({std::make_shared<NimblyRewardRecord>(), std::make_shared<NimblyRewardRecord>()});
  // One record after two leaves one and not three: despite the name, the call replaces the stored
  // bands.
  moWang.AddRewardRecords({std::make_shared<NimblyRewardRecord>()});
  EXPECT_EQ(moWang.rewards.size(), 1u);
  moWang.NimblyClear();
  EXPECT_TRUE(moWang.rewards.empty());
  EXPECT_EQ(moWang.resp->myRank, 3);
  moWang.ClearAtLogout();
  EXPECT_EQ(moWang.resp->myRank, 0);

  NimblyXianRenCache xianRen;
  auto x = std::make_shared<XianRenResp>();
  // Checks the unlock list from both sides: the three levels are taken over with the reply and are
  // gone after the logout.
  x->unlockLevels = {1, 5, 9};
  xianRen.NimblyUpdateXianRenResp(x);
  EXPECT_EQ(xianRen.resp->unlockLevels.size(), 3u);
  xianRen.NimblyAddRewardRecords({std::make_shared<NimblyRewardRecord>()});
  xianRen.NimblyClear();
  EXPECT_TRUE(xianRen.rewards.empty());
  xianRen.ClearAtLogout();
  EXPECT_TRUE(xianRen.resp->unlockLevels.empty());
}

TEST(TimedModeCachesTest, TheLogoutDropsThePlayersEventStatesButKeepsTheServersRecords) {
  NimblyRouletteCache roulette;
  roulette.resp->rouletteCount = 40;
  roulette.rewards = {std::make_shared<NimblyRewardRecord>()};
  NimblyLimitWuJiangCache limit;
  limit.resp->limitWuJiangCount = 9;
  limit.rewards = {std::make_shared<NimblyRewardRecord>()};
  NimblyBigMillionaireCache dice;
  dice.resp->laps = 3;
  NimblyExploreCache explore;
  explore.resp->levelId = 5;
  NimblyConquerCache conquer;
  auto config = std::make_shared<NimblyConquerConfigInfo>();
  // The pointer is kept so that the last check can prove the logout left this very object in
  // place, not an equal one.
  conquer.conquerConfigInfo = config;
  conquer.zlzyAttribute = std::make_shared<NimblyZlzyAttribute>();

  roulette.ClearAtLogout();
  limit.ClearAtLogout();
  dice.ClearAtLogout();
  explore.ClearAtLogout();
  conquer.ClearAtLogout();

  EXPECT_EQ(roulette.resp->rouletteCount, 0);
  EXPECT_EQ(limit.resp->limitWuJiangCount, 0);
  EXPECT_EQ(dice.resp->laps, 0);
  // The emptied dice state must still own a rank reply, whereas the exploration state checked
  // below ends with a null inner reply. Code that runs after a logout has to expect both.
  EXPECT_TRUE(dice.resp->singleRankResp);
  EXPECT_EQ(explore.resp->levelId, 0);
  EXPECT_FALSE(explore.resp->resp);
  EXPECT_FALSE(conquer.zlzyAttribute);
  // Ranking bands and the map configuration are the server's, the same for every account.
  EXPECT_EQ(roulette.rewards.size(), 1u);
  EXPECT_EQ(limit.rewards.size(), 1u);
  EXPECT_EQ(conquer.conquerConfigInfo, config);
}

}  // namespace
