#pragma once
// A raw protocol-buffer message handed between native code and scripts: the encoded bytes (absent
// when there are none) and, for a failed script request, the error code as decimal text. Boxed, so
// that it travels as a window's opening parameter.
#include <optional>
#include <string>

#include "platform/engine/Value.h"

namespace Client::Library {

class LuaPbInfo : public plat::Boxed {
 public:
  std::optional<plat::Bytes> Bytes;
  std::optional<std::string> ServerError;

  const std::optional<plat::Bytes>& GetByteData() const { return Bytes; }
};

}  // namespace Client::Library
