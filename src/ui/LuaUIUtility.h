#pragma once
// Views that scripts make: an object of a cached asset with the view of the script "Logic.<name>"
// on it, disposed with the object.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/ScriptView.h"

// Holds a script-made view and disposes it when its object goes.
class LuaViewBehaviour : public plat::Component {
 public:
  std::string viewName;
  std::shared_ptr<ScriptView> view;
  void OnDestroy() override;
};

class LuaUIUtility {
 public:
  // Creates the asset `viewName` (cached beforehand) active under parent, keeping its local
  // placement, and gives the view of "Logic.<viewName>" on it; null (logged) when the object or
  // the view cannot be made. The script VM's behaviour (UiScriptViews::attachBehaviour) binds the
  // view when it is set; otherwise a LuaViewBehaviour holds the host's view.
  static std::shared_ptr<ScriptView> CreateView(const std::string& viewName, plat::SceneObject* parent);
  // Whether the object is missing or gone.
  static bool IsNull(const plat::LiveRef<plat::SceneObject>& target) { return !target; }
};
