// Orders, payment and the order re-check: the order requests, the hand-off of a purchase to the
// host bridge and its result, the plain and the receipt check, their merge and statistics, the
// re-check task "CheckOrderLoop", and the login under the host's command.
#include <cstdio>
#include <utility>

#include "api/Catalogue.h"
#include "api/NimblyOrders.h"
#include "api/Orders.h"
#include "core/Format.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Envelope.h"
#include "records/Orders.h"
#include "records/Payment.h"
#include "records/Session.h"
#include "records/SessionCore.h"
#include "resources/ResTableContainer.h"

// The wrapped types are the reply types that the order, check and purchase requests below name as
// template arguments.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCreateOrderResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCheckOrderResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyCheckOrderIosResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBuySilverResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<BuyPowerResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyChangeNicknameResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyBuySaodanglingResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<BuyConsumeGoodResp>);

namespace api {

// Seven significant digits hide the noise of widening a float: 0.99f gives "0.99" and 6.0f gives
// "6". From 10000000 on the format switches to an exponent, "1e+07".
std::string PayMoneyText(float price) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(price));
  return buf;
}

// The payItem table wins; the item table is asked only if payItem lacks the key and the caller
// allows it. A key found in neither gives two empty texts, not an error.
ProductTexts PayProductTexts(const std::string& key, int32_t count, bool fallBackToItem) {
  ProductTexts out;
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable("payItem");
  if ((!table || !table->HasKey(key)) && fallBackToItem) table = ResTableContainer::GetTable("item");
  if (!table || !table->HasKey(key)) return out;
  out.name = table->Get(key, "name").value_or(std::string());
  out.text = table->Get(key, "desc1").value_or(std::string());
  // Only a text with the placeholder goes through the formatter; others are kept exactly as the
  // table has them.
  if (out.text.find("{0}") != std::string::npos) out.text = StringFormatArgs(out.text, count);
  return out;
}

void BindOrders(NimblyHttpWrapper& w) {
  NimblyHttpWrapper* holder = &w;
  // The closure keeps a plain pointer to the holder it is stored in, so a copy of it must not
  // outlive the holder. Stopping before starting makes a second call restart the task instead of
  // running two side by side.
  w.startCheckOrderLoop = [holder] {
    holder->StopRoutine(NimblyHttpWrapper::kCheckOrderLoop);
    holder->StartRoutine(NimblyHttpWrapper::kCheckOrderLoop, holder->CheckOrderLoop());
  };
}

}  // namespace api

namespace {

// A host callback that is not set counts as "no", and as an empty text in AskText.
bool Ask(const std::function<bool()>& f) { return f && f(); }
std::string AskText(const std::function<std::string()>& f) { return f ? f() : std::string(); }

}  // namespace

// Fills the server and player part shared by the payment and its statistics; the caller adds
// order, product and price. Without a loaded player the player fields keep their defaults.
NimblyPayHost::Purchase api::PurchaseOf(const NimblyHttpWrapper& w) {
  NimblyPayHost::Purchase p;
  p.serverId = w.NimblyserverDbName;
  p.serverName = w.NimblyserverName;
  if (w.playerInfo) {
    p.playerId = w.playerInfo->playerId;
    p.playerName = w.playerInfo->nickName;
    p.level = w.playerInfo->Level;
    p.vipLevel = w.playerInfo->VipLevel;
  }
  return p;
}

// ---- orders ----

void NimblyHttpWrapper::NimblyCreateBuyOrder(std::shared_ptr<NimblyCreateOrderReq> req,
                                             OnFinished<NimblyCreateOrderResp> onFinished, OnError onError) {
  api::PassThrough<NimblyCreateOrderResp>(*this, "createOrder", std::move(req), std::move(onFinished),
                                          std::move(onError));
}

void NimblyHttpWrapper::NimblyCreateOnlyOrder(std::shared_ptr<NimblyCreateOrderReq> req,
                                              OnFinished<NimblyCreateOrderResp> onFinished, OnError onError) {
  // Takes the same request and reply records as NimblyCreateBuyOrder; only the command differs.
  api::PassThrough<NimblyCreateOrderResp>(*this, "CreateOnlyOrder", std::move(req), std::move(onFinished),
                                          std::move(onError));
}

// An id without a mapping is its own answer, so the result can be used directly as a table key.
std::string NimblyHttpWrapper::NimblyGetPayItemMapID(const std::string& payID) const {
  if (payID.empty()) return payID;
  auto it = payCache.goodIdMap.find(payID);
  return it == payCache.goodIdMap.end() ? payID : it->second;
}

