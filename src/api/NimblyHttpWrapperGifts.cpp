// The condition gifts of the session holder (the timed paid offers and the tomorrow gift) and the
// gift hints read from the pay cache. No query changes anything; a record the main sync has not
// delivered yet answers false (null for the growth fund item).
#include <algorithm>

#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPayCache.h"
#include "records/Draws.h"
#include "records/Envelope.h"
#include "records/Payment.h"

namespace {

using GiftList = std::vector<std::shared_ptr<NimblyConditionGiftResp>>;

// A tab counts as open with any status except 2. Null tabs are skipped, and a gift without tabs
// has none open.
bool HasOpenTab(const NimblyConditionGiftResp& gift) {
  return std::any_of(gift.conditionGiftTabs.begin(), gift.conditionGiftTabs.end(),
                     [](const auto& tab) { return tab && tab->status != 2; });
}

}  // namespace

void NimblyHttpWrapper::NimblyUpdateConditionGifts(const GiftList& resps) {
  if (&resps == &conditionGiftRespsCache) return;
  for (const auto& r : resps) NimblyUpdateConditionGift(r);
}

// Updates only: a record whose giftID is not held is dropped, not added. The held object is kept
// and overwritten, so pointers the getters handed out earlier see the new values.
void NimblyHttpWrapper::NimblyUpdateConditionGift(const std::shared_ptr<NimblyConditionGiftResp>& val) {
  if (!val) return;
  for (const auto& held : conditionGiftRespsCache) {
    if (held && held->giftID == val->giftID) {
      if (held != val) held->CopyFrom(*val);
      return;
    }
  }
}

// Empties the triggered list only. The gift cache stays, so the hints do not change, and lists
// already handed out are copies that keep their entries.
void NimblyHttpWrapper::NimblyRemoveHasShowConditionGift() { trrigerConditions.clear(); }

GiftList NimblyHttpWrapper::NimblyGetTrrigerConditionGift() const { return trrigerConditions; }

// The list is new but its records are shared with the cache: a change made through it shows in the
// hints.
GiftList NimblyHttpWrapper::NimblyGetConditionGiftResps() const {
  GiftList out;
  for (const auto& g : conditionGiftRespsCache)
    if (g && g->isConditionGift) out.push_back(g);
  return out;
}

std::shared_ptr<NimblyConditionGiftResp> NimblyHttpWrapper::NimblyMinConditionGift() const {
  std::shared_ptr<NimblyConditionGiftResp> candidate;
  for (const auto& g : conditionGiftRespsCache) {
    if (!g || !g->isConditionGift) continue;
    // A candidate without time left gives way to whichever condition gift comes next; one with
    // time left yields only to a shorter time of at least 1. Leave times 0, 500, 300, 0 pick 0,
    // then 500, then 300, and keep 300. If none has time left, the last one is the answer.
    if (!candidate || candidate->leaveTime < 1 || (g->leaveTime >= 1 && g->leaveTime < candidate->leaveTime))
      candidate = g;
  }
  return candidate;
}

std::shared_ptr<NimblyConditionGiftResp> NimblyHttpWrapper::NimblyGetTomarrowGift() const {
  for (const auto& g : conditionGiftRespsCache)
    if (g && !g->isConditionGift) return g;
  return nullptr;
}

bool NimblyHttpWrapper::NimblyTomarrowGiftHint() const {
  return std::any_of(conditionGiftRespsCache.begin(), conditionGiftRespsCache.end(),
                     [](const auto& g) { return g && !g->isConditionGift && HasOpenTab(*g); });
}

bool NimblyHttpWrapper::NimblyConditionGiftHint() const {
  return std::any_of(conditionGiftRespsCache.begin(), conditionGiftRespsCache.end(), [](const auto& g) {
    // Unlike the tomorrow gift, a condition gift also needs time left: at leaveTime 0 its open
    // tabs raise no hint.
    return g && g->isConditionGift && g->leaveTime >= 1 && HasOpenTab(*g);
  });
}

// ---- pay-cache hints ----

std::shared_ptr<NimblyGiftItem> NimblyHttpWrapper::NimblyGetGrowthFundGiftItem() const {
  for (const auto& item : payCache.gifts)
    if (item && item->giftType == 2) return item;
  return nullptr;
}

bool NimblyHttpWrapper::NimblyMonthCardHint() const {
  // Status 2 raises the hint here and for the lifetime card, while for gift tabs, the first pay
  // gift and login items it suppresses it.
  return payCache.monthCard && payCache.monthCard->monthCardGiftStatus == 2;
}

bool NimblyHttpWrapper::NimblyLifetimeCardHint() const {
  return payCache.lifeTimeCard && payCache.lifeTimeCard->lifeTimeCardGiftStatus == 2;
}

bool NimblyHttpWrapper::NimblyFirstPayHint() const {
  return payCache.firstPayGift && payCache.firstPayGift->ReceivedStatus != 2;
}

bool NimblyHttpWrapper::NimblyHuntSoulHint() const {
  // Only a negative nextFreeTime counts; 0 gives no hint. Either of the two records is enough.
  if (payCache.huntHorseInitResp && payCache.huntHorseInitResp->nextFreeTime < 0) return true;
  return payCache.huntSoulInitResp && payCache.huntSoulInitResp->nextFreeTime < 0;
}

bool NimblyHttpWrapper::NimblyLeiJiLoginHint() const {
  if (!payCache.leiJiLoginGiftResp) return false;
  for (const auto& tab : payCache.leiJiLoginGiftResp->tabs) {
    if (!tab) continue;
    // With totalDays 3, an item hints from curDays 3 on, until its status is 2.
    for (const auto& item : tab->leiJiItems)
      if (item && item->status != 2 && item->curDays >= item->totalDays) return true;
  }
  return false;
}

bool NimblyHttpWrapper::hasUnRewardVipLevelGiftItem() const {
  if (!payCache.vipLevelGiftResp) return false;
  const auto& items = payCache.vipLevelGiftResp->items;
  return std::any_of(items.begin(), items.end(), [](const auto& item) { return item && item->status == 1; });
}
