// The table file as the pack tool writes it and the client reads it: cell for cell through the
// bundle and the asset cache, the byte layout checked by an independent decipher and decoder, and
// damaged files.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "TablesFixture.h"
#include "platform/crypto/Md5.h"
#include "platform/crypto/Xxtea.h"
#include "platform/io/Files.h"
#include "resources/LocalizationHelper.h"
#include "resources/MyPBFileHelper.h"
#include "resources/ResourceManager.h"

namespace {

using Texts = std::vector<std::string>;

// XXTEA decipher written out from the published algorithm, apart from the client's own code: the
// words of the input, deciphered as one block, the last word holding the plaintext's length.
std::optional<std::string> ReferenceDecipher(const std::string& in, const plat::crypto::Md5Digest& keyBytes) {
  if (in.size() % 4 != 0 || in.size() < 8) return std::nullopt;
  std::vector<uint32_t> v(in.size() / 4);
  for (size_t i = 0; i < v.size(); ++i)
    v[i] = uint32_t(uint8_t(in[4 * i])) | uint32_t(uint8_t(in[4 * i + 1])) << 8 | uint32_t(uint8_t(in[4 * i + 2])) << 16 |
           uint32_t(uint8_t(in[4 * i + 3])) << 24;
  uint32_t k[4];
  for (int i = 0; i < 4; ++i)
    k[i] = uint32_t(keyBytes[4 * i]) | uint32_t(keyBytes[4 * i + 1]) << 8 | uint32_t(keyBytes[4 * i + 2]) << 16 |
           uint32_t(keyBytes[4 * i + 3]) << 24;
  const uint32_t n = uint32_t(v.size());
  const uint32_t delta = 0x9e3779b9;
  uint32_t rounds = 6 + 52 / n, sum = rounds * delta, y = v[0], z;
  auto mx = [&](uint32_t p, uint32_t e) { return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z)); };
  while (rounds--) {
    uint32_t e = (sum >> 2) & 3, p;
    for (p = n - 1; p > 0; p--) {
      z = v[p - 1];
      y = v[p] -= mx(p, e);
    }
    z = v[n - 1];
    y = v[0] -= mx(p, e);
    sum -= delta;
  }
  uint32_t length = v[n - 1];
  if (length > (n - 1) * 4) return std::nullopt;
  std::string out(length, '\0');
  for (size_t i = 0; i < length; ++i) out[i] = char(v[i / 4] >> (8 * (i % 4)));
  return out;
}

std::string RunCommand(const std::string& command) {
  std::string out;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
  pclose(p);
  return out;
}

class TableFileTest : public TablesTest {
 protected:
  void Write(const std::string& path, const std::string& text) {
    std::string full = tables.File(path);
    std::filesystem::create_directories(std::filesystem::path(full).parent_path());
    ASSERT_TRUE(plat::Files::WriteAll(full, text));
  }
  // Table sources: a JSON table with numbers and nulls, a CSV table with quoting, "location".
  void WriteSources() {
    Write("actor.json", R"({"columns": ["actorName", "title", "job", "freePower"],
      "rows": [["liubei", "local_liubei", "jianshi", 0], ["guanyu", "Guan Yu", "daobing", 2.5], ["nobody", null, "", -1]]})");
    Write("item.csv", "\xEF\xBB\xBFitemId,name,desc1\r\n1001,\"Sword, long\",\"Say \"\"hi\"\"\"\r\n\r\n1002,Shield,\"two\nlines\"\r\n");
    Write("location.json", R"({"columns": ["key", "zh-hans", "en"], "rows": [["local_liubei", "LiuBei-zh", "Liu Bei"]]})");
    Write("notes.txt", "not a table");
  }
  TempDir tables;
};

TEST_F(TableFileTest, PackedTablesReadBackCellForCellThroughTheAssetCache) {
  WriteSources();
  pack::TablesResult packed = pack::PackTables(tables.path());
  ASSERT_TRUE(packed.ok) << packed.error;
  EXPECT_EQ(packed.tableNames, (Texts{"actor", "item", "location"}));
  UseTableFileBytes(packed.fileBytes);

  // Every cell of every source row, as stored.
  struct Cell {
    std::string table, key, column, value;
  };
  const std::vector<Cell> cells = {
      {"actor", "liubei", "title", "local_liubei"}, {"actor", "liubei", "job", "jianshi"}, {"actor", "liubei", "freePower", "0"},
      {"actor", "guanyu", "title", "Guan Yu"},      {"actor", "guanyu", "job", "daobing"}, {"actor", "guanyu", "freePower", "2.5"},
      {"actor", "nobody", "title", ""},             {"actor", "nobody", "job", ""},        {"actor", "nobody", "freePower", "-1"},
      {"item", "1001", "name", "Sword, long"},      {"item", "1001", "desc1", "Say \"hi\""}, {"item", "1002", "name", "Shield"},
      {"item", "1002", "desc1", "two\nlines"},      {"location", "local_liubei", "zh-hans", "LiuBei-zh"},
      {"location", "local_liubei", "en", "Liu Bei"},
  };
  for (const Cell& c : cells) {
    auto t = std::dynamic_pointer_cast<ResTableContainer::TableRec>(ResTableContainer::GetTable(c.table));
    ASSERT_TRUE(t) << c.table;
    const std::string* got = t->Cell(c.key, c.column);
    ASSERT_TRUE(got) << c.table << "/" << c.key << "/" << c.column;
    EXPECT_EQ(*got, c.value) << c.table << "/" << c.key << "/" << c.column;
  }
  auto actor = std::dynamic_pointer_cast<ResTableContainer::TableRec>(ResTableContainer::GetTable("actor"));
  EXPECT_EQ(actor->rowCount(), 3u);
  EXPECT_EQ(actor->indexColName(), "actorName");
  // Read through the interface, the "local_" cell is in the current language.
  EXPECT_EQ(actor->Get("liubei", "title"), "LiuBei-zh");
  LocalizationHelper::resetLanguage("en");
  EXPECT_EQ(actor->Get("liubei", "title"), "Liu Bei");
  EXPECT_EQ(rootLoads, 1);
}

