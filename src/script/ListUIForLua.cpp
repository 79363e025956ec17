/*
 * Runs a list whose rows and click handlers belong to scripts. Binding gives each row object its
 * script component before the base list binds the value, and clicks come back through Forward to
 * whichever callback the script has set. Calls by position go through RowAt or walk a snapshot of
 * the row objects, because a script action can change the list while it runs.
 */
#include "script/ListUIForLua.h"

#include "platform/engine/SceneObject.h"
#include "script/LuaHelper.h"
#include "ui/OnClickContainer.h"

namespace Client::Library {

using plat::lua::Handle;

namespace {

plat::Value Boxed(const Handle& h) {
  return plat::Value(std::shared_ptr<plat::Boxed>(std::make_shared<plat::lua::HandleValue>(h)));
}

}  // namespace

// ---- rows ----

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
  // The function is looked up at each binding, and a view without it leaves the row undrawn by the
  // script.
  Handle fn = LuaViewBinder::Member(view, "SetItemData");
  if (fn.IsFunction()) LuaViewBinder::CallFunction(view, fn, "SetItemData", {Boxed(v)});
}

void ListItemForLua::SetActions(std::vector<Handle> actions) {
  actionHandles = std::move(actions);
  actionListForLua.clear();
  for (const Handle& h : actionHandles) {
    plat::LiveRef<ListItemForLua> self(this);
    actionListForLua.push_back([self, h] {
      if (!self) return;
      auto r = plat::lua::Callable<void()>(h)();
      if (!r.ok()) LuaViewBinder::LogError(self->view.chunkName + " actionListForLua", r.error());
    });
  }
}

// With two actions, indexes 0 and 1 run and return true, while -1 and 2 return false.
bool ListItemForLua::RunAction(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= actionListForLua.size()) return false;
  auto action = actionListForLua[static_cast<size_t>(index)];  // the action may replace the list
  if (action) action();
  return true;
}

// ---- the list ----

void ListUIForLua::SetUp() {
  NimblyCheckedListBase<LuaListValue>::SetUp();
  plat::LiveRef<ListUIForLua> self(this);
  // The handler reads detailClick at the moment of the click, so a script may set or replace the
  // callback after SetUp.
  OnDetailNimblyClick([self](const LuaListValue& v) {
    if (ListUIForLua* l = self.get()) l->Forward(l->detailClick, "detailClick", v);
  });
  OnBtnNimblyClick([self](const LuaListValue& v) {
    if (ListUIForLua* l = self.get()) l->Forward(l->btnClick, "btnClick", v);
  });
}

void ListUIForLua::OnDestroy() {
  // Once the handles are emptied, a late click finds no function in Forward and ends there.
  btnClick = {};
  detailClick = {};
  NimblyCheckedListBase<LuaListValue>::OnDestroy();
}

void ListUIForLua::Forward(const ScriptCallback& fn, const char* what, const LuaListValue& v) const {
  if (!fn.IsFunction()) return;
  auto r = plat::lua::Callable<void(Handle)>(fn)(v);
  if (!r.ok()) LuaViewBinder::LogError(std::string("ListUIForLua.") + what, r.error());
}

void ListUIForLua::InitUpdateList(const std::vector<LuaListValue>& datas, int32_t index) {
  // UpdateList takes over the vector it is given, so the copy leaves the caller's list intact.
  std::vector<LuaListValue> copy = datas;
  UpdateList(std::move(copy), index, false);
}

// While the VM is open each call makes a new table, so two empty rows do not compare equal under
// identity comparison.
LuaListValue ListUIForLua::CreateEmptyItem() { return LuaHelper::NewTable(); }

void ListUIForLua::NimblyBindValue(const LuaListValue& val, plat::SceneObject* obj) {
  // Row objects are reused, so the component is added only when absent; it must exist before the
  // base binds the value to the row.
  if (obj && !obj->GetComponent<ListItemForLua>()) obj->AddComponent<ListItemForLua>();
  NimblyCheckedListBase<LuaListValue>::NimblyBindValue(val, obj);
}

ListItemForLua* ListUIForLua::RowAt(int32_t index) const {
  // With three items, positions 0 to 2 are valid; -1 and 3 give null, which the callers treat as
  // nothing to do.
  if (index < 0 || static_cast<size_t>(index) >= items.size()) return nullptr;
  plat::SceneObject* o = items[static_cast<size_t>(index)];
  return o ? o->GetComponent<ListItemForLua>() : nullptr;
}

void ListUIForLua::SetChecked(int32_t index) {
  if (ListItemForLua* row = RowAt(index)) NimblyCheckedValue(row->NimblyValue());
}

void ListUIForLua::DoActionForItem(int32_t index, int32_t actionIndex) {
  if (ListItemForLua* row = RowAt(index)) row->RunAction(actionIndex);
}

void ListUIForLua::DoAction(int32_t index) {
  const std::vector<plat::SceneObject*> rows = items;  // an action may rebind the list
  for (plat::SceneObject* o : rows)
    if (auto* row = o ? o->GetComponent<ListItemForLua>() : nullptr) row->RunAction(index);
}

void ListUIForLua::DoActions(const std::vector<int32_t>& indexs) {
  const std::vector<plat::SceneObject*> rows = items;
  for (plat::SceneObject* o : rows) {
    auto* row = o ? o->GetComponent<ListItemForLua>() : nullptr;
    if (!row || row->actionListForLua.empty()) continue;
    // For indexs {2, 0} a row runs action 2 and then action 0 before the next row starts.
    // RunAction checks the bounds each time, so a list replaced by an earlier action is read in
    // its new state.
    for (int32_t i : indexs) row->RunAction(i);
  }
}

}  // namespace Client::Library
