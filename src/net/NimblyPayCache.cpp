/*
 * Caches the replies of the shop, gift, card and fund features, mostly one shared pointer per
 * feature. The small templates at the top do the work and the public methods bind them to a member
 * and a key: the first reply is adopted, later ones are copied into the same object, and single
 * gifts or rows are merged by key inside their reply. A gift or row update is therefore dropped
 * while its reply is null, so the whole reply has to arrive first. Clearing sets the pointers back
 * to null, after which the next reply is adopted again.
 */
#include "net/NimblyPayCache.h"

#include <optional>

#include "core/DataUtils.h"
#include "records/ParamBoxData.h"

namespace {

// Copies into the cached record, or adopts the given one when none is cached; answers the cached
// record. A null argument leaves the cache alone.
template <class R>
std::shared_ptr<R> Merge(std::shared_ptr<R>& cached, const std::shared_ptr<R>& given) {
  // Answers whatever is cached, which is null when nothing has arrived yet, so callers must be
  // ready for null.
  if (!given) return cached;
  if (cached) {
    cached->CopyFrom(*given);
  } else {
    // cached is a reference to the member pointer, so this assignment fills the cache itself. From
    // here on the cache and the caller share one object, and later merges show up in both.
    cached = given;
  }
  return cached;
}

template <class R, class Key>
std::shared_ptr<R> FirstWhere(const std::vector<std::shared_ptr<R>>& list, Key key) {
  // Here key is a yes-or-no test on a record, unlike in UpdateRow, where key extracts the value to
  // compare. Null entries are passed over before the test runs.
  for (const auto& e : list)
    if (e && key(*e)) return e;
  return nullptr;
}

template <class Resp>
std::shared_ptr<NimblyHuoDongGift> FindGift(const std::shared_ptr<Resp>& resp, int32_t id) {
  // A reply that has not arrived looks the same to the caller as an unknown id: both give null.
  if (!resp) return nullptr;
  return FirstWhere(resp->huoDongGifts, [&](const NimblyHuoDongGift& g) { return g.id == id; });
}

template <class Resp>
std::shared_ptr<NimblyHuoDongGift> UpdateGift(const std::shared_ptr<Resp>& resp, const std::shared_ptr<NimblyHuoDongGift>& gift) {
  // There is no list to add to without the reply, so the gift is dropped and null tells the caller
  // so.
  if (!resp || !gift) return nullptr;
  if (auto cached = FindGift(resp, gift->id)) {
    cached->CopyFrom(*gift);
    return cached;
  }
  // Unknown ids are appended at the end, so the order of the list is the order of arrival and not
  // of id.
  resp->huoDongGifts.push_back(gift);
  return gift;
}

// A draw or hunt total: every gift shows it, and a gift whose target it reaches and that is still
// at status 0 becomes claimable. No status is ever set back.
template <class Resp>
void UpdateCount(const std::shared_ptr<Resp>& resp, int32_t count) {
  if (!resp) return;
  for (const auto& gift : resp->huoDongGifts) {
    if (!gift) continue;
    gift->count = count;
    // With count 10, a gift needing 5 at status 0 moves to 1, while one needing 20 stays at 0. A
    // gift already at another status keeps it, and a later count of 3 lowers the shown count but
    // leaves the 1 in place. Reaching the target exactly is enough.
    if (count >= gift->needCount && gift->ReceivedStatus == 0) gift->ReceivedStatus = 1;
  }
}

// Copies the row into the first cached row of the same key, or appends it.
template <class Resp, class Row, class Key>
void UpdateRow(const std::shared_ptr<Resp>& resp, const std::shared_ptr<Row>& row, Key key) {
  if (!resp || !row) return;
  for (const auto& cached : resp->items) {
    // The same key function reads both sides, so a row matches on that one field whatever else
    // differs.
    if (cached && key(*cached) == key(*row)) {
      cached->CopyFrom(*row);
      return;
    }
  }
  // The row joins the list as the caller's own object, at the end and without sorting by key.
  resp->items.push_back(row);
}

}  // namespace

// ---- recharge list and good ids ----

