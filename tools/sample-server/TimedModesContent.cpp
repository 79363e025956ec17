/*
 * Keeps one escort state, one player record and a list of robberies in memory, and lets the
 * command handlers and the test hooks work on them under the single mutex mu_. A handler decodes
 * its request first, then locks, checks the rules, changes the live records and answers with
 * clones of them. A broken rule is an ordinary answer with success false, while codes are kept for
 * undecodable requests (908) and an absent robbery set-up (915). A robbery runs through search,
 * battle and battle end, but the handlers do not enforce that order.
 */
#include "TimedModesContent.h"

#include <algorithm>
#include <utility>

#include "GameServer.h"
#include "LadderBattleContent.h"
#include "MainSyncContent.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/EscortTower.h"
#include "records/Generals.h"
#include "records/LevelInfo.h"
#include "records/MainSync.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace sample {

namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

// The 64-bit type makes products with an hour count 64-bit too.
constexpr int64_t kHourMs = 3600 * 1000;

// Takes its lists by value and moves them in, so the formation owns its names and shares nothing
// with a request.
std::shared_ptr<NimblyFormation> FormationOf(std::vector<std::string> names, std::vector<std::string> wiseSkills = {}) {
  auto f = std::make_shared<NimblyFormation>();
  f->wuJiangs = std::move(names);
  f->wiseSkillIds = std::move(wiseSkills);
  return f;
}

std::shared_ptr<NimblyHuBaoItem> Slot(int32_t pos, int32_t status, int32_t type, int32_t grade, int64_t leaveTime,
                                      int32_t vipLevel, std::shared_ptr<NimblyFormation> formation) {
  auto s = std::make_shared<NimblyHuBaoItem>();
  s->pos = pos;
  s->status = status;
  s->type = type;
  s->grade = grade;
  s->leaveTime = leaveTime;
  s->vipLevel = vipLevel;
  s->formation = std::move(formation);
  // A free slot keeps the default gold and val. A used one follows its grade: grade 2 gives 30
  // gold and a val of 3000, the same formula "StartHuSong" uses.
  if (status != 0) {
    s->gold = 10 * (grade + 1);
    s->val = 1000 * (grade + 1);
  }
  return s;
}

// The sample escort state: slot 0 under way (1 h 2 min 5 s left), slot 1 finished, slot 2 free
// with the generals of its last escort, slot 3 locked at VIP 5 (the sample player has VIP 3); the
// nine offers (hours 2, 4, 8 by grade); 2 of 5 rob stamina; searches cost 2000 silver.
std::shared_ptr<NimblyInitHuBaoResp> SampleEscort() {
  auto init = std::make_shared<NimblyInitHuBaoResp>();
  init->resp = std::make_shared<NimblyHuBaoResp>();
  NimblyHuBaoResp& r = *init->resp;
  r.robPower = 2;
  r.maxRobPower = 5;
  r.searchMoney = 2000;
  r.unlockLevel = 28;
  r.formation = FormationOf({"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2"});
  r.items = {Slot(0, 1, 0, 2, kHourMs + 125000, 0, FormationOf({"wujiang_sample_5", "wujiang_sample_6"}, {"ws_a"})),
             Slot(1, 2, 1, 1, 0, 0, FormationOf({"wujiang_sample_7"}, {"ws_b"})),
             Slot(2, 0, 2, 0, 0, 0, FormationOf({"wujiang_sample_4"})),
             Slot(3, 0, 0, 0, 0, 5, FormationOf({}))};
  for (int32_t type = 0; type < 3; ++type)
    for (int32_t grade = 0; grade < 3; ++grade) {
      auto offer = std::make_shared<NimblyHuSongItem>();
      offer->type = type;
      offer->grade = grade;
      // The shift doubles the hours with each grade: 2 << 0 is 2, 2 << 1 is 4 and 2 << 2 is 8.
      offer->hour = 2 << grade;
      init->items.push_back(std::move(offer));
    }
  return init;
}

std::vector<std::shared_ptr<NimblyRobRecord>> SampleRobberies() {
  std::vector<std::shared_ptr<NimblyRobRecord>> out;
  for (int i = 0; i < 3; ++i) {
    auto r = std::make_shared<NimblyRobRecord>();
    r->playerId = "robber-" + std::to_string(i);
    r->nickName = "Robber " + std::to_string(i);
    r->level = 30 + i;
    // Record 1 is the won one, so its val and gold are 0. Records 0 and 2 show 500 and 1500 with 5
    // gold each, and only record 2 is revenged.
    r->isWin = i == 1;
    r->time = "2026-01-0" + std::to_string(i + 1) + " 12:00";
    r->type = i;
    r->grade = i;
    r->val = r->isWin ? 0 : 500 * (i + 1);
    r->gold = r->isWin ? 0 : 5;
    r->revenged = i == 2;
    out.push_back(std::move(r));
  }
  return out;
}

