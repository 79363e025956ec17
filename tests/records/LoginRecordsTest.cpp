// The login-flow records on the wire: field numbers, every field written at its default, the
// one float as fixed32, lists one entry per element, and decoding of what the server sends.
#include <gtest/gtest.h>

#include <string>

#include "platform/proto/Record.h"
#include "records/Login.h"

namespace {

std::string Hex(const plat::Bytes& b) {
  static const char* d = "0123456789abcdef";
  std::string s;
  for (uint8_t c : b) {
    if (!s.empty()) s += ' ';
    s += d[c >> 4];
    s += d[c & 15];
  }
  return s;
}

plat::Bytes Text(const std::string& s) { return plat::Bytes(s.begin(), s.end()); }

template <class T>
std::string EncodedHex(const T& r) {
  return Hex(plat::proto::Encode(r));
}

TEST(LoginRecords, EmptyRequestsWriteEveryFieldInOrder) {
  // Each text, byte string and scalar is written at its default: tag, then a zero length or value.
  EXPECT_EQ(EncodedHex(RegisterRequest{}), "0a 00 12 00 1a 00 22 00 2a 00 32 00");
  EXPECT_EQ(EncodedHex(NimblyAnonLoginReq{}), "0a 00 12 00 1a 00 22 00");
  EXPECT_EQ(EncodedHex(NimblyQuilloLoginRequest{}), "0a 00 12 00 1a 00 22 00");
  EXPECT_EQ(EncodedHex(NimblyGameZephLoginReq{}), "0a 00 12 00 1a 00 22 00");
  EXPECT_EQ(EncodedHex(NimblyTolvarLoginRequest{}), "0a 00 12 00 1a 00 22 00 2a 00");
  EXPECT_EQ(EncodedHex(NimblyPIMLOLoginReq{}), "0a 00 12 00 1a 00");
  EXPECT_EQ(EncodedHex(NimblyLoginZoneRequest{}), "0a 00");
  EXPECT_EQ(EncodedHex(NimblyLoginZoneResponse{}), "08 00 12 00");
  EXPECT_EQ(EncodedHex(VornkPLayerZoneLoginResponse{}), "08 00 10 00");
  EXPECT_EQ(EncodedHex(ServerAccept2{}), "0a 00 12 00");
  EXPECT_EQ(EncodedHex(ServerAccept3{}), "0a 00 12 00 1a 00");
  EXPECT_EQ(EncodedHex(NimblyBindUserReq{}), "0a 00 12 00");
  EXPECT_EQ(EncodedHex(NimblyBindUserResp{}), "08 00");
  // The float is a 32-bit fixed value (wire type 5), written at zero too.
  EXPECT_EQ(EncodedHex(WujiangInfo{}), "0a 00 10 00 1a 00 22 00 2d 00 00 00 00");
  // An empty list writes nothing; the nickname is still written.
  EXPECT_EQ(EncodedHex(FirstWuJiangList{}), "12 00");
}

TEST(LoginRecords, FilledRecordsExactBytes) {
  RegisterRequest reg;
  reg.account = "ab";
  reg.pwd = Text("Zg==");
  reg.channel = "os";
  reg.udid = "d";
  EXPECT_EQ(EncodedHex(reg), "0a 02 61 62 12 04 5a 67 3d 3d 1a 02 6f 73 22 01 64 2a 00 32 00");

  NimblyBindUserResp bind;
  bind.status = -1;  // a negative int32 is a ten-byte varint
  EXPECT_EQ(EncodedHex(bind), "08 ff ff ff ff ff ff ff ff ff 01");

  NimblyLoginZoneResponse zone;
  zone.needNickName = true;
  zone.url = "h";
  EXPECT_EQ(EncodedHex(zone), "08 01 12 01 68");

  // Two generals: two entries of field 1, not one packed run; height 1.5 = 0x3fc00000 little-endian.
  FirstWuJiangList list;
  for (const char* n : {"a", "b"}) {
    auto w = std::make_shared<WujiangInfo>();
    w->name = n;
    w->weaponHandType = 2;
    w->height = 1.5f;
    list.wujiangs.push_back(w);
  }
  list.nickName = "n";
  EXPECT_EQ(EncodedHex(list), "0a 0e 0a 01 61 10 02 1a 00 22 00 2d 00 00 c0 3f "
                              "0a 0e 0a 01 62 10 02 1a 00 22 00 2d 00 00 c0 3f 12 01 6e");

  // The anonymous reply nests the login reply at field 1.
  NimblyAnonLoginResp anon;
  anon.resp = std::make_shared<UserLoginResponse>();
  anon.resp->playerId = "p";
  anon.userId = "u";
  anon.pwd = Text("x");
  anon.isAnnoLogin = true;
  EXPECT_EQ(EncodedHex(anon), "0a 09 12 01 70 1a 00 22 00 28 00 12 01 75 1a 01 78 20 01");
}

TEST(LoginRecords, DecodesServerRepliesAndRejectsDamage) {
  // A zone reply as the server writes it, with an unknown field 9 that is skipped.
  const plat::Bytes zoneBytes = {0x08, 0x01, 0x12, 0x02, 'h', 'p', 0x48, 0x05};
  auto zone = plat::proto::Decode<NimblyLoginZoneResponse>(zoneBytes);
  ASSERT_TRUE(zone);
  EXPECT_TRUE(zone->needNickName);
  EXPECT_EQ(zone->url, "hp");

  // Fields absent from the bytes keep their initial values; the nested reply is created when sent.
  const plat::Bytes anonBytes = {0x0a, 0x00, 0x20, 0x01};
  auto anon = plat::proto::Decode<NimblyAnonLoginResp>(anonBytes);
  ASSERT_TRUE(anon);
  ASSERT_TRUE(anon->resp);
  EXPECT_TRUE(anon->resp->zones.empty());
  EXPECT_TRUE(anon->isAnnoLogin);
  EXPECT_TRUE(anon->userId.empty());

  // A truncated text, float or varint is a decode failure.
  for (const plat::Bytes& bad : {plat::Bytes{0x0a, 0x05, 'a'}, plat::Bytes{0x2d, 0x00, 0x00},
                                 plat::Bytes{0x10, 0x80}}) {
    std::string error;
    EXPECT_FALSE(plat::proto::Decode<WujiangInfo>(bad, &error)) << Hex(bad);
  }
}

}  // namespace
