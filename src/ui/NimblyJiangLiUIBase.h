#pragma once
// The base of the reward hub's panels. A panel is one object made from its own asset under the
// hub's panel area (cache group "jiangli"), kept by the hub and reused on every later selection of
// its entry. Its creation step collects the drawing panels and the effects of its object;
// NimblyShow(update) activates it, puts its drawing panels above the hub's list (panel i at the
// list's depth + i + 3), keeps `update` as onUpdate, becomes the currency bar's extra refresh and
// loads the values; NimblyUpdateValue loads them again and then calls onUpdate. When a panel object
// goes, it unbinds the currency bar's extra refresh and releases the group without force.
//
// NimblyJiangLiPanel holds what does not depend on the panel class; NimblyJiangLiUIBase<T> adds the
// class-wide show and creation that hand over the T component of the panel object. A family of
// panels that share their steps puts them in a class derived from NimblyJiangLiPanel and names it
// as Base.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace plat {
class ParticleSystem;
namespace ui {
class Panel;
}
}  // namespace plat

class NimblyJiangLiPanel : public plat::Component {
 public:
  static constexpr const char* kCacheGroup = "jiangli";
  using Update = std::function<void()>;
  using CacheObj = std::function<void(plat::SceneObject*)>;

  // The drawing depth of the reward hub's list, stored by the hub each time it is shown; panels
  // draw above it. Process-wide; reset by tests.
  static int32_t& depth();

  // ---- fields, in order ----
  std::vector<plat::LiveRef<plat::ui::Panel>> panels;
  std::vector<plat::LiveRef<plat::ParticleSystem>> fxs;
  Update onUpdate;
  plat::LiveRef<plat::SceneObject> viewObj;

  // ---- virtual operations, in slot order ----
  // The creation step: collects the panels and the effects of the object (inactive ones included).
  void SetUp() override;
  // Plays every effect that is not playing.
  virtual void NimblyLoadValue();
  // NimblyLoadValue, then onUpdate when set.
  virtual void NimblyUpdateValue();
  // Deactivates the panel object.
  virtual void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnDestroy() override;

  // Activates the panel above the hub's list, keeps update, binds the currency bar's extra refresh
  // to this panel and loads the values.
  void NimblyShow(Update update);

  // ---- helpers of the panels ----
  // The local x of obj, keeping its local y and z.
  static void SetPositionX(plat::SceneObject* obj, float x);
  // Switches the first box collider of btn or of its descendants on / off (nothing without one).
  static void NimblyEnableButton(plat::SceneObject* btn);
  static void NimblyDisableButton(plat::SceneObject* btn);
  // The number as text, with a leading "0" below 10.
  static std::string NimblyCompleteZero(int64_t num);

 protected:
  // Caches asset and otherAssets in the group "jiangli", then makes an active instance of asset
  // under parent (its transform kept as local values, on the parent's layer) and hands it to made
  // (null when it could not be made, logged).
  static void CreatePanelObject(plat::SceneObject* parent, const std::string& asset, std::vector<std::string> otherAssets,
                                std::function<void(plat::SceneObject*)> made);
};

template <class T, class Base = NimblyJiangLiPanel>
class NimblyJiangLiUIBase : public Base {
 public:
  using OnFinished = std::function<void(T*)>;
  using Update = NimblyJiangLiPanel::Update;
  using CacheObj = NimblyJiangLiPanel::CacheObj;
  using Base::NimblyShow;

  // Creates the panel when obj is empty; else activates obj and hands over its T component (added
  // when it has none). onFinished gets null when the panel could not be made.
  static void NimblyShow(plat::SceneObject* parent, plat::SceneObject* obj, const std::string& asset, OnFinished onFinished,
                         std::vector<std::string> otherAssets = {}) {
    if (!obj) return NimblyCreateObj(parent, asset, std::move(onFinished), std::move(otherAssets));
    obj->SetActive(true);
    T* panel = obj->GetOrAddComponent<T>();
    if (onFinished) onFinished(panel);
  }
  static void NimblyCreateObj(plat::SceneObject* parent, const std::string& asset, OnFinished onFinished,
                              std::vector<std::string> otherAssets = {}) {
    NimblyJiangLiPanel::CreatePanelObject(parent, asset, std::move(otherAssets),
                                          [onFinished = std::move(onFinished)](plat::SceneObject* o) {
                                            T* panel = o ? o->GetOrAddComponent<T>() : nullptr;
                                            if (onFinished) onFinished(panel);
                                          });
  }
  // The show every panel class offers the hub: the panel (made or reused) shows with update, then
  // cacheObj receives the panel object (null when it could not be made).
  static void ShowPanel(plat::SceneObject* parent, plat::SceneObject* obj, const std::string& asset, Update update,
                        CacheObj cacheObj, std::vector<std::string> otherAssets = {}) {
    NimblyShow(
        parent, obj, asset,
        [update = std::move(update), cacheObj = std::move(cacheObj)](T* panel) {
          if (!panel) {
            if (cacheObj) cacheObj(nullptr);
            return;
          }
          panel->NimblyShow(update);
          if (cacheObj) cacheObj(panel->sceneObject());
        },
        std::move(otherAssets));
  }
};
