#include "game/FriendsWiring.h"

#include "social/friends/addfriendNimblyUIManager.h"
#include "social/friends/applyfriendNimblyUIManager.h"
#include "social/friends/friendNimblyUIManager.h"

namespace game {

void WireFriends() {
  friendNimblyUIManager::RegisterWindowType();
  applyfriendNimblyUIManager::RegisterWindowType();
  addfriendNimblyUIManager::RegisterWindowType();
}

}  // namespace game
