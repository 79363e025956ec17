#pragma once
// The bag window's two count panels: the sell panel (NimblyPackageSellDetailProp, layout slot 2)
// and the use panel (NimblyPackageUseDetailProp, slot 17). Each shows the item and a count
// `total` from 0 to `max` (the item's count; a count below 0 reads as 0), which starts at `max`
// and is changed by minus, plus and maximum, or typed on the panel's keypad.
//
// The keypad: every button under the keypad object is a key, named by its object. A name shorter
// than 2 characters is a digit: `total` becomes the number written by its digits followed by that
// digit, at most `max` (a one-character name that is no digit changes nothing). "cehui" removes the
// last digit. Any other key hides the keypad and changes nothing. The keys take their handlers
// when an item is bound and lose them when the panel is hidden.
//
// Widgets by position in the panel's WidgetLists:
//   sell panel  labels 0 the name, 1 the unit price, 2 the count, 3 the total price; sprites 0 the
//               icon, 1 the frame, 2 the skill-book badge; objects 0 the soul mark, 1 the keypad
//   use panel   labels 0 the name, 2 the count; sprites 0 the icon, 1 the frame; objects 0 the keypad
//   both        clicks 0 minus, 1 plus, 2 maximum, 3 the count (shows the keypad)
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

struct NimblyPackageItemInfo;

class NimblyPackageCountPanel : public plat::Component {
 public:
  static constexpr const char* kUndoKey = "cehui";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> nameLabel, countLabel;
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  plat::LiveRef<plat::SceneObject> keypad;
  int32_t total = 0;
  int32_t max = 0;

  int32_t Total() const { return total; }
  // Shows the panel for the item (null: nothing): the name, the icon and its frame, `max` and
  // `total`, the click areas and the keys wired.
  void NimblyBindValue(const std::shared_ptr<NimblyPackageItemInfo>& item);
  // Hides the panel; the keys lose their handlers and the keypad is hidden.
  void NimblyHide();
  // The pressed key by its name (see above).
  void OnKeyNimblyClick(const std::string& key);

 protected:
  // Takes the common widgets: the name label 0, the count label and the keypad object at their
  // positions, the icon and frame sprites 0 and 1.
  void TakeWidgets(size_t countLabelAt, size_t keypadAt);
  // Draws the item's icon and frame (each panel its way).
  virtual void BindLook(const NimblyPackageItemInfo& item) = 0;
  // Rewrites the count labels: "total/max" (and in the sell panel the total price).
  virtual void Redraw();
  // Wires the click areas 0 to 3 to the panel's minus, plus, maximum and count handlers.
  virtual void WireClicks() = 0;

 public:
  // Puts the handler on the click wrapper of click area `click`.
  void Wire(size_t click, std::function<void()> handler);
  void Reduce();
  void Increase();
  void ToMax();
  void ShowKeypad();

 private:
  void WireKeys(bool on);
};

class NimblyPackageSellDetailProp : public NimblyPackageCountPanel {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> priceLabel, totalPriceLabel;
  plat::LiveRef<plat::ui::Sprite> skillBadge;
  plat::LiveRef<plat::SceneObject> soulMark;
  int32_t price = 0;

  void SetUp() override;
  void OnsellReduceNimblyClick() { Reduce(); }
  void OnsellAddNimblyClick() { Increase(); }
  void OnSellMaxNumNimblyClick() { ToMax(); }
  void onSellCountNimblyClick() { ShowKeypad(); }
  // price x total, in 64 bits.
  int64_t TotalPrice() const { return static_cast<int64_t>(price) * total; }

 protected:
  // Framed like the grid cell: souls with the soul mark and the head frame of break level 8, other
  // ids with their quality frame; the piece mark; the skill-book badge of skill books. The unit
  // price is the item's.
  void BindLook(const NimblyPackageItemInfo& item) override;
  void Redraw() override;
  void WireClicks() override;
};

class NimblyPackageUseDetailProp : public NimblyPackageCountPanel {
 public:
  void SetUp() override;
  void OnUseReduceNimblyClick() { Reduce(); }
  void OnUseAddNimblyClick() { Increase(); }
  void OnUseMaxNumNimblyClick() { ToMax(); }
  void onUseCountNimblyClick() { ShowKeypad(); }

 protected:
  // Always the quality frame.
  void BindLook(const NimblyPackageItemInfo& item) override;
  void WireClicks() override;
};
