/*
 * Keeps the session's generals, bag and side records by merging given records into cached ones: a
 * record with a known key is usually copied into the object already cached, an unknown one is
 * usually adopted. Generals live twice, as a list for display order and as a name index sharing
 * the same objects, while full records sit in their own map and are also copied into the
 * summaries. The bag list is public, so its merges first compare a private position index with it
 * and rebuild the index when they differ. NimblyClear empties the lists, and ClearAtLogout calls
 * it before dropping player state.
 */
#include "net/NimblyWuJiangCache.h"

#include <algorithm>
#include <tuple>

namespace {

// Linear search that skips null entries and answers the first match, so list order decides between
// records with equal keys.
template <class R, class Key>
std::shared_ptr<R> FirstWhere(const std::vector<std::shared_ptr<R>>& list, Key key) {
  for (const auto& e : list)
    if (e && key(*e)) return e;
  return nullptr;
}

template <class R>
std::shared_ptr<R> FindIn(const std::unordered_map<std::string, std::shared_ptr<R>>& map, const std::string& key) {
  auto it = map.find(key);
  return it == map.end() ? nullptr : it->second;
}

// Copies into the record of the same key, or adopts the given record under its key.
template <class R>
std::shared_ptr<R> MergeByKey(std::unordered_map<std::string, std::shared_ptr<R>>& map, const std::string& key,
                              const std::shared_ptr<R>& sou) {
  // operator[] makes a null slot for an unknown key, so one lookup serves both cases. The callers
  // reject a null record first, since sou is dereferenced or stored here.
  auto& slot = map[key];
  if (slot) {
    slot->CopyFrom(*sou);
  } else {
    slot = sou;
  }
  return slot;
}

}  // namespace

NimblyWuJiangCache::NimblyWuJiangCache()
    : formation(std::make_shared<NimblyFormation>()), exclusiveForgeInfo(std::make_shared<ExclusiveForgeResp>()) {}

// ---- generals ----

void NimblyWuJiangCache::AddSummary(const std::shared_ptr<WuJiangBase>& info) {
  // List and index share one object, so a merge found through the index shows in the list too.
  // emplace leaves an existing name alone, which keeps the index on the first summary of that
  // name.
  wuJiangs.push_back(info);
  wuJiangDict.emplace(info->name, info);
}

const std::vector<std::shared_ptr<WuJiangBase>>& NimblyWuJiangCache::NimblyUpdateWuJiangs(
    const std::vector<std::shared_ptr<WuJiangBase>>& infos) {
  // Also the first list after a clear goes element by element: a name the list gives twice is
  // merged into its first summary instead of standing twice in the list.
  for (const auto& info : infos) NimblyDoUpdateWuJiangInfo(info);
  return wuJiangs;
}

std::shared_ptr<WuJiangBase> NimblyWuJiangCache::NimblyDoUpdateWuJiangInfo(const std::shared_ptr<WuJiangBase>& info) {
  if (!info) return nullptr;
  // The merge keeps the cached object and its place in the list; only an unknown name adds an
  // entry, at the end, until the next sort.
  if (auto cached = FindIn(wuJiangDict, info->name)) {
    cached->CopyFrom(*info);
    return cached;
  }
  AddSummary(info);
  return info;
}

std::shared_ptr<WuJiangBase> NimblyWuJiangCache::NimblyUpdateWuJiangInfo(const std::shared_ptr<WuJiangBase>& info) {
  return NimblyDoUpdateWuJiangInfo(info);
}

std::shared_ptr<NimblyWuJiang> NimblyWuJiangCache::NimblydoUpdateWuJiangDetail(const std::shared_ptr<NimblyWuJiang>& detail) {
  if (!detail) return nullptr;
  // The summary is brought up to date before the full record, so a general known only through its
  // detail also appears in the list and the name index.
  if (auto summary = FindIn(wuJiangDict, detail->name)) {
    summary->CopyFrom(*detail);
  } else {
    // The new summary is an object of its own. Adopting the detail here would make the summary and
    // the full record one object, and writes to either would show in both.
    auto fresh = std::make_shared<WuJiangBase>();
    fresh->CopyFrom(*detail);
    AddSummary(fresh);
  }
  return MergeByKey(wuJiangDetails, detail->name, detail);
}

std::shared_ptr<NimblyWuJiang> NimblyWuJiangCache::NimblyUpdateWuJiangDetail(const std::shared_ptr<NimblyWuJiang>& detail) {
  return NimblydoUpdateWuJiangDetail(detail);
}

