#pragma once
// Camera states: named poses of the battle camera from the table "cam_def" that recompute
// themselves every frame. A static state stands still; a player_z state follows the player's live
// generals along the road; a player_maxmin state follows their centre and widens its view as they
// spread. Every state in use is a clone of a template (its filters start empty).
//
// Also here: the visible length of the road along z as the camera sees it, from which the level
// decides where new waves appear and which scenery has fallen out of view.
#include <map>
#include <memory>
#include <string>

#include "battle/BattleCamera.h"
#include "core/FloatMeanFilter.h"
#include "core/Vec3MeanFilter.h"
#include "platform/engine/Math.h"

class BattleCamera::Cam {
 public:
  virtual ~Cam() = default;

  std::string name;
  plat::Vec3 pos;
  plat::Vec3 focusPos;
  plat::Vec3 focusToPos;
  plat::Quat rot;
  float fov = 40;
  float minFov = 40;
  float maxFov = 40;
  plat::Vec3 offset;

  // A new state of the kind the type names ("static", "player_z", "player_maxmin"); null, with the
  // error "not such camType " and the type, for any other.
  static std::shared_ptr<Cam> Create(const std::string& camType, plat::Vec3 initPos, plat::Quat initRotation,
                                     float initFov, float minFov, float maxFov, plat::Vec3 offset);
  void Init(plat::Vec3 initPos, plat::Quat initRotation, float initFov, float minFov, float maxFov, plat::Vec3 offset);

  // The kind's own placement after Init (the focus found by a ray).
  virtual void Place() {}
  virtual void Update() = 0;
  void UpdateState() { Update(); }
  virtual std::shared_ptr<Cam> Clone() const = 0;
  // The bounds of the player's live generals; false when there is none. The base asks the level.
  virtual bool GetActivePlayerMaxMin(plat::Vec2& min, plat::Vec2& max);
  plat::Vec3 Offset() const { return offset; }

  // Applies the state to the camera, unless a look-at or tracking task holds its look slot.
  void UpdateCamera(BattleCamera& bc);
  // Applies a blend of two states at t in 0..1 (the look slot is not tested).
  static void TransUpdateCamera(Cam& from, Cam& to, float t, BattleCamera& bc);

  // The visible length of the road along z (the largest float when a measuring ray misses).
  static float GetCamLenZISO(const plat::Camera& camera);
  static float GetCamHalfLenZ(const plat::Camera& camera) { return GetCamLenZISO(camera) * 0.5f; }
  // Two simpler measures between viewport corners.
  static float GetCamLenZISO1(const plat::Camera& camera);
  static float GetCamLenZHorizon(const plat::Camera& camera);

 protected:
  template <class T>
  std::shared_ptr<Cam> CloneAs() const {
    auto c = std::make_shared<T>();
    c->Init(pos, rot, fov, minFov, maxFov, offset);
    c->name = name;
    return c;
  }
};

class BattleCamera::CamStatic : public Cam {
 public:
  void Update() override {}
  std::shared_ptr<Cam> Clone() const override { return CloneAs<CamStatic>(); }
};

class BattleCamera::CamPlayerZ : public Cam {
 public:
  bool hasPlayer = false;
  plat::Vec2 max;
  plat::Vec2 min;
  LocalUtils::AdditionalMath::FloatMeanFilter zFilter{5};

  // Focus where the view ray meets the ground.
  void Place() override;
  void Update() override;
  std::shared_ptr<Cam> Clone() const override { return CloneAs<CamPlayerZ>(); }
  bool GetActivePlayerMaxMin(plat::Vec2& outMin, plat::Vec2& outMax) override;
};

class BattleCamera::CamPlayerMaxMin : public Cam {
 public:
  bool hasPlayer = false;
  plat::Vec2 max;
  plat::Vec2 min;
  LocalUtils::AdditionalMath::FloatMeanFilter floatFilter{5};
  LocalUtils::AdditionalMath::Vec3MeanFilter vec3Filter{5};

  // Focus where the view ray meets the upright plane x = 0, put on the ground.
  void Place() override;
  void Update() override;
  std::shared_ptr<Cam> Clone() const override { return CloneAs<CamPlayerMaxMin>(); }
  bool GetActivePlayerMaxMin(plat::Vec2& outMin, plat::Vec2& outMax) override;
};

// The templates of "cam_def" by name, read once on first use (kept until BattleCamera::ResetTables).
class BattleCamera::CamDict {
 public:
  static constexpr const char* kTable = "cam_def";
  // A fresh clone of the template of that name, named so; null when there is none.
  static std::shared_ptr<Cam> NewInstance(const std::string& camName);
  static const std::map<std::string, std::shared_ptr<Cam>>& Templates();
  static void Reset();
};
