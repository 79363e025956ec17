/*
 * Starts the break effect on the first checked row, passing over null items.
 */
#include "generals/WuJiangDetailWuJiangList.h"

void WuJiangDetailWuJiangList::playFx() {
  for (plat::SceneObject* o : items) {
    auto* row = o ? o->GetComponent<WuJiangDetailWuJiangItem>() : nullptr;
    if (row && row->NimblyChecked()) {
      row->PlayFx();
      return;
    }
  }
}
