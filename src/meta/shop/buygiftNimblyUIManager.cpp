/*
 * Runs the daily offer as a loop around one server check, whose reply in `resp` decides everything
 * shown. `NimblydoCheckBuyGift` stores the reply and `NimblyBindValue` draws the offer, opens the
 * rewards popup, or warns when there is neither. The pay handler remembers the VIP level, asks for
 * the purchase, starts the payment and afterwards runs the check again, this time ending in
 * `NimblyReceivedBack`, which compares VIP levels. Every later step goes through a `LiveRef`,
 * because the window may be closed while a reply is pending.
 */
#include "meta/shop/buygiftNimblyUIManager.h"

#include <utility>

#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "login/GenSDKHelper.h"
#include "meta/shop/PaymentRoad.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/OpeningSteps.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

namespace {

using W = buygiftNimblyUIManager;
using widget_steps::SetText;

std::string L(const char* key) { return SysDelegate::Localised(key); }

void Float(const char* key) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(L(key), 2.0f, 0.5f);
}

}  // namespace

void buygiftNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& buygiftNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnPayBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnBackgroundNimblyClick);
  return table;
}

void buygiftNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without the lists the widget references stay empty.
  if (!lists) return;
  if (plat::SceneObject* l = lists->ObjectAt("objects", 0)) rewardList = l->GetOrAddComponent<NimblyReceivedItemScrollList>();
  payBtn = lists->ObjectAt("objects", 1);
  title = lists->At<plat::ui::Label>("labels", 0);
  desc = lists->At<plat::ui::Label>("labels", 1);
  starFx = lists->At<UI3DFX>("effects", 0);
}

// The opening counts as finished only when the check has been answered and drawn, since `end` is
// passed as `checkFinished`. With no `bindFinished`, the end of a rewards popup leads to
// `NimblydoBack`.
void buygiftNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  opening_steps::CacheThenInit<W>(this, kGroup, {NimblyReceivedItemView::kItemAsset}, std::move(onFinished),
                                  [](W& w, std::function<void()> end) { w.NimblydoCheckBuyGift(std::move(end), nullptr); });
}

void buygiftNimblyUIManager::NimblyDoEnable() {
  if (UI3DFX* fx = starFx.get()) fx->Play(nullptr);
}

// The two callbacks end different things: `checkFinished` runs as soon as the reply is drawn,
// `bindFinished` is handed on to the rewards popup and runs when that is done. Without rewards in
// the reply `bindFinished` is not called.
void buygiftNimblyUIManager::NimblydoCheckBuyGift(std::function<void()> checkFinished, std::function<void()> bindFinished) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  // Read before the check is sent, so the popup gets the names as they were before this reply.
  allWuJiangNames = h->GetAllWuJiangNames();
  plat::LiveRef<W> self(this);
  h->NimblycheckBuyGift([self, checkFinished = std::move(checkFinished),
                         bindFinished = std::move(bindFinished)](std::shared_ptr<NimblyCheckBuyGiftResp> r) {
    W* w = self.get();
    if (!w) return;
    // A null reply is stored too; `NimblyBindValue` then treats it as a day with no offer and no
    // rewards.
    w->resp = std::move(r);
    w->NimblyBindValue(bindFinished);
    if (checkFinished) checkFinished();
  });
}

