// The daily tasks, vitality boxes, sign-in, level-up, summon and free power against the sample
// server: the task list's filter and order, the claims' merges, and what the local builders
// answer from the caches.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "DailyMailContent.h"
#include "api/CatalogueHarness.h"
#include "api/DailyTaskTable.h"
#include "core/SysDelegate.h"
#include "net/NimblyPVECache.h"
#include "net/NimblySignCache.h"
#include "net/NimblyTaskCache.h"
#include "net/NimblyWuJiangCache.h"
#include "pack/PackTables.h"
#include "records/AllRecords.h"
#include "records/DailyRewards.h"
#include "records/SessionCore.h"
#include "resources/ResTableContainer.h"
#include "support/TestPaths.h"

namespace {

using catalogue_test::CatalogueTest;
using sample::PostFault;
using TaskPtr = std::shared_ptr<NimblyTaskContent>;

// Progress is 3 of 3 for a finished task and 1 of 3 otherwise. Claimed is a separate flag, so a
// test can build a task that is claimed without being finished.
TaskPtr Task(const std::string& id, int32_t type, bool finished = false, bool claimed = false) {
  auto t = std::make_shared<NimblyTaskContent>();
  t->taskId = id;
  t->taskType = type;
  t->totalTime = 3;
  t->curTime = finished ? 3 : 1;
  t->clickReward = claimed;
  return t;
}

std::vector<std::string> Ids(const std::vector<TaskPtr>& tasks) {
  std::vector<std::string> out;
  for (const auto& t : tasks) out.push_back(t->taskId);
  return out;
}

// The task list takes its column values through the dailyTaskCell function of the wrapper. This
// fixture points it at a plain map, so most tests need no table files.
class DailyTaskRequests : public CatalogueTest {
 protected:
  // The entered flag is needed for the level-up tests, whose reply is otherwise dropped. The cell
  // function looks into the map at each call, so rows a test adds later are seen. An unknown task
  // or column gives an empty string.
  void SetUp() override {
    CatalogueTest::SetUp();
    content.Register(game);
    wrapper->isEnteredGame = true;
    wrapper->dailyTaskCell = [this](const std::string& taskId, const std::string& column) {
      auto row = cells.find(taskId);
      if (row == cells.end()) return std::string();
      auto cell = row->second.find(column);
      return cell == row->second.end() ? std::string() : cell->second;
    };
  }
  // The table container and the root loader are static and outlive the fixture. Without the reset,
  // tables loaded by one test would still be there for the next.
  void TearDown() override {
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = nullptr;
    CatalogueTest::TearDown();
  }

  // Does not step the loop: the callback has to run within the call, because the list is built
  // from the caches. A null result means that it did not run. The lambdas refer to locals of this
  // function, which would be gone if the answer came later.
  std::shared_ptr<DailyTaskInfo> List(int32_t type) {
    std::shared_ptr<DailyTaskInfo> out;
    int errors = 0;
    wrapper->NimblysyncDailyTask(type, [&](std::shared_ptr<DailyTaskInfo> info) { out = std::move(info); },
                                 [&] { ++errors; });
    EXPECT_EQ(errors, 0);
    return out;
  }

