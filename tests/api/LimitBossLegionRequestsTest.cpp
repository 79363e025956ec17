// The limited-boss, legion, book technique, dice board and buy-gift operations against the sample
// server: the limited-boss record kept as one instance, the legion tech merge adding a missing tech,
// operations that never call onError, the ten-research results, the empty lap-box request, the
// buy-gift check's merges and event as a table, the payment-cache answers, and replies without
// their record or with null nested records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "net/NimblyBigMillionaireCache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Component.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "records/AllRecords.h"
#include "records/ChallengeRequests.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;

// Turns a broadcast into a plain callable: MsgAction needs a component and one of its methods, and
// a lambda is neither. The payload is dropped, and an event that arrives before probe is set does
// nothing.
class EventProbe : public plat::Component {
 public:
  void OnEvent(const plat::Value&) {
    if (probe) probe();
  }
  std::function<void()> probe;
};

// Only Level is set, so it serves as the mark of a player merge: each test gives the reply a level
// the cached player does not have yet, then looks for it in wrapper->playerInfo.
std::shared_ptr<NimblyPlayerInfo> PlayerAt(int32_t level) {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->Level = level;
  return p;
}

// The count is the total the bag should report after the merge, not an amount to add: a reply with
// legion_book 7 against a bag of 9 leaves 7.
std::shared_ptr<NimblyPackageItemInfo> Item(const std::string& id, int32_t count) {
  auto p = std::make_shared<NimblyPackageItemInfo>();
  p->itemId = id;
  p->count = count;
  return p;
}

// The name is the key the tests use afterwards to look the general up in the cache.
std::shared_ptr<WuJiangBase> General(const std::string& name, int32_t fight) {
  auto g = std::make_shared<WuJiangBase>();
  g->name = name;
  g->fight = fight;
  g->isWuJiang = true;
  return g;
}

// The fixed exp of 77 lets a callback recognise this very record, while level and addVal change
// from case to case.
std::shared_ptr<NimblyLegionTech> Tech(const std::string& type, int32_t level, double addVal) {
  auto t = std::make_shared<NimblyLegionTech>();
  t->techType = type;
  t->level = level;
  t->addVal = addVal;
  t->exp = 77;
  return t;
}

// Adds one event recorder to the shared harness. Tests that do not call WatchPlayerInfoChanged
// have no subscription and leave events empty.
class LimitBossLegionRequests : public CatalogueTest {
 protected:
  // Counts event 134 and notes the player's level and bag size at each broadcast.
  std::vector<std::string> WatchPlayerInfoChanged() {
    // The subscription lasts for the rest of the test, so one call before the first operation
    // covers every later broadcast.
    auto* probe = plat::SceneObject::Create("probe")->AddComponent<EventProbe>();
    bus->Subscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction(probe, &EventProbe::OnEvent));
    // The text is built while the broadcast runs, so it shows what was already merged at that
    // moment. An event sent before its merges would record the old level and sizes, and the
    // comparison would fail.
    probe->probe = [this] {
      events.push_back("level " + std::to_string(wrapper->playerInfo->Level) + " bag " +
                       std::to_string(wrapper->wuJCache.packageItems.size()) + " generals " +
                       std::to_string(wrapper->wuJCache.wuJiangs.size()));
    };
    return events;
  }
  // Kept in the fixture because the probe's lambda writes here long after WatchPlayerInfoChanged
  // has returned. Entries stay in broadcast order, and a test with several cases must clear them
  // in between.
  std::vector<std::string> events;
};

// ---- limited-time boss ----

