#include "ui/UIItem.h"

#include "platform/engine/SceneObject.h"

void UIItem::SetUp() {
  plat::SceneObject* obj = sceneObject();
  auto& host = UiScriptViews::Current().host;
  if (!host) return;
  viewTable = host->LoadView(obj->name(), obj->name());
  hasLuaScript = viewTable != nullptr;
  if (viewTable) viewTable->SetFields(obj, nullptr);
}

void UIItem::OnDestroy() {
  ViewStep("OnDestroy");
  if (auto view = std::move(viewTable)) {
    viewTable = nullptr;
    view->Dispose();
  }
}

void UIItem::BtnClick(const std::string& BtnName) { ViewStep("OnClick_" + BtnName); }

bool UIItem::ViewStep(const std::string& name, plat::SceneObject* sender) {
  if (!hasLuaScript || !viewTable || !viewTable->HasStep(name)) return false;
  auto view = viewTable;  // kept alive through the call
  ScriptCall call;
  call.sender = sender;
  view->CallStep(name, call);
  return true;
}
