#include "ChallengeContent.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "BattleStartContent.h"
#include "GameServer.h"
#include "MainSyncContent.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/BattleUnit.h"
#include "records/Challenge.h"
#include "records/EscortTower.h"
#include "records/Generals.h"
#include "records/LevelInfo.h"

namespace sample {

namespace {

// Fight-soul ids the server hands out, above the sample player's own.
constexpr int32_t kFirstSoulId = 5000;

std::shared_ptr<NimblyRewardItem> Soul(const std::string& name, int32_t count) {
  auto r = std::make_shared<NimblyRewardItem>();
  r->itemName = name;
  r->count = count;
  return r;
}

std::shared_ptr<NimblyTongTianFloorItem> FloorOf(NimblyTongTianInitResp& tower, int32_t id) {
  for (auto& f : tower.floorItems)
    if (f && f->floorId == id) return f;
  return nullptr;
}

bool DeadInRun(const NimblyTongTianInfo& info, const std::string& name) { return info.isDead(name); }

void MarkGeneral(NimblyTongTianInfo& info, const std::string& name, bool dead) {
  for (auto& g : info.wuJiangs)
    if (g && g->name == name) {
      g->isDead = g->isDead || dead;
      return;
    }
  auto g = std::make_shared<NimblyTongTianWuJiangItem>();
  g->name = name;
  g->isDead = dead;
  info.wuJiangs.push_back(std::move(g));
}

// The run over: its carried state cleared, every guard living again, back at the first floor.
void EndRun(NimblyTongTianInitResp& tower) {
  NimblyTongTianInfo& info = *tower.info;
  info.wuJiangs.clear();
  info.isStarted = false;
  info.currentFloor = 1;
  for (auto& f : tower.floorItems)
    if (f)
      for (auto& g : f->wuJiangs)
        if (g) g->isDead = false;
}

// Rows of two units (the flock code 112), the last row holding one when the count is odd (111).
std::vector<int32_t> Rows(size_t units) {
  std::vector<int32_t> codes;
  for (size_t i = 0; i < units; i += 2) {
    codes.push_back(i + 1 < units ? 112 : 111);
    codes.push_back(static_cast<int32_t>(i));
    if (i + 1 < units) codes.push_back(static_cast<int32_t>(i + 1));
  }
  return codes;
}

}  // namespace

ChallengeContent::ChallengeContent() : tower_(BuildMainSync()->tongTianInitResp) {}

bool ChallengeContent::Load(const std::string& file, std::string* why) {
  // The campaign's set-up reader serves the tower's file too.
  BattleStartContent reader;
  if (!reader.Load(file, why)) return false;
  std::lock_guard<std::mutex> lock(mu_);
  level_ = reader.pveLevel();
  return true;
}

std::shared_ptr<NimblyTongTianInitResp> ChallengeContent::Tower() const {
  std::lock_guard<std::mutex> lock(mu_);
  return plat::proto::Clone(*tower_);
}

void ChallengeContent::ShapeTower(const std::function<void(NimblyTongTianInitResp&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  if (shape) shape(*tower_);
}

void ChallengeContent::EndRunAtNextReport() {
  std::lock_guard<std::mutex> lock(mu_);
  endRun_ = true;
}

void ChallengeContent::Register(GameServer& server) {
  using Answer = GameServer::Answer;
  using Command = GameServer::Command;

  server.Handle("TongTianBattle", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyTongTianBattleReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    if (!level_) return Answer::Code(915);
    NimblyTongTianInfo& info = *tower_->info;
    auto floor = FloorOf(*tower_, info.currentFloor);
    auto set = plat::proto::Clone(*level_);
    LevelInfo& battle = *set;
    // The line-up's generals that can fight, against the floor's living guards.
    std::erase_if(battle.playerWarrior, [&](const auto& w) {
      return !w || std::find(req->wuJiangs.begin(), req->wuJiangs.end(), w->warriorName) == req->wuJiangs.end() ||
             DeadInRun(info, w->warriorName);
    });
    std::erase_if(battle.enemyWarrior, [&](const auto& w) {
      return !w || !floor || std::none_of(floor->wuJiangs.begin(), floor->wuJiangs.end(), [&](const auto& g) {
               return g && !g->isDead && g->wuJiangName == w->warriorName;
             });
    });
    if (battle.playerWarrior.empty()) return Answer::Code(909);
    for (auto& f : battle.playerFlockData)
      if (f) f->warriorId = Rows(battle.playerWarrior.size());
    for (auto& f : battle.enemyFlockData)
      if (f) f->warriorId = Rows(battle.enemyWarrior.size());
    info.isStarted = true;
    info.isGameOver = false;
    if (info.formation) info.formation->wuJiangs = req->wuJiangs;
    return Answer::Ok(*set);
  });

  server.Handle("TongTianBattleEnd", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyTongTianBattleEndReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyTongTianInfo& info = *tower_->info;
    auto floor = FloorOf(*tower_, info.currentFloor);
    for (const auto& r : req->wuJiangs)
      if (r && !r->name.empty()) MarkGeneral(info, r->name, r->isDead);
    if (floor)
      for (const auto& r : req->enemies)
        for (auto& g : floor->wuJiangs)
          if (r && g && g->wuJiangName == r->name && r->isDead) g->isDead = true;
    TongTianBattleEndRespEx reply;
    reply.resp = std::make_shared<NimblyTongTianBattleEndResp>();
    reply.resp->isWin = req->isWin;
    if (floor) reply.floors.push_back(plat::proto::Clone(*floor));
    if (req->isWin) {
      reply.resp->rewardItems = {Soul("fightsoul_1_3", 1), Soul("fightsoul_6_4", 1)};
      auto soul = std::make_shared<FightSoulItem>();
      soul->id = kFirstSoulId + info.currentFloor;
      soul->type = 1;
      soul->star = 3;
      reply.fightSoulItems.push_back(std::move(soul));
      if (FloorOf(*tower_, info.currentFloor + 1)) ++info.currentFloor;
    }
    if (endRun_) {
      endRun_ = false;
      reply.resp->isGameOver = true;
      ++info.todayCount;
      EndRun(*tower_);
      info.isGameOver = true;
    }
    reply.info = plat::proto::Clone(info);
    return Answer::Ok(reply);
  });

