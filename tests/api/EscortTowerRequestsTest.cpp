// The escort and tower operations against the sample server, and their reads over the caches:
// which replies merge what, which objects the callbacks receive, when isInited is set, which
// requests never offer a retry, and the tower's formation-window data.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyHuBaoCache.h"
#include "net/NimblyTongTianCache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/Bag.h"
#include "records/Challenge.h"
#include "records/EscortTower.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "support/SessionFixture.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;

// The skill list may be left out, since most callers care only about who is in the formation.
std::shared_ptr<NimblyFormation> Formation(std::vector<std::string> names, std::vector<std::string> skills = {}) {
  auto f = std::make_shared<NimblyFormation>();
  f->wuJiangs = std::move(names);
  f->wiseSkillIds = std::move(skills);
  return f;
}

// The position is what a reply's slot is matched by, and a status of 0 means its generals are not
// out. The formation may stay null, and the reads have to cope with that.
std::shared_ptr<NimblyHuBaoItem> Slot(int32_t pos, int32_t status, std::shared_ptr<NimblyFormation> f = nullptr,
                                      int32_t gold = 0) {
  auto s = std::make_shared<NimblyHuBaoItem>();
  s->pos = pos;
  s->status = status;
  s->formation = std::move(f);
  s->gold = gold;
  return s;
}

std::shared_ptr<NimblyPlayerInfo> Player(int32_t level) {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->Level = level;
  return p;
}

// An entry of the tower run's list. A general missing from that list counts as alive, so tests
// list only those whose state matters.
std::shared_ptr<NimblyTongTianWuJiangItem> RunGeneral(const std::string& name, bool dead) {
  auto g = std::make_shared<NimblyTongTianWuJiangItem>();
  g->name = name;
  g->isDead = dead;
  return g;
}

// Each floor has exactly one guard, because the tests read the first guard of a floor without
// checking the list. The guard's dead flag is what shows whether an ended run was reset.
std::shared_ptr<NimblyTongTianFloorItem> Floor(int32_t id, bool guardDead) {
  auto f = std::make_shared<NimblyTongTianFloorItem>();
  f->floorId = id;
  auto guard = std::make_shared<NimblyNimblyTongTianGuardWuJiang>();
  guard->wuJiangName = "guard" + std::to_string(id);
  guard->isDead = guardDead;
  f->wuJiangs = {guard};
  return f;
}

// ---- the reads ----

class EscortTowerRequestsReads : public session_test::HolderTest {
 protected:
  // Stores a summary even when the general is not owned, which lets a test show that being in the
  // cache is not enough to be listed.
  void Own(const std::string& name, int32_t star, int32_t level, bool owned = true) {
    auto g = std::make_shared<WuJiangBase>();
    g->name = name;
    g->star = star;
    g->level = level;
    g->isWuJiang = owned;
    wrapper->wuJCache.NimblyUpdateWuJiangInfo(g);
  }
};