  sample::DailyMailContent content;
  std::map<std::string, std::map<std::string, std::string>> cells;  // the "DailyTask" rows
};

// Type 2 takes in types 0, 2 and 3, -1 takes every type, and type 1 takes just its own. Claimed
// tasks drop out whether finished or not. Finished tasks come first, and within each group the
// sort cell decides in ascending order: finished 7 and 3 with unfinished 1 give 3, 7, 1.
TEST_F(DailyTaskRequests, TaskListFiltersValidTasksByTypeAndSortsThem) {
  struct Case {
    const char* name;
    std::vector<TaskPtr> tasks;
    std::map<std::string, std::string> sort;  // "sort" cells by task id
    int32_t type;
    std::vector<std::string> expected;
  };
  // The cell texts test the number reading. A lone space and "1x" both count as 0, so the latter
  // lands between -5 and 2, while " -5 " keeps its value despite the spaces around it.
  const std::vector<Case> cases = {
      {"type 2 keeps types 0, 2 and 3",
       {Task("a", 0), Task("b", 1), Task("c", 2), Task("d", 3), Task("e", 4)}, {{"a", "3"}, {"c", "1"}, {"d", "2"}},
       2, {"c", "d", "a"}},
      {"type 1 keeps type 1", {Task("a", 0), Task("b", 1), Task("c", 1)}, {{"b", "2"}, {"c", "1"}}, 1, {"c", "b"}},
      {"-1 keeps every type", {Task("a", 0), Task("b", 1), Task("e", 9)}, {{"a", "2"}, {"b", "3"}, {"e", "1"}}, -1,
       {"e", "a", "b"}},
      {"type 5 keeps none", {Task("a", 0), Task("b", 1), Task("c", 5)}, {}, 5, {}},
      {"claimed tasks are never listed",
       {Task("a", 1, true, true), Task("b", 1, true), Task("c", 0, false, true)}, {}, -1, {"b"}},
      {"finished 7 and 3 come as 3, 7 before the unfinished",
       {Task("u", 0), Task("f7", 0, true), Task("f3", 0, true)}, {{"u", "1"}, {"f7", "7"}, {"f3", "3"}}, -1,
       {"f3", "f7", "u"}},
      {"an empty or missing sort cell counts as 0", {Task("one", 0), Task("empty", 0), Task("neg", 0), Task("none", 1)},
       {{"one", "1"}, {"empty", ""}, {"neg", "-1"}}, 1, {"none"}},
      {"empty sorts between -1 and 1", {Task("one", 0), Task("empty", 0), Task("neg", 0)},
       {{"one", "1"}, {"empty", " "}, {"neg", "-1"}}, 2, {"neg", "empty", "one"}},
      {"a sort cell that is no number counts as 0", {Task("two", 0), Task("word", 0), Task("neg", 0)},
       {{"two", "2"}, {"word", "1x"}, {"neg", " -5 "}}, 2, {"neg", "word", "two"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows use the same task ids again, so a sort cell left over from an earlier row would
    // change the order.
    cells.clear();
    for (const auto& [id, value] : c.sort) cells[id]["sort"] = value;
    wrapper->taskCache.taskContents = c.tasks;
    auto info = List(c.type);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(Ids(info->tasks), c.expected);
    for (const auto& t : info->tasks)  // the cache's own objects
      EXPECT_NE(std::find(c.tasks.begin(), c.tasks.end(), t), c.tasks.end());
  }
  EXPECT_EQ(SentCommands().size(), 0u);
}

// With the campaign at chapter 2, chapter_9 asks for 9 and is left out, while chapter_2 is just
// reached. The next task names a general the player does not own. The null entry is skipped. Of
// the two left, plain has no sort cell, counts as 0 and comes before chapter_2 with 5.
TEST_F(DailyTaskRequests, TaskListSkipsTasksThePlayerCannotDoYet) {
  wrapper->pveCache.currentDaGuanIndex = 2;
  cells["chapter_9"] = {{"param1Type", "1"}, {"param1", "9"}};
  cells["chapter_2"] = {{"param1Type", "1"}, {"param1", "2"}, {"sort", "5"}};
  cells["liezhuan_zhaoyun"] = {{"param1Type", "0"}, {"param1", "zhaoyun"}};
  wrapper->taskCache.taskContents = {Task("chapter_9", 2), Task("chapter_2", 2), Task("liezhuan_zhaoyun", 0),
                                     Task("plain", 3), nullptr};
  EXPECT_EQ(Ids(List(-1)->tasks), (std::vector<std::string>{"plain", "chapter_2"}));
}

// Through the table store: the "DailyTask" table of the sample content, read by the bound seam.
TEST_F(DailyTaskRequests, TaskListReadsTheSortCellsOfTheContentTable) {
  const std::string root = testing_support::SourceDir();
  std::ifstream in(root + "/content/tables/DailyTask.json");
  std::stringstream text;
  text << in.rdbuf();
  pack::TableSource table;
  std::string why;
  ASSERT_TRUE(pack::ReadTableSource("DailyTask.json", text.str(), table, &why)) << why;
  auto rootRecord = pack::BuildRoot({table});
  // Tables loaded earlier are dropped before the loader is replaced, so that the next lookup goes
  // through the new one. The loader holds the root record by value, since it may run at any later
  // lookup.
  ResTableContainer::UnloadAll();
  SysDelegate::loadResRoot = [rootRecord](const std::string&, bool) { return rootRecord; };
  // Takes the place of the map lookup from SetUp, so the cells now come from the content table.
  // The last check shows that an unknown task gives an empty string on this path too.
  api::BindDailyTaskTable(*wrapper);

  wrapper->pveCache.currentDaGuanIndex = 5;
  wrapper->taskCache.taskContents = {Task("completeguanka_3", 2), Task("buyPower", 0), Task("huntSoul", 0),
                                     Task("dailyLogin", 3), Task("liezhuan_guanyu", 0)};
  // liezhuan_guanyu asks for a general the player does not own.
  EXPECT_EQ(Ids(List(2)->tasks), (std::vector<std::string>{"buyPower", "dailyLogin", "huntSoul", "completeguanka_3"}));
  EXPECT_EQ(wrapper->dailyTaskCell("nosuchtask", "sort"), "");
}

// Three parts: a successful claim, a claim for a task that is not cached, and a network failure.
// The vitality goes from 40 to 55 by the first and must stay there through the other two.
TEST_F(DailyTaskRequests, TaskRewardAddsTheCachedTasksVitalityAndTakesTheBoxes) {
  TaskPtr task = Task("t1", 1, true);
  task->activityPower = 15;
  wrapper->taskCache.taskContents = {Task("other", 1), task};
  auto& boxes = *wrapper->dailyTaskBoxCache;
  boxes.curVitality = 40;
  boxes.dailyTaskVitalityBoxes.clear();
  for (int k = 1; k <= 2; ++k) {
    auto b = std::make_shared<NimblyDailyTaskVitalityBox>();
    b->boxId = "box_" + std::to_string(k);
    b->vitality = 25 * k;
    boxes.dailyTaskVitalityBoxes.push_back(b);
  }
  // Keeps the pointer to show that the merge updates a known box in place. Whoever already holds
  // this box sees its new status, while boxes 3 and 4, which only the reply has, are appended.
  const auto firstBox = boxes.dailyTaskVitalityBoxes[0];

  // The optional tells "callback not run yet" apart from a result of false and false. The two
  // later claims make use of it: their success callback would empty it.
  std::optional<std::pair<bool, bool>> flags;
  wrapper->NimblyclickDailyTaskReward("t1", [&](bool s, bool l) { flags = {s, l}; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return flags.has_value(); }));
  EXPECT_EQ(*flags, std::make_pair(true, false));
  EXPECT_EQ(boxes.curVitality, 55);  // the cached task's 15, not the reply's 99
  ASSERT_EQ(boxes.dailyTaskVitalityBoxes.size(), 4u);  // the reply's longer list is taken over
  EXPECT_EQ(boxes.dailyTaskVitalityBoxes[0], firstBox);
  EXPECT_EQ(firstBox->status, 1);
  EXPECT_EQ(firstBox->vitality, 25);
  EXPECT_EQ(boxes.dailyTaskVitalityBoxes[3]->boxId, "box_4");
  EXPECT_EQ(SentCommands().at(0).command, "clickReward");
  EXPECT_EQ(SentCommands().at(0).Decode<ServerAccept>()->accStr, "t1");

  // An uncached task sends nothing and ends through onError.
  int errors = 0;
  // The error is counted without a step, so onError runs inside the call. The claim needs the
  // cached record, as that is where the vitality to add comes from.
  wrapper->NimblyclickDailyTaskReward("unknown", [&](bool, bool) { flags.reset(); }, [&] { ++errors; });
  EXPECT_EQ(errors, 1);
  ExpectNothingSent();
  EXPECT_TRUE(flags.has_value());

  // No retry: a network failure ends in the alert, the vitality untouched.
  Fault("clickReward", PostFault::Http(500));
  wrapper->NimblyclickDailyTaskReward("t1", [&](bool, bool) { flags.reset(); }, [&] { ++errors; });
  ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
  EXPECT_TRUE(RetryDialogs().empty());
  ASSERT_EQ(Alerts().size(), 1u);
  // Confirms the alert before the count is read; 2 is then the uncached claim plus this failure.
  Alerts()[0].onSure();
  EXPECT_EQ(errors, 2);
  EXPECT_EQ(boxes.curVitality, 55);
}

// A refused claim adds no vitality (the task stays unclaimed) but still takes the reply's boxes.
TEST_F(DailyTaskRequests, RefusedTaskRewardAddsNoVitality) {
  TaskPtr task = Task("t1", 1, true);
  task->activityPower = 15;
  wrapper->taskCache.taskContents = {task};
  auto& boxes = *wrapper->dailyTaskBoxCache;
  boxes.curVitality = 40;
  boxes.dailyTaskVitalityBoxes.clear();
  // The server now answers the claim with a refusal, which is still a normal reply and not an
  // error: the success callback runs with false. The box list was emptied above, so its four
  // entries can only come from this reply.
  content.SetRefused("clickReward", true);
  std::optional<std::pair<bool, bool>> flags;
  wrapper->NimblyclickDailyTaskReward("t1", [&](bool s, bool l) { flags = {s, l}; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return flags.has_value(); }));
  EXPECT_EQ(*flags, std::make_pair(false, false));
  EXPECT_EQ(boxes.curVitality, 40);
  EXPECT_EQ(boxes.dailyTaskVitalityBoxes.size(), 4u);
}

// All four boxes start at status 1, so both directions of the merge can be seen. The claimed box_2
// goes to 2 and box_1 goes down to 0, because the reply's status is taken for every box and not
// just for the claimed one.
TEST_F(DailyTaskRequests, VitalityBoxClaimMergesTheBoxesAndHandsOverTheReply) {
  auto& boxes = wrapper->dailyTaskBoxCache->dailyTaskVitalityBoxes;
  boxes.clear();
  for (int k = 1; k <= 4; ++k) {
    auto b = std::make_shared<NimblyDailyTaskVitalityBox>();
    b->boxId = "box_" + std::to_string(k);
    b->status = 1;
    boxes.push_back(b);
  }
  std::shared_ptr<NimblyDailyTaskVitalityRewardResp> reply;
  wrapper->NimblygetVitalityBoxreWard("box_2", [&](auto r) { reply = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return reply != nullptr; }));
  EXPECT_EQ(reply->dailyTaskVitalityBoxes.size(), 4u);
  EXPECT_EQ(boxes[1]->status, 2);
  EXPECT_EQ(boxes[0]->status, 0);
  EXPECT_EQ(SentCommands().at(0).command, "getVitalityBoxreWard");
  EXPECT_EQ(SentCommands().at(0).Decode<ServerAccept>()->accStr, "box_2");
}

