// The activity gift offer operations of the session holder: the cached activity records (answered
// from the pay cache without a request), the local spend-gold and fight-reward recalculations, the
// refreshes, the gift claims of the five gift activities (naming the cached activity), the shout
// gift, the two gold pools and the fight-value reward claim, each merged into the pay cache, the
// player record, the generals and the bag.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "api/Catalogue.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/ActivityGiftRequests.h"
#include "records/CardRequests.h"
#include "records/ChatMail.h"
#include "records/Envelope.h"
#include "records/Payment.h"

// Refresh and the claims below queue these replies, so each needs its envelope schema.
// NimblyGetHuoDongGiftResp, which ClaimGift queues, has no line here, so its schema has to come
// from another source.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLookForGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCallOutGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHuntSoulGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCaiShenResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyJuBaoPenResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardCallOutGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardCaiShenResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardJuBaoPenResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGetFightRewardResp>);

namespace {

// A refresh: the reply goes to the pay-cache operation, the callback gets the cached record after.
template <class TResp, class TReq, class Update>
void Refresh(NimblyHttpWrapper& w, const char* url, std::shared_ptr<TReq> req,
             NimblyHttpWrapper::OnFinished<TResp> onFinished, NimblyHttpWrapper::OnError onError, Update update) {
  api::Queued<TResp>(w, url, std::move(req), std::move(onError), api::kDefault,
                     [onFinished = std::move(onFinished), update](NimblyHttpWrapper& self, const auto& resp) {
                       // update runs as an argument, before Call tests onFinished. A null callback
                       // therefore still gets the reply merged into the pay cache, which
                       // NimblyGetCallOutGift(info, ...) relies on when it refreshes with nullptr.
                       api::Call(onFinished, update(self.payCache, resp));
                     });
}

// A gift claim: the activity's id is read from the cached record now; without a cached record
// nothing is sent and onError ends the call. Update(pay cache, gift) is the activity's gift update.
template <class Activity, class Update>
void ClaimGift(NimblyHttpWrapper& w, const char* url, const std::shared_ptr<Activity>& activity, int32_t id,
               std::function<void(bool)> onFinished, NimblyHttpWrapper::OnError onError, Update update) {
  if (!activity) {
    plat::EngineLog::Error(std::string(url) + ": the activity is not cached; nothing sent");
    // onError runs inside the call, before the claim method returns, and without the standard
    // alert, because the queue is never reached. onFinished is dropped uncalled.
    return api::Call(onError);
  }
  auto req = std::make_shared<NimblyGetHuoDongGiftReq>();
  // The id is copied into the request, so replacing the cached activity while the claim is in
  // flight does not change what was sent. The reply handler keeps no hold on the activity either:
  // it updates whatever the pay cache holds by then.
  req->activityID = activity->activityID;
  req->giftID = id;
  api::Queued<NimblyGetHuoDongGiftResp>(
      w, url, std::move(req), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished), update](NimblyHttpWrapper& self, const auto& resp) {
        // The gift row goes into the pay cache before the player, generals and bag are merged. By
        // the time onFinished runs, both the activity and the rewards are up to date, so a window
        // can redraw from the caches at once.
        update(self.payCache, resp->gift);
        api::MergeReward(self, *resp);
        // The merges above do not depend on success. A reply with success false is still merged,
        // and the callback receives false; onError is not used for it.
        api::Call(onFinished, resp->success);
      });
}

}  // namespace

// ---- cache answers ----

