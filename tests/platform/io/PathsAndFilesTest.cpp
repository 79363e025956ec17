/*
 * Checks path joining, the settable root paths and the file helpers on real files in a fresh
 * directory. The atomic write goes through a temporary file beside its target, whose name carries
 * the writer's process id and a number. The later tests build on that name: it keeps two writers
 * apart, and it lets the sweep tell a leftover from a write still under way.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>
#include <vector>

#include "platform/io/EndedProcess.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/TempDir.h"

using plat::Files;

namespace {

TEST(PathsTest, Combine) {
  struct Case {
    const char *a, *b, *out;
  } cases[] = {
      {"/data", "download", "/data/download"},
      {"/data/", "download", "/data/download"},
      {"", "download", "download"},
      {"/data", "", "/data"},
      {"/data", "/abs/file", "/abs/file"},
      {"rel", "a/b.zip", "rel/a/b.zip"},
  };
  // An empty part adds no slash, a trailing slash is not doubled, and an absolute second part
  // replaces the first: "/data" and "/abs/file" give "/abs/file".
  for (const auto& c : cases) { EXPECT_EQ(plat::PathCombine(c.a, c.b), c.out) << c.a << " + " << c.b; }
}

TEST(PathsTest, RootsAreSettableAndReset) {
  plat::Paths::SetPersistentDataPath("/tmp/p");
  plat::Paths::SetStreamingAssetsPath("/tmp/s");
  // A value other than Android, to which Reset returns, so the last check can tell the two apart.
  plat::Paths::SetPlatform(plat::RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(plat::Paths::PersistentDataPath(), "/tmp/p");
  EXPECT_EQ(plat::Paths::StreamingAssetsPath(), "/tmp/s");
  EXPECT_EQ(plat::Paths::Platform(), plat::RuntimePlatform::LinuxPlayer);
  plat::Paths::Reset();
  EXPECT_NE(plat::Paths::PersistentDataPath(), "/tmp/p");
  EXPECT_EQ(plat::Paths::Platform(), plat::RuntimePlatform::Android);
}

TEST(FilesTest, WriteReplacesTheWholeContent) {
  TempDir dir;
  const std::string f = dir.File("t.txt");
  ASSERT_TRUE(Files::WriteAll(f, "a much longer text than the next one"));
  // Shorter than the text before it, so any of the old content left behind would show after
  // "short".
  ASSERT_TRUE(Files::WriteAll(f, "short"));
  EXPECT_EQ(*Files::ReadAll(f), "short");
  // The length is given because the text holds a zero byte, at which a plain C string would end
  // after "bin".
  ASSERT_TRUE(Files::WriteAllAtomic(f, std::string("bin\0ary", 7)));
  EXPECT_EQ(*Files::ReadAll(f), std::string("bin\0ary", 7));
  std::string error;
  EXPECT_FALSE(Files::ReadAll(dir.File("missing"), &error));
  EXPECT_NE(error.find("missing"), std::string::npos);
}

TEST(FilesTest, ListAndClearFolder) {
  TempDir dir;
  ASSERT_TRUE(Files::CreateDirectories(dir.File("sub/deeper")));
  ASSERT_TRUE(Files::WriteAll(dir.File("b.zip"), "b"));
  ASSERT_TRUE(Files::WriteAll(dir.File("a.zip"), "a"));
  ASSERT_TRUE(Files::WriteAll(dir.File("sub/deeper/c.zip"), "c"));
  // Full paths in name order, though b.zip was written first; the folder sub and the file below it
  // are not listed.
  EXPECT_EQ(Files::ListFiles(dir.path()), (std::vector<std::string>{dir.File("a.zip"), dir.File("b.zip")}));
  ASSERT_TRUE(Files::ClearDirectory(dir.path()));
  EXPECT_TRUE(Files::DirectoryExists(dir.path()));
  EXPECT_TRUE(Files::ListFiles(dir.path()).empty());
  EXPECT_FALSE(Files::DirectoryExists(dir.File("sub")));
  // A folder that does not exist lists as empty, just like one without files.
  EXPECT_TRUE(Files::ListFiles(dir.File("absent")).empty());
}

// Two writers of one file, the second writing while the first is about to rename its finished
// temporary file: each has a temporary file of its own, both succeed, the file holds one whole
// text (the last renamed), and no temporary file is left.
TEST(FilesTest, TwoAtomicWritesOfOneFileOneInsideTheOthersRenameBothSucceed) {
  TempDir dir;
  const std::string f = dir.File("prefs.json");
  const std::string outer(100000, 'o'), inner(50000, 'i');
  bool innerOk = false;
  std::string innerError, outerError;
  // The callback runs when the outer temporary file is finished but not yet renamed. The inner
  // write runs from start to end inside it, so the file first holds the 50000 bytes of inner and
  // then, after the outer rename, the 100000 of outer.
  const bool outerOk = Files::WriteAllAtomic(f, outer, &outerError, [&] {
    EXPECT_EQ(Files::TemporariesOf(f).size(), 1u) << "the first writer's finished temporary";
    innerOk = Files::WriteAllAtomic(f, inner, &innerError);
    EXPECT_EQ(Files::ReadAll(f).value_or(""), inner);
  });
  EXPECT_TRUE(innerOk) << innerError;
  EXPECT_TRUE(outerOk) << outerError;
  EXPECT_EQ(Files::ReadAll(f).value_or(""), outer);
  EXPECT_TRUE(Files::TemporariesOf(f).empty());
}

// The sweep of a folder's temporary files keeps those whose writer lives (this process) and what
// is no temporary file, and removes those of ended writers and the older releases' name.
TEST(FilesTest, TheSweepRemovesOnlyTemporariesOfWritersThatAreGone) {
  TempDir dir;
  // One id whose process has ended and one that surely lives, as it is this test's own.
  const std::string ended = std::to_string(EndedProcessId()), own = std::to_string(::getpid());
  const std::vector<std::string> gone = {"a.zip.tmp" + ended + "-0", "a.zip.tmp", "b.zip.tmp" + ended + "-12"};
  // Names that only resemble a temporary file stay whatever runs on the machine: "d.tmp-1" has no
  // process id and "e.zip.tmp1-" no number after the dash.
  const std::vector<std::string> kept = {"a.zip", "a.zip.tmp" + own + "-3", "a.zip.tmpx", "c.tmp.zip", "d.tmp-1",
                                         "e.zip.tmp1-"};
  for (const auto& names : {gone, kept})
    for (const std::string& n : names) ASSERT_TRUE(Files::WriteAll(dir.File(n), "x")) << n;
  // The ended writer's, the bare "a.zip.tmp" and this process's own; "a.zip.tmpx" does not count.
  // TemporariesOf lists by name alone, whether or not the writer lives.
  EXPECT_EQ(Files::TemporariesOf(dir.File("a.zip")).size(), 3u);

  // One target's only, then every target's.
  Files::RemoveStaleTemporaries(dir.path(), "a.zip");
  EXPECT_FALSE(Files::Exists(dir.File(gone[0])));
  EXPECT_FALSE(Files::Exists(dir.File(gone[1])));
  EXPECT_TRUE(Files::Exists(dir.File(gone[2]))) << "another target's";
  Files::RemoveStaleTemporaries(dir.path());
  for (const std::string& n : gone) EXPECT_FALSE(Files::Exists(dir.File(n))) << n;
  for (const std::string& n : kept) EXPECT_TRUE(Files::Exists(dir.File(n))) << n;
}

}  // namespace
