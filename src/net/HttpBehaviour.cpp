/*
 * Runs each exchange as a polled task. Requests fill an Exchange and usually a LastRec; DoRequest
 * builds headers and body, posts, waits frame by frame and gives the outcome to Dispatch. Dispatch
 * calls the callback, opens a dialog, stays silent, or, when there is no callback, parks the
 * result in respDict, where the handshake and login tasks pick it up by id. bRetrying is shared by
 * all of them: while a retry dialog is open, first sends are dropped and only re-sends go out. The
 * handshake comes first, because it sets the symKey and cookie that later exchanges use.
 */
#include "net/HttpBehaviour.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "core/Format.h"
#include "core/LocalPrefs.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "net/AbstractWWWAdapter.h"
#include "net/HttpText.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Xxtea.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "records/Session.h"

// One exchange task's inputs and how far it got.
struct HttpBehaviour::Exchange {
  std::string url;
  // Stays null for a script request; DoRequest then builds the body from luaBytes and never
  // dereferences it.
  const plat::proto::RecordInfo* requestType = nullptr;
  const plat::proto::RecordInfo* responseType = nullptr;
  RecordPtr request;
  bool lua = false;
  plat::Bytes luaBytes;
  bool er = false;
  bool dr = false;
  // Two keys, because the handshake enciphers its request under one key and deciphers the reply
  // under another; other exchanges put symKey in both. They are copies, so a handshake that
  // replaces symKey does not disturb an exchange already running.
  plat::Bytes erKey;
  plat::Bytes drKey;
  RawResponse onResponse;  // empty: the result goes to respDict
  bool showLoading = false;
  bool retry = false;
  bool includeOther = false;
  bool isRetrying = false;
  bool holdsQueue = false;  // the typed queue's exchange
  // progress
  int32_t id = -1;
  bool dropped = false;  // ended unsent: a retry dialog was open
};

namespace {

// Releases an exchange object that the task still holds when it is torn down early (its object
// destroyed mid-exchange), so the platform does not keep a request running for nobody.
struct DisposeOnExit {
  // DoRequest sets this to null after disposing the object itself, so the destructor does not
  // dispose it a second time.
  std::shared_ptr<AbstractWWWAdapter> www;
  ~DisposeOnExit() {
    if (www) www->Dispose();
  }
};

std::string LogFailure(const std::string& url, int32_t code) {
  return "HttpBehaviour: \"" + url + "\" failed with code " + std::to_string(code);
}

}  // namespace

std::string HttpBehaviour::LastRec::ToString() const {
  return StringFormat("LastRec: \nrequestPBType{0}\nresponsePBType{1}\nurl{2}\n",
                      {plat::Value(requestPBType ? requestPBType->name : std::string()),
                       plat::Value(responsePBType ? responsePBType->name : std::string()), plat::Value(url)});
}

void HttpBehaviour::LogNullDelegate() { plat::EngineLog::Error("Delegate 'onResponse' can't be null"); }

// Without an engine this is false, which makes Dispatch pass outcomes straight to the callback.
bool HttpBehaviour::InGameScene() const {
  return plat::Engine::Exists() && plat::Engine::Current().scene().name() == kGameScene;
}

void HttpBehaviour::Start(const char* name, plat::Routine routine) { StartRoutine(name, std::move(routine)); }

// ---- helpers ----

std::string HttpBehaviour::ParseError(const std::string& error) {
  // "HTTP 404 Not Found" gives first = 5 and last = 8, hence "404".
  size_t first = 0;
  while (first < error.size() && (error[first] < '0' || error[first] > '9')) ++first;
  if (first == error.size()) return error;
  size_t last = first;
  while (last < error.size() && error[last] >= '0' && error[last] <= '9') ++last;
  return error.substr(first, last - first);
}

plat::Bytes HttpBehaviour::ToBase64Bytes(const plat::Bytes& bytes) {
  std::string text = plat::crypto::Base64Encode(bytes);
  return plat::Bytes(text.begin(), text.end());
}

// ---- the wire ----

