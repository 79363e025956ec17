#pragma once
// The steps the country-war windows and rows share: the time texts, the warning and the toast, the
// box widgets of a task bar (made once, one per box, spread over the bar) and the received-items
// popup kept for reuse. Defined in CountryWarSteps.cpp.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "resources/ObjectCache.h"
#include "ui/InitShowDone.h"

struct NimblyRewardItem;

namespace countrywar_detail {

// The format of the localisation key filled with {0} the hours (every whole hour, or the hours of
// the day 0 to 23 when dailyHours), {1} the minutes and {2} the seconds, each with at least two
// digits; a time of 0 or less reads as 0.
std::string ClockText(const std::string& formatKey, int64_t ms, bool dailyHours);

// The one-button warning titled "tip" with the localised text of the key and the button "sure";
// onSure runs when it is confirmed or closed.
void Warn(const std::string& key, std::function<void()> onSure = nullptr);
// A toast of the float view (move time 2, wait time 0.5).
void Float(const std::string& text);

// While `widgets` is empty: one object of the cached asset per box under parent, box i of n at
// (((i + 1) / n - 0.5) x barWidth, 0, 0), each given the widget Prop. Afterwards the widgets are
// kept as they are.
template <class Prop>
void MakeBoxWidgets(plat::SceneObject* parent, const char* asset, size_t n, int barWidth,
                    std::vector<plat::LiveRef<Prop>>& widgets) {
  if (!widgets.empty() || !parent || n == 0) return;
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  for (size_t i = 0; i < n; ++i) {
    plat::SceneObject* o = cache->CreateObject(asset, true, parent);
    if (!o) continue;
    if (o->parent() != parent) o->SetParent(parent, false);
    const double at = (static_cast<double>(i + 1) / static_cast<double>(n) - 0.5) * barWidth;
    o->SetLocalPosition({static_cast<float>(at), 0, 0});
    widgets.emplace_back(o->GetOrAddComponent<Prop>());
  }
}

// Caches the assets in the window's group (at once without a cache), then, while the window exists,
// runs bind on it; the opening completes either way.
template <class W, class F>
void CacheThenBind(W* window, const std::string& group, std::vector<std::string> assets, InitShowDone onFinished, F bind) {
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(window);
  auto next = [self, done, bind = std::move(bind)] {
    if (W* w = self.get()) bind(*w);
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, group, nullptr, std::move(next), std::move(assets));
  else
    next();
}

// The received-items popup over `parent` with the rewards and the player's general names (kept
// from before the claim), reusing the popup in viewObj and keeping a new one there.
void ShowRewards(plat::SceneObject* parent, plat::LiveRef<plat::SceneObject>& viewObj,
                 const std::vector<std::shared_ptr<NimblyRewardItem>>& items, const std::vector<std::string>& names,
                 bool isPause);

}  // namespace countrywar_detail
