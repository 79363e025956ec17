// The hint queries as a table of cache states and answers, over the sample player's main sync;
// then the look-ups and the draws.
#include <gtest/gtest.h>

#include <functional>

#include "MainSyncContent.h"
#include "SyncFixture.h"
#include "net/NimblyExploreCache.h"
#include "net/NimblyHuBaoCache.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyTaskCache.h"
#include "net/NimblyTongTianCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyWuJiangCache.h"
#include "support/EngineFixture.h"

namespace {

// Gives each test a wrapper filled from the sample main sync, with no server involved. Tests then
// overwrite cached fields directly and call the queries, so an expectation rests on the sample's
// data plus whatever the test changed.
class HintTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    // The base set-up comes first because Reset() creates a scene object and may step the engine;
    // tear-down runs in the opposite order.
    EngineTest::SetUp();
    Reset();
  }
  void TearDown() override {
    NimblyHttpWrapper::ResetInstance();
    EngineTest::TearDown();
  }
  // A fresh holder with the sample player's state.
  void Reset() {
    // The pointer is null on the first call, made from SetUp. Later calls destroy the old object,
    // clear the singleton and let a frame pass before a new wrapper is created, so two holders do
    // not overlap.
    if (w) {
      plat::Destroy(w->sceneObject());
      NimblyHttpWrapper::ResetInstance();
      Step();
    }
    w = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    w->NimblyOnMainSync(sample::BuildMainSync(), nullptr);
  }
  // Builds a general with just the three fields that the fight sums depend on; the remaining ones
  // keep their defaults.
  static std::shared_ptr<WuJiangBase> General(const std::string& name, bool owned, int32_t fight) {
    auto g = std::make_shared<WuJiangBase>();
    g->name = name;
    g->isWuJiang = owned;
    g->fight = fight;
    return g;
  }
  NimblyHttpWrapper* w = nullptr;
};

// One row of the table: `state` changes the fresh wrapper and `query` asks it one question. The
// query gets a const reference, so it can go through const methods only.
struct HintCase {
  const char* what;
  std::function<void(NimblyHttpWrapper&)> state;
  std::function<bool(const NimblyHttpWrapper&)> query;
  bool want;
};

