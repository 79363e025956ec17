/*
 * Carries script calls to the native side: raw requests go to the HTTP transport and battle starts
 * to the session holder. A raw request ends in one script callback with a LuaPbInfo, filled from
 * the reply's Base64 payload or from an error code. Battle starts are looked up by command name in
 * a table, whose rows decode the bytes into a native record; other names are forwarded as raw
 * bytes. The two cached pointers are shared by these paths and refilled on demand. Bad start input
 * leaves as a ScriptError, while a failing script callback is only logged.
 */
#include "script/HttpAdapter.h"

#include <utility>

#include "api/Catalogue.h"
#include "core/SysDelegate.h"
#include "net/HttpBehaviour.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/BattleStarts.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/MainSync.h"
#include "records/Session.h"
#include "records/SessionCore.h"


namespace Client::Library {

namespace {


// The Base64 payload of a script reply as the script's bytes (nothing when absent or not Base64).
std::optional<plat::Bytes> PayloadOf(const LuaResp* resp) {
  if (!resp) return std::nullopt;
  return plat::crypto::Base64Decode(resp->base64Val);
}

// Step 3 of the raw reply: the failure alert, the loading reset and the log line.
void ShowRawFailure(const std::string& url, const std::string& error) {
  // Each of the three hooks is tested on its own, so an unset one skips its step and the log line
  // is still written.
  if (SysDelegate::showWarning)
    SysDelegate::showWarning(SysDelegate::Localised("error"), SysDelegate::Localised(error), SysDelegate::Localised("sure"), SysDelegate::Action([] {}), false);
  if (SysDelegate::hideLoading) SysDelegate::hideLoading();
  if (SysDelegate::hideLoadCollider) SysDelegate::hideLoadCollider();
  plat::EngineLog::Error("Url: " + url + "  收到的服务器消息为空,错误码 " + error);
}

// A nil callback ends here without effect, so callers can pass on whatever the script gave them.
// An error inside the script is logged rather than raised.
void Answer(const std::string& member, const HttpByteResponseAction& onFinished, std::shared_ptr<LuaPbInfo> info) {
  if (onFinished.IsNil()) return;
  HttpAdapter::LogCallbackError(member, onFinished(std::move(info)));
}

// The start commands with a native start record, in table order.
using Starter = void (*)(NimblyHttpWrapper& w, const std::string& url, const std::optional<plat::Bytes>& datas);
// The decoding throws before NimblyStartLevel is entered, so bytes that do not decode start
// nothing.
template <class T>
void StartTyped(NimblyHttpWrapper& w, const std::string& url, const std::optional<plat::Bytes>& datas) {
  w.NimblyStartLevel(url, HttpAdapter::DecodeForScript<T>(datas));
}
// The friend spar goes to the battle director directly: the inited flag keeps its value.
void StartFriend(NimblyHttpWrapper& w, const std::string& url, const std::optional<plat::Bytes>& datas) {
  // Decoding comes before the test for a director, so bad bytes raise a script error even when no
  // battle could start.
  auto req = HttpAdapter::DecodeForScript<NimblySingleReq>(datas);
  if (w.levelStarter) {
    w.levelStarter(url, std::move(req));
  } else {
    plat::EngineLog::Error("HttpAdapter.startLevel " + url + ": no battle director");
  }
}
struct StartRow {
  const char* command;
  Starter start;
};
// The order here is also the order StartCommands reports. A name without a row falls through to
// the raw start in startLevel.
constexpr StartRow kStartRows[] = {
    {"enterDefenceCityFight", &StartTyped<TiaozhanShouchengData>},
    {"enterFight", &StartTyped<TiaozhanGuajiData>},
    {"AlwaysAttackBattle", &StartTyped<NimblyAlwaysAttackBattleReq>},
    {"GuoGuanBattle", &StartTyped<NimblyGuoGuanBattleReq>},
    {"startHengSao", &StartTyped<NimblyStartHengSaoReq>},
    {"LieZhuanBattle", &StartTyped<NimblyStartLieZhuanReq>},
    {"ActivityPveBattle", &StartTyped<StartActivityPveReq>},
    {"startMoWang", &StartTyped<NimblyStartMoWangReq>},
    {"PVEBattle", &StartTyped<NimblyStartPVEPB>},
    {"startQunXiong", &StartTyped<NimblyStartQunXiongReq>},
    {"startXianRen", &StartTyped<StartXianRenReq>},
    {"StartLegionBoss", &StartTyped<NimblyStartLegionBossReq>},
    {"FriendBattle", &StartFriend},
    {"HuBaoBattle", &StartTyped<NimblyHuBaoBattleReq>},
    {"PVPBattle", &StartTyped<NimblyStartPVPReq>},
    {"reqZlzyBattleBegin", &StartTyped<NimblyreqConquerBattleBegin>},
    {"TongTianBattle", &StartTyped<NimblyTongTianBattleReq>},
    {"startLimitBoss", &StartTyped<NimblyStartLimitBossReq>},
    {"BaZhenTuFightStart", &StartTyped<NimlbyBaZhenTuFightReq>},
};

}  // namespace

// NimblyObjPackage<NimblyPlayerInfo> {obj = NimblyPlayerInfo {Level = 42}}.
const char* const HttpAdapter::kApiTestSample = "CgJAKg==";

void HttpAdapter::AfterAwake() {
  httpWrapper = NimblyHttpWrapper::instance();
  httpBehavior = HttpBehaviour::instance();
}

// Fetches both singletons again on each enabling, replacing what AfterAwake or an earlier enabling
// stored.
void HttpAdapter::OnEnable() {
  httpWrapper = NimblyHttpWrapper::instance();
  httpBehavior = HttpBehaviour::instance();
}

// Can still return null when no instance exists; the null is not final, as the next call asks
// again.
NimblyHttpWrapper* HttpAdapter::Wrapper() {
  if (!httpWrapper) httpWrapper = NimblyHttpWrapper::instance();
  return httpWrapper;
}

HttpBehaviour* HttpAdapter::Transport() {
  if (!httpBehavior) httpBehavior = HttpBehaviour::instance();
  return httpBehavior;
}

void HttpAdapter::LogCallbackError(const std::string& member, const plat::lua::Result& r) {
  if (!r.ok()) plat::EngineLog::Error(member + ": the script callback failed: " + r.error());
}

bool HttpAdapter::APITest(const std::optional<plat::Bytes>&) {
  std::optional<plat::Bytes> bytes = plat::crypto::Base64Decode(kApiTestSample);
  std::string error;
  // A null package has two causes, a sample that is not Base64 or bytes that do not decode; the
  // message below tells them apart by whether bytes is set.
  auto pkg = bytes ? SerializerData<NimblyObjPackage<NimblyPlayerInfo>>(bytes, &error) : nullptr;
  if (!pkg) {
    plat::EngineLog::Error("HttpAdapter.APITest: " + (bytes ? error : std::string("the sample is not Base64")));
    return false;
  }
  // A package without a player record still counts as decoded and logs 0.
  plat::EngineLog::Error(std::to_string(pkg->obj ? pkg->obj->Level : 0));
  return true;
}

// False means the name was refused and onFinished is never called. True covers the missing
// transport too, since the callback has then already been answered, before this method returns.
bool HttpAdapter::httpRequest(const std::string& url, const plat::Bytes& req, HttpByteResponseAction onFinished,
                              bool showLoading, bool retry, bool includeOther, bool isRetrying) {
  if (api::RefuseCommand("HttpAdapter.httpRequest", url)) return false;
  HttpBehaviour* http = Transport();
  if (!http) {
    auto info = std::make_shared<LuaPbInfo>();
    info->ServerError = std::to_string(HttpBehaviour::kNetworkFailure);
    ShowRawFailure(url, *info->ServerError);
    Answer("HttpAdapter.httpRequest", onFinished, std::move(info));
    return true;
  }
  // The reply may come after this component is gone, so the lambda holds a live reference instead
  // of a bare this.
  plat::LiveRef<HttpAdapter> me(this);
  http->RequestForLua<NimblyObjPackage<LuaResp>>(
      url, req,
      [me, url, onFinished = std::move(onFinished)](const std::optional<std::string>& err,
                                                    std::shared_ptr<NimblyObjPackage<LuaResp>> pkg) {
        auto info = std::make_shared<LuaPbInfo>();
        info->ServerError = err;
        if (pkg) {
          // Bytes stays unset when the envelope has no object or its payload is not Base64; the
          // side data is merged in either case.
          if (pkg->obj) info->Bytes = PayloadOf(pkg->obj.get());
          HttpAdapter* self = me.get();
          // Merging happens before the script is answered, so the callback already sees the
          // updated session. If the component has died, the live singleton takes the merge.
          if (NimblyHttpWrapper* w = self ? self->Wrapper() : NimblyHttpWrapper::instance()) w->NimblyMergeSideData(*pkg);
        } else {
          ShowRawFailure(url, err.value_or(std::string()));
        }
        Answer("HttpAdapter.httpRequest", onFinished, std::move(info));
      },
      RequestOptions{.er = true, .dr = true, .showLoading = showLoading, .retry = retry, .includeOther = includeOther,
                     .isRetrying = isRetrying});
  return true;
}

// Expects a bare LuaResp rather than an envelope, so there is no side data to merge and the lambda
// needs no reference to the component.
bool HttpAdapter::httpSingleRequest(const std::string& url, const plat::Bytes& req,
                                    HttpByteResponseAction onFinished, bool showLoading, bool retry) {
  if (api::RefuseCommand("HttpAdapter.httpSingleRequest", url)) return false;
  HttpBehaviour* http = Transport();
  if (!http) {
    auto info = std::make_shared<LuaPbInfo>();
    info->ServerError = std::to_string(HttpBehaviour::kNetworkFailure);
    ShowRawFailure(url, *info->ServerError);
    Answer("HttpAdapter.httpSingleRequest", onFinished, std::move(info));
    return true;
  }
  http->RequestForLua<LuaResp>(
      url, req,
      [url, onFinished = std::move(onFinished)](const std::optional<std::string>& err, std::shared_ptr<LuaResp> resp) {
        auto info = std::make_shared<LuaPbInfo>();
        info->ServerError = err;
        if (resp) {
          info->Bytes = PayloadOf(resp.get());
        } else {
          ShowRawFailure(url, err.value_or(std::string()));
        }
        Answer("HttpAdapter.httpSingleRequest", onFinished, std::move(info));
      },
      RequestOptions{.er = true, .dr = true, .showLoading = showLoading, .retry = retry, .includeOther = false,
                     .isRetrying = false});
  return true;
}

const std::vector<std::string>& HttpAdapter::StartCommands() {
  // Built from the table on the first call and kept, so the returned reference stays valid for
  // later callers.
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const StartRow& r : kStartRows) out.emplace_back(r.command);
    return out;
  }();
  return names;
}

