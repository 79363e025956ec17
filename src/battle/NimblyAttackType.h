#pragma once
// The kind of an attack: a unit's normal attack or one of its skills.
#include <cstdint>

enum class NimblyAttackType : int32_t { Normal = 0, Skill = 1 };