// The small factories below each return a state function for the table. They capture by value
// because the returned function runs long after the factory's own parameters are gone.
TEST_F(HintTest, TheQueriesAnswerFromTheCachedState) {
  using W = NimblyHttpWrapper;
  // Replaces the mail list with a single mail and fixes the player's level at 30. A level
  // condition of 30 is therefore just met and one of 31 just missed, whatever level the sample
  // player has.
  auto mail = [](int32_t status, int32_t condType, int32_t condValue) {
    return [=](W& w) {
      auto m = std::make_shared<NimblyPlayerMailDetail>();
      m->status = status;
      m->condType = condType;
      m->condValue = condValue;
      w.mailCache.mailInfo->mails = {m};
      w.playerInfo->Level = 30;
    };
  };
  // Replaces the task list with one task whose progress is complete, 3 of 3, so the answer turns
  // on the unlocking condition alone. The cases tell chapter tasks, biography tasks and other
  // tasks apart by id and expect a different condition for each.
  auto task = [](const std::string& id, int32_t chapter, std::string type, std::string param) {
    return [=](W& w) {
      auto t = std::make_shared<NimblyTaskContent>();
      t->taskId = id;
      t->curTime = 3;
      t->totalTime = 3;
      w.taskCache.taskContents = {t};
      w.pveCache.currentDaGuanIndex = chapter;
      // Stands in for the task table: the column "param1Type" gives the type, other columns give
      // the parameter, and a foreign id gives an empty text. One chapter case passes " 1 " and "5
      // " and still expects a hint, so blanks around the cell values have to be tolerated.
      w.dailyTaskCell = [=](const std::string& taskId, const std::string& column) {
        if (taskId != id) return std::string();
        return column == "param1Type" ? type : param;
      };
    };
  };
  // One therion with its feeding count and a bag holding a single kind of item. The cases use
  // status 1 for an active therion, where the feeding count decides (74 gives a hint, 75 does
  // not), and status 0 for a sleeping one, where the material decides.
  auto therion = [](int32_t status, int32_t feedNum, int32_t inBag, std::string trigger = "") {
    return [=](W& w) {
      auto boss = std::make_shared<NimblyTherionBossSimple>();
      boss->status = status;
      boss->activeTip = std::make_shared<NimblyTherionBossActiveTips>();
      boss->activeTip->trigger = trigger;
      boss->activeTip->activeMat = std::make_shared<NimblyUseMaterial>();
      boss->activeTip->activeMat->name = "item_therion_egg";
      // Three eggs are needed, so a bag with 3 gives the hint and one with 2 does not. A non-empty
      // trigger suppresses it even with 99 eggs.
      boss->activeTip->activeMat->needCount = 3;
      w.therionBossHintInfo->simpleInfo = {boss};
      w.therionBossHintInfo->feedNum = feedNum;
      auto item = std::make_shared<NimblyPackageItemInfo>();
      item->itemId = "item_therion_egg";
      item->count = inBag;
      // The whole bag is replaced, so eggs the sample player might own cannot add to the count.
      w.wuJCache.packageItems = {item};
    };
  };
  // Sets the gold and silver draws together so that one can be tested while the other is ruled
  // out. The cases use -1 for a time already passed and 100 for one still ahead. A passed silver
  // time gives no hint when the count of free draws is 0.
  auto lookFor = [](bool isFree, int64_t next, bool silverFree, int64_t silverNext, int32_t silverCount) {
    return [=](W& w) {
      w.lookForInit->isFree = isFree;
      w.lookForInit->nextFreeTime = next;
      w.lookForInit->isSilverFree = silverFree;
      w.lookForInit->nextSilverFreeTime = silverNext;
      w.lookForInit->silverFreeCount = silverCount;
    };
  };
  // Sets the opening window of the secret store. The cases take 0 to 1 as open and 0 to 0 as
  // closed, so a window without length does not count.
  auto secret = [](int64_t start, int64_t end) {
    return [=](W& w) {
      w.secretStoreStartTime = start;
      w.secretStoreEndTime = end;
    };
  };
  // Makes one fund per pair, with a single level row each. Status 1 is claimable and status 2 is
  // not; for a fund that was not bought the hint shows regardless of its row.
  auto funds = [](std::vector<std::pair<bool, int32_t>> boughtAndStatus) {
    return [=](W& w) {
      // The sample's funds are dropped first. Without this, the case with an empty list would be
      // testing them instead of having no fund at all.
      w.payCache.growthFundResps.clear();
      for (auto [bought, status] : boughtAndStatus) {
        auto f = std::make_shared<NimblyGrowthFundResp>();
        f->isBought = bought;
        auto row = std::make_shared<NimblyGrowthFundLevelItem>();
        row->level = 10;
        row->status = status;
        f->levelItems.push_back(row);
        w.payCache.growthFundResps.push_back(f);
      }
    };
  };
  auto none = [](W&) {};
  auto onlyPve = [](W& w) {
    // With one flag set among sixteen, a query that read the wrong index would return false. That
    // is how the two difficulty cases show which flag they look at.
    w.weekActivities.assign(16, false);
    w.weekActivities[NimblyEWeekActivities::PVE] = true;
  };

  // Rows that use `none` rest entirely on the sample main sync, so a change to that data can flip
  // their answers. Most other rows come in pairs around a boundary: together they show on which
  // side of the limit the hint appears.
  const HintCase cases[] = {
      {"five week flags: no Snowman", [](W& w) { w.weekActivities = {true, true, true, true, true}; },
       [](const W& w) { return w.NimblyShowSnowman(); }, false},
      {"the sample's Roulette flag", none, [](const W& w) { return w.NimblyShowRouletteActivity(); }, true},
      {"difficulty 3 reads PVE", onlyPve, [](const W& w) { return w.NimblyShowPVEActivity(3); }, true},
      {"difficulty 1 reads PVE_Hard", onlyPve, [](const W& w) { return w.NimblyShowPVEActivity(1); }, false},
      {"new flag of LimitWuJiang", none, [](const W& w) { return w.NimblyIsNewActivity(1); }, true},
      {"new flag beyond the list", none, [](const W& w) { return w.NimblyIsNewActivity(40); }, false},
      {"read mail, level condition met", mail(1, 1, 30), [](const W& w) { return w.NimblyHasMail(); }, true},
      {"level condition not met", mail(1, 1, 31), [](const W& w) { return w.NimblyHasMail(); }, false},
      {"rewarded mail", mail(2, 0, 0), [](const W& w) { return w.NimblyHasMail(); }, false},
      {"unknown condition", mail(0, 7, 0), [](const W& w) { return w.NimblyHasMail(); }, false},
      {"chapter task at chapter 5", task("chapter_5", 5, " 1 ", "5 "), [](const W& w) { return w.NimblyHasTask(); },
       true},
      {"chapter task at chapter 4", task("chapter_5", 4, "1", "5"), [](const W& w) { return w.NimblyHasTask(); },
       false},
      {"biography task, general not owned", task("liezhuan_x", 1, "", "wujiang_sample_11"),
       [](const W& w) { return w.NimblyHasTask(); }, false},
      {"biography task, general owned", task("liezhuan_x", 1, "0", "wujiang_sample_1"),
       [](const W& w) { return w.NimblyHasTask(); }, true},
      {"other task", task("daily_login", 1, "", ""), [](const W& w) { return w.NimblyHasTask(); }, true},
      {"no fund bought", funds({{false, 0}}), [](const W& w) { return w.NimblyHasGrowthFund(); }, true},
      {"no fund at all", funds({}), [](const W& w) { return w.NimblyHasGrowthFund(); }, true},
      {"bought fund, nothing claimable", funds({{true, 2}}), [](const W& w) { return w.NimblyHasGrowthFund(); },
       false},
      {"bought fund with a claimable row", funds({{true, 1}}), [](const W& w) { return w.NimblyHasGrowthFund(); },
       true},
      {"active therion fed 75", therion(1, 75, 0), [](const W& w) { return w.NimblyShowTherionHint(); }, false},
      {"active therion fed 74", therion(1, 74, 0), [](const W& w) { return w.NimblyShowTherionHint(); }, true},
      {"sleeping therion, material in the bag", therion(0, 80, 3),
       [](const W& w) { return w.NimblyShowTherionHint(); }, true},
      {"sleeping therion, too little material", therion(0, 80, 2),
       [](const W& w) { return w.NimblyShowTherionHint(); }, false},
      {"sleeping therion with a further condition, plenty in the bag", therion(0, 0, 99, "vip3"),
       [](const W& w) { return w.NimblyShowTherionHint(); }, false},
      {"no free gold draw, free silver time passed, none left", lookFor(false, 100, false, -1, 0),
       [](const W& w) { return w.NimblyHasLookFor(); }, false},
      {"free silver draws left", lookFor(false, 100, true, 100, 2), [](const W& w) { return w.NimblyHasLookFor(); },
       true},
      {"gold draw time passed", lookFor(false, -1, false, 100, 0), [](const W& w) { return w.NimblyHasLookFor(); },
       true},
      {"secret store 0..1 open", secret(0, 1), [](const W& w) { return w.NimblySecretStoreTimesUp(); }, true},
      {"secret store 0..0 closed", secret(0, 0), [](const W& w) { return w.NimblySecretStoreTimesUp(); }, false},
      {"sample: month card days left", none, [](const W& w) { return w.NimblyHasMonthCard(); }, true},
      {"sample: claimable pay gift", none, [](const W& w) { return w.NimblyHasPayGift(); }, true},
      {"pay gift closed", [](W& w) { w.payCache.payGiftResp->timesup = false; },
       [](const W& w) { return w.NimblyHasPayGift(); }, false},
      {"sample: level gift at 30 for level 42", none, [](const W& w) { return w.NimblyHasLevelGift(); }, true},
      {"VIP gift taken", [](W& w) { w.payCache.vipGiftResp->received = true; },
       [](const W& w) { return w.NimblyHasVIPGift(); }, false},
      {"spend-gold gift in reach", [](W& w) {
         // The reference matters: the cached list itself is cut down to its first gift. Shrinking
         // relies on the sample holding at least one gift, because growing an empty list would add
         // a null pointer that the next line dereferences.
         auto& g = w.payCache.spendgoldGiftResp->huoDongGifts;
         g.resize(1);
         g[0]->ReceivedStatus = 0;
         g[0]->needCount = 100;
       }, [](const W& w) { return w.NimblyHasSpendGoldGift(); }, true},
      {"spend-gold gift out of reach", [](W& w) {
         auto& g = w.payCache.spendgoldGiftResp->huoDongGifts;
         g.resize(1);
         g[0]->ReceivedStatus = 0;
         // One more than in the case above, which places the limit between 100 and 101 for the
         // sample player.
         g[0]->needCount = 101;
       }, [](const W& w) { return w.NimblyHasSpendGoldGift(); }, false},
      {"no treasure bowl record", none, [](const W& w) { return w.NimblyHasJuBaoPen(); }, false},
      {"sample: first-pay gift not taken", none, [](const W& w) { return w.NimblyShowFirstPayGift(); }, true},
      {"sample: HengSao attempts left", none, [](const W& w) { return w.NimblyHasHengSao(); }, true},
      {"HengSao below its level", [](W& w) { w.playerInfo->Level = 10; },
       [](const W& w) { return w.NimblyHasHengSao(); }, false},
      {"sample: QunXiong chapter open", none, [](const W& w) { return w.NimblyHasQunXiong(); }, true},
      {"sample: MoWang not open yet", none, [](const W& w) { return w.NimblyHasMoWang(); }, false},
      {"sample: XianRen open with attempts", none, [](const W& w) { return w.NimblyHasXianRen(); }, true},
      {"escort finished", [](W& w) { w.huBaoCache.resp->items[0]->status = 2; },
       [](const W& w) { return w.NimblyHasHuBao(); }, true},
      {"sample: AlwaysAttack tries left", none, [](const W& w) { return w.NimblyHasAlwaysAttack(); }, true},
      {"sample: TongTian tries left", none, [](const W& w) { return w.NimblyHasTongTian(); }, true},
      {"TongTian tries used, no run under way", [](W& w) {
         // One try uses up the day's allowance, so the answer hangs on whether a run is under way;
         // the next case differs in that flag alone.
         w.tongTianCache.info->todayCount = 1;
         w.tongTianCache.info->isStarted = false;
       }, [](const W& w) { return w.NimblyHasTongTian(); }, false},
      {"TongTian tries used, run under way", [](W& w) {
         w.tongTianCache.info->todayCount = 1;
         w.tongTianCache.info->isStarted = true;
       }, [](const W& w) { return w.NimblyHasTongTian(); }, true},
      {"sample: WangZhe cooling down", none, [](const W& w) { return w.NimblyHasWangZhe(); }, false},
      {"WangZhe ready", [](W& w) { w.wangZheCache.wangZheInfo->info->nextFightTime = 0; },
       [](const W& w) { return w.NimblyHasWangZhe(); }, true},
      {"sample: expedition still running", none, [](const W& w) { return w.NimblyHasExplore(); }, false},
      {"expedition over", [](W& w) { w.exploreCache.resp->resp->leaveTime = 0; },
       [](const W& w) { return w.NimblyHasExplore(); }, true},
      {"sample: ladder ready", none, [](const W& w) { return w.NimblyHasPVP(); }, true},
      {"ladder cooling down", [](W& w) { w.pvpCache.pvpInfo->nextFightTime = 1; },
       [](const W& w) { return w.NimblyHasPVP(); }, false},
      {"sample: a shown general with souls enough", none, [](const W& w) { return w.NimblyHasZhaoXiang(); }, true},
      {"sample: a silver box in the bag", none, [](const W& w) { return w.NimblyHasBox(); }, true},
      {"no general hint without the generals layer", none, [](const W& w) { return w.NimblyHasJiangCe(); }, false},
      {"sample: activity hub", none, [](const W& w) { return w.NimblyHasHuoDong(); }, true},
      {"sample: reward hub", none, [](const W& w) { return w.NimblyHasJiangLi(); }, true},
      {"sample: sign-in today", none, [](const W& w) { return w.NimblyHasLoginReward(); }, true},
      {"sample: cumulative login has open rows", none, [](const W& w) { return w.NimblyShowLeiJiLoginGift(); },
       true},
      {"call-out entry below the chat level", [](W& w) { w.playerInfo->Level = 5; },
       [](const W& w) { return w.NimblyShowCallOutGift(); }, false},
      {"fight reward in reach of the top five", [](W& w) {
         // A requirement of 0 is met by whatever fight total the sample's generals reach, so the
         // case does not depend on their values.
         w.payCache.fightRewardResp->items[0]->needFight = 0;
       }, [](const W& w) { return w.NimblyHasFightReward(); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows change shared caches and even install hooks, so the state is rebuilt each time.
    // Otherwise a lowered player level or an emptied list would leak into the rows that follow.
    Reset();
    c.state(*w);
    EXPECT_EQ(c.query(*w), c.want);
  }
}

// Where pointers are compared below, the look-up must return the cached object itself, so that a
// change made through the result is seen by the cache.
TEST_F(HintTest, LookUpsAnswerTheCachedObjects) {
  // Chapter rewards: none for fewer than three ids; the ids' order, skipping chapters without one.
  const std::vector<int32_t> two{1, 2}, ids{3, 9, 1};
  EXPECT_FALSE(w->NimblyGetPveChapterRewardResps(&two));
  EXPECT_FALSE(w->NimblyGetPveChapterRewardResps(nullptr));
  // Chapter 9 has no reward, so {3, 9, 1} yields two entries, for 3 and then 1, in the order asked
  // and without a null in the gap.
  auto rewards = w->NimblyGetPveChapterRewardResps(&ids);
  ASSERT_TRUE(rewards);
  ASSERT_EQ(rewards->size(), 2u);
  EXPECT_EQ((*rewards)[0]->daGuan, 3);
  EXPECT_EQ((*rewards)[1]->daGuan, 1);
  EXPECT_EQ((*rewards)[0], w->pveCache.NimblyFindPveChapterReward(3));
  // Chapter and stage numbers start at 1 while the lists start at 0, so (2, 4) is element 1 and,
  // within it, element 3.
  EXPECT_EQ(w->NimblyGetXiaoGuan(2, 4), w->pveCache.daGuanDetails[1]->xiaoGuans[3]);
  EXPECT_EQ(w->NimblyGetDaGuanDetail(9), nullptr);

  // The bag.
  w->wuJCache.packageItems[2]->count = 0;
  auto items = w->GetPackageItems();
  EXPECT_EQ(items.size(), 29u);
  EXPECT_EQ(w->GetPackageItems([](const NimblyPackageItemInfo& i) { return i.itemId == "box_silver"; }).size(), 1u);
  EXPECT_EQ(w->NimblyGetPackageItemNum("item_nothing"), 0);
  EXPECT_EQ(w->NimblyGetPackageItemIncludeSoul("box_silver"), w->NimblyGetPackageItem("box_silver"));
  auto g = w->NimblyGetWuJiang("wujiang_sample_2");
  ASSERT_TRUE(g);
  // This writes to the cached general, and the two look-ups below build their counts from these
  // fields. An id of "soul_" plus the general's name gives an item of type 5, and "jiangling_"
  // plus the name one of type 7.
  g->soulCount = 12;
  g->jianglingCount = 4;
  auto soul = w->NimblyGetPackageItemIncludeSoul("soul_wujiang_sample_2");
  ASSERT_TRUE(soul);
  EXPECT_EQ(soul->itemType, 5);
  EXPECT_EQ(soul->count, 12);
  auto token = w->NimblyGetPackageItemIncludeSoul("jiangling_wujiang_sample_2");
  ASSERT_TRUE(token);
  EXPECT_EQ(token->itemType, 7);
  EXPECT_EQ(token->count, 4);
  g->soulCount = 0;  // only generals with souls are searched
  EXPECT_EQ(w->NimblyGetPackageItemIncludeSoul("jiangling_wujiang_sample_2"), nullptr);

  // Generals.
  EXPECT_EQ(w->GetAllWuJiangNames().size(), 8u);
  EXPECT_EQ(w->NimblyGetAllWuJiangs().size(), 8u);
  EXPECT_TRUE(w->NimblyCanSummonWuJiang());
  EXPECT_EQ(w->NimblyGetWuJiangDetail("wujiang_sample_3"), w->wuJCache.NimblyFindWuJiangDetail("wujiang_sample_3"));
}

TEST_F(HintTest, FightSumsCountTheCachedGenerals) {
  // The sample's own generals must go first, or their fight values would enter the top five.
  w->wuJCache.NimblyClear();
  // The first pair is spelled out because it gives the braced list its element type; the bare
  // braces after it are converted to that type.
  for (auto [name, fight] : {std::pair{"a", 900}, {"b", 700}, {"c", 500}})
    w->wuJCache.NimblyUpdateWuJiangInfo(General(name, true, fight));
  w->wuJCache.NimblyUpdateWuJiangInfo(General("x", false, 5000));
  // 900 + 700 + 500. The general with 5000 is not owned and would otherwise dominate the sum.
  EXPECT_EQ(w->NimblyTopFight(), 2100);
  for (auto [name, fight] : {std::pair{"d", 100}, {"e", 800}, {"f", 300}, {"g", 600}})
    w->wuJCache.NimblyUpdateWuJiangInfo(General(name, true, fight));
  // Seven owned generals are cached now, and the two weakest, 300 and 100, fall outside the five
  // that count.
  EXPECT_EQ(w->NimblyTopFight(), 900 + 800 + 700 + 600 + 500);
  // A name without a cached general adds nothing and does not stop the sum: 900 + 0 + 500.
  w->wuJCache.formation->wuJiangs = {"a", "nobody", "c"};
  EXPECT_EQ(w->FormationFight(), 1400);
  // The generals layer's fight value, when it is there.
  w->wuJiangFight = [](const WuJiangBase& b) { return b.fight * 2; };
  // The hook's value replaces the cached one for each general, 1800 + 1000, instead of being added
  // to it.
  EXPECT_EQ(w->FormationFight(), 2800);
}

// Draws need a connected client and a server that answers commands, so this test builds on the
// sync fixture and not on the directly filled wrapper used above.
class DrawTest : public sync_test::SyncTest {};

TEST_F(DrawTest, TheHorseHuntUpdatesThePlayerBeforeItsCallback) {
  Connect();
  game().Handle("DoHuntHorse", [](const sample::GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyHuntHorseReq>();
    NimblyHuntHorseResp reply;
    reply.type = NimblyHuntHorseResp::Result_success;
    reply.playerInfo = std::make_shared<NimblyPlayerInfo>();
    // Three draws leave 1000 - 300 = 700. If the request does not decode, the count is taken as 0
    // and the gold stays 1000, so a broken request shows up in the check at the end.
    reply.playerInfo->gold = 1000 - 100 * (req ? req->count : 0);
    reply.resp = std::make_shared<NimblyHuntHorseInitResp>();
    reply.resp->nextFreeTime = 42;
    return sample::GameServer::Answer::Ok(reply);
  });
  ASSERT_TRUE(LoadMain());
  int32_t goldSeen = -1;
  bool done = false;
  wrapper->DoHuntHorse(3, [&](std::shared_ptr<NimblyHuntHorseResp> r) {
    // Set before the assertion, because a failed ASSERT returns from this lambda at once; the wait
    // below would then run on without a result.
    done = true;
    ASSERT_TRUE(r);
    // The gold is read inside the callback, not after the wait, so an update applied later than
    // the callback would be caught.
    goldSeen = wrapper->playerInfo->gold;
  }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return done; }));
  EXPECT_EQ(goldSeen, 700);
  EXPECT_EQ(wrapper->payCache.huntHorseInitResp->nextFreeTime, 42);
}

}  // namespace
