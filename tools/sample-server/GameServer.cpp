#include "GameServer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/crypto/Base64.h"
#include "platform/crypto/Guid.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Xxtea.h"

namespace sample {

namespace {

plat::Bytes BytesOf(const std::string& s) { return plat::Bytes(s.begin(), s.end()); }

bool IsNoRecord(const std::string& body) { return body.size() == 4 && body == std::string(4, '\0'); }

// A zero byte and the record, enciphered under key; the record's encoding, or nothing.
std::optional<plat::Bytes> Decipher(const std::string& body, const plat::Bytes& key) {
  auto plain = plat::crypto::XxteaDecrypt(plat::crypto::ByteView(body), key);
  if (!plain || plain->empty() || (*plain)[0] != 0) return std::nullopt;
  plain->erase(plain->begin());
  return plain;
}

// Field 1 of a record (the envelope's `obj`, LuaResp's text) holding these bytes.
plat::Bytes FieldOne(const plat::Bytes& inner) {
  plat::Bytes out;
  out.reserve(inner.size() + 6);
  out.push_back(0x0A);
  uint64_t n = inner.size();
  while (n >= 0x80) {
    out.push_back(static_cast<uint8_t>(n | 0x80));
    n >>= 7;
  }
  out.push_back(static_cast<uint8_t>(n));
  out.insert(out.end(), inner.begin(), inner.end());
  return out;
}

std::string ToText(const plat::Bytes& b) { return std::string(b.begin(), b.end()); }

}  // namespace

GameServer::GameServer(SampleServer& server) : GameServer(server, Options{}) {}

GameServer::GameServer(SampleServer& server, Options options) : server_(server), options_(std::move(options)) {
  server_.SetPostHandler([this](const Request& req, Reply& reply) { OnPost(req, reply); });
}

GameServer::~GameServer() { server_.SetPostHandler(nullptr); }

plat::Bytes GameServer::Digest(const std::string& text) {
  auto d = plat::crypto::Md5(text);
  return plat::Bytes(d.begin(), d.end());
}

void GameServer::Handle(const std::string& command, Handler handler, Cipher cipher, const char* file, int line) {
  const std::string place = std::filesystem::path(file ? file : "?").filename().string() + ":" + std::to_string(line);
  std::lock_guard<std::mutex> g(mu_);
  auto [it, added] = routes_.try_emplace(command, Route{std::move(handler), cipher, place});
  if (added) return;
  std::fprintf(stderr, "sample-server: the command \"%s\" has two handlers, registered at %s and at %s\n",
               command.c_str(), it->second.where.c_str(), place.c_str());
  std::fflush(stderr);
  std::abort();
}

GameServer::Handler GameServer::Replace(const std::string& command, Handler handler) {
  std::lock_guard<std::mutex> g(mu_);
  Route& r = routes_[command];
  Handler old = std::move(r.handler);
  r.handler = std::move(handler);
  if (r.where.empty()) r.where = "a replacement";
  return old;
}

bool GameServer::Handles(const std::string& command) const {
  if (command == "firstConnect" || command == "newUserLogin") return true;
  std::lock_guard<std::mutex> g(mu_);
  auto r = routes_.find(command);
  return r != routes_.end() && r->second.handler;
}

void GameServer::SetConnectConfig(const ConnectServer& config) {
  std::lock_guard<std::mutex> g(mu_);
  config_ = config;
}

void GameServer::AddAccount(const std::string& usr, const std::string& password, const UserLoginResponse& reply) {
  std::lock_guard<std::mutex> g(mu_);
  accounts_[usr] = Account{password, reply};
}

void GameServer::InjectFault(const std::string& command, PostFault fault) {
  std::lock_guard<std::mutex> g(mu_);
  faults_[command].push_back(std::move(fault));
}

void GameServer::ClearFaults() {
  std::lock_guard<std::mutex> g(mu_);
  faults_.clear();
}

std::optional<plat::Bytes> GameServer::SessionKey(const std::string& sessionId) const {
  std::lock_guard<std::mutex> g(mu_);
  auto it = sessions_.find(sessionId);
  if (it == sessions_.end()) return std::nullopt;
  return it->second;
}

std::string GameServer::AccountOf(const std::string& sessionId) const {
  std::lock_guard<std::mutex> g(mu_);
  auto it = sessionAccounts_.find(sessionId);
  return it == sessionAccounts_.end() ? std::string() : it->second;
}

size_t GameServer::sessionCount() const {
  std::lock_guard<std::mutex> g(mu_);
  return sessions_.size();
}

std::vector<GameServer::Seen> GameServer::Commands() const {
  std::lock_guard<std::mutex> g(mu_);
  return seen_;
}

std::vector<GameServer::Seen> GameServer::CommandsNamed(const std::string& command) const {
  std::lock_guard<std::mutex> g(mu_);
  std::vector<Seen> out;
  for (const auto& s : seen_)
    if (s.command == command) out.push_back(s);
  return out;
}

void GameServer::ClearLog() {
  std::lock_guard<std::mutex> g(mu_);
  seen_.clear();
}

bool GameServer::TakeFault(const std::string& command, PostFault& out) {
  std::lock_guard<std::mutex> g(mu_);
  for (const std::string& key : {command, std::string("*")}) {
    auto it = faults_.find(key);
    if (it == faults_.end() || it->second.empty()) continue;
    PostFault& f = it->second.front();
    out = f;
    if (f.times > 0 && --f.times == 0) it->second.pop_front();
    return true;
  }
  return false;
}

int GameServer::DrawOf(const plat::Bytes& digest, const std::string& prefix, const std::string& identifier) {
  if (digest.size() != 16) return -1;
  for (int r = 0; r < 1000; ++r)
    if (Digest(prefix + std::to_string(r) + identifier) == digest) return r;
  return -1;
}

GameServer::Answer GameServer::Connect(const Request& req, Seen& seen, bool wrongRandomBytes, plat::Bytes& replyKey) {
  const HandshakeSettings& hs = options_.handshake;
  auto plain = Decipher(req.body, Digest(hs.handshakeKey));
  if (!plain) return Answer::Code(908);
  seen.deciphered = true;
  seen.plaintext = *plain;
  auto login = plat::proto::Decode<LoginRequest>(*plain);
  if (!login || login->randomBytes.size() != 16) return Answer::Code(908);
  const std::string& uid = login->uniqueIdentifier;
  // The device proves itself with the certificate only it and this server can make...
  plat::Bytes certInput = BytesOf(uid + hs.certificateSalt);
  certInput.insert(certInput.end(), login->randomBytes.begin(), login->randomBytes.end());
  auto certDigest = plat::crypto::Md5(certInput);
  plat::Bytes certificate(certDigest.begin(), certDigest.end());
  auto secretBytes = plat::crypto::XxteaDecrypt(login->encodeBytes, certificate);
  if (!secretBytes) return Answer::Code(901);
  auto secret = plat::proto::Decode<LoginRequestEncode>(*secretBytes);
  if (!secret || secret->certificate != certificate) return Answer::Code(901);
  // ...and its session key and IV must come from their derivations.
  if (DrawOf(secret->randomBytes, hs.keyPrefix, uid) < 0 || DrawOf(login->randomBytes, hs.ivPrefix, uid) < 0)
    return Answer::Code(901);
  LoginResponse reply;
  reply.sessionId = plat::crypto::NewGuid();
  reply.randomBytes = login->randomBytes;
  if (wrongRandomBytes) reply.randomBytes[0] ^= 0xFF;
  {
    std::lock_guard<std::mutex> g(mu_);
    sessions_[reply.sessionId] = secret->randomBytes;
    reply.config = std::make_shared<ConnectServer>(config_);
  }
  replyKey = secret->randomBytes;
  return Answer::Ok(reply);
}

GameServer::Answer GameServer::UserLogin(const Command& cmd) {
  auto req = cmd.Decode<UserLoginRequest>();
  if (!req) return Answer::Code(908);
  auto password = plat::crypto::Base64Decode(ToText(req->pwd));
  std::lock_guard<std::mutex> g(mu_);
  auto it = accounts_.find(req->usr);
  if (it == accounts_.end()) return Answer::Code(903);
  if (!password || ToText(*password) != it->second.password) return Answer::Code(933);
  sessionAccounts_[cmd.session] = req->usr;
  return Answer::Ok(it->second.reply);
}

void GameServer::OnPost(const Request& req, Reply& reply) {
  Seen seen;
  seen.command = req.Header("URL");
  seen.session = req.Header("Session");
  seen.headers = req.headers;
  seen.body = req.body;

  Command cmd;
  cmd.name = seen.command;
  cmd.session = seen.session;
  cmd.includeOther = req.Header("IncludeOther") == "True";
  cmd.luaReq = req.Header("luaReq") == "True";
  cmd.retry = req.Header("Retry") == "True";
  cmd.http = &req;

  PostFault fault;
  const bool faulty = TakeFault(cmd.name, fault);
  if (faulty && fault.kind == PostFault::Kind::Delay) {
    reply.delayMs = fault.delayMs;
    seen.fault = "delay";
  }

  // The command's own answer, and the key its reply is enciphered under (none: plain).
  Answer answer;
  std::optional<plat::Bytes> replyKey;
  bool wrapped = true;  // LuaResp and the envelope apply
  if (cmd.name == "firstConnect") {
    plat::Bytes key;
    const bool wrong = faulty && fault.kind == PostFault::Kind::WrongRandomBytes;
    if (wrong) seen.fault = "wrongRandomBytes";
    answer = Connect(req, seen, wrong, key);
    if (!key.empty()) replyKey = key;
    wrapped = false;
  } else {
    Route route;
    bool known = false;
    std::optional<plat::Bytes> sessionKey;
    {
      std::lock_guard<std::mutex> g(mu_);
      auto r = routes_.find(cmd.name);
      if (r != routes_.end() && r->second.handler) {
        route = r->second;
        known = true;
      }
      auto s = sessions_.find(cmd.session);
      if (s != sessions_.end()) sessionKey = s->second;
    }
    const bool login = cmd.name == "newUserLogin";
    if (login) {
      known = true;
      route.cipher = Cipher::Session;
      wrapped = false;
    }
    if (!known) {
      answer = Answer::Code(922);
    } else if (route.cipher == Cipher::Session && !sessionKey) {
      answer = Answer::Code(921);
    } else {
      bool readable = true;
      if (IsNoRecord(req.body)) {
        cmd.noRecord = true;
        seen.deciphered = true;
      } else if (route.cipher == Cipher::Session) {
        auto plain = Decipher(req.body, *sessionKey);
        if (plain) {
          cmd.plaintext = std::move(*plain);
          seen.deciphered = true;
        } else {
          readable = false;
        }
      } else {
        cmd.plaintext = BytesOf(req.body);
      }
      seen.plaintext = cmd.plaintext;
      if (!readable) {
        answer = Answer::Code(908);
      } else {
        answer = login ? UserLogin(cmd) : route.handler(cmd);
      }
      if (route.cipher == Cipher::Session) replyKey = sessionKey;
    }
  }

  // The reply body.
  std::string body;
  if (answer.status != 0) {
    body.push_back(static_cast<char>(answer.status & 0xFF));
    body += answer.text;
  } else {
    plat::Bytes record = std::move(answer.body);
    if (wrapped && cmd.luaReq && !answer.luaAsIs) {
      LuaResp lua;
      lua.base64Val = plat::crypto::Base64Encode(record);
      record = plat::proto::Encode(lua);
    }
    if (wrapped && cmd.includeOther) {
      record = answer.noRecord ? plat::Bytes() : FieldOne(record);
      plat::Bytes side = envelopeSide_.EncodeFor(cmd.name);
      record.insert(record.end(), side.begin(), side.end());
    }
    if (replyKey) record = plat::crypto::XxteaEncrypt(record, *replyKey);
    body.push_back('\0');
    body.append(record.begin(), record.end());
  }
  seen.replyStatus = static_cast<unsigned char>(body[0]);

  if (faulty) {
    switch (fault.kind) {
      case PostFault::Kind::StatusByte:
        body.assign(1, static_cast<char>(fault.statusByte & 0xFF));
        body += fault.text;
        seen.replyStatus = fault.statusByte & 0xFF;
        seen.fault = "status";
        break;
      case PostFault::Kind::EmptyBody:
        body.clear();
        seen.replyStatus = -1;
        seen.fault = "empty";
        break;
      case PostFault::Kind::Drop:
        reply.cutAfter = 0;
        seen.replyStatus = -1;
        seen.fault = "drop";
        break;
      case PostFault::Kind::Truncate:
        body.resize(std::min(body.size(), fault.keepBytes));
        seen.fault = "truncate";
        break;
      case PostFault::Kind::Garble:
        for (size_t i = 1; i < body.size(); ++i) body[i] = static_cast<char>(~static_cast<unsigned char>(body[i]));
        seen.fault = "garble";
        break;
      case PostFault::Kind::HttpStatus:
        reply.status = fault.httpStatus;
        body = "injected status " + std::to_string(fault.httpStatus);
        seen.replyStatus = -1;
        seen.fault = "http";
        break;
      case PostFault::Kind::Delay:
      case PostFault::Kind::WrongRandomBytes:
        break;
    }
  }
  reply.contentType = "application/x-protobuf";
  reply.body = std::move(body);
  reply.fault = seen.fault;
  if (onSeen) onSeen(seen);
  std::lock_guard<std::mutex> g(mu_);
  seen_.push_back(std::move(seen));
}

}  // namespace sample
