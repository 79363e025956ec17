#include "DailyMailContent.h"

#include <string>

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

void DailyMailContent::SetMails(const std::vector<std::shared_ptr<NimblyPlayerMailDetail>>& mails) {
  std::lock_guard lock(mu_);
  mails_.clear();
  for (const auto& m : mails) {
    if (!m) continue;
    auto copy = Make<NimblyPlayerMailDetail>();
    copy->CopyFrom(*m);
    mails_.push_back(copy);
  }
}

void DailyMailContent::SetLevelUp(int32_t level) {
  std::lock_guard lock(mu_);
  levelUp_ = level;
}

std::shared_ptr<NimblyPlayerMailDetail> DailyMailContent::Mark(bool isPersonal, int64_t id, int32_t status) {
  std::lock_guard lock(mu_);
  for (const auto& m : mails_) {
    if (m->isPersonal != isPersonal || m->id != id) continue;
    m->status = status;
    auto copy = Make<NimblyPlayerMailDetail>();
    copy->CopyFrom(*m);
    return copy;
  }
  return nullptr;
}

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
  server.Handle("RefreshMail", [this](const Command& cmd) {
    if (!cmd.Decode<ServerAccept>()) return Answer::Code(908);
    NimblyPlayerMailInfo reply;
    reply.dayTime = 1000;
    std::lock_guard lock(mu_);
    for (const auto& m : mails_) {
      auto copy = Make<NimblyPlayerMailDetail>();
      copy->CopyFrom(*m);
      reply.mails.push_back(copy);
    }
    return Answer::Ok(reply);
  });
  server.Handle("getAllMailAttachement", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyAllMailReq>();
    if (!req) return Answer::Code(908);
    NimblyGetAllMailItemResp reply;
    for (const auto& one : req->listReq) {
      auto r = Make<NimblyMailResult>();
      if (one) r->mail = Mark(one->isPersonal, one->mailId, NimblyPlayerMailDetail::Status_Rewarded);
      r->status = r->mail ? NimblyMailResult::Status_Success : NimblyMailResult::Status_Fail;
      reply.result.push_back(r);
    }
    return Answer::Ok(reply);
  });
  server.Handle("clickMailAttachement", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyMailReq>();
    if (!req) return Answer::Code(908);
    NimblyClickMailAttachementResp reply;
    reply.mail = Mark(req->isPersonal, req->mailId, NimblyPlayerMailDetail::Status_Rewarded);
    reply.status =
        reply.mail ? NimblyClickMailAttachementResp::Status_Success : NimblyClickMailAttachementResp::Status_Fail;
    return Answer::Ok(reply);
  });
  server.Handle("deleteAllMail", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyAllMailReq>();
    if (!req) return Answer::Code(908);
    NimblyListPlayerMail reply;
    for (const auto& one : req->listReq)
      if (one)
        if (auto m = Mark(one->isPersonal, one->mailId, NimblyPlayerMailDetail::Status_DontShow))
          reply.listMail.push_back(m);
    return Answer::Ok(reply);
  });
  server.Handle("deleteMail", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyMailReq>();
    if (!req) return Answer::Code(908);
    auto m = Mark(req->isPersonal, req->mailId, NimblyPlayerMailDetail::Status_DontShow);
    return m ? Answer::Ok(*m) : Answer::NoRecord();
  });
  server.Handle("readMail", [this](const Command& cmd) {
    auto req = cmd.Decode<NimblyMailReq>();
    if (!req) return Answer::Code(908);
    auto m = Mark(req->isPersonal, req->mailId, NimblyPlayerMailDetail::Status_Read);
    return m ? Answer::Ok(*m) : Answer::NoRecord();
  });

  // ---- daily tasks ----
  server.Handle("clickReward", [](const Command& cmd) {
    auto req = cmd.Decode<ServerAccept>();
    if (!req) return Answer::Code(908);
    DailyTaskResp reply;
    reply.success = true;
    reply.activityPower = 99;  // the client adds the cached task's own points instead
    for (int k = 1; k <= 4; ++k) {
      auto box = Make<NimblyDailyTaskVitalityBox>();
      box->boxId = "box_" + std::to_string(k);
      box->status = k <= 2 ? 1 : 0;
      reply.dailyTaskVitalityBoxes.push_back(box);
    }
    return Answer::Ok(reply);
  });
  server.Handle("getVitalityBoxreWard", [](const Command& cmd) {
    auto req = cmd.Decode<ServerAccept>();
    if (!req) return Answer::Code(908);
    NimblyDailyTaskVitalityRewardResp reply;
    for (int k = 1; k <= 4; ++k) {
      auto box = Make<NimblyDailyTaskVitalityBox>();
      box->boxId = "box_" + std::to_string(k);
      box->status = box->boxId == req->accStr ? 2 : 0;
      reply.dailyTaskVitalityBoxes.push_back(box);
    }
    return Answer::Ok(reply);
  });

  // ---- sign-in ----
  server.Handle("SignToday", [](const Command& cmd) {
    auto req = cmd.Decode<SignReq>();
    if (!req) return Answer::Code(908);
    SignResp reply;
    reply.success = true;
    reply.signStatus = 2;
    reply.monthSignTotal = req->day;
    reply.totalSignReward = Make<TotalSignReward>();
    reply.totalSignReward->currentDay = req->day;
    reply.totalSignReward->needDay = 25;
    return Answer::Ok(reply);
  });
  server.Handle("GetTotalSignReward", [](const Command& cmd) {
    if (!cmd.Decode<ServerAccept>()) return Answer::Code(908);
    GetTotalSignRewardResp reply;
    reply.success = true;
    reply.totalSignReward = Make<TotalSignReward>();
    reply.totalSignReward->status = 2;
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
    reply.playerInfo->Level = reply.levelupInfo->level;
    return Answer::Ok(reply);
  });
  server.Handle("SummonWuJiang", [](const Command& cmd) {
    auto req = cmd.Decode<NimblySummonReq>();
    if (!req) return Answer::Code(908);
    NimblySummonResp reply;
    reply.success = true;
    reply.wuJiangBase = Make<WuJiangBase>();
    reply.wuJiangBase->name = req->name;
    reply.wuJiangBase->isWuJiang = true;
    reply.wuJiangBase->level = 1;
    return Answer::Ok(reply);
  });
  server.Handle("GetFreePower", [](const Command& cmd) {
    auto req = cmd.Decode<NimblyGetFreePowerReq>();
    if (!req) return Answer::Code(908);
    NimblyGetFreePowerResp reply;
    reply.success = true;
    reply.addPower = 10 + req->clickCount;
    reply.freePowerResp = Make<NimblyFreePowerResp>();
    reply.freePowerResp->id = req->id;
    reply.freePowerResp->timesup = false;
    return Answer::Ok(reply);
  });
}

}  // namespace sample
