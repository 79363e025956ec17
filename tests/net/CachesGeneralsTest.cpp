// The generals and bag cache: summaries, full records, the bag, the sort and the side data merge
// into the cached objects (identity kept), remove bag items below one, compare names exactly, and
// clear what the reset and the logout clear.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/NimblyWuJiangCache.h"

namespace {

std::shared_ptr<WuJiangBase> Summary(const std::string& name, int32_t level = 1, bool owned = true, int32_t fight = 0,
                                     int32_t star = 0) {
  auto w = std::make_shared<WuJiangBase>();
  w->name = name;
  w->level = level;
  w->isWuJiang = owned;
  w->fight = fight;
  w->star = star;
  return w;
}

std::shared_ptr<NimblyPackageItemInfo> Item(const std::string& id, int32_t count) {
  auto p = std::make_shared<NimblyPackageItemInfo>();
  p->itemId = id;
  p->count = count;
  return p;
}

// Memory handed out again as soon as it is freed, the last freed block first, as a release build's
// allocator often does and the sanitizers' never do: items made through it take the addresses of
// items freed before them, in every build.
class ReusingPool {
 public:
  ReusingPool() = default;
  ReusingPool(const ReusingPool&) = delete;
  ReusingPool& operator=(const ReusingPool&) = delete;
  ~ReusingPool() {
    for (void* b : blocks_) ::operator delete(b);
  }
  void* Take(size_t bytes) {
    auto& free = free_[bytes];
    if (!free.empty()) {
      void* b = free.back();
      free.pop_back();
      return b;
    }
    blocks_.push_back(::operator new(bytes));
    return blocks_.back();
  }
  void Give(void* block, size_t bytes) { free_[bytes].push_back(block); }

