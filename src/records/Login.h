#pragma once
// Records of the login flow: registration, the anonymous and channel logins, the zone choice,
// the first-general choice, the account binding and the two- and three-text requests. The
// account login and zone list records are in records/Session.h, the one-text request in
// records/SessionCore.h.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Session.h"

// Login-server and zone command names.
namespace login_commands {
inline constexpr const char* kRegister = "newRegister";
inline constexpr const char* kAnonLogin = "newAnonLogin";
inline constexpr const char* kQuilloLogin = "QuilloLogin";
inline constexpr const char* kMervoLogin = "MervoLogin";
inline constexpr const char* kHextorLogin = "HextorLogin";
inline constexpr const char* kBraskLogin = "BraskLogin";
inline constexpr const char* kZephLogin = "ZephLogin";
inline constexpr const char* kTolvarLogin = "tolvarLogin";
inline constexpr const char* kPimloLogin = "pimloLogin";
inline constexpr const char* kChooseZone = "doChooseZone";
inline constexpr const char* kChooseHextorZone = "ChooseHextorZone";
inline constexpr const char* kFirstWujiangList = "getPlayerFirstWujiangList";
inline constexpr const char* kConfirmFirstWujiang = "confirmFirstWujiang";
inline constexpr const char* kBindUser = "newBindUser";
inline constexpr const char* kConfirmNickName = "confirmNickName";
inline constexpr const char* kEnterCreateRole = "EnterCreateRole";
}  // namespace login_commands

// The account registration "newRegister"; the reply is a UserLoginResponse.
struct RegisterRequest : plat::proto::Record {
  NIMBLY_RECORD(RegisterRequest);
  std::string account;  // account name
  plat::Bytes pwd;      // the UTF-8 bytes of the Base64 text of the password digest
  std::string channel;
  std::string udid;  // device id
  std::string imei;  // advertising id
  std::string androidid;
  static constexpr auto kFields =
      Fields(PBF(1, account), PBF(2, pwd), PBF(3, channel), PBF(4, udid), PBF(5, imei), PBF(6, androidid));
};

// The device-account login "newAnonLogin".
struct NimblyAnonLoginReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyAnonLoginReq);
  std::string udid;  // device id
  std::string channel;
  std::string imei;  // advertising id
  std::string androidid;
  static constexpr auto kFields = Fields(PBF(1, udid), PBF(2, channel), PBF(3, imei), PBF(4, androidid));
};

struct NimblyAnonLoginResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyAnonLoginResp);
  std::shared_ptr<UserLoginResponse> resp;  // the login result
  std::string userId;                       // account name of the device account
  plat::Bytes pwd;                          // UTF-8 Base64 text of the account's password digest
  bool isAnnoLogin = false;                 // the device account is still anonymous (not bound)
  static constexpr auto kFields = Fields(PBF(1, resp), PBF(2, userId), PBF(3, pwd), PBF(4, isAnnoLogin));
};

// The channel logins "QuilloLogin", "MervoLogin", "HextorLogin" and "BraskLogin".
struct NimblyQuilloLoginRequest : plat::proto::Record {
  NIMBLY_RECORD(NimblyQuilloLoginRequest);
  std::string uid;  // channel user id
  std::string token;
  std::string platform;
  std::string udid;
  static constexpr auto kFields = Fields(PBF(1, uid), PBF(2, token), PBF(3, platform), PBF(4, udid));
};

// The channel login "ZephLogin".
struct NimblyGameZephLoginReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyGameZephLoginReq);
  std::string uid;
  std::string token;
  std::string platform;
  std::string udid;
  static constexpr auto kFields = Fields(PBF(1, uid), PBF(2, token), PBF(3, platform), PBF(4, udid));
};

// The channel login "tolvarLogin".
struct NimblyTolvarLoginRequest : plat::proto::Record {
  NIMBLY_RECORD(NimblyTolvarLoginRequest);
  std::string token;
  std::string udid;
  std::string channel;
  std::string subChannel;
  std::string platform;
  static constexpr auto kFields =
      Fields(PBF(1, token), PBF(2, udid), PBF(3, channel), PBF(4, subChannel), PBF(5, platform));
};

