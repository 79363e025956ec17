/*
 * Hands each row the list's MaxHurt before the base bind, because the row scales its bars by it.
 */
#include "battle/windows/NimblyHurtDetaiInfoList.h"

#include "platform/engine/SceneObject.h"

void NimblyHurtDetaiInfoList::NimblyBindValue(const NimblyHurtRecordItemPtr& v, plat::SceneObject* obj) {
  if (NimblyHurtInfoDetailItem* row = obj ? obj->GetComponent<NimblyHurtInfoDetailItem>() : nullptr)
    row->MaxHurt = MaxHurt;
  NimblyListBase::NimblyBindValue(v, obj);
}