TEST_F(LimitBossLegionRequests, LimitBossStateIsOneInstanceCopiedIntoByLoadAndBattleEnd) {
  // Taken before any reply exists. The later pointer comparisons rest on it: if a load or battle
  // end swapped the record instead of copying into it, held would keep its old leaveCount and no
  // longer equal the getter's result.
  auto held = wrapper->NimblyGetLimitBossResp();
  ASSERT_NE(held, nullptr);
  NimblyLimitBossResp state;
  state.leaveCount = 300;
  Reply("LoadLimitBossResp", state);
  std::shared_ptr<NimblyLimitBossResp> got;
  wrapper->NimblyLoadLimitBossResp([&](auto r) { got = r; }, nullptr);
  // The answer arrives only while the harness steps, so the callback's captured locals must
  // outlive this wait. The ASSERT also ends the test on a timeout, before a null record could be
  // dereferenced.
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(got, held) << "the cached record, not the received one";
  EXPECT_EQ(wrapper->NimblyGetLimitBossResp(), got);
  EXPECT_EQ(held->leaveCount, 300);

  NimblyLimitBossBattleEndResp end;
  // The battle end carries the boss state as a nested record. Its 900 differs from the 300 just
  // loaded, so the copy into the held instance can be seen.
  end.limitBossResp = std::make_shared<NimblyLimitBossResp>();
  end.limitBossResp->leaveCount = 900;
  end.playerInfo = PlayerAt(41);
  end.infos = {General("ZhaoYun", 700)};
  end.packageItems = {Item("boss_box", 2)};
  end.totalHurt = 600;
  // The handler refers to end instead of copying it, so end has to stay alive and unchanged until
  // the reply has been sent.
  ReplyWith<NimblyLimitBossBattleEndReq>("LimitBossBattleEnd", [&](const NimblyLimitBossBattleEndReq& req) {
    EXPECT_EQ(req.hurt, 600);
    return Answer::Ok(end);
  });
  std::shared_ptr<NimblyLimitBossBattleEndResp> ended;
  // Set by hand so that a battle end resetting the flag would be noticed by the last check.
  wrapper->isInited = true;
  wrapper->NimblyLimitBossBattleEnd(600, [&](auto r) { ended = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return ended != nullptr; }));
  EXPECT_EQ(ended->totalHurt, 600);
  EXPECT_EQ(wrapper->NimblyGetLimitBossResp(), held);
  EXPECT_EQ(held->leaveCount, 900) << "a record obtained earlier shows the new values";
  EXPECT_EQ(wrapper->playerInfo->Level, 41);
  ASSERT_NE(wrapper->wuJCache.NimblyFindWuJiangInfo("ZhaoYun"), nullptr);
  EXPECT_EQ(wrapper->NimblyGetPackageItemNum("boss_box"), 2);
  EXPECT_TRUE(wrapper->isInited) << "nothing else of a battle end is touched";
}

TEST_F(LimitBossLegionRequests, LimitBossLoadOffersNoRetryAndReachesOnErrorAfterTheAlert) {
  Reply("LoadLimitBossResp", NimblyLimitBossResp());
  // The good reply above is registered, but the fault takes its place, so the operation sees a
  // network failure and not a refusal by the server.
  Fault("LoadLimitBossResp", PostFault::Drop());
  int finished = 0, errors = 0;
  wrapper->NimblyLoadLimitBossResp([&](auto) { ++finished; }, [&] { ++errors; });
  // The alert has to be waited for first: onError comes only after its button is pressed, so
  // waiting for errors here would never end.
  ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
  EXPECT_TRUE(RetryDialogs().empty());
  Alerts()[0].onSure();
  ASSERT_TRUE(StepUntil([&] { return errors == 1; }));
  EXPECT_EQ(finished, 0);
  // One send in total shows that the load was not quietly repeated behind the alert.
  EXPECT_EQ(SentCount("LoadLimitBossResp"), 1u);
}

TEST_F(LimitBossLegionRequests, LimitBossRankIsHandedOnAsItCame) {
  NimblySingleRankResp rank;
  // All twelve slots share one record, which is enough because only the length of the list is
  // checked.
  rank.players.resize(12, std::make_shared<NimblyRankPlayerInfo>());
  ReplyWith<NimblySingleRankReq>("GetLimitBossRank", [&](const NimblySingleRankReq& req) {
    EXPECT_EQ(req.count, 50);
    return Answer::Ok(rank);
  });
  std::shared_ptr<NimblySingleRankResp> got;
  wrapper->NimblyGetLimitBossRank(50, [&](auto r) { got = r; }, nullptr);
  // Fifty places were asked for and twelve came back. The callback must see twelve, neither padded
  // nor cut to the requested count.
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(got->players.size(), 12u);
}

// ---- legion ----

