#pragma once
// Rows of star widgets under a parent, the frame sprites of a general's head, an item and a wise
// skill chosen by a level or quality number, the colours of break levels, and level texts.
//
// Star rows are made of clones of a star template: the caller's, or one of the two templates made
// on first use from the assets "ui_item_smallstar" and "ui_item_star" of the permanent asset group
// "star" (cached on first use, so such a row may appear after the call). Only a parent's direct
// children named as the template count as its stars; other children are left alone.
//
// Frames are bound through the atlas manager: the sprite name is chosen at once, and when the
// frame's atlas is there the sprite gets the atlas, then the name, and with normalSize the
// sprite's own pixel size.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace plat {
class SceneObject;
namespace ui {
class Sprite;
}
}  // namespace plat

class NimblyStarHelper {
 public:
  // Icon key of a reward whose name is a random group (a name that begins with "[").
  static constexpr const char* KEY_TONGYONGCAILIAO = "item_tongyongcailiao1";
  // Icon key of a random group reward whose name contains "wujiang" (a random general).
  static constexpr const char* KEY_SUIJIWUJIANG = "item_suijiwujiang1";
  static constexpr const char* EMPTY_HEAD_WENHAO = "ui_com_wupinbai0";  // an empty head slot with a question mark
  static constexpr const char* EMPTY_HEAD = "ui_com_wupinbai2";
  static constexpr const char* EMPTY_ITEM = "ui_com_wupinbai2";
  static constexpr const char* STARPREFAB_NAME = "ui_item_star";
  static constexpr const char* SMALLSTARPREFAB_NAME = "ui_item_smallstar";
  // The asset group of both star assets, cached as permanent.
  static constexpr const char* STAR_GROUP = "star";

  // The two templates, inactive, made on first use; a destroyed one reads as absent and is made
  // again by the next row that needs it.
  struct State {
    plat::LiveRef<plat::SceneObject> smallStarPrefab;
    plat::LiveRef<plat::SceneObject> starPrefab;
  };
  static State& state();

  // Exactly `count` stars of the kind under parent (see the row with a template). The row runs at
  // once when the kind's template exists, else once the star group is cached and the template made.
  static void NimblyShowStar(plat::SceneObject* parent, int32_t count, int32_t depth, plat::Vec3 pos, plat::Vec3 delta,
                             int32_t size, bool center = true, bool smallstar = true);
  // Exactly `count` stars cloned from starTemplate under parent: with center the row is centred on
  // pos (it starts at pos + delta x (1 - count) / 2); star k stands at the start + delta x k.
  // Extra stars are freed from the end; missing ones are added as clones named as the template,
  // given depth and, when size is smaller than their width or height, size x size, and activated.
  // Stars that already existed are only moved. A count below 1 frees every star.
  static void NimblyShowStar(plat::SceneObject* parent, plat::SceneObject* starTemplate, int32_t count, int32_t depth,
                             plat::Vec3 pos, plat::Vec3 delta, int32_t size, bool center);
  // The parent's direct children named as the template, in child order (ones being destroyed left
  // out).
  static std::vector<plat::SceneObject*> NimblyCheckStars(const plat::SceneObject* parent,
                                                         const plat::SceneObject* starTemplate);
  // Frees every direct child of the parent, the last first, then detaches them all: every child,
  // not only stars.
  static void NimblyClearStar(plat::SceneObject* parent);
  // Releases the star group without force (start-up points SysDelegate::clearStarResource here).
  static void NimblyClearResource();

  // Head frames, atlas "atlas_head": "ui_com_wupinbai2" below break level 0, else
  // "ui_com_touxiangnew" followed by breakLevel + 1.
  static std::string NimblyGetHeadFrameName(int32_t breakLevel);
  static void NimblyBindHeadFrame(plat::ui::Sprite* sprite, int32_t breakLevel, bool normalSize);
  // Item frames by quality number (see the body), "ui_com_wupinhong1" (red) for every number not
  // listed; a name ending in "_lw" is in "atlas_head", the others in "atlas_general".
  static std::string ItemFrameName(int32_t num);
  static std::string ItemFrameAtlas(int32_t num);
  static void NimblyBindItemFrame(plat::ui::Sprite* sprite, int32_t num, bool normalSize);
  // Wise-skill frames by advance level, atlas "atlas_wiseskill": 0 "ui_com_duobian1", 1 "5", 2 "4",
  // 3 "6", 4 "2", any other "ui_com_duobian3".
  static std::string WiseSkillFrameName(int32_t advanceLevel);
  static void NimblyBindWiseSkillFrame(plat::ui::Sprite* sprite, int32_t advanceLevel, bool normalSize);

  // Rich-text colour codes of break levels: 1-3 "26ad3c", 4-7 "0071f6", 8-12 "930be8", 13-17
  // "f27c12", 18-23 "ff0000", anything else "333333".
  static std::string NimblyBreakColor(int32_t num);
  // The colour of a general's name by break level, in the same bands (white outside them).
  static plat::Color NimblyWuJiangBreakColor(int32_t num);
  // "ffe5d2", whatever the number.
  static std::string NimblyLabelColor(int32_t num);
  // The localised "level" as a format filled with the level.
  static std::string NimblyLevelFormat(int32_t level);
};
