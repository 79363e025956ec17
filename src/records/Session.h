#pragma once
// Records of the transport itself: the session handshake "firstConnect", the account login
// "newUserLogin", the bodiless and raw-bytes requests, and the script reply wrapper.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/proto/Record.h"

// The handshake's secret part: the device certificate and the new session key, enciphered under
// the certificate into LoginRequest::encodeBytes.
struct LoginRequestEncode : plat::proto::Record {
  NIMBLY_RECORD(LoginRequestEncode);
  plat::Bytes certificate;
  plat::Bytes randomBytes;  // the session key
  static constexpr auto kFields = Fields(PBF(1, certificate), PBF(2, randomBytes));
};

// The handshake request.
struct LoginRequest : plat::proto::Record {
  NIMBLY_RECORD(LoginRequest);
  std::string uniqueIdentifier;  // the device's identifier, "nullDeviceUniqueIdentifier" when it has none
  plat::Bytes randomBytes;       // the session IV
  plat::Bytes encodeBytes;       // LoginRequestEncode, enciphered under the certificate
  std::string channel;
  std::string subChannel;
  std::string platform;
  std::string idfa;
  std::string androidid;
  std::string googleParam;
  std::string languagekey;  // the player's language, lower case
  bool showPrivacyNotice = false;
  static constexpr auto kFields =
      Fields(PBF(1, uniqueIdentifier), PBF(2, randomBytes), PBF(3, encodeBytes), PBF(4, channel), PBF(5, subChannel),
             PBF(6, platform), PBF(7, idfa), PBF(8, androidid), PBF(9, googleParam), PBF(10, languagekey),
             PBF(11, showPrivacyNotice));
};

// The server's start-up settings, handed back by the handshake.
struct ConnectServer : plat::proto::Record {
  NIMBLY_RECORD(ConnectServer);
  std::string notice;
  std::string activity;
  bool isTest = false;
  bool hideChannel = false;
  bool hasPrologue = false;
  int32_t submitTag = 0;  // non-zero: review mode
  std::string defaultLanguage;
  bool showPrivacyNotice = false;
  std::vector<std::string> privacyNotice;
  static constexpr auto kFields =
      Fields(PBF(1, notice), PBF(2, activity), PBF(3, isTest), PBF(4, hideChannel), PBF(5, hasPrologue),
             PBF(6, submitTag), PBF(7, defaultLanguage), PBF(9, showPrivacyNotice), PBF(10, privacyNotice));
};

// The handshake reply.
struct LoginResponse : plat::proto::Record {
  NIMBLY_RECORD(LoginResponse);
  std::string sessionId;
  plat::Bytes randomBytes;  // must equal the request's randomBytes
  std::shared_ptr<ConnectServer> config;
  static constexpr auto kFields = Fields(PBF(1, sessionId), PBF(2, randomBytes), PBF(3, config));
};

// The account login request.
struct UserLoginRequest : plat::proto::Record {
  NIMBLY_RECORD(UserLoginRequest);
  std::string usr;
  plat::Bytes pwd;  // the UTF-8 bytes of the Base64 text of the password's UTF-8 bytes
  std::string channel;
  std::string udid;
  std::string imei;  // the advertising identifier, as every login request carries it
  std::string androidid;
  static constexpr auto kFields =
      Fields(PBF(1, usr), PBF(2, pwd), PBF(3, channel), PBF(4, udid), PBF(5, imei), PBF(6, androidid));
};

// One zone of the zone list.
struct ZoneStatus : plat::proto::Record {
  NIMBLY_RECORD(ZoneStatus);
  std::string name;
  std::string chName;
  int32_t status = 0;
  int32_t zoneId = 0;
  std::string nickName;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, chName), PBF(3, status), PBF(4, zoneId), PBF(5, nickName));
};

// The reply of every login.
struct UserLoginResponse : plat::proto::Record {
  NIMBLY_RECORD(UserLoginResponse);
  std::vector<std::shared_ptr<ZoneStatus>> zones;
  std::string playerId;
  std::string ip;
  std::string lastZone;
  bool isNewPlayer = false;
  static constexpr auto kFields =
      Fields(PBF(1, zones), PBF(2, playerId), PBF(3, ip), PBF(4, lastZone), PBF(5, isNewPlayer));
};

// A request without a record: sent as four zero bytes.
struct NoPBRequest : plat::proto::Record {
  NIMBLY_RECORD(NoPBRequest);
  static constexpr auto kFields = Fields();
};

// A request carrying one byte string.
struct ByteRequest : plat::proto::Record {
  NIMBLY_RECORD(ByteRequest);
  ByteRequest() = default;
  explicit ByteRequest(plat::Bytes b) : bytes(std::move(b)) {}
  plat::Bytes bytes;
  static constexpr auto kFields = Fields(PBF(1, bytes));
};

// The reply of a script request: the command's reply record, encoded, as Base64 text.
struct LuaResp : plat::proto::Record {
  NIMBLY_RECORD(LuaResp);
  std::string base64Val;
  static constexpr auto kFields = Fields(PBF(1, base64Val));
};
