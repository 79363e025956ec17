#pragma once
// The table store over a root record made in the test (handed over through the root loader slot),
// or over a table file packed from sources into a bundle and read through the asset cache.
#include <memory>
#include <string>
#include <vector>

#include "ResourcesFixture.h"
#include "pack/PackTables.h"
#include "resources/ResTableContainer.h"

class TablesTest : public ResourcesTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A table of columns (the first is the key column) and rows.
  static pack::TableSource Table(std::string name, std::vector<std::string> columns, std::vector<std::vector<std::string>> rows);
  // The store will read this root record.
  void UseRoot(std::shared_ptr<ResRoot> root);
  void UseTables(const std::vector<pack::TableSource>& tables) { UseRoot(pack::BuildRoot(tables)); }
  // The store will read "resRoot" through the resource manager from the asset cache, after the
  // bytes have been packed as Sources/Product/LocalResource/ResTable/resRoot.bytes and cached.
  void UseTableFileBytes(const std::string& bytes);

  // The sample tables: "actor" (with "local_" cells) and "location" in "zh-hans" and "en".
  static std::vector<pack::TableSource> SampleTables();

  int rootLoads = 0;
};
