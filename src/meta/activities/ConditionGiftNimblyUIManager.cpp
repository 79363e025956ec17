/*
 * Runs the condition gift window, where a player picks an offer, looks through its tiers, and pays
 * for or claims one. Choosing an offer sets curResp, rebinds the tabs and ends in OnPageChange,
 * which sets curTabItem, the tier that the button, details and claim work on. A payment leads
 * through NimblyAfterPay to the claim request, then to the reward view and a possible level-up
 * window. allTypeDic, a map owned by the HTTP wrapper, records which trades may still be paid for.
 * Asynchronous callbacks hold a LiveRef and do nothing to a window that is gone.
 */
#include "meta/activities/ConditionGiftNimblyUIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/Format.h"
#include "core/MyTween.h"
#include "core/SysDelegate.h"
#include "core/TimeTools.h"
#include "meta/activities/ConditionGiftList.h"
#include "meta/shop/PaymentRoad.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Texture.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ConquestTavern.h"
#include "records/Envelope.h"
#include "records/Orders.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFX.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

namespace {

using W = ConditionGiftNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

std::string L(const char* key) { return SysDelegate::Localised(key); }

void Float(const char* key) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(L(key), 2.0f, 0.5f);
}

float RealNow() { return plat::Engine::Exists() ? plat::Engine::Current().clock().realtimeSinceStartup() : 0.0f; }

// A price as the server sent it; a value that is no number shows as 0.
float Price(float p) { return std::isfinite(p) ? p : 0.0f; }

constexpr const char* kWuJiangPrefix = "wujiang_";
constexpr const char* kSoulPrefix = "soul_";

}  // namespace

void ConditionGiftNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& ConditionGiftNimblyUIManager::Handlers() const {
  // Built once on the first call from the base window's handlers plus the four clicks, then shared
  // by all windows of this class.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnPayBtnNimblyClick)
                                      .NIMBLY_ON(W, OnDetailBtnNimblyClick)
                                      .NIMBLY_ON(W, OnShowSkillBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- opening ----

void ConditionGiftNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  // Without the widget lists no widget is bound. The later methods therefore test their widgets
  // before use.
  if (!lists) return;
  cells.clear();
  for (size_t i = 0; i < kCells; ++i) {
    plat::SceneObject* c = lists->ObjectAt("objects", i);
    // A missing object still adds a null entry, so that cell i keeps matching reward i. Clearing
    // first keeps a repeated setup from doubling the cells.
    cells.emplace_back(c ? c->GetOrAddComponent<ConditionGiftRewardItem>() : nullptr);
  }
  payBtn = lists->ObjectAt("objects", 4);
  tabs.clear();
  // Tab i is object 5 + i and its label is 1 + i. Room for three tabs is left before the next
  // fixed entries, the list at object 8 and the countdown at label 4, so a larger kTabs needs a
  // new widget layout.
  for (size_t i = 0; i < kTabs; ++i) tabs.emplace_back(lists->ObjectAt("objects", 5 + i));
  if (plat::SceneObject* l = lists->ObjectAt("objects", 8)) giftList = l->GetOrAddComponent<ConditionGiftList>();
  detailRoot = lists->ObjectAt("objects", 9);
  detailPanel = lists->ObjectAt("objects", 10);
  showSkillBtn = lists->ObjectAt("objects", 11);
  detailArrow = lists->ObjectAt("objects", 12);
  payText = lists->At<plat::ui::Label>("labels", 0);
  tabLabels.clear();
  for (size_t i = 0; i < kTabs; ++i) tabLabels.emplace_back(lists->At<plat::ui::Label>("labels", 1 + i));
  countdown = lists->At<plat::ui::Label>("labels", 4);
  desc = lists->At<plat::ui::Label>("labels", 5);
  worth = lists->At<plat::ui::Label>("labels", 6);
  detailText = lists->At<plat::ui::Label>("labels", 7);
  oriPrice = lists->At<plat::ui::Label>("labels", 8);
  boughtText = lists->At<plat::ui::Label>("labels", 9);
  picture = lists->At<plat::ui::Texture>("textures", 0);
  pageTable = lists->At<UIPageTable>("pageTables", 0);
  starFx = lists->At<UI3DFX>("effects", 0);
  windowFx = lists->At<UI3DFX>("effects", 1);
  // The callbacks outlive this call and may run after the window is destroyed, so they go through
  // a LiveRef and not through this.
  plat::LiveRef<W> self(this);
  if (ConditionGiftList* l = giftList.get())
    l->OnDetailNimblyClick([self](const NimblyConditionGiftRespPtr& r) {
      if (W* w = self.get()) w->ConditionGiftItemClick(r);
    });
  if (UIPageTable* t = pageTable.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* tab) {
      if (W* w = self.get()) w->OnPageChange(index, tab);
    };
}

void ConditionGiftNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  allResps = h ? h->NimblyGetConditionGiftResps() : decltype(allResps)();
  std::shared_ptr<NimblyConditionGiftResp> given = pars && !pars->empty() ? (*pars)[0].As<NimblyConditionGiftResp>() : nullptr;
  // An offer passed by the opener wins over the first one in the list. With neither, curResp is
  // null and the window is drawn empty.
  curResp = given ? given : (allResps.empty() ? nullptr : allResps.front());
  // This points at the wrapper's own map, so the marks set by this window are not lost when it
  // closes.
  allTypeDic = h ? &h->allConditionTradeDic : nullptr;
  // The shared holder lets the callback below be copied while the copies still refer to one finish
  // function.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  auto cached = [self, done] {
    if (W* w = self.get()) {
      if (ConditionGiftList* l = w->giftList.get()) {
        // The rows must be filled before one of them can be checked.
        l->UpdateList(w->allResps, 0, false);
        l->Reposition();
        if (w->curResp) l->NimblyCheckedValue(w->curResp);
      }
      // An offer that is not in the list (or no offer at all) is drawn all the same.
      if (!w->started_) w->ConditionGiftItemClick(w->curResp);
    }
    // This stands outside the window test, so whoever opened the window is told even when it has
    // gone in the meantime.
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached,
                       {ConditionGiftList::kRowAsset, NimblyReceivedItemView::kItemAsset});
  else
    cached();
}

void ConditionGiftNimblyUIManager::NimblyDoEnable() {
  for (UI3DFX* fx : {starFx.get(), windowFx.get()})
    if (fx) fx->Play(nullptr);
}

void ConditionGiftNimblyUIManager::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  // Stopping first keeps two countdowns from running side by side. The new one writes the current
  // time straight away and does not wait a second.
  StopRoutine(kCountdownTask);
  StartRoutine(kCountdownTask, Countdown());
}

size_t ConditionGiftNimblyUIManager::Shown() const {
  // The result is the smaller of tier count and tab count, and zero without an offer. An index
  // below it can therefore be used on curResp without another null test.
  return curResp ? std::min(curResp->conditionGiftTabs.size(), kTabs) : 0;
}

// ---- showing an offer ----

void ConditionGiftNimblyUIManager::ConditionGiftItemClick(const std::shared_ptr<NimblyConditionGiftResp>& resp) {
  started_ = true;
  // The offer has to be stored before binding and before the countdown starts, since both read
  // curResp.
  curResp = resp;
  NimblyBindValue();
  StopRoutine(kCountdownTask);
  StartRoutine(kCountdownTask, Countdown());
}

