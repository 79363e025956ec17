#pragma once
// The sample server's idle feature, one idle state per account. A new account starts with 2,000
// silver at stage 3 against the boss "wujiang_sample_0", with the squad "guanyu" (level 9; prices 500, 1,500,
// 1,000,000), "liubei" (level 10; 999, 999,999, 2,500,000) and "wujiang_zhaoyun" (level 1; 100,
// 1,000, 10,000), and a ranking of five in which the account is 4th.
//
// "enterGuanQia" records the squad and boss asked for and answers the ranking and the state;
// "updateWuJiangLevel" of a known general with a step code 1, 2 or 3 that the silver covers raises
// it by 1, 10 or 100 levels (attack +5, life +20 a level) and takes the price, anything else
// leaves the state as it is; either way it answers the state. "enterFight" records the player id
// and answers the boss battle's set-up (915 without one). "fightEnd" credits the reported damage
// (never below 0) and grants a hundredth of it in silver; a kill moves the state to the next stage.
// "guanQiaDebugData" lets a client choose the squad, so only a server started for developers
// answers it (with the state); any other refuses it with 922, as the battle test commands are.
// Requests that are not the command's record get 908.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct GuajiBossBattleEndReq;
struct GuajiPlayerInfo;
struct GuajiResp;
struct LevelData;
struct LevelInfo;

namespace sample {

class GameServer;

class IdleContent {
 public:
  // The boss battle's set-up: one boss against the sample campaign's generals.
  static constexpr const char* kBossLevelFile = "content/battles/guaji-boss.level.json";
  static constexpr int32_t kSilver = 2000;

  IdleContent();

  void Register(GameServer& server, bool developer, std::shared_ptr<const LevelInfo> bossLevel);

  // The state a new account starts with, and every account's state as it stands, shaped at once.
  void Shape(const std::function<void(GuajiResp&)>& shape);
  // A copy of an account's state (a new account's when it has none yet).
  std::shared_ptr<GuajiResp> State(const std::string& account) const;
  // What clients sent so far, in order.
  std::vector<GuajiPlayerInfo> entries() const;
  std::vector<LevelData> levelUps() const;
  std::vector<GuajiPlayerInfo> debugRequests() const;
  std::vector<std::string> fightPlayers() const;
  std::vector<GuajiBossBattleEndReq> fightEnds() const;

 private:
  GuajiResp& StateOf(const std::string& account);

  mutable std::mutex mu_;
  std::shared_ptr<GuajiResp> fresh_;
  std::map<std::string, std::shared_ptr<GuajiResp>> states_;
  std::vector<std::shared_ptr<GuajiPlayerInfo>> entries_, debug_;
  std::vector<std::shared_ptr<LevelData>> levelUps_;
  std::vector<std::string> fightPlayers_;
  std::vector<std::shared_ptr<GuajiBossBattleEndReq>> ends_;
};

}  // namespace sample
