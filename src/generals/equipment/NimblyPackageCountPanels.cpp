/*
 * Lets the player pick a count between 0 and the number held, with plus, minus, maximum or a
 * keypad. The common panel keeps total and max and runs the binding, while the sell and use panels
 * supply their widgets, click wiring and look through overrides. Each change of total ends in the
 * virtual Redraw, which is how the sell panel keeps its total price in step.
 */
#include "generals/equipment/NimblyPackageCountPanels.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "generals/equipment/NimblyPackageItemIcon.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Bag.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// Wires the panel's click areas 0 to 3 to its four handlers (minus, plus, maximum, count).
template <class P>
void WireFour(P* panel, void (P::*minus)(), void (P::*plus)(), void (P::*maximum)(), void (P::*count)()) {
  plat::LiveRef<P> self(panel);
  size_t click = 0;
  // The order of this list decides the click index: minus gets 0, plus 1, maximum 2 and count 3.
  for (void (P::*h)() : {minus, plus, maximum, count})
    panel->Wire(click++, [self, h] {
      if (P* p = self.get()) (p->*h)();
    });
}

}  // namespace

// ---- the common panel ----

void NimblyPackageCountPanel::TakeWidgets(size_t countLabelAt, size_t keypadAt) {
  // Runs from each panel's SetUp; the two indexes are parameters because the panels may place
  // these widgets differently.
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  countLabel = At<plat::ui::Label>(o, "labels", countLabelAt);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  keypad = plat::ui::ObjectAt(o, "objects", keypadAt);
}

void NimblyPackageCountPanel::NimblyBindValue(const std::shared_ptr<NimblyPackageItemInfo>& item) {
  // A null item leaves the panel as it was, neither shown nor hidden.
  if (!item) return;
  WireClicks();
  SetText(nameLabel, NimblyDropHelper::NimblyDropTitle(item->itemId));
  // Has to run before Redraw: the sell panel stores the item's price here, and its Redraw writes
  // the total price.
  BindLook(*item);
  // A negative count is treated as 0, so total always has a valid range. The panel opens with
  // everything chosen: 7 held shows "7/7".
  max = std::max(0, item->count);
  total = max;
  WireKeys(true);
  sceneObject()->SetActive(true);
  Redraw();
}

void NimblyPackageCountPanel::NimblyHide() {
  WireKeys(false);
  // The keypad is closed along with the panel, so the next bind does not bring it back open.
  SetShown(keypad.get(), false);
  sceneObject()->SetActive(false);
}

void NimblyPackageCountPanel::Wire(size_t click, std::function<void()> handler) {
  // A click area the asset lacks is passed over. The tapped object is dropped, as the handlers
  // take no argument.
  if (OnClickWrapper* w = widget_steps::ClickAt(sceneObject(), click))
    w->onClick = [handler = std::move(handler)](plat::SceneObject*) { handler(); };
}

void NimblyPackageCountPanel::WireKeys(bool on) {
  plat::SceneObject* pad = keypad.get();
  if (!pad) return;
  plat::LiveRef<NimblyPackageCountPanel> self(this);
  for (plat::ui::Button* key : pad->GetComponentsInChildren<plat::ui::Button>(true)) {
    plat::SceneObject* k = key->sceneObject();
    // The search can return a button on the pad itself, which is not a key and keeps its own
    // handler.
    if (k == pad) continue;
    OnClickWrapper* w = k->GetOrAddComponent<OnClickWrapper>();
    if (!on) {
      w->onClick = nullptr;
      continue;
    }
    // The object's name, copied at wiring time, is what OnKeyNimblyClick interprets, so renaming a
    // key object in the asset changes what it does.
    w->onClick = [self, name = k->name()](plat::SceneObject*) {
      if (NimblyPackageCountPanel* p = self.get()) p->OnKeyNimblyClick(name);
    };
  }
}