void ConditionGiftNimblyUIManager::NimblyBindValue() {
  for (size_t i = 0; i < tabs.size(); ++i) {
    // A tab with no tier behind it, or with a null one, is hidden and gets no payment mark.
    const auto tier = i < Shown() ? curResp->conditionGiftTabs[i] : nullptr;
    SetShown(tabs[i].get(), tier != nullptr);
    if (!tier) continue;
    if (i < tabLabels.size()) SetText(tabLabels[i], tier->title1);
    // A mark is added only where none exists. If trade 7 was paid for and its mark is false,
    // showing the offer again leaves it false, so the payment stays refused even if the tier's
    // status has not caught up.
    if (allTypeDic && tier->status != kClaimed && !allTypeDic->contains(tier->tradeId)) (*allTypeDic)[tier->tradeId] = true;
  }
  // A picture that does not load leaves the texture empty.
  if (plat::ui::Texture* t = picture.get()) {
    t->SetTextureName(curResp ? curResp->textureName : std::string());
    t->MakePixelPerfect();
  }
  if (UIPageTable* t = pageTable.get()) t->Check(0, true);
  // The direct call draws the first tier even when there is no page table or it does not report
  // the change.
  OnPageChange(0, nullptr);
}

void ConditionGiftNimblyUIManager::OnPageChange(int32_t index, plat::SceneObject*) {
  // An index within the tab range but without a tier clears curTabItem. An index outside the range
  // leaves the former tier in place.
  if (index >= 0 && static_cast<size_t>(index) < kTabs)
    curTabItem = static_cast<size_t>(index) < Shown() ? curResp->conditionGiftTabs[static_cast<size_t>(index)] : nullptr;
  // Rewards beyond the cells, and cells beyond an effect list, play nothing more.
  const auto* tier = curTabItem.get();
  for (size_t i = 0; i < cells.size(); ++i) {
    ConditionGiftRewardItem* c = cells[i].get();
    if (!c) continue;
    const bool has = tier && i < tier->rewardItems.size();
    // Cells are hidden as well as shown here, because the previous tier may have had more rewards
    // than this one.
    SetShown(c->sceneObject(), has);
    if (has) c->Bind(tier->rewardItems[i], i < tier->fxList.size() ? tier->fxList[i] : std::string());
  }
  SetText(desc, tier ? tier->desc : std::string());
  SetText(worth, StringFormatArgs(L("conditionGift_worthDesc"), tier ? tier->worth : 0));
  // These three steps read curTabItem, so they must come after it has been set above.
  NimblyBindBtnInfo();
  NimblyDetailInfo();
  SetRewardPosition();
}

void ConditionGiftNimblyUIManager::NimblyBindBtnInfo() {
  const auto* tier = curTabItem.get();
  // Without a tier the button is treated as claimed, which gives the bought text and a disabled
  // button.
  const int32_t status = tier ? tier->status : kClaimed;
  const bool notBought = tier && status == kNotBought;
  // The two price labels and the bought label exclude each other. A tier not yet bought shows both
  // prices; a claimable one shows the receive text on a button that is still enabled.
  SetShown(payText ? payText->sceneObject() : nullptr, notBought);
  SetShown(boughtText ? boughtText->sceneObject() : nullptr, !notBought);
  SetShown(oriPrice ? oriPrice->sceneObject() : nullptr, notBought);
  if (notBought) {
    SetText(payText, StringFormatArgs(L("condition_payPrice"), Price(tier->price)));
    SetText(oriPrice, StringFormatArgs(L("condition_oriPrice"), Price(tier->oriPrice)));
  } else {
    SetText(boughtText, L(status == kClaimable ? "conditionGift_receive" : "conditionGift_hasBuy"));
  }
  SetButtonEnabled(payBtn.get(), tier && status != kClaimed, kEnabledSprite, kDisabledSprite);
}

