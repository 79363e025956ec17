/*
 * Ties the stage modes' list of generals to its row template and row component through two
 * overrides, and adds calls that start the rows' kill count or finish it early.
 */
#pragma once
// The end windows' list of the generals of the stage modes.
#include <memory>
#include <string>

#include "battle/windows/NimblyBattleEndPVEWujiangProp.h"
#include "records/CampaignRequests.h"
#include "ui/NimblyListBase.h"

class NimblyBattleEndPVEWuJiangList : public NimblyListBase<std::shared_ptr<NimblyBattleEndWuJiang>> {
 public:
  // The row's SetUp finds widgets by position, so their order in this template matters.
  static constexpr const char* kRowAsset = "ui_win_battleend_pvewujiangContent";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyBattleEndPVEWujiangProp>();
  }
  void NimblyplayFx();
  void NimblystopFx();
};
