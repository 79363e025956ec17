#include "LegionWarContent.h"

#include <utility>

#include "GameServer.h"
#include "platform/proto/Record.h"
#include "records/LegionWar.h"

namespace sample {

namespace {

std::shared_ptr<NimblyLegionWarSchedule> Round(int32_t round, int32_t step, const std::string& start) {
  auto s = std::make_shared<NimblyLegionWarSchedule>();
  s->round = round;
  s->step = step;
  s->startTimeStr = start;
  return s;
}

std::shared_ptr<NimblyLegionWarLegionDetail> EnemyLegion() {
  auto e = std::make_shared<NimblyLegionWarLegionDetail>();
  e->zone = LegionWarContent::kEnemyZone;
  e->legionName = LegionWarContent::kEnemyLegion;
  e->level = 3;
  e->score = 40;
  return e;
}

std::shared_ptr<NimblyLegionWarTeam> BattleTeam(const std::string& player, const std::string& name, bool dead) {
  auto t = std::make_shared<NimblyLegionWarTeam>();
  t->pos = 1;
  t->formationName = name;
  t->playerId = player;
  t->nickName = player;
  auto g = std::make_shared<NimblyLegionWarTeamWuJiang>();
  g->name = name;
  g->isDead = dead;
  g->life = dead ? 0 : 100;
  g->totalLife = 100;
  t->wuJiangs.push_back(g);
  return t;
}

}  // namespace

LegionWarContent::LegionWarContent() : war_(std::make_shared<NimblyInitLegionWarResp>()) {
  war_->allFormation = std::make_shared<NimblyLegionWarAllFormation>();
  auto member = std::make_shared<NimblyLegionWarMemberFormation>();
  member->nickName = kMemberNickName;
  member->pos = NimblyLegionWarFormationPos::Up;
  auto g = std::make_shared<NimblyLegionWarWuJiangBase>();
  g->name = "zhaoyun";
  g->level = 20;
  member->wuJiangs.push_back(g);
  war_->allFormation->allMemberFormations.push_back(member);
  war_->schedule = std::make_shared<NimblyLegionWarScheduleResp>();
  war_->myLegionDetail->score = 60;
  SetStep(NimblyLegionWarStep::Prepare);
  war_->registered = true;
}

void LegionWarContent::SetStep(int32_t step, int64_t leaveTime, int64_t leaveFightTime, int64_t leaveRegisterTime) {
  std::lock_guard<std::mutex> lock(mu_);
  war_->step = step;
  NimblyLegionWarScheduleResp& s = *war_->schedule;
  s.schedules = {Round(1, step, "2026-12-31 10:00:00"), Round(2, NimblyLegionWarStep::NotStart, "2027-01-02 10:00:00"),
                 Round(3, NimblyLegionWarStep::End, "2026-12-29 10:00:00")};
  s.stepTimes.clear();
  for (int32_t k = NimblyLegionWarStep::Register; k <= NimblyLegionWarStep::Fight; ++k) {
    auto t = std::make_shared<NimblyLegionWarStepTime>();
    t->step = k;
    t->startTimeStr = "2026-12-31 1" + std::to_string(k) + ":00:00";
    s.stepTimes.push_back(t);
  }
  s.leaveTime = leaveTime;
  s.leaveFightTime = leaveFightTime;
  s.leaveRegisterTime = leaveRegisterTime;
}

void LegionWarContent::Shape(const std::function<void(NimblyInitLegionWarResp&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  shape(*war_);
}

std::shared_ptr<NimblyInitLegionWarResp> LegionWarContent::War() const {
  std::lock_guard<std::mutex> lock(mu_);
  return plat::proto::Clone(*war_);
}

void LegionWarContent::MatchAfter(int32_t polls, bool enemyKnown) {
  std::lock_guard<std::mutex> lock(mu_);
  matchAfter_ = polls_ + polls;
  enemyKnown_ = enemyKnown;
  war_->matched = false;
  war_->enemyLegionDetail = nullptr;
}

std::shared_ptr<NimblyLegionWarFormation> LegionWarContent::Team(int32_t pos, const std::vector<std::string>& names) {
  auto f = std::make_shared<NimblyLegionWarFormation>();
  f->pos = pos;
  f->formation->wuJiangs = names;
  if (!names.empty()) f->formation->name = names.front();
  return f;
}

void LegionWarContent::SetTeams(std::vector<std::shared_ptr<NimblyLegionWarFormation>> teams) {
  std::lock_guard<std::mutex> lock(mu_);
  war_->allFormation->myformations = std::move(teams);
}

void LegionWarContent::SetEnemiesDead(bool dead) {
  std::lock_guard<std::mutex> lock(mu_);
  enemiesDead_ = dead;
}

void LegionWarContent::RefuseNext(const std::string& command, int32_t status) {
  std::lock_guard<std::mutex> lock(mu_);
  refusals_[command] = status;
}

int32_t LegionWarContent::Polls() const {
  std::lock_guard<std::mutex> lock(mu_);
  return polls_;
}

bool LegionWarContent::TakeRefusal(const std::string& command, int32_t& status) {
  auto it = refusals_.find(command);
  if (it == refusals_.end()) return false;
  status = it->second;
  refusals_.erase(it);
  return true;
}

void LegionWarContent::Register(GameServer& server) {
  using Answer = GameServer::Answer;
  using Command = GameServer::Command;

  server.Handle("InitLegionWar", [this](const Command& cmd) {
    if (!cmd.Decode<NimblyLegionWarReq>()) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    ++polls_;
    if (matchAfter_ > 0 && polls_ >= matchAfter_ && !war_->matched) {
      war_->matched = true;
      if (enemyKnown_) war_->enemyLegionDetail = EnemyLegion();
    }
    return Answer::Ok(*war_);
  });

  server.Handle("LegionWarRegister", [this](const Command& cmd) {
    if (!cmd.Decode<NimblyLegionWarReq>()) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyLegionWarRegisterResp reply;
    if (TakeRefusal(cmd.name, reply.status)) return Answer::Ok(reply);
    if (war_->registered) {
      reply.status = NimblyLegionWarRegisterStatus::Registered;
    } else if (war_->step != NimblyLegionWarStep::Register) {
      reply.status = NimblyLegionWarRegisterStatus::WrongDate;
    } else {
      war_->registered = true;
      reply.status = NimblyLegionWarRegisterStatus::Success;
    }
    return Answer::Ok(reply);
  });

  server.Handle("LegionWarChangeFormation", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyLegionWarChangeFormationReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyLegionWarChangeFormationResp reply;
    if (TakeRefusal(cmd.name, reply.status)) return Answer::Ok(reply);
    if (war_->step != NimblyLegionWarStep::Prepare) {
      reply.status = NimblyLegionWarChangeFormationStatus::WrongDate;
      return Answer::Ok(reply);
    }
    war_->allFormation->myformations = req->formations;
    reply.allFormation = plat::proto::Clone(*war_->allFormation);
    reply.myLegionDetail = plat::proto::Clone(*war_->myLegionDetail);
    return Answer::Ok(reply);
  });

  server.Handle("LegionWarGetBattleTeam", [this](const Command& cmd) {
    if (!cmd.Decode<NimblyLegionWarReq>()) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyLegionWarAllTeam reply;
    reply.myTeams.push_back(BattleTeam("self", "guanyu", false));
    reply.enemyTeams.push_back(BattleTeam("e1", "caocao", true));
    reply.enemyTeams.push_back(BattleTeam("e2", "xuchu", enemiesDead_));
    return Answer::Ok(reply);
  });
}

}  // namespace sample
