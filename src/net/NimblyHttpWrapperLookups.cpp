// The look-ups of the session holder (chapters, stages, bag items and generals by key, filtered
// lists, two fight sums) and the three draws it sends itself: "DoLookFor", "DoHuntSoul" and
// "DoHuntHorse". A look-up answers the cached object itself, or a new list of cached objects.
#include <algorithm>
#include <unordered_map>

#include "net/NimblyFightSoulCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/Challenge.h"
#include "records/Draws.h"
#include "records/Envelope.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/SessionCore.h"

// The template arguments here match the response types the three draws pass to NimblyHttpRequest
// below; keep both sides in step when a reply type changes.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLookForRespExt>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHuntSoulResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyHuntHorseResp>);

// ---- campaign ----

std::shared_ptr<NimblyDaGuanDetail> NimblyHttpWrapper::NimblyGetDaGuanDetail(int32_t daGuanId) const {
  return pveCache.NimblyGetDaGuanDetail(daGuanId);
}

std::shared_ptr<NimblyXiaoGuan> NimblyHttpWrapper::NimblyGetXiaoGuan(int32_t daGuanId, int32_t xiaoGuanId) const {
  return pveCache.NimblyGetXiaoGuan(daGuanId, xiaoGuanId);
}

// Separates two kinds of nothing: nullopt for a null list or one with fewer than three ids, and an
// empty list when the ids were accepted but no reward was found.
std::optional<std::vector<std::shared_ptr<NimblyPveChapterRewardResp>>>
NimblyHttpWrapper::NimblyGetPveChapterRewardResps(const std::vector<int32_t>* daGuanIds) const {
  if (!daGuanIds || daGuanIds->size() < 3) return std::nullopt;
  std::vector<std::shared_ptr<NimblyPveChapterRewardResp>> out;
  // Ids without a reward are left out, so positions do not line up with the input: ids 4, 5 and 6
  // with no reward for 5 give two entries.
  for (int32_t id : *daGuanIds)
    if (auto reward = pveCache.NimblyFindPveChapterReward(id)) out.push_back(reward);
  return out;
}

// ---- bag ----

std::vector<std::shared_ptr<NimblyPackageItemInfo>> NimblyHttpWrapper::GetPackageItems(
    const std::function<bool(const NimblyPackageItemInfo&)>& filter) const {
  // Entries with count 0 are dropped before the filter is asked, and an empty filter lets
  // everything else through. The new list shares its items with the cache, so a change to an item
  // is seen there too.
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> out;
  for (const auto& item : wuJCache.packageItems)
    if (item && item->count > 0 && (!filter || filter(*item))) out.push_back(item);
  return out;
}

std::shared_ptr<NimblyPackageItemInfo> NimblyHttpWrapper::NimblyGetPackageItem(const std::string& itemId) const {
  return wuJCache.NimblyFindPackageItem(itemId);
}

// A missing item answers 0, so callers can compare amounts without a null check, as
// NimblyShowTherionHint does.
int32_t NimblyHttpWrapper::NimblyGetPackageItemNum(const std::string& itemId) const {
  auto item = wuJCache.NimblyFindPackageItem(itemId);
  return item ? item->count : 0;
}

std::shared_ptr<NimblyPackageItemInfo> NimblyHttpWrapper::NimblyGetPackageItemIncludeSoul(
    const std::string& itemId) const {
  // A real bag entry wins. Only when there is none are the souls and tokens of the generals tried,
  // which are kept as counts on the general and not as bag items.
  if (auto item = wuJCache.NimblyFindPackageItem(itemId)) return item;
  // Only generals with souls are searched, so a general's token is not found while it has none.
  for (const auto& g : wuJCache.wuJiangs) {
    if (!g || g->soulCount <= 0) continue;
    // The key is the prefix plus the exact name of the general; the prefix also chooses which of
    // the two counts the answer carries.
    if ("soul_" + g->name == itemId) return NimblytransSoulToPackageItem(*g);
    if ("jiangling_" + g->name == itemId) return NimblytransJianglingToPackageItem(*g);
  }
  return nullptr;
}

