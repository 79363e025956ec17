#pragma once
// The rows of the chat feeds: one stored chat record as a channel tag ("【Zone】" in the channel's
// colour) and a message line (the sender part and the text, in the channel's colour), with the
// sender's VIP badge. The chat window's full feed and its small bar show this list, and so does the
// friend window's private chat.
//
// Names and texts that players typed go through EscapeMarkup before they are put into the colour
// formats, so a "[rrggbb]" or "[-]" in them reads as written and never recolours the row.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Chat.h"
#include "ui/NimblyListBase.h"

class Localization;
namespace Client::Library {
class ChatManager;
}

using ChatRecordPtr = std::shared_ptr<ChatRecord>;

// One chat record. Labels 0 the message line, 1 the channel tag, 2 the VIP level; sprite 0 the VIP
// badge; the first click wrapper is the row's button.
class NimblyChatMessageItem : public NimblyListItemBase<ChatRecordPtr> {
 public:
  // The widest the message line grows before it wraps: without and with a VIP badge.
  static constexpr int32_t kLimitPlain = 382;
  static constexpr int32_t kLimitWithBadge = 338;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> _msgLabel;
  plat::LiveRef<plat::ui::Label> _channelLabel;
  plat::LiveRef<plat::ui::Label> _vipLevel;
  plat::LiveRef<plat::ui::Sprite> _vipSprite;
  plat::LiveRef<Client::Library::ChatManager> chatManager;
  plat::LiveRef<Localization> _localizationInstance;
  int32_t _limitSize = kLimitPlain;

  void SetUp() override;
  // The badge, then the line.
  void NimblyDoBindValue(const ChatRecordPtr& v) override;

  // The VIP badge rule the rows and the VIP bar share: below 1 badge and text hidden; 1-5
  // "ui_lt_tong", 6-10 "ui_lt_yin" (both "chat_vipLevelColor1"), 11-17 "ui_lt_jin"
  // ("chat_vipLevelColor2"), 18 and above "ui_lt_vip" + the level ("chat_vipLevelColor3"); the
  // text is that format with the level, and the badge takes its sprite's pixel size.
  static void BindMsgVIPInfo(int32_t vipLevel, plat::ui::Sprite* sprite, plat::ui::Label* label);

  // The colour format and the channel name key of a group; empty for a group outside 1 to 7.
  static std::string ColorKey(int32_t group);
  static std::string NameKey(int32_t group);
  // The sender part of the line (none for the system groups 6 and 7).
  static std::string NimblyGetNameStr(const ChatRecord& record);
  static std::string NimblyGetMsgText(const ChatRecord& record) { return record.content.content; }

 private:
  void NimblyBindVipInfo(int32_t level);
  void NimblyLoadData(const ChatRecord& record);
};

class NimblyChatMessageList : public NimblyListBase<ChatRecordPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_ChatMessage";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyChatMessageItem>(); }
};
