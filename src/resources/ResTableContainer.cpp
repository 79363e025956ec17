/*
 * Turns the files of one resource root into in-memory string tables, looked up by table name, row
 * key and column name. The first GetTable builds all tables at once into one shared state, and
 * later calls only look them up. A table copies no cells: it points into the resource root and
 * holds a reference to it, so a table handed out earlier stays readable after UnloadAll. Rows are
 * indexed by key on the first keyed lookup, and cells marked as localised are translated each time
 * they are read.
 */
#include "resources/ResTableContainer.h"

#include "core/Debuger.h"
#include "core/SysDelegate.h"
#include "platform/engine/Log.h"
#include "resources/LocalizationHelper.h"

namespace {
// Stands in for the key column of a table without columns; indexCol() returns a reference, so it
// has to outlive the call.
const std::vector<std::string> kNoCells;
}  // namespace

// Created on first use, so it does not depend on the initialisation order of other statics.
ResTableContainer::State& ResTableContainer::storeState() {
  static State s;
  return s;
}

std::shared_ptr<IResTable> ResTableContainer::GetTable(std::string_view tableName) {
  State& s = storeState();
  if (!s.loaded) LoadTables();
  auto it = s.table.find(tableName);
  if (it == s.table.end()) {
    plat::EngineLog::Error("no table named by " + std::string(tableName));
    return nullptr;
  }
  return it->second;
}

void ResTableContainer::LoadTables() {
  State& s = storeState();
  if (s.loaded) return;
  // Set before the build, so a GetTable call made while tables are being built or the localisation
  // helper initialises does not start a second build. It also stays set when no root could be
  // loaded: every lookup then misses until UnloadAll.
  s.loaded = true;
  s.table.clear();
  if (!s.resRoot) s.resRoot = SysDelegate::loadResRoot(resRootName, true);
  if (s.resRoot) BuildTables(s.resRoot);
  // Runs after BuildTables, so the tables are already in the map when the helper initialises.
  LocalizationHelper::instance()->init();
}

void ResTableContainer::UnloadAll() {
  State& s = storeState();
  s.loaded = false;
  s.resRoot.reset();
  s.table.clear();
  // The localisation lookup holds the old "location" (or none, when the last build had no file):
  // let the next build hand it the new one, so replaced texts do not outlive their file.
  if (LocalizationHelper::HasInstance()) {
    LocalizationHelper* helper = LocalizationHelper::instance();
    helper->tbl.reset();
    helper->loaded = false;
  }
}

// Drops one table only. The loaded flag stays set, so GetTable reports the name as missing until
// UnloadAll lets everything be built again.
void ResTableContainer::Unload(std::string_view tableName) {
  State& s = storeState();
  auto it = s.table.find(tableName);
  if (it != s.table.end()) s.table.erase(it);
}

void ResTableContainer::BuildTables(const std::shared_ptr<ResRoot>& root) {
  State& s = storeState();
  const size_t n = root->fileNames.size();
  if (n != root->files.size())
    Debuger::LogFormatArgs("resRoot names {0} tables but holds {1}; only the tables that have both are read",
                           static_cast<int64_t>(n), static_cast<int64_t>(root->files.size()), LogLevel::Error);
  const size_t count = std::min(n, root->files.size());
  s.table.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const std::string& name = root->fileNames[i];
    // Only tables that were built count here: when the first of two equal names was refused, the
    // second still gets its chance.
    if (s.table.count(name)) {
      Debuger::LogFormatArgs("resRoot holds the table {0} twice; the first one is kept", name, LogLevel::Error);
      continue;
    }
    std::string why;
    auto rec = TableRec::Build(name, root->files[i].get(), root, &why);
    if (!rec) {
      Debuger::LogFormatArgs("table {0} is refused: {1}", name, why, LogLevel::Error);
      continue;
    }
    s.table.emplace(name, std::move(rec));
  }
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<ResTableContainer::TableRec> ResTableContainer::TableRec::Build(std::string name, const ResFile* file,
                                                                                std::shared_ptr<const ResRoot> owner,
                                                                                std::string* error) {
  std::shared_ptr<TableRec> t(new TableRec());
  t->tblName_ = std::move(name);
  t->isLocalizeTbl_ = LocalizationHelper::isLocalizationTbl(t->tblName_);
  // The column pointers set below lead into this root, so the table must own a share of it.
  t->owner_ = std::move(owner);
  if (!file) return t;  // a table without columns

  // Columns in file order; a later column of a name takes the earlier one's place.
  t->col_.reserve(file->items.size());
  for (const auto& item : file->items) {
    if (!item) continue;
    auto [it, added] = t->colIndex_.emplace(item->key, t->col_.size());
    if (added)
      t->col_.push_back(Column{item->key, &item->value});
    else
      t->col_[it->second].cells = &item->value;
  }
  if (t->col_.empty()) return t;

  // The first column is the key column.
  t->indexColName_ = t->col_.front().name;
  t->indexCol_ = t->col_.front().cells;
  t->col_.erase(t->col_.begin());
  // Removing the key column moves the others down by one: with id, name, desc, "name" goes from
  // position 1 to 0, so the old positions are void. The key column itself is left out of the
  // index, and only GetCol finds it by name.
  t->colIndex_.clear();
  for (size_t i = 0; i < t->col_.size(); ++i) t->colIndex_.emplace(t->col_[i].name, i);

  // Equal lengths are what allow the readers to use a row number from the key column on any other
  // column without a range check.
  const size_t rows = t->indexCol_->size();
  for (const Column& c : t->col_) {
    if (c.cells->size() != rows) {
      if (error)
        *error = "column \"" + std::string(c.name) + "\" has " + std::to_string(c.cells->size()) + " cells where the key column \"" +
                 std::string(t->indexColName_) + "\" has " + std::to_string(rows);
      return nullptr;
    }
  }
  return t;
}

