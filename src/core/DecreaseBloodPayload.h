#pragma once
// The payload of MsgDef::Notify_DecreaseBlood as the windows read it: [the unit's scene object,
// the hit kind, the amount], the amount an int64 (life removed) or an int32 (life restored,
// negated). Read answers false for any other shape.
#include <cstdint>

#include "platform/engine/Value.h"

struct DecreaseBloodPayload {
  const plat::Value* unit = nullptr;  // the payload's first item
  int64_t amount = 0;

  bool Read(const plat::Value& payload) {
    if (!payload.IsArray()) return false;
    const plat::ValueArray& items = payload.AsArray();
    if (items.size() < 3 || !(items[2].IsInt64() || items[2].IsInt32())) return false;
    unit = &items[0];
    amount = items[2].IsInt64() ? items[2].AsInt64() : items[2].AsInt32();
    return true;
  }
};
