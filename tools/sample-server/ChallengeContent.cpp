/*
 * Plays the server side of several challenge modes in memory, starting from the sample main sync.
 * Register installs the handlers, and one mutex guards the state of all modes: handlers, getters
 * and Shape functions take it, while the helpers they call expect it held. A battle start clones
 * the loaded set-up and cuts it down to the units that may fight; the end command folds the
 * reported result back into the state. Without a successful Load no battle start answers a set-up.
 * The getters hand out cloned records, so callers change the state only through the Shape
 * functions.
 */
#include "ChallengeContent.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>
#include <vector>

#include "BattleStartContent.h"
#include "GameServer.h"
#include "MainSyncContent.h"
#include "RanksContent.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/BattleUnit.h"
#include "records/BossForgeWiseRequests.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/ChallengeRequests.h"
#include "records/EscortTower.h"
#include "records/Generals.h"
#include "records/GuoGuanRequests.h"
#include "records/LevelInfo.h"
#include "records/LimitBossTimes.h"
#include "records/MainSync.h"
#include "records/Ranks.h"
#include "records/TimedModes.h"
#include "records/WelfareRequests.h"
#include "records/XianRenRules.h"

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

// Answers null for an unknown id. Callers use that to find out whether a next floor exists.
std::shared_ptr<NimblyTongTianFloorItem> FloorOf(NimblyTongTianInitResp& tower, int32_t id) {
  for (auto& f : tower.floorItems)
    if (f && f->floorId == id) return f;
  return nullptr;
}

bool DeadInRun(const NimblyTongTianInfo& info, const std::string& name) { return info.isDead(name); }

// A general is added at its first mention. After that death only accumulates: one reported dead
// and later alive stays dead until EndRun clears the list.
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
  // todayCount and isGameOver are left to the callers, because an ended run and a reset set
  // isGameOver differently.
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
  // Each row is its code followed by its unit indices: 5 units give 112, 0, 1, 112, 2, 3, 111, 4,
  // and none give an empty list. The indices run from 0 to units - 1, so callers must filter their
  // warrior list before they build the rows.
  std::vector<int32_t> codes;
  for (size_t i = 0; i < units; i += 2) {
    codes.push_back(i + 1 < units ? 112 : 111);
    codes.push_back(static_cast<int32_t>(i));
    if (i + 1 < units) codes.push_back(static_cast<int32_t>(i + 1));
  }
  return codes;
}

// ---- the endless attack ----

template <class T>
std::vector<std::shared_ptr<T>> Clones(const std::vector<std::shared_ptr<T>>& list) {
  // Null entries are dropped, so the result can be shorter than the list.
  std::vector<std::shared_ptr<T>> out;
  for (const auto& r : list)
    if (r) out.push_back(plat::proto::Clone(*r));
  return out;
}

// Returns the state's own record, adding one when the name is new, so what the caller writes to it
// is carried to later battles.
std::shared_ptr<NimblyAlwaysAttackWuJiang> CarriedOf(AlwaysAttackState& s, const std::string& name) {
  for (auto& w : s.wuJiangs)
    if (w && w->name == name) return w;
  auto w = std::make_shared<NimblyAlwaysAttackWuJiang>();
  w->name = name;
  s.wuJiangs.push_back(w);
  return w;
}

bool FallenInRun(const AlwaysAttackState& s, const std::string& name) {
  return std::any_of(s.wuJiangs.begin(), s.wuJiangs.end(), [&](const auto& w) { return w && w->name == name && w->isDead; });
}

// A general with no record yet counts as unhurt.
int32_t CarriedLoss(const AlwaysAttackState& s, const std::string& name) {
  for (const auto& w : s.wuJiangs)
    if (w && w->name == name) return w->bloodLoss;
  return 0;
}

std::shared_ptr<NimblyAlwaysAttackDaGuanItem> ChapterOf(const AlwaysAttackState& s, int32_t id) {
  for (const auto& d : s.daGuans)
    if (d && d->id == id) return d;
  return nullptr;
}

// The run over: no run under way, back at the first chapter, its carried state cleared.
void EndAlwaysAttackRun(AlwaysAttackState& s) {
  // passed, chongFengCount and todayCount are kept on purpose of the later checks: a sweep needs
  // passed together with the status 0 set here.
  s.info->status = 0;
  s.info->currentDaGuan = 0;
  s.info->wuJiangs.clear();
  s.info->wiseskillDatas.clear();
  s.wuJiangs.clear();
  s.enemies.clear();
}

std::shared_ptr<BattleDropItem> Drop(const std::string& name, int32_t count) {
  auto d = std::make_shared<BattleDropItem>();
  d->name = name;
  d->count = count;
  return d;
}

}  // namespace

ChallengeContent::ChallengeContent() {
  auto sync = BuildMainSync();
  tower_ = sync->tongTianInitResp;
  // An empty record stands in when the sync has none, because the getters and handlers dereference
  // info without a test. The boss modes below do the same for resp.
  alwaysAttack_.info = sync->alwaysAttackInfo ? sync->alwaysAttackInfo : std::make_shared<NimblyAlwaysAttackInfo>();
  alwaysAttack_.daGuans = sync->alwaysAttackDaGuans;
  alwaysAttack_.wuJiangs = sync->alwaysAttackWuJiangs;
  // These names are used only to list the generals that gain experience in a sweep or charge of
  // the endless attack.
  if (sync->resp && sync->resp->formation) team_ = sync->resp->formation->wuJiangs;
  guoGuan_ = SampleGuoGuan();
  limitBoss_.resp = sync->limitBossResp ? sync->limitBossResp : std::make_shared<NimblyLimitBossResp>();
  moWang_.resp = sync->mowang ? sync->mowang : std::make_shared<NimblyMoWangResp>();
  if (sync->resp && sync->resp->playerInfo) moWang_.gold = sync->resp->playerInfo->gold;
  xianRen_.resp = sync->xianren ? sync->xianren : std::make_shared<XianRenResp>();
}

