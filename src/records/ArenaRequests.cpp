/*
 * Gives each record type declared in the matching header its one implementation entry, covering
 * arena, relay fight, bag, store, chat-head and friend messages. The fields and their numbers stay
 * in the header, so a new record needs both a struct there and an entry here. The header only
 * forward-declares four of the pointed-to types, and the extra includes supply their full
 * definitions.
 */
#include "records/ArenaRequests.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/Arena.h"
#include "records/CrossPvp.h"
#include "records/Horses.h"
#include "records/LevelInfo.h"

NIMBLY_RECORD_IMPL(NimblyPVPReq);
NIMBLY_RECORD_IMPL(NimblyPVPLadderReq);
NIMBLY_RECORD_IMPL(NimblyPVPLadderResp);
NIMBLY_RECORD_IMPL(NimblyPVPFightRecordResp);
NIMBLY_RECORD_IMPL(NimblyWorshipResp);
NIMBLY_RECORD_IMPL(NimblyPVPOppReq);
NIMBLY_RECORD_IMPL(NimblyPVPOppResp);
NIMBLY_RECORD_IMPL(NimblyBuyPvpCountReq);
NIMBLY_RECORD_IMPL(NimblyBuyPvpCountResp);
NIMBLY_RECORD_IMPL(NimblyPVPResetCDResp);
NIMBLY_RECORD_IMPL(NimblyHurtRecordItem);
NIMBLY_RECORD_IMPL(NimblyHurtRecord);
NIMBLY_RECORD_IMPL(NimblyPVPBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyPVPBattleEndResp);
NIMBLY_RECORD_IMPL(NimblyCrossPvpBattleWuJiang);
NIMBLY_RECORD_IMPL(NimblyCrossPvpBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyCrossPvpAllBattleEndReq);
NIMBLY_RECORD_IMPL(NimblyCrossPvpBattleEndResp);
// The set-up pointer refers to LevelInfo, which is complete here only through records/LevelInfo.h.
NIMBLY_RECORD_IMPL(NimblyBattleResp);
NIMBLY_RECORD_IMPL(NimblyPackagePlayerItems);
NIMBLY_RECORD_IMPL(NimblyPackageSellItem);
NIMBLY_RECORD_IMPL(NimblyPackageSellItems);
NIMBLY_RECORD_IMPL(NimblyPackageUseItem);
NIMBLY_RECORD_IMPL(NimblyPackageResp);
NIMBLY_RECORD_IMPL(StoreReq);
// Field numbers start at 2 here, so counting positions from 1 would mismatch the reply.
NIMBLY_RECORD_IMPL(StoreRefreshResp);
NIMBLY_RECORD_IMPL(StoreBuyItemReq);
NIMBLY_RECORD_IMPL(StoreBuyItemResp);
NIMBLY_RECORD_IMPL(NimblyBuyOnSaleItemReq);
NIMBLY_RECORD_IMPL(NimblyRewardGoalTaskLimitTimeBuy);
NIMBLY_RECORD_IMPL(NimblyChatHeadsInfo);
NIMBLY_RECORD_IMPL(NimblyChooseHeadReq);
NIMBLY_RECORD_IMPL(NimblyInitFriendResp);

namespace records {
NIMBLY_RECORD_UNIT(ArenaRequestsRecords);
}  // namespace records
