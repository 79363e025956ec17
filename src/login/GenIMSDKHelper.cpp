/*
 * Keeps chat histories in memory and turns texts plus sender details into message records.
 * Outgoing and loaded messages pass through TransMessage, which parses the details from JSON and
 * may refuse them; outgoing ones then get their details overwritten from the session before they
 * are stored. Channel messages go to the common history only, private ones also to a list per
 * partner. OnLogin has to come before sending for the stored identity to be filled, and Logout
 * empties the histories, friends and callbacks.
 */
#include "login/GenIMSDKHelper.h"

#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/AudioManager.h"
#include "core/Debuger.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/HostBridge.h"
#include "records/ChatMail.h"
#include "records/SessionCore.h"
#include "resources/ResourceManager.h"

namespace {

constexpr const char* kHostClass = "activity";

}  // namespace

// ---- GenIMSDKHelper ----

void GenIMSDKHelper::AfterAwake() {
  activity_ = plat::Host::Of(plat::Engine::Current()).FindClass(kHostClass);
  onReceiveFriendMsgActionList.clear();
  FriendsList.clear();
  _chatHistoryMessage.clear();
  _friendsChatMessage.clear();
}

void GenIMSDKHelper::OnLogin(const std::string& server, const std::string& user, const std::string& playerId,
                             const std::string& nick, const std::string& head, int32_t vip, const std::string& army,
                             std::function<void()>) {
  serverId = server;
  userId = user;
  myPlayerId = playerId;
  nickName = nick;
  headTexture = head;
  vipLevel = vip;
  armyId = army;
  // Comes after the identity is stored. The list is requested only while `FriendsList` is empty,
  // so a second login without a Logout between keeps a list already loaded.
  InitFriendIdList();
}

void GenIMSDKHelper::InitFriendIdList() {
  if (!FriendsList.empty()) return;
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w) return;
  // The answer may arrive after this component is gone, so the callback holds it weakly.
  plat::LiveRef<GenIMSDKHelper> self(this);
  w->NimblyGetFriends([self](const NimblyHttpWrapper::FriendList& friends) {
    if (self) self->FriendsList = friends;
  });
}

void GenIMSDKHelper::Logout() {
  // Clears histories, receivers and friends, but leaves the identity fields as they are until the
  // next OnLogin overwrites them. Emptying `FriendsList` is what lets that login request the list
  // again.
  _chatHistoryMessage.clear();
  _friendsChatMessage.clear();
  IsGotChatWindowHistoryMsgs = false;
  OnReceiveChannelMsgAction = nullptr;
  OnSendMsgRespAction = nullptr;
  OnReceiveSystemMsgAction = nullptr;
  OnReceiveStrangersChatMessageAction = nullptr;
  OnGetFriendChatHistoryAction = nullptr;
  FriendsList.clear();
  onReceiveFriendMsgActionList.clear();
}

std::string GenIMSDKHelper::Channel() {
  // Looks the host class up again if AfterAwake did not get one, and keeps it once found.
  if (!activity_) activity_ = plat::Host::Of(plat::Engine::Current()).FindClass(kHostClass);
  if (!activity_) return std::string();
  plat::Value v = activity_->CallStatic("channel", {});
  return v.IsText() ? v.AsText() : std::string();
}

std::string GenIMSDKHelper::ChatChannel() const {
  ResourceManager* rm = ResourceManager::instance();
  if (!rm) return std::string();
  return rm->ConfigString("chatChannel").value_or(std::string());
}

// Compares whole texts, so "army_" gives 2 while "army_7" matches nothing and gives 5. With the
// default wildcards "0x002" gives 1, "0x003" gives 3 and "0x001" gives 4.
int32_t GenIMSDKHelper::GetChatTypeByWildcard(const std::string& wildcard) const {
  if (wildcard == armyWildcard) return 2;
  if (wildcard == worldWildcard) return 4;
  if (wildcard == nativeServerWildcard) return 1;
  if (wildcard == vipWildcard) return 3;
  Debuger::Log("the left wildcard = " + wildcard);
  return 5;
}

// Inverse of GetChatTypeByWildcard for 1 to 4 only. The 5 returned there for an unknown wildcard
// has no case here and ends in the log with an empty text.
std::string GenIMSDKHelper::GetWildcardByChatType(int32_t type) const {
  switch (type) {
    case 1: return nativeServerWildcard;
    case 2: return armyWildcard;
    case 3: return vipWildcard;
    case 4: return worldWildcard;
    default: break;
  }
  Debuger::Log("Wrong input!!!! type = " + std::to_string(type));
  return std::string();
}

