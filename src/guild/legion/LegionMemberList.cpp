/*
 * Lets a press on a row's packet button reach the list's owner: binding a row points its button at
 * the list, and the press is traced back to the row and its member.
 */
#include "guild/legion/LegionMemberList.h"

#include "core/SceneUtils.h"

void LegionMemberList::NimblyBindValue(const NimblyLegionMemberPtr& member, plat::SceneObject* obj) {
  NimblyListBase<NimblyLegionMemberPtr>::NimblyBindValue(member, obj);
  auto* row = obj ? obj->GetComponent<NimblyLegionMemberItem>() : nullptr;
  OnClickWrapper* packet = row ? row->onPacket.get() : nullptr;
  if (!packet) return;
  plat::LiveRef<LegionMemberList> self(this);
  // Assigned, not added, so binding the same row again replaces the handler and one press still
  // gives one call.
  packet->onClick = [self](plat::SceneObject* sender) {
    if (LegionMemberList* l = self.get()) l->OnPacketNimblyClickEvent(sender);
  };
}

void LegionMemberList::OnPacketNimblyClickEvent(plat::SceneObject* sender) {
  if (auto* row = LocalUtils::Utils::FindInParents<NimblyLegionMemberItem>(sender)) DoOnPacketNimblyClick(row);
}

void LegionMemberList::DoOnPacketNimblyClick(NimblyLegionMemberItem* row) {
  if (onPacketNimblyClick && row) onPacketNimblyClick(row->NimblyValue());
}
