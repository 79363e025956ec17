// The daily-task records the windows read: a task found by id in a list, and the box claim's reply
// on the wire with its grant flag and rewards beside the merged parts.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/proto/Record.h"
#include "records/AllRecords.h"
#include "records/DailyRewards.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"

namespace {

std::shared_ptr<NimblyTaskContent> Task(const std::string& id, int32_t cur) {
  auto t = std::make_shared<NimblyTaskContent>();
  t->taskId = id;
  t->curTime = cur;
  return t;
}

TEST(DailyTaskRecords, FindTaskAnswersTheFirstTaskOfTheIdOrNone) {
  DailyTaskInfo info;
  info.tasks = {Task("a", 1), nullptr, Task("b", 2), Task("b", 3)};
  ASSERT_NE(info.FindTask("b"), nullptr);
  EXPECT_EQ(info.FindTask("b"), info.tasks[2]);
  EXPECT_EQ(info.FindTask("a"), info.tasks[0]);
  EXPECT_EQ(info.FindTask("c"), nullptr);
  EXPECT_EQ(info.FindTask(""), nullptr);
  EXPECT_EQ(DailyTaskInfo().FindTask("a"), nullptr);
}

TEST(DailyTaskRecords, TheBoxClaimsReplyCarriesItsGrantAndRewards) {
  NimblyDailyTaskVitalityRewardResp reply;
  reply.success = true;
  auto item = std::make_shared<NimblyRewardItem>();
  item->itemName = "silver";
  item->count = 300;
  reply.items.push_back(item);
  auto box = std::make_shared<NimblyDailyTaskVitalityBox>();
  box->boxId = "box_2";
  box->status = 3;
  reply.dailyTaskVitalityBoxes.push_back(box);
  const auto back = plat::proto::Decode<NimblyDailyTaskVitalityRewardResp>(plat::proto::Encode(reply));
  ASSERT_NE(back, nullptr);
  EXPECT_TRUE(back->success);
  ASSERT_EQ(back->items.size(), 1u);
  EXPECT_EQ(back->items[0]->itemName, "silver");
  EXPECT_EQ(back->items[0]->count, 300);
  ASSERT_EQ(back->dailyTaskVitalityBoxes.size(), 1u);
  EXPECT_EQ(back->dailyTaskVitalityBoxes[0]->boxId, "box_2");
  // A reply without the grant flag reads as refused.
  const auto bare = plat::proto::Decode<NimblyDailyTaskVitalityRewardResp>(plat::Bytes{});
  ASSERT_NE(bare, nullptr);
  EXPECT_FALSE(bare->success);
}

}  // namespace
