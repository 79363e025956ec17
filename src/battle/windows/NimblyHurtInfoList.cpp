/*
 * Hands the list's side, scale and damage-or-healing choice to its rows as they are bound, and
 * starts the bars of those that hold a value.
 */
#include "battle/windows/NimblyHurtInfoList.h"

#include "platform/engine/SceneObject.h"

// The three settings go in before the base binds the value, because the row's NimblyDoBindValue
// reads them.
void NimblyHurtInfoList::NimblyBindValue(const NimblyHurtRecordItemPtr& v, plat::SceneObject* obj) {
  if (NimblyHurtInfoItem* row = obj ? obj->GetComponent<NimblyHurtInfoItem>() : nullptr) {
    row->IsEnemy = IsEnemy;
    row->MaxHurt = MaxHurt;
    row->isHurt = isHurt;
  }
  NimblyListBase::NimblyBindValue(v, obj);
}

void NimblyHurtInfoList::StartMove() {
  for (plat::SceneObject* o : items)
    if (NimblyHurtInfoItem* row = o ? o->GetComponent<NimblyHurtInfoItem>() : nullptr; row && row->NimblyValue())
      row->StartMove();
}
