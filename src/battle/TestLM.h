#pragma once
// Lightmap binding by hand: switches the shader keywords of a lit scene on ("LM_ON",
// "OVEREXPOSE_OFF", "HIGHLIGHT_OFF", "SHOW_MODE_OFF") and their opposites off, makes the scene
// "art/scene_zc_def" from the asset cache, binds its two lightmaps and static-batches its meshes
// under "combine".
#include "core/BehaviourBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

class TestLM : public BehaviourBase {
 public:
  static constexpr const char* kScene = "art/scene_zc_def";
  static constexpr const char* kLightmap1 = "art/lm_day_scene_zc_atk_lm2_3";
  static constexpr const char* kLightmap2 = "art/lm_day_scene_zc_atk_lm2_4";
  void FirstFrame() override;

  plat::LiveRef<plat::SceneObject> scene;
};
