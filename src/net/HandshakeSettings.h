#pragma once
// The four texts of the session handshake, shared by the client and the game server: the prefix
// of the session key's digest, the prefix of the session IV's digest, the salt of the device
// certificate, and the text whose digest enciphers the handshake request. Their defaults are build
// settings (see src/net/CMakeLists.txt); the boot chain may replace them. Never logged.
#include <string>

struct HandshakeSettings {
  std::string keyPrefix;        // 4 characters
  std::string ivPrefix;         // 4 characters
  std::string certificateSalt;  // 7 characters
  std::string handshakeKey;     // 8 characters

  // The build's values.
  static HandshakeSettings Defaults();
};
