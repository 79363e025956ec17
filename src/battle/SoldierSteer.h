#pragma once
// A unit's steering: the unit's wishes for one frame (go to a point, flee a point, keep inside the
// road, keep a lane, push in a direction, go forward, catch up) turned into a velocity on the
// ground plane, the move of the unit's character controller, and the smoothed heading the unit
// faces and the range tests read. Every unit owns one, made in its creation hook.
//
// A weighted, truncated sum in a fixed priority order: each requested behaviour adds its force
// times its weight until the sum of the lengths reaches MAX_STEER_FORCE; the sum is then applied to
// the velocity for the frame's time and the velocity limited to the unit's maximum speed. Requests
// last one frame: Update clears them. Pursuit, evade, arrive, keep forward, keep behind and
// separate are kept as behaviours but never combined.
#include <cstdint>
#include <functional>

#include "core/Vec2MeanFilter.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Soldier;

class SoldierSteer {
 public:
  static constexpr int32_t STATE_SEEK = 1;
  static constexpr int32_t STATE_FLEE = 2;
  static constexpr int32_t STATE_PURSUIT = 4;
  static constexpr int32_t STATE_EVADE = 8;
  static constexpr int32_t STATE_ARRIVE = 16;
  static constexpr int32_t STATE_AVOID_WALL = 32;
  static constexpr int32_t STATE_KEEP_FORWARD = 64;
  static constexpr int32_t STATE_SEPERATE = 128;
  static constexpr int32_t STATE_FORWARD = 256;
  static constexpr int32_t STATE_KEEP_LANE = 512;
  static constexpr int32_t STATE_KEEP_BEHIND = 1024;
  static constexpr int32_t STATE_GO_DIR = 2048;
  static constexpr int32_t STATE_CATCH_UP = 4096;
  static constexpr int32_t STATE_BACKWARD = 8192;
  static constexpr int32_t STATE_SEEK_DIR = 16384;

  static constexpr float WEIGHT_SEEK = 20;
  static constexpr float WEIGHT_FLEE = 20;
  static constexpr float WEIGHT_PURSUIT = 20;
  static constexpr float WEIGHT_EVADE = 20;
  static constexpr float WEIGHT_ARRIVE = 20;
  static constexpr float WEIGHT_AVOID_WALL = 2000;
  static constexpr float WEIGHT_KEEP_FORWARD = 2000;
  static constexpr float WEIGHT_SEPERATE = 40;
  static constexpr float WEIGHT_FORWARD = 20;
  static constexpr float WEIGHT_KEEP_LANE = 200;
  static constexpr float WEIGHT_KEEP_BEHIND = 400;
  static constexpr float WEIGHT_GO_DIR = 100;
  static constexpr float WEIGHT_BACKWARD = 20;
  static constexpr float WEIGHT_SEEK_DIR = 20;

  static constexpr float STEER_FACTOR = 20;
  static constexpr float MAX_STEER_FORCE = 40;
  static constexpr float CATCH_UP_DIS = 0.1f;
  static constexpr float CATCH_UP_SPEED_FACTOR = 1.25f;
  static constexpr float ARRIVE_RADIUS = 1.0f;
  static constexpr float AVOID_TEST_LENGTH = 0.5f;
  static constexpr float LANE_EPS = 0.5f;
  static constexpr int32_t HEAD_SMOOTH_CNT = 5;

  using AfterComputeForce = std::function<plat::Vec2(plat::Vec2)>;

  // forward starts as the level's forward direction of the unit's camp.
  explicit SoldierSteer(Soldier* entity);

  // ---- fields, in declaration order ----
  plat::Vec2 force;
  int32_t state = 0;
  plat::LiveRef<Soldier> entity;
  plat::Vec2 head;
  plat::Vec2 smoothHead;
  plat::Vec2 nSmoothHead;
  bool smoothHeadRecalc = false;
  LocalUtils::AdditionalMath::Vec2MeanFilter headFilter{HEAD_SMOOTH_CNT};
  plat::Vec2 seekPos;
  plat::Vec2 fleePos;
  float wallLeftX = 0;
  float wallRightX = 0;
  bool touchLeftWall = false;
  bool touchRightWall = false;
  float laneX = 0;
  float catchUpY = 0;
  plat::Vec2 goDir;
  plat::Vec2 forward;
  plat::Vec2 seekDir;

  // ---- requests for the next Update ----
  void Seek(plat::Vec2 pos);
  void SeekDir(plat::Vec2 nDir);
  void Flee(plat::Vec2 pos);
  void AvoidWall(float sx, float tx);
  // The forward direction also stays for later frames.
  void Forward(plat::Vec2 fwd);
  // Adds dir to this frame's push.
  void GoAlong(plat::Vec2 dir);
  void KeepLane(float x);
  void CatchUp(float targetY);

  // Combines the requested forces, moves the unit and updates the heading; afterComputeForce may
  // change the combined force before it is applied.
  void Update(const AfterComputeForce& afterComputeForce = nullptr);

  // The normalised smoothed heading. Writing sets the heading outright and empties the history.
  plat::Vec2 SmoothedHead() { return smoothHeadRecalc ? NormalizeSmoothedHead() : nSmoothHead; }
  void SmoothedHead(plat::Vec2 value);
  plat::Vec2 Force() const { return force; }
  bool TouchLeftWall() const { return touchLeftWall; }
  bool TouchRightWall() const { return touchRightWall; }
  int32_t State() const { return state; }

  // ---- the behaviours (p the unit's position, v its velocity, m its maximum speed) ----
  plat::Vec2 SeekForce(plat::Vec2 t) const;
  plat::Vec2 FleeForce(plat::Vec2 t) const;
  plat::Vec2 SeekDirForce(plat::Vec2 d) const;
  plat::Vec2 GoDirForce(plat::Vec2 d) const;
  // Zero within LANE_EPS of the lane; else towards the lane point one frame ahead along y.
  plat::Vec2 KeepLaneForce(float x) const;
  // The wall impulse of the three probes (ahead, and 45 degrees to each side); sets the touch flags.
  plat::Vec2 AvoidWallForce(float sx, float tx);
  plat::Vec2 PursuitForce(const Soldier& target) const;
  plat::Vec2 EvadeForce(const Soldier& target) const;
  plat::Vec2 ArriveForce(plat::Vec2 t) const;
  plat::Vec2 KeepForwardForce() const;
  plat::Vec2 KeepBehindForce(float targetY, float behindDis) const;
  plat::Vec2 SeparateForce() const;

 private:
  // The heading normalised again after a change, kept until the next.
  plat::Vec2 NormalizeSmoothedHead();
  // Adds a weighted force within the budget; false once the budget is spent.
  static bool Accumulate(plat::Vec2& sum, float& budget, plat::Vec2 f);
  plat::Vec2 CampDir() const;
};
