#pragma once
// The loopback chat bus: a TCP event-bus bridge on 127.0.0.1 that speaks the client's framing
// (a 4-byte big-endian length, then the UTF-8 JSON of a bridge message) with one thread per
// connection. For tests, the demo and benchmarks.
//
// Routing of the frames a client sends:
//   "register" / "unregister"  the connection subscribes to / leaves an address
//   "publish"                  a "message" to every connection subscribed to the address
//   "send"                     to the address "p": the ping, answered (unless switched off) with a
//                              "message" to the reply address carrying the header "url" = "p";
//                              to a pending reply address: the reply, to the connection that asked;
//                              to an address with a responder: the responder's answer, to the reply
//                              address; otherwise to one subscriber (in turn), whose reply address
//                              then routes back to the sender; with no subscriber (or while the
//                              address's refusals last), an "err" frame
//   "ping"                     a "pong"
// A frame over the size limit closes its connection; malformed JSON is answered with "err".
//
// Faults: refuse connections (accept and close at once), drop every open connection, write every
// outgoing frame in pieces of given sizes with pauses, write raw bytes, stop answering pings.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace sample {

class ChatBus {
 public:
  using Headers = std::map<std::string, std::string>;
  // A service run by the bus itself: the reply body to a "send" (none: no reply).
  using Responder = std::function<std::optional<std::string>(const std::string& body, const Headers& headers)>;

  struct Options {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: a free port
    size_t maxFrameBytes = size_t{1} << 20;
  };

  // A frame the bus received, as text, with the connection it came on and its type and address.
  struct Received {
    int connection = 0;
    std::string type;
    std::string address;
    std::string payload;
  };

  ChatBus();
  explicit ChatBus(Options options);
  ~ChatBus();
  ChatBus(const ChatBus&) = delete;
  ChatBus& operator=(const ChatBus&) = delete;

  // Binds and starts accepting on a thread of its own. False (and why) when it cannot bind.
  bool Start(std::string* error = nullptr);
  // Closes every connection and waits for all threads.
  void Stop();
  int port() const { return port_; }
  const std::string& host() const { return options_.host; }

  void SetResponder(const std::string& address, Responder responder);
  // The next `count` sends to the address are refused with the bus's "err" frame (as a bridge
  // refuses a send it cannot deliver) instead of reaching its responder or a subscriber.
  void RefuseNextSends(const std::string& address, int count);
  void SetAnswerPing(bool on);
  void SetRefuseConnections(bool on);
  // Closes every open connection (the clients see the peer go away).
  void DropConnections();
  // Every frame written from now on goes out in pieces of these sizes (the last size repeats),
  // with the pause between pieces; an empty list writes frames whole.
  void SetWritePieces(std::vector<size_t> pieces, int pauseMs);
  // Writes raw bytes to every open connection (in pieces when set).
  void SendRawToAll(const std::string& bytes);
  // A "message" frame to every connection subscribed to the address.
  void PublishToAll(const std::string& address, const std::string& body, const Headers& headers = {});

  // The framing: a 4-byte big-endian length and the payload.
  static std::string Frame(std::string_view payload);
  // The JSON of a "message" frame.
  static std::string MessageJson(const std::string& address, const std::string& body, const Headers& headers,
                                 const std::optional<std::string>& replyAddress = std::nullopt);

  // ---- what happened ----
  int acceptedCount() const;
  size_t openCount() const;
  int pingCount() const;
  std::vector<Received> received() const;
  size_t CountReceived(const std::string& type, const std::string& address) const;
  // The addresses subscribed to on open connections, sorted, once per connection.
  std::multiset<std::string> registrations() const;
  void ClearReceived();
  // Checks pred every millisecond until it holds or the limit passes.
  static bool WaitFor(const std::function<bool()>& pred, std::chrono::milliseconds limit = std::chrono::seconds(10));

 private:
  struct Conn;
  void AcceptLoop();
  void ReadLoop(std::shared_ptr<Conn> c);
  void Route(const std::shared_ptr<Conn>& c, const std::string& payload);
  void Write(const std::shared_ptr<Conn>& c, const std::string& bytes);
  void WriteFrame(const std::shared_ptr<Conn>& c, const std::string& json);
  std::vector<std::shared_ptr<Conn>> Subscribers(const std::string& address) const;
  std::vector<std::shared_ptr<Conn>> OpenConns() const;

  Options options_;
  int listenFd_ = -1;
  int wakeFd_ = -1;
  int port_ = 0;
  std::thread acceptThread_;
  std::atomic<bool> stopping_{false};

  mutable std::mutex mu_;  // guards what follows
  std::map<int, std::shared_ptr<Conn>> conns_;
  std::vector<std::thread> readers_;
  std::map<std::string, Responder> responders_;
  std::map<std::string, std::weak_ptr<Conn>> pendingReplies_;
  std::map<std::string, size_t> turn_;
  std::map<std::string, int> refusals_;
  std::vector<Received> received_;
  std::vector<size_t> pieces_;
  int pauseMs_ = 0;
  bool answerPing_ = true;
  bool refuse_ = false;
  int accepted_ = 0;
  int pings_ = 0;
  int nextId_ = 1;
};

}  // namespace sample
