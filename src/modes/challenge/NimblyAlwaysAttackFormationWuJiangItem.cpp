/*
 * Extends the base candidate cell with an HP slider and a fallen marker. Binding runs the base
 * first, then the shared fallen-marks step, whose result decides whether the slider shows.
 */
#include "modes/challenge/NimblyAlwaysAttackFormationWuJiangItem.h"

#include "modes/challenge/NimblyAlwaysAttackFormationWuJiang.h"
#include "modes/challenge/detail/CarriedFormation.h"

void NimblyAlwaysAttackFormationWuJiangItem::SetUp() {
  Base::SetUp();
  bloodSlider = formation_base::At<plat::ui::Slider>(sceneObject(), "sliders", 0);
  isDead = formation_base::ObjectAt(sceneObject(), "objects", 4);
}

void NimblyAlwaysAttackFormationWuJiangItem::NimblyDoBindValue(const FormationEntry<AlwaysAttackWuJiangEx>& entry) {
  Base::NimblyDoBindValue(entry);
  const bool candidate = challenge_detail::BindFallenMarks<AlwaysAttackWuJiangEx>(entry, cover.get(), isDead.get());
  // A fallen general's slider is empty.
  const AlwaysAttackWuJiangEx* c = candidate ? entry->wuJiangEx.get() : nullptr;
  // For a placeholder the slider is only hidden and the 0 is not written to it. A living general
  // with 45 of 90 gets 0.5.
  challenge_detail::ShowBloodShare(bloodSlider.get(), candidate, c && !c->isDead ? challenge_detail::BloodShare(*c) : 0);
}
