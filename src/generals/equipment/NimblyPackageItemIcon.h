#pragma once
// The look of a bag item id, shared by the bag's grid cell, its item panel and the bag item row:
// the drop icon; for souls the soul mark and the general head frame of break level 8, for tokens
// the token badge and the head frame of break level 14, for other ids the item frame of the id's
// quality colour; the piece mark on the soul mark; the skill-book badge "ui_com_jinengshu<level>"
// (the "breakLevel" of the table "skill_mat") for skill books. Every widget may be missing.
#include <string>

namespace plat {
class SceneObject;
namespace ui {
class Sprite;
}
}  // namespace plat

struct NimblyPackageItemIcon {
  // The head frames of souls and tokens.
  static constexpr int kSoulFrameBreakLevel = 8;
  static constexpr int kTokenFrameBreakLevel = 14;

  plat::ui::Sprite* icon = nullptr;
  plat::ui::Sprite* frame = nullptr;
  plat::SceneObject* soulMark = nullptr;
  plat::ui::Sprite* skillBadge = nullptr;
  plat::SceneObject* tokenBadge = nullptr;

  // Draws the item of that id (not empty).
  void Bind(const std::string& itemId) const;
  // The empty cell: the icon and the skill-book badge's sprite cleared, the empty frame
  // "ui_com_wupinbai2", the soul mark and both badges hidden.
  void BindEmpty() const;
};
