#pragma once
// A one-shot HTTP server on a loopback port that keeps the raw bytes of the request it receives
// (head and body, exactly as sent) and answers a fixed reply. For tests that need the request's
// header order, which a full HTTP server library would normalise.
#include <atomic>
#include <string>
#include <thread>

namespace testing_support {

class RawOneShotServer {
 public:
  // A reply of one zero byte: a status-0 answer of the game protocol without a record.
  static std::string StatusZeroReply();

  explicit RawOneShotServer(std::string reply = StatusZeroReply());
  ~RawOneShotServer();
  RawOneShotServer(const RawOneShotServer&) = delete;
  RawOneShotServer& operator=(const RawOneShotServer&) = delete;

  std::string url(const std::string& path) const;
  // The request's bytes, once the exchange has ended.
  std::string raw();
  // Whether the reply has been sent (and the connection closed).
  bool answered() const { return answered_; }

 private:
  std::string reply_;
  std::string raw_;
  int fd_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::atomic<bool> answered_{false};
};

}  // namespace testing_support