XianRenState ChallengeContent::XianRen() const {
  std::lock_guard<std::mutex> lock(mu_);
  // The struct copy still shares resp and the ranking rows with the live state, so both are cloned
  // before the lock is released.
  XianRenState copy = xianRen_;
  copy.resp = plat::proto::Clone(*xianRen_.resp);
  copy.ranking = Clones(xianRen_.ranking);
  return copy;
}

// shape runs with mu_ held, so it must not call a member that locks, such as XianRen(): the mutex
// is not recursive. It may drop resp; an empty record is then put back, since the handlers
// dereference it. The other Shape functions run their callback under the lock too.
void ChallengeContent::ShapeXianRen(const std::function<void(XianRenState&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  if (shape) shape(xianRen_);
  if (!xianRen_.resp) xianRen_.resp = std::make_shared<XianRenResp>();
}

void ChallengeContent::CopyXianRenInto(NimblyMainPBRespExt& sync) const { sync.xianren = XianRen().resp; }

MoWangState ChallengeContent::MoWang() const {
  std::lock_guard<std::mutex> lock(mu_);
  MoWangState copy = moWang_;
  copy.resp = plat::proto::Clone(*moWang_.resp);
  copy.ranking = Clones(moWang_.ranking);
  return copy;
}

void ChallengeContent::ShapeMoWang(const std::function<void(MoWangState&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  if (shape) shape(moWang_);
  if (!moWang_.resp) moWang_.resp = std::make_shared<NimblyMoWangResp>();
}

void ChallengeContent::CopyMoWangInto(NimblyMainPBRespExt& sync) const {
  // MoWang() takes and releases the lock, so none may be held here. The player's gold is
  // overwritten as well, so that the sync shows what is left after bought buffs.
  const MoWangState s = MoWang();
  sync.mowang = s.resp;
  if (sync.resp && sync.resp->playerInfo) sync.resp->playerInfo->gold = s.gold;
}

LimitBossState ChallengeContent::LimitBoss() const {
  std::lock_guard<std::mutex> lock(mu_);
  // Copied field by field, so a field added to LimitBossState has to be added here too or the copy
  // loses it.
  LimitBossState copy;
  copy.resp = plat::proto::Clone(*limitBoss_.resp);
  copy.ranking = Clones(limitBoss_.ranking);
  copy.totalHurt = limitBoss_.totalHurt;
  return copy;
}

void ChallengeContent::ShapeLimitBoss(const std::function<void(LimitBossState&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  if (shape) shape(limitBoss_);
  if (!limitBoss_.resp) limitBoss_.resp = std::make_shared<NimblyLimitBossResp>();
}

void ChallengeContent::CopyLimitBossInto(NimblyMainPBRespExt& sync) const { sync.limitBossResp = LimitBoss().resp; }

AlwaysAttackState ChallengeContent::AlwaysAttack() const {
  std::lock_guard<std::mutex> lock(mu_);
  // Also copied field by field: a new list in AlwaysAttackState needs its own line here.
  AlwaysAttackState copy;
  copy.info = plat::proto::Clone(*alwaysAttack_.info);
  copy.daGuans = Clones(alwaysAttack_.daGuans);
  copy.wuJiangs = Clones(alwaysAttack_.wuJiangs);
  copy.enemies = Clones(alwaysAttack_.enemies);
  return copy;
}

void ChallengeContent::ShapeAlwaysAttack(const std::function<void(AlwaysAttackState&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  if (shape) shape(alwaysAttack_);
  if (!alwaysAttack_.info) alwaysAttack_.info = std::make_shared<NimblyAlwaysAttackInfo>();
}

void ChallengeContent::CopyAlwaysAttackInto(NimblyMainPBRespExt& sync) const {
  AlwaysAttackState s = AlwaysAttack();
  sync.alwaysAttackInfo = s.info;
  sync.alwaysAttackDaGuans = s.daGuans;
  sync.alwaysAttackWuJiangs = s.wuJiangs;
}

bool ChallengeContent::Load(const std::string& file, std::string* why) {
  // The campaign's set-up reader serves the tower's file too.
  BattleStartContent reader;
  // The file is read before the lock is taken, so handlers do not wait for it, and a failed read
  // leaves the earlier set-up in place.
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

// Arms a flag that the next accepted "TongTianBattleEnd" uses up, won or lost. It is the one way a
// report ends a tower run; a lost battle alone leaves the run going.
void ChallengeContent::EndRunAtNextReport() {
  std::lock_guard<std::mutex> lock(mu_);
  endRun_ = true;
}

// The handlers capture this, so the object must outlive the server's use of them. Registration
// itself takes no lock.
void ChallengeContent::Register(GameServer& server) {
  using Answer = GameServer::Answer;
  using Command = GameServer::Command;
  RegisterAlwaysAttack(server);
  RegisterGuoGuan(server);
  RegisterLimitBoss(server);
  RegisterMoWang(server);
  RegisterXianRen(server);

  server.Handle("TongTianBattle", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyTongTianBattleReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    if (!level_) return Answer::Code(915);
    NimblyTongTianInfo& info = *tower_->info;
    auto floor = FloorOf(*tower_, info.currentFloor);
    // Works on a clone because the filters below erase units, while level_ serves the later
    // battles of all modes and must stay whole.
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
    // Refused before isStarted is set, so a line-up with nobody able to fight does not open a run.
    if (battle.playerWarrior.empty()) return Answer::Code(909);
    // The rows must match the filtered list: with 3 generals left each player flock gets 112, 0,
    // 1, 111, 2. Rows kept from the full set-up could point past the end.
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
    // Guards only turn dead here, never back. This comes before the floor is cloned, so the reply
    // already shows those that just fell.
    if (floor)
      for (const auto& r : req->enemies)
        for (auto& g : floor->wuJiangs)
          if (r && g && g->wuJiangName == r->name && r->isDead) g->isDead = true;
    TongTianBattleEndRespEx reply;
    reply.resp = std::make_shared<NimblyTongTianBattleEndResp>();
    reply.resp->isWin = req->isWin;
    // Cloned before EndRun can revive the guards, so the reply keeps the floor as the fight left
    // it.
    if (floor) reply.floors.push_back(plat::proto::Clone(*floor));
    if (req->isWin) {
      reply.resp->rewardItems = {Soul("fightsoul_1_3", 1), Soul("fightsoul_6_4", 1)};
      auto soul = std::make_shared<FightSoulItem>();
      // Numbered after the floor just won, so it must precede the step to the next one: floor 3
      // gives id 5003.
      soul->id = kFirstSoulId + info.currentFloor;
      soul->type = 1;
      soul->star = 3;
      reply.fightSoulItems.push_back(std::move(soul));
      // Without a next floor the run stays on the last one.
      if (FloorOf(*tower_, info.currentFloor + 1)) ++info.currentFloor;
    }
    if (endRun_) {
      endRun_ = false;
      reply.resp->isGameOver = true;
      ++info.todayCount;
      // Undoes the floor step above and clears the carried generals. The info is cloned
      // afterwards, so the reply shows the run already back at floor 1.
      EndRun(*tower_);
      info.isGameOver = true;
    }
    reply.info = plat::proto::Clone(info);
    return Answer::Ok(reply);
  });

  // A sweep and a charge answer the same reply shape.
  auto takeAll = [this](bool allowed, auto reply) {
    // reply arrives by value mainly to choose the reply type. The caller holds mu_ and has already
    // made its changes to info, since the clone below is meant to show the state afterwards.
    reply.success = allowed;
    if (allowed) {
      reply.rewardItems = {Soul("fightsoul_2_4", 2), Soul("fightsoul_6_3", 1)};
      auto soul = std::make_shared<FightSoulItem>();
      // A sweep that raises todayCount to 1 gets id 5101, apart from the floor souls as long as
      // floor numbers stay below 100.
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
    // A run under way blocks the sweep even when the tower was passed before; it has to be reset
    // first.
    const bool allowed = info.passed && !info.isStarted;
    if (allowed) ++info.todayCount;
    return takeAll(allowed, NimblyTongTianSaoDangResp());
  });
  server.Handle("TongTianChongFeng", [this, takeAll](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyTongTianInfo& info = *tower_->info;
    const bool allowed = info.canChongFeng;
    if (allowed) {
      // The right is spent at once, then the run climbs as long as the next id exists: from floor
      // 4 of floors 1 to 10 it ends at 10. A gap in the ids would stop it there.
      info.canChongFeng = false;
      while (FloorOf(*tower_, info.currentFloor + 1)) ++info.currentFloor;
    }
    return takeAll(allowed, NimblyTongTianChongFengResp());
  });
  server.Handle("ResetTongTian", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyTongTianInfo& info = *tower_->info;
    NimblyTongTianResetResp reply;
    // Read before EndRun clears isStarted. With no run under way nothing changes and the day's
    // count is not raised.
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

void ChallengeContent::RegisterAlwaysAttack(GameServer& server) {
  using Answer = GameServer::Answer;
  using Command = GameServer::Command;

  server.Handle("AlwaysAttackBattle", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyAlwaysAttackBattleReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    if (!level_) return Answer::Code(915);
    AlwaysAttackState& s = alwaysAttack_;
    auto set = plat::proto::Clone(*level_);
    LevelInfo& battle = *set;
    // The named generals that have not fallen, each with the life it carries.
    std::erase_if(battle.playerWarrior, [&](const auto& w) {
      return !w || std::find(req->wuJiangs.begin(), req->wuJiangs.end(), w->warriorName) == req->wuJiangs.end() ||
             FallenInRun(s, w->warriorName);
    });
    if (battle.playerWarrior.empty()) return Answer::Code(909);
    for (auto& w : battle.playerWarrior) {
      FightData& d = w->data;
      // A totalLife below 1 is treated as not given and taken from life, which must happen before
      // life is lowered. With 1000 in all, a loss of 300 starts the general at 700 and a loss of
      // 1200 at 1, so a living general never enters with no life.
      if (d.totalLife < 1) d.totalLife = d.life;
      d.life = std::max<int64_t>(1, d.totalLife - CarriedLoss(s, w->warriorName));
    }
    for (auto& f : battle.playerFlockData)
      if (f) f->warriorId = Rows(battle.playerWarrior.size());
    // The state changes only after all refusals, so a 909 or 915 leaves the run untouched.
    s.info->status = 1;
    s.info->wuJiangs = req->wuJiangs;
    s.info->wiseskillDatas.clear();
    for (const auto& id : req->wiseSkillIds) {
      auto d = std::make_shared<NimblyWiseSkillData>();
      d->skillId = id;
      s.info->wiseskillDatas.push_back(std::move(d));
    }
    return Answer::Ok(*set);
  });

  server.Handle("AlwaysAttackBattleEnd", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyAlwaysAttackBattleEndReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    AlwaysAttackState& s = alwaysAttack_;
    NimblyAlwaysAttackBattleEndRespEx reply;
    reply.resp = std::make_shared<NimblyAlwaysAttackBattleEndResp>();
    NimblyAlwaysAttackBattleEndResp& out = *reply.resp;
    out.isWin = req->isWin;
    // Starts false for an empty report, so that a loss naming no generals does not end the run.
    // Only the reported generals are weighed, not the rest of the line-up.
    bool everyFallen = !req->wuJiangs.empty();
    for (const auto& r : req->wuJiangs) {
      if (!r || r->name.empty()) continue;
      auto w = CarriedOf(s, r->name);
      // A fallen general stays fallen; a living one's loss is against its whole life.
      if (r->isDead) {
        w->isDead = true;
      } else if (!w->isDead) {
        // Replaces the earlier loss instead of adding to it: reports of 300 and then 500 leave
        // 500. A negative report counts as 0.
        w->bloodLoss = std::max(0, r->bloodLoss);
      }
      everyFallen = everyFallen && w->isDead;
      // addNum holds this battle's kills and is set anew, while killNum keeps growing over the
      // run. Several kill entries for one general are summed: 4 and 3 give addNum 7 and raise
      // killNum by 7.
      w->addNum = 0;
      for (const auto& k : req->killItems)
        if (k && k->wuJiang == r->name) w->addNum += std::max(0, k->killCount);
      w->killNum += w->addNum;
      out.wuJiangs.push_back(plat::proto::Clone(*w));
    }
    if (req->isWin) {
      s.enemies.clear();
      // The reward belongs to the chapter just fought, so it is taken before currentDaGuan moves
      // on.
      if (auto chapter = ChapterOf(s, s.info->currentDaGuan)) {
        out.silver = chapter->silver;
        out.rewardItems = Clones(chapter->rewards);
      }
      if (ChapterOf(s, s.info->currentDaGuan + 1)) {
        ++s.info->currentDaGuan;
      } else {
        // The last chapter is won: passed opens the sweep, but status 2 still blocks it, since a
        // sweep wants status 0. "AlwaysAttackRestart" brings it there.
        s.info->status = 2;
        s.info->passed = true;
      }
    } else {
      // The enemies as reported are kept after a loss; the next win or the end of the run clears
      // them.
      s.enemies = Clones(req->enemies);
      if (everyFallen) {
        out.isGameOver = true;
        ++s.info->todayCount;
        // Runs before info is cloned for the reply, which therefore shows status 0 and the first
        // chapter beside isGameOver.
        EndAlwaysAttackRun(s);
      }
    }
    reply.alwaysAttackInfo = plat::proto::Clone(*s.info);
    return Answer::Ok(reply);
  });

  // A sweep and a charge settle a run at once and answer alike.
  auto settle = [this](bool allowed) {
    // The caller holds mu_ and has settled the permission already. A refusal changes nothing here
    // and answers just the current info.
    AlwaysAttackState& s = alwaysAttack_;
    NimblyAlwaysAttackSaoDangResp reply;
    reply.success = allowed;
    if (allowed) {
      ++s.info->todayCount;
      reply.silver = 5000;
      reply.rewardItems = {Drop(kAwardedGeneral, 1), Drop("item_x", 3)};
      auto gained = std::make_shared<WuJiangBase>();
      gained->name = kAwardedGeneral;
      gained->isWuJiang = true;
      gained->star = 1;
      gained->level = 1;
      gained->life = 8000;
      reply.infos.push_back(std::move(gained));
      // One line per general of the sample formation, not of the last line-up sent.
      for (const std::string& name : team_) {
        auto line = std::make_shared<NimblyBattleEndWuJiang>();
        line->name = name;
        line->expAdd = 300;
        reply.wuJiangs.push_back(std::move(line));
      }
    }
    reply.info = plat::proto::Clone(*s.info);
    return Answer::Ok(reply);
  };
  server.Handle("AlwaysAttackSaoDang", [this, settle](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    const NimblyAlwaysAttackInfo& info = *alwaysAttack_.info;
    return settle(info.passed && info.status == 0);
  });
  server.Handle("AlwaysAttackChongFeng", [this, settle](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyAlwaysAttackInfo& info = *alwaysAttack_.info;
    // The counterpart of the sweep: it is for a player who has not passed yet and costs one of
    // chongFengCount. It does not set passed, so it can be repeated while the count lasts.
    const bool allowed = !info.passed && info.status == 0 && info.chongFengCount >= 1;
    if (allowed) --info.chongFengCount;
    return settle(allowed);
  });
  server.Handle("AlwaysAttackRestart", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    AlwaysAttackState& s = alwaysAttack_;
    NimblyAlwaysAttackRestartResp reply;
    // Read before the run is ended, which sets status to 0. A restart with no run is refused and
    // not counted.
    reply.success = s.info->status != 0;
    if (reply.success) {
      ++s.info->todayCount;
      EndAlwaysAttackRun(s);
    }
    reply.info = plat::proto::Clone(*s.info);
    return Answer::Ok(reply);
  });
}

// ---- the gates ----

namespace {

// The defenders of the sample gates: the tower set-up's enemy generals.
const char* const kDefenders[] = {"wujiang_zhaoyun", "wujiang_weiyan", "wujiang_zhugeliang", "wujiang_huangyueying",
                                  "wujiang_jiangwei"};
// A defender's whole life: beyond what 32 bits hold, so that reported losses may be too.
constexpr int64_t kDefenderLife = 5'000'000'000;

// Also builds the gates past the sample ones when a run moves beyond its last, so it has to work
// for any id.
std::shared_ptr<NimblyGuoGuanGuanQiaInfo> SampleGate(int32_t id) {
  auto g = std::make_shared<NimblyGuoGuanGuanQiaInfo>();
  g->GuanQia = id;
  for (const char* name : kDefenders) {
    auto e = std::make_shared<NimblyGuoGuanEnemy>();
    e->name = name;
    e->totalBlood = kDefenderLife;
    e->maxAnger = 100;
    e->star = 3;
    e->breakLevel = 2;
    g->enemies.push_back(std::move(e));
  }
  g->drops = {Soul("soul_wujiang_zhaoyun", 2), Soul("item_tongyongcailiao1", 3), Soul("wujiang_zhaoyun", 1),
              Soul("[material]", 5), Soul("item_xiaohao_saodangling", 2), Soul("soul_wujiang_weiyan", 1)};
  return g;
}

std::shared_ptr<NimblyPveChapterRewardResp> Milestone(int32_t gate) {
  auto m = std::make_shared<NimblyPveChapterRewardResp>();
  m->daGuan = gate;
  m->desc1 = "Pass reward";
  m->smallIcon = "ui_com_baoxiang1_2";
  m->specialEffect = "fx_ui_alwaysattack_current";
  m->btndesc1 = "Pass rewards";
  m->btndesc2 = "Gate {0}";
  // The remainder gives both difficulties the same amounts: gate 5 and gate 1005 each give 5
  // pieces.
  m->rewardItems = {Soul("item_tongyongcailiao1", gate % 1000)};
  return m;
}

// The gates get consecutive ids from first on: first 1000 with count 3 gives 1000, 1001 and 1002.
// current should be one of them, because the battle handlers look gates up by id.
std::shared_ptr<NimblyGuoGuanInfo> SampleRun(int32_t first, int32_t count, int32_t current) {
  auto run = std::make_shared<NimblyGuoGuanInfo>();
  run->current = current;
  for (int32_t i = 0; i < count; ++i) run->guanQias.push_back(SampleGate(first + i));
  return run;
}

std::shared_ptr<NimblyGuoGuanGuanQiaInfo> GateOf(const NimblyGuoGuanInfo& run, int32_t id) {
  for (const auto& g : run.guanQias)
    if (g && g->GuanQia == id) return g;
  return nullptr;
}

// Ids below 1000 belong to the normal run, the others to the hard one. The result refers to the
// stored pointer itself, which may be null, so callers test it before use.
std::shared_ptr<NimblyGuoGuanInfo>& RunOf(NimblyGuoGuanInitInfo& info, int32_t gate) {
  return gate < 1000 ? info.normal : info.hard;
}

}  // namespace

GuoGuanState ChallengeContent::SampleGuoGuan() {
  GuoGuanState s;
  s.info = std::make_shared<NimblyGuoGuanInitInfo>();
  NimblyGuoGuanInitInfo& info = *s.info;
  // The normal run holds gates 0 to 4 and stands at 2, the hard run holds 1000 to 1002 and stands
  // at its first.
  info.normal = SampleRun(0, 5, 2);
  info.hard = SampleRun(1000, 3, 1000);
  if (auto g = GateOf(*info.normal, 2)) {
    g->fastestPlayer = std::make_shared<GuoGuanPlayerInfo>();
    g->fastestPlayer->name = "Swift[b]";
    g->fastestPlayer->fight = 12000;
  }
  for (const auto& g : info.hard->guanQias) {
    g->debuffType = 2;
    g->debuffPersent = 0.25;
    g->conditionDesc = "At most [ff0000]three[-] generals";
  }
  info.minWuJiangLevel = 10;
  info.rewards = {Soul("item_tongyongcailiao1", 10), Soul("soul_wujiang_zhaoyun", 1)};
  for (int32_t gate : {5, 10, 15, 1005, 1010, 1015}) info.guoGuanReward.push_back(Milestone(gate));
  s.bands = std::make_shared<NimblyCheckRewardResp>();
  // Gives ranks 1 to 10 with 2000 silver and ranks 11 to 20 with 1000.
  for (int32_t i = 0; i < 2; ++i) {
    auto band = std::make_shared<NimblyRewardRecord>();
    band->minRank = i * 10 + 1;
    band->maxRank = i * 10 + 10;
    band->silver = 1000 * (2 - i);
    s.bands->records.push_back(std::move(band));
  }
  for (int32_t i = 0; i < 3; ++i) {
    auto row = std::make_shared<NimblyRankPlayerInfo>();
    row->rank = i + 1;
    row->val = 30 - i;
    s.ladder.push_back(std::move(row));
  }
  return s;
}

GuoGuanState ChallengeContent::GuoGuan() const {
  std::lock_guard<std::mutex> lock(mu_);
  GuoGuanState copy;
  copy.info = plat::proto::Clone(*guoGuan_.info);
  copy.bands = plat::proto::Clone(*guoGuan_.bands);
  copy.ladder = Clones(guoGuan_.ladder);
  return copy;
}

// Also called under mu_, so the callback must not use GuoGuan(). info and bands are both restored
// when it drops them, since the handlers and the getter dereference them.
void ChallengeContent::ShapeGuoGuan(const std::function<void(GuoGuanState&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  if (shape) shape(guoGuan_);
  if (!guoGuan_.info) guoGuan_.info = std::make_shared<NimblyGuoGuanInitInfo>();
  if (!guoGuan_.bands) guoGuan_.bands = std::make_shared<NimblyCheckRewardResp>();
}

void ChallengeContent::RegisterGuoGuan(GameServer& server) {
  using Answer = GameServer::Answer;
  using Command = GameServer::Command;

  server.Handle("GuoGuanInfo", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    return Answer::Ok(*guoGuan_.info);
  });

  server.Handle("RewardGuoGuan", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyGuoGuanInitInfo& info = *guoGuan_.info;
    NimblyRewardGuoGuanResp reply;
    // A second claim gets status 1 and no drops. The flag is kept in the same info that
    // "GuoGuanInfo" answers.
    if (info.todayRewarded) {
      reply.status = 1;
    } else {
      info.todayRewarded = true;
      reply.drops = Clones(info.rewards);
    }
    return Answer::Ok(reply);
  });

  server.Handle("ResetGuoGuanInfo", [this](const Command& cmd) {
    auto req = cmd.Decode<ResetGuoGuanGuanQiaReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    // The gate id in the request picks the run, so 1001 resets the hard run and leaves the normal
    // one alone.
    std::shared_ptr<NimblyGuoGuanInfo>& run = RunOf(*guoGuan_.info, req->current);
    if (!run) return Answer::Code(909);
    // The fallen generals return for the whole run, but only the named gate's defenders are healed
    // below; other gates keep their losses. An unknown gate id still frees the generals.
    run->deadWuJs.clear();
    if (auto g = GateOf(*run, req->current))
      for (auto& e : g->enemies)
        if (e) {
          e->bloodLoss = 0;
          e->isDead = false;
          e->anger = 0;
        }
    return Answer::Ok(*run);
  });

  server.Handle("GuoGuanReward", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    return Answer::Ok(*guoGuan_.bands);
  });

  server.Handle("LoadLadder", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyRankReq>();
    if (!req) return Answer::Code(908);
    // The other boards are the sample leader boards.
    if (req->rankType != NimblyRankType::HardGuoGuanRank && req->rankType != NimblyRankType::NormalGuoGuanRank)
      return Answer::Ok(*RanksContent().Board(req->rankType, req->count));
    std::lock_guard<std::mutex> lock(mu_);
    NimblyRankResp reply;
    // The rows are answered in their stored order, without sorting. A null row does not use up the
    // count, and a count of 0 or less answers an empty list.
    for (const auto& row : guoGuan_.ladder)
      if (row && static_cast<int32_t>(reply.infos.size()) < req->count) reply.infos.push_back(plat::proto::Clone(*row));
    return Answer::Ok(reply);
  });

  server.Handle("GuoGuanBattle", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyGuoGuanBattleReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    if (!level_) return Answer::Code(915);
    const std::shared_ptr<NimblyGuoGuanInfo>& run = RunOf(*guoGuan_.info, req->current);
    const auto gate = run ? GateOf(*run, req->current) : nullptr;
    if (!gate) return Answer::Code(909);
    auto set = plat::proto::Clone(*level_);
    LevelInfo& battle = *set;
    // The named generals that have not fallen, against the gate's living defenders.
    std::erase_if(battle.playerWarrior, [&](const auto& w) {
      return !w || std::find(req->wuJiangs.begin(), req->wuJiangs.end(), w->warriorName) == req->wuJiangs.end() ||
             run->isDead(w->warriorName);
    });
    std::erase_if(battle.enemyWarrior, [&](const auto& w) {
      return !w || std::none_of(gate->enemies.begin(), gate->enemies.end(),
                                [&](const auto& e) { return e && !e->isDead && e->name == w->warriorName; });
    });
    // A gate whose defenders have all fallen is refused like a line-up with nobody left. This
    // start changes no state; only the end report does.
    if (battle.playerWarrior.empty() || battle.enemyWarrior.empty()) return Answer::Code(909);
    for (auto& f : battle.playerFlockData)
      if (f) f->warriorId = Rows(battle.playerWarrior.size());
    for (auto& f : battle.enemyFlockData)
      if (f) f->warriorId = Rows(battle.enemyWarrior.size());
    return Answer::Ok(*set);
  });

  server.Handle("GuoGuanBattleEnd", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyGuoGuanBattleEndReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyGuoGuanInitInfo& info = *guoGuan_.info;
    std::shared_ptr<NimblyGuoGuanInfo>& run = RunOf(info, req->current);
    const auto gate = run ? GateOf(*run, req->current) : nullptr;
    if (!gate) return Answer::Code(909);
    for (const auto& r : req->enemies)
      for (auto& e : gate->enemies)
        if (r && e && e->name == r->name) {
          if (r->isDead) {
            e->isDead = true;
            // A fallen defender is given its whole life as loss, whatever number the report
            // carried, so isDead and bloodLoss agree.
            e->bloodLoss = e->totalBlood;
          } else {
            // Here the reported loss is added to the earlier ones, unlike in the endless attack:
            // 3,000,000,000 carried and 2,500,000,000 reported are capped at the defender's
            // 5,000,000,000. Reaching the cap does not mark it dead; only isDead in a report does.
            e->bloodLoss = std::min(e->totalBlood, e->bloodLoss + r->bloodLoss);
            e->anger = r->anger;
          }
        }
    // Taken over for a win and a loss alike. Names the run already counts as dead are skipped, and
    // the fallen stay out until "ResetGuoGuanInfo" clears the list.
    for (const auto& name : req->deadWuJs)
      if (!name.empty() && !run->isDead(name)) run->deadWuJs.push_back(name);
    NimblyGuoGuanBattleEndResp reply;
    reply.isWin = req->isWin;
    if (req->isWin) {
      reply.drops = Clones(gate->drops);
      ++run->current;
      // Keeps a gate ready for the next battle: stepping from 4 to 5 in the sample's normal run
      // adds a fresh gate 5. gate holds its own reference, so growing the list does not disturb
      // it.
      if (!GateOf(*run, run->current)) run->guanQias.push_back(SampleGate(run->current));
      // A milestone becomes ready once the run has gone past it on the same side of 1000: with
      // current at 6, milestone 5 gets status 1, while 10 and 1005 stay. Those with another status
      // are left alone.
      for (auto& m : info.guoGuanReward)
        if (m && m->status == 0 && (m->daGuan < 1000) == (run->current < 1000) && m->daGuan < run->current) m->status = 1;
    }
    reply.info = plat::proto::Clone(*run);
    reply.guoGuanReward = Clones(info.guoGuanReward);
    reply.rewards = Clones(info.rewards);
    return Answer::Ok(reply);
  });
}