// Follows one sign-in record from the main sync through two claims, a logout and the next sync.
// Each ask is answered without stepping the loop, straight from the cache.
TEST_F(DailyTaskRequests, SignInFromTheCacheAndItsClaims) {
  // The main sync fills the sign-in cache; logout forgets it until the next main sync.
  int loads = 0;
  wrapper->NimblyLoadMain([&](auto) { ++loads; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return loads == 1; }));
  const auto cached = wrapper->signCache.signInitResp;
  ASSERT_NE(cached, nullptr);
  int answers = 0;
  std::shared_ptr<SignInitResp> answer;
  auto ask = [&] {
    wrapper->NimblyGetSignInitResp([&](auto r) { ++answers, answer = std::move(r); }, nullptr);
  };
  ask();
  EXPECT_EQ(answer, cached);

  std::vector<bool> done;
  wrapper->NimblySignToday(21, [&](bool ok) { done.push_back(ok); }, nullptr);
  wrapper->NimblyGetTotalSignReward([&](bool ok) { done.push_back(ok); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return done.size() == 2; }));
  // Read through the pointer taken before the claims, so the claims must change the cached record
  // itself. Replacing it would leave this one, and anyone else holding it, with old values.
  EXPECT_EQ(cached->monthSignTotal, 21);
  EXPECT_EQ(cached->totalSignReward->status, 2);
  for (const auto& row : cached->signRewards) {
    if (row->day == 21) { EXPECT_EQ(row->signStatus, 2); }
  }
  auto signed_ = game.CommandsNamed("SignToday");
  ASSERT_EQ(signed_.size(), 1u);
  EXPECT_EQ(plat::proto::Decode<SignReq>(signed_[0].plaintext)->day, 21);

  wrapper->NimblyClearForLogout();
  ask();
  // After the logout the request is still answered through the success callback, but with null.
  // Callers therefore have to check the record they get.
  EXPECT_EQ(answers, 2);
  EXPECT_EQ(answer, nullptr);
  wrapper->NimblyLoadMain([&](auto) { ++loads; }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return loads == 2; }));
  ask();
  EXPECT_NE(answer, nullptr);
}

