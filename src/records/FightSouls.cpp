/*
 * Applies the record macro to the thirteen fight-soul types and then names the unit inside
 * namespace records.
 */
#include "records/FightSouls.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblyEquipFightSoulReq);
NIMBLY_RECORD_IMPL(NimblyEquipFightSoulResp);
// No reply type of its own follows, because this command is answered with
// NimblyEquipFightSoulResp.
NIMBLY_RECORD_IMPL(NimblyUnloadFightSoulReq);
NIMBLY_RECORD_IMPL(NimblyEquipFightSoulOneReq);
NIMBLY_RECORD_IMPL(NimblyEquipFightSoulOneResp);
NIMBLY_RECORD_IMPL(NimblyUnloadFightSoulOneReq);
NIMBLY_RECORD_IMPL(NimblyUnloadFightSoulOneResp);
NIMBLY_RECORD_IMPL(NimblyAutoEatFightSoulExpReq);
NIMBLY_RECORD_IMPL(NimblyAutoEatFightSoulExpResp);
NIMBLY_RECORD_IMPL(NimblyEatFightSoulExpReq);
NIMBLY_RECORD_IMPL(NimblyEatFightSoulExpResp);
NIMBLY_RECORD_IMPL(NimblyEatFightSoulReq);
NIMBLY_RECORD_IMPL(NimblyEatFightSoulResp);

namespace records {
NIMBLY_RECORD_UNIT(FightSoulsRecords);
}  // namespace records