// The boss fight of the sample set-up (the caller holds the lock): the line-up's generals against
// the set-up's first enemy as the enemy side's main boss.
GameServer::Answer ChallengeContent::BossFight(const std::vector<std::string>& lineUp) const {
  using Answer = GameServer::Answer;
  if (!level_) return Answer::Code(915);
  auto set = plat::proto::Clone(*level_);
  LevelInfo& battle = *set;
  std::erase_if(battle.playerWarrior, [&](const auto& w) {
    return !w || std::find(lineUp.begin(), lineUp.end(), w->warriorName) == lineUp.end();
  });
  // Tested before the list is cut and its first entry dereferenced. An empty enemy side and a null
  // first enemy both answer 909.
  if (battle.playerWarrior.empty() || battle.enemyWarrior.empty() || !battle.enemyWarrior[0]) return Answer::Code(909);
  battle.enemyWarrior.resize(1);
  // Added to the existing flags, so the unit keeps the others. This touches the clone only.
  battle.enemyWarrior[0]->flag |= WarriorData::FLAG_MAIN_BOSS;
  for (auto& f : battle.playerFlockData)
    if (f) f->warriorId = Rows(battle.playerWarrior.size());
  // With the single boss left each enemy flock becomes one row: 111, 0.
  for (auto& f : battle.enemyFlockData)
    if (f) f->warriorId = Rows(battle.enemyWarrior.size());
  return Answer::Ok(*set);
}

