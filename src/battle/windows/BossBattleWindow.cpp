/*
 * Binds the boss panel to the main boss when that unit is added, then keeps its two bars current
 * by different paths. Life is redrawn when a life event names that unit, while rage is polled once
 * a frame by a routine. Both paths read the unit through bossSoldier and look it up afresh at each
 * use, since it may be gone.
 */
#include "battle/windows/BossBattleWindow.h"

#include <cmath>

#include "battle/Soldier.h"

namespace {

void Fill(const plat::LiveRef<plat::ui::Sprite>& s, float v) {
  if (plat::ui::Sprite* sprite = s.get()) sprite->SetFillAmount(v);
}

float FillOf(const plat::LiveRef<plat::ui::Sprite>& s) {
  plat::ui::Sprite* sprite = s.get();
  return sprite ? sprite->fillAmount() : 0.0f;
}

Soldier* UnitOf(const plat::LiveRef<plat::SceneObject>& o) {
  plat::SceneObject* obj = o.get();
  return obj ? obj->GetComponent<Soldier>() : nullptr;
}

}  // namespace

void BossBattleWindow::NimblyAddPerson(const plat::Value& value) {
  AutoReleaseBattleWindow::NimblyAddPerson(value);
  plat::SceneObject* o = value.AsEngine<plat::SceneObject>();
  Soldier* unit = o ? o->GetComponent<Soldier>() : nullptr;
  if (!unit || unit->camp == Soldier::CampType::Red || !unit->IsMainBoss()) return;
  bossSoldier = o;
  Fill(bossXue, 1);
  Fill(bossNuqi, 0);
  OnBossArrived(o);
  // The running routine is stopped by name first, so a second main boss does not leave two of them
  // writing the same bar.
  if (!unit->MainSkillName().empty()) {
    StopRoutine(kRageTask);
    StartRoutine(kRageTask, BossNuqi(plat::LiveRef<BossBattleWindow>(this)));
  }
  // The bar was set to full before OnBossArrived; a boss that joins already wounded gets its real
  // share here.
  ShowBossLife();
}

void BossBattleWindow::ShowBossLife() {
  Soldier* s = UnitOf(bossSoldier);
  if (!s) return;
  // With 300 of 1200 life the bar fills to 0.25; a total of 0 gives an empty bar instead of a
  // division by zero.
  const int64_t total = s->TotalLife();
  Fill(bossXue, total > 0 ? static_cast<float>(static_cast<double>(s->Hp()) / static_cast<double>(total)) : 0.0f);
}

plat::Routine BossBattleWindow::BossNuqi(plat::LiveRef<BossBattleWindow> self) {
  for (;;) {
    BossBattleWindow* me = self.get();
    Soldier* s = me ? UnitOf(me->bossSoldier) : nullptr;
    // Ends the polling for good once the boss dies or the window is disabled; adding a main boss
    // starts it again.
    if (!me || !s || !s->IsAlive() || !me->isActiveAndEnabled()) co_return;
    const float rate = s->MainSkillReadyRate();
    // Compared with the drawn fill, not with the last rate, so small changes add up: from 0.50, a
    // rate of 0.51 is skipped and 0.53 is drawn.
    if (std::fabs(FillOf(me->bossNuqi) - rate) >= kRageStep) Fill(me->bossNuqi, rate);
    co_yield plat::NextFrame();
  }
}

void BossBattleWindow::NimblyDecreaseBlood(const plat::Value& payload) {
  if (!sceneObject()->activeInHierarchy()) return;
  AutoReleaseBattleWindow::NimblyDecreaseBlood(payload);
  if (!payload.IsArray() || payload.AsArray().empty()) return;
  plat::SceneObject* o = payload.AsArray()[0].AsEngine<plat::SceneObject>();
  if (o && o == bossSoldier.get()) ShowBossLife();
}
