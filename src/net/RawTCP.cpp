#include "net/RawTCP.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <limits>

#include "core/Format.h"

using plat::net::SocketError;

namespace {

std::string LocalTimeText() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
  return buf;
}

}  // namespace

std::string SocketErrorText(const SocketError& e, const std::string& where) {
  return "msg :" + e.message + "\nerrCode: " + std::to_string(e.code) + "\nstacktrace: " + where +
         "\ntime: " + LocalTimeText();
}

std::string OtherErrorText(const std::string& message, const std::string& where) {
  return "msg: " + message + "\nstacktrace: " + where + "\ntime: " + LocalTimeText();
}

// ---------------------------------------------------------------- FrameReader

RawTCP::FrameReader::FrameReader(size_t maxFrameBytes) : buffer_(kInitialCapacity), maxFrame_(maxFrameBytes) {}

RawTCP::FrameReader::Result RawTCP::FrameReader::ReadExactly(const Receive& receive, uint8_t* dst, size_t n) {
  size_t got = 0;
  while (got < n) {
    long r = receive(dst + got, n - got);
    if (r == 0) return Result::Ended;
    if (r < 0 || static_cast<size_t>(r) > n - got) return Result::Failed;
    got += static_cast<size_t>(r);
  }
  return Result::Frame;
}

RawTCP::FrameReader::Result RawTCP::FrameReader::ReadFrame(const Receive& receive) {
  state_ = ReadState::ReadHead;
  size_ = 0;
  uint8_t head[4];
  Result r = ReadExactly(receive, head, sizeof head);
  if (r != Result::Frame) return r;
  announced_ = (uint32_t{head[0]} << 24) | (uint32_t{head[1]} << 16) | (uint32_t{head[2]} << 8) | uint32_t{head[3]};
  if (announced_ > maxFrame_) return Result::TooLarge;
  state_ = ReadState::ReadBody;
  size_t cap = buffer_.size();
  while (cap < announced_) cap *= 2;
  if (cap != buffer_.size()) buffer_.resize(cap);
  r = ReadExactly(receive, buffer_.data(), announced_);
  if (r != Result::Frame) return r;
  size_ = announced_;
  state_ = ReadState::ReadHead;
  return Result::Frame;
}

// ---------------------------------------------------------------- RawTCP

RawTCP::RawTCP(const std::string& host, int32_t port, int32_t buffSize, int32_t timeoutMillisec)
    : TIMEOUT_MILLISEC(timeoutMillisec) {
  remoteHost = plat::net::IpEndPoint::Parse(host, port);
  if (!remoteHost) {
    QueueError(OtherErrorText("An invalid IP address was specified: " + host + ":" + std::to_string(port),
                              "RawTCP..ctor"));
    connect.state.store(ConnectState::Closed);
    return;
  }
  SocketError e;
  if (!socket_.Open(remoteHost->family(), &e) || !socket_.SetNoDelay(true, &e) ||
      !socket_.SetSendTimeout(timeoutMillisec, &e) || !socket_.SetBufferSizes(buffSize, &e)) {
    QueueError(SocketErrorText(e, "RawTCP..ctor"));
    socket_.Close();
    connect.state.store(ConnectState::Closed);
    return;
  }
  connect.state.store(ConnectState::ToConnect);
  connectThread_.Start([this] { ConnectThread(); });
}

RawTCP::~RawTCP() {
  CloseAsync();
  // breaks off the wait of a connect that already failed
  connectThread_.Interrupt();
  connectThread_.Join();
  // the connect thread has ended the loops; these only matter when it never ran
  readThread_.Interrupt();
  writeThread_.Interrupt();
  readThread_.Join();
  writeThread_.Join();
  socket_.Close();
}

void RawTCP::Queue(Message m) {
  std::lock_guard<std::mutex> lock(outLock_);
  outMsg.push_back(std::move(m));
}

void RawTCP::QueueError(std::string text) {
  Message m;
  m.err = std::move(text);
  Queue(std::move(m));
}

bool RawTCP::TryGet(Message& message) {
  std::lock_guard<std::mutex> lock(outLock_);
  if (outMsg.empty()) return false;
  message = std::move(outMsg.front());
  outMsg.pop_front();
  return true;
}

bool RawTCP::TryGetError(Message& message) {
  std::lock_guard<std::mutex> lock(outLock_);
  if (outMsg.empty() || outMsg.front().isSuccess()) return false;
  message = std::move(outMsg.front());
  outMsg.pop_front();
  return true;
}

size_t RawTCP::queuedCount() const {
  std::lock_guard<std::mutex> lock(outLock_);
  return outMsg.size();
}

void RawTCP::SendAsync(std::vector<uint8_t> bytes) {
  ConnectState s = connect.state.load();
  if (s == ConnectState::ToClose || s == ConnectState::Closed) return;
  plat::Monitor::Lock lock(inMsg);
  if (inMsg.items.empty()) inMsg.PulseAll();
  inMsg.items.push_back(std::move(bytes));
}

void RawTCP::CloseAsync() {
  plat::Monitor::Lock lock(connect);
  ConnectState s = connect.state.load();
  if (s == ConnectState::Closed || s == ConnectState::ToClose) return;
  connect.state.store(ConnectState::ToClose);
  connect.PulseAll();
}

void RawTCP::OnConnectDone(const std::optional<SocketError>& failure) {
  plat::Monitor::Lock lock(connect);
  if (connect.state.load() != ConnectState::ToConnect) return;
  if (failure) {
    QueueError(SocketErrorText(*failure, "RawTCP.ConnectCallback"));
    connect.state.store(ConnectState::Closed);
  } else {
    connect.state.store(ConnectState::Connected);
    Message m;
    m.connectFlag = true;
    Queue(std::move(m));
  }
  connect.PulseAll();
}

