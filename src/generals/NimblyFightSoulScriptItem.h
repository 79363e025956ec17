#pragma once
// One fight-soul slot cell of the fight-soul sub-panel "ui_win_fightsoul" of the general detail
// window.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

struct FightSoul;

// One fight-soul slot cell. Clicks 0 the cell; labels 0 hint, 1 level, 2 addVal, 3 type; sprites
// 0 fightSoulIcon, 1 icon (the lock); objects 0 backObj, 1 valObj.
class NimblyFightSoulScriptItem : public plat::Component {
 public:
  using OnClick = std::function<void(const std::shared_ptr<FightSoul>& soul, int32_t pos, int32_t unlockLevel)>;
  // A worn soul's icon; an open empty slot's plus sign.
  static constexpr int kSoulIconSize = 96;
  static constexpr int kPlusSize = 40;
  static constexpr const char* kPlusAtlas = "atlas_general";
  static constexpr const char* kPlusSprite = "ui_com_jiahao";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> hint, level, addVal, type;
  plat::LiveRef<plat::ui::Sprite> fightSoulIcon, icon;
  plat::LiveRef<plat::SceneObject> backObj, valObj, clickArea;
  int32_t pos = 0;
  int32_t unlockLevel = 0;
  std::shared_ptr<FightSoul> fightSoul;
  OnClick onClickEvent;

  void SetUp() override;
  // Keeps the four values, routes the cell's click to NimblyDoClick and draws the slot: a soul
  // (a record whose soul has a kind) with its icon, formatted level, value and name in the kind's
  // colour; an empty open slot the plus sign and "fightsoulClick"; a slot the player's level does
  // not reach the lock and "UnLockLevel" with its level.
  void NimblyBindValue(OnClick onClick, std::shared_ptr<FightSoul> soul, int32_t slot, int32_t unlock);
  // Locked slots report their clicks too; the panel decides.
  void NimblyDoClick(plat::SceneObject* sender);
};
