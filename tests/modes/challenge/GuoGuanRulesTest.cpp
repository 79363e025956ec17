// The gates' rules the windows share: the gate ids of the two difficulties and their shown
// numbers, the progress record's derived views, the pass-reward group of three and the progress
// its window shows, and the handicap text for figures that are no number or out of proportion.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "modes/challenge/NimblyGuoGuanRules.h"
#include "records/Campaign.h"
#include "records/Challenge.h"

namespace {

// Sets just the gate and the status; the rest of the record keeps its defaults. In the table
// below, 2 marks a claimed reward, 1 a claimable one and 0 one not yet earned.
std::shared_ptr<NimblyPveChapterRewardResp> Entry(int32_t gate, int32_t status) {
  auto e = std::make_shared<NimblyPveChapterRewardResp>();
  e->daGuan = gate;
  e->status = status;
  return e;
}

// Reduces a group to its gate ids, so that a comparison is by value and in order, not by pointer.
// Every entry must be non-null.
std::vector<int32_t> Gates(const guoguan::PassRewards& group) {
  std::vector<int32_t> out;
  for (const auto& e : group) out.push_back(e->daGuan);
  return out;
}

TEST(GuoGuanStateTest, GateIdsSplitTheDifficultiesAndTheRecordFindsItsCurrentGate) {
  struct Case {
    int32_t id;
    bool normal;
    int32_t shown;
  };
  // The split lies between 999 and 1000: from 1000 on a gate is hard, and its shown number drops
  // the 1000, so 1042 shows as 42.
  for (const Case& c : {Case{0, true, 0}, Case{999, true, 999}, Case{1000, false, 0}, Case{1042, false, 42}}) {
    SCOPED_TRACE(c.id);
    NimblyGuoGuanInfo run;
    run.current = c.id;
    EXPECT_EQ(run.IsNormal(), c.normal);
    EXPECT_EQ(guoguan::ShownNumber(c.id), c.shown);
  }
  NimblyGuoGuanInitInfo info;
  info.normal = std::make_shared<NimblyGuoGuanInfo>();
  info.hard = std::make_shared<NimblyGuoGuanInfo>();
  // These compare shared pointers, so the lookup must return the very record held, not an equal
  // copy.
  EXPECT_EQ(info.checkGuoGuanInfo(999), info.normal);
  EXPECT_EQ(info.checkGuoGuanInfo(1000), info.hard);

  NimblyGuoGuanInfo run;
  run.current = 3;
  run.deadWuJs = {"wujiang_a"};
  // Gate 3 appears twice on purpose: pointer identity then tells the first match from the second.
  for (int32_t id : {2, 3, 3}) {
    auto g = std::make_shared<NimblyGuoGuanGuanQiaInfo>();
    g->GuanQia = id;
    run.guanQias.push_back(g);
  }
  EXPECT_EQ(run.CurretGuanQianInfo(), run.guanQias[1]) << "the first gate of that id";
  EXPECT_TRUE(run.isDead("wujiang_a"));
  EXPECT_FALSE(run.isDead("wujiang_b"));
  // No gate in the list has id 4, so the lookup must give null and not a neighbouring gate.
  run.current = 4;
  EXPECT_EQ(run.CurretGuanQianInfo(), nullptr);
}

TEST(GuoGuanPassRewardTest, TheGroupOfThreeAndTheProgressItsWindowShows) {
  struct Case {
    const char* name;
    std::vector<std::pair<int32_t, int32_t>> entries;  // gate, status
    int32_t current;
    std::vector<int32_t> group;
    float progress;
  };
  // Up to the first milestone the bar fills to 0.34, as in 5/10 * 0.34 = 0.17. Beyond it, the
  // other 0.66 is spread over the span from first to last, counted from one gate past the first:
  // at gate 20, (20 - 10 - 1) / 20 * 0.66 + 0.34 = 0.637. Hard gates count by their shown number,
  // so 1005 of 1010 gives 0.17 too.
  const Case cases[] = {
      {"before the first milestone", {{10, 0}, {20, 0}, {30, 0}}, 5, {10, 20, 30}, 0.17f},
      {"between the milestones", {{10, 2}, {20, 0}, {30, 0}}, 20, {10, 20, 30}, 0.637f},
      {"past the group with one still claimable", {{10, 2}, {20, 1}, {30, 2}}, 31, {10, 20, 30}, 1.0f},
      {"past the group, all claimed", {{10, 2}, {20, 2}, {30, 2}}, 31, {}, 0},
      {"the next group once the first is behind",
       {{10, 2}, {20, 2}, {30, 2}, {40, 0}, {50, 0}, {60, 0}},
       31,
       {40, 50, 60},
       31.0f / 40 * 0.34f},
      {"the current gate at a milestone keeps its group", {{10, 2}, {20, 2}, {30, 2}, {40, 0}, {50, 0}, {60, 0}}, 30,
       {10, 20, 30}, 19.0f / 20 * 0.66f + 0.34f},
      {"four entries are no group", {{10, 0}, {20, 0}, {30, 0}, {40, 0}}, 5, {}, 0},
      {"two entries are no group", {{10, 0}, {20, 0}}, 5, {}, 0},
      {"hard entries do not count on the normal page", {{10, 0}, {20, 0}, {30, 0}, {1010, 0}}, 5, {10, 20, 30}, 0.17f},
      {"the hard page takes its own", {{10, 0}, {20, 0}, {30, 0}, {1010, 0}, {1020, 0}, {1030, 0}}, 1005,
       {1010, 1020, 1030}, 0.17f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    guoguan::PassRewards all;
    for (auto [gate, status] : c.entries) all.push_back(Entry(gate, status));
    const guoguan::PassRewards group = guoguan::PassRewardGroup(all, c.current);
    EXPECT_EQ(Gates(group), c.group);
    // An empty group has no milestones to measure against, so the progress in those rows is not
    // compared.
    if (!group.empty()) {
      EXPECT_NEAR(guoguan::PassRewardProgress(group, c.current), c.progress, 1e-4);
    }
  }
  // Milestones at one gate divide by nothing: that term counts as 0, never a NaN.
  const guoguan::PassRewards flat{Entry(0, 0), Entry(0, 0), Entry(0, 0)};
  // With the quotient at 0, the 0.34 of the first stretch is what remains.
  EXPECT_FLOAT_EQ(guoguan::PassRewardProgress(flat, 0), 0.34f);
}

TEST(GuoGuanStateTest, TheHandicapShowsAHundredfoldAndNothingWildReachesTheLabel) {
  struct Case {
    double fraction;
    const char* shown;
  };
  // NaN, infinity and 1e300 must all come out as "0", while an ordinary negative fraction keeps
  // its sign.
  for (const Case& c : {Case{0.25, "25"}, Case{0.125, "12.5"}, Case{0, "0"}, Case{-0.1, "-10"},
                        Case{std::numeric_limits<double>::quiet_NaN(), "0"},
                        Case{std::numeric_limits<double>::infinity(), "0"}, Case{1e300, "0"}}) {
    SCOPED_TRACE(c.fraction);
    EXPECT_EQ(guoguan::HandicapText(c.fraction), c.shown);
  }
}

}  // namespace
