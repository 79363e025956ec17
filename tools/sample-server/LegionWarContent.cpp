/*
 * Answers the legion war commands from one war state held in memory, which other code can shape
 * beforehand. The constructor builds a registered war at the Prepare step; the setters then change
 * it, and the handlers installed by Register read and update the same objects. mu_ guards this
 * state and is a plain std::mutex, so a handler has to release it before calling a method that
 * locks again, such as BattleTeams. RefuseNext stores a status for a command, and TakeRefusal uses
 * it up on a later request. Rankings, fight records and battle teams are built afresh for each
 * reply.
 */
#include "LegionWarContent.h"

#include <algorithm>
#include <utility>

#include "LadderBattleContent.h"
#include "GameServer.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/LegionWar.h"
#include "records/LevelInfo.h"

namespace sample {

namespace {

std::shared_ptr<NimblyLegionWarSchedule> Round(int32_t round, int32_t step, const std::string& start) {
  auto s = std::make_shared<NimblyLegionWarSchedule>();
  s->round = round;
  s->step = step;
  s->startTimeStr = start;
  return s;
}

// Zone and name are the same constants as in the fourth row of LegionWarRank, so the matched enemy
// can be found in the ranking.
std::shared_ptr<NimblyLegionWarLegionDetail> EnemyLegion() {
  auto e = std::make_shared<NimblyLegionWarLegionDetail>();
  e->zone = LegionWarContent::kEnemyZone;
  e->legionName = LegionWarContent::kEnemyLegion;
  e->level = 3;
  e->score = 40;
  return e;
}

// A team of one general on lane 1; the player's id doubles as the nickname, and life is 0 exactly
// when dead is set.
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

std::shared_ptr<LegionWarRankItem> RankRow(const std::string& zone, int32_t id, const std::string& name, int32_t wins,
                                           int32_t rank) {
  auto r = std::make_shared<LegionWarRankItem>();
  r->zone = zone;
  r->legionId = id;
  r->legionName = name;
  r->icon = "ui_skill_sunjian0";
  r->winCount = wins;
  r->rank = rank;
  return r;
}

std::shared_ptr<NimblyLegionWarFightRecord> FightRecord(bool attack, int32_t pos, bool win, const std::string& enemy) {
  auto r = std::make_shared<NimblyLegionWarFightRecord>();
  r->isAttack = attack;
  r->pos = pos;
  r->isWin = win;
  // All records carry the same time, so only their place in the reply orders them.
  r->time = 1767175200000;
  // player and enemy are written through without being created here, so this relies on the record
  // constructing both.
  r->player->nickName = "self";
  r->player->level = 30;
  r->player->vipLevel = 2;
  r->enemy->nickName = enemy;
  r->enemy->level = 28;
  r->enemy->vipLevel = 5;
  for (const char* g : {"caocao", "xuchu"}) {
    auto w = std::make_shared<NimblyLegionWarTeamWuJiang>();
    w->name = g;
    w->level = 20;
    w->life = win ? 60 : 0;
    w->isDead = !win;
    w->totalLife = 100;
    r->enemy->wuJiangs.push_back(w);
  }
  return r;
}

// The name serves as player id and nickname alike, and the counts are passed on unchecked, so a
// caller can send a negative one.
std::shared_ptr<NimblyLegionWarRewardItem> Situation(bool ours, const std::string& name, int32_t kills, int32_t alive,
                                                     int32_t reward) {
  auto r = std::make_shared<NimblyLegionWarRewardItem>();
  r->isOurTeam = ours;
  r->playerId = name;
  r->nickName = name;
  r->killCount = kills;
  r->aliveCount = alive;
  r->expectedRewards = reward;
  return r;
}

// A battle team of five generals of the given fight each (alive unless dead).
std::shared_ptr<NimblyLegionWarTeam> FieldTeam(int32_t pos, const std::string& owner, bool dead, int32_t fight,
                                               const std::string& general = "caocao") {
  auto t = std::make_shared<NimblyLegionWarTeam>();
  t->pos = pos;
  t->formationName = owner;
  t->playerId = owner;
  t->nickName = owner;
  t->headTexture = general;
  t->showWuJiang = true;
  for (int32_t i = 0; i < 5; ++i) {
    auto g = std::make_shared<NimblyLegionWarTeamWuJiang>();
    g->name = general;
    // The team's fight is shared out evenly: 4000 gives 800 to each general. The division is in
    // integers, so use multiples of five or the remainder is lost from the sum.
    g->fight = fight / 5;
    g->level = 30;
    g->isDead = dead;
    g->life = dead ? 0 : 1000;
    g->totalLife = 1000;
    t->wuJiangs.push_back(g);
  }
  return t;
}

// The large battlefield. Lane 1 holds four living enemy teams, lane 2 two dead ones and lane 3 a
// single living one. The player's side has a dead team of 9000 beside a living one of 100 on lane
// 1, a team of 500 on lane 2 and nothing on lane 3.
std::shared_ptr<NimblyLegionWarAllTeam> Field() {
  auto all = std::make_shared<NimblyLegionWarAllTeam>();
  auto locked = FieldTeam(1, "e2", false, 5000, "xuchu");
  // e2 is the one team that already has an attacker, with the attacker's id, name and remaining
  // time set together.
  locked->leaveFightTime = 90000;
  locked->attackPlayerId = "p9";
  locked->attackNickName = "Zhang He";
  auto hidden = FieldTeam(1, "e3", false, 6000);
  // Only the flag is turned off; the five generals are still in the team that is sent.
  hidden->showWuJiang = false;
  hidden->bossID = "boss_baihu";
  all->enemyTeams = {FieldTeam(1, "e1", false, 4000), locked, hidden, FieldTeam(1, "e4", false, 3000),
                     FieldTeam(2, "d1", true, 1000), FieldTeam(2, "d2", true, 1000), FieldTeam(3, "e5", false, 2000)};
  all->myTeams = {FieldTeam(1, "dead9000", true, 9000), FieldTeam(1, "alive100", false, 100),
                  FieldTeam(2, "mid", false, 500)};
  return all;
}

}  // namespace

// Builds the parts of war_ that are assigned as new objects first, because SetStep and the
// handlers follow those pointers without checking them.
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
  // Has to exist before SetStep below, which dereferences it.
  war_->schedule = std::make_shared<NimblyLegionWarScheduleResp>();
  war_->myLegionDetail->score = 60;
  // SetStep locks mu_ itself, so the constructor calls it without holding the lock.
  SetStep(NimblyLegionWarStep::Prepare);
  // LegionWarRegister therefore answers Registered from the start; clear this through Shape to try
  // a registration.
  war_->registered = true;
}

