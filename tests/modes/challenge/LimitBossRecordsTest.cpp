// The timed boss's state and table: the open test of the state and of its battle windows as a
// table of cases, the caches' countdown closing a counter that lands exactly on 0 (while a 0 the
// server sends stays open until the next reply), the sample server's boss commands through the
// catalogue, and the "limitboss" table read from the packed sample row and from a small table with
// missing rows and cells that are no numbers.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "core/SysDelegate.h"
#include "modes/challenge/NimblyLimitBossTbl.h"
#include "pack/PackTables.h"
#include "net/NimblyHttpWrapper.h"
#include "records/BossForgeWiseRequests.h"
#include "records/ChallengeRequests.h"
#include "records/LimitBossTimes.h"
#include "records/TimedModes.h"
#include "resources/ResTableContainer.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace {

struct Window {
  int32_t id;
  int64_t startTime;
  int64_t endTime;
};

std::shared_ptr<NimblyLimitBossTime> TimeOf(const Window& w) {
  auto t = std::make_shared<NimblyLimitBossTime>();
  t->id = w.id;
  t->startTime = w.startTime;
  t->endTime = w.endTime;
  t->startTimeStr = "s" + std::to_string(w.id);
  t->endTimeStr = "e" + std::to_string(w.id);
  return t;
}

void Shape(NimblyLimitBossResp& r, int64_t startTime, int64_t endTime, const std::vector<Window>& windows) {
  r.startTime = startTime;
  r.endTime = endTime;
  r.times.clear();
  for (const Window& w : windows) r.times.push_back(TimeOf(w));
}

