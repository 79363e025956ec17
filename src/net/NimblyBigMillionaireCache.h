#pragma once
// The dice-board (BigMillionaire) cache, with the ranking-reward bands that the rank-reward query
// stores whole. The holder's reset does not touch it; a later reply copies over it.
#include <memory>
#include <vector>

#include "records/TimedModes.h"

class NimblyBigMillionaireCache {
 public:
  NimblyBigMillionaireCache();

  std::shared_ptr<NimblyDiceResp> resp;  // made with an empty board and a new rank record
  std::vector<std::shared_ptr<NimblyRewardRecord>> rewards;  // ranking rewards

  // Every field copied; board, lap reward and rank record adopted.
  void NimblyUpdateBigMillionaireResp(const std::shared_ptr<NimblyDiceResp>& value);
  // Copies into the lap reward; nothing when the board has none.
  void NimblyUpdateRewardItem(const std::shared_ptr<NimblyBoxRewardItem>& box);
  // At logout the player's board starts over; the ranking-reward bands are the event's and stay.
  void ClearAtLogout();
};
