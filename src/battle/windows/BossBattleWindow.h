#pragma once
// The boss panel the boss battle windows (the timed and legion bosses' and the idle boss's) share,
// on the auto-release switch: the boss's title, icon, life bar and rage bar, bound to the enemy
// side's main boss once it is on the field. The rage bar follows the boss's main-skill readiness
// only for changes of at least kRageStep and stays empty for a boss without a main skill; life
// events of other units only move the base's icons.
#include "battle/windows/AutoReleaseBattleWindow.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class BossBattleWindow : public AutoReleaseBattleWindow {
 public:
  static constexpr const char* kRageTask = "BossNuqi";
  static constexpr float kRageStep = 0.02f;

  plat::LiveRef<plat::ui::Label> bossName;
  plat::LiveRef<plat::ui::Sprite> bossXue, bossNuqi, bossIcon;
  // The boss unit once it is on the field.
  plat::LiveRef<plat::SceneObject> bossSoldier;

  void NimblyAddPerson(const plat::Value& unit) override;
  void NimblyDecreaseBlood(const plat::Value& payload) override;

 protected:
  // The boss has come on the field (its bars full life and no rage); nothing by default.
  virtual void OnBossArrived(plat::SceneObject* boss) { (void)boss; }

 private:
  void ShowBossLife();
  static plat::Routine BossNuqi(plat::LiveRef<BossBattleWindow> self);
};