TEST(LimitBossRecords, TheStateIsOpenWhileItAndOneOfItsBattleWindowsAre) {
  struct Case {
    const char* what;
    int64_t startTime;
    int64_t endTime;
    std::vector<Window> windows;
    bool open;
    int32_t openId;
  };
  const Case cases[] = {
      {"open with one open window", 0, 5000, {{1, 0, 5000}}, true, 1},
      {"the first open window counts", -3, 5000, {{1, 2000, 3000}, {2, 0, 10}, {3, -5, 9}}, true, 2},
      {"no battle window open yet", 0, 5000, {{1, 2000, 3000}}, false, -1},
      {"every battle window closed", 0, 5000, {{1, 0, -1}, {2, -4, -1000}}, false, -1},
      {"a window opening in under a millisecond is open", 0, 5000, {{4, 0, 0}}, true, 4},
      {"the boss not open yet", 1, 5000, {{1, 0, 5000}}, false, -1},
      {"the boss closed", 0, -1, {{1, 0, 5000}}, false, -1},
      {"a boss closing time the server sends as 0 is still open", 0, 0, {{1, 0, 5000}}, true, 1},
      {"no battle windows: never open", 0, 5000, {}, false, -1},
      {"no battle windows and closed", 9, -9, {}, false, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NimblyLimitBossResp r;
    Shape(r, c.startTime, c.endTime, c.windows);
    EXPECT_EQ(NimblyTimesUp(r), c.open);
    EXPECT_EQ(NimblyTimesUpId(r), c.openId);
  }
  // A null battle window in the list is passed over.
  NimblyLimitBossResp r;
  Shape(r, 0, 5000, {{7, 0, 100}});
  r.times.insert(r.times.begin(), nullptr);
  EXPECT_TRUE(NimblyTimesUp(r));
  EXPECT_EQ(NimblyTimesUpId(r), 7);
}

class LimitBossCountdown : public ChallengeTest {};

TEST_F(LimitBossCountdown, AClosingCounterTheCountdownBringsToZeroIsClosedUntilTheNextReply) {
  shapeSync = [](NimblyMainPBRespExt& r) {
    ASSERT_TRUE(r.limitBossResp);
    // The boss closes in 3 s; its first battle window closes in exactly 1 s, the second opens in 1 s.
    Shape(*r.limitBossResp, 0, 3000, {{1, 0, 1000}, {2, 1000, 60000}});
  };
  ASSERT_TRUE(Ready());
  const std::shared_ptr<NimblyLimitBossResp> boss = Holder()->NimblyGetLimitBossResp();
  ASSERT_TRUE(boss);
  EXPECT_EQ(NimblyTimesUpId(*boss), 1);

  // One second: the first window's counter lands on 0, goes on to -1 and it closes; the second opens.
  Holder()->NimblyCountDown(1);
  EXPECT_EQ(boss->times[0]->endTime, -1);
  EXPECT_EQ(boss->times[1]->startTime, 0);
  EXPECT_EQ(NimblyTimesUpId(*boss), 2);

  // Two seconds more: the boss's own counter lands on 0, so nothing is open any longer, and a
  // closed counter is lowered no further.
  Holder()->NimblyCountDown(2);
  EXPECT_EQ(boss->endTime, -1);
  EXPECT_FALSE(NimblyTimesUp(*boss));
  Holder()->NimblyCountDown(1);
  EXPECT_EQ(boss->endTime, -1);
  EXPECT_FALSE(NimblyTimesUp(*boss));

  // A reply copied into the cached state stands as sent, a closing time of 0 included.
  NimblyLimitBossResp reply;
  Shape(reply, 0, 0, {{5, 0, 0}});
  boss->CopyFrom(reply);
  EXPECT_TRUE(NimblyTimesUp(*boss));
  EXPECT_EQ(NimblyTimesUpId(*boss), 5);
  // Zero counters the server sent are not lowered: they stay open until the next reply.
  Holder()->NimblyCountDown(1);
  EXPECT_EQ(boss->endTime, 0);
  EXPECT_EQ(NimblyTimesUpId(*boss), 5);
}

class LimitBossRecordsServer : public ChallengeTest {};

TEST_F(LimitBossRecordsServer, FightsAreCountedWhileOpenAndTheirDamageCreditedBeyond32Bits) {
  challenge.ShapeLimitBoss([](sample::LimitBossState& s) {
    Shape(*s.resp, 0, 3600000, {{1, 0, 3600000}});
    s.resp->leaveCount = 2;
    s.resp->totalCount = 2;
    for (int32_t rank = 1; rank <= 3; ++rank) {
      auto row = std::make_shared<NimblyRankPlayerInfo>();
      row->rank = rank;
      row->val = 4000000000LL - rank;
      s.ranking.push_back(row);
    }
  });
  ASSERT_TRUE(Ready());
  NimblyHttpWrapper* h = Holder();
  const std::shared_ptr<NimblyLimitBossResp> cached = h->NimblyGetLimitBossResp();
  ASSERT_TRUE(cached);
  EXPECT_TRUE(NimblyTimesUp(*cached));

  // Loading copies the state into the cached object itself.
  std::shared_ptr<NimblyLimitBossResp> loaded;
  h->NimblyLoadLimitBossResp([&](std::shared_ptr<NimblyLimitBossResp> r) { loaded = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return loaded != nullptr; }));
  EXPECT_EQ(loaded, cached);
  EXPECT_EQ(cached->leaveCount, 2);

  struct Case {
    int32_t hurt;
    bool success;
    int32_t leaveCount;
    int64_t serverTotal;
    int32_t totalHurt;
  };
  const Case cases[] = {
      {INT32_MAX, true, 1, INT32_MAX, INT32_MAX},
      // The second fight takes the total past 32 bits; the reply holds what 32 bits hold.
      {5, true, 0, int64_t{INT32_MAX} + 5, INT32_MAX},
      // No fights left: refused, nothing credited.
      {100, false, 0, int64_t{INT32_MAX} + 5, INT32_MAX},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hurt);
    std::shared_ptr<NimblyLimitBossBattleEndResp> reply;
    h->NimblyLimitBossBattleEnd(c.hurt, [&](std::shared_ptr<NimblyLimitBossBattleEndResp> r) { reply = std::move(r); },
                                nullptr);
    ASSERT_TRUE(StepUntil([&] { return reply != nullptr; }));
    EXPECT_EQ(reply->success, c.success);
    EXPECT_EQ(reply->totalHurt, c.totalHurt);
    EXPECT_EQ(cached->leaveCount, c.leaveCount);
    EXPECT_EQ(challenge.LimitBoss().totalHurt, c.serverTotal);
  }

  // The ranking: as many rows as asked for, first place first; none when none are asked for.
  for (int32_t count : {2, 0}) {
    SCOPED_TRACE(count);
    std::shared_ptr<NimblySingleRankResp> rank;
    h->NimblyGetLimitBossRank(count, [&](std::shared_ptr<NimblySingleRankResp> r) { rank = std::move(r); }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return rank != nullptr; }));
    ASSERT_EQ(rank->players.size(), static_cast<size_t>(count));
    if (count > 0) {
      EXPECT_EQ(rank->players[0]->rank, 1);
      EXPECT_EQ(rank->players[1]->val, 3999999998LL);
    }
  }
}

