#pragma once
// The records suites' wire cases: a record decoded from the bytes the server sends, and one field
// under its tag with what the decoded record must hold.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/proto/Record.h"

namespace wire_cases {

template <class T>
std::shared_ptr<T> FromBytes(std::vector<uint8_t> bytes) {
  return plat::proto::Decode<T>(bytes.data(), bytes.size());
}

struct WireCase {
  const char* what;
  std::function<bool()> decodesRight;
};

}  // namespace wire_cases
