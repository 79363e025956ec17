#pragma once
// The protection of the remembered account name and password digest: NimblyEncode seals a text
// under the platform key store's application key (plat::KeyStore) into printable text, NimblyDecode
// opens it. A value that carries no protection passes NimblyDecode unchanged; the remembered-value
// helpers below re-store such a value sealed as soon as it is read, so nothing stays in the clear.
#include <string>
#include <string_view>

// The sealed text; empty when the key store cannot seal (nothing is ever stored in the clear).
std::string NimblyEncode(std::string_view text);
// The opened text; a plain (unsealed) text unchanged; empty for a sealed text that does not open
// (damaged, or sealed under another install's key).
std::string NimblyDecode(std::string_view text);

// The per-user preference key through NimblyDecode; a plain stored value is re-stored sealed and
// saved at once.
std::string NimblyReadRemembered(std::string_view key);
// Stores the value sealed under the per-user preference key (an empty value stays empty).
void NimblyRemember(std::string_view key, std::string_view value);
