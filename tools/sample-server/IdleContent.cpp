/*
 * Keeps one idle state per account and a log of what clients sent, both behind a single mutex. A
 * handler decodes its request, takes the lock, logs the request and then reads or changes the
 * account's state through StateOf, which clones the starting state on first use. Requests that
 * fail to decode are answered before the lock and leave no trace in the logs. The reading methods
 * take the same lock and hand out copies.
 */
#include "IdleContent.h"

#include <algorithm>
#include <utility>

#include "GameServer.h"
#include "TestBattleContent.h"
#include "TutorialContent.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/Idle.h"
#include "records/LevelInfo.h"

namespace sample {

namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

// Attack and life follow the level by 5 and 20, the same steps "updateWuJiangLevel" adds, so the
// two must change together: level 9 gives 995 and 999180, and one level more gives 1000 and
// 999200.
std::shared_ptr<GuajiwujiangInfo> General(std::string key, int32_t lv, int32_t p1, int32_t p10, int32_t p100) {
  auto g = std::make_shared<GuajiwujiangInfo>();
  g->nickName = std::move(key);
  g->Lv = lv;
  g->ATK = 950 + lv * 5;
  g->HP = 999000 + lv * 20;
  g->level1 = p1;
  g->level10 = p10;
  g->level100 = p100;
  return g;
}

std::shared_ptr<GuajiPlayersInfo> Row(int32_t rank, std::string name, int32_t stage) {
  auto r = std::make_shared<GuajiPlayersInfo>();
  r->rank = rank;
  r->nickName = std::move(name);
  r->Guanqia = stage;
  r->PlayerID = "p" + std::to_string(rank);
  return r;
}

}  // namespace

IdleContent::IdleContent() : fresh_(std::make_shared<GuajiResp>()) {
  auto data = std::make_shared<PlayerData>();
  data->sliver = kSilver;
  data->guaQia = 3;
  data->bossName = "wujiang_sample_0";
  data->guanQiaWuJiangList = {General("guanyu", 9, 500, 1500, 1000000), General("liubei", 10, 999, 999999, 2500000),
                              General("wujiang_zhaoyun", 1, 100, 1000, 10000)};
  fresh_->playerData = data;
  fresh_->ranks = {Row(1, "Cao", 30), Row(2, "Liu", 25), Row(3, "Sun", 20), Row(4, "<b>Me</b>", 3), Row(5, "Last", 1)};
}

// The caller must hold mu_. The null check on playerData matters because a Shape callback can
// clear it, while the handlers dereference it unchecked.
GuajiResp& IdleContent::StateOf(const std::string& account) {
  auto& s = states_[account];
  if (!s) s = plat::proto::Clone(*fresh_);
  if (!s->playerData) s->playerData = std::make_shared<PlayerData>();
  return *s;
}

