/*
 * Checks the preference store: typed entries kept in memory, written as JSON by Save and read back
 * when a store is constructed on the same path. Many tests therefore save with one store and look
 * at the result through a second one. Save writes a temporary file, runs the before-commit hook
 * and then renames, and the hook lets a test kill the process, read the files or start another
 * save at that very point. Opening also deals with what earlier runs left: temporary files of
 * ended writers are dropped and a damaged file is set aside.
 */
#include "platform/io/PrefStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/TempDir.h"

using plat::Files;
using plat::PrefStore;

namespace {

// Floats are compared by their bits because == takes -0.0f and 0.0f as equal and would miss a lost
// sign.
uint32_t Bits(float f) {
  uint32_t u;
  std::memcpy(&u, &f, 4);
  return u;
}

TEST(PrefStoreTest, TypedEntriesReadBackOnlyAsTheirOwnKind) {
  TempDir dir;
  PrefStore store(dir.File("p.json"));
  store.SetInt("i", 7);
  store.SetFloat("f", 0.5f);
  store.SetString("s", "text");
  EXPECT_EQ(store.GetInt("i"), 7);
  EXPECT_EQ(store.GetFloat("f"), 0.5f);
  EXPECT_EQ(store.GetString("s"), "text");
  // another kind, or a missing key: the caller's default
  EXPECT_EQ(store.GetFloat("i", -1.0f), -1.0f);
  EXPECT_EQ(store.GetString("i", "d"), "d");
  EXPECT_EQ(store.GetInt("f", -1), -1);
  EXPECT_EQ(store.GetInt("s", -1), -1);
  EXPECT_EQ(store.GetInt("missing", -1), -1);
  EXPECT_EQ(store.GetInt("missing"), 0);
  EXPECT_EQ(store.KindOf("i"), PrefStore::Kind::Int);
  EXPECT_EQ(store.KindOf("s"), PrefStore::Kind::String);
  // a write of another kind replaces the entry
  store.SetString("i", "now text");
  EXPECT_EQ(store.GetInt("i", -1), -1);
  EXPECT_EQ(store.GetString("i"), "now text");
  store.DeleteKey("i");
  EXPECT_FALSE(store.HasKey("i"));
  // Three keys were set and one deleted; the change of kind of "i" added none.
  EXPECT_EQ(store.size(), 2u);
}

TEST(PrefStoreTest, SavedValuesSurviveReopening) {
  TempDir dir;
  const std::string path = dir.File("sub/folder/p.json");  // folders made on save
  // Values that a text form easily loses: a fraction without an exact binary form, the sign of
  // zero, one near the largest float, the smallest denormal, and the infinities, for which JSON
  // has no number.
  const float floats[] = {0.1f, -0.0f, 3.4e38f, 1e-45f, std::numeric_limits<float>::infinity(),
                          -std::numeric_limits<float>::infinity()};
  {
    PrefStore store(path);
    store.SetInt("min", INT32_MIN);
    store.SetInt("max", INT32_MAX);
    for (size_t i = 0; i < std::size(floats); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
    // Kept out of the array because it need only come back as some NaN, not with the same bits.
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("empty", "");
    store.SetString("名字", "赵云 \"quoted\"\n\ttabbed \\ slash");
    store.SetString("", "empty key");
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.Save());
    EXPECT_FALSE(store.dirty());
  }
  PrefStore again(path);
  EXPECT_FALSE(again.dirty());
  EXPECT_EQ(again.GetInt("min"), INT32_MIN);
  EXPECT_EQ(again.GetInt("max"), INT32_MAX);
  // The default 9.0f is none of the saved values, so a missing entry fails the comparison too.
  for (size_t i = 0; i < std::size(floats); ++i)
    EXPECT_EQ(Bits(again.GetFloat("f" + std::to_string(i), 9.0f)), Bits(floats[i])) << i;
  EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
  EXPECT_EQ(again.KindOf("empty"), PrefStore::Kind::String);
  EXPECT_EQ(again.GetString("名字"), "赵云 \"quoted\"\n\ttabbed \\ slash");
  EXPECT_EQ(again.GetString(""), "empty key");
  // Two ints, six floats from the array, the NaN and three strings, the one with the empty key
  // included.
  EXPECT_EQ(again.size(), 12u);
}

TEST(PrefStoreTest, TextThatIsNotUtf8IsSavedWithReplacementCharacters) {
  TempDir dir;
  PrefStore store(dir.File("p.json"));
  // The literal is split because b is a hex digit and would otherwise be read as part of the
  // escape. The byte FF occurs nowhere in UTF-8.
  store.SetString("bad", std::string("a\xFF" "b"));
  store.SetInt("kept", 1);
  ASSERT_TRUE(store.Save());
  PrefStore again(dir.File("p.json"));
  // EF BF BD is U+FFFD in UTF-8: only the bad byte is replaced, the letters around it stay.
  EXPECT_EQ(again.GetString("bad"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(again.GetInt("kept"), 1);
}

// A crash between writing the temporary file and renaming it leaves the previous file whole.
TEST(PrefStoreDeathTest, KilledDuringSaveKeepsThePreviousFile) {
  // The "threadsafe" style would run the test anew in the child, which would then make a directory
  // of its own.
  GTEST_FLAG_SET(death_test_style, "fast");  // the child must see this test's folder
  TempDir dir;
  const std::string path = dir.File("p.json");
  {
    PrefStore store(path);
    store.SetInt("coins", 100);
    store.SetString("name", "old");
    ASSERT_TRUE(store.Save());
  }
  // The hook kills the child after its temporary file is written and before the rename. SIGKILL
  // cannot be caught, so no destructor or exit handler of the child gets to tidy up.
  EXPECT_EXIT(
      {
        PrefStore store(path);
        store.SetInt("coins", 999);
        store.SetString("name", "new");
        store.SetBeforeCommitHook([] { ::kill(::getpid(), SIGKILL); });
        store.Save();
        std::_Exit(0);  // not reached
      },
      ::testing::KilledBySignal(SIGKILL), "");
  // the child got as far as a complete temporary file
  EXPECT_EQ(Files::TemporariesOf(path).size(), 1u);
  // The child has been waited for by now, so the process id in the temporary file's name belongs
  // to an ended writer and opening the store removes the file.
  PrefStore reopened(path);
  EXPECT_EQ(reopened.GetInt("coins"), 100);
  EXPECT_EQ(reopened.GetString("name"), "old");
  EXPECT_TRUE(Files::TemporariesOf(path).empty()) << "the unfinished save of the ended writer is dropped on open";
}

TEST(PrefStoreTest, AtTheCommitPointTheOldFileIsStillInPlace) {
  TempDir dir;
  const std::string path = dir.File("p.json");
  PrefStore store(path);
  store.SetInt("v", 1);
  ASSERT_TRUE(store.Save());
  // The text of the saved state, to be compared with the file while the second save is under way.
  const std::string before = store.Serialize();
  store.SetInt("v", 2);
  bool ran = false;
  store.SetBeforeCommitHook([&] {
    ran = true;
    EXPECT_EQ(Files::ReadAll(path).value_or(""), before);
    const std::vector<std::string> temps = Files::TemporariesOf(path);
    ASSERT_EQ(temps.size(), 1u);
    // The temporary file is already complete at the hook, so the rename alone switches from the
    // old text to the new.
    EXPECT_EQ(Files::ReadAll(temps[0]).value_or(""), store.Serialize());
  });
  ASSERT_TRUE(store.Save());
  // Without this the test would pass even if the hook, and the checks in it, never ran.
  EXPECT_TRUE(ran);
  EXPECT_TRUE(Files::TemporariesOf(path).empty());
  EXPECT_EQ(PrefStore(path).GetInt("v"), 2);
}

// Two stores of one file (two tools or tests writing one folder): a store opened while the other
// saves leaves the other's temporary file alone, and both saves succeed.
TEST(PrefStoreTest, AStoreOpenedWhileAnotherSavesLeavesItsTemporaryFileAndBothSave) {
  TempDir dir;
  const std::string path = dir.File("p.json");
  PrefStore first(path);
  first.SetInt("v", 1);
  bool secondSaved = false;
  // No p.json exists yet when second opens, so it starts empty and saves only "w". The rename of
  // first then puts its own file in place: the saves are not merged, and "v" is what remains.
  first.SetBeforeCommitHook([&] {
    PrefStore second(path);
    EXPECT_EQ(Files::TemporariesOf(path).size(), 1u) << "the first store's save under way is kept";
    second.SetInt("w", 2);
    secondSaved = second.Save();
  });
  EXPECT_TRUE(first.Save());
  EXPECT_TRUE(secondSaved);
  EXPECT_EQ(PrefStore(path).GetInt("v"), 1) << "the last save renamed";
  EXPECT_TRUE(Files::TemporariesOf(path).empty());
}

TEST(PrefStoreTest, DamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  // Each text fails for one reason of its own. 4294967296 is 2 to the power of 32, beyond even an
  // unsigned 32-bit int.
  const char* damaged[] = {
      "{\"int\":{\"a\":1",                // cut short
      "",                                  // empty
      "[1,2,3]",                           // not an object
      "{\"int\":[1]}",                     // a section that is not an object
      "{\"int\":{\"a\":1.5}}",             // an int that is not whole
      "{\"int\":{\"a\":4294967296}}",      // an int out of range
      "{\"float\":{\"a\":\"soon\"}}",      // a float that is not a number
      "{\"string\":{\"a\":7}}",            // a text that is not a text
  };
  for (const char* text : damaged) {
    SCOPED_TRACE(text);
    TempDir dir;
    const std::string path = dir.File("p.json");
    ASSERT_TRUE(Files::WriteAll(path, text));
    // Set up before the store, since the damage is found and logged while the store is
    // constructed.
    plat::LogCapture log;
    PrefStore store(path);
    EXPECT_EQ(store.size(), 0u);
    EXPECT_EQ(log.Count("damaged"), 1u);
    // The damaged file is moved and not copied, which leaves its name free for the next save.
    EXPECT_FALSE(Files::Exists(path));
    auto aside = Files::ReadAll(path + ".corrupt");
    ASSERT_TRUE(aside);
    EXPECT_EQ(*aside, text);
    // the store goes on working and writes a sound file
    store.SetInt("a", 2);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(PrefStore(path).GetInt("a"), 2);
  }
}

TEST(PrefStoreTest, SecondDamagedFileDoesNotReplaceTheFirstKeptCopy) {
  TempDir dir;
  const std::string path = dir.File("p.json");
  plat::LogCapture log;
  ASSERT_TRUE(Files::WriteAll(path, "first"));
  PrefStore one(path);
  // The first file was moved aside when store one opened it, so this writes a new file under the
  // same name.
  ASSERT_TRUE(Files::WriteAll(path, "second"));
  PrefStore two(path);
  EXPECT_EQ(*Files::ReadAll(path + ".corrupt"), "first");
  // The plain ".corrupt" name is taken, so the second copy gets a number and both texts survive.
  EXPECT_EQ(*Files::ReadAll(path + ".corrupt.1"), "second");
}

TEST(PrefStoreTest, UnknownSectionsAndAByteOrderMarkAreAccepted) {
  TempDir dir;
  const std::string path = dir.File("p.json");
  // The mark stands in an ordinary literal because escapes are not read inside a raw one.
  ASSERT_TRUE(Files::WriteAll(path, "\xEF\xBB\xBF" R"({"int":{"a":1},"later":{"x":[1]}})"));
  PrefStore store(path);
  EXPECT_EQ(store.GetInt("a"), 1);
  // Only "a" counts; the section "later" adds no entry.
  EXPECT_EQ(store.size(), 1u);
}

TEST(PrefStoreTest, FailedSaveIsLoggedAndKeepsTheValues) {
  TempDir dir;
  // A regular file where the path needs a folder makes the save fail without relying on
  // permissions, which would not stop a root user.
  ASSERT_TRUE(Files::WriteAll(dir.File("blocker"), "a file where a folder should be"));
  PrefStore store(dir.File("blocker/p.json"));
  store.SetInt("a", 5);
  plat::LogCapture log;
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(log.Count("Preferences not saved"), 1u);
  // Staying dirty tells the caller that the values have yet to reach the disk.
  EXPECT_TRUE(store.dirty());
  EXPECT_EQ(store.GetInt("a"), 5);
}

TEST(PrefStoreTest, DefaultStoreFollowsThePersistentDataPath) {
  TempDir a, b;
  plat::Paths::SetPersistentDataPath(a.path());
  PrefStore::Default().SetInt("where", 1);
  PrefStore::Default().Save();
  plat::Paths::SetPersistentDataPath(b.path());
  // The default store is looked up again at each call, so a changed data path leads to another
  // file, here one without the key.
  EXPECT_FALSE(PrefStore::Default().HasKey("where"));
  EXPECT_EQ(PrefStore::Default().filePath(), b.path() + "/" + PrefStore::kFileName);
  plat::Paths::SetPersistentDataPath(a.path());
  EXPECT_EQ(PrefStore::Default().GetInt("where"), 1);
  // The default store and the paths are shared by the whole process, so both are put back for the
  // tests that follow. The two directories still exist at this point.
  PrefStore::ResetDefault();
  plat::Paths::Reset();
}

}  // namespace
