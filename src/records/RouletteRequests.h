#pragma once
// The roulette and limited-time general draws (spins and count-reward boxes), and the rank-reward
// table query of the rankings.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

struct NimblyBoxRewardItem;
struct NimblyLimitWuJiangResp;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyRewardItem;
struct NimblyRouletteItem;
struct NimblyRouletteResp;
struct WuJiangBase;

// ---- roulette ----

// The reply of "RefreshRoulette".
struct NimblyRouletteRefreshResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRouletteRefreshResp);
  bool success = false;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyRouletteResp> resp;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, playerInfo), PBF(3, resp));
};

// "StartRoulette": one spin or ten.
struct NimblyStartRouletteReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartRouletteReq);
  bool isOne = false;
  static constexpr auto kFields = Fields(PBF(1, isOne));
};

struct NimblyStartRouletteResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartRouletteResp);
  bool success = false;
  std::shared_ptr<NimblyRouletteResp> resp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<NimblyRouletteItem>> resultItems;  // the prizes of the spin
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, resp), PBF(3, playerInfo), PBF(4, infos),
                                         PBF(5, packageItems), PBF(6, resultItems));
};

// "RewardRoulette": claims the box of that spin count.
struct NimblyRewardRouletteReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardRouletteReq);
  int32_t rouletteCount = 0;
  static constexpr auto kFields = Fields(PBF(1, rouletteCount));
};

struct NimblyRewardRouletteResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardRouletteResp);
  bool success = false;
  std::shared_ptr<NimblyBoxRewardItem> item;  // the claimed box
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, item), PBF(3, playerInfo), PBF(4, infos), PBF(5, packageItems));
};

// ---- limited-time general ----

// "StartLimitWuJiang": one draw or ten.
struct NimblyStartLimitWuJiangReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartLimitWuJiangReq);
  bool isOne = false;
  static constexpr auto kFields = Fields(PBF(1, isOne));
};

struct NimblyStartLimitWuJiangResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartLimitWuJiangResp);
  bool success = false;
  std::shared_ptr<NimblyLimitWuJiangResp> resp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // the prizes of the draw
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, resp), PBF(3, playerInfo), PBF(4, infos),
                                         PBF(5, packageItems), PBF(6, rewardItems));
};

// "RewardLimitWuJiang": claims the box of that draw count.
struct NimblyRewardLimitWuJiangReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardLimitWuJiangReq);
  int32_t limitWuJiangCount = 0;
  static constexpr auto kFields = Fields(PBF(1, limitWuJiangCount));
};

struct NimblyRewardLimitWuJiangResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardLimitWuJiangResp);
  bool success = false;
  std::shared_ptr<NimblyBoxRewardItem> item;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, item), PBF(3, playerInfo), PBF(4, infos), PBF(5, packageItems));
};

// ---- rank rewards ----

// "CheckRankReward": 1 roulette, 2 limited general, 3 dice board, 7 create-role ranking.
struct NimblyCheckRewardReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyCheckRewardReq);
  int32_t rewardType = 0;
  static constexpr auto kFields = Fields(PBF(1, rewardType));
};
