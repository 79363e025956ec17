#pragma once
// The login-flow requests: account login, registration and the zone choice. Every one but the
// account login goes straight through the transport (HttpBehaviour::Request) with request
// encryption, reply decryption, the loading mask and retry; the callback gets the error text
// (empty or absent on success) and the reply. Passwords are the digest (net::PasswordDigest).
#include <memory>
#include <string>

#include "net/HttpBehaviour.h"
#include "records/Login.h"

class NimblyLoginWrapper {
 public:
  // "newUserLogin" through the transport's account login.
  static void NimblyLogin(const std::string& usr, const std::string& pwd, OnServerResponse<UserLoginResponse> callback);
  // "newRegister": account, the UTF-8 bytes of the Base64 text of the digest, and the host's
  // channel, device id, advertising id and Android id.
  static void NimblyRegister(const std::string& usr, const std::string& pwd,
                             OnServerResponse<UserLoginResponse> callback);
  // The zone choice under the command the host supplies (GenSDKHelper::chooseZoneUrl).
  static void NimblyChooseGenZone(const std::string& zone, OnServerResponse<NimblyLoginZoneResponse> callback);
  // "doChooseZone".
  static void NimblyChooseZone(const std::string& zone, OnServerResponse<NimblyLoginZoneResponse> callback);
  // "ChooseHextorZone".
  static void NimblyChooseHextorZone(const std::string& zone, OnServerResponse<NimblyLoginZoneResponse> callback);

  // "confirmNickName": the new player's name with the host's channel, sub channel, platform,
  // device id, advertising id and Android id.
  static void NimblySetNickName(const std::string& nickName, OnServerResponse<NimblySetNicknameResponse> callback);

  // The registration request as NimblyRegister sends it.
  static std::shared_ptr<RegisterRequest> NimblyRegisterRequest(const std::string& usr, const std::string& pwd);
};
