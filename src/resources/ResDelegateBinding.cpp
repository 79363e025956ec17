/*
 * Installs capture-free lambdas in the static slots of ResDelegate and SysDelegate, through which
 * core code reaches the resource layer. A call passes from the slot to a singleton looked up at
 * that moment, or to a static function of the layer. Where the singleton is absent, the slot
 * returns null or does nothing, so callers must accept an empty answer.
 */
#include "resources/ResDelegateBinding.h"

#include "core/ResDelegate.h"
#include "core/SysDelegate.h"
#include "platform/assets/Asset.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResourceManager.h"

void ResDelegateBinding::Fill() {
  ResDelegate::loadConfig = []() -> std::shared_ptr<const ConfigDict> {
    ResourceManager* rm = ResourceManager::instance();
    if (!rm) return nullptr;
    // Each call wraps the configuration in a ConfigDict object of its own, which the caller may
    // keep.
    return std::make_shared<const ConfigDict>(rm->LoadConfig());
  };
  ResDelegate::getRowAll = [](const std::string& table, const std::string& key) -> ResDelegate::Cells {
    auto t = ResTableContainer::GetTable(table);
    // An empty optional reports a table that cannot be had; what a missing key gives is left to
    // GetRowAll.
    if (!t) return std::nullopt;
    return t->GetRowAll(key);
  };
  ResDelegate::getCol = [](const std::string& table, const std::string& column) -> ResDelegate::Cells {
    auto t = ResTableContainer::GetTable(table);
    if (!t) return std::nullopt;
    return t->GetCol(column);
  };
  ResDelegate::cacheAssets = [](bool permanent, const std::string& group, std::function<void()> onFinished,
                                std::vector<std::string> names) {
    // The nullptr is the progress callback, which this slot does not offer. Without a live cache
    // nothing is loaded and onFinished is not called.
    if (ObjectCache* c = ObjectCache::instance()) c->CacheAssets(permanent, group, nullptr, std::move(onFinished), std::move(names));
  };
  ResDelegate::clearGroup = [](const std::string& group, bool force) {
    if (ObjectCache* c = ObjectCache::instance()) c->ClearGroup(group, force);
  };
  ResDelegate::sharedAudioClip = [](const std::string& name) -> std::shared_ptr<plat::AudioClipAsset> {
    ObjectCache* c = ObjectCache::instance();
    return c ? c->SharedAudioClip(name) : nullptr;
  };
  ResDelegate::sharedTexture2D = [](const std::string& name) -> std::shared_ptr<plat::TextureAsset> {
    ObjectCache* c = ObjectCache::instance();
    return c ? c->SharedTexture2D(name) : nullptr;
  };
  ResDelegate::createObject = [](const std::string& name, bool active, plat::SceneObject* parent) -> plat::SceneObject* {
    ObjectCache* c = ObjectCache::instance();
    return c ? c->CreateObject(name, active, parent) : nullptr;
  };
  ResDelegate::addScene = [](std::vector<std::string>& list, const std::string& sceneName, LightmapTime time) {
    // Needs no live object: the caller's list goes by reference to a static helper.
    return NimblyAssetHelper::NimblyAddScene(list, sceneName, time);
  };
  ResDelegate::loadLightmapInfos = []() -> std::shared_ptr<LightmapInfos> {
    ResourceManager* rm = ResourceManager::instance();
    return rm ? rm->LoadLightmapInfos() : nullptr;
  };
}

void ResDelegateBinding::BindTableLoader() {
  SysDelegate::loadResRoot = [](const std::string& tblName, bool decode) -> std::shared_ptr<ResRoot> {
    ResourceManager* rm = ResourceManager::instance();
    return rm ? rm->LoadResTable<ResTableContainer::ResRoot>(tblName, decode) : nullptr;
  };
}
