#pragma once
// Steps the rule view and the rule dialog have in common: a rule table's cell by type, the depth
// offset, the click receivers and the cached creation of the view's asset.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/Format.h"
#include "core/SceneUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIController.h"

namespace rule_detail {

inline std::string Cell(const char* table, int32_t type, const char* column) {
  return ResTableFullNameWrapper::GetItem(table, std::to_string(type), column).value_or(std::string());
}

inline int32_t DepthOffset() {
  UIController* c = UIController::instance();
  return c ? c->CalcDepthOffset() : 3;
}

inline OnClickWrapper* ClickAt(plat::SceneObject* root, size_t i) {
  plat::SceneObject* o = plat::ui::ObjectAt(root, "clicks", i);
  return o ? o->GetOrAddComponent<OnClickWrapper>() : nullptr;
}

// Caches one asset in a group, then creates it under parent, active; null (logged) when there is
// no cache or no instance.
inline void CreateCached(const char* group, const char* asset, plat::SceneObject* parent,
                         std::function<void(plat::SceneObject*)> onCreated) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    plat::EngineLog::Error(StringFormatArgs("{0}: no asset cache", asset));
    return;
  }
  plat::LiveRef<plat::SceneObject> parentRef(parent);
  cache->CacheAssets(false, group, nullptr, [parentRef, asset, onCreated = std::move(onCreated)] {
    ObjectCache* c = ObjectCache::instance();
    plat::SceneObject* obj = c ? c->CreateObject(asset, true) : nullptr;
    if (!obj) {
      plat::EngineLog::Error(StringFormatArgs("{0}: no instance", asset));
      return;
    }
    if (plat::SceneObject* p = parentRef.get()) LocalUtils::Utils::MakeRelation(obj, p, true);
    obj->SetActive(true);
    onCreated(obj);
  }, std::vector<std::string>{asset});
}

}  // namespace rule_detail
