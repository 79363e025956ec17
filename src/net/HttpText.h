#pragma once
// Small conversions of the transport: texts from bytes, the time stamp's text, the handshake's
// digests, and wiping secrets from memory.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Value.h"

// Bytes read as UTF-8, each ill-formed part replaced by U+FFFD (as the runtime's decoder does).
std::string Utf8Text(const uint8_t* data, size_t size);
inline std::string Utf8Text(const plat::Bytes& bytes) { return Utf8Text(bytes.data(), bytes.size()); }

// The shortest decimal text that reads back as the same float ("12.5", "0.033333335").
std::string FloatText(float value);

// The 16 bytes of the MD5 digest of a text's UTF-8 bytes.
plat::Bytes DigestOf(std::string_view text);
// The device certificate: MD5 of the identifier, then the salt, then the IV.
plat::Bytes CertificateOf(std::string_view identifier, std::string_view salt, const plat::Bytes& iv);

// Overwrites a secret before it is released.
void Wipe(std::string& secret);
void Wipe(plat::Bytes& secret);