TEST_F(LimitBossLegionRequests, LegionResearchMergesTheTechAddingOneTheCacheLacks) {
  // Seeds attack at level 1, which makes the first case an update of a known tech. The other two
  // types are absent, so their cases go through the adding path.
  wrapper->wuJCache.NimblyupdateLegionTechInfo("attack", 1, 0.5);
  wrapper->wuJCache.NimblyUpdatePackageItems({Item("legion_book", 9)});
  struct Case {
    const char* name;
    bool ten;
    std::string type;
  };
  const std::vector<Case> cases = {{"once, a cached tech", false, "attack"},
                                   {"once, a tech the cache lacks", false, "defence"},
                                   {"ten times, a tech the cache lacks", true, "life"}};
  // Grows by one per case so that no expected value can be left over from the case before. Level 2
  // gives addVal 3.0, player 22 and 7 books; level 3 gives 4.5, 23 and 6; level 4 gives 6.0, 24
  // and 5.
  int32_t level = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The size and the lookup must both be read before the request, since the merge may add the
    // very tech they ask about.
    const size_t before = wrapper->wuJCache.NimblycheckLegionTechInfoList().size();
    const bool known = wrapper->wuJCache.NimblyfindLegionTechInfo(c.type) != nullptr;
    bool called = false;
    if (!c.ten) {
      NimblyLegionResearchResp reply;
      reply.tech = Tech(c.type, level, level * 1.5);
      reply.playerInfo = PlayerAt(level + 20);
      reply.packageItem = Item("legion_book", 9 - level);
      // The reply is captured by value because it goes out of scope at the end of this branch,
      // while the answer may be made only during the wait further down.
      ReplyWith<NimblyLegionResearchReq>("LegionResearch", [&, reply](const NimblyLegionResearchReq& req) {
        EXPECT_EQ(req.researchType, 3);
        EXPECT_EQ(req.techType, c.type);
        return Answer::Ok(reply);
      });
      // The flag turns true only if the delivered tech carries the marker exp, so a callback with
      // a different record ends in a timeout.
      wrapper->NimblyLegionResearch(3, c.type, [&](auto r) { called = r->tech->exp == 77; }, nullptr);
    } else {
      NimblyListLegionResearchResp reply;
      reply.tech = Tech(c.type, level, level * 1.5);
      reply.playerInfo = PlayerAt(level + 20);
      reply.packageItem = Item("legion_book", 9 - level);
      // Two results for ten researches: the callback must get the list as the server sent it,
      // whatever count was requested.
      reply.results.resize(2, std::make_shared<NimblyLegionResearchResult>());
      ReplyWith<NimblyLegionResearchtenReq>("LegionResearchten", [&, reply](const NimblyLegionResearchtenReq& req) {
        EXPECT_EQ(req.techcount, 10);
        // The single-research request travels nested inside the ten-fold one. The pointer is
        // tested first so that a missing nested request fails the check instead of crashing it.
        EXPECT_TRUE(req.req && req.req->researchType == 4 && req.req->techType == c.type);
        return Answer::Ok(reply);
      });
      wrapper->NimblyLegionResearchten(4, c.type, 10, [&](auto r) { called = r->results.size() == 2; }, nullptr);
    }
    ASSERT_TRUE(StepUntil([&] { return called; }));
    auto tech = wrapper->wuJCache.NimblyfindLegionTechInfo(c.type);
    ASSERT_NE(tech, nullptr);
    EXPECT_EQ(tech->level, level);
    EXPECT_DOUBLE_EQ(tech->addVal, level * 1.5);
    // A known tech must be overwritten in place. Attack leaves the size as it was, while defence
    // and life each raise it by one; a merge that always appended would fail the first case.
    EXPECT_EQ(wrapper->wuJCache.NimblycheckLegionTechInfoList().size(), before + (known ? 0 : 1));
    EXPECT_EQ(wrapper->playerInfo->Level, level + 20);
    EXPECT_EQ(wrapper->NimblyGetPackageItemNum("legion_book"), 9 - level);
    ++level;
  }
}

