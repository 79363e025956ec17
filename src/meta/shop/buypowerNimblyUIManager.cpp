/*
 * Draws the stamina offer from the purchase state in `myResp` and sells against it, while a
 * separate routine keeps the countdown. Opening requests the state and its reply draws the labels;
 * a purchase replaces the state, redraws and runs `onUpdate`. The routine starts when the window
 * is enabled, stops when it is deactivated, and reads the player's record afresh each second, so
 * it does not depend on `myResp`. A click on buy checks the day's allowance first, then the gold,
 * and sends the request only when both suffice.
 */
#include "meta/shop/buypowerNimblyUIManager.h"

#include <algorithm>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/TimeTools.h"
#include "meta/shop/BuyCountSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyShadow.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/WidgetSteps.h"

using buy_count::L;
using widget_steps::SetShown;
using widget_steps::SetText;
using W = buypowerNimblyUIManager;

namespace {
NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }
void RefreshBar() {
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
}
}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("buypowerNimblyUIManager"); }

const UIHandlers& W::Handlers() const {
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnBuyBtnNimblyClick).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  des = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  lbTips = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  nextTime = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  fullTime = plat::ui::At<plat::ui::Label>(o, "labels", 3);
  btnBuy = plat::ui::ObjectAt(o, "buttons", 0);
  nextObj = plat::ui::ObjectAt(o, "objects", 0);
  fullObj = plat::ui::ObjectAt(o, "objects", 1);
  fullHint = plat::ui::ObjectAt(o, "objects", 2);
  activityObj = plat::ui::ObjectAt(o, "objects", 3);
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  onUpdate = pars && !pars->empty() ? BoxedAction::From((*pars)[0]) : std::function<void()>();
  // From here on `onUpdate` is set, with the currency bar's refresh standing in when the opener
  // gave no action.
  if (!onUpdate) onUpdate = RefreshBar;
  // Only sends the request; `onFinished` does not wait for the reply, so the labels may be filled
  // after the opening has been reported as done.
  NimblyAfterReloadValue();
  onFinished();
}

void W::NimblyAfterReloadValue() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<W> self(this);
  h->NimblyInitBuyPower(
      [self](std::shared_ptr<BuyResp> r) {
        if (W* w = self.get()) {
          w->myResp = std::move(r);
          w->InitValue();
        }
      },
      nullptr);
}

void W::NimblyDoAfterEnable() { BindShadow(this, &W::OnCloseBtnNimblyClick); }

void W::NimblyDoEnable() {
  // Stopped first so that enabling the window again restarts the countdown instead of running a
  // second one beside it.
  StopRoutine(kTimeTask);
  StartRoutine(kTimeTask, ShowPowerTime());
}

void W::NimblyDeActive() { StopRoutine(kTimeTask); }

// The reference points into `myResp` or at a shared zero record, so it should not be kept across a
// change of `myResp`.
const BuyResp& W::Shown() {
  static const BuyResp none;
  if (myResp) return *myResp;
  plat::EngineLog::Warning("buypower: no stamina purchase state; shown as zeros");
  return none;
}

// A null reply leaves the former state in place, but the window is still redrawn and `onUpdate`
// still runs; only the success message depends on the reply.
void W::LoadValue(std::shared_ptr<BuyResp> resp) {
  // The reply is the pay cache's own state, the reply merged into it.
  if (resp) myResp = resp;
  InitValue();
  if (onUpdate) onUpdate();
  if (resp && resp->success) buy_count::Float(L("buySuccess"));
}

// With an allowance of 5 and 3 bought, the tip gets 2 and 5 and the button is enabled; with 5
// bought it gets 0 and 5 and the button is disabled. The remainder is held at 0 in case more was
// bought than the allowance now permits.
void W::InitValue() {
  NimblyHttpWrapper* h = Holder();
  const BuyResp& r = Shown();
  SetShown(activityObj.get(), h && h->NimblyShowBuyPowerActivity());
  SetText(des, StringFormatArgs(L("buyPower_des"), r.num, r.price));
  const int32_t p = buy_count::Allowance(&NimblyBuyCount::pveCount, "pveCount");
  SetText(lbTips, StringFormatArgs(L("buyPower_todayCount"), std::max(0, p - r.buyCount), p));
  NimblyButtonHelper::NimblySetButtonEnabledOrange(btnBuy.get(), r.buyCount < p, true);
}

