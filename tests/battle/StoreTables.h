#pragma once
// Small game-data tables put in the table store for one test and taken out again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "resources/ResTableContainer.h"
#include "resources/ResTableRecords.h"

class StoreTables {
 public:
  StoreTables() = default;
  StoreTables(const StoreTables&) = delete;
  StoreTables& operator=(const StoreTables&) = delete;
  ~StoreTables() { Clear(); }

  // A table of the given columns (the first is the key column) and rows in the table store, until
  // Clear; a missing cell is empty.
  void Put(const std::string& name, const std::vector<std::string>& columns,
           const std::vector<std::vector<std::string>>& rows) {
    ResTableContainer::GetTable("cam_def");  // the store's map is built
    auto root = std::make_shared<ResRoot>();
    auto file = std::make_shared<ResFile>();
    for (size_t c = 0; c < columns.size(); ++c) {
      auto item = std::make_shared<ResItem>();
      item->key = columns[c];
      for (const auto& row : rows) item->value.push_back(c < row.size() ? row[c] : std::string());
      file->items.push_back(item);
    }
    root->fileNames.push_back(name);
    root->files.push_back(file);
    std::string why;
    auto table = ResTableContainer::TableRec::Build(name, file.get(), root, &why);
    if (!table) {
      ADD_FAILURE() << "table " << name << ": " << why;
      return;
    }
    ResTableContainer::storeState().table[name] = table;
    names_.push_back(name);
  }
  void Clear() {
    for (const std::string& name : names_) ResTableContainer::Unload(name);
    names_.clear();
  }

 private:
  std::vector<std::string> names_;
};
