/*
 * Splits the player id text at its comma and turns byte counts into label text, using nothing but
 * the arguments.
 */
#include "login/LoginRules.h"

#include <charconv>
#include <cmath>

std::optional<NimblyPlayerIds> NimblycheckPlayerId(std::string_view playerId) {
  const size_t comma = playerId.find(',');
  if (comma == std::string_view::npos) {
    if (playerId.empty()) return std::nullopt;
    return NimblyPlayerIds{std::string(playerId), std::string(playerId)};
  }
  const std::string_view user = playerId.substr(0, comma);
  const std::string_view player = playerId.substr(comma + 1);
  // The rest may hold no second comma: "u1,p1,x" leaves "p1,x" as the player part and gives
  // nothing, as do "u1," and ",p1".
  if (user.empty() || player.empty() || player.find(',') != std::string_view::npos) return std::nullopt;
  return NimblyPlayerIds{std::string(player), std::string(user)};
}

namespace {
std::string Megabytes(int64_t bytes) {
  // Scaling by 100 around the rounding keeps two decimals: 1,572,864 bytes give 1.5.
  const double mb = std::round(static_cast<double>(bytes) / 1048576.0 * 100.0) / 100.0;
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, mb);
  // to_chars writes no terminator, so r.ptr marks the end of the text.
  return std::string(buf, r.ptr);
}
}  // namespace

std::string NimblyProgressAmount(int32_t state, int64_t downloaded, int64_t total) {
  if (state == 1) return Megabytes(downloaded) + "M/" + Megabytes(total) + "M";
  return std::to_string(downloaded) + "/" + std::to_string(total);
}
