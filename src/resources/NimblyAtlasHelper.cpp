/*
 * Finds the atlas and sprite name for an item, general, skill or piece of equipment and hands them
 * to NimblyBindSprite, which the other bind methods all end in. Names come from table cells or,
 * for some kinds, from PresentationDelegate hooks that may be unset. The widget changes in the
 * callback of LoadAtlas, so callers cannot count on the new sprite being there when a bind method
 * returns.
 */
#include "resources/NimblyAtlasHelper.h"

#include <string_view>
#include <utility>

#include "core/PresentationDelegate.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Sprite.h"
#include "resources/AtlasManager.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

using W = ResTableFullNameWrapper;


// A missing row or cell reads as "", so binding still goes ahead with an empty atlas or sprite
// name.
std::string Cell(std::string_view table, const std::string& key, std::string_view column) {
  return W::GetItem(table, key, column).value_or(std::string());
}

void BindIcon(plat::ui::Sprite* sprite, const PresentationDelegate::Icon& icon, bool nativeSize) {
  NimblyAtlasHelper::NimblyBindSprite(sprite, icon.first, icon.second, nativeSize);
}

}  // namespace

void NimblyAtlasHelper::NimblyBindSprite(plat::ui::Sprite* sprite, const std::string& atlasName, const std::string& spriteName,
                                         bool nativeSize) {
  AtlasManager* atlases = AtlasManager::instance();
  if (!atlases || !sprite) return;
  // The callback may run after the widget is destroyed, so it holds a LiveRef and tests it first;
  // a raw pointer would dangle. The sprite name is captured by value for the same reason: the
  // caller's string may be gone by then.
  plat::LiveRef<plat::ui::Sprite> target(sprite);
  atlases->LoadAtlas(atlasName, [target, spriteName, nativeSize](AtlasManager::Atlas atlas) {
    if (!target) return;
    // The atlas and the sprite name are set before MakePixelPerfect, which needs the sprite to
    // take its size from.
    target->SetAtlas(std::move(atlas));
    target->SetSpriteName(spriteName);
    if (nativeSize) target->MakePixelPerfect();
  });
}

void NimblyAtlasHelper::BindRow(plat::ui::Sprite* sprite, const char* table, const std::string& key, const char* spriteColumn,
                                bool nativeSize) {
  if (key.empty()) return;
  NimblyBindSprite(sprite, Cell(table, key, "atlasName"), Cell(table, key, spriteColumn), nativeSize);
}

void NimblyAtlasHelper::NimblyBindEquipSprite(plat::ui::Sprite* sprite, const std::string& equipName, bool nativeSize) {
  BindRow(sprite, "equip", equipName, "iconFullName", nativeSize);
}

void NimblyAtlasHelper::NimblyBindLiezhuanSprite(plat::ui::Sprite* sprite, const std::string& stageId, bool nativeSize) {
  BindRow(sprite, "pve_liezhuan", stageId, "logo", nativeSize);
}

void NimblyAtlasHelper::NimblyBindSkillSprite(plat::ui::Sprite* sprite, const std::string& skillName, bool nativeSize) {
  BindRow(sprite, "skill", skillName, "iconFullName", nativeSize);
}

void NimblyAtlasHelper::NimblyBindDropSprite(plat::ui::Sprite* sprite, const std::string& itemName, bool nativeSize) {
  if (itemName.empty()) return;
  std::string name = itemName;
  // Drops the five characters of "soul_" and goes on with the rest: "soul_wujiang_a" is bound like
  // "wujiang_a", by its "actor" row.
  if (name.starts_with("soul_")) name = name.substr(5);
  auto rest = [&name](std::string_view prefix) { return name.substr(prefix.size()); };
  auto bind = [&](const char* table, const std::string& key, const char* spriteColumn) {
    NimblyBindSprite(sprite, Cell(table, key, "atlasName"), Cell(table, key, spriteColumn), nativeSize);
  };
  // Some prefixes are cut off to get the row key and others belong to it. "chip_horse_1" reads the
  // "horse" row "horse_1", while "horse_1" is looked up whole; a new kind must follow the keys of
  // its table.
  if (name.starts_with("jiangling_")) {
    bind("actor", rest("jiangling_"), "headFullName");
  } else if (name.starts_with("prison_")) {
    bind("actor", rest("prison_"), "headFullName");
  } else if (name.starts_with("wujiang_") || name.starts_with("def_obj_") || name.starts_with("xiaobing_")) {
    bind("actor", name, "headFullName");
  } else if (name.starts_with("suipian_")) {
    bind("item", rest("suipian_"), "logo");
  } else if (name.starts_with("skill_")) {
    // Two lookups: the "skill_mat" row of the item gives the skill's name, and that name is the
    // key in "skill".
    bind("skill", Cell("skill_mat", name, "skillName"), "iconFullName");
  } else if (name.starts_with("horse_")) {
    bind("horse", name, "icon");
  } else if (name.starts_with("chip_")) {
    bind("horse", rest("chip_"), "icon");
  } else if (name.starts_with("book_")) {
    // An unset hook gives an empty pair, so the widget is bound to empty names instead of keeping
    // its former icon. The two branches below do the same.
    BindIcon(sprite, PresentationDelegate::bookTechDropIcon ? PresentationDelegate::bookTechDropIcon(rest("book_")) : PresentationDelegate::Icon(), nativeSize);
  } else if (name.starts_with("gift_")) {
    BindIcon(sprite, PresentationDelegate::swornGiftIcon ? PresentationDelegate::swornGiftIcon(name) : PresentationDelegate::Icon(), nativeSize);
  } else if (name.starts_with("fabao_")) {
    BindIcon(sprite, PresentationDelegate::magicWeaponLogo ? PresentationDelegate::magicWeaponLogo(name) : PresentationDelegate::Icon(), nativeSize);
  } else {
    bind("item", name, "logo");
  }
}

void NimblyAtlasHelper::NimblyBindWiseSkillIconSprite(const std::string& wiseSkillId, plat::ui::Sprite* sprite, bool nativeSize) {
  BindIcon(sprite, PresentationDelegate::wiseSkillIcon ? PresentationDelegate::wiseSkillIcon(wiseSkillId) : PresentationDelegate::Icon(),
           nativeSize);
}

void NimblyAtlasHelper::NimblyBindWiseSkillTypeSprite(const std::string& wiseSkillId, plat::ui::Sprite* sprite, bool nativeSize) {
  // Without the hook the type is -1, which matches none of the cases below and gives an empty
  // sprite name.
  int32_t type = PresentationDelegate::wiseSkillType ? PresentationDelegate::wiseSkillType(wiseSkillId) : -1;
  const char* spriteName = type == 0 ? "ui_com_jsj01" : type == 1 ? "ui_com_jsj03" : type == 2 ? "ui_com_jsj02" : "";
  NimblyBindSprite(sprite, "atlas_wiseskill", spriteName, nativeSize);
}