// Sets the current step and rebuilds the whole timetable from it, so changes made to the schedule
// lists through Shape are lost on the next call.
void LegionWarContent::SetStep(int32_t step, int64_t leaveTime, int64_t leaveFightTime, int64_t leaveRegisterTime) {
  std::lock_guard<std::mutex> lock(mu_);
  war_->step = step;
  NimblyLegionWarScheduleResp& s = *war_->schedule;
  // Only round 1 follows the given step; round 2 stays at NotStart and round 3 at End, whatever is
  // passed.
  s.schedules = {Round(1, step, "2026-12-31 10:00:00"), Round(2, NimblyLegionWarStep::NotStart, "2027-01-02 10:00:00"),
                 Round(3, NimblyLegionWarStep::End, "2026-12-29 10:00:00")};
  // Step times are appended below, so without this a second call would list each step twice.
  s.stepTimes.clear();
  for (int32_t k = NimblyLegionWarStep::Register; k <= NimblyLegionWarStep::Fight; ++k) {
    auto t = std::make_shared<NimblyLegionWarStepTime>();
    t->step = k;
    // The step number becomes the second digit of the hour: a k of 2 gives 12:00:00. This works
    // only while the steps are single digits.
    t->startTimeStr = "2026-12-31 1" + std::to_string(k) + ":00:00";
    s.stepTimes.push_back(t);
  }
  s.leaveTime = leaveTime;
  s.leaveFightTime = leaveFightTime;
  s.leaveRegisterTime = leaveRegisterTime;
}