void HttpAdapter::startLevel(const std::string& url, const std::optional<plat::Bytes>& datas) {
  NimblyHttpWrapper* w = Wrapper();
  if (!w) throw ScriptError("no session holder");
  // The match is exact and case-sensitive: "PVPBattle" decodes a NimblyStartPVPReq, while
  // "pvpbattle" matches no row and goes to StartRaw.
  for (const StartRow& r : kStartRows) {
    if (url == r.command) return r.start(*w, url, datas);
  }
  // Table commands report nil bytes through their decoding; the raw path takes plain bytes, so nil
  // must be stopped here before the dereference.
  if (!datas) throw ScriptError("nil instead of the start request's bytes");
  StartRaw(url, *datas);
}

// Relies on startLevel having found a session holder, as the pointer is used here without a test.
void HttpAdapter::StartRaw(const std::string& url, const plat::Bytes& datas) {
  NimblyHttpWrapper* w = Wrapper();
  // The flag is shared so that it outlives this call if the callback is kept. It is read straight
  // after the start, so only a refusal reported during the call becomes a script error.
  auto refused = std::make_shared<bool>(false);
  w->NimblySatrtLevelForLua(url, datas, [refused] { *refused = true; });
  if (*refused) throw ScriptError("refused command name");
}

void HttpAdapter::NimblyOnLuaBattleEnd(const plat::Value& obj) {
  if (battleEndForLuaAction.IsNil()) return;
  LogCallbackError("HttpAdapter.BattleEndLuaAction", battleEndForLuaAction(obj));
}

// The success callback is left unnamed because it is never called; onError runs before this method
// returns.
void HttpAdapter::BuyGiftItem(const std::string& giftItemId, HttpObjResponseAction, HttpErrorAction onError) {
  plat::EngineLog::Warning("HttpAdapter.BuyGiftItem " + giftItemId +
                           ": a gift item cannot be bought through the script facade; nothing sent");
  if (!onError.IsNil()) LogCallbackError("HttpAdapter.BuyGiftItem", onError());
}

void HttpAdapter::RegisterComponent() { plat::TypeRegistry::Instance().Register<HttpAdapter>(kClassName); }

}  // namespace Client::Library
