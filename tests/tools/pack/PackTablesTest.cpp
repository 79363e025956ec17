/*
 * Checks the table packer and the data file maker, mostly on small texts and temporary folders.
 * Sources are read into rows of text cells, BuildRoot turns the rows into columns, and packed
 * bytes are decoded again with MyPBFileHelper for comparison. Refused input is judged by the
 * reason given, so the wording of the messages is part of what is tested. The last test reads the
 * sample tables under the source directory instead and looks for repeated keys.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "pack/DataFiles.h"
#include "pack/PackTables.h"
#include "platform/io/Files.h"
#include "platform/io/TempDir.h"
#include "resources/LightmapInfos.h"
#include "resources/MyPBFileHelper.h"
#include "support/TestPaths.h"

namespace {

using Texts = std::vector<std::string>;

TEST(PackTablesTest, JsonAndCsvSourcesBecomeColumns) {
  pack::TableSource t;
  std::string why;
  // Cells become text whatever their JSON type: 1 turns into "1", and null into an empty text.
  ASSERT_TRUE(pack::ReadTableSource("actor.json", R"({"columns": ["a", "b"], "rows": [["x", 1], ["y", null], ["z", -2.5]]})", t, &why)) << why;
  EXPECT_EQ(t.name, "actor");
  EXPECT_EQ(t.columns, (Texts{"a", "b"}));
  EXPECT_EQ(t.rows, (std::vector<Texts>{{"x", "1"}, {"y", ""}, {"z", "-2.5"}}));

  // One input covers several CSV rules: the byte order mark is not part of "k", a doubled quote is
  // one quote, a blank line is no row while a lone comma is a row of two empty cells, a quoted
  // line break stays in its cell, and the last line needs no line end. As t is reused, the lists
  // also show that nothing of the JSON table stays behind.
  ASSERT_TRUE(pack::ReadTableSource("t.CSV", "\xEF\xBB\xBFk,v\n\"a,b\",\"x\"\"y\"\r\n\n,\n\"multi\nline\",z", t, &why)) << why;
  EXPECT_EQ(t.name, "t");
  EXPECT_EQ(t.columns, (Texts{"k", "v"}));
  EXPECT_EQ(t.rows, (std::vector<Texts>{{"a,b", "x\"y"}, {"", ""}, {"multi\nline", "z"}}));

  // A table may leave out "rows" and have no columns at all.
  ASSERT_TRUE(pack::ReadTableSource("empty.json", R"({"columns": []})", t, &why)) << why;
  EXPECT_TRUE(t.columns.empty());

  // The rows (1, a) and (2, b) are turned on their side: the item for column "v" holds a and b.
  auto root = pack::BuildRoot({pack::TableSource{"t", {"k", "v"}, {{"1", "a"}, {"2", "b"}}}});
  ASSERT_EQ(root->fileNames, Texts{"t"});
  ASSERT_EQ(root->files.size(), 1u);
  ASSERT_EQ(root->files[0]->items.size(), 2u);
  EXPECT_EQ(root->files[0]->items[1]->key, "v");
  EXPECT_EQ(root->files[0]->items[1]->value, (Texts{"a", "b"}));
}

TEST(PackTablesTest, BadSourcesAreRefusedWithTheirReason) {
  struct Case {
    const char* file;
    const char* text;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {"a.json", "{", "a.json: not JSON"},
      {"a.json", R"({"rows": []})", "a.json: a table is an object with a list \"columns\""},
      {"a.json", R"({"columns": ["k", "v"], "rows": [["1"]]})", "a.json: row 1 has 1 cells for 2 columns"},
      {"a.json", R"({"columns": ["k"], "rows": [[true]]})", "a.json: row 1, column \"k\": a cell is a text, a number or null"},
      {"a.json", R"({"columns": ["k", "k"]})", "a.json: the column \"k\" is named twice"},
      {"a.csv", "k,v\n1,2,3\n", "a.csv: row 1 has 3 cells for 2 columns"},
      {"a.csv", "k\n\"open\n", "a.csv: a quoted field is not closed"},
      {"a.csv", "k\nab\"c\n", "a.csv: line 2: a quote inside an unquoted field"},
      {"a.csv", "", "a.csv: no header line naming the columns"},
      {"a.txt", "k", "a.txt: a table file is .json or .csv"},
  };
  for (const Case& c : cases) {
    pack::TableSource t;
    std::string why;
    EXPECT_FALSE(pack::ReadTableSource(c.file, c.text, t, &why)) << c.text;
    // A prefix match: the message must begin with the reason but may go on, for example with the
    // parser's own details.
    EXPECT_EQ(why.rfind(c.reason, 0), 0u) << why;
  }
}

TEST(PackTablesTest, AFolderOfTablesPacksInNameOrderAndTwoFilesOfOneNameAreRefused) {
  TempDir dir;
  // Written before a.csv, so the order a, b in the result comes from the names and not from the
  // order of writing.
  ASSERT_TRUE(plat::Files::WriteAll(dir.File("b.json"), R"({"columns": ["k"], "rows": [["1"]]})"));
  ASSERT_TRUE(plat::Files::WriteAll(dir.File("a.csv"), "k\n1\n"));
  ASSERT_TRUE(plat::Files::WriteAll(dir.File("README.md"), "ignored"));
  // The "out" folder does not exist yet; the packer has to make it.
  auto r = pack::PackTablesToFile(dir.path(), dir.File("out/resRoot.bytes"));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(r.tableNames, (Texts{"a", "b"}));
  auto bytes = plat::Files::ReadAll(dir.File("out/resRoot.bytes"));
  ASSERT_TRUE(bytes);
  auto root = MyPBFileHelper::DecodeBytes<ResRoot>(*bytes, true, "resRoot");
  ASSERT_TRUE(root);
  EXPECT_EQ(root->fileNames, (Texts{"a", "b"}));

  // a.json now stands beside a.csv; the table name leaves out the extension, so both would become
  // "a".
  ASSERT_TRUE(plat::Files::WriteAll(dir.File("a.json"), R"({"columns": ["k"]})"));
  r = pack::PackTables(dir.path());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.error, "two files make the table 'a'");
  EXPECT_FALSE(pack::PackTables(dir.File("missing")).ok);
}

TEST(PackTablesTest, DataFilesAreWrittenFromTheirRecordsJson) {
  const std::string json = R"({"dict": {"s": [{"nameFromRoot": "a", "index": 1, "scaleOffsetW": 2}]}})";
  std::string plain, ciphered, why;
  // The flag chooses between plain and ciphered output. Both are made from the same JSON, so the
  // decoded records must be equal while the bytes differ.
  ASSERT_TRUE(pack::MakeDataFile("LightmapInfos", json, false, plain, &why)) << why;
  ASSERT_TRUE(pack::MakeDataFile("LightmapInfos", json, true, ciphered, &why)) << why;
  auto a = MyPBFileHelper::DecodeBytes<LightmapInfos>(plain, false, "lmInfo");
  auto b = MyPBFileHelper::DecodeBytes<LightmapInfos>(ciphered, true, "lmInfo");
  ASSERT_TRUE(a && b);
  EXPECT_EQ(plat::proto::Diff(*a, *b), "");
  EXPECT_EQ(a->dict["s"][0]->scaleOffsetW, 2.0f);
  EXPECT_NE(plain, ciphered);

  EXPECT_FALSE(pack::MakeDataFile("Nothing", json, true, plain, &why));
  // The whole list of known types is compared, so adding a data file type means changing this text
  // too.
  EXPECT_EQ(why, "no data file type 'Nothing'; known: ResRoot LightmapInfos WarriorDataDict PBLevelInfo");
  EXPECT_FALSE(pack::MakeDataFile("LightmapInfos", R"({"dict": 5})", true, plain, &why));
  EXPECT_EQ(why.rfind("not the JSON form of a LightmapInfos", 0), 0u) << why;
}

}  // namespace

namespace {

// A table whose key column repeats a key has no row reachable by key (the table store's rule), so
// one doubled key (two changes adding the same localisation key, say) silently leaves every
// lookup of that table answering nothing. The city table repeats one on purpose, for its suite.
TEST(PackTablesTest, TheSampleTablesKeepTheirKeysUnique) {
  const std::string root = testing_support::SourceDir();
  const std::set<std::string> repeatedOnPurpose = {"CountryWarCityTable"};
  size_t tables = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(root) / "content" / "tables")) {
    if (entry.path().extension() != ".json" || repeatedOnPurpose.count(entry.path().stem().string())) continue;
    std::ifstream in(entry.path());
    // Parsing without exceptions: a broken file gives a discarded value and is skipped by the next
    // line.
    const auto doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded() || !doc.is_object() || !doc.contains("rows")) continue;
    ++tables;
    std::set<std::string> keys;
    for (const auto& row : doc["rows"]) {
      if (!row.is_array() || row.empty()) continue;
      // Text keys are compared without their JSON quotes, so the number 1 and the text "1" count
      // as the same key.
      const std::string key = row[0].is_string() ? row[0].get<std::string>() : row[0].dump();
      EXPECT_TRUE(keys.insert(key).second) << entry.path().filename().string() << " repeats the key " << key;
    }
  }
  // Guards against an empty pass: if the files were skipped or the folder held few tables, no
  // repeated key could be found.
  EXPECT_GT(tables, 50u);
}

}  // namespace
