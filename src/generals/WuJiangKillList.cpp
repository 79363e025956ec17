/*
 * Hands the general to each kill-level row as it is bound, and starts the effect of the row for a
 * given level.
 */
#include "generals/WuJiangKillList.h"

void WuJiangKillList::NimblyBindValue(const NimblyKillDetailPtr& v, plat::SceneObject* obj) {
  // The row's lock is worked out from this general, so it is set before the base call binds the
  // value.
  if (auto* row = obj ? obj->GetComponent<WuJiangKillItem>() : nullptr) row->wuJiang = wuJiang;
  NimblyCheckedListBase<NimblyKillDetailPtr>::NimblyBindValue(v, obj);
}

void WuJiangKillList::playFx(int32_t level) {
  for (plat::SceneObject* o : items) {
    auto* row = o ? o->GetComponent<WuJiangKillItem>() : nullptr;
    if (row && row->NimblyValue() && row->NimblyValue()->level == level) {
      row->PlayFx();
      return;
    }
  }
}
