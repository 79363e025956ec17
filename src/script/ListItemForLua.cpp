/*
 * Ties one list row to its own Lua view and to the actions a script gives it. SetUp loads and
 * binds the script, each binding passes the row's value to it, and OnDestroy notifies it before
 * releasing the view. SetActions and RunAction work apart from the view, on the row's own list of
 * closures.
 */
#include "script/ListItemForLua.h"

#include "platform/engine/SceneObject.h"
#include "script/LuaHelper.h"
#include "ui/OnClickContainer.h"
#include "ui/WidgetContainers.h"

namespace Client::Library {

using plat::lua::Handle;

namespace {

plat::Value Boxed(const Handle& h) {
  return plat::Value(std::shared_ptr<plat::Boxed>(std::make_shared<plat::lua::HandleValue>(h)));
}

}  // namespace

void ListItemForLua::SetUp() {
  plat::SceneObject* obj = sceneObject();
  const std::string script = LuaViewNames::Item(obj->name());
  plat::Bytes bytes;
  bool found = false;
  LuaHelper::loadFile(script, [&](bool ok, const plat::Bytes& b) {
    found = ok;
    if (ok) bytes = b;
  });
  if (found) {
    view = LuaViewBinder::Bind(bytes, script, script + ".lua");
    if (view.HasView()) {
      LuaViewBinder::SetKey(view, "gameObject", obj);
      LuaViewBinder::SetKey(view, "transform", obj);
      LuaViewBinder::SetKey(view, "behavior", static_cast<ListItemForLua*>(this));
      LuaViewBinder::Call(view, "InitOther");
    }
  }
  // Click wrappers are taken whether or not a script was found: the first serves the detail click,
  // the second the button.
  if (auto* c = obj->GetComponent<OnClickContainer>()) {
    if (!c->onClickWrappers.empty()) onDetailNimblyClick = c->onClickWrappers[0];
    if (c->onClickWrappers.size() > 1) onBtnNimblyClick = c->onClickWrappers[1];
  }
}

void ListItemForLua::OnDestroy() {
  LuaViewBinder::Call(view, "OnDestroy");
  view.Release();
}

void ListItemForLua::NimblyDoBindValue(const LuaListValue& v) {
  if (!view.HasView()) return;
  Handle fn = LuaViewBinder::Member(view, "SetItemData");
  if (fn.IsFunction()) LuaViewBinder::CallFunction(view, fn, "SetItemData", {Boxed(v)});
}

void ListItemForLua::SetActions(std::vector<Handle> actions) {
  actionHandles = std::move(actions);
  actionListForLua.clear();
  for (const Handle& h : actionHandles) {
    // Each closure keeps its own handle and a LiveRef to the row, so a closure that outlives the
    // row returns without calling the script.
    plat::LiveRef<ListItemForLua> self(this);
    actionListForLua.push_back([self, h] {
      if (!self) return;
      auto r = plat::lua::Callable<void()>(h)();
      if (!r.ok()) LuaViewBinder::LogError(self->view.chunkName + " actionListForLua", r.error());
    });
  }
}

bool ListItemForLua::RunAction(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= actionListForLua.size()) return false;
  auto action = actionListForLua[static_cast<size_t>(index)];  // the action may replace the list
  if (action) action();
  // True means the index existed; an action whose script failed also ends here, since its error is
  // only logged.
  return true;
}

}  // namespace Client::Library
