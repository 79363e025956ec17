#include "ui/JiaNianHuaUIBase.h"

#include "core/Debuger.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Particles.h"
#include "platform/widgets/Panel.h"
#include "resources/ObjectCache.h"

void JiaNianHuaUIBase::SetUp() {
  plat::SceneObject* obj = sceneObject();
  viewObj = obj;
  panels.clear();
  for (plat::ui::Panel* p : obj->GetComponentsInChildren<plat::ui::Panel>(true)) panels.emplace_back(p);
  fxs.clear();
  for (plat::ParticleSystem* p : obj->GetComponentsInChildren<plat::ParticleSystem>(true)) fxs.emplace_back(p);
}

void JiaNianHuaUIBase::LoadValue() {
  for (auto& ref : fxs)
    if (plat::ParticleSystem* p = ref.get(); p && !p->isPlaying()) p->Play();
}

void JiaNianHuaUIBase::Show(std::function<void()> update) {
  onUpdate = std::move(update);
  if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
  LoadValue();
}

void JiaNianHuaUIBase::Show(plat::SceneObject* parent, plat::SceneObject* obj, const std::string& prefabName,
                            const std::string& typeName, std::function<void()> update, OnFinished cacheObj,
                            std::vector<std::string> otherPrefabNames) {
  Show(
      parent, obj, prefabName, typeName,
      [update = std::move(update), cacheObj = std::move(cacheObj)](plat::SceneObject* panel) {
        if (!panel) return;
        for (plat::Component* c : panel->GetComponents<plat::Component>())
          if (auto* base = dynamic_cast<JiaNianHuaUIBase*>(c)) {
            base->Show(update);
            break;
          }
        if (cacheObj) cacheObj(panel);
      },
      std::move(otherPrefabNames));
}

void JiaNianHuaUIBase::Show(plat::SceneObject* parent, plat::SceneObject* obj, const std::string& prefabName,
                            const std::string& typeName, OnFinished onFinished, std::vector<std::string> otherPrefabNames) {
  if (obj) {
    obj->SetActive(true);
    if (onFinished) onFinished(obj);
    return;
  }
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    Debuger::Log("no asset cache: the activity panel " + prefabName + " cannot be made", LogLevel::Error);
    if (onFinished) onFinished(nullptr);
    return;
  }
  std::vector<std::string> assets{prefabName};
  for (std::string& n : otherPrefabNames)
    if (!n.empty()) assets.push_back(std::move(n));
  plat::LiveRef<plat::SceneObject> parentRef(parent);
  cache->CacheAssets(false, kCacheGroup, nullptr,
                     [parentRef, prefabName, typeName, onFinished = std::move(onFinished)] {
                       ObjectCache* c = ObjectCache::instance();
                       plat::SceneObject* panel = c ? c->CreateObject(prefabName, true, parentRef.get()) : nullptr;
                       if (!panel) {
                         Debuger::Log("the activity panel " + prefabName + " could not be made", LogLevel::Error);
                       } else if (!typeName.empty() && plat::TypeRegistry::Instance().Has(typeName)) {
                         bool has = false;
                         for (plat::Component* comp : panel->GetComponents<plat::Component>())
                           if (dynamic_cast<JiaNianHuaUIBase*>(comp)) has = true;
                         if (!has) plat::TypeRegistry::Instance().AddTo(panel, typeName);
                       }
                       if (onFinished) onFinished(panel);
                     },
                     std::move(assets));
}
