#pragma once
// The GuoGuan gate run: the daily gift claim, the run reset and the gate battle end.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/Challenge.h"
#include "records/SessionCore.h"

struct NimblyGuoGuanEnemy;
struct NimblyGuoGuanInfo;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyPveChapterRewardResp;
struct NimblyRewardItem;

// The reply of "RewardGuoGuan": status 0 is a paid gift, any other value a refusal.
struct NimblyRewardGuoGuanResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardGuoGuanResp);
  int32_t status = 0;
  std::vector<std::shared_ptr<NimblyRewardItem>> drops;  // the items granted
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, drops), PBF(3, playerInfo), PBF(4, items));
};

// "ResetGuoGuanInfo": the run of that gate index starts over.
struct ResetGuoGuanGuanQiaReq : plat::proto::Record {
  NIMBLY_RECORD(ResetGuoGuanGuanQiaReq);
  int32_t current = 0;
  static constexpr auto kFields = Fields(PBF(1, current));
};

// "GuoGuanBattleEnd", built by the battle-end window.
struct NimblyGuoGuanBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyGuoGuanBattleEndReq);
  bool isWin = false;
  std::vector<std::string> deadWuJs;  // own generals fallen in this fight
  std::vector<std::shared_ptr<NimblyGuoGuanEnemy>> enemies;  // the defenders' state after it
  int32_t current = 0;  // the gate fought
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  static constexpr auto kFields = Fields(PBF(1, isWin), PBF(2, deadWuJs), PBF(3, enemies), PBF(4, current),
                                         PBF(5, wuJiangs), PBF(6, wiseSkillIds));
};

struct NimblyGuoGuanBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGuoGuanBattleEndResp);
  bool isWin = false;
  std::shared_ptr<NimblyGuoGuanInfo> info;  // the run after the fight
  std::vector<std::shared_ptr<NimblyRewardItem>> drops;  // the rewards gained
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;
  std::vector<std::shared_ptr<NimblyPveChapterRewardResp>> guoGuanReward;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;  // the new contents of today's gift
  static constexpr auto kFields = Fields(PBF(1, isWin), PBF(2, info), PBF(3, drops), PBF(4, playerInfo), PBF(5, items),
                                         PBF(6, guoGuanReward), PBF(7, rewards));
};
