#pragma once
// The records of the legion war's battle end: the state of each general after the fight, the end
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