// The escort owner a search finds: five generals with their fight, two wise skills and a boss;
// a search aimed at a player finds that player.
std::shared_ptr<NimblyPlayerBaseInfo> SampleTarget(const std::string& playerId) {
  auto p = std::make_shared<NimblyPlayerBaseInfo>();
  p->playerID = playerId.empty() ? TimedModesContent::kTargetId : playerId;
  p->playerName = "Target";
  p->headTexture = "head_sample";
  p->level = 40;
  p->vipLevel = 2;
  p->bossID = "boss_sample";
  for (int i = 0; i < 5; ++i) {
    auto g = std::make_shared<NimblyPlayerWuJiangInfo>();
    g->wuJiangName = "wujiang_sample_" + std::to_string(i);
    g->star = 3;
    g->level = 40;
    g->breakLevel = i;
    g->fight = 1000 * (i + 1);
    p->wuJiangs.push_back(std::move(g));
  }
  for (const char* id : {"ws_a", "ws_b"}) {
    auto w = std::make_shared<NimblyWiseSkillData>();
    w->skillId = id;
    p->wiseskillDatas.push_back(std::move(w));
  }
  return p;
}

// Returns the live slot, not a copy, so writing through it changes the escort state; the caller
// holds mu_. Null means no slot has that position, and callers must test for it.
std::shared_ptr<NimblyHuBaoItem> SlotAt(NimblyHuBaoResp& r, int32_t pos) {
  for (auto& s : r.items)
    if (s && s->pos == pos) return s;
  return nullptr;
}

// Whether a general is out with the escort of another slot (under way or not collected).
bool OnEscort(const NimblyHuBaoResp& r, const std::string& name) {
  // The status test matters because a free slot still lists its last generals: wujiang_sample_4 in
  // free slot 2 may go out, while wujiang_sample_7 in finished slot 1 may not until the reward is
  // collected.
  for (const auto& s : r.items)
    if (s && s->status != 0 && s->formation &&
        std::find(s->formation->wuJiangs.begin(), s->formation->wuJiangs.end(), name) != s->formation->wuJiangs.end())
      return true;
  return false;
}

}  // namespace

// player_ shares ownership of the record, so it stays valid after the temporary main sync is gone.
TimedModesContent::TimedModesContent()
    : escort_(SampleEscort()), player_(BuildMainSync()->resp->playerInfo), robRecords_(SampleRobberies()) {}

std::shared_ptr<NimblyInitHuBaoResp> TimedModesContent::Escort() const {
  std::lock_guard<std::mutex> lock(mu_);
  // The copy is made under the lock, so the caller can read it while handlers go on changing the
  // original.
  return plat::proto::Clone(*escort_);
}

