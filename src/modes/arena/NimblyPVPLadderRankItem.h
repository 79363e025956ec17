#pragma once
// One row of the ladder window's ranking ("ui_item_pvpladderrank"): the place (the medal sprite
// "ui_paihangbang_xiao" followed by the digit for places 1 to 3, the number from place 4), the
// player's name and level. A tap on the row is the list's detail action.
//
// The row's WidgetLists: sprites 0 icon; labels 0 rank, 1 playerName, 2 level; clicks 0 the row.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/TimedModes.h"
#include "ui/NimblyListBase.h"

using NimblyRankPlayerInfoPtr = std::shared_ptr<NimblyRankPlayerInfo>;

class NimblyPVPLadderRankItem : public NimblyListItemBase<NimblyRankPlayerInfoPtr> {
 public:
  static constexpr const char* kMedalSprite = "ui_paihangbang_xiao";
  // The places that show a medal.
  static constexpr int32_t kMedalPlaces = 3;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> rank, playerName, level;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyRankPlayerInfoPtr& row) override;
};
