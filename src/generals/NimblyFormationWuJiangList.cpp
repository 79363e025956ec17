/*
 * Builds the locked filler entry that pads the candidate list.
 */
#include "generals/NimblyFormationWuJiangList.h"

#include <memory>

#include "records/Generals.h"

FormationEntry<FormationWuJiangEx> NimblyFormationWuJiangList::CreateEmptyItem() {
  auto candidate = std::make_shared<FormationWuJiangEx>();
  // The empty entry still carries a general, so its name can be read without a null check.
  candidate->wuJiang = std::make_shared<WuJiangBase>();
  candidate->wuJiang->name = "";
  auto e = std::make_shared<FormationWuJiangExt<FormationWuJiangEx>>();
  e->wuJiangEx = candidate;
  e->isLock = true;
  return e;
}
