/*
 * Moves projectiles one frame at a time, straight or along an arc, and reads speed and start point
 * from the unit that shot. An Init call computes the gravity once; the matching Update then runs
 * each frame with that g and a vy that the caller keeps between calls. ShooterFlySolver pairs its
 * plain shooter pointer with a live reference and falls back to remembered or neutral values once
 * the unit is gone.
 */
#include "core/FlySolver.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace LocalUtils::AdditionalMath {

namespace {

using plat::Vec2;
using plat::Vec3;

float FrameTime() { return plat::Engine::Current().clock().deltaTime(); }

// Turns the transform to look along v; a zero vector gives no direction and leaves it as it is.
void LookAlong(plat::SceneObject* trans, Vec3 v) {
  if (v.Normalized() == Vec3{}) return;
  trans->SetRotation(plat::Quat::LookRotation(v));
}

}  // namespace

// --- static operations ---

void FlySolver::DirectFlyUpdate(Vec3 dir, float flySpeed, plat::SceneObject* trans) {
  if (!trans) return;
  trans->SetPosition(trans->position() + dir * flySpeed * FrameTime());
  LookAlong(trans, dir);
}

bool FlySolver::GrvFlyInit(Vec3 startPos, Vec3 targetPos, float flySpeed, float flySpeedY, float& g) {
  Vec3 dir_xz;
  return GrvFlyInit(startPos, targetPos, flySpeed, flySpeedY, g, dir_xz);
}

bool FlySolver::GrvFlyInit(Vec3 startPos, Vec3 targetPos, float flySpeed, float flySpeedY, float& g, Vec3& dir_xz) {
  Vec3 delta = targetPos - startPos;
  Vec3 up = Vec3::Up();
  float h = Vec3::Dot(delta, up);
  // Removing the height part leaves the ground offset, whose length gives the flight time and
  // whose unit vector gives the heading.
  Vec3 horizontal = delta - up * h;
  dir_xz = horizontal.Normalized();
  if (dir_xz != Vec3{} && flySpeed != 0.0f) {
    float flyTime = horizontal.Length() / flySpeed;
    // With 10 units to cover at speed 5, a rise h of 2 and flySpeedY 4, flyTime is 2 and g = 2 *
    // (2 - 8) / 4 = -3.
    g = 2.0f * (h - flySpeedY * flyTime) / (flyTime * flyTime);
    // A tiny flyTime can square to zero and make g infinite or NaN; such a case takes the straight
    // flight below.
    if (std::isfinite(g)) return true;
  }
  // Straight above or below the start, or no horizontal speed: no arc reaches the target, so the
  // projectile flies straight at it.
  g = 0.0f;
  dir_xz = delta.Normalized();
  return false;
}

void FlySolver::GrvFlyUpdate(float g, float flySpeed, Vec3 dir_xz, float& vy, plat::SceneObject* trans) {
  if (!trans) return;
  float dt = FrameTime();
  Vec3 velocity = dir_xz * flySpeed + Vec3{0.0f, vy, 0.0f};
  LookAlong(trans, velocity);
  trans->SetPosition(trans->position() + velocity * dt);
  // vy changes after the move, so this frame's facing and position use the same velocity.
  vy += g * dt;
}

bool FlySolver::GryFlyInit(Vec2 startPos, Vec2 targetPos, float flySpeed, float flySpeedY, float& g) {
  Vec2 delta = targetPos - startPos;
  if (delta.x != 0.0f && flySpeed != 0.0f) {
    float flyTime = std::fabs(delta.x) / flySpeed;
    g = 2.0f * (delta.y - flySpeedY * flyTime) / (flyTime * flyTime);
    if (std::isfinite(g)) return true;
  }
  g = 0.0f;
  return false;
}

void FlySolver::GryFlyUpdate(float g, float flySpeed, float& vy, Vec2& pos) {
  float dt = FrameTime();
  pos += Vec2{flySpeed, vy} * dt;
  vy += dt * g;
}

// --- solvers bound to a unit ---

ShooterFlySolver::ShooterFlySolver(const IRangeShooter* shooter) : shooter_(shooter) {
  if (shooter_) {
    const plat::EngineObject* life = shooter_->ShooterObject();
    // tracked_ records that there was an engine object to watch, so a later null shooterLive_
    // means destroyed and not merely untracked.
    tracked_ = life != nullptr;
    shooterLive_ = life;
    // A unit already dead at construction is not read, and lastSpeed_ stays 0.
    if (!tracked_ || life->alive()) lastSpeed_ = shooter_->RangeFlySpeed();
  }
}

const IRangeShooter* ShooterFlySolver::shooter() const {
  if (!shooter_) return nullptr;
  if (tracked_ && !shooterLive_) return nullptr;
  return shooter_;
}

float ShooterFlySolver::CurrentSpeed() {
  if (const IRangeShooter* s = shooter()) lastSpeed_ = s->RangeFlySpeed();
  return lastSpeed_;
}

Vec3 ShooterFlySolver::StartPosition(Vec3 targetPos) const {
  const IRangeShooter* s = shooter();
  plat::SceneObject* pivot = s ? s->ShootPivot() : nullptr;
  if (!pivot) {
    plat::EngineLog::Error("FlySolver: the shooter has no shoot pivot");
    return targetPos;
  }
  return pivot->position();
}

}  // namespace LocalUtils::AdditionalMath