SysDelegate::HeaderList HttpBehaviour::BuildHeaders(const std::string& url, bool includeOther, bool isRetrying,
                                                    bool lua, const plat::Bytes& signKey) {
  SysDelegate::HeaderList h;
  // Fourteen is the full set, a typed request with a sign; a script request has no platform
  // header.
  h.reserve(14);
  h.emplace_back("Session", cookie);
  h.emplace_back("Accept", "application/x-protobuf");
  h.emplace_back("Content-Type", "application/x-protobuf");
  h.emplace_back("URL", url);
  h.emplace_back("IncludeOther", includeOther ? "True" : "False");
  h.emplace_back("Retry", isRetrying ? "True" : "False");
  // A re-send repeats the stored stamp, that of the latest first send. Requests dropped behind the
  // dialog end before they get here, so they do not change it.
  if (!isRetrying) {
    float now = plat::Engine::Exists() ? plat::Engine::Current().clock().realtimeSinceStartup() : 0.0f;
    timeStamp = FloatText(now);
  }
  h.emplace_back("Timestamp", timeStamp);
  VersionTriple v = localVersion ? localVersion() : VersionTriple{};
  h.emplace_back("mainVersion", std::to_string(v.mainVersion));
  h.emplace_back("subVersion", std::to_string(v.subVersion));
  h.emplace_back("macroVersion", std::to_string(v.macroVersion));
  h.emplace_back("zoneTag", zoneTag);
  if (!lua) h.emplace_back("platform", platform);
  h.emplace_back("luaReq", lua ? "True" : "False");
  // DoRequest passes the request key here even when er is false and the body goes out plain.
  if (SysDelegate::calcSign) h.emplace_back("sign", SysDelegate::calcSign(cookie, zoneTag, Utf8Text(signKey)));
  return h;
}

plat::Bytes HttpBehaviour::BuildBody(const plat::proto::RecordInfo& type, const plat::proto::Record* record, bool er,
                                     const plat::Bytes& key) {
  // The type is recognised by the address of its schema. This test precedes the one for er, so
  // these four bytes are never enciphered and the record is ignored.
  if (&type == &NoPBRequest::Schema()) return plat::Bytes(4, 0);
  if (!er) return record ? plat::proto::Encode(*record) : plat::Bytes();
  plat::Bytes plain;
  // The zero byte is part of the plaintext, so a null record still leaves one byte to encipher.
  plain.push_back(0);
  if (record) plat::proto::EncodeTo(*record, plain);
  return plat::crypto::XxteaEncrypt(plain, key);
}

plat::Bytes HttpBehaviour::BuildLuaBody(const plat::Bytes& bytes, bool er, const plat::Bytes& key) {
  if (!er) return bytes;
  plat::Bytes plain;
  plain.reserve(bytes.size() + 1);
  plain.push_back(0);
  plain.insert(plain.end(), bytes.begin(), bytes.end());
  return plat::crypto::XxteaEncrypt(plain, key);
}

HttpBehaviour::Outcome HttpBehaviour::Failure(int32_t code, std::optional<std::string> text) {
  Outcome o;
  o.code = code;
  // A failure always carries a text, by default the code in digits: Failure(800) has the error
  // "800". Callers can therefore tell failure from success by the error alone.
  o.error = text ? std::move(text) : std::optional<std::string>(std::to_string(code));
  return o;
}

