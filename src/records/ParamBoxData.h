#pragma once
// A skill's area description: a shape kind and its parameters. It travels inside the skill record
// of unit definitions; the battle builds the shape from it once (CreateRangeBox).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/proto/Record.h"

namespace LocalUtils::AdditionalMath {
class RangeBox2D;
}

struct ParamBoxData : plat::proto::Record {
  NIMBLY_RECORD(ParamBoxData);
  // Shape kinds.
  static constexpr int32_t TYPE_NONE = 0;
  static constexpr int32_t TYPE_CIRCLE = 1;      // param[0] radius
  static constexpr int32_t TYPE_SECTOR = 2;      // param[0] angle in degrees, [1] inner radius, [2] outer radius
  static constexpr int32_t TYPE_AABB = 3;        // param[0] size along y, [1] size along x
  static constexpr int32_t TYPE_RECT = 4;        // param[0] length, [1] width
  static constexpr int32_t TYPE_SEMICIRCLE = 5;  // param[0] outer radius (180 degrees, no hole)
  static constexpr int32_t TYPE_SECTOR90 = 6;    // param[0] outer radius (90 degrees, no hole)

  int32_t type = TYPE_NONE;
  std::vector<float> param;  // repeated float, written unpacked
  static constexpr auto kFields = Fields(PBF(1, type), PBF(2, param));

  // A copy of the kind and every parameter; null for null.
  static std::shared_ptr<ParamBoxData> Create(const std::shared_ptr<ParamBoxData>& refI);
  // A new shape of this kind from the parameters: null for TYPE_NONE and unknown kinds, and null with
  // an error logged when the list holds fewer parameters than the kind reads. Defined with the
  // battle code (nimbly_battle), which owns the shapes' use.
  std::unique_ptr<LocalUtils::AdditionalMath::RangeBox2D> CreateRangeBox() const;
};