void ChallengeContent::RegisterLimitBoss(GameServer& server) {
  using Answer = GameServer::Answer;
  using Command = GameServer::Command;

  server.Handle("LoadLimitBossResp", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    return Answer::Ok(*limitBoss_.resp);
  });

  // A fight counts while the boss is open and fights are left; its damage (never below 0) is added
  // to the player's total, which the reply carries as far as 32 bits hold it.
  server.Handle("LimitBossBattleEnd", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyLimitBossBattleEndReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyLimitBossResp& state = *limitBoss_.resp;
    NimblyLimitBossBattleEndResp reply;
    // A true NimblyTimesUp is what lets the fight count, just as in "startLimitBoss". Otherwise
    // the reply carries the unchanged state without success.
    if (NimblyTimesUp(state) && state.leaveCount > 0) {
      --state.leaveCount;
      limitBoss_.totalHurt += std::max<int64_t>(0, req->hurt);
      reply.success = true;
      reply.rewardItems = {Soul("item_tongyongcailiao1", 5), Soul("soul_wujiang_zhaoyun", 1)};
    }
    // Only the reply is capped: a total of 3,000,000,000 is answered as 2147483647, while the
    // state keeps the full sum.
    reply.totalHurt = static_cast<int32_t>(std::min<int64_t>(limitBoss_.totalHurt, INT32_MAX));
    reply.limitBossResp = plat::proto::Clone(state);
    return Answer::Ok(reply);
  });

  // The boss fight: the line-up's generals of the sample set-up against its first enemy, the boss
  // (the main boss of the enemy side). Refused while the boss is closed or no fights are left.
  server.Handle("startLimitBoss", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyStartLimitBossReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    const NimblyLimitBossResp& state = *limitBoss_.resp;
    // The start only checks. The fight is spent by "LimitBossBattleEnd", so one that is never
    // reported costs nothing.
    if (!NimblyTimesUp(state) || state.leaveCount < 1) return Answer::Code(916);
    return BossFight(req->wuJiangs);
  });

  server.Handle("GetLimitBossRank", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblySingleRankReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblySingleRankResp reply;
    for (const auto& row : limitBoss_.ranking)
      if (row && static_cast<int32_t>(reply.players.size()) < req->count) reply.players.push_back(plat::proto::Clone(*row));
    return Answer::Ok(reply);
  });
}