HttpBehaviour::Outcome HttpBehaviour::ReadReply(const std::optional<std::string>& platformError,
                                                const plat::Bytes& body, bool dr, const plat::Bytes& key,
                                                const plat::proto::RecordInfo& type) {
  // Checked before the body, so whatever body came with a platform error is not read.
  if (platformError) {
    // The number in the platform's text is the code; a text without one (or with a number that is
    // no code, such as 0) is a network failure. The text itself is not passed on.
    std::string digits = ParseError(*platformError);
    int32_t code = 0;
    // "404 Not Found" yields 404. A run of digits too large for 32 bits fails the parse as well
    // and becomes 800.
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
    if (ec != std::errc() || end != digits.data() + digits.size() || code <= 0) code = kNetworkFailure;
    return Failure(code);
  }
  if (body.empty()) return Failure(kEmptyReply);
  const uint8_t status = body[0];
  const uint8_t* rest = body.data() + 1;
  const size_t restSize = body.size() - 1;
  if (status != 0) {
    // Status 22 gives 921, SessionExpired; the largest, 255, gives 1154, just below kBadReply. The
    // text behind the status is read as it stands, never deciphered, even when dr is set.
    const int32_t code = status + 899;
    if (restSize == 0) return Failure(code);
    return Failure(code, Utf8Text(rest, restSize));
  }
  // Has to outlive the decoding below, because data points into it when dr is set. Without dr the
  // record is decoded straight from the body.
  std::optional<plat::Bytes> plain;
  if (dr) {
    plain = plat::crypto::XxteaDecrypt(plat::crypto::ByteView(rest, restSize), key);
    if (!plain) return Failure(kBadReply);
  }
  const uint8_t* data = plain ? plain->data() : rest;
  const size_t size = plain ? plain->size() : restSize;
  RecordPtr reply = plat::proto::DecodeAs(type, data, size);
  if (!reply) return Failure(kBadReply);
  Outcome o;
  o.reply = std::move(reply);
  return o;
}

// ---- requests ----

void HttpBehaviour::RequestRecord(const std::string& url, const plat::proto::RecordInfo& requestType, RecordPtr request,
                                  const plat::proto::RecordInfo& responseType, RawResponse onResponse,
                                  const RequestOptions& options) {
  // Refused before anything is recorded, so lastRec keeps its earlier request.
  if (!onResponse) return LogNullDelegate();
  SendTyped(url, &requestType, std::move(request), &responseType, std::move(onResponse), options);
}

void HttpBehaviour::SendTyped(const std::string& url, const plat::proto::RecordInfo* requestType, RecordPtr request,
                              const plat::proto::RecordInfo* responseType, RawResponse onResponse,
                              const RequestOptions& options) {
  auto x = std::make_shared<Exchange>();
  x->requestType = requestType;
  x->request = std::move(request);
  Send(std::move(x), "DoRequest", url, responseType, std::move(onResponse), options);
}

void HttpBehaviour::SendLua(const std::string& url, plat::Bytes request, const plat::proto::RecordInfo* responseType,
                            RawResponse onResponse, const RequestOptions& options) {
  auto x = std::make_shared<Exchange>();
  x->lua = true;
  x->luaBytes = std::move(request);
  Send(std::move(x), "DoRequestForLua", url, responseType, std::move(onResponse), options);
}

// Both routine names lead to the same DoRequest; x->lua picks the body format there. The caller
// has already set the parts that differ between typed and script requests.
void HttpBehaviour::Send(std::shared_ptr<Exchange> x, const char* routine, const std::string& url,
                         const plat::proto::RecordInfo* responseType, RawResponse onResponse,
                         const RequestOptions& options) {
  x->url = url;
  x->responseType = responseType;
  x->er = options.er;
  x->dr = options.dr;
  x->erKey = symKey;
  x->drKey = symKey;
  x->onResponse = std::move(onResponse);
  x->showLoading = options.showLoading;
  x->retry = options.retry;
  x->includeOther = options.includeOther;
  x->isRetrying = options.isRetrying;
  x->holdsQueue = options.holdsQueue;
  // What the retry dialog sends again. A request that will be dropped unsent (a retry dialog is
  // open) leaves the failed request in place, so the dialog's button sends the failed one again.
  if (options.retry && !(bRetrying && !options.isRetrying)) {
    auto rec = std::make_shared<LastRec>();
    rec->requestPBType = x->requestType;
    rec->responsePBType = responseType;
    rec->url = url;
    // The record object is shared, not copied, and a re-send encodes it anew: a change made to it
    // after the first send would go out with the re-send.
    rec->request = x->request;
    rec->luaRequest = x->luaBytes;
    rec->bLuaRequest = x->lua;
    rec->onResponse = x->onResponse;
    rec->showloading = options.showLoading;
    rec->er = options.er;
    rec->dr = options.dr;
    rec->includeOther = options.includeOther;
    rec->holdsQueue = options.holdsQueue;
    rec->needRetry = true;
    lastRec = std::move(rec);
  }
  // lastRec must be in place by now. The task's first part runs inside this call, and when no
  // exchange object can be made it reaches Dispatch, and possibly the retry dialog, before Start
  // returns.
  Start(routine, DoRequest(std::move(x)));
}

