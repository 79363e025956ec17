// Twins of the endless-attack, card, VIP, first-payment, pay-gift, chat, notice and mail operations
// (HttpAdapterTwinsDaily.cpp holds the daily tasks and the stage modes).
#include "net/NimblySysNotice.h"
#include "records/CampaignRequests.h"
#include "records/CardRequests.h"
#include "records/Challenge.h"
#include "records/ChallengeRequests.h"
#include "records/ChatMail.h"
#include "records/DailyRewards.h"
#include "records/MailTasks.h"
#include "records/MainSync.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "script/HttpAdapterTwins.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;
using W = NimblyHttpWrapper;

namespace {

using AttackFormation = FormationResp<AlwaysAttackWuJiangEx>;

// The success callback gets either an empty Value or the reply wrapped in a ScriptFormationResp
// box, the type whose fields RegisterChallengeMailTwins binds below. Errors go to onError
// unwrapped.
void AlwaysAttackFormation(W& w, std::function<void(plat::Value)> onFinished, W::OnError onError) {
  w.NimblyAlwaysAttackFormation(
      [onFinished = std::move(onFinished)](std::shared_ptr<AttackFormation> r) {
        // A null reply ends here with an empty Value, so no box is built around a null resp and
        // the bound getters can dereference resp without a check of their own.
        if (!r) return onFinished(plat::Value());
        auto box = std::make_shared<twin::ScriptFormationResp<AlwaysAttackWuJiangEx>>();
        // The box takes over this reference to the reply, so the record lives at least as long as
        // the box the script holds.
        box->resp = std::move(r);
        onFinished(plat::Value(std::move(box)));
      },
      std::move(onError));
}

// Packs the loose script arguments into one request record, so a script passes plain values
// instead of building a NimblySysChatReq. The reply goes to onFinished as it comes, with no boxing
// and no null check on the way.
void SyncChatInfo(W& w, std::string time, int32_t chatType, std::function<void(std::shared_ptr<NimblyChatInfo>)> onFinished,
                  W::OnError onError) {
  auto req = std::make_shared<NimblySysChatReq>();
  req->time = std::move(time);
  req->chatType = chatType;
  w.NimblysyncChatInfo(req, std::move(onFinished), std::move(onError));
}

// Works like SyncChatInfo with the message text added. time and content are neighbouring strings,
// so swapping them would still compile and send the text as the time.
void DoChat(W& w, std::string time, std::string content, int32_t chatType,
            std::function<void(std::shared_ptr<NimblyChatInfo>)> onFinished, W::OnError onError) {
  auto req = std::make_shared<NimblyDoChatReq>();
  req->time = std::move(time);
  req->content = std::move(content);
  req->chatType = chatType;
  w.NimblydoChat(req, std::move(onFinished), std::move(onError));
}

// One mail request per position; the two arrays pair up one to one.
std::shared_ptr<NimblyAllMailReq> MailReq(const std::vector<bool>& isPersonals, const std::vector<int64_t>& mailIds) {
  // This check has to run before the loop: the loop counts by isPersonals alone and uses the same
  // index on mailIds, so a shorter mailIds would be read past its end.
  twin::CheckPaired(isPersonals, mailIds, "isPersonals", "mailIds");
  auto req = std::make_shared<NimblyAllMailReq>();
  // With isPersonals {true, false} and mailIds {11, 12}, listReq becomes (true, 11), (false, 12),
  // in that order. Two empty arrays give a request with an empty listReq.
  for (size_t i = 0; i < isPersonals.size(); ++i) {
    auto m = std::make_shared<NimblyMailReq>();
    m->isPersonal = isPersonals[i];
    m->mailId = mailIds[i];
    req->listReq.push_back(std::move(m));
  }
  return req;
}

void GetAllMailItem(W& w, std::vector<bool> isPersonals, std::vector<int64_t> mailIds,
                    std::function<void(std::vector<std::shared_ptr<NimblyMailResult>>)> onFinished, W::OnError onError) {
  // MailReq runs before the operation is entered, so if it throws on the two arrays, no request is
  // started and neither callback is called from here.
  w.NimblygetAllMailItem(MailReq(isPersonals, mailIds), std::move(onFinished), std::move(onError));
}

// A reply without its list reaches the script as nil.
void DeleteAllMail(W& w, std::vector<bool> isPersonals, std::vector<int64_t> mailIds,
                   std::function<void(plat::Value)> onFinished, W::OnError onError) {
  w.NimblydeleteAllMail(
      MailReq(isPersonals, mailIds),
      [onFinished = std::move(onFinished)](std::optional<std::vector<std::shared_ptr<NimblyPlayerMailDetail>>> mails) {
        // Only a missing list becomes the empty Value. A list that is present but has no entries
        // still goes through ToObject.
        onFinished(mails ? twin::ToObject(*mails) : plat::Value());
      },
      std::move(onError));
}

// The operation takes its argument as a ServerAccept record, so the string is wrapped with accStr
// as the one field set here.
void SyncSysInfo(W& w, std::string msg, std::function<void(std::shared_ptr<NimblySysNotice>)> onFinished,
                 W::OnError onError) {
  auto req = std::make_shared<ServerAccept>();
  req->accStr = std::move(msg);
  w.NimblysyncSysInfo(req, std::move(onFinished), std::move(onError));
}

}  // namespace