// The legion boss's battle end is the exception: its result window drops its opening through
// onError, so that a refusal does not hold the window stack.
TEST_F(LimitBossLegionRequests, LegionAndBookOperationsNeverCallOnError) {
  for (const char* cmd : {"LegionBossBattleEnd", "LegionResearch", "LegionResearchten", "BookTechResearch",
                          "BookTechIntensify", "BookTechResearchTen"}) {
    game.Replace(cmd, [](const Command&) { return Answer::Raw(plat::Bytes()); });
    // Every command is refused with the same code, so any difference in the counters comes from
    // the operation and not from the kind of failure.
    Fault(cmd, PostFault::Code(930));
  }
  int errors = 0, finished = 0, bossEndErrors = 0;
  auto onError = [&] { ++errors; };
  // Has a counter of its own because its onError is expected once. Sharing the counter would hide
  // which operation called back.
  wrapper->NimblyLegionBossBattleEnd(1, "boss", 5, [&](auto) { ++finished; }, [&] { ++bossEndErrors; });
  wrapper->NimblyLegionResearch(1, "attack", [&](auto) { ++finished; }, onError);
  wrapper->NimblyLegionResearchten(1, "attack", 3, [&](auto) { ++finished; }, onError);
  wrapper->NimblyBookTechResearch("ZhaoYun", "bow", 1, [&](auto) { ++finished; }, onError);
  // This operation sends BookTechIntensify, which is why that command stands in the list above.
  wrapper->NimblyBookBreakUp("ZhaoYun", "bow", 2, [&](auto) { ++finished; }, onError);
  wrapper->NimblyBookTechResearchTen("ZhaoYun", "bow", 1, 10, [&](auto) { ++finished; }, onError);
  // The alerts come up one after another, and Alerts() keeps those already confirmed. Confirming
  // the newest lets the next appear, so the count climbs from 1 to 6, one for each operation.
  for (size_t shown = 1; shown <= 6; ++shown) {
    ASSERT_TRUE(StepUntil([&] { return Alerts().size() == shown; })) << shown;
    Alerts().back().onSure();
  }
  // Calls that must not happen cannot be waited for. Without this pause the zero check could pass
  // simply because a late onError had not run yet.
  StepForWallTime(std::chrono::milliseconds(100));
  EXPECT_EQ(errors, 0) << "a failure is only shown in the alert";
  EXPECT_EQ(bossEndErrors, 1);
  EXPECT_EQ(finished, 0);
}

TEST_F(LimitBossLegionRequests, LegionBossBattleEndSendsItsFieldsAndCopiesThePlayer) {
  NimblyLegionBossBattleEndResp reply;
  reply.playerInfo = PlayerAt(33);
  // Too large for 32 bits on purpose: cut to its low 32 bits, 1234567890123 would become
  // 1912276171, so a narrowing anywhere in the request or the reply changes the number.
  reply.totalHurt = 1234567890123;
  ReplyWith<NimblyLegionBossBattleEndReq>("LegionBossBattleEnd", [&](const NimblyLegionBossBattleEndReq& req) {
    EXPECT_EQ(req.legionId, 7);
    EXPECT_EQ(req.bossId, "boss_3");
    EXPECT_EQ(req.hurt, 1234567890123) << "the damage keeps its 64 bits";
    return Answer::Ok(reply);
  });
  std::shared_ptr<NimblyLegionBossBattleEndResp> got;
  wrapper->NimblyLegionBossBattleEnd(7, "boss_3", 1234567890123, [&](auto r) { got = r; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(got->totalHurt, 1234567890123);
  EXPECT_EQ(wrapper->playerInfo->Level, 33);
}

// ---- book techniques ----

TEST_F(LimitBossLegionRequests, BookTechniquesMergeTheGeneralAndTheTenResearchesDeliverTheirResults) {
  // A detail record, not the short one General builds. It is merged into the list that
  // NimblyFindWuJiangDetail searches, and currentExp 44 shows that it arrived.
  auto detail = std::make_shared<NimblyWuJiang>();
  detail->name = "ZhaoYun";
  detail->currentExp = 44;
  // The empty list is its own case: the callback must still run and the merges must still happen
  // when no research gave a result.
  for (size_t n : {size_t(3), size_t(0)}) {
    SCOPED_TRACE(n);
    NimblyBookTechResearchTenResp reply;
    reply.wuJiang = detail;
    reply.playerInfo = PlayerAt(50);
    reply.packageItems = {Item("book_exp", 4)};
    for (size_t i = 0; i < n; ++i) {
      auto r = std::make_shared<NimblyBookTechResearchResult>();
      // Gives 10, 20 and 30, so checking the third entry for 30 also shows that the order was
      // kept.
      r->addExp = static_cast<int32_t>(10 * (i + 1));
      reply.results.push_back(r);
    }
    ReplyWith<NimblyBookTechResearchTenReq>("BookTechResearchTen", [&, reply](const NimblyBookTechResearchTenReq& req) {
      EXPECT_EQ(req.count, 10);
      EXPECT_TRUE(req.req && req.req->reserarchType == 2 && req.req->techType == "bow" &&
                  req.req->wuJiangName == "ZhaoYun");
      return Answer::Ok(reply);
    });
    bool called = false;
    std::vector<std::shared_ptr<NimblyBookTechResearchResult>> results;
    // The callback receives the bare list of results and not the whole response. Since that list
    // may be empty, a separate flag has to tell that the callback ran.
    wrapper->NimblyBookTechResearchTen("ZhaoYun", "bow", 2, 10, [&](auto r) { results = r, called = true; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return called; }));
    ASSERT_EQ(results.size(), n);
    // Guards the index, because the second pass has no third entry.
    if (n) { EXPECT_EQ(results[2]->addExp, 30); }
    ASSERT_NE(wrapper->wuJCache.NimblyFindWuJiangDetail("ZhaoYun"), nullptr);
    EXPECT_EQ(wrapper->wuJCache.NimblyFindWuJiangDetail("ZhaoYun")->currentExp, 44);
    EXPECT_EQ(wrapper->NimblyGetPackageItemNum("book_exp"), 4);
  }

  NimblyBookTechIntensifyResp broke;
  // The wait below polls this value, so it must be true in the reply; the callback would otherwise
  // go unnoticed.
  broke.status = true;
  // Lower than the 4 left by the loop above, so the final count can come only from this reply.
  broke.packageItems = {Item("book_exp", 1)};
  ReplyWith<NimblyBookTechIntensifyRes>("BookTechIntensify", [&](const NimblyBookTechIntensifyRes& req) {
    EXPECT_EQ(req.level, 5);
    EXPECT_EQ(req.bookType, "bow");
    EXPECT_EQ(req.wujiangName, "ZhaoYun");
    return Answer::Ok(broke);
  });
  bool status = false;
  wrapper->NimblyBookBreakUp("ZhaoYun", "bow", 5, [&](auto r) { status = r->status; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return status; }));
  EXPECT_EQ(wrapper->NimblyGetPackageItemNum("book_exp"), 1);
}

