// The polled chat, the chat ticker of the main window and the mail box. The chat replies go to
// the caller as they come; the mail replies merge into the mail cache, which keeps every mail it
// has been given (keyed by personal flag and id) and answers the mail window through the filter.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/Catalogue.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/ChatMail.h"
#include "records/Envelope.h"
#include "records/MailTasks.h"
#include "records/MainSync.h"
#include "records/SessionCore.h"

// Sends chat and mail commands through the session holder's request queue and turns the replies
// into cache updates and callbacks. Commands that need a reply record use api::Queued or
// api::PassThrough; deleting and reading a mail use QueuedMaybeEmpty, because there an answer
// without a record still counts as an answer. The mail handlers write the shared caches first and
// call back last, so a callback that reads a cache finds the reply already in it. Whether a mail
// is visible is worked out by NimblyMailShown when the list is read, not when the mail is stored.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyChatInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMainChatInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPlayerMailInfo>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGetAllMailItemResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyClickMailAttachementResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyListPlayerMail>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyPlayerMailDetail>);

namespace {

// A request record from the caller, or an empty one in its place.
template <class T>
std::shared_ptr<T> OrEmpty(std::shared_ptr<T> req) {
  // A null request is therefore still sent, as a default-constructed T; callers of this helper
  // never turn a missing request into an error.
  return req ? std::move(req) : std::make_shared<T>();
}

// Queued like api::Queued, but the handler also runs for a reply without a record (resp null):
// the commands whose reply may carry no record say what that means.
template <class TResp, class TReq, class Handler>
void QueuedMaybeEmpty(NimblyHttpWrapper& w, const std::string& url, std::shared_ptr<TReq> req, api::OnError onError,
                      const RequestOptions& flags, Handler handler) {
  // TResp is named by the caller, while TReq and the handler type are deduced. The handler holds
  // no strong claim on the holder: it goes through a LiveRef, since the reply can arrive after the
  // holder is gone.
  w.NimblyHttpRequest<TReq, TResp>(
      url, std::move(req),
      [me = plat::LiveRef<NimblyHttpWrapper>(&w), handler = std::move(handler)](std::shared_ptr<TResp> resp) mutable {
        // With the holder gone the handler is skipped, and with it the caller's onFinished. A null
        // resp is passed on unchecked, so each handler given to this function must test it before
        // use.
        if (NimblyHttpWrapper* self = me.get()) handler(*self, resp);
      },
      std::move(onError), api::detail::QueueFlags(flags));
}

// Both values are needed to name one mail: isPersonal true with id 7 and isPersonal false with id
// 7 are different mails.
std::shared_ptr<NimblyMailReq> MailReq(bool isPersonal, int64_t mailId) {
  auto req = std::make_shared<NimblyMailReq>();
  req->isPersonal = isPersonal;
  req->mailId = mailId;
  return req;
}

}  // namespace

// ---- chat ----

void NimblyHttpWrapper::NimblysyncChatInfo(std::shared_ptr<NimblySysChatReq> request,
                                           std::function<void(std::shared_ptr<NimblyChatInfo>)> onFinished,
                                           OnError onError) {
  api::PassThrough<NimblyChatInfo>(*this, "syncChatInfo", OrEmpty(std::move(request)), std::move(onFinished),
                                   std::move(onError));
}

// Sent with api::kNoRetry, whereas syncChatInfo passes no flags and takes the default of
// PassThrough.
void NimblyHttpWrapper::NimblydoChat(std::shared_ptr<NimblyDoChatReq> req,
                                     std::function<void(std::shared_ptr<NimblyChatInfo>)> onFinished,
                                     OnError onError) {
  api::PassThrough<NimblyChatInfo>(*this, "doChat", OrEmpty(std::move(req)), std::move(onFinished),
                                   std::move(onError), api::kNoRetry);
}

void NimblyHttpWrapper::NimblysyncMainChatInfo(
    bool requireOne, std::function<void(std::vector<std::shared_ptr<NimblyMainChatDetail>>)> onFinished,
    OnError onError) {
  const std::string url = "syncMainChatInfo";
  // The handler below calls onFinished directly, and calling an empty std::function throws, so a
  // missing callback ends here before anything is sent. onError is not called in this case.
  if (!onFinished) return api::detail::LogNullOnFinished(url);
  auto req = std::make_shared<NimblyMainChatReq>();
  req->requireOne = requireOne;
  api::Queued<NimblyMainChatInfo>(*this, url, std::move(req), std::move(onError), api::kSilent,
                                  [onFinished = std::move(onFinished)](NimblyHttpWrapper&, const auto& resp) {
                                    onFinished(resp->detailList);
                                  });
}

// ---- mail ----

bool NimblyHttpWrapper::NimblyMailShown(const NimblyPlayerMailDetail& mail) const {
  // The status outranks the condition: a mail marked Status_DontShow stays hidden even with
  // MailCond_None.
  if (mail.status == NimblyPlayerMailDetail::Status_DontShow) return false;
  switch (mail.condType) {
    case NimblyPlayerMailDetail::MailCond_None: return true;
    // The bound is inclusive: with condValue 30 the mail is hidden at level 29 and shown at level
    // 30. The level is read on each call, so a cached mail can become visible later without being
    // sent again.
    case NimblyPlayerMailDetail::MailCond_PlayerLevel: return PlayerLevel() >= mail.condValue;
    case NimblyPlayerMailDetail::MailCond_VipLevel: return PlayerVip() >= mail.condValue;
    // A condition type this client does not know hides the mail.
    default: return false;
  }
}

