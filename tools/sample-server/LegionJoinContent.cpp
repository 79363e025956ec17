// The sample legion's commands of a player joining or founding a legion, of the donation and of
// the legion mail (LegionContent.h).
#include <algorithm>
#include <utility>

#include "GameServer.h"
#include "LegionContent.h"
#include "platform/proto/Record.h"
#include "records/Legion.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"

namespace sample {

namespace {

// The join condition, level and declaration of each listed legion by id.
struct JoinRule {
  int32_t id;
  int32_t cond;
  // The level is only reported, in the detail and in the addLegion reply; the handlers below
  // decide by cond.
  int32_t needLevel;
  const char* declaration;
};
// A legion counts as listed when it has a row here and an entry of the same id in
// joinList_->legions. With either one missing DetailOf returns null and addLegion answers
// status_noLegion, so a new legion needs both.
constexpr JoinRule kRules[] = {
    {11, NimblyAddLegionCond::cond_any, 10, "Anyone may ride with us"},
    {12, NimblyAddLegionCond::cond_verification, 20, "We answer every letter"},
    {13, NimblyAddLegionCond::cond_nobody, 30, ""},
};

// The pointer leads into the constant table, so it stays valid without a lock; an unknown id gives
// null.
const JoinRule* RuleOf(int32_t id) {
  for (const JoinRule& r : kRules)
    if (r.id == id) return &r;
  return nullptr;
}

}  // namespace

// Takes no lock itself: both handlers that call it already hold mu_, a plain std::mutex that would
// deadlock if locked again.
std::shared_ptr<NimblyLegionDetail> LegionContent::DetailOf(int32_t id) const {
  const JoinRule* rule = RuleOf(id);
  if (!rule) return nullptr;
  for (const auto& l : joinList_->legions)
    if (l && l->id == id) {
      auto d = std::make_shared<NimblyLegionDetail>();
      // The reply gets a copy of the listed legion, so filling in the detail leaves the list as it
      // is.
      d->legion = plat::proto::Clone(*l);
      d->needLevel = rule->needLevel;
      d->cond = rule->cond;
      d->flag = "ui_skill_sunjian0";
      d->declaration = rule->declaration;
      return d;
    }
  return nullptr;
}

void LegionContent::RegisterJoin(GameServer& server) {
  using Answer = GameServer::Answer;
  using Command = GameServer::Command;

  // The applied ids and the legion the player belongs to, as the join replies carry them.
  auto joinInfo = [this] {
    // legionId is set on the copy, while the shared record keeps its own value. Call this with mu_
    // held, and after any change the reply should show.
    auto info = plat::proto::Clone(*joinList_->legionInfo);
    info->legionId = member_ ? kLegionId : 0;
    return info;
  };

  server.Handle("legionDetail", [this, joinInfo](const Command& cmd) {
    auto req = cmd.Decode<NimblyLegionDetailReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyLegionDetailResp reply;
    reply.info = joinInfo();
    // The detail stays unset when TakeDrop returns true, and is null for an unlisted id; info is
    // sent in each case.
    if (!TakeDrop(cmd.name)) reply.detail = DetailOf(req->legionId);
    return Answer::Ok(reply);
  });

  server.Handle("addLegion", [this, joinInfo](const Command& cmd) {
    auto req = cmd.Decode<LegionAddReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyLegionAddResp reply;
    NimblyAddLegionInfo& applied = *joinList_->legionInfo;
    const JoinRule* rule = RuleOf(req->legionId);
    auto& ids = applied.appliedIds;
    // The first branch that fits wins. With no refusal set and no membership, id 11 joins at once,
    // id 12 is put on the waiting list, id 13 gets status_Nobody and id 99 gets status_noLegion.
    if (TakeRefusal(cmd.name, reply.status)) {
      // A refusal is taken before the id is checked, so the rule may be null here.
      if (rule) reply.level = rule->needLevel;
    } else if (member_) {
      reply.status = NimblyAddLegionStatus::status_isMember;
    } else if (!rule || !DetailOf(req->legionId)) {
      reply.status = NimblyAddLegionStatus::status_noLegion;
    } else if (rule->cond == NimblyAddLegionCond::cond_nobody) {
      reply.status = NimblyAddLegionStatus::status_Nobody;
    } else if (rule->cond == NimblyAddLegionCond::cond_any) {
      // Joined at once: the next "InitLegion" answers with the sample legion.
      member_ = true;
      // Joining drops the applications still waiting; ids refers to the live list, so joinInfo()
      // below already copies it empty.
      ids.clear();
      reply.status = NimblyAddLegionStatus::status_success;
    } else if (static_cast<int32_t>(ids.size()) >= applied.maxApplyCount) {
      // The limit is tested before the duplicate search: with maxApplyCount ids waiting, even a
      // repeated id gets this status.
      reply.status = NimblyAddLegionStatus::status_maxApplied;
    } else {
      // Applying again for the same legion keeps a single entry and still answers
      // status_WaitApproval.
      if (std::find(ids.begin(), ids.end(), req->legionId) == ids.end()) ids.push_back(req->legionId);
      reply.status = NimblyAddLegionStatus::status_WaitApproval;
      reply.level = rule->needLevel;
    }
    reply.info = joinInfo();
    return Answer::Ok(reply);
  });

  server.Handle("cancelAddLegion", [this, joinInfo](const Command& cmd) {
    auto req = cmd.Decode<LegionAddReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    auto& ids = joinList_->legionInfo->appliedIds;
    // An id that was never applied for removes nothing, and the reply then simply shows the
    // unchanged list.
    ids.erase(std::remove(ids.begin(), ids.end(), req->legionId), ids.end());
    return Answer::Ok(*joinInfo());
  });

  server.Handle("CreateLegion", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyCreateLegionReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyCreateLegionResp reply;
    // A name is taken when the sample legion or a listed one bears it; the comparison is exact, so
    // case matters.
    const bool taken = req->name == legion_->legionInfo->name ||
                       std::any_of(joinList_->legions.begin(), joinList_->legions.end(),
                                   [&](const auto& l) { return l && l->name == req->name; });
    if (TakeRefusal(cmd.name, reply.status)) return Answer::Ok(reply);
    // Membership outranks the name: a member who asks for a taken name is told status_IsMember.
    if (member_) reply.status = NimblyCreateLegionStatus::status_IsMember;
    else if (taken) reply.status = NimblyCreateLegionStatus::status_sameName;
    // Neither test writes success, so founding goes on only when reply.status still holds
    // status_success from its construction.
    if (reply.status != NimblyCreateLegionStatus::status_success) return Answer::Ok(reply);
    // The player founds the sample legion anew under his name, flag and declaration.
    member_ = true;
    // The shared record is changed in place; level, members and the other fields carry over from
    // the sample legion.
    NimblyLegionInfo& info = *legion_->legionInfo;
    info.name = req->name;
    info.flag = req->flag;
    info.declaration = req->decalaration;
    // The cost is taken before player_ is cloned, so the reply carries the new balance.
    player_->gold -= joinList_->legionInfo->createMoney;
    reply.playerInfo = plat::proto::Clone(*player_);
    reply.legionId = kLegionId;
    return Answer::Ok(reply);
  });

