/*
 * Feeds RawTCP's frame reader from a scripted byte source in place of a socket and checks the
 * frames, states and buffer sizes that come out. A Script holds the stream, and its Receive()
 * hands the reader a function that deals the bytes out in chosen pieces and notes how much was
 * asked for. Tests call ReadFrame repeatedly with that one function, so position and call count
 * carry over from frame to frame. The payload is then read from the reader itself, through data()
 * and size().
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ChatBus.h"
#include "net/RawTCP.h"

using Reader = RawTCP::FrameReader;

namespace {

// A stream that hands out its bytes in pieces of the given sizes (the last size repeats), then ends.
struct Script {
  Script(std::string b, std::vector<size_t> p) : bytes(std::move(b)), pieces(std::move(p)) {}
  std::string bytes;
  std::vector<size_t> pieces;
  size_t at = 0;
  size_t calls = 0;
  std::vector<size_t> asked;  // what each receive asked for
  long failAt = -1;           // the receive call that fails (none when negative)

  // The returned function captures this Script by address, so the Script must stay in place and
  // outlive it. It answers as a socket receive does: a positive byte count, 0 at the end of the
  // stream, -1 for a failure.
  Reader::Receive Receive() {
    return [this](uint8_t* dst, size_t n) -> long {
      asked.push_back(n);
      // The call is counted before the failure and end checks, so failAt is a zero-based index
      // over receive calls, whatever number of bytes they delivered.
      size_t call = calls++;
      if (failAt >= 0 && call == static_cast<size_t>(failAt)) return -1;
      if (at >= bytes.size()) return 0;
      // An empty list grants whatever was asked. Otherwise the index is clamped to the last entry:
      // with {2, 2, 3}, calls 0 and 1 give up to 2 bytes and calls 2, 3 and later up to 3.
      size_t piece = pieces.empty() ? n : pieces[std::min(call, pieces.size() - 1)];
      size_t k = std::min({piece, n, bytes.size() - at});
      std::memcpy(dst, bytes.data() + at, k);
      at += k;
      return static_cast<long>(k);
    };
  }
};

std::string Payload(const Reader& r) { return std::string(reinterpret_cast<const char*>(r.data()), r.size()); }

}  // namespace

TEST(FrameReaderTest, ReassemblesFramesWhateverThePieces) {
  const std::string a = R"({"type":"message","address":"a","body":{"msg":"one"}})";
  const std::string b(5000, 'x');
  // The empty frame in the middle must come out as a frame of size 0. Taking its zero length for
  // the end of the stream would lose the third frame.
  const std::string stream = sample::ChatBus::Frame(a) + sample::ChatBus::Frame("") + sample::ChatBus::Frame(b);
  const std::vector<std::vector<size_t>> cases = {
      {1},           // one byte at a time
      {4},           // reads of exactly 4 bytes: every head alone
      {2, 2, 3},     // a head split in two
      {3, 5, 7},     // heads and bodies cut anywhere
      {1 << 20},     // everything in one read
  };
  for (const auto& pieces : cases) {
    Script s{stream, pieces};
    Reader r(RawTCP::kMaxFrameBytes);
    auto receive = s.Receive();
    ASSERT_EQ(r.ReadFrame(receive), Reader::Result::Frame) << pieces[0];
    EXPECT_EQ(Payload(r), a);
    ASSERT_EQ(r.ReadFrame(receive), Reader::Result::Frame);
    EXPECT_EQ(r.size(), 0u);
    ASSERT_EQ(r.ReadFrame(receive), Reader::Result::Frame);
    EXPECT_EQ(Payload(r), b);
    // The stream stops exactly between two frames here, which gives the same result as a stop
    // inside one.
    EXPECT_EQ(r.ReadFrame(receive), Reader::Result::Ended);
  }
}

TEST(FrameReaderTest, BufferGrowsByDoublingAndStays) {
  // 40000 bytes do not fit the initial 16384, and one doubling to 32768 is still too small, so the
  // capacity ends at 65536.
  std::string big(40000, 'y');
  Script s{sample::ChatBus::Frame(big) + sample::ChatBus::Frame("z"), {}};
  Reader r(RawTCP::kMaxFrameBytes);
  EXPECT_EQ(r.capacity(), 16384u);
  auto receive = s.Receive();
  ASSERT_EQ(r.ReadFrame(receive), Reader::Result::Frame);
  EXPECT_EQ(r.size(), 40000u);
  EXPECT_EQ(r.capacity(), 65536u);
  ASSERT_EQ(r.ReadFrame(receive), Reader::Result::Frame);
  // The payload length follows the current frame, not the larger buffer kept from the one before.
  EXPECT_EQ(Payload(r), "z");
  EXPECT_EQ(r.capacity(), 65536u);
}

TEST(FrameReaderTest, OversizeLengthIsRefusedBeforeAnythingIsAllocated) {
  struct Case {
    uint32_t length;
    Reader::Result want;
  };
  const Case cases[] = {
      {uint32_t{1} << 20, Reader::Result::Frame},
      {(uint32_t{1} << 20) + 1, Reader::Result::TooLarge},
      {0xFFFFFFFFu, Reader::Result::TooLarge},
  };
  for (const auto& c : cases) {
    // The head is the length in four bytes, highest first: 1048577 becomes 0, 16, 0, 1.
    std::string head = {static_cast<char>(c.length >> 24), static_cast<char>(c.length >> 16),
                        static_cast<char>(c.length >> 8), static_cast<char>(c.length)};
    // For a refused length four bytes are enough, since the reader must stop after the head; they
    // are there to show that it leaves them unread.
    std::string body = c.want == Reader::Result::Frame ? std::string(c.length, 'q') : std::string("rest");
    Script s{head + body, {}};
    Reader r(RawTCP::kMaxFrameBytes);
    auto receive = s.Receive();
    EXPECT_EQ(r.ReadFrame(receive), c.want) << c.length;
    EXPECT_EQ(r.announced(), c.length);
    if (c.want == Reader::Result::TooLarge) {
      EXPECT_EQ(r.capacity(), 16384u);
      EXPECT_EQ(s.at, 4u) << "nothing of the body is read";
      EXPECT_EQ(r.state(), RawTCP::ReadState::ReadHead);
    } else {
      EXPECT_EQ(r.size(), c.length);
    }
  }
}

TEST(FrameReaderTest, StreamEndsAndFailuresInsideAFrame) {
  // Four head bytes and six payload bytes, so cutting at 2 lands in the head and cutting at 7
  // leaves three payload bytes.
  const std::string frame = sample::ChatBus::Frame("abcdef");
  {
    Script s{frame.substr(0, 2), {1}};  // ends inside the head
    Reader r(RawTCP::kMaxFrameBytes);
    EXPECT_EQ(r.ReadFrame(s.Receive()), Reader::Result::Ended);
    EXPECT_EQ(r.state(), RawTCP::ReadState::ReadHead);
  }
  {
    Script s{frame.substr(0, 7), {1}};  // ends inside the body
    Reader r(RawTCP::kMaxFrameBytes);
    EXPECT_EQ(r.ReadFrame(s.Receive()), Reader::Result::Ended);
    EXPECT_EQ(r.state(), RawTCP::ReadState::ReadBody);
  }
  {
    Script s{frame, {1}};
    // With one byte per call, calls 0 to 3 fill the head, call 4 brings the first payload byte and
    // call 5 fails in mid-body.
    s.failAt = 5;
    Reader r(RawTCP::kMaxFrameBytes);
    EXPECT_EQ(r.ReadFrame(s.Receive()), Reader::Result::Failed);
  }
  {
    // a receive never asks for more than what the frame still needs
    Script s{frame + frame, {}};
    Reader r(RawTCP::kMaxFrameBytes);
    auto receive = s.Receive();
    ASSERT_EQ(r.ReadFrame(receive), Reader::Result::Frame);
    // All 20 bytes were on offer, yet the reader asked for the 4 of the head and then the 6 of the
    // body, which leaves the second frame untouched in the stream.
    EXPECT_EQ(s.asked, (std::vector<size_t>{4, 6}));
  }
}
