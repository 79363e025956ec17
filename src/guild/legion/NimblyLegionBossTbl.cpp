/*
 * Reads single cells of the boss table and turns them into numbers, with a fallback per column.
 * The getters all go through Cell, which runs the duplicate-key check before the lookup. That
 * check keeps its outcome in one static state and scans again only when the container hands out a
 * different table object.
 */
#include "guild/legion/NimblyLegionBossTbl.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "core/DataUtils.h"
#include "core/Debuger.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

struct CheckState {
  // The table last checked (its object; a reload builds a new one).
  std::weak_ptr<IResTable> checked;
  // The number of shared keys found by the last scan, answered again while the table stays the
  // same.
  size_t shared = 0;
  std::set<std::string> reported;
};

CheckState& State() {
  static CheckState s;
  return s;
}

}  // namespace

std::string NimblyLegionBossTbl::Key(const std::string& bossId, int32_t bossLevel) {
  return bossId + std::to_string(bossLevel);
}

size_t NimblyLegionBossTbl::CheckKeys() {
  CheckState& s = State();
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(tblName);
  if (!table) return 0;
  // Comparing through a weak reference recognises the table without keeping an unloaded one alive.
  if (!s.checked.expired() && s.checked.lock() == table) return s.shared;
  // Marked before the columns are read, so a table without the key column is not scanned again and
  // keeps answering 0.
  s.checked = table;
  s.shared = 0;
  const std::optional<IResTable::Texts> keys = table->GetCol(keyColumn);
  const std::optional<IResTable::Texts> levels = table->GetCol(level);
  if (!keys) return 0;
  std::map<std::string, std::vector<std::string>> rows;
  // Groups the levels by key: rows "x112", "x112" and "x113" with levels 12, 2 and 3 give "x112"
  // two levels, so the count becomes 1. A level that cannot be read is listed as "?".
  for (size_t i = 0; i < keys->size(); ++i)
    rows[(*keys)[i]].push_back(levels && i < levels->size() ? (*levels)[i] : std::string("?"));
  for (const auto& [key, rowLevels] : rows) {
    if (rowLevels.size() < 2) continue;
    ++s.shared;
    // The count above includes keys logged earlier; the set outlives a table change, so only Reset
    // lets a key be logged again.
    if (!s.reported.insert(key).second) continue;
    std::string named;
    for (const std::string& l : rowLevels) named += (named.empty() ? "" : ", ") + l;
    Debuger::Log("legionboss: the key \"" + key + "\" is held by " + std::to_string(rowLevels.size()) +
                     " rows (levels " + named + "); a boss id followed by its level names them alike",
                 LogLevel::Error);
  }
  return s.shared;
}

void NimblyLegionBossTbl::Reset() { State() = CheckState{}; }

std::string NimblyLegionBossTbl::Cell(const std::string& id, const char* column) {
  CheckKeys();
  return ResTableFullNameWrapper::GetItem(tblName, id, column).value_or(std::string());
}

std::string NimblyLegionBossTbl::getTitle(const std::string& id) { return Cell(id, title); }

int32_t NimblyLegionBossTbl::getStar(const std::string& id) { return LocalUtils::Utils::TryParse(Cell(id, star), int32_t{0}); }

int32_t NimblyLegionBossTbl::getLevel(const std::string& id) { return LocalUtils::Utils::TryParse(Cell(id, level), int32_t{0}); }

// The fallback of -1 keeps an absent row apart from one whose break level is 0.
int32_t NimblyLegionBossTbl::getBreakLevel(const std::string& id) {
  return LocalUtils::Utils::TryParse(Cell(id, breakLevel), int32_t{-1});
}

plat::Vec3 NimblyLegionBossTbl::getSize(const std::string& id) {
  const float s = LocalUtils::Utils::TryParse(Cell(id, size), 1.0f);
  return {s, s, s};
}
