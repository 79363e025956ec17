#pragma once
// The base of the sub-panels that slide in over the general detail window (skills, fight souls,
// star-up, destinies, equipment, books, horse). Each sub-panel is a component on its own panel
// asset under the window; the base creates the panel on first use (cached in the group
// "wujiangdetail") and reuses it afterwards, keeps the general shown (the detail window's own
// record) and the window's refresh callback, reloads when the general changes, and closes by
// deactivating the panel object, which stays loaded for the next opening.
//
// Widgets by position in the panel asset's WidgetLists: panels 0 the main panel, 1 the panel of
// its success pop-ups; clicks 0 the close button. Subclasses bind theirs after the base.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Panel.h"
#include "ui/OnClickWrapper.h"

struct NimblyWuJiang;
class wujiangdetailNimblyUIManager;

class WuJiangDetailUIBaseCore : public plat::Component {
 public:
  static constexpr const char* kGroup = "wujiangdetail";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Panel> panel;
  plat::LiveRef<plat::ui::Panel> successPanel;
  plat::LiveRef<plat::SceneObject> closeBtnNimblyClick;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::function<void()> onPropUpdate;

  // The creation step: binds panel, successPanel and the close button.
  void SetUp() override;
  // Empty here; subclasses fill their widgets from wuJiang.
  virtual void NimblyLoadValue() {}
  // Activates the panel object and its panel, keeps the general and the refresh callback, loads
  // the values and binds the close button to OnCloseBtnNimblyClick (the override, when there is
  // one). The base ignores subType.
  virtual void Show(std::shared_ptr<NimblyWuJiang> wuJ, std::function<void()> update, int32_t subType);
  virtual void ChangeWuJiang(std::shared_ptr<NimblyWuJiang> wuJ);
  // Runs the detail window's background step, then deactivates the panel object.
  virtual void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  // Releases the group "wujiangdetail" without force.
  void OnDestroy() override;

  // Sets an object's local x, keeping y and z.
  static void SetPositionX(plat::SceneObject* obj, float x);
  // The general detail window when it is the current window (the panels show only over it), else
  // null.
  static wujiangdetailNimblyUIManager* DetailWindow();
  // Puts panel and successPanel the given depths above the detail window's depth (the detail
  // window is the current window; 0 is its depth otherwise).
  void RaisePanels(int32_t panelAbove, int32_t successAbove);

 protected:
  // Caches the asset in the group, then clones it active under parent with the parent's layer,
  // its pose kept as local values, and hands the clone on; nothing when the asset cannot be made.
  static void CreateClone(plat::SceneObject* parent, const std::string& assetName,
                          std::function<void(plat::SceneObject*)> onCreated);
};

template <class T>
class WuJiangDetailUIBase : public WuJiangDetailUIBaseCore {
 public:
  using WuJiangDetailUIBaseCore::Show;

  // The panel's component: a new panel when obj is absent, else obj activated with its component
  // (added when missing), handed on at once.
  static void Show(plat::SceneObject* parent, plat::SceneObject* obj, const std::string& assetName,
                   std::function<void(T*)> onFinished) {
    if (!obj) {
      CreateObj(parent, assetName, std::move(onFinished));
      return;
    }
    obj->SetActive(true);
    T* t = obj->GetOrAddComponent<T>();
    if (onFinished) onFinished(t);
  }
  static void CreateObj(plat::SceneObject* parent, const std::string& assetName, std::function<void(T*)> onFinished) {
    CreateClone(parent, assetName, [onFinished = std::move(onFinished)](plat::SceneObject* o) {
      T* t = o->GetOrAddComponent<T>();
      if (onFinished) onFinished(t);
    });
  }
  // The sub-panel's component on obj gets the new general; nothing when obj has none.
  static void ChangeWuJiang(plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJ) {
    if (T* t = obj ? obj->GetComponent<T>() : nullptr) static_cast<WuJiangDetailUIBaseCore*>(t)->ChangeWuJiang(std::move(wuJ));
  }

 protected:
  // Routes the clicks of a receiver to a handler of the panel; nothing without the receiver.
  void Bind(const plat::LiveRef<plat::SceneObject>& receiver, void (T::*m)(plat::SceneObject*)) {
    plat::SceneObject* r = receiver.get();
    if (!r) return;
    plat::LiveRef<T> self(static_cast<T*>(this));
    r->GetOrAddComponent<OnClickWrapper>()->onClick = [self, m](plat::SceneObject* sender) {
      if (T* s = self.get()) (s->*m)(sender);
    };
  }
};