// The reply's flag for a new chapter decides whether the campaign is touched. In the first row
// progress is sent but the flag is false, so the cache stays at 3 and 4. In the second it moves to
// 4 and 1 and gains chapter 4. In the third the flag is raised, but without progress there is
// nothing to move to.
TEST_F(DailyTaskRequests, LevelUpTouchesTheCampaignOnlyForANewChapter) {
  struct Case {
    const char* name;
    bool newChapter;
    bool withProgress;
    int32_t daGuan, xiaoGuan;  // the campaign cache afterwards
    bool flag;
  };
  const std::vector<Case> cases = {
      {"no new chapter", false, true, 3, 4, false},
      {"a new chapter", true, true, 4, 1, true},
      {"a new chapter without its progress record", true, false, 3, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The second row changes all of these, so each row starts again from chapter 3, stage 4, with
    // no details and the flag down.
    wrapper->pveCache.currentDaGuanIndex = 3;
    wrapper->pveCache.currentXiaoGuanIndex = 4;
    wrapper->pveCache.daGuanDetails.clear();
    wrapper->NimblyHasNewDaGuanUnlock = false;
    NimblyPlayerLevelupInfoExt reply;
    reply.levelupInfo = std::make_shared<NimblyPlayerLevelUpInfo>();
    reply.levelupInfo->level = 31;
    reply.playerInfo = std::make_shared<NimblyPlayerInfo>();
    reply.playerInfo->Level = 31;
    reply.hasNewDaGuanUnlock = c.newChapter;
    if (c.withProgress) {
      reply.levelUpGuanQiaInfo = std::make_shared<LevelUpGuanQiaInfo>();
      reply.levelUpGuanQiaInfo->currentDaGuanID = 4;
      reply.levelUpGuanQiaInfo->currentXiaoGuanID = 1;
      auto chapter = std::make_shared<NimblyDaGuanDetail>();
      chapter->info = std::make_shared<NimblyDaGuanInfo>();
      chapter->info->id = 4;
      reply.levelUpGuanQiaInfo->pveDaGuanDetails.push_back(chapter);
    }
    Reply("getPlayerLevelUp", reply);
    std::shared_ptr<NimblyPlayerLevelUpInfo> info;
    wrapper->NimblygetPlayerLevelUp(nullptr, [&](auto r) { info = std::move(r); }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return info != nullptr; }));
    EXPECT_EQ(info->level, 31);
    EXPECT_EQ(wrapper->playerInfo->Level, 31);
    EXPECT_EQ(wrapper->pveCache.currentDaGuanIndex, c.daGuan);
    EXPECT_EQ(wrapper->pveCache.currentXiaoGuanIndex, c.xiaoGuan);
    EXPECT_EQ(wrapper->NimblyHasNewDaGuanUnlock, c.flag);
    EXPECT_EQ(wrapper->pveCache.NimblyFindDaGuanDetail(4) != nullptr, c.newChapter && c.withProgress);
    // Puts the level back, so that the 31 checked in the next row must come from that row's own
    // reply.
    wrapper->playerInfo->Level = 1;
  }
}