std::shared_ptr<NimblyGiftItem> NimblyPayCache::NimblyFindGiftItem(int32_t id) const {
  return FirstWhere(gifts, [&](const NimblyGiftItem& g) { return g.id == id; });
}

void NimblyPayCache::NimblyUpdateGift(const std::shared_ptr<NimblyGiftItem>& item) {
  if (!item) return;
  // Copying into the found item keeps the object that other holders of it already have.
  if (auto cached = NimblyFindGiftItem(item->id)) {
    cached->CopyFrom(*item);
  } else {
    gifts.push_back(item);
  }
}

const std::vector<std::shared_ptr<NimblyGiftItem>>& NimblyPayCache::NimblyUpdateGifts(
    const std::vector<std::shared_ptr<NimblyGiftItem>>& items) {
  // An empty list takes the items straight over, so ids repeated within that first batch all stay.
  // With items already cached, each one is merged by id, and cached items missing from the batch
  // remain.
  if (gifts.empty()) {
    for (const auto& item : items)
      if (item) gifts.push_back(item);
  } else {
    for (const auto& item : items) NimblyUpdateGift(item);
  }
  // This is the live list and not a copy: later updates show through the reference, and changes to
  // the list can invalidate iterators taken from it.
  return gifts;
}

void NimblyPayCache::NimblyReSetGift(const std::vector<std::shared_ptr<NimblyGiftItem>>& items) {
  // In contrast to NimblyUpdateGifts, items missing from the new list are gone afterwards, and
  // surviving ids get the new objects instead of a copy into the old ones.
  gifts.clear();
  for (const auto& item : items)
    if (item) gifts.push_back(item);
}

void NimblyPayCache::NimblyGetgoodIdMap(const std::string& json) {
  // Empty text keeps the map as it is, so it cannot be used to clear the ids.
  if (json.empty()) return;
  auto parsed = LocalUtils::Utils::FromJson<std::map<std::string, std::string>>(json);
  // Text that does not parse into a string-to-string map also leaves the previous ids in force.
  if (!parsed) return;
  // The whole map is replaced, not merged, so ids absent from the new text are lost.
  goodIdMap = std::move(*parsed);
}

// ---- activity gifts ----

std::shared_ptr<NimblyHuoDongGift> NimblyPayCache::NimblyFindPayGift(int32_t id) const { return FindGift(payGiftResp, id); }
// Null means that no gift was given or that the pay gift reply is not loaded; otherwise the answer
// is the gift now in the list.
std::shared_ptr<NimblyHuoDongGift> NimblyPayCache::NimblyUpdatePayGift(const std::shared_ptr<NimblyHuoDongGift>& gift) {
  return UpdateGift(payGiftResp, gift);
}
std::shared_ptr<NimblyPayGiftResp> NimblyPayCache::NimblyUpdatePayGiftResp(const std::shared_ptr<NimblyPayGiftResp>& resp) {
  return Merge(payGiftResp, resp);
}

std::shared_ptr<NimblyHuoDongGift> NimblyPayCache::NimblyFindLookForGift(int32_t id) const { return FindGift(lookForGiftResp, id); }
std::shared_ptr<NimblyHuoDongGift> NimblyPayCache::NimblyUpdateLookForGift(const std::shared_ptr<NimblyHuoDongGift>& gift) {
  return UpdateGift(lookForGiftResp, gift);
}
std::shared_ptr<NimblyLookForGiftResp> NimblyPayCache::NimblyUpdateLookForGiftResp(
    const std::shared_ptr<NimblyLookForGiftResp>& resp) {
  return Merge(lookForGiftResp, resp);
}
// The running total is written to the gifts themselves, so it is lost if it comes before the reply
// that carries them.
void NimblyPayCache::NimblyUpdateLookForCount(int32_t goldLookForCount) { UpdateCount(lookForGiftResp, goldLookForCount); }

