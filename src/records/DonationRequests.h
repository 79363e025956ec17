#pragma once
// The claim and donate records of the three donation events (the snowman, the straw boats and the
// army review). The three sets have one layout; each nests its own event's target record. The
// optional fields are std::optional: a reply that leaves one out keeps the state's value.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/proto/Record.h"

struct NimblyPlayerInfo;
struct NimblyRewardItem;
struct WuJiangBase;
struct NimblyPackageItemInfo;
struct SnowManRewardItem;
struct CaoChuanJieJianRewardItem;
struct DaYanSanJunRewardItem;

// ---- SnowMan ----

struct SnowManTargertRewardReq : plat::proto::Record {
  NIMBLY_RECORD(SnowManTargertRewardReq);
  int32_t activityID = 0;  // the state's activityID
  int32_t id = 0;          // the claimed target's id
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, id));
};

struct SnowManTarfgerRewardResp : plat::proto::Record {
  NIMBLY_RECORD(SnowManTarfgerRewardResp);
  int32_t status = 0;  // 0 success, 1 the event does not run, any other a refusal by number
  int32_t curCount = 0;
  std::vector<std::shared_ptr<SnowManRewardItem>> rewards;  // the targets with their new status
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::optional<int32_t> myBuildCount;
  std::optional<int64_t> leaveTime;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, curCount), PBF(3, rewards), PBF(4, playerInfo),
                                         PBF(5, infos), PBF(6, packageItems), PBF(7, myBuildCount), PBF(8, leaveTime));
};

struct BuildSnowManResp : plat::proto::Record {
  NIMBLY_RECORD(BuildSnowManResp);
  int32_t status = 0;  // 0 success, 1 the event does not run, any other a refusal by number
  int32_t curCount = 0;
  std::vector<std::shared_ptr<SnowManRewardItem>> rewardsItem;  // the targets with their new status
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;  // what the donation gave
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::optional<int32_t> myBuildCount;
  std::optional<int64_t> leaveTime;
  static constexpr auto kFields =
      Fields(PBF(1, status), PBF(2, curCount), PBF(3, rewardsItem), PBF(4, rewards), PBF(5, playerInfo), PBF(6, infos),
             PBF(7, packageItems), PBF(8, myBuildCount), PBF(9, leaveTime));
};

// ---- CaoChuanJieJian ----

struct CaoChuanJieJianTargertRewardReq : plat::proto::Record {
  NIMBLY_RECORD(CaoChuanJieJianTargertRewardReq);
  int32_t activityID = 0;  // the state's activityID
  int32_t id = 0;          // the claimed target's id
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, id));
};

struct CaoChuanJieJianTarfgerRewardResp : plat::proto::Record {
  NIMBLY_RECORD(CaoChuanJieJianTarfgerRewardResp);
  int32_t status = 0;  // 0 success, 1 the event does not run, any other a refusal by number
  int32_t curCount = 0;
  std::vector<std::shared_ptr<CaoChuanJieJianRewardItem>> rewards;  // the targets with their new status
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::optional<int32_t> myBuildCount;
  std::optional<int64_t> leaveTime;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, curCount), PBF(3, rewards), PBF(4, playerInfo),
                                         PBF(5, infos), PBF(6, packageItems), PBF(7, myBuildCount), PBF(8, leaveTime));
};

struct BuildCaoChuanJieJianResp : plat::proto::Record {
  NIMBLY_RECORD(BuildCaoChuanJieJianResp);
  int32_t status = 0;  // 0 success, 1 the event does not run, any other a refusal by number
  int32_t curCount = 0;
  std::vector<std::shared_ptr<CaoChuanJieJianRewardItem>> rewardsItem;  // the targets with their new status
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;  // what the donation gave
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::optional<int32_t> myBuildCount;
  std::optional<int64_t> leaveTime;
  static constexpr auto kFields =
      Fields(PBF(1, status), PBF(2, curCount), PBF(3, rewardsItem), PBF(4, rewards), PBF(5, playerInfo), PBF(6, infos),
             PBF(7, packageItems), PBF(8, myBuildCount), PBF(9, leaveTime));
};

// ---- DaYanSanJun ----

struct DaYanSanJunTargertRewardReq : plat::proto::Record {
  NIMBLY_RECORD(DaYanSanJunTargertRewardReq);
  int32_t activityID = 0;  // the state's activityID
  int32_t id = 0;          // the claimed target's id
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, id));
};

struct DaYanSanJunTarfgerRewardResp : plat::proto::Record {
  NIMBLY_RECORD(DaYanSanJunTarfgerRewardResp);
  int32_t status = 0;  // 0 success, 1 the event does not run, any other a refusal by number
  int32_t curCount = 0;
  std::vector<std::shared_ptr<DaYanSanJunRewardItem>> rewards;  // the targets with their new status
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::optional<int32_t> myBuildCount;
  std::optional<int64_t> leaveTime;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, curCount), PBF(3, rewards), PBF(4, playerInfo),
                                         PBF(5, infos), PBF(6, packageItems), PBF(7, myBuildCount), PBF(8, leaveTime));
};

struct BuildDaYanSanJunResp : plat::proto::Record {
  NIMBLY_RECORD(BuildDaYanSanJunResp);
  int32_t status = 0;  // 0 success, 1 the event does not run, any other a refusal by number
  int32_t curCount = 0;
  std::vector<std::shared_ptr<DaYanSanJunRewardItem>> rewardsItem;  // the targets with their new status
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;  // what the donation gave
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::optional<int32_t> myBuildCount;
  std::optional<int64_t> leaveTime;
  static constexpr auto kFields =
      Fields(PBF(1, status), PBF(2, curCount), PBF(3, rewardsItem), PBF(4, rewards), PBF(5, playerInfo), PBF(6, infos),
             PBF(7, packageItems), PBF(8, myBuildCount), PBF(9, leaveTime));
};
