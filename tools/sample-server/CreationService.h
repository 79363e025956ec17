#pragma once
// A new character's way into a zone, for the sample server and the tests:
//  - "EnterCreateRole" (NimblyEnterCreateRoleReq): the role registered; the empty reply;
//  - "confirmNickName" (NimblySetNicknameRequest): the character named, or nicknameUsed for a name
//    taken before (by another confirmation or TakeName); an empty name is refused with 908;
//  - "getPlayerFirstWujiangList" (ServerAccept): the three first generals and the nickname the
//    session confirmed;
//  - "confirmFirstWujiang" (ServerAccept2): "1" for one of the offered generals, else "0";
//  - "changeNickName" (NimblyChangeNickNameReq): the sample player (MainSyncContent.h) renamed for
//    its rename price (status 0), status 1 without the gold, status 2 for a taken name.
// Every request is recorded (the command name and the record's encoding) in the GameServer's log.
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "GameServer.h"
#include "records/Login.h"
#include "records/SessionCore.h"

namespace sample {

class CreationService {
 public:
  static constexpr const char* kRegTime = "2026-12-27 12:00:00";

  CreationService();
  void Register(GameServer& game);

  // A name that counts as taken from now on.
  void TakeName(const std::string& name);
  // The generals offered by "getPlayerFirstWujiangList" (liubei, guanyu, zhangfei at first).
  void SetFirstGenerals(std::vector<WujiangInfo> generals);

 private:
  mutable std::mutex mu_;
  std::set<std::string> taken_;
  std::vector<WujiangInfo> generals_;
  std::string lastNickName_;
  std::shared_ptr<NimblyPlayerInfo> player_;  // the renamed player, from the first rename on
};

}  // namespace sample
