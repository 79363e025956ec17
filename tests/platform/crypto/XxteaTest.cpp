#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/crypto/Base64.h"  // the published vector is given in Base64
#include "platform/crypto/Xxtea.h"

namespace {

using plat::Bytes;
using plat::crypto::Base64Encode;
using plat::crypto::XxteaDecrypt;
using plat::crypto::XxteaEncrypt;

TEST(Xxtea, PublishedVector) {
  const std::string plain = "Hello World! 你好，中国！";
  Bytes cipher = XxteaEncrypt(plain, "1234567890");
  EXPECT_EQ(Base64Encode(cipher), "QncB1C0rHQoZ1eRiPM4dsZtRi9pNrp7sqvX76cFXvrrIHXL6");
  auto back = XxteaDecrypt(cipher, "1234567890");
  ASSERT_TRUE(back);
  EXPECT_EQ(std::string(back->begin(), back->end()), plain);
}

TEST(Xxtea, KeyWithAZeroByteIsUsedWhole) {
  Bytes key;
  for (int i = 0; i < 16; ++i) key.push_back(static_cast<uint8_t>(i * 0x11));
  EXPECT_EQ(XxteaEncrypt("abc", key), (Bytes{0x99, 0x00, 0x21, 0xb1, 0x05, 0xbd, 0x93, 0x48}));
  // cutting the key at its zero byte (as a C-string key would) gives another ciphertext
  EXPECT_NE(XxteaEncrypt("abc", Bytes{}), XxteaEncrypt("abc", key));
  // a longer key counts only up to 16 bytes; a shorter one is zero-padded
  Bytes longer = key;
  longer.push_back(0x42);
  EXPECT_EQ(XxteaEncrypt("abc", longer), XxteaEncrypt("abc", key));
  EXPECT_EQ(XxteaEncrypt("abc", Bytes{'k'}), XxteaEncrypt("abc", Bytes{'k', 0, 0}));
}

TEST(Xxtea, RoundTripsOfEveryShortLength) {
  for (size_t n = 0; n <= 40; ++n) {
    Bytes plain;
    for (size_t i = 0; i < n; ++i) plain.push_back(static_cast<uint8_t>(i * 37 + 1));
    Bytes cipher = XxteaEncrypt(plain, "session key");
    EXPECT_EQ(cipher.size(), n == 0 ? 0u : ((n + 3) / 4 + 1) * 4) << n;
    auto back = XxteaDecrypt(cipher, "session key");
    ASSERT_TRUE(back) << n;
    EXPECT_EQ(*back, plain) << n;
  }
}

// Enciphers raw words (the length word included) with the textbook XXTEA rounds, so that a test
// can store any length it likes.
Bytes EncipherWords(std::vector<uint32_t> v, const uint32_t k[4]) {
  const uint32_t n = static_cast<uint32_t>(v.size());
  uint32_t rounds = 6 + 52 / n, sum = 0, z = v[n - 1], y;
  while (rounds--) {
    sum += 0x9e3779b9u;
    uint32_t e = (sum >> 2) & 3;
    for (uint32_t p = 0; p < n; ++p) {
      y = v[(p + 1) % n];
      z = v[p] += (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
    }
  }
  Bytes out;
  for (uint32_t w : v)
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(w >> (8 * i)));
  return out;
}

TEST(Xxtea, CiphertextsThatDoNotFitFail) {
  const uint32_t key[4] = {0x6b, 0, 0, 0};  // the text key "k", zero-padded
  // the reference agrees with ours on a well-formed ciphertext
  EXPECT_EQ(EncipherWords({0x64636261, 0x68676665, 8}, key), XxteaEncrypt("abcdefgh", "k"));
  // two data words hold 5 to 8 bytes; any other stored length does not fit
  for (uint32_t stored : {4u, 5u, 8u, 9u, 0xffffffffu}) {
    auto plain = XxteaDecrypt(EncipherWords({0x64636261, 0x68676665, stored}, key), "k");
    if (stored >= 5 && stored <= 8) {
      ASSERT_TRUE(plain) << stored;
      EXPECT_EQ(std::string(plain->begin(), plain->end()), std::string("abcdefgh", stored));
    } else {
      EXPECT_FALSE(plain) << stored;
    }
  }
  Bytes cipher = XxteaEncrypt("some text of a length", "k");
  EXPECT_FALSE(XxteaDecrypt(cipher, "other"));  // a wrong key scrambles the stored length
  // lengths that no encryption produces
  EXPECT_FALSE(XxteaDecrypt(Bytes{1, 2, 3, 4}, "k"));
  EXPECT_FALSE(XxteaDecrypt(Bytes(cipher.begin(), cipher.end() - 1), "k"));
  EXPECT_EQ(*XxteaDecrypt(Bytes{}, "k"), Bytes{});
}

}  // namespace
