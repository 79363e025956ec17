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
//
// The endless attack keeps its state here too, starting as the main sync carries it (the progress
// record, the chapters and the generals' carried states): "AlwaysAttackBattle" answers the same
// set-up kept to the named generals that have not fallen, each starting with the life it carries
// (909 when none can fight), and begins the run; "AlwaysAttackBattleEnd" takes the reported state
// of every general (the HP lost against its whole life, fallen for good) and its kills, keeps the
// enemies' reported losses with the chapter, advances the chapter on a win with the chapter's
// silver and rewards (the run finished and the mode passed after the last one), and ends the run
// when a lost fight left every reported general fallen (the carried state cleared, a run used);
// "AlwaysAttackSaoDang" sweeps a passed mode while no run is under way, "AlwaysAttackChongFeng"
// charges while charges are left and the mode is not passed, each using a run and answering a
// general the sample player does not own ("wujiang_sample_8", owned from then on) among its
// rewards; "AlwaysAttackRestart" ends a run under way or finished. Refused sweeps, charges and
// restarts answer success false with the state as it stands.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct LevelInfo;
struct NimblyAlwaysAttackDaGuanItem;
struct NimblyAlwaysAttackInfo;
struct NimblyAlwaysAttackResultEnemy;
struct NimblyAlwaysAttackWuJiang;
struct NimblyMainPBRespExt;
struct NimblyTongTianInitResp;

namespace sample {

class GameServer;

// The endless attack's state on the server.
struct AlwaysAttackState {
  std::shared_ptr<NimblyAlwaysAttackInfo> info;
  std::vector<std::shared_ptr<NimblyAlwaysAttackDaGuanItem>> daGuans;
  // The carried state of the player's generals in the run, by name.
  std::vector<std::shared_ptr<NimblyAlwaysAttackWuJiang>> wuJiangs;
  // The enemies' losses reported by the last lost fight of the current chapter.
  std::vector<std::shared_ptr<NimblyAlwaysAttackResultEnemy>> enemies;
};

class ChallengeContent {
 public:
  // The general the sweeps and charges award, whom the sample player does not own before.
  static constexpr const char* kAwardedGeneral = "wujiang_sample_8";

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

  // A copy of the endless attack's state as it stands.
  AlwaysAttackState AlwaysAttack() const;
  // Changes the endless attack's state (a test shapes it, and gives the client the same state
  // through the main sync with CopyAlwaysAttackInto).
  void ShapeAlwaysAttack(const std::function<void(AlwaysAttackState&)>& shape);
  // The endless attack's state into a main sync reply (tags 23 to 25).
  void CopyAlwaysAttackInto(NimblyMainPBRespExt& sync) const;

 private:
  void RegisterAlwaysAttack(GameServer& server);

  mutable std::mutex mu_;
  AlwaysAttackState alwaysAttack_;
  // The sample player's main formation: the generals a sweep's or a charge's reply lists.
  std::vector<std::string> team_;
  std::shared_ptr<NimblyTongTianInitResp> tower_;
  std::shared_ptr<const LevelInfo> level_;
  bool endRun_ = false;
};

}  // namespace sample