// Builds a new item on each call. It is a snapshot outside the bag list: later changes to the
// general's soulCount do not reach it, and changing it does not touch the cache.
std::shared_ptr<NimblyPackageItemInfo> NimblyHttpWrapper::NimblytransSoulToPackageItem(const WuJiangBase& info) {
  auto item = std::make_shared<NimblyPackageItemInfo>();
  item->itemId = "soul_" + info.name;
  item->itemType = 5;
  item->count = info.soulCount;
  item->price = info.price;
  return item;
}

// The counterpart for tokens, with its own prefix, type and count; the price is the same field as
// for souls. The count may be 0 here, since the caller checks only soulCount.
std::shared_ptr<NimblyPackageItemInfo> NimblyHttpWrapper::NimblytransJianglingToPackageItem(const WuJiangBase& info) {
  auto item = std::make_shared<NimblyPackageItemInfo>();
  item->itemId = "jiangling_" + info.name;
  item->itemType = 7;
  item->count = info.jianglingCount;
  item->price = info.price;
  return item;
}

void NimblyHttpWrapper::NimblyUpdatePackageItem(const std::shared_ptr<NimblyPackageItemInfo>& item) {
  wuJCache.NimblyUpdatePackageItem(item);
}

// ---- generals ----

std::vector<std::string> NimblyHttpWrapper::GetAllWuJiangNames() const {
  // The cached list mixes owned generals with ones that are not owned yet, so isWuJiang has to be
  // tested before a name counts as the player's.
  std::vector<std::string> out;
  for (const auto& g : wuJCache.wuJiangs)
    if (g && g->isWuJiang) out.push_back(g->name);
  return out;
}

// The entries are never null, which NimblyTopFight relies on when it dereferences them unchecked.
// The list is a copy, so sorting it leaves the cache order alone.
std::vector<std::shared_ptr<WuJiangBase>> NimblyHttpWrapper::NimblyGetAllWuJiangs() const {
  std::vector<std::shared_ptr<WuJiangBase>> out;
  for (const auto& g : wuJCache.wuJiangs)
    if (g && g->isWuJiang) out.push_back(g);
  return out;
}

std::vector<std::shared_ptr<WuJiangBase>> NimblyHttpWrapper::NimblyGetSummonWuJiangs() const {
  return NimblyGetAllWuJiangs();
}

// Looks at generals not owned yet and compares inclusively: soulCount 30 with soulRescruit 30
// answers true.
bool NimblyHttpWrapper::NimblyCanSummonWuJiang() const {
  return std::any_of(wuJCache.wuJiangs.begin(), wuJCache.wuJiangs.end(),
                     [](const auto& g) { return g && !g->isWuJiang && g->soulCount >= g->soulRescruit; });
}

std::shared_ptr<WuJiangBase> NimblyHttpWrapper::NimblyGetWuJiang(const std::string& name) const {
  return wuJCache.NimblyFindWuJiangInfo(name);
}

std::shared_ptr<NimblyWuJiang> NimblyHttpWrapper::NimblyGetWuJiangDetail(const std::string& name) const {
  return wuJCache.NimblyFindWuJiangDetail(name);
}

std::shared_ptr<NimblyLieZhuanXiaoGuan> NimblyHttpWrapper::NimblyFindLieZhuanXiaoGuan(const std::string& name,
                                                                                       int32_t xiaoguanId) const {
  return wuJCache.NimblyFindLieZhuanXiaoGuan(name, xiaoguanId);
}

std::shared_ptr<ActivityXiaoGuan> NimblyHttpWrapper::FindLastActivityPveXiaoGuan(const std::string& name,
                                                                                  int32_t guanqiaId) const {
  return wuJCache.FindLastActivityXiaoguan(name, guanqiaId);
}

