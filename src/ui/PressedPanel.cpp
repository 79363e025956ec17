/*
 * Toggles a pressed cell's detail panel at a depth worked out once; a stack offset of 20 gives 21.
 */
#include "ui/PressedPanel.h"

#include "platform/widgets/Panel.h"
#include "ui/UIController.h"

void ShowPanelWhilePressed(plat::ui::Panel* panel, int32_t& depth, bool isDown) {
  if (depth == -1) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 0) + 1;
  }
  if (!panel) return;
  panel->depth = depth;
  panel->sceneObject()->SetActive(isDown);
}