void ConditionGiftNimblyUIManager::NimblyDetailInfo() {
  // The name is cleared first so that a tier without a matching reward cannot keep the former
  // tier's name, which would leave the skill button visible.
  wuJiangName.clear();
  const auto* tier = curTabItem.get();
  // The conditional yields a temporary shared_ptr, and binding it to a const reference keeps it
  // alive until the method ends.
  const auto& first = tier && !tier->rewardItems.empty() ? tier->rewardItems.front() : nullptr;
  if (first) {
    const std::string& name = first->itemName;
    // The first reward alone decides the name. "wujiang_a" is taken whole, while "soul_wujiang_a"
    // loses its first five characters and also becomes "wujiang_a".
    if (name.starts_with(kWuJiangPrefix)) wuJiangName = name;
    else if (name.starts_with(kSoulPrefix)) wuJiangName = name.substr(std::string(kSoulPrefix).size());
  }
  SetShown(showSkillBtn.get(), !wuJiangName.empty());
  const bool detail = tier && !tier->detail.empty();
  SetShown(detailRoot.get(), detail);
  SetText(detailText, detail ? tier->detail : std::string());
}

void ConditionGiftNimblyUIManager::SetRewardPosition() {
  const size_t n = curTabItem ? std::min(curTabItem->rewardItems.size(), kCells) : 0;
  // The row is chosen by the number of rewards, which centres them: two stand at -60 and 60, three
  // at -120, 0 and 120. The table ends at three, so a larger kCells needs further rows.
  static const std::vector<float> kXs[] = {{}, {0.0f}, {-60.0f, 60.0f}, {-120.0f, 0.0f, 120.0f}};
  for (size_t i = 0; i < n && i < cells.size(); ++i)
    if (ConditionGiftRewardItem* c = cells[i].get()) c->sceneObject()->SetLocalPosition({kXs[n][i], 0, 0});
}

// ---- paying and claiming ----

std::shared_ptr<NimblyGiftItem> ConditionGiftNimblyUIManager::RechargeItemOf(const NimblyConditionGiftTab& tier) {
  // The order carries the trade id as its id, while the item id is first translated by the
  // wrapper's pay item map. Without a wrapper the tier's own item id is used.
  auto item = std::make_shared<NimblyGiftItem>();
  item->id = tier.tradeId;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  item->itemId = h ? h->NimblyGetPayItemMapID(tier.itemId) : tier.itemId;
  item->price = Price(tier.price);
  item->count = 0;
  return item;
}

void ConditionGiftNimblyUIManager::OnPayBtnNimblyClick(plat::SceneObject*) {
  // This test comes before the status is looked at, so it also stops the claim of a tier that is
  // already paid for.
  if (NimblyIsNoPay()) return Float("payfunctionnotopen");
  // The copy keeps the tier alive and fixed for the payment callback, whichever tab is open when
  // the callback arrives.
  const auto tier = curTabItem;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!tier || !h) return;
  switch (tier->status) {
    case kNotBought: {
      // Payment needs a mark that is present and true, so a missing map or a missing entry refuses
      // it as well. The contains test must come first because at throws on an unknown key.
      const bool mayPay = allTypeDic && allTypeDic->contains(tier->tradeId) && allTypeDic->at(tier->tradeId);
      if (!mayPay) {
        NimblyShowAlertView(L("tip"), L("condtionGift_hasPayTips"), L("cancel"), nullptr, L("sure"), nullptr, false);
        return;
      }
      // The level is taken before paying, as NimblyReceivedBack compares it with the level in the
      // claim's response.
      oldVip = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->VipLevel : 0;
      plat::LiveRef<W> self(this);
      shop::StartPayment(sceneObject(), RechargeItemOf(*tier), [self, tier](const std::shared_ptr<NimblyCheckOrderResp>& check) {
        if (W* w = self.get()) w->NimblyAfterPay(tier, check);
      });
      return;
    }
    // This claim passes no follow-up, so the level comparison is left to the path that comes from
    // a payment.
    case kClaimable: return NimblyCheckConditionGift(nullptr);
    case kClaimed: return Float("conditionGift_hasReceivedTips");
    default: return;  // a status the window does not know starts nothing
  }
}

