#pragma once
// A record of one integer, for scenes and scripts that pass a number as a record.
#include <cstdint>

#include "platform/proto/Record.h"

struct IntInfo : plat::proto::Record {
  NIMBLY_RECORD(IntInfo);
  int32_t Value = 0;
  static constexpr auto kFields = Fields(PBF(1, Value));
};
