/*
 * Serves the sample server's chat, mail, daily task, sign-in, level-up, summon and free power
 * requests from state that tests set beforehand. Mails start as a seed list, from which each
 * account gets its own mailbox on first use; claims, reads and deletions then change that mailbox,
 * and replies carry copies. Box, Find, Claim and PlayerCopy do not lock, so their callers must
 * hold mu_. Refused and ClaimPlayer lock mu_ themselves, so handlers call them before taking it.
 * The kept player, the tasks and the refusals are shared by all accounts.
 */
#include "DailyMailContent.h"

#include <string>

#include "EnvelopeSide.h"
#include "GameServer.h"
#include "records/AllRecords.h"
#include "records/Chat.h"

namespace sample {

namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

template <class T>
std::shared_ptr<T> Make() {
  return std::make_shared<T>();
}

std::shared_ptr<NimblyChatDetail> Line(const std::string& sender, const std::string& text, const std::string& time) {
  auto d = Make<NimblyChatDetail>();
  d->sender = sender;
  d->context = text;
  d->time = time;
  return d;
}

}  // namespace

// Replaces the seed with copies, so mailbox changes never reach the caller's records; null entries
// are skipped. Existing mailboxes and set outcomes are dropped too, so accounts are seeded afresh
// on next use and SetClaimOutcome has to come after this call.
void DailyMailContent::SetMails(const std::vector<std::shared_ptr<NimblyPlayerMailDetail>>& mails) {
  std::lock_guard lock(mu_);
  seed_.clear();
  for (const auto& m : mails) {
    if (!m) continue;
    auto copy = Make<NimblyPlayerMailDetail>();
    copy->CopyFrom(*m);
    seed_.push_back(copy);
  }
  boxes_.clear();
  outcomes_.clear();
}

void DailyMailContent::SetLevelUp(int32_t level) {
  std::lock_guard lock(mu_);
  levelUp_ = level;
}

// The key is the personal flag with the id, without an account, so the outcome holds for all
// accounts. It stays until SetMails clears it; a second call for the same mail replaces it.
void DailyMailContent::SetClaimOutcome(bool isPersonal, int64_t id, int32_t status) {
  std::lock_guard lock(mu_);
  outcomes_[{isPersonal, id}] = status;
}

// Keeps a copy that gold claims add to. It is one record for all accounts, so gold claimed by one
// shows in the mail replies to another.
void DailyMailContent::KeepPlayer(const NimblyPlayerInfo& player) {
  std::lock_guard lock(mu_);
  player_ = Make<NimblyPlayerInfo>();
  player_->CopyFrom(player);
}

// Builds mails that between them cover the status, attachment, id and condition cases. Ids are
// unique only together with the personal flag: id 2 is used twice, titled "mail 2p" and "mail 2s".
std::vector<std::shared_ptr<NimblyPlayerMailDetail>> DailyMailContent::SampleMailbox() {
  using M = NimblyPlayerMailDetail;
  auto mail = [](int64_t id, bool personal, int32_t type, int32_t status, std::vector<std::pair<std::string, int32_t>> items) {
    auto m = Make<M>();
    m->id = id;
    m->isPersonal = personal;
    m->mailType = type;
    m->status = status;
    m->title = "mail " + std::to_string(id) + (personal ? "p" : "s");
    m->sender = personal ? "Zhuge Liang" : "System";
    m->abs = "about mail " + std::to_string(id);
    m->content = "The text of mail " + std::to_string(id) + ".";
    // The last digit of the day comes from the id's parity: odd ids are sent on the 31st, even ids
    // on the 30th.
    m->sendTime = "2026-12-3" + std::to_string(id % 2) + " 10:00";
    for (auto& [name, count] : items) {
      auto a = Make<NimblyAttachement>();
      a->ItemId = name;
      a->ItemNum = count;
      m->attachements.push_back(a);
    }
    return m;
  };
  std::vector<std::shared_ptr<M>> box;
  box.push_back(mail(1, false, 1, M::Status_New, {}));                              // a notice
  box.push_back(mail(2, true, 2, M::Status_New, {{"money_gold", 50}}));            // gold
  box.push_back(mail(2, false, 2, M::Status_Read, {{"money_silver", 1000}}));      // the same id, system
  box.push_back(mail(3, true, 2, M::Status_Rewarded, {{"item_a", 1}}));            // claimed already
  box.push_back(mail(4, true, 2, M::Status_New, {{"item_b", 2}}));                 // answered as expired
  box.push_back(mail(5, true, 2, M::Status_New, {{"item_c", 3}}));                 // answered as failed
  auto level = mail(6, false, 2, M::Status_New, {{"item_d", 1}});
  // Claim does not look at condType or condValue; they are there for the reader of the mail.
  level->condType = M::MailCond_PlayerLevel;
  level->condValue = 1;  // met
  box.push_back(level);
  auto vip = mail(7, false, 2, M::Status_New, {{"item_e", 1}});
  vip->condType = M::MailCond_VipLevel;
  vip->condValue = 99;  // unmet
  box.push_back(vip);
  return box;
}

