/*
 * Fills a member row and sets its two buttons from the member's state. The packet count drives the
 * packet label, picture and button together, and the battle flag does the same for the battle
 * button. The colliders found for the buttons are kept between binds, so later binds need no
 * component lookup.
 */
#include "guild/legion/NimblyLegionMemberItem.h"

#include <string>

#include "guild/legion/detail/LegionSteps.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyLegionMemberItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  nickName = At<plat::ui::Label>(o, "labels", 0);
  memberType = At<plat::ui::Label>(o, "labels", 1);
  level = At<plat::ui::Label>(o, "labels", 2);
  loginTime = At<plat::ui::Label>(o, "labels", 3);
  packetCount = At<plat::ui::Label>(o, "labels", 4);
  packetCaption = At<plat::ui::Label>(o, "labels", 5);
  battleCaption = At<plat::ui::Label>(o, "labels", 6);
  head = At<plat::ui::Sprite>(o, "sprites", 0);
  battleSprite = At<plat::ui::Sprite>(o, "sprites", 1);
  packetSprite = At<plat::ui::Sprite>(o, "sprites", 2);
  btnObj = plat::ui::ObjectAt(o, "objects", 0);
  packetBtn = plat::ui::ObjectAt(o, "objects", 1);
  packetIcon = plat::ui::ObjectAt(o, "objects", 2);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
  onBtnNimblyClick = widget_steps::ClickAt(o, 1);
  onPacket = widget_steps::ClickAt(o, 2);
}

// Looks the collider up on each call. The caption is coloured even when the object is null or has
// no box collider.
void NimblyLegionMemberItem::NimblySetButtonEnable(plat::SceneObject* obj, plat::ui::Label* caption, bool enabled) {
  if (auto* box = obj ? obj->GetComponent<plat::BoxCollider>() : nullptr) box->SetEnabled(enabled);
  if (caption) caption->color = enabled ? kCaptionEnabled : kCaptionDisabled;
}

// Does the same with a collider reference the caller keeps. Each button needs a reference of its
// own: with a shared one, the second button would switch the first one's collider.
void NimblyLegionMemberItem::SetButtonEnable(plat::LiveRef<plat::BoxCollider>& box, plat::SceneObject* obj,
                                             plat::ui::Label* caption, bool enabled) {
  // The lookup runs only while the reference is empty, so a filled one is used even if another
  // object is passed.
  if (!box && obj) box = obj->GetComponent<plat::BoxCollider>();
  if (plat::BoxCollider* b = box.get()) b->SetEnabled(enabled);
  if (caption) caption->color = enabled ? kCaptionEnabled : kCaptionDisabled;
}

void NimblyLegionMemberItem::NimblyDoBindValue(const NimblyLegionMemberPtr& member) {
  if (!member) return;
  const NimblyLegionMember& m = *member;
  // The texts the other players and the server wrote are shown as written.
  NimblyAtlasHelper::NimblyBindDropSprite(head.get(), m.headTexture, false);
  SetText(nickName, EscapeMarkup(m.nickName));
  // The member type is appended to a key prefix and looked up, so the label shows the text found
  // for that key and not the raw type.
  SetText(memberType, legion_steps::L(NimblyMemberType::kNameKeyPrefix + m.memberType));
  SetText(level, NimblyStarHelper::NimblyLevelFormat(m.level));
  SetText(loginTime, EscapeMarkup(m.loginTime));
  // With 3 packets the label shows "3", the picture comes from the normal atlas and the button is
  // enabled. With 0 the label is emptied and hidden, the picture turns to the grey atlas and the
  // button is disabled.
  const size_t packets = m.packets.size();
  SetText(packetCount, packets > 0 ? std::to_string(packets) : std::string());
  // The label reference is tested first because its scene object is read through it.
  SetShown(packetCount ? packetCount->sceneObject() : nullptr, packets > 0);
  NimblyAtlasHelper::NimblyBindSprite(packetSprite.get(), packets > 0 ? kAtlas : kGreyAtlas, kPacketSprite, true);
  SetButtonEnable(packetBox, packetBtn.get(), packetCaption.get(), packets > 0);
  const std::string own = legion_steps::OwnPlayerId();
  // The battle button is hidden on the player's own row. While the own id is empty no row can be
  // told apart, so the button is shown on all of them.
  SetShown(btnObj.get(), own.empty() || m.playerId != own);
  NimblyAtlasHelper::NimblyBindSprite(battleSprite.get(), m.hasBattleCount ? kAtlas : kGreyAtlas, kBattleSprite, true);
  // Enabling is separate from showing: a row whose button is hidden still gets its collider and
  // caption set, so they match the member if the button is shown.
  SetButtonEnable(btnBox, btnObj.get(), battleCaption.get(), m.hasBattleCount);
}
