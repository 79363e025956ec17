#pragma once
// The sample server's roulette and dice board.
//
// The roulette: "InitRoulette" answers the event state (twelve cells with ids 1 to 12, six boxes
// needing 10, 30, 60, 100, 150 and 200 spins with the first claimed, the second claimable and the
// rest below their thresholds at a spin count of 45, a ranking of five players, or what
// PutRoulette put). "StartRoulette" lands one spin (or ten) on the ids SetSpinResults chose, in
// turn (id 5 by default; an id off the wheel answers a cell of that id), a free single spin when
// the free time has run out (it restarts at kFreeWait), any other for gold (no success when the
// gold is short); the spin count rises and the boxes reached open (status 1). "RefreshRoulette"
// draws new cells (for silver) and restarts the automatic refresh at kRefreshWait; "RewardRoulette"
// claims an open box (status 2, its rewards answered) and fails for any other.
//
// The dice board: "InitDice" answers the board (fifteen cell rewards, one a cell, with ids running
// over several laps, a lap box, throws earned by gold used, or what PutDice put). "StartDice" and
// "StartTenDices" throw the die values SetDieValues chose, in turn (3 by default): each throw
// moves the position round the lap of fifteen, takes the landing cell's reward, and for every cell
// entered removes that cell's entry and appends a new one for it (id + 15), so that the entries
// of the cells entered stand last, in the order entered; a six adds to the six count and pays
// kSixReward while the count is within its maximum; a completed lap opens the lap box. A throw
// with no throws left answers no success. "RewardDiceLap" claims an open lap box and closes it.
//
// Refuse(command) answers that command with success false (and no change) until cleared.
#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct NimblyDiceResp;
struct NimblyRouletteResp;

namespace sample {

class GameServer;

class RouletteDiceContent {
 public:
  static constexpr int64_t kFreeWait = 3600000;
  static constexpr int64_t kRefreshWait = 7200000;
  static constexpr int32_t kGold = 100000;
  static constexpr const char* kSixReward = "item_gold_seal";

  RouletteDiceContent();
  void Register(GameServer& server);

  static std::shared_ptr<NimblyRouletteResp> SampleRoulette();
  static std::shared_ptr<NimblyDiceResp> SampleDice();
  void PutRoulette(const NimblyRouletteResp& state);
  std::shared_ptr<NimblyRouletteResp> Roulette() const;
  void SetSpinResults(std::vector<int32_t> ids);
  void PutDice(const NimblyDiceResp& state);
  std::shared_ptr<NimblyDiceResp> Dice() const;
  void SetDieValues(std::vector<int32_t> values);
  void SetGold(int32_t gold);
  void Refuse(const std::string& command, bool on = true);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace sample
