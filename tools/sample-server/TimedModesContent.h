#pragma once
// The timer modes of the sample server; so far the escort. It keeps the sample player's escort
// state (the form the main sync carries, initHuBaoResp): four slots (one under way, one finished,
// one free with the generals of its last escort, one locked above the player's VIP level), offers
// of the three kinds at the three grades, rob stamina below its ceiling, the robbery formation, and
// robberies of the player's escorts. It answers "LoadHuBaoResp" with the state; "StartHuSong"
// starts an escort on a free, open slot for an offer it holds, with generals on no other escort
// (success false otherwise); "GetHuBaoReward" collects a finished slot, its gold to the player
// (success false for a slot not finished); "HuBaoSearch" finds the sample target while the player
// has rob stamina and the silver of the search, which it takes (success false otherwise): five
// generals with wise skills and a boss, the same player again for a search aimed at a player id
// (a revenge); "HuBaoBattle" answers the robbery's battle set-up (LoadRobbery; 915 before one is
// read); "HuBaoBattleEnd" takes a rob stamina point and, for a won robbery, gives the booty (the
// gold always, silver for a silver escort) and answers the new escort state, whose formation is the
// robbery formation, and the player's record; "GetRobRecords" the robberies (a held one, a robbed
// one, an avenged one), up to the count asked. A test may refuse the next start, collect
// or search outright (RefuseNext). The player's record it answers with starts as the main sync's.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

struct LevelInfo;
struct NimblyInitHuBaoResp;
struct NimblyPlayerInfo;
struct NimblyRobRecord;

namespace sample {

class GameServer;

class TimedModesContent {
 public:
  // The robbery target of "HuBaoSearch".
  static constexpr const char* kTargetId = "sample-target";
  // What a won robbery of the sample target brings: its escort kind, the value and the gold.
  static constexpr int32_t kTargetType = 1;
  static constexpr int32_t kBootyVal = 600;
  static constexpr int32_t kBootyGold = 20;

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
  // Reads the battle set-up "HuBaoBattle" answers (the LevelInfo under a set-up file's "level");
  // false, with the reason, when the file is no set-up.
  bool LoadRobbery(const std::string& file, std::string* why);

 private:
  bool TakeRefusal(const std::string& command);

  mutable std::mutex mu_;
  std::shared_ptr<NimblyInitHuBaoResp> escort_;
  std::shared_ptr<NimblyPlayerInfo> player_;
  std::vector<std::shared_ptr<NimblyRobRecord>> robRecords_;
  std::set<std::string> refuse_;
  std::shared_ptr<const LevelInfo> robbery_;
};

}  // namespace sample
