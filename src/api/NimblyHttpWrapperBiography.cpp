// The biography and activity-campaign operations of the session holder: opening a general's
// biography or activity stages (from the cache when it holds them), extra biography attempts, and
// the battle ends of both modes.
#include <utility>

#include "api/Catalogue.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/Envelope.h"

// Answers requests for a general's stages from wuJCache when it holds them, and otherwise asks the
// server and puts the reply into that cache for later openings. The Init methods deliver a record
// for the whole screen, the Detail methods the stages alone. For activities the cache holds both
// stages by general and one init record, activityPveInitResp, whose detail may be the same object
// as a cached entry, so writes to it need care. Extra attempts and battle ends go to the server
// each time. Both battle ends share one request record and one merge, and differ in the step that
// stores the mode's stages.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<ActivityPveInitResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBuyLieZhuanCountResp>);

namespace {

// One request record serves both modes, and the command name alone decides whether biography or
// activity stages come back.
std::shared_ptr<NimblyLieZhuanReq> LieZhuanReq(const std::string& name) {
  auto req = std::make_shared<NimblyLieZhuanReq>();
  req->wuJiangName = name;
  return req;
}

std::shared_ptr<NimblyLieZhuanEndReq> EndReq(const std::string& name, int32_t xiaoguanID, bool isWin,
                                             int32_t activeCount, NimblyHttpWrapper::KillItems killItems,
                                             int32_t duration) {
  auto req = std::make_shared<NimblyLieZhuanEndReq>();
  req->wuJiangName = name;
  req->xiaoguanId = xiaoguanID;
  req->isWin = isWin;
  req->activeCount = activeCount;
  req->killItems = std::move(killItems);
  req->duration = duration;
  return req;
}

// The battle-end merge of both modes, with the mode's own step in its place.
template <class ModeStep>
void MergeStageBattleEnd(NimblyHttpWrapper& w, const std::shared_ptr<NimblyBattleEndRespExt>& be, ModeStep modeStep) {
  // The be part may be missing. Then only the mode's step runs and isInited is set, so the stage
  // progress is stored even when no player, bag or general data came along.
  if (be) {
    api::MergePlayer(w, be->playerInfo);
    api::MergeFormation(w, be->formation);
  }
  // The step takes its place after the player and formation and before the generals and bag. It
  // runs before this function returns, which lets callers pass lambdas that capture by reference.
  modeStep();
  if (be) {
    w.wuJCache.NimblyUpdateWuJiangDetails(be->wuJiangDetails);
    w.wuJCache.NimblyUpdateWuJiangs(be->infos);
    w.wuJCache.NimblyUpdatePackageItems(be->packageItems);
    // Kill numbers are merged last, after the generals of the same reply. The inner resp is
    // optional, and it is the same pointer the battle-end callback receives.
    if (be->resp) api::MergeKillNums(w, be->resp->wuJiangs);
  }
  w.isInited = true;
}

// The first general named in the formation's slots; empty when it holds none.
std::string FirstFormationGeneral(const NimblyHttpWrapper& w) {
  // Slots can be empty strings, so slots of "", "A", "B" give "A". A missing formation gives the
  // same empty result as one with no filled slot.
  if (w.wuJCache.formation)
    for (const auto& name : w.wuJCache.formation->wuJiangs)
      if (!name.empty()) return name;
  return std::string();
}

}  // namespace

void NimblyHttpWrapper::NimblyInitLieZhuan(const std::string& wuJiangName, OnFinished<NimblyLieZhuanInitResp> onFinished,
                                           OnError onError) {
  // An empty argument falls back to the formation. The chosen name is used for the cache lookup
  // and the request alike, so both concern the same general.
  const std::string name = wuJiangName.empty() ? FirstFormationGeneral(*this) : wuJiangName;
  if (name.empty()) {
    plat::EngineLog::Error("NimblyInitLieZhuan: no general named and none in the formation; nothing sent");
    return api::Call(onError);
  }
  // The sort must come before the list is taken below. It runs on the cached path and the server
  // path, so both deliver the generals in the same order.
  wuJCache.NimblySort(true, wuJiangFight);
  auto init = std::make_shared<NimblyLieZhuanInitResp>();
  init->wuJiangs = NimblyGetAllWuJiangs();
  // On a hit the callback runs before this method returns, while on a miss it runs once the reply
  // has come. Callers must not count on either.
  if (auto cached = wuJCache.NimblyFindLieZhuanItem(name)) {
    init->liezhuanDetail = cached;
    return api::Call(onFinished, init);
  }
  // The handler holds init by shared pointer, which keeps the record alive until the reply. Its
  // list of generals was taken before sending, and only the stages are filled in afterwards.
  api::Queued<NimblyLieZhuanItem>(*this, "LieZhuanDetail", LieZhuanReq(name), std::move(onError), api::kDefault,
                                  [init, onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                    init->liezhuanDetail = w.wuJCache.NimblyUpdateLieZhuanItem(resp);
                                    api::Call(onFinished, init);
                                  });
}