std::shared_ptr<NimblyHuoDongGift> NimblyPayCache::NimblyFindHuntSoulGift(int32_t id) const { return FindGift(huntSoulGiftResp, id); }
std::shared_ptr<NimblyHuoDongGift> NimblyPayCache::NimblyUpdateHuntSoulGift(const std::shared_ptr<NimblyHuoDongGift>& gift) {
  return UpdateGift(huntSoulGiftResp, gift);
}
std::shared_ptr<NimblyHuntSoulGiftResp> NimblyPayCache::NimblyUpdateHuntSoulGiftResp(
    const std::shared_ptr<NimblyHuntSoulGiftResp>& resp) {
  return Merge(huntSoulGiftResp, resp);
}
// Same rule as the look-for total, applied to the hunt-soul gifts alone.
void NimblyPayCache::NimblyUpdateHuntSoulCount(int32_t goldHuntSoulCount) { UpdateCount(huntSoulGiftResp, goldHuntSoulCount); }

std::shared_ptr<NimblyHuoDongGift> NimblyPayCache::NimblyFindPayDayGift(int32_t id) const { return FindGift(payDayGiftResp, id); }
std::shared_ptr<NimblyHuoDongGift> NimblyPayCache::NimblyUpdatePayDayGift(const std::shared_ptr<NimblyHuoDongGift>& gift) {
  return UpdateGift(payDayGiftResp, gift);
}
std::shared_ptr<NimblyPayDayGiftResp> NimblyPayCache::NimblyUpdatePayDayGiftResp(
    const std::shared_ptr<NimblyPayDayGiftResp>& resp) {
  return Merge(payDayGiftResp, resp);
}
void NimblyPayCache::NimblyUpdatePayDayTotalGift(const std::shared_ptr<NimblyHuoDongGift>& gift) {
  // The total gift is a field of its own beside the gift list, so NimblyFindPayDayGift does not
  // search it. The guard is needed because the field lives inside the reply; once that is there,
  // Merge copies into the total gift or adopts it.
  if (payDayGiftResp) Merge(payDayGiftResp->totalGift, gift);
}

std::shared_ptr<NimblyHuoDongGift> NimblyPayCache::NimblyFindDailyPayGift(int32_t id) const { return FindGift(dailyPayGiftResp, id); }
std::shared_ptr<NimblyHuoDongGift> NimblyPayCache::NimblyUpdateDailyPayGift(const std::shared_ptr<NimblyHuoDongGift>& gift) {
  return UpdateGift(dailyPayGiftResp, gift);
}
std::shared_ptr<NimblyDailyPayGiftResp> NimblyPayCache::NimblyUpdateDailyPayGiftResp(
    const std::shared_ptr<NimblyDailyPayGiftResp>& resp) {
  return Merge(dailyPayGiftResp, resp);
}

std::shared_ptr<NimblyHuoDongGift> NimblyPayCache::NimblyFindSpendGoldGift(int32_t id) const { return FindGift(spendgoldGiftResp, id); }
std::shared_ptr<NimblyHuoDongGift> NimblyPayCache::NimblyUpdateSpendGoldGift(const std::shared_ptr<NimblyHuoDongGift>& gift) {
  return UpdateGift(spendgoldGiftResp, gift);
}
std::shared_ptr<NimblySpendGoldGiftResp> NimblyPayCache::NimblyUpdateSpendGoldGiftResp(
    const std::shared_ptr<NimblySpendGoldGiftResp>& resp) {
  return Merge(spendgoldGiftResp, resp);
}

// ---- gift rows ----

