#pragma once
// TCP stream sockets over POSIX, with an asynchronous connect.
//
//  - End points are parsed from numeric address text only (IPv4 dotted quads, IPv6): no name is
//    ever looked up, so a host name fails at once.
//  - BeginConnect returns at once; the outcome is handed to a completion function that runs on a
//    thread of the socket's own. Closing or destroying the socket cancels a pending connect and
//    waits for that thread, so the completion never runs after the socket is gone.
//  - Once connected the socket blocks in Send and Receive. Shutdown wakes threads blocked there;
//    Close may only be called once no other thread is inside them.
//  - Sends never raise SIGPIPE: a peer that went away is an error result.
#include <sys/socket.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace plat::net {

// A failed socket call: the system's error number and its text.
struct SocketError {
  int code = 0;
  std::string message;
};

class IpEndPoint {
 public:
  // The end point of a numeric address text and a port in 0..65535; nullopt for anything else.
  static std::optional<IpEndPoint> Parse(std::string_view host, int port);

  int family() const { return storage_.ss_family; }
  const sockaddr* address() const { return reinterpret_cast<const sockaddr*>(&storage_); }
  socklen_t length() const { return length_; }
  int port() const;
  // "127.0.0.1:8090", "[::1]:8090".
  std::string ToString() const;

 private:
  sockaddr_storage storage_{};
  socklen_t length_ = 0;
};

class TcpSocket {
 public:
  // nullopt when the connection is made, else why it failed.
  using ConnectDone = std::function<void(const std::optional<SocketError>& failure)>;

  TcpSocket() = default;
  // Cancels a pending connect (waiting for its thread) and closes the descriptor.
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // Makes the stream socket of an address family (AF_INET, AF_INET6).
  bool Open(int family, SocketError* err);
  bool isOpen() const { return fd_ >= 0; }

  bool SetNoDelay(bool on, SocketError* err);
  // The limit on one blocking send (0: none). Negative values are refused.
  bool SetSendTimeout(int milliseconds, SocketError* err);
  // Both kernel buffer sizes.
  bool SetBufferSizes(int bytes, SocketError* err);

  // Starts connecting and returns at once. False (and why) when the connect cannot begin; then
  // `done` never runs. Otherwise `done` runs exactly once on the socket's connect thread, unless
  // the socket is closed first. A socket connects at most once.
  bool BeginConnect(const IpEndPoint& to, ConnectDone done, SocketError* err);
  // Connected, and neither shut down nor closed.
  bool connected() const { return connected_.load(); }

  // Sends up to n bytes: the count sent, or -1 (and why).
  long Send(const uint8_t* data, size_t n, SocketError* err);
  // Receives up to n bytes: the count, 0 once the peer has closed its side, or -1 (and why).
  long Receive(uint8_t* data, size_t n, SocketError* err);
  // Shuts both directions down; threads blocked in Send or Receive return.
  bool Shutdown(SocketError* err);
  // Cancels a pending connect and closes the descriptor. Not from inside the completion.
  void Close();

 private:
  void CancelConnect();
  void ConnectWait(ConnectDone done);

  int fd_ = -1;
  int wakeFd_ = -1;  // an eventfd that breaks off the connect thread's wait
  std::thread connectThread_;
  std::atomic<bool> connected_{false};
  bool connectBegun_ = false;
};

// The system's text for an error number.
SocketError ErrorFromErrno(int code);

}  // namespace plat::net