void DailyMailContent::UseSampleMailbox() {
  // Has to come first, because SetMails clears the outcomes that the next two calls set. The lock
  // is released between the calls.
  SetMails(SampleMailbox());
  SetClaimOutcome(true, 4, NimblyMailResult::Status_expired);
  SetClaimOutcome(true, 5, NimblyMailResult::Status_Fail);
}

// Finds the account's mailbox or fills a new one from the seed, copying each mail so that one
// account's claims leave the others untouched. Returns a reference into boxes_, valid only while
// the caller holds mu_, since SetMails clears the map.
std::vector<std::shared_ptr<NimblyPlayerMailDetail>>& DailyMailContent::Box(const std::string& account) {
  auto it = boxes_.find(account);
  if (it != boxes_.end()) return it->second;
  std::vector<std::shared_ptr<NimblyPlayerMailDetail>> box;
  for (const auto& m : seed_) {
    auto copy = Make<NimblyPlayerMailDetail>();
    copy->CopyFrom(*m);
    box.push_back(copy);
  }
  return boxes_.emplace(account, std::move(box)).first->second;
}

// Returns the stored mail itself, not a copy, so writing to it changes the mailbox. Both parts of
// the key must match: id 2 alone would fit two sample mails. Null means the account has no such
// mail.
std::shared_ptr<NimblyPlayerMailDetail> DailyMailContent::Find(const std::string& account, bool isPersonal, int64_t id) {
  for (const auto& m : Box(account))
    if (m->isPersonal == isPersonal && m->id == id) return m;
  return nullptr;
}

std::shared_ptr<NimblyPlayerMailDetail> DailyMailContent::Copy(const std::shared_ptr<NimblyPlayerMailDetail>& m) {
  auto copy = Make<NimblyPlayerMailDetail>();
  copy->CopyFrom(*m);
  return copy;
}

// Claims one mail and writes its resulting state to after, which must not be null; for an unknown
// mail it fails and leaves after as it was. Personal sample mail 2 goes to rewarded, adds 50 gold
// to the kept player and succeeds; a second claim fails and adds nothing.
int32_t DailyMailContent::Claim(const std::string& account, bool isPersonal, int64_t id,
                                std::shared_ptr<NimblyPlayerMailDetail>* after) {
  using M = NimblyPlayerMailDetail;
  auto m = Find(account, isPersonal, id);
  if (!m) return NimblyMailResult::Status_Fail;
  *after = Copy(m);
  auto outcome = outcomes_.find({isPersonal, id});
  // A set outcome wins over the mail's own status and returns before anything changes, so even a
  // set success neither marks the mail nor adds gold. The caller gets the mail as it stood.
  if (outcome != outcomes_.end()) return outcome->second;
  if (m->status == M::Status_Rewarded || m->status == M::Status_DontShow) return NimblyMailResult::Status_Fail;
  // Marked before the copy below is taken again, so the reply shows the mail as rewarded.
  m->status = M::Status_Rewarded;
  for (const auto& a : m->attachements)
    if (player_ && a && a->ItemId == "money_gold" && a->ItemNum > 0) player_->gold += a->ItemNum;
  *after = Copy(m);
  return NimblyMailResult::Status_Success;
}

