/*
 * Shows activity panels, reusing an object the hub already holds or caching and creating a new
 * one. The static Show that takes an update callback wraps the one that makes the object, and then
 * hands over to the panel's own Show. That member relies on the lists gathered by SetUp and on the
 * depth the hub has stored in hub().
 */
#include "ui/JiaNianHuaUIBase.h"

#include "core/Debuger.h"
#include "core/TimeTools.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Particles.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Panel.h"
#include "resources/ObjectCache.h"
#include "ui/HubPanelSteps.h"
#include "ui/NimblyTopWindowContent.h"

JiaNianHuaUIBase::HubState& JiaNianHuaUIBase::hub() {
  static HubState s;
  return s;
}

// Children added after this has run are in neither list, so Show does not raise them and LoadValue
// does not start their effects.
void JiaNianHuaUIBase::SetUp() { hub_panel_steps::Collect(sceneObject(), panels, fxs); }

void JiaNianHuaUIBase::LoadValue() { hub_panel_steps::PlayStopped(fxs); }

void JiaNianHuaUIBase::Show(std::function<void()> update) {
  hub_panel_steps::Raise(sceneObject(), panels, hub().depth);
  onUpdate = std::move(update);
  if (auto* bar = NimblyTopWindowContent::instance())
    bar->BindUpdateOther([self = plat::LiveRef<JiaNianHuaUIBase>(this)] {
      if (JiaNianHuaUIBase* p = self.get()) p->UpdateValue();
    });
  LoadValue();
}

void JiaNianHuaUIBase::UpdateValue() {
  if (onUpdate) onUpdate();
}

void JiaNianHuaUIBase::OnCloseBtnClick(plat::SceneObject*) { sceneObject()->SetActive(false); }

void JiaNianHuaUIBase::OnDestroy() {
  if (auto* bar = NimblyTopWindowContent::instance()) bar->BindUpdateOther(nullptr);
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(kCacheGroup, false);
}

void JiaNianHuaUIBase::SetPositionX(plat::SceneObject* obj, float x) {
  if (!obj) return;
  plat::Vec3 p = obj->localPosition();
  p.x = x;
  obj->SetLocalPosition(p);
}

namespace {
void SwitchCollider(plat::SceneObject* btn, bool on) {
  if (!btn) return;
  // The button's own collider comes first, then the first one found below it, inactive ones
  // included. Further colliders are left as they are.
  auto* box = btn->GetComponent<plat::BoxCollider>();
  if (!box) {
    auto inChildren = btn->GetComponentsInChildren<plat::BoxCollider>(true);
    if (!inChildren.empty()) box = inChildren.front();
  }
  if (box) box->SetEnabled(on);
}
}  // namespace

void JiaNianHuaUIBase::EnableButton(plat::SceneObject* btn) { SwitchCollider(btn, true); }
void JiaNianHuaUIBase::DisableButton(plat::SceneObject* btn) { SwitchCollider(btn, false); }

std::string JiaNianHuaUIBase::CompleteZero(int64_t num) { return LocalUtils::Utils::NimblyCompleteZero(num); }

void JiaNianHuaUIBase::Show(plat::SceneObject* parent, plat::SceneObject* obj, const std::string& prefabName,
                            const std::string& typeName, std::function<void()> update, OnFinished cacheObj,
                            std::vector<std::string> otherPrefabNames) {
  Show(
      parent, obj, prefabName, typeName,
      [update = std::move(update), cacheObj = std::move(cacheObj)](plat::SceneObject* panel) {
        // A null panel ends here, so cacheObj is not told of a failure; the other overload has
        // already logged it.
        if (!panel) return;
        for (plat::Component* c : panel->GetComponents<plat::Component>())
          if (auto* base = dynamic_cast<JiaNianHuaUIBase*>(c)) {
            // Only the first panel component found is shown. This also runs for a reused obj, so
            // its depths and refresh callback are set again on every show.
            base->Show(update);
            break;
          }
        if (cacheObj) cacheObj(panel);
      },
      std::move(otherPrefabNames));
}

void JiaNianHuaUIBase::Show(plat::SceneObject* parent, plat::SceneObject* obj, const std::string& prefabName,
                            const std::string& typeName, OnFinished onFinished, std::vector<std::string> otherPrefabNames) {
  // A reused panel is reported before Show returns, and neither the cache nor the asset names are
  // touched.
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
  // Caching may finish after the parent has been destroyed, so the completion looks it up again
  // and passes null if it is gone.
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