void NimblyHttpWrapper::NimblygetMailList(std::function<void(std::shared_ptr<NimblyPlayerMailInfo>)> onFinished,
                                          OnError onError) {
  api::Queued<NimblyPlayerMailInfo>(
      *this, "RefreshMail", api::Accept(), std::move(onError), api::kNoRetry,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // The merge has to come before the search below, because the answer is built from the
        // whole cache and not from the reply. If three mails were cached and the reply brings two
        // new ones, five are put to the filter.
        w.mailCache.NimblyUpdateMails(resp->mails);
        // A new record carries the filtered list, so the reply itself is left as it came. Only
        // mails is filled in; the caller gets no other field of the reply.
        auto answer = std::make_shared<NimblyPlayerMailInfo>();
        answer->mails =
            w.mailCache.NimblyFindMails([&w](const NimblyMailCache::MailPtr& m) { return w.NimblyMailShown(*m); });
        api::Call(onFinished, std::move(answer));
      });
}

void NimblyHttpWrapper::NimblygetAllMailItem(
    std::shared_ptr<NimblyAllMailReq> req,
    std::function<void(std::vector<std::shared_ptr<NimblyMailResult>>)> onFinished, OnError onError) {
  api::Queued<NimblyGetAllMailItemResp>(*this, "getAllMailAttachement", OrEmpty(std::move(req)), std::move(onError),
                                        api::kNoRetry,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          api::MergePlayer(w, resp->playerInfo);
                                          w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
                                          w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
                                          // Entries that are null or carry no mail are skipped for
                                          // the cache only; the caller still receives the full
                                          // result list and must expect such entries.
                                          for (const auto& r : resp->result)
                                            if (r && r->mail) w.mailCache.NimblyUpdateMail(r->mail);
                                          api::Call(onFinished, resp->result);
                                        });
}

// The caller gets just the status number. It is not examined here: whatever parts the reply
// carries are merged first, for any status, and a reply without a mail leaves the cached mail as
// it was.
void NimblyHttpWrapper::NimblyclickMailAttachement(bool isPersonal, int64_t mailId,
                                                   std::function<void(int32_t)> onFinished, OnError onError) {
  api::Queued<NimblyClickMailAttachementResp>(*this, "clickMailAttachement", MailReq(isPersonal, mailId),
                                              std::move(onError), api::kNoRetry,
                                              [onFinished = std::move(onFinished)](NimblyHttpWrapper& w,
                                                                                   const auto& resp) {
                                                api::MergePlayer(w, resp->playerInfo);
                                                w.wuJCache.NimblyUpdateWuJiangs(resp->infos);
                                                w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
                                                if (resp->mail) w.mailCache.NimblyUpdateMail(resp->mail);
                                                api::Call(onFinished, resp->status);
                                              });
}

// The optional separates two outcomes: nullopt means the reply had no record, while an empty
// vector means a record that lists no mails.
void NimblyHttpWrapper::NimblydeleteAllMail(
    std::shared_ptr<NimblyAllMailReq> req,
    std::function<void(std::optional<std::vector<std::shared_ptr<NimblyPlayerMailDetail>>>)> onFinished,
    OnError onError) {
  QueuedMaybeEmpty<NimblyListPlayerMail>(
      *this, "deleteAllMail", OrEmpty(std::move(req)), std::move(onError), api::kNoRetry,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const std::shared_ptr<NimblyListPlayerMail>& resp) {
        if (!resp) return api::Call(onFinished, std::nullopt);
        // Nothing is taken out of the cache here. The listed mails are merged in, and one drops
        // out of the mail window once its merged record fails NimblyMailShown, for instance
        // through Status_DontShow.
        w.mailCache.NimblyUpdateMails(resp->listMail);
        api::Call(onFinished, std::make_optional(resp->listMail));
      });
}

// A reply without a record still reaches onFinished, with a null mail, so the callback must check
// its argument. The cache is left unchanged then.
void NimblyHttpWrapper::NimblydeleteOneMail(bool isPersonal, int64_t mailId,
                                            std::function<void(std::shared_ptr<NimblyPlayerMailDetail>)> onFinished,
                                            OnError onError) {
  QueuedMaybeEmpty<NimblyPlayerMailDetail>(
      *this, "deleteMail", MailReq(isPersonal, mailId), std::move(onError), api::kNoRetry,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const std::shared_ptr<NimblyPlayerMailDetail>& mail) {
        if (mail) w.mailCache.NimblyUpdateMail(mail);
        api::Call(onFinished, mail);
      });
}

// onFinished carries no argument, so the caller cannot tell whether the reply held an updated
// mail; it only learns that the command was answered.
void NimblyHttpWrapper::NimblyreadMail(bool isPersonal, int64_t mailId, std::function<void()> onFinished,
                                       OnError onError) {
  QueuedMaybeEmpty<NimblyPlayerMailDetail>(
      *this, "readMail", MailReq(isPersonal, mailId), std::move(onError), api::kNoRetry,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const std::shared_ptr<NimblyPlayerMailDetail>& mail) {
        if (mail) w.mailCache.NimblyUpdateMail(mail);
        api::Call(onFinished);
      });
}
