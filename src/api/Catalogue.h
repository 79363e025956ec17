#pragma once
// The shape every operation of the request catalogue is written in.
//
// An operation is a member of NimblyHttpWrapper, declared in its group's block of the holder's
// header and defined in that group's source file here (NimblyHttpWrapper<Group>.cpp). It takes the
// command's arguments, then onFinished, then onError, and returns nothing. It builds a fresh
// request record, sends it with the command literal through one of the helpers below, and its
// reply handler merges the reply into the caches before it calls the caller back:
//
//   void NimblyHttpWrapper::NimblyBuyPVECount(int32_t daguanID, int32_t xiaoguanID,
//                                             std::function<void(bool)> onFinished, OnError onError) {
//     auto req = std::make_shared<NimblyBuyPVECountReq>();
//     req->daguanID = daguanID;
//     req->xiaoguanID = xiaoguanID;
//     api::Queued<NimblyBuyPVECountResp>(*this, "BuyPVECount", std::move(req), std::move(onError), api::kNoRetry,
//         [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
//           api::MergePlayer(w, resp->playerInfo);
//           w.pveCache.NimblyUpdateXiaoGuan(resp->xiaoGuan);
//           api::Call(onFinished, resp->success);
//         });
//   }
//
// The reply handler (the lambda) is the per-call closure: it owns onFinished and whatever it
// captured (an argument such as a stage id) until the reply has been handled, and it runs at most
// once, only for a reply without error, after the envelope's side data has been merged and the
// queue released. It gets the holder and the reply record, never null.
//
// Merge order inside a handler, unless the operation's own line orders them otherwise:
//   1. the player record: api::MergePlayer(w, resp->playerInfo);
//   2. generals and bag through w.wuJCache (NimblyUpdateWuJiangDetail(s), NimblyUpdateWuJiangs,
//      NimblyUpdateWuJiangInfo, NimblyUpdatePackageItems, NimblyUpdatePackageItem);
//   3. the mode's own cache;
//   4. battle ends: api::MergeKillNums(w, resp->...wuJiangs), api::MergeFormation(w, resp->formation),
//      then w.isInited = true;
//   5. where the operation names it, api::NotifyPlayerInfoChanged();
//   6. the callback, last: api::Call(onFinished, value), which skips a null onFinished (the merges
//      above have run all the same).
// A step that reads a nested record of the reply skips itself when that record is null: the
// helpers here and the caches' update operations ignore null; a step written by hand guards it
// (if (resp->x) ...). A reply never makes a handler dereference null.
//
// Failures never reach a handler; the holder's queue reports them: "942" is dropped, with
// showLoading the standard error alert runs onError when confirmed, without it onError runs at
// once; the caches keep their state.
//
// Flags: every operation sends enciphered both ways with the loading collider and indicator and
// the retry dialog (kDefault); an operation's deviation is one of the presets below, or
// FromCaller(showLoading, retry) where the caller's argument decides. "No error callback" is
// passing nullptr for onError.
//
// Reply envelopes: each reply type sent through the queue needs its envelope's schema once, in the
// group's source file (next to records/Envelope.h):
//   NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBuyPVECountResp>);
// unless another library already defines it (grep NIMBLY_TEMPLATE_RECORD_IMPL).
//
// The variants:
//   Queued       queued with a reply handler (the common form)
//   PassThrough  queued, the caller's onFinished gets the reply record unchanged; no merges
//   CacheFirst   answers a cached record inside the call, else sends, merges and answers the
//                record read back from the cache
//   builders     no request: assemble the answer from the caches and api::Call(onFinished, it)
//                at once; getters return the cached object (or null) and take no callbacks
//   Silent       the periodic refresh: no collider, no indicator, no retry, failures to onError
//   Direct       the transport without the queue: no isRequiring, header "IncludeOther" "False",
//                the bare reply with the error text to the operation's own handler
// An operation that sends a command name from its caller, a script or the host checks it first
// with RefuseCommand (below); catalogue literals are fixed and not checked.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "api/CommandName.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "net/RequestOptions.h"
#include "platform/engine/Object.h"

struct NimblyFormation;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyWuJiangReq;
struct ServerAccept;
struct WuJiangBase;

