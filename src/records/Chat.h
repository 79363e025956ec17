#pragma once
// The chat records: the live chat's channel numbers and the records of the chat bus (the login,
// the history, the five sends, one message and one stored message), the HTTP chat window's
// start-up record and private-chat requests, and the reply of a friend application; the friend
// windows' records (the friend list's claims, gifts and deletions, the applications and the
// add-friend proposals, search and applications).
//
// On the chat bus every body is a record's bytes written as standard Base64 text. ChatZoneReq puts
// contentType first; ChatAllReq and ChatVipReq put nickName first; ChatLegionReq and
// ChatPrivateReq have orders of their own: the tags below are the chat server's.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "records/WelfareRequests.h"

struct NimblyCallOutGiftResp;
struct NimblyFriendRecord;
struct NimblyNewBlockPlayer;
struct NimblyPlayerBaseInfo;

// The live chat's channels. Every "group" of the chat bus and of the chat window is one of these;
// the polled HTTP chat numbers its pages and rows otherwise (NimblyChatType, NimblyNewChatType).
struct ChatGroup {
  static constexpr int32_t ChatGroup_None = 0;
  static constexpr int32_t ChatGroup_Zone = 1;        // the player's own zone
  static constexpr int32_t ChatGroup_AllZone = 2;     // all zones ("world")
  static constexpr int32_t ChatGroup_Legion = 3;
  static constexpr int32_t ChatGroup_Private = 4;
  static constexpr int32_t ChatGroup_Vip = 5;
  static constexpr int32_t ChatGroup_SystemZone = 6;  // system notices of the zone
  static constexpr int32_t ChatGroup_SystemAll = 7;   // system notices of all zones
};

// Content kinds of the chat protocol. The client sends the channel's group as contentType instead.
struct ChatType {
  static constexpr int32_t chatType_msg = 1;
  static constexpr int32_t chatType_hero = 2;
  static constexpr int32_t chatType_Equip = 3;
};

// The page numbers of the polled chat commands "syncChatInfo" and "doChat".
struct NimblyChatType {
  static constexpr int32_t chat_general = 1;
  static constexpr int32_t chat_legion = 2;
};

// One chat message as the chat server delivers it.
struct ChatContent : plat::proto::Record {
  NIMBLY_RECORD(ChatContent);
  std::string playerId;  // the sender
  std::string nickName;
  int32_t contentType = 0;  // the group number the sender passed
  std::string content;
  int64_t time = 0;  // the server's time stamp, only compared for order
  std::string friendNickName;  // private messages: the receiver
  std::string friendPlayerId;
  std::string friendZone;
  std::string zone;  // the sender's zone id
  int32_t vipLevel = 0;  // the sender's VIP level
  static constexpr auto kFields =
      Fields(PBF(1, playerId), PBF(2, nickName), PBF(3, contentType), PBF(4, content), PBF(5, time),
             PBF(6, friendNickName), PBF(7, friendPlayerId), PBF(8, friendZone), PBF(9, zone), PBF(10, vipLevel));
};

// One stored message: its group and its content (a new one holds an empty content).
struct ChatRecord : plat::proto::Record {
  NIMBLY_RECORD(ChatRecord);
  int32_t chatType = 0;  // the group
  ChatContent content;
  static constexpr auto kFields = Fields(PBF(1, chatType), PBF(2, content));
};

// "registerChat": the chat login.
struct LoginChatReq : plat::proto::Record {
  NIMBLY_RECORD(LoginChatReq);
  std::string channel;
  std::string zone;
  std::string playerId;
  static constexpr auto kFields = Fields(PBF(1, channel), PBF(2, zone), PBF(3, playerId));
};

struct LoginChatResp : plat::proto::Record {
  NIMBLY_RECORD(LoginChatResp);
  std::string uid;  // the chat user id
  static constexpr auto kFields = Fields(PBF(1, uid));
};

// "firstChat": the recent history from a time on.
struct CheckChatContentReq : plat::proto::Record {
  NIMBLY_RECORD(CheckChatContentReq);
  int64_t time = 0;
  std::string legionId;
  static constexpr auto kFields = Fields(PBF(1, time), PBF(2, legionId));
};

struct CheckChatContentResp : plat::proto::Record {
  NIMBLY_RECORD(CheckChatContentResp);
  int64_t time = 0;
  std::vector<std::shared_ptr<ChatRecord>> contents;  // each with its own group
  static constexpr auto kFields = Fields(PBF(1, time), PBF(2, contents));
};

