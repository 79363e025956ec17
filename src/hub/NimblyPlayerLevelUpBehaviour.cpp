/*
 * Turns level-up events into a popup over the current window. AfterAwake subscribes to the event
 * bus, levelup opens the popup through the controller's current window, and OnDestroy
 * unsubscribes. Without a bus or a current window it logs and opens nothing.
 */
#include "hub/NimblyPlayerLevelUpBehaviour.h"

#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "hub/playerlevelupNimblyUIManager.h"
#include "hub/playerlevelupunlockNimblyUIManager.h"
#include "hub/viplevelupNimblyUIManager.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "ui/UIController.h"

// ---- the behaviour ----

void NimblyPlayerLevelUpBehaviour::AfterAwake() {
  if (auto* bus = MsgCenter::instance()) {
    plat::LiveRef<NimblyPlayerLevelUpBehaviour> self(this);
    // Owner and name "levelup" identify this subscription. OnDestroy passes the same pair with a
    // null handler to remove it, so change both places together.
    bus->Subscribe(MsgDef::Notify_Player_LevelUp, MsgAction::Named(this, "levelup", [self](const plat::Value& obj) {
                     if (NimblyPlayerLevelUpBehaviour* b = self.get()) b->levelup(obj);
                   }));
  } else {
    plat::EngineLog::Error("the level-up behaviour found no event bus; level-ups open no popup");
  }
}

void NimblyPlayerLevelUpBehaviour::OnDestroy() {
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_Player_LevelUp, MsgAction::Named(this, "levelup", nullptr));
  SingletonBehaviour<NimblyPlayerLevelUpBehaviour>::OnDestroy();
}

void NimblyPlayerLevelUpBehaviour::levelup(const plat::Value&) {
  // Event payloads here never carry a scene object: the popup opens without a sender.
  UIController* c = UIController::instance();
  // The controller or its window can be missing, and both cases end in the warning below. An event
  // that arrives then is dropped, not kept for later.
  UIManager* current = c ? c->uiManager.get() : nullptr;
  if (!current) {
    plat::EngineLog::Warning("a level-up while no window is current; no popup");
    return;
  }
  current->NimblyShowWindow(nullptr, kPopup, std::nullopt, true, nullptr);
}

void NimblyPlayerLevelUpBehaviour::RegisterTypes() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<NimblyPlayerLevelUpBehaviour>("NimblyPlayerLevelUpBehaviour");
  types.Register<playerlevelupNimblyUIManager>("playerlevelupNimblyUIManager");
  types.Register<playerlevelupunlockNimblyUIManager>("playerlevelupunlockNimblyUIManager");
  types.Register<viplevelupNimblyUIManager>("viplevelupNimblyUIManager");
}
