#pragma once
// The rank types every ranking of the game names: the boards of "LoadLadder", the lists of the
// single-rank popup and the donation boards. A class of constants only, never instantiated.
#include <cstdint>

struct NimblyRankType {
  NimblyRankType() = delete;
  static constexpr int32_t PVP = 1;              // ladder arena
  static constexpr int32_t MoWang = 2;           // world boss
  static constexpr int32_t WangZhe = 3;          // best-of-three arena
  static constexpr int32_t XianRen = 4;          // XianRen event
  static constexpr int32_t Level = 5;            // player level
  static constexpr int32_t Fight = 6;            // fight value
  static constexpr int32_t Kill = 7;             // kills
  static constexpr int32_t ChangBanPo = 8;       // HengSao mode, first chapter
  static constexpr int32_t QiXingGuan = 9;       // HengSao mode, other chapters
  static constexpr int32_t Army = 10;            // legions
  static constexpr int32_t LimitBoss = 11;       // timed boss
  static constexpr int32_t BigMillionaire = 12;  // dice board
  static constexpr int32_t Caochuanjiejian = 13; // arrow donation activity
  static constexpr int32_t Dayansanjun = 14;     // DaYanSanJun donation activity
  static constexpr int32_t Duixueren = 15;       // snowman donation activity
  static constexpr int32_t HardGuoGuanRank = 16; // GuoGuan mode, hard
  static constexpr int32_t NormalGuoGuanRank = 17;  // GuoGuan mode, normal
  static constexpr int32_t LegionHuntRank = 18;  // legion hunt
};
