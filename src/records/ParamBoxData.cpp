/*
 * Makes a separate record from a skill's area description; the parameter list is copied by value,
 * so later edits to either stay apart.
 */
#include "records/ParamBoxData.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(ParamBoxData);

std::shared_ptr<ParamBoxData> ParamBoxData::Create(const std::shared_ptr<ParamBoxData>& refI) {
  if (!refI) return nullptr;
  auto copy = std::make_shared<ParamBoxData>();
  copy->type = refI->type;
  copy->param = refI->param;
  return copy;
}

namespace records {
NIMBLY_RECORD_UNIT(ParamBoxDataRecords);
}  // namespace records