void NimblyPayCache::NimblyUpdateVIPLevelGiftItem(const std::shared_ptr<NimblyVIPLevelGiftItem>& row) {
  // The four row updates differ only in reply and key field. These rows are identified by that
  // field, so a row with a changed key value is appended as a new one and the old row stays.
  UpdateRow(vipLevelGiftResp, row, [](const NimblyVIPLevelGiftItem& r) { return r.vipLevel; });
}
void NimblyPayCache::NimblyUpdateLevelGiftItem(const std::shared_ptr<NimblyLevelGiftItem>& row) {
  UpdateRow(levelGiftResp, row, [](const NimblyLevelGiftItem& r) { return r.level; });
}
void NimblyPayCache::NimblyUpdateLoginGiftItem(const std::shared_ptr<NimblyLoginGiftItem>& row) {
  UpdateRow(loginGiftResp, row, [](const NimblyLoginGiftItem& r) { return r.day; });
}
void NimblyPayCache::NimblyUpdateFightRewardItem(const std::shared_ptr<NimblyFightRewardItem>& row) {
  // The required fight value serves as the key, so two rewards with the same threshold would share
  // one row.
  UpdateRow(fightRewardResp, row, [](const NimblyFightRewardItem& r) { return r.needFight; });
}
std::shared_ptr<NimblyVIPLevelGiftResp> NimblyPayCache::NimblyUpdateVIPLevelGiftResp(
    const std::shared_ptr<NimblyVIPLevelGiftResp>& resp) {
  return Merge(vipLevelGiftResp, resp);
}
std::shared_ptr<NimblyLevelGiftResp> NimblyPayCache::NimblyUpdateLevelGiftResp(const std::shared_ptr<NimblyLevelGiftResp>& resp) {
  return Merge(levelGiftResp, resp);
}
std::shared_ptr<NimblyLoginGiftResp> NimblyPayCache::NimblyUpdateLoginGiftResp(const std::shared_ptr<NimblyLoginGiftResp>& resp) {
  return Merge(loginGiftResp, resp);
}
std::shared_ptr<NimblyFightRewardResp> NimblyPayCache::NimblyUpdateFightRewardResp(
    const std::shared_ptr<NimblyFightRewardResp>& resp) {
  return Merge(fightRewardResp, resp);
}

// ---- growth funds ----

std::shared_ptr<NimblyGrowthFundResp> NimblyPayCache::NimblyFindGrowthFundResp(const std::string& id) const {
  // Fund ids are strings and are compared exactly, including case.
  return FirstWhere(growthFundResps, [&](const NimblyGrowthFundResp& f) { return f.id == id; });
}

void NimblyPayCache::UpdateGrowthFund(const std::shared_ptr<NimblyGrowthFundResp>& fund) {
  if (!fund) return;
  // Several funds can be cached side by side, so each is merged by its id and not through the
  // single-reply Merge.
  if (auto cached = NimblyFindGrowthFundResp(fund->id)) {
    cached->CopyFrom(*fund);
  } else {
    growthFundResps.push_back(fund);
  }
}

void NimblyPayCache::NimblyUpdateGrowthFunds(const std::vector<std::shared_ptr<NimblyGrowthFundResp>>& funds) {
  if (growthFundResps.empty()) {
    // The vector is taken over as it came, null entries included; FirstWhere skips those in
    // lookups, and other code walking the list has to test for them.
    growthFundResps = funds;
    return;
  }
  for (const auto& fund : funds) UpdateGrowthFund(fund);
}

// ---- whole replies ----

