#pragma once
// The legion window's member list ("ui_item_legionmember"): besides the detail click (open the
// member) and the button click (a duel), a third callback for the row's red-packet button, wired
// when a row is bound; it finds the row above the pressed object and hands on the row's member.
#include <string>

#include "guild/legion/NimblyLegionMemberItem.h"
#include "ui/NimblyListBase.h"

class LegionMemberList : public NimblyListBase<NimblyLegionMemberPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_legionmember";

  // ---- fields ----
  Callback onPacketNimblyClick;

  const Callback& OnPacketNimblyClick() const { return onPacketNimblyClick; }
  void OnPacketNimblyClick(Callback cb) { onPacketNimblyClick = std::move(cb); }

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyLegionMemberItem>();
  }

  // The grid found once: the window rebinds the list after every duel, packet and detail change,
  // and a search below the view walks every row's widgets.
  bool NimblyInit() override { return grid || NimblyListBase<NimblyLegionMemberPtr>::NimblyInit(); }
  // Binds as every list does, then points the row's packet button at this list.
  void NimblyBindValue(const NimblyLegionMemberPtr& member, plat::SceneObject* obj) override;
  // The packet callback with the member of the row above the pressed object.
  void OnPacketNimblyClickEvent(plat::SceneObject* sender);
  // The packet callback with the row's member (nothing without a callback).
  void DoOnPacketNimblyClick(NimblyLegionMemberItem* row);
};
