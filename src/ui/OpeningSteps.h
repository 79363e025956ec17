#pragma once
// A window's opening that first caches its assets in its group: once they are in, `init` runs on
// the window, if it still stands, and is handed the opening's end to call when it has drawn; a
// window gone meanwhile ends the opening at once.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "resources/ObjectCache.h"
#include "ui/InitShowDone.h"

namespace opening_steps {

template <class W>
void CacheThenInit(W* window, const std::string& group, std::vector<std::string> assets, InitShowDone onFinished,
                   std::function<void(W&, std::function<void()>)> init) {
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(window);
  auto end = [done] {
    if (*done) (*done)();
  };
  auto cached = [self, end, init = std::move(init)] {
    W* w = self.get();
    if (!w) return end();
    init(*w, end);
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, group, nullptr, std::move(cached), std::move(assets));
  else
    cached();
}

}  // namespace opening_steps
