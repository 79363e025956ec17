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
//    session like the account login.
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
  // Answers "newRegister" and "newAnonLogin" on the server.
  void Register(GameServer& game);

  // The account a device id got from "newAnonLogin", or "".
  std::string DeviceAccount(const std::string& udid) const;
  // The number of "newAnonLogin" device accounts made so far.
  int deviceAccounts() const;

 private:
  mutable std::mutex mu_;
  std::map<std::string, bool> names_;          // every account name known to this service
  std::map<std::string, std::string> devices_;  // device id -> account name
  std::map<std::string, std::string> digests_;  // device account -> its password digest
  int nextDevice_ = 1;
};

}  // namespace sample
