// The XianRen boss's state as its windows read it: the stage ladder's rules and the fight open test
// as tables of cases, the caches' countdown opening the battle window on the tick its counter falls
// below 1 (a closing time of 0 the server sends being neither counted nor closing), the reward bands
// before the scripts filled them, a copied state landing in the cached object, and the sample
// server's XianRen commands through the catalogue (fights counted, a stage opened after a win,
// damage credited beyond 32 bits, sweeps only of cleared stages).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "modes/challenge/NimblyEXianRenBuffType.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyXianRenCache.h"
#include "records/ChallengeRequests.h"
#include "records/MainSync.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "records/XianRenRules.h"

namespace {

TEST(XianRenRules, TheStageLadderFollowsTheStageReachedAndTheLevelList) {
  struct Case {
    const char* what;
    std::vector<int32_t> levels;
    int32_t unlockLevelId;
    int32_t stageId;
    bool locked;
    bool cleared;
    int32_t level;  // with 30 as the mode's own unlock level
  };
  const Case cases[] = {
      {"a stage below the one reached is cleared", {1, 2, 3}, 1, 0, false, true, 1},
      {"the stage reached is open, not cleared", {1, 2, 3}, 1, 1, false, false, 2},
      {"a stage beyond the one reached is locked", {1, 2, 3}, 1, 2, true, false, 3},
      {"the last stage reached", {1, 2, 3}, 2, 2, false, false, 3},
      {"a stage id past the list", {1, 2, 3}, 5, 3, true, false, 30},
      {"a negative stage id", {1, 2, 3}, 1, -1, true, false, 30},
      {"an empty ladder has no stages", {}, 0, 0, true, false, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    XianRenResp r;
    r.unlockLevels = c.levels;
    r.unlockLevelId = c.unlockLevelId;
    EXPECT_EQ(XianRenStageCount(r), static_cast<int32_t>(c.levels.size()));
    EXPECT_EQ(XianRenStageLocked(r, c.stageId), c.locked);
    EXPECT_EQ(XianRenStageCleared(r, c.stageId), c.cleared);
    EXPECT_EQ(XianRenStageLevel(r, c.stageId, 30), c.level);
  }

  struct Fight {
    bool timesup;
    int32_t leaveCount;
    bool can;
  };
  for (const Fight& f : {Fight{true, 1, true}, Fight{true, 0, false}, Fight{false, 3, false}, Fight{true, -1, false}}) {
    SCOPED_TRACE(std::to_string(f.timesup) + " " + std::to_string(f.leaveCount));
    XianRenResp r;
    r.timesup = f.timesup;
    r.leaveCount = f.leaveCount;
    EXPECT_EQ(XianRenCanFight(r), f.can);
  }
  EXPECT_EQ(static_cast<int32_t>(NimblyEXianRenBuffType::Life), 2);
}

class XianRenRulesCountdown : public ChallengeTest {};

TEST_F(XianRenRulesCountdown, TheWindowOpensOnTheTickItsCounterFallsBelowOneAndAZeroCloseIsNotCounted) {
  shapeSync = [](NimblyMainPBRespExt& r) {
    ASSERT_TRUE(r.xianren);
    r.xianren->timesup = false;
    r.xianren->startTime = 1500;
    r.xianren->endTime = 0;
    r.xianren->checkOutTime = 700;
    r.xianren->myRank = 12;
    r.xianren->leaveCount = 2;
  };
  ASSERT_TRUE(Ready());
  NimblyHttpWrapper* h = Holder();
  const std::shared_ptr<XianRenResp> cached = h->NimblyGetXianRenResp();
  ASSERT_TRUE(cached);
  EXPECT_FALSE(XianRenCanFight(*cached));

  // The first second leaves 500: not below 1, still shut. The second opens it.
  h->NimblyCountDown(1);
  EXPECT_EQ(cached->startTime, 500);
  EXPECT_FALSE(cached->timesup);
  h->NimblyCountDown(1);
  EXPECT_TRUE(cached->timesup);
  EXPECT_TRUE(XianRenCanFight(*cached));
  // A closing time of 0 as sent is not lowered and does not shut it; the check-out time is not counted.
  h->NimblyCountDown(3);
  EXPECT_EQ(cached->endTime, 0);
  EXPECT_TRUE(cached->timesup);
  EXPECT_EQ(cached->checkOutTime, 700);

  // The reward bands before the scripts filled them: none, with the cached place.
  const std::shared_ptr<NimblyCheckRewardResp> reward = h->NimblyGetXianRenReward();
  ASSERT_TRUE(reward);
  EXPECT_TRUE(reward->records.empty());
  EXPECT_EQ(reward->myRank, 12);

  // A copied state lands in the cached object itself, its stage list with it; its closing time then
  // counts down and shuts the window on the tick it falls below 1.
  auto reply = std::make_shared<XianRenResp>();
  reply->timesup = true;
  reply->endTime = 1200;
  reply->leaveCount = 1;
  reply->unlockLevels = {4, 5, 6};
  h->xianRenCache.NimblyUpdateXianRenResp(reply);
  EXPECT_EQ(h->NimblyGetXianRenResp(), cached);
  EXPECT_EQ(cached->unlockLevels, (std::vector<int32_t>{4, 5, 6}));
  EXPECT_EQ(XianRenStageCount(*cached), 3);
  h->NimblyCountDown(1);
  EXPECT_TRUE(cached->timesup);
  h->NimblyCountDown(1);
  EXPECT_FALSE(cached->timesup);
  EXPECT_FALSE(XianRenCanFight(*cached));
}

class XianRenRulesServer : public ChallengeTest {};

TEST_F(XianRenRulesServer, FightsAndSweepsAreCountedAWinOpensTheNextStageAndDamageIsCreditedIn64Bits) {
  challenge.ShapeXianRen([](sample::XianRenState& s) {
    s.resp->timesup = true;
    s.resp->endTime = 3600000;
    s.resp->leaveCount = 3;
    s.resp->totalCount = 3;
    s.resp->unlockLevelId = 0;
    s.resp->unlockLevels = {1, 2, 3};
    for (int32_t rank = 1; rank <= 2; ++rank) {
      auto row = std::make_shared<NimblyRankPlayerInfo>();
      row->rank = rank;
      row->val = 6000000000LL - rank;
      s.ranking.push_back(row);
    }
  });
  ASSERT_TRUE(Ready());
  NimblyHttpWrapper* h = Holder();
  const std::shared_ptr<XianRenResp> cached = h->NimblyGetXianRenResp();
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->leaveCount, 3);

  std::shared_ptr<XianRenResp> loaded;
  h->NimblyLoadXianRenResp([&](std::shared_ptr<XianRenResp> r) { loaded = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return loaded != nullptr; }));
  EXPECT_EQ(loaded, cached);

