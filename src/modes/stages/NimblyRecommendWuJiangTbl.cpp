/*
 * Turns one resource table row into a plain list, so callers can loop over the result without a
 * null check.
 */
#include "modes/stages/NimblyRecommendWuJiangTbl.h"

#include <memory>

#include "resources/ResTableContainer.h"

std::vector<std::string> NimblyRecommendWuJiangTbl::GetWuJiangNames(const std::string& type) {
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(tblName);
  if (!table) return {};
  return table->GetRowAll(type).value_or(std::vector<std::string>());
}
