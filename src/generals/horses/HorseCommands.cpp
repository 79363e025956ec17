/*
 * Supplies the parts of the horse commands that need a single definition: the envelope type of the
 * reply records, and the log line written when a send is dropped. Commands that share a reply
 * record share one entry here, as horseConcise and quickHorseConcise do, so a new command needs an
 * entry only if its reply record is new.
 */
#include "generals/horses/HorseCommands.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Envelope.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyInitHorseResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHorseDetailPB>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyEquipHorseResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyUnloadHorseResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyChangeHorseResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyEatFodderResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyAutoEatFodderResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHorseBreakupResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHorseConciseResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<SaveConciseResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCheckHorseResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCheckHorseSoulResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHorseCompoundResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHorseDecomposeResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBatchHorseDecomposeResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHorseSoulCountResp>);

namespace horses::detail {

// The missing holder is named first, so a send that lacks both holder and request logs "no session
// holder". With a holder and a null request, initHorse logs "initHorse: no request record; nothing
// sent".
void LogNotSent(std::string_view url, bool hasHolder) {
  plat::EngineLog::Error(std::string(url) + ": " + (hasHolder ? "no request record" : "no session holder") +
                         "; nothing sent");
}

}  // namespace horses::detail
