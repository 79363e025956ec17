#include "game/HorsesWiring.h"

#include "game/InitScene.h"
#include "generals/HorsePanelState.h"
#include "generals/horses/HorseComponents.h"
#include "generals/equipment/packageNimblyUIManager.h"
#include "generals/horses/HorseNimblyUIManager.h"
#include "ui/UIController.h"

namespace game {

void WireHorses() {
  RegisterHorseComponents();
  RegisterHorsePanel();
  // The horse panel's bag link selects the bag window's horse page once it is the current window.
  HorsePanelLinks::Current().clickHorsePage = [] {
    UIController* c = UIController::instance();
    plat::SceneObject* o = c ? c->CurrentWindowObject() : nullptr;
    if (auto* bag = o ? o->GetComponent<packageNimblyUIManager>() : nullptr) bag->NimblyClickHorsePage();
  };
  InitSceneHooks::Current().accountResets.push_back([] { HorsePanelState::Reset(); });
}

}  // namespace game
