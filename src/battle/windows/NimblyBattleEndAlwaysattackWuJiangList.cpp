/*
 * Starts the kill count on the list's rows, passing over null objects and those without the
 * endless-attack row component.
 */
#include "battle/windows/NimblyBattleEndAlwaysattackWuJiangList.h"

#include "platform/engine/SceneObject.h"

void NimblyBattleEndAlwaysattackWuJiangList::NimblyplayFx() {
  for (plat::SceneObject* o : items)
    if (auto* row = o ? o->GetComponent<NimblyBattleEndAlwaysAttackWuJiangProp>() : nullptr) row->NimblyPlayFx();
}
