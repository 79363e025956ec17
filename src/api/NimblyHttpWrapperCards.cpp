// The card, VIP gift, first-payment and pay-gift operations of the session holder. The builders
// answer the pay cache's own records; every claim merges its card or gift record into the pay
// cache, then the reward merge (player record, generals gained, bag changes), then calls back.
#include <memory>
#include <string>
#include <utility>

#include "api/Catalogue.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/CardRequests.h"
#include "records/Envelope.h"
#include "records/MailTasks.h"

// Serves the pay windows in three ways: builders hand out what payCache holds without a request,
// refreshes fetch a card again, and claims collect a reward. Replies reach payCache before the
// callback runs, so a builder called from that callback already answers the new state. The
// pay-gift claim depends on earlier data, as it takes its activity ID from the cached record and
// fails at once without it. The card and gift claims share api::MergeReward for their goods,
// except the VIP gift, which merges its player record and bag items itself.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<LifeTimeCardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyMonthCardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyGetHuoDongGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<RewardLifeTimeCardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<RewardLifeTimeCardGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardMonthCardResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardWelfareResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardMonthCardGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardVIPGiftResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyRewardFirstPayGiftResp>);

// ---- builders ----

void NimblyHttpWrapper::NimblyPayGift(OnFinished<NimblyPayGiftResp> onFinished, OnError) {
  // The callback runs before the method returns and the unnamed error handler is never called. The
  // cached record can still be null, which the callback must allow for.
  api::Call(onFinished, payCache.payGiftResp);
}

// Hands out the life-time card as last cached. RefreshLifeTimeCard is the one that asks the
// server.
void NimblyHttpWrapper::InitLifeTimeCard(OnFinished<LifeTimeCardResp> onFinished, OnError) {
  api::Call(onFinished, payCache.lifeTimeCard);
}

// Works from the cache in the same way, with NimblyRefreshMonthCard as its counterpart that sends
// a request.
void NimblyHttpWrapper::NimblyInitMonthCard(OnFinished<NimblyMonthCardResp> onFinished, OnError) {
  api::Call(onFinished, payCache.monthCard);
}

// Shows a claimed gift as soon as NimblyRewardVIPGift has merged its reply, with no reload in
// between.
void NimblyHttpWrapper::NimblyInitVIPGift(OnFinished<NimblyVIPGiftResp> onFinished, OnError) {
  api::Call(onFinished, payCache.vipGiftResp);
}

void NimblyHttpWrapper::NimblyFirstPayGift(OnFinished<NimblyFirstPayGiftResp> onFinished, OnError) {
  api::Call(onFinished, payCache.firstPayGift);
}

// ---- refreshes ----

void NimblyHttpWrapper::RefreshLifeTimeCard(OnFinished<LifeTimeCardResp> onFinished, OnError onError) {
  // The operation is named InitLifeTimeCard, yet the method of that name sends nothing; this
  // refresh is what issues it.
  api::Queued<LifeTimeCardResp>(*this, "InitLifeTimeCard", api::Accept(), std::move(onError), api::kDefault,
                                [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                  // The callback receives the record returned by the cache update
                                  // and not the raw reply, which keeps it in line with what
                                  // InitLifeTimeCard answers.
                                  api::Call(onFinished, w.payCache.UpdateLifeTimeCard(resp));
                                });
}

void NimblyHttpWrapper::NimblyRefreshMonthCard(OnFinished<NimblyMonthCardResp> onFinished, OnError onError) {
  // The same split of names applies here: InitMonthCard is the operation sent, while
  // NimblyInitMonthCard only reads the cache.
  api::Queued<NimblyMonthCardResp>(*this, "InitMonthCard", api::Accept(), std::move(onError), api::kDefault,
                                   [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                     api::Call(onFinished, w.payCache.NimblyUpdateMonthCard(resp));
                                   });
}

// ---- claims ----

void NimblyHttpWrapper::NimblyGetPayGift(int32_t id, std::function<void(bool)> onFinished, OnError onError) {
  if (!payCache.payGiftResp) {
    // Without the cached activity the claim could name none.
    plat::EngineLog::Error("NimblyGetPayGift: no pay-gift activity cached; nothing sent");
    // This failure is reported before the method returns, and onFinished is not called. The
    // handler is optional, so it is tested first, as calling an empty std::function throws.
    if (onError) onError();
    return;
  }
  auto req = std::make_shared<NimblyGetHuoDongGiftReq>();
  // A claim needs two IDs: the activity comes from the cache at the time of sending, and the
  // caller's id picks the gift within it.
  req->activityID = payCache.payGiftResp->activityID;
  req->giftID = id;
  api::Queued<NimblyGetHuoDongGiftResp>(*this, "GetPayGift", std::move(req), std::move(onError), api::kDefault,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          // The gift and the reward are merged without looking at
                                          // success, so the caches follow the reply even when the
                                          // callback is given false.
                                          w.payCache.NimblyUpdatePayGift(resp->gift);
                                          api::MergeReward(w, *resp);
                                          api::Call(onFinished, resp->success);
                                        });
}

