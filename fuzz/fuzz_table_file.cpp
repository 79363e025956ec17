// The table file from outside input, through the table store's whole read path: the first byte
// chooses what the rest is
//   0  the deciphered bytes (the root record itself)
//   1  the file's bytes (deciphered under the table key first)
// then the tables are built and every table is read: each column, and each row by key through
// every lookup, with "local_" cells translated through "location". Nothing may crash, hang or leak;
// a file that does not decipher or decode must leave every lookup empty.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/SysDelegate.h"
#include "platform/engine/Log.h"
#include "resources/LocalizationHelper.h"
#include "resources/MyPBFileHelper.h"
#include "resources/ResTableContainer.h"

namespace {

void ReadEveryTable() {
  std::vector<std::string> names;
  for (const auto& [name, rec] : ResTableContainer::storeState().table) names.push_back(name);
  for (const std::string& name : names) {
    auto table = ResTableContainer::GetTable(name);
    auto* rec = dynamic_cast<ResTableContainer::TableRec*>(table.get());
    if (!rec) __builtin_trap();
    std::vector<std::string> columns;
    for (const auto& c : rec->col()) columns.emplace_back(c.name);
    (void)rec->GetCol(rec->indexColName());
    for (const std::string& c : columns) (void)rec->GetCol(c);
    columns.push_back("no such column");
    size_t rows = 0;
    for (const std::string& key : rec->indexCol()) {
      if (++rows > 64) break;
      (void)rec->HasKey(key);
      for (const std::string& c : columns) (void)rec->Get(key, c);
      (void)rec->GetRow(key, columns);
      (void)rec->GetRowAll(key);
      std::vector<std::string> row, cols;
      (void)rec->GetRowAll(key, row, cols);
    }
    (void)rec->Get(std::nullopt, "x");
    (void)rec->HasKey(std::nullopt);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    return true;
  }();
  (void)quiet;
  if (size < 1) return 0;
  const bool enciphered = data[0] % 2 == 1;
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  SysDelegate::loadResRoot = [&bytes, enciphered](const std::string& name, bool) {
    return MyPBFileHelper::DecodeBytes<ResTableContainer::ResRoot>(bytes, enciphered, name);
  };
  ResTableContainer::UnloadAll();
  LocalizationHelper::ResetLanguage();
  ResTableContainer::LoadTables();
  if (!ResTableContainer::storeState().resRoot && !ResTableContainer::storeState().table.empty()) __builtin_trap();
  ReadEveryTable();
  ResTableContainer::UnloadAll();
  SysDelegate::loadResRoot = nullptr;
  return 0;
}
