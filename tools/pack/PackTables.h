#pragma once
// Builds the table file "resRoot" from readable sources: one file per table in a folder, the table
// named after the file (its name without the extension), tables in file-name order.
//  - JSON (.json): {"columns": ["key column", "column", ...], "rows": [["key", "cell", ...], ...]}.
//    Cells are texts; numbers are written as their JSON text and null as the empty text. Every row
//    has one cell per column.
//  - CSV (.csv): the first line names the columns, each further line is a row; fields separated by
//    ",", a field in double quotes may hold commas, line breaks and doubled quotes; a UTF-8
//    byte-order mark is skipped; empty lines are skipped.
// The first column is the key column. The file is the ResRoot record, stored column by column and
// enciphered under the table key of the build (MyPBFileHelper).
#include <string>
#include <vector>

#include "resources/ResTableRecords.h"

namespace pack {

struct TableSource {
  std::string name;
  std::vector<std::string> columns;
  std::vector<std::vector<std::string>> rows;
};

struct TablesResult {
  bool ok = false;
  std::string error;
  std::vector<std::string> tableNames;
  // The root record and the file's bytes (enciphered).
  std::shared_ptr<ResRoot> root;
  std::string fileBytes;
};

// One table's source text (JSON or CSV by the extension of fileName). False, with the reason.
bool ReadTableSource(const std::string& fileName, const std::string& text, TableSource& out, std::string* error);
// The root record of tables, column by column.
std::shared_ptr<ResRoot> BuildRoot(const std::vector<TableSource>& tables);
// Reads every .json and .csv file directly inside the folder and builds the file's bytes.
TablesResult PackTables(const std::string& sourceDir);
// PackTables, then writes the bytes to outFile (its folders created).
TablesResult PackTablesToFile(const std::string& sourceDir, const std::string& outFile);

}  // namespace pack
