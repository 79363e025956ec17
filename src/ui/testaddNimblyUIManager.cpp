/*
 * Shows the rows of a resource table in a list, one record per key of the id column.
 * NimblyInitOther must have found the list before NimblyDoInitShow fills it, and the filling waits
 * until the row asset is cached. The show's completion callback runs whether or not there is a
 * cache, a table or a list.
 */
#include "ui/testaddNimblyUIManager.h"

#include <array>
#include <charconv>
#include <utility>

#include "resources/IResTable.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/TestAddItem.h"
#include "ui/TestAddList.h"

namespace {

// The declared size must match the entries: a missing one would be a null pointer, which the
// constructor would append to a string.
constexpr std::array<const char*, 64> kWuJiang = {
    "caocao",     "liubei",    "sunquan",   "guanyu",    "zhangfei",   "zhaoyun",    "machao",     "huangzhong",
    "zhugeliang", "simayi",    "zhouyu",    "lvbu",      "diaochan",   "dianwei",    "xuchu",      "xiahoudun",
    "xiahouyuan", "zhangliao", "xuhuang",   "zhanghe",   "yujin",      "lejin",      "caoren",     "caopi",
    "guojia",     "xunyu",     "jiaxu",     "pangtong",  "jiangwei",   "weiyan",     "huangyueying", "madai",
    "guanping",   "zhoucang",  "sunce",     "sunjian",   "taishici",   "ganning",    "lvmeng",     "luxun",
    "huanggai",   "zhoutai",   "lingtong",  "xiaoqiao",  "daqiao",     "sunshangxiang", "dongzhuo", "yuanshao",
    "yuanshu",    "gongsunzan", "liubiao",  "liuzhang",  "zhangjiao",  "huaxiong",   "yanliang",   "wenchou",
    "menghuo",    "zhurong",   "maliang",   "fazheng",   "dengai",     "zhonghui",   "caozhi",     "zhenji"};

}  // namespace

testaddNimblyUIManager::testaddNimblyUIManager() {
  // Each name gets the item prefix, so "caocao" becomes "wujiang_caocao".
  wujiangNames.reserve(kWuJiang.size());
  for (const char* n : kWuJiang) wujiangNames.push_back(std::string("wujiang_") + n);
}

void testaddNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  auto label = [o](const char* name) -> plat::ui::Label* {
    plat::SceneObject* c = o->FindDeep(name);
    return c ? c->GetComponent<plat::ui::Label>() : nullptr;
  };
  skipStep = label("skipStep");
  skipLevel = label("skipLevel");
  skipLevelId = label("skipLevelId");
  if (plat::SceneObject* l = o->FindDeep("List")) list = l->GetOrAddComponent<TestAddList>();
}

std::vector<std::shared_ptr<TestAddItem>> testaddNimblyUIManager::ReadRows() const {
  std::vector<std::shared_ptr<TestAddItem>> rows;
  std::shared_ptr<IResTable> t = ResTableContainer::GetTable(tableName);
  if (!t) return rows;
  auto ids = t->GetCol(idCol);
  if (!ids) return rows;
  for (const std::string& key : *ids) {
    auto item = std::make_shared<TestAddItem>();
    // Key "12" gives id 12; a key that does not start with a number leaves the id as the record
    // was created with.
    std::from_chars(key.data(), key.data() + key.size(), item->id);
    item->str = t->Get(key, urlCol).value_or(std::string());
    item->title = t->Get(key, titleCol).value_or(std::string());
    rows.push_back(std::move(item));
  }
  return rows;
}

void testaddNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    onFinished();
    return;
  }
  // The window may be gone when caching ends, so the callback holds a live reference and tests it
  // instead of using this.
  plat::LiveRef<testaddNimblyUIManager> self(this);
  // Shared, so that copies of the caching callback all refer to one completion callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  cache->CacheAssets(false, kGroup, nullptr, [self, done] {
    if (testaddNimblyUIManager* w = self.get()) {
      if (TestAddList* l = w->list.get()) {
        auto rows = w->ReadRows();
        l->UpdateList(rows, 0, false);
        l->Reposition();
      }
    }
    (*done)();
  }, {kItemAsset});
}
