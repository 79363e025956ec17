/*
 * The constructor listens before it starts a thread that serves a single connection, so a client
 * can connect as soon as the object exists. The thread fills raw_, and raw() joins it before
 * reading, which means raw() blocks until a client has come and gone.
 */
#include "support/RawOneShotServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

std::string RawOneShotServer::StatusZeroReply() {
  std::string r("HTTP/1.1 200 OK\r\nContent-Length: 1\r\nConnection: close\r\n\r\n");
  // Appended separately because a string built from a literal would stop at the zero byte.
  r.push_back('\0');
  return r;
}

RawOneShotServer::RawOneShotServer(std::string reply) : reply_(std::move(reply)) {
  fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
  // The port was left 0, so the system picked a free one, read back here.
  socklen_t len = sizeof a;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
  port_ = ntohs(a.sin_port);
  ::listen(fd_, 1);
  thread_ = std::thread([this] {
    int c = ::accept(fd_, nullptr, nullptr);
    if (c < 0) return;
    char buf[4096];
    for (;;) {
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) break;
      raw_.append(buf, static_cast<size_t>(n));
      size_t end = raw_.find("\r\n\r\n");
      if (end == std::string::npos) continue;
      size_t cl = raw_.find("Content-Length: ");
      size_t want = cl == std::string::npos ? 0 : std::stoul(raw_.substr(cl + 16));
      // With the blank line found at 100 and a length of 20, reading ends at 124 bytes.
      if (raw_.size() >= end + 4 + want) break;
    }
    ::send(c, reply_.data(), reply_.size(), 0);
    ::close(c);
    answered_ = true;
  });
}

// On Linux the shutdown wakes a thread still waiting in accept, so the join ends even if no client
// came.
RawOneShotServer::~RawOneShotServer() {
  ::shutdown(fd_, SHUT_RDWR);
  ::close(fd_);
  if (thread_.joinable()) thread_.join();
}

std::string RawOneShotServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string RawOneShotServer::raw() {
  if (thread_.joinable()) thread_.join();
  return raw_;
}

}  // namespace testing_support