namespace {

// The options of the retry dialog's re-send of a typed or script request.
RequestOptions Again(const HttpBehaviour::LastRec& rec) {
  // isRetrying lets the re-send pass the gate in DoRequest and keep the time stamp. needRetry is
  // carried over so that another failure opens the dialog again.
  return {.er = rec.er,
          .dr = rec.dr,
          .showLoading = rec.showloading,
          .retry = rec.needRetry,
          .includeOther = rec.includeOther,
          .isRetrying = true,
          .holdsQueue = rec.holdsQueue};
}

}  // namespace

// The handshake and the login are told apart by their command, because their requests are built
// anew; other requests are repeated from the stored record or bytes. bRetrying stays set until the
// re-send's outcome reaches Dispatch.
void HttpBehaviour::Retry() {
  if (!lastRec) return;
  std::shared_ptr<LastRec> rec = lastRec;  // the re-send below replaces lastRec
  if (rec->url == connectServer) {
    StartConnect(rec->onResponse, true, true);
  } else if (rec->url == userLogin) {
    // No re-send means no Dispatch to clear bRetrying, so it is cleared here; left set, it would
    // make every later first send be dropped.
    if (rec->pwdDropped) {
      // Its reply has arrived and its caller has been answered: nothing is left to repeat.
      bRetrying = false;
      return;
    }
    // The account texts are passed by reference out of the record; the local rec keeps them alive
    // while StartLogin replaces lastRec.
    StartLogin(rec->usr, rec->pwd, rec->onResponse, true);
  } else if (rec->requestPBType && rec->responsePBType && !rec->bLuaRequest) {
    SendTyped(rec->url, rec->requestPBType, rec->request, rec->responsePBType, rec->onResponse, Again(*rec));
  } else if (rec->bLuaRequest && rec->responsePBType) {
    SendLua(rec->url, rec->luaRequest, rec->responsePBType, rec->onResponse, Again(*rec));
  }
}

void HttpBehaviour::TakeResponse(int32_t requestID, const std::string& typeName, std::optional<std::string>& httpErr,
                                 RecordPtr& response) {
  auto it = respDict.find(requestID);
  // A result can be taken once. A second take, or an unknown id, logs an error and returns neither
  // error nor reply, so callers have to check for that pair.
  if (it == respDict.end()) {
    plat::EngineLog::Error("no response of type " + typeName + ", ID " + std::to_string(requestID));
    httpErr.reset();
    response = nullptr;
    return;
  }
  httpErr = std::move(it->second.httpErr);
  response = std::move(it->second.response);
  respDict.erase(it);
}

// ---- the exchange task ----