void NimblyWuJiangCache::NimblyUpdateWuJiangDetails(const std::vector<std::shared_ptr<NimblyWuJiang>>& details) {
  for (const auto& d : details) NimblydoUpdateWuJiangDetail(d);
}

std::shared_ptr<WuJiangBase> NimblyWuJiangCache::NimblyFindWuJiangInfo(const std::string& name) const {
  return FindIn(wuJiangDict, name);
}

std::shared_ptr<NimblyWuJiang> NimblyWuJiangCache::NimblyFindWuJiangDetail(const std::string& name) const {
  return FindIn(wuJiangDetails, name);
}

std::vector<std::shared_ptr<WuJiangBase>> NimblyWuJiangCache::NimblyFindWuJiangs(
    const std::function<bool(const WuJiangBase&)>& condition) const {
  // The result is a new vector over the cached objects: reordering it leaves the cache alone, but
  // changing a record in it changes the cached one.
  std::vector<std::shared_ptr<WuJiangBase>> found;
  for (const auto& w : wuJiangs)
    if (w && (!condition || condition(*w))) found.push_back(w);
  return found;
}

void NimblyWuJiangCache::NimblyUpdateWuJiangKillNum(const std::string& name, int32_t killNum) {
  // Only a cached full record takes the number; an unknown name creates nothing.
  if (auto detail = FindIn(wuJiangDetails, name)) detail->killNum = killNum;
}

void NimblyWuJiangCache::NimblySort(bool battledFirst, const FightOf& fightOf) {
  // Sort keys, smaller first: formation rank (0 member, 1 not), formation slot, not owned, then
  // fight and star negated. Each summary's fight value is computed once, here.
  using Key = std::tuple<int, size_t, int, int64_t, int64_t>;
  std::vector<std::pair<Key, std::shared_ptr<WuJiangBase>>> keyed;
  keyed.reserve(wuJiangs.size());
  for (const auto& w : wuJiangs) {
    if (!w) {
      // The leading 2 is above both member ranks, 0 and 1, so no real summary can come after a
      // null one.
      keyed.push_back({Key{2, 0, 2, 0, 0}, w});  // a null entry sorts last
      continue;
    }
    int memberRank = 1;
    size_t slot = 0;
    // Without battledFirst everyone keeps rank 1 and slot 0, so the order starts with ownership.
    // With it, an owned member in slot 1 with fight 100 gets {0, 1, 0, -100, ...} and comes before
    // an owned outsider with fight 900, whose key is {1, 0, 0, -900, ...}.
    if (battledFirst && formation && formation->IsBattled(w->name)) {
      memberRank = 0;
      const auto& names = formation->wuJiangs;
      slot = static_cast<size_t>(std::find(names.begin(), names.end(), w->name) - names.begin());
    }
    // Widening to 64 bits before the sign is turned keeps the negation from overflowing, even for
    // the smallest 32-bit value.
    int64_t fight = fightOf ? fightOf(*w) : w->fight;
    keyed.push_back({Key{memberRank, slot, w->isWuJiang ? 0 : 1, -fight, -static_cast<int64_t>(w->star)}, w});
  }
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Each entry, null ones included, gave exactly one key, so writing back by position fills the
  // whole list. The name index needs no change because it holds objects and not positions.
  for (size_t i = 0; i < keyed.size(); ++i) wuJiangs[i] = std::move(keyed[i].second);
}

const std::shared_ptr<NimblyFormation>& NimblyWuJiangCache::NimblyUpdateFormation(
    const std::shared_ptr<NimblyFormation>& value) {
  if (value) {
    // Copying into the existing formation lets holders of that pointer see the new line-up; the
    // given object is adopted only when none is cached.
    if (formation) {
      formation->CopyFrom(*value);
    } else {
      formation = value;
    }
  }
  return formation;
}

// ---- bag ----

bool NimblyWuJiangCache::PackageIndexCurrent() const {
  // The sizes must match before the loop, which reads both lists at the same position.
  if (!packageIndexValid_ || packageIndexed_.size() != packageItems.size()) return false;
  // Compares object identity, position by position, so a replaced or reordered list is noticed. A
  // freed item locks to null and differs from any live one, while a null entry matches a null
  // entry. The check is linear in the bag size.
  for (size_t i = 0; i < packageItems.size(); ++i)
    if (packageIndexed_[i].lock() != packageItems[i]) return false;
  return true;
}