void NimblyHttpWrapper::NimblyGetGiftList(
    std::function<void(const std::vector<std::shared_ptr<NimblyGiftItem>>&)> onFinished, OnError) {
  // Answered from the pay cache without a request, so the error callback has no use here.
  api::Call(onFinished, payCache.gifts);
}

// ---- payment ----

void NimblyHttpWrapper::NimblyPay(const std::shared_ptr<NimblyGiftItem>& item, const std::string& order,
                                  CheckOrderFinished onPaySuccessAction) {
  // The holder remembers one purchase at a time: a new call replaces the order id and the callback
  // of the one before. Both are needed later, the callback in NimblyonPayBack and the id in
  // NimblydoOnPayStatics.
  orderId = order;
  orderChecked = false;
  doPaySuccesAction = std::move(onPaySuccessAction);
  if (!item) return plat::EngineLog::Error("NimblyPay: no recharge item; nothing is paid");
  // The mapped id serves only to look up the texts; the host is given the item's own id as pid.
  const api::ProductTexts texts = api::PayProductTexts(NimblyGetPayItemMapID(item->itemId), item->count, true);
  NimblyPayHost::Purchase p = api::PurchaseOf(*this);
  p.order = order;
  p.pid = item->itemId;
  p.pName = texts.name;
  p.pData = texts.text;
  p.money = api::PayMoneyText(item->price);
  p.point = std::to_string(item->count);
  p.gold = item->count;
  if (!payHost.submit) return plat::EngineLog::Error("NimblyPay: no host bridge; the purchase is not handed on");
  // The host may answer after the holder is gone; the live reference then gives null and the
  // result is dropped.
  payHost.submit(p, [me = plat::LiveRef<NimblyHttpWrapper>(this)](const std::string& result) {
    if (NimblyHttpWrapper* self = me.get()) self->NimblyonPayBack(result);
  });
}

// Takes the host's result for the purchase NimblyPay handed on. A refused result returns before
// the wait time, the stored receipts or the kept callback are touched; an accepted one leads to a
// check with that callback.
void NimblyHttpWrapper::NimblyonPayBack(const std::string& param) {
  if (param.size() > kMaxPayResultBytes)
    return plat::EngineLog::Warning("NimblyonPayBack: the host's result is too long; refused, nothing checked");
  // "-1" is the bridge's word for a failed, cancelled or refused payment: nothing to check.
  if (param == "-1") return plat::EngineLog::Warning("NimblyonPayBack: the payment did not go through; nothing checked");
  const bool storesReceipts = Ask(payHost.isStandIOSSubmit) || Ask(payHost.isOpenPayment);
  // An empty text is no receipt: storing it would send it with every check for ever.
  if (storesReceipts && param.empty())
    return plat::EngineLog::Warning("NimblyonPayBack: the host returned no receipt; nothing checked");
  // Brings the re-check task back to its short interval. Time it has already counted still
  // applies: 45 seconds into a wait of 90, the task checks again on its next frame.
  checkWaitTime = 30;
  if (storesReceipts) {
    NimblyOrders orders = NimblyOrders::loadOrders();
    // The receipt is saved before the check is sent, so a lost reply or a restart leaves it for a
    // later check. The order id can stay empty because receipts are sent and deleted by their own
    // text.
    orders.addOrder(std::string(), param);
    NimblyOrders::save(orders);
  }
  // The callback is taken out before the check starts, so it is handed on once; a second host
  // result leads to a silent check. The explicit null is needed because a moved-from std::function
  // has no specified content.
  CheckOrderFinished back = std::move(doPaySuccesAction);
  doPaySuccesAction = nullptr;
  NimblyCheckOrder(std::move(back));
}

// ---- checks ----

