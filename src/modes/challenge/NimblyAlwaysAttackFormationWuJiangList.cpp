/*
 * Supplies the entry that pads the candidate list, built by the shared locked-placeholder helper.
 */
#include "modes/challenge/NimblyAlwaysAttackFormationWuJiangList.h"

#include "modes/challenge/detail/CarriedFormation.h"

FormationEntry<AlwaysAttackWuJiangEx> NimblyAlwaysAttackFormationWuJiangList::CreateEmptyItem() {
  return challenge_detail::LockedPlaceholder<AlwaysAttackWuJiangEx>();
}
