#pragma once
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/Events.h"

// The base of item and reward cells: while the cell is pressed its item's description shows. The
// description's depth is fixed at the first press: the current window's depth offset plus 1.
class NimblyItemBase : public plat::Component, public plat::ui::EventHandler {
 public:
  std::string itemName;
  bool isNull = false;
  int32_t depth = -1;

  // The set-up step of a cell (nothing in the base).
  virtual void InitItem() {}
  // Shows (isDown) or hides the description of itemName at depth.
  virtual void BindDesc(bool isDown);

  void SetUp() override { InitItem(); }
  void OnUiPress(bool pressed) override;
};