namespace api {

using OnError = NimblyHttpWrapper::OnError;
template <class T>
using OnFinished = NimblyHttpWrapper::OnFinished<T>;

// ---- flags ----
inline constexpr RequestOptions kDefault{};
// "no retry": a network failure (codes 1 to 899) ends as an error at once, no retry dialog.
inline constexpr RequestOptions kNoRetry{.retry = false};
// "no loading indicator": no collider or indicator, and a failure only calls onError (no alert).
inline constexpr RequestOptions kNoLoading{.showLoading = false};
// Both of the above: what the silent refresh sends with.
inline constexpr RequestOptions kSilent{.showLoading = false, .retry = false};
// "flags from the caller".
constexpr RequestOptions FromCaller(bool showLoading, bool retry) {
  return RequestOptions{.showLoading = showLoading, .retry = retry};
}

// ---- building blocks ----
// Calls f with the arguments when f is set; a missing callback is skipped.
template <class F, class... A>
void Call(const F& f, A&&... args) {
  if (f) f(std::forward<A>(args)...);
}

// The request of a command without a record of its own: ServerAccept {accStr}, empty by default.
std::shared_ptr<ServerAccept> Accept(std::string accStr = std::string());

// The request that names one general: NimblyWuJiangReq {wuJiangName}.
std::shared_ptr<NimblyWuJiangReq> WuJiangReq(const std::string& name);

// Merge step 1: copies the reply's player record into the holder's; a null source is skipped.
void MergePlayer(NimblyHttpWrapper& w, const std::shared_ptr<NimblyPlayerInfo>& source);
// Merge step 4: copies a formation into the cached main formation; a null source is skipped.
void MergeFormation(NimblyHttpWrapper& w, const std::shared_ptr<NimblyFormation>& source);
// Merge step 4: the kill count of one general into its cached full record (nothing when the
// general has none).
void MergeKillNum(NimblyHttpWrapper& w, const std::string& wuJiangName, int32_t killNum);
// ... of each entry (with name and killNum) of a reply's per-general results, in order.
template <class List>
void MergeKillNums(NimblyHttpWrapper& w, const List& wuJiangs) {
  for (const auto& g : wuJiangs)
    if (g) MergeKillNum(w, g->name, g->killNum);
}
// The reward merge of a claim: the player record, the generals gained, then the bag changes.
void MergeRewardParts(NimblyHttpWrapper& w, const std::shared_ptr<NimblyPlayerInfo>& player,
                      const std::vector<std::shared_ptr<WuJiangBase>>& generals,
                      const std::vector<std::shared_ptr<NimblyPackageItemInfo>>& items);
// ... of a reply with the fields playerInfo, infos and packageItems.
template <class Resp>
void MergeReward(NimblyHttpWrapper& w, const Resp& resp) {
  MergeRewardParts(w, resp.playerInfo, resp.infos, resp.packageItems);
}
// Merge step 5: MsgDef::Notify_PlayerInfoChanged (134) on the event bus, without payload.
void NotifyPlayerInfoChanged();

// ---- command names from outside the catalogue ----
// The one check of a command name that a caller, script or host supplies (api::IsSendableCommandName).
// False when it may be sent. Otherwise logs one line (the operation's name, never the refused
// bytes), calls onError when given, and answers true: the operation returns at once, sends
// nothing, and drops every callback it carries uncalled.
//   if (api::RefuseCommand("NimblyGetRankList", url, onError)) return;   // an operation with onError
//   if (api::RefuseCommand("NimblyCheckOrder", url)) return;             // one without: the log line only
// A script facade entry point raises its script error after it instead of an onError.
bool RefuseCommand(std::string_view operation, std::string_view url, const OnError& onError = nullptr);

namespace detail {
void LogNoRecord(const std::string& url);
void LogNullOnFinished(const std::string& url);
// The queue always asks for the envelope and never sends as a re-send.
constexpr RequestOptions QueueFlags(RequestOptions o) {
  o.includeOther = true;
  o.isRetrying = false;
  return o;
}
// The closure's entry: the holder still alive and the reply present, else nothing runs.
template <class TResp, class Handler>
OnFinished<TResp> ReplyHandler(NimblyHttpWrapper& w, const std::string& url, Handler&& handler) {
  return [me = plat::LiveRef<NimblyHttpWrapper>(&w), url,
          handler = std::forward<Handler>(handler)](std::shared_ptr<TResp> resp) mutable {
    NimblyHttpWrapper* self = me.get();
    if (!self) return;
    if (!resp) return LogNoRecord(url);
    handler(*self, resp);
  };
}
}  // namespace detail

// ---- the variants ----
// Queued with a reply handler: handler(NimblyHttpWrapper&, const std::shared_ptr<TResp>&) merges
// and calls back. Sends within the call when nothing else is in flight, else waits its turn.
template <class TResp, class TReq, class Handler>
void Queued(NimblyHttpWrapper& w, const std::string& url, std::shared_ptr<TReq> req, OnError onError,
            const RequestOptions& flags, Handler&& handler) {
  w.NimblyHttpRequest<TReq, TResp>(url, std::move(req),
                                   detail::ReplyHandler<TResp>(w, url, std::forward<Handler>(handler)),
                                   std::move(onError), detail::QueueFlags(flags));
}

// Pass-through: the caller's onFinished receives the reply record as it came (no merges). Such an
// operation needs a callback: with a null onFinished it logs and sends nothing.
template <class TResp, class TReq>
void PassThrough(NimblyHttpWrapper& w, const std::string& url, std::shared_ptr<TReq> req, OnFinished<TResp> onFinished,
                 OnError onError, const RequestOptions& flags = kDefault) {
  if (!onFinished) return detail::LogNullOnFinished(url);
  w.NimblyHttpRequest<TReq, TResp>(url, std::move(req), std::move(onFinished), std::move(onError),
                                   detail::QueueFlags(flags));
}

// Cache first: lookup(NimblyHttpWrapper&) answers the cached record (std::shared_ptr<TOut>) or
// null. A hit calls onFinished with it inside the call and sends nothing. A miss sends; the reply
// goes through merge(NimblyHttpWrapper&, const std::shared_ptr<TResp>&) into the cache, and
// onFinished receives lookup's answer afterwards: both paths deliver the cached instance.
template <class TResp, class TOut, class TReq, class Lookup, class Merge>
void CacheFirst(NimblyHttpWrapper& w, const std::string& url, std::shared_ptr<TReq> req,
                std::function<void(std::shared_ptr<TOut>)> onFinished, OnError onError, const RequestOptions& flags,
                Lookup lookup, Merge merge) {
  if (std::shared_ptr<TOut> cached = lookup(w)) return Call(onFinished, std::move(cached));
  Queued<TResp>(w, url, std::move(req), std::move(onError), flags,
                [onFinished = std::move(onFinished), lookup = std::move(lookup), merge = std::move(merge)](
                    NimblyHttpWrapper& self, const std::shared_ptr<TResp>& resp) mutable {
                  merge(self, resp);
                  Call(onFinished, std::shared_ptr<TOut>(lookup(self)));
                });
}

// Silent refresh (RefreshSilentRequest): no collider, no indicator, no retry; failures reach only
// onError. The handler is Queued's.
template <class TResp, class TReq, class Handler>
void Silent(NimblyHttpWrapper& w, const std::string& url, std::shared_ptr<TReq> req, OnError onError,
            Handler&& handler) {
  w.RefreshSilentRequest<TReq, TResp>(url, std::move(req),
                                      detail::ReplyHandler<TResp>(w, url, std::forward<Handler>(handler)),
                                      std::move(onError));
}

// Direct: HttpBehaviour::Request without the queue (neither waits for nor sets isRequiring), header
// "IncludeOther" "False", the bare reply record. handler(NimblyHttpWrapper&, const
// std::optional<std::string>& err, const std::shared_ptr<TResp>& resp) runs for every outcome the
// transport hands on (err set on failure; the transport's error policy in the main game scene
// handles the retry dialog and the session ends itself) and decides what an error does. Without a
// transport the handler gets "800" at once. Its end runs the transport's end-of-exchange hook like
// every exchange (SysDelegate::HitHttpTag), but only the end of the queue's own exchange clears
// isRequiring: a direct exchange that ends while a queued request is in flight leaves it in flight.
template <class TResp, class TReq, class Handler>
void Direct(NimblyHttpWrapper& w, const std::string& url, std::shared_ptr<TReq> req, const RequestOptions& flags,
            Handler&& handler) {
  RequestOptions o = flags;
  o.includeOther = false;
  o.isRetrying = false;
  OnServerResponse<TResp> cb = [me = plat::LiveRef<NimblyHttpWrapper>(&w), handler = std::forward<Handler>(handler)](
                                   const std::optional<std::string>& err, std::shared_ptr<TResp> resp) mutable {
    if (NimblyHttpWrapper* self = me.get()) handler(*self, err, resp);
  };
  HttpBehaviour* http = HttpBehaviour::instance();
  if (!http) return cb(std::to_string(HttpBehaviour::kNetworkFailure), nullptr);
  http->Request<TReq, TResp>(url, std::move(req), std::move(cb), o);
}

}  // namespace api