void ChallengeContent::RegisterMoWang(GameServer& server) {
  using Answer = GameServer::Answer;
  using Command = GameServer::Command;

  server.Handle("LoadMoWangResp", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    return Answer::Ok(*moWang_.resp);
  });

  server.Handle("MoWangBuff", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyMoWangBuffReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyMoWangResp& state = *moWang_.resp;
    NimblyMoWangBuffResp reply;
    const bool attack = req->buffType == 1;
    const int32_t price = attack ? state.attackMoney : state.lifeMoney;
    // An unknown buffType is priced like life above but refused here, since only 1 and 2 pass.
    // Price, closed boss and used-up fights are tested before any gold is taken.
    if ((attack || req->buffType == 2) && state.timesup && state.leaveCount > 0 && moWang_.gold >= price) {
      moWang_.gold -= price;
      // The middle of the limits, divided by 2.0 so that halves survive: 10 and 15 give 12.5.
      // Attack and life have separate fields, so both buffs can be held at once.
      const double middle = attack ? (state.attackLowerLimit + state.attackHigherLimit) / 2.0
                                   : (state.lifeLowerLimit + state.lifeHigherLimit) / 2.0;
      (attack ? state.buffValueAttack : state.buffValueLife) = middle;
      reply.success = true;
    }
    reply.moWangResp = plat::proto::Clone(state);
    // The sample player does not know of gold spent here, so its gold is replaced by the kept
    // balance, also when the buff was refused.
    reply.playerInfo = BuildMainSync()->resp->playerInfo;
    if (reply.playerInfo) reply.playerInfo->gold = moWang_.gold;
    return Answer::Ok(reply);
  });

  server.Handle("MoWangBattleEnd", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyMoWangBattleEndReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyMoWangResp& state = *moWang_.resp;
    NimblyMoWangBattleEndResp reply;
    if (state.timesup && state.leaveCount > 0) {
      --state.leaveCount;
      // Negative damage counts as 0, so the total never shrinks, yet such a report still spends a
      // fight.
      moWang_.totalHurt += std::max<int64_t>(0, req->hurt);
      reply.success = true;
    }
    reply.totalHurt = moWang_.totalHurt;
    reply.moWangResp = plat::proto::Clone(state);
    return Answer::Ok(reply);
  });

  server.Handle("GetMoWangRank", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblySingleRankReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblySingleRankResp reply;
    for (const auto& row : moWang_.ranking)
      if (row && static_cast<int32_t>(reply.players.size()) < req->count) reply.players.push_back(plat::proto::Clone(*row));
    return Answer::Ok(reply);
  });

  server.Handle("startMoWang", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyStartMoWangReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    const NimblyMoWangResp& state = *moWang_.resp;
    // Refused with 916 before the line-up is looked at; BossFight answers 909 or 915 for what is
    // wrong with that or the set-up. The fight is spent at its end report.
    if (!state.timesup || state.leaveCount < 1) return Answer::Code(916);
    return BossFight(req->wuJiangs);
  });
}

