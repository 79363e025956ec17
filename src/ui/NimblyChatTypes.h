#pragma once
// The chat records: the chat types, the instant-messaging record that the messaging bridge keeps
// (with the sender's details attached as JSON), and (from records/Chat.h) one received chat record
// with its content. The chat subsystem and the messaging bridge build them; the marquee only reads
// them.
//
// Attachment texts are outside input: a text that is not a JSON object, carries a key of the
// wrong kind ("vipLevel" not a 32-bit integer, a text field not a text) or an oversized field is
// refused.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "records/Chat.h"

enum class NimblyNewChatType : int32_t {
  NativeServer = 1,
  Legion = 2,
  Vip = 3,
  World = 4,
  PrivateChat = 5,
  System = 6,
};

// The sender's details of one message.
struct AttachInfo {
  std::string playerId;
  std::string nickname;
  std::string headTexture;
  int32_t vipLevel = 0;
  std::string sendTime;  // the server time in milliseconds since 1 January 1970, decimal digits
  std::string serverId;

  // The largest attachment text read, and the largest text field in it.
  static constexpr size_t kMaxJsonBytes = 16 * 1024;
  static constexpr size_t kMaxFieldBytes = 1024;

  // The JSON object with the six field names as keys, vipLevel as a number.
  std::string ToJson() const;
  // Reads an attachment; nullopt (with the reason in *why when given) for a refused text.
  // Absent keys and null values leave their field empty.
  static std::optional<AttachInfo> FromJson(std::string_view text, std::string* why = nullptr);

  bool operator==(const AttachInfo&) const = default;
};

struct IMMessageType {
  static constexpr int32_t type_image = 0;
  static constexpr int32_t type_voiceDuration = 1;
  static constexpr int32_t type_text = 2;
  static constexpr int32_t type_push = 3;
};

struct IMMessage {
  AttachInfo info;
  std::string msg;
  std::string url;  // a voice message's address
  uint32_t totalTime = 0;  // a voice message's length
  int32_t type = IMMessageType::type_text;
  int32_t index = 0;
  NimblyNewChatType chatType = NimblyNewChatType::NativeServer;
  std::string targetNickname;
  bool isPlayed = false;
};
