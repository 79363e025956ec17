#pragma once
// The model components of battle units that windows reuse to show models: the animation slots,
// bound materials, the flat shadow, weapons on hand pivots and the special-effect names. They
// hold state only (nothing is drawn); battle units extend them.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "battle/Soldier.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "records/BattleUnit.h"

// Animation slots by id: each binds a clip and optionally an effect; playing a slot sets the
// object's animation clip.
class AnimationBehaviour : public plat::Component {
 public:
  struct Action {
    std::string aniFullName;
    float fadeLength = 0;
    std::string fxFullName;
    std::string subFxName;
  };
  std::map<int32_t, Action> actions;
  // Whether an action is playing, and which.
  bool bPlaying = false;
  int32_t playingId = -1;
  float speedFactor = 1;
  // The effect last started with an action (PlayWithFx); empty for none.
  std::string playingFx;
  float localIntensity = 1;

  // The object's animation component, added when missing; null for no object.
  static AnimationBehaviour* Decorate(plat::SceneObject* gb);
  void BindAniAndFx(int32_t id, std::string aniFullName, float fadeLength, std::string fxFullName = {},
                    std::string subFxName = {});
  // Plays the slot, looping; false (logged) for an unbound id.
  bool Play(int32_t id, bool randomStart, bool fade);
  bool PlayWithFx(int32_t id, bool randomStart, bool fade, float speedFactor);
  // Plays the slot once: afterStart at once, onFinish when the clip's length (from the asset
  // cache, divided by the speed factor; 0 when the clip is not cached) has passed. An unbound id
  // calls onFinish at once.
  void PlayAnimationOnce(int32_t aniId, std::function<void()> afterStart, std::function<void(float)> onUpdate,
                         std::function<void()> onFinish, bool fade, float speedFactor);
  // The local light intensity of every renderer under the object (its float "_LocalIntensity").
  void SetIntensity(float localIntensity);

 private:
  plat::Routine Once(float seconds, std::function<void(float)> onUpdate, std::function<void()> onFinish);
};

// A cached material bound to an object's renderer, shared or as a private copy.
class MatBinder : public plat::Component {
 public:
  std::string matFullName;
  bool isShared = true;
  // Binds the named cached material (the existing binder reused, a renderer added when missing);
  // null (logged) for no object or a material that is not cached.
  static MatBinder* Decorate(plat::SceneObject* owner, const std::string& matFullName, bool isShared);
};

// A flat shadow under a model at a height.
class PlaneShadow : public plat::Component {
 public:
  float height = 0;
  // The object's shadow, added at that height when missing; an existing one is kept as it is.
  static PlaneShadow* Decorate(plat::SceneObject* gb, float height);
  void ShadowHeight(float h) { height = h; }
};

// A weapon model on a hand pivot: the binder sits on the weapon model object.
class WeaponBinder : public plat::Component {
 public:
  std::string wepFullName;
  Soldier::CampType camp = Soldier::CampType::Red;
  bool withCollider = false;

  // Creates the weapon's model ("modFullName" of its "equip_mod" row) from the asset cache under
  // the pivot at its origin, binds its "matFullName" material shared and puts it on the camp's
  // weapon layer. Null (logged) for no pivot, a missing row or a model that is not cached.
  static WeaponBinder* Decorate(plat::SceneObject* pivot, const std::string& wepFullName, Soldier::CampType camp);
  // The same for a weapon record; without a collider any collider of the model is disabled.
  static WeaponBinder* Decorate(plat::SceneObject* pivot, const WeaponData& wepData, Soldier::CampType camp,
                                bool withCollider);
};

// The special effects every battle caches: the "fxFullName" column of "spec_fx_res".
class SpecialFX {
 public:
  // Appends each non-empty name not yet in the list.
  static void AddToList(std::vector<std::string>& nameList);
};
