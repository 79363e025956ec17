#pragma once
// The sample server's city defence. It keeps the sample player's defence: 1,000 silver, stage 3
// with a reward of 120, place 4 in a ranking of places 0 to 5, and three generals whose prices lie
// below, at and above the silver ("wujiang_zhaoyun" 500 / 1,000 / 5,000, "wujiang_weiyan"
// 800 / 2,000 / 9,000, "wujiang_sample_0" 1,200 / 3,000 / 12,000).
//
// "enterDefenceCityUi" records the names asked for and answers the defence; "guajiSliverRewards"
// records the request's isTrue and answers the silver, 10 more with each call; a level-up
// ("updateDefenceCityWuJiangLevel") of a known general with a step code 1, 2 or 3 that the silver
// covers raises it by 1, 10 or 100 levels (attack +5, hit points +20 a level) and takes the price;
// anything else leaves the defence as it is; either way it answers the generals, silver and stage.
// "enterDefenceCityFight" records the player id and answers the battle set-up it was given with the
// defending generals first: its first three player units carry the three generals' names, in order,
// with their fighting data and the waves kept (908 for no start request, 915 without a set-up). "defenceCityFightEnd" records the request and answers
// the client's verdict (a loss instead while LoseNext is set) with the kills credited as reported
// and the three generals; a win adds 200 silver and a stage.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct LevelInfo;
struct ShouChengEnterSceneRes;
struct ShouchengBattleEndReq;

namespace sample {

class GameServer;

class CityDefenceContent {
 public:
  static constexpr int32_t kSilver = 1000;
  static constexpr int32_t kPollGain = 10;
  static constexpr int32_t kWinSilver = 200;

  CityDefenceContent();

  // Registers the five commands; `level` is the fight's set-up (may be null: 915).
  void Register(GameServer& server, std::shared_ptr<const LevelInfo> level);

  // A copy of the defence as it stands (the entry's reply).
  std::shared_ptr<ShouChengEnterSceneRes> Defence() const;
  void Shape(const std::function<void(ShouChengEnterSceneRes&)>& shape);
  // What the client sent so far.
  std::vector<std::vector<std::string>> entries() const;
  std::vector<bool> polls() const;
  std::vector<int32_t> levelUpSteps() const;
  std::vector<std::string> fightPlayers() const;
  std::vector<ShouchengBattleEndReq> fightEnds() const;
  // The next fight end is answered as a loss whatever the client says.
  void LoseNext();

 private:
  mutable std::mutex mu_;
  std::shared_ptr<ShouChengEnterSceneRes> defence_;
  std::vector<std::vector<std::string>> entries_;
  std::vector<bool> polls_;
  std::vector<int32_t> steps_;
  std::vector<std::string> fightPlayers_;
  std::vector<std::shared_ptr<ShouchengBattleEndReq>> ends_;
  bool loseNext_ = false;
};

}  // namespace sample
