#pragma once
// Pure rules of the login window: the player id text of a login reply and the update amount label.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The ids a login reply's playerId gives: "u1,p1" names user "p1" with host user id "u1"; a text
// without a comma is all three.
struct NimblyPlayerIds {
  std::string userName;      // "PlayerId", the per-user preference scope, the host's PlayerId
  std::string hostUserId;    // the host's UserId
  bool operator==(const NimblyPlayerIds&) const = default;
};
// Nothing for an empty text, an empty part or more than two parts: such a reply is not a login.
std::optional<NimblyPlayerIds> NimblycheckPlayerId(std::string_view playerId);

// The amount label of the update progress: for state 1 (downloading) "<d>M/<t>M", the byte counts
// divided by 1,048,576 and rounded to two decimals (shortest form: 5, 1.5, 0.01); otherwise
// "<downloaded>/<total>".
std::string NimblyProgressAmount(int32_t state, int64_t downloaded, int64_t total);
