/*
 * Shows one general's experience and kills after a stage battle, starting from the state before
 * it. Binding draws the old level and kill total and starts the experience bar by itself; the kill
 * count waits for NimblyPlayFx, and NimblyStopFx jumps to its end. The two routines run under
 * separate names, so one can be stopped without the other. The test for a possible kill-level rise
 * also serves the endless attack's row.
 */
#include "battle/windows/NimblyBattleEndPVEWujiangProp.h"

#include <algorithm>

#include "battle/windows/detail/EndWidgets.h"
#include "generals/GeneralListTables.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "records/SessionCore.h"
#include "ui/NimblyStarHelper.h"

using namespace end_detail;

// True when the feature is open, the level is below the cap and the kills reach the need of the
// next level: at kill level 3 the need of level 4 is asked. Without session data the answer is no.
// The cap is tested before the table, so no level above it is looked up.
bool NimblyCanRaiseKillLevel(int32_t finalVal, int32_t killLevel) {
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = holder ? holder->NimblySysInfo().get() : nullptr;
  if (!holder || !sys) return false;
  if (!holder->IsFeatureOpen(sys->unlockKillLevel, sys->unlockKillLevelId)) return false;
  if (killLevel >= sys->maxKillLevel) return false;
  return finalVal >= WuJiangKillTbl::getNeedCount(killLevel + 1);
}

void NimblyBattleEndPVEWujiangProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  spHeadFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  expBar = At<plat::ui::Sprite>(o, "sprites", 3);
  maxExpBar = At<plat::ui::Sprite>(o, "sprites", 4);
  expAdd = At<plat::ui::Label>(o, "labels", 0);
  level = At<plat::ui::Label>(o, "labels", 1);
  wujiangName = At<plat::ui::Label>(o, "labels", 2);
  killNum = At<plat::ui::Label>(o, "labels", 3);
  addNum = At<plat::ui::Label>(o, "labels", 4);
  addNumObj = ObjectAt(o, "objects", 0);
  canKillLevelUpObj = ObjectAt(o, "objects", 1);
  levelUp = ObjectAt(o, "objects", 2);
}

void NimblyBattleEndPVEWujiangProp::NimblyDoBindValue(const std::shared_ptr<NimblyBattleEndWuJiang>& w) {
  // Both routines are stopped even for a null value, so neither goes on drawing the former
  // general.
  StopRoutine("expMoving");
  StopRoutine("killAdd");
  if (!w) {
    ShowRowContent(sceneObject(), false);
    return;
  }
  sceneObject()->SetActive(true);
  ShowRowContent(sceneObject(), true);
  BindIconAndName(logo.get(), wujiangName.get(), w->name, w->isAwake);
  NimblyStarHelper::NimblyBindHeadFrame(spHeadFrame.get(), w->breakLevel, true);
  SetText(level.get(), std::to_string(w->oldLevel));
  SetActive(levelUp.get(), false);
  SetActive(canKillLevelUpObj.get(), false);
  SetShown(expAdd.get(), false);
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  const NimblySysInfo* sys = holder ? holder->NimblySysInfo().get() : nullptr;
  // Without system data no general counts as being at the cap.
  const bool atCap = sys && w->oldLevel == sys->maxWuJiangLevel;
  // Nothing moves in this case: at the cap the bar stands full, and below it a general who gained
  // no experience shows no bar.
  if (w->expAdd < 1 || atCap) {
    SetShown(expBar.get(), atCap);
    SetShown(maxExpBar.get(), atCap);
    if (atCap)
      if (plat::ui::Sprite* bar = expBar.get()) bar->SetFillAmount(1);
    SetText(expAdd.get(), std::string());
  } else {
    SetShown(expBar.get(), true);
    SetShown(maxExpBar.get(), true);
    SetText(expAdd.get(), "+" + std::to_string(w->expAdd));
    // The routine holds its own shared pointer to the record, so the record outlives a change of
    // the row's value.
    StartRoutine("expMoving", expMoving(plat::LiveRef<NimblyBattleEndPVEWujiangProp>(this), w));
  }
  // A negative addNum hides the gain and shows the final total at once. Otherwise the row starts
  // before the battle: 50 kills with 8 gained show 42 and 0.
  if (w->addNum < 0) {
    SetActive(addNumObj.get(), false);
    SetText(killNum.get(), LocalisedNumber(kKillNumKey, w->killNum));
  } else {
    SetActive(addNumObj.get(), true);
    ShowKills(killNum.get(), addNum.get(), int64_t{w->killNum} - w->addNum, 0);
  }
}

