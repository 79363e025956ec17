// The registry of record types: one entry per name, the same type again changing nothing, and a
// second type under a taken name refused with that name, which stops the process at start-up.
#include <gtest/gtest.h>

#include <string>

#include "platform/proto/Registry.h"
#include "TestRecords.h"

namespace {

using plat::proto::RecordInfo;
using plat::proto::RecordRegistry;
using plat::proto::RecordUnitEntry;

// Two descriptions under one name, as two types that print alike would give.
RecordInfo Named(const char* name) {
  RecordInfo info;
  info.name = name;
  return info;
}
const RecordInfo& FirstTwice() {
  static const RecordInfo info = Named("codec_test::Twice");
  return info;
}
const RecordInfo& SecondTwice() {
  static const RecordInfo info = Named("codec_test::Twice");
  return info;
}
const RecordUnitEntry* ClashingUnit() {
  static const RecordUnitEntry second{&SecondTwice, nullptr};
  static const RecordUnitEntry first{&FirstTwice, &second};
  return &first;
}
const RecordUnitEntry* CodecUnit() {
  static const RecordUnitEntry leaf{&codec_test::Leaf::Schema, nullptr};
  static const RecordUnitEntry all{&codec_test::AllKinds::Schema, &leaf};
  return &all;
}

TEST(RecordRegistry, HoldsEachTypeOnceByName) {
  RecordRegistry registry;
  ASSERT_TRUE(registry.AddUnits("codec", {&CodecUnit}));
  ASSERT_TRUE(registry.AddUnits("codec", {&CodecUnit}));  // again: nothing changes
  EXPECT_EQ(registry.size(), 2u);
  EXPECT_EQ(registry.Find("codec_test::Leaf"), &codec_test::Leaf::Schema());
  EXPECT_EQ(registry.Find("codec_test::AllKinds"), &codec_test::AllKinds::Schema());
  EXPECT_EQ(registry.Find("Leaf"), nullptr);
  const auto all = registry.All();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]->name, "codec_test::AllKinds");  // by name
  EXPECT_EQ(registry.OfLibrary("codec").size(), 2u);
  EXPECT_TRUE(registry.OfLibrary("other").empty());
}

TEST(RecordRegistry, AnotherTypeUnderATakenNameIsRefusedByName) {
  RecordRegistry registry;
  std::string error;
  EXPECT_FALSE(registry.AddUnits("first", {&ClashingUnit}, &error));
  EXPECT_NE(error.find("codec_test::Twice"), std::string::npos) << error;
  EXPECT_EQ(registry.Find("codec_test::Twice"), &FirstTwice());
  EXPECT_EQ(registry.size(), 1u);
}

TEST(RecordRegistryDeathTest, ANameRegisteredTwiceStopsTheStartUp) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(plat::proto::RegisterRecordTypes("codec", {&CodecUnit, &ClashingUnit}),
               "record type codec_test::Twice registered twice");
}

}  // namespace
