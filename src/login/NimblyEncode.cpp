/*
 * Wraps the key store's seal and open for text, and builds the reading and storing of remembered
 * preferences on that pair.
 */
#include "login/NimblyEncode.h"

#include "core/LocalPlayerData.h"
#include "platform/io/KeyStore.h"

std::string NimblyEncode(std::string_view text) {
  auto sealed = plat::KeyStore::Seal(text);
  return sealed ? std::move(*sealed) : std::string();
}

std::string NimblyDecode(std::string_view text) {
  if (!plat::KeyStore::IsSealed(text)) return std::string(text);
  auto plain = plat::KeyStore::Open(text);
  return plain ? std::move(*plain) : std::string();
}

std::string NimblyReadRemembered(std::string_view key) {
  const std::string stored = LocalPlayerData::GetString(key);
  std::string value = NimblyDecode(stored);
  // The empty test keeps an unset preference from being written back on each read, since empty
  // text counts as plain here.
  if (!stored.empty() && !plat::KeyStore::IsSealed(stored)) {
    NimblyRemember(key, value);
    LocalPlayerData::SaveToDisk();
  }
  return value;
}

void NimblyRemember(std::string_view key, std::string_view value) {
  // An empty value skips the seal, so it stays recognisable as empty when read.
  LocalPlayerData::SetString(key, value.empty() ? std::string() : NimblyEncode(value));
}
