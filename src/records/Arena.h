#pragma once
// The arena records that no command header holds: one fight of the ladder, best-of-three or
// cross-server arena as the fight-record commands list it ("InitPVPFightRecord",
// "InitWangZheFightRecord", "InitCrossPVPFightRecord"; the reply is NimblyPVPFightRecordResp in
// ArenaRequests.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/ArenaRequests.h"
#include "records/SessionCore.h"
#include "records/WelfareRequests.h"

// One fight of the player in an arena. A new record holds an empty opponent, an empty best-of-three
// entry and no damage records. Every field copies plainly (a copy shares the nested records).
struct NimblyFightRecord : plat::proto::Record {
  NIMBLY_RECORD(NimblyFightRecord);
  NimblyFightRecord();
  int64_t id = 0;  // record id
  std::string time;  // fight time as display text
  int32_t rankChange = 0;  // signed change of the rank (ladder, best-of-three) or of the points (cross-server)
  bool win = false;  // the player won this fight
  bool myChanllenge = false;  // the player attacked (true) or was attacked (false)
  bool revenged = false;  // a lost defence the player has already answered
  // The opponent; its generals may be missing until the arena window fetches the details.
  std::shared_ptr<NimblyPlayerBaseInfo> oppInfo;
  std::shared_ptr<NimblyWangZheRankPlayerInfo> wangzheInfo;  // the opponent's best-of-three entry
  std::vector<std::shared_ptr<NimblyHurtRecord>> hurtRecords;  // damage statistics, one per round
  int64_t timestamp = 0;  // fight time as a number
  static constexpr auto kFields =
      Fields(PBF(1, id), PBF(2, time), PBF(3, rankChange), PBF(4, win), PBF(5, myChanllenge), PBF(6, revenged),
             PBF(7, oppInfo), PBF(8, wangzheInfo), PBF(9, hurtRecords), PBF(10, timestamp));
};
