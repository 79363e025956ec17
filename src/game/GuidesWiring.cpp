/*
 * Has the guide's window class register itself; no state is kept here.
 */
#include "game/GuidesWiring.h"

#include "meta/guides/huodongguideNimblyUIManager.h"

namespace game {

void WireGuides() { huodongguideNimblyUIManager::RegisterWindowType(); }

}  // namespace game
