#pragma once
// The records of the legion war: the request naming the legion, the war's state as the legion
// window hands it on, and the battle end: the state of each general after the fight, the end
// command's body and its reply. The battle's start request (NimblyStartLegionWarReq) is in
// records/BattleStarts.h with the other start requests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"

struct NimblyStartLegionWarReq;

// One general's state after a legion-war fight: life lost and rage for a survivor, 0 for the dead.
struct NimblyLegionWarBattleWuJiang : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarBattleWuJiang);
  std::string name;
  int32_t bloodLoss = 0;
  bool isDead = false;
  float anger = 0;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, bloodLoss), PBF(3, isDead), PBF(4, anger));
};

// "LegionWarBattleEnd": the battle's start request, its result and both sides' generals in the
// order of the battle's unit results.
struct NimblyLegionWarBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarBattleEndReq);
  std::shared_ptr<NimblyStartLegionWarReq> startReq;
  bool isWin = false;
  std::vector<std::shared_ptr<NimblyLegionWarBattleWuJiang>> wuJiangs;
  std::vector<std::shared_ptr<NimblyLegionWarBattleWuJiang>> enemies;
  static constexpr auto kFields = Fields(PBF(1, startReq), PBF(2, isWin), PBF(3, wuJiangs), PBF(4, enemies));
};

// Reply of "LegionWarBattleEnd". Status 0 accepted; 4 the fight step is over. Both teams' state
// after the fight (fields 3 and 4) is the result window's and is not read here (skipped on
// decoding).
struct NimblyLegionWarBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarBattleEndResp);
  static constexpr int32_t Success = 0;
  static constexpr int32_t WrongDate = 4;
  int32_t status = 0;
  bool isWin = false;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, isWin));
};

// The request naming the player's legion ("InitLegionWar" among others).
struct NimblyLegionWarReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarReq);
  int32_t legionId = 0;
  static constexpr auto kFields = Fields(PBF(1, legionId));
};

// Reply of "InitLegionWar": the war's state (formations, schedule, both legions, step and the
// player's standing), which belongs to the legion war window and is skipped here.
struct NimblyInitLegionWarResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitLegionWarResp);
  static constexpr auto kFields = Fields();
};