// ---- dice board ----

TEST_F(LimitBossLegionRequests, DiceLapBoxSendsAnEmptyAcceptAndCopiesTheBoxIntoTheBoard) {
  NimblyDiceResp board;
  board.lapRewardItem = std::make_shared<NimblyBoxRewardItem>();
  board.lapRewardItem->status = 1;
  board.pos = 4;
  Reply("InitDice", board);
  std::shared_ptr<NimblyDiceResp> init;
  wrapper->NimblyInitBigMillionaire([&](auto r) { init = r; });
  ASSERT_TRUE(StepUntil([&] { return init != nullptr; }));
  EXPECT_EQ(wrapper->bigMillionaireCache.resp->pos, 4);
  // Holds the lap box the cache got from InitDice. The later comparison with this pointer shows
  // that the reward is copied into the existing record, so whoever already holds the box sees
  // status go from 1 to 2.
  auto lap = wrapper->bigMillionaireCache.resp->lapRewardItem;
  ASSERT_NE(lap, nullptr);

  NimblyRewardDiceResp reward;
  reward.item = std::make_shared<NimblyBoxRewardItem>();
  reward.item->status = 2;
  reward.item->needCount = 3;
  reward.playerInfo = PlayerAt(60);
  reward.infos = {General("MaChao", 800)};
  reward.packageItems = {Item("dice_gem", 5)};
  Reply("RewardDiceLap", reward);
  std::shared_ptr<NimblyRewardDiceResp> got;
  wrapper->NimblyBoxRewardBigMillionaire(3, [&](auto r) { got = r; });
  ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
  // Must be read before anything else is sent, since back() is simply the latest command.
  const auto sent = SentCommands().back();
  EXPECT_EQ(sent.command, "RewardDiceLap");
  auto accept = sent.Decode<ServerAccept>();
  ASSERT_NE(accept, nullptr);
  EXPECT_TRUE(accept->accStr.empty()) << "the chosen box is not part of the request";
  EXPECT_EQ(wrapper->bigMillionaireCache.resp->lapRewardItem, lap);
  EXPECT_EQ(lap->status, 2);
  EXPECT_EQ(lap->needCount, 3);
  EXPECT_EQ(wrapper->playerInfo->Level, 60);
  EXPECT_NE(wrapper->wuJCache.NimblyFindWuJiangInfo("MaChao"), nullptr);
  EXPECT_EQ(wrapper->NimblyGetPackageItemNum("dice_gem"), 5);
}

