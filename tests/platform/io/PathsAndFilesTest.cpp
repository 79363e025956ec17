#include <gtest/gtest.h>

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
  for (const auto& c : cases) { EXPECT_EQ(plat::PathCombine(c.a, c.b), c.out) << c.a << " + " << c.b; }
}

TEST(PathsTest, RootsAreSettableAndReset) {
  plat::Paths::SetPersistentDataPath("/tmp/p");
  plat::Paths::SetStreamingAssetsPath("/tmp/s");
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
  ASSERT_TRUE(Files::WriteAll(f, "short"));
  EXPECT_EQ(*Files::ReadAll(f), "short");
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
  EXPECT_EQ(Files::ListFiles(dir.path()), (std::vector<std::string>{dir.File("a.zip"), dir.File("b.zip")}));
  ASSERT_TRUE(Files::ClearDirectory(dir.path()));
  EXPECT_TRUE(Files::DirectoryExists(dir.path()));
  EXPECT_TRUE(Files::ListFiles(dir.path()).empty());
  EXPECT_FALSE(Files::DirectoryExists(dir.File("sub")));
  EXPECT_TRUE(Files::ListFiles(dir.File("absent")).empty());
}

}  // namespace
