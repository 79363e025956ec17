#pragma once
// A session holder whose caches a test fills by hand (the player, the server limits with their
// destinies, the general summaries, the bag, the legion research) and a table store over tables
// the test gives, for the generals' formula, destinies and hints. The holder is the live instance,
// which the generals read.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pack/PackTables.h"
#include "core/SysDelegate.h"
#include "generals/NimblyDestinyHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/SceneObject.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ResTableContainer.h"

namespace generals_test {

class GeneralsWorld {
 public:
  // Makes the holder (an engine must be running) with an empty player and empty limits.
  void Start() {
    NimblyDestinyHelper::Clear();
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    holder->playerInfo = std::make_shared<NimblyPlayerInfo>();
    holder->sysInfo = std::make_shared<NimblySysInfo>();
    Tables({});
  }
  void Stop() {
    NimblyDestinyHelper::Clear();
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = nullptr;
    NimblyHttpWrapper::ResetInstance();
  }

  // The table store answers these tables from now on.
  void Tables(const std::vector<pack::TableSource>& tables) {
    auto root = pack::BuildRoot(tables);
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
  }

  // A cached summary: owned or known by its souls.
  std::shared_ptr<WuJiangBase> General(const std::string& name, bool owned = true, int32_t fight = 1000, int32_t star = 1) {
    auto g = std::make_shared<WuJiangBase>();
    g->name = name;
    g->isWuJiang = owned;
    g->fight = fight;
    g->star = star;
    return holder->wuJCache.NimblyUpdateWuJiangInfo(g);
  }
  // A destiny of NimblySysInfo, owned by `owner`, with its current level's fight percent.
  std::shared_ptr<NimblyDestiny> Destiny(int32_t id, const std::string& owner, std::vector<std::string> members,
                                         int32_t fight = 0, int32_t lv = 1) {
    auto d = std::make_shared<NimblyDestiny>();
    d->id = id;
    d->wuJiang = owner;
    d->wuJiangs = std::move(members);
    d->currentdestinyLv = std::make_shared<NimblyDestinyLvItem>();
    d->currentdestinyLv->lv = lv;
    d->currentdestinyLv->fight = fight;
    d->nextdestinyLv = std::make_shared<NimblyDestinyLvItem>();
    d->nextdestinyLv->lv = lv + 1;
    holder->sysInfo->destinyItems.push_back(d);
    return d;
  }
  void Bag(const std::string& itemId, int32_t count) {
    auto item = std::make_shared<NimblyPackageItemInfo>();
    item->itemId = itemId;
    item->count = count;
    holder->wuJCache.NimblyUpdatePackageItem(item);
  }
  void Research(const std::string& type, int32_t level) { holder->wuJCache.NimblyupdateLegionTechInfo(type, level, 0); }

  NimblyHttpWrapper* holder = nullptr;
};

}  // namespace generals_test