void NimblyHttpWrapper::InitActivityPve(const std::string& wuJiangName, OnFinished<ActivityPveInitResp> onFinished,
                                        OnError onError) {
  // This is a reference to the cache's own pointer, not a copy, so giving init->detail a new
  // object below changes the cached init record itself.
  const auto& init = wuJCache.activityPveInitResp;
  // Cached stages alone are not enough: ActivityPveDetail stores stages without an init record,
  // and in that case the request below is still needed.
  if (auto item = wuJCache.FindActivityItem(wuJiangName); item && init) {
    // The init record's detail may be another general's cached stages (the reply that set both):
    // those are never written over; the init record then gets stages of its own.
    if (init->detail != item) {
      // Suppose detail is A's cached entry and B is opened. Looking up A returns that same object,
      // so detail gets a new ActivityItem before B is copied in, and A's stages survive. If C is
      // opened next, detail is a private copy that no lookup returns, so it is simply overwritten.
      const bool heldByCache = init->detail && wuJCache.FindActivityItem(init->detail->wuJiang) == init->detail;
      if (!init->detail || heldByCache) init->detail = std::make_shared<ActivityItem>();
      init->detail->CopyFrom(*item);
    }
    return api::Call(onFinished, init);
  }
  api::Queued<ActivityPveInitResp>(*this, "ActivityPveDetail", LieZhuanReq(wuJiangName), std::move(onError),
                                   api::kDefault,
                                   [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                     // A reply without stages counts as an answer, not an error:
                                     // the callback gets null, nothing is cached, and the next
                                     // opening asks again.
                                     if (!resp->detail) return api::Call(onFinished, nullptr);
                                     w.wuJCache.UpdateActivityItem(resp->detail);
                                     w.wuJCache.activityPveInitResp = resp;
                                     api::Call(onFinished, resp);
                                   });
}

void NimblyHttpWrapper::NimblyLieZhuanDetail(const std::string& wuJiangName, OnFinished<NimblyLieZhuanItem> onFinished,
                                             OnError onError) {
  // An empty name is not replaced by a general from the formation here, unlike in
  // NimblyInitLieZhuan.
  if (auto cached = wuJCache.NimblyFindLieZhuanItem(wuJiangName)) return api::Call(onFinished, cached);
  api::Queued<NimblyLieZhuanItem>(*this, "LieZhuanDetail", LieZhuanReq(wuJiangName), std::move(onError),
                                  api::kDefault,
                                  [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                    api::Call(onFinished, w.wuJCache.NimblyUpdateLieZhuanItem(resp));
                                  });
}

void NimblyHttpWrapper::ActivityPveDetail(const std::string& wuJiangName, OnFinished<ActivityItem> onFinished,
                                          OnError onError) {
  if (auto cached = wuJCache.FindActivityItem(wuJiangName)) return api::Call(onFinished, cached);
  api::Queued<ActivityPveInitResp>(*this, "ActivityPveDetail", LieZhuanReq(wuJiangName), std::move(onError),
                                   api::kDefault,
                                   [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                     if (!resp->detail) return api::Call(onFinished, nullptr);
                                     // Only the stages are stored. The init record stays as it
                                     // was, so this call does not disturb an activity screen that
                                     // is using it.
                                     api::Call(onFinished, w.wuJCache.UpdateActivityItem(resp->detail));
                                   });
}

void NimblyHttpWrapper::NimblyBuyLieZhuanCount(const std::string& wuJiangName, int32_t xiaoguanID,
                                               std::function<void(bool)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyBuyLieZhuanCountReq>();
  req->wuJiangName = wuJiangName;
  req->xiaoguanId = xiaoguanID;
  api::Queued<NimblyBuyLieZhuanCountResp>(*this, "BuyLieZhuanCount", std::move(req), std::move(onError),
                                          api::kNoRetry,
                                          [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                            api::MergePlayer(w, resp->playerInfo);
                                            // The reply brings just the one stage, so that stage
                                            // is updated and not the general's whole biography.
                                            // This happens whatever the success flag says.
                                            w.wuJCache.NimblyUpdateLieZhuanXiaoGuan(resp->xiaoGuan);
                                            api::Call(onFinished, resp->success);
                                          });
}

void NimblyHttpWrapper::NimblyLieZhuanBattleEnd(const std::string& wuJiangName, int32_t xiaoguanID, bool isWin,
                                                int32_t activeCount, KillItems killItems, int32_t duration,
                                                BattleEndFinished onFinished, OnError onError) {
  api::Queued<NimblyLieZhuanBattleResp>(
      *this, "LieZhuanBattleEnd", EndReq(wuJiangName, xiaoguanID, isWin, activeCount, std::move(killItems), duration),
      std::move(onError), api::kDefault, [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        const auto& be = resp->battleEndResp;
        MergeStageBattleEnd(w, be, [&] { w.wuJCache.NimblyUpdateLieZhuanItem(resp->lieZhuan); });
        // The callback gets null when the reply has no battle-end part, so callers must test it
        // before reading the result.
        api::Call(onFinished, be ? be->resp : nullptr);
      });
}

void NimblyHttpWrapper::ActivityPveBattleEnd(const std::string& wuJiangName, int32_t xiaoguanID, bool isWin,
                                             int32_t activeCount, KillItems killItems, int32_t duration,
                                             BattleEndFinished onFinished, OnError onError) {
  api::Queued<ActivityPveBattleResp>(
      *this, "ActivityPveBattleEnd", EndReq(wuJiangName, xiaoguanID, isWin, activeCount, std::move(killItems), duration),
      std::move(onError), api::kDefault, [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        const auto& be = resp->battleEndResp;
        MergeStageBattleEnd(w, be, [&] {
          // This return leaves only the lambda. The rest of the merge in MergeStageBattleEnd goes
          // on, and the older activity record is kept.
          if (!resp->ActivityPve) return;
          // The init record is replaced as a whole and its detail then goes into the stage cache
          // as well. The two can share one object after that, which is why InitActivityPve checks
          // before it writes.
          w.wuJCache.activityPveInitResp = resp->ActivityPve;
          w.wuJCache.UpdateActivityItem(resp->ActivityPve->detail);
        });
        api::Call(onFinished, be ? be->resp : nullptr);
      });
}
