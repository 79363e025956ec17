// Walking a record's fields through its run-time type.
#include "core/ReflectUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "records/SessionCore.h"

namespace {

TEST(ReflectUtils, VisitsTheRunTimeTypesFieldsFromTheLastToTheFirst) {
  std::unique_ptr<plat::proto::Record> record = std::make_unique<NimblyRewardItem>();
  std::vector<std::string> seen;
  LocalUtils::ReflectUtils::ForeachPublicFlatField(*record, [&](const plat::proto::FieldInfo& f) {
    seen.push_back(std::string(f.name) + "=" + std::to_string(f.number));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"count=2", "itemName=1"}));
  // an empty callback visits nothing and does not fail
  LocalUtils::ReflectUtils::ForeachPublicFlatField(*record, nullptr);
}

}  // namespace
