/*
 * Supplies the out-of-line parts of the campaign request and reply records: one NIMBLY_RECORD_IMPL
 * for each record type the header declares, plus the constructor and chapter lookup of the
 * campaign window's opening state.
 */
#include "records/CampaignRequests.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Campaign.h"
#include "records/Conquest.h"

// The formation window's input types have no entry in this list because they are plain structs,
// not records.
NIMBLY_RECORD_IMPL(KillWuJiangItem);
NIMBLY_RECORD_IMPL(NimblyBattleEndWuJiang);
NIMBLY_RECORD_IMPL(NimblyBattleEndResp);
NIMBLY_RECORD_IMPL(NimblyBattleEndRespExt);
NIMBLY_RECORD_IMPL(NimblyDaGuanDetailReq);
NIMBLY_RECORD_IMPL(NimblyInitPVEResp);
NIMBLY_RECORD_IMPL(NimblyPVEBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyPVEBattleResp);
NIMBLY_RECORD_IMPL(NimblyPVESaoDangReq);
NIMBLY_RECORD_IMPL(NimblyReqConquerBattleEnd);
NIMBLY_RECORD_IMPL(NimblyRespConquerBattleEnd);
NIMBLY_RECORD_IMPL(NimblyLieZhuanSaoDangReq);
NIMBLY_RECORD_IMPL(ActivityPveSaoDangReq);
NIMBLY_RECORD_IMPL(NimblyQunXiongSaoDangReq);
NIMBLY_RECORD_IMPL(NimblyQunXiongBattleEndResp);
NIMBLY_RECORD_IMPL(NimblyBuyPVECountReq);
NIMBLY_RECORD_IMPL(NimblyBuyPVECountResp);
NIMBLY_RECORD_IMPL(NimblyChangeFormationReq);
NIMBLY_RECORD_IMPL(NimblyLieZhuanReq);
NIMBLY_RECORD_IMPL(NimblyLieZhuanInitResp);
NIMBLY_RECORD_IMPL(NimblyBuyLieZhuanCountReq);
NIMBLY_RECORD_IMPL(NimblyBuyLieZhuanCountResp);
NIMBLY_RECORD_IMPL(NimblyLieZhuanEndReq);
NIMBLY_RECORD_IMPL(NimblyLieZhuanBattleResp);
NIMBLY_RECORD_IMPL(ActivityPveBattleResp);
NIMBLY_RECORD_IMPL(GuideItemPB);
NIMBLY_RECORD_IMPL(GuidePB);
NIMBLY_RECORD_IMPL(NimblyGuideListPB);
NIMBLY_RECORD_IMPL(SkipGuideReq);
NIMBLY_RECORD_IMPL(NimblyGuideStepFinishResp);
NIMBLY_RECORD_IMPL(NimblyDropGuideReq);
NIMBLY_RECORD_IMPL(NimblyDropTableItem);
NIMBLY_RECORD_IMPL(NimblyDropSourceItem);
NIMBLY_RECORD_IMPL(NimblyDropGuideResp);
NIMBLY_RECORD_IMPL(NimblyGlobalPVEInfoReq);
NIMBLY_RECORD_IMPL(NimblyGlobalPVEInfoResp);

// The detail object exists from the start, but its info is still null and its stage list empty, so
// a reader must check info before using the chapter.
NimblyInitPVEResp::NimblyInitPVEResp() : currentDaGuan(std::make_shared<NimblyDaGuanDetail>()) {}

std::shared_ptr<NimblyDaGuanIndex> NimblyInitPVEResp::FindDaGuanIndex(int32_t daguanID) const {
  // Ids are compared because an id is not a position: in a list holding chapters 1, 101 and 201,
  // id 101 is found at position 1. Null entries are skipped, and the result shares ownership with
  // the list, so a change made through it shows there too.
  for (const auto& d : daguans)
    if (d && d->id == daguanID) return d;
  // An empty list ends here as well.
  return nullptr;
}

namespace records {
NIMBLY_RECORD_UNIT(CampaignRequestsRecords);
}  // namespace records
