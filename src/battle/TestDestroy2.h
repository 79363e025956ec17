#pragma once
// Whether destroyed objects read as absent. TestDestroy2 makes the effect
// "art/fx_person_buff_baoji" through the asset cache's slot, keeps two references to it and
// destroys it; each frame it logs what both references see.
#include "core/BehaviourBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

class TestDestroy2 : public BehaviourBase {
 public:
  static constexpr const char* kEffect = "art/fx_person_buff_baoji";
  void FirstFrame() override;
  void EveryFrame() override;

  plat::LiveRef<plat::SceneObject> fx;
  plat::LiveRef<plat::SceneObject> fx2;
};
