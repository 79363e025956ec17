#pragma once
// The chat server's event-bus bridge client: a component that speaks the bridge's JSON frames over
// one RawTCP connection. It registers and unregisters handlers for addresses, sends and publishes
// messages, sends requests whose reply comes back on a one-time reply address, delivers incoming
// messages to the handlers of their address, keeps the connection alive with a ping of its own
// (a "send" to the address "p" with the body "{}", answered by a "message" whose header "url" is
// "p"), and reconnects after failures, registering its addresses again.
//
// All handlers, reply callbacks, the ping and the reconnect logic run on the main thread: a frame
// pump drains the connection's queue once per frame. Once the component is destroyed (or its
// destruction is asked for) no handler, reply callback or retry action of it runs any more.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/BehaviourBase.h"
#include "net/RawTCP.h"
#include "platform/engine/FrameDriver.h"
#include "platform/engine/Routine.h"

class VertxBehaviour : public BehaviourBase {
 public:
  enum class ConnectResult : int32_t { connected = 0, networkError = 1, ok = 2 };

  using Headers = std::map<std::string, std::string>;

  struct BridgeBody {
    std::optional<std::string> msg;
    std::string ToString() const;
  };

  // One bridge frame. Members that are not set are left out of the JSON text.
  struct BridgeMsg {
    std::optional<std::string> type;
    std::optional<std::string> address;
    std::optional<std::string> replyAddress;
    std::optional<BridgeBody> body;
    std::optional<Headers> headers;

    // The JSON text, members in the order type, address, replyAddress, body, headers; empty (and
    // logged) when a text is not valid UTF-8.
    std::string ToJson() const;
    // The frame a payload holds; nullopt (and logged) when it is not the JSON of a bridge frame.
    static std::optional<BridgeMsg> Parse(std::string_view utf8);
    // The same without a log line: nullopt with the reason in why.
    static std::optional<BridgeMsg> TryParse(std::string_view utf8, std::string* why);
    std::string ToString() const;
  };

  // A handler of an address's messages, taking the message body text. Handlers compare by
  // identity: a copy is the same handler, each one made from a function is a new one.
  class Handler {
   public:
    Handler() = default;
    template <class F, class = std::enable_if_t<!std::is_same_v<std::decay_t<F>, Handler> &&
                                                std::is_invocable_v<F&, const std::string&>>>
    Handler(F&& f) : fn_(std::make_shared<const std::function<void(const std::string&)>>(std::forward<F>(f))) {}
    void operator()(const std::string& body) const {
      if (fn_ && *fn_) (*fn_)(body);
    }
    bool operator==(const Handler& o) const { return fn_ == o.fn_; }
    explicit operator bool() const { return fn_ && *fn_; }

   private:
    std::shared_ptr<const std::function<void(const std::string&)>> fn_;
  };

  // (error text or none, body text or none)
  using ReplyHandler = std::function<void(const std::optional<std::string>& err, const std::optional<std::string>& body)>;
  // (reconnects so far, the action that reconnects)
  using RetryHandler = std::function<void(int32_t count, std::function<void()> retry)>;

  static constexpr const char* kPingAddress = "p";
  static constexpr const char* kReconnectError = "connection error or time out";
  // Unreadable frames: the first few of each stretch of kBadFrameLogSeconds are logged one by one,
  // the rest as a count at the stretch's end; this many in a row close the connection.
  static constexpr int32_t kBadFramesLogged = 5;
  static constexpr double kBadFrameLogSeconds = 10;
  static constexpr int32_t kMaxBadFramesInRow = 100;

  ~VertxBehaviour() override;

  // `connected` when the current connection is connected (nothing changes). Otherwise keeps host,
  // port, buffer size and time-out and opens a new connection: `networkError` when it failed at once,
  // else `ok` (connecting), keeping retryCnt (when above 0) and onRetry. idleMilliSec is not used.
  ConnectResult Connect(const std::string& host, int32_t port, int32_t bufSize, int32_t timeoutMilliSec,
                        int32_t idleMilliSec, int32_t retryCnt, RetryHandler onRetry);
  // These do nothing while no connection object exists.
  void Register(const std::string& address, const Handler& handler);
  void Unregister(const std::string& address);
  void Send(const std::string& address, const Headers& headers, const std::string& body);
  void Publish(const std::string& address, const Headers& headers, const std::string& body);
  // With a callback: a "send" with a new reply address, the callback kept under it; without: Send.
  void Request(const std::string& address, const Headers& headers, const std::string& body, ReplyHandler onReply);
  bool isConnected() const;
  // The ping starts by itself once connected.
  void StartHeart() {}

  // Drains the connection's queue (the frame pump calls it once per frame).
  void Pump();

  std::unique_ptr<RawTCP> tcp;
  std::map<std::string, std::vector<Handler>> handlers;
  std::map<std::string, ReplyHandler> replyHandlers;
  int32_t retryCnt = 3;    // reconnects before the caller is asked
  int32_t retry = 0;       // reconnects since a readable frame last arrived or the caller was last asked
  int32_t totalRetry = 0;  // reconnects handed to the caller so far; reset when a readable frame arrives
  int32_t badFramesInRow = 0;  // unreadable frames since the last readable one
  std::string host;
  int32_t port = 0;
  int32_t bufSize = 0;
  int32_t timeoutMilliSec = 0;
  RetryHandler onRetry;
  bool pinged = false;     // a ping answer arrived

  void SetUp() override;
  void OnDestroy() override;

 private:
  void SendFrame(const BridgeMsg& msg);
  void OnMessage(const RawTCP::Message& msg);
  // Drops an unreadable frame: logged within the bound, and the connection closed after too many
  // in a row.
  void DropBadFrame(const std::string& why);
  // Logs the count of unreadable frames not logged one by one once their stretch is over.
  void ReportDroppedFrames(bool now);
  void Reconnect();
  void ReconnectNow();
  plat::Routine PingTask();
  std::string NewReplyAddress();
  void DetachPump();
  // Destruction of the component or of an object above it has been asked for.
  bool DestroyAsked() const;

  plat::FrameDriver* driver_ = nullptr;
  plat::FrameDriver::HookId pump_ = 0;
  std::vector<std::string> pingReplies_;  // reply addresses of pings not answered yet
  bool awaitingRetry_ = false;            // onRetry was called and its action has not run yet
  uint64_t retryTicket_ = 0;              // which onRetry call the pending action belongs to
  double badFrameStretch_ = -1;           // real time the current logging stretch began (-1: none)
  int32_t badFramesLogged_ = 0;           // unreadable frames logged one by one in the stretch
  int32_t badFramesUnlogged_ = 0;         // and those only counted
};
