#pragma once
// The timer modes of the sample server; so far the escort. It keeps the sample player's escort
// state (the form the main sync carries, initHuBaoResp): four slots (one under way, one finished,
// one free with the generals of its last escort, one locked above the player's VIP level), offers
// of the three kinds at the three grades, rob stamina below its ceiling, the robbery formation, and
// robberies of the player's escorts. It answers "LoadHuBaoResp" with the state; "StartHuSong"
// starts an escort on a free, open slot for an offer it holds, with generals on no other escort
// (success false otherwise); "GetHuBaoReward" collects a finished slot, its gold to the player
// (success false for a slot not finished); "HuBaoSearch" finds the sample target while the player
// has rob stamina and the silver of the search, which it takes (success false otherwise);
// "GetRobRecords" the robberies, up to the count asked. A test may refuse the next start, collect
// or search outright (RefuseNext). The player's record it answers with starts as the main sync's.
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct NimblyInitHuBaoResp;
struct NimblyPlayerInfo;
struct NimblyRobRecord;

namespace sample {

class GameServer;

class TimedModesContent {
 public:
  // The robbery target of "HuBaoSearch".
  static constexpr const char* kTargetId = "sample-target";

  TimedModesContent();

  void Register(GameServer& server);

  // A copy of the escort state as it stands (the form the main sync carries).
  std::shared_ptr<NimblyInitHuBaoResp> Escort() const;
  // Changes the escort state (a test shapes it, and gives the client the same state through the
  // main sync).
  void ShapeEscort(const std::function<void(NimblyInitHuBaoResp&)>& shape);
  // A copy of the player's record the replies carry, and a change to it.
  std::shared_ptr<NimblyPlayerInfo> Player() const;
  void ShapePlayer(const std::function<void(NimblyPlayerInfo&)>& shape);
  // The next "StartHuSong", "GetHuBaoReward" or "HuBaoSearch" is answered without success.
  void RefuseNext(const std::string& command);

 private:
  bool TakeRefusal(const std::string& command);

  mutable std::mutex mu_;
  std::shared_ptr<NimblyInitHuBaoResp> escort_;
  std::shared_ptr<NimblyPlayerInfo> player_;
  std::vector<std::shared_ptr<NimblyRobRecord>> robRecords_;
  std::set<std::string> refuse_;
};

}  // namespace sample
