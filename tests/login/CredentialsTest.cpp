// The login and registration checks, the password digest, and the sealing of remembered values
// under the key store (NimblyEncode / NimblyDecode) over preferences on disk.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/LocalPlayerData.h"
#include "core/LocalPrefs.h"
#include "login/NimblyAccountValidator.h"
#include "login/NimblyEncode.h"
#include "net/PasswordSettings.h"
#include "platform/crypto/Base64.h"
#include "platform/io/KeyStore.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/io/TempDir.h"

namespace {

using Refusal = NimblyAccountValidator::Refusal;
std::optional<Refusal> Err(const char* key) { return Refusal{"error", key}; }

TEST(startNimblyUIManagerChecks, LoginOrder) {
  struct Case {
    std::string account, password;
    std::optional<Refusal> expected;
  };
  const Case cases[] = {
      {"", "", Err("NullAccount")},
      {"", "pw", Err("NullAccount")},
      {"a%b", "", Err("NullSecret")},
      {"a", "p", std::nullopt},
      {std::string(10000, 'a'), "p", std::nullopt},
      {"\xff\xfe", "p", Err("InvalidAccount")},
      {"\xe5\xbc\xa0\xe4\xb8\x89", "p", std::nullopt},  // valid UTF-8 letters are accepted
  };
  for (const auto& c : cases) { EXPECT_EQ(NimblyAccountValidator::CheckLogin(c.account, c.password), c.expected) << c.account; }
  // Each of the ten forbidden characters, anywhere in the name.
  for (char f : std::string("%#$&+:?<>^")) {
    EXPECT_EQ(NimblyAccountValidator::CheckLogin(std::string("ab") + f, "pw"), Err("InvalidAccount")) << f;
    EXPECT_EQ(NimblyAccountValidator::CheckLogin(std::string(1, f), "pw"), Err("InvalidAccount")) << f;
  }
  for (char ok : std::string("_-.@!*()=;'\" ")) { EXPECT_TRUE(NimblyAccountValidator::NimblyIsValidAccount(std::string("a") + ok)); }
}

TEST(startNimblyUIManagerChecks, RegisterOrder) {
  int filterCalls = 0;
  auto filter = [&](std::string_view name) {
    ++filterCalls;
    return name != "badword";
  };
  const std::string s33(33, 's'), a33(33, 'a'), s32(32, 's');
  struct Case {
    std::string account, password, repeated;
    std::optional<Refusal> expected;
  };
  const Case cases[] = {
      {"", "", "", Err("NullAccount")},
      {"ab", "", "", Err("NullSecret")},
      // Password length comes before the account's: a 1- or 33-character password with a bad account.
      {"a", "p", "p", Err("ShortSecret")},
      {"a%", s33, s33, Err("ShortSecret")},
      {"a", "pw", "pw", Err("ShortAccount")},
      {a33, "pw", "pw", Err("ShortAccount")},
      {"a#", "pw", "pw", Err("InvalidAccount")},
      {"ab", "pw", "pX", Err("NotMacthPassword")},
      {"badword", "pw", "pw", Refusal{"tip", "warning_name_invalid"}},
      {"ab", "pw", "pw", std::nullopt},
      {"ab", s32, s32, std::nullopt},
      // Lengths count characters: two three-byte letters are a 2-character account.
      {"\xe5\xbc\xa0\xe4\xb8\x89", "pw", "pw", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NimblyAccountValidator::CheckRegister(c.account, c.password, c.repeated, filter), c.expected)
        << c.account << " / " << c.password.size();
  // The word filter runs only once every earlier rule has passed.
  EXPECT_EQ(filterCalls, 4);
}

TEST(startNimblyUIManagerChecks, PasswordDigestAndWireText) {
  // MD5("abc") is the published test vector: password "ab" with salt "c".
  EXPECT_EQ(net::PasswordDigest("ab", "c"), "900150983cd24fb0d6963f7d28e17f72");
  // The build's salt has five characters and enters the digest.
  EXPECT_EQ(net::PasswordSalt().size(), 5u);
  EXPECT_NE(net::PasswordDigest("pw"), net::PasswordDigest("pw", ""));
  // Bytes that are not UTF-8 become U+FFFD before digesting: the digested text is valid UTF-8.
  EXPECT_EQ(net::PasswordDigest("a\xff", "c"), net::PasswordDigest("a\xef\xbf\xbd", "c"));
  EXPECT_EQ(net::ToValidUtf8("\xc0\xaf\xed\xa0\x80x\xe5\xbc"), "\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbdx\xef\xbf\xbd\xef\xbf\xbd");
  // The wire form of a digest is the UTF-8 bytes of its Base64 text.
  const std::string digest = net::PasswordDigest("ab", "c");
  EXPECT_EQ(plat::crypto::Base64Encode(plat::Bytes(digest.begin(), digest.end())),
            "OTAwMTUwOTgzY2QyNGZiMGQ2OTYzZjdkMjhlMTdmNzI=");
}

class NimblyEncodeTest : public ::testing::Test {
 protected:
  void SetUp() override { Use(dir_.path()); }
  void TearDown() override {
    plat::KeyStore::Reset();
    LocalPlayerData::Reset();
    plat::PrefStore::ResetDefault();
    plat::Paths::Reset();
  }
  // A fresh run over the data folder: key and preferences read from disk again.
  void Use(const std::string& path) {
    plat::Paths::SetPersistentDataPath(path);
    plat::KeyStore::Reset();
    plat::PrefStore::ResetDefault();
    LocalPlayerData::Reset();
    LocalPlayerData::SetCurrentUser("p1");
  }
  std::string KeyFile() const { return plat::KeyStore::KeyPath(); }
  TempDir dir_;
};

TEST_F(NimblyEncodeTest, SealsUnderAPrivateKeyFileAndOpensAfterRestart) {
  const std::string digest = net::PasswordDigest("secret", "c");
  const std::string sealed = NimblyEncode(digest);
  ASSERT_TRUE(plat::KeyStore::IsSealed(sealed));
  EXPECT_EQ(sealed.find(digest), std::string::npos);
  EXPECT_NE(NimblyEncode(digest), sealed);  // a fresh nonce each time
  for (char c : sealed) { EXPECT_TRUE(c > 32 && c < 127); }
  // The key: 32 bytes, readable by the owner alone.
  struct stat st {};
  ASSERT_EQ(::stat(KeyFile().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 32);

  NimblyRemember("Account", "me");
  NimblyRemember("Password", digest);
  LocalPlayerData::SaveToDisk();
  Use(dir_.path());
  EXPECT_EQ(NimblyReadRemembered("Account"), "me");
  EXPECT_EQ(NimblyReadRemembered("Password"), digest);
  EXPECT_EQ(NimblyDecode(sealed), digest);
  EXPECT_EQ(NimblyDecode(NimblyEncode("")), "");
  // The preference file holds neither value in the clear.
  std::ifstream in(dir_.path() + "/playerprefs.json");
  const std::string file((std::istreambuf_iterator<char>(in)), {});
  EXPECT_FALSE(file.empty());
  EXPECT_EQ(file.find(digest), std::string::npos);
}

TEST_F(NimblyEncodeTest, PlainValueIsReadOnceAndStoredSealed) {
  LocalPlayerData::SetString("Account", "olduser");
  LocalPlayerData::SaveToDisk();
  EXPECT_EQ(NimblyDecode("olduser"), "olduser");
  EXPECT_EQ(NimblyReadRemembered("Account"), "olduser");
  const std::string stored = LocalPlayerData::GetString("Account");
  EXPECT_TRUE(plat::KeyStore::IsSealed(stored));
  Use(dir_.path());  // saved at once
  EXPECT_TRUE(plat::KeyStore::IsSealed(LocalPlayerData::GetString("Account")));
  EXPECT_EQ(NimblyReadRemembered("Account"), "olduser");
}

TEST_F(NimblyEncodeTest, MissingTruncatedOrForeignKeyReadsAsAbsent) {
  NimblyRemember("Password", "0123456789abcdef0123456789abcdef");
  LocalPlayerData::SaveToDisk();
  const std::string sealed = LocalPlayerData::GetString("Password");
  const std::string key = KeyFile();

  std::filesystem::remove(key);
  Use(dir_.path());
  EXPECT_EQ(NimblyReadRemembered("Password"), "");
  EXPECT_FALSE(std::filesystem::exists(key));  // reading never creates a key

  { std::ofstream(key, std::ios::binary) << "short"; }
  Use(dir_.path());
  EXPECT_EQ(NimblyDecode(sealed), "");

  // Another install's key: a seal made there does not open here.
  TempDir other;
  Use(other.path());
  const std::string foreign = NimblyEncode("x");
  Use(dir_.path());
  // A truncated key file is replaced when a value must be sealed; the new seal opens, the seals
  // of the lost key and of the other install do not.
  EXPECT_EQ(NimblyDecode(NimblyEncode("y")), "y");
  EXPECT_EQ(NimblyDecode(foreign), "");
  EXPECT_EQ(NimblyDecode(sealed), "");
}

TEST_F(NimblyEncodeTest, DamagedSealsAndUnwritableStore) {
  const std::string sealed = NimblyEncode("value");
  std::string flipped = sealed;
  flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
  for (const std::string& bad :
       {flipped, sealed.substr(0, sealed.size() - 4), std::string("ks1:"), std::string("ks1:!!!!"),
        std::string("ks1:") + std::string(10000, 'A'), std::string("ks1:\xff\xfe")})
    EXPECT_EQ(NimblyDecode(bad), "") << bad.size();

  // With nowhere to keep a key nothing is sealed, and nothing is stored in the clear.
  const std::string file = dir_.File("plain-file");
  { std::ofstream(file) << "x"; }
  plat::Paths::SetPersistentDataPath(file);
  plat::KeyStore::Reset();
  EXPECT_EQ(NimblyEncode("me"), "");
  NimblyRemember("Account", "me");
  EXPECT_EQ(LocalPlayerData::GetString("Account"), "");
}

}  // namespace
