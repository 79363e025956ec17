#pragma once
// A destiny row: the destiny's name, its bonus line and up to five member cells, with the one
// button that tells whether the destiny is at its top level, can be raised, or only shows its
// details. The general detail window's destiny page lists them (NimblyDestinyList), and the unlock
// popup shows one at a time.
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/SessionCore.h"
#include "ui/NimblyItemBase.h"
#include "ui/NimblyListBase.h"

using NimblyDestinyPtr = std::shared_ptr<NimblyDestiny>;

// One member of a destiny. Sprites 0 logo, 1 frame; objects 0 hei (the dark cover over a general
// the player does not own). A press shows the general's tooltip with its biography.
class NimblyDestinyWuJiangItem : public NimblyItemBase {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::SceneObject> hei;

  void InitItem() override;
  // An empty name hides the cell (isNull). Otherwise the general's icon; an owned general without
  // the cover, framed by its break level; any other with the cover, framed by break level 0.
  void NimblyBindValue(const std::string& wujiangName, bool normalSize);
  void BindDesc(bool isDown) override;
};

// One destiny. Clicks 0 the row (the detail click); labels 0 destinyName, 1 desc; objects 0 to 4
// the member cells, 5 levelUpBtn, 6 levelDetailBtn, 7 levelMaxBtn.
class NimblyDestinyItem : public NimblyListItemBase<NimblyDestinyPtr> {
 public:
  static constexpr size_t kMembers = 5;
  // The bonus line's colour: every member owned, or not.
  static constexpr plat::Color kCompleteColor{134 / 255.0f, 194 / 255.0f, 61 / 255.0f, 1.0f};
  static constexpr plat::Color kIncompleteColor{124 / 255.0f, 197 / 255.0f, 107 / 255.0f, 1.0f};

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> destinyName;
  plat::LiveRef<plat::ui::Label> desc;
  std::array<plat::LiveRef<NimblyDestinyWuJiangItem>, kMembers> wuJiangs;
  plat::LiveRef<plat::SceneObject> levelUpBtn;
  plat::LiveRef<plat::SceneObject> levelDetailBtn;
  plat::LiveRef<plat::SceneObject> levelMaxBtn;

  void SetUp() override;
  // The list's binding.
  void NimblyDoBindValue(const NimblyDestinyPtr& destiny) override { NimblyBindValue(destiny, false); }
  // The member cells (members beyond five are not shown), the current level's name, the bonus line
  // in the colour of a complete or incomplete destiny, and one of the three buttons.
  void NimblyBindValue(const NimblyDestinyPtr& destiny, bool normalSize);

  // The bonus line of a level: each of hurt, life, crit and defcrit above 0, in that order, as the
  // localised name, "+" and the value ("%" after hurt and life), with the blanks that space them.
  static std::string DescText(const NimblyDestinyLvItem& level);
};
