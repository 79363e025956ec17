#pragma once
// The sample server's donation events: the snowman ("SnowManInit", "BuildSnowMan",
// "RewardSnowMan"), the straw boats ("arrowByGrasShipInit", "arrowByGrasShipDonate",
// "arrowByGrasShipActivityReward") and the army review ("allOfTheArmedForcesInit",
// "allOfTheArmedForcesDonate", "allOfTheArmedForcesActivityReward").
//
// Each event has three donation items (kItems), four targets needing 100, 300, 600 and 1000 on the
// shared count (ids 1 to 4), a shared count of kStartCount, ranking brackets, and a day, an hour, a
// minute and a second left; the snowman and the straw boats run, the army review does not
// (timesup false). A donation takes every donation item SetHeld gave (the bag items answered at
// count 0), adds kPerUnit a unit to the shared count and one a unit to the player's own, opens the
// targets reached (status 1) and answers each unit's yield; a claim of an open target closes it
// (status 2). Refuse(event, status) answers that event's donations and claims with the status
// (and, for 1, nothing changed) until cleared with 0; SetOmitOptional leaves the optional fields out.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace sample {

class GameServer;

class DonationContent {
 public:
  enum Event { Snowman = 0, CaoChuanJieJian = 1, DaYanSanJun = 2 };
  static constexpr int32_t kStartCount = 250;
  static constexpr int32_t kPerUnit = 50;
  static constexpr const char* kItems[3] = {"jade_stone", "iron_ore", "fodder_hay"};

  DonationContent();
  void Register(GameServer& server);
  void SetHeld(Event event, const std::string& item, int32_t count);
  void Refuse(Event event, int32_t status);
  void SetOmitOptional(bool omit);
  void SetRunning(Event event, bool running);
  void SetCount(Event event, int32_t curCount);

  // The events' states (defined with the handlers).
  struct State;

 private:
  std::shared_ptr<State> state_;
};

}  // namespace sample
