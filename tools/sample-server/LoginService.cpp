/*
 * Keeps the sample accounts' names and sessions and answers the commands that make, bind and place
 * them. A new account is first noted in the maps under mu_ and then, with the lock released,
 * handed to the GameServer together with its digest and login reply. The session maps link the
 * commands: registering or making a device account marks the session as new, which the zone choice
 * reads later, and an anonymous login ties the session to its device account, which binding needs.
 */
#include "LoginService.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "net/PasswordSettings.h"
#include "platform/crypto/Base64.h"
#include "platform/crypto/Guid.h"

namespace sample {

std::optional<SampleAccount> LoginService::Load(const std::string& file, std::string* why) {
  std::ifstream in(file);
  if (!in) {
    if (why) *why = "cannot read " + file;
    return std::nullopt;
  }
  // With exceptions turned off, broken JSON gives a discarded value. That is not an object, so it
  // ends in the same refusal as missing texts.
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  // The order matters: operator[] on this non-const value throws for most non-objects and would
  // insert a missing key, so is_object and contains come first.
  if (!j.is_object() || !j.contains("account") || !j["account"].is_string() || !j.contains("password") ||
      !j["password"].is_string()) {
    if (why) *why = file + ": needs the texts \"account\" and \"password\"";
    return std::nullopt;
  }
  SampleAccount a;
  a.account = j["account"].get<std::string>();
  a.password = j["password"].get<std::string>();
  // Optional: a missing lastZone, or one that is not a text, leaves it empty and the account is
  // still loaded.
  if (j.contains("lastZone") && j["lastZone"].is_string()) a.lastZone = j["lastZone"].get<std::string>();
  if (a.account.empty() || a.password.empty()) {
    if (why) *why = file + ": empty account or password";
    return std::nullopt;
  }
  return a;
}

UserLoginResponse LoginService::ReplyFor(const std::string& user, const std::string& lastZone) {
  UserLoginResponse r;
  for (int id = 1; id <= kZoneCount; ++id) {
    auto z = std::make_shared<ZoneStatus>();
    z->zoneId = id;
    z->name = std::to_string(1000 + id);
    z->chName = "Zone " + std::to_string(id);
    // The last zone, 23, has status 1 and the others 0, so both values occur in each reply.
    z->status = id == kZoneCount ? 1 : 0;
    r.zones.push_back(z);
  }
  // The user "amy" gets "host-amy,amy".
  r.playerId = "host-" + user + "," + user;
  r.ip = "127.0.0.1";
  r.lastZone = lastZone;
  return r;
}

void LoginService::AddAccount(GameServer& game, const SampleAccount& account) {
  {
    std::lock_guard<std::mutex> g(mu_);
    // Noted here so that "newRegister" and "newBindUser" find the name taken.
    names_[account.account] = true;
  }
  game.AddAccount(account.account, net::PasswordDigest(account.password), ReplyFor(account.account, account.lastZone));
}

std::string LoginService::DeviceAccount(const std::string& udid) const {
  std::lock_guard<std::mutex> g(mu_);
  auto it = devices_.find(udid);
  return it == devices_.end() ? std::string() : it->second;
}

int LoginService::deviceAccounts() const {
  std::lock_guard<std::mutex> g(mu_);
  return static_cast<int>(devices_.size());
}

void LoginService::Register(GameServer& game) {
  // The handlers keep this service and the server by reference, so both must live as long as
  // commands can arrive.
  game.Handle(login_commands::kRegister, [this, &game](const GameServer::Command& cmd) {
    auto req = cmd.Decode<RegisterRequest>();
    if (!req || req->account.empty()) return GameServer::Answer::Code(908);
    // The password field holds Base64 text as bytes; what is stored is the decoded digest.
    auto digest = plat::crypto::Base64Decode(std::string(req->pwd.begin(), req->pwd.end()));
    if (!digest || digest->empty()) return GameServer::Answer::Code(908);
    {
      std::lock_guard<std::mutex> g(mu_);
      // Looked up and entered under one lock, so two sessions asking for the same name at once
      // cannot both get it.
      if (names_.count(req->account)) return GameServer::Answer::Code(931);
      names_[req->account] = true;
      newSessions_[cmd.session] = true;
    }
    UserLoginResponse reply = ReplyFor(req->account, std::string());
    // Set on this answer only. The reply stored for later logins is built anew without it.
    reply.isNewPlayer = true;
    game.AddAccount(req->account, std::string(digest->begin(), digest->end()), ReplyFor(req->account, std::string()));
    return GameServer::Answer::Ok(reply);
  });
  game.Handle(login_commands::kAnonLogin, [this, &game](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyAnonLoginReq>();
    if (!req || req->udid.empty()) return GameServer::Answer::Code(908);
    std::string user, digest;
    bool made = false;
    {
      std::lock_guard<std::mutex> g(mu_);
      auto it = devices_.find(req->udid);
      if (it != devices_.end()) {
        user = it->second;
        // A returning device gets the digest made at its first login, so the pwd it receives stays
        // the same.
        digest = digests_[user];
      } else {
        // Numbered in the order of first logins: "device-1", "device-2" and so on.
        user = "device-" + std::to_string(nextDevice_++);
        // A random password of the device account's own.
        digest = net::PasswordDigest(plat::crypto::NewGuid());
        devices_[req->udid] = user;
        digests_[user] = digest;
        names_[user] = true;
        newSessions_[cmd.session] = true;
        made = true;
      }
    }
    if (made) game.AddAccount(user, digest, ReplyFor(user, std::string()));
    {
      std::lock_guard<std::mutex> g(mu_);
      // Done for returning devices too, since "newBindUser" finds the device account through the
      // session.
      deviceSessions_[cmd.session] = user;
    }
    NimblyAnonLoginResp resp;
    resp.resp = std::make_shared<UserLoginResponse>(ReplyFor(user, std::string()));
    resp.resp->isNewPlayer = made;
    resp.userId = user;
    const std::string b64 = plat::crypto::Base64Encode(plat::Bytes(digest.begin(), digest.end()));
    resp.pwd = plat::Bytes(b64.begin(), b64.end());
    resp.isAnnoLogin = true;
    return GameServer::Answer::Ok(resp);
  });
  game.Handle(login_commands::kBindUser, [this, &game](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyBindUserReq>();
    if (!req || req->user.empty()) return GameServer::Answer::Code(908);
    auto digest = plat::crypto::Base64Decode(std::string(req->pwd.begin(), req->pwd.end()));
    // Stricter than "newRegister", which takes a digest of any length but zero: here it must be 32
    // bytes after decoding.
    if (!digest || digest->size() != 32) return GameServer::Answer::Code(908);
    NimblyBindUserResp resp;
    {
      std::lock_guard<std::mutex> g(mu_);
      auto session = deviceSessions_.find(cmd.session);
      // Tested before the name, so a device account that is already bound gets status 1 even when
      // the wanted name is taken as well.
      if (session == deviceSessions_.end() || bound_.count(session->second)) {
        resp.status = kBindNotAnonymous;
        return GameServer::Answer::Ok(resp);
      }
      if (names_.count(req->user)) {
        resp.status = kBindNameTaken;
        return GameServer::Answer::Ok(resp);
      }
      names_[req->user] = true;
      bound_[session->second] = req->user;
    }
    game.AddAccount(req->user, std::string(digest->begin(), digest->end()), ReplyFor(req->user, std::string()));
    return GameServer::Answer::Ok(resp);
  });
}

std::string LoginService::BoundAccount(const std::string& deviceAccount) const {
  std::lock_guard<std::mutex> g(mu_);
  auto it = bound_.find(deviceAccount);
  return it == bound_.end() ? std::string() : it->second;
}

void LoginService::RegisterZones(GameServer& game, const std::string& gameUrl) {
  game.Handle(login_commands::kChooseZone, [this, gameUrl](const GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyLoginZoneRequest>();
    if (!req) return GameServer::Answer::Code(908);
    bool known = false;
    for (int id = 1; id <= kZoneCount; ++id)
      if (req->zone == std::to_string(1000 + id)) known = true;
    if (!known) return GameServer::Answer::Code(908);
    NimblyLoginZoneResponse reply;
    reply.url = gameUrl;
    // Adds the slash only where it is missing: "/vornkServer" and "/vornkServer/" both lead to
    // "/vornkServer/zone1005/" for zone "1005".
    if (!reply.url.empty() && reply.url.back() != '/') reply.url += '/';
    reply.url += "zone" + req->zone + "/";
    {
      std::lock_guard<std::mutex> g(mu_);
      // Only read and not cleared, so the session gets the same answer if it chooses again.
      reply.needNickName = newSessions_.count(cmd.session) > 0;
    }
    return GameServer::Answer::Ok(reply);
  });
}

}  // namespace sample
