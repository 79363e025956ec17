/*
 * Ties a list item to the script view loaded under its object's name and passes set-up, first
 * frame, clicks and destruction on as named steps. They all go through ViewStep, which does
 * nothing when the view lacks the step.
 */
#include "ui/UIItem.h"

#include "platform/engine/SceneObject.h"
#include "ui/UI3DFX.h"
#include "ui/UI3DFxContainer.h"

void UIItem::SetUp() {
  plat::SceneObject* obj = sceneObject();
  // Taken before the host check, so the effects play even without a script.
  if (auto* effects = obj->GetComponent<UI3DFxContainer>()) fxs = effects->ui3dFx;
  auto& host = UiScriptViews::Current().host;
  if (!host) return;
  viewTable = host->LoadView(obj->name(), obj->name());
  hasLuaScript = viewTable != nullptr;
  if (!viewTable) return;
  viewTable->SetFields(obj, nullptr);
  ViewStep("InitOther");
}

void UIItem::FirstFrame() {
  for (const auto& fx : fxs)
    if (UI3DFX* f = fx.get(); f && !f->IsPlaying()) f->Play(nullptr);
  ViewStep("Start");
}

void UIItem::OnDestroy() {
  ViewStep("OnDestroy");
  // Detached before Dispose, so a step raised meanwhile finds no view.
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
