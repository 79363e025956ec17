#pragma once
// The parts, frame, icon and name colour of a fight soul.
#include <cstdint>
#include <string>

namespace plat::ui {
class Sprite;
}  // namespace plat::ui

class NimblyFightSoulHelper {
 public:
  struct Info {
    std::string type;
    int32_t star = 0;
    int32_t subType = 0;
  };
  // "fightsoul_<type>_<star>[_<subType>]" as its parts (subType 0 when absent); a star or sub-type
  // that is no number reads as 0.
  static Info NimblyGetFighSoulInfo(const std::string& itemId);
  // "ui_com_yuankuang1" .. "ui_com_yuankuang5", the star clamped to 1..5.
  static std::string NimblyfightSoulFrameSpriteName(int32_t star);
  // The icon of table "fightsoul", row "<type>_<star>_<subType>" ("atlasName", "icon").
  static void BindIconSprite(plat::ui::Sprite* sprite, const std::string& type, int32_t star, int32_t subType,
                             bool normalSize);
  // The name colour of a star as a six-digit hexadecimal colour (white, green, blue, purple,
  // orange for 1 to 5; black text for `black` with star 1).
  static std::string NimblyStarColor(int32_t star, bool black = false);
};
