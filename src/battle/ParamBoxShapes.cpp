// The shape of a skill's area description, built from the record.
#include <span>

#include "core/RangeBox2D.h"
#include "records/ParamBoxData.h"

namespace {
using Kind = LocalUtils::AdditionalMath::ParamBoxKind;
// CreateRangeBox below gets the record's type unchanged, so both lists must give each kind the
// same value; a change on one side only stops the build here.
static_assert(ParamBoxData::TYPE_NONE == Kind::TYPE_NONE && ParamBoxData::TYPE_CIRCLE == Kind::TYPE_CIRCLE &&
              ParamBoxData::TYPE_SECTOR == Kind::TYPE_SECTOR && ParamBoxData::TYPE_AABB == Kind::TYPE_AABB &&
              ParamBoxData::TYPE_RECT == Kind::TYPE_RECT && ParamBoxData::TYPE_SEMICIRCLE == Kind::TYPE_SEMICIRCLE &&
              ParamBoxData::TYPE_SECTOR90 == Kind::TYPE_SECTOR90,
              "the record's kinds are the shapes' kinds");
}  // namespace

std::unique_ptr<LocalUtils::AdditionalMath::RangeBox2D> ParamBoxData::CreateRangeBox() const {
  // The span views param without copying it and carries its length, so an empty param arrives as
  // an empty span.
  return LocalUtils::AdditionalMath::CreateRangeBox(type, std::span<const float>(param.data(), param.size()));
}
