/*
 * Gives the bond and descendant records their out-of-line parts: macro expansions, two
 * constructors that pre-create a nested record, and the training purchase limit.
 */
#include "records/Bonds.h"

#include <algorithm>

#include "platform/proto/RecordDefinitions.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(AfterSwornInfo);
NIMBLY_RECORD_IMPL(AddProperty);
NIMBLY_RECORD_IMPL(BiographyInfo);
NIMBLY_RECORD_IMPL(PreferenceInfo);
NIMBLY_RECORD_IMPL(Preference);
NIMBLY_RECORD_IMPL(InitDescendant);
NIMBLY_RECORD_IMPL(Descendant);
NIMBLY_RECORD_IMPL(StageInfo);
NIMBLY_RECORD_IMPL(Aptitude);
NIMBLY_RECORD_IMPL(SearchingInfo);
NIMBLY_RECORD_IMPL(Partner);
NIMBLY_RECORD_IMPL(AttributeItems);
NIMBLY_RECORD_IMPL(TrainBookInfo);
NIMBLY_RECORD_IMPL(TrainBook);
NIMBLY_RECORD_IMPL(MarriageGeneraldata);
NIMBLY_RECORD_IMPL(PublishCost);
NIMBLY_RECORD_IMPL(MarriageInfo);

AfterSwornInfo::AfterSwornInfo()
    : prefer(std::make_shared<PreferenceInfo>()) {}

// Only trainInfo exists from construction; marriageGeneraldata starts null.
InitDescendant::InitDescendant()
    : trainInfo(std::make_shared<TrainBookInfo>()) {}

// With a maximum of 30 and 12 left this gives 18; it goes negative when trainCount exceeds the
// maximum.
int32_t TrainBookInfo::CanBuyMaxCount() const { return maxTrainCount - trainCount; }

namespace records {
NIMBLY_RECORD_UNIT(BondsRecords);
}  // namespace records
