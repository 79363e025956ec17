#pragma once
// The featured general stage of the limited-time general event window and the daily reward general
// window: each window owns its model camera (made in its NimblyDoEnable, destroyed in its
// NimblyDeActive) and loads its general's model with weapons, star effects and the idle loop's
// Featured row the same way, with the member's values:
//
//   member         camera                 rotation at load   place          drag turning
//   LimitWuJiang   "cfwLimitWuJiangCam"   (0, 0, 0)          (0, 0, 0)      a NimblySpinWithMouse and a
//                                                                           capsule collider (height 2,
//                                                                           centre (0, 0.9, 0))
//   RewardWuJiang  "cfwRewardWuJiangCam"  (0, 85, 0)         (-5, 0, -4)    none
//
// The model loads out of view at (-100, 0, 0) into the 3D service's own group, with the plane
// shadow, not delayed; once it exists it starts its idle loop on the window (routine "DoAni"), gets
// the general's star effects for 5 stars and moves to its place.
#include <cstdint>
#include <functional>
#include <string>

#include "generals/growth/ModelStage.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

namespace growth {

enum class FeaturedMember : int32_t { LimitWuJiang, RewardWuJiang };

struct FeaturedMemberValues {
  FeaturedMember member;
  ModelCamera camera;
  plat::Vec3 loadRotation;
  plat::Vec3 place;
  bool dragTurning;
};

class FeaturedGeneralStage {
 public:
  static constexpr const char* kAniTask = "DoAni";
  static constexpr int32_t kFxStar = 5;
  static constexpr plat::Vec3 kLoadPosition{-100, 0, 0};
  static constexpr float kColliderHeight = 2;
  static constexpr plat::Vec3 kColliderCentre{0, 0.9f, 0};

  static const FeaturedMemberValues& ValuesOf(FeaturedMember member);
  // The member's camera object (NimblyDoEnable, when the window has none).
  static plat::SceneObject* CreateCamera(FeaturedMember member);
  // Loads the general's model for the member's window; onModel receives the model once it is placed
  // (the event window keeps it as its obj); nothing happens when no model comes.
  static void NimblyLoad3DWuJiang(plat::Component* window, FeaturedMember member, const std::string& general,
                                  std::function<void(plat::SceneObject*)> onModel);
};

}  // namespace growth
