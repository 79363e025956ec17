// The tutorial's progress check and step report (direct, outside the queue), the drop guide
// (queued pass-through) and the battle start of script-defined modes.
#include <utility>

#include "api/Catalogue.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/CampaignRequests.h"
#include "records/Envelope.h"
#include "records/Session.h"

// Sends guide records through the api helpers and a raw byte request through HttpBehaviour, and
// leaves the rest of the work to the reply lambdas. The step report first waits in a routine for
// isRequiring to clear, then merges its reply into wuJCache and the player. The script battle
// start keeps a copy of its bytes and a LiveRef across the request, and reports its outcome
// through the luaLevelStarter hooks, start or failed.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyDropGuideResp>);

void NimblyHttpWrapper::NimblyCheckGuide(std::shared_ptr<NimblyGuideListPB> req,
                                         OnFinished<NimblyGuideListPB> onFinished, OnError onError) {
  if (!req) {
    plat::EngineLog::Error("NimblyCheckGuide: no progress record; nothing sent");
    return api::Call(onError);
  }
  api::Direct<NimblyGuideListPB>(*this, "CheckGuide", std::move(req), api::kDefault,
                                 [onFinished = std::move(onFinished), onError = std::move(onError)](
                                     NimblyHttpWrapper&, const std::optional<std::string>& err, const auto& resp) {
                                   if (!err) return api::Call(onFinished, resp);
                                   // The silent code ends the call with neither callback run, so a
                                   // caller cannot count on hearing back. Other codes reach
                                   // onError, which is not told which code it was.
                                   if (*err == kSilentError) return;
                                   api::Call(onError);
                                 });
}

// The caller gets no callback: the outcome shows only in the caches that the routine updates.
void NimblyHttpWrapper::NimblyGuideStepFinished(std::shared_ptr<NimblyGuideListPB> list) {
  if (!list) return plat::EngineLog::Error("NimblyGuideStepFinished: no progress record; nothing sent");
  StartRoutine("GuideStepFinished", GuideStepFinishedTask(std::move(list)));
}

// The record is taken by value so that the coroutine frame owns a share of it across the yields; a
// reference could dangle once NimblyGuideStepFinished has returned. The body uses this after it
// resumes, so the wrapper must outlive the routine.
plat::Routine NimblyHttpWrapper::GuideStepFinishedTask(std::shared_ptr<NimblyGuideListPB> list) {
  // One frame passes before isRequiring is first read, and it is then read once a frame. If it is
  // true in frames 1 to 3 and false in frame 4, the report goes out in frame 4.
  co_yield plat::NextFrame();
  while (isRequiring) co_yield plat::NextFrame();
  api::Direct<NimblyGuideStepFinishResp>(
      *this, "GuideStepFinished", std::move(list), api::kSilent,
      [](NimblyHttpWrapper& w, const std::optional<std::string>& err, const auto& resp) {
        // A failed report, or a reply without a record, leaves the caches as they were.
        if (err || !resp) return;
        w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
        w.wuJCache.NimblyUpdateWuJiangs(resp->wuJiangs);
        api::MergePlayer(w, resp->playerInfo);
      });
}

void NimblyHttpWrapper::NimblyDropGuide(const std::string& itemName, OnFinished<NimblyDropGuideResp> onFinished,
                                        OnError onError) {
  auto req = std::make_shared<NimblyDropGuideReq>();
  req->itemName = itemName;
  api::PassThrough<NimblyDropGuideResp>(*this, "DropGuide", std::move(req), std::move(onFinished), std::move(onError));
}

// ---- the script battle start ----

namespace {

void TellStartFailed(NimblyHttpWrapper& w, const std::string& url, const std::string& code) {
  // The hook can be unset, and then the log line is the one trace of the failure left here.
  if (w.luaLevelStarter.failed) {
    w.luaLevelStarter.failed(url, code);
  } else {
    plat::EngineLog::Error("NimblySatrtLevelForLua: no battle director to tell of the failed start");
  }
}

// A start that cannot go on: the standard error alert with the code (nothing for the silent code),
// then the battle director hears of it; no battle starts.
void StartFailed(NimblyHttpWrapper& w, const std::string& url, const std::string& code) {
  if (code != NimblyHttpWrapper::kSilentError) w.NimblyShowError(code, nullptr, false);
  TellStartFailed(w, url, code);
}

}  // namespace

void NimblyHttpWrapper::NimblySatrtLevelForLua(const std::string& url, std::vector<uint8_t> datas, OnError onRefused) {
  // Cleared ahead of the refusal check, so a start that is refused or fails leaves it false too.
  // NimblyBaZhenTuBattleEnd is one place that sets it back to true.
  isInited = false;
  // onRefused goes to this check alone; later failures are told through StartFailed. A refusal
  // goes straight to TellStartFailed, so StartFailed's alert is not raised for it.
  if (api::RefuseCommand("NimblySatrtLevelForLua", url, onRefused)) return TellStartFailed(*this, url, std::string());
  HttpBehaviour* http = HttpBehaviour::instance();
  if (!http) return StartFailed(*this, url, std::to_string(HttpBehaviour::kNetworkFailure));
  // Copied before datas is moved into the request below, because start needs the same bytes once
  // the reply is in. The shared pointer lets copies of the handler share one buffer.
  auto bytes = std::make_shared<const std::vector<uint8_t>>(datas);
  OnServerResponse<NimblyObjPackage<LuaResp>> onReply =
      [me = plat::LiveRef<NimblyHttpWrapper>(this), url, bytes](const std::optional<std::string>& err,
                                                                std::shared_ptr<NimblyObjPackage<LuaResp>> pkg) {
        NimblyHttpWrapper* w = me.get();
        // The reply can arrive after the wrapper is gone; it is then dropped, and neither hook
        // runs.
        if (!w) return;
        if (err) return StartFailed(*w, url, *err);
        const std::string bad = std::to_string(HttpBehaviour::kBadReply);
        if (!pkg || !pkg->obj) {
          plat::EngineLog::Error("NimblySatrtLevelForLua " + url + ": reply without its record; no battle");
          return StartFailed(*w, url, bad);
        }
        // The decoded bytes are not kept: this is a check of the text, and start below receives it
        // still in Base64.
        if (!plat::crypto::Base64Decode(pkg->obj->base64Val)) {
          plat::EngineLog::Error("NimblySatrtLevelForLua " + url + ": the battle set-up is not Base64; no battle");
          return StartFailed(*w, url, bad);
        }
        if (!w->luaLevelStarter.start) {
          plat::EngineLog::Error("NimblySatrtLevelForLua " + url + ": no battle director");
          return;
        }
        w->luaLevelStarter.start(*bytes, pkg->obj->base64Val);
      };
  http->RequestForLua<NimblyObjPackage<LuaResp>>(
      url, std::move(datas), std::move(onReply),
      RequestOptions{.er = true, .dr = true, .showLoading = false, .retry = true, .includeOther = true});
}
