/*
 * Runs two popups that turn a list of opening values into a purchase and pass it to the SDK
 * helper. Both cache their group first, and fill the purchase in the callback, before reporting
 * that the show is ready. The first popup keeps a selected way, which is marked, stored and
 * finally submitted after the window has closed. The second has no selection: each of its two pay
 * buttons submits straight away. Shadow and close button lead to the same close handler in both.
 */
#include "meta/shop/PayWayNimblyUIManager.h"

#include <charconv>
#include <memory>
#include <vector>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/io/PrefStore.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyShadow.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

// Reads empty both past the end of the list and for a value of another type; a number is not
// converted to text.
std::string TextAt(const UIManager::Pars& pars, size_t i) {
  if (!pars || i >= pars->size()) return std::string();
  const plat::Value& v = (*pars)[i];
  return v.IsText() ? v.AsText() : std::string();
}

int32_t IntAt(const UIManager::Pars& pars, size_t i) {
  if (!pars || i >= pars->size()) return 0;
  const plat::Value& v = (*pars)[i];
  return v.IsNumber() ? static_cast<int32_t>(v.ToInt64()) : 0;
}

// Caches the window's own group (no assets), then runs next.
void CacheGroup(const char* group, std::function<void()> next) {
  ObjectCache* cache = ObjectCache::instance();
  // Without a cache the next step runs at once, so the opening of the window still completes.
  if (!cache) return next();
  cache->CacheAssets(false, group, nullptr, std::move(next), std::vector<std::string>{});
}

void PopupFlags(UIManager& w) {
  w.ShowShadow = true;
  w.hideTopWindow = true;
  w.ShowWindowAni = true;
  w.BackWindowAni = true;
}

}  // namespace

// Values are taken by fixed position, so whoever opens the window must keep this exact order;
// inserting one shifts all that follow.
GenSDKHelper::Purchase PurchaseFromPars(const UIManager::Pars& pars) {
  GenSDKHelper::Purchase p;
  p.serverid = TextAt(pars, 0);
  p.serverName = TextAt(pars, 1);
  p.playerId = TextAt(pars, 2);
  p.playerName = TextAt(pars, 3);
  p.level = IntAt(pars, 4);
  p.vipLevel = IntAt(pars, 5);
  p.order = TextAt(pars, 6);
  p.pid = TextAt(pars, 7);
  p.pName = TextAt(pars, 8);
  p.pData = TextAt(pars, 9);
  p.money = TextAt(pars, 10);
  p.point = TextAt(pars, 11);
  // The callback travels boxed as the thirteenth value. A shorter list or a value of another type
  // leaves submitback as it was constructed.
  if (pars && pars->size() > 12)
    if (auto boxed = (*pars)[12].As<GenSDKHelper::BoxedSubmitBack>()) p.submitback = boxed->fn;
  return p;
}

// ---- the pay-way choice ----

void PayWayNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<PayWayNimblyUIManager>("PayWayNimblyUIManager");
}

const UIHandlers& PayWayNimblyUIManager::Handlers() const {
  using W = PayWayNimblyUIManager;
  // Built on the first call and shared by all instances, starting from the base window's handlers.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnWeChatNimblyClick)
                                      .NIMBLY_ON(W, OnAlipayNimblyClick)
                                      .NIMBLY_ON(W, OnUPcashNimblyClick)
                                      .NIMBLY_ON(W, OnConfirmBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void PayWayNimblyUIManager::NimblyInitOther() {
  PopupFlags(*this);
  auto* w = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!w) return;
  tips = w->At<plat::ui::Label>("labels", 0);
  for (size_t i = 0; i < kWays; ++i) selectObjs[i] = w->ObjectAt("objects", i);
}

int32_t PayWayNimblyUIManager::LastType() {
  const std::string text = plat::PrefStore::Default().GetString(kLastType);
  if (text.empty()) return 1;
  int32_t way = -1;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), way);
  // The whole text must be a number in range: "2" gives 2, while "2x" stops before the end and "7"
  // is too large, so both give 1.
  if (ec != std::errc() || end != text.data() + text.size() || way < 0 || way >= static_cast<int32_t>(kWays)) {
    plat::EngineLog::Warning("PayWayLastType holds no pay way; Alipay is chosen");
    return 1;
  }
  return way;
}

void PayWayNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  plat::LiveRef<PayWayNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  CacheGroup(kGroup, [self, pars, done] {
    PayWayNimblyUIManager* w = self.get();
    // Caching may finish after the window is gone; the opener is still told, so it does not wait
    // for a reply that never comes.
    if (!w) return (*done)();
    w->purchase = PurchaseFromPars(pars);
    (*done)();
    // The product name comes from the item table by product id; a missing row leaves the name
    // empty in the tips.
    const std::string name =
        ResTableFullNameWrapper::GetItem("item", w->purchase.pid, "name").value_or(std::string());
    SetText(w->tips, StringFormatArgs(SysDelegate::Localised("paywayTips"), name, w->purchase.money));
    w->currentPayType = LastType();
    w->BindChoice();
  });
}

void PayWayNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &PayWayNimblyUIManager::OnCloseBtnNimblyClick); }

void PayWayNimblyUIManager::Choose(int32_t way) {
  currentPayType = way;
  BindChoice();
}

// Each bind also saves, including the first one after opening, so an unusable stored text is
// replaced by "1" as soon as the window shows.
void PayWayNimblyUIManager::BindChoice() {
  for (size_t i = 0; i < kWays; ++i) SetShown(selectObjs[i].get(), static_cast<int32_t>(i) == currentPayType);
  plat::PrefStore& prefs = plat::PrefStore::Default();
  prefs.SetString(kLastType, std::to_string(currentPayType));
  prefs.Save();
}

void PayWayNimblyUIManager::OnConfirmBtnNimblyClick(plat::SceneObject*) {
  // The way and the purchase are copied into the callback, so the submit after closing does not
  // read from a window that may be gone.
  const std::string way = std::to_string(currentPayType);
  GenSDKHelper::Purchase p = purchase;
  NimblyReturnBack(sceneObject(), [way, p] {
    if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->doBFBSubmit(way, p);
  });
}

void PayWayNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// ---- the direct order routes ----

void choosePayWayNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<choosePayWayNimblyUIManager>("choosePayWayNimblyUIManager");
}

const UIHandlers& choosePayWayNimblyUIManager::Handlers() const {
  using W = choosePayWayNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnwcBtnNimblyClick)
                                      .NIMBLY_ON(W, OnapBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void choosePayWayNimblyUIManager::NimblyInitOther() { PopupFlags(*this); }

void choosePayWayNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  plat::LiveRef<choosePayWayNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  CacheGroup(kGroup, [self, pars, done] {
    // The purchase is set before done runs, so it is in place once the show is reported; done also
    // runs when the window no longer exists.
    if (choosePayWayNimblyUIManager* w = self.get()) w->purchase = PurchaseFromPars(pars);
    (*done)();
  });
}

void choosePayWayNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &choosePayWayNimblyUIManager::OnCloseBtnNimblyClick);
}

void choosePayWayNimblyUIManager::OnwcBtnNimblyClick(plat::SceneObject*) {
  // Nothing closes the window here, so the same purchase can be submitted again or through the
  // other button.
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->doWCSubmit(purchase);
}

void choosePayWayNimblyUIManager::OnapBtnNimblyClick(plat::SceneObject*) {
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->doAPSubmit(purchase);
}

void choosePayWayNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