plat::Routine HttpBehaviour::DoRequest(std::shared_ptr<Exchange> x) {
  // While a retry dialog is open only its re-send goes out.
  if (bRetrying && !x->isRetrying) {
    // The typed queue stays held while the dialog is open; the re-send's end releases it.
    x->dropped = true;
    releaseAfterRetry_ = true;
    if (x->holdsQueue) droppedHeldQueue_ = true;
    // Ends before Dispatch: no callback runs, no id is used up and nothing is stored in respDict.
    // The handshake and login tasks learn of it through x->dropped.
    co_return;
  }
  // Headers, loading indicator, request id, body.
  const plat::Bytes& signKey = x->erKey;
  SysDelegate::HeaderList headers = BuildHeaders(x->url, x->includeOther, x->isRetrying, x->lua, signKey);
  if (x->showLoading && InGameScene()) SysDelegate::showLoading();
  // Every exchange that goes this far takes an id, but only one without a callback uses it, as its
  // key in respDict.
  x->id = nowID++;
  plat::Bytes body = x->lua ? BuildLuaBody(x->luaBytes, x->er, x->erKey)
                            : BuildBody(*x->requestType, x->request.get(), x->er, x->erKey);
  // The exchange.
  DisposeOnExit guard;
  // A missing hook and a null result are treated alike: both become code 800 without any waiting.
  guard.www = SysDelegate::wwwPost ? SysDelegate::wwwPost(serverURL, body, headers) : nullptr;
  // The task's locals live until the exchange ends, so the body's memory is given up before the
  // polling rather than after it.
  body.clear();
  body.shrink_to_fit();
  Outcome outcome;
  bool timedOut = false;
  // Remembered separately because guard.www is null again after a time-out.
  const bool made = guard.www != nullptr;
  if (!made) {
    outcome = Failure(kNetworkFailure);
  } else {
    const float start = plat::Engine::Current().clock().realtimeSinceStartup();
    for (;;) {
      // the exchange is polled once a frame: its reply is taken in the first frame after it arrived
      co_yield plat::NextFrame();
      AbstractWWWAdapter& www = *guard.www;
      // Tested before the clock, so a reply found in the same frame in which the limit passes
      // still counts.
      if (www.isDone()) {
        outcome = ReadReply(www.error(), www.bytes(), x->dr, x->drKey, *x->responseType);
        break;
      }
      const float now = plat::Engine::Current().clock().realtimeSinceStartup();
      // The limit is read anew each frame, so SetTimeOut also affects exchanges already running.
      // With a limit of 10, an elapsed 10.0 keeps waiting and 10.02 ends it.
      if (now - start > TIME_OUT_SEC) {
        timedOut = true;
        outcome = Failure(kNetworkFailure);
        break;
      }
    }
  }
  if (timedOut) {
    // Abandoned: the platform's request is cancelled, and the exchange is gone before the outcome.
    guard.www->Dispose();
    guard.www = nullptr;
  }
  if (outcome.code != 0) plat::EngineLog::Warning(LogFailure(x->url, outcome.code));
  if (exchangeEnded) {
    // Called through a copy, so the function may replace or clear exchangeEnded without destroying
    // itself while it runs.
    auto notice = exchangeEnded;
    notice(x->url, outcome.code);
  }
  // Must precede the release below: only after Dispatch does bRetrying tell whether this outcome
  // opened a dialog.
  Dispatch(*x, outcome);
  if (guard.www) {
    guard.www->Dispose();
    guard.www = nullptr;
  }
  // The script path releases the typed queue in every case; the typed path whenever an exchange
  // object was made and did not time out. Neither does while the outcome opened a retry dialog:
  // the next queued request waits until the re-send's outcome has reached its caller.
  EndOfExchange((x->lua || (made && !timedOut)) && !bRetrying, x->holdsQueue);
}

void HttpBehaviour::EndOfExchange(bool release, bool holdsQueue) {
  // The two flags are used up only when no dialog is open. A re-send that fails and opens the
  // dialog again leaves them for the next one; one that succeeds releases the queue for itself and
  // the dropped exchanges together.
  if (releaseAfterRetry_ && !bRetrying) {
    // The end of the dialog's re-send also stands for the exchanges dropped behind the dialog.
    releaseAfterRetry_ = false;
    release = true;
    holdsQueue = holdsQueue || droppedHeldQueue_;
    droppedHeldQueue_ = false;
  }
  if (!release || !SysDelegate::HitHttpTag) return;
  // Keeps the two flags set exactly as long as the hook runs; the destructor clears them even if
  // the hook throws.
  struct Ending {
    HttpBehaviour& h;
    Ending(HttpBehaviour& self, bool holds) : h(self) {
      h.endingExchange_ = true;
      h.endingHoldsQueue_ = holds;
    }
    ~Ending() { h.endingExchange_ = h.endingHoldsQueue_ = false; }
  } ending(*this, holdsQueue);
  SysDelegate::HitHttpTag();
}

