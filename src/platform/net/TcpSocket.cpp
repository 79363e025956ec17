/*
 * Wraps POSIX stream sockets, reporting failures as false or -1 with an optional SocketError. A
 * socket is opened, given its options and then connected: BeginConnect makes the descriptor
 * non-blocking, starts the connect and leaves the wait to a thread, which restores blocking mode
 * before it reports success. That thread uses both descriptors, so Close wakes and joins it before
 * closing either. connected_ is atomic because the connect thread sets it while other threads may
 * read it.
 */
#include "platform/net/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat::net {

SocketError ErrorFromErrno(int code) {
  char buf[256];
  // the GNU strerror_r gives a pointer that may or may not be buf
  const char* text = ::strerror_r(code, buf, sizeof buf);
  return SocketError{code, text ? std::string(text) : std::string("error ") + std::to_string(code)};
}

namespace {

// Takes the code by value, so the caller's errno is read before building the text can change it. A
// null err drops the reason but the call still fails.
bool Fail(SocketError* err, int code) {
  if (err) *err = ErrorFromErrno(code);
  return false;
}

bool SetBlocking(int fd, bool blocking) {
  int flags = ::fcntl(fd, F_GETFL, 0);
  if (flags < 0) return false;
  flags = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
  return ::fcntl(fd, F_SETFL, flags) == 0;
}

}  // namespace

// ---------------------------------------------------------------- IpEndPoint

std::optional<IpEndPoint> IpEndPoint::Parse(std::string_view host, int port) {
  if (port < 0 || port > 65535 || host.empty() || host.size() > 64) return std::nullopt;
  std::string text(host);
  if (text.find('\0') != std::string::npos) return std::nullopt;
  IpEndPoint ep;
  auto* v4 = reinterpret_cast<sockaddr_in*>(&ep.storage_);
  if (::inet_pton(AF_INET, text.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<uint16_t>(port));
    ep.length_ = sizeof(sockaddr_in);
    return ep;
  }
  // The IPv6 attempt starts from zeroed storage, so the flow info and scope id stay 0.
  ep.storage_ = {};
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&ep.storage_);
  if (::inet_pton(AF_INET6, text.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<uint16_t>(port));
    ep.length_ = sizeof(sockaddr_in6);
    return ep;
  }
  return std::nullopt;
}

int IpEndPoint::port() const {
  if (family() == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in*>(&storage_)->sin_port);
  if (family() == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6*>(&storage_)->sin6_port);
  return 0;
}

std::string IpEndPoint::ToString() const {
  char buf[INET6_ADDRSTRLEN] = {};
  if (family() == AF_INET) {
    ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(&storage_)->sin_addr, buf, sizeof buf);
    std::string out(buf);
    out.append(":").append(std::to_string(port()));
    return out;
  }
  if (family() == AF_INET6) {
    ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6*>(&storage_)->sin6_addr, buf, sizeof buf);
    // The brackets keep the port's colon apart from the colons of the address.
    std::string out(1, '[');
    out.append(buf).append("]:").append(std::to_string(port()));
    return out;
  }
  return std::string();
}

// ---------------------------------------------------------------- TcpSocket

TcpSocket::~TcpSocket() { Close(); }

bool TcpSocket::Open(int family, SocketError* err) {
  // A second Open would overwrite fd_ and leak the descriptor it holds.
  if (fd_ >= 0) return Fail(err, EISCONN);
  fd_ = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd_ < 0) return Fail(err, errno);
  return true;
}

bool TcpSocket::SetNoDelay(bool on, SocketError* err) {
  int v = on ? 1 : 0;
  if (::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &v, sizeof v) != 0) return Fail(err, errno);
  return true;
}

bool TcpSocket::SetSendTimeout(int milliseconds, SocketError* err) {
  if (milliseconds < 0) return Fail(err, EINVAL);
  timeval tv{};
  // Split into whole seconds and microseconds: 1500 ms gives 1 s and 500000 us.
  tv.tv_sec = milliseconds / 1000;
  tv.tv_usec = (milliseconds % 1000) * 1000;
  if (::setsockopt(fd_, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv) != 0) return Fail(err, errno);
  return true;
}

