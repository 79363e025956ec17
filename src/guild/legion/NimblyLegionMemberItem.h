#pragma once
// One row of the legion window's member list ("ui_item_legionmember"): the member's head, name,
// role, level and last login, his red packets (count, picture and the button that takes one) and
// the duel button, which the player's own row does not show. The duel and the packet look grey
// (atlas "atlas_legion_1") and take no taps when there is no duel left today or no packet.
//
// The row's WidgetLists: labels 0 nickName, 1 memberType, 2 level, 3 loginTime, 4 packetCount,
// 5 packetCaption, 6 battleCaption; sprites 0 head, 1 battleSprite (the duel picture), 2 packetSprite;
// objects 0 btnObj (the duel button), 1 packetBtn, 2 packetIcon; clicks 0 the detail area (open
// the member), 1 the duel button, 2 onPacket (take a red packet; the list wires it).
#include <memory>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Legion.h"
#include "ui/NimblyListBase.h"
#include "ui/OnClickWrapper.h"

using NimblyLegionMemberPtr = std::shared_ptr<NimblyLegionMember>;

class NimblyLegionMemberItem : public NimblyListItemBase<NimblyLegionMemberPtr> {
 public:
  static constexpr const char* kPacketSprite = "ui_com_hongbao";
  static constexpr const char* kBattleSprite = "ui_hy_qiecuo";
  static constexpr const char* kAtlas = "atlas_legion";
  static constexpr const char* kGreyAtlas = "atlas_legion_1";
  static constexpr plat::Color kCaptionEnabled{226 / 255.0f, 201 / 255.0f, 183 / 255.0f, 1};
  static constexpr plat::Color kCaptionDisabled{177 / 255.0f, 169 / 255.0f, 168 / 255.0f, 1};

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> head, battleSprite, packetSprite;
  plat::LiveRef<plat::ui::Label> nickName, memberType, level, loginTime, packetCount, packetCaption, battleCaption;
  plat::LiveRef<plat::SceneObject> btnObj, packetBtn, packetIcon;
  plat::LiveRef<OnClickWrapper> onPacket;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyLegionMemberPtr& member) override;
  // The button object takes taps (its box collider, when it has one) exactly when enabled; the
  // caption shows the enabled or the disabled colour.
  static void NimblySetButtonEnable(plat::SceneObject* obj, plat::ui::Label* caption, bool enabled);

 private:
  // The two buttons' box colliders, found on the first bind that has them: a lookup by type walks
  // the object's components with a dynamic cast each, and every row is drawn again after each change.
  plat::LiveRef<plat::BoxCollider> btnBox, packetBox;
  void SetButtonEnable(plat::LiveRef<plat::BoxCollider>& box, plat::SceneObject* obj, plat::ui::Label* caption,
                       bool enabled);
};