void HttpBehaviour::Dispatch(Exchange& x, const Outcome& o) {
  const bool inGame = InGameScene();
  if (x.showLoading && inGame) SysDelegate::hideLoading();
  // Any outcome closes the retry state; a re-send that fails again sets it anew below.
  bRetrying = false;
  // Comes before the error policy, so the handshake and the login, which wait for their result by
  // id, never open a dialog from here.
  if (!x.onResponse) {
    respDict[x.id] = HttpResponse{o.error, o.reply};
    return;
  }
  if (!inGame) {
    x.onResponse(o.error, o.reply);
    return;
  }
  const int32_t code = o.code;
  // The dialog may be answered after this object is gone; the button then does nothing.
  plat::LiveRef<HttpBehaviour> self(this);
  // Covers platform errors such as 404 as well as the transport's 800 and 811. Server refusals
  // start at 900 and are not offered for retry.
  if (x.retry && code >= 1 && code <= 899) {
    bRetrying = true;
    // With no dialog there is no button to re-send from, so the flag is taken back and the caller
    // is told at once.
    if (!SysDelegate::showWarning) {
      bRetrying = false;
      x.onResponse(std::string("InitError"), nullptr);
      return;
    }
    // The callback is not called yet; Send has stored it in the retry record. bRetrying is already
    // set, so a hook that runs the button's action immediately does not have its result
    // overwritten afterwards.
    SysDelegate::showWarning(
        SysDelegate::getLocalStr("networking_cannotConnect"), SysDelegate::getLocalStr(std::to_string(code)),
        SysDelegate::getLocalStr("networking_retry"),
        [self] {
          if (HttpBehaviour* h = self.get()) h->Retry();
        },
        false);
    return;
  }
  // Captures nothing and looks up the message centre when the button is pressed, so it does not
  // depend on this object's lifetime.
  auto sessionLost = [] {
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(SysMsgDef::Notify_SessionExpired, plat::Value());
  };
  // The caller's callback is not called for these codes; the rest of the game hears of it through
  // the broadcast once the player confirms.
  if (code == ExceptionConst::NEW_VERSION || code == ExceptionConst::SessionExpired) {
    isServerConnect = false;
    SysDelegate::showWarning(SysDelegate::getLocalStr("networking_cannotConnect"),
                             SysDelegate::getLocalStr(std::to_string(code)), SysDelegate::getLocalStr("sure"),
                             sessionLost, false);
    return;
  }
  // Silent for the caller, yet DoRequest still goes on to release the typed queue.
  if (code == ExceptionConst::InvalidSession) return;
  // A script request gets this code through its own callback instead.
  if (code == ExceptionConst::ForceRestartAPP && !x.lua) {
    isServerConnect = false;
    SysDelegate::showWarning(SysDelegate::getLocalStr("quitTitle"), SysDelegate::getLocalStr(std::to_string(code)),
                             SysDelegate::getLocalStr("quitBtn"), sessionLost, false);
    return;
  }
  // What remains is success, an unreadable reply, the other refusals, and codes up to 899 for
  // requests sent without retry.
  x.onResponse(o.error, o.reply);
}

// ---- handshake and account login ----

plat::Bytes HttpBehaviour::GenCertif(const std::string& identifier, const plat::Bytes& iv) const {
  return CertificateOf(identifier, handshake.certificateSalt, iv);
}

void HttpBehaviour::ConnectServer(OnServerResponse<::ConnectServer> onResponse, bool bshowLoading) {
  if (!onResponse) return LogNullDelegate();
  StartConnect(Erase<::ConnectServer>(std::move(onResponse)), bshowLoading, false);
}

void HttpBehaviour::Login(const std::string& usr, const std::string& pwd,
                          OnServerResponse<UserLoginResponse> onResponse) {
  if (!onResponse) return LogNullDelegate();
  StartLogin(usr, pwd, Erase<UserLoginResponse>(std::move(onResponse)), false);
}

