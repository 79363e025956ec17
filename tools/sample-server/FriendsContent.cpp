#include "FriendsContent.h"

#include <memory>

#include "GameServer.h"
#include "records/BattleStarts.h"
#include "records/Chat.h"
#include "records/SessionCore.h"

namespace sample {
namespace {

using Answer = GameServer::Answer;
using Command = GameServer::Command;

std::shared_ptr<NimblyPlayerRecord> Player(const std::string& id, const std::string& name, int32_t level, int32_t vip) {
  auto p = std::make_shared<NimblyPlayerRecord>();
  p->playerId = id;
  p->nickName = name;
  p->headTexture = "ui_head_npc1";
  p->level = level;
  p->vipLevel = vip;
  p->fight = 1000 * level;
  p->loginTime = "1 hour ago";
  return p;
}

std::shared_ptr<NimblyFriendRecord> FriendOf(const NimblyPlayerRecord& p) {
  auto f = std::make_shared<NimblyFriendRecord>();
  f->playerId = p.playerId;
  f->nickName = p.nickName;
  f->level = p.level;
  return f;
}

std::shared_ptr<NimblyPlayerInfo> SamplePlayer() {
  auto p = std::make_shared<NimblyPlayerInfo>();
  p->playerId = "1000234";
  p->Level = 30;
  p->power = 60;
  return p;
}

}  // namespace

std::vector<std::string> FriendsContent::Proposals(int n) {
  return n % 2 == 0 ? std::vector<std::string>{"id-cand-1", "id-cand-2"}
                    : std::vector<std::string>{"id-cand-3", "id-cand-4"};
}

void FriendsContent::Register(GameServer& server) {
  server.Handle("SingleGain", [](const Command& cmd) {
    if (!cmd.Decode<NimblySingleReq>()) return Answer::Code(908);
    NimblyGainResp reply;
    reply.count = kPower;
    reply.playerInfo = SamplePlayer();
    return Answer::Ok(reply);
  });
  server.Handle("GainAll", [](const Command&) {
    NimblyGainResp reply;
    reply.count = kPower * 5;
    reply.playerInfo = SamplePlayer();
    return Answer::Ok(reply);
  });
  server.Handle("SingleReward", [](const Command& cmd) {
    if (!cmd.Decode<NimblySingleReq>()) return Answer::Code(908);
    NimblyRewardResp reply;
    reply.count = kPower;
    return Answer::Ok(reply);
  });
  server.Handle("RewardAll", [](const Command&) {
    NimblyRewardResp reply;
    reply.count = kPower * 5;
    return Answer::Ok(reply);
  });
  server.Handle("DeleteFriend", [](const Command& cmd) {
    if (!cmd.Decode<NimblyDeleteFriendReq>()) return Answer::Code(908);
    return Answer::Ok(ServerAccept());
  });
  server.Handle("CheckApplies", [](const Command&) {
    NimblyInitApplyResp reply;
    reply.applies.push_back(Player("id-appl-a", "Applicant A", 12, 0));
    reply.applies.push_back(Player("id-appl-b", "Applicant B", 18, 2));
    reply.applies.push_back(Player("id-appl-a", "Applicant A", 12, 0));  // applied twice
    reply.applies.push_back(Player("", "", 0, 0));                       // a record with gaps
    return Answer::Ok(reply);
  });
  server.Handle("SingleAgree", [](const Command& cmd) {
    auto req = cmd.Decode<NimblySingleReq>();
    if (!req) return Answer::Code(908);
    NimblySingleAgreeResp reply;
    reply.friend_ = FriendOf(*Player(req->playerId, "New friend", 10, 0));
    return Answer::Ok(reply);
  });
  server.Handle("AgreeAll", [](const Command&) {
    NimblyAllAgreeResp reply;
    reply.friends.push_back(FriendOf(*Player("id-appl-a", "Applicant A", 12, 0)));
    return Answer::Ok(reply);
  });
  server.Handle("RefuseOnce", [](const Command& cmd) {
    if (!cmd.Decode<NimblySingleReq>()) return Answer::Code(908);
    return Answer::Ok(ServerAccept());
  });
  server.Handle("RefreshFriend", [this, &server](const Command& cmd) {
    const std::string account = server.AccountOf(cmd.session);
    int n = 0;
    {
      std::lock_guard<std::mutex> lock(mu_);
      n = refreshes_[account.empty() ? cmd.session : account]++;
    }
    NimblyRefreshFriendResp reply;
    int level = 20;
    for (const std::string& id : Proposals(n)) reply.players.push_back(Player(id, "Player " + id, level++, 1));
    return Answer::Ok(reply);
  });
  server.Handle("SearchFriend", [](const Command& cmd) {
    auto req = cmd.Decode<NimblySingleReq>();
    if (!req) return Answer::Code(908);
    NimblySearchResult reply;
    if (req->playerId == kKnownId) {
      reply.status = 0;
      reply.record = Player(kKnownId, "Found player", 33, 4);
    } else {
      reply.status = kSearchMissing;
    }
    return Answer::Ok(reply);
  });
  server.Handle("MultApply", [](const Command& cmd) {
    auto req = cmd.Decode<NimblyMultApply>();
    if (!req) return Answer::Code(908);
    NimblyMultApplyResp reply;
    reply.count = static_cast<int32_t>(req->targetIds.size());
    return Answer::Ok(reply);
  });
}

}  // namespace sample
