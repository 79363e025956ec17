/*
 * Supplies the out-of-class part of the horse records, from the summaries to the requests and
 * replies, and the one-line text form of the equip reply.
 */
#include "records/Horses.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblyHorseBase);
NIMBLY_RECORD_IMPL(NimblyFodder);
NIMBLY_RECORD_IMPL(NimblyHorseSoul);
NIMBLY_RECORD_IMPL(NimblyHorseTalentRefreshResult);
NIMBLY_RECORD_IMPL(NimblyHorseTalentCustom);
NIMBLY_RECORD_IMPL(NimblyHorseDetailReq);
NIMBLY_RECORD_IMPL(NimblyEquipHorseReq);
NIMBLY_RECORD_IMPL(NimblyUnloadHorseReq);
NIMBLY_RECORD_IMPL(NimblyEatFodderReq);
NIMBLY_RECORD_IMPL(NimblyAutoEatFodderReq);
NIMBLY_RECORD_IMPL(NimblyHorseBreakupReq);
NIMBLY_RECORD_IMPL(NimblyHorseConciseReq);
NIMBLY_RECORD_IMPL(SaveConciseReq);
NIMBLY_RECORD_IMPL(NimblyQuickHorseConciseReq);
NIMBLY_RECORD_IMPL(NimblyHorseCompoundReq);
NIMBLY_RECORD_IMPL(NimblyHorseDecomposeReq);
NIMBLY_RECORD_IMPL(NimblyBatchHorseDecomposeReq);
NIMBLY_RECORD_IMPL(NimblyHorseSoulCountReq);
NIMBLY_RECORD_IMPL(NimblyEquipHorseResp);
NIMBLY_RECORD_IMPL(NimblyUnloadHorseResp);
NIMBLY_RECORD_IMPL(NimblyChangeHorseResp);
NIMBLY_RECORD_IMPL(NimblyEatFodderResp);
NIMBLY_RECORD_IMPL(NimblyAutoEatFodderResp);
NIMBLY_RECORD_IMPL(NimblyHorseBreakupResp);
NIMBLY_RECORD_IMPL(NimblyHorseConciseResp);
NIMBLY_RECORD_IMPL(SaveConciseResp);
NIMBLY_RECORD_IMPL(NimblyHorseCompoundResp);
NIMBLY_RECORD_IMPL(NimblyHorseDecomposeResp);
NIMBLY_RECORD_IMPL(NimblyBatchHorseDecomposeResp);
NIMBLY_RECORD_IMPL(NimblyCheckHorseResp);
NIMBLY_RECORD_IMPL(NimblyCheckHorseSoulResp);
NIMBLY_RECORD_IMPL(NimblyHorseSoulCountResp);

// Reads the general's name only after testing the pointer, since a reply can hold no general. With
// status 3 and a null wuJiang the text is "EquipHorseResp: status 3, wujiang.name ", ending in a
// space. The parentheses are needed because + binds tighter than ?:, so they limit the choice to
// the name.
std::string NimblyEquipHorseResp::ToString() const {
  return "EquipHorseResp: status " + std::to_string(status) + ", wujiang.name " + (wuJiang ? wuJiang->name : std::string());
}

namespace records {
NIMBLY_RECORD_UNIT(HorsesRecords);
}  // namespace records
