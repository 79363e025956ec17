/*
 * Puts a script view on a newly created object by one of two routes. An installed attach behaviour
 * takes over the binding entirely; otherwise a LuaViewBehaviour keeps the view that the host loads
 * and disposes it on destruction.
 */
#include "ui/LuaUIUtility.h"

#include "core/Debuger.h"
#include "core/Format.h"
#include "platform/engine/SceneObject.h"
#include "resources/ObjectCache.h"

void LuaViewBehaviour::OnDestroy() {
  // The member is emptied before Dispose runs, so code reached from there finds no view here.
  if (auto v = std::move(view)) {
    view = nullptr;
    v->Dispose();
  }
}

std::shared_ptr<ScriptView> LuaUIUtility::CreateView(const std::string& viewName, plat::SceneObject* parent) {
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* obj = cache ? cache->CreateObject(viewName, true) : nullptr;
  if (!obj) {
    Debuger::Log(StringFormat("无法创建视图{0}", {plat::Value(viewName)}), LogLevel::Error);
    return nullptr;
  }
  obj->SetParent(parent, false);
  if (auto& attach = UiScriptViews::Current().attachBehaviour) {
    std::shared_ptr<ScriptView> view = attach(obj, viewName);
    Debuger::Log(StringFormat("UIUtility.CreateView, {0}", {plat::Value(viewName)}), LogLevel::None);
    return view;
  }
  auto* behaviour = obj->AddComponent<LuaViewBehaviour>();
  behaviour->viewName = viewName;
  // Without a host, view stays null and the caller receives that null.
  if (auto& host = UiScriptViews::Current().host)
    behaviour->view = host->LoadView(StringFormat("Logic.{0}", {plat::Value(viewName)}), viewName);
  if (behaviour->view) behaviour->view->SetFields(obj, nullptr);
  Debuger::Log(StringFormat("UIUtility.CreateView, {0}", {plat::Value(viewName)}), LogLevel::None);
  return behaviour->view;
}
