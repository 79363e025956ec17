// The main sync reply read from the server's bytes: numbers the reply does not use are skipped,
// whatever their wire type and wherever they stand; damaged bytes are a failure, never a crash.
#include <gtest/gtest.h>

#include "Oracle.h"
#include "platform/proto/Record.h"
#include "records/AllRecords.h"

namespace {

using records_test::Oracle;

void Varint(plat::Bytes& out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<uint8_t>(v));
}

// One field of the given number and wire type with some content.
plat::Bytes Field(uint32_t number, uint32_t wireType) {
  plat::Bytes out;
  Varint(out, (static_cast<uint64_t>(number) << 3) | wireType);
  switch (wireType) {
    case 0: Varint(out, static_cast<uint64_t>(-5)); break;
    case 1: out.insert(out.end(), 8, 0xab); break;
    case 2: {
      const plat::Bytes body = {0x08, 0x96, 0x01, 0x12, 0x02, 'h', 'i'};
      Varint(out, body.size());
      out.insert(out.end(), body.begin(), body.end());
      break;
    }
    case 5: out.insert(out.end(), 4, 0xcd); break;
  }
  return out;
}

TEST(MainSyncReply, UnusedFieldNumbersAreSkipped) {
  Oracle& oracle = Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;
  const plat::Bytes clean = Oracle::Serialize(*oracle.Filled(NimblyMainPBRespExt::Schema()));
  auto expected = plat::proto::Decode<NimblyMainPBRespExt>(clean);
  ASSERT_TRUE(expected);

  // The unused numbers, with every wire type, before and after the reply's fields.
  const uint32_t unused[] = {39, 69, 70, 72, 81, 83, 104, 106, 109, 110};
  const uint32_t wireTypes[] = {0, 1, 2, 5};
  plat::Bytes noisy;
  for (int i = 0; i < 3; ++i) {
    plat::Bytes f = Field(unused[i], wireTypes[i % 4]);
    noisy.insert(noisy.end(), f.begin(), f.end());
  }
  noisy.insert(noisy.end(), clean.begin(), clean.end());
  for (int i = 3; i < 10; ++i) {
    plat::Bytes f = Field(unused[i], wireTypes[i % 4]);
    noisy.insert(noisy.end(), f.begin(), f.end());
  }
  std::string error;
  auto reply = plat::proto::Decode<NimblyMainPBRespExt>(noisy, &error);
  ASSERT_TRUE(reply) << error;
  EXPECT_EQ(plat::proto::Diff(*reply, *expected), "");

  // An unused number between two known fields, and unknown numbers inside a nested record.
  NimblyMainPBRespExt small;
  small.currentDaGuanID = 7;
  small.refreshTime = 3000;
  small.sysInfo = std::make_shared<NimblySysInfo>();
  small.sysInfo->unlockChat = 22;
  plat::Bytes bytes = plat::proto::Encode(small);
  plat::Bytes nested;
  plat::Bytes sysBody = plat::proto::Encode(*small.sysInfo);
  plat::Bytes far = Field(500, 2);
  sysBody.insert(sysBody.begin(), far.begin(), far.end());
  Varint(nested, (29u << 3) | 2);
  Varint(nested, sysBody.size());
  nested.insert(nested.end(), sysBody.begin(), sysBody.end());
  plat::Bytes between = Field(70, 0);
  bytes.insert(bytes.end(), between.begin(), between.end());
  bytes.insert(bytes.end(), nested.begin(), nested.end());  // a second occurrence merges into the first
  auto merged = plat::proto::Decode<NimblyMainPBRespExt>(bytes, &error);
  ASSERT_TRUE(merged) << error;
  EXPECT_EQ(merged->currentDaGuanID, 7);
  ASSERT_TRUE(merged->sysInfo);
  EXPECT_EQ(merged->sysInfo->unlockChat, 22);
  EXPECT_EQ(merged->sysInfo->pveLevelId, -1);
}

TEST(MainSyncReply, DamagedBytesAreAFailure) {
  Oracle& oracle = Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr);
  const plat::Bytes clean = Oracle::Serialize(*oracle.Filled(NimblyMainPBRespExt::Schema()));
  for (size_t cut : {clean.size() - 1, clean.size() / 2, size_t{3}}) {
    plat::Bytes truncated(clean.begin(), clean.begin() + static_cast<long>(cut));
    std::string error;
    EXPECT_FALSE(plat::proto::Decode<NimblyMainPBRespExt>(truncated, &error)) << cut;
    EXPECT_FALSE(error.empty());
  }
  // A list of records sent with a scalar's wire type.
  plat::Bytes wrong;
  Varint(wrong, (2u << 3) | 0);
  Varint(wrong, 1);
  EXPECT_FALSE(plat::proto::Decode<NimblyMainPBRespExt>(wrong));
}

}  // namespace
