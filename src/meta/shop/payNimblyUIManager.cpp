/*
 * Drives the recharge window, which shares one frame between a recharge page and a VIP-rights
 * page. An opening reads its parameters, caches the row assets, then runs NimblyInitValue to
 * choose the page and NimblyLoadValue to fill in the progress, in that order. The flag isVipRight
 * holds the page the next press of the VIP button brings, so after a switch it is the opposite of
 * what is on show. Purchases run from ClickOnItem through the payment to AfterCheck, which locks
 * the item's type and refreshes the window. Callbacks that may come late hold the window through a
 * LiveRef and do nothing once it is gone.
 */
#include "meta/shop/payNimblyUIManager.h"

#include <vector>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "meta/shop/NimblyPayItemList.h"
#include "meta/shop/NimblyVIPRightProp.h"
#include "meta/shop/PayLocks.h"
#include "meta/shop/PaymentRoad.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyShadow.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

using W = payNimblyUIManager;

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }
std::string L(const std::string& key) { return SysDelegate::Localised(key); }
// Seconds on the engine's clock, or 0 without an engine. Locks are set and lifted with this same
// reading, so both ends must keep using it.
float Now() { return plat::Engine::Exists() ? plat::Engine::Current().clock().realtimeSinceStartup() : 0.0f; }

// A missing float view drops the message silently; no caller depends on it being shown.
void Toast(const std::string& key) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(L(key), 2.0f, 0.5f);
}

std::string Vip(int32_t level) { return "VIP" + std::to_string(level); }

}  // namespace

void payNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<payNimblyUIManager>("payNimblyUIManager");
}

// The table is built once, on the first call, and shared by all windows of this type. It starts
// from the base's table, so the base's handlers stay reachable.
const UIHandlers& payNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnVipBtnNimblyClick)
                                      .NIMBLY_ON(W, OnLeftBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRightBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnStretchNimblyClick);
  return table;
}

// ---- life cycle ----

void payNimblyUIManager::NimblyInitOther() {
  // The indices are a contract with the window asset: moving a widget in its lists means changing
  // the number here. Without WidgetLists the references stay empty, which is why later steps test
  // them before use.
  plat::ui::WidgetLists* w = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!w) return;
  slider = w->At<plat::ui::Slider>("sliders", 0);
  money = w->At<plat::ui::Label>("labels", 0);
  needPay = w->At<plat::ui::Label>("labels", 1);
  title = w->At<plat::ui::Label>("labels", 2);
  vipBtnTitle = w->At<plat::ui::Label>("labels", 3);
  curLevel = w->At<plat::ui::Label>("labels", 4);
  nextLevel = w->At<plat::ui::Label>("labels", 5);
  leftLevel = w->At<plat::ui::Label>("labels", 6);
  rightLevel = w->At<plat::ui::Label>("labels", 7);
  rightsLevel = w->At<plat::ui::Label>("labels", 8);
  levelDigit1 = w->At<plat::ui::Sprite>("sprites", 7);
  levelDigit2 = w->At<plat::ui::Sprite>("sprites", 8);
  progressInfo = w->ObjectAt("objects", 0);
  if (plat::SceneObject* o = w->ObjectAt("objects", 1)) list = o->GetOrAddComponent<NimblyPayItemList>();
  payPage = w->ObjectAt("objects", 2);
  rightsPage = w->ObjectAt("objects", 3);
  if (plat::SceneObject* o = rightsPage.get()) rightProp = o->GetOrAddComponent<NimblyVIPRightProp>();
  leftArrow = w->ObjectAt("objects", 4);
  rightArrow = w->ObjectAt("objects", 5);
  rightsScroll = w->ObjectAt("objects", 8);
  hintDot = w->ObjectAt("objects", 9);
  leftFx = w->At<UI3DFX>("effects", 0);
  rightFx = w->At<UI3DFX>("effects", 1);
  lanternFx = w->At<UI3DFX>("effects", 2);
  // The list keeps this callback, so it captures a LiveRef instead of a bare pointer; a click
  // after the window is destroyed is ignored.
  if (NimblyPayItemList* l = list.get()) {
    plat::LiveRef<W> self(this);
    l->OnDetailNimblyClick([self](const NimblyGiftItemPtr& item) {
      if (W* p = self.get()) p->ClickOnItem(item);
    });
  }
}

