// A page rebuild of the bag window over a bag of 500 items (the ALL page's filter, the three-key
// sort with each id's quality colour read from the table "item" once per rebuild, the padding of
// the grid's last row), against std::sort of the same 500 items by one integer key, in the same
// run. It runs after every bag action.
//
//  BM_PageRebuild    the filter, the sort and the padding (no widgets)
//  BM_PlainSort      a copy of the 500 items sorted by count
// The last lines: our time per rebuild over the plain sort's (target at most 3x), and over its
// floor: the same filter, three-key sort and padding with every colour already known, written by
// hand in the same run (what is left is the colour reads from the table store).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "core/SysDelegate.h"
#include "generals/equipment/NimblyEItemType.h"
#include "generals/equipment/packageNimblyUIManager.h"
#include "pack/PackTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "records/Bag.h"
#include "resources/ResTableContainer.h"
#include "ui/NimblyDropHelper.h"

namespace {

constexpr int kItems = 500;
// The grid of the sample window: 5 cells a row, 4 rows in view.
constexpr int kPerRow = 5;
constexpr int kPage = 5 * 4;

using W = packageNimblyUIManager;

// The grid's fill: up to the page when fewer are shown, else to the end of the last row.
void Pad(W::Items& items) {
  const size_t want = items.size() < static_cast<size_t>(kPage)
                          ? static_cast<size_t>(kPage)
                          : (items.size() + kPerRow - 1) / kPerRow * kPerRow;
  while (items.size() < want) items.push_back(std::make_shared<NimblyPackageItemInfo>());
}

struct Rig {
  Rig() {
    plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
    pack::TableSource table{"item", {"itemName", "name", "color"}, {}};
    for (int i = 0; i < kItems; ++i) {
      auto item = std::make_shared<NimblyPackageItemInfo>();
      item->itemId = "item_bag_" + std::to_string(i);
      item->itemType = i % 11;
      item->count = (i * 37) % 99 + 1;
      item->price = 100;
      all.push_back(item);
      table.rows.push_back({item->itemId, "Item " + std::to_string(i), std::to_string((i * 7) % 6)});
    }
    // The localisation table the table store asks for first.
    pack::TableSource location{"location", {"key", "zh-hans"}, {}};
    auto root = pack::BuildRoot({table, location});
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
    for (const auto& item : all) colours.push_back(NimblyDropHelper::NimblyDropColor(item->itemId));
  }
  ~Rig() {
    ResTableContainer::UnloadAll();
    SysDelegate::Reset();
  }

  size_t Ours() {
    W::Items page = W::NimblyFilterList(all, W::ALL);
    W::NimblySortList(page);
    Pad(page);
    return page.size();
  }
  size_t ByHand() {
    struct Keyed {
      int32_t rank, colour, count;
      const std::shared_ptr<NimblyPackageItemInfo>* item;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
      const NimblyPackageItemInfo& it = *all[i];
      if (it.itemType == static_cast<int32_t>(NimblyEItemType::Horse)) continue;
      keyed.push_back({NimblyPackageItemKind::TypeRank(it.itemType, it.itemId), colours[i], it.count, &all[i]});
    }
    std::sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
      if (a.rank != b.rank) return a.rank < b.rank;
      if (a.colour != b.colour) return a.colour > b.colour;
      return a.count > b.count;
    });
    W::Items page;
    page.reserve(keyed.size() + kPerRow);
    for (const Keyed& k : keyed) page.push_back(*k.item);
    Pad(page);
    return page.size();
  }
  size_t Plain() {
    W::Items copy = all;
    std::sort(copy.begin(), copy.end(), [](const auto& a, const auto& b) { return a->count < b->count; });
    return copy.size();
  }

  plat::Engine engine;
  W::Items all;
  std::vector<int32_t> colours;
};

void BM_PageRebuild(benchmark::State& state) {
  Rig rig;
  for (auto _ : state) benchmark::DoNotOptimize(rig.Ours());
}
BENCHMARK(BM_PageRebuild)->Unit(benchmark::kMicrosecond);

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
  std::printf("bag page rebuild / std::sort by one key, %d items: %.2fx (%.1f us / %.1f us per rebuild; target <= 3)\n",
              kItems, r.ratio, r.ours * 1e6, r.theirs * 1e6);
  auto f = benchsupport::PairedRatio([&] { sink += rig.Ours(); }, [&] { sink += rig.ByHand(); }, 21, 200);
  std::printf("bag page rebuild / its floor (the same work with the colours known): %.2fx (%.1f us / %.1f us per rebuild)\n",
              f.ratio, f.ours * 1e6, f.theirs * 1e6);
  return sink == 0;
}
