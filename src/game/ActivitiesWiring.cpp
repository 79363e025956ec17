#include "game/ActivitiesWiring.h"

#include "game/InitScene.h"
#include "meta/activities/AccumulationPanels.h"
#include "meta/activities/jianianhuaNimblyUIManager.h"
#include "ui/JiaNianHuaUIBase.h"

namespace game {

void WireActivities() {
  // The hub and its rule window; the panels register their own show operations.
  jianianhuaNimblyUIManager::RegisterWindowType();
  RegisterTargetPanels();
  // The hub's class-wide data belong to the account.
  InitSceneHooks::Current().accountResets.push_back([] {
    jianianhuaNimblyUIManager::ResetState();
    AccumulationPanel::ResetStates();
    TaskActivityNimblyUIManager::ResetState();
    JiaNianHuaUIBase::ResetHub();
  });
}

}  // namespace game
