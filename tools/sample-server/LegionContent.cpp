/*
 * Keeps the state of one legion and answers the commands that read it or change its roles, members
 * and settings. The constructor fills the state; after that the test's setters and the server's
 * handlers share it under mu_. A handler with a request decodes it first (908 when that fails),
 * takes the lock, lets a waiting refusal go before its own checks, and only then changes the state
 * and copies the result into the reply. TakeRefusal and the role helpers take no lock themselves
 * and rely on the caller's. Register also adds the commands of the window, joining, the bosses,
 * the research and the war.
 */
#include "LegionContent.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "GameServer.h"
#include "MainSyncContent.h"
#include "platform/proto/Record.h"
#include "records/Legion.h"
#include "records/MainSync.h"
#include "records/SessionCore.h"

namespace sample {

namespace {

using Member = std::shared_ptr<NimblyLegionMember>;

const std::string kChief = NimblyMemberType::DUTY_CHIEF;
const std::string kSubChief = NimblyMemberType::DUTY_SUBCHIEF;
const std::string kSoldier = NimblyMemberType::DUTY_SOLDIER;

// Each number in packets becomes one packet with that id, in the given order; an empty list makes
// a member who offers none. The login time and the donations are the same for every member made
// here.
Member MakeMember(const std::string& id, const std::string& name, int32_t level, const std::string& role,
                  const std::string& head, std::vector<int32_t> packets) {
  auto m = std::make_shared<NimblyLegionMember>();
  m->playerId = id;
  m->nickName = name;
  m->level = level;
  m->memberType = role;
  m->loginTime = "12-24 20:15";
  m->headTexture = head;
  for (int32_t p : packets) {
    auto packet = std::make_shared<NimblyPacket>();
    packet->id = p;
    m->packets.push_back(std::move(packet));
  }
  m->todayDonate = 20;
  m->weekDonate = 140;
  return m;
}

std::shared_ptr<NimblyLegion> MakeLegion(int32_t id, const std::string& name, int32_t members, const std::string& chief) {
  auto l = std::make_shared<NimblyLegion>();
  l->id = id;
  l->name = name;
  l->level = 2;
  l->member = members;
  l->maxMember = 30;
  // The chief's id is text joined to the legion's id: legion 11 gets "3000011".
  l->cheifId = "30000" + std::to_string(id);
  l->cheifName = chief;
  return l;
}

// Returns the stored member, not a copy, so writing through it changes the legion. Null entries,
// which a test's Shape may leave, are passed over, and an id that is not listed gives null.
Member Find(NimblyInitLegionInfo& legion, const std::string& id) {
  for (auto& m : legion.members)
    if (m && m->playerId == id) return m;
  return nullptr;
}

size_t Count(const NimblyInitLegionInfo& legion, const std::string& role) {
  return static_cast<size_t>(
      std::count_if(legion.members.begin(), legion.members.end(), [&](const Member& m) { return m && m->memberType == role; }));
}

// Null entries go along with the named member, and the count in legionInfo is set anew so that it
// agrees with the list. An id that is not listed removes no member.
void Remove(NimblyInitLegionInfo& legion, const std::string& id) {
  std::erase_if(legion.members, [&](const Member& m) { return !m || m->playerId == id; });
  legion.legionInfo->member = static_cast<int32_t>(legion.members.size());
}

// Passes null through, so a reply about a member who was not found simply carries none.
std::shared_ptr<NimblyLegionMember> CloneOf(const Member& m) { return m ? plat::proto::Clone(*m) : nullptr; }

}  // namespace

LegionContent::LegionContent() {
  auto sync = BuildMainSync();
  // A reference into sync, which therefore has to live until the constructor has read the last of
  // the player's fields.
  const NimblyPlayerInfo& player = *sync->resp->playerInfo;
  playerId_ = player.playerId;
  // Keeps an own copy of the record, which outlives sync and is what later replies send.
  player_ = plat::proto::Clone(player);

  legion_ = std::make_shared<NimblyInitLegionInfo>();
  auto info = std::make_shared<NimblyLegionInfo>();
  info->id = kLegionId;
  info->name = "Red Cliff";
  info->flag = "ui_skill_sunjian0";
  info->maxMember = 30;
  info->needLevel = 20;
  info->level = 3;
  info->maxLevel = 10;
  info->currentExp = 120;
  info->nextExp = 500;
  info->declaration = "Hold the river crossing together";
  info->hasApply = true;
  info->donate1SilverCount = 10000;
  info->donate1Val = 10;
  info->donate2SilverCount = 50000;
  info->donate2Val = 60;
  info->donate3GoldCount = 100;
  info->donate3Val = 150;
  info->addLegionCond = NimblyAddLegionCond::cond_verification;
  info->donate1Exp = 10;
  info->donate2Exp = 50;
  info->donate3Exp = 120;
  info->dailyLimitExp = 2000;
  legion_->legionInfo = info;

  auto self = std::make_shared<NimblySelfInfo>();
  self->enableBattle = self->enableBoss = self->enableStore = self->enableDonate = self->enableTech = true;
  // The player's role is stored twice, here and in his entry of the member list. ownRole reads
  // this one, while Count and the checks on a target read the list, so a change of role has to
  // write both.
  self->memberType = kChief;
  self->todayBattleCount = 1;
  self->maxBattleCount = 3;
  legion_->selfInfo = self;

  // The player's entry uses playerId_, which is how Find reaches it later, so the id must be set
  // before this.
  legion_->members = {
      MakeMember(playerId_, player.nickName, player.Level, kChief, player.headTexture, {}),
      MakeMember(kSubChiefId, "Lu Su", 45, kSubChief, "jiangling_guanyu", {}),
      MakeMember(kSoldierWithPacketsId, "Gan Ning", 40, kSoldier, "jiangling_zhangfei", {901, 902}),
      MakeMember(kSoldierId, "Ling Tong", 38, kSoldier, "jiangling_liubei", {}),
      MakeMember(kOtherSoldierId, "Zhou Tai", 36, kSoldier, "jiangling_caocao", {}),
  };
  // Taken from the list, here 5, rather than written as a number, so adding a member above needs
  // no second change.
  info->member = static_cast<int32_t>(legion_->members.size());

  auto me = std::make_shared<NimblyPlayerBaseInfo>();
  me->playerID = playerId_;
  me->playerName = player.nickName;
  me->headTexture = player.headTexture;
  me->level = player.Level;
  me->vipLevel = player.VipLevel;
  me->armyName = info->name;
  legion_->myInfo = me;

  joinList_ = std::make_shared<NimblyAddLegionResp>();
  // Iron Wall is full with 30 of 30 members; the other two have room.
  joinList_->legions = {MakeLegion(11, "Jade Gate", 12, "Ma Chao"), MakeLegion(12, "Iron Wall", 30, "Zhang He"),
                        MakeLegion(13, "Silk Road", 4, "Pang De")};
  joinList_->legionInfo = std::make_shared<NimblyAddLegionInfo>();
  joinList_->legionInfo->maxApplyCount = 3;
  // One application is already made, so two more fit under the maximum of 3.
  joinList_->legionInfo->appliedIds = {12};
  joinList_->legionInfo->createMoney = 500;

  for (const auto& [id, name, level] : {std::tuple{"2000011", "Xu Sheng", 33}, std::tuple{"2000012", "Ding Feng", 29}}) {
    auto a = std::make_shared<NimblyApplyRecord>();
    a->playerId = id;
    a->nickName = name;
    a->level = level;
    a->headTexture = "jiangling_zhangfei";
    applications_.push_back(std::move(a));
  }
  // The date field holds a day in the first line and a time of day in the others; the lines are
  // kept and copied in this order.
  for (const auto& [date, content] :
       {std::pair{"12-24", ""}, std::pair{"20:15", "Gan Ning donated 100 gold"}, std::pair{"18:02", "Ling Tong joined the legion"}}) {
    auto line = std::make_shared<NimblyLegionLogVal>();
    line->date = date;
    line->content = content;
    log_.push_back(std::move(line));
  }
}

void LegionContent::SetMember(bool member) {
  std::lock_guard<std::mutex> lock(mu_);
  // Only the flag changes. The list still holds the player's entry, so setting the flag back
  // restores the same legion.
  member_ = member;
}

void LegionContent::SetRole(const std::string& role) {
  std::lock_guard<std::mutex> lock(mu_);
  legion_->selfInfo->memberType = role;
  // The second copy of the role. The player may be gone from the list after "quitLegion", hence
  // the test for null.
  if (Member own = Find(*legion_, playerId_)) own->memberType = role;
  // Keeps the legion from being left without a chief when the player steps down. If the sub-chief
  // has been dismissed meanwhile, nobody takes the role.
  if (role != kChief)
    if (Member other = Find(*legion_, kSubChiefId)) other->memberType = kChief;
}

void LegionContent::RefuseNext(const std::string& command, int32_t status) {
  std::lock_guard<std::mutex> lock(mu_);
  // One status waits per command, under the exact name the server uses, such as "Dimiss". A second
  // call before the reply replaces the first.
  refusals_[command] = status;
}

void LegionContent::Shape(const std::function<void(NimblyInitLegionInfo&)>& shape) {
  std::lock_guard<std::mutex> lock(mu_);
  // The callback runs with mu_ held, and the mutex is not recursive: calling Legion() or a setter
  // from inside it would lock twice. It must also leave legionInfo in place, as the next line
  // writes to it.
  if (shape) shape(*legion_);
  // Sets the count again in case the callback added or removed members.
  legion_->legionInfo->member = static_cast<int32_t>(legion_->members.size());
}

std::shared_ptr<NimblyInitLegionInfo> LegionContent::Legion() const {
  std::lock_guard<std::mutex> lock(mu_);
  return plat::proto::Clone(*legion_);
}

std::shared_ptr<NimblyAddLegionResp> LegionContent::JoinList() const {
  std::lock_guard<std::mutex> lock(mu_);
  return plat::proto::Clone(*joinList_);
}

std::vector<std::shared_ptr<NimblyApplyRecord>> LegionContent::Applications() const {
  std::lock_guard<std::mutex> lock(mu_);
  std::vector<std::shared_ptr<NimblyApplyRecord>> out;
  // Copies record by record, so a caller can keep or change the result without the lock and
  // without touching the legion.
  for (const auto& a : applications_) out.push_back(plat::proto::Clone(*a));
  return out;
}

std::vector<std::shared_ptr<NimblyLegionLogVal>> LegionContent::Log() const {
  std::lock_guard<std::mutex> lock(mu_);
  std::vector<std::shared_ptr<NimblyLegionLogVal>> out;
  for (const auto& l : log_) out.push_back(plat::proto::Clone(*l));
  return out;
}

// The caller must hold mu_. When nothing waits, status is left alone, so the handler's own result
// stands; when something does, it is erased and so answers one request only.
bool LegionContent::TakeRefusal(const std::string& command, int32_t& status) {
  auto it = refusals_.find(command);
  if (it == refusals_.end()) return false;
  status = it->second;
  refusals_.erase(it);
  return true;
}

void LegionContent::Register(GameServer& server) {
  using Answer = GameServer::Answer;
  using Command = GameServer::Command;

  // Just one half of the reply is filled, picked by member_: the legion, or the join list with a
  // fixed wait of 3600000 ms, one hour.
  server.Handle("InitLegion", [this](const Command&) {
    std::lock_guard<std::mutex> lock(mu_);
    NimblyInitLegionResp reply;
    reply.isLegion = member_;
    if (member_) {
      reply.legionInfo = plat::proto::Clone(*legion_);
    } else {
      reply.addLegion = plat::proto::Clone(*joinList_);
      reply.remainingTime = kRemainingTime;
    }
    return Answer::Ok(reply);
  });

  // The player's own role, or "" outside the legion.
  auto ownRole = [this] { return member_ ? legion_->selfInfo->memberType : std::string(); };

  // The lambda is captured by copy because ownRole is a local of Register and the handler runs
  // after Register has returned. The handlers also hold this, so the content must outlive its use
  // by the server.
  server.Handle("Appoint", [this, ownRole](const Command& cmd) {
    auto req = cmd.Decode<NimblyAppointReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyAppointResp reply;
    Member target = Find(*legion_, req->memberId);
    // Filled before the checks, so a refused request still tells the player the role he has.
    reply.memberType = ownRole();
    if (TakeRefusal(cmd.name, reply.status)) {
      reply.member = CloneOf(target);
      return Answer::Ok(reply);
    }
    if (!member_ || req->armyId != kLegionId) {
      reply.status = NimblyAppointStatus::status_NoSuchArmy;
    } else if (ownRole() != kChief || (req->duty != kChief && req->duty != kSubChief)) {
      reply.status = NimblyAppointStatus::status_NoAuthority;
    } else if (!target || target->playerId == playerId_) {
      // Naming himself counts as naming nobody, which keeps the chief from handing the role to
      // himself and ending up a soldier.
      reply.status = NimblyAppointStatus::status_NoSuchMember;
    } else if (req->duty == kChief) {
      target->memberType = kChief;
      // The handover changes three places: the new chief's entry, the player's standing and the
      // player's own entry. Missing one would leave the checks of later commands disagreeing about
      // who is chief.
      legion_->selfInfo->memberType = kSoldier;
      if (Member own = Find(*legion_, playerId_)) own->memberType = kSoldier;
      reply.member = CloneOf(target);
      // Replaces the role read at the top, which was still chief.
      reply.memberType = kSoldier;
    } else if (target->memberType != kSubChief && Count(*legion_, kSubChief) >= kMaxSubChiefs) {
      // Lu Su is the one sub-chief at first. Appointing Gan Ning makes two; Ling Tong then gets
      // this status, while appointing Lu Su again passes because he already counts.
      reply.status = NimblyAppointStatus::status_MaxCount;
      reply.member = CloneOf(target);
    } else {
      // No status is written on success; the reply keeps the one it was built with.
      target->memberType = kSubChief;
      reply.member = CloneOf(target);
    }
    return Answer::Ok(reply);
  });

  server.Handle("Demote", [this, ownRole](const Command& cmd) {
    auto req = cmd.Decode<NimblyDemoteReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyDemoteResp reply;
    Member target = Find(*legion_, req->memberId);
    if (TakeRefusal(cmd.name, reply.status)) {
      reply.member = CloneOf(target);
      return Answer::Ok(reply);
    }
    if (!member_ || req->armyId != kLegionId) {
      reply.status = NimblyDemoteStatus::status_NoSuchArmy;
    } else if (ownRole() != kChief) {
      reply.status = NimblyDemoteStatus::status_NoAutority;
    } else if (!target || target->memberType != kSubChief) {
      // Covers both a member who is not listed, where the reply carries none, and one of another
      // role, who is sent back as he stands.
      reply.status = NimblyDemoteStatus::status_TargetIsNotSubChief;
      reply.member = CloneOf(target);
    } else {
      target->memberType = kSoldier;
      reply.member = CloneOf(target);
    }
    return Answer::Ok(reply);
  });

  server.Handle("Dimiss", [this, ownRole](const Command& cmd) {
    auto req = cmd.Decode<NimblyDimissReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyDimissResp reply;
    if (TakeRefusal(cmd.name, reply.status)) return Answer::Ok(reply);
    Member target = Find(*legion_, req->memberId);
    const std::string role = ownRole();
    if (!member_ || req->armyId != kLegionId) {
      reply.status = NimblyDimissStatus::status_NoSuchArmy;
    } else if (!target) {
      reply.status = NimblyDimissStatus::status_TargetNotInTheArmy;
    } else if (target->playerId == playerId_ || target->memberType == kChief) {
      // Tested before the player's rights, so a sub-chief who names the chief gets this status and
      // not the one for missing authority.
      reply.status = NimblyDimissStatus::status_CanNotDismissTarget;
    } else if (role != kChief && !(role == kSubChief && target->memberType == kSoldier)) {
      // A sub-chief may remove soldiers only; naming another sub-chief ends here, as does any
      // attempt by a soldier.
      reply.status = NimblyDimissStatus::status_NoAuthority;
    } else {
      // The id is passed by reference out of the member being removed. The local target still
      // shares that member, which keeps the string alive while the list drops its entry.
      Remove(*legion_, target->playerId);
    }
    return Answer::Ok(reply);
  });

  server.Handle("quitLegion", [this, ownRole](const Command& cmd) {
    auto req = cmd.Decode<NimblyQuitReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyQuitResp reply;
    if (TakeRefusal(cmd.name, reply.status)) return Answer::Ok(reply);
    if (!member_) {
      reply.status = NimblyQuitStatus::status_NotInTheArmy;
    } else if (req->armyId != kLegionId) {
      reply.status = NimblyQuitStatus::status_NoSuchArmy;
    } else if (ownRole() == kChief && legion_->members.size() > 1) {
      // A chief may leave only as the last member. With the five of the sample he is refused;
      // after handing the role to Lu Su he leaves as a soldier and four remain.
      reply.status = NimblyQuitStatus::status_ChiefCanNotQuit;
    } else {
      // From here ownRole gives an empty role whatever selfInfo still says, and "InitLegion"
      // answers with the join list.
      member_ = false;
      Remove(*legion_, playerId_);
    }
    return Answer::Ok(reply);
  });

  // The settings and the declaration: the chief and the sub-chiefs of this legion.
  auto mayEdit = [this, ownRole](int32_t armyId, int32_t& status) {
    // Writes status only when it refuses. It reads the state without locking, so the handler must
    // already hold mu_.
    const std::string role = ownRole();
    if (!member_ || armyId != kLegionId) status = LegionSetStatus::status_NoArmy;
    else if (role != kChief && role != kSubChief) status = LegionSetStatus::status_NoAuth;
    else return true;
    return false;
  };

  server.Handle("legionSet", [this, mayEdit](const Command& cmd) {
    auto req = cmd.Decode<LegionSetReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    LegionSetResp reply;
    // The order matters: a waiting refusal ends the test at once, so mayEdit cannot overwrite the
    // status the test asked for.
    if (TakeRefusal(cmd.name, reply.status) || !mayEdit(req->armyId, reply.status)) return Answer::Ok(reply);
    NimblyLegionInfo& info = *legion_->legionInfo;
    // All four settings are replaced together, so a request that means to change one has to carry
    // the others as they are.
    info.flag = req->flag;
    info.addLegionCond = req->addCond;
    info.needLevel = req->needLevel;
    info.declaration = req->declaration;
    reply.legion = plat::proto::Clone(info);
    return Answer::Ok(reply);
  });

  server.Handle("ChangeDec", [this, mayEdit](const Command& cmd) {
    auto req = cmd.Decode<NimblyChangeDecReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyChangeDecResp reply;
    if (TakeRefusal(cmd.name, reply.status) || !mayEdit(req->armyId, reply.status)) return Answer::Ok(reply);
    // Touches the declaration alone; flag, join condition and level stay as "legionSet" left them.
    legion_->legionInfo->declaration = req->decalaration;
    reply.legionInfo = plat::proto::Clone(*legion_->legionInfo);
    return Answer::Ok(reply);
  });

  // These add their handlers to the same server and, apart from the war's, work on this object's
  // state. RegisterBoss takes mu_ itself, so Register must not hold it here.
  RegisterWindow(server);
  RegisterJoin(server);
  RegisterBoss(server);
  RegisterTech(server);
  war_.Register(server);
}

}  // namespace sample
