#include "game/FriendsWiring.h"

#include "social/chat/chatNimblyUIManager.h"
#include "social/friends/addfriendNimblyUIManager.h"
#include "social/friends/applyfriendNimblyUIManager.h"
#include "social/friends/friendNimblyUIManager.h"

namespace game {

void WireFriends() {
  friendNimblyUIManager::RegisterWindowType();
  applyfriendNimblyUIManager::RegisterWindowType();
  addfriendNimblyUIManager::RegisterWindowType();
  // the polled chat window, which the main window opens while the main sync's chat type is not 0
  chatNimblyUIManager::RegisterWindowType();
}

}  // namespace game