// Null until KeepPlayer has been called, in which case the mail replies carry no player.
std::shared_ptr<NimblyPlayerInfo> DailyMailContent::PlayerCopy() const {
  if (!player_) return nullptr;
  auto p = Make<NimblyPlayerInfo>();
  p->CopyFrom(*player_);
  return p;
}

// Copies the tasks, as clickReward later marks them claimed in place. An empty list turns off the
// task data that goes with that reply.
void DailyMailContent::SetTasks(const std::vector<std::shared_ptr<NimblyTaskContent>>& tasks) {
  std::lock_guard lock(mu_);
  tasks_.clear();
  for (const auto& t : tasks) {
    if (!t) continue;
    auto copy = Make<NimblyTaskContent>();
    copy->CopyFrom(*t);
    tasks_.push_back(copy);
  }
}

// Keeps the caller's own record, unlike KeepPlayer, so changes made to it later show in the next
// replies. Null makes claims answer without a player.
void DailyMailContent::SetClaimPlayer(std::shared_ptr<NimblyPlayerInfo> player) {
  std::lock_guard lock(mu_);
  claimPlayer_ = std::move(player);
}

// The name must match the command string exactly, odd spelling included, as in
// "getVitalityBoxreWard". Only the handlers that ask Refused react to it.
void DailyMailContent::SetRefused(const std::string& command, bool refused) {
  std::lock_guard lock(mu_);
  if (refused)
    refused_.insert(command);
  else
    refused_.erase(command);
}

void DailyMailContent::SetTaskLevelUp(bool levelup) {
  std::lock_guard lock(mu_);
  taskLevelUp_ = levelup;
}

// Keeps the pointer; GetTotalSignReward copies from it on each request and does not use it up.
// Null brings back the default reply.
void DailyMailContent::SetNextTotal(std::shared_ptr<TotalSignReward> next) {
  std::lock_guard lock(mu_);
  nextTotal_ = std::move(next);
}

bool DailyMailContent::Refused(const std::string& command) const {
  std::lock_guard lock(mu_);
  return refused_.count(command) > 0;
}

// Takes the lock itself and returns a fresh copy, so a reply can be changed or sent without
// touching the record set by the test.
std::shared_ptr<NimblyPlayerInfo> DailyMailContent::ClaimPlayer() const {
  std::lock_guard lock(mu_);
  if (!claimPlayer_) return nullptr;
  auto copy = Make<NimblyPlayerInfo>();
  copy->CopyFrom(*claimPlayer_);
  return copy;
}

