#pragma once
// Base64 with the standard alphabet and "=" padding.
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/ByteView.h"

namespace plat::crypto {

std::string Base64Encode(ByteView data);

// The decoded bytes, or nothing for text that is not Base64. White space (space, tab, CR, LF) is
// ignored; the rest must be whole groups of four characters with padding only at the end.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace plat::crypto
