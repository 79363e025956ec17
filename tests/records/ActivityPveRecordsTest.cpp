// The event stage records: the stage chains walked through nextGuanQiaId, and an event state from
// the wire merged into a held stage group, keeping the held stage records or replacing them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Campaign.h"

namespace {

// A group whose stages have these (guanqiaId, nextGuanQiaId) pairs, in this order.
ActivityItem Group(const std::vector<std::pair<int32_t, int32_t>>& links) {
  ActivityItem g;
  g.wuJiang = "LvBu";
  for (const auto& [id, next] : links) {
    auto s = std::make_shared<ActivityXiaoGuan>();
    s->guanqiaId = id;
    s->nextGuanQiaId = next;
    s->wuJiang = "LvBu";
    g.xiaoGuans.push_back(s);
  }
  return g;
}

// For each stage of a group, the position of its predecessor (-1: it starts a chain).
std::vector<int> Predecessors(const ActivityItem& g) {
  std::vector<int> out;
  for (const auto& s : g.xiaoGuans) {
    auto before = g.FindXiaoGuanFromNextID(s->guanqiaId);
    int at = -1;
    for (size_t i = 0; i < g.xiaoGuans.size(); ++i)
      if (g.xiaoGuans[i] == before) at = static_cast<int>(i);
    out.push_back(at);
  }
  return out;
}

TEST(ActivityPveRecords, StageChainsFollowTheSuccessorIds) {
  const struct {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> links;
    std::vector<int> predecessors;
  } cases[] = {
      {"one chain 1 > 2 > 3", {{1, 2}, {2, 3}, {3, 0}}, {-1, 0, 1}},
      {"listed out of chain order", {{3, 0}, {1, 2}, {2, 3}}, {2, -1, 1}},
      {"every successor dangling: each stage starts a chain", {{1, 7}, {2, 8}, {3, 9}}, {-1, -1, -1}},
      {"two stages name the same successor: the first is its predecessor", {{1, 3}, {2, 3}, {3, 0}}, {-1, -1, 0}},
      {"two chains", {{1, 2}, {2, 0}, {5, 6}, {6, 0}}, {-1, 0, -1, 2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Predecessors(Group(c.links)), c.predecessors);
  }
  ActivityItem dup = Group({{4, 0}, {4, 5}});
  EXPECT_EQ(dup.FindXiaoGuan(4), dup.xiaoGuans[0]) << "the first stage of an id";
  EXPECT_EQ(dup.FindXiaoGuan(9), nullptr);
}

// The event state as the server sends it, with a stage group of `stages` stages.
std::shared_ptr<ActivityPveInitResp> Reply(int stages) {
  ActivityPveInitResp r;
  r.detail = std::make_shared<ActivityItem>(Group({}));
  r.detail->recommendWujiangs = {"ZhangFei"};
  for (int i = 1; i <= stages; ++i) {
    auto s = std::make_shared<ActivityXiaoGuan>();
    s->guanqiaId = i;
    s->wuJiang = "LvBu";
    s->isPassed = i == 1;
    s->xiaoguanLeaveCount = 10 + i;
    s->dropItems = {"soul_lvbu", "item_" + std::to_string(i)};
    r.detail->xiaoGuans.push_back(s);
  }
  r.leaveCount = 2;
  r.leaveTime = 3600000;
  return plat::proto::Decode<ActivityPveInitResp>(plat::proto::Encode(r));
}

TEST(ActivityPveRecords, AGroupFromTheWireMergesIntoTheHeldGroup) {
  for (int held : {3, 2}) {
    SCOPED_TRACE(std::to_string(held) + " held stages");
    ActivityItem group = Group({});
    for (int i = 0; i < held; ++i) group.xiaoGuans.push_back(std::make_shared<ActivityXiaoGuan>());
    const auto before = group.xiaoGuans;
    auto reply = Reply(3);
    ASSERT_TRUE(reply && reply->detail);
    const auto& from = reply->detail->xiaoGuans;
    group.CopyFrom(*reply->detail);

    ASSERT_EQ(group.xiaoGuans.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const auto& s = group.xiaoGuans[i];
      if (held == 3) {
        EXPECT_EQ(s, before[i]) << "the held stage record stays";
      } else {
        for (const auto& b : before) { EXPECT_NE(s, b); }
      }
      EXPECT_NE(s, from[i]) << "never the reply's record itself";
      EXPECT_EQ(plat::proto::Diff(*s, *from[i]), "");
      EXPECT_TRUE(s->dropItems.SameList(from[i]->dropItems));
    }
    EXPECT_TRUE(group.recommendWujiangs.SameList(reply->detail->recommendWujiangs));
  }
}

}  // namespace
