/*
 * Builds the list's padding entry through the shared placeholder helper, typed for the tower's
 * candidates.
 */
#include "modes/challenge/NimblyTongTianFormationWuJiangList.h"

#include "modes/challenge/detail/CarriedFormation.h"

FormationEntry<TongTianWuJiangEx> NimblyTongTianFormationWuJiangList::CreateEmptyItem() {
  return challenge_detail::LockedPlaceholder<TongTianWuJiangEx>();
}
