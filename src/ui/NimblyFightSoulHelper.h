#pragma once
// The display helpers of fight souls that every screen showing one shares: the parts of a soul's
// item id, its frames, its icon and the colours of its name and quality. Static, without state.
#include <cstdint>
#include <string>

#include "platform/engine/Math.h"

namespace plat::ui {
class Sprite;
}  // namespace plat::ui

class NimblyFightSoulHelper {
 public:
  struct Info {
    int32_t type = 0;
    int32_t star = 0;
    int32_t subType = 0;
    bool operator==(const Info&) const = default;
  };
  // The gold of a soul kind's name.
  static constexpr plat::Color kGold{255 / 255.0f, 228 / 255.0f, 0, 1};
  // The one quality colour.
  static constexpr plat::Color kQuality{229 / 255.0f, 212 / 255.0f, 199 / 255.0f, 1};

  // Reads the row "<type>_<star>_<subType>" of "fightsoul" ("atlasName", "iconSprite") into the
  // sprite; normalSize asks for the sprite's native size.
  static void BindIconSprite(plat::ui::Sprite* icon, int32_t type, int32_t star, int32_t subType, bool normalSize);
  // The round frame: stars 1 to 5 "ui_com_yuankuang1" .. "ui_com_yuankuang5", star 6 the fifth,
  // any other value the first.
  static std::string NimblyfightSoulFrameSpriteName(int32_t star);
  // An item frame by kind: 1 white, 2 green, 3 blue, 4 purple, any other orange.
  static std::string NimblyfightSoulAttrSpriteName(int32_t type);
  // The name colour: white for experience souls and kinds below 1, gold for every other kind.
  // `black` changes nothing.
  static plat::Color NimblyTypeColor(int32_t type, bool black = false);
  // The quality colour, the same for every star; the arguments change nothing.
  static plat::Color NimblyStarColor(int32_t star, bool black = false);
  // [type, star, subType] of an id "fightsoul_<type>_<star>" or "fightsoul_<type>_<star>_<subType>"
  // (subType 0 when absent; a part that is no number reads 0). Any other id, and one with fewer
  // than two numbers after the prefix, gives [0, 0, 0].
  static Info NimblyGetFighSoulInfo(const std::string& itemId);
};
