/*
 * Shows a gift that becomes claimable once a delay has run out. The opening value supplies the
 * record; NimblyBindValue picks its first tab and draws the rewards, then NimblyLoadGift sets the
 * button and text and, while time is left, starts the countdown. The countdown returns to
 * NimblyLoadGift at zero, and a claim's reply does the same, so the claim state is drawn in one
 * place. NimblyLoadGift reads the items that NimblyBindValue chose, so the bind comes first.
 */
#include "meta/shop/TomorrowGiftNimblyUIManager.h"

#include <utility>

#include "core/Debuger.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "core/TimeTools.h"
#include "meta/shop/OrangeRewardFrames.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ConquestTavern.h"
#include "records/Envelope.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"

namespace {

using W = TomorrowGiftNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

constexpr const char* kSoulPrefix = "soul_";

std::string L(const char* key) { return SysDelegate::Localised(key); }

}  // namespace

void TomorrowGiftNimblyUIManager::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

const UIHandlers& TomorrowGiftNimblyUIManager::Handlers() const {
  // The table is created once, on first use, and extends the base window's handlers.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnReceiveNimblyClick)
                                      .NIMBLY_ON(W, OnShowSkillBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnBackgroundNimblyClick);
  return table;
}

void TomorrowGiftNimblyUIManager::NimblyInitOther() {
  ShowWindowAni = true;
  BackWindowAni = true;
  ShowShadow = true;
  const auto* lists = sceneObject()->GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  windowFx = lists->At<UI3DFX>("effects", 0);
  rewardFx = lists->At<UI3DFX>("effects", 1);
  receiveBtn = lists->ObjectAt("objects", 0);
  if (plat::SceneObject* l = lists->ObjectAt("objects", 1)) rewardList = l->GetOrAddComponent<shop::OrangeFramedRewardList>();
  showSkillBtn = lists->ObjectAt("objects", 2);
  tips = lists->At<plat::ui::Label>("labels", 0);
  btnText = lists->At<plat::ui::Label>("labels", 1);
}

void TomorrowGiftNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // An empty list or a value of another type leaves the record null; the window still opens, but
  // with its claim button disabled.
  curResp = pars && !pars->empty() ? (*pars)[0].As<NimblyConditionGiftResp>() : nullptr;
  if (!curResp) Debuger::Log("TomorrowGift: opened without its gift record; nothing can be claimed", LogLevel::Warning);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  // Runs when the assets are cached, or directly if there is no cache. The opener's callback is
  // called even when the window has gone meanwhile.
  auto cached = [self, done] {
    if (W* w = self.get()) {
      w->NimblyBindValue();
      w->NimblyLoadGift();
    }
    if (*done) (*done)();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, cached, {NimblyReceivedItemView::kItemAsset});
  else
    cached();
}

void TomorrowGiftNimblyUIManager::NimblyDoEnable() {
  for (UI3DFX* fx : {windowFx.get(), rewardFx.get()})
    if (fx) fx->Play(nullptr);
}

// Milliseconds left before the claim; 0 without a record, so callers that need a real gift must
// test curResp as well.
int64_t TomorrowGiftNimblyUIManager::Delay() const { return curResp ? curResp->delayTime : 0; }

void TomorrowGiftNimblyUIManager::NimblyBindValue() {
  items = curResp && !curResp->conditionGiftTabs.empty() && curResp->conditionGiftTabs.front()
              ? curResp->conditionGiftTabs.front()
              : std::make_shared<NimblyConditionGiftTab>();
  wuJiangName.clear();
  // The first reward whose name starts with the prefix decides the name: "soul_abc" gives "abc".
  // Without one the name stays empty and the skill button is hidden.
  for (const auto& r : items->rewardItems)
    if (r && r->itemName.rfind(kSoulPrefix, 0) == 0) {
      wuJiangName = r->itemName.substr(std::string(kSoulPrefix).size());
      break;
    }
  SetShown(showSkillBtn.get(), !wuJiangName.empty());
  NimblyReceivedItemScrollList* list = rewardList.get();
  if (!list) return;
  // Null entries are removed from a copy, leaving the record's own reward list as it was.
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards = items->rewardItems;
  std::erase(rewards, nullptr);
  list->UpdateList(rewards, 0, false);  // the orange list frames every row it binds
  list->Reposition();
  // The effect is moved under the first row, so this has to follow UpdateList, which fills the
  // list.
  if (UI3DFX* fx = rewardFx.get(); fx && !list->items.empty() && list->items.front()) {
    fx->sceneObject()->SetParent(list->items.front(), false);
    fx->sceneObject()->SetLocalPosition({0, 20, 0});
  }
}

