/*
 * Implements the shared warning, toast and reward popup on top of the general views. The warning
 * and the toast do nothing while their view or hook is absent.
 */
#include "guild/countrywar/detail/WindowSteps.h"

#include <utility>

#include "core/SysDelegate.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"

namespace countrywar_detail {

void Warn(const std::string& key, std::function<void()> onSure) {
  if (!SysDelegate::showWarning) return;
  // An empty onSure is replaced by a callback that does nothing, so the hook receives something it
  // can call.
  SysDelegate::showWarning(SysDelegate::Localised("tip"), SysDelegate::Localised(key), SysDelegate::Localised("sure"),
                           onSure ? std::move(onSure) : [] {}, false);
}

void Float(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2, 0.5f);
}

void ShowRewards(plat::SceneObject* parent, plat::LiveRef<plat::SceneObject>& viewObj,
                 const std::vector<std::shared_ptr<NimblyRewardItem>>& items, const std::vector<std::string>& names,
                 bool isPause) {
  // The callback writes through this raw pointer to the caller's viewObj, so viewObj must live as
  // long as parent does; owner is what tells the callback that parent still exists.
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