TEST_F(LimitBossLegionRequests, DiceThrowsMergeThePlayerButNotTheBoard) {
  // Differs from the 9 in the replies. The board position in the cache has to stay at 2, while the
  // callback gets the thrown board and can apply it itself.
  wrapper->bigMillionaireCache.resp->pos = 2;
  for (bool ten : {false, true}) {
    SCOPED_TRACE(ten);
    NimblyStartDiceResp thrown;
    thrown.resp = std::make_shared<NimblyDiceResp>();
    thrown.resp->pos = 9;
    // A different level per pass, so the ten-fold throw cannot pass on the level the single throw
    // left behind.
    thrown.playerInfo = PlayerAt(ten ? 71 : 70);
    Reply(ten ? "StartTenDices" : "StartDice", thrown);
    std::shared_ptr<NimblyStartDiceResp> got;
    if (ten)
      wrapper->NimblyStartThrowTenBigMillionaire([&](auto r) { got = r; });
    else
      wrapper->NimblystartThrowBigMillionaire([&](auto r) { got = r; });
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(got->resp->pos, 9);
    EXPECT_EQ(wrapper->bigMillionaireCache.resp->pos, 2);
    EXPECT_EQ(wrapper->playerInfo->Level, ten ? 71 : 70);
  }
}

// ---- buy gift ----

TEST_F(LimitBossLegionRequests, BuyGiftCheckMergesAndBroadcastsOnlyForADeliveredGift) {
  WatchPlayerInfoChanged();
  wrapper->playerInfo->playerId = "p-1001";
  struct Case {
    const char* name;
    bool hasRewardItem;
    bool hasShowItem;
    bool withGift;
    // What the recorder should hold once the callback has run; an empty list means that no
    // broadcast is allowed.
    std::vector<std::string> events;
    int32_t level;
  };
  // The order matters, because the cases share one cache. The first supplies a full gift but not
  // the delivery flag, so level 1 must survive. The third brings no gift record, and its event
  // still reads level 52, bag 1 and generals 1 because the second case left them there.
  const std::vector<Case> cases = {
      {"nothing delivered: only the flag", false, true, true, {}, 1},
      {"delivered: the three merges, then one event", true, false, true, {"level 52 bag 1 generals 1"}, 52},
      {"delivered without its record: the event, nothing merged", true, true, false, {"level 52 bag 1 generals 1"}, 52},
  };
  wrapper->playerInfo->Level = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    NimblyCheckBuyGiftResp reply;
    reply.hasRewardItem = c.hasRewardItem;
    reply.hasShowItem = c.hasShowItem;
    if (c.withGift) {
      reply.buyGiftResp = std::make_shared<NimblyBuyGiftResp>();
      reply.buyGiftResp->playerInfo = PlayerAt(52);
      // Repeats the cached id, so that the next case still sends p-1001 even when the merge copies
      // the id as well.
      reply.buyGiftResp->playerInfo->playerId = "p-1001";
      reply.buyGiftResp->wuJiangs = {General("GuanYu", 900)};
      reply.buyGiftResp->items = {Item("gift_box", 1)};
    }
    ReplyWith<ServerAccept>("checkBuyGift", [&, reply](const ServerAccept& req) {
      EXPECT_EQ(req.accStr, "p-1001");
      return Answer::Ok(reply);
    });
    // Starts from the opposite of the expected value, so the check passes only if the operation
    // really wrote the flag.
    wrapper->showBuyGift = !c.hasShowItem;
    std::shared_ptr<NimblyCheckBuyGiftResp> got;
    std::vector<std::string> atCallback;
    // Copies the events seen so far at the moment of the callback. A broadcast sent after the
    // callback would be missing from this copy.
    wrapper->NimblycheckBuyGift([&](auto r) { got = r, atCallback = events; });
    ASSERT_TRUE(StepUntil([&] { return got != nullptr; }));
    EXPECT_EQ(atCallback, c.events) << "the event comes before the callback";
    EXPECT_EQ(events, c.events);
    EXPECT_EQ(wrapper->NimblyShowBuyGift(), c.hasShowItem);
    EXPECT_EQ(wrapper->playerInfo->Level, c.level);
  }
}

TEST_F(LimitBossLegionRequests, FailedBuyGiftCheckKeepsTheFlagAndDoBuyGiftCallsBackWithoutArgument) {
  // Starts at true so that a failed check clearing the flag would show up at the end.
  wrapper->showBuyGift = true;
  NimblyCheckBuyGiftResp reply;
  Reply("checkBuyGift", reply);
  Fault("checkBuyGift", PostFault::Code(930));
  int finished = 0;
  // This operation takes no error callback, so the alert is the only sign of failure the test can
  // wait for.
  wrapper->NimblycheckBuyGift([&](auto) { ++finished; });
  ASSERT_TRUE(StepUntil([&] { return !Alerts().empty(); }));
  Alerts()[0].onSure();
  StepForWallTime(std::chrono::milliseconds(100));
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(wrapper->NimblyShowBuyGift());

  wrapper->playerInfo->playerId = "p-7";
  ReplyWith<ServerAccept>("DoBuyGift", [&](const ServerAccept& req) {
    EXPECT_EQ(req.accStr, "p-7");
    return Answer::Ok(ServerAccept());
  });
  // The success callback has no parameter, so a flag is all the test can observe.
  bool bought = false;
  wrapper->NimblydoBuyGift([&] { bought = true; });
  ASSERT_TRUE(StepUntil([&] { return bought; }));
}

