#pragma once
// The battle validation recorder's message (command "validation") and the developers' test records.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Generals.h"

struct FightSoulItem;

// One battle's condensed attacks with the battle's ids.
struct NimblyValidationPB : plat::proto::Record {
  NIMBLY_RECORD(NimblyValidationPB);
  std::string battledID;
  std::string passID;
  std::string difficulty;
  plat::Bytes bytes;  // 2 or 3 bytes per attack, in recording order
  static constexpr auto kFields = Fields(PBF(1, battledID), PBF(2, passID), PBF(3, difficulty), PBF(4, bytes));
};

// Test record: a list of fight-soul items.
struct TestFightSoulResp : plat::proto::Record {
  NIMBLY_RECORD(TestFightSoulResp);
  std::vector<std::shared_ptr<FightSoulItem>> items;
  static constexpr auto kFields = Fields(PBF(1, items));
};

// Test record: a general's name.
struct TestWuJiangReq : plat::proto::Record {
  NIMBLY_RECORD(TestWuJiangReq);
  std::string name;
  static constexpr auto kFields = Fields(PBF(1, name));
};
