// The key store's key file: made once, private, whole and without a temporary file left beside it,
// also where a creation that ended half way left its temporary file; what is sealed under the key
// opens again once the key is read back from the file.
#include "platform/io/KeyStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/io/EndedProcess.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/TempDir.h"

using plat::Files;
using plat::KeyStore;

namespace {

class KeyStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KeyStore::Reset();
    plat::Paths::SetPersistentDataPath(dir.path());
  }
  void TearDown() override {
    KeyStore::Reset();
    plat::Paths::Reset();
  }
  static unsigned Mode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? static_cast<unsigned>(st.st_mode & 07777) : 0;
  }
  TempDir dir;
};

TEST_F(KeyStoreTest, TheKeyFileIsMadeOncePrivateAndWholeAndWhatItSealsOpensAfterARestart) {
  const std::string key = KeyStore::KeyPath();
  // A creation that ended before its rename left its temporary file.
  ASSERT_TRUE(Files::CreateDirectories(std::filesystem::path(key).parent_path().string()));
  const std::string leftover = key + ".tmp" + std::to_string(EndedProcessId()) + "-0";
  ASSERT_TRUE(Files::WriteAll(leftover, "half"));

  const auto sealed = KeyStore::Seal("the remembered account");
  ASSERT_TRUE(sealed);
  ASSERT_TRUE(Files::Exists(key));
  EXPECT_EQ(Files::ReadAll(key).value_or("").size(), 32u);
  EXPECT_EQ(Mode(key), 0600u);
  EXPECT_EQ(Mode(std::filesystem::path(key).parent_path().string()), 0700u);
  EXPECT_EQ(Files::ListFiles(std::filesystem::path(key).parent_path().string()), std::vector<std::string>{key})
      << "the ended creation's temporary file is dropped, the new key's own is renamed";

  const std::string first = Files::ReadAll(key).value_or("");
  KeyStore::Reset();  // a restart reads the file
  EXPECT_EQ(KeyStore::Open(*sealed), "the remembered account");
  ASSERT_TRUE(KeyStore::Seal("again"));
  EXPECT_EQ(Files::ReadAll(key).value_or(""), first) << "the key is made once";
}

}  // namespace