void NimblyWuJiangCache::RebuildPackageIndex() {
  packageIndex_.clear();
  packageIndexed_.clear();
  packageDuplicates_ = false;
  for (size_t i = 0; i < packageItems.size(); ++i) {
    // Null entries are recorded here as well, although they get no id in the index, so that
    // positions in both lists stay aligned.
    packageIndexed_.push_back(packageItems[i]);
    if (!packageItems[i]) continue;
    // emplace refuses a second entry for the same id: the first position stays indexed and the
    // flag sends later lookups to the list.
    if (!packageIndex_.emplace(packageItems[i]->itemId, i).second) packageDuplicates_ = true;
  }
  packageIndexValid_ = true;
}

size_t NimblyWuJiangCache::PackagePosition(const std::string& itemId) {
  auto linear = [&] {
    for (size_t i = 0; i < packageItems.size(); ++i)
      if (packageItems[i] && packageItems[i]->itemId == itemId) return i;
    return kNoPosition;
  };
  // With repeated ids the list is searched directly, because index entries are not kept up for
  // items appended in that state.
  if (packageDuplicates_) return linear();
  auto it = packageIndex_.find(itemId);
  if (it == packageIndex_.end()) return kNoPosition;
  // The position is used without a bounds check, which is why callers make the index current
  // first.
  const size_t pos = it->second;
  if (packageItems[pos] && packageItems[pos]->itemId == itemId) return pos;
  // an indexed item's id was changed in place: index again
  RebuildPackageIndex();
  // The fresh index may have found that the changed id now equals another item's, so the flag is
  // checked again.
  if (packageDuplicates_) return linear();
  it = packageIndex_.find(itemId);
  return it == packageIndex_.end() ? kNoPosition : it->second;
}

const std::vector<std::shared_ptr<NimblyPackageItemInfo>>& NimblyWuJiangCache::NimblyUpdatePackageItems(
    const std::vector<std::shared_ptr<NimblyPackageItemInfo>>& infos) {
  // The first list after a clear goes element by element too, so it keeps no item whose count is
  // below 1 and no item id twice.
  if (infos.empty()) return packageItems;
  // This must come before the flag below is read, since the rebuild is what sets or clears it.
  if (!PackageIndexCurrent()) RebuildPackageIndex();
  if (packageDuplicates_) {
    // an outside list holds an id twice: one at a time keeps the first-match rule exact
    for (const auto& item : infos) NimblyUpdatePackageItem(item);
    return packageItems;
  }
  // Removals are marked and the list closed up once at the end, so a merge of n items costs O(n);
  // each element finds what it would find had the removals before it been made at once.
  std::vector<size_t> removed;
  for (const auto& item : infos) {
    if (!item) continue;
    auto it = packageIndex_.find(item->itemId);
    if (item->count < 1) {
      if (it != packageIndex_.end()) {
        removed.push_back(it->second);
        // Dropping the id at once makes a later element with the same id count as new. For A with
        // count 0 followed by A with count 3, the old A is marked and the new one is appended at
        // the end. It also means a position is marked at most once.
        packageIndex_.erase(it);
      }
      continue;
    }
    if (it != packageIndex_.end()) {
      packageItems[it->second]->CopyFrom(*item);
      continue;
    }
    // The position is taken before the push, so it is the index the item is about to get. Marked
    // items still occupy their places, so positions indexed earlier stay right during the loop.
    packageIndex_.emplace(item->itemId, packageItems.size());
    packageItems.push_back(item);
    packageIndexed_.push_back(item);
  }
  if (!removed.empty()) {
    // Marks come in the order of the given records, but the pass below walks the list upwards with
    // a single cursor and needs them ascending.
    std::sort(removed.begin(), removed.end());
    size_t next = 0, out = 0;
    // Closes the gaps in one pass and keeps the order of the remaining items. From [A, B, C] with
    // A removed and D appended, removed is {0} and the list [A, B, C, D] becomes [B, C, D].
    for (size_t i = 0; i < packageItems.size(); ++i) {
      if (next < removed.size() && removed[next] == i) {
        ++next;
        continue;
      }
      // The test avoids moving an element onto itself while nothing has been removed before it.
      if (out != i) packageItems[out] = std::move(packageItems[i]);
      ++out;
    }
    packageItems.resize(out);
    // Positions after the first gap have shifted, so the index is made again over the closed list.
    RebuildPackageIndex();
  }
  return packageItems;
}

