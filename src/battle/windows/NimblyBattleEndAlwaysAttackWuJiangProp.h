#pragma once
// The general card of the endless attack in the end windows: wounds and kills.
//
// Row widgets by position in the row template's WidgetLists: sprites 0 logo, 1 spHeadFrame, 2
// dead, 3 blood; labels 0 level, 1 wujiangName, 2 killNum, 3 addNum; objects 0 canKillLevelUpObj;
// effects 0 killFx, 1 killUpFx
#include <cstdint>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Challenge.h"
#include "ui/NimblyListBase.h"

class UI3DFX;

class NimblyBattleEndAlwaysAttackWuJiangProp : public NimblyListItemBase<std::shared_ptr<NimblyAlwaysAttackWuJiang>> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Sprite> spHeadFrame;
  plat::LiveRef<plat::ui::Sprite> dead;
  plat::LiveRef<plat::ui::Sprite> blood;
  plat::LiveRef<plat::ui::Label> level;
  plat::LiveRef<plat::ui::Label> wujiangName;
  plat::LiveRef<plat::ui::Label> killNum;
  plat::LiveRef<plat::ui::Label> addNum;
  plat::LiveRef<plat::SceneObject> canKillLevelUpObj;
  plat::LiveRef<UI3DFX> killFx;
  plat::LiveRef<UI3DFX> killUpFx;

  void SetUp() override;
  // A general the generals' cache does not hold has no frame, level or wound bar to show: its row
  // is hidden, as a null value's is.
  void NimblyDoBindValue(const std::shared_ptr<NimblyAlwaysAttackWuJiang>& w) override;
  void NimblyPlayFx();

 private:
  static plat::Routine killAdd(plat::LiveRef<NimblyBattleEndAlwaysAttackWuJiangProp> self, int32_t addVal,
                               int32_t finalVal, int32_t killLevel);
};
