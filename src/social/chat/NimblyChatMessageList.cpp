/*
 * Turns a chat record into the texts, colours and size of one feed row. A bind first sets the VIP
 * badge, which also fixes how wide the message line may grow, and then builds the channel tag and
 * the message and fits the label to that width. The static helpers choose the localisation keys
 * and the sender part from the record's group and the player's own id and zone.
 */
#include "social/chat/NimblyChatMessageList.h"

#include <vector>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/Localization.h"
#include "social/chat/ChatManager.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblySysNoticeView.h"
#include "ui/OnClickWrapper.h"

namespace {

std::string Text(const std::string& key) { return SysDelegate::Localised(key); }
std::string Fmt(const std::string& format, const std::string& arg) { return StringFormat(format, {plat::Value(arg)}); }

}  // namespace

void NimblyChatMessageItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  _msgLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  _channelLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  _vipLevel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  _vipSprite = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  onBtnNimblyClick = o->GetComponentInChildren<OnClickWrapper>(true);
  chatManager = Client::Library::ChatManager::instance();
  _localizationInstance = Localization::instance();
}

void NimblyChatMessageItem::NimblyDoBindValue(const ChatRecordPtr& v) {
  if (!v) return;
  // This must run before the text is loaded: it sets _limitSize, against which NimblyLoadData
  // measures the line.
  NimblyBindVipInfo(v->content.vipLevel);
  NimblyLoadData(*v);
}

void NimblyChatMessageItem::BindMsgVIPInfo(int32_t vipLevel, plat::ui::Sprite* sprite, plat::ui::Label* label) {
  NimblySysNoticeView::BindVipBadge(vipLevel, sprite, label);
}

std::string NimblyChatMessageItem::ColorKey(int32_t group) {
  switch (group) {
    case ChatGroup::ChatGroup_Zone: return "color_Native";
    case ChatGroup::ChatGroup_AllZone: return "color_World";
    case ChatGroup::ChatGroup_Legion: return "color_Legion";
    case ChatGroup::ChatGroup_Private: return "color_Private";
    case ChatGroup::ChatGroup_Vip: return "color_Vip";
    case ChatGroup::ChatGroup_SystemZone:
    case ChatGroup::ChatGroup_SystemAll: return "color_System";
    default: return std::string();
  }
}

std::string NimblyChatMessageItem::NameKey(int32_t group) {
  switch (group) {
    case ChatGroup::ChatGroup_Zone: return "chat_nativeServer";
    case ChatGroup::ChatGroup_AllZone: return "chat_world";
    case ChatGroup::ChatGroup_Legion: return "chat_legion";
    case ChatGroup::ChatGroup_Private: return "chat_privateChat";
    case ChatGroup::ChatGroup_Vip: return "chat_bapin";
    case ChatGroup::ChatGroup_SystemZone:
    case ChatGroup::ChatGroup_SystemAll: return "chat_system";
    default: return std::string();
  }
}

std::string NimblyChatMessageItem::NimblyGetNameStr(const ChatRecord& record) {
  const int32_t group = record.chatType;
  if (group == ChatGroup::ChatGroup_SystemZone || group == ChatGroup::ChatGroup_SystemAll) return std::string();
  const ChatContent& c = record.content;
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const std::string myId = h && h->playerInfo ? h->playerInfo->playerId : std::string();
  const std::string myZone = h ? h->NimblyserverDbName : std::string();
  // Both id and zone must match, so a player of another zone who has the same id still counts as
  // someone else.
  if (c.playerId == myId && c.zone == myZone) {
    if (group == ChatGroup::ChatGroup_Private)
      return Fmt(Text("chat_MyVoiceContent_privateChat"), EscapeMarkup(c.friendNickName));
    return Text("chat_MyVoiceContent_channel");
  }
  if (group == ChatGroup::ChatGroup_Private) return Fmt(Text("chat_OtherVoiceContent_privateChat"), EscapeMarkup(c.nickName));
  std::string name = EscapeMarkup(c.nickName);
  // Only the all-zone channel names the sender's zone: zone "12" and name "Ann" give "S12.Ann",
  // which then goes into the channel format.
  if (group == ChatGroup::ChatGroup_AllZone) name = StringFormat("S{0}.{1}", {plat::Value(EscapeMarkup(c.zone)), plat::Value(name)});
  return Fmt(Text("chat_OtherVoiceContent_channel"), name);
}

void NimblyChatMessageItem::NimblyBindVipInfo(int32_t level) {
  BindMsgVIPInfo(level, _vipSprite.get(), _vipLevel.get());
  // A level of 1 or more shows a badge, so the label moves 46 to the right (-150 to -104) and its
  // limit shrinks by 44 (382 to 338).
  _limitSize = level < 1 ? kLimitPlain : kLimitWithBadge;
  if (plat::ui::Label* l = _msgLabel.get())
    l->sceneObject()->SetLocalPosition(level < 1 ? plat::Vec3{-150, 10, 0} : plat::Vec3{-104, 10, 0});
}

void NimblyChatMessageItem::NimblyLoadData(const ChatRecord& record) {
  const std::string colorKey = ColorKey(record.chatType);
  const std::string color = colorKey.empty() ? std::string() : Text(colorKey);
  const std::string nameKey = NameKey(record.chatType);
  const std::string tag = Fmt("【{0}】", nameKey.empty() ? std::string() : Text(nameKey));
  // The tag is bracketed first and the colour format is put round the result, so the brackets take
  // the channel's colour too.
  if (plat::ui::Label* l = _channelLabel.get()) l->SetText(Fmt(color, tag));
  const std::string msg = NimblyGetNameStr(record) + EscapeMarkup(NimblyGetMsgText(record));
  plat::ui::Label* label = _msgLabel.get();
  if (!label) return;
  // A SystemZone text goes in without the channel's colour format, though its tag above still gets
  // it.
  label->SetText(record.chatType == ChatGroup::ChatGroup_SystemZone ? msg : Fmt(color, msg));
  // one line while it fits, else wrapped at the limit and as high as the text needs
  label->SetOverflow(plat::ui::Label::Overflow::ResizeFreely);
  if (label->width() >= _limitSize) {
    label->SetOverflow(plat::ui::Label::Overflow::ResizeHeight);
    label->SetWidth(_limitSize);
  }
}
