#pragma once
// The password digest the client sends and remembers instead of the password: the 32-character
// lower-case hexadecimal MD5 of the UTF-8 text of the password followed by the five-character
// password salt, a build setting the game server shares (src/net/CMakeLists.txt). Neither the
// salt nor a digest is ever logged.
#include <string>
#include <string_view>

namespace net {

// The text with every byte that does not start a well-formed UTF-8 sequence replaced by U+FFFD.
std::string ToValidUtf8(std::string_view text);

// The build's salt.
const std::string& PasswordSalt();
// MD5 hex of password + salt. Bytes of the password that are not UTF-8 are replaced by U+FFFD
// first, so the digested text is always valid UTF-8.
std::string PasswordDigest(std::string_view password, std::string_view salt = PasswordSalt());

}  // namespace net
