/*
 * Checks reading ZIP archives, loading whole files and writing a file atomically. ZipBuilder makes
 * the archives, which are then opened from disk or from a buffer in memory, and entries are
 * addressed by index in the order they were added. Damage shows at two stages: a broken archive
 * fails to open, while a broken entry fails only when it is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/io/FileLoad.h"
#include "platform/io/Files.h"
#include "platform/io/TempDir.h"
#include "platform/io/ZipArchive.h"
#include "platform/io/ZipBuilder.h"

using plat::ZipArchive;
using plat::ZipEntryInfo;

namespace {

class ZipArchiveTest : public ::testing::Test {
 protected:
  // The default code page is shared by the whole process, so a test that changes it would
  // otherwise affect later ones.
  void TearDown() override { ZipArchive::SetDefaultCodePage(ZipArchive::kCodePageIbm437); }
  // Reads an entry to its end: Read gives a byte count, 0 at the end and a negative number on
  // failure. Failures come back as text in angle brackets, so a comparison with the expected
  // content fails and shows the reason.
  std::string Content(ZipArchive& z, size_t i) {
    auto r = z.OpenEntry(i);
    if (!r) return "<cannot open>";
    std::string out;
    char buf[7];  // small, so reads come in several pieces
    for (;;) {
      int64_t n = r->Read(buf, sizeof buf);
      if (n < 0) return "<error " + r->error() + ">";
      if (n == 0) return out;
      out.append(buf, static_cast<size_t>(n));
    }
  }
  TempDir dir;
};

TEST_F(ZipArchiveTest, ReadsEntriesFromAFileAndFromMemory) {
  const std::string path = dir.File("a.zip");
  std::string big(100000, 'x');
  // Every seventh byte gets a changing letter: a at 0, h at 7, o at 14, repeating only after 182
  // bytes. A piece that is lost or out of place in the many small reads would then show.
  for (size_t i = 0; i < big.size(); i += 7) big[i] = static_cast<char>('a' + i % 26);
  ASSERT_EQ(ZipBuilder().Dir("data/").File("data/one.txt", "first").File("big.bin", big).File("empty", "").WriteTo(path),
            "");
  auto fromFile = ZipArchive::OpenFile(path);
  ASSERT_TRUE(fromFile);
  auto bytes = plat::Files::ReadAll(path);
  ASSERT_TRUE(bytes);
  auto fromMemory = ZipArchive::OpenMemory(bytes->data(), bytes->size());
  ASSERT_TRUE(fromMemory);
  for (ZipArchive* z : {fromFile.get(), fromMemory.get()}) {
    // The length of the whole archive, not of its unpacked content.
    EXPECT_EQ(z->StreamLength(), bytes->size());
    ASSERT_EQ(z->EntryCount(), 4u);
    ZipEntryInfo e;
    ASSERT_TRUE(z->Entry(0, e));
    EXPECT_EQ(e.name, "data/");
    EXPECT_TRUE(e.isDirectory);
    ASSERT_TRUE(z->Entry(1, e));
    EXPECT_EQ(e.name, "data/one.txt");
    EXPECT_FALSE(e.isDirectory);
    EXPECT_EQ(e.size, 5u);
    EXPECT_EQ(Content(*z, 1), "first");
    EXPECT_EQ(Content(*z, 2), big);
    EXPECT_EQ(Content(*z, 3), "");
  }
}

TEST_F(ZipArchiveTest, EntryNamesFollowTheirFlagOrTheDefaultCodePage) {
  const std::string path = dir.File("names.zip");
  const std::string name = "资源/图标.png";  // UTF-8
  ASSERT_EQ(ZipBuilder()
                .File(name, "marked", ZipBuilder::Names::Utf8Flag)
                .File("raw/" + name, "unmarked", ZipBuilder::Names::Unmarked)
                .File("bad\xff.txt", "invalid", ZipBuilder::Names::Unmarked)
                .WriteTo(path),
            "");
  ZipEntryInfo e;
  {
    // Set before the archive is opened, as each of the two blocks opens the same file anew under
    // its own code page.
    ASSERT_TRUE(ZipArchive::SetDefaultCodePage(ZipArchive::kCodePageUtf8));
    auto z = ZipArchive::OpenFile(path);
    ASSERT_TRUE(z);
    ASSERT_TRUE(z->Entry(0, e));
    EXPECT_EQ(e.name, name);
    ASSERT_TRUE(z->Entry(1, e));
    EXPECT_EQ(e.name, "raw/" + name);
    ASSERT_TRUE(z->Entry(2, e));
    EXPECT_EQ(e.name, "bad\xEF\xBF\xBD.txt");  // not UTF-8: replaced
  }
  {
    ASSERT_TRUE(ZipArchive::SetDefaultCodePage(ZipArchive::kCodePageIbm437));
    auto z = ZipArchive::OpenFile(path);
    ASSERT_TRUE(z);
    ASSERT_TRUE(z->Entry(0, e));
    EXPECT_EQ(e.name, name);  // the flag wins
    ASSERT_TRUE(z->Entry(1, e));
    EXPECT_NE(e.name, "raw/" + name);  // decoded as IBM 437
    // The ASCII part reads the same in both code pages; only the bytes above it differ.
    EXPECT_EQ(e.name.rfind("raw/", 0), 0u);
    // Unchanged by the clean-up, so the IBM 437 name was turned into valid UTF-8.
    EXPECT_EQ(plat::SanitizeUtf8(e.name), e.name);
  }
  EXPECT_FALSE(ZipArchive::SetDefaultCodePage(1252));
  // A refused code page leaves the one set before in force.
  EXPECT_EQ(ZipArchive::DefaultCodePage(), ZipArchive::kCodePageIbm437);
}

TEST_F(ZipArchiveTest, TellsLinksAndReportsDamage) {
  const std::string path = dir.File("link.zip");
  std::string content(5000, 'q');
  // The last argument stores plain.txt uncompressed, so its run of q's can be found in the
  // archive's bytes below.
  ASSERT_EQ(ZipBuilder().Symlink("ln", "/etc/passwd").File("plain.txt", content, ZipBuilder::Names::Utf8Flag, true).WriteTo(path), "");
  auto bytes = *plat::Files::ReadAll(path);
  {
    auto z = ZipArchive::OpenMemory(bytes.data(), bytes.size());
    ASSERT_TRUE(z);
    ZipEntryInfo e;
    ASSERT_TRUE(z->Entry(0, e));
    EXPECT_TRUE(e.isSymlink);
    ASSERT_TRUE(z->Entry(1, e));
    EXPECT_FALSE(e.isSymlink);
  }
  // flip a byte inside the stored content: the checksum at its end no longer matches
  size_t at = bytes.find(std::string(100, 'q'));
  ASSERT_NE(at, std::string::npos);
  // 50 bytes into a run of 5000, so only content changes and no header.
  bytes[at + 50] = 'Q';
  auto z = ZipArchive::OpenMemory(bytes.data(), bytes.size());
  // Opening still succeeds, since the checksum is compared only when the entry is read.
  ASSERT_TRUE(z);
  // rfind from position 0 tests for a prefix: the text must begin with "<error".
  EXPECT_EQ(Content(*z, 1).rfind("<error", 0), 0u);

  std::string why;
  EXPECT_FALSE(ZipArchive::OpenMemory("not a zip", 9, &why));
  EXPECT_FALSE(why.empty());
  EXPECT_FALSE(ZipArchive::OpenFile(dir.File("missing.zip"), &why));
  EXPECT_FALSE(ZipArchive::OpenMemory(nullptr, 0, &why));
}

TEST(FileLoadTest, LoadsAWholeFileOrReportsWhy) {
  TempDir dir;
  ASSERT_TRUE(plat::Files::WriteAll(dir.File("list.txt"), "a.zip\r\nb.zip"));
  for (const std::string& address : {dir.File("list.txt"), "file://" + dir.File("list.txt")}) {
    auto load = plat::FileLoad::Start(address);
    // The load has finished by the time Start returns, so there is nothing to wait for.
    ASSERT_TRUE(load->isDone());
    EXPECT_FALSE(load->error());
    EXPECT_EQ(load->text(), "a.zip\r\nb.zip");
  }
  auto missing = plat::FileLoad::Start(dir.File("none.txt"));
  EXPECT_TRUE(missing->isDone());
  // A failed load is done as well: isDone alone does not mean success, error must be asked too.
  EXPECT_TRUE(missing->error());
}

TEST(AtomicFileWriterTest, TheRealNameOnlyEverHoldsAWholeFile) {
  TempDir dir;
  const std::string target = dir.File("f.bin");
  ASSERT_TRUE(plat::Files::WriteAll(target, "old"));
  {
    plat::AtomicFileWriter w;
    ASSERT_TRUE(w.Open(target));
    ASSERT_TRUE(w.Write("new content", 11));
    // Writes go to the temporary file, so the target keeps its old content until Commit.
    EXPECT_EQ(*plat::Files::ReadAll(target), "old");
    EXPECT_TRUE(plat::Files::Exists(w.tempPath()));
    // dropped without Commit: the old file stays, no temporary file is left
  }
  EXPECT_EQ(*plat::Files::ReadAll(target), "old");
  // Only the target remains, so the writer's destructor removed its temporary file.
  EXPECT_EQ(plat::Files::ListFiles(dir.path()).size(), 1u);
  plat::AtomicFileWriter w;
  ASSERT_TRUE(w.Open(target));
  ASSERT_TRUE(w.Write("new", 3));
  ASSERT_TRUE(w.Commit(true));
  EXPECT_EQ(*plat::Files::ReadAll(target), "new");
  // One file again: Commit gave the temporary file the target's name and left no second one.
  EXPECT_EQ(plat::Files::ListFiles(dir.path()).size(), 1u);
}

}  // namespace
