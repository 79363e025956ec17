#pragma once
// Sample replies of the descendant commands and of the country-war map, lobby and country-task
// commands. Each reply is built from its request where the request names something (a
// descendant, a general, a team, a city, a box), so a client sees its own ask answered; the
// player record the replies carry is the sample player at level 30 with 5000 gold.
#include <cstdint>

namespace sample {

class GameServer;

struct CountryContent {
  // The bag item the strike and battle-end replies change, and its count in those replies.
  static constexpr const char* kWarItem = "item_cw_token";
  static constexpr int32_t kWarItemCount = 3;
  static void Register(GameServer& server);
};

}  // namespace sample
