/*
 * Runs two independent displays: a queue of notice texts scrolled one at a time, and a bar that
 * holds one VIP shout for a limited time. StartMove starts the polling routine; each reply arrives
 * in OnNotices, which appends to sysNoticeList and starts the scrolling routine when isLabelMoving
 * is false. That routine takes texts from the front until the list is empty, so the list and the
 * flag are the whole link between receiving and showing. Replies reach the view through a live
 * reference, because it may be destroyed while a request is under way.
 */
#include "ui/NimblySysNoticeView.h"

#include "core/Format.h"
#include "core/PollRoutine.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblySysNotice.h"
#include "platform/engine/Engine.h"
#include "records/SessionCore.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/OverlayDelegate.h"
#include "ui/detail/OverlayWidgets.h"

using namespace overlay_detail;

void NimblySysNoticeView::AfterAwake() {
  plat::SceneObject* o = sceneObject();
  notice = At<plat::ui::Label>(o, "labels", 0);
  vipLabel = At<plat::ui::Label>(o, "labels", 1);
  vipLevel = At<plat::ui::Label>(o, "labels", 2);
  vipLevelSprite = At<plat::ui::Sprite>(o, "sprites", 0);
  window = ObjectAt(o, "objects", 0);
  vipwindow = ObjectAt(o, "objects", 1);
}

void NimblySysNoticeView::StartMove() {
  if (auto* l = notice.get()) l->SetText(std::string());
  SetActive(window.get(), true);
  // Stopped first, so a repeated StartMove leaves one polling routine, not two.
  StopRoutine("getSysNotice");
  StartRoutine("getSysNotice", GetSysNotice());
  started = true;
}

void NimblySysNoticeView::EndMove() {
  SetActive(window.get(), false);
  SetActive(vipwindow.get(), false);
  StopRoutine("getSysNotice");
  started = false;
}

plat::Routine NimblySysNoticeView::GetSysNotice() {
  return PollEvery(syncNoticeDeltaTime, lastTime, [this] { DoGetNotice(); });
}

void NimblySysNoticeView::DoGetNotice() {
  if (OverlayDelegate::Flag(OverlayDelegate::HideActivity) || OverlayDelegate::Flag(OverlayDelegate::HideChannel))
    return;
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (!holder) return;
  auto req = std::make_shared<ServerAccept>();
  req->accStr = lastNoticeTime;
  plat::LiveRef<NimblySysNoticeView> self(this);
  holder->NimblysyncSysInfo(
      std::move(req),
      [self](std::shared_ptr<NimblySysNotice> n) {
        if (NimblySysNoticeView* v = self.get()) v->OnNotices(n);
      },
      nullptr);
}

void NimblySysNoticeView::OnNotices(const std::shared_ptr<NimblySysNotice>& n) {
  // the player record may have changed
  if (NimblyTopWindowContent* bar = NimblyTopWindowContent::instance()) bar->UpdateValue();
  // Tested only after the bar's refresh, so a reply without notices still updates the currency
  // shown.
  if (!n) return;
  sysNoticeList.insert(sysNoticeList.end(), n->noticeList.begin(), n->noticeList.end());
  // Texts received while the object is inactive stay queued; a later reply that finds it active
  // starts the scrolling.
  if (!isLabelMoving && sceneObject()->activeInHierarchy()) StartRoutine("noticeLabelMoving", NoticeLabelMoving());
}

void NimblySysNoticeView::ReceiveSystemMsg(const IMMessage& msg) {
  if (msg.chatType == NimblyNewChatType::System) sysNoticeList.push_back(msg.msg);
}

