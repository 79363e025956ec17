#pragma once
// The game's start-up wiring: the one place that points the callback slots of the lower layers
// (core, resources, net, ui) at their owners in the higher ones. The client and the tests call it
// once before start-up; each slot finds its live owner when it is called, so the wiring may come
// before the owners are made, and a call while the owner is absent does nothing. The slots aimed
// at the objects of the scene initialisation's stages are filled by those stages (InitScene), each
// slot in one place, once. It also gives
// every class name start-up adds by name a stand-in where no class is registered, and fills the
// boot chain's steps initScene, afterUpdate and clearStatus with InitScene's three operations
// (a caller that wants to observe them wraps what it finds there), and addService with the
// script host's components.
#include <string>

class NimblyHttpWrapper;
namespace plat {
class SceneObject;
}

namespace game {

void WireStartUp();

// The session holder's battle starts (levelStarter, luaLevelStarter) pointed at the battle
// director, which each finds when called (LevelBehaviour::instance(): null once the logout reset
// has destroyed it, and the start is then logged). WireStartUp calls it for every holder made.
void BindBattleStarts(NimblyHttpWrapper& holder);

// The start-game step InitManager::Steps::addService: the Lua host on "LuaHelper", the protocol
// definitions map on "ProtoManager" and the script data store on "AppData". Returns what was
// added, for the client's start-up lines ("" for a name it does not serve).
std::string AddService(const std::string& name, plat::SceneObject* obj);

}  // namespace game