void ConditionGiftNimblyUIManager::NimblyAfterPay(const std::shared_ptr<NimblyConditionGiftTab>& tier,
                                                  const std::shared_ptr<NimblyCheckOrderResp>& check) {
  // A failed order leaves the mark true, so the player can try again.
  if (!check || !check->success || !tier) return;
  // The mark is cleared before the claim is sent. Should the claim fail, a second payment for the
  // same trade is still refused.
  if (allTypeDic) (*allTypeDic)[tier->tradeId] = false;
  // The claim is of the tier that was paid for, also when another tab is shown by now.
  curTabItem = tier;
  plat::LiveRef<W> self(this);
  NimblyCheckConditionGift([self] {
    if (W* w = self.get()) w->NimblyReceivedBack();
  });
}

void ConditionGiftNimblyUIManager::NimblyCheckConditionGift(std::function<void()> onFinished) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const auto tier = curTabItem;
  if (!h || !tier) return;
  // The trade id is kept by value to find the tier again, as the records may have been replaced
  // when the answer arrives.
  const int32_t tradeId = tier->tradeId;
  plat::LiveRef<W> self(this);
  h->NimblyBuyConditionGift(
      tier,
      [self, tradeId, onFinished = std::move(onFinished)](std::shared_ptr<ConditionalRewardResp> resp) {
        W* w = self.get();
        if (!w) return;
        // Stored before the follow-up runs, because NimblyReceivedBack reads the player's new
        // level from it.
        w->rewardResp = resp;
        // The merge may have put new tier records into the offer.
        if (w->curResp)
          for (const auto& t : w->curResp->conditionGiftTabs)
            if (t && t->tradeId == tradeId) {
              w->curTabItem = t;
              break;
            }
        if (ConditionGiftList* l = w->giftList.get()) l->NimblyUpdateValue(w->curResp);
        // The button is redrawn for a failed answer too, and after curTabItem has been replaced,
        // since its text and state come from that record's status. The reward view and the
        // follow-up need a successful answer.
        w->NimblyBindBtnInfo();
        if (resp && resp->success) w->NimblyOnPaySuccessFinished(onFinished);
      },
      nullptr);
}

void ConditionGiftNimblyUIManager::NimblyOnPaySuccessFinished(std::function<void()> onFinished) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const std::vector<std::string> names = h ? h->GetAllWuJiangNames() : std::vector<std::string>();
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
  SetButtonEnabled(payBtn.get(), false, kEnabledSprite, kDisabledSprite);
  SetText(countdown, L("conditionGift_hasBuy"));
  // The view gets its own copy of the reward list, so a later change of tab does not alter what it
  // was given.
  const auto rewards = curTabItem ? curTabItem->rewardItems : std::vector<std::shared_ptr<NimblyRewardItem>>();
  plat::LiveRef<W> self(this);
  NimblyReceivedItemView::ShowReceivedItemView(
      sceneObject(), viewObj.get(), rewards, names,
      [self](plat::SceneObject* view) {
        // The view object is kept and passed in again at the next claim. A null result does not
        // overwrite the one already held.
        if (W* w = self.get(); w && view) w->viewObj = view;
      },
      [onFinished] {
        // The follow-up is left to the reward view to call, so the level-up window is not opened
        // directly from here.
        if (onFinished) onFinished();
      },
      false);
}

void ConditionGiftNimblyUIManager::NimblyReceivedBack() {
  const auto& player = rewardResp ? rewardResp->playerInfo : nullptr;
  // The window opens on a real rise: from 3 to 4 it is shown with the old level 3, while 4 to 4
  // shows nothing. An answer without player data counts as no rise.
  if (!player || oldVip >= player->VipLevel) return;
  NimblyShowWindow(sceneObject(), "ui_win_viplevelup", plat::ValueArray{plat::Value(oldVip)}, true, nullptr);
}

// ---- the countdown ----

