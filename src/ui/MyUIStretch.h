#pragma once
#include <cstdint>

#include "platform/engine/Component.h"

// Undoes the UI root's scale (MyUIRoot) along chosen axes so that its object covers the screen.
class MyUIStretch : public plat::Component {
 public:
  enum class StretchType : int32_t { stretch_all = 0, stretch_horz = 1, stretch_vert = 2, Stretch_sameScale = 3 };
  StretchType stretchType = StretchType::stretch_all;

  void FirstFrame() override;
};
