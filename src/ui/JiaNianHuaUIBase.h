#pragma once
// The base of the activity hub's panels: one panel object under the hub's panel area, shown for
// the selected activity. Its set-up collects the panels and the effects of its object; LoadValue
// starts every effect that is not playing; Show(update) activates the panel, keeps the hub's
// refresh callback and loads the values. The class-level Show creates a panel from its asset in the
// cache group "jianianhua" (or activates the hub's cached one) and reports the panel object.
#include <functional>
#include <string>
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

class JiaNianHuaUIBase : public plat::Component {
 public:
  static constexpr const char* kCacheGroup = "jianianhua";
  using OnFinished = std::function<void(plat::SceneObject* panel)>;

  // ---- fields, in order ----
  std::vector<plat::LiveRef<plat::ui::Panel>> panels;
  std::vector<plat::LiveRef<plat::ParticleSystem>> fxs;
  std::function<void()> onUpdate;
  plat::LiveRef<plat::SceneObject> viewObj;

  // ---- virtual operations, in slot order ----
  // Collects the panels and the effects of the object (inactive ones included).
  void SetUp() override;
  virtual void LoadValue();
  virtual void UpdateValue() {}
  virtual void OnCloseBtnClick() {}

  // Creates the panel `prefabName` (after caching it and `otherPrefabNames` in the hub's group)
  // under parent and adds the component class `typeName` when the object has none, or activates
  // `obj` when it is given; then onFinished with the panel object (null when it could not be made,
  // logged).
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, const std::string& prefabName,
                   const std::string& typeName, OnFinished onFinished, std::vector<std::string> otherPrefabNames);
  // The same as the hub's panels show themselves: once the panel object is there, its panel
  // component shows with the hub's refresh callback `update`, then `cacheObj` gets the panel
  // object (neither runs when the panel could not be made).
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, const std::string& prefabName,
                   const std::string& typeName, std::function<void()> update, OnFinished cacheObj,
                   std::vector<std::string> otherPrefabNames);
  // Activates the panel, keeps the hub's refresh callback and loads the values.
  void Show(std::function<void()> update);
};
