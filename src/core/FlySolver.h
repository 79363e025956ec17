#pragma once
// Projectile flight: a straight line, or a ballistic arc whose gravity is chosen so that it reaches
// the target's height when it has covered the horizontal distance. Stepped once a frame with the
// frame time; the arc only approximately meets the target, so callers end flights by hit or time.
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace plat {
class SceneObject;
}

namespace LocalUtils::AdditionalMath {

// What a solver reads of the unit that shot; the battle units implement it.
class IRangeShooter {
 public:
  virtual ~IRangeShooter() = default;
  // The transform projectiles start from (the weapon pivot).
  virtual plat::SceneObject* ShootPivot() const = 0;
  // Horizontal projectile speed, world units per second.
  virtual float RangeFlySpeed() const = 0;
  // Vertical launch speed; zero or less means a straight flight.
  virtual float RangeFlySpeedY() const = 0;
  // The engine object whose destruction ends the unit: a solver stops reading a destroyed shooter.
  // Null when the shooter is no engine object and outlives its solvers.
  virtual const plat::EngineObject* ShooterObject() const = 0;
};

class FlySolver {
 public:
  virtual ~FlySolver() = default;
  // Advances the projectile's transform by one frame.
  virtual void Update(plat::SceneObject* trans) = 0;

  // The straight step: position += dir × flySpeed × frame time, looking along dir.
  static void DirectFlyUpdate(plat::Vec3 dir, float flySpeed, plat::SceneObject* trans);
  // The arc set-up from startPos to targetPos with horizontal speed flySpeed and vertical launch
  // speed flySpeedY: g = 2 (h − w T) / T² with T the horizontal distance over flySpeed. When the
  // target lies straight above or below the start (no horizontal direction), or the speeds leave the
  // gravity undefined, there is no arc: the result is false, g is 0 and dir_xz is the straight
  // direction to the target, which GrvFlyUpdate then flies in a line when started with vy 0.
  static bool GrvFlyInit(plat::Vec3 startPos, plat::Vec3 targetPos, float flySpeed, float flySpeedY, float& g);
  static bool GrvFlyInit(plat::Vec3 startPos, plat::Vec3 targetPos, float flySpeed, float flySpeedY, float& g,
                         plat::Vec3& dir_xz);
  // One arc step: velocity = dir_xz × flySpeed + (0, vy, 0); look along it, move by it, then vy += g dt.
  static void GrvFlyUpdate(float g, float flySpeed, plat::Vec3 dir_xz, float& vy, plat::SceneObject* trans);
  // The arc set-up in a 2D side view (x horizontal, y vertical); false (g 0) when the target lies
  // straight above or below the start or the speeds leave the gravity undefined.
  static bool GryFlyInit(plat::Vec2 startPos, plat::Vec2 targetPos, float flySpeed, float flySpeedY, float& g);
  // One 2D arc step: pos += (flySpeed, vy) × frame time, then vy += frame time × g.
  static void GryFlyUpdate(float g, float flySpeed, float& vy, plat::Vec2& pos);
};

// Base of the solvers bound to a shooting unit; reads the unit while it lives.
class ShooterFlySolver : public FlySolver {
 public:
  // The shooter while it lives, else null.
  const IRangeShooter* shooter() const;

 protected:
  explicit ShooterFlySolver(const IRangeShooter* shooter);
  // The shooter's horizontal speed now; once the shooter is gone, the last speed read.
  float CurrentSpeed();
  // Where the shooter's projectiles start; the target itself (no flight) when it has no pivot.
  plat::Vec3 StartPosition(plat::Vec3 targetPos) const;

 private:
  const IRangeShooter* shooter_;
  bool tracked_ = false;
  plat::LiveRef<const plat::EngineObject> shooterLive_;
  float lastSpeed_ = 0;
};

}  // namespace LocalUtils::AdditionalMath
