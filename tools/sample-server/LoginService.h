#pragma once
// The login server's account side for the sample server and the tests:
//  - the sample account, read from readable sample content (a JSON file with "account",
//    "password" and "lastZone"), added to the GameServer under the digest of its password with
//    the password salt setting, so "newUserLogin" answers it;
//  - the 23 sample zones every login reply lists (zoneId 1 to 23, database names "1001" to
//    "1023", display names "Zone 1" to "Zone 23", the account's lastZone);
//  - "newRegister" (RegisterRequest: a new account, 931 when the name is taken) and
//    "newAnonLogin" (NimblyAnonLoginReq: one device account per device id, answered with
//    isAnnoLogin, its account name and the Base64 text of its digest), both answered over the
//    session like the account login;
//  - "doChooseZone" (RegisterZones): the zone's game-server address;
//  - "newBindUser" (NimblyBindUserReq, with "newRegister"): binds the device account of a session
//    that logged in anonymously to a new account name and password digest, which "newUserLogin"
//    then answers; status 1 when the session has no unbound device account, 2 when the name is
//    taken, 908 for a request without a name or a digest.
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "GameServer.h"
#include "records/Login.h"

namespace sample {

struct SampleAccount {
  std::string account;
  std::string password;
  std::string lastZone;
};

class LoginService {
 public:
  static constexpr int kZoneCount = 23;

  // The account of a sample file; nothing (with the reason) for a missing or malformed file.
  static std::optional<SampleAccount> Load(const std::string& file, std::string* why);
  // The reply a login of `user` gets: the 23 zones, playerId "host-<user>,<user>", lastZone.
  static UserLoginResponse ReplyFor(const std::string& user, const std::string& lastZone);

  // Adds the account to the server (its password as the salted digest).
  void AddAccount(GameServer& game, const SampleAccount& account);
  // The statuses of "newBindUser" other than 0.
  static constexpr int32_t kBindNotAnonymous = 1;
  static constexpr int32_t kBindNameTaken = 2;

  // Answers "newRegister", "newAnonLogin" and "newBindUser" on the server.
  void Register(GameServer& game);

  // Answers the zone choice "doChooseZone" (NimblyLoginZoneRequest) for the sample zones "1001"
  // to "1023" with `gameUrl` (this process's own address, so the handshake's session stays
  // known; the path names the zone); needNickName is true on a session that made a new account
  // ("newRegister" or a new "newAnonLogin" device account), which has no character yet. Any
  // other zone is refused with 908.
  void RegisterZones(GameServer& game, const std::string& gameUrl);

  // The account a device id got from "newAnonLogin", or "".
  std::string DeviceAccount(const std::string& udid) const;
  // The number of "newAnonLogin" device accounts made so far.
  int deviceAccounts() const;
  // The account name a device account was bound to with "newBindUser", or "".
  std::string BoundAccount(const std::string& deviceAccount) const;

 private:
  mutable std::mutex mu_;
  std::map<std::string, bool> names_;          // every account name known to this service
  std::map<std::string, std::string> devices_;  // device id -> account name
  std::map<std::string, std::string> digests_;  // device account -> its password digest
  std::map<std::string, bool> newSessions_;    // sessions that made an account without a character
  int nextDevice_ = 1;
  std::map<std::string, std::string> deviceSessions_;  // session -> the device account it logged in as
  std::map<std::string, std::string> bound_;           // device account -> the account it was bound to
};

}  // namespace sample
