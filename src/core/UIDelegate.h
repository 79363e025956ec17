#pragma once
// The window framework's way to the widget toolkit's change marking and panel depths: eleven
// static slots, all filled by the scene initialisation. Every slot starts empty.
#include <cstdint>

#include "core/DelegateSlot.h"

namespace plat {
class SceneObject;
}

class UIDelegate {
 public:
  static DelegateSlot<void(plat::SceneObject*)> MarkChanged;
  static DelegateSlot<void(plat::SceneObject*)> CreatePanel;
  static DelegateSlot<void(plat::SceneObject*)> MarkPanelChanged;
  static DelegateSlot<void(plat::SceneObject*)> Invalidate;
  // The change marking run every frame and at the end of every frame.
  static DelegateSlot<void(plat::SceneObject*)> FrameMarkChanged;
  static DelegateSlot<void(plat::SceneObject*)> LateFrameMarkChanged;
  static DelegateSlot<void(plat::SceneObject*)> ResetAnchor;
  static DelegateSlot<void(plat::SceneObject*)> Reshow;
  static DelegateSlot<void()> RebuildMesh;
  static DelegateSlot<int32_t(plat::SceneObject* window)> CalcDepthOffset;
  static DelegateSlot<void(plat::SceneObject* window, int32_t offset)> ResetPanelDepth;

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
};
