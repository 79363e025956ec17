/*
 * Holds the steps that purchase windows call around a purchase: reading an allowance, reporting
 * gold spent, and refusing when gold or purchases run out. Both refusal dialogs first ask whether
 * payment is hidden, and otherwise offer a button that tries HostPays and then the caller's toPay.
 * Player data comes from the shared NimblyHttpWrapper and host calls go through GenSDKHelper;
 * either may be absent.
 */
#include "meta/shop/BuyCountSteps.h"

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "records/SessionCore.h"
#include "ui/NimblyFloatView.h"
#include "ui/UIManager.h"

namespace buy_count {

std::string L(const std::string& key) { return SysDelegate::Localised(key); }

void Float(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

void ReportSpend(int32_t amount, const std::string& why) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  GenSDKHelper* sdk = GenSDKHelper::instance();
  if (!h || !sdk || !h->NimblyPlayerInfo()) return;
  const NimblyPlayerInfo& p = *h->NimblyPlayerInfo();
  // p.gold is the balance at the moment of the call, so when this runs relative to the purchase
  // decides which balance is reported.
  sdk->consume(h->NimblyserverDbName, h->NimblyserverName, p.playerId, p.nickName, amount, why, p.gold, 1);
}

bool HostPays() {
  GenSDKHelper* sdk = GenSDKHelper::instance();
  if (!sdk || !sdk->is3rdSubmit()) return false;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (h && h->NimblyPlayerInfo()) {
    const NimblyPlayerInfo& p = *h->NimblyPlayerInfo();
    sdk->submit(h->NimblyserverDbName, h->NimblyserverName, p.playerId, p.nickName, p.Level, p.VipLevel);
  }
  // The result depends only on is3rdSubmit. It is true even without player info, when submit is
  // not called, and toPay then does not run.
  return true;
}

// The member pointer lets one function read whichever allowance the caller names. The VIP level is
// looked up only for the warning.
int32_t Allowance(int32_t NimblyBuyCount::*field, const char* name) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  std::shared_ptr<NimblyBuyCount> row = h ? h->CurrentVIPBuyCount() : nullptr;
  if (row) return (*row).*field;
  const int32_t vip = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->VipLevel : 0;
  plat::EngineLog::Warning(StringFormatArgs("no purchase allowances for VIP level {0}: {1} read as 0", vip, name));
  return 0;
}

namespace {
bool PaymentHidden() {
  GenSDKHelper* sdk = GenSDKHelper::instance();
  // Without an SDK helper payment counts as not hidden, so the alert with the pay button appears.
  return sdk && sdk->HideSubmit();
}
}  // namespace

void GoldShort(UIManager* window, std::function<void()> toPay) {
  if (!window) return;
  if (PaymentHidden())
    return window->NimblyShowWarning(L("BuyTitle"), StringFormatArgs(L("store_buy_error_notEnough"), L("store_type_yuanbao")),
                                     L("sure"), nullptr, false);
  window->NimblyShowAlertView(
      L("BuyTitle"), L("buy_gold"), L("cancel"), nullptr, L("sure"),
      [toPay = std::move(toPay)] {
        // toPay is the fallback: it runs only when HostPays returns false. The dialog's callback
        // owns it, as the caller has returned by then.
        if (!HostPays() && toPay) toPay();
      },
      false);
}

void CountUsedUp(UIManager* window, const std::string& alertKey, std::function<void()> toPay) {
  if (!window) return;
  if (PaymentHidden()) return window->NimblyShowWarning(L("BuyTitle"), L("buysilvernotenoughtcount"), L("sure"), nullptr, false);
  window->NimblyShowAlertView(
      L("tip"), L(alertKey), L("cancel"), nullptr, L("vipup"),
      [toPay = std::move(toPay)] {
        if (!HostPays() && toPay) toPay();
      },
      false);
}

}  // namespace buy_count