plat::Routine NimblyBattleEndPVEWujiangProp::expMoving(plat::LiveRef<NimblyBattleEndPVEWujiangProp> self,
                                                       std::shared_ptr<NimblyBattleEndWuJiang> w) {
  const bool rose = w->newLevel > w->oldLevel;
  // The distance is measured in whole bars: level 10 at 0.75 to level 12 at 0.25 is 2 - 0.75 +
  // 0.25 = 1.5. Within one level it is just the difference of the rates.
  const float span = rose ? static_cast<float>(w->newLevel - w->oldLevel) - w->oldExpRate + w->newExpRate
                          : w->newExpRate - w->oldExpRate;
  // The distance is split over a fixed number of frames, so the duration depends on the frame
  // rate, unlike the kill count's.
  const float step = span / kExpSteps;
  float fill = w->oldExpRate;
  for (int i = 0; i < kExpSteps; ++i) {
    co_yield plat::NextFrame();
    NimblyBattleEndPVEWujiangProp* me = self.get();
    if (!me) co_return;
    fill += step;
    // Passing a full bar carries the rest into the next level: 1.1 becomes 0.1. One subtraction is
    // enough as long as a step is no larger than 1.
    if (fill > 1) fill -= 1;
    if (plat::ui::Sprite* bar = me->expBar.get()) bar->SetFillAmount(fill);
  }
  // Leaves the last fill on screen for a frame before the new level appears.
  co_yield plat::NextFrame();
  NimblyBattleEndPVEWujiangProp* me = self.get();
  if (!me) co_return;
  SetText(me->level.get(), NimblyStarHelper::NimblyLevelFormat(w->newLevel));
  plat::SceneObject* mark = me->levelUp.get();
  // The children have active flags of their own, so switching on the mark alone would not show
  // those that are off.
  if (rose && mark && !mark->activeSelf()) {
    mark->SetActive(true);
    for (size_t i = 0; i < mark->childCount(); ++i) mark->GetChild(i)->SetActive(true);
  }
}

void NimblyBattleEndPVEWujiangProp::NimblyPlayFx() {
  const auto& w = NimblyValue();
  // With a negative addNum the binding has already drawn the final total, so there is nothing to
  // count.
  if (!w || w->addNum < 0) return;
  StartRoutine("killAdd",
               killAdd(plat::LiveRef<NimblyBattleEndPVEWujiangProp>(this), w->addNum, w->killNum, w->killLevel));
}

// Cuts the count short and writes the totals it would have ended with; the experience bar keeps
// moving.
void NimblyBattleEndPVEWujiangProp::NimblyStopFx() {
  const auto& w = NimblyValue();
  if (!w) return;
  StopRoutine("killAdd");
  ShowKills(killNum.get(), addNum.get(), w->killNum, w->addNum);
}

// During the pause the numbers from the binding stay on screen. Counting then follows real time,
// with the row looked up again after each wait because it may be gone.
plat::Routine NimblyBattleEndPVEWujiangProp::killAdd(plat::LiveRef<NimblyBattleEndPVEWujiangProp> self, int32_t addVal,
                                                     int32_t finalVal, int32_t killLevel) {
  const int64_t from = int64_t{finalVal} - addVal;
  co_yield plat::WaitSeconds(kKillPauseSeconds);
  plat::Clock& clock = plat::Engine::Current().clock();
  const double start = clock.realtimeD();
  for (;;) {
    const double t = std::clamp((clock.realtimeD() - start) / kKillCountSeconds, 0.0, 1.0);
    NimblyBattleEndPVEWujiangProp* me = self.get();
    if (!me) co_return;
    if (t >= 1) break;
    // Total and gain share one t, so they move together: with 50 final and 8 gained, t = 0.5 shows
    // 46 and 4.
    ShowKills(me->killNum.get(), me->addNum.get(), CountAt(from, finalVal, t), CountAt(0, addVal, t));
    co_yield plat::NextFrame();
  }
  NimblyBattleEndPVEWujiangProp* me = self.get();
  if (!me) co_return;
  ShowKills(me->killNum.get(), me->addNum.get(), finalVal, addVal);
  // The mark waits until the final total is shown, and the test uses that total, not a value from
  // the count.
  if (NimblyCanRaiseKillLevel(finalVal, killLevel)) SetActive(me->canKillLevelUpObj.get(), true);
}
