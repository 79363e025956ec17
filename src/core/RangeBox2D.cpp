/*
 * Builds the shape that a kind number and parameter list describe, and gives shapes their default
 * name. CreateRangeBox works out how many parameters the kind reads and checks the list before it
 * reads from it.
 */
#include "core/RangeBox2D.h"

#include <typeinfo>

#include "core/AABB2D.h"
#include "core/Circle2D.h"
#include "core/Rectangle2D.h"
#include "core/Sector2D.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "platform/engine/Object.h"

namespace LocalUtils::AdditionalMath {

std::string RangeBox2D::ToString() const {
  // typeid on the object itself gives its run-time class, so a derived shape shows its own name
  // without an override.
  return plat::DottedTypeName(plat::DemangledName(typeid(*this).name()));
}

// --- construction from a skill's area description ---

std::unique_ptr<RangeBox2D> CreateRangeBox(int32_t type, std::span<const float> param) {
  size_t need = 0;
  // Kinds not listed here return null without a log, so a new kind needs an entry in both
  // switches.
  switch (type) {
    case ParamBoxKind::TYPE_CIRCLE:
    case ParamBoxKind::TYPE_SEMICIRCLE:
    case ParamBoxKind::TYPE_SECTOR90: need = 1; break;
    case ParamBoxKind::TYPE_AABB:
    case ParamBoxKind::TYPE_RECT: need = 2; break;
    case ParamBoxKind::TYPE_SECTOR: need = 3; break;
    default: return nullptr;
  }
  // Extra parameters are ignored; a TYPE_SECTOR with two values is refused.
  if (param.size() < need) {
    plat::EngineLog::Error("ParamBoxData of type " + std::to_string(type) + " needs " + std::to_string(need) +
                           " parameters, has " + std::to_string(param.size()));
    return nullptr;
  }
  switch (type) {
    case ParamBoxKind::TYPE_CIRCLE: return std::make_unique<Circle2D>(param[0]);
    case ParamBoxKind::TYPE_SECTOR: return std::make_unique<Sector2D>(param[0], param[1], param[2]);
    case ParamBoxKind::TYPE_AABB: return std::make_unique<AABB2D>(param[0], param[1]);
    case ParamBoxKind::TYPE_RECT: return std::make_unique<Rectangle2D>(param[0], param[1]);
    case ParamBoxKind::TYPE_SEMICIRCLE: return std::make_unique<Sector2D>(180.0f, 0.0f, param[0]);
    // Only TYPE_SECTOR90 arrives here, as the first switch has already turned away the unlisted
    // kinds.
    default: return std::make_unique<Sector2D>(90.0f, 0.0f, param[0]);
  }
}

}  // namespace LocalUtils::AdditionalMath
