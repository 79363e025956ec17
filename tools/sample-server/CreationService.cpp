/*
 * Answers the role-creation commands and the later nickname change from a small state held in
 * memory. Confirming a nickname reserves it and remembers it, the list of first generals then
 * carries that nickname, and confirming a general checks the pick against the same list. The
 * nickname change draws on the same set of taken names, and one mutex guards all this state.
 */
#include "CreationService.h"

#include "MainSyncContent.h"
#include "records/MainSync.h"
#include "records/Orders.h"
#include "records/SessionCore.h"

namespace sample {

namespace {
WujiangInfo General(const std::string& name, int32_t hand, const std::string& weapon, const std::string& assist) {
  WujiangInfo w;
  w.name = name;
  w.weaponHandType = hand;
  w.weaponName = weapon;
  w.assistWeaponName = assist;
  w.height = 1.8f;
  return w;
}
}  // namespace

CreationService::CreationService() {
  generals_ = {General("liubei", 1, "wep_sword", ""), General("guanyu", 1, "wep_blade", ""),
               General("zhangfei", 2, "wep_spear", "wep_shield")};
}

void CreationService::TakeName(const std::string& name) {
  std::lock_guard<std::mutex> g(mu_);
  taken_.insert(name);
}

// Replaces the whole list; with an empty one, every later pick of a general is answered "0".
void CreationService::SetFirstGenerals(std::vector<WujiangInfo> generals) {
  std::lock_guard<std::mutex> g(mu_);
  generals_ = std::move(generals);
}

// The handlers capture this, so the service must outlive their use by the server.
void CreationService::Register(GameServer& game) {
  game.Handle(login_commands::kEnterCreateRole, [](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyEnterCreateRoleReq>();
    if (!req) return GameServer::Answer::Code(908);
    return GameServer::Answer::Ok(NimblyEnterCreateRoleResp());
  });
  game.Handle(login_commands::kConfirmNickName, [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblySetNicknameRequest>();
    if (!req || req->nickname.empty()) return GameServer::Answer::Code(908);
    NimblySetNicknameResponse reply;
    std::lock_guard<std::mutex> g(mu_);
    // The insert tests and reserves in one step: confirming the same name twice answers used the
    // second time and leaves lastNickName_ as it was.
    if (!taken_.insert(req->nickname).second) {
      reply.nicknameUsed = true;
    } else {
      reply.regTime = kRegTime;
      lastNickName_ = req->nickname;
    }
    return GameServer::Answer::Ok(reply);
  });
  game.Handle(login_commands::kFirstWujiangList, [this](const GameServer::Command& cmd) {
    if (!cmd.Decode<ServerAccept>()) return GameServer::Answer::Code(908);
    FirstWuJiangList reply;
    std::lock_guard<std::mutex> g(mu_);
    for (const WujiangInfo& w : generals_) reply.wujiangs.push_back(std::make_shared<WujiangInfo>(w));
    reply.nickName = lastNickName_;
    return GameServer::Answer::Ok(reply);
  });
  game.Handle(login_commands::kConfirmFirstWujiang, [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<ServerAccept2>();
    if (!req) return GameServer::Answer::Code(908);
    ServerAccept reply;
    // "0" stands unless the name matches a listed general; the pick itself is not stored.
    reply.accStr = "0";
    std::lock_guard<std::mutex> g(mu_);
    for (const WujiangInfo& w : generals_)
      if (w.name == req->accStr1) reply.accStr = "1";
    return GameServer::Answer::Ok(reply);
  });
  game.Handle("changeNickName", [this](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyChangeNickNameReq>();
    if (!req || req->modifiedname.empty()) return GameServer::Answer::Code(908);
    std::lock_guard<std::mutex> g(mu_);
    // Loaded on the first change only, so gold spent and the new name carry over to later
    // requests.
    if (!player_) {
      auto sync = BuildMainSync();
      player_ = sync && sync->resp && sync->resp->playerInfo ? sync->resp->playerInfo
                                                           : std::make_shared<NimblyPlayerInfo>();
    }
    NimblyChangeNicknameResp reply;
    // Gold is checked before the name, so a player who can't pay reserves nothing. With a price of
    // 30, 20 gold gives status 1, while 30 is enough and leaves 0.
    if (player_->gold < player_->changenamePrice) {
      reply.changenameStatus = 1;
    } else if (!taken_.insert(req->modifiedname).second) {
      reply.changenameStatus = 2;
    } else {
      player_->nickName = req->modifiedname;
      player_->gold -= player_->changenamePrice;
    }
    // A copy, so later changes to player_ don't reach a reply already built.
    reply.playerinfo = std::make_shared<NimblyPlayerInfo>(*player_);
    return GameServer::Answer::Ok(reply);
  });
}

}  // namespace sample