void NimblyHttpWrapper::NimblyCheckOrder(CheckOrderFinished onFinished) {
  // A caller with a callback is waiting for the answer, so the check is shown; the re-check task
  // passes null and stays silent. This is read before the callback is moved away.
  const bool show = static_cast<bool>(onFinished);
  const bool webRoute = !Ask(payHost.isPlatformSubmit) && Ask(payHost.anyWebRoute);
  // Open payment takes the receipt route whatever the other switches say. Without it, a host that
  // is not isStandIOSSubmit takes the plain route, and one that is takes it only when
  // isPlatformSubmit is false and anyWebRoute is true.
  const bool plain = (!Ask(payHost.isStandIOSSubmit) || webRoute) && !Ask(payHost.isOpenPayment);
  if (plain) return CommonCheckOrder(std::move(onFinished), show);

  NimblyOrders orders = NimblyOrders::loadOrders();
  // With no receipt stored there is nothing to ask: no request goes out and onFinished is not
  // called.
  if (orders.empty()) return;
  const std::string url = AskText(payHost.checkOrderUrl);
  if (api::RefuseCommand("NimblyCheckOrder", url)) return;
  auto req = std::make_shared<NimblyCheckOrderIosReq>();
  // One request carries every stored receipt, including those left over from earlier payments.
  for (const auto& o : orders.allOrders) req->receipts.push_back(o.receipt);
  api::Queued<NimblyCheckOrderIosResp>(
      *this, url, std::move(req), nullptr, api::FromCaller(show, show),
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const std::shared_ptr<NimblyCheckOrderIosResp>& reply) {
        // Before the game is entered nothing is settled, so the same receipts come back with the next
        // check: they are reported together with their deletion, each settled receipt once.
        if (!w.isEnteredGame) return;
        if (reply->resp) w.NimblydoOnPayStatics(reply->resp);
        // Loaded again instead of reusing the list from the request: a payment may have added a
        // receipt while the reply was on its way, and saving the old list would lose it.
        NimblyOrders stored = NimblyOrders::loadOrders();
        for (const auto& r : reply->receipts) stored.deleteOrder(r);
        NimblyOrders::save(stored);
        // Receipts named in the reply are deleted even when it has no order result; then nothing
        // is merged and onFinished is not called.
        if (!reply->resp) return;
        std::shared_ptr<NimblyCheckOrderResp> resp = reply->resp;
        w.NimblyDoCheckOrderResp(resp, [onFinished, resp] { api::Call(onFinished, resp); });
      });
}

// The plain check: its request carries no receipts, so no stored order is read or deleted. The
// reply goes the same way as on the receipt route, first the statistics, then the merge, then the
// callback.
void NimblyHttpWrapper::CommonCheckOrder(CheckOrderFinished onFinished, bool showLoading) {
  const std::string url = AskText(payHost.checkOrderUrl);
  if (api::RefuseCommand("CommonCheckOrder", url)) return;
  api::Queued<NimblyCheckOrderResp>(
      *this, url, std::make_shared<NimblyCheckOrderReq>(), nullptr, api::FromCaller(showLoading, showLoading),
      [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const std::shared_ptr<NimblyCheckOrderResp>& resp) {
        w.NimblydoOnPayStatics(resp);
        w.NimblyDoCheckOrderResp(resp, [onFinished, resp] { api::Call(onFinished, resp); });
      });
}

// Merges a check's result into the pay cache and the player. onFinished is called in every case,
// also for a null or unsuccessful reply, so a caller that must know the outcome has to look at
// success itself.
void NimblyHttpWrapper::NimblyDoCheckOrderResp(const std::shared_ptr<NimblyCheckOrderResp>& resp,
                                               std::function<void()> onFinished) {
  if (!resp) return api::Call(onFinished);
  if (resp->success) {
    for (const auto& item : resp->giftItems) payCache.NimblyUpdateGift(item);
    api::MergePlayer(*this, resp->playerInfo);
    // From here on a part missing from the reply leaves the cached one as it is; a reply with only
    // monthCard changes none of the other cards and gifts.
    if (resp->payGiftResp) payCache.NimblyUpdatePayGiftResp(resp->payGiftResp);
    if (resp->firstPay) payCache.NimblyUpdateFirstPayGift(resp->firstPay);
    if (resp->monthCard) payCache.NimblyUpdateMonthCard(resp->monthCard);
    if (resp->lifeTimeCardResp) payCache.UpdateLifeTimeCard(resp->lifeTimeCardResp);
    if (resp->vipGiftResp) payCache.NimblyUpdateVIPGiftResp(resp->vipGiftResp);
    if (resp->vipLevelGiftResp) payCache.NimblyUpdateVIPLevelGiftResp(resp->vipLevelGiftResp);
    if (resp->growthFundResp) payCache.UpdateGrowthFund(resp->growthFundResp);
    if (resp->payDayGiftResp) payCache.NimblyUpdatePayDayGiftResp(resp->payDayGiftResp);
    if (resp->dailyPayGiftResp) payCache.NimblyUpdateDailyPayGiftResp(resp->dailyPayGiftResp);
    if (resp->dayPayLittleResp) payCache.NimblyUpdateDayPayLittleResp(resp->dayPayLittleResp);
    payCache.isOpenPayment(resp->isOpenPayment);
    // Comes after all the merges, so that listeners which read the pay cache or the player find
    // the new state, including the open payment switch set just above.
    api::NotifyPlayerInfoChanged();
  }
  // Outside the success branch because a check that credited nothing can still change the switch,
  // and with it the route of the next check.
  payCache.isOpenPayment(resp->isOpenPayment);
  api::Call(onFinished);
}

