// The two catalogue builders that run on every window open, each against its peer in the same
// run (PairedRatio: alternating batches, this thread's CPU time):
//
//   bag list      NimblylistPackageItems' list (bag items with a count, then a soul entry per
//                 general holding souls, then a token entry per general holding tokens) over 300
//                 bag items and 150 generals, against copying the bag alone through
//                 GetPackageItems. Target: at most 2x. Its floor in the same run: the same list
//                 built by hand (the bag's entries with a count, then a new record with its name
//                 text for each soul and token entry), which any fresh, never stored list costs.
//   claim order   NimblyGetVIPLevelGiftItems' claim-state sort of 200 rows with statuses 0 to 9,
//                 against std::sort of the same rows by key alone (both start each call from the
//                 same shuffled order). Target: at most 3x.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "PairedRatio.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "records/ArenaRequests.h"
#include "records/Payment.h"

namespace {

constexpr int kRounds = 21;

void Print(const char* what, const benchsupport::Ratio& r, int batch, double target) {
  std::printf("%-12s ours %.2f us per call, peer %.2f us, ratio %.2fx (target at most %.0fx; %d rounds of %d)\n", what,
              r.ours * 1e6, r.theirs * 1e6, r.ratio, target, kRounds, batch);
}

}  // namespace

int main() {
  plat::EngineLog::SetConsoleLevel(plat::LogSeverity::Error);
  plat::Engine engine;
  auto* wrapper = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
  std::mt19937 rng(7);

  // ---- bag list: 300 bag items (a tenth used up) and 150 generals (half with souls, a third
  // with tokens, as a long-running account holds them) ----
  for (int i = 0; i < 300; ++i) {
    auto item = std::make_shared<NimblyPackageItemInfo>();
    item->itemId = "item_" + std::to_string(i);
    item->count = i % 10 == 0 ? 0 : 1 + i % 7;
    wrapper->wuJCache.packageItems.push_back(item);
  }
  std::vector<std::shared_ptr<WuJiangBase>> generals;
  for (int i = 0; i < 150; ++i) {
    auto g = std::make_shared<WuJiangBase>();
    g->name = "wujiang_" + std::to_string(i * 7919 % 100003);
    g->soulCount = i % 2 == 0 ? 5 + i % 40 : 0;
    g->jianglingCount = i % 3 == 0 ? 1 + i % 4 : 0;
    g->isWuJiang = i % 3 != 0;
    generals.push_back(g);
  }
  wrapper->wuJCache.NimblyUpdateWuJiangs(generals);
  size_t sink = 0;
  const int bagBatch = 200;
  auto bag = benchsupport::PairedRatio(
      [&] { sink += wrapper->BuildPackageItemList()->items.size(); },
      [&] { sink += wrapper->GetPackageItems().size(); }, kRounds, bagBatch);
  Print("bag list", bag, bagBatch, 2);
  auto byHand = [&] {
    std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;
    for (const auto& it : wrapper->wuJCache.packageItems)
      if (it && it->count > 0) items.push_back(it);
    for (const auto& g : wrapper->wuJCache.wuJiangs)
      if (g && g->soulCount > 0) {
        auto e = std::make_shared<NimblyPackageItemInfo>();
        e->itemId = "soul_" + g->name;
        e->itemType = 5;
        e->count = g->soulCount;
        e->price = g->price;
        items.push_back(std::move(e));
      }
    for (const auto& g : wrapper->wuJCache.wuJiangs)
      if (g && g->jianglingCount > 0) {
        auto e = std::make_shared<NimblyPackageItemInfo>();
        e->itemId = "jiangling_" + g->name;
        e->itemType = 7;
        e->count = g->jianglingCount;
        e->price = g->price;
        items.push_back(std::move(e));
      }
    return items.size();
  };
  auto floor = benchsupport::PairedRatio([&] { sink += wrapper->BuildPackageItemList()->items.size(); },
                                         [&] { sink += byHand(); }, kRounds, bagBatch);
  std::printf("%-12s ours %.2f us per call, the same list built by hand %.2f us, ratio %.2fx (its floor)\n",
              "bag list", floor.ours * 1e6, floor.theirs * 1e6, floor.ratio);

  // ---- claim-state order: 200 VIP-level rows, statuses 0 to 9, levels shuffled ----
  std::vector<std::shared_ptr<NimblyVIPLevelGiftItem>> shuffled;
  for (int i = 0; i < 200; ++i) {
    auto row = std::make_shared<NimblyVIPLevelGiftItem>();
    row->vipLevel = i;
    row->status = static_cast<int32_t>(rng() % 10);
    shuffled.push_back(row);
  }
  std::shuffle(shuffled.begin(), shuffled.end(), rng);
  wrapper->payCache.vipLevelGiftResp = std::make_shared<NimblyVIPLevelGiftResp>();
  auto& cached = wrapper->payCache.vipLevelGiftResp->items;
  std::vector<std::shared_ptr<NimblyVIPLevelGiftItem>> peer;
  const int sortBatch = 500;
  auto order = benchsupport::PairedRatio(
      [&] {
        cached = shuffled;
        sink += wrapper->NimblyGetVIPLevelGiftItems()->front()->vipLevel;
      },
      [&] {
        peer = shuffled;
        std::sort(peer.begin(), peer.end(), [](const auto& a, const auto& b) { return a->vipLevel < b->vipLevel; });
        sink += peer.front()->vipLevel;
      },
      kRounds, sortBatch);
  Print("claim order", order, sortBatch, 3);
  std::printf("(checksum %zu)\n", sink);
  NimblyHttpWrapper::ResetInstance();
  return 0;
}