void RawTCP::ConnectThread() {
  {
    plat::Monitor::Lock lock(connect);
    SocketError e;
    bool begun = socket_.BeginConnect(
        *remoteHost, [this](const std::optional<SocketError>& failure) { OnConnectDone(failure); }, &e);
    auto limit = std::chrono::milliseconds(TIMEOUT_MILLISEC > 0 ? TIMEOUT_MILLISEC : 0);
    bool timedOut = false;
    if (!begun) {
      QueueError(SocketErrorText(e, "RawTCP.BeginConnect"));
      connect.state.store(ConnectState::Closed);
      // The failure is reported; the time-out is waited out and reported as well.
      timedOut = connect.WaitFor(limit) == plat::Monitor::WaitResult::TimedOut;
    } else {
      auto deadline = std::chrono::steady_clock::now() + limit;
      while (connect.state.load() == ConnectState::ToConnect) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
          timedOut = true;
          break;
        }
        auto r = connect.WaitFor(left);
        if (r == plat::Monitor::WaitResult::Interrupted) break;
        if (r == plat::Monitor::WaitResult::TimedOut && connect.state.load() == ConnectState::ToConnect) {
          timedOut = true;
          break;
        }
      }
    }
    if (timedOut) {
      QueueError("Socket: 建立连接超时, TimeOut = " + DoubleToString(TIMEOUT_MILLISEC * 0.001) + "秒");
      connect.state.store(ConnectState::Closed);
    }
    if (connect.state.load() == ConnectState::Connected) {
      readThread_.Start([this] { ReadLoop(); });
      writeThread_.Start([this] { WriteLoop(); });
      while (connect.state.load() == ConnectState::Connected)
        if (!connect.Wait()) break;  // interrupted: the connection is being destroyed
      if (connect.state.load() != ConnectState::ToClose) QueueError("socket: 未能正常关闭连接");
    }
  }
  // Outside the lock: closing the socket waits for its connect completion, which takes the lock.
  Teardown();
}

void RawTCP::Teardown() {
  readThread_.Interrupt();
  writeThread_.Interrupt();
  if (socket_.connected()) {
    SocketError e;
    if (!socket_.Shutdown(&e)) QueueError(SocketErrorText(e, "RawTCP.Close"));
  }
  // Both loops are out of the socket before its descriptor is released.
  readThread_.Join();
  writeThread_.Join();
  socket_.Close();
}

void RawTCP::WriteLoop() {
  std::vector<uint8_t> buffer(kBufferBytes);
  while (connect.state.load() == ConnectState::Connected) {
    std::vector<uint8_t> payload;
    {
      plat::Monitor::Lock lock(inMsg);
      if (inMsg.items.empty()) {
        (void)inMsg.Wait();  // woken or interrupted: test the state again
        continue;
      }
      payload = std::move(inMsg.items.front());
      inMsg.items.pop_front();
    }
    if (payload.empty()) continue;
    size_t n = payload.size();
    if (n > std::numeric_limits<uint32_t>::max() - 4) {
      QueueError(OtherErrorText("a payload of " + std::to_string(n) + " bytes does not fit in one frame",
                                "RawTCP.WriteLoop"));
      continue;
    }
    size_t total = n + 4;
    size_t cap = buffer.size();
    while (cap < total) cap *= 2;
    if (cap != buffer.size()) {
      buffer.resize(cap);
      sendBufferSize_.store(cap);
    }
    buffer[0] = static_cast<uint8_t>(n >> 24);
    buffer[1] = static_cast<uint8_t>(n >> 16);
    buffer[2] = static_cast<uint8_t>(n >> 8);
    buffer[3] = static_cast<uint8_t>(n);
    std::memcpy(buffer.data() + 4, payload.data(), n);
    size_t sent = 0;
    while (sent < total) {
      SocketError e;
      long r = socket_.Send(buffer.data() + sent, total - sent, &e);
      if (r < 0) {
        if (connect.state.load() != ConnectState::Connected) return;  // closing
        QueueError(SocketErrorText(e, "RawTCP.WriteLoop"));
        CloseAsync();
        return;
      }
      sent += static_cast<size_t>(r);
    }
  }
}

void RawTCP::ReadLoop() {
  FrameReader reader(kMaxFrameBytes);
  SocketError lastError;
  FrameReader::Receive receive = [this, &lastError](uint8_t* dst, size_t n) -> long {
    return socket_.Receive(dst, n, &lastError);
  };
  while (connect.state.load() == ConnectState::Connected) {
    FrameReader::Result r = reader.ReadFrame(receive);
    receiveBufferSize_.store(reader.capacity());
    if (r == FrameReader::Result::Frame) {
      Message m;
      m.bytes.assign(reader.data(), reader.data() + reader.size());
      Queue(std::move(m));
      continue;
    }
    if (connect.state.load() != ConnectState::Connected) return;  // closing
    if (r == FrameReader::Result::TooLarge) {
      QueueError(OtherErrorText("a frame of " + std::to_string(reader.announced()) + " bytes is over the limit of " +
                                    std::to_string(kMaxFrameBytes) + " bytes",
                                "RawTCP.ReadLoop"));
    } else if (r == FrameReader::Result::Ended) {
      QueueError(OtherErrorText("the connection was closed by the peer", "RawTCP.ReadLoop"));
    } else {
      QueueError(SocketErrorText(lastError, "RawTCP.ReadLoop"));
    }
    CloseAsync();
    return;
  }
}
