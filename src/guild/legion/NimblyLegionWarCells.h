#pragma once
// The general cells of the legion war.
//
// NimblyLegionWarTeamProp: a general of a team row ("ui_item_playerWujiangTeam" and the set-team
// window's rows): level, stars, title (table "actor", column "title"), icon, head frame of the break
// level and talent badge. A lane team's general (NimblyLegionWarWuJiangBase) puts its small stars 10
// apart at a star size of at most 13; an own general (WuJiangBase) 7 apart at most 9; nothing else
// differs. A null general empties the cell (no stars, no badge, empty texts, the frame below break
// level 0; the icon keeps what it showed). Cell WidgetLists: labels 0 level, 1 name; sprites 0
// icon, 1 frame, 2 talent; objects 0 the star row.
//
// NimblyLegionWarBattleWuJiangProp: a general of a battle team with its blood bar. BindValue with
// show off (a hidden enemy team) empties the stars, hides the badge and the dead marker, empties
// name and level, fills the bar and shows the frame "ui_com_wupinbai0"; the icon keeps what it
// showed before. Show on: the general as above (stars 10 apart, at most 13), the dead marker and an
// empty bar for a fallen general, else the bar at life / totalLife (empty for a full life of 0 or
// below). Cell WidgetLists: sprites 0 headFrame, 1 icon, 2 talent, 3 blood (filled); labels 0
// name, 1 level; objects 0 the star row, 1 the dead marker.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

struct NimblyLegionWarTeamWuJiang;
struct NimblyLegionWarWuJiangBase;
struct WuJiangBase;
namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui

class NimblyLegionWarTeamProp : public plat::Component {
 public:
  static constexpr float kLaneStarSpacing = 10;
  static constexpr int32_t kLaneStarSize = 13;
  static constexpr float kOwnStarSpacing = 7;
  static constexpr int32_t kOwnStarSize = 9;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> level, name;
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  plat::LiveRef<plat::SceneObject> starParent;
  plat::LiveRef<plat::ui::Sprite> talent;

  void BindValue(const std::shared_ptr<NimblyLegionWarWuJiangBase>& val);
  void BindValue(const std::shared_ptr<WuJiangBase>& val);

  void SetUp() override;

 private:
  void Show(const std::string& wuJiang, int32_t star, int32_t lv, int32_t breakLevel, float spacing, int32_t size);
  void Clear();
};

class NimblyLegionWarBattleWuJiangProp : public plat::Component {
 public:
  static constexpr const char* kHiddenFrame = "ui_com_wupinbai0";
  static constexpr float kStarSpacing = 10;
  static constexpr int32_t kStarSize = 13;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> headFrame, icon, talent, blood;
  plat::LiveRef<plat::ui::Label> name, level;
  plat::LiveRef<plat::SceneObject> starParent, dead;

  void BindValue(const std::shared_ptr<NimblyLegionWarTeamWuJiang>& val, bool show);
  // The bar's fill of a living general: life / totalLife within 0..1, 0 for a full life of 0 or
  // below.
  static float LifeFill(int64_t life, int64_t totalLife);

  void SetUp() override;
};