void TomorrowGiftNimblyUIManager::NimblyLoadGift() {
  // Any earlier countdown is stopped first, so repeated calls do not leave two of them writing the
  // same label.
  StopRoutine(kCountdownTask);
  // A window opened without its record has nothing to claim.
  NimblyButtonHelper::NimblySetButtonEnabledOrange(receiveBtn.get(), curResp && Delay() < 1);
  if (!sceneObject()->activeInHierarchy()) return;
  if (items && items->status == kClaimed) {
    SetText(btnText, L("TomorrowGift_received"));
    return;
  }
  SetText(btnText, L("TomorrowGift_receive"));
  // The button was enabled above on this same limit, so the tips disappear when the claim opens.
  if (!curResp || Delay() < 1) {
    SetShown(tips ? tips->sceneObject() : nullptr, false);
    return;
  }
  SetShown(tips ? tips->sceneObject() : nullptr, true);
  StartRoutine(kCountdownTask, Countdown());
}

void TomorrowGiftNimblyUIManager::NimblyInitFirstPayGift() {
  NimblyBindValue();
  NimblyLoadGift();
}

std::string TomorrowGiftNimblyUIManager::DelayText(int64_t delayMs) {
  // Negative delays count as zero. For 3725000 ms, s is 3725, which gives hour 1, minute 2 and
  // second 5.
  const int64_t s = delayMs > 0 ? delayMs / 1000 : 0;
  using LocalUtils::Utils::NimblyCompleteZero;
  return NimblyCompleteZero((s / 3600) % 24) + ":" + NimblyCompleteZero((s / 60) % 60) + ":" + NimblyCompleteZero(s % 60);
}

plat::Routine TomorrowGiftNimblyUIManager::Countdown() {
  while (true) {
    // The delay is read afresh on each pass; the loop does not lower it itself. At zero the window
    // is redrawn, and that call starts no new countdown because the delay has run out. An inactive
    // window with time left just ends the loop.
    if (Delay() <= 0 || !sceneObject()->activeInHierarchy()) {
      if (Delay() < 1) NimblyLoadGift();
      co_return;
    }
    SetText(tips, StringFormatArgs(L("TomorrowGift_tips"), DelayText(Delay()), NimblyDropHelper::NimblyDropTitle(wuJiangName)));
    co_yield plat::WaitSeconds(1);
  }
}

void TomorrowGiftNimblyUIManager::OnReceiveNimblyClick(plat::SceneObject*) {
  // The button is enabled by the delay alone, so a claimed gift can still be clicked and is
  // answered with a hint.
  if (!items || items->status == kClaimed) {
    if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(L("TomorrowGift_received"), 2.0f, 0.5f);
    return;
  }
  // Without its record, or before the delay has run out, there is nothing to claim.
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !curResp || Delay() >= 1) return;
  // The names are taken before the request, so the popup receives the generals owned before this
  // gift.
  const std::vector<std::string> names = h->GetAllWuJiangNames();
  const int32_t tradeId = items->tradeId;
  plat::LiveRef<W> self(this);
  h->NimblyBuyConditionGift(
      items,
      [self, names, tradeId](std::shared_ptr<ConditionalRewardResp> resp) {
        W* w = self.get();
        if (!w) return;
        if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
        // The tab is looked up again by trade id, so that items points at the entry the record
        // holds after the reply; with no match the old one stays.
        if (w->curResp)
          for (const auto& t : w->curResp->conditionGiftTabs)
            if (t && t->tradeId == tradeId) {
              w->items = t;
              break;
            }
        w->NimblyLoadGift();
        // The button and text are refreshed whatever the result; the popup needs a successful
        // reply.
        if (!resp || !resp->success || !w->items) return;
        NimblyReceivedItemView::ShowReceivedItemView(
            w->sceneObject(), w->viewObj.get(), w->items->rewardItems, names,
            [self](plat::SceneObject* view) {
              // The popup is kept for the next claim, unless the window has gone by the time it is
              // made.
              if (W* x = self.get(); x && view) x->viewObj = view;
            },
            true);
      },
      nullptr);
}

void TomorrowGiftNimblyUIManager::OnShowSkillBtnNimblyClick(plat::SceneObject*) {
  if (wuJiangName.empty()) return;
  NimblyShowWindowWithOthersHide(sceneObject(), "ui_win_showskill", plat::ValueArray{plat::Value(wuJiangName)}, true, nullptr);
}

void TomorrowGiftNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
void TomorrowGiftNimblyUIManager::OnBackgroundNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
