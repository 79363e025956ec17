/*
 * Ties the endless attack's list of generals to its row template and row component through two
 * overrides, and adds one call that starts the effects of its rows.
 */
#pragma once
// The end windows' list of the generals of the endless attack.
#include <memory>
#include <string>

#include "battle/windows/NimblyBattleEndAlwaysAttackWuJiangProp.h"
#include "records/Challenge.h"
#include "ui/NimblyListBase.h"

class NimblyBattleEndAlwaysattackWuJiangList : public NimblyListBase<std::shared_ptr<NimblyAlwaysAttackWuJiang>> {
 public:
  // The row's SetUp finds widgets by position, so their order in this template matters.
  static constexpr const char* kRowAsset = "ui_win_battleend_alwaysattackwujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyBattleEndAlwaysAttackWuJiangProp>();
  }
  void NimblyplayFx();
};
