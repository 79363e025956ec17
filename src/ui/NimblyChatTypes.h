#pragma once
// The chat records the shared overlays read: the chat types, the instant-messaging record that the
// host's messaging hands on, and one received chat record with its content. The chat subsystem and
// the messaging bridge build them; the marquee only reads them.
#include <cstdint>
#include <string>

enum class NimblyNewChatType : int32_t {
  NativeServer = 1,
  Legion = 2,
  Vip = 3,
  World = 4,
  PrivateChat = 5,
  System = 6,
};

// One instant-messaging record.
struct IMMessage {
  NimblyNewChatType chatType = NimblyNewChatType::NativeServer;
  std::string msg;
};

// What a chat record carries: the sender's zone, name and VIP level, and the text.
struct ChatContent {
  std::string zone;
  std::string nickName;
  std::string content;
  int32_t vipLevel = 0;
};

// One received chat record.
struct ChatRecord {
  int32_t chatType = 0;
  ChatContent content;
};
