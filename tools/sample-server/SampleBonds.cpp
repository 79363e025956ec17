/*
 * Plays the sworn bonds from in-memory lists: each request method takes the lock, finds the bond
 * by name, changes what the request affects and builds the whole record afresh, so a reply's
 * detail shows the state after the change. Find, Record and Raise take no lock and must run under
 * the caller's. Chapters, gifts and the talk count are common to all bonds, so using them through
 * one name shows under the others.
 */
#include "SampleBonds.h"

#include <algorithm>

#include "records/Bonds.h"
#include "records/ConquestTavern.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace sample {

// Points into bonds itself, so what callers change through it is kept; null for an unknown name.
SampleBonds::Bond* SampleBonds::Find(const std::string& name) {
  for (Bond& b : bonds)
    if (b.name == name) return &b;
  return nullptr;
}

std::shared_ptr<NimblyWuJiang> SampleBonds::Record(const Bond& b) const {
  auto g = std::make_shared<NimblyWuJiang>();
  g->name = b.name;
  g->height = 1.6f;
  g->detail->star = b.star;
  g->detail->level = 30;
  g->detail->fight = 20000 + 100 * b.level;
  auto f = std::make_shared<NimblyFavorInfo>();
  f->sex = b.sex;
  f->curDegree = b.degree;
  f->maxDegree = b.maxDegree;
  f->isSworn = b.sworn;
  f->curGiftCount = b.giftsUsed;
  f->maxGiftCount = b.maxGifts;
  auto& s = f->swornInfo;
  if (!s) s = std::make_shared<AfterSwornInfo>();
  s->curSwornLevel = b.level;
  s->maxSwornLevel = b.maxLevel;
  s->curSwornExp = b.exp;
  s->nextSwornExp = b.nextExp;
  s->maxDailyDrinkOrSleepCount = b.maxDaily;
  s->curDailyDrinkOrSleepCount = b.usedToday;
  // a flat bonus, a fraction and a type outside the known ones
  for (auto [type, value] : {std::pair{0, 10.0f * static_cast<float>(b.level)}, std::pair{8, 0.015f}, std::pair{12, 3.0f}}) {
    auto p = std::make_shared<AddProperty>();
    p->type = type;
    p->addValue = value;
    s->addProperties.push_back(p);
  }
  // revealed and unrevealed preferences of each kind
  auto pref = [](const char* id, bool shown) {
    auto p = std::make_shared<Preference>();
    p->itemOrTypeID = id;
    p->status = shown;
    return p;
  };
  s->prefer->likeItems = {pref("gift_jade", true), pref("gift_tea", false)};
  s->prefer->likeTypes = {pref("2", true)};
  s->prefer->hateTypes = {pref("5", false), pref("gift_wine", true)};
  for (const Chapter& c : chapters) {
    auto chapter = std::make_shared<BiographyInfo>();
    chapter->id = c.id;
    chapter->status = c.status;
    for (const auto& [item, count] : c.rewards) {
      auto r = std::make_shared<NimblyRewardItem>();
      r->itemName = item;
      r->count = count;
      chapter->rewards.push_back(r);
    }
    s->biographies.push_back(chapter);
  }
  g->favorInfo = f;
  return g;
}

// Experience beyond a level carries over, and nextExp stays the same: exp 80 with 100 needed and a
// gain of 250 makes 330, so three levels and 30 left. Without the nextExp > 0 test a need of 0
// would run straight to the top level, where any rest is dropped.
void SampleBonds::Raise(Bond& b, int32_t exp) {
  b.exp += exp;
  while (b.level < b.maxLevel && b.nextExp > 0 && b.exp >= b.nextExp) {
    b.exp -= b.nextExp;
    ++b.level;
  }
  if (b.level >= b.maxLevel) b.exp = 0;
}

std::shared_ptr<InitSwornResp> SampleBonds::Enter(const std::string& name) {
  std::lock_guard lock(mu);
  auto r = std::make_shared<InitSwornResp>();
  Bond* b = Find(name);
  // An unknown name gets a reply without success set here, where the other requests return null.
  if (!b) return r;
  r->success = true;
  r->detail = Record(*b);
  for (const Bond& x : bonds) r->wujNames.push_back(x.name);
  for (const auto& n : extraNames) r->wujNames.push_back(n);
  r->buffs = buffs;
  r->curDailyTalkCount = talksUsed;
  r->maxDailyTalkCount = maxTalks;
  r->drinkOrSleepPrice = price;
  r->canLevelUpPrestige = canLevelUpPrestige;
  return r;
}

std::shared_ptr<SwornTalkResp> SampleBonds::Talk(const std::string& name) {
  std::lock_guard lock(mu);
  Bond* b = Find(name);
  if (!b) return nullptr;
  ++talksUsed;
  Raise(*b, talkGain);
  auto r = std::make_shared<SwornTalkResp>();
  r->detail = Record(*b);
  r->curDailyTalkCount = talksUsed;
  r->maxDailyTalkCount = maxTalks;
  r->val = talkGain;
  r->canLevelUpPrestige = canLevelUpPrestige;
  return r;
}

