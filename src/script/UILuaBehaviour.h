#pragma once
// A free-standing script view made on demand by LuaUIUtility::CreateView: the view "Logic.<name>"
// on an object created from the asset cache. Init runs the script text once in the global table
// (chunk "chunk", so its global definitions are visible to every script), then again in a private
// environment holding the component as "self" (chunk "LuaBehaviour"); the environment's table named
// like the view gives the view through "new"; "gameObject", "transform" and "behavior" are set on
// it; "start", "onenable", "ondisable" and "ondestroy" are looked up once and kept; "awake" and then
// "onenable" run at the end of Init. Afterwards "start" runs on the first frame, "onenable" and
// "ondisable" on activation changes and "ondestroy" on destruction. Dispose (the Lua host disposes
// every registered behaviour before its VM) runs "ondisable" then "ondestroy" and forgets them, so
// that a later destruction calls nothing.
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/lua/Vm.h"
#include "script/LuaViewBinder.h"

namespace plat {
class SceneObject;
}

namespace Client::Library {

class UILuaBehaviour : public plat::Component {
 public:
  // ---- fields, in order ----
  plat::lua::Handle luaStart;
  plat::lua::Handle luaOnEnable;
  plat::lua::Handle luaOnDisable;
  plat::lua::Handle luaOnDestroy;
  LuaBoundView view;  // scriptEnv and viewTable

  // Binds the view of `viewName` from the script text; the view object (nil when it cannot be made,
  // logged).
  plat::lua::Handle Init(const std::string& viewName, const std::string& luaScript);
  void Dispose();

  void FirstFrame() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void CallKept(const plat::lua::Handle& fn, const char* name);
};

// LuaUIUtility::CreateView's binding step over the script VM: adds the behaviour to obj,
// registers it with the Lua host and binds "Logic.<viewName>".
std::shared_ptr<ScriptView> AttachLuaBehaviour(plat::SceneObject* obj, const std::string& viewName);

}  // namespace Client::Library
