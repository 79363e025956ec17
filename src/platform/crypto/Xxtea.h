#pragma once
// XXTEA in the byte form of the widely published xxtea library: the bytes are packed into
// little-endian 32-bit words plus one final word holding the byte length, and enciphered as one
// block. The key is cut or zero-padded to 16 bytes (all of its bytes count, zero bytes included).
#include <optional>

#include "platform/crypto/ByteView.h"

namespace plat::crypto {

// An empty input gives an empty output; any other gives a multiple of 4 bytes, at least 8.
Bytes XxteaEncrypt(ByteView data, ByteView key);

// The original bytes, or nothing when the input is no such ciphertext: a length that is not a
// multiple of 4 or below 8, or a stored byte length that does not fit the words. Empty stays empty.
std::optional<Bytes> XxteaDecrypt(ByteView data, ByteView key);

}  // namespace plat::crypto