const std::vector<std::string>& ResTableContainer::TableRec::indexCol() const { return indexCol_ ? *indexCol_ : kNoCells; }

void ResTableContainer::TableRec::IndexRows() {
  // Set first, so a table with repeated keys is not scanned again at each lookup.
  rowsIndexed_ = true;
  const std::vector<std::string>& keys = indexCol();
  fastRow_.reserve(keys.size());
  for (size_t i = 0; i < keys.size(); ++i) {
    // With keys "1", "2", "1" the third insert fails, the index is emptied and RowOf gives -1 even
    // for "2". GetCol still works, as it needs no row.
    if (!fastRow_.emplace(keys[i], static_cast<int32_t>(i)).second) {
      // A repeated key leaves no row reachable by key.
      fastRow_.clear();
      keysRepeated_ = true;
      return;
    }
  }
}

bool ResTableContainer::TableRec::keysRepeated() {
  if (!rowsIndexed_) IndexRows();
  return keysRepeated_;
}

int32_t ResTableContainer::TableRec::RowOf(std::string_view key) {
  if (!rowsIndexed_) IndexRows();
  auto it = fastRow_.find(key);
  return it == fastRow_.end() ? -1 : it->second;
}

const ResTableContainer::TableRec::Column* ResTableContainer::TableRec::FindColumn(std::string_view name) const {
  auto it = colIndex_.find(name);
  return it == colIndex_.end() ? nullptr : &col_[it->second];
}

std::string ResTableContainer::TableRec::Translate(const std::string& cell) const {
  // Cells of a localisation table are returned raw, even when they look like localised text.
  if (isLocalizeTbl_ || !isLocalStr(cell)) return cell;
  return LocalizationHelper::instance()->getTblStr(cell);
}

// Gives the untranslated cell, or null when the column or the key is unknown; the key column's
// name counts as unknown here.
const std::string* ResTableContainer::TableRec::Cell(std::string_view key, std::string_view columnName) {
  const Column* c = FindColumn(columnName);
  if (!c) return nullptr;
  int32_t row = RowOf(key);
  if (row < 0) return nullptr;
  return &(*c->cells)[static_cast<size_t>(row)];
}

// Empty cells are skipped, so positions in the result need not be row numbers: "a", "", "c" gives
// two texts.
std::optional<IResTable::Texts> ResTableContainer::TableRec::GetCol(std::string_view columnName) {
  const std::vector<std::string>* cells = nullptr;
  if (indexCol_ && columnName == indexColName_)
    cells = indexCol_;
  else if (const Column* c = FindColumn(columnName))
    cells = c->cells;
  if (!cells) return std::nullopt;
  Texts out;
  out.reserve(cells->size());
  for (const std::string& cell : *cells)
    if (!cell.empty()) out.push_back(Translate(cell));
  return out;
}

std::optional<std::string> ResTableContainer::TableRec::Get(Key key, std::string_view columnName) {
  if (!key) return std::nullopt;
  const std::string* cell = Cell(*key, columnName);
  if (!cell) return std::nullopt;
  return Translate(*cell);
}

std::optional<IResTable::Texts> ResTableContainer::TableRec::GetRow(Key key, const std::vector<std::string>& columnNames) {
  if (!key) return std::nullopt;
  int32_t row = RowOf(*key);
  if (row < 0) return std::nullopt;
  Texts out;
  out.reserve(columnNames.size());
  for (const std::string& name : columnNames) {
    const Column* c = FindColumn(name);
    if (!c) {
      plat::EngineLog::Error("columnName " + name + " is not existed.");
      // An unknown column yields an empty text, keeping the result aligned with columnNames.
      out.emplace_back();
      continue;
    }
    out.push_back(Translate((*c->cells)[static_cast<size_t>(row)]));
  }
  return out;
}

// The key column is not part of the result.
std::optional<IResTable::Texts> ResTableContainer::TableRec::GetRowAll(Key key) {
  if (!key) return std::nullopt;
  int32_t row = RowOf(*key);
  if (row < 0) return std::nullopt;
  Texts out;
  out.reserve(col_.size());
  for (const Column& c : col_) out.push_back(Translate((*c.cells)[static_cast<size_t>(row)]));
  return out;
}

// Both lists are replaced on success and left untouched when the key is null or not found.
bool ResTableContainer::TableRec::GetRowAll(Key key, Texts& row, Texts& columnNames) {
  if (!key) return false;
  int32_t r = RowOf(*key);
  if (r < 0) return false;
  row.clear();
  columnNames.clear();
  row.reserve(col_.size());
  columnNames.reserve(col_.size());
  for (const Column& c : col_) {
    row.push_back(Translate((*c.cells)[static_cast<size_t>(r)]));
    columnNames.emplace_back(c.name);
  }
  return true;
}

bool ResTableContainer::TableRec::HasKey(Key key) {
  if (!key) {
    plat::EngineLog::Error("key is null.");
    return false;
  }
  // False for every key of a table with repeated keys, since its row index is empty.
  return RowOf(*key) >= 0;
}