  // A sweep and a charge answer the same reply shape.
  auto takeAll = [this](bool allowed, auto reply) {
    reply.success = allowed;
    if (allowed) {
      reply.rewardItems = {Soul("fightsoul_2_4", 2), Soul("fightsoul_6_3", 1)};
      auto soul = std::make_shared<FightSoulItem>();
      soul->id = kFirstSoulId + 100 + tower_->info->todayCount;
      soul->type = 2;
      soul->star = 4;
      reply.fightSoulItems.push_back(std::move(soul));
    }
    reply.info = plat::proto::Clone(*tower_->info);
    return Answer::Ok(reply);
  };
  server.Handle("TongTianSaoDang", [this, takeAll](const Command& cmd) {
    auto req = cmd.Decode<NimblyTongTianSaoDangReq>();
    if (!req || req->playerId.empty()) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyTongTianInfo& info = *tower_->info;
    const bool allowed = info.passed && !info.isStarted;
    if (allowed) ++info.todayCount;
    return takeAll(allowed, NimblyTongTianSaoDangResp());
  });
  server.Handle("TongTianChongFeng", [this, takeAll](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyTongTianInfo& info = *tower_->info;
    const bool allowed = info.canChongFeng;
    if (allowed) {
      info.canChongFeng = false;
      while (FloorOf(*tower_, info.currentFloor + 1)) ++info.currentFloor;
    }
    return takeAll(allowed, NimblyTongTianChongFengResp());
  });
  server.Handle("ResetTongTian", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyTongTianInfo& info = *tower_->info;
    NimblyTongTianResetResp reply;
    reply.success = info.isStarted;
    if (reply.success) {
      ++info.todayCount;
      EndRun(*tower_);
      info.isGameOver = false;
    }
    reply.info = plat::proto::Clone(info);
    return Answer::Ok(reply);
  });
}

}  // namespace sample