void NimblyHttpWrapper::NimblyInitLookForGift(OnFinished<NimblyLookForGiftResp> onFinished, OnError /*onError*/) {
  // The callback gets the cached instance itself, or null when nothing is cached yet. A null
  // answer is not reported as an error, so the caller has to test for it; NimblyRefreshLookForGift
  // is the operation that asks the server.
  api::Call(onFinished, payCache.lookForGiftResp);
}
void NimblyHttpWrapper::NimblyInitCallOutGift(OnFinished<NimblyCallOutGiftResp> onFinished, OnError /*onError*/) {
  api::Call(onFinished, payCache.callOutGiftResp);
}
void NimblyHttpWrapper::NimblyInitHuntSoulGift(OnFinished<NimblyHuntSoulGiftResp> onFinished, OnError /*onError*/) {
  api::Call(onFinished, payCache.huntSoulGiftResp);
}
// The same record supplies the activityID for NimblyGetPayDayGift, so while this answers null,
// that claim sends nothing.
void NimblyHttpWrapper::NimblyPayDayGift(OnFinished<NimblyPayDayGiftResp> onFinished, OnError /*onError*/) {
  api::Call(onFinished, payCache.payDayGiftResp);
}
void NimblyHttpWrapper::NimblyDailyPayGift(OnFinished<NimblyDailyPayGiftResp> onFinished, OnError /*onError*/) {
  api::Call(onFinished, payCache.dailyPayGiftResp);
}
void NimblyHttpWrapper::NimblyInitCaiShen(OnFinished<NimblyCaiShenResp> onFinished, OnError /*onError*/) {
  api::Call(onFinished, payCache.caiShenResp);
}
// Returns a shared pointer to the cached record, null while there is none. Changes made through it
// show in the pay cache.
std::shared_ptr<NimblyJuBaoPenResp> NimblyHttpWrapper::NimblyGetJuBaoPenResp() const { return payCache.juBaoPenResp; }

// ---- local recalculations ----

void NimblyHttpWrapper::NimblySpendGoldGift(OnFinished<NimblySpendGoldGiftResp> onFinished, OnError /*onError*/) {
  // Without a callback the recalculation is skipped too, so a call with a null onFinished leaves
  // the cached rows as they were.
  if (!onFinished) return;
  const auto& gifts = payCache.spendgoldGiftResp;
  if (gifts) {
    // With no player record the spending counts as 0, which also resets the count of each row
    // below to 0.
    const int32_t spent = playerInfo ? playerInfo->todaySpendGold : 0;
    for (const auto& g : gifts->huoDongGifts) {
      if (!g) continue;
      g->count = spent;
      // Moves a row from not reached (0) to claimable (1) and never back; rows with another status
      // keep it. With 500 spent, a status 0 row needing 300 becomes 1, one needing 800 stays 0,
      // and a row already at 2 only has its count set to 500.
      if (g->ReceivedStatus == 0 && spent >= g->needCount) g->ReceivedStatus = 1;
    }
  }
  onFinished(gifts);
}

void NimblyHttpWrapper::NimblyInitFightReward(OnFinished<NimblyFightRewardResp> onFinished, OnError /*onError*/) {
  if (!onFinished) return;
  // A reference to the cache's own pointer: the sort below reorders the cached list in place, so
  // other readers of fightRewardResp see the new order as well.
  const auto& rewards = payCache.fightRewardResp;
  if (rewards) {
    // Not yet received before received, each group by its fight value ascending; null rows last.
    std::sort(rewards->items.begin(), rewards->items.end(),
              [](const std::shared_ptr<NimblyFightRewardItem>& a, const std::shared_ptr<NimblyFightRewardItem>& b) {
                // Two null rows must compare as equal (false both ways), otherwise the comparator
                // would break the strict weak ordering that std::sort requires.
                if (!a || !b) return a && !b;
                // Rows received/100, open/500 and open/200 end up as open/200, open/500,
                // received/100. Rows equal in both fields have no fixed order, as std::sort is not
                // stable.
                if (a->received != b->received) return !a->received;
                return a->needFight < b->needFight;
              });
  }
  onFinished(rewards);
}

// ---- refreshes ----

void NimblyHttpWrapper::NimblyRefreshLookForGift(OnFinished<NimblyLookForGiftResp> onFinished, OnError onError) {
  Refresh<NimblyLookForGiftResp>(*this, "LoadLookForGift", api::Accept(), std::move(onFinished), std::move(onError),
                                 [](NimblyPayCache& pay, const auto& r) { return pay.NimblyUpdateLookForGiftResp(r); });
}

void NimblyHttpWrapper::NimblyRefreshCallOutGift(OnFinished<NimblyCallOutGiftResp> onFinished, OnError onError) {
  // The request is the same record type that the claim sends, here with giftId left at its
  // default; the command name tells the two apart.
  Refresh<NimblyCallOutGiftResp>(*this, "hanHuaInit", std::make_shared<CallOutGiftRewardsReq>(), std::move(onFinished),
                                 std::move(onError),
                                 [](NimblyPayCache& pay, const auto& r) { return pay.NimblyUpdateCallOutGift(r); });
}

