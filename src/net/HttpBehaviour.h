#pragma once
// The one transport of every exchange with the login server and the game servers.
//
// Every exchange is one HTTP POST to `serverURL`; the command travels in the header "URL", the
// request record in the body (protocol buffer, optionally XXTEA-enciphered under the session key
// behind one zero byte). Every reply starts with a status byte: 0 and the (optionally enciphered)
// reply record, or s > 0 for the server code s + 899 with an optional UTF-8 text. Each outcome
// becomes one (error text, reply record) pair for the caller, after the error policy of the main
// game scene "Game" (retry dialog, end of session, silent end).
//
// Codes: 800 no exchange could be made, a network failure or a time-out; 811 an empty reply;
// 1-899 the number in the platform's error text (an HTTP status of 400 or more); 900-1154 a
// server refusal; 1155 (kBadReply) a reply that could not be read (status 0 but a body that
// does not decipher or decode) or a handshake reply that does not answer this handshake.
//
// The exchange itself goes through SysDelegate::wwwPost; at the end of every exchange that made
// an exchange object and did not time out the transport calls SysDelegate::HitHttpTag, which
// clears the typed queue's in-flight flag (script requests call it in every case). The hook runs
// for every exchange; while it runs, EndingExchangeHoldsQueue says whether the exchange that ended
// is the typed queue's own (RequestOptions::holdsQueue), so that the end of a direct or script
// exchange does not release a queued request still in flight.
//
// Secrets: the session key and IV, the handshake texts and passwords are never logged.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "core/SysDelegate.h"
#include "net/HandshakeSettings.h"
#include "net/RequestOptions.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "platform/proto/Record.h"

class AbstractWWWAdapter;
struct ConnectServer;
struct UserLoginResponse;

// The callback of every exchange: (error text, or null on success; the reply record, or null on failure).
template <class T>
using OnServerResponse = std::function<void(const std::optional<std::string>& httpErr, std::shared_ptr<T> response)>;

class HttpBehaviour : public SingletonBehaviour<HttpBehaviour> {
 public:
  using RecordPtr = std::shared_ptr<plat::proto::Record>;
  using RawResponse = OnServerResponse<plat::proto::Record>;

  // The result of an exchange started without a callback.
  struct HttpResponse {
    std::optional<std::string> httpErr;
    RecordPtr response;
  };

  // The last retryable request, re-sent by Retry.
  struct LastRec {
    const plat::proto::RecordInfo* requestPBType = nullptr;   // empty for a script request
    const plat::proto::RecordInfo* responsePBType = nullptr;
    std::string url;
    std::shared_ptr<plat::proto::Record> request;  // a typed request's record
    plat::Bytes luaRequest;                        // a script request's bytes
    RawResponse onResponse;
    bool showloading = false;
    bool er = false;
    bool dr = false;
    bool needRetry = false;
    bool includeOther = false;
    bool holdsQueue = false;
    bool bLuaRequest = false;
    // account login only; the password is dropped once the login's reply has arrived
    std::string usr;
    std::string pwd;
    bool pwdDropped = false;
    // "LastRec: \nrequestPBType{0}\nresponsePBType{1}\nurl{2}\n" (no account fields)
    std::string ToString() const;
  };

  // The server's named codes (the reply's status byte plus 899).
  struct ExceptionConst {
    static constexpr int32_t ID_SERVER_FAILED = 900;
    static constexpr int32_t CLIENT_LOGIN_ERR = 901;
    static constexpr int32_t REPEATED_SESSION_ID = 902;
    static constexpr int32_t USER_NOT_EXIST = 903;
    static constexpr int32_t ZONE_NOT_EXIST = 904;
    static constexpr int32_t PLAYER_CANNT_CHOOSE_FIRST_WUJIANG = 905;
    static constexpr int32_t PLAYER_FIRST_WUJIANG_NOT_IN_LIST = 906;
    static constexpr int32_t ACCOUNT_LOGIN_DIFFERENT_ZONE = 907;
    static constexpr int32_t WRONG_PB = 908;
    static constexpr int32_t PLAYER_WUJIANG_EXIST = 909;
    static constexpr int32_t PLAYER_CANNT_PASS_STAGE = 910;
    static constexpr int32_t NEW_VERSION = 911;
    static constexpr int32_t PLAYER_MAIL_ATTACHEMENT_NOT_FOUND = 912;
    static constexpr int32_t NO_SUCH_LEVEL = 915;
    static constexpr int32_t SessionExpired = 921;
    static constexpr int32_t InvalidURL = 922;
    static constexpr int32_t unkownError = 923;
    static constexpr int32_t pvpError = 924;
    static constexpr int32_t unuseableItem = 925;
    static constexpr int32_t noPower = 926;
    static constexpr int32_t noSoul = 927;
    static constexpr int32_t noItem = 928;
    static constexpr int32_t lockedGuanQia = 929;
    static constexpr int32_t noCount = 930;
    static constexpr int32_t userNameUsed = 931;
    static constexpr int32_t unsupportEnum = 932;
    static constexpr int32_t wrongPwd = 933;
    static constexpr int32_t TongTianError = 934;
    static constexpr int32_t WangZheError = 935;
    static constexpr int32_t InvalidSession = 946;
    static constexpr int32_t ForceRestartAPP = 954;
  };

