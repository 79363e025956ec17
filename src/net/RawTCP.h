#pragma once
// A threaded TCP connection that exchanges length-prefixed frames: a 4-byte big-endian length and
// that many bytes, in both directions. Everything that happens on its threads (the connection made,
// each frame received, each failure) is handed to the main thread as a message in a guarded queue,
// which the owner drains with TryGet.
//
// Threads, per connection: the connect thread (connects, starts the loops, and later closes the
// socket), the read loop and the write loop; the connect completion runs on a thread of the socket.
// The main thread only queues payloads, takes messages and asks for a close. Destroying the
// connection closes it and waits for all of its threads, so none outlives it.
//
// A received frame longer than kMaxFrameBytes is a protocol error: the connection reports it and
// closes, without ever allocating what the peer announced.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/io/BackgroundThread.h"
#include "platform/io/Monitor.h"
#include "platform/net/TcpSocket.h"

class RawTCP {
 public:
  enum class ConnectState : int32_t { ToConnect = 0, Connected = 1, ToClose = 2, Closed = 3 };
  // The two phases of reading one frame.
  enum class ReadState : int32_t { ReadHead = 0, ReadBody = 1 };

  // The connection state; the object is also the monitor on which its changes are signalled.
  // `state` may be read without the lock; once the connect thread runs it changes only under it.
  class ConnectObj : public plat::Monitor {
   public:
    std::atomic<ConnectState> state{ConnectState::ToConnect};
  };

  struct Message {
    std::optional<std::string> err;  // the error text; none for data
    std::vector<uint8_t> bytes;      // the payload of one received frame
    bool connectFlag = false;        // the one message saying the connection is made
    bool isSuccess() const { return !err.has_value(); }
  };

  // Puts frames back together from a stream, whatever the sizes of the pieces it arrives in.
  class FrameReader {
   public:
    static constexpr size_t kInitialCapacity = 16384;
    // Receives up to n bytes into dst: the count, 0 once the stream has ended, negative on failure.
    using Receive = std::function<long(uint8_t* dst, size_t n)>;
    enum class Result { Frame, Ended, Failed, TooLarge };

    explicit FrameReader(size_t maxFrameBytes);
    // Reads one whole frame. On TooLarge nothing of the body has been read or allocated.
    Result ReadFrame(const Receive& receive);
    // The payload of the last frame read.
    const uint8_t* data() const { return buffer_.data(); }
    size_t size() const { return size_; }
    // The length in the last head read.
    uint32_t announced() const { return announced_; }
    size_t capacity() const { return buffer_.size(); }
    ReadState state() const { return state_; }

   private:
    Result ReadExactly(const Receive& receive, uint8_t* dst, size_t n);
    std::vector<uint8_t> buffer_;
    size_t maxFrame_;
    size_t size_ = 0;
    uint32_t announced_ = 0;
    ReadState state_ = ReadState::ReadHead;
  };

  static constexpr size_t kMaxFrameBytes = size_t{1} << 20;
  static constexpr size_t kBufferBytes = 16384;

  // Starts connecting at once to an IP address given as text (no name lookup). A bad address or
  // any other failure to set up is queued as an error and leaves the connection Closed.
  RawTCP(const std::string& host, int32_t port, int32_t buffSize, int32_t timeoutMillisec);
  // Closes the connection and waits for its threads.
  ~RawTCP();
  RawTCP(const RawTCP&) = delete;
  RawTCP& operator=(const RawTCP&) = delete;

  // Queues one payload: while connecting it waits in the send queue, while connected the write
  // loop sends it; after a close it is dropped.
  void SendAsync(std::vector<uint8_t> bytes);
  // Takes the oldest message for the main thread; false when there is none.
  bool TryGet(Message& message);
  // Takes the oldest message only when it is an error.
  bool TryGetError(Message& message);
  // Asks the connection to close.
  void CloseAsync();

  bool connecting() const { return connect.state.load() == ConnectState::ToConnect; }
  bool connected() const { return connect.state.load() == ConnectState::Connected; }
  bool closed() const { return connect.state.load() == ConnectState::Closed; }
  ConnectState state() const { return connect.state.load(); }

  // Messages waiting for the main thread.
  size_t queuedCount() const;
  // Sizes of the reused send and receive buffers (they only grow).
  size_t sendBufferSize() const { return sendBufferSize_.load(); }
  size_t receiveBufferSize() const { return receiveBufferSize_.load(); }

  // Connect time-out and socket send time-out.
  const int32_t TIMEOUT_MILLISEC;

 private:
  struct SendQueue : plat::Monitor {
    std::deque<std::vector<uint8_t>> items;
  };

  void ConnectThread();
  void OnConnectDone(const std::optional<plat::net::SocketError>& failure);
  void ReadLoop();
  void WriteLoop();
  // Ends the loops and closes the socket (connect thread).
  void Teardown();
  void Queue(Message m);
  void QueueError(std::string text);

  plat::net::TcpSocket socket_;
  ConnectObj connect;
  SendQueue inMsg;
  mutable std::mutex outLock_;
  std::deque<Message> outMsg;
  std::optional<plat::net::IpEndPoint> remoteHost;
  plat::BackgroundThread connectThread_;
  plat::BackgroundThread readThread_;
  plat::BackgroundThread writeThread_;
  std::atomic<size_t> sendBufferSize_{kBufferBytes};
  std::atomic<size_t> receiveBufferSize_{kBufferBytes};
};

// The texts queued for failures: one raised by the socket, and any other.
std::string SocketErrorText(const plat::net::SocketError& e, const std::string& where);
std::string OtherErrorText(const std::string& message, const std::string& where);
