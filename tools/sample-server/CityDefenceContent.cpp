/*
 * Runs the city defence on one record shared by all sessions: the constructor fills it, and the
 * commands read it or change its silver, stage and general levels. A handler decodes its request,
 * takes the mutex, logs what the client sent and builds the answer before letting go, so the reply
 * shows the state that its own call left. The accessors return copies of the logs and of the
 * record.
 */
#include "CityDefenceContent.h"

#include <utility>

#include "GameServer.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/BattleUnit.h"
#include "records/CityDefence.h"
#include "records/LevelInfo.h"

namespace sample {

namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

std::shared_ptr<ShouChengwujiangInfo> General(std::string key, int32_t lv, int32_t p1, int32_t p10, int32_t p100) {
  auto g = std::make_shared<ShouChengwujiangInfo>();
  g->nickName = std::move(key);
  g->Lv = lv;
  // Attack and hit points follow from the level: level 12 gives 160 and 1,240. The level-up
  // handler adds the same 5 and 20 a level, so the two places must change together.
  g->ATK = 100 + lv * 5;
  g->HP = 1000 + lv * 20;
  g->level1 = p1;
  g->level10 = p10;
  g->level100 = p100;
  return g;
}

std::shared_ptr<ShouChengPlayersInfo> Row(int32_t rank, std::string name, int32_t stage) {
  auto r = std::make_shared<ShouChengPlayersInfo>();
  r->rank = rank;
  r->nickName = std::move(name);
  r->Guanqia = stage;
  r->PlayerID = "p" + std::to_string(rank);
  return r;
}

// Copies the generals one by one, so a reply shares nothing with the defence. Null entries are
// dropped, which can shift the positions after them.
std::vector<std::shared_ptr<ShouChengwujiangInfo>> CloneGenerals(const ShouChengEnterSceneRes& d) {
  std::vector<std::shared_ptr<ShouChengwujiangInfo>> out;
  for (const auto& g : d.guanQiaWuJiangList)
    if (g) out.push_back(plat::proto::Clone(*g));
  return out;
}

// The fight's set-up with the defending generals first: the set-up's first player units carry the
// three generals' names, in the defence's order (their fighting data and the waves kept).
std::shared_ptr<LevelInfo> DefendedLevel(const LevelInfo& level, const ShouChengEnterSceneRes& defence) {
  // The set-up is shared by all fights and const, so the names go into a copy.
  auto out = plat::proto::Clone(level);
  const auto& generals = defence.guanQiaWuJiangList;
  // Two positions advance separately: a null or unnamed general is passed over without using up a
  // unit. With names "A", "" and "C", "A" goes to the first unit present and "C" to the second.
  // The limit of 3 counts places in the list, so a fourth general does not fill the gap.
  for (size_t i = 0, unit = 0; i < generals.size() && i < 3; ++i) {
    if (!generals[i] || generals[i]->nickName.empty()) continue;
    while (unit < out->playerWarrior.size() && !out->playerWarrior[unit]) ++unit;
    // With fewer units than generals, the remaining generals are left out.
    if (unit >= out->playerWarrior.size()) break;
    out->playerWarrior[unit++]->warriorName = generals[i]->nickName;
  }
  return out;
}

}  // namespace

CityDefenceContent::CityDefenceContent() : defence_(std::make_shared<ShouChengEnterSceneRes>()) {
  defence_->sliver = kSilver;
  defence_->playerCurrentRank = 4;
  defence_->currentGuanQia = 3;
  defence_->sliverReward = 120;
  // Row 4 is the player's own and repeats the rank 4 and stage 3 set above. A win raises
  // currentGuanQia but does not touch these rows.
  defence_->playerRankInfo = {Row(0, "Nobody", 0),  Row(1, "Cao", 30),       Row(2, "Liu", 25),
                              Row(3, "Sun", 20),    Row(4, "<b>Me</b>", 3), Row(5, "Last", 1)};
  defence_->guanQiaWuJiangList = {General("wujiang_zhaoyun", 12, 500, 1000, 5000),
                                  General("wujiang_weiyan", 9, 800, 2000, 9000),
                                  General("wujiang_sample_0", 1, 1200, 3000, 12000)};
}

std::shared_ptr<ShouChengEnterSceneRes> CityDefenceContent::Defence() const {
  std::lock_guard<std::mutex> lock(mu_);
  return plat::proto::Clone(*defence_);
}

