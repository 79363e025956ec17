/*
 * Answers the chat window's commands with fixed sample data, except for the block list, which is
 * kept per account in memory. The block list handlers get their key from KeyOf and change that
 * key's list under the mutex. A list is stored only at the first block or unblock; until then
 * Blocked() reports the default without storing it. The handlers hold a pointer to this object, so
 * it must outlive their use by the server.
 */
#include "ChatWindowContent.h"

#include <algorithm>
#include <memory>

#include "GameServer.h"
#include "records/BattleStarts.h"
#include "records/Chat.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "records/WelfareRequests.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

std::string KeyOf(const GameServer& server, const Command& cmd) {
  // A session without an account is its own key, so such sessions keep separate lists instead of
  // sharing the empty key.
  const std::string account = server.AccountOf(cmd.session);
  return account.empty() ? cmd.session : account;
}

std::shared_ptr<NimblyNewBlockPlayer> BlockedRecord(const std::string& id) {
  auto b = std::make_shared<NimblyNewBlockPlayer>();
  b->playerID = id;
  b->serverId = "1";
  // Only the built-in id has a name of its own; any other player is shown by id, so "77" is
  // nicknamed "77".
  b->nickName = id == ChatWindowContent::kBlockedId ? ChatWindowContent::kBlockedName : id;
  return b;
}

}  // namespace

std::vector<std::string> ChatWindowContent::Blocked(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = blocked_.find(key);
  // The default stands in only for a key with no stored list. A list emptied by unblocking is
  // still found and stays empty.
  return it == blocked_.end() ? std::vector<std::string>{kBlockedId} : it->second;
}

void ChatWindowContent::Register(GameServer& server) {
  server.Handle("chatInitInfo", [this, &server](const Command& cmd) {
    const std::string key = KeyOf(server, cmd);
    NimblyChatInitInfo reply;
    reply.isInLegion = false;
    reply.legionId = 0;
    reply.playerInfo = std::make_shared<NimblyPlayerBaseInfo>();
    // the sample player of the main sync
    reply.playerInfo->playerID = ChatWindowContent::kPlayerId;
    reply.playerInfo->playerName = ChatWindowContent::kPlayerName;
    reply.playerInfo->level = 42;
    reply.playerInfo->vipLevel = 3;
    // Blocked() takes mu_ itself, so this handler must not hold it here.
    for (const std::string& id : Blocked(key)) reply.blockPlayers.push_back(BlockedRecord(id));
    for (const char* name : {"Friend A", "Friend B"}) {
      auto f = std::make_shared<NimblyFriendRecord>();
      f->playerId = std::string("id-") + name;
      f->nickName = name;
      f->level = 20;
      reply.friends.push_back(f);
    }
    reply.callOutGiftResp = std::make_shared<NimblyCallOutGiftResp>();
    reply.callOutGiftResp->giftId = 1;
    reply.callOutGiftResp->content = "Come and join the sample zone!";
    reply.limitVipLevel = kLimitVipLevel;
    return Answer::Ok(reply);
  });
  server.Handle("SingleApply", [](const Command& cmd) {
    if (!cmd.Decode<NimblySingleReq>()) return Answer::Code(908);
    NimblySingleApplyResp reply;
    reply.status = 0;
    return Answer::Ok(reply);
  });
  server.Handle("BlockPlayer", [this, &server](const Command& cmd) {
    auto req = cmd.Decode<NimblyBlockPlayerReq>();
    if (!req) return Answer::Code(908);
    const std::string key = KeyOf(server, cmd);
    NimblyBlockPlayerResp reply;
    {
      std::lock_guard<std::mutex> lock(mu_);
      // try_emplace leaves an existing list alone, so the default seeds it only once: the first
      // block of "77" gives "id-blocked", "77".
      auto [it, fresh] = blocked_.try_emplace(key, std::vector<std::string>{kBlockedId});
      // An empty id or one already listed changes nothing, and the whole list is answered all the
      // same.
      if (!req->playerId.empty() && std::find(it->second.begin(), it->second.end(), req->playerId) == it->second.end())
        it->second.push_back(req->playerId);
      for (const std::string& id : it->second) reply.blockPlayers.push_back(BlockedRecord(id));
    }
    return Answer::Ok(reply);
  });
  server.Handle("UnBlockPlayer", [this, &server](const Command& cmd) {
    auto req = cmd.Decode<NimblyBlockPlayerReq>();
    if (!req) return Answer::Code(908);
    const std::string key = KeyOf(server, cmd);
    NimblyBlockPlayerResp reply;
    {
      std::lock_guard<std::mutex> lock(mu_);
      // Seeding is needed here too: if unblocking "id-blocked" is the account's first command, the
      // empty result is stored and the default does not come back.
      auto [it, fresh] = blocked_.try_emplace(key, std::vector<std::string>{kBlockedId});
      // Removes nothing when the id is not in the list.
      std::erase(it->second, req->playerId);
      for (const std::string& id : it->second) reply.blockPlayers.push_back(BlockedRecord(id));
    }
    return Answer::Ok(reply);
  });
}

}  // namespace sample