std::shared_ptr<SwornDrinkOrSleepResp> SampleBonds::DrinkOrSleep(const std::string& name, int32_t count) {
  std::lock_guard lock(mu);
  Bond* b = Find(name);
  if (!b) return nullptr;
  count = std::max(count, 1);
  b->usedToday += count;
  // the wives share one night count
  if (b->sex != 0) {
    for (Bond& x : bonds)
      if (x.sex != 0) x.usedToday = b->usedToday;
    // Counts calls, not count: a request for 3 is one night. With birthNight 3 the third such call
    // brings the child, whichever of these bonds it names, and later nights do not repeat it.
    ++nights;
  }
  Raise(*b, drinkGain * count);
  auto r = std::make_shared<SwornDrinkOrSleepResp>();
  r->detail = Record(*b);
  r->val = drinkGain * count;
  r->drinkCount = b->sex == 0 ? count : 0;
  r->canLevelUpPrestige = canLevelUpPrestige;
  if (b->sex != 0 && birthNight > 0 && nights == birthNight) {
    r->descendant = std::make_shared<DescendantDetail>();
    r->descendant->id = "child-" + b->name + "-" + std::to_string(nights);
    r->descendant->sex = birthSex;
  }
  return r;
}

std::shared_ptr<InitGiftResp> SampleBonds::InitGift(const std::string& name) {
  std::lock_guard lock(mu);
  if (!Find(name)) return nullptr;
  auto r = std::make_shared<InitGiftResp>();
  r->success = true;
  for (const Gift& g : gifts) {
    // Used up gifts stay in the list with count 0 but are not offered.
    if (g.count <= 0) continue;
    auto item = std::make_shared<GiftItem>();
    item->giftId = g.id;
    item->count = g.count;
    item->status = g.status;
    r->gifts.push_back(item);
  }
  r->rates = rates;
  return r;
}

std::shared_ptr<BiographyResp> SampleBonds::Claim(const std::string& name, int32_t id) {
  std::lock_guard lock(mu);
  Bond* b = Find(name);
  if (!b) return nullptr;
  auto r = std::make_shared<BiographyResp>();
  for (Chapter& c : chapters) {
    // Only an open chapter (status 1) is claimed; otherwise the reply has the record but no
    // rewards.
    if (c.id != id || c.status != 1) continue;
    c.status = 2;
    for (const auto& [item, count] : c.rewards) {
      auto x = std::make_shared<NimblyRewardItem>();
      x->itemName = item;
      x->count = count;
      r->rewards.push_back(x);
    }
  }
  r->detail = Record(*b);
  return r;
}

std::shared_ptr<UseGiftResp> SampleBonds::UseGift(const std::string& name, const std::string& id, int32_t count) {
  std::lock_guard lock(mu);
  Bond* b = Find(name);
  if (!b) return nullptr;
  auto r = std::make_shared<UseGiftResp>();
  Gift* g = nullptr;
  for (Gift& x : gifts)
    if (x.id == id) g = &x;
  // An unknown gift gives 0, so the return below also covers a null g. Before swearing, the uses
  // left cap it too: asking 5 with 3 held and 2 uses left gives 2.
  int32_t n = g ? std::min(count, g->count) : 0;
  if (!b->sworn) n = std::min(n, b->maxGifts - b->giftsUsed);
  if (n <= 0) return r;
  g->count -= n;
  // Must come before the rate lookup, which reads this status as an index into rates.
  g->status = g->preference;
  int32_t rateAt = -1;
  try {
    rateAt = std::stoi(g->status);
  } catch (...) {
  }
  // Text that is not a number leaves rateAt at -1; that or an index past the list means rate 1.
  // With rates 0.5, 1 and 1.5, status 2 gives 1.5, so two gifts of 15 gain 45; a fraction is cut
  // off.
  const float rate = rateAt >= 0 && static_cast<size_t>(rateAt) < rates.size() ? rates[static_cast<size_t>(rateAt)] : 1.0f;
  const auto gain = static_cast<int32_t>(static_cast<float>(n * g->addNum) * rate);
  // A sworn bond turns the gain into experience and spends no gift uses; one not yet sworn raises
  // its degree, up to maxDegree.
  if (b->sworn) {
    Raise(*b, gain);
  } else {
    b->giftsUsed += n;
    b->degree = std::min(b->maxDegree, b->degree + gain);
  }
  r->success = true;
  r->detail = Record(*b);
  r->giftItem = std::make_shared<GiftItem>();
  r->giftItem->giftId = g->id;
  r->giftItem->count = g->count;
  r->giftItem->status = g->status;
  r->useCount = n;
  r->canLevelUpPrestige = canLevelUpPrestigeAfterGift;
  return r;
}

}  // namespace sample
