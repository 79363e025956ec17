/*
 * Reads a folder of JSON and CSV tables and turns it into the bytes of one table file.
 * ReadTableSource picks a reader by extension and fills a TableSource with rows of texts;
 * BuildRoot then turns the rows into columns, and MyPBFileHelper makes the bytes from that root.
 * BuildRoot indexes rows without checking them, so it depends on the readers having refused a row
 * whose cell count differs from the column count. Errors come back as text, and the first one
 * stops the whole folder.
 */
#include "pack/PackTables.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/engine/AsciiText.h"
#include "platform/io/Files.h"
#include "resources/MyPBFileHelper.h"

namespace pack {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Takes what follows the last dot, in lower case: "a.b.CSV" gives "csv", and a name without a dot
// gives the empty text.
std::string Extension(const std::string& fileName) {
  size_t dot = fileName.rfind('.');
  if (dot == std::string::npos) return std::string();
  return plat::ToLowerAscii(std::string_view(fileName).substr(dot + 1));
}

// Numbers go through the parser before they become text, so 1.50 in the source is stored as "1.5"
// and 1e2 as "100.0". A cell that needs its exact spelling has to be a JSON text. Booleans, lists
// and objects are refused.
bool CellOf(const Json& j, std::string& out) {
  if (j.is_string()) {
    out = j.get<std::string>();
    return true;
  }
  if (j.is_number()) {
    out = j.dump();
    return true;
  }
  if (j.is_null()) {
    out.clear();
    return true;
  }
  return false;
}

bool ReadJson(const std::string& fileName, const std::string& text, TableSource& out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = fileName + ": " + why;
    return false;
  };
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) return fail("not JSON");
  if (!j.is_object() || !j.contains("columns") || !j["columns"].is_array())
    return fail("a table is an object with a list \"columns\" and a list \"rows\"");
  for (const auto& c : j["columns"]) {
    if (!c.is_string()) return fail("column names must be texts");
    out.columns.push_back(c.get<std::string>());
  }
  if (j.contains("rows")) {
    if (!j["rows"].is_array()) return fail("\"rows\" must be a list of rows");
    size_t index = 0;
    for (const auto& r : j["rows"]) {
      // Counted from 1 for the messages, and raised before the checks so that the first row is
      // reported as row 1.
      ++index;
      if (!r.is_array()) return fail("row " + std::to_string(index) + " is not a list of cells");
      // out.columns is already complete here, whatever order the two keys have in the file,
      // because the columns are read first.
      if (r.size() != out.columns.size())
        return fail("row " + std::to_string(index) + " has " + std::to_string(r.size()) + " cells for " +
                    std::to_string(out.columns.size()) + " columns");
      std::vector<std::string> row(r.size());
      for (size_t i = 0; i < r.size(); ++i)
        if (!CellOf(r[i], row[i]))
          return fail("row " + std::to_string(index) + ", column \"" + out.columns[i] + "\": a cell is a text, a number or null");
      out.rows.push_back(std::move(row));
    }
  }
  return true;
}

// RFC 4180 fields; records end at a line break outside quotes.
bool ReadCsv(const std::string& fileName, std::string text, TableSource& out, std::string* error) {
  // Left in place, the mark would become part of the first column's name. text is taken by value
  // so that it can be cut here.
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> record;
  std::string field;
  // quoted means the scan is inside quotes. fieldStarted means the current field opened with a
  // quote, even if it is still empty. any means the record has had some content, which tells a
  // line holding just "" (one empty cell) from an empty line (no record).
  bool quoted = false, fieldStarted = false, any = false;
  size_t line = 1;
  auto endRecord = [&] {
    if (any || fieldStarted || !record.empty()) {
      record.push_back(std::move(field));
      records.push_back(std::move(record));
    }
    // After the moves above the two are in an unspecified state, so clear makes them usable for
    // the next record.
    record.clear();
    field.clear();
    fieldStarted = any = false;
  };
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quoted) {
      if (c == '"') {
        // Two quotes in a row inside quotes stand for one: the field "b,""c""" is read as b,"c"
        // with its comma kept.
        if (i + 1 < text.size() && text[i + 1] == '"') {
          field.push_back('"');
          ++i;
        } else {
          quoted = false;
        }
      } else {
        if (c == '\n') ++line;
        field.push_back(c);
      }
      continue;
    }
    if (c == '"' && field.empty() && !fieldStarted) {
      quoted = true;
      fieldStarted = any = true;
    } else if (c == ',') {
      record.push_back(std::move(field));
      field.clear();
      fieldStarted = false;
      any = true;
    } else if (c == '\n' || c == '\r') {
      // CRLF is taken as one line break, so it ends one record and counts as one line.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      endRecord();
      ++line;
    } else if (c == '"') {
      if (error) *error = fileName + ": line " + std::to_string(line) + ": a quote inside an unquoted field";
      return false;
    } else {
      field.push_back(c);
      any = true;
    }
  }
  if (quoted) {
    if (error) *error = fileName + ": a quoted field is not closed";
    return false;
  }
  // Ends a last line that has no line break. If the text did end with one, nothing is pending and
  // this adds no record.
  endRecord();
  if (records.empty()) {
    if (error) *error = fileName + ": no header line naming the columns";
    return false;
  }
  out.columns = std::move(records.front());
  for (size_t r = 1; r < records.size(); ++r) {
    // Record 0 is the header, so r is the number of the data row. Skipped empty lines are not
    // counted, and r can differ from the line in the file.
    if (records[r].size() != out.columns.size()) {
      if (error)
        *error = fileName + ": row " + std::to_string(r) + " has " + std::to_string(records[r].size()) + " cells for " +
                 std::to_string(out.columns.size()) + " columns";
      return false;
    }
    out.rows.push_back(std::move(records[r]));
  }
  return true;
}

}  // namespace