std::string GenIMSDKHelper::ServerTimeText() {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  // Gives "0" when there is no session holder. The typed zero keeps both branches 64 bits wide.
  return std::to_string(w ? w->NimblyServerTime : int64_t{0});
}

// Uses the identity stored by OnLogin, not the session's player record; FillFromSession later lays
// the session's values over it.
std::string GenIMSDKHelper::RegenAttachMessage() const {
  AttachInfo info;
  info.playerId = myPlayerId;
  info.nickname = nickName;
  info.headTexture = headTexture;
  info.vipLevel = vipLevel;
  info.serverId = serverId;
  info.sendTime = ServerTimeText();
  return info.ToJson();
}

std::optional<IMMessage> GenIMSDKHelper::TransMessage(const std::string& msg, const std::string& attach,
                                                      const std::string& ext, int32_t type, uint32_t audioTime,
                                                      int32_t index, NimblyNewChatType chatType,
                                                      const std::string& targetNickname) const {
  IMMessage m;
  // A push message carries no sender details: `ext` is not read, so this branch cannot be refused,
  // and the time is taken from the session.
  if (type == IMMessageType::type_push) {
    m.info.sendTime = ServerTimeText();
    m.msg = msg;
  } else {
    std::string why;
    auto info = AttachInfo::FromJson(ext, &why);
    if (!info) {
      plat::EngineLog::Warning("GenIMSDKHelper: a message with refused details is dropped: " + why);
      return std::nullopt;
    }
    m.info = std::move(*info);
    // For a voice message the two texts swap roles: `msg` becomes the address in `url` and
    // `attach` the shown text. With msg "a" and attach "b" the record has url "a" and msg "b".
    if (type == IMMessageType::type_voiceDuration) {
      m.msg = attach;
      m.url = msg;
    } else {
      m.msg = msg;
    }
  }
  m.totalTime = audioTime;
  m.type = type;
  m.index = index;
  m.chatType = chatType;
  m.targetNickname = targetNickname;
  return m;
}

// Overwrites only what the session knows. Without a holder the details stay as they were; without
// a player record the player's fields stay, while server and time are still replaced.
void GenIMSDKHelper::FillFromSession(AttachInfo& info) const {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w) return;
  if (const auto& p = w->playerInfo) {
    info.playerId = p->playerId;
    info.nickname = p->nickName;
    info.headTexture = p->headTexture;
    info.vipLevel = p->VipLevel;
  }
  info.serverId = w->NimblyserverDbName;
  info.sendTime = std::to_string(w->NimblyServerTime);
}

void GenIMSDKHelper::SendChannelChatMsg(NimblyNewChatType chatType, int32_t sentType, const std::string& sendMsg) {
  // The current chat type and its wildcard are updated together and before the message is built,
  // so they change even if the message is then refused.
  _currentChatType = chatType;
  _currentWildcard = GetWildcardByChatType(static_cast<int32_t>(chatType));
  Debuger::Log("SendChannelChatMsg!!");
  auto message = TransMessage(sendMsg, "", RegenAttachMessage(), sentType, 0, 0, chatType, "");
  if (!message) return;
  // Must precede the push and the callback, since both take the message as it is at that moment.
  FillFromSession(message->info);
  _chatHistoryMessage.push_back(*message);
  if (OnSendMsgRespAction) OnSendMsgRespAction(*message);
}

void GenIMSDKHelper::SendPrivateChatMsg(const std::string& playerId, int32_t type, const std::string& msg,
                                        const std::string& targetNickname, const std::string&) {
  // An empty text equals none of the default wildcards, so the chat type is set through the
  // fallback value 5.
  _currentChatType = static_cast<NimblyNewChatType>(GetChatTypeByWildcard(""));
  // Has to be set before AddFriendMsg, which files the player's own message under this id.
  _currentPrivatChatPlayerId = playerId;
  _currentPrivatChatNickname = targetNickname;
  auto message = TransMessage(msg, "", RegenAttachMessage(), type, 0, 0, NimblyNewChatType::PrivateChat, targetNickname);
  if (!message) return;
  // Puts the session's player id into the message first; AddFriendMsg compares against that same
  // id to recognise the player's own message.
  FillFromSession(message->info);
  AddFriendMsg(*message);
  if (OnSendMsgRespAction) OnSendMsgRespAction(*message);
}

