#pragma once
// The steps the roulette and the dice board share: their rewards as reward items, the minimum
// score of their ranking, the opening (the rank rows cached, then the state asked for) and the
// watch that ends a request of theirs when its exchange ends without a reply.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Format.h"
#include "generals/DetailSteps.h"
#include "generals/growth/limitwujiangNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/BaseNimblyUIManager.h"

namespace event_steps {

// Each cell or result as a reward with its name and count, in order and without merging.
template <class Item>
std::vector<std::shared_ptr<NimblyRewardItem>> RewardsOf(const std::vector<std::shared_ptr<Item>>& items) {
  std::vector<std::shared_ptr<NimblyRewardItem>> out;
  for (const auto& i : items) {
    if (!i) continue;
    auto r = std::make_shared<NimblyRewardItem>();
    r->itemName = i->itemName;
    r->count = i->count;
    out.push_back(std::move(r));
  }
  return out;
}

// The minimum score of the first entry of that ranking type in the session's system record, shown
// with "integralLimit"; hidden below 1 or without an entry.
inline void BindNeedScore(plat::ui::Label* label, int32_t rankType) {
  int32_t needScore = 0;
  if (NimblyHttpWrapper* h = NimblyHttpWrapper::instance(); h && h->NimblySysInfo())
    for (const auto& e : h->NimblySysInfo()->rankNeedScoreList)
      if (e && e->rankType == rankType) {
        needScore = e->needScore;
        break;
      }
  if (!label) return;
  label->sceneObject()->SetActive(needScore >= 1);
  if (needScore >= 1) label->SetText(StringFormatArgs(generals_detail::L("integralLimit"), needScore));
}

// Caches the window's group with the rank rows, then runs init with the opening's end.
inline void CacheThenInit(const std::string& group, InitShowDone onFinished,
                          std::function<void(std::function<void()>)> init) {
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [done, init = std::move(init)] {
    init([done] {
      if (*done) (*done)();
    });
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, group, nullptr, cached, {NimblyPointRankList::kRowAsset});
  else
    cached();
}

// Clears `pending` on the first frame after the start with no queued request in flight: the
// request went out at once or after the one before it, and its exchange has ended, reply or not.
inline plat::Routine WatchRequest(bool& pending) {
  co_yield plat::NextFrame();
  while (true) {
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    if (!h || !h->isRequiring) break;
    co_yield plat::NextFrame();
  }
  pending = false;
}

}  // namespace event_steps
