#pragma once
// The in-game chat on the object "chatwindow": a small bar over the main window that opens into the
// full window with its channel tabs, the feed, the channel chooser and the text input. It is no
// stacked window: it lies over "ui_win_main" or "ui_win_huodong" when it is shown there, and the
// window framework hides it (SysDelegate::HideChatWindow) whenever a window replaces the current
// one. It shows what the chat bus client (ChatManager) stores and receives, and sends the player's
// messages: the paid channels (zone, world, VIP) first through "DoNewChat", which takes a trumpet
// and may refuse or silence the player, then over the bus; legion and private messages go to the
// bus at once. A tap on another player's message opens the action panel (add friend, details,
// block, battle, private chat).
//
// Channels are ChatGroup values. The send channel (_currentChatType) is 1 to 7; the shown tab
// (_curMsgType) is 1, 2, 3, 4 or 7, or 8 for "all".
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "records/Chat.h"
#include "records/ChatMail.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "records/WelfareRequests.h"
#include "social/chat/NimblyChatMessageList.h"

class OnClickWrapper;
class UIPageTable;
namespace plat::ui {
class InputField;
class Panel;
class Sprite;
}  // namespace plat::ui
namespace Client::Library {
class ChatManager;
}

class NimblyChatWindow : public SingletonBehaviour<NimblyChatWindow> {
 public:
  static constexpr const char* kClassName = "NimblyChatWindow";
  static constexpr const char* KEY_XIAOLABA = "item_xiaohao_xiaolaba";  // zone
  static constexpr const char* KEY_DALABA = "item_xiaohao_dalaba";      // world
  static constexpr const char* KEY_JINLABA = "item_xiaohao_jinlaba";    // VIP
  static constexpr int32_t kAllTab = 8;
  static constexpr size_t kMaxShown = 100;
  static constexpr float kSendInterval = 3.0f;  // real seconds between two sends
  static constexpr int32_t kInputLimit = 24;
  static constexpr const char* kHideTask = "hideChat";

  // The groups each tab shows (tab 8 shows every group).
  static const std::map<int32_t, std::vector<int32_t>> filterDic;
  // The windows the chat may be shown over.
  static const std::vector<std::string> windows;

  // ---- state ----
  ChatRecordPtr ClickStrangerMsg;  // the record whose sender the action panel acts on
  ChatRecordPtr curPrivatePlayer;  // names the private-chat partner (its sender)
  std::string chatContent;         // preset text for the input, put in at the next show
  bool IsSendingMsg = false;
  bool ClickFloatBtn = false;  // the side-panel button was just used (the main window reads it)
  std::vector<ChatRecordPtr> _currentChatMsgList;  // the feed shown
  plat::LiveRef<NimblyChatMessageList> _chatMessageList;
  plat::LiveRef<NimblyChatMessageList> _smallchatMessageList;
  bool _hadJoinLegion = false;
  std::shared_ptr<NimblyPlayerBaseInfo> _myBaseInfo;
  int32_t _limitVipLevel = -1;
  bool EnableChatBattle = false;
  bool isMain = false;  // the full window rather than the small bar
  float lastClickTime = -1000;  // real time of the last send that passed the rate check
  bool ShowHint = false;
  std::map<std::string, std::shared_ptr<NimblyPlayerBaseInfo>> players;  // fetched by "FriendDetail"
  std::vector<std::shared_ptr<NimblyNewBlockPlayer>> blockedPlayers;
  plat::LiveRef<Client::Library::ChatManager> chatManager;
  std::shared_ptr<NimblyCallOutGiftResp> callOutGiftResp;
  std::vector<std::shared_ptr<NimblyFriendRecord>> friendList;
  plat::LiveRef<plat::SceneObject> viewObj;  // the reward view last shown over the window
  // Told the window's name each time the chat is shown over it (the main job prints it).
  std::function<void(const std::string& window)> shownNotice;

  // ---- widgets ----
  plat::LiveRef<plat::SceneObject> mainChatWindow, smallChatWindow, _mainHint, _noPrivateChatBtnWindow,
      _currentSendMessageTypeBtn, _legionTab, _smallHint, _privateChatBtn, _nativeServerBtn, _worldBtn, _vipBtn,
      _legionBtn, _interactionWindow, _shadePanel, _noPrivateWindowlegionBtn, _containPrivateWindowlegionBtn,
      _addFriendForbidSprite, _detailForbidSprite, _battleForbidSprite, _PrivateForbidSprite;
  plat::LiveRef<plat::ui::InputField> _input;
  std::vector<plat::LiveRef<OnClickWrapper>> clicks;  // click wrappers 0-25
  std::vector<plat::LiveRef<plat::ui::Panel>> panels;
  plat::LiveRef<plat::ui::Panel> rightWindow;
  plat::LiveRef<plat::ui::Sprite> sprite_bg;
  plat::LiveRef<UIPageTable> pageTable;

