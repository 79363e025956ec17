#pragma once
// The sample server's friend commands (per account or session):
//   "SingleGain" / "GainAll"       5 power per claim (one friend, or 5 for all), with the player;
//   "SingleReward" / "RewardAll"   5 power sent (one friend, or 5 for all);
//   "DeleteFriend"                 accepted (an empty ServerAccept);
//   "CheckApplies"                 three applications: "Applicant A" listed twice and one record with
//                                  an empty playerId;
//   "SingleAgree" / "AgreeAll"     accepted, the new friends answered;
//   "RefuseOnce"                   accepted, for one player or (nothing named) for all;
//   "RefreshFriend"                two proposals, then the other set of two on the next, in turn;
//   "SearchFriend"                 status 0 with the player for the known id kKnownId, status 1
//                                  for any other text;
//   "MultApply"                    the number of players applied to.
// "CheckFriends" is the arena and gift module's (ArenaGiftContent), "FriendDetail" the legion's,
// "BlockPlayer" and "UnBlockPlayer" the chat window's (ChatWindowContent).
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace sample {

class GameServer;

class FriendsContent {
 public:
  static constexpr const char* kKnownId = "id-found";
  static constexpr int kPower = 5;
  static constexpr int kSearchMissing = 1;

  void Register(GameServer& server);
  // The ids of the proposals "RefreshFriend" answers for the n-th time (from 0).
  static std::vector<std::string> Proposals(int n);

 private:
  std::mutex mu_;
  std::map<std::string, int> refreshes_;
};

}  // namespace sample
