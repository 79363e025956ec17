#pragma once
// One row of the conquest rank ("ui_item_ConquerRank"): the place (the medal "ui_paihangbang_xiao"
// followed by the place below 4, the number otherwise), the head (none: "ui_head_npc54" of
// "atlas_head"; a skill icon "ui_skill_<row>": from the atlas the row of table "skill" names; any
// other head: its drop icon from "atlas_head"), the name as "conquerRank_playerFormat" with the
// zone and the name (both escaped), the level, the head frame of the break level and the power.
//
// The row's WidgetLists: sprites 0 background, 1 head, 2 medal, 3 frame; labels 0 rank, 1 name,
// 2 level, 3 value; clicks 0 the row (the list's detail click).
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Conquest.h"
#include "ui/NimblyListBase.h"

using NimblyConquerRankPtr = std::shared_ptr<NimblyConquerRank>;

class NimblyConquerRankItem : public NimblyListItemBase<NimblyConquerRankPtr> {
 public:
  static constexpr const char* kMedalSprite = "ui_paihangbang_xiao";
  static constexpr int32_t kMedalBelow = 4;
  static constexpr const char* kHeadAtlas = "atlas_head";
  static constexpr const char* kNoHead = "ui_head_npc54";
  static constexpr const char* kSkillHead = "ui_skill_";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> background;
  plat::LiveRef<plat::ui::Sprite> head;
  plat::LiveRef<plat::ui::Sprite> medal;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Label> rankLabel;
  plat::LiveRef<plat::ui::Label> nameLabel;
  plat::LiveRef<plat::ui::Label> levelLabel;
  plat::LiveRef<plat::ui::Label> valueLabel;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyConquerRankPtr& row) override;

 private:
  void BindHead(const std::string& headTexture);
};