// A general counts as out when some slot has a status other than 0 and a formation that contains
// the exact name. Null slots and slots without a formation are passed over. The comparison
// respects case, so "zhangfei" does not match "ZhangFei".
TEST_F(EscortTowerRequestsReads, AGeneralIsOutOnlyInASlotWhoseStatusIsNotZero) {
  // "GuanYu" sits in a slot of status 0 and is therefore not out. The null and the slot with
  // status 2 but no formation stand between the useful slots, so the search has to get past both
  // to reach position 3.
  wrapper->huBaoCache.resp->items = {Slot(1, 0, Formation({"GuanYu"}, {"s1", "s2"})), nullptr, Slot(2, 2),
                                     Slot(3, 1, Formation({"ZhangFei", "ZhaoYun"}, {"s1"}))};
  const struct {
    const char* name;
    bool out;
  } cases[] = {{"GuanYu", false}, {"ZhangFei", true}, {"ZhaoYun", true}, {"zhangfei", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(wrapper->NimblyHuBaoWuJiangExist(c.name), c.out);
  }
  // Every slot's wise skills, the status not looked at, duplicates kept.
  EXPECT_EQ(wrapper->NimblyGetHubaoItemsWiseskillIds(), (std::vector<std::string>{"s1", "s2", "s1"}));
  // The getters hand out the cached objects themselves, so a caller sees later merges and could
  // also change the cache through them.
  EXPECT_EQ(wrapper->NimblyGetHuBaoResp(), wrapper->huBaoCache.resp);
  EXPECT_EQ(wrapper->NimblyHuBaoFormation(), wrapper->huBaoCache.resp->formation);
  // The addresses are compared because the getter returns a reference to the cached list. Two
  // equal lists would pass a plain comparison even if one were a copy.
  EXPECT_EQ(&wrapper->NimblyGetHuSongItems(), &wrapper->huBaoCache.huSongItems);
}

// The living come first, then the higher star, then the higher level. With everyone alive that
// gives "D" (star 6), "B" (5), then "C" before "A", both star 3 but level 20 against 10.
// "NotOwned" would lead with star 9 and must not appear.
TEST_F(EscortTowerRequestsReads, TheTowerFormationPutsTheLivingFirstAndLeavesTheDeadOut) {
  Own("A", 3, 10);
  Own("B", 5, 1);
  Own("C", 3, 20);
  Own("D", 6, 60);
  Own("NotOwned", 9, 99, false);
  auto& info = *wrapper->tongTianCache.info;
  // "Nobody" has no summary and is kept all the same: the stored names are checked only against
  // the dead, not against the generals the player owns.
  info.formation = Formation({"D", "A", "Nobody", "C"});
  const struct {
    const char* name;
    std::vector<std::shared_ptr<NimblyTongTianWuJiangItem>> run;
    std::vector<std::string> rows;       // in order, with "+" for a dead row
    std::vector<std::string> formation;  // the names kept
  } cases[] = {
      {"empty run list: everyone alive", {}, {"D", "B", "C", "A"}, {"D", "A", "Nobody", "C"}},
      {"dead generals last and out of the formation",
       {RunGeneral("D", true), RunGeneral("A", false), RunGeneral("C", true), RunGeneral("C", false)},
       {"B", "A", "+D", "+C"},
       {"A", "Nobody"}},
  };
  // In the second case "C" is listed first as dead and then as alive, and it counts as dead. "D"
  // and "C" then move behind "B" and "A" in the rows and leave the formation, which keeps its
  // stored order for the rest.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the run list changes between the cases. Summaries and stored formation stay the same,
    // so every difference in the result comes from who is dead.
    info.wuJiangs = c.run;
    std::shared_ptr<FormationResp<TongTianWuJiangEx>> got;
    wrapper->NimblyTongTianFormation([&](auto r) { got = std::move(r); }, nullptr);
    ASSERT_TRUE(got);  // inside the call
    std::vector<std::string> rows;
    // The dead flag is folded into the name, as in "+D", so that a single comparison covers both
    // the order and the state of the rows.
    for (const auto& r : got->wuJiangs) rows.push_back((r->isDead ? "+" : "") + r->wuJiang->name);
    EXPECT_EQ(rows, c.rows);
    EXPECT_EQ(got->formationWuJiangs, c.formation);
    EXPECT_TRUE(got->wiseskillIds->empty());
    EXPECT_EQ(got->wuJiangs[0]->wuJiang, wrapper->wuJCache.NimblyFindWuJiangInfo(c.rows[0]));  // the summary itself
  }
  wrapper->NimblyTongTianFormation(nullptr, nullptr);  // no callback: nothing to call
  wrapper->tongTianCache.floorItems = {Floor(3, false)};
  EXPECT_EQ(wrapper->NimblyGetTongTianFloorItem(3), wrapper->tongTianCache.floorItems[0]);
  EXPECT_EQ(wrapper->NimblyGetTongTianFloorItem(4), nullptr);
  EXPECT_EQ(wrapper->NimblyGetTongTianInfo(), wrapper->tongTianCache.info);
}

