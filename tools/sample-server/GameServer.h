#pragma once
// The game-server protocol from the server side, served by a SampleServer's POSTs.
//
// A POST carries its command in the header "URL" (the address path does not matter). The reply
// body starts with a status byte: 0 and the reply record, or s > 0 (the client's code s + 899)
// with an optional UTF-8 text.
//
//  "firstConnect"  the handshake: the body deciphers under the digest of the handshake key text to
//                  a zero byte and a LoginRequest; the certificate is checked, the session key is
//                  taken from the request and checked against its derivation, a session is
//                  opened and LoginResponse{sessionId, the request's randomBytes, the settings}
//                  goes back enciphered under the session key.
//  "newUserLogin"  the account login over a session: UserLoginRequest, checked against the
//                  accounts added with AddAccount (903 unknown user, 933 wrong password).
//  other commands  routed by name to the handlers that tests or the sample content register
//                  (922 for a command nobody handles); a command has one handler, so a second
//                  registration stops the server (see Handle), and a test that shapes a reply of
//                  a registered command says so with Replace. A handler sees the request record's
//                  encoding (deciphered) and answers a reply record or a code; the reply is
//                  wrapped in LuaResp when "luaReq" is "True", then in the envelope (as its
//                  field 1, with the side data of envelopeSide()) when "IncludeOther" is "True",
//                  then enciphered like the request.
//
// Requests of a session-bound command must carry a known session in "Session" (921 otherwise)
// and decipher under its key to a zero byte and the record (908 otherwise); a body of four zero
// bytes is a request without a record and is never enciphered.
//
// Faults can be queued per command ("*": any command); they shape the reply after the command
// has been handled, and each exchange is recorded with the fault that shaped it.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "EnvelopeSide.h"
#include "Exchange.h"
#include "SampleServer.h"
#include "net/HandshakeSettings.h"
#include "platform/engine/Value.h"
#include "platform/proto/Record.h"
#include "records/Session.h"

namespace sample {

// A fault for the POSTs of one command.
struct PostFault {
  enum class Kind {
    StatusByte,        // answer this status byte (and text, when given) instead of the reply
    EmptyBody,         // answer an empty body
    Drop,              // send the reply's head, then drop the connection
    Delay,             // wait, then answer normally
    Truncate,          // keep only the first `keepBytes` bytes of the reply body
    Garble,            // flip the bits of every byte after the status byte
    WrongRandomBytes,  // handshake only: answer randomBytes that differ from the request's
    HttpStatus,        // answer this HTTP status with a short text body
  };
  Kind kind = Kind::StatusByte;
  int statusByte = 0;
  std::string text;
  int delayMs = 0;
  size_t keepBytes = 0;
  int httpStatus = 0;
  int times = 1;  // POSTs it applies to; -1: every one from now on

  static PostFault Status(int statusByte, std::string text = std::string()) {
    PostFault f;
    f.statusByte = statusByte;
    f.text = std::move(text);
    return f;
  }
  // The status byte that gives the client this code (900 to 1154).
  static PostFault Code(int code, std::string text = std::string()) { return Status(code - 899, std::move(text)); }
  static PostFault Empty() { return Of(Kind::EmptyBody); }
  static PostFault Drop() { return Of(Kind::Drop); }
  static PostFault Delay(int ms) {
    PostFault f = Of(Kind::Delay);
    f.delayMs = ms;
    return f;
  }
  static PostFault Truncate(size_t keepBytes) {
    PostFault f = Of(Kind::Truncate);
    f.keepBytes = keepBytes;
    return f;
  }
  static PostFault Garble() { return Of(Kind::Garble); }
  static PostFault WrongRandomBytes() { return Of(Kind::WrongRandomBytes); }
  static PostFault Http(int status) {
    PostFault f = Of(Kind::HttpStatus);
    f.httpStatus = status;
    return f;
  }
  static PostFault Of(Kind k) {
    PostFault f;
    f.kind = k;
    return f;
  }
  PostFault& Times(int n) {
    times = n;
    return *this;
  }
};

class GameServer {
 public:
  struct Options {
    HandshakeSettings handshake = HandshakeSettings::Defaults();
  };

  // One game command as a handler sees it.
  struct Command {
    std::string name;
    std::string session;  // the "Session" header
    bool includeOther = false;
    bool luaReq = false;
    bool retry = false;
    bool noRecord = false;   // the body was the four zero bytes of a request without a record
    plat::Bytes plaintext;   // the request record's encoding (the script's bytes on the script path)
    const Request* http = nullptr;
    template <class T>
    std::shared_ptr<T> Decode() const {
      return plat::proto::Decode<T>(plaintext);
    }
  };