  const int64_t big = 5000000000LL;  // past 32 bits
  struct Case {
    const char* what;
    bool sweep;
    int32_t levelId;  // the stage swept
    bool isWin;
    int64_t hurt;
    bool success;
    int32_t leaveCount;
    int32_t unlockLevelId;
    int64_t totalHurt;
    int32_t addSilver;
  };
  const Case cases[] = {
      {"the boss survives: its damage credited whole", false, 0, false, big, true, 2, 0, big, 500},
      {"the boss falls: the next stage opens", false, 0, true, 0, true, 1, 1, big, 500},
      {"the stage reached is not cleared: no sweep", true, 1, false, 0, false, 1, 1, big, 0},
      {"a stage past the ladder: no sweep", true, 7, false, 0, false, 1, 1, big, 0},
      {"a cleared stage is swept", true, 0, false, 0, true, 0, 1, big, 500},
      {"no fights left: refused, nothing credited", false, 0, false, 9, false, 0, 1, big, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::shared_ptr<XianRenBattleEndResp> reply;
    auto done = [&](std::shared_ptr<XianRenBattleEndResp> r) { reply = std::move(r); };
    if (c.sweep)
      h->NimblyXianRenSaoDang(c.levelId, done, nullptr);
    else
      h->NimblyXianRenBattleEnd(c.isWin, c.hurt, done, nullptr);
    ASSERT_TRUE(StepUntil([&] { return reply != nullptr; }));
    EXPECT_EQ(reply->success, c.success);
    EXPECT_EQ(reply->totalHurt, c.totalHurt);
    EXPECT_EQ(reply->addSilver, c.addSilver);
    EXPECT_EQ(cached->leaveCount, c.leaveCount);
    EXPECT_EQ(cached->unlockLevelId, c.unlockLevelId);
    ASSERT_TRUE(reply->playerInfo);
  }
  // Every damage figure the server decoded, as sent in 64 bits.
  EXPECT_EQ(challenge.XianRen().hurtLog, (std::vector<int64_t>{big, 0, 9}));
  EXPECT_EQ(challenge.XianRen().silver, 1500);

  // The ranking: as many rows as there are up to the count asked for; none when none are asked for.
  for (int32_t count : {30, 0}) {
    SCOPED_TRACE(count);
    std::shared_ptr<NimblySingleRankResp> rank;
    h->NimblyGetXianRenRank(count, [&](std::shared_ptr<NimblySingleRankResp> r) { rank = std::move(r); }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return rank != nullptr; }));
    ASSERT_EQ(rank->players.size(), count > 0 ? size_t{2} : size_t{0});
    if (count > 0) {
      EXPECT_EQ(rank->players[1]->val, 5999999998LL);
    }
  }
}

