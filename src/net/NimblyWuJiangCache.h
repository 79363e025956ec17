#pragma once
// The generals and bag cache of the session: general summaries and full records, the main
// formation, the bag, and the general-bound side data replies bring along (biography and
// limited-event stages, potions, kill-level items, store pages, exclusive weapons, legion
// technologies, prestige).
//
// Every merge either adopts the given record (the caller's object becomes the cached entry) or
// copies it into the cached entry of the same key with the record's CopyFrom, so windows holding a
// cached record see later replies in it. Text keys compare exactly, case included. No operation
// sends a request, reports or logs; everything runs on the main thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/Generals.h"

class NimblyWuJiangCache {
 public:
  // The displayed fight value of a summary (the generals' fight formula). Without one the sort
  // compares the server's base fight.
  using FightOf = std::function<int32_t(const WuJiangBase&)>;
  // The catalogue's order of exclusive weapons, applied in place.
  using WeaponOrder = std::function<void(std::vector<std::shared_ptr<ExclusiveWeapon>>&)>;

  NimblyWuJiangCache();

  // Summaries of the generals the client knows, owned or not, in the order of the last sort.
  std::vector<std::shared_ptr<WuJiangBase>> wuJiangs;
  std::unordered_map<std::string, std::shared_ptr<NimblyLieZhuanItem>> liezhuanItems;  // by general name
  std::unordered_map<std::string, std::shared_ptr<ActivityItem>> activityItems;  // by general name
  std::unordered_map<std::string, std::shared_ptr<NimblyWuJiang>> wuJiangDetails;  // by general name
  std::shared_ptr<NimblyFormation> formation;  // the main formation
  std::vector<std::shared_ptr<NimblyYaoShuiItem>> yaoshuis;  // experience potions
  std::vector<std::shared_ptr<NimblyYaoShuiItem>> wuJiangKillItems;  // kill-level items
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;  // the bag
  std::vector<std::shared_ptr<StoreResp>> storeResps;  // one page per store type
  std::vector<std::shared_ptr<StoreRefreshItem>> storeRefreshItems;  // empty until the main sync sets it
  std::shared_ptr<ExclusiveForgeResp> exclusiveForgeInfo;
  std::vector<std::shared_ptr<LegionTechInfo>> legionInfos;
  std::shared_ptr<ActivityPveInitResp> activityPveInitResp;  // null until a reply sets it
  // Name index over wuJiangs: the first summary of each name, the same objects.
  std::unordered_map<std::string, std::shared_ptr<WuJiangBase>> wuJiangDict;
  std::shared_ptr<PrestigeInfo> prestigeInfo;  // null until a reply sets it

  // ---- generals ----
  const std::vector<std::shared_ptr<WuJiangBase>>& NimblyUpdateWuJiangs(
      const std::vector<std::shared_ptr<WuJiangBase>>& infos);
  std::shared_ptr<WuJiangBase> NimblyDoUpdateWuJiangInfo(const std::shared_ptr<WuJiangBase>& info);
  std::shared_ptr<WuJiangBase> NimblyUpdateWuJiangInfo(const std::shared_ptr<WuJiangBase>& info);
  std::shared_ptr<NimblyWuJiang> NimblydoUpdateWuJiangDetail(const std::shared_ptr<NimblyWuJiang>& detail);
  std::shared_ptr<NimblyWuJiang> NimblyUpdateWuJiangDetail(const std::shared_ptr<NimblyWuJiang>& detail);
  void NimblyUpdateWuJiangDetails(const std::vector<std::shared_ptr<NimblyWuJiang>>& details);
  std::shared_ptr<WuJiangBase> NimblyFindWuJiangInfo(const std::string& name) const;
  std::shared_ptr<NimblyWuJiang> NimblyFindWuJiangDetail(const std::string& name) const;
  // The summaries that satisfy the condition, in list order; every summary without a condition.
  std::vector<std::shared_ptr<WuJiangBase>> NimblyFindWuJiangs(
      const std::function<bool(const WuJiangBase&)>& condition = nullptr) const;
  void NimblyUpdateWuJiangKillNum(const std::string& name, int32_t killNum);
  // Formation members first (by slot) when battledFirst; then owned generals, higher fight, higher
  // star. The fight value is read once per summary. Ties keep no defined order.
  void NimblySort(bool battledFirst, const FightOf& fightOf = nullptr);
  const std::shared_ptr<NimblyFormation>& NimblyUpdateFormation(const std::shared_ptr<NimblyFormation>& value);

  // ---- bag ----
  const std::vector<std::shared_ptr<NimblyPackageItemInfo>>& NimblyUpdatePackageItems(
      const std::vector<std::shared_ptr<NimblyPackageItemInfo>>& infos);
  // Null when the item was removed (count below 1) or the argument is null.
  std::shared_ptr<NimblyPackageItemInfo> NimblyUpdatePackageItem(const std::shared_ptr<NimblyPackageItemInfo>& item);
  std::shared_ptr<NimblyPackageItemInfo> NimblyFindPackageItem(const std::string& itemId) const;