// ---- answers from the payment cache ----

TEST_F(LimitBossLegionRequests, PaymentCacheAnswersAreNullUntilSetAndAfterALogout) {
  // Runs all four queries and expects either four null or four non-null records. There is no
  // stepping between the calls and the count, so an answer put off to a later frame would fail it.
  auto expectAll = [&](bool set) {
    int calls = 0;
    wrapper->NimblyInitDayPayLittle([&](auto r) {
      EXPECT_EQ(r != nullptr, set);
      ++calls;
    });
    wrapper->NimblyInitHuntHorseResp([&](auto r) {
      EXPECT_EQ(r != nullptr, set);
      ++calls;
    });
    wrapper->NimblyInitHuntSoulResp([&](auto r) {
      EXPECT_EQ(r != nullptr, set);
      ++calls;
    });
    wrapper->NimblyInitLeiJiLoginGift([&](auto r) {
      EXPECT_EQ(r != nullptr, set);
      ++calls;
    });
    EXPECT_EQ(calls, 4) << "every answer comes inside the call";
  };
  expectAll(false);
  // The records are placed straight into the cache, so the queries are tested without any request
  // that would normally fill them.
  wrapper->payCache.dayPayLittleResp = std::make_shared<NimblyDayPayLittleResp>();
  wrapper->payCache.huntHorseInitResp = std::make_shared<NimblyHuntHorseInitResp>();
  wrapper->payCache.huntSoulInitResp = std::make_shared<NimblyHuntSoulInitResp>();
  wrapper->payCache.leiJiLoginGiftResp = std::make_shared<NimblyLeiJiLoginGiftResp>();
  std::shared_ptr<NimblyHuntSoulInitResp> soul;
  wrapper->NimblyInitHuntSoulResp([&](auto r) { soul = r; });
  EXPECT_EQ(soul, wrapper->payCache.huntSoulInitResp) << "the cached record itself";
  expectAll(true);
  // Drops the four cached records, after which the queries must answer null again and not hand out
  // those of the former session.
  wrapper->NimblyClear();
  expectAll(false);
  // Covers the whole test: even a query whose record is missing answers null instead of asking the
  // server.
  ExpectNothingSent();
}

// ---- replies without their record, null nested records ----

