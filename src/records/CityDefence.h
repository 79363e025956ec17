#pragma once
// The records of city defence: the defending generals, the ranking rows, the window's entry, the
// level-up, the fight's end and the idle-silver poll. The fight's start request
// (`TiaozhanShouchengData`) is with the other battle starts (BattleStarts.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"

// One defending general.
struct ShouChengwujiangInfo : plat::proto::Record {
  NIMBLY_RECORD(ShouChengwujiangInfo);
  std::string nickName;  // the general's key (row of the general table "actor")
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
struct ShouChengPlayersInfo : plat::proto::Record {
  NIMBLY_RECORD(ShouChengPlayersInfo);
  int32_t rank = 0;
  std::string nickName;
  int32_t Guanqia = 0;  // stage reached
  std::string PlayerID;
  static constexpr auto kFields = Fields(PBF(1, rank), PBF(2, nickName), PBF(3, Guanqia), PBF(4, PlayerID));
};

// "enterDefenceCityUi": the three configured defending generals.
struct ShouChengEnterSceneReq : plat::proto::Record {
  NIMBLY_RECORD(ShouChengEnterSceneReq);
  std::vector<std::string> wujiang;
  static constexpr auto kFields = Fields(PBF(1, wujiang));
};

// Reply of "enterDefenceCityUi".
struct ShouChengEnterSceneRes : plat::proto::Record {
  NIMBLY_RECORD(ShouChengEnterSceneRes);
  int32_t sliver = 0;  // the player's city-defence silver
  std::vector<std::shared_ptr<ShouChengPlayersInfo>> playerRankInfo;
  int32_t playerCurrentRank = 0;
  int32_t currentGuanQia = 0;
  int32_t sliverReward = 0;
  std::vector<std::shared_ptr<ShouChengwujiangInfo>> guanQiaWuJiangList;
  static constexpr auto kFields = Fields(PBF(1, sliver), PBF(2, playerRankInfo), PBF(3, playerCurrentRank),
                                         PBF(4, currentGuanQia), PBF(5, sliverReward), PBF(6, guanQiaWuJiangList));
};

// "updateDefenceCityWuJiangLevel": the step code (1 one level, 2 ten, 3 a hundred) and the general.
struct ShouchengLevelData : plat::proto::Record {
  NIMBLY_RECORD(ShouchengLevelData);
  int32_t LevelUp = 0;
  std::string wujiangming;
  static constexpr auto kFields = Fields(PBF(1, LevelUp), PBF(2, wujiangming));
};

// Reply of "updateDefenceCityWuJiangLevel".
struct ShouchengPlayerData : plat::proto::Record {
  NIMBLY_RECORD(ShouchengPlayerData);
  std::vector<std::shared_ptr<ShouChengwujiangInfo>> guanQiaWuJiangList;
  int32_t sliver = 0;
  int32_t guaQia = 0;
  std::string bossName;  // not used by the client
  static constexpr auto kFields =
      Fields(PBF(1, guanQiaWuJiangList), PBF(2, sliver), PBF(3, guaQia), PBF(4, bossName));
};

// "defenceCityFightEnd": the client's win flag and the first three generals' kills.
struct ShouchengBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(ShouchengBattleEndReq);
  bool isWin = false;
  int32_t kill1 = 0;
  int32_t kill2 = 0;
  int32_t kill3 = 0;
  static constexpr auto kFields = Fields(PBF(1, isWin), PBF(2, kill1), PBF(3, kill2), PBF(4, kill3));
};

// Reply of "defenceCityFightEnd"; its isWin is the server's verdict and decides what is shown.
struct ShouchengBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(ShouchengBattleEndResp);
  std::vector<std::shared_ptr<ShouChengwujiangInfo>> guanQiaWuJiangList;
  int32_t silver = 0;
  int32_t zhanshaOne = 0;
  int32_t zhanshaTwo = 0;
  int32_t zhanshaThree = 0;
  bool isWin = false;
  static constexpr auto kFields = Fields(PBF(1, guanQiaWuJiangList), PBF(2, silver), PBF(3, zhanshaOne),
                                         PBF(4, zhanshaTwo), PBF(5, zhanshaThree), PBF(6, isWin));
};

// "guajiSliverRewards": true until the first idle-silver reply of the run has arrived. A flag the
// client chooses; a server must not trust it for income.
struct XiehcengReq : plat::proto::Record {
  NIMBLY_RECORD(XiehcengReq);
  bool isTrue = false;
  static constexpr auto kFields = Fields(PBF(1, isTrue));
};

// Reply of "guajiSliverRewards": the silver total after idle income.
struct XiehcengResp : plat::proto::Record {
  NIMBLY_RECORD(XiehcengResp);
  int32_t silver = 0;
  static constexpr auto kFields = Fields(PBF(1, silver));
};