void W::UpdateValue() {
  if (onUpdate) onUpdate();
  InitValue();
}

void W::ToPay(plat::ValueArray pars) { NimblyChangeWindow(sceneObject(), "ui_win_pay", std::move(pars), false, nullptr); }

void W::OnBuyBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  const BuyResp& r = Shown();
  const int32_t p = buy_count::Allowance(&NimblyBuyCount::pveCount, "pveCount");
  plat::LiveRef<W> self(this);
  // The allowance comes before the gold, so a player who has used it up is not sent to recharge
  // for want of gold.
  if (r.buyCount >= p) {
    return buy_count::CountUsedUp(this, "buypowercountnotenough", [self] {
      if (W* w = self.get()) w->ToPay(plat::ValueArray{plat::Value(), plat::Value(false)});
    });
  }
  // Without a player record the gold counts as 0, so any price above 0 ends in the short-of-gold
  // prompt.
  const int32_t gold = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
  if (gold < r.price) {
    return buy_count::GoldShort(this, [self] {
      W* w = self.get();
      if (!w) return;
      // Passes the recharge window an action that refreshes this one; the route for a used-up
      // allowance above passes an empty value in its place.
      w->ToPay(plat::ValueArray{BoxedAction::Make([self] {
        if (W* x = self.get()) x->UpdateValue();
      })});
    });
  }
  buy_count::ReportSpend(r.price, "BuyPower");
  h->NimblyBuyPower(
      [self](std::shared_ptr<BuyResp> reply) {
        if (W* w = self.get()) w->LoadValue(std::move(reply));
      },
      nullptr);
}

// Ends itself once stamina is full or there is no player record, after drawing the full state.
// Counting resumes with the next `NimblyDoEnable`.
plat::Routine W::ShowPowerTime() {
  for (;;) {
    NimblyHttpWrapper* h = Holder();
    const auto& p = h ? h->NimblyPlayerInfo() : nullptr;
    if (p && p->power < p->maxPower) {
      ShowTime();
    } else {
      ShowFull();
      co_return;
    }
    co_yield plat::WaitSeconds(1.0);
  }
}

void W::ShowTime() {
  NimblyHttpWrapper* h = Holder();
  const auto& p = h ? h->NimblyPlayerInfo() : nullptr;
  if (!p) return;
  // A negative remainder (a record with gaps) reads as none left.
  const int64_t next = std::max<int64_t>(0, h->NextPowerTime());
  // The point now being restored is left out, as `next` already covers it. With 97 of 100 and
  // 90,000 ms to the next point, 2 points remain: 2 * 360,000 + 90,000 = 810,000 ms, or 13 minutes
  // 30 seconds. At 99 of 100 both labels show the same time.
  const int64_t missing = std::max<int64_t>(0, static_cast<int64_t>(p->maxPower) - p->power - 1);
  SetText(nextTime, LocalUtils::Utils::TimeSpanText(next));
  SetText(fullTime, LocalUtils::Utils::TimeSpanText(missing * reconvertime + next));
  // Shown again after a full state drawn earlier (the stamina may have been spent since).
  SetShown(nextObj.get(), true);
  SetShown(fullObj.get(), true);
  SetShown(fullHint.get(), false);
}

// The counterpart of `ShowTime`: the two set the same three objects to opposite states, so an
// object added to one belongs in the other as well.
void W::ShowFull() {
  SetShown(nextObj.get(), false);
  SetShown(fullObj.get(), false);
  SetShown(fullHint.get(), true);
}

void W::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
