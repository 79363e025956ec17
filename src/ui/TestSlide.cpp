/*
 * Toggles a button bar by clicks, flipping isOut after each slide call.
 */
#include "ui/TestSlide.h"

#include "ui/ButtonList.h"

void TestSlide::OnUiClick() {
  ButtonList* bar = buttonList.get();
  if (!bar) return;
  if (isOut)
    bar->SlideIn();
  else
    bar->SlideOut();
  isOut = !isOut;
}
