#pragma once
// The script-driven component types: their layout and class registrations, and the bindings of the
// types that view scripts reach (the window stack controller, the window base, the free views and
// their creator, the script lists and rows, script buttons, the widget toolkit's widgets, and the
// facade's activity-hub members).
#include <memory>
#include <string>

class ScriptView;
namespace plat {
class SceneObject;
}
namespace plat::lua {
class Vm;
}

namespace Client::Library {

// "UIEventForLua" (fields trigger, soundName), "ListUIForLua", "ListItemForLua", "UILuaBehaviour"
// and "JiaNianHuaLuaUI" in layout templates and by class name. Registering twice does nothing.
void RegisterLuaViewComponents();
void RegisterLuaViewBindings(plat::lua::Vm& vm);
// The automatic series' script windows: boxed actions run by script ("Invoke"), and MsgCenter's
// "AddListener"(event, owner object, function) and "RemoveListener"(event, owner object).
void RegisterSeriesScriptBindings(plat::lua::Vm& vm);

// Defined with UILuaBehaviour.
std::shared_ptr<ScriptView> AttachLuaBehaviour(plat::SceneObject* obj, const std::string& viewName);

}  // namespace Client::Library