// The callback runs under mu_, so it must not call this object's locking methods. It runs once for
// the starting state and once per account, three times with two accounts, so it should not count
// on a single call.
void IdleContent::Shape(const std::function<void(GuajiResp&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  shape(*fresh_);
  for (auto& [account, s] : states_)
    if (s) shape(*s);
}

std::shared_ptr<GuajiResp> IdleContent::State(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = states_.find(account);
  // An unknown account is answered from the starting state without being added to the map.
  return plat::proto::Clone(it != states_.end() && it->second ? *it->second : *fresh_);
}

// Entries must not be null. The handlers ensure this by logging only requests that decoded.
template <class T>
static std::vector<T> Copies(const std::vector<std::shared_ptr<T>>& v) {
  std::vector<T> out;
  for (const auto& e : v) out.push_back(*e);
  return out;
}

std::vector<GuajiPlayerInfo> IdleContent::entries() const {
  std::lock_guard<std::mutex> lock(mu_);
  return Copies(entries_);
}

std::vector<LevelData> IdleContent::levelUps() const {
  std::lock_guard<std::mutex> lock(mu_);
  return Copies(levelUps_);
}

std::vector<GuajiPlayerInfo> IdleContent::debugRequests() const {
  std::lock_guard<std::mutex> lock(mu_);
  return Copies(debug_);
}

std::vector<std::string> IdleContent::fightPlayers() const {
  std::lock_guard<std::mutex> lock(mu_);
  return fightPlayers_;
}

std::vector<GuajiBossBattleEndReq> IdleContent::fightEnds() const {
  std::lock_guard<std::mutex> lock(mu_);
  return Copies(ends_);
}

// The handlers keep this object's pointer and a reference to the server, so both must outlive any
// command still being handled.
void IdleContent::Register(GameServer& server, bool developer, std::shared_ptr<const LevelInfo> bossLevel) {
  auto accountOf = [&server](const Command& cmd) { return TutorialContent::KeyOf(server, cmd.session); };

  server.Handle("enterGuanQia", [this, accountOf](const Command& cmd) {
    auto req = cmd.Decode<GuajiPlayerInfo>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    entries_.push_back(req);
    return Answer::Ok(StateOf(accountOf(cmd)));
  });

  server.Handle("updateWuJiangLevel", [this, accountOf](const Command& cmd) {
    auto req = cmd.Decode<LevelData>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    levelUps_.push_back(req);
    PlayerData& data = *StateOf(accountOf(cmd)).playerData;
    for (const auto& g : data.guanQiaWuJiangList) {
      if (!g || g->nickName != req->wujiangming) continue;
      const int32_t levels = req->LevelUp == 1 ? 1 : req->LevelUp == 2 ? 10 : req->LevelUp == 3 ? 100 : 0;
      // Any code other than 1 or 2 picks the price of 100 levels here, but an unknown code has
      // levels 0 and stops at the next test.
      const int32_t price = req->LevelUp == 1 ? g->level1 : req->LevelUp == 2 ? g->level10 : g->level100;
      // Prices stay fixed as levels rise. With 2000 silver, "guanyu" can take one level for 500
      // and then ten for 1500, ending at level 20 with 0 silver.
      if (levels == 0 || price > data.sliver) break;
      data.sliver -= price;
      g->Lv += levels;
      g->ATK += levels * 5;
      g->HP += levels * 20;
      break;
    }
    return Answer::Ok(data);
  });

  server.Handle("guanQiaDebugData", [this, accountOf, developer](const Command& cmd) {
    // The developer test comes first, so other servers refuse even a malformed request with this
    // code and log nothing.
    if (!developer) return Answer::Code(TestBattleContent::kRefused);
    auto req = cmd.Decode<GuajiPlayerInfo>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    debug_.push_back(req);
    return Answer::Ok(*StateOf(accountOf(cmd)).playerData);
  });

  server.Handle("enterFight", [this, bossLevel](const Command& cmd) {
    auto req = cmd.Decode<TiaozhanGuajiData>();
    if (!req) return Answer::Code(908);
    // Answered before logging, so fightPlayers lists only fights that got a set-up.
    if (!bossLevel) return Answer::Code(915);
    std::lock_guard<std::mutex> lock(mu_);
    fightPlayers_.push_back(req->playerId);
    return Answer::Ok(*bossLevel);
  });

  server.Handle("fightEnd", [this, accountOf](const Command& cmd) {
    auto req = cmd.Decode<GuajiBossBattleEndReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    // The log keeps the damage as reported; only the reply carries the value raised to 0.
    ends_.push_back(req);
    PlayerData& data = *StateOf(accountOf(cmd)).playerData;
    GuajiBossBattleEndResp reply;
    reply.hurt = std::max<int64_t>(0, req->hurt);
    // Whole hundreds count: 12345 damage pays 123 and 99 pays nothing. The cap of 1000000 is
    // applied in 64 bits, so the cast to 32 bits cannot overflow.
    reply.silver = static_cast<int32_t>(std::min<int64_t>(reply.hurt / 100, 1000000));
    data.sliver += reply.silver;
    if (req->isKill) data.guaQia += 1;
    return Answer::Ok(reply);
  });
}

}  // namespace sample
