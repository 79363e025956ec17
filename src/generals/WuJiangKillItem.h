#pragma once
// A kill level (battle merit) row of a general's kill-level list.
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"

class UI3DFX;

using NimblyKillDetailPtr = std::shared_ptr<NimblyKillDetail>;

// One kill level of a general. Clicks 0 the row; objects 0 the check mark, 1 lockedObj; labels 0
// title; sprites 0 icon; effects 0 fx.
class WuJiangKillItem : public NimblyCheckedItemBase<NimblyKillDetailPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::SceneObject> lockedObj;
  plat::LiveRef<UI3DFX> fx;
  // The general whose kill levels the list shows, handed over by the list before each binding.
  std::shared_ptr<NimblyWuJiang> wuJiang;

  void SetUp() override;
  // The level's coloured title and icon; locked while the general's kill level is below it.
  void NimblyDoBindValue(const NimblyKillDetailPtr& v) override;
  // Plays the effect of the row's level (WuJiangKillTbl::FxName) and hides the lock once it ends.
  void PlayFx();
};