  // A handler's answer: a reply record's encoding, or a status byte with an optional text.
  struct Answer {
    int status = 0;
    std::string text{};
    plat::Bytes body{};
    bool noRecord = false;  // the envelope carries no reply record (no field 1)
    // The body goes to a script request as it is, without the LuaResp around it (the envelope
    // still applies): for a reply whose LuaResp the handler writes itself.
    bool luaAsIs = false;
    static Answer Ok(const plat::proto::Record& reply) {
      Answer a;
      a.body = plat::proto::Encode(reply);
      return a;
    }
    static Answer Raw(plat::Bytes body) {
      Answer a;
      a.body = std::move(body);
      return a;
    }
    // A reply without a record: inside the envelope, the side data alone.
    static Answer NoRecord() {
      Answer a;
      a.noRecord = true;
      return a;
    }
    // The code the client is to see (900 to 1154).
    static Answer Code(int code, std::string text = std::string()) {
      Answer a;
      a.status = code - 899;
      a.text = std::move(text);
      return a;
    }
  };
  using Handler = std::function<Answer(const Command&)>;

  // How a command's bodies travel.
  enum class Cipher {
    Session,  // both ways enciphered under the session's key; a known session is required
    Plain,    // both ways plain; no session needed
  };

  // What the server saw and did, one record per game POST.
  struct Seen {
    std::string command;
    std::string session;
    HeaderList headers;     // sorted by name (the HTTP library's order)
    std::string body;       // the raw request body
    bool deciphered = false;
    plat::Bytes plaintext;  // the request record's encoding, once deciphered
    int replyStatus = -1;   // the status byte answered (-1: no game reply)
    std::string fault;      // the fault that shaped the reply, "" for none
  };

  // Called for every game POST once it is answered, on the server's thread (set before the start).
  std::function<void(const Seen&)> onSeen;

  explicit GameServer(SampleServer& server);
  GameServer(SampleServer& server, Options options);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Registers the handler of a command not handled yet. A second registration of one command is a
  // fault of the server's composition (the later would silently answer for the earlier): the server
  // stops there with a message naming the command and both places that registered it.
  // (file and line default to the caller's place.)
  void Handle(const std::string& command, Handler handler, Cipher cipher = Cipher::Session,
              const char* file = __builtin_FILE(), int line = __builtin_LINE());
  // Replaces the handler of a command (registered or not; a new one travels enciphered), for a test
  // that shapes a reply; gives back the handler it replaced (empty when there was none), for the
  // test to put back.
  Handler Replace(const std::string& command, Handler handler);
  // Whether a POST of the command gets its own answer: the handshake, the account login and every
  // command with a handler (922 otherwise).
  bool Handles(const std::string& command) const;
  void SetConnectConfig(const ConnectServer& config);
  // An account for "newUserLogin", with the reply its login gets (zones, player id...).
  void AddAccount(const std::string& usr, const std::string& password, const UserLoginResponse& reply = {});
  void InjectFault(const std::string& command, PostFault fault);
  void ClearFaults();
  // The side data of the envelope of every queued command's reply.
  EnvelopeSide& envelopeSide() { return envelopeSide_; }

  // The account a session logged in as with "newUserLogin", or "" for none.
  std::string AccountOf(const std::string& sessionId) const;
  // The key of an open session, or nothing.
  std::optional<plat::Bytes> SessionKey(const std::string& sessionId) const;
  size_t sessionCount() const;
  std::vector<Seen> Commands() const;
  std::vector<Seen> CommandsNamed(const std::string& command) const;
  void ClearLog();

  // The MD5 digest of text, as 16 bytes.
  static plat::Bytes Digest(const std::string& text);

 private:
  struct Route {
    Handler handler;
    Cipher cipher = Cipher::Session;
    std::string where;  // the place that registered it, "file:line"
  };
  struct Account {
    std::string password;
    UserLoginResponse reply;
  };

  void OnPost(const Request& req, Reply& reply);
  bool TakeFault(const std::string& command, PostFault& out);
  Answer Connect(const Request& req, Seen& seen, bool wrongRandomBytes, plat::Bytes& replyKey);
  Answer UserLogin(const Command& cmd);
  // Which draw of 0 to 999 gives this digest of prefix + draw + identifier; -1 for none.
  static int DrawOf(const plat::Bytes& digest, const std::string& prefix, const std::string& identifier);

  SampleServer& server_;
  Options options_;
  mutable std::mutex mu_;  // guards what follows
  std::map<std::string, Route> routes_;
  std::map<std::string, plat::Bytes> sessions_;
  std::map<std::string, Account> accounts_;
  std::map<std::string, std::string> sessionAccounts_;  // session -> the account it logged in as
  ConnectServer config_;
  std::map<std::string, std::deque<PostFault>> faults_;
  std::vector<Seen> seen_;
  EnvelopeSide envelopeSide_;
};

}  // namespace sample
