/*
 * Prepares the row component, if the object has one, and then leaves the binding to the base
 * class.
 */
#include "modes/arena/NimblyFightRecordList.h"

#include "core/SysDelegate.h"

void NimblyFightRecordList::NimblyBindValue(const NimblyFightRecordPtr& record, plat::SceneObject* obj) {
  if (NimblyFightRecordItem* row = obj ? obj->GetComponent<NimblyFightRecordItem>() : nullptr) {
    row->NimblyIsRank(isRank);
    row->NimblyChangeStr(SysDelegate::Localised(isRank ? "pvprecord_rank" : "pvprecord_point"));
    row->OnRevengeBtnAction(onRevengeAction);
  }
  // Comes last so that a row drawn by this call already has its mode and unit text.
  NimblyListBase::NimblyBindValue(record, obj);
}
