#pragma once
// JSON of the boxed payload value, as the JSON reader hands values to its callers: a string gives a
// text, a number without fraction a 32-bit integer (64-bit when it does not fit), a number written
// with a fraction a double, true or false a flag, an array an array. A nested object has no boxed
// form and comes back as its JSON text. Engine objects and game objects are written as null.
#include <nlohmann/json.hpp>

#include "platform/engine/Value.h"

namespace nlohmann {
template <>
struct adl_serializer<plat::Value> {
  static void to_json(json& j, const plat::Value& v);
  static void from_json(const json& j, plat::Value& v);
};
}  // namespace nlohmann