// The callback works on the live record while mu_ is held, so it must not call this object's other
// methods, which lock mu_ again.
void CityDefenceContent::Shape(const std::function<void(ShouChengEnterSceneRes&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  shape(*defence_);
}

std::vector<std::vector<std::string>> CityDefenceContent::entries() const {
  std::lock_guard<std::mutex> lock(mu_);
  return entries_;
}

std::vector<bool> CityDefenceContent::polls() const {
  std::lock_guard<std::mutex> lock(mu_);
  return polls_;
}

std::vector<int32_t> CityDefenceContent::levelUpSteps() const {
  std::lock_guard<std::mutex> lock(mu_);
  return steps_;
}

std::vector<std::string> CityDefenceContent::fightPlayers() const {
  std::lock_guard<std::mutex> lock(mu_);
  return fightPlayers_;
}

std::vector<ShouchengBattleEndReq> CityDefenceContent::fightEnds() const {
  std::lock_guard<std::mutex> lock(mu_);
  std::vector<ShouchengBattleEndReq> out;
  // Each pointer can be dereferenced, because the fight end handler adds a request only after its
  // null check.
  for (const auto& e : ends_) out.push_back(*e);
  return out;
}

void CityDefenceContent::LoseNext() {
  std::lock_guard<std::mutex> lock(mu_);
  loseNext_ = true;
}

// The handlers hold a plain pointer to this object, which must outlive them, while the fight
// handler's shared pointer keeps the set-up alive.
void CityDefenceContent::Register(GameServer& server, std::shared_ptr<const LevelInfo> level) {
  server.Handle("enterDefenceCityUi", [this](const Command& cmd) {
    auto req = cmd.Decode<ShouChengEnterSceneReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    entries_.push_back(req->wujiang);
    return Answer::Ok(*defence_);
  });

  server.Handle("guajiSliverRewards", [this](const Command& cmd) {
    auto req = cmd.Decode<XiehcengReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    polls_.push_back(req->isTrue);
    // The gain is per call, not per time passed: from 1,000 silver the first poll answers 1,010
    // and the second 1,020.
    defence_->sliver += kPollGain;
    XiehcengResp reply;
    reply.silver = defence_->sliver;
    return Answer::Ok(reply);
  });

  server.Handle("updateDefenceCityWuJiangLevel", [this](const Command& cmd) {
    auto req = cmd.Decode<ShouchengLevelData>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    steps_.push_back(req->LevelUp);
    for (const auto& g : defence_->guanQiaWuJiangList) {
      if (!g || g->nickName != req->wujiangming) continue;
      const int32_t levels = req->LevelUp == 1 ? 1 : req->LevelUp == 2 ? 10 : req->LevelUp == 3 ? 100 : 0;
      // An unknown step code also lands on the level100 price, but its levels are 0, so the next
      // check stops before anything is taken.
      const int32_t price = req->LevelUp == 1 ? g->level1 : req->LevelUp == 2 ? g->level10 : g->level100;
      // Checking before subtracting keeps the purchase from taking the silver below zero, and a
      // price equal to the silver is accepted. With 1,000 silver, code 2 for "wujiang_zhaoyun"
      // leaves 0 silver and moves level 12 to 22, attack 160 to 210 and hit points 1,240 to 1,440.
      if (levels == 0 || price > defence_->sliver) break;
      defence_->sliver -= price;
      g->Lv += levels;
      g->ATK += levels * 5;
      g->HP += levels * 20;
      break;
    }
    ShouchengPlayerData reply;
    reply.guanQiaWuJiangList = CloneGenerals(*defence_);
    reply.sliver = defence_->sliver;
    reply.guaQia = defence_->currentGuanQia;
    return Answer::Ok(reply);
  });

  server.Handle("enterDefenceCityFight", [this, level](const Command& cmd) {
    auto req = cmd.Decode<TiaozhanShouchengData>();
    if (!req) return Answer::Code(908);
    if (!level) return Answer::Code(915);
    std::lock_guard<std::mutex> lock(mu_);
    fightPlayers_.push_back(req->playerId);
    // The names are read from the defence, so the copy is made while the lock is still held.
    return Answer::Ok(*DefendedLevel(*level, *defence_));
  });

  server.Handle("defenceCityFightEnd", [this](const Command& cmd) {
    auto req = cmd.Decode<ShouchengBattleEndReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    ends_.push_back(req);
    ShouchengBattleEndResp reply;
    reply.isWin = req->isWin && !loseNext_;
    // Cleared by any decoded fight end, even one the client itself reported as lost.
    loseNext_ = false;
    if (reply.isWin) {
      defence_->sliver += kWinSilver;
      defence_->currentGuanQia += 1;
    }
    // This is the silver won in this fight, not the total that "guajiSliverRewards" answers.
    reply.silver = reply.isWin ? kWinSilver : 0;
    reply.zhanshaOne = req->kill1;
    reply.zhanshaTwo = req->kill2;
    reply.zhanshaThree = req->kill3;
    reply.guanQiaWuJiangList = CloneGenerals(*defence_);
    return Answer::Ok(reply);
  });
}

}  // namespace sample
