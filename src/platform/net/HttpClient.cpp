/*
 * Runs HTTP exchanges from the frame loop on libcurl's multi interface, without waiting on
 * sockets. Start sets up an easy handle, puts the exchange in running_ and begins sending; Advance
 * moves the transfers on, and two callbacks store headers and body in the exchange. Poll alone
 * collects finished transfers, so a reply counts as done at the pump and not in between. Release
 * then frees the libcurl handle and cuts the link back to the client. Exchanges do not own the
 * client, while running_ keeps them alive for libcurl's raw pointers.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <mutex>

#include "platform/engine/AsciiText.h"

namespace plat::net {

namespace {

// Runs the process-wide setup once, however many clients are made, and before the first
// curl_multi_init.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

std::string TransportErrorText(int curlCode) {
  std::string t = curl_easy_strerror(static_cast<CURLcode>(curlCode));
  // libcurl's short names carry no numbers today; make sure of it, since a digit here would turn a
  // connection failure into a server code.
  t.erase(std::remove_if(t.begin(), t.end(), [](unsigned char c) { return std::isdigit(c); }), t.end());
  return t.empty() ? std::string("network failure") : t;
}

// Gives the fraction received, such as 0.25 for 50 of 200 bytes, or -1 while the length is
// unknown. A finished empty reply counts as 1, since it has no fraction to compute.
float HttpExchange::progress() const {
  if (contentLength_ > 0) {
    double f = static_cast<double>(received_) / static_cast<double>(contentLength_);
    return static_cast<float>(f > 1 ? 1 : f);
  }
  if (done_ && contentLength_ == 0) return 1.0f;
  return -1.0f;
}

void HttpExchange::Dispose() {
  if (disposed_) return;
  disposed_ = true;
  // Once Release has run, client_ is null and there is nothing left to cancel.
  if (client_) client_->Cancel(*this);
}

// libcurl callbacks need access to the exchange's privates.
struct HttpExchange::Handle {
  static size_t Body(char* data, size_t size, size_t n, void* user) {
    auto* x = static_cast<HttpExchange*>(user);
    size_t len = size * n;
    int64_t cap = x->client_ ? x->client_->options().maxBodyBytes : INT64_MAX;
    if (static_cast<int64_t>(x->body_.size() + len) > cap) return 0;  // aborts with a write error
    x->body_.insert(x->body_.end(), reinterpret_cast<uint8_t*>(data), reinterpret_cast<uint8_t*>(data) + len);
    x->received_ += static_cast<int64_t>(len);
    if (x->contentLength_ < 0) {
      curl_off_t cl = -1;
      if (curl_easy_getinfo(static_cast<CURL*>(x->easy_), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &cl) == CURLE_OK &&
          cl >= 0)
        x->contentLength_ = cl;
    }
    return len;
  }
  static size_t HeaderLine(char* data, size_t size, size_t n, void* user) {
    auto* x = static_cast<HttpExchange*>(user);
    size_t len = size * n;
    std::string line(data, len);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.pop_back();
    if (line.starts_with("HTTP/")) {
      // a new status line (after a redirect or a 100 Continue): start over
      x->responseHeaders_.clear();
      size_t sp = line.find(' ');
      size_t sp2 = sp == std::string::npos ? std::string::npos : line.find(' ', sp + 1);
      // "HTTP/1.1 404 Not Found" gives "Not Found"; a line without a second space gives an empty
      // reason.
      x->reason_ = sp2 == std::string::npos ? std::string() : line.substr(sp2 + 1);
      x->contentLength_ = -1;
    } else if (!line.empty()) {
      size_t colon = line.find(':');
      if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        size_t v = colon + 1;
        while (v < line.size() && line[v] == ' ') ++v;
        x->responseHeaders_.push_back({name, line.substr(v)});
        if (plat::EqualsIgnoreCaseAscii(name, "content-length")) {
          char* end = nullptr;
          long long cl = std::strtoll(line.c_str() + v, &end, 10);
          if (end != line.c_str() + v && cl >= 0) x->contentLength_ = cl;
        }
      }
    }
    return len;
  }
};

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options o) : options_(o) {
  GlobalInit();
  multi_ = curl_multi_init();
}

HttpClient::~HttpClient() {
  Detach();
  auto running = std::move(running_);
  for (auto& x : running) {
    x->done_ = true;
    if (!x->error_) x->error_ = "cancelled";
    // Callers may still hold these exchanges, so Release clears their client pointer. It also
    // removes their handles, which libcurl wants done before curl_multi_cleanup.
    Release(*x);
  }
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::AttachTo(FrameDriver& driver) {
  // Detaching first keeps to one pair of hooks at a time. Both capture this, and driver_ is a
  // plain pointer, so the driver must outlive the attachment.
  Detach();
  driver_ = &driver;
  pump_ = driver.AddPump("http", [this] { Poll(); });
  // what was sent or arrived during the frame moves on before the frame ends
  endOfFrame_ = driver.AddHook(FrameDriver::Slot::AfterFrame, "http.advance", [this] { Advance(); });
}

void HttpClient::Detach() {
  if (driver_) {
    driver_->RemoveHook(pump_);
    driver_->RemoveHook(endOfFrame_);
  }
  driver_ = nullptr;
  pump_ = 0;
  endOfFrame_ = 0;
}

std::shared_ptr<HttpExchange> HttpClient::Post(const std::string& url, Bytes body, const Headers& headers) {
  return Start(url, "POST", std::move(body), headers);
}

std::shared_ptr<HttpExchange> HttpClient::Get(const std::string& url, const Headers& headers) {
  return Start(url, "GET", {}, headers);
}

std::shared_ptr<HttpExchange> HttpClient::Download(const std::string& url, const Headers& headers) {
  return Start(url, "GET", {}, headers, true);
}

// Never returns null: when libcurl cannot set the transfer up, the exchange comes back already
// done, with an error. The callbacks get a raw pointer to the exchange, which stays valid because
// running_ holds it.
std::shared_ptr<HttpExchange> HttpClient::Start(const std::string& url, const char* method, Bytes body,
                                                const Headers& headers, bool download) {
  auto x = std::make_shared<HttpExchange>();
  x->url_ = url;
  x->upload_ = std::move(body);
  x->client_ = this;
  CURL* e = curl_easy_init();
  if (!e) {
    x->done_ = true;
    x->error_ = "network failure";
    return x;
  }
  x->easy_ = e;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  curl_easy_setopt(e, CURLOPT_PRIVATE, x.get());
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &HttpExchange::Handle::Body);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, x.get());
  curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &HttpExchange::Handle::HeaderLine);
  curl_easy_setopt(e, CURLOPT_HEADERDATA, x.get());
  // Certificates and host names are always verified for https addresses.
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect is handed to the caller as it is: a 302 ends with that status and, being below 400,
  // no error.
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  if (download) {
    // A download may take as long as it needs while data keeps coming; it fails after stallSeconds
    // below 1 byte a second. The floor of 1 matters because 0 turns the check off.
    if (options_.stallSeconds > 0) {
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
      curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(options_.stallSeconds)));
    }
  } else if (options_.totalTimeoutSeconds > 0) {
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.totalTimeoutSeconds * 1000));
  }
  if (options_.connectTimeoutSeconds > 0)
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connectTimeoutSeconds * 1000));
  if (std::strcmp(method, "POST") == 0) {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // libcurl does not copy this buffer, so upload_ must stay untouched until Release. An empty
    // body still passes a non-null pointer, since null would make libcurl ask its read callback
    // for data.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, x->upload_.empty() ? "" : reinterpret_cast<const char*>(x->upload_.data()));
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(x->upload_.size()));
  } else {
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  }
  curl_slist* list = nullptr;
  for (auto& h : headers) {
    std::string line = h.name + ": " + h.value;
    if (h.value.empty()) line = h.name + ";";  // libcurl's way of sending an empty header
    list = curl_slist_append(list, line.c_str());
  }
  // no "Expect: 100-continue" round trip for uploads
  list = curl_slist_append(list, "Expect:");
  x->headerList_ = list;
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, list);
  if (curl_multi_add_handle(static_cast<CURLM*>(multi_), e) != CURLM_OK) {
    x->done_ = true;
    x->error_ = "network failure";
    Release(*x);
    return x;
  }
  // Has to come before Advance, which returns at once when running_ is empty.
  running_.push_back(x);
  // connect and send now, so that the reply can be back by the next frame
  Advance();
  return x;
}

void HttpClient::Advance() {
  if (running_.empty()) return;
  CURLM* m = static_cast<CURLM*>(multi_);
  // Each step of an exchange (connect, send, read) waits for its socket: keep going while a socket
  // is ready at once, which on loopback carries an exchange through in one call. Bounded, so a
  // stream of arriving data cannot hold the frame.
  for (int round = 0; round < 16; ++round) {
    int still = 0;
    curl_multi_perform(m, &still);
    if (still == 0) break;
    int ready = 0;
    // A timeout of 0 only asks whether a socket is ready and does not wait.
    if (curl_multi_poll(m, nullptr, 0, 0, &ready) != CURLM_OK || ready == 0) break;
  }
}

// The result can be lower than the size of running_, where finished transfers stay until Poll
// collects them. The extra perform is there to read the count.
size_t HttpClient::transfersUnderWay() {
  if (running_.empty()) return 0;
  Advance();
  int still = 0;
  curl_multi_perform(static_cast<CURLM*>(multi_), &still);
  return static_cast<size_t>(still);
}

void HttpClient::Poll() {
  if (running_.empty()) return;
  Advance();
  int left = 0;
  while (CURLMsg* m = curl_multi_info_read(static_cast<CURLM*>(multi_), &left)) {
    if (m->msg != CURLMSG_DONE) continue;
    HttpExchange* x = nullptr;
    curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&x));
    // The result is read before the call, since Finish removes the handle and m is not valid
    // afterwards.
    if (x) Finish(*x, m->data.result);
  }
  // Erased after the loop, so that an exchange outlives its Finish.
  running_.erase(std::remove_if(running_.begin(), running_.end(),
                                [](const std::shared_ptr<HttpExchange>& x) { return x->done_; }),
                 running_.end());
}

// Reads the status first, since Release frees the handle. To libcurl a server error is a completed
// transfer, so it is recognised by its status: 404 with the reason "Not Found" becomes "404 Not
// Found".
void HttpClient::Finish(HttpExchange& x, int curlCode) {
  CURL* e = static_cast<CURL*>(x.easy_);
  long status = 0;
  curl_easy_getinfo(e, CURLINFO_RESPONSE_CODE, &status);
  x.status_ = static_cast<int>(status);
  if (curlCode != CURLE_OK) {
    if (curlCode == CURLE_WRITE_ERROR && static_cast<int64_t>(x.body_.size()) >= options_.maxBodyBytes)
      x.error_ = "reply too large";
    else
      x.error_ = TransportErrorText(curlCode);
  } else if (status >= 400) {
    x.error_ = std::to_string(status) + (x.reason_.empty() ? std::string() : " " + x.reason_);
  }
  x.done_ = true;
  Release(x);
}

// An exchange that is already done keeps its result and error.
void HttpClient::Cancel(HttpExchange& x) {
  if (!x.done_) {
    x.done_ = true;
    x.error_ = "cancelled";
  }
  Release(x);
  // Comes last, because running_ may hold the last reference to x.
  running_.erase(std::remove_if(running_.begin(), running_.end(),
                                [&](const std::shared_ptr<HttpExchange>& p) { return p.get() == &x; }),
                 running_.end());
}

// Can run more than once, as freed pointers are set to null. The easy handle leaves the multi
// handle before its cleanup; the header list and the upload go after it, because libcurl points
// into them until then.
void HttpClient::Release(HttpExchange& x) {
  if (x.easy_) {
    curl_multi_remove_handle(static_cast<CURLM*>(multi_), static_cast<CURL*>(x.easy_));
    curl_easy_cleanup(static_cast<CURL*>(x.easy_));
    x.easy_ = nullptr;
  }
  if (x.headerList_) {
    curl_slist_free_all(static_cast<curl_slist*>(x.headerList_));
    x.headerList_ = nullptr;
  }
  Bytes().swap(x.upload_);
  x.client_ = nullptr;
}

}  // namespace plat::net
