/*
 * Creates, shows and refreshes a panel of the reward hub. CreatePanelObject caches the assets and
 * hands out the instance, SetUp gathers its drawing panels and effects, and NimblyShow raises them
 * and ties the currency bar's refresh to this panel. All panels share one depth value, which must
 * be stored before a show because it is read only then.
 */
#include "ui/NimblyJiangLiUIBase.h"

#include "core/Debuger.h"
#include "core/SceneUtils.h"
#include "resources/ObjectCache.h"
#include "ui/HubPanelSteps.h"
#include "ui/JiaNianHuaUIBase.h"
#include "ui/NimblyTopWindowContent.h"

int32_t& NimblyJiangLiPanel::depth() {
  // One value for the whole process, 0 until the hub assigns it through the returned reference.
  static int32_t d = 0;
  return d;
}

void NimblyJiangLiPanel::SetUp() { hub_panel_steps::Collect(sceneObject(), panels, fxs); }

void NimblyJiangLiPanel::NimblyLoadValue() { hub_panel_steps::PlayStopped(fxs); }

void NimblyJiangLiPanel::NimblyUpdateValue() {
  // A virtual call, so a derived panel's own loading has finished before onUpdate runs.
  NimblyLoadValue();
  if (onUpdate) onUpdate();
}

// The object is only deactivated, not destroyed, so its collected panels and effects remain for
// the next show.
void NimblyJiangLiPanel::OnCloseBtnNimblyClick(plat::SceneObject*) { sceneObject()->SetActive(false); }

void NimblyJiangLiPanel::OnDestroy() {
  if (auto* bar = NimblyTopWindowContent::instance()) bar->BindUpdateOther(nullptr);
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(kCacheGroup, false);
}

void NimblyJiangLiPanel::NimblyShow(Update update) {
  hub_panel_steps::Raise(sceneObject(), panels, depth());
  onUpdate = std::move(update);
  // The bar holds a live reference instead of a bare pointer, so a refresh that comes after the
  // panel is gone does nothing.
  if (auto* bar = NimblyTopWindowContent::instance())
    bar->BindUpdateOther([self = plat::LiveRef<NimblyJiangLiPanel>(this)] {
      if (NimblyJiangLiPanel* p = self.get()) p->NimblyUpdateValue();
    });
  NimblyLoadValue();
}

void NimblyJiangLiPanel::SetPositionX(plat::SceneObject* obj, float x) { JiaNianHuaUIBase::SetPositionX(obj, x); }
void NimblyJiangLiPanel::NimblyEnableButton(plat::SceneObject* btn) { JiaNianHuaUIBase::EnableButton(btn); }
void NimblyJiangLiPanel::NimblyDisableButton(plat::SceneObject* btn) { JiaNianHuaUIBase::DisableButton(btn); }
std::string NimblyJiangLiPanel::NimblyCompleteZero(int64_t num) { return JiaNianHuaUIBase::CompleteZero(num); }

void NimblyJiangLiPanel::CreatePanelObject(plat::SceneObject* parent, const std::string& asset,
                                           std::vector<std::string> otherAssets,
                                           std::function<void(plat::SceneObject*)> made) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) {
    Debuger::Log("no asset cache: the reward panel " + asset + " cannot be made", LogLevel::Error);
    // Failure is reported through made as well, so a waiting caller gets its answer with null.
    if (made) made(nullptr);
    return;
  }
  std::vector<std::string> assets{asset};
  // Empty names are dropped; the list was taken by value, so its strings can be moved out.
  for (std::string& n : otherAssets)
    if (!n.empty()) assets.push_back(std::move(n));
  // The parent may be destroyed before the assets are ready. The callback then finds it null,
  // creates nothing and passes null to made.
  plat::LiveRef<plat::SceneObject> parentRef(parent);
  cache->CacheAssets(false, kCacheGroup, nullptr,
                     [parentRef, asset, made = std::move(made)] {
                       plat::SceneObject* p = parentRef.get();
                       // Looked up again because the cache itself may be gone by the time the
                       // callback runs.
                       ObjectCache* c = ObjectCache::instance();
                       plat::SceneObject* o = c && p ? c->CreateObject(asset, true, nullptr) : nullptr;
                       if (!o) {
                         Debuger::Log("the reward panel " + asset + " could not be made", LogLevel::Error);
                         if (made) made(nullptr);
                         return;
                       }
                       // Parenting comes before made, so the receiver gets an object already in
                       // its place when it adds its component and shows the panel.
                       LocalUtils::Utils::MakeRelation(o, p, true);
                       if (made) made(o);
                     },
                     std::move(assets));
}
