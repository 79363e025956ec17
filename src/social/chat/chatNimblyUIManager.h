#pragma once
// The polled chat window "ui_win_chat" (group "UI_CHAT_MAIN"), opened by the main window on top of
// itself while the main sync's chat type is not 0. It polls the game server instead of using the
// chat bus: every 20 seconds "syncChatInfo" for the page shown (1 general, 2 legion; page 3 lists
// the blocked players and pauses polling), or "SysSingleChat" for a private conversation with one
// player. Lines are sent with a small trumpet ("doChat", "DoSingleChat"); a tap on another player's
// line opens the action popup (add friend, details, block, battle).
//
// Opening: [the opener's player refresh action, the preset text or null] for the paged chat;
// [the other player's id, name] (both texts) for a private conversation.
//
// A failed poll ends the poll under way (the request queue still reports the error), so the next
// one runs 20 seconds later.
//
// The window's WidgetLists: inputs 0 the text input; labels 0 title; objects 0 general feed, 1 the
// popup's shade, 2 the popup, 3 its add-friend button, 4 legion feed, 5 its block button, 6 the block
// list, 7 the channel selector; pageTables 0. Named buttons reach their handlers by name.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "records/ChatMail.h"
#include "records/SessionCore.h"
#include "records/WelfareRequests.h"
#include "social/chat/NimblyChatBlockPlayerList.h"
#include "social/chat/PlayerDetails.h"
#include "ui/NimblyChatTypes.h"
#include "ui/UIManager.h"

class OnClickWrapper;
class UIPageTable;
struct NimblyPackageItemInfo;
namespace plat::ui {
class Grid;
class InputField;
class ScrollView;
}  // namespace plat::ui

// One line of the polled chat (row "ui_win_chat_detail_left"): "【<channel>】" and "sender:text",
// cyan for the player's own lines, else in the channel's colour. A tap calls the sender action.
class NimblyChatRowProp : public plat::Component {
 public:
  using HeadAction = std::function<void(const std::shared_ptr<NimblyChatDetail>&, plat::Vec3)>;

  plat::LiveRef<plat::ui::Label> content, sender;
  std::shared_ptr<NimblyChatDetail> chatDetail;
  HeadAction onHeadNimblyClick;
  plat::LiveRef<OnClickWrapper> onClickWrapper;
  static const plat::Color color_Native, color_Legion, color_Vip, color_World, color_Private, color_System, color_Mine;

  void SetUp() override;
  std::string NimblySenderId() const { return chatDetail ? chatDetail->senderId : std::string(); }
  void NimblyBindValue(const std::shared_ptr<NimblyChatDetail>& detail, bool isMySpeak, NimblyNewChatType type,
                       HeadAction onHeadClick);
  // The colour and the name key of a channel (white and empty outside the six).
  static plat::Color ColorOf(NimblyNewChatType type);
  static std::string NameKeyOf(NimblyNewChatType type);
};

class chatNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_chat";
  static constexpr const char* kGroup = "UI_CHAT_MAIN";
  static constexpr const char* kRowAsset = "ui_win_chat_detail_left";
  static constexpr const char* KEY_XIAOLABA = "item_xiaohao_xiaolaba";
  static constexpr const char* kPollTask = "syncChat";

  plat::LiveRef<plat::ui::InputField> input;
  plat::LiveRef<plat::ui::Grid> grid, legionGrid;
  plat::LiveRef<plat::ui::ScrollView> chatArea, legionChatArea;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::SceneObject> addBack, addWindow, addFriendBtn, selectchatObj, blockBtn;
  plat::LiveRef<UIPageTable> pageTable;
  plat::LiveRef<NimblyChatBlockPlayerList> blockPlayerList;

  float deltaT = 20;
  std::string time = "-1", legionChatTime = "-1";
  std::shared_ptr<NimblyPackageItemInfo> ITEM_XIAOLABA;
  std::function<void()> updatePlayer;
  std::string playerId, nickName;
  bool isSysChat = true;
  int32_t sysSingleChatTime = -1;
  std::shared_ptr<NimblyChatDetail> selectDetail;
  std::shared_ptr<NimblyPlayerBaseInfo> myInfo, oppInfo;
  social::PlayerDetailBook details;  // `players`: the summaries fetched by "FriendDetail"
  int32_t current = 1;
  std::vector<std::shared_ptr<NimblyNewBlockPlayer>> blockedPlayers;
  NimblyNewChatType currentChatType = NimblyNewChatType::NativeServer;
  bool isInSyncChat = false;
  plat::LiveRef<plat::SceneObject> viewObj;
  std::string presetText;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDoAfterEnable() override;
  void NimblydoHide() override;
  void NimblydoUnhide() override;
  std::string NimblygroupName() const override { return kGroup; }

  plat::ui::Grid* NimblycurrentGrid() const;
  plat::ui::ScrollView* NimblycurrentChatArea() const;
  std::string& NimblycurrentTime();

  void NimblyinitChat();
  void NimblyOnPageShow(int32_t index);
  void hidePages(int32_t index);
  void NimblydoSyncRequest();
  void NimblyaddChat(const std::vector<std::shared_ptr<NimblyChatDetail>>& list);
  void onHeadNimblyClick(const std::shared_ptr<NimblyChatDetail>& detail, plat::Vec3 position);
  void UnBlockPlayer(const std::shared_ptr<NimblyNewBlockPlayer>& player);
  void NimblyDoUpdate(const std::shared_ptr<NimblyChatInfo>& chatInfo);
  void DoBattle(const std::shared_ptr<NimblyPlayerBaseInfo>& my, const std::shared_ptr<NimblyPlayerBaseInfo>& opp);

  void OnSpeakNimblyClick(plat::SceneObject* sender);
  void OnCloseNimblyClick(plat::SceneObject* sender);
  void OnCloseBackNimblyClick(plat::SceneObject* sender);
  void OnAddFriendNimblyClick(plat::SceneObject* sender);
  void OnDetailNimblyClick(plat::SceneObject* sender);
  void OnBlockNimblyClick(plat::SceneObject* sender);
  void OnBattleNimblyClick(plat::SceneObject* sender);
  void OnChangeLogoNimblyClick(plat::SceneObject* sender);
  void OnSelectChatNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;

 private:
  void OnSpeakReply(const std::shared_ptr<NimblyChatInfo>& info);
  void ShowPopup(bool on);
  plat::Routine Poll();
};