void HttpBehaviour::StartConnect(RawResponse onResponse, bool showLoading, bool isRetrying) {
  auto rec = std::make_shared<LastRec>();
  rec->requestPBType = &LoginRequest::Schema();
  rec->responsePBType = &::ConnectServer::Schema();
  rec->url = connectServer;
  rec->onResponse = onResponse;
  rec->showloading = showLoading;
  rec->er = true;
  rec->dr = true;
  // The older record is handed to the task, which puts it back if this handshake is dropped behind
  // another request's dialog. The new one must be in lastRec before Start, which already runs the
  // task's first part.
  std::shared_ptr<LastRec> previous = std::move(lastRec);
  lastRec = rec;
  Start("DoConnectServer",
        DoConnectServer(std::move(onResponse), showLoading, isRetrying, std::move(previous), std::move(rec)));
}

void HttpBehaviour::StartLogin(const std::string& usr, const std::string& pwd, RawResponse onResponse,
                               bool isRetrying) {
  auto rec = std::make_shared<LastRec>();
  rec->requestPBType = &UserLoginRequest::Schema();
  rec->responsePBType = &UserLoginResponse::Schema();
  rec->url = userLogin;
  rec->onResponse = onResponse;
  rec->showloading = true;
  rec->er = true;
  rec->dr = true;
  rec->usr = usr;
  rec->pwd = pwd;
  std::shared_ptr<LastRec> previous = std::move(lastRec);
  lastRec = rec;
  Start("DoLogin", DoLogin(usr, pwd, std::move(onResponse), isRetrying, std::move(previous), std::move(rec)));
}

template <class T>
void HttpBehaviour::TakeSessionReply(const Exchange& x, std::shared_ptr<LastRec> previous,
                                     const std::shared_ptr<LastRec>& mine, std::optional<std::string>& err,
                                     std::shared_ptr<T>& resp) {
  // The older record returns only if lastRec is still this attempt's own; a record set by a later
  // request is left alone.
  if (x.dropped) {
    // Dropped unsent behind another request's retry dialog: this caller hears of it now, and that
    // dialog keeps re-sending its own request.
    if (lastRec == mine) lastRec = std::move(previous);
    err = std::to_string(kNetworkFailure);
  } else {
    GetResponse(x.id, err, resp);
    // Turns the pair "no error, no reply" into a failure, so after this call an absent error
    // guarantees a reply that can be dereferenced.
    if (!err && !resp) err = std::to_string(kNetworkFailure);
  }
}