void NimblyHttpWrapper::NimblyRefreshHuntSoulGift(OnFinished<NimblyHuntSoulGiftResp> onFinished, OnError onError) {
  Refresh<NimblyHuntSoulGiftResp>(*this, "LoadHuntSoulGift", api::Accept(), std::move(onFinished), std::move(onError),
                                  [](NimblyPayCache& pay, const auto& r) { return pay.NimblyUpdateHuntSoulGiftResp(r); });
}

void NimblyHttpWrapper::NimblyRefreshCaiShen(OnFinished<NimblyCaiShenResp> onFinished, OnError onError) {
  // NimblyRewardCaiShen passes its nested record to the same cache update, so a refresh and a
  // claim change the cached state in one way.
  Refresh<NimblyCaiShenResp>(*this, "RefreshCaiShen", api::Accept(), std::move(onFinished), std::move(onError),
                             [](NimblyPayCache& pay, const auto& r) { return pay.NimblyUpdateCaiShenResp(r); });
}

void NimblyHttpWrapper::NimblyRefreshJuBaoPen(OnFinished<NimblyJuBaoPenResp> onFinished, OnError onError) {
  Refresh<NimblyJuBaoPenResp>(*this, "RefreshJuBaoPen", api::Accept(), std::move(onFinished), std::move(onError),
                              [](NimblyPayCache& pay, const auto& r) { return pay.NimblyUpdateJuBaoPenResp(r); });
}

// ---- gift claims ----

void NimblyHttpWrapper::NimblyGetLookForGift(int32_t id, std::function<void(bool)> onFinished, OnError onError) {
  // Needs lookForGiftResp in the cache first, for example from NimblyRefreshLookForGift; otherwise
  // ClaimGift ends in onError.
  ClaimGift(*this, "GetLookForGift", payCache.lookForGiftResp, id, std::move(onFinished), std::move(onError),
            [](NimblyPayCache& pay, const auto& gift) { pay.NimblyUpdateLookForGift(gift); });
}

void NimblyHttpWrapper::NimblyGetHuntSoulGift(int32_t id, std::function<void(bool)> onFinished, OnError onError) {
  ClaimGift(*this, "GetHuntSoulGift", payCache.huntSoulGiftResp, id, std::move(onFinished), std::move(onError),
            [](NimblyPayCache& pay, const auto& gift) { pay.NimblyUpdateHuntSoulGift(gift); });
}

void NimblyHttpWrapper::NimblyGetPayDayGift(int32_t id, bool isTotalGift, std::function<void(bool)> onFinished,
                                            OnError onError) {
  ClaimGift(*this, "GetPayDayGift", payCache.payDayGiftResp, id, std::move(onFinished), std::move(onError),
            [isTotalGift](NimblyPayCache& pay, const auto& gift) {
              // isTotalGift is not sent: the request carries just the activity and gift ids. The
              // flag is captured by value until the reply arrives and picks which of the two
              // pay-day updates receives the gift, so a wrong flag misplaces the result locally
              // without affecting the claim.
              if (isTotalGift) {
                pay.NimblyUpdatePayDayTotalGift(gift);
              } else {
                pay.NimblyUpdatePayDayGift(gift);
              }
            });
}

void NimblyHttpWrapper::NimblyGetDailyPayGift(int32_t id, std::function<void(bool)> onFinished, OnError onError) {
  ClaimGift(*this, "GetDailyPayGift", payCache.dailyPayGiftResp, id, std::move(onFinished), std::move(onError),
            [](NimblyPayCache& pay, const auto& gift) { pay.NimblyUpdateDailyPayGift(gift); });
}

void NimblyHttpWrapper::NimblyGetSpendGoldGift(int32_t id, std::function<void(bool)> onFinished, OnError onError) {
  ClaimGift(*this, "GetSpendGoldGift", payCache.spendgoldGiftResp, id, std::move(onFinished), std::move(onError),
            [](NimblyPayCache& pay, const auto& gift) { pay.NimblyUpdateSpendGoldGift(gift); });
}