void NimblyPackageCountPanel::Redraw() { SetText(countLabel, std::to_string(total) + "/" + std::to_string(max)); }

void NimblyPackageCountPanel::Reduce() {
  // Together with the test in Increase this keeps total within 0 to max; at either end the tap
  // does nothing.
  if (total < 1) return;
  --total;
  Redraw();
}

void NimblyPackageCountPanel::Increase() {
  if (total >= max) return;
  ++total;
  Redraw();
}

void NimblyPackageCountPanel::ToMax() {
  if (total >= max) return;
  total = max;
  Redraw();
}

void NimblyPackageCountPanel::ShowKeypad() { SetShown(keypad.get(), true); }

void NimblyPackageCountPanel::OnKeyNimblyClick(const std::string& key) {
  // Keys are told apart by name length: one character must be a digit, while a longer name is
  // either kUndoKey or closes the keypad.
  if (key.size() < 2) {
    if (key.empty() || !std::isdigit(static_cast<unsigned char>(key[0]))) return;
    // Taken in 64 bits: the digits typed never run past max.
    const int64_t typed = static_cast<int64_t>(total) * 10 + (key[0] - '0');
    // With max 25 and total 2, typing 3 gives 23, and typing 4 next gives 234, which is cut to 25.
    total = static_cast<int32_t>(std::min<int64_t>(typed, max));
  } else if (key == kUndoKey) {
    // Removes the last digit: 25 becomes 2, then 0.
    total /= 10;
  } else {
    SetShown(keypad.get(), false);
    return;
  }
  Redraw();
}

// ---- the sell panel ----

void NimblyPackageSellDetailProp::SetUp() {
  // The keypad is object 1 here because object 0 is the soul mark; the use panel has its keypad at
  // 0.
  TakeWidgets(2, 1);
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  priceLabel = At<plat::ui::Label>(o, "labels", 1);
  totalPriceLabel = At<plat::ui::Label>(o, "labels", 3);
  skillBadge = At<plat::ui::Sprite>(o, "sprites", 2);
  soulMark = plat::ui::ObjectAt(o, "objects", 0);
}

void NimblyPackageSellDetailProp::WireClicks() {
  using P = NimblyPackageSellDetailProp;
  WireFour(this, &P::OnsellReduceNimblyClick, &P::OnsellAddNimblyClick, &P::OnSellMaxNumNimblyClick,
           &P::onSellCountNimblyClick);
}

void NimblyPackageSellDetailProp::BindLook(const NimblyPackageItemInfo& item) {
  // The last value is null because this panel has no token badge.
  const NimblyPackageItemIcon look{icon.get(), frame.get(), soulMark.get(), skillBadge.get(), nullptr};
  look.Bind(item.itemId);
  price = item.price;
  SetText(priceLabel, std::to_string(price));
}

void NimblyPackageSellDetailProp::Redraw() {
  // The base call writes the "total/max" text, which this override would otherwise lose.
  NimblyPackageCountPanel::Redraw();
  SetText(totalPriceLabel, std::to_string(TotalPrice()));
}

// ---- the use panel ----

void NimblyPackageUseDetailProp::SetUp() { TakeWidgets(2, 0); }

void NimblyPackageUseDetailProp::WireClicks() {
  using P = NimblyPackageUseDetailProp;
  WireFour(this, &P::OnUseReduceNimblyClick, &P::OnUseAddNimblyClick, &P::OnUseMaxNumNimblyClick,
           &P::onUseCountNimblyClick);
}

// Draws icon and frame directly, since this panel has no soul mark or badge to set.
void NimblyPackageUseDetailProp::BindLook(const NimblyPackageItemInfo& item) {
  NimblyAtlasHelper::NimblyBindDropSprite(icon.get(), item.itemId, false);
  NimblyStarHelper::NimblyBindItemFrame(frame.get(), NimblyDropHelper::NimblyDropColor(item.itemId), false);
}