TEST_F(LimitBossLegionRequests, RepliesWithoutTheirRecordOrWithNullNestedRecordsChangeNothing) {
  // Must exist before the requests, since the first half is measured by the lines it captures.
  plat::LogCapture log;
  const auto limitBoss = wrapper->NimblyGetLimitBossResp();
  // These three values are planted so that a merge from an absent or empty record would visibly
  // overwrite them.
  limitBoss->leaveCount = 5;
  wrapper->playerInfo->Level = 9;
  wrapper->showBuyGift = true;
  for (const char* cmd : {"LoadLimitBossResp", "LimitBossBattleEnd", "LegionResearch", "RewardDiceLap", "checkBuyGift"})
    game.Replace(cmd, [](const Command&) { return Answer::NoRecord(); });
  int finished = 0;
  wrapper->NimblyLoadLimitBossResp([&](auto) { ++finished; }, nullptr);
  wrapper->NimblyLimitBossBattleEnd(1, [&](auto) { ++finished; }, nullptr);
  wrapper->NimblyLegionResearch(1, "attack", [&](auto) { ++finished; }, nullptr);
  wrapper->NimblyBoxRewardBigMillionaire(1, [&](auto) { ++finished; });
  wrapper->NimblycheckBuyGift([&](auto) { ++finished; });
  // No callback runs for these replies, so the log is the only thing to wait on: five operations,
  // one line each.
  ASSERT_TRUE(StepUntil([&] { return log.Count("without its record") == 5; }));
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(limitBoss->leaveCount, 5);
  EXPECT_TRUE(wrapper->NimblyShowBuyGift());

  // Every nested record null: the merges skip, the callbacks still run.
  for (const char* cmd : {"LimitBossBattleEnd", "LegionResearch", "LegionResearchten", "BookTechResearchTen",
                          "RewardDiceLap", "StartDice"})
    game.Replace(cmd, [](const Command&) { return Answer::Raw(plat::Bytes()); });
  // Taken after the first half, so it also serves as the baseline for the two legion operations
  // that answer with a null tech.
  const size_t techs = wrapper->wuJCache.NimblycheckLegionTechInfoList().size();
  wrapper->NimblyLimitBossBattleEnd(1, [&](auto) { ++finished; }, nullptr);
  wrapper->NimblyLegionResearch(1, "attack", [&](auto) { ++finished; }, nullptr);
  wrapper->NimblyLegionResearchten(1, "attack", 2, [&](auto) { ++finished; }, nullptr);
  // Adds one only for an empty list, so a missing list must arrive as an empty one for the total
  // to reach six.
  wrapper->NimblyBookTechResearchTen("X", "bow", 1, 2, [&](auto r) { finished += r.empty(); }, nullptr);
  wrapper->NimblyBoxRewardBigMillionaire(1, [&](auto) { ++finished; });
  wrapper->NimblystartThrowBigMillionaire([&](auto) { ++finished; });
  // finished is still 0 from the first half, so six means that each of the six operations called
  // back once.
  ASSERT_TRUE(StepUntil([&] { return finished == 6; })) << finished;
  EXPECT_EQ(limitBoss->leaveCount, 5);
  EXPECT_EQ(wrapper->NimblyGetLimitBossResp(), limitBoss);
  EXPECT_EQ(wrapper->playerInfo->Level, 9);
  EXPECT_EQ(wrapper->wuJCache.NimblycheckLegionTechInfoList().size(), techs);
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(LimitBossLegionRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // A row holds the command, the expected ending and a call that receives the wrapper and an
  // onError. Rows closing with false are those whose operation has no error callback or, as tested
  // earlier, never calls it. The limited-boss load is the only one ending in the alert; the rest
  // offer a retry.
  ExpectFailuresEndByFlags({
      {"LoadLimitBossResp", End::Alert, [](auto& w, auto e) { w.NimblyLoadLimitBossResp([](auto&&...) {}, e); }},
      {"LimitBossBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         // The empty callback takes any arguments, so the same form fits operations that deliver a
         // record, a list or nothing at all.
         w.NimblyLimitBossBattleEnd(
             1, [](auto&&...) {}, e);
       }},
      {"GetLimitBossRank", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetLimitBossRank(
             1, [](auto&&...) {}, e);
       }},
      {"LegionBossBattleEnd", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyLegionBossBattleEnd(
             1, "guanyu", int64_t{1}, [](auto&&...) {}, e);
       }},
      {"LegionResearch", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyLegionResearch(
             1, "guanyu", [](auto&&...) {}, e);
       },
       false},
      {"LegionResearchten", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyLegionResearchten(
             1, "guanyu", 1, [](auto&&...) {}, e);
       },
       false},
      {"BookTechResearch", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyBookTechResearch(
             "guanyu", "guanyu", 1, [](auto&&...) {}, e);
       },
       false},
      {"BookTechIntensify", End::RetryDialog,
       [](auto& w, auto e) {
         // The row is keyed by the command that goes over the wire, which differs from the name of
         // the operation.
         w.NimblyBookBreakUp(
             "guanyu", "guanyu", 1, [](auto&&...) {}, e);
       },
       false},
      {"BookTechResearchTen", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyBookTechResearchTen(
             "guanyu", "guanyu", 1, 1, [](auto&&...) {}, e);
       },
       false},
      {"InitDice", End::RetryDialog, [](auto& w, auto) { w.NimblyInitBigMillionaire([](auto&&...) {}); }, false},
      {"RewardDiceLap", End::RetryDialog, [](auto& w, auto) { w.NimblyBoxRewardBigMillionaire(1, [](auto&&...) {}); },
       false},
      {"StartDice", End::RetryDialog, [](auto& w, auto) { w.NimblystartThrowBigMillionaire([](auto&&...) {}); }, false},
      {"StartTenDices", End::RetryDialog, [](auto& w, auto) { w.NimblyStartThrowTenBigMillionaire([](auto&&...) {}); },
       false},
      {"checkBuyGift", End::RetryDialog, [](auto& w, auto) { w.NimblycheckBuyGift([](auto&&...) {}); }, false},
      {"DoBuyGift", End::RetryDialog, [](auto& w, auto) { w.NimblydoBuyGift([](auto&&...) {}); }, false},
  });
}

}  // namespace
