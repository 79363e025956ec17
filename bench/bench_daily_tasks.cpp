// The daily-task list over 200 cached tasks: the valid tasks of every type, finished first, then by
// the "sort" cell of the table "DailyTask" read through the table store, against std::sort of the
// same tasks by one integer key, in the same run.
//
//  BM_DailyTaskList   NimblysyncDailyTask(-1) over the cache (one call, its answer dropped)
//  BM_DailyTaskListCellsInMemory  the same with every cell answered from a map in memory
//  BM_PlainSort       a copy of the task list sorted by one integer field
// The last lines: our time per call over the plain sort's (target at most 3x), and over its floor:
// the same cell reads through the same seam (the "sort" cell of every task, the two chapter cells
// of every stage task), each read once, then a sort of the tasks by finished and those keys,
// written by hand in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "PairedRatio.h"
#include "api/DailyTaskTable.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyTaskCache.h"
#include "pack/PackTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "records/DailyRewards.h"
#include "records/MailTasks.h"
#include "resources/ResTableContainer.h"

namespace {

constexpr int kTasks = 200;

struct Rig {
  Rig() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    wrapper = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    pack::TableSource table{"DailyTask", {"taskId", "sort", "param1Type", "param1"}, {}};
    for (int i = 0; i < kTasks; ++i) {
      auto t = std::make_shared<NimblyTaskContent>();
      // One in five is a stage task whose chapter the validity check reads from the table.
      const bool stage = i % 5 == 0;
      t->taskId = (stage ? "completeguanka_" : "task_") + std::to_string(i);
      t->taskType = i % 4;
      t->totalTime = 10;
      t->curTime = (i * 7) % 13;
      wrapper->taskCache.taskContents.push_back(t);
      table.rows.push_back({t->taskId, i % 17 == 0 ? "" : std::to_string((i * 31) % 97), stage ? "1" : "",
                            stage ? std::to_string(1 + i % 6) : ""});
    }
    wrapper->pveCache.currentDaGuanIndex = 4;
    // The localisation table the task texts are looked up in (empty: every key reads as itself).
    pack::TableSource location{"location", {"key", "zh-hans", "en"}, {}};
    auto root = pack::BuildRoot({table, location});
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
    api::BindDailyTaskTable(*wrapper);
  }
  ~Rig() {
    ResTableContainer::UnloadAll();
    SysDelegate::Reset();
    NimblyHttpWrapper::ResetInstance();
  }

  size_t Ours() {
    size_t n = 0;
    wrapper->NimblysyncDailyTask(-1, [&n](std::shared_ptr<DailyTaskInfo> info) { n = info->tasks.size(); }, nullptr);
    return n;
  }
  size_t ByHand() {
    struct Keyed {
      bool finished;
      int sortKey;
      std::shared_ptr<NimblyTaskContent> task;
    };
    std::vector<Keyed> rows;
    rows.reserve(wrapper->taskCache.taskContents.size());
    for (const auto& t : wrapper->taskCache.taskContents) {
      if (t->taskId.rfind("completeguanka_", 0) == 0) {
        benchmark::DoNotOptimize(wrapper->dailyTaskCell(t->taskId, "param1Type"));
        benchmark::DoNotOptimize(wrapper->dailyTaskCell(t->taskId, "param1"));
      }
      const std::string cell = wrapper->dailyTaskCell(t->taskId, "sort");
      rows.push_back({t->curTime >= t->totalTime, cell.empty() ? 0 : std::atoi(cell.c_str()), t});
    }
    std::sort(rows.begin(), rows.end(), [](const Keyed& a, const Keyed& b) {
      if (a.finished != b.finished) return a.finished;
      return a.sortKey < b.sortKey;
    });
    std::vector<std::shared_ptr<NimblyTaskContent>> out;
    out.reserve(rows.size());
    for (auto& r : rows) out.push_back(std::move(r.task));
    return out.size();
  }
  size_t Plain() {
    auto copy = wrapper->taskCache.taskContents;
    std::sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) { return a->curTime < b->curTime; });
    return copy.size();
  }

  plat::Engine engine;
  NimblyHttpWrapper* wrapper = nullptr;
};

void BM_DailyTaskList(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) benchmark::DoNotOptimize(rig.Ours());
}
BENCHMARK(BM_DailyTaskList)->Unit(benchmark::kMicrosecond);

// The same list with a seam that answers every cell from a map in memory: the share of the
// table store's lookups in the call.
void BM_DailyTaskListCellsInMemory(benchmark::State& state) {
  Rig rig;
  std::unordered_map<std::string, std::string> sortCells, typeCells, paramCells;
  for (const auto& t : rig.wrapper->taskCache.taskContents) {
    sortCells[t->taskId] = rig.wrapper->dailyTaskCell(t->taskId, "sort");
    typeCells[t->taskId] = rig.wrapper->dailyTaskCell(t->taskId, "param1Type");
    paramCells[t->taskId] = rig.wrapper->dailyTaskCell(t->taskId, "param1");
  }
  rig.wrapper->dailyTaskCell = [&](const std::string& id, const std::string& column) {
    const auto& m = column == "sort" ? sortCells : column == "param1Type" ? typeCells : paramCells;
    auto it = m.find(id);
    return it == m.end() ? std::string() : it->second;
  };
  for (auto _ : state) benchmark::DoNotOptimize(rig.Ours());
}
BENCHMARK(BM_DailyTaskListCellsInMemory)->Unit(benchmark::kMicrosecond);

void BM_PlainSort(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) benchmark::DoNotOptimize(rig.Plain());
}
BENCHMARK(BM_PlainSort)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Rig rig;
  size_t sink = 0;
  auto r = benchsupport::PairedRatio([&] { sink += rig.Ours(); }, [&] { sink += rig.Plain(); }, 21, 200);
  std::printf("daily-task list / std::sort by one key, %d tasks: %.2fx (%.1f us / %.1f us per call; target <= 3)\n",
              kTasks, r.ratio, r.ours * 1e6, r.theirs * 1e6);
  auto f = benchsupport::PairedRatio([&] { sink += rig.Ours(); }, [&] { sink += rig.ByHand(); }, 21, 200);
  std::printf("daily-task list / its floor (the same cell reads and sort by hand): %.2fx (%.1f us / %.1f us per call)\n",
              f.ratio, f.ours * 1e6, f.theirs * 1e6);
  return sink == 0;
}
