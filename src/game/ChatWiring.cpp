/*
 * Connects the chat client and the chat window to the logout reset, the rename, the legion change
 * and the main window. Both classes are registered by name here, but no instance is made. Each
 * slot looks up the live instance when it is called, so the wiring can run before either exists,
 * and a call without one does nothing or answers false.
 */
#include "game/ChatWiring.h"

#include <optional>
#include <string>

#include "core/LegionDelegate.h"
#include "game/InitScene.h"
#include "hub/mainNimblyUIManager.h"
#include "hub/mainplayerinfoNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "social/chat/ChatManager.h"
#include "social/chat/NimblyChatWindow.h"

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
  // The optional is handed on untouched, so an absent id reaches the chat client as absent.
  LegionDelegate::resetLegion = [](const std::optional<std::string>& id) {
    if (ChatManager* chat = ChatManager::instance()) chat->resetLegion(id);
  };
  // The chat window on "chatwindow" (the second stage makes it) and the main window's reads of it.
  plat::TypeRegistry::Instance().Register<NimblyChatWindow>(NimblyChatWindow::kClassName);
  MainWindowSeams& main = MainWindowSeams::Current();
  main.initChatInfo = [] {
    if (NimblyChatWindow* w = NimblyChatWindow::instance()) w->NimblyInitChatInfo();
  };
  main.chatIsMain = [] {
    const NimblyChatWindow* w = NimblyChatWindow::instance();
    return w && w->isMain;
  };
  main.chatFloatClicked = [] {
    const NimblyChatWindow* w = NimblyChatWindow::instance();
    return w && w->ClickFloatBtn;
  };
}

}  // namespace game