// Runs before the merge on both routes. It marks the order as checked even if the host has no
// onSubmit to report to.
void NimblyHttpWrapper::NimblydoOnPayStatics(const std::shared_ptr<NimblyCheckOrderResp>& resp) {
  if (!resp) return;
  payCache.isOpenPayment(resp->isOpenPayment);
  // Only a credited payment is a purchase to report.
  if (resp->success) orderChecked = true;
  if (!resp->success || !payHost.onSubmit) return;
  // Each item is reported by its own call: two items give two purchases, both with the order id
  // last stored by NimblyPay.
  for (const auto& item : resp->giftItems) {
    if (!item) continue;
    // No fallback to the item table here, unlike in NimblyPay: a key missing from payItem is
    // reported with empty texts.
    const api::ProductTexts texts = api::PayProductTexts(NimblyGetPayItemMapID(item->itemId), item->count, false);
    NimblyPayHost::Purchase p = api::PurchaseOf(*this);
    p.order = orderId;
    p.pid = item->itemId;
    p.pName = texts.name;
    p.pData = texts.text;
    p.money = api::PayMoneyText(item->price);
    p.point = std::to_string(item->count);
    p.gold = item->count;
    payHost.onSubmit(p);
  }
}

// Checks once at the start, then again whenever the counted time reaches checkWaitTime. It never
// ends by itself; starting it through startCheckOrderLoop stops the previous run first.
plat::Routine NimblyHttpWrapper::CheckOrderLoop() {
  NimblyCheckOrder(nullptr);
  lastCheckTime = 0;
  // The time counted is the frames' time after a check: the frame a check ran in had passed
  // before it. Each frame counts once.
  int64_t countedFrame = plat::Engine::Current().clock().frameCount();
  for (;;) {
    co_yield plat::NextFrame();
    // Unscaled: a paused game (time scale 0) still settles its payments.
    const plat::Clock& clock = plat::Engine::Current().clock();
    if (clock.frameCount() != countedFrame) {
      countedFrame = clock.frameCount();
      lastCheckTime += clock.unscaledDeltaTime();
    }
    while (lastCheckTime >= checkWaitTime) {
      // The wait grows before the check is sent: from 30 the next waits are 60, 90 and so on, and
      // once the maximum is reached or passed it is set to the maximum. NimblyonPayBack puts it
      // back to 30.
      checkWaitTime = checkWaitTime < maxCheckWaitTime ? checkWaitTime + 30 : maxCheckWaitTime;
      NimblyCheckOrder(nullptr);
      // Any time beyond the wait is dropped, so the next interval is counted from this check. The
      // reset also ends the inner loop as long as the wait is above zero.
      lastCheckTime = 0;
    }
  }
}

// ---- purchases ----

void NimblyHttpWrapper::NimblyInitBuySilver(OnFinished<::NimblyBuySilver> onFinished, OnError) {
  // The leading :: in the signature names the record type; inside the class the plain name means
  // the method NimblyBuySilver.
  api::Call(onFinished, payCache.buySilver);
}

void NimblyHttpWrapper::NimblyBuySilver(int32_t count, OnFinished<NimblyBuySilverResp> onFinished, OnError onError) {
  auto req = std::make_shared<BuyReq>();
  req->count = count;
  // Purchases go out with kNoRetry: a lost reply does not tell whether the server booked the
  // purchase, and a repeat could buy twice.
  api::Queued<NimblyBuySilverResp>(*this, "BuySilver", std::move(req), std::move(onError), api::kNoRetry,
                                   [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                     // The reply's record is replaced by what the cache update
                                     // returns, so the caller goes on with that one instead of the
                                     // record just received.
                                     if (resp->resp) resp->resp = w.payCache.NimblyUpdateBuySilver(resp->resp);
                                     api::MergePlayer(w, resp->playerInfo);
                                     api::Call(onFinished, resp);
                                   });
}

