// The sample legion's commands of the legion window: the log, the applications and their answers,
// the red packets, a member's summary and the duel, and the feature entries (LegionContent.h).
#include <algorithm>
#include <utility>

#include "GameServer.h"
#include "LegionContent.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Legion.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"

namespace sample {

namespace {

using Member = std::shared_ptr<NimblyLegionMember>;

// The shares of every sample packet, the gold of the whole packet and the pickers before the
// player.
constexpr int32_t kPacketShares = 5;
// Each sample packet holds the same 200 gold, which pickPacket reports as totalGold whoever owns
// the packet.
constexpr int32_t kPacketGold = 200;
// An even fifth of the packet, 200 / 5. The two pickers before the player took 60 and 25, so with
// these 40 the log adds up to 125 and 75 gold are left for the last two shares.
constexpr int32_t kShare = 40;

// Hands out the legion's own record and not a copy, so a change through the result changes the
// legion. Null entries are skipped and an unknown id gives null. The handlers call it with mu_
// held.
Member FindIn(NimblyInitLegionInfo& legion, const std::string& id) {
  for (auto& m : legion.members)
    if (m && m->playerId == id) return m;
  return nullptr;
}

std::shared_ptr<NimblyPlayerWuJiangInfo> General(const std::string& name, int32_t level, int32_t fight) {
  auto g = std::make_shared<NimblyPlayerWuJiangInfo>();
  g->wuJiangName = name;
  g->star = 3;
  g->level = level;
  g->breakLevel = 1;
  g->fight = fight;
  return g;
}

std::shared_ptr<NimblyLegionPacketLog> Picker(const std::string& id, const std::string& name, int32_t gold) {
  auto log = std::make_shared<NimblyLegionPacketLog>();
  log->playerId = id;
  log->nickName = name;
  log->gold = gold;
  return log;
}

}  // namespace

// The names form a set, so asking twice before the command arrives still drops the member from one
// reply only.
void LegionContent::DropMemberNext(const std::string& command) {
  std::lock_guard<std::mutex> lock(mu_);
  drops_.insert(command);
}

// Until a level is set, or after null is passed, "LegionBattle" and "FriendBattle" answer code
// 915.
void LegionContent::SetDuelLevel(std::shared_ptr<const LevelInfo> level) {
  std::lock_guard<std::mutex> lock(mu_);
  duel_ = std::move(level);
}

// Erasing both tests and uses up the mark: erase returns 1 the first time and 0 after that. It
// takes no lock itself, because its callers already hold mu_ and a std::mutex cannot be locked
// twice by one thread.
bool LegionContent::TakeDrop(const std::string& command) { return drops_.erase(command) > 0; }

void LegionContent::RegisterWindow(GameServer& server) {
  using Answer = GameServer::Answer;
  using Command = GameServer::Command;

  server.Handle("CheckLegionLog", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyLegionLogReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyLegionLogResp reply;
    int32_t ignored = 0;
    // This reply has no status, only success, so the refusal's number is thrown away. TakeRefusal
    // stands first in the chain so that a waiting refusal is used up even when the player is in no
    // legion.
    reply.success = !TakeRefusal(cmd.name, ignored) && member_ && req->armyId == kLegionId;
    if (reply.success)
      for (const auto& line : log_) reply.logs.push_back(plat::proto::Clone(*line));
    return Answer::Ok(reply);
  });

