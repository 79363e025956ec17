/*
 * Measures and shifts panel depths, and hooks these and the empty routines into UIDelegate. Code
 * going through the delegate gets them only after BindDelegates has run.
 */
#include "ui/MarkChangedHelper.h"

#include <algorithm>

#include "core/UIDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Panel.h"

int32_t MarkChangedHelper::CalcDepthOffset(plat::SceneObject* oldWindow) {
  // Starting from 0 keeps negative depths from lowering the result: depths 4 and 9 give 12, while
  // -5 and -2 give 3.
  int32_t highest = 0;
  if (oldWindow)
    for (plat::ui::Panel* p : oldWindow->GetComponentsInChildren<plat::ui::Panel>(true)) highest = std::max(highest, p->depth);
  return highest + 3;
}

void MarkChangedHelper::ResetPanelDepth(plat::SceneObject* window, int32_t offset) {
  if (!window) return;
  // The shift is relative, so the panels keep their order, but a second call adds again: depth 2
  // with offset 12 becomes 14, then 26.
  for (plat::ui::Panel* p : window->GetComponentsInChildren<plat::ui::Panel>(true)) p->depth += offset;
}

void MarkChangedHelper::BindDelegates() {
  UIDelegate::MarkChanged = &MarkChangedHelper::MarkChanged;
  UIDelegate::CreatePanel = &MarkChangedHelper::CreatePanel;
  UIDelegate::MarkPanelChanged = &MarkChangedHelper::MarkPanelChanged;
  UIDelegate::Invalidate = &MarkChangedHelper::Invalidate;
  UIDelegate::FrameMarkChanged = &MarkChangedHelper::Update;
  UIDelegate::LateFrameMarkChanged = &MarkChangedHelper::LateUpdate;
  UIDelegate::ResetAnchor = &MarkChangedHelper::ResetAnchor;
  UIDelegate::Reshow = &MarkChangedHelper::Reshow;
  UIDelegate::RebuildMesh = &MarkChangedHelper::RebuildMesh;
  UIDelegate::CalcDepthOffset = &MarkChangedHelper::CalcDepthOffset;
  UIDelegate::ResetPanelDepth = &MarkChangedHelper::ResetPanelDepth;
}
