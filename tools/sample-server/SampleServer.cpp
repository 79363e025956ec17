/*
 * Runs the HTTP library's server on a background thread and answers GETs from a folder and POSTs
 * through a pluggable handler. A GET takes at most one queued fault, waits out its delay, then
 * gets a fault reply, a 404 or the file. A POST runs a copy of the current handler and turns its
 * Reply into the response. Both log an Exchange with the request, the headers set so far and the
 * body meant for the client. Settings, faults and the stop flag are shared between threads under
 * mu_, and Stop wakes sleeping replies before it joins the thread.
 */
#include "SampleServer.h"

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace sample {

namespace fs = std::filesystem;

namespace {

// Headers the HTTP library adds to a request itself (the peer's and our address).
bool AddedByLibrary(const std::string& name) {
  return name == "REMOTE_ADDR" || name == "REMOTE_PORT" || name == "LOCAL_ADDR" || name == "LOCAL_PORT";
}

// The time is taken here, before any delay, so it marks the arrival of the request and not its
// answer. The response half of the exchange is filled in later by OnGet or OnPost.
Exchange Record(const httplib::Request& req) {
  Exchange e;
  e.method = req.method;
  e.path = req.path;
  // The query is cut from the raw target and stays undecoded: "/a?x=1" gives "x=1", and without a
  // "?" it stays empty.
  size_t q = req.target.find('?');
  if (q != std::string::npos) e.query = req.target.substr(q + 1);
  for (const auto& [name, value] : req.headers)
    if (!AddedByLibrary(name)) e.requestHeaders.push_back({name, value});
  e.requestBody = req.body;
  e.at = std::chrono::steady_clock::now();
  return e;
}

HeaderList HeadersOf(const httplib::Response& res) {
  HeaderList out;
  for (const auto& [name, value] : res.headers) out.push_back({name, value});
  return out;
}

// The file a GET path names under root, or nothing when the path is not a plain relative path.
std::optional<fs::path> FileFor(const std::string& root, const std::string& path) {
  // A size below 2 rules out "/" alone, so rel holds at least one character and front() below is
  // valid.
  if (root.empty() || path.size() < 2 || path.front() != '/') return std::nullopt;
  std::string rel = path.substr(1);
  if (rel.front() == '/' || rel.find('\\') != std::string::npos || rel.find('\0') != std::string::npos)
    return std::nullopt;
  // Paths are refused, not normalized: "a//b" fails on its empty segment, "a/../b" on its "..".
  std::stringstream parts(rel);
  std::string seg;
  while (std::getline(parts, seg, '/'))
    if (seg.empty() || seg == "." || seg == "..") return std::nullopt;
  return fs::path(root) / rel;
}

// An empty file gives an empty string, not nullopt, so OnGet answers it with 200 and not 404.
std::optional<std::string> ReadFile(const fs::path& p) {
  std::error_code ec;
  // The error_code overload reports a missing path as false instead of throwing; a folder is
  // turned away here too.
  if (!fs::is_regular_file(p, ec)) return std::nullopt;
  std::ifstream in(p, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream out;
  out << in.rdbuf();
  return std::move(out).str();
}

}  // namespace

SampleServer::SampleServer() : SampleServer(Options{}) {}

// fileRoot_ is read from the member options_, not from the moved-from parameter. This relies on
// options_ being declared before fileRoot_ in the class.
SampleServer::SampleServer(Options options) : options_(std::move(options)), fileRoot_(options_.fileRoot) {}

SampleServer::~SampleServer() { Stop(); }

// Start and Stop use server_, thread_ and port_ without mu_, so both belong to one controlling
// thread. After Stop the server can be started again.
bool SampleServer::Start(std::string* error) {
  if (server_) {
    if (error) *error = "already started";
    return false;
  }
  {
    // Clears the flag a previous Stop left set; otherwise each Sleep of the new run would return
    // false at once and delayed replies would end as 503.
    std::lock_guard<std::mutex> g(mu_);
    stopping_ = false;
  }
  auto server = std::make_unique<httplib::Server>();
  server->set_keep_alive_max_count(1);  // one request per connection: nothing idles
  server->set_keep_alive_timeout(1);
  server->Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { OnGet(req, res); });
  server->Post(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) { OnPost(req, res); });
  int port = options_.port;
  if (port == 0) {
    port = server->bind_to_any_port(options_.host);
  } else if (!server->bind_to_port(options_.host, port)) {
    // Gives a failed fixed port the same negative result as a failed free-port bind, so one check
    // covers both.
    port = -1;
  }
  if (port <= 0) {
    if (error) *error = "cannot bind " + options_.host + ":" + std::to_string(options_.port);
    return false;
  }
  // Members are set only after the bind succeeded, so a failed Start leaves server_ empty and can
  // be tried again.
  port_ = port;
  server_ = std::move(server);
  httplib::Server* s = server_.get();
  // The port is already bound here, so the thread only has to accept. The wait that follows makes
  // running() true by the time Start returns.
  thread_ = std::thread([s] { s->listen_after_bind(); });
  while (!server_->is_running() && thread_.joinable()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return true;
}

// Does nothing when not started, so the destructor can call it after an explicit Stop. It must not
// be called from a handler, because the join would wait for that same handler.
void SampleServer::Stop() {
  if (!server_) return;
  {
    // The flag is set under the mutex Sleep waits on, so a sleeper cannot check it, miss the
    // notify and then wait out its full time.
    std::lock_guard<std::mutex> g(mu_);
    stopping_ = true;
  }
  stopCv_.notify_all();
  server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

bool SampleServer::running() const { return server_ && server_->is_running(); }

std::string SampleServer::BaseUrl() const { return "http://" + options_.host + ":" + std::to_string(port_); }
std::string SampleServer::Url(const std::string& path) const { return BaseUrl() + path; }

void SampleServer::SetFileRoot(std::string root) {
  std::lock_guard<std::mutex> g(mu_);
  fileRoot_ = std::move(root);
}

void SampleServer::InjectGetFault(const std::string& path, GetFault fault) {
  std::lock_guard<std::mutex> g(mu_);
  faults_[path].push_back(fault);
}

void SampleServer::ClearFaults() {
  std::lock_guard<std::mutex> g(mu_);
  faults_.clear();
}

void SampleServer::SetPostHandler(Handler handler) {
  std::lock_guard<std::mutex> g(mu_);
  postHandler_ = std::move(handler);
}

bool SampleServer::stopping() const {
  std::lock_guard<std::mutex> g(mu_);
  return stopping_;
}

bool SampleServer::Sleep(int ms) {
  std::unique_lock<std::mutex> l(mu_);
  // wait_for returns the predicate's value, hence the negation: a full wait gives true, a stop
  // gives false. The wait releases mu_, so other requests go on meanwhile; the caller must not
  // hold mu_ already.
  return !stopCv_.wait_for(l, std::chrono::milliseconds(ms), [this] { return stopping_; });
}

bool SampleServer::TakeFault(const std::string& path, GetFault& out) {
  std::lock_guard<std::mutex> g(mu_);
  // Faults queued for the exact path win; "*" is used only when that path has none left.
  for (const std::string& key : {path, std::string("*")}) {
    auto it = faults_.find(key);
    if (it == faults_.end() || it->second.empty()) continue;
    GetFault& f = it->second.front();
    out = f;
    // With times 2 the first GET lowers it to 1 and the second to 0, which removes the fault. With
    // -1 it is never removed and hides the faults queued behind it until ClearFaults.
    if (f.times > 0 && --f.times == 0) it->second.pop_front();
    return true;
  }
  return false;
}

void SampleServer::OnGet(const httplib::Request& req, httplib::Response& res) {
  Exchange ex = Record(req);
  GetFault f;
  // The fault is taken before the file is looked up, so a GET that ends in 404 uses it up as well.
  const bool faulty = TakeFault(req.path, f);
  // Reads status and headers from res, so call it after they are set, and only once, since it
  // moves ex into the log.
  auto finish = [&](const std::string& fault, std::string sent) {
    ex.status = res.status;
    ex.responseHeaders = HeadersOf(res);
    ex.responseBody = std::move(sent);
    ex.fault = fault;
    log_.Add(std::move(ex));
  };
  if (faulty && f.delayMs > 0 && !Sleep(f.delayMs)) {
    res.status = 503;
    res.set_content("stopping", "text/plain");
    return finish("delay", res.body);
  }
  if (faulty && f.status != 0) {
    res.status = f.status;
    res.set_content("injected status " + std::to_string(f.status), "text/plain");
    return finish("status", res.body);
  }
  std::string root;
  {
    std::lock_guard<std::mutex> g(mu_);
    root = fileRoot_;
  }
  auto file = FileFor(root, req.path);
  auto content = file ? ReadFile(*file) : std::nullopt;
  if (!content) {
    res.status = 404;
    res.set_content("not found", "text/plain");
    return finish(faulty ? "delay" : "", res.body);
  }
  const int64_t size = static_cast<int64_t>(content->size());
  if (faulty && f.partialBytes >= 0) {
    int64_t n = std::min(f.partialBytes, size);
    res.status = 206;
    // The last position is inclusive: 10 bytes of a 100-byte file give "bytes 0-9/100".
    res.set_header("Content-Range", "bytes 0-" + std::to_string(n > 0 ? n - 1 : 0) + "/" + std::to_string(size));
    res.set_content(content->substr(0, static_cast<size_t>(n)), "application/octet-stream");
    return finish("partial", res.body);
  }
  if (faulty && (f.cutAfter >= 0 || f.trickleBytes > 0)) {
    // The library calls the provider after OnGet has returned, so the provider shares ownership of
    // the body.
    auto data = std::make_shared<std::string>(std::move(*content));
    const int64_t cut = f.cutAfter >= 0 ? std::min(f.cutAfter, size) : -1;
    const size_t piece = f.trickleBytes;
    const int pause = f.tricklePauseMs;
    res.status = 200;
    res.set_content_provider(data->size(), "application/octet-stream",
                             [this, data, cut, piece, pause](size_t offset, size_t length, httplib::DataSink& sink) {
                               // The full size is announced, so returning false early breaks the
                               // connection mid-body. With cut 10 and piece 4 the writes are 4, 4
                               // and 2 bytes, and the call at offset 10 drops.
                               if (cut >= 0 && static_cast<int64_t>(offset) >= cut) return false;  // drop
                               size_t n = piece > 0 ? std::min(length, piece) : length;
                               if (cut >= 0) n = std::min(n, static_cast<size_t>(cut) - offset);
                               if (!sink.write(data->data() + offset, n)) return false;
                               if (pause > 0 && !Sleep(pause)) return false;
                               return true;
                             });
    // Logged before a byte is sent: this is the planned prefix, even if the client leaves or the
    // server stops midway.
    std::string sent = cut >= 0 ? data->substr(0, static_cast<size_t>(cut)) : *data;
    return finish(cut >= 0 ? (cut == 0 ? "drop" : "truncate") : "trickle", std::move(sent));
  }
  // a Range request gets its range (the library cuts the body) with 206
  res.status = req.ranges.empty() ? 200 : 206;
  res.set_content(std::move(*content), "application/octet-stream");
  finish(faulty ? "delay" : "", res.body);
}

void SampleServer::OnPost(const httplib::Request& req, httplib::Response& res) {
  Exchange ex = Record(req);
  Handler handler;
  {
    std::lock_guard<std::mutex> g(mu_);
    // Copied so the handler runs without mu_: it may replace itself through SetPostHandler, and
    // several POSTs can be in it at once.
    handler = postHandler_;
  }
  if (!handler) {
    res.status = 404;
    res.set_content("no POST handler", "text/plain");
  } else {
    Request in{ex.method, ex.path, ex.query, ex.requestHeaders, ex.requestBody};
    Reply out;
    handler(in, out);
    ex.fault = out.fault;
    // The delay comes after the handler, so its effects stand even when a stop turns the answer
    // into 503.
    if (out.delayMs > 0 && !Sleep(out.delayMs)) {
      res.status = 503;
      res.set_content("stopping", "text/plain");
    } else {
      res.status = out.status;
      for (const auto& h : out.headers) res.set_header(h.name, h.value);
      if (out.cutAfter >= 0) {
        auto data = std::make_shared<std::string>(std::move(out.body));
        const size_t cut = std::min(static_cast<size_t>(out.cutAfter), data->size());
        res.set_content_provider(data->size(), out.contentType,
                                 [data, cut](size_t offset, size_t length, httplib::DataSink& sink) {
                                   if (offset >= cut) return false;  // drop
                                   return sink.write(data->data() + offset, std::min(length, cut - offset));
                                 });
        // This branch logs for itself, because the body sits in data and res.body, which the
        // common ending records, is empty.
        ex.status = res.status;
        ex.responseHeaders = HeadersOf(res);
        ex.responseBody = data->substr(0, cut);
        log_.Add(std::move(ex));
        return;
      }
      res.set_content(out.body, out.contentType);
    }
  }
  ex.status = res.status;
  ex.responseHeaders = HeadersOf(res);
  ex.responseBody = res.body;
  log_.Add(std::move(ex));
}

}  // namespace sample