  server.Handle("donate", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyDonateReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblyDonateResp reply;
    NimblyLegionInfo& info = *legion_->legionInfo;
    NimblySelfInfo& self = *legion_->selfInfo;
    const bool refused = TakeRefusal(cmd.name, reply.status);
    if (!refused) {
      const int32_t type = req->donateType;
      // Type 0 and 1 are priced in silver, and any other value reads the third, gold price. That
      // includes bad types, so the range check below has to come before the charge.
      const int32_t price = type == 0 ? info.donate1SilverCount : type == 1 ? info.donate2SilverCount : info.donate3GoldCount;
      // Not being a member, naming another army and disabled donation share one status. A player
      // who has already donated gets status_Donated even for a bad type, because that test comes
      // first.
      if (!member_ || req->armyId != kLegionId || !self.enableDonate) reply.status = NimblyDonateStatus::status_NotInArmy;
      else if (self.hasDonate) reply.status = NimblyDonateStatus::status_Donated;
      else if (type < 0 || type > NimblyDonateType::type_senior) reply.status = kDonateBadType;
      else {
        const int32_t val = type == 0 ? info.donate1Val : type == 1 ? info.donate2Val : info.donate3Val;
        const int32_t exp = type == 0 ? info.donate1Exp : type == 1 ? info.donate2Exp : info.donate3Exp;
        if (type == NimblyDonateType::type_senior) player_->gold -= price;
        else player_->silver -= price;
        self.hasDonate = true;
        self.todayDonate += val;
        info.currentExp += exp;
        // The donation is kept twice, in selfInfo and in the player's row of the member list, and
        // both must grow by the same val to agree.
        for (auto& m : legion_->members)
          if (m && m->playerId == playerId_) {
            m->todayDonate += val;
            m->weekDonate += val;
            reply.member = plat::proto::Clone(*m);
          }
        reply.playerInfo = plat::proto::Clone(*player_);
      }
    }
    // A drop only thins out the reply: a donation made above stays in force, and playerInfo is
    // still sent.
    if (!TakeDrop(cmd.name)) {
      reply.legionInfo = plat::proto::Clone(info);
      reply.selfInfo = plat::proto::Clone(self);
      // After a refusal no member was copied yet, so the player's unchanged row is looked up here.
      if (!reply.member)
        for (auto& m : legion_->members)
          if (m && m->playerId == playerId_) reply.member = plat::proto::Clone(*m);
    } else {
      reply.member = nullptr;
    }
    return Answer::Ok(reply);
  });

  server.Handle("SendLegionMail", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblySendMailReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard<std::mutex> lock(mu_);
    NimblySendMailResp reply;
    NimblyLegionInfo& info = *legion_->legionInfo;
    const std::string role = member_ ? legion_->selfInfo->memberType : std::string();
    // The branch is empty because TakeRefusal has already written the status; no mail is stored
    // and hasSendMail keeps its value.
    if (TakeRefusal(cmd.name, reply.status)) {
    } else if (!member_ || req->armyId != kLegionId) {
      reply.status = NimblySendMailStatus::status_NoArmy;
    } else if (role != NimblyMemberType::DUTY_CHIEF && role != NimblyMemberType::DUTY_SUBCHIEF) {
      reply.status = NimblySendMailStatus::status_NoAuth;
    } else if (info.hasSendMail) {
      reply.status = NimblySendMailStatus::status_hasSend;
    } else {
      // From here on the flag turns further mails away with status_hasSend, so one mail is stored
      // until something resets it.
      info.hasSendMail = true;
      mails_.push_back(plat::proto::Clone(*req));
    }
    reply.hasSendMail = info.hasSendMail;
    return Answer::Ok(reply);
  });
}

// The vector is copied under the lock, but its pointers still lead to the stored requests, so
// callers should treat those as read-only.
std::vector<std::shared_ptr<NimblySendMailReq>> LegionContent::Mails() const {
  std::lock_guard<std::mutex> lock(mu_);
  return mails_;
}

}  // namespace sample