plat::Routine ConditionGiftNimblyUIManager::Countdown() {
  SetShown(countdown ? countdown->sceneObject() : nullptr, true);
  // The loop has no end of its own and runs until kCountdownTask is stopped. It reads the
  // remaining time afresh on each pass and does not count it down itself, so a changed offer or
  // value appears within a second.
  while (true) {
    const int64_t left = curResp ? curResp->leaveTime : 0;
    if (left < 1) SetText(countdown, ConditionGiftTimeText("conditionGift_leavetime", 0));
    else if (sceneObject()->activeInHierarchy()) SetText(countdown, ConditionGiftTimeText("conditionGift_leavetime", left));
    // The rows have no timers; this one routine drives their times along with the window's.
    if (ConditionGiftList* l = giftList.get()) l->UpdateTimes();
    co_yield plat::WaitSeconds(1);
  }
}

// ---- the detail panel ----

void ConditionGiftNimblyUIManager::OnDetailBtnNimblyClick(plat::SceneObject*) {
  // The state flips first, as the arrow's angle and the slide's direction both follow from the new
  // value.
  isClose = !isClose;
  if (plat::SceneObject* a = detailArrow.get()) a->SetLocalEulerAngles({0, 0, isClose ? 180.0f : 0.0f});
  // An earlier slide has to stop, or two routines would write the panel's position in turn.
  StopRoutine(kSlideTask);
  if (isClose) StartRoutine(kSlideTask, SlideDetail(kDetailOpenX, -kDetailOpenX));
  else StartRoutine(kSlideTask, SlideDetail(-kDetailOpenX, kDetailOpenX));
}

plat::Routine ConditionGiftNimblyUIManager::SlideDetail(float from, float to) {
  plat::LiveRef<plat::SceneObject> panel = detailPanel;
  const auto place = [panel](float x) {
    if (plat::SceneObject* p = panel.get()) {
      // The position is read again for each step and just its x is replaced, so y and z keep their
      // values.
      plat::Vec3 pos = p->localPosition();
      pos.x = x;
      p->SetLocalPosition(pos);
    }
  };
  const float t0 = RealNow();
  // Progress is elapsed real time over kSlideSeconds, so the slide takes equally long at any frame
  // rate. Hiding the window ends the loop early.
  while (RealNow() - t0 < kSlideSeconds && sceneObject()->activeInHierarchy()) {
    place(LocalUtils::Animations::MyTween::EaseInBack(from, to, (RealNow() - t0) / kSlideSeconds));
    co_yield plat::NextFrame();
  }
  // The last frame seldom falls exactly on the end time, so the panel is put on its target here,
  // also after an early end.
  place(to);
}

// ---- the other buttons ----

void ConditionGiftNimblyUIManager::OnShowSkillBtnNimblyClick(plat::SceneObject*) {
  if (wuJiangName.empty()) return;
  NimblyShowWindowWithOthersHide(sceneObject(), "ui_win_showskill", plat::ValueArray{plat::Value(wuJiangName)}, true, nullptr);
}

void ConditionGiftNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

// ---- helpers ----

void ConditionGiftNimblyUIManager::SetButtonEnabled(plat::SceneObject* button, bool enabled, const std::string& enabledSprite,
                                                    const std::string& disabledSprite) {
  if (!button) return;
  NimblyButtonHelper::NimblySetButtonEnabled(button, enabled);
  // The sprite changes together with the enabled state, so callers need not keep the two in step.
  if (auto* s = button->GetComponentInChildren<plat::ui::Sprite>(true)) s->SetSpriteName(enabled ? enabledSprite : disabledSprite);
}

bool ConditionGiftNimblyUIManager::NimblyIsNoPay() { return shop::IsNoPay(); }

std::string ConditionGiftNimblyUIManager::NimblyCompleteZero(int64_t num) { return LocalUtils::Utils::NimblyCompleteZero(num); }
