/*
 * Forwards presses on a cell to the shared description tip, unless isNull is set.
 */
#include "ui/NimblyItemBase.h"

#include "ui/DescProp.h"
#include "ui/UIController.h"

void NimblyItemBase::BindDesc(bool isDown) {
  if (DescProp* tip = DescProp::instance()) tip->ShowDetail(sceneObject(), itemName, isDown, depth, false);
}

void NimblyItemBase::OnUiPress(bool pressed) {
  if (isNull) return;
  // Negative means not fixed yet; without a controller it becomes 3 + 1 = 4.
  if (depth < 0) {
    UIController* c = UIController::instance();
    depth = (c ? c->CalcDepthOffset() : 3) + 1;
  }
  BindDesc(pressed);
}