std::shared_ptr<NimblyBuySilver> NimblyPayCache::NimblyUpdateBuySilver(const std::shared_ptr<NimblyBuySilver>& value) {
  // For this group of methods the answer is the cached object, not the argument, once a reply has
  // been adopted. A null argument works as a plain read of the cache.
  return Merge(buySilver, value);
}
std::shared_ptr<BuyResp> NimblyPayCache::NimblyUpdateBuyPower(const std::shared_ptr<BuyResp>& value) {
  return Merge(buyPower, value);
}
std::shared_ptr<NimblyMonthCardResp> NimblyPayCache::NimblyUpdateMonthCard(const std::shared_ptr<NimblyMonthCardResp>& value) {
  return Merge(monthCard, value);
}
std::shared_ptr<LifeTimeCardResp> NimblyPayCache::UpdateLifeTimeCard(const std::shared_ptr<LifeTimeCardResp>& value) {
  return Merge(lifeTimeCard, value);
}
std::shared_ptr<NimblyFirstPayGiftResp> NimblyPayCache::NimblyUpdateFirstPayGift(
    const std::shared_ptr<NimblyFirstPayGiftResp>& value) {
  return Merge(firstPayGift, value);
}
std::shared_ptr<NimblyVIPGiftResp> NimblyPayCache::NimblyUpdateVIPGiftResp(const std::shared_ptr<NimblyVIPGiftResp>& value) {
  return Merge(vipGiftResp, value);
}
std::shared_ptr<NimblyOnlineGiftResp> NimblyPayCache::NimblyUpdateOnlineGiftResp(
    const std::shared_ptr<NimblyOnlineGiftResp>& value) {
  return Merge(onlineGiftResp, value);
}
std::shared_ptr<NimblyCaiShenResp> NimblyPayCache::NimblyUpdateCaiShenResp(const std::shared_ptr<NimblyCaiShenResp>& value) {
  return Merge(caiShenResp, value);
}
std::shared_ptr<NimblyJuBaoPenResp> NimblyPayCache::NimblyUpdateJuBaoPenResp(const std::shared_ptr<NimblyJuBaoPenResp>& value) {
  return Merge(juBaoPenResp, value);
}
std::shared_ptr<NimblyCallOutGiftResp> NimblyPayCache::NimblyUpdateCallOutGift(
    const std::shared_ptr<NimblyCallOutGiftResp>& value) {
  return Merge(callOutGiftResp, value);
}
std::shared_ptr<CreateRoleRewardResp> NimblyPayCache::UpdateCreateRoleGift(const std::shared_ptr<CreateRoleRewardResp>& value) {
  return Merge(createRoleRewardResp, value);
}
std::shared_ptr<CreateRoleRewardResp> NimblyPayCache::UpdateCreateRoleGift(bool isRecived) {
  // Changes the one flag without a whole reply. With no reply cached nothing is created, and the
  // answer is null.
  if (createRoleRewardResp) createRoleRewardResp->allRecieved = isRecived;
  return createRoleRewardResp;
}
void NimblyPayCache::NimblyUpdateDayPayLittleResp(const std::shared_ptr<NimblyDayPayLittleResp>& value) {
  // The merged object is not handed back here; readers take it from the member.
  Merge(dayPayLittleResp, value);
}
void NimblyPayCache::NimblyUpdateHuntHorseResp(const std::shared_ptr<NimblyHuntHorseInitResp>& value) {
  Merge(huntHorseInitResp, value);
}
void NimblyPayCache::NimblyUpdateHuntSoulResp(const std::shared_ptr<NimblyHuntSoulInitResp>& value) {
  Merge(huntSoulInitResp, value);
}
void NimblyPayCache::NimblyUpdateLeiJiLoginGiftResp(const std::shared_ptr<NimblyLeiJiLoginGiftResp>& value) {
  Merge(leiJiLoginGiftResp, value);
}

// ---- payment-open flag ----

void NimblyPayCache::isOpenPayment(bool /*value*/) {
  // The argument has no effect: any call stores false and passes false on to the bridge.
  _isOpenPayment = false;
  // The hook is optional, so the flag can be set with no bridge attached.
  if (bridgeIsOpenPayment) bridgeIsOpenPayment(false);
}

// ---- clearing ----

void NimblyPayCache::NimblyClear() {
  gifts.clear();
  growthFundResps.clear();
  goodIdMap.clear();
  // Dropping the pointers, instead of emptying the objects, leaves anyone still holding an old
  // reply with its last values. The next reply is then adopted as a new object, so such holders
  // must fetch the pointer again to see updates.
  payGiftResp = nullptr;
  buySilver = nullptr;
  buyPower = nullptr;
  monthCard = nullptr;
  lifeTimeCard = nullptr;
  firstPayGift = nullptr;
  vipGiftResp = nullptr;
  growthFundResp = nullptr;
  levelGiftResp = nullptr;
  loginGiftResp = nullptr;
  lookForGiftResp = nullptr;
  payDayGiftResp = nullptr;
  onlineGiftResp = nullptr;
  caiShenResp = nullptr;
  juBaoPenResp = nullptr;
  fightRewardResp = nullptr;
  dailyPayGiftResp = nullptr;
  spendgoldGiftResp = nullptr;
  huntSoulGiftResp = nullptr;
  callOutGiftResp = nullptr;
  createRoleRewardResp = nullptr;
  dayPayLittleResp = nullptr;
  huntHorseInitResp = nullptr;
  huntSoulInitResp = nullptr;
  leiJiLoginGiftResp = nullptr;
}

void NimblyPayCache::ClearAtLogout() {
  NimblyClear();
  // NimblyClear leaves the VIP level gifts in place, so they outlive an ordinary clear and have to
  // be dropped separately at logout. The payment flag and its hook are touched by neither method.
  vipLevelGiftResp = nullptr;
}