  // ---- biographies and limited-event stages ----
  std::shared_ptr<NimblyLieZhuanItem> NimblyUpdateLieZhuanItem(const std::shared_ptr<NimblyLieZhuanItem>& item);
  void NimblyUpdateLieZhuanItems(const std::vector<std::shared_ptr<NimblyLieZhuanItem>>& items);
  std::shared_ptr<NimblyLieZhuanItem> NimblyFindLieZhuanItem(const std::string& wuJiang) const;
  std::shared_ptr<NimblyLieZhuanXiaoGuan> NimblyFindLieZhuanXiaoGuan(const std::string& wuJiang, int32_t xiaoguanId) const;
  std::shared_ptr<NimblyLieZhuanXiaoGuan> NimblyUpdateLieZhuanXiaoGuan(const std::shared_ptr<NimblyLieZhuanXiaoGuan>& stage);
  std::shared_ptr<ActivityItem> UpdateActivityItem(const std::shared_ptr<ActivityItem>& item);
  void UpdateActivityItems(const std::vector<std::shared_ptr<ActivityItem>>& items);
  std::shared_ptr<ActivityItem> FindActivityItem(const std::string& wuJiang) const;
  std::shared_ptr<ActivityXiaoGuan> FindActivityXiaoGuan(const std::string& wuJiang, int32_t guanqiaId) const;
  std::shared_ptr<ActivityXiaoGuan> UpdateActivityXiaoGuan(const std::shared_ptr<ActivityXiaoGuan>& stage);
  // The stage before the given one: the stage whose nextGuanQiaId is the id.
  std::shared_ptr<ActivityXiaoGuan> FindLastActivityXiaoguan(const std::string& wuJiang, int32_t guanqiaId) const;

  // ---- potions and kill-level items ----
  std::shared_ptr<NimblyYaoShuiItem> NimblyFindYaoShui(int32_t id) const;
  std::shared_ptr<NimblyYaoShuiItem> NimblyUpdateYaoShui(const std::shared_ptr<NimblyYaoShuiItem>& item);
  const std::vector<std::shared_ptr<NimblyYaoShuiItem>>& NimblyUpdateYaoShuis(
      const std::vector<std::shared_ptr<NimblyYaoShuiItem>>& items);
  const std::vector<std::shared_ptr<NimblyYaoShuiItem>>& NimblyUpdateWuJiangKillItems(
      const std::vector<std::shared_ptr<NimblyYaoShuiItem>>& items);

  // ---- stores ----
  void NimblyUpdateStoreResp(const std::shared_ptr<StoreResp>& resp);
  // Null when no page of the item's store type is cached.
  std::shared_ptr<StoreItem> NimblyUpdateStoreItem(const std::shared_ptr<StoreItem>& item);
  void NimblyUpdateStoreRefreshItems(const std::vector<std::shared_ptr<StoreRefreshItem>>& items);

  // ---- exclusive weapons ----
  void NimblyUpdateExclusiveForgeInfo(const std::shared_ptr<ExclusiveForgeResp>& resp, const WeaponOrder& order = nullptr);
  void NimblyUpdateExclusiveWeapon(const std::shared_ptr<ExclusiveWeapon>& weapon);

  // ---- legion technologies ----
  std::shared_ptr<LegionTechInfo> NimblyfindLegionTechInfo(const std::string& type) const;
  void NimblyupdateLegionTechInfo(const std::shared_ptr<LegionTechInfo>& info);
  void NimblyupdateLegionTechInfo(const std::string& type, int32_t level, double addVal);
  void NimblyupdateLegionTechInfos(const std::vector<std::shared_ptr<LegionTechInfo>>& infos);
  const std::vector<std::shared_ptr<LegionTechInfo>>& NimblycheckLegionTechInfoList() const;
  std::vector<std::shared_ptr<LegionTechInfo>> NimblycheckLegionTechInfo() const;

  // The clear of the holder's reset (logout, after a login, start of each main sync): empties the
  // general, bag and side lists; keeps the store refresh times, the limited-event state, the
  // prestige, the forge settings and the formation's name, wise skills and boss.
  void NimblyClear();
  // At logout, after NimblyClear: also drops what belongs to the player who leaves (the
  // formation's name, wise skills and boss, the limited-event state and the prestige), so the next
  // account never sees them.
  void ClearAtLogout();

 private:
  void AddSummary(const std::shared_ptr<WuJiangBase>& info);
  // The bag's index: the position in packageItems of the first item of each id, with the items it
  // was made over. Kept in step by the bag functions and NimblyClear; when the list was changed from
  // outside (other item objects, or an indexed position holding another id) it is made again before
  // use. An item's id changed in place outside the cache is not seen. The items are held weakly, so
  // an item freed since cannot pass for a new one that happens to be given its address.
  static constexpr size_t kNoPosition = static_cast<size_t>(-1);
  bool PackageIndexCurrent() const;
  void RebuildPackageIndex();
  size_t PackagePosition(const std::string& itemId);  // with a current index
  std::unordered_map<std::string, size_t> packageIndex_;
  std::vector<std::weak_ptr<const NimblyPackageItemInfo>> packageIndexed_;
  bool packageIndexValid_ = false;
  // An id held twice (only by a list set from outside): merges then search the list itself so that
  // the first match keeps its meaning after a removal.
  bool packageDuplicates_ = false;
};