// The reply carries level 9, but as the game has not been entered it is dropped whole: the level
// stays 1. Both callbacks raise the same counter, so a call to either one would be noticed.
TEST_F(DailyTaskRequests, LevelUpReplyBeforeEnteringTheGameCallsNeitherCallback) {
  wrapper->isEnteredGame = false;
  wrapper->playerInfo->Level = 1;
  content.SetLevelUp(9);
  int calls = 0;
  wrapper->NimblygetPlayerLevelUp(nullptr, [&](auto) { ++calls; }, [&] { ++calls; });
  ASSERT_TRUE(StepUntil([&] { return SentCount("getPlayerLevelUp") == 1 && !wrapper->isRequiring; }));
  // Nothing reports this end, so the test waits a little longer after the queue is idle. A
  // callback that came late would otherwise be missed.
  StepForWallTime(std::chrono::milliseconds(100));
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(wrapper->playerInfo->Level, 1);
}

// Both generals are in the cache, but only guanyu is marked as owned, and the summon list returns
// just the marked ones. Summoning zhaoyun then sets the mark on the cached record.
TEST_F(DailyTaskRequests, SummonAndFreePower) {
  auto owned = std::make_shared<WuJiangBase>();
  owned->name = "guanyu";
  owned->isWuJiang = true;
  auto known = std::make_shared<WuJiangBase>();
  known->name = "zhaoyun";
  wrapper->wuJCache.NimblyUpdateWuJiangs({owned, known});
  std::vector<std::shared_ptr<WuJiangBase>> summonable;
  wrapper->NimblyInitSummon([&](auto list) { summonable = std::move(list); }, nullptr);
  ASSERT_EQ(summonable.size(), 1u);
  EXPECT_EQ(summonable[0]->name, "guanyu");

  const int32_t playerLevel = wrapper->playerInfo->Level = 7;
  std::optional<bool> summoned;
  wrapper->NimblySummonWuJiang("zhaoyun", [&](bool ok) { summoned = ok; }, nullptr);
  std::shared_ptr<NimblyGetFreePowerResp> power;
  wrapper->NimblyGetFreePower(3, "guanyu", 12, [&](auto r) { power = std::move(r); }, nullptr);
  ASSERT_TRUE(StepUntil([&] { return summoned.has_value() && power != nullptr; }));
  EXPECT_TRUE(*summoned);
  EXPECT_TRUE(wrapper->wuJCache.NimblyFindWuJiangInfo("zhaoyun")->isWuJiang);
  EXPECT_EQ(wrapper->playerInfo->Level, playerLevel);  // the summon leaves the player record alone
  EXPECT_EQ(power->addPower, 22);
  const auto state = wrapper->NimblyFreePowerInit();
  // The state is built up by the claim: its id is the 3 that was passed in. The init call
  // afterwards hands over this same record without a step, so changes made to it are shared.
  EXPECT_EQ(state->id, 3);
  EXPECT_FALSE(state->timesup);
  std::shared_ptr<NimblyFreePowerResp> init;
  wrapper->NimblyInitFreePower([&](auto r) { init = std::move(r); }, nullptr);
  EXPECT_EQ(init, state);  // the cached record itself
  auto req = SentCommands().back().Decode<NimblyGetFreePowerReq>();
  EXPECT_EQ(req->wuJiangName, "guanyu");
  EXPECT_EQ(req->clickCount, 12);
}