  server.Handle("CheckLegionApply", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyLegionApplyReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyLegionApplyResp reply;
    // A refusal goes before the membership check and writes its number straight into the reply,
    // which then carries no records.
    if (TakeRefusal(cmd.name, reply.status)) return Answer::Ok(reply);
    if (!member_ || req->armyId != kLegionId) {
      reply.status = NimblyApplyStatus::NoAuthority;
      return Answer::Ok(reply);
    }
    for (const auto& a : applications_) reply.records.push_back(plat::proto::Clone(*a));
    return Answer::Ok(reply);
  });

  server.Handle("ApprovalApply", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyApprovalApplyReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyApprovalApplyResp reply;
    // Taken before any check, so this request uses up the mark even when it ends in a refusal or
    // finds no applicant.
    const bool drop = TakeDrop(cmd.name);
    auto it = std::find_if(applications_.begin(), applications_.end(),
                           [&](const auto& a) { return a && a->playerId == req->playerId; });
    // A copy of the shared pointer, because the erase further down invalidates the iterator while
    // the applicant's data is still needed for the new member.
    std::shared_ptr<NimblyApplyRecord> apply = it == applications_.end() ? nullptr : *it;
    if (TakeRefusal(cmd.name, reply.status)) {
      // A refusal of the test's choice; an applicant it names comes back as a member unless dropped.
      if (apply && !drop) {
        // Built for the reply alone: the legion's member list and the application stay as they
        // were.
        reply.member = std::make_shared<NimblyLegionMember>();
        reply.member->playerId = apply->playerId;
        reply.member->nickName = apply->nickName;
        reply.member->level = apply->level;
        reply.member->memberType = NimblyMemberType::DUTY_SOLDIER;
        reply.member->headTexture = apply->headTexture;
      }
      return Answer::Ok(reply);
    }
    if (!member_ || req->armyId != kLegionId) {
      reply.status = NimblyApplyStatus::NoSuchArmy;
      return Answer::Ok(reply);
    }
    if (!apply) {
      reply.status = NimblyApplyStatus::ApplyCanceled;
      return Answer::Ok(reply);
    }
    // The application goes before the answer is looked at, so a denied applicant leaves the list
    // just like an accepted one, and a second answer for him gets ApplyCanceled.
    applications_.erase(it);
    // Worked out after the erase: with one application waiting, answering it turns the flag off.
    legion_->legionInfo->hasApply = !applications_.empty();
    if (!req->accept) {
      reply.status = NimblyApplyStatus::Deny;
      return Answer::Ok(reply);
    }
    auto joined = std::make_shared<NimblyLegionMember>();
    joined->playerId = apply->playerId;
    joined->nickName = apply->nickName;
    joined->level = apply->level;
    joined->memberType = NimblyMemberType::DUTY_SOLDIER;
    joined->loginTime = "12-24 21:00";
    joined->headTexture = apply->headTexture;
    legion_->members.push_back(joined);
    // Counted from the list after the push, so the number cannot drift from the members: nine
    // members and one accepted applicant give 10.
    legion_->legionInfo->member = static_cast<int32_t>(legion_->members.size());
    // The applicant has joined the legion either way; a drop only leaves him out of the reply.
    if (!drop) reply.member = plat::proto::Clone(*joined);
    return Answer::Ok(reply);
  });

  server.Handle("pickPacket", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyLegionPacketReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyLegionPacketResp reply;
    Member owner = FindIn(*legion_, req->memberId);
    const bool drop = TakeDrop(cmd.name);
    // Captures by reference and clones the owner when it is called, so status and gold must be set
    // before the call, and after a successful pick the owner is shown without the picked packet.
    auto withOwner = [&] {
      if (owner && !drop) reply.member = plat::proto::Clone(*owner);
      return Answer::Ok(reply);
    };
    if (TakeRefusal(cmd.name, reply.status)) return withOwner();
    if (!member_ || req->armyId != kLegionId) {
      reply.status = NimblyLegionPacketStatus::Status_NotInArmy;
      return withOwner();
    }
    // Without an owner there is no list to search and the iterator stays empty. It may not be
    // compared with anything then, which is why the next test asks for the owner first.
    auto packet = owner ? std::find_if(owner->packets.begin(), owner->packets.end(),
                                       [&](const auto& p) { return p && p->id == req->packetId; })
                        : std::vector<std::shared_ptr<NimblyPacket>>::iterator();
    if (!owner || packet == owner->packets.end()) {
      reply.status = NimblyLegionPacketStatus::Status_PacketIsEmpty;
      return withOwner();
    }
    // The player takes the third share; the packet is no longer offered to him.
    owner->packets.erase(packet);
    // Added before the player is cloned into the reply, so playerInfo already shows the 40 gold.
    // Asking for the same packet again finds it erased and gets Status_PacketIsEmpty.
    player_->gold += kShare;
    reply.gold = kShare;
    reply.pickedCount = 3;
    reply.allCount = kPacketShares;
    reply.totalGold = kPacketGold;
    // Three entries to match pickedCount, the player's own last.
    reply.logs = {Picker(kSubChiefId, "Lu Su", 60), Picker(kSoldierId, "Ling Tong", 25),
                  Picker(playerId_, player_->nickName, kShare)};
    reply.playerInfo = plat::proto::Clone(*player_);
    return withOwner();
  });

  server.Handle("FriendDetail", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblySingleReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    Member m = FindIn(*legion_, req->playerId);
    // An unknown id is no error: it gets a made-up level 30 player named after the id, with two
    // generals and no legion name.
    if (!m) {
      // another player of the zone (the chat and friend windows ask for any sender)
      NimblyPlayerBaseInfo other;
      other.playerID = req->playerId;
      other.playerName = "Player " + req->playerId;
      other.headTexture = "jiangling_guanyu";
      other.level = 30;
      other.wuJiangs = {General("guanyu", 30, 9000), General("zhangfei", 30, 8000)};
      return Answer::Ok(other);
    }
    NimblyPlayerBaseInfo reply;
    reply.playerID = m->playerId;
    reply.playerName = m->nickName;
    reply.headTexture = m->headTexture;
    reply.level = m->level;
    reply.armyName = legion_->legionInfo->name;
    reply.bossID = "boss_qinglong";
    reply.wuJiangs = {General("guanyu", m->level, 9000), General("zhangfei", m->level, 8000),
                      General("liubei", m->level, 7000)};
    return Answer::Ok(reply);
  });

  server.Handle("LegionBattle", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyLegionBattleReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    // Checked before the refusal is taken, so without a duel level a waiting refusal stays for a
    // later call.
    if (!duel_) return Answer::Code(915);
    NimblyLegionBattleResp reply;
    NimblySelfInfo& self = *legion_->selfInfo;
    if (TakeRefusal(cmd.name, reply.status)) return Answer::Ok(reply);
    // The player's own id is in the member list too, so it has to be ruled out separately.
    if (!member_ || !FindIn(*legion_, req->oppId) || req->oppId == playerId_) {
      reply.status = NimblyLegionBattleStatus::status_NotInArmy;
    } else if (self.todayBattleCount >= self.maxBattleCount) {
      reply.status = NimblyLegionBattleStatus::status_NoCount;
    } else {
      // Raised before the clone, so the reply counts this battle: at 2 of 3 the reply shows 3, and
      // the next request gets status_NoCount.
      ++self.todayBattleCount;
      reply.selfInfo = plat::proto::Clone(self);
      reply.playerInfo = plat::proto::Clone(*player_);
      reply.levelInfo = plat::proto::Clone(*duel_);
    }
    return Answer::Ok(reply);
  });

  // Answers with the bare level and checks neither membership nor the day's count; a refusal set
  // for this command is not looked at either.
  server.Handle("FriendBattle", [this](const Command& cmd) {
    if (!cmd.Decode<NimblySingleReq>()) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    if (!duel_) return Answer::Code(915);
    return Answer::Ok(*duel_);
  });
}

}  // namespace sample
