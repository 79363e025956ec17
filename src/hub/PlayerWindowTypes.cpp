/*
 * Registers the player window classes by name, leaving the level-up and player detail types to
 * their own functions.
 */
#include "hub/PlayerWindowTypes.h"

#include "hub/MainChangePasswordNimblyUIManager.h"
#include "hub/NimblyPlayerLevelUpBehaviour.h"
#include "hub/giftcodeNimblyUIManager.h"
#include "hub/mainplayerinfoNimblyUIManager.h"
#include "hub/playerdetailNimblyUIManager.h"
#include "hub/updatebugNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"

namespace hub {
void RegisterPlayerWindowTypes() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<mainplayerinfoNimblyUIManager>("mainplayerinfoNimblyUIManager");
  NimblyPlayerLevelUpBehaviour::RegisterTypes();
  // The registered name starts with a small "m", unlike the class, as in the window name
  // "ui_win_mainChangePassword"; keep that spelling.
  types.Register<MainChangePasswordNimblyUIManager>("mainChangePasswordNimblyUIManager");
  types.Register<updatebugNimblyUIManager>("updatebugNimblyUIManager");
  types.Register<giftcodeNimblyUIManager>("giftcodeNimblyUIManager");
  RegisterPlayerDetailTypes();
}
}  // namespace hub