void NimblyHttpWrapper::NimblyInitBuyPower(OnFinished<BuyResp> onFinished, OnError) {
  api::Call(onFinished, payCache.buyPower);
}

void NimblyHttpWrapper::NimblyBuyPower(OnFinished<BuyResp> onFinished, OnError onError) {
  api::Queued<BuyPowerResp>(*this, "BuyPower", std::make_shared<BuyReq>(), std::move(onError), api::kNoRetry,
                            [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                              // The caller gets only the cache's record, not the whole reply, and
                              // null if the reply had none.
                              std::shared_ptr<BuyResp> cached;
                              if (resp->resp) cached = w.payCache.NimblyUpdateBuyPower(resp->resp);
                              api::MergePlayer(w, resp->playerInfo);
                              api::Call(onFinished, cached);
                            });
}

void NimblyHttpWrapper::NimblyChangename(const std::string& modifiedname, OnFinished<NimblyChangeNicknameResp> onFinished,
                                         OnError onError) {
  auto req = std::make_shared<NimblyChangeNickNameReq>();
  req->modifiedname = modifiedname;
  api::Queued<NimblyChangeNicknameResp>(*this, "changeNickName", std::move(req), std::move(onError), api::kNoRetry,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          // Only status 0 changes the player. The caller gets the
                                          // reply either way and must read the status to learn of
                                          // a refused name.
                                          if (resp->changenameStatus == 0) api::MergePlayer(w, resp->playerinfo);
                                          api::Call(onFinished, resp);
                                        });
}

void NimblyHttpWrapper::NimblyBuySaodangling(int32_t count, std::function<void(bool)> onFinished, OnError onError) {
  auto req = std::make_shared<NimblyBuySaodanglingReq>();
  req->count = count;
  api::Queued<NimblyBuySaodanglingResp>(*this, "BuySaodangling", std::move(req), std::move(onError), api::kNoRetry,
                                        [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                          // Player and item are merged whatever success says, and
                                          // before the callback, which receives only the flag and
                                          // finds the new amounts already in place.
                                          api::MergePlayer(w, resp->playerInfo);
                                          w.wuJCache.NimblyUpdatePackageItem(resp->item);
                                          api::Call(onFinished, resp->success);
                                        });
}

void NimblyHttpWrapper::NimblyBuyConsumeGood(const std::string& item, int32_t count, std::function<void(bool)> onFinished,
                                             OnError onError) {
  auto req = std::make_shared<BuyConsumeGoodReq>();
  req->itemName = item;
  req->count = count;
  api::Queued<BuyConsumeGoodResp>(*this, "BuyConsumeGood", std::move(req), std::move(onError), api::kNoRetry,
                                  [onFinished = std::move(onFinished)](NimblyHttpWrapper& w, const auto& resp) {
                                    // Same order as in NimblyBuySaodangling: merge first, then
                                    // report the flag.
                                    api::MergePlayer(w, resp->playerInfo);
                                    w.wuJCache.NimblyUpdatePackageItem(resp->item);
                                    api::Call(onFinished, resp->success);
                                  });
}

// ---- the login under the host's command ----

void NimblyHttpWrapper::NimblyGenLogin(std::shared_ptr<NimblyGenLoginReq> req, OnFinished<UserLoginResponse> onFinished,
                                       OnError onError) {
  // A missing record is reported through onError as well as the log, so a caller waiting for the
  // login is not left without an answer.
  if (!req) {
    plat::EngineLog::Error("NimblyGenLogin: no login record; nothing sent");
    return api::Call(onError);
  }
  const std::string url = AskText(payHost.loginUrl);
  // Must come before the request, where onError is moved into the reply handler and could no
  // longer be passed here. An unset loginUrl arrives as an empty text.
  if (api::RefuseCommand("NimblyGenLogin", url, onError)) return;
  api::Direct<UserLoginResponse>(
      *this, url, std::move(req), api::kNoRetry,
      [onFinished = std::move(onFinished), onError = std::move(onError)](
          NimblyHttpWrapper& w, const std::optional<std::string>& err, const std::shared_ptr<UserLoginResponse>& resp) {
        if (err) return w.NimblyShowError(*err, onError, false);
        // No error and yet no record is a failure too; it is shown under the empty-reply code, so
        // onFinished is only reached with a record.
        if (!resp) return w.NimblyShowError(std::to_string(HttpBehaviour::kEmptyReply), onError, false);
        api::Call(onFinished, resp);
      });
}
