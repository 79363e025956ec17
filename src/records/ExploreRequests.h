#pragma once
// The request and reply records of the exploration commands: starting an expedition, collecting
// its rewards, a paid visit and the change of the chosen chapter.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

struct NimblyExploreResp;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyRewardItem;
struct NimblyWuJiang;
struct WuJiangBase;

// "StartExplore": the generals sent, in the caller's order, and the expedition's grade.
struct NimblyStartExploreReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartExploreReq);
  std::vector<std::string> wuJiangs;
  int32_t grade = 0;
  static constexpr auto kFields = Fields(PBF(1, wuJiangs), PBF(2, grade));
};

// Reply of "StartExplore".
struct NimblyStartExploreResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartExploreResp);
  bool success = false;
  std::shared_ptr<NimblyExploreResp> resp;  // the expedition after the start
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, resp));
};

// Reply of "GetExploreReward".
struct NimblyExploreRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyExploreRewardResp);
  bool success = false;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // what the expedition brought
  std::shared_ptr<NimblyExploreResp> resp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<NimblyWuJiang>> wuJiangDetails;  // optional
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, rewardItems), PBF(3, resp), PBF(4, playerInfo),
                                         PBF(5, infos), PBF(6, packageItems), PBF(7, wuJiangDetails));
};

// Reply of "ExploreVisit".
struct NimblyExploreVisitResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyExploreVisitResp);
  bool success = false;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyExploreResp> resp;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, rewardItems), PBF(3, playerInfo), PBF(4, infos),
                                         PBF(5, packageItems), PBF(6, resp));
};

// "ChangeExploreLevelId": the chosen chapter as a zero-based index.
struct NimblyChangeExploreLevelIdReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyChangeExploreLevelIdReq);
  int32_t levelId = 0;
  static constexpr auto kFields = Fields(PBF(1, levelId));
};
