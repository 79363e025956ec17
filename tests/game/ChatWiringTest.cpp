// The chat bus client as start-up wires it: the real ChatManager (with its bus client) on
// "chatManager", emptied by the logout reset with its connection kept, and told the new nickname
// by the rename, and told the legion windows' legion changes.
#include "InitSceneFixture.h"
#include "core/LegionDelegate.h"
#include "hub/mainplayerinfoNimblyUIManager.h"
#include "net/VertxBehaviour.h"
#include "social/chat/ChatManager.h"

namespace {

using Client::Library::ChatManager;

TEST_F(InitSceneTest, TheChatManagerIsTheRealOneEmptiedByTheLogoutAndToldTheNewNicknameAndLegion) {
  StartGame();
  ASSERT_TRUE(Stage1Ready());
  ASSERT_EQ(Roots("chatManager").size(), 1u);
  ChatManager* chat = ChatManager::instance();
  ASSERT_NE(chat, nullptr);
  EXPECT_EQ(chat->sceneObject(), Roots("chatManager")[0]);
  EXPECT_EQ(chat->eventBus.get(), chat->GetComponent<VertxBehaviour>());
  EXPECT_FALSE(InitScene::FindByClassName(chat->sceneObject(), "ChatManager") == nullptr);

  PlayerInfoSeams::Current().updateChatNickName("Renamed");
  EXPECT_EQ(chat->nickName, "Renamed");
  // the legion windows' legion change reaches the chat's legion channel
  LegionDelegate::resetLegion(std::string("7"));
  EXPECT_EQ(chat->legionId, "7");
  LegionDelegate::resetLegion(std::nullopt);
  EXPECT_EQ(chat->legionId, std::nullopt);

  ASSERT_TRUE(Stage2Ready());
  auto record = std::make_shared<ChatRecord>();
  record->chatType = ChatGroup::ChatGroup_Zone;
  chat->addChatItem(record);
  chat->uid = "uid7";
  chat->isFirst = false;
  chat->_onFinished = [] {};
  SysDelegate::clearStatus();
  Step();
  // the object and its uid outlive the logout; the store and the callbacks do not
  ASSERT_EQ(ChatManager::instance(), chat);
  EXPECT_TRUE(chat->chatItems.empty());
  EXPECT_TRUE(chat->isFirst);
  EXPECT_FALSE(chat->_onFinished);
  EXPECT_EQ(chat->uid, "uid7");
  EXPECT_FALSE(log->Contains("ChatManager::clear"));
}

}  // namespace
