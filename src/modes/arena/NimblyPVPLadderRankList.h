#pragma once
// The ranking of the ladder window: rows of NimblyPVPLadderRankItem ("ui_item_pvpladderrank").
#include <string>

#include "modes/arena/NimblyPVPLadderRankItem.h"
#include "ui/NimblyListBase.h"

class NimblyPVPLadderRankList : public NimblyListBase<NimblyRankPlayerInfoPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_pvpladderrank";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyPVPLadderRankItem>();
  }
};