// The SDK is asked afresh at each call and a missing SDK counts as no. When it answers yes, the
// recharge list is not filled and a recharge press hands the player's data to the SDK instead.
bool payNimblyUIManager::ThirdPartyPage() const {
  GenSDKHelper* sdk = GenSDKHelper::instance();
  return sdk && sdk->is3rdSubmit();
}

void payNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // Values of an earlier opening are cleared before the parameters are read, so a window opened
  // without parameters starts on the recharge page with no refresh action.
  resetTopWindow = true;
  onUpdate = nullptr;
  isVipRight = false;
  if (pars && !pars->empty()) onUpdate = BoxedAction::From((*pars)[0]);
  if (pars && pars->size() > 1 && (*pars)[1].IsBool()) isVipRight = (*pars)[1].AsBool();
  // This way needs no gift rows, so it skips the asset cache and finishes at once.
  if (ThirdPartyPage()) {
    NimblyInitValue();
    NimblyLoadValue();
    onFinished();
    return;
  }
  NimblyHttpWrapper* h = Holder();
  std::vector<NimblyGiftItemPtr> items;
  if (h) h->NimblyGetGiftList([&items](const std::vector<NimblyGiftItemPtr>& gifts) { items = gifts; }, nullptr);
  ObjectCache* cache = ObjectCache::instance();
  plat::LiveRef<W> self(this);
  // The finish callback sits behind a shared pointer, so copies of the lambda below refer to the
  // same one and either of its exits can call it.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto bind = [self, items, done] {
    W* p = self.get();
    // The opener is told even when the window died during loading; otherwise it would go on
    // waiting for an opening that never completes.
    if (!p) return (*done)();
    p->NimblyInitValue();
    p->NimblyLoadValue();
    if (NimblyPayItemList* l = p->list.get()) {
      // The captured list is const inside this lambda, so the rows are passed on as a local copy.
      std::vector<NimblyGiftItemPtr> rows = items;
      l->UpdateList(rows, 0, false);
      l->Reposition();
    }
    (*done)();
  };
  // The row assets have to be ready before the list builds its rows, hence the binding runs as the
  // cache's callback, or directly when there is no cache.
  if (!cache) return bind();
  cache->CacheAssets(false, kGroup, nullptr, bind, std::vector<std::string>{kRowAsset, kAuditRowAsset});
}

void payNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (!ThirdPartyPage()) {
    if (NimblyPayItemList* l = list.get()) l->Reposition();
    // Stopping first keeps a single lock task running when the window is shown repeatedly.
    StopRoutine(kLockTask);
    StartRoutine(kLockTask, RefreshLocks());
  }
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(true);
}

// Lifts expired purchase locks once a frame. The loop has no end of its own and runs until its
// task is stopped.
plat::Routine payNimblyUIManager::RefreshLocks() {
  for (;;) {
    PayLocks::Current().Lift(Now());
    co_yield plat::NextFrame();
  }
}

void payNimblyUIManager::NimblyDoEnable() {
  if (UI3DFX* fx = lanternFx.get()) fx->Play(nullptr);
}

// A press on the shadow takes the same way out as the close button.
void payNimblyUIManager::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

void payNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }

// ---- values ----

