#include "records/Arena.h"

#include "platform/proto/RecordDefinitions.h"

NIMBLY_RECORD_IMPL(NimblyFightRecord);

NimblyFightRecord::NimblyFightRecord()
    : oppInfo(std::make_shared<NimblyPlayerBaseInfo>()), wangzheInfo(std::make_shared<NimblyWangZheRankPlayerInfo>()) {}

namespace records {
NIMBLY_RECORD_UNIT(ArenaRecords);
}  // namespace records
