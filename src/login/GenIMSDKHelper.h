#pragma once
// The bridge over an instant-messaging service: the channel and private chat histories as
// IMMessage records, outgoing messages with the sender's details attached as a JSON text
// (AttachInfo, declared with the other chat records in ui/NimblyChatTypes.h), and the native-server channel history loaded from the game server
// ("syncChatInfo"). The service itself (registration, delivery, voice) is not part of this client:
// its entry points do nothing, so a sent message only joins the local history and goes to the
// send callback. No game path creates the component; the client's chat works without it.
// Everything runs on the main thread.
//
// Attachment texts are outside input: a text that is not a JSON object, carries a key of the
// wrong kind ("vipLevel" not a 32-bit integer, a text field not a text) or an oversized field is
// refused; the message built from it is dropped and the refusal logged.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "ui/NimblyChatTypes.h"

namespace plat {
class HostClass;
}
struct NimblyFriendRecord;

enum class IMWindowType : int32_t { Chat = 0, Friend = 1 };

class GenIMSDKHelper : public SingletonBehaviour<GenIMSDKHelper> {
 public:
  using MsgAction = std::function<void(const IMMessage&)>;
  using MsgListAction = std::function<void(const std::vector<IMMessage>&)>;
  // The most messages kept per friend; the common history has no limit.
  static constexpr size_t kFriendHistoryLimit = 30;
  static constexpr const char* kBgMusic = "music_main";

  // ---- fields ----
  MsgAction OnReceiveChannelMsgAction, OnSendMsgRespAction, OnReceiveSystemMsgAction,
      OnReceiveStrangersChatMessageAction;
  MsgListAction OnGetFriendChatHistoryAction;
  bool IsGotChatWindowHistoryMsgs = false;
  std::vector<std::shared_ptr<NimblyFriendRecord>> FriendsList;
  std::string worldWildcard = "0x001";
  std::string nativeServerWildcard = "0x002";
  std::string vipWildcard = "0x003";
  std::string armyWildcard = "army_";
  std::map<std::string, MsgAction> onReceiveFriendMsgActionList;
  std::string serverId, userId, myPlayerId, nickName, headTexture;
  int32_t vipLevel = 0;
  std::string armyId;

  // ---- login and identity ----
  // Stores the identity, then loads the friend list; onFinished is not called.
  void OnLogin(const std::string& serverId, const std::string& userId, const std::string& playerId,
               const std::string& nickName, const std::string& headTexture, int32_t vipLevel,
               const std::string& armyId, std::function<void()> onFinished);
  // Asks the session holder for the friend list when none is known yet.
  void InitFriendIdList();
  // Empties every history and forgets the callbacks, the friends and their receivers.
  void Logout();
  // The host's "channel" answer (empty without one).
  std::string Channel();
  // The configuration's "chatChannel" (empty without one).
  std::string ChatChannel() const;
  void HeadTexture(const std::string& v) { headTexture = v; }
  void VIPLevel(int32_t v) { vipLevel = v; }
  void SetCurrentIMWindowType(IMWindowType type) { _currentIMWindowType = type; }
  IMWindowType CurrentIMWindowType() const { return _currentIMWindowType; }
  NimblyNewChatType CurrentChatType() const { return _currentChatType; }
  const std::string& CurrentWildcard() const { return _currentWildcard; }
  const std::string& CurrentPrivateChatPlayerId() const { return _currentPrivatChatPlayerId; }
  const std::string& CurrentPrivateChatNickname() const { return _currentPrivatChatNickname; }

  // ---- channels ----
  int32_t GetChatTypeByWildcard(const std::string& wildcard) const;
  std::string GetWildcardByChatType(int32_t type) const;

  // ---- messages ----
  // Loads the native-server channel history ("syncChatInfo", chat type 1) into the common
  // history, then calls onFinish. Entries whose details are refused are dropped.
  void GetChannelHistoryMsg(std::function<void()> onFinish);
  void SendChannelChatMsg(NimblyNewChatType chatType, int32_t sentType, const std::string& sendMsg);
  void SendPrivateChatMsg(const std::string& playerId, int32_t type, const std::string& msg,
                          const std::string& targetNickname, const std::string& targetServerId);
  // The JSON of the player's own details with the current server time.
  std::string RegenAttachMessage() const;
  // Builds a message; nullopt (logged) when ext is read and refused.
  std::optional<IMMessage> TransMessage(const std::string& msg, const std::string& attach, const std::string& ext,
                                        int32_t type, uint32_t audioTime, int32_t index, NimblyNewChatType chatType,
                                        const std::string& targetNickname) const;
  void AddMsgToChatHistoryMsgList(const IMMessage& msg) { _chatHistoryMessage.push_back(msg); }
  void AddMsgToChatHistoryMsgList(const std::vector<IMMessage>& msgs) {
    _chatHistoryMessage.insert(_chatHistoryMessage.end(), msgs.begin(), msgs.end());
  }
  const std::vector<IMMessage>& GetChatHistoryMsgList() const { return _chatHistoryMessage; }
  void AddFriendMsg(const IMMessage& msg);
  void InitFriendChatHistoryMsg(const std::string& playerId, MsgAction onReceivedMsg);
  // The friend's history; a missing one is created empty first.
  std::vector<IMMessage>& GetFriendHistoryMsgList(const std::string& playerId);
  void ClearFriendInfo();
  void RemoveFriend(const std::string& friendPlayerId);
  void JoinOrCreateArmy(const std::string& id) { armyId = id; }

  // ---- sound ----
  void StopBgMusic();
  void PlayBgMusic();

  // ---- the messaging service's entry points: no service is registered, no voice is played ----
  void RegisterCallback() {}
  void DoInit() {}
  void QuitArmy(const std::string&) {}
  void TerminateVoice() {}
  void PlayVoice(const IMMessage&, std::function<void()> /*playEnd, never called*/) {}
  void StopPlayVoice() {}

 protected:
  void AfterAwake() override;

 private:
  // The session caches' player details, server database name and server time, written over the
  // attachment of an outgoing message.
  void FillFromSession(AttachInfo& info) const;
  static std::string ServerTimeText();

  std::vector<IMMessage> _chatHistoryMessage;
  std::map<std::string, std::vector<IMMessage>> _friendsChatMessage;
  bool _GettingFriendChatHistoryMsg = false;
  std::string _currentChatFriendId, _currentPrivatChatPlayerId, _currentPrivatChatNickname;
  IMWindowType _currentIMWindowType = IMWindowType::Chat;
  NimblyNewChatType _currentChatType = NimblyNewChatType::NativeServer;
  std::string _currentWildcard;
  std::shared_ptr<plat::HostClass> activity_;
};
