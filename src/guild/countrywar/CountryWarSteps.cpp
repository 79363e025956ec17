/*
 * Small helpers for the country war windows: countdown text, a confirm dialog, a floating hint and
 * the reward popup, the last three doing their work through shared UI services.
 */
#include "guild/countrywar/detail/CountryWarSteps.h"

#include <utility>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "core/TimeTools.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"

namespace countrywar_detail {

std::string ClockText(const std::string& formatKey, int64_t ms, bool dailyHours) {
  // Negative times count as zero and parts of a second are dropped: 59999 ms gives 59 seconds.
  const int64_t seconds = ms > 0 ? ms / 1000 : 0;
  // For 93784000 ms the hours are 26, or 2 with dailyHours; minutes and seconds are 3 and 4 either
  // way.
  const int64_t hours = dailyHours ? seconds / 3600 % 24 : seconds / 3600;
  return StringFormatArgs(SysDelegate::Localised(formatKey), LocalUtils::Utils::NimblyCompleteZero(hours),
                          LocalUtils::Utils::NimblyCompleteZero(seconds / 60 % 60),
                          LocalUtils::Utils::NimblyCompleteZero(seconds % 60));
}

void Warn(const std::string& key, std::function<void()> onSure) {
  if (!SysDelegate::showWarning) return;
  // An empty callback is replaced by one that does nothing, so the dialog always receives
  // something it can call.
  SysDelegate::showWarning(SysDelegate::Localised("tip"), SysDelegate::Localised(key), SysDelegate::Localised("sure"),
                           onSure ? std::move(onSure) : [] {}, false);
}

void Float(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2, 0.5f);
}

void ShowRewards(plat::SceneObject* parent, plat::LiveRef<plat::SceneObject>& viewObj,
                 const std::vector<std::shared_ptr<NimblyRewardItem>>& items, const std::vector<std::string>& names,
                 bool isPause) {
  // Points at the caller's own variable, which must therefore live as long as parent; a local
  // variable would not do.
  plat::LiveRef<plat::SceneObject>* keep = &viewObj;
  plat::LiveRef<plat::SceneObject> owner(parent);
  NimblyReceivedItemView::ShowReceivedItemView(
      parent, viewObj.get(), items, names,
      [keep, owner](plat::SceneObject* view) {
        // The window keeps the popup while it lives.
        if (owner && view) *keep = view;
      },
      isPause);
}

}  // namespace countrywar_detail
