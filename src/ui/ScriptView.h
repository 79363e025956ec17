#pragma once
// The seam between the window base and the script VM: a window's view is a script object whose
// functions may take over any life-cycle step or handler. The window base asks the engine's
// UiScriptViews service for a view by script name; without a host (or without a script of that
// name) windows run their own steps only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Value.h"

namespace plat {
class Engine;
class SceneObject;
}  // namespace plat
class UIManager;
class InitShowDone;

// The arguments of one view function call after the view itself; unset members are not passed.
struct ScriptCall {
  plat::SceneObject* sender = nullptr;
  const std::string* text = nullptr;
  std::optional<int32_t> keyCode;
  // "DoInitShow": the open parameters (none when the opener passed none) and the completion,
  // which the view may move out and call later.
  const std::optional<plat::ValueArray>* pars = nullptr;
  InitShowDone* onFinished = nullptr;
};

// One window's view: its private environment and the object its script's new() made.
class ScriptView {
 public:
  virtual ~ScriptView() = default;
  // Whether the view has a function of that name.
  virtual bool HasStep(const std::string& name) const = 0;
  // Calls the function with the view first (method style), then the call's arguments; its first
  // result (null for none).
  virtual plat::Value CallStep(const std::string& name, ScriptCall& call) = 0;
  // Sets "gameObject" and "transform" (the window object) and "uimanager" (the window component).
  virtual void SetFields(plat::SceneObject* gameObject, UIManager* uimanager) = 0;
  // Releases the environment and the view.
  virtual void Dispose() = 0;
};

// The script VM's side: builds views.
class ScriptViewHost {
 public:
  virtual ~ScriptViewHost() = default;
  // The view of the script `scriptName`: the script's bytes by name (cached by the host); null when
  // there are none or they are empty. Otherwise the bytes run in a new environment whose missing
  // names are read from the globals, under `chunkName`; the table named like the script gives the
  // view through its function "new", called without arguments.
  virtual std::shared_ptr<ScriptView> LoadView(const std::string& scriptName, const std::string& chunkName) = 0;
};

// The engine's script-view host; none by default.
class UiScriptViews {
 public:
  explicit UiScriptViews(plat::Engine&) {}
  static UiScriptViews& Current();
  std::shared_ptr<ScriptViewHost> host;
  // Puts the free view `viewName` (the script "Logic.<viewName>") on a newly made view object and
  // gives it (null when it cannot be made); unset, LuaUIUtility::CreateView asks `host` instead.
  std::function<std::shared_ptr<ScriptView>(plat::SceneObject* obj, const std::string& viewName)> attachBehaviour;
};
