/*
 * Reads the campaign's table cells as text, turning a lacking cell into an empty string, and
 * builds a state's map place from three such cells.
 */
#include "modes/conquest/NimblyConquerTbl.h"

#include <cmath>
#include <limits>

#include "core/DataUtils.h"
#include "resources/ResTableFullNameWrapper.h"

std::string NimblyConquerTbl::Cell(const char* table, int32_t id, const char* column) {
  return ResTableFullNameWrapper::GetItem(table, std::to_string(id), column).value_or(std::string());
}

std::string NimblyConquerTbl::Cell(const char* table, const std::string& key, const char* column) {
  return ResTableFullNameWrapper::GetItem(table, key, column).value_or(std::string());
}

std::optional<NimblyConquerTbl::MapPlace> NimblyConquerTbl::StatePlace(int32_t stateId) {
  // NaN marks a cell that is absent or does not parse; a fallback of 0 would look like a real
  // coordinate. One bad cell among the three discards the whole place.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  MapPlace p;
  p.x = LocalUtils::Utils::TryParse(Cell(State, stateId, State_pos_x), nan);
  p.y = LocalUtils::Utils::TryParse(Cell(State, stateId, State_pos_y), nan);
  p.size = LocalUtils::Utils::TryParse(Cell(State, stateId, State_size), nan);
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.size)) return std::nullopt;
  return p;
}
