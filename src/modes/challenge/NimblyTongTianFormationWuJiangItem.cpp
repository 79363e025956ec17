/*
 * Extends the base cell's set-up with two more widgets, and runs the base's binding first on each
 * bind so that the cover and fallen marks are set over it.
 */
#include "modes/challenge/NimblyTongTianFormationWuJiangItem.h"

#include "modes/challenge/detail/CarriedFormation.h"

void NimblyTongTianFormationWuJiangItem::SetUp() {
  Base::SetUp();
  isDead = formation_base::ObjectAt(sceneObject(), "objects", 3);
  lockObj = formation_base::ObjectAt(sceneObject(), "objects", 4);
}

void NimblyTongTianFormationWuJiangItem::NimblyDoBindValue(const FormationEntry<TongTianWuJiangEx>& entry) {
  Base::NimblyDoBindValue(entry);
  challenge_detail::BindFallenMarks<TongTianWuJiangEx>(entry, cover.get(), isDead.get());
}