 private:
  std::vector<void*> blocks_;
  std::map<size_t, std::vector<void*>> free_;
};

template <class T>
struct ReusingAlloc {
  using value_type = T;
  ReusingPool* pool;
  explicit ReusingAlloc(ReusingPool* p) : pool(p) {}
  template <class U>
  ReusingAlloc(const ReusingAlloc<U>& other) : pool(other.pool) {}
  T* allocate(size_t n) { return static_cast<T*>(pool->Take(n * sizeof(T))); }
  void deallocate(T* p, size_t n) { pool->Give(p, n * sizeof(T)); }
  template <class U>
  bool operator==(const ReusingAlloc<U>& other) const { return pool == other.pool; }
};

std::shared_ptr<NimblyPackageItemInfo> PoolItem(ReusingPool& pool, const std::string& id, int32_t count) {
  auto p = std::allocate_shared<NimblyPackageItemInfo>(ReusingAlloc<NimblyPackageItemInfo>(&pool));
  p->itemId = id;
  p->count = count;
  return p;
}

std::vector<std::string> Names(const std::vector<std::shared_ptr<WuJiangBase>>& list) {
  std::vector<std::string> out;
  for (const auto& w : list) out.push_back(w->name);
  return out;
}

// The bag as "id:count" entries in list order.
std::vector<std::string> Bag(const NimblyWuJiangCache& cache) {
  std::vector<std::string> out;
  for (const auto& p : cache.packageItems) out.push_back(p->itemId + ":" + std::to_string(p->count));
  return out;
}

struct SummaryCase {
  const char* what;
  std::vector<std::pair<std::string, int32_t>> cached;  // name, level
  std::vector<std::pair<std::string, int32_t>> reply;
  std::vector<std::string> expectedNames;
  std::map<std::string, int32_t> expectedLevels;
};

TEST(WuJiangCacheTest, SummaryListsMergeIntoTheCachedSummariesByExactName) {
  const SummaryCase cases[] = {
      {"into an empty cache every summary is adopted in order", {}, {{"ZhaoYun", 3}, {"GuanYu", 5}},
       {"ZhaoYun", "GuanYu"}, {{"ZhaoYun", 3}, {"GuanYu", 5}}},
      {"a name given twice in the first list stands once, with the later values", {}, {{"ZhaoYun", 3}, {"ZhaoYun", 9}},
       {"ZhaoYun"}, {{"ZhaoYun", 9}}},
      {"a known name is copied into its summary, a new one appended", {{"ZhaoYun", 3}}, {{"GuanYu", 5}, {"ZhaoYun", 4}},
       {"ZhaoYun", "GuanYu"}, {{"ZhaoYun", 4}, {"GuanYu", 5}}},
      {"names differing in case are different generals", {{"ZhaoYun", 3}}, {{"zhaoyun", 7}},
       {"ZhaoYun", "zhaoyun"}, {{"ZhaoYun", 3}, {"zhaoyun", 7}}},
      {"an empty reply changes nothing", {{"ZhaoYun", 3}}, {}, {"ZhaoYun"}, {{"ZhaoYun", 3}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NimblyWuJiangCache cache;
    std::vector<std::shared_ptr<WuJiangBase>> cachedObjects;
    for (const auto& [name, level] : c.cached) cachedObjects.push_back(Summary(name, level));
    cache.NimblyUpdateWuJiangs(cachedObjects);
    std::vector<std::shared_ptr<WuJiangBase>> reply;
    for (const auto& [name, level] : c.reply) reply.push_back(Summary(name, level));

    const auto& answer = cache.NimblyUpdateWuJiangs(reply);

    EXPECT_EQ(&answer, &cache.wuJiangs);
    EXPECT_EQ(Names(cache.wuJiangs), c.expectedNames);
    EXPECT_EQ(cache.wuJiangDict.size(), cache.wuJiangs.size());
    for (const auto& [name, level] : c.expectedLevels) {
      auto found = cache.NimblyFindWuJiangInfo(name);
      ASSERT_TRUE(found) << name;
      EXPECT_EQ(found->level, level) << name;
    }
    // Summaries cached before keep their identity; new names are the reply's objects themselves.
    for (const auto& before : cachedObjects) { EXPECT_EQ(cache.NimblyFindWuJiangInfo(before->name), before); }
    for (const auto& w : cache.wuJiangs) {
      bool fromReply = false;
      for (const auto& r : reply) fromReply = fromReply || r == w;
      bool fromCache = false;
      for (const auto& b : cachedObjects) fromCache = fromCache || b == w;
      EXPECT_TRUE(fromReply || fromCache) << w->name;
    }
  }
}

TEST(WuJiangCacheTest, AFullRecordRefreshesOrCreatesItsSummaryAndKeepsTheCachedRecord) {
  NimblyWuJiangCache cache;
  auto summary = Summary("ZhaoYun", 3, /*owned=*/false);
  summary->soulCount = 42;
  summary->isLocked = true;
  cache.NimblyUpdateWuJiangInfo(summary);

  auto detail = std::make_shared<NimblyWuJiang>();
  detail->name = "ZhaoYun";
  detail->detail->level = 20;
  detail->killNum = 5;
  auto first = cache.NimblyUpdateWuJiangDetail(detail);
  EXPECT_EQ(first, detail);  // a new name adopts the reply's record
  EXPECT_EQ(cache.NimblyFindWuJiangInfo("ZhaoYun"), summary);
  EXPECT_TRUE(summary->isWuJiang);
  EXPECT_EQ(summary->level, 20);
  EXPECT_EQ(summary->soulCount, 42);  // fields a full record does not carry stay
  EXPECT_TRUE(summary->isLocked);

  auto later = std::make_shared<NimblyWuJiang>();
  later->name = "ZhaoYun";
  later->detail->level = 21;
  EXPECT_EQ(cache.NimblydoUpdateWuJiangDetail(later), detail);  // copied into the cached record
  EXPECT_EQ(detail->detail->level, 21);
  EXPECT_EQ(cache.NimblyFindWuJiangDetail("ZhaoYun"), detail);

  // Without a summary the full record makes an owned one.
  auto other = std::make_shared<NimblyWuJiang>();
  other->name = "MaChao";
  other->detail->level = 7;
  cache.NimblyUpdateWuJiangDetails({other});
  auto made = cache.NimblyFindWuJiangInfo("MaChao");
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->isWuJiang);
  EXPECT_EQ(made->level, 7);
  EXPECT_EQ(Names(cache.wuJiangs), (std::vector<std::string>{"ZhaoYun", "MaChao"}));

  cache.NimblyUpdateWuJiangKillNum("MaChao", 33);
  EXPECT_EQ(other->killNum, 33);
  cache.NimblyUpdateWuJiangKillNum("machao", 1);  // no such record: nothing
  EXPECT_EQ(other->killNum, 33);
  EXPECT_EQ(cache.NimblyUpdateWuJiangDetail(nullptr), nullptr);
  EXPECT_EQ(cache.NimblyUpdateWuJiangInfo(nullptr), nullptr);
}

struct BagCase {
  const char* what;
  std::vector<std::pair<std::string, int32_t>> cached;
  std::vector<std::pair<std::string, int32_t>> reply;
  std::vector<std::string> expected;
};

TEST(WuJiangCacheTest, BagListsRemoveItemsBelowOneAndMergeByExactItemId) {
  const BagCase cases[] = {
      {"count 0 removes a bag item", {{"yaoshui_1", 4}, {"silver", 9}}, {{"yaoshui_1", 0}}, {"silver:9"}},
      {"a negative count removes it too", {{"yaoshui_1", 4}}, {{"yaoshui_1", -2}}, {}},
      {"count 0 for an item not in the bag changes nothing", {{"silver", 9}}, {{"gold", 0}}, {"silver:9"}},
      {"a known item is copied, a new one appended", {{"silver", 9}}, {{"gold", 2}, {"silver", 1}},
       {"silver:1", "gold:2"}},
      {"item ids differing in case are different items", {{"Silver", 9}}, {{"silver", 3}}, {"Silver:9", "silver:3"}},
      // The first list after a clear keeps no empty item and no id twice.
      {"the first list drops items below one", {}, {{"silver", 0}, {"gold", 2}, {"iron", -1}}, {"gold:2"}},
      {"the first list merges an id given twice", {}, {{"gold", 2}, {"gold", 5}}, {"gold:5"}},
      {"an id given twice then zero ends removed", {}, {{"gold", 2}, {"gold", 0}}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    NimblyWuJiangCache cache;
    std::vector<std::shared_ptr<NimblyPackageItemInfo>> before;
    for (const auto& [id, count] : c.cached) before.push_back(Item(id, count));
    cache.NimblyUpdatePackageItems(before);
    std::vector<std::shared_ptr<NimblyPackageItemInfo>> reply;
    for (const auto& [id, count] : c.reply) reply.push_back(Item(id, count));

    cache.NimblyUpdatePackageItems(reply);

    EXPECT_EQ(Bag(cache), c.expected);
    for (const auto& b : before) {  // a cached item that stays is the same object
      auto found = cache.NimblyFindPackageItem(b->itemId);
      if (found) {
        EXPECT_EQ(found, b);
      }
    }
  }
}

TEST(WuJiangCacheTest, OneBagItemAnswersTheCachedItemOrNoneWhenRemoved) {
  NimblyWuJiangCache cache;
  auto silver = Item("silver", 9);
  EXPECT_EQ(cache.NimblyUpdatePackageItem(silver), silver);
  EXPECT_EQ(cache.NimblyUpdatePackageItem(Item("silver", 3)), silver);
  EXPECT_EQ(silver->count, 3);
  EXPECT_EQ(cache.NimblyUpdatePackageItem(Item("silver", 0)), nullptr);
  EXPECT_EQ(cache.NimblyFindPackageItem("silver"), nullptr);
  EXPECT_EQ(cache.NimblyUpdatePackageItem(nullptr), nullptr);
}

// A list replaced from outside by new items at the addresses of the items it held before: the index
// made over the old items is not taken for current, and a merge of the new item's id finds it.
TEST(WuJiangCacheTest, TheBagsIndexIsNotFooledByAReusedAddress) {
  ReusingPool pool;  // outlives the cache and its items
  {
    auto freed = PoolItem(pool, "silver", 1);
    const NimblyPackageItemInfo* at = freed.get();
    freed.reset();
    ASSERT_EQ(PoolItem(pool, "gold", 1).get(), at);  // the pool gives a freed item's address to the next
  }
  NimblyWuJiangCache cache;
  cache.NimblyUpdatePackageItem(PoolItem(pool, "silver", 1));
  cache.packageItems.clear();  // the indexed item is freed; unless the index still holds it, the
  cache.packageItems.push_back(PoolItem(pool, "gold", 1));  // new item takes its address
  cache.NimblyUpdatePackageItem(PoolItem(pool, "gold", 5));
  EXPECT_EQ(Bag(cache), std::vector<std::string>{"gold:5"});
  cache.NimblyUpdatePackageItems({PoolItem(pool, "silver", 2)});
  EXPECT_EQ(Bag(cache), (std::vector<std::string>{"gold:5", "silver:2"}));
}

// The bag's id index against the plain rule (first match by id, removal below one, append), over a
// long seeded run of single merges, list merges, clears and lists set from outside (ids twice
// among them): after every step the bag reads the same. Items take freed items' addresses at once.
TEST(WuJiangCacheTest, TheBagsIndexFollowsEveryChangeOfTheList) {
  ReusingPool pool;  // outlives the cache and its items
  auto Item = [&pool](const std::string& id, int32_t count) { return PoolItem(pool, id, count); };
  using Model = std::vector<std::pair<std::string, int32_t>>;
  auto apply = [](Model& m, const std::string& id, int32_t count) {
    auto it = std::find_if(m.begin(), m.end(), [&](const auto& e) { return e.first == id; });
    if (count < 1) {
      if (it != m.end()) m.erase(it);
    } else if (it != m.end()) {
      it->second = count;
    } else {
      m.emplace_back(id, count);
    }
  };
  auto read = [](const Model& m) {
    std::vector<std::string> out;
    for (const auto& [id, count] : m) out.push_back(id + ":" + std::to_string(count));
    return out;
  };
  NimblyWuJiangCache cache;
  Model model;
  uint32_t seed = 12345;
  auto next = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % n;
  };
  auto id = [&] { return std::string(1, static_cast<char>('a' + next(8))); };
  auto count = [&] { return static_cast<int32_t>(next(5)) - 1; };
  for (int step = 0; step < 3000; ++step) {
    SCOPED_TRACE(step);
    switch (next(10)) {
      case 0:
      case 1:
      case 2: {
        std::string i = id();
        int32_t n = count();
        cache.NimblyUpdatePackageItem(Item(i, n));
        apply(model, i, n);
        break;
      }
      case 3:
      case 4:
      case 5:
      case 6: {
        std::vector<std::shared_ptr<NimblyPackageItemInfo>> list;
        for (uint32_t k = 0, len = next(6); k < len; ++k) {
          std::string i = id();
          int32_t n = count();
          list.push_back(Item(i, n));
          apply(model, i, n);
        }
        cache.NimblyUpdatePackageItems(list);
        break;
      }
      case 7:
        if (next(4) == 0) {
          cache.NimblyClear();
          model.clear();
        }
        break;
      case 8: {  // a list set from outside, an id possibly twice, made after the old items were freed or not
        if (next(2) == 0) cache.packageItems.clear();
        Model set;
        std::vector<std::shared_ptr<NimblyPackageItemInfo>> list;
        for (uint32_t k = 0, len = next(5); k < len; ++k) {
          set.emplace_back(id(), 1 + static_cast<int32_t>(next(3)));
          list.push_back(Item(set.back().first, set.back().second));
        }
        cache.packageItems = list;
        model = set;
        break;
      }
      case 9:  // an item of the list replaced from outside by another object of another id
        if (!model.empty()) {
          size_t at = next(static_cast<uint32_t>(model.size()));
          model[at].first = id();
          cache.packageItems[at] = Item(model[at].first, model[at].second);
        }
        break;
    }
    ASSERT_EQ(Bag(cache), read(model));
  }
}

TEST(WuJiangCacheTest, SortPutsFormationMembersBySlotThenOwnedThenFightThenStar) {
  NimblyWuJiangCache cache;
  cache.NimblyUpdateWuJiangs({Summary("A", 1, true, 100), Summary("Strong", 1, true, 900), Summary("B", 1, true, 50),
                              Summary("Free", 1, false, 5000), Summary("LowStar", 1, true, 300, 1),
                              Summary("HighStar", 1, true, 300, 5)});
  cache.formation->wuJiangs = {"B", "", "A"};  // B in slot 0, A in slot 2

  int fightReads = 0;
  auto fightOf = [&](const WuJiangBase& w) {
    ++fightReads;
    return w.fight;
  };
  cache.NimblySort(true, fightOf);
  EXPECT_EQ(Names(cache.wuJiangs), (std::vector<std::string>{"B", "A", "Strong", "HighStar", "LowStar", "Free"}));
  EXPECT_EQ(fightReads, 6);  // once per general, never per comparison

  cache.NimblySort(false, fightOf);
  EXPECT_EQ(Names(cache.wuJiangs), (std::vector<std::string>{"Strong", "HighStar", "LowStar", "A", "B", "Free"}));

  // The fight formula decides over the base fight when given.
  cache.NimblySort(false, [](const WuJiangBase& w) { return w.name == "B" ? 10000 : w.fight; });
  EXPECT_EQ(cache.wuJiangs.front()->name, "B");
  EXPECT_EQ(cache.wuJiangDict.size(), 6u);  // the index is untouched
}

TEST(WuJiangCacheTest, FormationMergeCopiesAllButTheBoss) {
  NimblyWuJiangCache cache;
  auto cached = cache.formation;
  cached->bossID = "tiger";
  auto given = std::make_shared<NimblyFormation>();
  given->name = "main";
  given->wuJiangs = {"ZhaoYun"};
  given->wiseSkillIds = {"ws1"};
  given->bossID = "dragon";
  EXPECT_EQ(cache.NimblyUpdateFormation(given), cached);
  EXPECT_EQ(cached->wuJiangs, (std::vector<std::string>{"ZhaoYun"}));
  EXPECT_EQ(cached->bossID, "tiger");
  EXPECT_EQ(cache.NimblyUpdateFormation(nullptr), cached);
}

TEST(WuJiangCacheTest, SideDataMergesByItsKeys) {
  NimblyWuJiangCache cache;

  // Biographies and their stages.
  auto bio = std::make_shared<NimblyLieZhuanItem>();
  bio->wuJiang = "ZhaoYun";
  auto stage = std::make_shared<NimblyLieZhuanXiaoGuan>();
  stage->wuJiang = "ZhaoYun";
  stage->xiaoguanId = 2;
  bio->xiaoGuans = {stage};
  EXPECT_EQ(cache.NimblyUpdateLieZhuanItem(bio), bio);
  auto stageReply = std::make_shared<NimblyLieZhuanXiaoGuan>();
  stageReply->wuJiang = "ZhaoYun";
  stageReply->xiaoguanId = 2;
  stageReply->leaveCount = 3;
  EXPECT_EQ(cache.NimblyUpdateLieZhuanXiaoGuan(stageReply), stage);
  EXPECT_EQ(stage->leaveCount, 3);
  stageReply->xiaoguanId = 9;
  EXPECT_EQ(cache.NimblyUpdateLieZhuanXiaoGuan(stageReply), nullptr);
  EXPECT_EQ(cache.NimblyFindLieZhuanXiaoGuan("GuanYu", 2), nullptr);
  auto bioAgain = std::make_shared<NimblyLieZhuanItem>(*bio);
  EXPECT_EQ(cache.NimblyUpdateLieZhuanItem(bioAgain), bio);

  // Limited-event stages: the stage before another is the one that points to it.
  auto act = std::make_shared<ActivityItem>();
  act->wuJiang = "LvBu";
  for (int id : {11, 12}) {
    auto s = std::make_shared<ActivityXiaoGuan>();
    s->guanqiaId = id;
    s->wuJiang = "LvBu";
    s->nextGuanQiaId = id + 1;
    act->xiaoGuans.push_back(s);
  }
  cache.UpdateActivityItems({act});
  EXPECT_EQ(cache.FindLastActivityXiaoguan("LvBu", 12), act->xiaoGuans[0]);
  EXPECT_EQ(cache.FindActivityXiaoGuan("LvBu", 12), act->xiaoGuans[1]);
  EXPECT_EQ(cache.FindActivityItem(""), nullptr);
  EXPECT_EQ(cache.FindActivityItem("lvbu"), nullptr);

  // Potions: the first list is appended, later ones merge by id.
  auto p1 = std::make_shared<NimblyYaoShuiItem>();
  p1->id = 1;
  auto p1b = std::make_shared<NimblyYaoShuiItem>();
  p1b->id = 1;
  p1b->exp = 500;
  cache.NimblyUpdateYaoShuis({p1});
  cache.NimblyUpdateYaoShuis({p1b});
  ASSERT_EQ(cache.yaoshuis.size(), 1u);
  EXPECT_EQ(cache.yaoshuis[0], p1);
  EXPECT_EQ(p1->exp, 500);

  // Kill-level items: an empty list leaves the cached ones.
  cache.NimblyUpdateWuJiangKillItems({p1b});
  cache.NimblyUpdateWuJiangKillItems({});
  EXPECT_EQ(cache.wuJiangKillItems.size(), 1u);

  // Store items need their page.
  auto orphan = std::make_shared<StoreItem>();
  orphan->typeId = "jjc";
  orphan->id = 4;
  EXPECT_EQ(cache.NimblyUpdateStoreItem(orphan), nullptr);
  auto page = std::make_shared<StoreResp>();
  page->typeId = "jjc";
  cache.NimblyUpdateStoreResp(page);
  EXPECT_EQ(cache.NimblyUpdateStoreItem(orphan), orphan);
  auto bought = std::make_shared<StoreItem>(*orphan);
  bought->isBought = true;
  EXPECT_EQ(cache.NimblyUpdateStoreItem(bought), orphan);
  EXPECT_TRUE(orphan->isBought);
  auto pageAgain = std::make_shared<StoreResp>();
  pageAgain->typeId = "jjc";
  pageAgain->refreshMoney = 20;
  cache.NimblyUpdateStoreResp(pageAgain);
  ASSERT_EQ(cache.storeResps.size(), 1u);
  EXPECT_EQ(page->refreshMoney, 20);

  // Legion technologies, both forms.
  cache.NimblyupdateLegionTechInfo("atk", 1, 0.5);
  auto tech = cache.NimblyfindLegionTechInfo("atk");
  ASSERT_TRUE(tech);
  cache.NimblyupdateLegionTechInfo("atk", 2, 1.5);
  auto techReply = std::make_shared<LegionTechInfo>();
  techReply->type = "def";
  cache.NimblyupdateLegionTechInfos({techReply});
  EXPECT_EQ(tech->level, 2);
  EXPECT_EQ(cache.NimblycheckLegionTechInfo().size(), 2u);
  EXPECT_EQ(&cache.NimblycheckLegionTechInfoList(), &cache.legionInfos);

  // Exclusive weapons: the forge reply goes through the given order, then replaces the state.
  auto forge = std::make_shared<ExclusiveForgeResp>();
  for (const char* name : {"A", "B"}) {
    auto w = std::make_shared<ExclusiveWeapon>();
    w->wuJiangName = name;
    forge->exclusiveWeapons.push_back(w);
  }
  cache.NimblyUpdateExclusiveForgeInfo(forge, [](auto& list) { std::reverse(list.begin(), list.end()); });
  EXPECT_EQ(cache.exclusiveForgeInfo, forge);
  EXPECT_EQ(forge->exclusiveWeapons[0]->wuJiangName, "B");
  auto weaponReply = std::make_shared<ExclusiveWeapon>();
  weaponReply->wuJiangName = "A";
  weaponReply->forgeLevel = 3;
  cache.NimblyUpdateExclusiveWeapon(weaponReply);
  EXPECT_EQ(forge->exclusiveWeapons[1]->forgeLevel, 3);
  weaponReply->wuJiangName = "C";
  cache.NimblyUpdateExclusiveWeapon(weaponReply);
  EXPECT_EQ(forge->exclusiveWeapons.size(), 2u);
}

TEST(WuJiangCacheTest, TheResetEmptiesTheListsAndTheLogoutAlsoDropsThePlayersRecords) {
  NimblyWuJiangCache cache;
  cache.NimblyUpdateWuJiangs({Summary("ZhaoYun")});
  cache.NimblyUpdatePackageItems({Item("gold", 3)});
  auto formation = cache.formation;
  formation->name = "main";
  formation->wuJiangs = {"ZhaoYun"};
  formation->wiseSkillIds = {"ws1"};
  formation->bossID = "tiger";
  auto refresh = std::make_shared<StoreRefreshItem>();
  cache.NimblyUpdateStoreRefreshItems({refresh});
  cache.activityPveInitResp = std::make_shared<ActivityPveInitResp>();
  cache.prestigeInfo = std::make_shared<PrestigeInfo>();
  auto forge = cache.exclusiveForgeInfo;
  forge->exclusiveWeapons.push_back(std::make_shared<ExclusiveWeapon>());
  forge->forgeMaterials.push_back(std::make_shared<ForgeMaterialItem>());
  forge->limitNum = 50;
  cache.NimblyupdateLegionTechInfo("atk", 1, 1);

  cache.NimblyClear();
  EXPECT_TRUE(cache.wuJiangs.empty());
  EXPECT_TRUE(cache.wuJiangDict.empty());
  EXPECT_TRUE(cache.packageItems.empty());
  EXPECT_TRUE(cache.legionInfos.empty());
  EXPECT_TRUE(forge->exclusiveWeapons.empty());
  EXPECT_TRUE(forge->forgeMaterials.empty());
  EXPECT_EQ(forge->limitNum, 50);
  EXPECT_EQ(cache.formation, formation);
  EXPECT_TRUE(formation->wuJiangs.empty());
  EXPECT_EQ(formation->wiseSkillIds, (std::vector<std::string>{"ws1"}));
  EXPECT_EQ(formation->bossID, "tiger");
  EXPECT_EQ(cache.storeRefreshItems.size(), 1u);
  EXPECT_TRUE(cache.activityPveInitResp);
  EXPECT_TRUE(cache.prestigeInfo);

  cache.ClearAtLogout();
  EXPECT_EQ(cache.formation, formation);
  EXPECT_EQ(formation->name, std::nullopt) << "as a new formation";
  EXPECT_TRUE(formation->wiseSkillIds.empty());
  EXPECT_EQ(formation->bossID, std::nullopt);
  EXPECT_FALSE(cache.activityPveInitResp);
  EXPECT_FALSE(cache.prestigeInfo);
  EXPECT_EQ(cache.storeRefreshItems.size(), 1u);  // the server's refresh schedule
  EXPECT_EQ(forge->limitNum, 50);  // the forge settings are the server's
}

}  // namespace