void payNimblyUIManager::NimblyInitValue() {
  // Without the system record the highest level is 0 and the limit list is empty. Both are set
  // before the page switch below, because opening on the rights page reads them there.
  NimblyHttpWrapper* h = Holder();
  const NimblySysInfo* sys = h && h->NimblySysInfo() ? h->NimblySysInfo().get() : nullptr;
  maxLevel = sys ? sys->maxVipLevel : 0;
  vipLimitShow = sys ? sys->vipLimitShow : std::vector<int32_t>();
  // The first page is put up by running the button's own handler. Opened with isVipRight false it
  // shows the recharge page and leaves the flag true; opened with true it shows the rights page
  // and leaves it false. NimblyLoadValue must follow, since it picks the title by the flag after
  // this flip.
  OnVipBtnNimblyClick(sceneObject());
}

void payNimblyUIManager::OnVipBtnNimblyClick(plat::SceneObject*) {
  // With the SDK's page a turn to recharge shows no page of this window: the flag is set and the
  // player's data are submitted. The next press finds the flag true and brings the rights page.
  if (ThirdPartyPage()) {
    if (isVipRight) {
      SetShown(rightsPage.get(), true);
      SetShown(payPage.get(), false);
      NimblyLoadRightInfo();
      SetText(vipBtnTitle, L("PayTitle"));
      SetText(title, L("VipRightTitle"));
      SetShown(hintDot.get(), false);
      isVipRight = false;
      return;
    }
    isVipRight = true;
    NimblyHttpWrapper* h = Holder();
    GenSDKHelper* sdk = GenSDKHelper::instance();
    if (h && sdk && h->NimblyPlayerInfo()) {
      const NimblyPlayerInfo& p = *h->NimblyPlayerInfo();
      sdk->submit(h->NimblyserverDbName, h->NimblyserverName, p.playerId, p.nickName, p.Level, p.VipLevel);
    }
    return;
  }
  // Here the flag still means the page to show; the branches below turn it round for the next
  // press.
  SetShown(rightsPage.get(), isVipRight);
  SetShown(payPage.get(), !isVipRight);
  if (isVipRight) {
    NimblyLoadRightInfo();
    isVipRight = false;
  } else {
    isVipRight = true;
  }
  const bool reward = hasVipReward();
  // From here true means the recharge page is on show. A claimable gift is hinted at by the dot
  // there, while on the rights page the dot is hidden and a message points to the gift.
  if (isVipRight) {
    SetText(vipBtnTitle, L("VipRight"));
    SetText(title, L("PayTitle"));
    SetShown(hintDot.get(), reward);
  } else {
    SetText(vipBtnTitle, L("PayTitle"));
    SetText(title, L("VipRightTitle"));
    SetShown(hintDot.get(), false);
    if (reward) Toast("unrewardVipLevelGift");
  }
}

void payNimblyUIManager::NimblyLoadValue() {
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* p = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo().get() : nullptr;
  const NimblySysInfo* sys = h && h->NimblySysInfo() ? h->NimblySysInfo().get() : nullptr;
  const int32_t vip = p ? p->VipLevel : 0;
  const int32_t maxVip = sys ? sys->maxVipLevel : 0;
  const int32_t current = p ? p->currentMoney : 0;
  const int32_t next = p ? p->nextVipNeedMoney : 0;
  // Reads the flag as it stands after a switch: true while the recharge page is shown.
  if (isVipRight) {
    SetText(title, L("PayTitle"));
    SetShown(hintDot.get(), hasVipReward());
  } else {
    SetText(title, L("VipRightTitle"));
    SetShown(hintDot.get(), false);
  }
  // Without the system record maxVip is 0, so a player of level 0 already counts as being at the
  // top and the progress group is hidden.
  const bool top = vip >= maxVip;
  SetText(curLevel, Vip(vip));
  SetText(nextLevel, Vip(top ? vip : vip + 1));
  SetShown(progressInfo.get(), !top);
  // At the top the label shows the same number twice, for example 500/500. Below it, 30 paid of
  // 120 reads 30/120 and sets the bar to 0.25.
  if (top) SetText(money, StringFormatArgs("{0}/{1}", next, next));
  else SetText(money, std::to_string(current) + "/" + std::to_string(next));
  // With nothing left to reach the bar is full.
  if (plat::ui::Slider* s = slider.get()) {
    float v = 1.0f;
    // The test for a positive target keeps the division away from zero; in that case the bar stays
    // at 1 and a warning is logged.
    if (!top && next > 0) v = static_cast<float>(current) / static_cast<float>(next);
    else if (!top) plat::EngineLog::Warning("ui_win_pay: nextVipNeedMoney is 0 below the top VIP level; the bar is full");
    s->SetValue(v);
  }
  SetText(needPay, StringFormatArgs(L("mainplayerinfo_needPay"), next - current));
  // The rights page goes back to the player's own level after each load, including the one after a
  // payment. Level 0 has no rights page, so it starts at 1.
  selectedLevel = vip == 0 ? 1 : vip;
}