std::shared_ptr<NimblyPackageItemInfo> NimblyWuJiangCache::NimblyUpdatePackageItem(
    const std::shared_ptr<NimblyPackageItemInfo>& item) {
  if (!item) return nullptr;
  if (!PackageIndexCurrent()) RebuildPackageIndex();
  const size_t pos = PackagePosition(item->itemId);
  if (item->count < 1) {
    if (pos != kNoPosition) {
      packageItems.erase(packageItems.begin() + static_cast<std::ptrdiff_t>(pos));
      // Removing the first of two equal ids makes the next one the first match and may end the
      // duplicate state, so only a full rebuild gives the right flag and positions.
      if (packageDuplicates_) {
        RebuildPackageIndex();
      } else {
        packageIndexed_.erase(packageIndexed_.begin() + static_cast<std::ptrdiff_t>(pos));
        packageIndex_.erase(item->itemId);
        // Items behind the gap move down by one: after B leaves [A, B, C], the entry for C goes
        // from 2 to 1.
        for (auto& entry : packageIndex_)
          if (entry.second > pos) --entry.second;
      }
    }
    return nullptr;
  }
  if (pos != kNoPosition) {
    packageItems[pos]->CopyFrom(*item);
    return packageItems[pos];
  }
  // While ids repeat, lookups do not use the index, so it is left alone until a rebuild. The item
  // is still recorded below, which keeps the identity check matching.
  if (!packageDuplicates_) packageIndex_.emplace(item->itemId, packageItems.size());
  packageItems.push_back(item);
  packageIndexed_.push_back(item);
  return item;
}

std::shared_ptr<NimblyPackageItemInfo> NimblyWuJiangCache::NimblyFindPackageItem(const std::string& itemId) const {
  // Searches the list itself, so the answer does not depend on the index being current and this
  // const method need not rebuild it.
  return FirstWhere(packageItems, [&](const NimblyPackageItemInfo& p) { return p.itemId == itemId; });
}

// ---- biographies and limited-event stages ----

std::shared_ptr<NimblyLieZhuanItem> NimblyWuJiangCache::NimblyUpdateLieZhuanItem(
    const std::shared_ptr<NimblyLieZhuanItem>& item) {
  if (!item) return nullptr;
  // Keyed by the general's name, so each general has one biography record.
  return MergeByKey(liezhuanItems, item->wuJiang, item);
}

void NimblyWuJiangCache::NimblyUpdateLieZhuanItems(const std::vector<std::shared_ptr<NimblyLieZhuanItem>>& items) {
  for (const auto& item : items) NimblyUpdateLieZhuanItem(item);
}

std::shared_ptr<NimblyLieZhuanItem> NimblyWuJiangCache::NimblyFindLieZhuanItem(const std::string& wuJiang) const {
  return FindIn(liezhuanItems, wuJiang);
}

std::shared_ptr<NimblyLieZhuanXiaoGuan> NimblyWuJiangCache::NimblyFindLieZhuanXiaoGuan(const std::string& wuJiang,
                                                                                      int32_t xiaoguanId) const {
  auto item = FindIn(liezhuanItems, wuJiang);
  return item ? item->FindXiaoGuan(xiaoguanId) : nullptr;
}

std::shared_ptr<NimblyLieZhuanXiaoGuan> NimblyWuJiangCache::NimblyUpdateLieZhuanXiaoGuan(
    const std::shared_ptr<NimblyLieZhuanXiaoGuan>& stage) {
  if (!stage) return nullptr;
  // A stage is only refreshed inside a biography already cached. If the general or the stage is
  // unknown, nothing is added and the answer is null.
  auto cached = NimblyFindLieZhuanXiaoGuan(stage->wuJiang, stage->xiaoguanId);
  if (cached) cached->CopyFrom(*stage);
  return cached;
}

std::shared_ptr<ActivityItem> NimblyWuJiangCache::UpdateActivityItem(const std::shared_ptr<ActivityItem>& item) {
  if (!item) return nullptr;
  return MergeByKey(activityItems, item->wuJiang, item);
}

void NimblyWuJiangCache::UpdateActivityItems(const std::vector<std::shared_ptr<ActivityItem>>& items) {
  for (const auto& item : items) UpdateActivityItem(item);
}

