/*
 * Compares two generators by their means over equally many draws, keeping both sequences in the
 * component.
 */
#include "battle/TestRand.h"

#include <string>

#include "battle/XSRandom.h"
#include "core/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"

namespace {

void Log(const std::string& s) { plat::EngineLog::Info(s); }

}  // namespace

void TestRand::FirstFrame() {
  // The lower bound 1 keeps zero out of the seeds.
  seed = plat::Random::Range(1, 0x7fffffff);
  Log("seed " + std::to_string(seed));
  XSRandom rand(seed);
  seeded.clear();
  engine.clear();
  // The sums run in double and are narrowed to float only after the division by kDraws.
  double sum = 0, sum1 = 0;
  for (int i = 0; i < kDraws; ++i) {
    seeded.push_back(rand.Randf());
    sum += seeded.back();
  }
  for (int i = 0; i < kDraws; ++i) {
    engine.push_back(plat::Random::Value());
    sum1 += engine.back();
  }
  Log("mean = " + FloatToString(static_cast<float>(sum / kDraws)) + ",mean1 = " +
      FloatToString(static_cast<float>(sum1 / kDraws)));
  std::string list;
  for (float f : seeded) {
    // The comma goes before every number but the first, so none trails.
    if (!list.empty()) list += ",";
    list += FloatToString(f);
  }
  Log(list);
}
