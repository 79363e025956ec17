/*
 * Copies the list's shared values into a row before binding, so later changes need another bind to
 * arrive here.
 */
#include "modes/stages/ActivityXiaoGuanList.h"

void ActivityXiaoGuanList::NimblyBindValue(const ActivityXiaoGuanPtr& v, plat::SceneObject* obj) {
  if (ActivityGuanQiaItem* row = obj ? obj->GetComponent<ActivityGuanQiaItem>() : nullptr) {
    row->LeaveCount = LeaveCount;
    row->UseMat = UseMat;
    row->isTimeOut = isTimeOut;
  }
  NimblyListBase<ActivityXiaoGuanPtr>::NimblyBindValue(v, obj);
}