// Needs no arguments, so the request is a bare api::Accept(). The callback receives the whole
// reply, from which the caller can read what was gained.
void NimblyHttpWrapper::GetLifeTimeCard(OnFinished<RewardLifeTimeCardResp> onFinished, OnError onError) {
  api::Queued<RewardLifeTimeCardResp>(*this, "GetLifeTimeCard", api::Accept(), std::move(onError), api::kDefault,
                                      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                        w.payCache.UpdateLifeTimeCard(resp->lifeTimeCard);
                                        api::MergeReward(w, *resp);
                                        api::Call(onFinished, resp);
                                      });
}

// Claims the card's gift, not the card, but updates the same cached life-time card, so both claims
// are visible through InitLifeTimeCard.
void NimblyHttpWrapper::GetLifeTimeCardGift(OnFinished<RewardLifeTimeCardGiftResp> onFinished, OnError onError) {
  api::Queued<RewardLifeTimeCardGiftResp>(*this, "GetLifeTimeCardGift", api::Accept(), std::move(onError),
                                          api::kDefault,
                                          [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                            w.payCache.UpdateLifeTimeCard(resp->lifeTimeCardResp);
                                            api::MergeReward(w, *resp);
                                            api::Call(onFinished, resp);
                                          });
}

void NimblyHttpWrapper::NimblyGetMonthCard(std::string id, OnFinished<NimblyRewardMonthCardResp> onFinished,
                                           OnError onError) {
  // The id was taken by value and is moved into the request, so it must not be read after this
  // call.
  api::Queued<NimblyRewardMonthCardResp>(*this, "GetMonthCard", api::Accept(std::move(id)), std::move(onError),
                                         api::kDefault,
                                         [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                           w.payCache.NimblyUpdateMonthCard(resp->monthCard);
                                           api::MergeReward(w, *resp);
                                           api::Call(onFinished, resp);
                                         });
}

void NimblyHttpWrapper::NimblyGetWelfareReward(int32_t id, OnFinished<NimblyRewardWelfareResp> onFinished,
                                               OnError onError) {
  // Welfare has its own request record because the claim has to name which reward is wanted.
  auto req = std::make_shared<RewardWelfareReq>();
  req->id = id;
  api::Queued<NimblyRewardWelfareResp>(*this, "RewardMonthCardWelfare", std::move(req), std::move(onError),
                                       api::kDefault,
                                       [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                         // The welfare reply carries the month card, so this
                                         // claim, NimblyGetMonthCard and NimblyGetMonthCardGift
                                         // all renew the same cached record.
                                         w.payCache.NimblyUpdateMonthCard(resp->monthCard);
                                         api::MergeReward(w, *resp);
                                         api::Call(onFinished, resp);
                                       });
}

void NimblyHttpWrapper::NimblyGetMonthCardGift(OnFinished<NimblyRewardMonthCardGiftResp> onFinished,
                                               OnError onError) {
  api::Queued<NimblyRewardMonthCardGiftResp>(
      *this, "GetMonthCardGift", api::Accept(), std::move(onError), api::kDefault,
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
        // The card arrives in a field called monthCardResp here, while the two claims above read
        // monthCard.
        w.payCache.NimblyUpdateMonthCard(resp->monthCardResp);
        api::MergeReward(w, *resp);
        api::Call(onFinished, resp);
      });
}

void NimblyHttpWrapper::NimblyRewardVIPGift(OnFinished<NimblyRewardVIPGiftResp> onFinished, OnError onError) {
  api::Queued<NimblyRewardVIPGiftResp>(*this, "RewardVIPGift", api::Accept(), std::move(onError), api::kDefault,
                                       [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                         w.payCache.NimblyUpdateVIPGiftResp(resp->vipGiftResp);
                                         // Only the player record and the bag items are merged,
                                         // one by one, in place of the api::MergeReward call the
                                         // other claims use. A new kind of reward in this reply
                                         // would need its own merge here.
                                         api::MergePlayer(w, resp->playerInfo);
                                         w.wuJCache.NimblyUpdatePackageItems(resp->packageItems);
                                         api::Call(onFinished, resp);
                                       });
}

void NimblyHttpWrapper::NimblyGetFirstPayGift(OnFinished<NimblyRewardFirstPayGiftResp> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyRewardFirstPayGiftReq>();
  // The caller has nothing to choose, so val is fixed at 0.
  req->val = 0;
  api::Queued<NimblyRewardFirstPayGiftResp>(*this, "GetFirstPayGift", std::move(req), std::move(onError),
                                            api::kDefault,
                                            [onFinished = std::move(onFinished)](NimblyHttpWrapper& w,
                                                                                 const auto& resp) {
                                              // Updating the gift before the callback lets a
                                              // window that calls NimblyFirstPayGift from there
                                              // see the claimed state at once.
                                              w.payCache.NimblyUpdateFirstPayGift(resp->firstPayGift);
                                              api::MergeReward(w, *resp);
                                              api::Call(onFinished, resp);
                                            });
}