void payNimblyUIManager::ShowArrow(plat::SceneObject* arrow, UI3DFX* fx, bool on) {
  SetShown(arrow, on);
  // An effect already playing is left alone, so stepping through the levels doesn't restart it.
  if (on && fx && !fx->IsPlaying()) fx->Play(nullptr);
}

// Redraws the rights page for selectedLevel. It is the common end of the page switch, the arrows
// and a gift claim, so those only need to change the level or the data and call it.
void payNimblyUIManager::NimblyLoadRightInfo() {
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* p = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo().get() : nullptr;
  const int32_t vip = p ? p->VipLevel : 0;
  // Still 0 when the window opens straight on the rights page, because NimblyLoadValue, which sets
  // it, runs after the switch.
  if (selectedLevel == 0) selectedLevel = vip == 0 ? 1 : vip;
  const int32_t level = selectedLevel;
  SetText(rightsLevel, Vip(level));
  if (level <= minLevel) {
    ShowArrow(leftArrow.get(), leftFx.get(), false);
    ShowArrow(rightArrow.get(), rightFx.get(), true);
    SetText(rightLevel, Vip(2));
  } else if (level >= maxLevel) {
    ShowArrow(leftArrow.get(), leftFx.get(), true);
    ShowArrow(rightArrow.get(), rightFx.get(), false);
    SetText(leftLevel, Vip(maxLevel - 1));
  } else {
    ShowArrow(leftArrow.get(), leftFx.get(), true);
    // The entry at the current level's index is the VIP level needed to look one further. On level
    // 4 with an entry of 3, a VIP 3 player gets the right arrow and a VIP 2 player does not. A
    // list too short for the index hides the arrow.
    const size_t at = static_cast<size_t>(level);
    const bool reached = at < vipLimitShow.size() && vip >= vipLimitShow[at];
    ShowArrow(rightArrow.get(), rightFx.get(), reached);
    SetText(leftLevel, Vip(level - 1));
    SetText(rightLevel, Vip(level + 1));
  }
  if (NimblyVIPRightProp* r = rightProp.get()) {
    plat::LiveRef<W> self(this);
    // The offer is null without the wrapper. A claim in the bound view comes back to
    // ReceiveVIPLevelGift.
    r->NimblyBindValue(level, h ? h->NimblyGetVIPLevelGiftItem(level) : nullptr,
                       [self](const std::shared_ptr<NimblyVIPLevelGiftItem>& item) {
                         if (W* w = self.get()) w->ReceiveVIPLevelGift(item);
                       });
  }
  // The content now belongs to another level, so the scroll position of the previous one is
  // dropped.
  if (plat::SceneObject* o = rightsScroll.get())
    if (auto* sv = o->GetComponent<plat::ui::ScrollView>()) sv->ResetPosition();
}

void payNimblyUIManager::MoveLeft() {
  // At the lowest level the number stays put and the page is merely redrawn; MoveRight does the
  // same at maxLevel.
  if (selectedLevel > minLevel) --selectedLevel;
  NimblyLoadRightInfo();
}

