#include "game/ChatWiring.h"

#include <string>

#include "game/InitScene.h"
#include "hub/mainplayerinfoNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "social/chat/ChatManager.h"

namespace game {

void WireChat() {
  using Client::Library::ChatManager;
  plat::TypeRegistry::Instance().Register<ChatManager>(ChatManager::kClassName);
  // The connection, uid and headers outlive the logout.
  InitSceneHooks::Current().clearChat = [] {
    if (ChatManager* chat = ChatManager::instance()) chat->clear();
  };
  PlayerInfoSeams::Current().updateChatNickName = [](const std::string& name) {
    if (ChatManager* chat = ChatManager::instance()) chat->UpdateNickName(name);
  };
}

}  // namespace game
