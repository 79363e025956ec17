#pragma once
// Small builders the event modules share for their sample replies.

#include <cstdint>
#include <memory>
#include <string>

#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace sample {

// One reward entry: an item by its table name and a count.
inline std::shared_ptr<NimblyRewardItem> SampleReward(const std::string& name, int32_t count) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = name;
  r->count = count;
  return r;
}

// The five-player board the event rankings show: "player 1" .. "player 5", values 90 down to 50.
inline std::shared_ptr<NimblySingleRankResp> SampleFivePlayerRanking() {
  auto rank = std::make_shared<NimblySingleRankResp>();
  for (int32_t r = 1; r <= 5; ++r) {
    auto row = std::make_shared<NimblyRankPlayerInfo>();
    row->playerBaseInfo = std::make_shared<NimblyPlayerBaseInfo>();
    row->playerBaseInfo->playerName = "player " + std::to_string(r);
    row->rank = r;
    row->val = 100 - 10 * r;
    rank->players.push_back(row);
  }
  return rank;
}

}  // namespace sample
