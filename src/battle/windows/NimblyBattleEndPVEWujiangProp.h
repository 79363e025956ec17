#pragma once
// The general card of the stage modes in the end windows: experience bar that fills, kills that
// count up.
//
// Row widgets by position in the row template's WidgetLists: sprites 0 logo, 1 spHeadFrame, 3
// expBar, 4 maxExpBar; labels 0 expAdd, 1 level, 2 wujiangName, 3 killNum, 4 addNum; objects 0
// addNumObj, 1 canKillLevelUpObj, 2 levelUp
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/CampaignRequests.h"
#include "ui/NimblyListBase.h"

// Whether the general's kill level may be raised after a battle that left it with finalVal kills:
// the kill feature is open (player level and campaign stage), the level is below the maximum and
// the kills reach what the next level needs.
bool NimblyCanRaiseKillLevel(int32_t finalVal, int32_t killLevel);

class NimblyBattleEndPVEWujiangProp : public NimblyListItemBase<std::shared_ptr<NimblyBattleEndWuJiang>> {
 public:
  static constexpr int kExpSteps = 10;
  // The kills count up over this many seconds of real time, after a pause of game time.
  static constexpr double kKillCountSeconds = 2.0;
  static constexpr double kKillPauseSeconds = 0.2;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Sprite> spHeadFrame;
  plat::LiveRef<plat::ui::Sprite> expBar;
  plat::LiveRef<plat::ui::Sprite> maxExpBar;
  plat::LiveRef<plat::ui::Label> expAdd;
  plat::LiveRef<plat::ui::Label> level;
  plat::LiveRef<plat::ui::Label> wujiangName;
  plat::LiveRef<plat::ui::Label> killNum;
  plat::LiveRef<plat::ui::Label> addNum;
  plat::LiveRef<plat::SceneObject> addNumObj;
  plat::LiveRef<plat::SceneObject> canKillLevelUpObj;
  plat::LiveRef<plat::SceneObject> levelUp;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<NimblyBattleEndWuJiang>& w) override;
  // Starts the kill count-up when the value shows a gain (addNum >= 0).
  void NimblyPlayFx();
  // The kill total and the gain at once.
  void NimblyStopFx();

 private:
  static plat::Routine expMoving(plat::LiveRef<NimblyBattleEndPVEWujiangProp> self,
                                 std::shared_ptr<NimblyBattleEndWuJiang> w);
  static plat::Routine killAdd(plat::LiveRef<NimblyBattleEndPVEWujiangProp> self, int32_t addVal, int32_t finalVal,
                               int32_t killLevel);
};
