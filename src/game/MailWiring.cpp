#include "game/MailWiring.h"

#include "meta/mail/mailmainNimblyUIManager.h"

namespace game {

void WireMail() {
  // The list window, which the main window opens in its place, and the detail popup over it.
  mailmainNimblyUIManager::RegisterWindowTypes();
}

}  // namespace game
