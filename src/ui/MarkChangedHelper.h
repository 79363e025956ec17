#pragma once
// The routines behind the widget-toolkit hooks of UIDelegate: the panel depth measure and shift do
// work; the other hook points (anchors, meshes, panel refreshes) have nothing to do here, as the
// toolkit draws nothing.
#include <cstdint>

namespace plat {
class SceneObject;
}

class MarkChangedHelper {
 public:
  // The highest depth among the panels of `oldWindow` and everything below it, inactive ones
  // included, counted from 0, plus 3 (3 for no window or no panel).
  static int32_t CalcDepthOffset(plat::SceneObject* oldWindow);
  // Raises the depth of every panel of `window` and below it, inactive ones included, by `offset`.
  static void ResetPanelDepth(plat::SceneObject* window, int32_t offset);

  static void MarkChanged(plat::SceneObject*) {}
  static void CreatePanel(plat::SceneObject*) {}
  static void MarkPanelChanged(plat::SceneObject*) {}
  static void Invalidate(plat::SceneObject*) {}
  static void Update(plat::SceneObject*) {}
  static void LateUpdate(plat::SceneObject*) {}
  static void ResetAnchor(plat::SceneObject*) {}
  static void Reshow(plat::SceneObject*) {}
  static void RebuildMesh() {}

  // Points the eleven UIDelegate slots at these routines (Update and LateUpdate at the per-frame
  // and end-of-frame change marking).
  static void BindDelegates();
};