// The channel login "pimloLogin".
struct NimblyPIMLOLoginReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyPIMLOLoginReq);
  std::string userId;     // channel user id
  std::string token;
  std::string loginTime;  // as the channel gives it
  static constexpr auto kFields = Fields(PBF(1, userId), PBF(2, token), PBF(3, loginTime));
};

// The zone choice ("doChooseZone", "ChooseHextorZone" or the host's zone command).
struct NimblyLoginZoneRequest : plat::proto::Record {
  NIMBLY_RECORD(NimblyLoginZoneRequest);
  std::string zone;  // database name of the chosen zone
  static constexpr auto kFields = Fields(PBF(1, zone));
};

struct NimblyLoginZoneResponse : plat::proto::Record {
  NIMBLY_RECORD(NimblyLoginZoneResponse);
  bool needNickName = false;  // the player has no character in the zone yet
  std::string url;            // the zone's game-server address
  static constexpr auto kFields = Fields(PBF(1, needNickName), PBF(2, url));
};

// Part of the protocol; no client operation sends or reads it.
struct VornkPLayerZoneLoginResponse : plat::proto::Record {
  NIMBLY_RECORD(VornkPLayerZoneLoginResponse);
  int32_t status = 0;
  int32_t userId = 0;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, userId));
};

// Two-argument request (e.g. "confirmFirstWujiang").
struct ServerAccept2 : plat::proto::Record {
  NIMBLY_RECORD(ServerAccept2);
  std::string accStr1;
  std::string accStr2;
  static constexpr auto kFields = Fields(PBF(1, accStr1), PBF(2, accStr2));
};

// Three-argument request; part of the protocol, sent by no client operation.
struct ServerAccept3 : plat::proto::Record {
  NIMBLY_RECORD(ServerAccept3);
  std::string accStr1;
  std::string accStr2;
  std::string accStr3;
  static constexpr auto kFields = Fields(PBF(1, accStr1), PBF(2, accStr2), PBF(3, accStr3));
};

// One general offered as the first general.
struct WujiangInfo : plat::proto::Record {
  NIMBLY_RECORD(WujiangInfo);
  std::string name;              // row key of the table "actor"
  int32_t weaponHandType = 0;    // 2: a second (assist) weapon is carried
  std::string weaponName;        // weapon asset name
  std::string assistWeaponName;  // second weapon asset name
  float height = 0;              // model height
  static constexpr auto kFields =
      Fields(PBF(1, name), PBF(2, weaponHandType), PBF(3, weaponName), PBF(4, assistWeaponName), PBF(5, height));
};

// The reply of "getPlayerFirstWujiangList".
struct FirstWuJiangList : plat::proto::Record {
  NIMBLY_RECORD(FirstWuJiangList);
  std::vector<std::shared_ptr<WujiangInfo>> wujiangs;
  std::string nickName;  // the character's nickname
  static constexpr auto kFields = Fields(PBF(1, wujiangs), PBF(2, nickName));
};

// The account binding "newBindUser".
struct NimblyBindUserReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBindUserReq);
  std::string user;  // new account name
  plat::Bytes pwd;   // as in UserLoginRequest
  static constexpr auto kFields = Fields(PBF(1, user), PBF(2, pwd));
};

struct NimblyBindUserResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBindUserResp);
  int32_t status = 0;  // 0 success; other values are shown as "bindStatus_<status>"
  static constexpr auto kFields = Fields(PBF(1, status));
};

// Reply of "confirmNickName".
struct NimblySetNicknameResponse : plat::proto::Record {
  NIMBLY_RECORD(NimblySetNicknameResponse);
  bool nicknameUsed = false;  // the name is taken; nothing was created
  std::string regTime;        // the role's registration time
  static constexpr auto kFields = Fields(PBF(1, nicknameUsed), PBF(2, regTime));
};

// The role registration "EnterCreateRole" that the nickname window sends when it opens.
struct NimblyEnterCreateRoleReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyEnterCreateRoleReq);
  std::string channel;  // the host's channel
  std::string zone;     // the chosen zone's id
  static constexpr auto kFields = Fields(PBF(1, channel), PBF(2, zone));
};

// The reply of "EnterCreateRole": a record without fields.
struct NimblyEnterCreateRoleResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyEnterCreateRoleResp);
  static constexpr auto kFields = Fields();
};
