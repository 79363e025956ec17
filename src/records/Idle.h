#pragma once
// The records of the idle feature: the squad and boss the window enters with, the idle state, the
// ranking rows, the level-up, and the boss battle's end. The boss battle's start request
// (`TiaozhanGuajiData`) is with the other battle starts (BattleStarts.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"

// "enterGuanQia" and "guanQiaDebugData": the squad's generals and the boss (rows of "actor").
struct GuajiPlayerInfo : plat::proto::Record {
  NIMBLY_RECORD(GuajiPlayerInfo);
  std::vector<std::string> wujiang;
  std::string BossName;
  static constexpr auto kFields = Fields(PBF(1, wujiang), PBF(2, BossName));
};

// One general of the idle squad.
struct GuajiwujiangInfo : plat::proto::Record {
  NIMBLY_RECORD(GuajiwujiangInfo);
  std::string nickName;  // the general's key (row of "actor", item name of its head)
  int32_t Lv = 0;
  int32_t ATK = 0;
  int32_t HP = 0;
  int32_t level1 = 0;    // silver price of one level
  int32_t level10 = 0;   // silver price of ten levels
  int32_t level100 = 0;  // silver price of a hundred levels
  static constexpr auto kFields = Fields(PBF(1, nickName), PBF(2, Lv), PBF(3, ATK), PBF(4, HP), PBF(5, level1),
                                         PBF(6, level10), PBF(7, level100));
};

// One ranking row.
struct GuajiPlayersInfo : plat::proto::Record {
  NIMBLY_RECORD(GuajiPlayersInfo);
  int32_t rank = 0;  // 1 for the first
  std::string nickName;
  int32_t Guanqia = 0;  // stage reached
  std::string PlayerID;
  static constexpr auto kFields = Fields(PBF(1, rank), PBF(2, nickName), PBF(3, Guanqia), PBF(4, PlayerID));
};

// The player's idle state; the whole reply of "updateWuJiangLevel" and "guanQiaDebugData".
struct PlayerData : plat::proto::Record {
  NIMBLY_RECORD(PlayerData);
  std::vector<std::shared_ptr<GuajiwujiangInfo>> guanQiaWuJiangList;
  int32_t sliver = 0;  // the silver the mode reports
  int32_t guaQia = 0;  // the stage reached
  std::string bossName;
  static constexpr auto kFields =
      Fields(PBF(1, guanQiaWuJiangList), PBF(2, sliver), PBF(3, guaQia), PBF(4, bossName));
};

// Reply of "enterGuanQia".
struct GuajiResp : plat::proto::Record {
  NIMBLY_RECORD(GuajiResp);
  std::vector<std::shared_ptr<GuajiPlayersInfo>> ranks;
  std::shared_ptr<PlayerData> playerData;
  static constexpr auto kFields = Fields(PBF(1, ranks), PBF(2, playerData));
};

// "updateWuJiangLevel": the step code (1 one level, 2 ten, 3 a hundred) and the general.
struct LevelData : plat::proto::Record {
  NIMBLY_RECORD(LevelData);
  int32_t LevelUp = 0;
  std::string wujiangming;
  static constexpr auto kFields = Fields(PBF(1, LevelUp), PBF(2, wujiangming));
};

// A record of the protocol that no window sends.
struct GuajiReq : plat::proto::Record {
  NIMBLY_RECORD(GuajiReq);
  std::shared_ptr<GuajiPlayerInfo> wujiangs;
  static constexpr auto kFields = Fields(PBF(1, wujiangs));
};

// "fightEnd": the life the boss lost in the battle and whether it was won.
struct GuajiBossBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(GuajiBossBattleEndReq);
  int64_t hurt = 0;
  bool isKill = false;
  static constexpr auto kFields = Fields(PBF(1, hurt), PBF(2, isKill));
};

// Reply of "fightEnd": the damage the server credits and the silver granted.
struct GuajiBossBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(GuajiBossBattleEndResp);
  int64_t hurt = 0;
  int32_t silver = 0;
  static constexpr auto kFields = Fields(PBF(1, hurt), PBF(2, silver));
};