plat::Routine NimblySysNoticeView::NoticeLabelMoving() {
  plat::Clock& clock = plat::Engine::Current().clock();
  for (;;) {
    plat::ui::Label* label = notice.get();
    if (sysNoticeList.empty() || !label) {
      isLabelMoving = false;
      co_return;
    }
    label->SetText(sysNoticeList.front());
    // Removed before the first yield, so appends made during the run touch only texts still
    // waiting.
    sysNoticeList.erase(sysNoticeList.begin());
    isLabelMoving = true;
    // Read after SetText, since the run depends on the width of the new text.
    const float w = static_cast<float>(label->width());
    const plat::Vec3 from{noticeStart, 0, 0};
    const plat::Vec3 to{noticeEnd - w, 0, 0};
    // Distance and time grow differently, so the speed varies: by default a width of 120 covers
    // 470 units in 6 seconds, about 78 a second, and a width of 360 covers 710 in 10, or 71 a
    // second.
    const double duration = (noticeStart + w) / kRunDivisor;
    plat::LiveRef<plat::SceneObject> moving(label->sceneObject());
    const double start = clock.realtimeD();
    for (;;) {
      const double elapsed = clock.realtimeD() - start;
      if (elapsed >= duration || !moving) break;
      const float f = static_cast<float>(elapsed / duration);
      moving->SetLocalPosition({from.x + (to.x - from.x) * f, 0, 0});
      co_yield plat::NextFrame();
    }
    // A frame seldom falls exactly on the duration, so the end position is set explicitly.
    if (moving) moving->SetLocalPosition(to);
  }
}

std::string NimblySysNoticeView::LiteralText(const std::string& text) { return EscapeMarkup(text); }

void NimblySysNoticeView::BindVipBadge(int32_t level, plat::ui::Sprite* sprite, plat::ui::Label* label) {
  if (level < 1) {
    if (sprite) sprite->sceneObject()->SetActive(false);
    if (label) label->sceneObject()->SetActive(false);
    return;
  }
  std::string spriteName = "ui_lt_tong";
  std::string format = "chat_vipLevelColor1";
  // Tested from the top down, so each band needs only its lower bound: level 12 fails 18 and
  // passes 11.
  if (level >= 18) {
    spriteName = "ui_lt_vip" + std::to_string(level);
    format = "chat_vipLevelColor3";
  } else if (level >= 11) {
    spriteName = "ui_lt_jin";
    format = "chat_vipLevelColor2";
  } else if (level >= 6) {
    spriteName = "ui_lt_yin";
  }
  if (sprite) {
    sprite->sceneObject()->SetActive(true);
    sprite->SetSpriteName(spriteName);
    sprite->MakePixelPerfect();
  }
  if (label) {
    label->sceneObject()->SetActive(true);
    label->SetText(StringFormat(Localised(format), {plat::Value(level)}));
  }
}

void NimblySysNoticeView::ReceiveVipChatMsg(const ChatRecord& chatRecord) {
  if (chatRecord.chatType != 5) return;
  const ChatContent& c = chatRecord.content;
  SetActive(vipwindow.get(), true);
  plat::ui::Label* label = vipLabel.get();
  if (label)
    label->SetText(StringFormat(
        "【S{0}.{1}】:{2}",
        {plat::Value(LiteralText(c.zone)), plat::Value(LiteralText(c.nickName)), plat::Value(LiteralText(c.content))}));
  // A bound hook replaces the built-in badge rule entirely.
  if (OverlayDelegate::BindMsgVIPInfo)
    OverlayDelegate::BindMsgVIPInfo(c.vipLevel, vipLevelSprite.get(), vipLevel.get());
  else
    BindVipBadge(c.vipLevel, vipLevelSprite.get(), vipLevel.get());
  // Placed after the text is set, as the offset uses the label's new width: at x 0 and width 300
  // the badge goes to -150 - 25 = -175.
  if (plat::ui::Sprite* badge = vipLevelSprite.get(); badge && label) {
    const float x = label->sceneObject()->localPosition().x;
    const int32_t h = label->width() / 2;
    badge->sceneObject()->SetLocalPosition({x - static_cast<float>(h) - 25, 0, 0});
  }
  // Without this stop, the countdown of an earlier shout would clear the newer one too soon.
  StopRoutine("OccupyScreenTiming");
  StartRoutine("OccupyScreenTiming", OccupyScreenTiming());
}

plat::Routine NimblySysNoticeView::OccupyScreenTiming() {
  for (int second = 0; second < static_cast<int>(showVipWindowTime); ++second) co_yield plat::WaitSeconds(1);
  if (auto* l = vipLabel.get()) l->SetText(std::string());
  SetActive(vipwindow.get(), false);
}
