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
