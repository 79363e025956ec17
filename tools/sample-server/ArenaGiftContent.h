#pragma once
// Sample replies of the arena, bag, store, chat-head and friend commands, the card, VIP,
// first-payment and pay-gift claims, and the gift, reward, gift-code and growth-fund claims. Each
// reply is built from its request where the request names something (a store type, a gift id, a
// VIP level, a fund), so a client sees its own ask answered; the player record every reply carries
// is the sample player at level 30 with 5000 gold. The ladder commands answer from one sample ladder
// of ten players with three generals each: its top rows, its opponents and the player's fights
// against them (won and lost attacks and defences in turn, every other one with damage records).
#include <string>

namespace sample {

class GameServer;

struct ArenaGiftContent {
  // The gift code the sample server accepts (status 0); any other code is refused with status 3.
  static constexpr const char* kAcceptedGiftCode = "SAMPLE-GIFT";
  static void Register(GameServer& server);
};

}  // namespace sample
