#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"

class ButtonList;

// Each click on its object folds the button bar `buttonList` (ButtonList::SlideOut), the next
// unfolds it (ButtonList::SlideIn), and so on; a click while no bar is set does nothing.
class TestSlide : public plat::Component, public plat::ui::EventHandler {
 public:
  plat::LiveRef<ButtonList> buttonList;
  // The bar is folded (the last click started SlideOut).
  bool isOut = false;

  void OnUiClick() override;
};
