/*
 * Finds the screen among the current engine's services, afresh on each call.
 */
#include "platform/engine/Screen.h"

#include "platform/engine/Engine.h"

namespace plat {

Screen& Screen::Current() { return Engine::Current().Service<Screen>(); }

}  // namespace plat