// ---- the requests ----

class EscortTowerRequests : public CatalogueTest {
 protected:
  // The base set-up has to run first because the lines after it already use the wrapper. The
  // player id set here is the one the requests are later checked to carry, and level 5 differs
  // from the levels the replies bring.
  void SetUp() override {
    CatalogueTest::SetUp();
    wrapper->playerInfo->playerId = "me-1";
    wrapper->playerInfo->Level = 5;
  }
  // Waits until the command's reply has been handled.
  bool Handled(const std::string& command, size_t count = 1) {
    // Seeing the command in the log only says it was sent. The second condition waits until no
    // request is pending any more, so the merge is over when this returns. The count must match
    // exactly, so a test that repeats a command has to clear the log or pass a higher count.
    return StepUntil([&] { return SentCount(command) == count && !wrapper->isRequiring; });
  }
};

// Each case prepares the same two slots, player level and bag, sends one operation and then looks
// at three things: the caches, what the callback received, and the flag. The values before and
// after differ everywhere, so a merge that touches too much shows as clearly as one that does
// nothing.
TEST_F(EscortTowerRequests, EscortRepliesMergeWhatEachOperationNames) {
  struct Case {
    const char* name;
    const char* command;
    // Held as the common base record, so that replies of different types fit into one table and
    // can be encoded in one place.
    std::shared_ptr<plat::proto::Record> reply;
    // The operation's callback writes what it received into this string, which makes answers of
    // different types comparable as text.
    std::function<void(NimblyHttpWrapper&, std::string* got)> call;
    std::function<void(NimblyHttpWrapper&)> check;  // the caches afterwards
    const char* delivered;                          // "" when no callback may come
    bool inited;
  };
  auto& cache = wrapper->huBaoCache;
  // Declared outside the loop and filled again for every case. The checks capture them by
  // reference and so compare against the objects of the case that is running.
  std::shared_ptr<NimblyHuBaoItem> slot1, slot2;
  auto started = std::make_shared<NimblyEndHuSongResp>();
  started->success = true;
  started->item = Slot(2, 1, Formation({"MaChao"}), 40);
  // Success is left unset, yet the slot carries 99 gold. If the merge ignored the refusal, slot 2
  // would show 99 instead of 0.
  auto refused = std::make_shared<NimblyEndHuSongResp>();
  refused->item = Slot(2, 1, nullptr, 99);
  // Used by both the refused and the accepted start, so the two cases differ in the reply alone.
  auto startCall = [](NimblyHttpWrapper& w, std::string* got) {
    auto req = std::make_shared<NimblyStartHuSongReq>();
    req->pos = 2;
    req->wuJiangs = {"MaChao"};
    w.NimblyStartHuSong(req, [got](bool ok) { *got = ok ? "true" : "false"; }, nullptr);
  };
  auto reward = std::make_shared<NimblyHuBaoRewardResp>();
  reward->item = Slot(1, 0, nullptr, 0);
  reward->playerInfo = Player(30);
  // A count of 0 means the item is gone. The bag starts with 3 of it, and the merge has to remove
  // the entry instead of storing a zero.
  reward->packageItem = std::make_shared<NimblyPackageItemInfo>();
  reward->packageItem->itemId = "money_hb";
  reward->packageItem->count = 0;
  auto search = std::make_shared<NimblyHuBaoSearchResp>();
  search->searchMoney = 250;
  // This value goes to the caller through the callback. The cached robbing power must still be 7
  // afterwards, which shows that the search does not overwrite the rest of the escort state.
  search->canRobVal = 9;
  search->playerInfo = Player(31);
  auto robbed = std::make_shared<NimblyHuBaoBattleEndResp>();
  robbed->resp = std::make_shared<NimblyHuBaoResp>();
  robbed->resp->robPower = 3;
  // As many slots as are cached, so the held slot objects are updated in place. The load test
  // covers the case where the counts differ.
  robbed->resp->items = {Slot(1, 2), Slot(2, 2)};
  robbed->playerInfo = Player(32);
  auto robbedBare = std::make_shared<NimblyHuBaoBattleEndResp>();  // without the escort state
  robbedBare->playerInfo = Player(33);
  auto records = std::make_shared<NimblyRobRecordResp>();
  records->robRecords = {std::make_shared<NimblyRobRecord>()};
  auto deliverPtr = [](std::string* got, const std::shared_ptr<plat::proto::Record>& r) { *got = r ? "reply" : "null"; };
  const Case cases[] = {
      {"start refused: nothing merged, no callback", "StartHuSong", refused, startCall,
       [&](NimblyHttpWrapper&) {
         EXPECT_EQ(cache.resp->items.size(), 2u);
         EXPECT_EQ(slot2->gold, 0);
       },
       "", false},
      {"start: the slot merged by pos", "StartHuSong", started, startCall,
       [&](NimblyHttpWrapper&) {
         ASSERT_EQ(cache.resp->items.size(), 2u);
         // The slot at position 2 is found and updated, not appended or replaced. The list still
         // has two entries, and the second is the object the test holds.
         EXPECT_EQ(cache.resp->items[1], slot2);
         EXPECT_EQ(slot2->gold, 40);
         EXPECT_EQ(slot2->formation->wuJiangs, (std::vector<std::string>{"MaChao"}));
       },
       "true", false},
      {"reward: slot, player, and a bag item of count 0 removed", "GetHuBaoReward", reward,
       [&](NimblyHttpWrapper& w, std::string* got) {
         w.NimblyGetHuBaoReward(1, [=](auto r) { deliverPtr(got, r); }, nullptr);
       },
       [&](NimblyHttpWrapper& w) {
         EXPECT_EQ(slot1->status, 0);
         EXPECT_EQ(w.playerInfo->Level, 30);
         EXPECT_EQ(w.wuJCache.NimblyFindPackageItem("money_hb"), nullptr);
         // The second bag item guards against a merge that empties the bag instead of removing the
         // one entry.
         EXPECT_NE(w.wuJCache.NimblyFindPackageItem("other"), nullptr);
       },
       "reply", false},
      {"search: only the search price of the escort state", "HuBaoSearch", search,
       [&](NimblyHttpWrapper& w, std::string* got) {
         w.NimblyHuBaoSearch("them", [=](auto r) { *got = std::to_string(r->canRobVal); }, nullptr);
       },
       [&](NimblyHttpWrapper& w) {
         EXPECT_EQ(cache.resp->searchMoney, 250);
         // Both power values keep what the loop set, because the search reply has only a price to
         // give to the escort state.
         EXPECT_EQ(cache.resp->robPower, 7);
         EXPECT_EQ(cache.resp->maxRobPower, 8);
         EXPECT_EQ(cache.resp->items[0], slot1);
         EXPECT_EQ(slot1->status, 1);
         EXPECT_EQ(w.playerInfo->Level, 31);
       },
       "9", false},
      {"robbery end: player, escort state, isInited", "HuBaoBattleEnd", robbed,
       [&](NimblyHttpWrapper& w, std::string* got) {
         w.NimblyHuBaoBattleEnd("them", true, [=](auto r) { deliverPtr(got, r); }, nullptr);
       },
       [&](NimblyHttpWrapper& w) {
         EXPECT_EQ(cache.resp->robPower, 3);
         EXPECT_EQ(cache.resp->items[0], slot1);  // same count: copied in place
         EXPECT_EQ(slot1->status, 2);
         EXPECT_EQ(w.playerInfo->Level, 32);
       },
       "reply", true},
      {"robbery end without the escort state: the rest merged", "HuBaoBattleEnd", robbedBare,
       [&](NimblyHttpWrapper& w, std::string* got) {
         w.NimblyHuBaoBattleEnd("them", false, [=](auto r) { deliverPtr(got, r); }, nullptr);
       },
       [&](NimblyHttpWrapper& w) {
         // With no escort state in the reply the old power of 7 stays, while the player record
         // from the same reply is still merged.
         EXPECT_EQ(cache.resp->robPower, 7);
         EXPECT_EQ(w.playerInfo->Level, 33);
       },
       "reply", true},
      {"rob records: nothing merged, isInited set", "GetRobRecords", records,
       [&](NimblyHttpWrapper& w, std::string* got) {
         w.NimblyGetRobRecords(10, [=](auto r) { *got = std::to_string(r->robRecords.size()); }, nullptr);
       },
       [&](NimblyHttpWrapper&) { EXPECT_EQ(cache.resp->items.size(), 2u); }, "1", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Two commands appear twice in the table, and the wait expects a count of exactly 1. Without
    // the clearing, the second use of a command would never reach that count.
    game.ClearLog();
    // The cache is cleared before it is filled, so slots merged in the case before cannot remain.
    cache.ClearAtLogout();
    cache.resp->robPower = 7;
    cache.resp->maxRobPower = 8;
    slot1 = Slot(1, 1, Formation({"GuanYu"}), 5);
    slot2 = Slot(2, 0);
    cache.resp->items = {slot1, slot2};
    wrapper->playerInfo->Level = 5;
    // Lowered for every case, since the robbery end and the rob records raise it and the next case
    // may expect it to stay down.
    wrapper->isInited = false;
    // Both items are put back each time, because the reward case removes one of them.
    for (const char* id : {"money_hb", "other"}) {
      auto item = std::make_shared<NimblyPackageItemInfo>();
      item->itemId = id;
      item->count = 3;
      wrapper->wuJCache.NimblyUpdatePackageItem(item);
    }
    Reply(c.command, *c.reply);
    std::string got;
    c.call(*wrapper, &got);
    ASSERT_TRUE(Handled(c.command));
    // With no callback expected there is nothing to wait for, so a short extra time gives a
    // wrongly sent one the chance to arrive before the comparison.
    if (*c.delivered == '\0') StepForWallTime(std::chrono::milliseconds(50));
    EXPECT_EQ(got, c.delivered);
    c.check(*wrapper);
    EXPECT_EQ(wrapper->isInited, c.inited);
  }
  // Holds for the refused start as well: a refusal merges nothing, calls nobody and also shows
  // nothing to the player.
  EXPECT_TRUE(dialogs.empty());
}

// The load delivers the cached state, the object a later getter answers; a reply with another
// number of slots refills the cached list with copies.
TEST_F(EscortTowerRequests, LoadDeliversTheCachedStateAndRefillsSlotsOfAnotherCount) {
  // The pairs cover an empty cache, growing, shrinking, an equal count and an emptied list. Only
  // the equal count keeps the slot objects; with the others the list has to follow the reply's
  // size.
  const struct {
    size_t cached, replied;
  } cases[] = {{0, 2}, {3, 4}, {3, 1}, {2, 2}, {2, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cached) + " cached, " + std::to_string(c.replied) + " in the reply");
    game.ClearLog();
    // The state object is held across the load, because the callback and the getter must both give
    // back this same object and not the decoded reply.
    auto held = wrapper->huBaoCache.resp;
    held->items.clear();
    for (size_t i = 0; i < c.cached; ++i) held->items.push_back(Slot(static_cast<int32_t>(i), 0));
    // A copy of the pointers, since the list itself is rewritten by the load. It is the only way
    // to tell an update in place from a refill.
    const auto before = held->items;
    NimblyHuBaoResp reply;
    reply.searchMoney = 60;
    // Positions start at 10 and the status is 1, whereas the cached slots start at 0 with status
    // 0. With two slots on each side, positions 0 and 1 have to become 10 and 11.
    for (size_t i = 0; i < c.replied; ++i) reply.items.push_back(Slot(static_cast<int32_t>(i + 10), 1));
    Reply("LoadHuBaoResp", reply);
    std::shared_ptr<NimblyHuBaoResp> got;
    wrapper->NimblyLoadHuBao([&](auto r) { got = std::move(r); }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got, held);
    EXPECT_EQ(wrapper->NimblyGetHuBaoResp(), held);
    EXPECT_EQ(held->searchMoney, 60);
    ASSERT_EQ(held->items.size(), c.replied);
    for (size_t i = 0; i < c.replied; ++i) {
      EXPECT_EQ(held->items[i]->pos, static_cast<int32_t>(i + 10));
      EXPECT_EQ(held->items[i]->status, 1);
      if (c.cached == c.replied) { EXPECT_EQ(held->items[i], before[i]); }  // in place
    }
    ASSERT_EQ(SentCount("LoadHuBaoResp"), 1u);
    EXPECT_EQ(SentCommands()[0].Decode<NimblyHuBaoReq>()->playerId, "me-1");
  }
}