void payNimblyUIManager::MoveRight() {
  if (selectedLevel < maxLevel) ++selectedLevel;
  NimblyLoadRightInfo();
}

void payNimblyUIManager::NimblyChangeLevel(bool right) {
  if (right) MoveRight();
  else MoveLeft();
}

// ---- purchases ----

bool payNimblyUIManager::IsNoPay() { return shop::IsNoPay(); }

// Status 1 is the state ReceiveVIPLevelGift accepts, so the hint and the claim must keep testing
// the same value.
bool payNimblyUIManager::hasVipReward() {
  NimblyHttpWrapper* h = Holder();
  const auto* offers = h ? h->NimblyGetVIPLevelGiftItems() : nullptr;
  if (!offers) return false;
  for (const auto& o : *offers)
    if (o && o->status == 1) return true;
  return false;
}

// The checks run from general to particular: payment closed altogether, then the lock and the
// item's own isCanBuy, then the SDK's page, which starts no payment here.
void payNimblyUIManager::ClickOnItem(const std::shared_ptr<NimblyGiftItem>& item) {
  if (!item) return;
  if (IsNoPay()) {
    Toast("payfunctionnotopen");
    return;
  }
  const PayLocks& locks = PayLocks::Current();
  if (locks.MayOrder(item->giftType, item->isCanBuy)) {
    if (ThirdPartyPage()) return;
    plat::LiveRef<W> self(this);
    // The item is captured by shared pointer and so outlives a list rebuilt during the payment;
    // the window itself is held weakly.
    shop::StartPayment(sceneObject(), item, [self, item](const std::shared_ptr<NimblyCheckOrderResp>& resp) {
      if (W* w = self.get()) w->AfterCheck(item, resp);
    });
    return;
  }
  // Two reasons for a refusal are told apart: the item can't be bought, or it could but its type
  // is still locked after an order. Type 1 with isCanBuy true therefore says monthcardWait. Types
  // without a case are refused without a message.
  const char* key = nullptr;
  switch (item->giftType) {
    case 1: key = !item->isCanBuy ? "monthCardCantBuy" : "monthcardWait"; break;
    case 2: key = !item->isCanBuy ? "growthFundCantBuy" : "growthFundWait"; break;
    case 5: key = !item->isCanBuy ? "lifeTimeCardCantBuy" : "lifeTimeCardWait"; break;
    default: break;
  }
  if (key) NimblyShowWarning(L("BuyTitle"), L(key), L("sure"), nullptr, false);
}

void payNimblyUIManager::AfterCheck(const std::shared_ptr<NimblyGiftItem>& item,
                                    const std::shared_ptr<NimblyCheckOrderResp>& resp) {
  // Whatever the reply says (a failed check may still leave the payment pending).
  PayLocks::Current().Lock(item->giftType, Now());
  // The lock is set before the row is redrawn and onUpdate runs, so anything reading the locks in
  // these steps already finds it.
  if (NimblyPayItemList* l = list.get()) l->NimblyUpdateValue(item);
  NimblyLoadValue();
  if (onUpdate) onUpdate();
  // The popup gets the old level as its parameter: a rise from 3 to 5 opens it once, with 3. An
  // unchanged level or a failed reply opens nothing.
  if (resp && resp->success && resp->playerInfo && resp->oldLevel < resp->playerInfo->VipLevel)
    NimblyShowWindow(sceneObject(), kVipLevelUp, plat::ValueArray{plat::Value(resp->oldLevel)}, false, nullptr);
}

void payNimblyUIManager::ClickFirstOfType(int32_t giftType) {
  NimblyPayItemList* l = list.get();
  if (!l || !l->NimblyData()) return;
  for (const auto& item : *l->NimblyData())
    if (item && item->giftType == giftType) return ClickOnItem(item);
}