plat::Routine HttpBehaviour::DoConnectServer(RawResponse onResponse, bool showLoading, bool isRetrying,
                                             std::shared_ptr<LastRec> previous, std::shared_ptr<LastRec> mine) {
  // Cleared first, so the session counts as unconnected until a matching reply has arrived.
  isServerConnect = false;
  auto req = std::make_shared<LoginRequest>();
  req->showPrivacyNotice = true;
  req->uniqueIdentifier = deviceUniqueIdentifier.empty() ? std::string("nullDeviceUniqueIdentifier")
                                                         : deviceUniqueIdentifier;
  const std::string& uid = req->uniqueIdentifier;
  // a new session key and IV, each from a random draw of 0 to 999
  const int keyDraw = plat::Random::Range(0, 1000);
  // With a draw of 407 the digested text is the prefix, then "407", then the identifier.
  symKey = DigestOf(handshake.keyPrefix + std::to_string(keyDraw) + uid);
  const int ivDraw = plat::Random::Range(0, 1000);
  symIV = DigestOf(handshake.ivPrefix + std::to_string(ivDraw) + uid);
  const plat::Bytes certificate = GenCertif(uid, symIV);
  // The server has to send these bytes back; the comparison after the exchange relies on it.
  req->randomBytes = symIV;
  if (SysDelegate::channel) req->channel = SysDelegate::channel();
  if (SysDelegate::subChannel) req->subChannel = SysDelegate::subChannel();
  if (SysDelegate::platform) req->platform = SysDelegate::platform();
  req->idfa = SysDelegate::idfa ? SysDelegate::idfa() : std::string();
  req->androidid = SysDelegate::androidid ? SysDelegate::androidid() : std::string();
  if (SysDelegate::googleParam) req->googleParam = SysDelegate::googleParam();
  req->languagekey = plat::ToLowerAscii(LocalPrefs::GetString("LocalLanguage"));
  {
    // The new session key travels in encodeBytes, enciphered under the certificate; the record
    // around it is enciphered once more under the digest of handshakeKey.
    LoginRequestEncode secret;
    secret.certificate = certificate;
    secret.randomBytes = symKey;
    req->encodeBytes = plat::crypto::XxteaEncrypt(plat::proto::Encode(secret), certificate);
  }
  // Built without Send: there is no callback, so the result waits in respDict, and retry stays
  // false.
  auto x = std::make_shared<Exchange>();
  x->url = connectServer;
  x->requestType = &LoginRequest::Schema();
  x->responseType = &LoginResponse::Schema();
  x->request = req;
  x->er = true;
  x->erKey = DigestOf(handshake.handshakeKey);
  x->dr = true;
  // The reply is already deciphered under the key this request carries, so a server that did not
  // recover that key cannot produce a readable answer.
  x->drKey = symKey;
  x->showLoading = showLoading;
  x->isRetrying = isRetrying;
  // Continues when the exchange is over; x is shared with it, so its id and dropped flag can be
  // read afterwards.
  co_yield DoRequest(x);

  std::optional<std::string> err;
  std::shared_ptr<LoginResponse> resp;
  TakeSessionReply(*x, std::move(previous), mine, err, resp);
  if (!err) {
    if (resp->randomBytes == req->randomBytes) {
      cookie = resp->sessionId;
      isServerConnect = true;
    } else {
      // Not an answer to this handshake: the session stays unconnected, and the caller is told.
      cookie = noCookie;
      err = std::to_string(kBadReply);
    }
  }
  curConnectError = err;
  // Without an error resp is set; it can be null here only together with an empty error text.
  if (!err || err->empty()) {
    curConnect = resp ? resp->config : nullptr;
    onResponse(err, curConnect);
  } else {
    curConnect = nullptr;
    onResponse(err, nullptr);
  }
}

// Takes its strings by value, because the task outlives the call that started it.
plat::Routine HttpBehaviour::DoLogin(std::string usr, std::string pwd, RawResponse onResponse, bool isRetrying,
                                     std::shared_ptr<LastRec> previous, std::shared_ptr<LastRec> mine) {
  auto req = std::make_shared<UserLoginRequest>();
  req->usr = usr;
  req->pwd = ToBase64Bytes(plat::Bytes(pwd.begin(), pwd.end()));
  // The plain copy goes as soon as it is encoded. The one in the record stays until the exchange
  // ends, since a re-send needs it.
  Wipe(pwd);
  req->udid = deviceUniqueIdentifier;
  if (SysDelegate::channel) req->channel = SysDelegate::channel();
  if (SysDelegate::idfa) req->imei = SysDelegate::idfa();
  if (SysDelegate::androidid) req->androidid = SysDelegate::androidid();
  auto x = std::make_shared<Exchange>();
  x->url = userLogin;
  x->requestType = &UserLoginRequest::Schema();
  x->responseType = &UserLoginResponse::Schema();
  x->request = req;
  x->er = true;
  // This is the key of the last handshake, so ConnectServer has to come before a login.
  x->erKey = symKey;
  x->dr = true;
  x->drKey = symKey;
  x->showLoading = true;
  x->isRetrying = isRetrying;
  co_yield DoRequest(x);
  // Not earlier: DoRequest encodes the record while it runs and would otherwise send an emptied
  // password.
  Wipe(req->pwd);

  std::optional<std::string> err;
  std::shared_ptr<UserLoginResponse> resp;
  TakeSessionReply(*x, std::move(previous), mine, err, resp);
  // The reply has arrived (or the attempt is over): the password is not kept any longer.
  Wipe(mine->pwd);
  // Tells Retry that the record can no longer be re-sent, so it does not log in with the wiped
  // password.
  mine->pwdDropped = true;
  onResponse(err, resp);
}