// The power is freePower plus starExtraPower times the star: c has 4 + 3 x 2 = 10, equal to a and
// b, and d has 30. Equal power is ordered by level from high to low, so the two c entries are
// split by a at level 5.
TEST_F(DailyTaskRequests, FreePowerOrderByPowerThenLevel) {
  pack::TableSource actor{"actor", {"actorName", "freePower", "starExtraPower"},
                          {{"a", "10", "0"}, {"b", "10", "0"}, {"c", "4", "3"}, {"d", "30", "0"}}};
  auto rootRecord = pack::BuildRoot({actor});
  ResTableContainer::UnloadAll();
  SysDelegate::loadResRoot = [rootRecord](const std::string&, bool) { return rootRecord; };
  std::vector<std::shared_ptr<WuJiangBase>> generals;
  for (auto [name, star, level] : std::vector<std::tuple<std::string, int, int>>{
           {"a", 1, 5}, {"b", 1, 9}, {"c", 2, 7}, {"d", 0, 1}, {"c", 2, 3}}) {
    auto g = std::make_shared<WuJiangBase>();
    // The level is added to the name so that the two c generals get different keys, c7 and c3.
    // Under one name the second would not be kept apart from the first in the cache.
    g->name = name + std::to_string(level);
    g->star = star;
    g->level = level;
    g->isWuJiang = true;
    generals.push_back(g);
  }
  // Table rows by the general's base name: the cache keys by name, so rename after the merge.
  wrapper->wuJCache.NimblyUpdateWuJiangs(generals);
  // Cuts the names back to the letter that the table rows use. This changes the cached records
  // themselves, so it must come after the merge and before the ordered list is requested.
  for (const auto& g : wrapper->NimblyGetAllWuJiangs()) g->name = g->name.substr(0, 1);
  const auto cacheOrder = wrapper->NimblyGetAllWuJiangs();
  auto ordered = wrapper->NimblyGetFreePowerWuJiangs();
  std::vector<std::pair<std::string, int32_t>> got;
  for (const auto& g : ordered) got.emplace_back(g->name, g->level);
  // d 30; then 10 each: c (4 + 3 x 2) at levels 7 and 3, b level 9, a level 5, by level.
  EXPECT_EQ(got, (std::vector<std::pair<std::string, int32_t>>{{"d", 1}, {"b", 9}, {"c", 7}, {"a", 5}, {"c", 3}}));
  EXPECT_EQ(wrapper->NimblyGetAllWuJiangs(), cacheOrder);  // the cache's order stays
}