// A battle end first merges player, run state, floors and souls. If the inner result says the run
// is over, the list of generals is then emptied and the guards stand alive again. The reply is the
// same in both passes apart from that one flag, so the difference comes from the final step.
TEST_F(EscortTowerRequests, TowerBattleEndWithAndWithoutTheRunsEnd) {
  for (bool gameOver : {false, true}) {
    SCOPED_TRACE(gameOver ? "game over" : "run goes on");
    game.ClearLog();
    auto& tower = wrapper->tongTianCache;
    tower.ClearAtLogout();
    // One floor is cached and the reply brings two, so the merge must update floor 1 and add floor
    // 2.
    tower.floorItems = {Floor(1, false)};
    TongTianBattleEndRespEx reply;
    reply.resp = std::make_shared<NimblyTongTianBattleEndResp>();
    reply.resp->isGameOver = gameOver;
    reply.playerInfo = Player(40);
    reply.info = std::make_shared<NimblyTongTianInfo>();
    reply.info->currentFloor = 2;
    reply.info->wuJiangs = {RunGeneral("GuanYu", true), RunGeneral("ZhangFei", false)};
    // Both guards arrive dead. Finding them alive after a game over therefore shows that the reset
    // runs after the floors are merged; the other way round they would stay dead.
    reply.floors = {Floor(1, true), Floor(2, true)};
    auto soul = std::make_shared<FightSoulItem>();
    soul->id = 77;
    reply.fightSoulItems = {soul};
    Reply("TongTianBattleEnd", reply);
    wrapper->isInited = false;
    auto req = std::make_shared<NimblyTongTianBattleEndReq>();
    req->isWin = true;
    auto mine = std::make_shared<NimblyTongTianResultWuJiang>();
    mine->name = "GuanYu";
    mine->isDead = true;
    req->wuJiangs = {mine};
    std::shared_ptr<TongTianBattleEndRespEx> got;
    wrapper->NimblyTongTianBattleEnd(req, [&](auto r) { got = std::move(r); }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_TRUE(wrapper->isInited);
    EXPECT_EQ(wrapper->playerInfo->Level, 40);
    EXPECT_EQ(tower.info->currentFloor, 2);
    ASSERT_EQ(tower.floorItems.size(), 2u);
    EXPECT_NE(wrapper->fightSoulCache.NimblyfindFightSoul(77), nullptr);
    if (gameOver) {
      EXPECT_TRUE(tower.info->wuJiangs.empty());
      for (const auto& f : tower.floorItems) { EXPECT_FALSE(f->wuJiangs[0]->isDead); }
      // Once the list is empty nobody counts as dead, although the same reply had just reported
      // this general as fallen.
      EXPECT_FALSE(tower.info->isDead("GuanYu"));
    } else {
      EXPECT_EQ(tower.info->wuJiangs.size(), 2u);
      EXPECT_TRUE(tower.info->isDead("GuanYu"));
      for (const auto& f : tower.floorItems) { EXPECT_TRUE(f->wuJiangs[0]->isDead); }
    }
    // The caller's own results travel in the request. They are separate from the run list, which
    // is taken from the reply.
    auto sent = SentCommands()[0].Decode<NimblyTongTianBattleEndReq>();
    ASSERT_TRUE(sent && sent->wuJiangs.size() == 1u);
    EXPECT_TRUE(sent->isWin);
    EXPECT_EQ(sent->wuJiangs[0]->name, "GuanYu");
  }
}

// Replies without the records a step copies: the step is skipped and the rest merged.
TEST_F(EscortTowerRequests, TowerRepliesWithoutTheirRecordsSkipThoseSteps) {
  auto& tower = wrapper->tongTianCache;
  // Values that an ended run would wipe: a dead general and a dead guard. They must survive,
  // because a reply without an inner result must not be taken for a game over.
  tower.info->currentFloor = 6;
  tower.info->wuJiangs = {RunGeneral("GuanYu", true)};
  tower.floorItems = {Floor(1, true)};
  TongTianBattleEndRespEx bare;  // no inner result, state or floors
  bare.playerInfo = Player(41);
  Reply("TongTianBattleEnd", bare);
  bool done = false;
  wrapper->NimblyTongTianBattleEnd(std::make_shared<NimblyTongTianBattleEndReq>(), [&](auto) { done = true; },
                                   nullptr);
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(wrapper->playerInfo->Level, 41);
  EXPECT_EQ(tower.info->currentFloor, 6);
  EXPECT_TRUE(tower.info->isDead("GuanYu"));
  EXPECT_TRUE(tower.floorItems[0]->wuJiangs[0]->isDead);
  EXPECT_TRUE(wrapper->isInited);

  // The reset copies only the run state: the reply's player record is not read.
  NimblyTongTianResetResp reset;
  reset.success = true;
  reset.info = std::make_shared<NimblyTongTianInfo>();
  reset.info->todayCount = 4;
  reset.playerInfo = Player(99);
  Reply("ResetTongTian", reset);
  // Keeps the pointer to show that the reset copies into the held state, so anyone who fetched it
  // earlier sees the new count of 4.
  const auto info = tower.info;
  int resets = 0;
  wrapper->NimblyResetTongTian([&] { ++resets; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return resets == 1; }));
  EXPECT_EQ(tower.info, info);
  EXPECT_EQ(info->todayCount, 4);
  // The dead general from the battle part is gone, so after a reset everyone can fight again.
  EXPECT_TRUE(info->wuJiangs.empty());
  EXPECT_EQ(wrapper->playerInfo->Level, 41);

  // A caller's missing request record sends nothing and ends through onError.
  int errors = 0;
  // The refusal comes inside the call, which is why the errors are counted without stepping. The
  // success callbacks share the reset counter, and its staying at 1 proves that neither of them
  // ran.
  wrapper->NimblyTongTianBattleEnd(nullptr, [&](auto) { ++resets; }, [&] { ++errors; });
  wrapper->NimblyStartHuSong(nullptr, [&](bool) { ++resets; }, [&] { ++errors; });
  EXPECT_EQ(errors, 2);
  ExpectNothingSent();
  EXPECT_EQ(resets, 1);
}

