#pragma once
// Sample replies of the arena, bag, store, chat-head and friend commands, the card, VIP,
// first-payment and pay-gift claims, and the gift, reward, gift-code and growth-fund claims. Each
// reply is built from its request where the request names something (a store type, a gift id, a
// VIP level, a fund), so a client sees its own ask answered; the player record every reply carries
// is the sample player at level 30 with 5000 gold. The ladder commands answer from one sample ladder
// of ten players: its top rows (the first five with three generals each, the others with their
// summary only, whose generals "RankPlayerDetail" sends), its three opponents (five generals each),
// and the player's fights against them (won and lost attacks and defences in turn, every other one
// with damage records). A test may shape the ladder through a Ladder given to Register: the state
// "GetPVPInfo" answers and how "PVPBattleEnd" scores a fight; refusals come from the server's
// faults (GameServer::InjectFault).
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

struct NimblyPVPInfo;

namespace sample {

class GameServer;

struct ArenaGiftContent {
  // The gift code the sample server accepts (status 0); any other code is refused with status 3.
  static constexpr const char* kAcceptedGiftCode = "SAMPLE-GIFT";

  // The sample ladder as a test shapes it. The handlers read it on the server's thread; set it
  // between requests.
  class Ladder {
   public:
    // How "PVPBattleEnd" scores a fight. Unset: the verdict is the reported result, the rank mail
    // comes with a won verdict, the rank is 42 before and 41 after a won verdict (42 after a lost
    // one).
    struct Score {
      std::optional<bool> verdict;
      std::optional<bool> rankMail;
      std::optional<int32_t> oldRank, newRank;
      int32_t rewardGold = 0;
    };
    using Shape = std::function<void(NimblyPVPInfo&)>;

    // Every "GetPVPInfo" reply from now on goes through shape (none: as the sample has it).
    void ShapeInfo(Shape shape);
    void SetScore(Score score);
    Shape shape() const;
    Score score() const;

   private:
    mutable std::mutex mu_;
    Shape shape_;
    Score score_;
  };

  // With plainBag false, "useItem" and "sellItem" are left to a bag with a state of its own
  // (ItemsContent::RegisterBag).
  static void Register(GameServer& server, std::shared_ptr<Ladder> ladder = nullptr, bool plainBag = true);
};

}  // namespace sample