// How a network failure inside the main game scene ends, per command, by the flags the command's
// operation sends with: the retry dialog, the error alert, or only onError.
TEST_F(DailyTaskRequests, FailuresEndByEachCommandsFlags) {
  using End = FailureEnd;
  // The claim of a vitality box is the one row that ends in the plain alert. The others offer a
  // retry. The callbacks accept any arguments, as the operations pass replies of different types.
  ExpectFailuresEndByFlags({
      {"getVitalityBoxreWard", End::Alert,
       [](auto& w, auto e) {
         w.NimblygetVitalityBoxreWard(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"SignToday", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblySignToday(
             1, [](auto&&...) {}, e);
       }},
      {"GetTotalSignReward", End::RetryDialog,
       [](auto& w, auto e) { w.NimblyGetTotalSignReward([](auto&&...) {}, e); }},
      {"getPlayerLevelUp", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblygetPlayerLevelUp(
             std::make_shared<ServerAccept>(), [](auto&&...) {}, e);
       }},
      {"SummonWuJiang", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblySummonWuJiang(
             "guanyu", [](auto&&...) {}, e);
       }},
      {"GetFreePower", End::RetryDialog,
       [](auto& w, auto e) {
         w.NimblyGetFreePower(
             1, "guanyu", 1, [](auto&&...) {}, e);
       }},
  });
}

}  // namespace