// The sweep and the charge merge player, run state and souls; a network failure of either ends
// in the error alert at once, never the retry dialog, while the reward collection offers a retry.
TEST_F(EscortTowerRequests, SweepAndChargeAreNeverOfferedForRetry) {
  // The two replies fill different fields, so each check points to one operation: level 50 can
  // only come from the sweep, while floor 12 and soul 5 come from the charge. The charge has no
  // player record, and the level must survive it.
  NimblyTongTianSaoDangResp sweep;
  sweep.info = std::make_shared<NimblyTongTianInfo>();
  sweep.info->passed = true;
  sweep.playerInfo = Player(50);
  Reply("TongTianSaoDang", sweep);
  NimblyTongTianChongFengResp charge;
  charge.info = std::make_shared<NimblyTongTianInfo>();
  charge.info->currentFloor = 12;
  auto soul = std::make_shared<FightSoulItem>();
  soul->id = 5;
  charge.fightSoulItems = {soul};
  Reply("TongTianChongFeng", charge);
  int done = 0;
  wrapper->NimblyTongTianSaoDang([&](auto) { ++done; }, nullptr);
  wrapper->NimblyTongTianChongFeng([&](auto) { ++done; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return done == 2; }));
  EXPECT_EQ(wrapper->playerInfo->Level, 50);
  EXPECT_EQ(wrapper->tongTianCache.info->currentFloor, 12);
  EXPECT_NE(wrapper->fightSoulCache.NimblyfindFightSoul(5), nullptr);
  // The sweep was sent first, so it is the first entry in the log.
  EXPECT_EQ(SentCommands()[0].Decode<NimblyTongTianSaoDangReq>()->playerId, "me-1");

  // The reward row is there for contrast. The same fault that ends the first two in an alert
  // brings up the retry dialog for it, so the difference lies in the operations and not in the
  // fault.
  const struct {
    const char* command;
    std::function<void(std::function<void()>)> call;
    bool retry;
  } cases[] = {
      {"TongTianSaoDang", [&](auto err) { wrapper->NimblyTongTianSaoDang([](auto) {}, err); }, false},
      {"TongTianChongFeng", [&](auto err) { wrapper->NimblyTongTianChongFeng([](auto) {}, err); }, false},
      {"GetHuBaoReward", [&](auto err) { wrapper->NimblyGetHuBaoReward(1, [](auto) {}, err); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // Without this the wait would end at once on the previous row's dialog, and the counts below
    // would include it.
    dialogs.clear();
    Fault(c.command, PostFault::Http(500));
    int errors = 0;
    c.call([&] { ++errors; });
    ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
    EXPECT_EQ(RetryDialogs().size(), c.retry ? 1u : 0u);
    EXPECT_EQ(Alerts().size(), c.retry ? 0u : 1u);
    // Only the alert is confirmed, and the error callback must have run by then. The retry dialog
    // is left open, so nothing is claimed about the errors in that row.
    if (!c.retry) {
      Alerts()[0].onSure();
      EXPECT_EQ(errors, 1);
    }
  }
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(EscortTowerRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // The success callbacks accept any arguments because the signatures differ: the tower reset
  // passes none, the escort start a bool and the others a record. Each row's expected end has to
  // change together with the flags its operation sends with.
  ExpectFailuresEndByFlags({
      {"LoadHuBaoResp", End::RetryDialog, [](auto& w, auto e) { w.NimblyLoadHuBao([](auto&&...) {}, e); }},
      {"StartHuSong", End::RetryDialog,
       [](auto& w, auto e) {
         // Needs a real record even though the request is going to fail. A null one would end
         // through the error callback before anything was sent, and the network failure would
         // never happen.
         w.NimblyStartHuSong(
             std::make_shared<NimblyStartHuSongReq>(), [](auto&&...) {}, e);
       }},
      {"GetHuBaoReward", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetHuBaoReward(
             1, [](auto&&...) {}, e);
       }},
      {"HuBaoSearch", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyHuBaoSearch(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"HuBaoBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyHuBaoBattleEnd(
             "guanyu", false, [](auto&&...) {}, e);
       }},
      {"GetRobRecords", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetRobRecords(
             1, [](auto&&...) {}, e);
       }},
      {"ResetTongTian", End::RetryDialog, [](auto& w, auto e) { w.NimblyResetTongTian([](auto&&...) {}, e); }},
      {"TongTianBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyTongTianBattleEnd(
             std::make_shared<NimblyTongTianBattleEndReq>(), [](auto&&...) {}, e);
       }},
      {"TongTianSaoDang", End::Alert, [](auto& w, auto e) { w.NimblyTongTianSaoDang([](auto&&...) {}, e); }},
      {"TongTianChongFeng", End::Alert, [](auto& w, auto e) { w.NimblyTongTianChongFeng([](auto&&...) {}, e); }},
  });
}

}  // namespace
