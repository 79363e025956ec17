#pragma once
// The loopback sample server: HTTP on 127.0.0.1, on a given or a free port, served from a thread
// pool of its own until stopped. Every exchange is recorded (see Exchange.h).
//
//  GET   serves the files of a folder: the path below "/" names a file under the root ("..",
//        backslashes and rooted names are refused with 404). 200 with the whole file; a request with
//        a Range header gets 206 with that range. Faults can be injected per path (GetFault).
//  POST  goes to the POST handler; without one the answer is 404. The game protocol (GameServer.h)
//        plugs its command router (the command name travels in the "URL" header) in there; a
//        handler's reply can ask for a delay or a dropped connection.
//
// Connections are not kept alive, so a client never waits out an idle connection.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "Exchange.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace sample {

// A request as handlers see it.
struct Request {
  std::string method;
  std::string path;
  std::string query;
  HeaderList headers;  // sorted by name (see Exchange::requestHeaders)
  std::string body;
  std::string Header(const std::string& name) const { return FindHeader(headers, name); }
};

// A reply a handler fills in.
struct Reply {
  int status = 200;
  std::string contentType = "application/octet-stream";
  HeaderList headers;
  std::string body;
  // Faults a handler can ask for: wait this long before answering; announce the whole body but
  // send only its first cutAfter bytes, then drop the connection (-1: send it all).
  int delayMs = 0;
  int64_t cutAfter = -1;
  std::string fault;  // recorded with the exchange
};

// A fault for GETs of one path. The kinds combine: the delay comes first, then the reply is
// shaped by the first of status, partialBytes and cutAfter that is set, and trickle paces the body.
struct GetFault {
  int status = 0;             // answer this status (with a short text body) instead of the file
  int delayMs = 0;            // wait this long before answering
  int64_t partialBytes = -1;  // answer 206 with the first N bytes of the file (N = its size: the whole file)
  int64_t cutAfter = -1;      // announce the whole file, send N bytes of it, then drop the connection
                              // (0: drop right after the head)
  size_t trickleBytes = 0;    // send the body in pieces of this size...
  int tricklePauseMs = 0;     // ...with this pause between them
  int times = 1;              // GETs it applies to; -1: every one from now on

  static GetFault Status(int code) { GetFault f; f.status = code; return f; }
  static GetFault Delay(int ms) { GetFault f; f.delayMs = ms; return f; }
  static GetFault Drop() { GetFault f; f.cutAfter = 0; return f; }
  static GetFault Truncate(int64_t sent) { GetFault f; f.cutAfter = sent; return f; }
  static GetFault Partial(int64_t bytes) { GetFault f; f.partialBytes = bytes; return f; }
  static GetFault Trickle(size_t bytes, int pauseMs) { GetFault f; f.trickleBytes = bytes; f.tricklePauseMs = pauseMs; return f; }
};

class SampleServer {
 public:
  using Handler = std::function<void(const Request&, Reply&)>;

  struct Options {
    std::string host = "127.0.0.1";
    int port = 0;          // 0: a free port
    std::string fileRoot;  // folder the GETs are served from ("" serves nothing)
  };

  SampleServer();
  explicit SampleServer(Options options);
  ~SampleServer();
  SampleServer(const SampleServer&) = delete;
  SampleServer& operator=(const SampleServer&) = delete;

  // Binds and starts serving on a thread of its own. False (and why) when the port cannot be bound.
  bool Start(std::string* error = nullptr);
  // Stops serving (delayed and paced replies are cut short) and waits for the thread.
  void Stop();
  bool running() const;
  int port() const { return port_; }
  // "http://127.0.0.1:<port>" and that followed by path (which starts with "/").
  std::string BaseUrl() const;
  std::string Url(const std::string& path) const;

  void SetFileRoot(std::string root);
  // Queues a fault for GETs of path ("*": any path). Faults of a path are used in the order queued.
  void InjectGetFault(const std::string& path, GetFault fault);
  void ClearFaults();
  // Every POST is handed to this handler.
  void SetPostHandler(Handler handler);

  ExchangeLog& exchanges() { return log_; }

 private:
  void OnGet(const httplib::Request& req, httplib::Response& res);
  void OnPost(const httplib::Request& req, httplib::Response& res);
  bool TakeFault(const std::string& path, GetFault& out);
  // Sleeps for ms unless the server stops first; false when it stopped.
  bool Sleep(int ms);
  bool stopping() const;

  Options options_;
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  int port_ = 0;
  ExchangeLog log_;

  mutable std::mutex mu_;  // guards what follows
  std::condition_variable stopCv_;
  bool stopping_ = false;
  std::string fileRoot_;
  std::map<std::string, std::deque<GetFault>> faults_;
  Handler postHandler_;
};

}  // namespace sample
