#pragma once
// The records of the daily rewards: the daily-task list and its claims ("clickReward",
// "getVitalityBoxreWard"), the sign-in ("SignToday", "GetTotalSignReward"), the level-up
// ("getPlayerLevelUp"), the summon ("SummonWuJiang") and the free power ("GetFreePower").
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

struct LevelUpGuanQiaInfo;
struct NimblyDaGuanDetail;
struct NimblyDailyTaskVitalityBox;
struct NimblyFreePowerResp;
struct NimblyLevelUpUnlock;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyPlayerLevelUpInfo;
struct NimblyTaskContent;
struct TotalSignReward;
struct WuJiangBase;

// The daily-task list, built from the cached tasks (never sent).
struct DailyTaskInfo : plat::proto::Record {
  NIMBLY_RECORD(DailyTaskInfo);
  std::vector<std::shared_ptr<NimblyTaskContent>> tasks;  // the cache's own task objects
  static constexpr auto kFields = Fields(PBF(1, tasks));

  // The first task with that id, or null.
  std::shared_ptr<NimblyTaskContent> FindTask(const std::string& taskId) const;
};

// The reply of "clickReward".
struct DailyTaskResp : plat::proto::Record {
  NIMBLY_RECORD(DailyTaskResp);
  bool success = false;
  bool levelup = false;  // the reward raised the player's level
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  int32_t activityPower = 0;  // carried; the vitality added is the cached task's
  std::vector<std::shared_ptr<NimblyDailyTaskVitalityBox>> dailyTaskVitalityBoxes;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, levelup), PBF(3, playerInfo), PBF(4, infos),
                                         PBF(5, packageItems), PBF(6, activityPower), PBF(7, dailyTaskVitalityBoxes));
};

// The reply of "getVitalityBoxreWard".
struct NimblyDailyTaskVitalityRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyDailyTaskVitalityRewardResp);
  bool success = false;  // the box was granted
  std::vector<std::shared_ptr<NimblyRewardItem>> items;  // the rewards granted (the window shows the box's own)
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyDailyTaskVitalityBox>> dailyTaskVitalityBoxes;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, items), PBF(3, infos), PBF(4, packageItems), PBF(5, playerInfo),
             PBF(6, dailyTaskVitalityBoxes));
};

// The request of "SignToday".
struct SignReq : plat::proto::Record {
  NIMBLY_RECORD(SignReq);
  int32_t day = 0;
  static constexpr auto kFields = Fields(PBF(1, day));
};

// The reply of "GetTotalSignReward".
struct GetTotalSignRewardResp : plat::proto::Record {
  NIMBLY_RECORD(GetTotalSignRewardResp);
  bool success = false;
  std::shared_ptr<TotalSignReward> totalSignReward;  // the cumulative reward's next state
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, totalSignReward), PBF(3, playerInfo), PBF(4, infos), PBF(5, packageItems));
};

// The reply of "getPlayerLevelUp".
struct NimblyPlayerLevelupInfoExt : plat::proto::Record {
  NIMBLY_RECORD(NimblyPlayerLevelupInfoExt);
  std::shared_ptr<NimblyPlayerLevelUpInfo> levelupInfo;  // the level reached and its rewards
  std::shared_ptr<NimblyPlayerInfo> playerInfo;  // the player record after the level-up
  std::vector<std::shared_ptr<WuJiangBase>> infos;  // changed generals
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;  // changed bag items
  bool hasNewDaGuanUnlock = false;  // the level-up opened a new campaign chapter
  std::shared_ptr<LevelUpGuanQiaInfo> levelUpGuanQiaInfo;  // the campaign progress when a chapter opened
  static constexpr auto kFields = Fields(PBF(1, levelupInfo), PBF(2, playerInfo), PBF(3, infos), PBF(4, packageItems),
                                         PBF(5, hasNewDaGuanUnlock), PBF(6, levelUpGuanQiaInfo));
};

// The level reached and its rewards.
struct NimblyPlayerLevelUpInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyPlayerLevelUpInfo);
  int32_t level = 0;  // the new player level
  int32_t yuanbaoReward = 0;  // gold given for the level
  int32_t powerReward = 0;  // power given for the level
  int32_t yinbiReward = 0;  // silver given for the level
  std::vector<std::shared_ptr<NimblyLevelUpUnlock>> unlocks;  // the features the level unlocks (optional)
  static constexpr auto kFields =
      Fields(PBF(1, level), PBF(2, yuanbaoReward), PBF(3, powerReward), PBF(4, yinbiReward), PBF(5, unlocks));
};

// One feature a level unlocks.
struct NimblyLevelUpUnlock : plat::proto::Record {
  NIMBLY_RECORD(NimblyLevelUpUnlock);
  std::string unlockId;  // the row key of the table "PlayerLevelUpInfo"
  static constexpr auto kFields = Fields(PBF(1, unlockId));
};

// The campaign block of the level-up reply, present when the level-up opened a new chapter.
struct LevelUpGuanQiaInfo : plat::proto::Record {
  NIMBLY_RECORD(LevelUpGuanQiaInfo);
  std::vector<std::shared_ptr<NimblyDaGuanDetail>> pveDaGuanDetails;
  int32_t currentDaGuanID = 0;
  int32_t currentXiaoGuanID = 0;
  static constexpr auto kFields = Fields(PBF(1, pveDaGuanDetails), PBF(2, currentDaGuanID), PBF(3, currentXiaoGuanID));
};

// The request of "SummonWuJiang".
struct NimblySummonReq : plat::proto::Record {
  NIMBLY_RECORD(NimblySummonReq);
  std::string name;  // the general to summon
  static constexpr auto kFields = Fields(PBF(1, name));
};

// The reply of "SummonWuJiang".
struct NimblySummonResp : plat::proto::Record {
  NIMBLY_RECORD(NimblySummonResp);
  bool success = false;
  std::shared_ptr<WuJiangBase> wuJiangBase;  // the summoned general
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, wuJiangBase));
};

// The request of "GetFreePower".
struct NimblyGetFreePowerReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyGetFreePowerReq);
  int32_t id = 0;  // the claim window
  std::string wuJiangName;  // the general of the tap game
  int32_t clickCount = 0;  // taps counted
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, wuJiangName), PBF(3, clickCount));
};

// The reply of "GetFreePower", handed whole to the caller.
struct NimblyGetFreePowerResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGetFreePowerResp);
  bool success = false;
  int32_t addPower = 0;  // stamina gained
  std::shared_ptr<NimblyFreePowerResp> freePowerResp;  // the new claim state
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, addPower), PBF(3, freePowerResp), PBF(4, playerInfo));
};