TEST_F(TableFileTest, TheFileIsTheRootRecordColumnByColumnUnderTheMd5OfTheKeyText) {
#ifndef NIMBLY_PROTOC
  GTEST_SKIP() << "protoc not found at configure time";
#else
  Write("b.json", R"({"columns": ["id", "name"], "rows": [["k1", "one"], ["k2", "two"]]})");
  Write("a.csv", "key,v\nonly,row\n");
  pack::TablesResult packed = pack::PackTables(tables.path());
  ASSERT_TRUE(packed.ok) << packed.error;

  ASSERT_EQ(MyPBFileHelper::KeyText().size(), 13u);
  auto plain = ReferenceDecipher(packed.fileBytes, plat::crypto::Md5(MyPBFileHelper::KeyText()));
  ASSERT_TRUE(plain);
  TempDir dir;
  ASSERT_TRUE(plat::Files::WriteAll(dir.File("root.pb"), *plain));
  const std::string decoded = RunCommand(std::string(NIMBLY_PROTOC) + " --decode_raw < " + dir.File("root.pb") + " 2>&1");
  // Table names (field 1) in file-name order, then the tables (field 2), each a list of columns
  // (field 1) of a name (field 1) and the cells (field 2), one occurrence per cell.
  EXPECT_EQ(decoded,
            "1: \"a\"\n"
            "1: \"b\"\n"
            "2 {\n  1 {\n    1: \"key\"\n    2: \"only\"\n  }\n  1 {\n    1: \"v\"\n    2: \"row\"\n  }\n}\n"
            "2 {\n  1 {\n    1: \"id\"\n    2: \"k1\"\n    2: \"k2\"\n  }\n  1 {\n    1: \"name\"\n    2: \"one\"\n    2: \"two\"\n  }\n}\n");
#endif
}

TEST_F(TableFileTest, DamagedFilesLogClearlyAndLeaveEveryLookupEmpty) {
  WriteSources();
  pack::TablesResult packed = pack::PackTables(tables.path());
  ASSERT_TRUE(packed.ok) << packed.error;
  const plat::Bytes encoded = plat::proto::Encode(*packed.root);
  const auto otherKey = plat::crypto::Md5(std::string_view("AnotherKey123"));
  auto asText = [](const plat::Bytes& b) { return std::string(b.begin(), b.end()); };

  struct Damage {
    const char* what;
    std::string bytes;
    const char* logged;
  };
  const std::vector<Damage> damages = {
      {"another key", asText(plat::crypto::XxteaEncrypt(encoded, plat::crypto::ByteView(otherKey.data(), otherKey.size()))),
       "do not decipher under the table key"},
      {"cut to a whole word", packed.fileBytes.substr(0, packed.fileBytes.size() / 2 / 4 * 4), "do not decipher under the table key"},
      {"cut mid-word", packed.fileBytes.substr(0, packed.fileBytes.size() - 3), "do not decipher under the table key"},
      {"not enciphered", asText(encoded), "do not decipher under the table key"},
      {"not a record", asText(MyPBFileHelper::Encipher(std::string_view("\x0a\xff\xff\xff\x0f{not a record}"))), "not a ResRoot record"},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    TearDown();
    SetUp();
    rootLoads = 0;
    UseTableFileBytes(d.bytes);
    log().Clear();
    EXPECT_FALSE(ResTableContainer::GetTable("actor"));
    EXPECT_FALSE(ResTableContainer::GetTable("location"));
    EXPECT_TRUE(log().Contains("从resRoot读取Pb失败")) << (log().texts().empty() ? "" : log().texts().front());
    EXPECT_TRUE(log().Contains(d.logged)) << (log().texts().empty() ? "" : log().texts().front());
    EXPECT_TRUE(log().Contains("no table named by actor"));
    EXPECT_EQ(LocalizationHelper::instance()->getTblStr("local_liubei"), "local_liubei");
    // The store stays built (and empty) until it is unloaded: the file is not read again.
    EXPECT_FALSE(ResTableContainer::GetTable("item"));
    EXPECT_EQ(rootLoads, 1);
  }
}

TEST_F(TableFileTest, AMissingTableFileIsLoggedByTheReader) {
  UseTableFileBytes("x");  // packed, but the test asks the reader for a name nobody cached
  log().Clear();
  EXPECT_FALSE(ResourceManager::instance()->LoadResTable<ResRoot>("allWarrior", true));
  EXPECT_TRUE(log().Contains("Error:从allWarrior读取Pb失败"));
}

}  // namespace