bool TcpSocket::SetBufferSizes(int bytes, SocketError* err) {
  if (::setsockopt(fd_, SOL_SOCKET, SO_SNDBUF, &bytes, sizeof bytes) != 0) return Fail(err, errno);
  if (::setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &bytes, sizeof bytes) != 0) return Fail(err, errno);
  return true;
}

bool TcpSocket::BeginConnect(const IpEndPoint& to, ConnectDone done, SocketError* err) {
  if (fd_ < 0) return Fail(err, EBADF);
  if (connectBegun_) return Fail(err, EALREADY);
  if (!SetBlocking(fd_, false)) return Fail(err, errno);
  wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wakeFd_ < 0) {
    // Saved first, because the fcntl calls in SetBlocking may overwrite errno.
    int code = errno;
    SetBlocking(fd_, true);
    return Fail(err, code);
  }
  int rc = ::connect(fd_, to.address(), to.length());
  // EINTR: the connect goes on in the background, as with EINPROGRESS
  if (rc != 0 && errno != EINPROGRESS && errno != EINTR) {
    int code = errno;
    SetBlocking(fd_, true);
    ::close(wakeFd_);
    wakeFd_ = -1;
    return Fail(err, code);
  }
  connectBegun_ = true;
  connectThread_ = std::thread([this, d = std::move(done)]() mutable { ConnectWait(std::move(d)); });
  return true;
}

void TcpSocket::ConnectWait(ConnectDone done) {
  pollfd fds[2] = {{fd_, POLLOUT, 0}, {wakeFd_, POLLIN, 0}};
  for (;;) {
    int n = ::poll(fds, 2, -1);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      done(ErrorFromErrno(errno));
      return;
    }
    // Tested before the socket, so when both are ready the cancel wins and done is not called.
    if (fds[1].revents != 0) return;  // cancelled: the socket is being closed
    if (fds[0].revents != 0) break;
  }
  int soError = 0;
  socklen_t len = sizeof soError;
  // Readiness only says that the attempt has ended, since a refused connect also wakes the poll;
  // SO_ERROR tells success (0) from failure.
  if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &soError, &len) != 0) soError = errno;
  if (soError == 0 && !SetBlocking(fd_, true)) soError = errno;
  if (soError != 0) {
    done(ErrorFromErrno(soError));
    return;
  }
  // Set before done runs, so the completion already sees connected() as true.
  connected_.store(true);
  done(std::nullopt);
}

// The count may be less than n, so the caller must send the rest itself. A signal that interrupts
// the call before any byte is taken only repeats it.
long TcpSocket::Send(const uint8_t* data, size_t n, SocketError* err) {
  for (;;) {
    ssize_t sent = ::send(fd_, data, n, MSG_NOSIGNAL);
    if (sent >= 0) return static_cast<long>(sent);
    if (errno == EINTR) continue;
    Fail(err, errno);
    return -1;
  }
}

long TcpSocket::Receive(uint8_t* data, size_t n, SocketError* err) {
  for (;;) {
    ssize_t got = ::recv(fd_, data, n, 0);
    if (got >= 0) return static_cast<long>(got);
    if (errno == EINTR) continue;
    Fail(err, errno);
    return -1;
  }
}

bool TcpSocket::Shutdown(SocketError* err) {
  // Cleared before the descriptor is checked, so connected() turns false even when the shutdown
  // fails.
  connected_.store(false);
  if (fd_ < 0) return Fail(err, EBADF);
  // a connection the peer already ended is shut down all the same
  if (::shutdown(fd_, SHUT_RDWR) != 0 && errno != ENOTCONN) return Fail(err, errno);
  return true;
}

void TcpSocket::CancelConnect() {
  if (connectThread_.joinable()) {
    // An eventfd takes an 8-byte count. It stays readable once written, so the wake is not lost if
    // the thread has yet to reach its poll.
    uint64_t one = 1;
    ssize_t ignored = ::write(wakeFd_, &one, sizeof one);
    (void)ignored;
    connectThread_.join();
  }
  if (wakeFd_ >= 0) {
    ::close(wakeFd_);
    wakeFd_ = -1;
  }
}

void TcpSocket::Close() {
  CancelConnect();
  // Cleared only after the join, since until then the connect thread could still set it to true.
  connected_.store(false);
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

}  // namespace plat::net