// A null detail is ignored here, so a caller may hand on a reply field without a check.
void NimblyHttpWrapper::NimblyupdateWuJiang(const std::shared_ptr<NimblyWuJiang>& detail) {
  if (detail) wuJCache.NimblyUpdateWuJiangDetail(detail);
}

// The wuJiangFight hook, when set, takes precedence over the fight stored in the record. Both are
// widened to 64 bits here so that the sums below are not limited to the 32-bit range.
int64_t NimblyHttpWrapper::WuJiangFightOf(const WuJiangBase& g) const {
  return wuJiangFight ? static_cast<int64_t>(wuJiangFight(g)) : static_cast<int64_t>(g.fight);
}

// Sums the generals named in the formation. A name with no cached general adds nothing, and
// without a formation the sum is 0.
int64_t NimblyHttpWrapper::FormationFight() const {
  const auto& formation = wuJCache.formation;
  if (!formation) return 0;
  int64_t sum = 0;
  for (const auto& name : formation->wuJiangs)
    if (auto g = wuJCache.NimblyFindWuJiangInfo(name)) sum += WuJiangFightOf(*g);
  return sum;
}

// Sums the five strongest owned generals, whether or not they stand in the formation. With fewer
// than five owned, all of them are added; with none the result is 0.
int64_t NimblyHttpWrapper::NimblyTopFight() const {
  auto owned = NimblyGetAllWuJiangs();
  std::unordered_map<const WuJiangBase*, int64_t> fight;
  fight.reserve(owned.size());
  // Each fight is worked out once up front, because the sort compares a general several times and
  // WuJiangFightOf may go through a hook. It also gives the sort fixed values to compare.
  for (const auto& g : owned) fight.emplace(g.get(), WuJiangFightOf(*g));
  const size_t n = std::min<size_t>(5, owned.size());
  // Only the first n places need to be in order; the rest of the list is left unsorted. For fights
  // 10, 70, 30, 50, 20 and 60 the first five are 70, 60, 50, 30 and 20, which sum to 230.
  std::partial_sort(owned.begin(), owned.begin() + static_cast<std::ptrdiff_t>(n), owned.end(),
                    [&](const auto& a, const auto& b) { return fight[a.get()] > fight[b.get()]; });
  int64_t sum = 0;
  for (size_t i = 0; i < n; ++i) sum += fight[owned[i].get()];
  return sum;
}

// Hands on the reference from the cache without a copy, so it must not outlive this object;
// NimblycheckLegionTechInfos returns its list by value instead.
const std::vector<std::shared_ptr<LegionTechInfo>>& NimblyHttpWrapper::NimblycheckLegionTechInfoList() const {
  return wuJCache.NimblycheckLegionTechInfoList();
}

std::vector<std::shared_ptr<LegionTechInfo>> NimblyHttpWrapper::NimblycheckLegionTechInfos() const {
  return wuJCache.NimblycheckLegionTechInfo();
}

// ---- draws ----

void NimblyHttpWrapper::InitLookFor(std::function<void(std::shared_ptr<NimblyLookForInitResp>)> onFinished,
                                    OnError /*onError*/) {
  // Sends no request: the callback runs before this method returns and gets the cached record,
  // which may be null. The error callback is not used.
  if (onFinished) onFinished(lookForInit);
}

