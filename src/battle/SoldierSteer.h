#pragma once
// A unit's steering: the unit's wishes for one frame turned into a velocity on the ground plane,
// and the smoothed heading the unit faces. Every unit owns one, made in its creation hook.
//
// For now a shell: it holds the unit's forward direction and heading and applies no force; the
// steering behaviours come with the unit's movement.
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Soldier;

class SoldierSteer {
 public:
  explicit SoldierSteer(Soldier* entity);

  plat::Vec2 force;
  int32_t state = 0;
  plat::LiveRef<Soldier> entity;
  plat::Vec2 head;
  plat::Vec2 smoothHead;
  plat::Vec2 forward;

  // One frame of steering: no force yet; this frame's requests are dropped.
  void Update(float deltaTime);
  // The smoothed heading, or the forward direction before the unit has moved.
  plat::Vec2 SmoothedHead() const;
};
