#pragma once
#include "core/Singleton.h"

// The 3D root: its object is the parent of the helper's content; it hands that object to the
// object picker.
class UI3DManager : public SingletonBehaviour<UI3DManager> {
 protected:
  void AfterAwake() override;
};