  // ---- operations ----
  // Sends "chatInitInfo" (nothing while the host's own payment is in force).
  void NimblyInitChatInfo();
  // The "chatInitInfo" reply.
  void NimblyOnChatInitInfo(const NimblyChatInitInfo& info);
  // The call-out gift's go: the channel, the text for the input and the full window for the next show.
  void NimblyCall(int32_t chatType, const std::string& content);
  // One frame later, hides the full window and the small bar (the object stays active).
  void NimblyHide();
  void NimblyShowChatWindow(bool enableChatBattle, bool isShowAllIterface);
  void Init();
  int32_t NimblyCurrentChatType() const { return _currentChatType; }
  void NimblyCurrentChatType(int32_t type);
  int32_t NimblyCurMsgType() const { return _curMsgType; }
  void NimblyOnSendMsgResp(const ChatRecordPtr& chatRecord);
  // Shows the chat over the current window when that is one of `windows`.
  void NimblyInitMyBaseInfo();
  // The tab page shown.
  void OnPageChanged(int32_t index);
  // Rebuilds the feed (null) or appends a record to it.
  void NimblyUpdateChatContent(const ChatRecordPtr& record);
  // A record ChatManager received live.
  void NimblyOnReceivedMessageClick(const ChatRecordPtr& record);
  // The store's records without the blocked players' and, outside a legion, the legion records.
  std::vector<ChatRecordPtr> BlockedPlayersMassageOut() const;

  // ---- buttons ----
  void OnOpenChatNimblyClick();
  void OnCloseNimblyClick();
  void OnFloatBtnNimblyClick();
  void OnShadeNimblyClick();
  void OnCurrentSendMessageTypeBtnNimblyClick();
  void NimblyOnSendBtnNimblyClick();
  void NimblySendMsg(const std::string& text);
  bool NimblyCheckClickTime();

  // ---- the action panel ----
  void NimblyOnPrivatChatItemNimblyClick(const ChatRecordPtr& chatRecord);
  void NimblyShowInteractionWindow(bool isTrue);
  void NimblyOnAddFriendBtnNimblyClick();
  void NimblyOnDetailBtnNimblyClick();
  void NimblyOnBlockBtnNimblyClick();
  void NimblyOnBattleBtnNimblyClick();
  void NimblyOnInteractionPrivateBtnNimblyClick();
  void NimblyDoBattle(const std::shared_ptr<NimblyPlayerBaseInfo>& myInfo,
                      const std::shared_ptr<NimblyPlayerBaseInfo>& oppInfo);

  bool FullShown() const;
  bool SmallShown() const;

 protected:
  void AfterAwake() override;

 private:
  void NimblyInitChatStartUI();
  void BindClick(size_t index, void (NimblyChatWindow::*handler)());
  void UpdateSendTypeDisplay();
  void UpdateMarkers();
  void SetInputLabel(const std::string& text);
  std::string InputDefault() const;
  void Toast(const std::string& text) const;
  void NimblySendChatRequestServer(const std::string& msg, std::function<void()> doFinish);
  void NimblyUpdateTrumpet(const NimblyChatInfo& info);
  void NimblyCheckCallOutGift(const NimblyChatInfo& info);
  bool VipCheck();
  bool HasTrumpet(const char* item, const char* buyKey);
  void ShowBuyAlert(const std::string& text);
  bool IsBlocked(const std::string& playerId) const;
  bool SameZone(const ChatRecord& r) const;
  bool IsFriend(const std::string& playerId) const;
  // The sender's summary from `players`, else fetched with "FriendDetail" and kept.
  void WithSummary(const std::string& playerId, std::function<void(const std::shared_ptr<NimblyPlayerBaseInfo>&)> then);
  void BindFeed(NimblyChatMessageList* list);
  plat::Routine HideNextFrame();
  plat::Routine LeaveMainNextFrame();
  plat::Routine ClearFloatNextFrame();

  int32_t _currentChatType = 1;
  int32_t _curMsgType = kAllTab;
};