// "chatZone".
struct ChatZoneReq : plat::proto::Record {
  NIMBLY_RECORD(ChatZoneReq);
  int32_t contentType = 0;
  std::string nickName;
  std::string content;
  int32_t vipLevel = 0;
  static constexpr auto kFields = Fields(PBF(1, contentType), PBF(2, nickName), PBF(3, content), PBF(4, vipLevel));
};

// "chatAll".
struct ChatAllReq : plat::proto::Record {
  NIMBLY_RECORD(ChatAllReq);
  std::string nickName;
  int32_t contentType = 0;
  std::string content;
  int32_t vipLevel = 0;
  static constexpr auto kFields = Fields(PBF(1, nickName), PBF(2, contentType), PBF(3, content), PBF(4, vipLevel));
};

// "chatVip".
struct ChatVipReq : plat::proto::Record {
  NIMBLY_RECORD(ChatVipReq);
  std::string nickName;
  int32_t contentType = 0;
  std::string content;
  int32_t vipLevel = 0;
  static constexpr auto kFields = Fields(PBF(1, nickName), PBF(2, contentType), PBF(3, content), PBF(4, vipLevel));
};

// "chatLegion".
struct ChatLegionReq : plat::proto::Record {
  NIMBLY_RECORD(ChatLegionReq);
  int32_t contentType = 0;
  std::string nickName;
  std::string legionId;
  std::string content;
  int32_t vipLevel = 0;
  static constexpr auto kFields =
      Fields(PBF(1, contentType), PBF(2, nickName), PBF(3, legionId), PBF(4, content), PBF(5, vipLevel));
};

// "chatPrivate": answered with the ChatContent that was delivered.
struct ChatPrivateReq : plat::proto::Record {
  NIMBLY_RECORD(ChatPrivateReq);
  std::string nickName;
  std::string friendZone;
  std::string friendPlayerId;
  int32_t contentType = 0;
  std::string content;
  std::string friendNickName;
  int32_t vipLevel = 0;
  static constexpr auto kFields = Fields(PBF(1, nickName), PBF(2, friendZone), PBF(3, friendPlayerId),
                                         PBF(4, contentType), PBF(5, content), PBF(6, friendNickName), PBF(7, vipLevel));
};

// The chat protocol's "is there anything new" poll; the client neither sends nor reads it.
struct CheckChatReq : plat::proto::Record {
  NIMBLY_RECORD(CheckChatReq);
  int64_t time = 0;
  std::string legionId;
  static constexpr auto kFields = Fields(PBF(1, time), PBF(2, legionId));
};

struct CheckChatResp : plat::proto::Record {
  NIMBLY_RECORD(CheckChatResp);
  int64_t time = 0;
  bool hasNewChat = false;
  static constexpr auto kFields = Fields(PBF(1, time), PBF(2, hasNewChat));
};

// ---- the HTTP chat commands ----

// Reply of "chatInitInfo": the chat window's start-up state (a new one holds empty lists).
struct NimblyChatInitInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyChatInitInfo);
  bool isInLegion = false;
  int32_t legionId = 0;  // 0 without a legion
  std::shared_ptr<NimblyPlayerBaseInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyNewBlockPlayer>> blockPlayers;
  std::shared_ptr<NimblyCallOutGiftResp> callOutGiftResp;
  std::vector<std::shared_ptr<NimblyFriendRecord>> friends;
  int32_t limitVipLevel = 0;  // the VIP level that the world and VIP channels need
  static constexpr auto kFields = Fields(PBF(1, isInLegion), PBF(2, legionId), PBF(3, playerInfo), PBF(4, blockPlayers),
                                         PBF(5, callOutGiftResp), PBF(6, friends), PBF(7, limitVipLevel));
};

// "SysSingleChat": the sync of one private conversation.
struct NimblySysSingleChatReq : plat::proto::Record {
  NIMBLY_RECORD(NimblySysSingleChatReq);
  int32_t time = 0;  // -1 on the conversation's first sync, 1 afterwards
  std::string friendId;
  static constexpr auto kFields = Fields(PBF(1, time), PBF(2, friendId));
};

