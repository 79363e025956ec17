/*
 * Converts boxed values to JSON and back, choosing the form by the kind on one side and the JSON
 * type on the other. Arrays recurse through the same two functions. A round trip need not keep the
 * kind: an enum returns as an integer and a float as a double.
 */
#include "core/JsonValue.h"

#include <cstdint>
#include <limits>

namespace nlohmann {

void adl_serializer<plat::Value>::to_json(json& j, const plat::Value& v) {
  using K = plat::Value::Kind;
  switch (v.kind()) {
    case K::Bool: j = v.AsBool(); return;
    case K::Int32: j = v.AsInt32(); return;
    case K::Int64: j = v.AsInt64(); return;
    case K::Enum: j = v.ToInt64(); return;
    case K::Float: j = static_cast<double>(v.AsFloat()); return;
    case K::Double: j = v.AsDouble(); return;
    case K::Text: j = v.AsText(); return;
    case K::Bytes: j = v.AsBytes(); return;
    case K::Array: {
      j = json::array();
      for (const auto& e : v.AsArray()) j.push_back(e);
      return;
    }
    // Kinds without a case above are written as null.
    default: j = nullptr; return;
  }
}

void adl_serializer<plat::Value>::from_json(const json& j, plat::Value& v) {
  switch (j.type()) {
    case json::value_t::boolean: v = plat::Value(j.get<bool>()); return;
    case json::value_t::number_integer: {
      int64_t n = j.get<int64_t>();
      // 2147483647 stays 32-bit; 2147483648 becomes 64-bit.
      if (n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max())
        v = plat::Value(static_cast<int32_t>(n));
      else
        v = plat::Value(n);
      return;
    }
    // The parser stores non-negative whole numbers as unsigned, so ordinary counts arrive here,
    // not in the signed case.
    case json::value_t::number_unsigned: {
      uint64_t n = j.get<uint64_t>();
      if (n <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        v = plat::Value(static_cast<int32_t>(n));
      else if (n <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
        v = plat::Value(static_cast<int64_t>(n));
      else
        v = plat::Value(static_cast<double>(n));
      return;
    }
    case json::value_t::number_float: v = plat::Value(j.get<double>()); return;
    case json::value_t::string: v = plat::Value(j.get<std::string>()); return;
    case json::value_t::array: {
      plat::ValueArray items;
      items.reserve(j.size());
      for (const auto& e : j) items.push_back(e.get<plat::Value>());
      v = plat::Value(std::move(items));
      return;
    }
    // The result is a text, so writing it again yields a JSON string, not an object.
    case json::value_t::object: v = plat::Value(j.dump()); return;
    default: v = plat::Value(); return;
  }
}

}  // namespace nlohmann
