#include "game/ChatWiring.h"

#include <optional>
#include <string>

#include "core/LegionDelegate.h"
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
  LegionDelegate::resetLegion = [](const std::optional<std::string>& id) {
    if (ChatManager* chat = ChatManager::instance()) chat->resetLegion(id);
  };
}

}  // namespace game
