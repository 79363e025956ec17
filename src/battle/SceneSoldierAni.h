#pragma once
// The decorative figures of 3D scenes: soldiers and officers that are not units, standing idle and
// now and then cheering.
//
// A scene object with such figures carries SceneSoldierAni with one record per kind of figure.
// When the object is enabled the component hands itself and its records to
// CoreDelegate::playSceneSoldierAni, which start-up points at NimblyPlaySceneSoldierAni::NimblyPlay:
// the clips the records name are cached in a group of the object's own, then every figure under
// the object's "xiaobing" (soldiers) and "jiangling" (officers) whose name a record gives loops
// between its idle clip and its cheer, by the engine's unseeded random, until the figure goes.
//
// NimblyStartAniTbl names the table "startAni" and its columns, which the windows that show a
// general's 3D model read.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"

class AnimationBehaviour;

// One kind of figure, as the scene object carries it.
struct SceneSoldierAniRec {
  std::string modName;      // the name of the figure objects it drives (exact match)
  std::string idleAniName;  // the clip asset of the idle loop
  std::string winAniName;   // the clip asset of the cheer
  float minIdleSec = 0;     // the shortest and the longest idle time before a cheer, seconds
  float maxIdleSec = 0;
};

class SceneSoldierAni : public plat::Component {
 public:
  using RecList = std::vector<std::shared_ptr<SceneSoldierAniRec>>;
  RecList ssList;

  // Every enabling hands the object and ssList to CoreDelegate::playSceneSoldierAni.
  void OnEnable() override;

  static constexpr const char* kClassName = "SceneSoldierAni";
};

// Added to the scene object on first use; it owns the cache group of the figures' clips.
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

// The table of the general models' start animations.
struct NimblyStartAniTbl {
  static constexpr const char* tblName = "startAni";
  static constexpr const char* actorName = "actorName";
  static constexpr const char* job = "job";
  static constexpr const char* weaponHandType = "weaponHandType";
  static constexpr const char* weapon = "weapon";
  static constexpr const char* assistWeapon = "assistWeapon";
  static constexpr const char* stand = "stand";
  static constexpr const char* win1 = "win1";
  static constexpr const char* win2 = "win2";
  static constexpr const char* startShow = "startShow";
};
