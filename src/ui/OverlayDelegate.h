#pragma once
// What the shared overlays (alert view, currency bar, marquee) need of the layers above the window
// framework: the host bridge's payment and review flags and its purchase hand-off, the silver
// unlock check of the campaign, the button look of the button helper and the chat's VIP badge.
// Start-up points these slots at their owners. Every slot starts empty, and the overlays read an
// empty slot as its default: a flag not set ("not hidden", no host payment), the silver purchase
// unlocked, no host purchase made, and the VIP badge drawn by the overlays' own plain rule (see
// NimblySysNoticeView::BindVipBadge).
#include <cstdint>
#include <string>

#include "core/DelegateSlot.h"

namespace plat {
class SceneObject;
namespace ui {
class Label;
class Sprite;
}  // namespace ui
}  // namespace plat

class OverlayDelegate {
 public:
  // ---- host bridge flags (an empty slot answers false) ----
  // Payment through the host's review substitutes: the purchase windows' "Audit" variants.
  static DelegateSlot<bool()> HideSubmit;
  // Gold purchases go to the host's own payment instead of the recharge window.
  static DelegateSlot<bool()> is3rdSubmit;
  // The host's own payment is in force (the VIP entry opens the recharge window).
  static DelegateSlot<bool()> IsPlatformSubmit;
  // Activities or the chat channels are hidden: the marquee sends no poll.
  static DelegateSlot<bool()> HideActivity;
  static DelegateSlot<bool()> HideChannel;
  // ---- host purchase ----
  // The host's payment: (server id, server name, player id, nick name, level, VIP level).
  static DelegateSlot<void(const std::string& serverId, const std::string& serverName, const std::string& playerId,
                           const std::string& nickName, int32_t level, int32_t vipLevel)>
      submit;
  // ---- campaign gate (an empty slot: unlocked) ----
  // True when the silver purchase is unlocked; otherwise shows its own refusal and answers false.
  static DelegateSlot<bool()> CheckAddSilver;
  // ---- chat VIP badge (an empty slot: the marquee's plain rule) ----
  static DelegateSlot<void(int32_t vipLevel, plat::ui::Sprite* sprite, plat::ui::Label* label)> BindMsgVIPInfo;

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
  // The flag's answer: false while the slot is empty.
  static bool Flag(const DelegateSlot<bool()>& slot) { return slot.IsSet() && slot(); }
};
