#pragma once
// The player of the decorative figures of 3D scenes (battle/SceneSoldierAni.h), the target of
// CoreDelegate::playSceneSoldierAni. Added to the scene object on first use; it owns the cache
// group of the figures' clips.
#include <cstdint>
#include <string>

#include "battle/SceneSoldierAni.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class AnimationBehaviour;

class NimblyPlaySceneSoldierAni : public plat::Component {
 public:
  using RecList = SceneSoldierAni::RecList;

  // The figures' idle and cheer clip ids, and the fade of their bindings.
  static constexpr int32_t kIdleId = 0;
  static constexpr int32_t kWinId = 1;
  static constexpr float kBindFade = 0.15f;
  static constexpr const char* kSoldiers = "xiaobing";
  static constexpr const char* kOfficers = "jiangling";
  static constexpr const char* kClassName = "NimblyPlaySceneSoldierAni";

  // The cache group of the clips: "psa", the real time since start-up and a random number from 1
  // to 9999; empty until the first DoPlay.
  std::string groupTag;

  // The object's component (added when it has none) plays the list.
  static void NimblyPlay(plat::SceneObject* scene, const RecList& list);
  // A new group named as above caches every record's idle and win clip (not permanent, no
  // progress), then NimblyPlaySceneAni. An earlier group is left to the cache's idle release.
  void DoPlay(const RecList& ssList);
  // Every direct child of "xiaobing", then of "jiangling" (found among the object's descendants),
  // that a record names gets (for each such record) an animation component with the record's idle
  // clip as id 0 and its cheer as id 1, and the loop DoSoldierAni as a routine of that component.
  void NimblyPlaySceneAni(const RecList& sceneAniList);
  // The loop of one figure: idle from a random point of the clip until an idle time drawn in
  // [minWaitSec, maxWaitSec] is exceeded (game time, so a stopped clock holds it), the cheer once
  // with a fade, then idle again from a random point with a new draw; it ends with the figure.
  static plat::Routine DoSoldierAni(AnimationBehaviour* mb, int32_t idleId, int32_t winId, float minWaitSec,
                                    float maxWaitSec);

  // The group is released without force.
  void OnDestroy() override;
};
