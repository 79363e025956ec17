#pragma once
// Binds sprite widgets to the atlas and sprite that a table row names, for every kind of item,
// general, skill and equipment. Binding waits for the atlas to load (AtlasManager); a widget
// destroyed meanwhile is left alone.
#include <string>

namespace plat::ui {
class Sprite;
}

class NimblyAtlasHelper {
 public:
  // Loads the atlas; then sets the widget's atlas (possibly none) and sprite name, and with
  // nativeSize makes the widget pixel-perfect.
  static void NimblyBindSprite(plat::ui::Sprite* sprite, const std::string& atlasName, const std::string& spriteName,
                               bool nativeSize);
  // By the item-name prefixes ("soul_" dropped first, then "jiangling_", "prison_", "wujiang_",
  // "def_obj_", "xiaobing_", "suipian_", "skill_", "horse_", "chip_", "book_", "gift_", "fabao_",
  // anything else an item).
  static void NimblyBindDropSprite(plat::ui::Sprite* sprite, const std::string& itemName, bool nativeSize);
  // Table "equip": "atlasName", "iconFullName".
  static void NimblyBindEquipSprite(plat::ui::Sprite* sprite, const std::string& equipName, bool nativeSize);
  // Table "pve_liezhuan": "atlasName", "logo".
  static void NimblyBindLiezhuanSprite(plat::ui::Sprite* sprite, const std::string& stageId, bool nativeSize);
  // Table "skill": "atlasName", "iconFullName".
  static void NimblyBindSkillSprite(plat::ui::Sprite* sprite, const std::string& skillName, bool nativeSize);
  // The wise-skill table's atlas and icon.
  static void NimblyBindWiseSkillIconSprite(const std::string& wiseSkillId, plat::ui::Sprite* sprite, bool nativeSize);
  // Atlas "atlas_wiseskill"; type 0 "ui_com_jsj01", 1 "ui_com_jsj03", 2 "ui_com_jsj02", else "".
  static void NimblyBindWiseSkillTypeSprite(const std::string& wiseSkillId, plat::ui::Sprite* sprite, bool nativeSize);

 private:
  // Binds the row's atlas and sprite cells of a table; nothing for an empty key.
  static void BindRow(plat::ui::Sprite* sprite, const char* table, const std::string& key, const char* spriteColumn,
                      bool nativeSize);
};