void payNimblyUIManager::ClickMonthCard() { ClickFirstOfType(1); }
void payNimblyUIManager::ClickLifeTimeCard() { ClickFirstOfType(5); }

bool payNimblyUIManager::CheckGold(int32_t gold) {
  NimblyHttpWrapper* h = Holder();
  // Exactly enough gold passes, and a missing player record counts as too little.
  if (h && h->NimblyPlayerInfo() && h->NimblyPlayerInfo()->gold >= gold) return true;
  plat::LiveRef<W> self(this);
  NimblyShowAlertView(L("BuyTitle"), L("buy_gold"), L("cancel"), nullptr, L("sure"),
                      [self] {
                        // The handler toggles, so it leads to recharge when the rights page is on
                        // show, as it is for a gift claim.
                        if (W* w = self.get()) w->OnVipBtnNimblyClick(w->sceneObject());
                      },
                      false);
  return false;
}

// A claim passes three gates before anything is sent: the status, the gold and the player's
// confirmation.
void payNimblyUIManager::ReceiveVIPLevelGift(const std::shared_ptr<NimblyVIPLevelGiftItem>& item) {
  if (!item || item->status != 1) return;
  if (!CheckGold(item->nowPrice)) return;
  plat::LiveRef<W> self(this);
  auto onSure = [self, item] {
    NimblyHttpWrapper* h = Holder();
    if (!h || !self) return;
    // Read before the request goes out, so the reward view receives the names as they stood before
    // the gift was added.
    std::vector<std::string> names = h->GetAllWuJiangNames();
    h->NimblyRewardVIPLevelGift(
        item->vipLevel,
        [self, item, names](bool success) {
          W* w = self.get();
          if (!w) return;
          // The page is redrawn on failure too, so it follows the data held after the reply; the
          // reward view needs a success.
          w->NimblyLoadRightInfo();
          if (!success) return;
          plat::LiveRef<W> again(w);
          NimblyReceivedItemView::ShowReceivedItemView(w->sceneObject(), w->viewObj.get(), item->rewardItems, names,
                                                       [again](plat::SceneObject* view) {
                                                         // The view is remembered and handed back in on the
                                                         // next claim.
                                                         if (W* p = again.get()) p->viewObj = view;
                                                       });
        },
        nullptr);
  };
  NimblyShowBuyCountAlertView(L("BuyTitle"), StringFormatArgs(L("VIPGiftBuyHint"), item->vipLevel), item->nowPrice,
                              L("cancel"), nullptr, L("sure"), onSure, false, "ui_com_yuanbao");
}

// ---- level digits ----

void payNimblyUIManager::BindVipLevel(int32_t level, plat::ui::Sprite* digit1, plat::ui::Sprite* digit2,
                                      plat::ui::Sprite* icon) {
  // Resizing follows the sprite change because the pixel size belongs to the newly set sprite.
  auto set = [](plat::ui::Sprite* s, const std::string& name) {
    if (!s) return;
    s->SetSpriteName(name);
    s->MakePixelPerfect();
  };
  auto shown = [](plat::ui::Sprite* s, bool on) {
    if (s) SetShown(s->sceneObject(), on);
  };
  // Level 0 and below use the empty badge and hide both digits, which may still be showing an
  // earlier level.
  if (level <= 0) {
    set(icon, "ui_com_vip00");
    shown(digit1, false);
    shown(digit2, false);
    return;
  }
  set(icon, "ui_com_vip11");
  shown(digit1, true);
  // Level 12 sets the digits to ui_com_vip1 and ui_com_vip2; level 7 uses the first digit alone.
  // Two digits cover levels up to 99.
  if (level > 9) {
    set(digit1, "ui_com_vip" + std::to_string(level / 10));
    shown(digit2, true);
    set(digit2, "ui_com_vip" + std::to_string(level % 10));
  } else {
    shown(digit2, false);
    set(digit1, "ui_com_vip" + std::to_string(level));
  }
}
