#include "hub/PlayerWindowTypes.h"

#include "hub/NimblyAccountWindows.h"
#include "hub/NimblyPlayerDetailWindow.h"
#include "hub/NimblyPlayerInfoWindow.h"
#include "hub/NimblyPlayerLevelUpBehaviour.h"
#include "platform/engine/TypeRegistry.h"

namespace hub {
void RegisterPlayerWindowTypes() {
  plat::TypeRegistry::Instance().Register<mainplayerinfoNimblyUIManager>("mainplayerinfoNimblyUIManager");
  NimblyPlayerLevelUpBehaviour::RegisterTypes();
  RegisterAccountWindowTypes();
  RegisterPlayerDetailTypes();
}
}  // namespace hub
