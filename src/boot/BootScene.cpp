/*
 * Builds the update window from its text layout, attaches its controller and then creates the boot
 * object, logging a layout failure without stopping.
 */
#include "boot/BootScene.h"

#include "boot/BootResources.h"
#include "boot/InitManager.h"
#include "boot/UpdateUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Layout.h"

plat::SceneObject* BootScene::Build(std::string* error) {
  plat::SceneObject* holder = nullptr;
  std::string why;
  if (auto text = BootResources::LoadText(kWindowTemplate, &why)) {
    if (auto tpl = plat::ui::LayoutTemplate::Parse(*text, kWindowTemplate, &why)) {
      auto built = tpl->Instantiate();
      if (built) holder = built.root;
      else why = built.error;
    }
  }
  if (holder && holder->childCount() > 0) {
    // InitManager::SetUp activates this same first child, so the controller has to sit on it
    // before the boot object is made.
    holder->GetChild(0)->AddComponent<UpdateUIManager>();
  } else {
    if (why.empty()) why = "the update window's layout has no window";
    plat::EngineLog::Error("the update window is missing: " + why);
    if (error) *error = why;
  }
  plat::SceneObject::Create("LogoUI");
  auto* boot = plat::SceneObject::Create(kBootObject);
  boot->AddComponent<InitManager>();
  return boot;
}