// The callback runs with mu_ held, and the mutex is not recursive, so it must not call back into
// this object's locking methods. An empty function is ignored.
void TimedModesContent::ShapeEscort(const std::function<void(NimblyInitHuBaoResp&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  if (shape) shape(*escort_);
}

std::shared_ptr<NimblyPlayerInfo> TimedModesContent::Player() const {
  std::lock_guard<std::mutex> lock(mu_);
  return plat::proto::Clone(*player_);
}

void TimedModesContent::ShapePlayer(const std::function<void(NimblyPlayerInfo&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  if (shape) shape(*player_);
}

// The commands form a set, so asking twice before the command arrives still refuses it once.
void TimedModesContent::RefuseNext(const std::string& command) {
  std::lock_guard<std::mutex> lock(mu_);
  refuse_.insert(command);
}

// The file is read before the lock is taken, so handlers do not wait for it. A failed load returns
// early and leaves an earlier set-up in place.
bool TimedModesContent::LoadRobbery(const std::string& file, std::string* why) {
  LadderBattleContent setup;
  if (!setup.Load(file, why)) return false;
  std::lock_guard<std::mutex> lock(mu_);
  robbery_ = setup.level();
  return true;
}

// Erasing is both the test and the reset, which makes a refusal last for one request. The caller
// must already hold mu_.
bool TimedModesContent::TakeRefusal(const std::string& command) { return refuse_.erase(command) > 0; }

// The handlers capture this, so the object must outlive their use by the server.
void TimedModesContent::Register(GameServer& server) {
  server.Handle("LoadHuBaoResp", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    return Answer::Ok(*escort_->resp);
  });

  server.Handle("StartHuSong", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyStartHuSongReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyHuBaoResp& r = *escort_->resp;
    NimblyEndHuSongResp reply;
    auto slot = SlotAt(r, req->pos);
    const auto offer = std::find_if(escort_->items.begin(), escort_->items.end(), [&](const auto& o) {
      return o && o->type == req->type && o->grade == req->grade;
    });
    const bool anyGeneral =
        std::any_of(req->wuJiangs.begin(), req->wuJiangs.end(), [](const std::string& n) { return !n.empty(); });
    // Empty names are skipped here as in anyGeneral: they stand for no general, so they neither
    // satisfy the need for one nor count as busy.
    const bool busy = std::any_of(req->wuJiangs.begin(), req->wuJiangs.end(),
                                  [&](const std::string& n) { return !n.empty() && OnEscort(r, n); });
    // TakeRefusal comes first so that a pending refusal is used up even by a request that would
    // fail anyway. All checks precede the first write, so a failed start leaves the slot as it
    // was.
    if (TakeRefusal("StartHuSong") || !slot || slot->status != 0 || slot->vipLevel > player_->VipLevel ||
        offer == escort_->items.end() || !anyGeneral || busy)
      return Answer::Ok(reply);
    // Nothing in this class counts leaveTime down or moves the slot to status 2; ShapeEscort is
    // the way to finish a started escort.
    slot->status = 1;
    slot->type = req->type;
    slot->grade = req->grade;
    // Grade 1 offers 4 hours, so leaveTime becomes 14400000 ms, with 20 gold and a val of 2000
    // below.
    slot->leaveTime = (*offer)->hour * kHourMs;
    slot->gold = 10 * (req->grade + 1);
    slot->val = 1000 * (req->grade + 1);
    slot->formation = FormationOf(req->wuJiangs, req->wiseSkillIds);
    slot->formation->bossID = req->bossID;
    reply.success = true;
    reply.item = plat::proto::Clone(*slot);
    return Answer::Ok(reply);
  });

  server.Handle("GetHuBaoReward", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyHuBaoRewardReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyHuBaoRewardResp reply;
    auto slot = SlotAt(*escort_->resp, req->pos);
    if (TakeRefusal("GetHuBaoReward") || !slot || slot->status != 2) {
      // The refused reply still shows the slot as it stands; for an unknown position there is
      // nothing to show.
      if (slot) reply.item = plat::proto::Clone(*slot);
      return Answer::Ok(reply);
    }
    reply.success = true;
    reply.rewardGold = slot->gold;
    reply.rewardVal = slot->val;
    // The payment must come before the slot is cleared, since gold and val are read from it.
    // Sample slot 1 pays 20 gold; its type is 1, so its val of 2000 is reported but not added to
    // the silver.
    player_->gold += slot->gold;
    if (slot->type == 0) player_->silver += slot->val;
    // The slot is free again; it keeps the generals of its last escort.
    slot->status = 0;
    slot->leaveTime = 0;
    slot->gold = 0;
    slot->val = 0;
    reply.item = plat::proto::Clone(*slot);
    reply.playerInfo = plat::proto::Clone(*player_);
    return Answer::Ok(reply);
  });

  server.Handle("HuBaoSearch", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyHuBaoSearchReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyHuBaoResp& r = *escort_->resp;
    NimblyHuBaoSearchResp reply;
    // Stamina is only required here; "HuBaoBattleEnd" spends it. The silver test keeps the balance
    // from going below zero.
    if (!TakeRefusal("HuBaoSearch") && r.robPower >= 1 && player_->silver >= r.searchMoney) {
      player_->silver -= r.searchMoney;
      // Each successful search makes the next one dearer: the first costs 2000, the second 3000.
      // The reply carries the new price, or the unchanged one after a failure.
      r.searchMoney += 1000;
      reply.success = true;
      reply.type = kTargetType;
      reply.canRobVal = kBootyVal;
      reply.oppInfo = SampleTarget(req->playerId);
    }
    reply.searchMoney = r.searchMoney;
    reply.playerInfo = plat::proto::Clone(*player_);
    return Answer::Ok(reply);
  });

  server.Handle("HuBaoBattle", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyHuBaoBattleReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    // Checked before the formation is replaced, so a 915 answer changes nothing.
    if (!robbery_) return Answer::Code(915);
    // The generals chosen become the robbery formation.
    escort_->resp->formation = FormationOf(req->wuJiangs, req->wiseSkillIds);
    return Answer::Ok(*robbery_);
  });

  server.Handle("HuBaoBattleEnd", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyHuBaoBattleEndReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyHuBaoResp& r = *escort_->resp;
    // A lost robbery costs a point as well, and the test stops the count at 0.
    if (r.robPower > 0) --r.robPower;
    NimblyHuBaoBattleEndResp reply;
    reply.isWin = req->isWin;
    reply.type = kTargetType;
    if (req->isWin) {
      reply.val = kBootyVal;
      reply.gold = kBootyGold;
      player_->gold += kBootyGold;
      // kTargetType is 1, so a win adds 20 gold and no silver, and the booty value of 600 appears
      // in the reply alone.
      if (kTargetType == 0) player_->silver += kBootyVal;
    }
    // Cloned after the stamina is taken, so the reply shows the new count.
    reply.resp = plat::proto::Clone(r);
    reply.playerInfo = plat::proto::Clone(*player_);
    return Answer::Ok(reply);
  });

  server.Handle("GetRobRecords", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyRobRecordReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyRobRecordResp reply;
    // The sign is tested before the cast, since a negative count would turn into a huge size_t.
    // Asking for 5 of 3 records gives 3, and 0 gives none.
    const size_t n = req->count > 0 ? std::min(robRecords_.size(), static_cast<size_t>(req->count)) : 0;
    for (size_t i = 0; i < n; ++i) reply.robRecords.push_back(plat::proto::Clone(*robRecords_[i]));
    return Answer::Ok(reply);
  });
}

}  // namespace sample