class LimitBossTable : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = nullptr;
    EngineTest::TearDown();
  }
  void Serve(std::vector<std::vector<std::string>> rows) {
    pack::TableSource table{NimblyLimitBossTbl::tblName,
                            {"key", "scene", "lightmap", "fx", "posX", "posY", "posZ", "rotX", "rotY", "rotZ", "camPosX",
                             "camPosY", "camPosZ", "camRotX", "camRotY", "camRotZ", "fov", "size", "icon", "atlas"},
                            std::move(rows)};
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root = pack::BuildRoot({table})](const std::string&, bool) { return root; };
  }
};

void ExpectVec(const plat::Vec3& v, float x, float y, float z) {
  EXPECT_FLOAT_EQ(v.x, x);
  EXPECT_FLOAT_EQ(v.y, y);
  EXPECT_FLOAT_EQ(v.z, z);
}

TEST_F(LimitBossTable, TheSampleBossRowPlacesTheSceneModelAndCamera) {
  const std::string source = testing_support::SourceDir();
  pack::TablesResult tables = pack::PackTables(source + "/content/tables");
  ASSERT_TRUE(tables.ok) << tables.error;
  ResTableContainer::UnloadAll();
  SysDelegate::loadResRoot = [root = tables.root](const std::string&, bool) { return root; };
  using T = NimblyLimitBossTbl;
  const std::string boss = "limitboss_1";
  EXPECT_EQ(T::getScene(boss), "siege_1");
  EXPECT_EQ(T::getLightMap(boss), LightmapTime::Night);
  EXPECT_EQ(T::getFxName(boss), "fx_ui_limitboss");
  ExpectVec(T::getPos(boss), 0, 0, 15);
  ExpectVec(T::getRotation(boss), 0, 180, 0);
  ExpectVec(T::getCamPos(boss), 0, 1.6f, 4.5f);
  ExpectVec(T::getCamRotation(boss), 8, 180, 0);
  EXPECT_FLOAT_EQ(T::getFOV(boss), 40);
  EXPECT_FLOAT_EQ(T::getSize(boss), 1.2f);
  EXPECT_EQ(T::getIcon(boss), "icon_limitboss_1");
  EXPECT_EQ(T::getAtlas(boss), "ui_limitboss");
}

TEST_F(LimitBossTable, LightingByNameAndCellsThatAreNoNumbersReadAsZero) {
  Serve({
      {"day_boss", "s", "day", "", "1.5", "-2", "3e1", "", "", "", "", "", "", "", "", "", "55.5", "2", "", ""},
      {"bad_boss", "s", "Night", "", "x", "NaN", "Infinity", "1,5", " 7 ", "", "", "", "", "", "", "", "abc", "", "", ""},
      {"night_boss", "", "night", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""},
  });
  using T = NimblyLimitBossTbl;
  EXPECT_EQ(T::getLightMap("day_boss"), LightmapTime::Day);
  EXPECT_EQ(T::getLightMap("night_boss"), LightmapTime::Night);
  // Names are matched exactly; other texts and a missing row give no lighting.
  EXPECT_EQ(T::getLightMap("bad_boss"), LightmapTime::None);
  EXPECT_EQ(T::getLightMap("nobody"), LightmapTime::None);
  ExpectVec(T::getPos("day_boss"), 1.5f, -2, 30);
  EXPECT_FLOAT_EQ(T::getFOV("day_boss"), 55.5f);
  EXPECT_FLOAT_EQ(T::getSize("day_boss"), 2);
  // Cells that are no finite numbers place nothing.
  ExpectVec(T::getPos("bad_boss"), 0, 0, 0);
  ExpectVec(T::getRotation("bad_boss"), 0, 7, 0);
  EXPECT_FLOAT_EQ(T::getFOV("bad_boss"), 0);
  // A missing row, or no boss named, reads empty and at the origin.
  EXPECT_EQ(T::getScene("nobody"), "");
  EXPECT_EQ(T::getScene(""), "");
  ExpectVec(T::getCamPos("nobody"), 0, 0, 0);
  EXPECT_FLOAT_EQ(T::getSize("nobody"), 0);
}

}  // namespace