  // The transport's own codes.
  static constexpr int32_t kNetworkFailure = 800;
  static constexpr int32_t kEmptyReply = 811;
  static constexpr int32_t kBadReply = 1155;

  static constexpr const char* noCookie = "null";
  static constexpr const char* connectServer = "firstConnect";
  static constexpr const char* userLogin = "newUserLogin";
  static constexpr const char* userRegister = "register";
  static constexpr const char* gameSession = "session";
  // The main game scene, in which the error policy applies.
  static constexpr const char* kGameScene = "Game";
  // Where every exchange goes until the boot chain sets the login server's address.
  static constexpr const char* kDefaultServerURL = "http://127.0.0.1:8080/vornkServer/";
  static constexpr float kDefaultTimeOutSec = 10;

  // Time-out of one exchange in seconds: the configuration value "timeout", which the boot chain
  // passes to SetTimeOut once the configuration is loaded.
  static inline float TIME_OUT_SEC = kDefaultTimeOutSec;
  static void SetTimeOut(int32_t seconds) { TIME_OUT_SEC = static_cast<float>(seconds); }

  // The client version sent in the headers; the local version record supplies it.
  struct VersionTriple {
    int32_t mainVersion = 0;
    int32_t subVersion = 0;
    int32_t macroVersion = 0;
  };

  // ---- state ----
  bool isServerConnect = false;
  std::string serverURL = kDefaultServerURL;
  std::string zoneTag;
  std::string platform;
  std::string cookie = noCookie;
  plat::Bytes symKey;  // the session key: enciphers requests and deciphers replies
  plat::Bytes symIV;   // the session IV: used by the handshake only
  std::map<int32_t, HttpResponse> respDict;
  int32_t nowID = 0;
  std::shared_ptr<LastRec> lastRec;
  std::string timeStamp;
  bool bRetrying = false;
  std::shared_ptr<::ConnectServer> curConnect;
  std::optional<std::string> curConnectError;

  // ---- platform values (set by the boot chain) ----
  // The device's unique identifier as the platform gives it (may be empty).
  std::string deviceUniqueIdentifier;
  // The remembered client version; (0, 0, 0) while unset.
  std::function<VersionTriple()> localVersion;
  HandshakeSettings handshake = HandshakeSettings::Defaults();
  // Told at the end of every exchange, before its outcome reaches the caller: the command and the
  // outcome's code (0: ok). It sees no body, key, digest or password (the main job and tests).
  std::function<void(const std::string& command, int32_t code)> exchangeEnded;

  // ---- requests ----
  // Sends one typed request; returns at once (the first frame's work runs inside the call). A
  // null callback is refused with a logged error.
  template <class TReq, class TResp>
  void Request(const std::string& url, std::shared_ptr<TReq> request, OnServerResponse<TResp> onResponse,
               const RequestOptions& options = {}) {
    if (!onResponse) return LogNullDelegate();
    SendTyped(url, &TReq::Schema(), std::move(request), &TResp::Schema(), Erase<TResp>(std::move(onResponse)), options);
  }
  // Sends the bytes a script encoded; the reply is a LuaResp, alone or in the envelope (TResp).
  template <class TResp>
  void RequestForLua(const std::string& url, plat::Bytes request, OnServerResponse<TResp> onResponse,
                     const RequestOptions& options = {}) {
    if (!onResponse) return LogNullDelegate();
    SendLua(url, std::move(request), &TResp::Schema(), Erase<TResp>(std::move(onResponse)), options);
  }
  // Request with the request and reply types given by their field tables; the reply reaches
  // onResponse as a record of responseType.
  void RequestRecord(const std::string& url, const plat::proto::RecordInfo& requestType, RecordPtr request,
                     const plat::proto::RecordInfo& responseType, RawResponse onResponse,
                     const RequestOptions& options = {});
  // While the end-of-exchange hook runs: true; and whether the exchange that ended (or one dropped
  // behind the retry dialog whose re-send ended) held the typed queue. False outside the hook.
  bool InEndOfExchange() const { return endingExchange_; }
  bool EndingExchangeHoldsQueue() const { return endingHoldsQueue_; }
  // Sends lastRec again (the retry dialog's button).
  void Retry();
  // Takes the result of an exchange that ran without a callback out of respDict.
  template <class T>
  void GetResponse(int32_t requestID, std::optional<std::string>& httpErr, std::shared_ptr<T>& response) {
    RecordPtr r;
    TakeResponse(requestID, T::Schema().name, httpErr, r);
    response = std::dynamic_pointer_cast<T>(std::move(r));
  }