// The callback works on the live state with mu_ held, so calling SetStep, War or another locking
// method from it would deadlock.
void LegionWarContent::Shape(const std::function<void(NimblyInitLegionWarResp&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  shape(*war_);
}

// The clone is made under the lock, so the caller can read it while handlers go on changing war_.
std::shared_ptr<NimblyInitLegionWarResp> LegionWarContent::War() const {
  std::lock_guard<std::mutex> lock(mu_);
  return plat::proto::Clone(*war_);
}

// Counts from now on: with 5 polls so far and polls at 2, the seventh InitLegionWar reports the
// match. On new content with no polls yet, 0 leaves matching off, because the handler needs
// matchAfter_ above 0.
void LegionWarContent::MatchAfter(int32_t polls, bool enemyKnown) {
  std::lock_guard<std::mutex> lock(mu_);
  matchAfter_ = polls_ + polls;
  enemyKnown_ = enemyKnown;
  // An earlier match is taken back, since the handler sets a match only while matched is false.
  war_->matched = false;
  war_->enemyLegionDetail = nullptr;
}

std::shared_ptr<NimblyLegionWarFormation> LegionWarContent::Team(int32_t pos, const std::vector<std::string>& names) {
  auto f = std::make_shared<NimblyLegionWarFormation>();
  f->pos = pos;
  f->formation->wuJiangs = names;
  // front() is undefined on an empty vector, so a team without generals keeps the name its record
  // came with.
  if (!names.empty()) f->formation->name = names.front();
  return f;
}

void LegionWarContent::SetTeams(std::vector<std::shared_ptr<NimblyLegionWarFormation>> teams) {
  std::lock_guard<std::mutex> lock(mu_);
  war_->allFormation->myformations = std::move(teams);
}

// Affects only e2 of the small battlefield; with SetBattleField(true) the teams come from Field
// and ignore it.
void LegionWarContent::SetEnemiesDead(bool dead) {
  std::lock_guard<std::mutex> lock(mu_);
  enemiesDead_ = dead;
}

void LegionWarContent::RefuseNext(const std::string& command, int32_t status) {
  std::lock_guard<std::mutex> lock(mu_);
  // One status is kept per command, so a second call before the request replaces the first.
  refusals_[command] = status;
}

void LegionWarContent::SetBattleField(bool on) {
  std::lock_guard<std::mutex> lock(mu_);
  battleField_ = on;
}

// Takes mu_ itself, so handlers call it only after their own lock has ended.
std::shared_ptr<NimblyLegionWarAllTeam> LegionWarContent::BattleTeams() const {
  std::lock_guard<std::mutex> lock(mu_);
  if (battleField_) return Field();
  auto all = std::make_shared<NimblyLegionWarAllTeam>();
  all->myTeams.push_back(BattleTeam("self", "guanyu", false));
  // e1 is dead in each reply, so SetEnemiesDead(true) leaves no living enemy.
  all->enemyTeams.push_back(BattleTeam("e1", "caocao", true));
  all->enemyTeams.push_back(BattleTeam("e2", "xuchu", enemiesDead_));
  return all;
}

// The file is read before the lock is taken, so requests are not held up by it. On failure the
// level loaded earlier stays in use.
bool LegionWarContent::Load(const std::string& file, std::string* why) {
  // The PVP set-up file (its "level"), as the ladder reads it.
  LadderBattleContent reader;
  if (!reader.Load(file, why)) return false;
  std::lock_guard<std::mutex> lock(mu_);
  level_ = reader.level();
  return true;
}

// Holds for one RefreshLegionDetail request, which clears it again.
void LegionWarContent::WithoutTeamsNext() {
  std::lock_guard<std::mutex> lock(mu_);
  withoutTeams_ = true;
}

int32_t LegionWarContent::Polls() const {
  std::lock_guard<std::mutex> lock(mu_);
  return polls_;
}

// Expects mu_ to be held by the caller. When a refusal is waiting it is written to status and
// removed, so the request after it is handled normally; otherwise status keeps its value.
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
    // A request that does not decode is answered before the counter moves, so it brings no match
    // closer.
    if (!cmd.Decode<NimblyLegionWarReq>()) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    ++polls_;
    if (matchAfter_ > 0 && polls_ >= matchAfter_ && !war_->matched) {
      war_->matched = true;
      // When the enemy is not to be known, the war is reported as matched while enemyLegionDetail
      // stays null.
      if (enemyKnown_) war_->enemyLegionDetail = EnemyLegion();
    }
    return Answer::Ok(*war_);
  });

  server.Handle("LegionWarRegister", [this](const Command& cmd) {
    if (!cmd.Decode<NimblyLegionWarReq>()) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyLegionWarRegisterResp reply;
    // A forced refusal returns here and leaves the registration as it was.
    if (TakeRefusal(cmd.name, reply.status)) return Answer::Ok(reply);
    // Tested before the step, so a registered legion gets Registered even outside the Register
    // step.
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
    // Formations can change only during Prepare; in another step the reply has just the status,
    // without formation or legion detail.
    if (war_->step != NimblyLegionWarStep::Prepare) {
      reply.status = NimblyLegionWarChangeFormationStatus::WrongDate;
      return Answer::Ok(reply);
    }
    // The player's formations are replaced as a whole, not merged, so a team missing from the
    // request is gone. The other members' formations stay and are sent back along with the new
    // ones.
    war_->allFormation->myformations = req->formations;
    reply.allFormation = plat::proto::Clone(*war_->allFormation);
    reply.myLegionDetail = plat::proto::Clone(*war_->myLegionDetail);
    return Answer::Ok(reply);
  });

  server.Handle("LegionWarGetBattleTeam", [this](const Command& cmd) {
    if (!cmd.Decode<NimblyLegionWarReq>()) return Answer::Code(908);
    return Answer::Ok(*BattleTeams());
  });

  server.Handle("StartLegionWar", [this](const Command& cmd) {
    if (!cmd.Decode<NimblyStartLegionWarReq>()) return Answer::Code(908);
    NimblyStartLegionWarResp reply;
    bool refused = false;
    // Sharing ownership keeps this level alive after the lock ends, even if Load puts another in
    // its place meanwhile.
    std::shared_ptr<const LevelInfo> level;
    {
      std::lock_guard<std::mutex> lock(mu_);
      refused = TakeRefusal(cmd.name, reply.status);
      level = level_;
    }
    // Without a level loaded the war cannot start and answers NoMatchLegion. Both this and a
    // forced refusal send the current teams, while a start sends only the level.
    if (refused || !level) {
      if (!refused) reply.status = NimblyStartLegionWarStatus::NoMatchLegion;
      // The block above has ended the lock by now, which BattleTeams needs.
      reply.allTeam = BattleTeams();
      return Answer::Ok(reply);
    }
    reply.levelInfo = plat::proto::Clone(*level);
    return Answer::Ok(reply);
  });

  // The result is computed from the request alone: war_ is not changed, so a later BattleTeams
  // shows the same teams as before the battle.
  server.Handle("LegionWarBattleEnd", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyLegionWarBattleEndReq>();
    if (!req) return Answer::Code(908);
    NimblyLegionWarBattleEndResp reply;
    {
      std::lock_guard<std::mutex> lock(mu_);
      if (TakeRefusal(cmd.name, reply.status)) return Answer::Ok(reply);
    }
    reply.isWin = req->isWin;
    auto after = [](const std::vector<std::shared_ptr<NimblyLegionWarBattleWuJiang>>& in) {
      std::vector<std::shared_ptr<NimblyLegionWarTeamWuJiang>> out;
      for (const auto& w : in) {
        // Null entries are left out, so the reply can hold fewer generals than the request.
        if (!w) continue;
        auto g = std::make_shared<NimblyLegionWarTeamWuJiang>();
        g->name = w->name;
        g->level = 30;
        g->totalLife = 1000;
        g->isDead = w->isDead;
        // Life is counted down from 1000, the totalLife of the generals in FieldTeam: a loss of
        // 300 leaves 700 and a loss of 1500 is held at 0. A dead general gets 0 whatever the loss.
        g->life = w->isDead ? 0 : std::max<int64_t>(0, 1000 - w->bloodLoss);
        out.push_back(g);
      }
      return out;
    };
    reply.wuJiangs = after(req->wuJiangs);
    reply.enemies = after(req->enemies);
    return Answer::Ok(reply);
  });

  server.Handle("RefreshLegionDetail", [this](const Command& cmd) {
    if (!cmd.Decode<NimblyLegionWarReq>()) return Answer::Code(908);
    NimblyRefreshLegionDetailResp reply;
    bool teams = true;
    {
      std::lock_guard<std::mutex> lock(mu_);
      // Read and cleared under the same lock, so of two requests arriving together only one goes
      // without teams.
      teams = !withoutTeams_;
      withoutTeams_ = false;
      reply.myLegionDetail = plat::proto::Clone(*war_->myLegionDetail);
      // The enemy's detail is null until a match with a known enemy, and is then left out of the
      // reply.
      if (war_->enemyLegionDetail) reply.enemyLegionDetail = plat::proto::Clone(*war_->enemyLegionDetail);
    }
    if (teams) reply.allTeam = BattleTeams();
    return Answer::Ok(reply);
  });

  // The ranking: five legions; the player's (the sample legion 7) on zone 12 in third place and a
  // legion of the same id on zone 13.
  server.Handle("LegionWarRank", [](const Command&) {
    NimblyLegionWarRankResp reply;
    // Zone and id have to be compared together to find a legion here, as id 7 appears in both zone
    // 12 and zone 13.
    reply.items = {RankRow("12", 3, "Shu Vanguard", 5, 1), RankRow("13", 7, "Wu Tide", 4, 2),
                   RankRow("12", 7, "Red Cliff", 3, 3), RankRow(kEnemyZone, 4, kEnemyLegion, 2, 4),
                   RankRow("", 9, "Nameless", 0, 5)};
    return Answer::Ok(reply);
  });

  // The fight records: a won attack on lane 1, an attack and a lost defence on lane 2, and two
  // records on no lane (0 and 4).
  server.Handle("LegionWarFightRecord", [](const Command& cmd) {
    if (!cmd.Decode<NimblyLegionWarReq>()) return Answer::Code(908);
    NimblyLegionWarFightRecordResp reply;
    reply.records = {FightRecord(true, 1, true, "e1"), FightRecord(true, 2, false, "e2"),
                     FightRecord(false, 2, false, "e3"), FightRecord(true, 0, true, "e4"),
                     FightRecord(false, 4, true, "e5")};
    return Answer::Ok(reply);
  });

  // The situation: two of the player's legion and one of the enemy's (with a negative count).
  server.Handle("LegionWarReward", [this](const Command& cmd) {
    if (!cmd.Decode<NimblyLegionWarReq>()) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    int32_t status = 0;
    // Unlike in the other handlers, the refusal is sent as the answer's code in place of a reply
    // with a status.
    if (TakeRefusal(cmd.name, status)) return Answer::Code(status);
    NimblyLegionWarRewardResp reply;
    reply.items = {Situation(true, "self", 3, 4, 200), Situation(true, kMemberNickName, 1, 5, 120),
                   Situation(false, "e1", -1, 2, 80)};
    return Answer::Ok(reply);
  });
}

}  // namespace sample
