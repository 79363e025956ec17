/*
 * Looks up a record's place among the list's values and stores it in the row first, because the
 * row's background is drawn from it during the base bind.
 */
#include "guild/legion/NimblylegionpacketlogList.h"

int32_t NimblylegionpacketlogList::checkIndex(const NimblyLegionPacketLogPtr& log) const {
  if (!dataValues || !log) return -1;
  for (size_t i = 0; i < dataValues->size(); ++i)
    if ((*dataValues)[i] == log) return static_cast<int32_t>(i);
  return -1;
}

void NimblylegionpacketlogList::NimblyBindValue(const NimblyLegionPacketLogPtr& log, plat::SceneObject* obj) {
  if (auto* row = obj ? obj->GetComponent<NimblylegionpacketlogItem>() : nullptr) row->Index = checkIndex(log);
  NimblyListBase<NimblyLegionPacketLogPtr>::NimblyBindValue(log, obj);
}