// ---- other claims ----

void NimblyHttpWrapper::NimblyGetCallOutGift(int32_t giftId, OnFinished<NimblyRewardCallOutGiftResp> onFinished,
                                             OnError onError) {
  // Unlike the claims through ClaimGift, this one names no activity, so it is sent even when
  // callOutGiftResp is not cached.
  auto req = std::make_shared<CallOutGiftRewardsReq>();
  req->giftId = giftId;
  api::Queued<NimblyRewardCallOutGiftResp>(*this, "hanHuarewards", std::move(req), std::move(onError), api::kDefault,
                                           [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                             // A hand-written step, so it guards the cached record
                                             // itself. With nothing cached the status is dropped,
                                             // while the rewards are still merged and the callback
                                             // still runs.
                                             if (w.payCache.callOutGiftResp) w.payCache.callOutGiftResp->status = resp->status;
                                             api::MergeReward(w, *resp);
                                             api::Call(onFinished, resp);
                                           });
}

void NimblyHttpWrapper::NimblyGetCallOutGift(const NimblyChatInfo& info, std::function<void()> onFinished) {
  // This overload sends no claim: the rewards come with the chat info and are merged locally, and
  // the refresh brings the cached activity up to date. onFinished does not wait for the refresh
  // reply, so callOutGiftResp may still hold the old status when it runs.
  NimblyRefreshCallOutGift(nullptr, nullptr);
  api::MergePlayer(*this, info.playerInfo);
  wuJCache.NimblyUpdateWuJiangs(info.wujiangsList);
  wuJCache.NimblyUpdatePackageItems(info.packageItems);
  api::Call(onFinished);
}

void NimblyHttpWrapper::NimblyRewardCaiShen(OnFinished<NimblyRewardCaiShenResp> onFinished, OnError onError) {
  api::Queued<NimblyRewardCaiShenResp>(*this, "RewardCaiShen", api::Accept(), std::move(onError), api::kDefault,
                                       [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                         // resp->resp is the pool's state nested in the claim
                                         // reply. It is stored before the callback, so a caller
                                         // reading caiShenResp there finds the state after the
                                         // claim. Of the rewards, just the player record is merged
                                         // here.
                                         w.payCache.NimblyUpdateCaiShenResp(resp->resp);
                                         api::MergePlayer(w, resp->playerInfo);
                                         api::Call(onFinished, resp);
                                       });
}

void NimblyHttpWrapper::NimblyRewardJuBaoPen(OnFinished<NimblyRewardJuBaoPenResp> onFinished, OnError onError) {
  api::Queued<NimblyRewardJuBaoPenResp>(*this, "RewardJuBaoPen", api::Accept(), std::move(onError), api::kDefault,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          // Works as NimblyRewardCaiShen does; afterwards
                                          // NimblyGetJuBaoPenResp answers from the updated cache.
                                          w.payCache.NimblyUpdateJuBaoPenResp(resp->resp);
                                          api::MergePlayer(w, resp->playerInfo);
                                          api::Call(onFinished, resp);
                                        });
}

void NimblyHttpWrapper::NimblyGetFightReward(int32_t fight, std::function<void(int32_t)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyGetFightRewardReq>();
  // The fight value is sent as given, with no check against the player or the cached rows; the
  // answer comes back in the reply's status.
  req->fight = fight;
  api::Queued<NimblyGetFightRewardResp>(*this, "GetFightReward", std::move(req), std::move(onError), api::kDefault,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          // allReceived belongs to the whole list and is copied by
                                          // hand, hence the guard; the single row follows through
                                          // the cache's own update. This handler does not sort
                                          // again: NimblyInitFightReward does so at its next call.
                                          if (w.payCache.fightRewardResp)
                                            w.payCache.fightRewardResp->allReceived = resp->allReceived;
                                          w.payCache.NimblyUpdateFightRewardItem(resp->item);
                                          api::MergeReward(w, *resp);
                                          // The callback receives the reply's status number, not a
                                          // success flag, and it runs after the merges whatever
                                          // that number is.
                                          api::Call(onFinished, resp->status);
                                        });
}