void ChallengeContent::RegisterXianRen(GameServer& server) {
  using Answer = GameServer::Answer;
  using Command = GameServer::Command;

  // The player afterwards: the sample player with the silver gained here.
  const auto player = [this] {
    // Reads xianRen_, so it must run with mu_ held. It is called after a handler's changes, so the
    // silver just gained is included.
    auto info = BuildMainSync()->resp->playerInfo;
    if (info) info->silver += xianRen_.silver;
    return info;
  };

  server.Handle("LoadXianRenResp", [this](const Command& cmd) {
    if (!cmd.Decode<XianRenReq>()) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    return Answer::Ok(*xianRen_.resp);
  });

  server.Handle("XianRenBattleEnd", [this, player](const Command& cmd) {
    auto req = cmd.Decode<XianRenBattleEndReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    // Logged before any check on the state, so the list also holds damage that was refused or
    // negative.
    xianRen_.hurtLog.push_back(req->hurt);
    XianRenResp& state = *xianRen_.resp;
    XianRenBattleEndResp reply;
    if (XianRenCanFight(state)) {
      --state.leaveCount;
      xianRen_.totalHurt += std::max<int64_t>(0, req->hurt);
      // Worked out before a win raises unlockLevelId, so the new stage does not raise this fight's
      // pay. At unlockLevelId 2 it is three times kSilverPerFight, and a negative id pays like 0.
      // A loss is paid too.
      reply.addSilver = XianRenState::kSilverPerFight * (std::max(0, state.unlockLevelId) + 1);
      xianRen_.silver += reply.addSilver;
      // Stops at the last stage: with 5 stages unlockLevelId goes no higher than 4.
      if (req->isWin && state.unlockLevelId + 1 < XianRenStageCount(state)) ++state.unlockLevelId;
      reply.success = true;
    }
    reply.totalHurt = xianRen_.totalHurt;
    reply.xianRenResp = plat::proto::Clone(state);
    reply.playerInfo = player();
    return Answer::Ok(reply);
  });

  server.Handle("XianRenSaoDang", [this, player](const Command& cmd) {
    auto req = cmd.Decode<XianRenSaoDangReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    XianRenResp& state = *xianRen_.resp;
    XianRenBattleEndResp reply;
    // A sweep spends a fight and pays by the stage asked for, so levelId 1 gives twice
    // kSilverPerFight. It adds no damage, and totalHurt is answered unchanged.
    if (XianRenCanFight(state) && XianRenStageCleared(state, req->levelId)) {
      --state.leaveCount;
      reply.addSilver = XianRenState::kSilverPerFight * (req->levelId + 1);
      xianRen_.silver += reply.addSilver;
      reply.success = true;
    }
    reply.totalHurt = xianRen_.totalHurt;
    reply.xianRenResp = plat::proto::Clone(state);
    reply.playerInfo = player();
    return Answer::Ok(reply);
  });

  server.Handle("XianRenBuff", [this, player](const Command& cmd) {
    auto req = cmd.Decode<XianRenBuffReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    XianRenResp& state = *xianRen_.resp;
    XianRenBuffResp reply;
    const bool attack = req->buffType == 1;
    const int32_t price = attack ? state.attackMoney : state.lifeMoney;
    if ((attack || req->buffType == 2) && XianRenCanFight(state) && xianRen_.gold >= price) {
      xianRen_.gold -= price;
      // This mode has a single buff slot, so buying the other kind replaces the first, unlike the
      // two separate values of "MoWangBuff".
      state.buffType = req->buffType;
      state.buffValue = attack ? (state.attackLowerLimit + state.attackHigherLimit) / 2.0
                               : (state.lifeLowerLimit + state.lifeHigherLimit) / 2.0;
      reply.success = true;
    }
    reply.xianRenResp = plat::proto::Clone(state);
    reply.playerInfo = player();
    // player() adjusts only the silver, so the gold left is written here.
    if (reply.playerInfo) reply.playerInfo->gold = xianRen_.gold;
    return Answer::Ok(reply);
  });

  server.Handle("GetXianRenRank", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblySingleRankReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblySingleRankResp reply;
    for (const auto& row : xianRen_.ranking)
      if (row && static_cast<int32_t>(reply.players.size()) < req->count) reply.players.push_back(plat::proto::Clone(*row));
    return Answer::Ok(reply);
  });

  server.Handle("startXianRen", [this](const Command& cmd) {
    auto req = cmd.Decode<StartXianRenReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    const XianRenResp& state = *xianRen_.resp;
    // Besides the common check the stage asked for must not be locked. Nothing is changed here:
    // "XianRenBattleEnd" spends the fight.
    if (!XianRenCanFight(state) || XianRenStageLocked(state, req->levelId)) return Answer::Code(916);
    return BossFight(req->wuJiangs);
  });
}

}  // namespace sample
