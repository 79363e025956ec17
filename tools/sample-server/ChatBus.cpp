/*
 * Accepts TCP connections on one thread, gives each a reader thread, and passes the JSON frames
 * read there to a router that answers, forwards or refuses them. Start must succeed before clients
 * can connect; Stop ends the accept thread first, then the readers. Lists, counters and settings
 * are shared under mu_, while bytes to a socket go out under that connection's writeMu. mu_ is not
 * recursive and readers need it, so lookups copy shared pointers out and the writing happens after
 * it is released.
 */
#include "ChatBus.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

namespace sample {

// Held by conns_, by its reader thread and by any write in progress, so it outlives its removal
// from conns_. Its reader alone closes fd, under writeMu.
struct ChatBus::Conn {
  int id = 0;
  int fd = -1;
  std::mutex writeMu;
  bool open = true;                 // under writeMu; the descriptor is closed once false
  std::set<std::string> addresses;  // under the bus's lock

  // Makes the reader's blocked recv return, and leaves the closing to ReadLoop. The open test
  // keeps this from hitting a descriptor number the system has since given to another socket.
  void Shutdown() {
    std::lock_guard<std::mutex> lock(writeMu);
    if (open) ::shutdown(fd, SHUT_RDWR);
  }
};

namespace {

// Loops because TCP may deliver a frame in fragments. False means an error or that the peer
// closed, even halfway through the n bytes.
bool RecvAll(int fd, void* dst, size_t n) {
  auto* p = static_cast<uint8_t*>(dst);
  size_t got = 0;
  while (got < n) {
    ssize_t r = ::recv(fd, p + got, n - got, 0);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    got += static_cast<size_t>(r);
  }
  return true;
}

bool SendAll(int fd, const char* data, size_t n) {
  size_t sent = 0;
  while (sent < n) {
    // MSG_NOSIGNAL turns a write to a vanished peer into an error return; without it SIGPIPE would
    // by default end the process.
    ssize_t r = ::send(fd, data + sent, n - sent, MSG_NOSIGNAL);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    sent += static_cast<size_t>(r);
  }
  return true;
}

// A missing member and one of another type both give an empty string, so odd input from a client
// raises no JSON type exception in Route.
std::string TextMember(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

ChatBus::ChatBus() : ChatBus(Options{}) {}
ChatBus::ChatBus(Options options) : options_(std::move(options)) {}
// Stop joins the threads; destroying a std::thread that is still joinable would terminate the
// program.
ChatBus::~ChatBus() { Stop(); }

std::string ChatBus::Frame(std::string_view payload) {
  uint32_t n = static_cast<uint32_t>(payload.size());
  std::string out;
  out.reserve(payload.size() + 4);
  // The most significant byte goes first: a payload of 258 bytes gets the prefix 00 00 01 02.
  out.push_back(static_cast<char>(n >> 24));
  out.push_back(static_cast<char>(n >> 16));
  out.push_back(static_cast<char>(n >> 8));
  out.push_back(static_cast<char>(n));
  out.append(payload);
  return out;
}

std::string ChatBus::MessageJson(const std::string& address, const std::string& body, const Headers& headers,
                                 const std::optional<std::string>& replyAddress) {
  nlohmann::ordered_json j;
  j["type"] = "message";
  j["address"] = address;
  if (replyAddress) j["replyAddress"] = *replyAddress;
  j["body"] = {{"msg", body}};
  // Set explicitly so that a message without headers carries {} and not a missing member.
  j["headers"] = nlohmann::ordered_json::object();
  for (const auto& [k, v] : headers) j["headers"][k] = v;
  // Invalid UTF-8 in a body or header becomes the replacement character; the default handler would
  // throw.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

bool ChatBus::Start(std::string* error) {
  // Reads errno before close can change it, and resets listenFd_ so that Start can be tried again.
  auto fail = [&](const std::string& what) {
    if (error) *error = what + ": " + std::strerror(errno);
    if (listenFd_ >= 0) ::close(listenFd_);
    listenFd_ = -1;
    return false;
  };
  // A second Start on a running bus changes nothing and reports success.
  if (acceptThread_.joinable()) return true;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(options_.port));
  if (::inet_pton(AF_INET, options_.host.c_str(), &addr.sin_addr) != 1) {
    // inet_pton returns 0 for text that is no dotted IPv4 address without setting errno, so the
    // reason is supplied here. A name such as "localhost" ends up here too.
    errno = EINVAL;
    return fail("bad host " + options_.host);
  }
  listenFd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd_ < 0) return fail("socket");
  int one = 1;
  ::setsockopt(listenFd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  if (::bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return fail("bind");
  if (::listen(listenFd_, 64) != 0) return fail("listen");
  socklen_t len = sizeof addr;
  ::getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
  // With port 0 in the options the system picks the port at bind, so the real one is read back.
  port_ = ntohs(addr.sin_port);
  // AcceptLoop polls without a timeout; a write to this descriptor is how Stop wakes it.
  wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wakeFd_ < 0) return fail("eventfd");
  stopping_.store(false);
  acceptThread_ = std::thread([this] { AcceptLoop(); });
  return true;
}

void ChatBus::Stop() {
  if (!acceptThread_.joinable()) return;
  stopping_.store(true);
  uint64_t one = 1;
  ssize_t ignored = ::write(wakeFd_, &one, sizeof one);
  (void)ignored;
  // Once the accept thread has ended, no connection or reader can be added, so the list shut down
  // below is complete.
  acceptThread_.join();
  ::close(listenFd_);
  listenFd_ = -1;
  for (auto& c : OpenConns()) c->Shutdown();
  std::vector<std::thread> readers;
  {
    std::lock_guard<std::mutex> lock(mu_);
    // The readers are taken out under the lock but joined without it, since each needs mu_ to
    // remove its connection before it ends.
    readers.swap(readers_);
  }
  for (auto& t : readers) t.join();
  ::close(wakeFd_);
  wakeFd_ = -1;
}

void ChatBus::AcceptLoop() {
  pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFd_, POLLIN, 0}};
  while (!stopping_.load()) {
    int n = ::poll(fds, 2, -1);
    if (n < 0 && errno == EINTR) continue;
    // The wake descriptor is checked before the listener, so a stop wins over a connection waiting
    // at the same moment.
    if (n < 0 || fds[1].revents != 0) return;
    if (fds[0].revents == 0) continue;
    int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    // Without TCP_NODELAY the kernel could hold small writes back and merge the pieces that
    // SetWritePieces asks for.
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    std::lock_guard<std::mutex> lock(mu_);
    // Counted before the refusal test, so acceptedCount includes connections that are closed at
    // once.
    ++accepted_;
    if (refuse_) {
      ::close(fd);
      continue;
    }
    auto c = std::make_shared<Conn>();
    c->id = nextId_++;
    c->fd = fd;
    conns_[c->id] = c;
    // The reader holds its own reference to the connection. Its thread object stays in readers_
    // after it finishes, until Stop joins it.
    readers_.emplace_back([this, c] { ReadLoop(c); });
  }
}

void ChatBus::ReadLoop(std::shared_ptr<Conn> c) {
  std::string payload;
  for (;;) {
    uint8_t head[4];
    if (!RecvAll(c->fd, head, sizeof head)) break;
    // Each byte is widened before the shift, as a plain uint8_t would become a signed int. Bytes
    // 00 00 01 02 give 258.
    uint32_t n = (uint32_t{head[0]} << 24) | (uint32_t{head[1]} << 16) | (uint32_t{head[2]} << 8) | uint32_t{head[3]};
    // Tested before the buffer grows, so a huge announced length allocates nothing. A frame of
    // exactly maxFrameBytes still passes.
    if (n > options_.maxFrameBytes) break;
    payload.resize(n);
    if (n > 0 && !RecvAll(c->fd, payload.data(), n)) break;
    Route(c, payload);
  }
  {
    std::lock_guard<std::mutex> lock(mu_);
    // Removed from the map before the close, so new lookups no longer find it. A writer that
    // already holds the pointer sees open as false under writeMu and sends nothing.
    conns_.erase(c->id);
    c->addresses.clear();
  }
  std::lock_guard<std::mutex> lock(c->writeMu);
  c->open = false;
  ::close(c->fd);
}

// Runs on the sender's reader thread, so that connection's next frame waits until this one is
// handled. It must be entered without mu_ held.
void ChatBus::Route(const std::shared_ptr<Conn>& c, const std::string& payload) {
  nlohmann::json j = nlohmann::json::parse(payload, nullptr, false);
  // Built before the parse result is checked, so a malformed frame is recorded too, with empty
  // type and address.
  Received rec{c->id, std::string(), std::string(), payload};
  if (j.is_discarded() || !j.is_object()) {
    {
      std::lock_guard<std::mutex> lock(mu_);
      received_.push_back(std::move(rec));
    }
    WriteFrame(c, R"({"type":"err","message":"malformed frame"})");
    return;
  }
  const std::string type = TextMember(j, "type");
  const std::string address = TextMember(j, "address");
  std::optional<std::string> replyAddress;
  if (auto it = j.find("replyAddress"); it != j.end() && it->is_string()) replyAddress = it->get<std::string>();
  std::string body;
  if (auto it = j.find("body"); it != j.end() && it->is_object()) body = TextMember(*it, "msg");
  Headers headers;
  if (auto it = j.find("headers"); it != j.end() && it->is_object())
    for (auto h = it->begin(); h != it->end(); ++h)
      if (h.value().is_string()) headers[h.key()] = h.value().get<std::string>();
  rec.type = type;
  rec.address = address;
  {
    std::lock_guard<std::mutex> lock(mu_);
    // Recorded before any answer goes out: a client that has its reply can count on the frame
    // being in received().
    received_.push_back(std::move(rec));
  }

  if (type == "register" || type == "unregister") {
    std::lock_guard<std::mutex> lock(mu_);
    if (type == "register") c->addresses.insert(address);
    else c->addresses.erase(address);
    return;
  }
  if (type == "publish") {
    for (auto& s : Subscribers(address)) WriteFrame(s, MessageJson(address, body, headers));
    return;
  }
  if (type == "ping") {
    WriteFrame(c, R"({"type":"pong"})");
    return;
  }
  if (type != "send") {
    WriteFrame(c, R"({"type":"err","message":"unknown type"})");
    return;
  }
  // Handled before the lookups below, so a responder or refusal set for "p" has no effect. The
  // ping is counted even when answering is off.
  if (address == "p") {
    bool answer;
    {
      std::lock_guard<std::mutex> lock(mu_);
      ++pings_;
      answer = answerPing_;
    }
    if (answer) WriteFrame(c, MessageJson(replyAddress.value_or("p"), body, {{"url", "p"}}));
    return;
  }
  std::shared_ptr<Conn> replyTo;
  bool isReply = false;
  bool refused = false;
  Responder responder;
  {
    std::lock_guard<std::mutex> lock(mu_);
    // The order decides: a pending reply comes first, then a refusal, then a responder. One lock
    // covers both test and update, so two senders cannot use up the same reply entry or refusal.
    // After RefuseNextSends with 2, two sends are refused and the third reaches the responder.
    if (auto it = pendingReplies_.find(address); it != pendingReplies_.end()) {
      isReply = true;
      replyTo = it->second.lock();
      pendingReplies_.erase(it);
    } else if (auto f = refusals_.find(address); f != refusals_.end() && f->second > 0) {
      refused = true;
      --f->second;
    } else if (auto r = responders_.find(address); r != responders_.end()) {
      // Copied so that it runs after the lock is released and may itself call the bus.
      responder = r->second;
    }
  }
  if (refused) {
    nlohmann::json err = {{"type", "err"}, {"address", address}, {"message", "refused"}};
    WriteFrame(c, err.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return;
  }
  if (isReply) {
    if (!replyTo) return;  // the asker has gone
    if (replyAddress) {
      std::lock_guard<std::mutex> lock(mu_);
      // A reply can ask for an answer in turn. Its address is stored before the write because the
      // other side may respond at once.
      pendingReplies_[*replyAddress] = c;
    }
    WriteFrame(replyTo, MessageJson(address, body, headers, replyAddress));
    return;
  }
  if (responder) {
    std::optional<std::string> answer = responder(body, headers);
    if (answer && replyAddress) WriteFrame(c, MessageJson(*replyAddress, *answer, {}));
    return;
  }
  auto subs = Subscribers(address);
  if (subs.empty()) {
    nlohmann::json err = {{"type", "err"}, {"address", address}, {"message", "No handlers for address " + address}};
    WriteFrame(c, err.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
    return;
  }
  std::shared_ptr<Conn> target;
  {
    std::lock_guard<std::mutex> lock(mu_);
    // The counter runs per address over subscribers in connection order: with three of them, turns
    // 0, 1, 2, 3 choose 0, 1, 2, 0.
    target = subs[turn_[address]++ % subs.size()];
    if (replyAddress) pendingReplies_[*replyAddress] = c;
  }
  WriteFrame(target, MessageJson(address, body, headers, replyAddress));
}

void ChatBus::Write(const std::shared_ptr<Conn>& c, const std::string& bytes) {
  std::vector<size_t> pieces;
  int pauseMs;
  {
    std::lock_guard<std::mutex> lock(mu_);
    pieces = pieces_;
    pauseMs = pauseMs_;
  }
  // Held for the whole frame, pauses included, so frames from different threads never mix on one
  // connection.
  std::lock_guard<std::mutex> lock(c->writeMu);
  if (!c->open) return;
  if (pieces.empty()) {
    SendAll(c->fd, bytes.data(), bytes.size());
    return;
  }
  size_t at = 0, k = 0;
  while (at < bytes.size()) {
    // Sizes 3 and 5 split 20 bytes into 3, 5, 5, 5 and 2.
    size_t n = pieces[k < pieces.size() ? k : pieces.size() - 1];
    // A size of 0 would never advance the loop.
    if (n == 0) n = 1;
    n = std::min(n, bytes.size() - at);
    if (!SendAll(c->fd, bytes.data() + at, n)) return;
    at += n;
    ++k;
    if (at < bytes.size() && pauseMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(pauseMs));
  }
}

void ChatBus::WriteFrame(const std::shared_ptr<Conn>& c, const std::string& json) { Write(c, Frame(json)); }

std::vector<std::shared_ptr<ChatBus::Conn>> ChatBus::Subscribers(const std::string& address) const {
  std::lock_guard<std::mutex> lock(mu_);
  std::vector<std::shared_ptr<Conn>> out;
  for (const auto& [id, c] : conns_)
    if (c->addresses.count(address)) out.push_back(c);
  return out;
}

std::vector<std::shared_ptr<ChatBus::Conn>> ChatBus::OpenConns() const {
  std::lock_guard<std::mutex> lock(mu_);
  std::vector<std::shared_ptr<Conn>> out;
  for (const auto& [id, c] : conns_) out.push_back(c);
  return out;
}

void ChatBus::SetResponder(const std::string& address, Responder responder) {
  std::lock_guard<std::mutex> lock(mu_);
  // Replaces an earlier responder; a call already running keeps its copy. An empty one leaves the
  // address to its subscribers.
  responders_[address] = std::move(responder);
}

void ChatBus::RefuseNextSends(const std::string& address, int count) {
  std::lock_guard<std::mutex> lock(mu_);
  // Sets the remaining count and does not add to it; 0 lifts the refusals.
  refusals_[address] = count;
}

void ChatBus::SetAnswerPing(bool on) {
  std::lock_guard<std::mutex> lock(mu_);
  answerPing_ = on;
}

void ChatBus::SetRefuseConnections(bool on) {
  std::lock_guard<std::mutex> lock(mu_);
  refuse_ = on;
}

void ChatBus::DropConnections() {
  // Returns before the readers have cleaned up, so openCount may drop a little later.
  for (auto& c : OpenConns()) c->Shutdown();
}

void ChatBus::SetWritePieces(std::vector<size_t> pieces, int pauseMs) {
  std::lock_guard<std::mutex> lock(mu_);
  pieces_ = std::move(pieces);
  pauseMs_ = pauseMs;
}

void ChatBus::SendRawToAll(const std::string& bytes) {
  // No length prefix is added, so a caller can send broken or partial frames.
  for (auto& c : OpenConns()) Write(c, bytes);
}

void ChatBus::PublishToAll(const std::string& address, const std::string& body, const Headers& headers) {
  for (auto& s : Subscribers(address)) WriteFrame(s, MessageJson(address, body, headers));
}

int ChatBus::acceptedCount() const {
  std::lock_guard<std::mutex> lock(mu_);
  return accepted_;
}

size_t ChatBus::openCount() const {
  std::lock_guard<std::mutex> lock(mu_);
  return conns_.size();
}

int ChatBus::pingCount() const {
  std::lock_guard<std::mutex> lock(mu_);
  return pings_;
}

std::vector<ChatBus::Received> ChatBus::received() const {
  std::lock_guard<std::mutex> lock(mu_);
  return received_;
}

size_t ChatBus::CountReceived(const std::string& type, const std::string& address) const {
  std::lock_guard<std::mutex> lock(mu_);
  size_t n = 0;
  for (const auto& r : received_)
    if (r.type == type && r.address == address) ++n;
  return n;
}

std::multiset<std::string> ChatBus::registrations() const {
  std::lock_guard<std::mutex> lock(mu_);
  std::multiset<std::string> out;
  // Two connections on the same address put it in the result twice.
  for (const auto& [id, c] : conns_) out.insert(c->addresses.begin(), c->addresses.end());
  return out;
}

void ChatBus::ClearReceived() {
  std::lock_guard<std::mutex> lock(mu_);
  received_.clear();
}

bool ChatBus::WaitFor(const std::function<bool()>& pred, std::chrono::milliseconds limit) {
  auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tested before the clock, so a limit of 0 still checks once. It runs on the
  // caller's thread without mu_, so it may use the bus's counters.
  while (!pred()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace sample
