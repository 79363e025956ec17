/*
 * Ties the shared list code to one kind of row: PrefabName gives the asset to build and ItemType
 * the component that binds each general, so the two must match.
 */
#pragma once
// The end windows' plain list of generals with their new level.
#include <memory>
#include <string>

#include "battle/windows/NimblyBattleEndWujiangProp.h"
#include "records/CampaignRequests.h"
#include "ui/NimblyListBase.h"

class NimblyBattleEndWuJiangList : public NimblyListBase<std::shared_ptr<NimblyBattleEndWuJiang>> {
 public:
  static constexpr const char* kRowAsset = "ui_win_battleend_wujiangContent";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyBattleEndWujiangProp>();
  }
};
