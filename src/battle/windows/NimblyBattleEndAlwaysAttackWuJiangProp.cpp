/*
 * Shows what one general suffered and killed in the endless attack, joining the battle's value
 * with the general held in the session's cache. Binding draws the kill total as it was before the
 * battle; NimblyPlayFx later starts the routine that counts it up to the final one. The routine is
 * started and stopped under the name "killAdd", which lets a new binding cancel it.
 */
#include "battle/windows/NimblyBattleEndAlwaysAttackWuJiangProp.h"

#include <algorithm>

#include "battle/windows/NimblyBattleEndPVEWujiangProp.h"
#include "battle/windows/detail/EndWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "records/Generals.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UI3DFX.h"

using namespace end_detail;

namespace {

void PlayOnce(UI3DFX* fx) {
  if (fx) fx->Play(nullptr);
}

}  // namespace

void NimblyBattleEndAlwaysAttackWuJiangProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  logo = At<plat::ui::Sprite>(o, "sprites", 0);
  spHeadFrame = At<plat::ui::Sprite>(o, "sprites", 1);
  dead = At<plat::ui::Sprite>(o, "sprites", 2);
  blood = At<plat::ui::Sprite>(o, "sprites", 3);
  level = At<plat::ui::Label>(o, "labels", 0);
  wujiangName = At<plat::ui::Label>(o, "labels", 1);
  killNum = At<plat::ui::Label>(o, "labels", 2);
  addNum = At<plat::ui::Label>(o, "labels", 3);
  canKillLevelUpObj = ObjectAt(o, "objects", 0);
  killFx = At<UI3DFX>(o, "effects", 0);
  killUpFx = At<UI3DFX>(o, "effects", 1);
}

void NimblyBattleEndAlwaysAttackWuJiangProp::NimblyDoBindValue(const std::shared_ptr<NimblyAlwaysAttackWuJiang>& w) {
  // Stopped before any return, so that a count begun for the former value cannot write over the
  // row's new numbers.
  StopRoutine("killAdd");
  NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  // The cache supplies break level, level and full life; the battle's value supplies name, wounds
  // and kills.
  std::shared_ptr<WuJiangBase> cached = w && holder ? holder->NimblyGetWuJiang(w->name) : nullptr;
  if (!w || !cached) {
    ShowRowContent(sceneObject(), false);
    return;
  }
  sceneObject()->SetActive(true);
  ShowRowContent(sceneObject(), true);
  SetActive(canKillLevelUpObj.get(), false);
  NimblyStarHelper::NimblyBindHeadFrame(spHeadFrame.get(), cached->breakLevel, true);
  SetText(level.get(), NimblyStarHelper::NimblyLevelFormat(cached->level));
  BindIconAndName(logo.get(), wujiangName.get(), w->name, w->isAwake);
  // With killNum 120 and addNum 20 the row starts at 100 and 0, the same numbers from which
  // killAdd counts.
  ShowKills(killNum.get(), addNum.get(), int64_t{w->killNum} - w->addNum, 0);
  SetShown(dead.get(), w->isDead);
  SetShown(blood.get(), !w->isDead);
  // The bar shows the life left: 1000 life with 250 lost fills it to 0.75, and a life of 0 or less
  // leaves it empty.
  if (!w->isDead)
    if (plat::ui::Sprite* b = blood.get())
      b->SetFillAmount(
          cached->life > 0 ? static_cast<float>(cached->life - w->bloodLoss) / static_cast<float>(cached->life) : 0.0f);
}

void NimblyBattleEndAlwaysAttackWuJiangProp::NimblyPlayFx() {
  const auto& w = NimblyValue();
  // A negative addNum starts no count, while 0 still plays the effect. The logo's own active flag
  // is tested too, so a row whose logo is switched off stays still.
  if (!w || w->addNum < 0 || !logo || !logo->sceneObject()->activeSelf()) return;
  StartRoutine("killAdd", killAdd(plat::LiveRef<NimblyBattleEndAlwaysAttackWuJiangProp>(this), w->addNum, w->killNum,
                                  w->killLevel));
}

// Plays the kill effect at once, pauses, then counts both labels up together. The numbers are
// passed by value, so the routine does not read the bound record again.
plat::Routine NimblyBattleEndAlwaysAttackWuJiangProp::killAdd(
    plat::LiveRef<NimblyBattleEndAlwaysAttackWuJiangProp> self, int32_t addVal, int32_t finalVal, int32_t killLevel) {
  if (NimblyBattleEndAlwaysAttackWuJiangProp* me = self.get()) PlayOnce(me->killFx.get());
  // Widened before subtracting, so the difference cannot overflow 32 bits.
  const int64_t from = int64_t{finalVal} - addVal;
  co_yield plat::WaitSeconds(NimblyBattleEndPVEWujiangProp::kKillPauseSeconds);
  plat::Clock& clock = plat::Engine::Current().clock();
  const double start = clock.realtimeD();
  for (;;) {
    // Progress comes from elapsed real time, not from a number of frames, so a slow frame rate
    // gives bigger jumps but not a longer count.
    const double t =
        std::clamp((clock.realtimeD() - start) / NimblyBattleEndPVEWujiangProp::kKillCountSeconds, 0.0, 1.0);
    // The row may have been destroyed during the wait, so it is looked up again after every yield.
    NimblyBattleEndAlwaysAttackWuJiangProp* me = self.get();
    if (!me) co_return;
    if (t >= 1) break;
    ShowKills(me->killNum.get(), me->addNum.get(), CountAt(from, finalVal, t), CountAt(0, addVal, t));
    co_yield plat::NextFrame();
  }
  NimblyBattleEndAlwaysAttackWuJiangProp* me = self.get();
  if (!me) co_return;
  // The loop leaves at t = 1 without drawing, so the exact end values are written here.
  ShowKills(me->killNum.get(), me->addNum.get(), finalVal, addVal);
  if (NimblyCanRaiseKillLevel(finalVal, killLevel)) {
    SetActive(me->canKillLevelUpObj.get(), true);
    PlayOnce(me->killUpFx.get());
  }
}
