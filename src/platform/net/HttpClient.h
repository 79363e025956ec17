#pragma once
// HTTP exchanges over libcurl's multi interface, so a frame never waits on the network. Each
// exchange is advanced as far as it can go without blocking (connect, send, read) when it starts,
// at every frame's pump and at the end of every frame; completions are handed over only at the
// pump, on the main thread, in the order the exchanges finished. So a reply that arrived between
// two frames is seen in the next frame's pump. One client serves every exchange of the process.
//
// Error texts are chosen so that the first run of digits in them (which the game's transport reads
// as its error code) is meaningful: a failure without an HTTP reply (refused, reset, resolve
// failure, libcurl's own time-out) gets a digit-free text naming its class; an HTTP status of 400
// or more gets the status code and reason phrase ("404 Not Found").
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/FrameDriver.h"

namespace plat::net {

struct Header {
  std::string name;
  std::string value;
};
using Headers = std::vector<Header>;
using Bytes = std::vector<uint8_t>;

class HttpClient;

// One request and its reply, filled in by HttpClient::Poll on the main thread.
class HttpExchange {
 public:
  bool isDone() const { return done_; }
  // Download progress from 0 to 1; negative while the size is unknown (no Content-Length).
  float progress() const;
  // The reply body (complete once done).
  const Bytes& bytes() const { return body_; }
  // The error text, or nothing on success.
  const std::optional<std::string>& error() const { return error_; }
  // The HTTP status of the reply; 0 when no reply came.
  int statusCode() const { return status_; }
  const Headers& responseHeaders() const { return responseHeaders_; }
  int64_t bytesReceived() const { return received_; }
  // -1 while unknown.
  int64_t contentLength() const { return contentLength_; }
  // Cancels a running exchange (it then reports done with the error "cancelled") and releases it.
  void Dispose();
  bool disposed() const { return disposed_; }
  const std::string& url() const { return url_; }

 private:
  friend class HttpClient;
  struct Handle;
  std::string url_;
  Bytes upload_;
  Bytes body_;
  Headers responseHeaders_;
  std::string reason_;
  std::optional<std::string> error_;
  int status_ = 0;
  int64_t received_ = 0;
  int64_t contentLength_ = -1;
  bool done_ = false;
  bool disposed_ = false;
  HttpClient* client_ = nullptr;
  void* easy_ = nullptr;
  void* headerList_ = nullptr;
};

class HttpClient {
 public:
  struct Options {
    // libcurl's own limit on a whole exchange; keep it above the game transport's time-out so that
    // the transport's fires first. 0 means none.
    double totalTimeoutSeconds = 120;
    double connectTimeoutSeconds = 60;
    // Downloads (Download) have no total limit however long they take; they fail once they have
    // received less than one byte a second for this long. 0 means no such limit.
    double stallSeconds = 30;
    // Largest reply body accepted; a longer one fails the exchange.
    int64_t maxBodyBytes = int64_t{512} << 20;
  };

  HttpClient();
  explicit HttpClient(Options o);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // A POST whose raw body is `body`, with the headers sent in the given order.
  std::shared_ptr<HttpExchange> Post(const std::string& url, Bytes body, const Headers& headers);
  std::shared_ptr<HttpExchange> Get(const std::string& url, const Headers& headers = {});
  // A GET of a file of any size and duration: without totalTimeoutSeconds, failing on a stall
  // (stallSeconds) instead.
  std::shared_ptr<HttpExchange> Download(const std::string& url, const Headers& headers = {});

  // Advances every running exchange without blocking and completes those that finished.
  void Poll();
  // Advances every running exchange as far as it can go without blocking, completing none.
  void Advance();
  // Polls in the driver's pump slot and advances at the end of every frame, until detached (or
  // destroyed).
  void AttachTo(FrameDriver& driver);
  void Detach();

  size_t runningCount() const { return running_.size(); }
  // Exchanges whose transfer is still under way, after advancing them: 0 once every one has its
  // reply or its failure, handed over or not (tests let the network settle between frames).
  size_t transfersUnderWay();
  Options& options() { return options_; }

 private:
  friend class HttpExchange;
  std::shared_ptr<HttpExchange> Start(const std::string& url, const char* method, Bytes body, const Headers& headers,
                                      bool download = false);
  void Finish(HttpExchange& x, int curlCode);
  void Cancel(HttpExchange& x);
  void Release(HttpExchange& x);

  Options options_;
  void* multi_ = nullptr;
  std::vector<std::shared_ptr<HttpExchange>> running_;
  FrameDriver* driver_ = nullptr;
  FrameDriver::HookId pump_ = 0;
  FrameDriver::HookId endOfFrame_ = 0;
};

// The text used for a failure class that produced no HTTP reply (digit-free by construction).
std::string TransportErrorText(int curlCode);

}  // namespace plat::net
