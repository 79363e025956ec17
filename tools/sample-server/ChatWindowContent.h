#pragma once
// The sample server's chat window commands:
//   "chatInitInfo"  the account's summary, no legion, one blocked player, two friends, the call-out
//                   gift's state and the VIP level 5 that the world and VIP channels need;
//   "SingleApply"   a friend application, always accepted (status 0);
//   "BlockPlayer"   adds the player to the account's block list and answers the whole list (which
//                   starts with the one blocked player "chatInitInfo" names).
// "DoNewChat" is the bag and gift module's (ArenaGiftContent), "FriendDetail" the legion's.
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace sample {

class GameServer;

class ChatWindowContent {
 public:
  static constexpr const char* kBlockedId = "id-blocked";
  static constexpr const char* kBlockedName = "Grumbler";
  static constexpr int kLimitVipLevel = 5;
  // The sample player of the main sync.
  static constexpr const char* kPlayerId = "1000234";
  static constexpr const char* kPlayerName = "sample player";

  void Register(GameServer& server);
  // The block list of an account (or session), in the order blocked.
  std::vector<std::string> Blocked(const std::string& key) const;

 private:
  mutable std::mutex mu_;
  std::map<std::string, std::vector<std::string>> blocked_;
};

}  // namespace sample