// Offer and rewards are independent flags: a reply with both draws the offer and opens the popup
// over it, one with rewards alone only changes the button's sprites and opens the popup.
void buygiftNimblyUIManager::NimblyBindValue(std::function<void()> bindFinished) {
  const bool offer = resp && resp->hasShowItem;
  const bool rewards = resp && resp->hasRewardItem;
  if (!offer && !rewards) {
    plat::LiveRef<W> self(this);
    NimblyShowWarning("Hint", L("noTodayBuyGift"), L("sure"),
                      [self] {
                        // `NimblydoBack` really closes the window here, because this branch is
                        // reached only without an open offer.
                        if (W* w = self.get()) w->NimblydoBack();
                      },
                      false);
    return;
  }
  if (offer) {
    NimblyButtonHelper::NimblySetButtonEnabled(payBtn.get(), true, "ui_com_anniu1", "ui_com_anniu2");
    const auto& item = resp->showItem;
    const int32_t price = item ? item->price : 0;
    const int32_t point = item ? item->point : 0;
    SetText(title, StringFormatArgs(L("buygift_title"), price));
    SetText(desc, StringFormatArgs(L("buygift_desp"), price, point));
    if (NimblyReceivedItemScrollList* list = rewardList.get()) {
      std::vector<std::shared_ptr<NimblyRewardItem>> items = item ? item->items : std::vector<std::shared_ptr<NimblyRewardItem>>();
      // Works on a copy, so the list gets no null entries and `resp` keeps its own list as
      // received.
      std::erase(items, nullptr);
      list->UpdateList(items, 0, false);
      list->Reposition();
    }
  } else {
    // The button gets the other pair of sprites but stays enabled, so a press is still answered by
    // `OnPayBtnNimblyClick`.
    NimblyButtonHelper::NimblySetButtonEnabled(payBtn.get(), true, "ui_com_anniu14", "ui_com_anniu15");
  }
  if (!rewards) return;
  const auto shown = resp->buyGiftResp ? resp->buyGiftResp->rewardItems : std::vector<std::shared_ptr<NimblyRewardItem>>();
  plat::LiveRef<W> self(this);
  NimblyReceivedItemView::ShowReceivedItemView(
      sceneObject(), viewObj.get(), shown, allWuJiangNames,
      [self](plat::SceneObject* view) {
        if (W* w = self.get(); w && view) w->viewObj = view;
      },
      [self, bindFinished] {
        // The caller's follow-up replaces the default one; after a payment it is
        // `NimblyReceivedBack`, which has to come first to show the VIP level-up.
        if (bindFinished) bindFinished();
        else if (W* w = self.get()) w->NimblydoBack();
      },
      true);
}

bool buygiftNimblyUIManager::NimblyIsNoPay() { return shop::IsNoPay(); }

// Maps the offer onto the type that the payment takes: an offer with price 6 and point 60 becomes
// an item with price 6.0 and count 60. Without an offer the item keeps its defaults.
std::shared_ptr<NimblyGiftItem> buygiftNimblyUIManager::RechargeItemOf(const NimblyCheckBuyGiftResp& r) {
  auto item = std::make_shared<NimblyGiftItem>();
  if (const auto& offer = r.showItem) {
    item->id = offer->id;
    item->itemId = offer->itemId;
    item->price = static_cast<float>(offer->price);
    item->count = offer->point;
  }
  return item;
}

void buygiftNimblyUIManager::OnPayBtnNimblyClick(plat::SceneObject*) {
  if (NimblyIsNoPay()) return Float("payfunctionnotopen");
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !h->NimblyShowBuyGift() || !resp || !resp->showItem) return Float("todaynoGift");
  // Has to be read before the purchase, because `NimblyReceivedBack` compares it with the level in
  // the reply. It is 0 when there is no player record.
  oldVip = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->VipLevel : 0;
  plat::LiveRef<W> self(this);
  h->NimblydoBuyGift([self] {
    W* w = self.get();
    if (!w || !w->resp) return;
    // When the host submits the payment itself, no order is started here and no new check follows
    // from this click.
    if (GenSDKHelper* sdk = GenSDKHelper::instance(); sdk && sdk->is3rdSubmit()) return;
    // The argument of the callback is ignored: whatever the payment reports, the server is asked
    // again, and its reply decides whether rewards are shown.
    shop::StartPayment(w->sceneObject(), RechargeItemOf(*w->resp), [self](const auto&) {
      if (W* x = self.get())
        x->NimblydoCheckBuyGift(nullptr, [self] {
          if (W* y = self.get()) y->NimblyReceivedBack();
        });
    });
  });
}

// Shows the level-up only when the reply carries rewards and a player record above `oldVip`: from
// 2 to 3 opens the popup, 2 to 2 goes straight on to `NimblydoBack`.
void buygiftNimblyUIManager::NimblyReceivedBack() {
  const auto& gift = resp ? resp->buyGiftResp : nullptr;
  if (resp && resp->hasRewardItem && gift && gift->playerInfo && gift->playerInfo->VipLevel > oldVip) {
    plat::LiveRef<W> self(this);
    // Gets the old level and an action; `NimblydoBack` is left to that action, so the window does
    // not go back underneath the popup.
    NimblyShowWindow(sceneObject(), "ui_win_viplevelup",
                     plat::ValueArray{plat::Value(oldVip), BoxedAction::Make([self] {
                                        if (W* w = self.get()) w->NimblydoBack();
                                      })},
                     true, nullptr);
    return;
  }
  NimblydoBack();
}

void buygiftNimblyUIManager::NimblydoBack() {
  // The window stays for an open offer.
  if (resp && resp->hasShowItem) return;
  NimblyReturnBack(sceneObject(), nullptr);
}

void buygiftNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
void buygiftNimblyUIManager::OnBackgroundNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
