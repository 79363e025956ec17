#pragma once
// The base of the activity hub's panels: one panel object under the hub's panel area, shown for
// the selected activity. Its set-up collects the drawing panels and the effects of its object (in
// the object's order, inactive ones included); LoadValue starts every effect that is not playing;
// Show(update) activates the panel, puts its drawing panels above the hub's list (panel i at the
// list's depth + i + 3), keeps the hub's refresh callback, becomes the currency bar's first extra
// refresh and loads the values. The class-level Show creates a panel from its asset in the cache
// group "jianianhua" (or activates the hub's cached one) and reports the panel object. When a
// panel object goes, it unbinds the currency bar's first extra refresh and releases the group
// without force.
#include <cstdint>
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

  // What the panels read of the live hub: the depth of its list's panel (set by the hub when it
  // fills its list). Process-wide; reset with the account and by tests.
  struct HubState {
    int32_t depth = 0;
  };
  static HubState& hub();
  static void ResetHub() { hub() = HubState{}; }

  // ---- fields, in order ----
  std::vector<plat::LiveRef<plat::ui::Panel>> panels;
  std::vector<plat::LiveRef<plat::ParticleSystem>> fxs;
  std::function<void()> onUpdate;
  plat::LiveRef<plat::SceneObject> viewObj;

  // ---- virtual operations, in slot order ----
  // Collects the panels and the effects of the object (inactive ones included).
  void SetUp() override;
  virtual void LoadValue();
  // Calls the hub's refresh callback when there is one.
  virtual void UpdateValue();
  // A panel's own close control: deactivates the panel's object.
  virtual void OnCloseBtnClick(plat::SceneObject* sender);
  void OnDestroy() override;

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
  // Activates the panel, sets its panels' depths above the hub's list, keeps the hub's refresh
  // callback, binds UpdateValue as the currency bar's first extra refresh and loads the values.
  void Show(std::function<void()> update);

  // ---- helpers of the panels ----
  // The local x of obj, keeping its local y and z.
  static void SetPositionX(plat::SceneObject* obj, float x);
  // Switches the box collider of btn or of one of its children on / off (nothing without one).
  static void EnableButton(plat::SceneObject* btn);
  static void DisableButton(plat::SceneObject* btn);
  // The number as text, with a leading "0" below 10.
  static std::string CompleteZero(int64_t num);
};