// The buff the scripts buy: sold for its price in gold while open with fights left; a kind that is
// none of the two, too little gold or a closed window is refused with the state unchanged.
TEST_F(XianRenRulesServer, ABuffIsSoldForItsPriceWhileFightsArePossible) {
  challenge.ShapeXianRen([](sample::XianRenState& s) {
    s.resp->timesup = true;
    s.resp->endTime = 3600000;
    s.resp->leaveCount = 2;
    s.resp->attackLowerLimit = 10;
    s.resp->attackHigherLimit = 30;
    s.resp->attackMoney = 20;
    s.resp->lifeLowerLimit = 5;
    s.resp->lifeHigherLimit = 15;
    s.resp->lifeMoney = 50;
    s.gold = 80;
  });
  ASSERT_TRUE(Ready());
  NimblyHttpWrapper* h = Holder();
  struct Case {
    const char* what;
    std::function<void(sample::XianRenState&)> shape;
    int32_t buffType;
    bool success;
    int32_t gold;  // left on the server
    int32_t inForce;
    double value;
  } const cases[] = {
      {"no buff kind", nullptr, 0, false, 80, 0, 0},
      {"a kind past the two", nullptr, 3, false, 80, 0, 0},
      {"the attack buff", nullptr, 1, true, 60, 1, 20},
      {"the life buff replaces it", nullptr, 2, true, 10, 2, 10},
      {"too little gold", nullptr, 1, false, 10, 2, 10},
      {"the window closed", [](sample::XianRenState& s) { s.gold = 500; s.resp->timesup = false; }, 1, false, 500, 2, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.shape) challenge.ShapeXianRen(c.shape);
    std::optional<bool> bought;
    h->NimblyXianRenBuff(c.buffType, [&](bool ok) { bought = ok; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return bought.has_value(); }));
    EXPECT_EQ(*bought, c.success);
    EXPECT_EQ(challenge.XianRen().gold, c.gold);
    EXPECT_EQ(h->NimblyPlayerInfo()->gold, c.gold) << "the player record after paying";
    EXPECT_EQ(h->NimblyGetXianRenResp()->buffType, c.inForce);
    EXPECT_EQ(h->NimblyGetXianRenResp()->buffValue, c.value);
  }
}

}  // namespace
