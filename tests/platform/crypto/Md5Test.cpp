#include <gtest/gtest.h>

#include "platform/crypto/Md5.h"

namespace {

TEST(Md5Test, KnownDigests) {
  EXPECT_EQ(plat::crypto::Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(plat::crypto::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // the same digest when the data comes in pieces
  plat::crypto::Md5Stream s;
  s.Update("a", 1);
  s.Update("bc", 2);
  auto d = s.Finish();
  EXPECT_EQ(plat::crypto::ToHex(d.data(), d.size()), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
