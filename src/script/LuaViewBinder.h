#pragma once
// The one binding of script views used by every script-driven component (windows, items, script
// buttons, list rows, activity panels, free views). A component finds the script named after its
// object, runs it in a private environment whose missing names are read from the globals, takes
// the table named exactly like the script (its function "new", called without arguments, makes the
// view object), sets its keys on the view and from then on calls the view's functions by name, the
// view always first. Absent functions are skipped.
//
// Faults stay inside the component: a script without its table or "new", an error while it runs
// and an error inside a view function are logged at error level with the chunk name; the
// component is then left without a view (or that event unhandled) and the frame goes on.
//
// LuaScriptViewHost implements the window base's script-view interface (ui/ScriptView.h) over this
// binding; InstallLuaViews makes it the engine's host, so that UIManager and UIItem bind through it.
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Value.h"
#include "platform/lua/Vm.h"
#include "ui/ScriptView.h"

namespace plat {
class Engine;
class SceneObject;
}  // namespace plat

namespace Client::Library {

// The script names of the script-driven components.
struct LuaViewNames {
  // A window: the object's name cut before its first "(", trimmed, without "ui_win_".
  static std::string Window(const std::string& objectName);
  // A list row: the object's name without "ui_item_".
  static std::string Item(const std::string& objectName);
  // An activity panel: the object's name without "ui_win_".
  static std::string Panel(const std::string& objectName);
  // A free view: "Logic." followed by the view name.
  static std::string Free(const std::string& viewName);
};

// A component's bound view: its private environment, the view object and the chunk name its
// script ran under (for the log).
struct LuaBoundView {
  plat::lua::Handle scriptEnv;
  plat::lua::Handle viewTable;
  std::string chunkName;
  bool HasView() const { return !viewTable.IsNil(); }
  void Release() {
    viewTable = {};
    scriptEnv = {};
  }
};

class LuaViewBinder {
 public:
  // Runs `bytes` in a new environment under `chunkName` (the environment is kept even when the
  // view cannot be made). Empty bytes run nothing and give nothing.
  static LuaBoundView Run(const plat::Bytes& bytes, const std::string& chunkName);
  // The view of an environment that has run its script: env[tableName].new() (a name the
  // environment lacks is read from the globals). Logged and nil when there is no such table, no
  // "new", or "new" fails.
  static bool MakeView(LuaBoundView& bound, const std::string& tableName);
  // Run then MakeView.
  static LuaBoundView Bind(const plat::Bytes& bytes, const std::string& tableName, const std::string& chunkName);

  // The view's member `name` (metatables apply); nil when absent or when looking it up fails.
  static plat::lua::Handle Member(const LuaBoundView& bound, const std::string& name);
  static bool HasFunction(const LuaBoundView& bound, const std::string& name) {
    return Member(bound, name).IsFunction();
  }
  // Calls the view's function `name` with the view first, then `args`; nothing when the function
  // is absent. Its first result (null for none, or after an error, which is logged).
  static plat::Value Call(const LuaBoundView& bound, const std::string& name, const plat::ValueArray& args = {});
  // The same with the function already looked up.
  static plat::Value CallFunction(const LuaBoundView& bound, const plat::lua::Handle& fn, const std::string& name,
                                  const plat::ValueArray& args = {});
  // Sets a key on the view object.
  template <class V>
  static void SetKey(const LuaBoundView& bound, const char* key, const V& value) {
    bound.viewTable.Set(key, value);
  }

  static void LogError(const std::string& where, const std::string& error);
};

// A window's or item's view over the binding.
class LuaScriptView : public ScriptView {
 public:
  explicit LuaScriptView(LuaBoundView bound) : bound_(std::move(bound)) {}
  bool HasStep(const std::string& name) const override;
  plat::Value CallStep(const std::string& name, ScriptCall& call) override;
  void SetFields(plat::SceneObject* gameObject, UIManager* uimanager) override;
  void Dispose() override { bound_.Release(); }
  const LuaBoundView& bound() const { return bound_; }

 private:
  LuaBoundView bound_;
};

class LuaScriptViewHost : public ScriptViewHost {
 public:
  std::shared_ptr<ScriptView> LoadView(const std::string& scriptName, const std::string& chunkName) override;
};

// Makes the Lua binding the engine's script-view host and registers the script-driven component
// types with the layouts and the type registry.
void InstallLuaViews();
// The script view's object of a view that the binding made (nil for any other view).
plat::lua::Handle ViewObjectOf(const std::shared_ptr<ScriptView>& view);

}  // namespace Client::Library
