#pragma once
// The challenge modes of the sample server. The tower keeps its state here, starting as the sample
// player's main sync carries it (tongTianInitResp): "TongTianBattle" answers a tower battle of the
// sample content's set-up kept to the line-up's living generals and the current floor's living
// guards (909 when no general of the line-up can fight); "TongTianBattleEnd" marks the generals and
// guards it reports fallen, advances the floor on a win with a fight soul won, and ends the run
// when a test asked for it (the run's carried state cleared, a run used); "TongTianSaoDang" sweeps
// a passed tower while no run is under way, "TongTianChongFeng" charges while a charge is offered,
// "ResetTongTian" restarts a run under way, each answered with success false and the state as it
// stands otherwise. The rewards are fight souls.
#include <functional>
#include <memory>
#include <mutex>
#include <string>

struct LevelInfo;
struct NimblyTongTianInitResp;

namespace sample {

class GameServer;

class ChallengeContent {
 public:
  // The tower battle's set-up, relative to the project folder: the sample player's first five
  // generals against the guards of the sample floors.
  static constexpr const char* kTowerLevelFile = "content/battles/tongtian-3.level.json";

  ChallengeContent();

  // Reads the tower battle's set-up; false, with the reason, when the file cannot be read or is no
  // LevelInfo. Without it "TongTianBattle" answers 915.
  bool Load(const std::string& file, std::string* why);
  void Register(GameServer& server);

  // A copy of the tower state as it stands (the form the main sync carries).
  std::shared_ptr<NimblyTongTianInitResp> Tower() const;
  // Changes the tower state (a test shapes it, and gives the client the same state through the
  // main sync).
  void ShapeTower(const std::function<void(NimblyTongTianInitResp&)>& shape);
  // The next battle end ends the run.
  void EndRunAtNextReport();

 private:
  mutable std::mutex mu_;
  std::shared_ptr<NimblyTongTianInitResp> tower_;
  std::shared_ptr<const LevelInfo> level_;
  bool endRun_ = false;
};

}  // namespace sample