std::shared_ptr<ActivityItem> NimblyWuJiangCache::FindActivityItem(const std::string& wuJiang) const {
  // An empty name answers null without a lookup, and the stage searches that go through here
  // inherit this.
  if (wuJiang.empty()) return nullptr;
  return FindIn(activityItems, wuJiang);
}

std::shared_ptr<ActivityXiaoGuan> NimblyWuJiangCache::FindActivityXiaoGuan(const std::string& wuJiang,
                                                                          int32_t guanqiaId) const {
  auto item = FindActivityItem(wuJiang);
  return item ? item->FindXiaoGuan(guanqiaId) : nullptr;
}

std::shared_ptr<ActivityXiaoGuan> NimblyWuJiangCache::UpdateActivityXiaoGuan(const std::shared_ptr<ActivityXiaoGuan>& stage) {
  if (!stage) return nullptr;
  // As with biography stages, an unknown stage is not added; the caller gets null.
  auto cached = FindActivityXiaoGuan(stage->wuJiang, stage->guanqiaId);
  if (cached) cached->CopyFrom(*stage);
  return cached;
}

std::shared_ptr<ActivityXiaoGuan> NimblyWuJiangCache::FindLastActivityXiaoguan(const std::string& wuJiang,
                                                                              int32_t guanqiaId) const {
  auto item = FindActivityItem(wuJiang);
  return item ? item->FindXiaoGuanFromNextID(guanqiaId) : nullptr;
}

// ---- potions and kill-level items ----

std::shared_ptr<NimblyYaoShuiItem> NimblyWuJiangCache::NimblyFindYaoShui(int32_t id) const {
  return FirstWhere(yaoshuis, [&](const NimblyYaoShuiItem& y) { return y.id == id; });
}

std::shared_ptr<NimblyYaoShuiItem> NimblyWuJiangCache::NimblyUpdateYaoShui(const std::shared_ptr<NimblyYaoShuiItem>& item) {
  if (!item) return nullptr;
  if (auto cached = NimblyFindYaoShui(item->id)) {
    cached->CopyFrom(*item);
    return cached;
  }
  yaoshuis.push_back(item);
  return item;
}

const std::vector<std::shared_ptr<NimblyYaoShuiItem>>& NimblyWuJiangCache::NimblyUpdateYaoShuis(
    const std::vector<std::shared_ptr<NimblyYaoShuiItem>>& items) {
  // An empty list takes the given records as they come, without a search for each; a filled one is
  // merged by id.
  if (yaoshuis.empty()) {
    for (const auto& item : items)
      if (item) yaoshuis.push_back(item);
  } else {
    for (const auto& item : items) NimblyUpdateYaoShui(item);
  }
  return yaoshuis;
}

const std::vector<std::shared_ptr<NimblyYaoShuiItem>>& NimblyWuJiangCache::NimblyUpdateWuJiangKillItems(
    const std::vector<std::shared_ptr<NimblyYaoShuiItem>>& items) {
  // The list is replaced as a whole, not merged by id, and an empty one leaves the cached items in
  // place.
  if (!items.empty()) wuJiangKillItems = items;
  return wuJiangKillItems;
}

// ---- stores ----

void NimblyWuJiangCache::NimblyUpdateStoreResp(const std::shared_ptr<StoreResp>& resp) {
  if (!resp) return;
  // There is one page per store type: a known page is updated in place, so holders of it see the
  // new content.
  if (auto cached = FirstWhere(storeResps, [&](const StoreResp& s) { return s.typeId == resp->typeId; })) {
    cached->CopyFrom(*resp);
  } else {
    storeResps.push_back(resp);
  }
}

std::shared_ptr<StoreItem> NimblyWuJiangCache::NimblyUpdateStoreItem(const std::shared_ptr<StoreItem>& item) {
  if (!item) return nullptr;
  auto page = FirstWhere(storeResps, [&](const StoreResp& s) { return s.typeId == item->typeId; });
  // An item cannot create its page, so it is dropped until a page of its store type has been
  // cached.
  if (!page) return nullptr;
  if (auto cached = FirstWhere(page->items, [&](const StoreItem& s) { return s.id == item->id; })) {
    cached->CopyFrom(*item);
    return cached;
  }
  page->items.push_back(item);
  return item;
}

void NimblyWuJiangCache::NimblyUpdateStoreRefreshItems(const std::vector<std::shared_ptr<StoreRefreshItem>>& items) {
  // Unlike the kill-level items, an empty list here does empty the cached one.
  storeRefreshItems = items;
}