// Adds to the binder it is given rather than creating the HttpAdapter class, while the two record
// types are bound on the Vm itself. The quoted names are what scripts look up, so renaming a C++
// member must leave them as they are.
void RegisterChallengeMailTwins(plat::lua::Vm& vm, ClassBinder<HttpAdapter>& b) {
  using twin::Call;
  using twin::Read;
  using Box = twin::ScriptFormationResp<AlwaysAttackWuJiangEx>;
  // These are the elements inside the formation reply. They are bound read-only, so scripts can
  // look at the blood values but cannot assign them through these fields.
  ClassBinder<AlwaysAttackWuJiangEx>(vm, "AlwaysAttackWuJiangEx")
      .ReadOnly("wuJiang", [](Self<AlwaysAttackWuJiangEx> g) { return g->wuJiang; })
      .ReadOnly("isDead", [](Self<AlwaysAttackWuJiangEx> g) { return g->isDead; })
      .ReadOnly("totalBlood", [](Self<AlwaysAttackWuJiangEx> g) { return g->totalBlood; })
      .ReadOnly("currentBlood", [](Self<AlwaysAttackWuJiangEx> g) { return g->currentBlood; });
  // Every getter here goes through resp, so a box must have resp set before it reaches a script,
  // as AlwaysAttackFormation does.
  ClassBinder<Box>(vm, "FormationResp<AlwaysAttackWuJiangEx>")
      .ReadOnly("wuJiangs", [](Self<Box> f) { return f->resp->wuJiangs; })
      .ReadOnly("formationWuJiangs", [](Self<Box> f) { return f->resp->formationWuJiangs; })
      .ReadOnly("wiseskillIds", [](Self<Box> f) {
        // A reply without this list reads as an empty list rather than nil. Both branches yield a
        // vector by value, so the getter returns a copy and not a reference into the reply.
        return f->resp->wiseskillIds ? *f->resp->wiseskillIds : std::vector<std::string>();
      })
      .ReadOnly("bossID", [](Self<Box> f) { return f->resp->bossID; });

  // endless attack
  b.NIMBLY_TWIN("initAlwaysAttack", &W::NimblyInitAlwaysAttack)
      .NIMBLY_TWIN("alwaysAttackFormation", &AlwaysAttackFormation)
      .NIMBLY_TWIN("alwaysAttackSaoDang", &W::NimblyAlwaysAttackSaoDang)
      .NIMBLY_TWIN("alwaysAttackChongFeng", &W::NimblyAlwaysAttackChongFeng)
      .NIMBLY_TWIN("NimblyAlwaysAttackRestart", &W::NimblyAlwaysAttackRestart)
      .ReadOnly("alwaysAttackInfo", Read(&W::NimblyAlwaysAttackInfo));
  // cards, VIP gift, first payment and pay gifts
  b.NIMBLY_TWIN("payGift", &W::NimblyPayGift)
      .NIMBLY_TWIN("GetPayGift", &W::NimblyGetPayGift)
      .NIMBLY_TWIN("InitLifeTimeCard", &W::InitLifeTimeCard)
      .NIMBLY_TWIN("RefreshLifeTimeCard", &W::RefreshLifeTimeCard)
      .NIMBLY_TWIN("GetLifeTimeCard", &W::GetLifeTimeCard)
      .NIMBLY_TWIN("GetLifeTimeCardGift", &W::GetLifeTimeCardGift)
      .NIMBLY_TWIN("initMonthCard", &W::NimblyInitMonthCard)
      .NIMBLY_TWIN("refreshMonthCard", &W::NimblyRefreshMonthCard)
      .NIMBLY_TWIN("GetMonthCard", &W::NimblyGetMonthCard)
      .NIMBLY_TWIN("GetWelfareReward", &W::NimblyGetWelfareReward)
      .NIMBLY_TWIN("GetMonthCardGift", &W::NimblyGetMonthCardGift)
      .NIMBLY_TWIN("initVIPGift", &W::NimblyInitVIPGift)
      .NIMBLY_TWIN("rewardVIPGift", &W::NimblyRewardVIPGift)
      .NIMBLY_TWIN("firstPayGift", &W::NimblyFirstPayGift)
      .NIMBLY_TWIN("GetFirstPayGift", &W::NimblyGetFirstPayGift);
  // chat, notices and mail
  b.NIMBLY_TWIN("syncChatInfo", &SyncChatInfo)
      .NIMBLY_TWIN("doChat", &DoChat)
      .NIMBLY_TWIN("syncMainChatInfo", &W::NimblysyncMainChatInfo)
      .NIMBLY_TWIN("syncSysInfo", &SyncSysInfo)
      .NIMBLY_TWIN("GetMailList", &W::NimblygetMailList)
      .NIMBLY_TWIN("GetAllMailItem", &GetAllMailItem)
      .NIMBLY_TWIN("clickMailAttachement", &W::NimblyclickMailAttachement)
      .NIMBLY_TWIN("deleteAllMail", &DeleteAllMail)
      .NIMBLY_TWIN("deleteOneMail", &W::NimblydeleteOneMail)
      .NIMBLY_TWIN("readMail", &W::NimblyreadMail);
}

}  // namespace Client::Library
