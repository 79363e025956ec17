#pragma once
// The friend window "ui_win_friend" (group "friends"), opened by the main window in its own place.
// Page 1 lists the friends in the server's order ("CheckFriends", once per window object): claim
// the power a friend sent ("SingleGain", "GainAll"), send power ("SingleReward", "RewardAll"; the
// give-or-claim-all button prefers giving), delete the friends marked for deletion ("DeleteFriend";
// a mark stays until its record is removed, so an unanswered deletion goes again with the next),
// look at a friend's details, challenge a friend to a practice battle (the spar dialog, then the
// battle launcher with "FriendBattle"), and hold a private chat with one friend at a time over the
// chat bus. Page 2 lists the blocked players and unblocks them. Two buttons replace the window with
// the applications and the add-friend windows.
//
// The chat bus client's private-message slot points at this window from its first show; it is
// cleared when the close's return completes and when the window object is destroyed, and it holds
// only a liveness handle of the window, so a record arriving in between reaches nothing.
//
// The window's WidgetLists: labels 0 friend count, 1 blocked count, 2 delete button's label, 3
// give-or-claim-all label, 4 chat title; objects 0 friend list, 1 blocked list, 2 chat messages,
// 3 main panel, 4 chat panel, 5 friends tab's dot, 6 applications button's dot, 7 delete button,
// 8 give-or-claim-all button; clicks 0 the delete button (its handler is swapped); inputs 0 chat
// input; pageTables 0 the two pages. Named buttons reach their handlers by name.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "records/Chat.h"
#include "records/WelfareRequests.h"
#include "social/chat/NimblyChatBlockPlayerList.h"
#include "social/chat/NimblyChatMessageList.h"
#include "social/chat/PlayerDetails.h"
#include "social/friends/NimblyFriendList.h"
#include "ui/UIManager.h"

class OnClickWrapper;
class UIPageTable;
namespace Client::Library {
class ChatManager;
}

class friendNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_friend";
  static constexpr const char* kGroup = "friends";
  static constexpr int32_t kInputLimit = 24;
  static constexpr const char* kEnabledSprite = "ui_com_anniu12";
  static constexpr const char* kDisabledSprite = "ui_com_anniu8";
  static constexpr const char* kShowChatTask = "ShowChat";
  static constexpr const char* kSendingTask = "TimeSendingMsg";
  static constexpr float kSendingPause = 5.0f;

  // ---- state ----
  std::shared_ptr<std::vector<NimblyFriendRecordPtr>> friends;  // none before "CheckFriends"
  std::shared_ptr<std::vector<NimblyNewBlockPlayerPtr>> blockedPlayers;  // none before the blocked page
  bool hasApply = false;
  social::PlayerPtr myInfo;
  int32_t maxCount = 0;
  social::PlayerDetailBook details;  // `players`
  social::PlayerPtr oppInfo;
  std::string playerId;
  ChatRecordPtr ClickStrangerMsg;  // names the friend of the open chat
  std::vector<ChatRecordPtr> currentChatMsgList;
  bool IsSendingMsg = false;
  bool isFrequently = false;
  bool isShowChatWindow = false;
  size_t checkFriendsSent = 0;  // "CheckFriends" sent by this window object

  // ---- widgets ----
  plat::LiveRef<NimblyFriendList> friendList;
  plat::LiveRef<NimblyChatBlockPlayerList> blockList;
  plat::LiveRef<NimblyChatMessageList> chatList;
  plat::LiveRef<plat::ui::Label> friendCount, blockCount, deleteLabel, rewardOnceLabel, chatTitle;
  plat::LiveRef<plat::SceneObject> mainPanel, chatPanel, friendTabDot, applyDot, deleteBtn, rewardOnceBtn;
  plat::LiveRef<OnClickWrapper> deleteClick;
  plat::LiveRef<plat::ui::InputField> chatInput;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<Client::Library::ChatManager> chatManager;

  // ---- window steps ----
  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoEnable() override;
  void NimblydoUnhide() override;
  std::string NimblygroupName() const override { return kGroup; }
  void OnDestroy() override;

  // ---- predicates ----
  bool NimblyhasFriends() const;
  bool NimblycanReward() const;
  bool NimblycanGain() const;
  bool NimblyhasApplies() const;
  bool NimblyhasBlockFriends() const;

  // ---- pages and buttons ----
  void NimblyOnPageChanged(int32_t index, plat::SceneObject* target);
  void NimblycheckFriendBtn();

  // ---- row callbacks ----
  void NimblyOnReward(const NimblyFriendRecordPtr& record);
  void NimblyOnGain(const NimblyFriendRecordPtr& record);
  void NimblyFriendDetail(const std::string& id);
  void NimblyOnBattle(const NimblyFriendRecordPtr& record);
  void NimblyDoBattle(const social::PlayerPtr& my, const social::PlayerPtr& opp);
  void NimblyOnChat(const NimblyFriendRecordPtr& record);
  void OnDeleteFriendNimblyClick(const NimblyFriendRecordPtr& record);
  void NimblyUnBlockPlayer(const NimblyNewBlockPlayerPtr& player);

  // ---- buttons ----
  void OnDeleteNimblyClick(plat::SceneObject* sender);
  void OnCancelDeleteNimblyClick(plat::SceneObject* sender);
  void OnRewardOnceNimblyClick(plat::SceneObject* sender);
  void OnGainOnceNimblyClick(plat::SceneObject* sender);
  void OnApplyFriendNimblyClick(plat::SceneObject* sender);
  void OnAddFriendNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);
  void OnSendMessageNimblyClick(plat::SceneObject* sender);
  void OnChatCloseBtnNimblyClick(plat::SceneObject* sender);

  // ---- the private chat ----
  void NimblyUpdateChatContent(const ChatRecordPtr& record);
  void NimblyOnReceiveMessage(const ChatRecordPtr& record);
  void NimblyCloseChat();
  void NimblyOnReceivedHistroyList(const std::vector<ChatRecordPtr>& list);
  // The HTTP send that no control calls: "DoNewChat" on chat type 5, then a 5-second pause.
  void NimblySendChatRequestServer(const std::string& msg, std::function<void()> doFinish);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  void ShowFriends();
  void ShowBlocked();
  // The block list's reply becomes the held list (none: an empty one), bound and counted.
  void TakeBlocked(const std::shared_ptr<NimblyBlockPlayerResp>& resp);
  void RelabelBlocked();
  void RedrawRows();
  void ClearPrivateSlot();
  void GainAll();
  void SetPlayerInfo(const std::shared_ptr<NimblyPlayerInfo>& info);
  void BindDeleteHandler(bool inDelete);
  plat::Routine ShowChat();
  plat::Routine TimeSendingMsg();
};
