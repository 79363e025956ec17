/*
 * Tests a preference layer that writes each value into a plain key-value store together with two
 * companion entries: an MD5 mark and the index of the mark key that went into it. The tests write
 * through LocalPrefs and then inspect or alter the same entries through store(), so they see both
 * what is saved and which changes a read refuses. LocalPlayerData sits on top and puts the current
 * user and zone in front of the key before it uses the same marked entries. Reopen() acts as a new
 * run, in which only what was flushed by SaveToDisk is still there.
 */
#include "core/LocalPrefs.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/LocalPlayerData.h"
#include "core/PrefsFixture.h"
#include "platform/crypto/Md5.h"

namespace {

using LocalPrefsTest = PrefsTest;

TEST_F(LocalPrefsTest, EveryValueIsStoredWithItsMarkAndMarkKeyIndex) {
  LocalPrefs::SetInt("lv", 12);
  LocalPrefs::SetFloat("vol", 0.75f);
  LocalPrefs::SetBool("seen", true);
  LocalPrefs::SetString("name", "赵云");
  // A bool is stored as the integer 1 or 0 and carries the integer's type name in its mark, which
  // is why it can also be read back with GetInt.
  struct Case {
    const char *key, *type;
  } cases[] = {{"lv", "Int32"}, {"vol", "Single"}, {"seen", "Int32"}, {"name", "String"}};
  for (const auto& c : cases) {
    std::string k = c.key;
    ASSERT_TRUE(store().HasKey(k + "_used_key")) << k;
    int32_t i = store().GetInt(k + "_used_key", -1);
    // The index is used to subscript the mark keys below, so the test must stop if it lies outside
    // 0 to 2.
    ASSERT_GE(i, 0);
    ASSERT_LE(i, 2);
    // The mark is rebuilt by hand here: key, underscore, type name, salt, mark key, so "lv" starts
    // with "lv_Int32". A change to this format would make values that are already saved fail their
    // check.
    std::string expected = plat::crypto::Md5Hex(k + "_" + c.type + std::string(LocalPrefs::salt) +
                                                std::string(LocalPrefs::keys[static_cast<size_t>(i)]));
    EXPECT_EQ(store().GetString(k + "_encryption_check"), expected) << k;
  }
  EXPECT_EQ(store().GetInt("seen"), 1);
  EXPECT_EQ(LocalPrefs::GetInt("lv"), 12);
  EXPECT_EQ(LocalPrefs::GetFloat("vol"), 0.75f);
  EXPECT_TRUE(LocalPrefs::GetBool("seen"));
  EXPECT_EQ(LocalPrefs::GetString("name"), "赵云");
  EXPECT_EQ(LocalPrefs::salt.size(), 22u);
  for (auto k : LocalPrefs::keys) { EXPECT_EQ(k.size(), 16u); }
}

TEST_F(LocalPrefsTest, TheMarkKeyIsChosenAnewAtEveryWrite) {
  std::set<int32_t> used;
  for (int n = 0; n < 60; ++n) {
    LocalPrefs::SetInt("k", n);
    used.insert(store().GetInt("k_used_key"));
    ASSERT_EQ(LocalPrefs::GetInt("k", -1), n);
  }
  // If the choice is uniform, the chance that 60 writes miss one of the three indexes is below one
  // in a billion, so this does not fail by bad luck in practice.
  EXPECT_EQ(used, (std::set<int32_t>{0, 1, 2}));
}

// What the mark accepts and refuses: each read gives the caller's default when the check fails.
TEST_F(LocalPrefsTest, ABrokenMarkReadsAsTheCallersDefault) {
  // Each case first puts the store into some state and then reads it through LocalPrefs, so one
  // loop can run them all from an empty store.
  struct Case {
    const char* what;
    std::function<void()> arrange;
    std::function<void()> check;
  } cases[] = {
      {"a value written straight into the store", [&] { store().SetInt("k", 5); },
       [] {
         EXPECT_EQ(LocalPrefs::GetInt("k", -1), -1);
         // HasKey looks only for the value and not at its mark, so a key can exist and still read
         // as the default.
         EXPECT_TRUE(LocalPrefs::HasKey("k"));
       }},
      {"a changed value under an intact mark is read back (the mark does not cover the value)",
       [&] {
         LocalPrefs::SetInt("k", 5);
         store().SetInt("k", 6);
       },
       [] { EXPECT_EQ(LocalPrefs::GetInt("k", -1), 6); }},
      {"a mark copied from another key", [&] {
         LocalPrefs::SetInt("a", 1);
         store().SetInt("b", 1);
         // The key's name is part of the hashed text. With the same index and the same type, the
         // mark of "a" still does not fit "b".
         store().SetString("b_encryption_check", store().GetString("a_encryption_check"));
         store().SetInt("b_used_key", store().GetInt("a_used_key"));
       },
       [] { EXPECT_EQ(LocalPrefs::GetInt("b", -1), -1); }},
      {"an int read as a float", [&] { LocalPrefs::SetInt("k", 3); },
       [] {
         // The mark was made with "Int32", while these reads expect "Single" and "String", so both
         // fall back to the caller's default.
         EXPECT_EQ(LocalPrefs::GetFloat("k", -1.0f), -1.0f);
         EXPECT_EQ(LocalPrefs::GetString("k", "d"), "d");
       }},
      {"a bool read as an int", [&] { LocalPrefs::SetBool("k", false); }, [] { EXPECT_EQ(LocalPrefs::GetInt("k", -1), 0); }},
      {"a stored 2 is not true", [&] {
         LocalPrefs::SetInt("k", 2);
       },
       [] {
         // The mark is intact, so the default of true plays no part. The stored 2 is compared with
         // 1 and gives false.
         EXPECT_FALSE(LocalPrefs::GetBool("k", true));
         EXPECT_FALSE(LocalPrefs::GetBool("k"));
       }},
      {"a mark key index out of range", [&] {
         LocalPrefs::SetInt("k", 3);
         // The valid indexes are 0 to 2, so 3 is the first one past the end and has to be refused.
         store().SetInt("k_used_key", 3);
       },
       [] { EXPECT_EQ(LocalPrefs::GetInt("k", -1), -1); }},
      {"a missing index reads as 0", [&] {
         store().SetInt("k", 8);
         // Mark() only computes the text, so no index is stored. The missing entry counts as 0,
         // which is the index used here, and the value 8 is accepted.
         store().SetString("k_encryption_check", LocalPrefs::Mark("k", "Int32", 0));
       },
       [] { EXPECT_EQ(LocalPrefs::GetInt("k", -1), 8); }},
      {"a missing index with a mark of another index", [&] {
         store().SetInt("k", 8);
         store().SetString("k_encryption_check", LocalPrefs::Mark("k", "Int32", 1));
       },
       [] { EXPECT_EQ(LocalPrefs::GetInt("k", -1), -1); }},
      {"a mark in capitals (the check is case-sensitive)", [&] {
         LocalPrefs::SetString("k", "v");
         std::string m = store().GetString("k_encryption_check");
         for (char& ch : m) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
         store().SetString("k_encryption_check", m);
       },
       [] { EXPECT_EQ(LocalPrefs::GetString("k", "d"), "d"); }},
      {"a missing value with an intact mark reads as the store's empty value", [&] {
         LocalPrefs::SetString("k", "v");
         // Only the raw value is removed. The mark still passes, so the store's own empty result
         // comes back instead of "d".
         store().DeleteKey("k");
       },
       [] { EXPECT_EQ(LocalPrefs::GetString("k", "d"), ""); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share the key "k", so marks and indexes left by one would change the outcome of
    // the next.
    store().DeleteAll();
    c.arrange();
    c.check();
  }
}

TEST_F(LocalPrefsTest, DeleteKeyRemovesAllThreeEntries) {
  LocalPrefs::SetFloat("k", 1.5f);
  LocalPrefs::DeleteKey("k");
  EXPECT_FALSE(LocalPrefs::HasKey("k"));
  // The store is empty only if the value, the mark and the index have all gone.
  EXPECT_EQ(store().size(), 0u);
  EXPECT_EQ(LocalPrefs::GetFloat("k", 2.0f), 2.0f);
}

struct Version {
  int32_t a = 0, b = 0, c = 0;
  bool operator==(const Version&) const = default;
};
void to_json(nlohmann::json& j, const Version& v) { j = {{"a", v.a}, {"b", v.b}, {"c", v.c}}; }
// at() throws when a field is missing, so incomplete JSON counts as a failed read instead of
// leaving a half-filled object.
void from_json(const nlohmann::json& j, Version& v) {
  j.at("a").get_to(v.a);
  j.at("b").get_to(v.b);
  j.at("c").get_to(v.c);
}

TEST_F(LocalPrefsTest, ObjectsTravelAsMarkedJsonText) {
  LocalPrefs::SetObj("ver", Version{1, 0, 12});
  // nlohmann::json sorts object keys by name, so the stored text does not depend on the order in
  // which to_json lists them.
  EXPECT_EQ(store().GetString("ver"), R"({"a":1,"b":0,"c":12})");
  std::optional<Version> v;
  ASSERT_TRUE(LocalPrefs::GetObj("ver", v));
  EXPECT_EQ(v, (Version{1, 0, 12}));

  std::shared_ptr<Version> p;
  // A shared pointer is stored as the object it points to, and reading back makes a new object for
  // the caller.
  LocalPrefs::SetObj("ptr", std::make_shared<Version>(Version{2, 3, 4}));
  ASSERT_TRUE(LocalPrefs::GetObj("ptr", p));
  ASSERT_TRUE(p);
  EXPECT_EQ(*p, (Version{2, 3, 4}));

  // failed mark: false and null
  store().SetString("ver_encryption_check", "0");
  EXPECT_FALSE(LocalPrefs::GetObj("ver", v));
  // v still held {1, 0, 12} from the read above, so this shows that a failed read clears the
  // target.
  EXPECT_EQ(v, std::nullopt);
  // an intact mark over text that is not the object's JSON: false, null, one log line, no exception
  log.Clear();
  LocalPrefs::SetString("bad", "{\"a\":1");
  EXPECT_FALSE(LocalPrefs::GetObj("bad", v));
  LocalPrefs::SetString("bad", "{\"a\":1}");  // JSON, but "b" and "c" are missing
  EXPECT_FALSE(LocalPrefs::GetObj("bad", p));
  EXPECT_EQ(p, nullptr);
  // One line comes from the cut-off text and one from the missing fields. The failed mark came
  // before the log was cleared and is not counted here.
  EXPECT_EQ(log.lines().size(), 2u);
  // an object without a JSON text stores nothing
  LocalPrefs::SetObj("text", std::string("\xFF"));
  // The byte 0xFF cannot occur in valid UTF-8, so the JSON library refuses to write the string
  // out.
  EXPECT_FALSE(LocalPrefs::HasKey("text"));
}

TEST_F(LocalPrefsTest, SaveToDiskPersistsValuesAndMarks) {
  LocalPrefs::SetInt("lv", 30);
  LocalPrefs::SetString("lang", "zh-hans");
  LocalPrefs::SaveToDisk();
  Reopen();
  EXPECT_EQ(LocalPrefs::GetInt("lv"), 30);
  EXPECT_EQ(LocalPrefs::GetString("lang"), "zh-hans");
  // nothing is flushed without asking
  LocalPrefs::SetInt("unsaved", 1);
  Reopen();
  EXPECT_FALSE(LocalPrefs::HasKey("unsaved"));
}

TEST_F(LocalPrefsTest, PlayerScopedKeysFollowTheUserAndTheZone) {
  // The scoped key is the user, then the zone if there is one, then the key, joined by
  // underscores. An empty zone leaves out its own underscore, but an empty user keeps the leading
  // one.
  struct Case {
    const char *user, *zone, *key, *scoped;
  } cases[] = {
      {"42", "7", "k", "42_7_k"},
      {"42", "", "k", "42_k"},
      {"", "", "k", "_k"},
      {"", "s1", "rule", "_s1_rule"},
  };
  for (const auto& c : cases) {
    // The name is set directly in the state because SetCurrentUser would also write it to the
    // preferences.
    LocalPlayerData::state().currentUserName = c.user;
    LocalPlayerData::SetCurrentZoneName(c.zone);
    EXPECT_EQ(LocalPlayerData::GetKey(c.key), c.scoped);
  }

  // before and after entering a zone: two separate entries
  LocalPlayerData::SetCurrentUser("42");
  LocalPlayerData::SetCurrentZoneName("");
  LocalPlayerData::SetBool("ruleSeen", true);
  LocalPlayerData::SetCurrentZoneName("s1");
  // The flag was saved as "42_ruleSeen", while this read looks for "42_s1_ruleSeen". The integer
  // written next goes to that second key and leaves the flag untouched.
  EXPECT_FALSE(LocalPlayerData::GetBool("ruleSeen"));
  LocalPlayerData::SetInt("ruleSeen", 3);
  EXPECT_EQ(LocalPrefs::GetInt("42_s1_ruleSeen"), 3);
  LocalPlayerData::SetCurrentZoneName("");  // logout
  EXPECT_TRUE(LocalPlayerData::GetBool("ruleSeen"));
  EXPECT_TRUE(LocalPrefs::GetBool("42_ruleSeen"));
}

TEST_F(LocalPrefsTest, PlayerScopedDefaultsApplyOnlyToMissingKeys) {
  LocalPlayerData::SetCurrentUser("42");
  EXPECT_EQ(LocalPlayerData::GetInt("k", 5), 5);
  EXPECT_EQ(LocalPlayerData::GetString("s", "d"), "d");
  // present with a broken mark: the short form's default, not the caller's
  store().SetInt("42_k", 9);
  store().SetString("42_s", "x");
  store().SetFloat("42_f", 1.0f);
  store().SetInt("42_b", 1);
  // The raw values are all non-zero or non-empty, so the zero, empty and false results below
  // cannot be the stored values slipping through.
  EXPECT_EQ(LocalPlayerData::GetInt("k", 5), 0);
  EXPECT_EQ(LocalPlayerData::GetString("s", "d"), "");
  EXPECT_EQ(LocalPlayerData::GetFloat("f", 2.0f), 0.0f);
  EXPECT_FALSE(LocalPlayerData::GetBool("b", true));
  // The same 9 as before, but now written with its mark, so it can be read.
  LocalPlayerData::SetInt("k", 9);
  EXPECT_EQ(LocalPlayerData::GetInt("k", 5), 9);
  LocalPlayerData::DeleteKey("k");
  EXPECT_FALSE(LocalPlayerData::HasKey("k"));
}

TEST_F(LocalPrefsTest, TheCurrentUserIsRememberedBetweenRuns) {
  EXPECT_FALSE(LocalPlayerData::LoadCurrentUser());
  LocalPlayerData::SetCurrentUser("10086");
  // The user's name is kept under an unscoped key, so it can be found before any user is known.
  EXPECT_EQ(LocalPrefs::GetString("currentUser"), "10086");
  LocalPlayerData::SaveToDisk();
  Reopen();
  // Reset clears the name held in memory, so the load below must take it from the reopened store.
  LocalPlayerData::Reset();
  EXPECT_EQ(LocalPlayerData::CurrentUserName(), "");
  EXPECT_TRUE(LocalPlayerData::LoadCurrentUser());
  EXPECT_EQ(LocalPlayerData::CurrentUserName(), "10086");
}

}  // namespace
