#pragma once
// The two row lists of the legion boss window.
//
// NimblyLegionBossItemProp ("ui_item_legionboss", single choice): the boss's item icon and its
// talent badge by its general name, the head frame of the break level its table row names, at
// native size, and the check mark of the chosen boss. Row WidgetLists: sprites 0 icon, 1 headFrame,
// 2 talent; objects 0 the check mark; clicks 0 the detail area.
//
// NimblyHurtRankItem ("ui_item_hurtrank"): one row of the damage ranking. Places 1 to 3 show the
// medal "ui_paihangbang_xiao" with the place digit and no number, other places the number and no
// medal; the player's name (as written, never as markup) and the damage. Row WidgetLists: sprites
// 0 icon (1 rankBack, not bound); labels 0 rank, 1 playerName, 2 point; clicks 0 the detail area.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "modes/arena/NimblyPVPLadderRankItem.h"
#include "records/Legion.h"
#include "records/TimedModes.h"
#include "ui/NimblyListBase.h"

using NimblyLegionBossItemPtr = std::shared_ptr<NimblyLegionBossItem>;
using NimblyHurtRankPtr = std::shared_ptr<NimblyRankPlayerInfo>;

class NimblyLegionBossItemProp : public NimblyCheckedItemBase<NimblyLegionBossItemPtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> icon, headFrame, talent;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyLegionBossItemPtr& boss) override;
};

class NimblyLegionBossList : public NimblyCheckedListBase<NimblyLegionBossItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_legionboss";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyLegionBossItemProp>();
  }
};

// The ladder's ranking row with the damage in place of the level (label slot 2).
class NimblyHurtRankItem : public NimblyPVPLadderRankItem {
 public:
  plat::LiveRef<plat::ui::Sprite> rankBack;
  plat::LiveRef<plat::ui::Label> point;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyHurtRankPtr& row) override;
};

class NimblyHurtRankList : public NimblyListBase<NimblyHurtRankPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_hurtrank";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyHurtRankItem>(); }
};
