#pragma once
// Draws a non-zero seed and 400 numbers from the seeded battle generator and 400 from the engine's
// generator; logs "seed <seed>", "mean = <m>,mean1 = <m1>" and the battle generator's numbers.
#include <cstdint>
#include <vector>

#include "core/BehaviourBase.h"

class TestRand : public BehaviourBase {
 public:
  static constexpr int kDraws = 400;
  void FirstFrame() override;

  int32_t seed = 0;
  std::vector<float> seeded;
  std::vector<float> engine;
};
