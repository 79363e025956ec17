#pragma once
// The platform's key store: one random 256-bit application key, created on first use in the file
// "keystore/app.key" (mode 0600) under the persistent data path, and the sealing of short texts
// under it with AES-256-GCM. A sealed text is printable: "ks1:" followed by the Base64 of the
// 12-byte nonce, the cipher text and the 16-byte tag. The key is never logged or shown.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

class KeyStore {
 public:
  using Key = std::array<uint8_t, 32>;
  static constexpr std::string_view kPrefix = "ks1:";

  struct State {
    std::optional<Key> key;  // loaded or created this run
    std::string keyPath;     // the file the key came from
  };
  static State& state();
  // Forgets the loaded key (tests; logout); the file stays.
  static void Reset() { state() = State(); }

  // The key file under the current persistent data path.
  static std::string KeyPath();
  // Seals the text; nothing when no key can be read or created.
  static std::optional<std::string> Seal(std::string_view plain);
  // Opens a sealed text; nothing when it is not sealed, damaged, or sealed under another key.
  // Never creates a key.
  static std::optional<std::string> Open(std::string_view sealed);
  static bool IsSealed(std::string_view text) { return text.substr(0, kPrefix.size()) == kPrefix; }

 private:
  static const Key* LoadKey(bool create);
};

}  // namespace plat
