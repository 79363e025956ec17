#pragma once
// The system notice marquee at the top of the screen, on the object made from the asset
// "sysnoticeview": server-wide announcements scroll from right to left one after another, in the
// order they arrived, each once; beside it a VIP bar shows the latest VIP chat shout for ten
// seconds. Between StartMove and EndMove it polls "syncSysInfo" at once and then every 60 seconds
// of game time (no poll at all while the host hides activities or channels); the poll also
// refreshes the player record and the server clock, so the currency bar is refreshed after it.
//
// A text of width W moves from local x 240 (noticeStart) to -110 - W (noticeEnd - W) in
// (240 + W) / 60 seconds of real time: a text 360 wide covers 710 units in 10 seconds.
//
// The asset's WidgetLists: labels 0 notice, 1 vipLabel, 2 vipLevel; sprites 0 vipLevelSprite;
// objects 0 window (the strip), 1 vipwindow (the VIP bar).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyChatTypes.h"

struct NimblySysNotice;

class NimblySysNoticeView : public SingletonBehaviour<NimblySysNoticeView> {
 public:
  static constexpr const char* kAssetName = "sysnoticeview";
  static constexpr float syncNoticeDeltaTime = 60.0f;
  static constexpr float showVipWindowTime = 10.0f;
  // A text's run takes (noticeStart + W) / this many seconds.
  static constexpr float kRunDivisor = 60.0f;

  // ---- widgets ----
  plat::LiveRef<plat::ui::Label> notice, vipLabel, vipLevel;
  plat::LiveRef<plat::ui::Sprite> vipLevelSprite;
  plat::LiveRef<plat::SceneObject> window, vipwindow;

  // ---- state ----
  float noticeStart = 240;
  float noticeEnd = -110;
  std::vector<std::string> sysNoticeList;
  std::string lastNoticeTime = "60";
  bool isLabelMoving = false;
  bool started = false;
  float lastTime = 0;

  void StartMove();
  void EndMove();
  // One poll.
  void DoGetNotice();
  // The reply of a poll: its texts join the queue, and the scrolling starts unless a text scrolls.
  void OnNotices(const std::shared_ptr<NimblySysNotice>& notices);
  // A system message (chat type 6) joins the queue; it waits for the scrolling a poll starts.
  void ReceiveSystemMsg(const IMMessage& msg);
  // A VIP shout (chat type 5) in the VIP bar for ten seconds; other types change nothing.
  void ReceiveVipChatMsg(const ChatRecord& chatRecord);

  // The VIP badge without the chat subsystem's rule: a level below 1 hides sprite and label; 1 to 5
  // "ui_lt_tong" with "chat_vipLevelColor1", 6 to 10 "ui_lt_yin" with "chat_vipLevelColor1", 11 to
  // 17 "ui_lt_jin" with "chat_vipLevelColor2", 18 and above "ui_lt_vip" and the level with
  // "chat_vipLevelColor3"; the label shows that localised format with the level in {0}, and the
  // badge takes its sprite's pixel size.
  static void BindVipBadge(int32_t level, plat::ui::Sprite* sprite, plat::ui::Label* label);
  // A player's text made to show as written: every "[" is followed by a zero-width space, so
  // nothing in it reads as colour markup.
  static std::string LiteralText(const std::string& text);

 protected:
  void AfterAwake() override;

 private:
  plat::Routine GetSysNotice();
  plat::Routine NoticeLabelMoving();
  plat::Routine OccupyScreenTiming();
};