// "DoSingleChat": a private message of the polled chat.
struct NimblySingleChatReq : plat::proto::Record {
  NIMBLY_RECORD(NimblySingleChatReq);
  int32_t time = 0;  // always 1
  std::string friendId;
  std::string content;  // the filtered text
  static constexpr auto kFields = Fields(PBF(1, time), PBF(2, friendId), PBF(3, content));
};

// Reply of "SingleApply" (a friend application); its callers act on its arrival alone.
struct NimblySingleApplyResp : plat::proto::Record {
  NIMBLY_RECORD(NimblySingleApplyResp);
  int32_t status = 0;
  static constexpr auto kFields = Fields(PBF(1, status));
};

// ---- the friend windows ----

// "DeleteFriend": the friends to delete (the reply is a ServerAccept the client does not read).
struct NimblyDeleteFriendReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyDeleteFriendReq);
  std::vector<std::string> ids;
  static constexpr auto kFields = Fields(PBF(1, ids));
};

// Reply of "SingleGain" and "GainAll": the power received and the player after the claim.
struct NimblyGainResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGainResp);
  int32_t count = 0;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;  // may be absent
  static constexpr auto kFields = Fields(PBF(1, count), PBF(2, playerInfo));
};

// Reply of "SingleReward" and "RewardAll": the power sent.
struct NimblyRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardResp);
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, count));
};

// Another player's summary in the applications and add-friend lists.
struct NimblyPlayerRecord : plat::proto::Record {
  NIMBLY_RECORD(NimblyPlayerRecord);
  std::string playerId;
  std::string nickName;
  std::string headTexture;  // item name of the head picture
  int32_t level = 0;
  int32_t vipLevel = 0;  // 0 for none
  int32_t fight = 0;
  std::string loginTime;  // as the server formats it
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, nickName), PBF(3, headTexture), PBF(4, level),
                                         PBF(5, vipLevel), PBF(6, fight), PBF(7, loginTime));
};
using NimblyPlayerRecordPtr = std::shared_ptr<NimblyPlayerRecord>;

// Reply of "CheckApplies": the waiting applications in display order.
struct NimblyInitApplyResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitApplyResp);
  std::vector<NimblyPlayerRecordPtr> applies;
  bool canInviteFriend = false;  // not read by the client
  static constexpr auto kFields = Fields(PBF(1, applies), PBF(2, canInviteFriend));
};

// Reply of "SingleAgree": the new friend (the client acts on the reply's arrival alone). The
// member's C++ name takes a trailing underscore; the field is "friend" on the wire's schema and for
// scripts.
struct NimblySingleAgreeResp : plat::proto::Record {
  NIMBLY_RECORD(NimblySingleAgreeResp);
  std::shared_ptr<NimblyFriendRecord> friend_;
  static constexpr auto kFields = Fields(plat::proto::F<1>("friend", &NimblySingleAgreeResp::friend_));
};

// Reply of "AgreeAll": the new friends (not read by the client).
struct NimblyAllAgreeResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyAllAgreeResp);
  std::vector<std::shared_ptr<NimblyFriendRecord>> friends;
  static constexpr auto kFields = Fields(PBF(1, friends));
};

// The invitation records; no window sends or reads them.
struct NimblyInviteFriendReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyInviteFriendReq);
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, count));
};

struct NimblyInviteFriendResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyInviteFriendResp);
  int32_t status = 0;
  int32_t power = 0;
  bool canInviteFriend = false;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, power), PBF(3, canInviteFriend), PBF(4, playerInfo));
};

// Reply of "RefreshFriend": the proposed players in display order.
struct NimblyRefreshFriendResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRefreshFriendResp);
  std::vector<NimblyPlayerRecordPtr> players;
  static constexpr auto kFields = Fields(PBF(1, players));
};

// Reply of "SearchFriend": status 0 when the player was found.
struct NimblySearchResult : plat::proto::Record {
  NIMBLY_RECORD(NimblySearchResult);
  int32_t status = 0;
  NimblyPlayerRecordPtr record;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, record));
};

// "MultApply": applications to several players at once.
struct NimblyMultApply : plat::proto::Record {
  NIMBLY_RECORD(NimblyMultApply);
  std::vector<std::string> targetIds;
  static constexpr auto kFields = Fields(PBF(1, targetIds));
};

struct NimblyMultApplyResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyMultApplyResp);
  int32_t count = 0;  // not read by the client
  static constexpr auto kFields = Fields(PBF(1, count));
};
