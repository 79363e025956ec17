#include "modes/challenge/NimblyTongTianFormationWuJiangList.h"

#include <memory>

#include "records/Generals.h"

FormationEntry<TongTianWuJiangEx> NimblyTongTianFormationWuJiangList::CreateEmptyItem() {
  auto candidate = std::make_shared<TongTianWuJiangEx>();
  candidate->wuJiang = std::make_shared<WuJiangBase>();
  auto e = std::make_shared<FormationWuJiangExt<TongTianWuJiangEx>>();
  e->wuJiangEx = candidate;
  e->isLock = true;
  return e;
}
