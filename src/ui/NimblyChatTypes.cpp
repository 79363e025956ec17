/*
 * Turns the sender's details into JSON text and back, lenient when writing and strict when
 * reading. FromJson checks the size, the syntax and the object shape before any field, then sends
 * the text fields through ReadText and range-checks the number. It fills a local record that is
 * returned only after each check has passed, so a caller never sees a half-read one.
 */
#include "ui/NimblyChatTypes.h"

#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

namespace {

// One text field of an attachment: a text (or null, the empty text) of bounded length.
bool ReadText(const nlohmann::json& obj, const char* key, std::string& out, std::string& why) {
  auto it = obj.find(key);
  // Success without touching out, which keeps the empty default of the fresh record.
  if (it == obj.end() || it->is_null()) return true;
  if (!it->is_string()) {
    why = std::string("\"") + key + "\" is not a text";
    return false;
  }
  const auto& s = it->get_ref<const std::string&>();
  // The limit counts bytes, not characters: 1024 pass and 1025 are refused, so a name in
  // three-byte characters may have 341 of them.
  if (s.size() > AttachInfo::kMaxFieldBytes) {
    why = std::string("\"") + key + "\" is longer than " + std::to_string(AttachInfo::kMaxFieldBytes) + " bytes";
    return false;
  }
  out = s;
  return true;
}

}  // namespace

// Lengths are not checked here, so a field over kMaxFieldBytes is written but FromJson refuses the
// result.
std::string AttachInfo::ToJson() const {
  nlohmann::json j = nlohmann::json::object();
  j["playerId"] = playerId;
  j["nickname"] = nickname;
  j["headTexture"] = headTexture;
  j["vipLevel"] = vipLevel;
  j["sendTime"] = sendTime;
  j["serverId"] = serverId;
  // Invalid UTF-8 in a field is replaced rather than refused: an own message is never lost.
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<AttachInfo> AttachInfo::FromJson(std::string_view text, std::string* why) {
  std::string reason;
  auto refuse = [&](std::string r) -> std::optional<AttachInfo> {
    if (why) *why = std::move(r);
    return std::nullopt;
  };
  // Tested before parsing, so the parser's work on outside text stays bounded.
  if (text.size() > kMaxJsonBytes)
    return refuse("the attachment is longer than " + std::to_string(kMaxJsonBytes) + " bytes");
  // The final false turns parse exceptions off; malformed text comes back as a discarded value
  // instead.
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded()) return refuse("the attachment is not JSON");
  if (!j.is_object()) return refuse("the attachment is not a JSON object");
  AttachInfo info;
  if (!ReadText(j, "playerId", info.playerId, reason) || !ReadText(j, "nickname", info.nickname, reason) ||
      !ReadText(j, "headTexture", info.headTexture, reason) || !ReadText(j, "sendTime", info.sendTime, reason) ||
      !ReadText(j, "serverId", info.serverId, reason))
    return refuse(reason);
  auto vip = j.find("vipLevel");
  if (vip != j.end() && !vip->is_null()) {
    // Unsigned must be tested first, because is_number_integer also accepts unsigned values. Read
    // as int64_t, 18446744073709551615 would turn into -1 and pass the range check.
    if (vip->is_number_unsigned()) {
      const auto v = vip->get<uint64_t>();
      if (v > static_cast<uint64_t>(std::numeric_limits<int32_t>::max()))
        return refuse("\"vipLevel\" is out of range");
      info.vipLevel = static_cast<int32_t>(v);
    } else if (vip->is_number_integer()) {
      const auto v = vip->get<int64_t>();
      if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
        return refuse("\"vipLevel\" is out of range");
      info.vipLevel = static_cast<int32_t>(v);
    } else {
      return refuse("\"vipLevel\" is not an integer");
    }
  }
  return info;
}
