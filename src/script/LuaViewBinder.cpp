/*
 * Turns script bytes into a live view object and native steps into calls on it, with script errors
 * caught and logged on the way. Run and MakeView fill a LuaBoundView in that order; later calls
 * look a function up through Member and invoke it through CallFunction, and both put the Lua stack
 * back to its old top before returning. LuaScriptView keeps one such binding and lines up the
 * arguments of each step. LuaScriptViewHost produces these views from script names once
 * InstallLuaViews has put it in place.
 */
#include "script/LuaViewBinder.h"

#include <string_view>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/lua/ClassBinder.h"
#include "script/LuaHelper.h"
#include "script/LuaViewTypes.h"
#include "ui/InitShowDone.h"
#include "ui/UIManager.h"

namespace Client::Library {

using plat::lua::Handle;

namespace {

// Erases the text wherever it occurs, not just at the front, and searches again from the start, so
// halves that join up go too: "ui_ui_win_win_A" becomes "ui_win_A", then "A". The prefix must not
// be empty, or the loop would not end.
std::string Without(std::string name, std::string_view prefix) {
  for (size_t p = name.find(prefix); p != std::string::npos; p = name.find(prefix)) name.erase(p, prefix.size());
  return name;
}

// t[k] with metatables, for the protected lookup.
int LookupMember(lua_State* L) {
  // The view is at index 1 and the key on top. An __index handler may raise an error here, so this
  // runs only under ProtectedCall.
  lua_gettable(L, 1);
  return 1;
}

}  // namespace

std::string LuaViewNames::Window(const std::string& objectName) { return UIManager::ScriptNameOf(objectName); }
std::string LuaViewNames::Item(const std::string& objectName) { return Without(objectName, "ui_item_"); }
std::string LuaViewNames::Panel(const std::string& objectName) { return Without(objectName, "ui_win_"); }
std::string LuaViewNames::Free(const std::string& viewName) { return "Logic." + viewName; }

void LuaViewBinder::LogError(const std::string& where, const std::string& error) {
  plat::EngineLog::Error("script error in " + where + ": " + error);
}

LuaBoundView LuaViewBinder::Run(const plat::Bytes& bytes, const std::string& chunkName) {
  LuaBoundView bound;
  bound.chunkName = chunkName;
  plat::lua::Vm* vm = LuaHelper::Env();
  // The environment stays nil here, which MakeView takes as a quiet stop without a log line.
  if (!vm || bytes.empty()) return bound;
  bound.scriptEnv = vm->NewEnvironment();
  // doLua logs a failing run with its chunk name.
  LuaHelper::doLua(bound.scriptEnv, bytes, nullptr, chunkName);
  return bound;
}

bool LuaViewBinder::MakeView(LuaBoundView& bound, const std::string& tableName) {
  // Cleared first, so that each failing return below leaves HasView() false even if a view was
  // bound before.
  bound.viewTable = {};
  if (bound.scriptEnv.IsNil()) return false;
  Handle table = bound.scriptEnv.Get(tableName);
  if (table.IsNil()) table = LuaHelper::Global().Get(tableName);
  if (!table.IsTable()) {
    LogError(bound.chunkName, "the script defines no table " + tableName + "; the component has no view");
    return false;
  }
  Handle make = table.Get("new");
  if (!make.IsFunction()) {
    LogError(bound.chunkName, "the table " + tableName + " has no function new; the component has no view");
    return false;
  }
  auto made = plat::lua::Callable<Handle()>(make)();
  if (!made.ok()) {
    LogError(bound.chunkName + " " + tableName + ".new", made.error() + "; the component has no view");
    return false;
  }
  // Only nil is refused. A view that is not a table passes, and Member reads it by the metatable
  // path.
  if (made.value.IsNil()) {
    LogError(bound.chunkName, tableName + ".new gave no view; the component has no view");
    return false;
  }
  bound.viewTable = made.value;
  return true;
}

LuaBoundView LuaViewBinder::Bind(const plat::Bytes& bytes, const std::string& tableName, const std::string& chunkName) {
  LuaBoundView bound = Run(bytes, chunkName);
  // The result can be ignored because callers ask HasView().
  MakeView(bound, tableName);
  return bound;
}

Handle LuaViewBinder::Member(const LuaBoundView& bound, const std::string& name) {
  const Handle& view = bound.viewTable;
  lua_State* L = view.state();
  // Four slots cover the protected lookup below: traceback, LookupMember, view and key.
  if (!L || !plat::lua::detail::Room(L, 4)) return {};
  if (view.IsTable()) {
    // the common case without metatables: a raw read
    Handle raw = view.Get(name);
    if (!raw.IsNil()) return raw;
    view.Push(L);
    // lua_getmetatable pushes nothing when there is no metatable, so one slot is dropped in that
    // case and two otherwise.
    const bool plain = !lua_getmetatable(L, -1);
    lua_settop(L, lua_gettop(L) - (plain ? 1 : 2));
    if (plain) return {};
  }
  const int top = lua_gettop(L);
  lua_pushcfunction(L, &plat::lua::detail::Traceback);
  lua_pushcfunction(L, &LookupMember);
  view.Push(L);
  lua_pushlstring(L, name.data(), name.size());
  // Two arguments, one result, and the traceback at top + 1 as the message handler.
  const int status = plat::lua::detail::ProtectedCall(L, 2, 1, top + 1);
  Handle out;
  if (status == LUA_OK) {
    // The handle must be taken before lua_settop below discards the result.
    out = Handle::FromStack(L, -1);
  } else {
    std::string error = plat::lua::detail::PopCallError(L, status, Handle());
    LogError(bound.chunkName + " " + name, error);
  }
  lua_settop(L, top);
  return out;
}

plat::Value LuaViewBinder::CallFunction(const LuaBoundView& bound, const Handle& fn, const std::string& name,
                                        const plat::ValueArray& args) {
  lua_State* L = fn.state();
  if (!L || !fn.IsFunction()) return {};
  const int n = static_cast<int>(args.size());
  // With two arguments, five values are pushed (traceback, function, view, both arguments) and six
  // slots are reserved; the call itself then passes three arguments.
  if (!plat::lua::detail::Room(L, n + 4)) {
    LogError(bound.chunkName + " " + name, "stack overflow");
    return {};
  }
  const int top = lua_gettop(L);
  lua_pushcfunction(L, &plat::lua::detail::Traceback);
  fn.Push(L);
  bound.viewTable.Push(L);
  for (const plat::Value& a : args) plat::lua::Convert<plat::Value>::Push(L, a);
  const int status = plat::lua::detail::ProtectedCall(L, n + 1, 1, top + 1);
  plat::Value out;
  if (status == LUA_OK) {
    std::string error;
    // A result that cannot be converted counts as null and is not logged, since the call itself
    // succeeded.
    if (!plat::lua::Convert<plat::Value>::Get(L, -1, out, error)) out = plat::Value();
  } else {
    LogError(bound.chunkName + " " + name, plat::lua::detail::PopCallError(L, status, fn));
  }
  lua_settop(L, top);
  return out;
}

plat::Value LuaViewBinder::Call(const LuaBoundView& bound, const std::string& name, const plat::ValueArray& args) {
  if (!bound.HasView()) return {};
  Handle fn = Member(bound, name);
  if (!fn.IsFunction()) return {};
  return CallFunction(bound, fn, name, args);
}

// ---- the window base's views ----

bool LuaScriptView::HasStep(const std::string& name) const { return LuaViewBinder::HasFunction(bound_, name); }

// Arguments that are not set are left out rather than passed as nil, so positions depend on the
// step: sender and text give fn(view, sender, text), sender and pars give fn(view, sender, pars).
plat::Value LuaScriptView::CallStep(const std::string& name, ScriptCall& call) {
  if (!bound_.HasView()) return {};
  plat::ValueArray args;
  if (call.sender) args.emplace_back(call.sender);
  if (call.text) args.emplace_back(*call.text);
  if (call.keyCode) args.emplace_back(*call.keyCode);
  // Two levels: a step that takes parameters but was given none still passes null, which keeps
  // onFinished in its place.
  if (call.pars) args.push_back(*call.pars ? plat::Value(**call.pars) : plat::Value());
  if (call.onFinished) {
    // The completion travels as a script function that may be kept and called later; dropped
    // uncalled, it reports the open as failed when the collector frees it.
    plat::lua::Vm* vm = LuaHelper::Env();
    if (vm) {
      // The completion is moved out of the call, so the same ScriptCall cannot deliver it twice.
      // Without a VM it stays in the call untouched.
      auto done = std::make_shared<InitShowDone>(std::move(*call.onFinished));
      Handle fn = vm->Function("onFinished", [done] { (*done)(); });
      args.emplace_back(std::shared_ptr<plat::Boxed>(std::make_shared<plat::lua::HandleValue>(fn)));
    }
  }
  return LuaViewBinder::Call(bound_, name, args);
}

void LuaScriptView::SetFields(plat::SceneObject* gameObject, UIManager* uimanager) {
  LuaViewBinder::SetKey(bound_, "gameObject", gameObject);
  LuaViewBinder::SetKey(bound_, "transform", gameObject);
  if (uimanager) LuaViewBinder::SetKey(bound_, "uimanager", uimanager);
}

std::shared_ptr<ScriptView> LuaScriptViewHost::LoadView(const std::string& scriptName, const std::string& chunkName) {
  // a view without a script: nothing to read, and nothing logged
  if (scriptName.empty() || !LuaHelper::HasScript(scriptName)) return nullptr;
  plat::Bytes bytes;
  bool found = false;
  // found and bytes are captured by reference and read right after, so this relies on the callback
  // running before loadFile returns. The bytes are copied out for Bind.
  LuaHelper::loadFile(scriptName, [&](bool ok, const plat::Bytes& b) {
    found = ok;
    if (ok) bytes = b;
  });
  if (!found) return nullptr;
  // The script name is also the name of the table that the script must define.
  LuaBoundView bound = LuaViewBinder::Bind(bytes, scriptName, chunkName);
  if (!bound.HasView()) return nullptr;
  return std::make_shared<LuaScriptView>(std::move(bound));
}

Handle ViewObjectOf(const std::shared_ptr<ScriptView>& view) {
  // The cast gives null for an empty pointer as well as for a view of another kind, and both end
  // as nil.
  auto* lua = dynamic_cast<LuaScriptView*>(view.get());
  return lua ? lua->bound().viewTable : Handle();
}

void InstallLuaViews() {
  RegisterLuaViewComponents();
  UiScriptViews::Current().host = std::make_shared<LuaScriptViewHost>();
  UiScriptViews::Current().attachBehaviour = &AttachLuaBehaviour;
}

}  // namespace Client::Library