void NimblyHttpWrapper::DoLookFor(int32_t count, bool isSilverLookFor,
                                  std::function<void(std::shared_ptr<NimblyLookForResp>)> onFinished,
                                  OnError onError) {
  auto req = std::make_shared<NimblyLookForReq>();
  req->count = count;
  req->isSilverLookFor = isSilverLookFor;
  // The reply arrives later, when the holder may already be gone, so the callback captures a
  // LiveRef instead of the bare this pointer.
  plat::LiveRef<NimblyHttpWrapper> me(this);
  NimblyHttpRequest<NimblyLookForReq, NimblyLookForRespExt>(
      "DoLookFor", req,
      [me, onFinished = std::move(onFinished)](std::shared_ptr<NimblyLookForRespExt> resp) {
        NimblyHttpWrapper* w = me.get();
        // With the holder gone the reply is dropped whole, and onFinished is not called either.
        if (!w) return;
        if (resp) {
          // Copies into the existing record instead of replacing it, so code that keeps the
          // lookForInit pointer sees the new state. A reply without initResp leaves it as it was.
          if (resp->initResp) w->lookForInit->CopyFrom(*resp->initResp);
          w->playerInfo->CopyFrom(resp->playerInfo);
          w->wuJCache.NimblyUpdateWuJiangs(resp->infos);
          w->wuJCache.NimblyUpdatePackageItems(resp->packageItems);
          w->payCache.NimblyUpdateLookForCount(resp->totalGoldLookForCount);
        }
        // Runs after the caches are updated, so the caller already reads the new player info,
        // generals and bag. It gets only the inner draw result, or null when there is no reply.
        if (onFinished) onFinished(resp ? resp->resp : nullptr);
      },
      std::move(onError), {.er = true, .dr = true, .showLoading = true, .retry = true});
}

// Same flow as DoLookFor, with the fight souls and the hunt count as the caches to update. Here
// the whole reply goes to the caller, not an inner part.
void NimblyHttpWrapper::DoHuntSoul(int32_t count, std::function<void(std::shared_ptr<NimblyHuntSoulResp>)> onFinished,
                                   OnError onError) {
  auto req = std::make_shared<NimblyHuntSoulReq>();
  req->count = count;
  plat::LiveRef<NimblyHttpWrapper> me(this);
  NimblyHttpRequest<NimblyHuntSoulReq, NimblyHuntSoulResp>(
      "DoHuntSoul", req,
      [me, onFinished = std::move(onFinished)](std::shared_ptr<NimblyHuntSoulResp> resp) {
        NimblyHttpWrapper* w = me.get();
        if (!w) return;
        if (resp) {
          w->playerInfo->CopyFrom(resp->playerInfo);
          w->fightSoulCache.NimblyUpdateFightSouls(resp->addFightSouls);
          w->payCache.NimblyUpdateHuntSoulCount(resp->todayHuntSoulCount);
          w->payCache.NimblyUpdateHuntSoulResp(resp->resp);
        }
        // Also called with a null reply, in which case no cache was touched; the callback has to
        // accept null.
        if (onFinished) onFinished(resp);
      },
      std::move(onError), {.er = true, .dr = true, .showLoading = true, .retry = true});
}

// The smallest of the three draws: besides the player info only the hunt horse record in payCache
// is updated. What was drawn reaches the caller through the reply itself.
void NimblyHttpWrapper::DoHuntHorse(int32_t count,
                                    std::function<void(std::shared_ptr<NimblyHuntHorseResp>)> onFinished,
                                    OnError onError) {
  auto req = std::make_shared<NimblyHuntHorseReq>();
  req->count = count;
  plat::LiveRef<NimblyHttpWrapper> me(this);
  NimblyHttpRequest<NimblyHuntHorseReq, NimblyHuntHorseResp>(
      "DoHuntHorse", req,
      [me, onFinished = std::move(onFinished)](std::shared_ptr<NimblyHuntHorseResp> resp) {
        NimblyHttpWrapper* w = me.get();
        if (!w) return;
        if (resp) {
          w->playerInfo->CopyFrom(resp->playerInfo);
          w->payCache.NimblyUpdateHuntHorseResp(resp->resp);
        }
        if (onFinished) onFinished(resp);
      },
      std::move(onError), {.er = true, .dr = true, .showLoading = true, .retry = true});
}

namespace net {
NIMBLY_RECORD_UNIT(NimblyHttpWrapperLookupsRecords);
}  // namespace net
