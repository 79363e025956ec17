#pragma once
// The stage details the item-source finder reads its sources' attempts from, for the stages the
// main sync does not carry: "LoadPVEDaGuanDetail" answers the chapter asked for with ten stages
// (stage n: 3 - n % 3 attempts left of 3, power 6, three stars, dropping "item_a"), and
// "LieZhuanDetail" the general asked for with three biography stages (2 attempts left of 5, power
// 12, three stars). The power of every stage can be changed with SetPower.
#include <atomic>
#include <cstdint>

namespace sample {

class GameServer;

class DropGuideContent {
 public:
  void Register(GameServer& server);
  void SetPower(int32_t power) { power_ = power; }

 private:
  std::atomic<int32_t> power_{-1};  // -1: the stages' own power
};

}  // namespace sample
