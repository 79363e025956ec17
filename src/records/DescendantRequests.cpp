/*
 * Holds the out-of-line code of the descendant command records, together with the method that
 * merges one descendant into a master's apprentice lists.
 */
#include "records/DescendantRequests.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Bonds.h"
#include "records/Generals.h"

NIMBLY_RECORD_IMPL(SetNickNameReq);
NIMBLY_RECORD_IMPL(SetNickNameResp);
NIMBLY_RECORD_IMPL(ApprenticWujiangReq);
NIMBLY_RECORD_IMPL(ApprenticWujiangResp);
NIMBLY_RECORD_IMPL(TrainBookReq);
NIMBLY_RECORD_IMPL(TrainBookResp);
NIMBLY_RECORD_IMPL(TrainBuyBookReq);
NIMBLY_RECORD_IMPL(TrainBuyBookResp);
NIMBLY_RECORD_IMPL(SearchPartnerReq);
NIMBLY_RECORD_IMPL(SearchPartnerResp);
NIMBLY_RECORD_IMPL(PostChildInfoReq);
NIMBLY_RECORD_IMPL(PostChildInfoResp);
NIMBLY_RECORD_IMPL(MarriageReq);
NIMBLY_RECORD_IMPL(MarriageResp);
NIMBLY_RECORD_IMPL(RevokeChildInfoReq);
NIMBLY_RECORD_IMPL(RevokeChildInfoResp);
NIMBLY_RECORD_IMPL(BuyChildPosCountReq);
NIMBLY_RECORD_IMPL(BuyChildPosCountResp);
NIMBLY_RECORD_IMPL(BuyApprenticePosCountReq);
NIMBLY_RECORD_IMPL(GraduateReq);
NIMBLY_RECORD_IMPL(GraduateResp);

// Updates the entry with the same id or appends a new one; a null descendant changes nothing.
void Mentor::UpdateDescendant(const std::shared_ptr<Descendant>& descendant) {
  if (!descendant) return;
  // The flag on the incoming descendant picks the list: former apprentices when set, current ones
  // otherwise.
  auto& list = descendant->isLeaveMaster ? apprenticesOut : apprenticesIn;
  for (const auto& held : list) {
    if (held && held->id == descendant->id) {
      // Copying into the held object keeps its pointer valid for other holders; the test avoids
      // copying a record onto itself.
      if (held != descendant) held->CopyFrom(*descendant);
      return;
    }
  }
  // An unknown id is appended as the caller's own object, not a copy.
  list.push_back(descendant);
}

namespace records {
NIMBLY_RECORD_UNIT(DescendantRequestsRecords);
}  // namespace records
