#pragma once
// The routine ids under which battle models bind their states. Each set extends the one it derives
// from, its ids continuing after those of its base. A message's id is the routine id of the state
// the sender asks for.
#include <cstdint>

class RoutineId_CB {
 public:
  static constexpr int32_t WaitFor = 1;
  static constexpr int32_t End_CB = 2;
};

class RoutineId_AB : public RoutineId_CB {
 public:
  static constexpr int32_t End_AB = 3;
};

// A unit's ordinary states lie in StartNormal..EndNormal; its skills take the ids from Skill
// upward, one per skill.
class RoutineId_Soldier : public RoutineId_AB {
 public:
  static constexpr int32_t StartNormal = 4;
  static constexpr int32_t Idle = 4;
  static constexpr int32_t Attack = 5;
  static constexpr int32_t Dead = 6;
  static constexpr int32_t Crowd = 7;
  static constexpr int32_t Move = 8;
  static constexpr int32_t AutoRevive = 9;
  static constexpr int32_t FloatUp = 10;
  static constexpr int32_t EndNormal = 10;
  static constexpr int32_t Skill = 11;
};

class RoutineId_Door : public RoutineId_AB {
 public:
  static constexpr int32_t Idle = 4;
};