void GenIMSDKHelper::AddFriendMsg(const IMMessage& msg) {
  // Private messages join the common history as well, where the limit per friend does not apply.
  _chatHistoryMessage.push_back(msg);
  // The player's own message goes under the partner it was sent to.
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  const std::string own = (w && w->playerInfo) ? w->playerInfo->playerId : myPlayerId;
  // If player 10 writes to 20, the sender is 10 and the key becomes 20; an answer from 20 has the
  // key 20 by itself. Both directions thus end in one list.
  const std::string key = msg.info.playerId == own ? _currentPrivatChatPlayerId : msg.info.playerId;
  auto it = _friendsChatMessage.find(key);
  if (it == _friendsChatMessage.end()) {
    _friendsChatMessage.emplace(key, std::vector<IMMessage>{msg});
    return;
  }
  // At 30 stored messages the oldest is removed first, so the new one becomes the thirtieth again
  // and the order stays oldest to newest.
  if (it->second.size() >= kFriendHistoryLimit) it->second.erase(it->second.begin());
  it->second.push_back(msg);
}

void GenIMSDKHelper::InitFriendChatHistoryMsg(const std::string& playerId, MsgAction onReceivedMsg) {
  if (_GettingFriendChatHistoryMsg) return;
  _GettingFriendChatHistoryMsg = true;
  _currentChatFriendId = playerId;
  _currentPrivatChatPlayerId = playerId;
  onReceiveFriendMsgActionList.emplace(playerId, std::move(onReceivedMsg));  // keeps a receiver already there
  // Released before the callback, so the callback may itself open another friend's history.
  _GettingFriendChatHistoryMsg = false;
  if (OnGetFriendChatHistoryAction) {
    // Called through a copy, because the callback may call ClearFriendInfo or RemoveFriend, which
    // reset the member while it would still be running.
    MsgListAction action = OnGetFriendChatHistoryAction;
    action(GetFriendHistoryMsgList(playerId));
  }
}

std::vector<IMMessage>& GenIMSDKHelper::GetFriendHistoryMsgList(const std::string& playerId) {
  // The reference points into the map: it stays valid while other friends are added, but not after
  // Logout clears the map.
  return _friendsChatMessage[playerId];
}

void GenIMSDKHelper::ClearFriendInfo() {
  OnGetFriendChatHistoryAction = nullptr;
  onReceiveFriendMsgActionList.clear();
}

// Removes the friend's receiver only; the stored messages remain. The shared history callback is
// dropped whichever friend is named.
void GenIMSDKHelper::RemoveFriend(const std::string& friendPlayerId) {
  OnGetFriendChatHistoryAction = nullptr;
  onReceiveFriendMsgActionList.erase(friendPlayerId);
}

void GenIMSDKHelper::GetChannelHistoryMsg(std::function<void()> onFinish) {
  NimblyHttpWrapper* w = NimblyHttpWrapper::instance();
  if (!w) {
    plat::EngineLog::Warning("GenIMSDKHelper: no session holder; the channel history is not loaded");
    return;
  }
  auto req = std::make_shared<NimblySysChatReq>();
  req->time = "";
  req->chatType = GetChatTypeByWildcard(nativeServerWildcard);
  plat::LiveRef<GenIMSDKHelper> self(this);
  w->NimblysyncChatInfo(
      std::move(req),
      [self, onFinish = std::move(onFinish)](std::shared_ptr<NimblyChatInfo> reply) {
        if (!self) return;
        std::vector<IMMessage> got;
        if (reply) {
          for (const auto& d : reply->detailList) {
            if (!d) continue;
            AttachInfo info;
            info.playerId = d->senderId;
            info.nickname = d->sender;
            info.headTexture = d->textureName;
            info.vipLevel = d->vip;
            info.sendTime = d->time;
            // The details go through JSON and back, so loaded entries meet the same checks as any
            // other message; a refused one is skipped and the rest are kept.
            auto m = self->TransMessage(d->context, "", info.ToJson(), IMMessageType::type_text, 0, 0,
                                        NimblyNewChatType::NativeServer, "");
            if (m) got.push_back(std::move(*m));
          }
        }
        // Added in one step after the loop and before onFinish, which therefore finds the loaded
        // entries in place. An empty reply adds nothing but still reaches onFinish.
        self->AddMsgToChatHistoryMsgList(got);
        if (onFinish) onFinish();
      },
      nullptr);
}

void GenIMSDKHelper::StopBgMusic() {
  if (AudioManager* audio = AudioManager::instance()) audio->HaltAll();
}

void GenIMSDKHelper::PlayBgMusic() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg(kBgMusic, true, 2.0f, 1.0f);
}
