#pragma once
// A general row of the general detail window's list.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"

class UI3DFX;

using WuJiangBasePtr = std::shared_ptr<WuJiangBase>;

// One general of the detail window's list. Clicks 0 the row; sprites 0 icon, 1 head frame,
// 2 talent badge; labels 0 name, 1 level; objects 0 check mark, 1 star row, 2 hint dot,
// 3 in-formation mark (yishangzhen), 4 lock mark; effects 0 the break effect.
class WuJiangDetailWuJiangItem : public NimblyCheckedItemBase<WuJiangBasePtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Sprite> talent;
  plat::LiveRef<plat::ui::Label> nameLabel;
  plat::LiveRef<plat::ui::Label> levelLabel;
  plat::LiveRef<plat::SceneObject> starParent;
  plat::LiveRef<plat::SceneObject> hint;
  plat::LiveRef<plat::SceneObject> yishangzhen;
  plat::LiveRef<plat::SceneObject> lockObj;
  plat::LiveRef<UI3DFX> fx;

  // The break effect of a break level: 13 and above "fx_ui_touxiang_jj_4", 8 to 12 "_3", 4 to 7
  // "_2", 1 to 3 "_1", none below 1.
  static std::string BreakFxName(int32_t breakLevel);

  void SetUp() override;
  // Plays the break effect of the general's break level, then binds the head frame again.
  void PlayFx();
  // The head and frame of its break level, the name (awakened form), the level of an owned
  // general, the stars, the talent badge, the growth hint, the formation mark when the battle
  // formation names it, and the lock mark.
  void NimblyDoBindValue(const WuJiangBasePtr& v) override;
};
