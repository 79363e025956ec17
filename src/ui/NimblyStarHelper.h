#pragma once
// The star row, head-frame and item-frame look of generals and items, and the corner marks of
// pieces and souls on reward icons. Frames are sprite names inside the frame's own atlas: binding a
// frame changes only its sprite name (and, with normalSize, snaps it to the sprite's size).
#include <cstdint>
#include <string>

#include "platform/engine/Math.h"

namespace plat {
class SceneObject;
namespace ui {
class Sprite;
}
}  // namespace plat

class NimblyStarHelper {
 public:
  // The name of every star object a row makes under its parent.
  static constexpr const char* kStarName = "star";
  static constexpr const char* kSmallStar = "ui_com_xing_small";
  static constexpr const char* kBigStar = "ui_com_xing_big";

  // A row of `count` star sprites under parent at widget depth `depth`: star i at pos + i x delta,
  // shifted back by half the row's length when centred; each star `size` x `size`. A count of 0
  // or below makes none. The row replaces an earlier row under the same parent.
  static void NimblyShowStar(plat::SceneObject* parent, int32_t count, int32_t depth, plat::Vec3 pos, plat::Vec3 delta,
                             int32_t size, bool center = true, bool smallstar = true);
  // Removes every star of the row under parent.
  static void NimblyClearStar(plat::SceneObject* parent);
  // The number of stars the row under parent shows (stars being removed not counted).
  static int32_t StarCount(const plat::SceneObject* parent);

  // "ui_com_touxiangnew" + (breakLevel + 1); "ui_com_wupinbai2" for a negative level.
  static std::string HeadFrameName(int32_t breakLevel);
  // By quality number (see the body); "ui_com_wupinhong1" for any number it does not list.
  static std::string ItemFrameName(int32_t num);
  static void NimblyBindHeadFrame(plat::ui::Sprite* sprite, int32_t breakLevel, bool normalSize);
  static void NimblyBindItemFrame(plat::ui::Sprite* sprite, int32_t num, bool normalSize);
};

class WiseSkillNimblyUIManager {
 public:
  // Marks a reward icon: "wiseskillChip_" ids show obj with "ui_com_jsj04" and give frame the item
  // frame of the id's quality (the mark then snaps to its size when isFrameNormalize); "soul_" and
  // "chip_" ids show obj with "ui_com_jianghun1", "soul_" ids also the head frame of break level 8;
  // other ids change nothing. obj's sprite is the Sprite on obj itself.
  static void LoadWiseskillChip(plat::SceneObject* obj, const std::string& itemId, plat::ui::Sprite* frame,
                                bool isFrameNormalize);
};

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
