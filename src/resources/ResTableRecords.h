#pragma once
// The records of the table file "resRoot": the table names and, in the same order, the tables,
// each stored column by column (the first column is the key column; row i of a table is cell i of
// every column). The table store names them ResTableContainer::ResRoot, ::ResFile and ::ResItem.
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"

// One column: its name and its cells, one per row, in row order.
struct ResItem : plat::proto::Record {
  NIMBLY_RECORD(ResItem);
  std::string key;
  std::vector<std::string> value;
  static constexpr auto kFields = Fields(PBF(1, key), PBF(2, value));
};

// One table: its columns in order.
struct ResFile : plat::proto::Record {
  NIMBLY_RECORD(ResFile);
  std::vector<std::shared_ptr<ResItem>> items;
  static constexpr auto kFields = Fields(PBF(1, items));
};

// The whole file: table names and tables, in the same order and number.
struct ResRoot : plat::proto::Record {
  NIMBLY_RECORD(ResRoot);
  std::vector<std::string> fileNames;
  std::vector<std::shared_ptr<ResFile>> files;
  static constexpr auto kFields = Fields(PBF(1, fileNames), PBF(2, files));
};
