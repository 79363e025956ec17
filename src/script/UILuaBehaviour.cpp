/*
 * Hosts a script view on a scene object. AttachLuaBehaviour adds the component, registers it for
 * disposal and runs Init, which builds the view and keeps its life-cycle functions. Engine
 * callbacks then go through CallKept to those kept functions until Dispose clears them.
 */
#include "script/UILuaBehaviour.h"

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "script/LuaHelper.h"

namespace Client::Library {

using plat::lua::Handle;

namespace {

// The host's entry of one behaviour: disposes it while it lives.
class BehaviourEntry : public ILuaDisposable {
 public:
  explicit BehaviourEntry(UILuaBehaviour* b) : behaviour_(b) {}
  void Dispose() override {
    if (UILuaBehaviour* b = behaviour_.get()) b->Dispose();
  }

 private:
  // A live reference rather than a plain pointer, because the scene object may be destroyed while
  // the host still holds this entry.
  plat::LiveRef<UILuaBehaviour> behaviour_;
};

// The free view as the window base's view interface sees it: the behaviour owns its life cycle.
class BorrowedView : public LuaScriptView {
 public:
  using LuaScriptView::LuaScriptView;
  // Does nothing, so a holder of the borrowed view cannot end a life cycle that belongs to the
  // component.
  void Dispose() override {}
};

}  // namespace

Handle UILuaBehaviour::Init(const std::string& viewName, const std::string& luaScript) {
  plat::lua::Vm* vm = LuaHelper::Env();
  if (!vm || luaScript.empty()) return {};
  const plat::Bytes bytes(luaScript.begin(), luaScript.end());
  // Once in the global table
  LuaHelper::doLua(Handle(), bytes, nullptr, "chunk");
  // Again in a private environment with "self"
  view.chunkName = "LuaBehaviour";
  view.scriptEnv = vm->NewEnvironment();
  view.scriptEnv.Set("self", static_cast<UILuaBehaviour*>(this));
  LuaHelper::doLua(view.scriptEnv, bytes, nullptr, view.chunkName);
  if (!LuaViewBinder::MakeView(view, viewName)) return {};
  plat::SceneObject* obj = sceneObject();
  LuaViewBinder::SetKey(view, "gameObject", obj);
  LuaViewBinder::SetKey(view, "transform", obj);
  LuaViewBinder::SetKey(view, "behavior", static_cast<UILuaBehaviour*>(this));
  luaStart = LuaViewBinder::Member(view, "start");
  luaOnEnable = LuaViewBinder::Member(view, "onenable");
  luaOnDisable = LuaViewBinder::Member(view, "ondisable");
  luaOnDestroy = LuaViewBinder::Member(view, "ondestroy");
  Handle awake = LuaViewBinder::Member(view, "awake");
  // Taken before any script callback runs, so the returned handle does not depend on what awake or
  // onenable do to the view.
  Handle made = view.viewTable;
  CallKept(awake, "awake");
  // An activation before this point found luaOnEnable empty and called nothing, so the first
  // onenable has to be run here.
  CallKept(luaOnEnable, "onenable");
  return made;
}

void UILuaBehaviour::CallKept(const Handle& fn, const char* name) {
  // A view may leave out any of these functions; a missing one is skipped without an error.
  if (fn.IsFunction()) LuaViewBinder::CallFunction(view, fn, name);
}

void UILuaBehaviour::FirstFrame() { CallKept(luaStart, "start"); }
void UILuaBehaviour::OnEnable() { CallKept(luaOnEnable, "onenable"); }
void UILuaBehaviour::OnDisable() { CallKept(luaOnDisable, "ondisable"); }
void UILuaBehaviour::OnDestroy() { CallKept(luaOnDestroy, "ondestroy"); }

void UILuaBehaviour::Dispose() {
  // The script's functions must run before the handles are cleared and the view released. Clearing
  // them makes a second Dispose or a later OnDestroy call nothing.
  CallKept(luaOnDisable, "ondisable");
  CallKept(luaOnDestroy, "ondestroy");
  luaStart = {};
  luaOnEnable = {};
  luaOnDisable = {};
  luaOnDestroy = {};
  view.Release();
}

std::shared_ptr<ScriptView> AttachLuaBehaviour(plat::SceneObject* obj, const std::string& viewName) {
  if (!obj) return nullptr;
  auto* behaviour = obj->AddComponent<UILuaBehaviour>();
  // Registered before Init, so the host can dispose the behaviour even if making the view fails.
  LuaHelper::AddBehaviour(std::make_shared<BehaviourEntry>(behaviour));
  behaviour->Init(viewName, LuaHelper::GetLuaScript(LuaViewNames::Free(viewName)));
  // On failure the caller gets null, but the component stays on the object and in the host's list.
  if (!behaviour->view.HasView()) return nullptr;
  return std::make_shared<BorrowedView>(behaviour->view);
}

}  // namespace Client::Library