// The handlers capture this object, and some the server too, by address, so both must still exist
// whenever a command is handled. A request that does not decode is answered with 908 before any
// state changes.
void DailyMailContent::Register(GameServer& server) {
  // ---- chat ----
  server.Handle("syncChatInfo", [](const Command& cmd) {
    auto req = cmd.Decode<NimblySysChatReq>();
    if (!req) return Answer::Code(908);
    NimblyChatInfo reply;
    // the lines after the time text sent ("-1": all of them); none is new after "10:00"
    if (req->time < "10:00") reply.detailList.push_back(Line("guanyu", "sample line", "10:00"));
    reply.time = "10:00";
    return Answer::Ok(reply);
  });
  // The polled private conversation: one line from the other player on the first sync (-1).
  server.Handle("SysSingleChat", [](const Command& cmd) {
    auto req = cmd.Decode<NimblySysSingleChatReq>();
    if (!req) return Answer::Code(908);
    NimblyChatInfo reply;
    // The time is a number here, not text as in syncChatInfo, and only exactly -1 brings the line;
    // any other value gets an empty list with the same time.
    if (req->time == -1) reply.detailList.push_back(Line(req->friendId, "hello from " + req->friendId, "09:00"));
    reply.time = "09:00";
    return Answer::Ok(reply);
  });
  server.Handle("DoSingleChat", [](const Command& cmd) {
    auto req = cmd.Decode<NimblySingleChatReq>();
    if (!req) return Answer::Code(908);
    NimblyChatInfo reply;
    auto line = Line("me", req->content, "10:02");
    line->isMy = true;
    reply.detailList.push_back(line);
    reply.time = "10:02";
    reply.num_xiaolaba = kTrumpetsAfterSpeaking;
    reply.success = true;
    return Answer::Ok(reply);
  });
  server.Handle("doChat", [](const Command& cmd) {
    auto req = cmd.Decode<NimblyDoChatReq>();
    if (!req) return Answer::Code(908);
    NimblyChatInfo reply;
    auto line = Line("me", req->content, "10:01");
    line->isMy = true;
    reply.detailList.push_back(line);
    reply.time = "10:01";
    reply.num_xiaolaba = kTrumpetsAfterSpeaking;
    reply.success = true;
    return Answer::Ok(reply);
  });
  server.Handle("syncMainChatInfo", [](const Command& cmd) {
    auto req = cmd.Decode<NimblyMainChatReq>();
    if (!req) return Answer::Code(908);
    NimblyMainChatInfo reply;
    const int lines = req->requireOne ? 1 : 2;
    for (int i = 0; i < lines; ++i) {
      auto d = Make<NimblyMainChatDetail>();
      d->sender = "zhangfei";
      d->context = "line " + std::to_string(i + 1);
      d->time = "10:0" + std::to_string(i);
      reply.detailList.push_back(d);
    }
    return Answer::Ok(reply);
  });

  // ---- mail ----
  server.Handle("RefreshMail", [this, &server](const Command& cmd) {
    if (!cmd.Decode<ServerAccept>()) return Answer::Code(908);
    NimblyPlayerMailInfo reply;
    reply.dayTime = 1000;
    // Held while the mails are copied, since Box may add the mailbox and other requests may change
    // its mails. Deleted mails are listed as well, with the status Status_DontShow.
    std::lock_guard lock(mu_);
    for (const auto& m : Box(server.AccountOf(cmd.session))) reply.mails.push_back(Copy(m));
    return Answer::Ok(reply);
  });
  server.Handle("getAllMailAttachement", [this, &server](const Command& cmd) {
    auto req = cmd.Decode<NimblyAllMailReq>();
    if (!req) return Answer::Code(908);
    NimblyGetAllMailItemResp reply;
    std::lock_guard lock(mu_);
    const std::string account = server.AccountOf(cmd.session);
    for (const auto& one : req->listReq) {
      auto r = Make<NimblyMailResult>();
      // Each entry gets a result in the order asked, a null one as failed, so the client can match
      // results to its requests by position.
      r->status = one ? Claim(account, one->isPersonal, one->mailId, &r->mail) : NimblyMailResult::Status_Fail;
      reply.result.push_back(r);
    }
    // Copied after the loop, so the gold includes all claims of this request; taken earlier it
    // would miss them.
    reply.playerInfo = PlayerCopy();
    return Answer::Ok(reply);
  });
  server.Handle("clickMailAttachement", [this, &server](const Command& cmd) {
    auto req = cmd.Decode<NimblyMailReq>();
    if (!req) return Answer::Code(908);
    NimblyClickMailAttachementResp reply;
    std::lock_guard lock(mu_);
    // The claim has to run before the player is copied, or the reply would show the gold from
    // before it.
    reply.status = Claim(server.AccountOf(cmd.session), req->isPersonal, req->mailId, &reply.mail);
    reply.playerInfo = PlayerCopy();
    return Answer::Ok(reply);
  });
  // A deletion takes a mail without unclaimed attachments; the changed mails are answered.
  auto remove = [this](const std::string& account, bool isPersonal, int64_t id) -> std::shared_ptr<NimblyPlayerMailDetail> {
    using M = NimblyPlayerMailDetail;
    auto m = Find(account, isPersonal, id);
    if (!m || (m->status != M::Status_Rewarded && !m->attachements.empty())) return nullptr;
    m->status = M::Status_DontShow;
    return Copy(m);
  };
  server.Handle("deleteAllMail", [this, &server, remove](const Command& cmd) {
    auto req = cmd.Decode<NimblyAllMailReq>();
    if (!req) return Answer::Code(908);
    NimblyListPlayerMail reply;
    std::lock_guard lock(mu_);
    const std::string account = server.AccountOf(cmd.session);
    // Null entries, unknown mails and mails that may not be deleted are left out, so the list can
    // be shorter than the request and does not match it by position.
    for (const auto& one : req->listReq)
      if (one)
        if (auto m = remove(account, one->isPersonal, one->mailId)) reply.listMail.push_back(m);
    return Answer::Ok(reply);
  });
  server.Handle("deleteMail", [this, &server, remove](const Command& cmd) {
    auto req = cmd.Decode<NimblyMailReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard lock(mu_);
    auto m = remove(server.AccountOf(cmd.session), req->isPersonal, req->mailId);
    return m ? Answer::Ok(*m) : Answer::NoRecord();
  });
  // Reading moves a new mail to read and answers the mail as it stands.
  server.Handle("readMail", [this, &server](const Command& cmd) {
    auto req = cmd.Decode<NimblyMailReq>();
    if (!req) return Answer::Code(908);
    std::lock_guard lock(mu_);
    auto m = Find(server.AccountOf(cmd.session), req->isPersonal, req->mailId);
    if (!m) return Answer::NoRecord();
    // Only a new mail changes; without the check, opening a claimed mail would turn it from
    // rewarded back to read, and it could be claimed again.
    if (m->status == NimblyPlayerMailDetail::Status_New) m->status = NimblyPlayerMailDetail::Status_Read;
    return Answer::Ok(*Copy(m));
  });

  // ---- daily tasks ----
  server.Handle("clickReward", [this, &server](const Command& cmd) {
    auto req = cmd.Decode<ServerAccept>();
    if (!req) return Answer::Code(908);
    DailyTaskResp reply;
    // Refused and ClaimPlayer each take mu_, so they run before this handler locks it; moved below
    // the lock, they would block on a plain mutex.
    reply.success = !Refused("clickReward");
    reply.activityPower = 99;  // the client adds the cached task's own points instead
    reply.playerInfo = ClaimPlayer();
    for (int k = 1; k <= 4; ++k) {
      auto box = Make<NimblyDailyTaskVitalityBox>();
      box->boxId = "box_" + std::to_string(k);
      // The first two boxes always have status 1 and the last two 0, whichever task was clicked.
      box->status = k <= 2 ? 1 : 0;
      reply.dailyTaskVitalityBoxes.push_back(box);
    }
    std::lock_guard lock(mu_);
    // A refused claim never reports a level-up, even if SetTaskLevelUp asked for one.
    reply.levelup = reply.success && taskLevelUp_;
    // The task list does not go in the reply record but to the server's envelope side data under
    // the command's name. On a refusal it is still set, with the clicked task left unmarked.
    if (!tasks_.empty()) {
      EnvelopeSide::Data side;
      side.finishTask = true;
      for (const auto& t : tasks_) {
        // Marks the stored task, so it stays claimed in later replies until SetTasks replaces the
        // list. An id that matches no task changes nothing.
        if (reply.success && t->taskId == req->accStr) t->clickReward = true;
        auto copy = Make<NimblyTaskContent>();
        copy->CopyFrom(*t);
        side.taskContents.push_back(copy);
      }
      server.envelopeSide().Set("clickReward", std::move(side));
    }
    return Answer::Ok(reply);
  });
  server.Handle("getVitalityBoxreWard", [this](const Command& cmd) {
    auto req = cmd.Decode<ServerAccept>();
    if (!req) return Answer::Code(908);
    NimblyDailyTaskVitalityRewardResp reply;
    reply.success = !Refused("getVitalityBoxreWard");
    reply.playerInfo = ClaimPlayer();
    for (int k = 1; k <= 4; ++k) {
      auto box = Make<NimblyDailyTaskVitalityBox>();
      box->boxId = "box_" + std::to_string(k);
      // Only the box asked for becomes 2: "box_3" gives 0, 0, 2, 0. Nothing is remembered, so the
      // next request shows that box as 0 again. The refusal does not affect these statuses.
      box->status = box->boxId == req->accStr ? 2 : 0;
      reply.dailyTaskVitalityBoxes.push_back(box);
    }
    return Answer::Ok(reply);
  });

  // ---- sign-in ----
  server.Handle("SignToday", [this](const Command& cmd) {
    auto req = cmd.Decode<SignReq>();
    if (!req) return Answer::Code(908);
    SignResp reply;
    reply.success = !Refused("SignToday");
    reply.playerInfo = ClaimPlayer();
    reply.signStatus = 2;
    // The month's total simply repeats the day sent, so signing on day 7 reports 7 sign-ins and a
    // current day of 7 out of 25.
    reply.monthSignTotal = req->day;
    reply.totalSignReward = Make<TotalSignReward>();
    reply.totalSignReward->currentDay = req->day;
    reply.totalSignReward->needDay = 25;
    return Answer::Ok(reply);
  });
  server.Handle("GetTotalSignReward", [this](const Command& cmd) {
    if (!cmd.Decode<ServerAccept>()) return Answer::Code(908);
    GetTotalSignRewardResp reply;
    reply.success = !Refused("GetTotalSignReward");
    reply.playerInfo = ClaimPlayer();
    reply.totalSignReward = Make<TotalSignReward>();
    reply.totalSignReward->status = 2;
    std::lock_guard lock(mu_);
    // A reward set by the test replaces the whole default record, so the status 2 above is lost
    // and the test's own status is sent.
    if (nextTotal_) {
      auto next = Make<TotalSignReward>();
      next->CopyFrom(*nextTotal_);
      reply.totalSignReward = next;
    }
    return Answer::Ok(reply);
  });

  // ---- level-up, summon, free power ----
  server.Handle("getPlayerLevelUp", [this](const Command& cmd) {
    if (!cmd.Decode<ServerAccept>()) return Answer::Code(908);
    NimblyPlayerLevelupInfoExt reply;
    reply.levelupInfo = Make<NimblyPlayerLevelUpInfo>();
    {
      std::lock_guard lock(mu_);
      reply.levelupInfo->level = levelUp_;
    }
    reply.levelupInfo->yuanbaoReward = 50;
    reply.playerInfo = Make<NimblyPlayerInfo>();
    // Taken from the reply, not from levelUp_ again, so both records show the same level even if a
    // test changes it meanwhile.
    reply.playerInfo->Level = reply.levelupInfo->level;
    return Answer::Ok(reply);
  });
  server.Handle("SummonWuJiang", [](const Command& cmd) {
    auto req = cmd.Decode<NimblySummonReq>();
    if (!req) return Answer::Code(908);
    NimblySummonResp reply;
    reply.success = true;
    reply.wuJiangBase = Make<WuJiangBase>();
    // Echoes the name asked for without checking it against any list, so a summon of any name
    // succeeds with a general at level 1.
    reply.wuJiangBase->name = req->name;
    reply.wuJiangBase->isWuJiang = true;
    reply.wuJiangBase->level = 1;
    return Answer::Ok(reply);
  });
  server.Handle("GetFreePower", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyGetFreePowerReq>();
    if (!req) return Answer::Code(908);
    NimblyGetFreePowerResp reply;
    // A visit earns 10; the melon game adds one a tap. A refused claim grants nothing.
    reply.success = !Refused("GetFreePower");
    // Depends on success being set just before. A visit without taps gives 10 and one with 25 taps
    // gives 35; a refusal gives 0 and no player.
    reply.addPower = reply.success ? 10 + req->clickCount : 0;
    reply.playerInfo = reply.success ? ClaimPlayer() : nullptr;
    reply.freePowerResp = Make<NimblyFreePowerResp>();
    reply.freePowerResp->id = req->id;
    reply.freePowerResp->timesup = false;
    return Answer::Ok(reply);
  });
}

}  // namespace sample