// ---- exclusive weapons ----

void NimblyWuJiangCache::NimblyUpdateExclusiveForgeInfo(const std::shared_ptr<ExclusiveForgeResp>& resp,
                                                        const WeaponOrder& order) {
  if (!resp) return;
  // The order is applied to the caller's own record, before that record becomes the cached one.
  if (order) order(resp->exclusiveWeapons);
  // The record is replaced, not copied into, so a pointer to the earlier one no longer follows
  // updates.
  exclusiveForgeInfo = resp;
}

void NimblyWuJiangCache::NimblyUpdateExclusiveWeapon(const std::shared_ptr<ExclusiveWeapon>& weapon) {
  if (!weapon || !exclusiveForgeInfo) return;
  auto cached = FirstWhere(exclusiveForgeInfo->exclusiveWeapons,
                           [&](const ExclusiveWeapon& w) { return w.wuJiangName == weapon->wuJiangName; });
  // Only a weapon already listed for that general is refreshed; an unlisted one is ignored, so the
  // catalogue order stays as it was applied.
  if (cached) cached->CopyFrom(*weapon);
}

// ---- legion technologies ----

std::shared_ptr<LegionTechInfo> NimblyWuJiangCache::NimblyfindLegionTechInfo(const std::string& type) const {
  return FirstWhere(legionInfos, [&](const LegionTechInfo& t) { return t.type == type; });
}

void NimblyWuJiangCache::NimblyupdateLegionTechInfo(const std::shared_ptr<LegionTechInfo>& info) {
  if (!info) return;
  if (auto cached = NimblyfindLegionTechInfo(info->type)) {
    cached->CopyFrom(*info);
  } else {
    legionInfos.push_back(info);
  }
}

void NimblyWuJiangCache::NimblyupdateLegionTechInfo(const std::string& type, int32_t level, double addVal) {
  if (auto cached = NimblyfindLegionTechInfo(type)) {
    cached->CopyFrom(type, level, addVal);
  } else {
    // The values are copied into a record made here, as this overload has no caller's object to
    // adopt.
    auto fresh = std::make_shared<LegionTechInfo>();
    fresh->CopyFrom(type, level, addVal);
    legionInfos.push_back(fresh);
  }
}

void NimblyWuJiangCache::NimblyupdateLegionTechInfos(const std::vector<std::shared_ptr<LegionTechInfo>>& infos) {
  for (const auto& info : infos) NimblyupdateLegionTechInfo(info);
}

const std::vector<std::shared_ptr<LegionTechInfo>>& NimblyWuJiangCache::NimblycheckLegionTechInfoList() const {
  // The reference follows later merges and is emptied by NimblyClear, whereas the method below
  // returns a separate vector that shares the records.
  return legionInfos;
}

std::vector<std::shared_ptr<LegionTechInfo>> NimblyWuJiangCache::NimblycheckLegionTechInfo() const {
  return legionInfos;
}

// ---- clearing ----

void NimblyWuJiangCache::NimblyClear() {
  wuJiangDict.clear();
  wuJiangs.clear();
  liezhuanItems.clear();
  activityItems.clear();
  wuJiangDetails.clear();
  // The formation object stays and only its members go, so holders of the pointer see an empty
  // line-up.
  if (formation) formation->wuJiangs.clear();
  yaoshuis.clear();
  wuJiangKillItems.clear();
  packageItems.clear();
  packageIndex_.clear();
  packageIndexed_.clear();
  // Marks the index as stale, so the next bag merge builds it again before any lookup.
  packageIndexValid_ = false;
  packageDuplicates_ = false;
  storeResps.clear();
  if (exclusiveForgeInfo) {
    exclusiveForgeInfo->exclusiveWeapons.clear();
    exclusiveForgeInfo->quenchingMaterials.clear();
    exclusiveForgeInfo->forgeMaterials.clear();
  }
  legionInfos.clear();
}

void NimblyWuJiangCache::ClearAtLogout() {
  NimblyClear();
  if (formation) {
    // The formation is emptied field by field, which keeps the same object for those who hold it.
    formation->name.reset();
    formation->wiseSkillIds.clear();
    formation->wiseSkillDatas.clear();
    formation->bossID.reset();
  }
  activityPveInitResp = nullptr;
  prestigeInfo = nullptr;
}
