/*
 * Fills the four handshake texts from build macros; the initializer is positional and follows the
 * struct's member order.
 */
#include "net/HandshakeSettings.h"

#ifndef NIMBLY_HANDSHAKE_KEY_PREFIX
#error "NIMBLY_HANDSHAKE_KEY_PREFIX is set by src/net/CMakeLists.txt"
#endif

HandshakeSettings HandshakeSettings::Defaults() {
  return HandshakeSettings{NIMBLY_HANDSHAKE_KEY_PREFIX, NIMBLY_HANDSHAKE_IV_PREFIX, NIMBLY_HANDSHAKE_CERT_SALT,
                           NIMBLY_HANDSHAKE_KEY_TEXT};
}