  // ---- session ----
  // The handshake "firstConnect": new session key and IV, then the cookie and the server's settings.
  void ConnectServer(OnServerResponse<::ConnectServer> onResponse, bool bshowLoading);
  // The account login "newUserLogin".
  void Login(const std::string& usr, const std::string& pwd, OnServerResponse<UserLoginResponse> onResponse);
  // MD5 of the identifier's UTF-8 bytes, the certificate salt and the IV.
  plat::Bytes GenCertif(const std::string& identifier, const plat::Bytes& iv) const;

  // ---- helpers and accessors ----
  // The first run of decimal digits in an error text; a text without digits comes back unchanged.
  static std::string ParseError(const std::string& error);
  // The UTF-8 bytes of the Base64 text of the bytes.
  static plat::Bytes ToBase64Bytes(const plat::Bytes& bytes);
  bool IsServerConnect() const { return isServerConnect; }
  void SetConnectState(bool flag) { isServerConnect = flag; }
  int32_t GenRequestID() const { return nowID; }

  // ---- the wire (also used by the benchmark and the fuzz target) ----
  struct Outcome {
    int32_t code = 0;  // 0: success
    std::optional<std::string> error;
    RecordPtr reply;
  };
  // The headers of one exchange, in wire order. A first send takes a new time stamp.
  SysDelegate::HeaderList BuildHeaders(const std::string& url, bool includeOther, bool isRetrying, bool lua,
                                       const plat::Bytes& signKey);
  // A typed request's body: four zero bytes for NoPBRequest; else the record, and with er one zero
  // byte then the record, enciphered as a whole.
  static plat::Bytes BuildBody(const plat::proto::RecordInfo& type, const plat::proto::Record* record, bool er,
                               const plat::Bytes& key);
  // A script request's body: the bytes, and with er one zero byte then the bytes, enciphered.
  static plat::Bytes BuildLuaBody(const plat::Bytes& bytes, bool er, const plat::Bytes& key);
  // Reads a finished exchange: the platform's error text or the reply body.
  static Outcome ReadReply(const std::optional<std::string>& platformError, const plat::Bytes& body, bool dr,
                           const plat::Bytes& key, const plat::proto::RecordInfo& type);
  // A time-out, or a failure with no exchange at all.
  static Outcome Failure(int32_t code, std::optional<std::string> text = std::nullopt);

 protected:
  void AfterAwake() override { respDict.clear(); }

 private:
  struct Exchange;

  template <class TResp>
  static RawResponse Erase(OnServerResponse<TResp> cb) {
    return [cb = std::move(cb)](const std::optional<std::string>& e, RecordPtr r) {
      cb(e, std::static_pointer_cast<TResp>(std::move(r)));
    };
  }
  static void LogNullDelegate();
  void SendTyped(const std::string& url, const plat::proto::RecordInfo* requestType, RecordPtr request,
                 const plat::proto::RecordInfo* responseType, RawResponse onResponse, const RequestOptions& options);
  void SendLua(const std::string& url, plat::Bytes request, const plat::proto::RecordInfo* responseType,
               RawResponse onResponse, const RequestOptions& options);
  // The exchange's common part, the retry record when asked, and the task that runs it.
  void Send(std::shared_ptr<Exchange> x, const char* routine, const std::string& url,
            const plat::proto::RecordInfo* responseType, RawResponse onResponse, const RequestOptions& options);
  void StartConnect(RawResponse onResponse, bool showLoading, bool isRetrying);
  void StartLogin(const std::string& usr, const std::string& pwd, RawResponse onResponse, bool isRetrying);
  void TakeResponse(int32_t requestID, const std::string& typeName, std::optional<std::string>& httpErr,
                    RecordPtr& response);
  void Start(const char* name, plat::Routine routine);

  plat::Routine DoRequest(std::shared_ptr<Exchange> x);
  void Dispatch(Exchange& x, const Outcome& o);
  // Ends a task: releases the typed queue when this end calls for it.
  void EndOfExchange(bool release, bool holdsQueue);
  plat::Routine DoConnectServer(RawResponse onResponse, bool showLoading, bool isRetrying,
                                std::shared_ptr<LastRec> previous, std::shared_ptr<LastRec> mine);
  // The handshake's or the login's outcome: the reply, or "800" when the attempt was dropped behind
  // another request's retry dialog (which then gets back its own record to re-send).
  template <class T>
  void TakeSessionReply(const Exchange& x, std::shared_ptr<LastRec> previous, const std::shared_ptr<LastRec>& mine,
                        std::optional<std::string>& err, std::shared_ptr<T>& resp);
  plat::Routine DoLogin(std::string usr, std::string pwd, RawResponse onResponse, bool isRetrying,
                        std::shared_ptr<LastRec> previous, std::shared_ptr<LastRec> mine);
  bool InGameScene() const;

  // A typed request was dropped while a retry dialog was open; the queue it holds is released
  // when the dialog's re-send has been dispatched.
  bool releaseAfterRetry_ = false;
  bool droppedHeldQueue_ = false;  // one of the exchanges dropped behind the dialog was the queue's
  bool endingExchange_ = false;    // the end-of-exchange hook is running
  bool endingHoldsQueue_ = false;  // ... for an exchange that held the typed queue
};