bool ReadTableSource(const std::string& fileName, const std::string& text, TableSource& out, std::string* error) {
  out = TableSource();
  std::string base = fs::path(fileName).filename().string();
  // "heroes.csv" makes the table "heroes". For ".csv" the dot is at 0 and the name is empty, which
  // the next test refuses.
  out.name = base.substr(0, base.rfind('.'));
  if (out.name.empty()) {
    if (error) *error = fileName + ": a table file needs a name";
    return false;
  }
  std::string ext = Extension(base);
  bool ok = false;
  if (ext == "json")
    ok = ReadJson(fileName, text, out, error);
  else if (ext == "csv")
    ok = ReadCsv(fileName, text, out, error);
  else if (error)
    *error = fileName + ": a table file is .json or .csv";
  if (!ok) return false;
  // JSON can get here with "columns": [] and "rows": [[]], since zero cells match zero columns.
  if (out.columns.empty() && !out.rows.empty()) {
    if (error) *error = fileName + ": rows without columns";
    return false;
  }
  std::set<std::string> seen;
  for (const auto& c : out.columns)
    if (!seen.insert(c).second) {
      if (error) *error = fileName + ": the column \"" + c + "\" is named twice";
      return false;
    }
  return true;
}

std::shared_ptr<ResRoot> BuildRoot(const std::vector<TableSource>& tables) {
  auto root = std::make_shared<ResRoot>();
  for (const TableSource& t : tables) {
    // fileNames and files run in parallel: the name at an index belongs to the file at the same
    // index.
    root->fileNames.push_back(t.name);
    auto file = std::make_shared<ResFile>();
    for (size_t c = 0; c < t.columns.size(); ++c) {
      auto item = std::make_shared<ResItem>();
      item->key = t.columns[c];
      item->value.reserve(t.rows.size());
      // Turns rows into columns: a table with 2 columns and 3 rows becomes 2 items of 3 values
      // each.
      for (const auto& row : t.rows) item->value.push_back(row[c]);
      file->items.push_back(std::move(item));
    }
    root->files.push_back(std::move(file));
  }
  return root;
}

TablesResult PackTables(const std::string& sourceDir) {
  TablesResult r;
  if (!plat::Files::DirectoryExists(sourceDir)) {
    r.error = "table folder '" + sourceDir + "' does not exist";
    return r;
  }
  std::vector<TableSource> tables;
  std::set<std::string> names;
  for (const std::string& path : plat::Files::ListFiles(sourceDir)) {
    std::string base = fs::path(path).filename().string();
    if (base.starts_with('.')) continue;
    std::string ext = Extension(base);
    if (ext != "json" && ext != "csv") continue;
    auto text = plat::Files::ReadAll(path);
    if (!text) {
      r.error = path + ": cannot be read";
      return r;
    }
    TableSource t;
    if (!ReadTableSource(base, *text, t, &r.error)) return r;
    // "hero.csv" and "hero.json" are separate files but would both make the table "hero".
    if (!names.insert(t.name).second) {
      r.error = "two files make the table '" + t.name + "'";
      return r;
    }
    r.tableNames.push_back(t.name);
    tables.push_back(std::move(t));
  }
  r.root = BuildRoot(tables);
  plat::Bytes bytes = MyPBFileHelper::FileBytes(*r.root, true);
  r.fileBytes.assign(bytes.begin(), bytes.end());
  r.ok = true;
  return r;
}

TablesResult PackTablesToFile(const std::string& sourceDir, const std::string& outFile) {
  TablesResult r = PackTables(sourceDir);
  if (!r.ok) return r;
  std::string why;
  fs::path parent = fs::path(outFile).parent_path();
  // A bare file name has an empty parent, so there is no folder to create. On a failed write the
  // result keeps its root and bytes, but ok turns false.
  if ((!parent.empty() && !plat::Files::CreateDirectories(parent.string(), &why)) || !plat::Files::WriteAll(outFile, r.fileBytes, &why)) {
    r.ok = false;
    r.error = "cannot write " + outFile + ": " + why;
  }
  return r;
}

}  // namespace pack
