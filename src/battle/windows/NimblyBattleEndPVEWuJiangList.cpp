/*
 * Starts or stops the kill count on the rows of the stage modes' generals, passing over null
 * objects and those without that row component.
 */
#include "battle/windows/NimblyBattleEndPVEWuJiangList.h"

#include "platform/engine/SceneObject.h"

void NimblyBattleEndPVEWuJiangList::NimblyplayFx() {
  for (plat::SceneObject* o : items)
    if (auto* row = o ? o->GetComponent<NimblyBattleEndPVEWujiangProp>() : nullptr) row->NimblyPlayFx();
}

void NimblyBattleEndPVEWuJiangList::NimblystopFx() {
  for (plat::SceneObject* o : items)
    if (auto* row = o ? o->GetComponent<NimblyBattleEndPVEWujiangProp>() : nullptr) row->NimblyStopFx();
}
