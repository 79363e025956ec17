// Class lookup by name, packaged-file reading and the device language through the host bridge,
// and the list mapping helpers.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "core/AndroidFileReader.h"
#include "core/CodeHelper.h"
#include "core/LocalLanguageWrapper.h"
#include "core/WPUtils.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/host/FakeHost.h"
#include "platform/io/Paths.h"
#include "support/EngineFixture.h"

namespace {

// An empty component that gives the registry a class to find; its mixed-case name is what the
// lookups vary.
struct pveNimblyUIManager : plat::Component {};

// Each test gets its own fake host, but it stays uninstalled until InstallHost is called, so a
// test can first check the answers given with no host.
class NameLookupTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    plat::TypeRegistry::Instance().Register<pveNimblyUIManager>("pveNimblyUIManager");
    host = std::make_shared<plat::FakeHost>();
    // The language is kept class-wide once asked for, so a value left by an earlier test would
    // hide the host call counted below.
    LocalLanguageWrapper::Reset();
  }
  void TearDown() override {
    // The class lookup test has already removed this name itself, so here the call also has to
    // accept a name that is no longer registered.
    plat::TypeRegistry::Instance().Unregister("pveNimblyUIManager");
    LocalLanguageWrapper::Reset();
    // The language test changes the platform, which must not carry over into the next test.
    plat::Paths::Reset();
    EngineTest::TearDown();
  }
  void InstallHost() { plat::Host::Of(engine()).Install(host); }
  std::shared_ptr<plat::FakeHost> host;
};

TEST_F(NameLookupTest, ClassesAreFoundByNameIgnoringCaseAndFoundOnesAreCached) {
  auto* helper = plat::SceneObject::Create("codeHelper")->AddComponent<CodeHelper>();
  auto exact = helper->GetType("pveNimblyUIManager");
  ASSERT_TRUE(exact);
  EXPECT_EQ(exact->name, "pveNimblyUIManager");
  auto other = helper->GetType("PVENIMBLYUIMANAGER");
  ASSERT_TRUE(other);
  EXPECT_EQ(other->name, "pveNimblyUIManager");
  EXPECT_FALSE(helper->GetType("noSuchNimblyUIManager"));
  // The cache is keyed by the spelling asked for, so one class found under two spellings takes two
  // entries.
  EXPECT_EQ(helper->types().size(), 2u);  // the miss is not cached
  plat::SceneObject* obj = plat::SceneObject::Create("ui_win_pve");
  // Attaching through the entry found in upper case must still create the real component class.
  EXPECT_TRUE(dynamic_cast<pveNimblyUIManager*>(other->AddTo(obj)));
  // A cached class answers from the cache.
  plat::TypeRegistry::Instance().Unregister("pveNimblyUIManager");
  EXPECT_TRUE(helper->GetType("PVENIMBLYUIMANAGER"));
  // This third spelling was never looked up, so it has no entry of its own and the registry no
  // longer knows the class.
  EXPECT_FALSE(helper->GetType("PveNimblyUIManager"));
}

TEST_F(NameLookupTest, PackagedFilesAreReadThroughTheHostsAssetHelper) {
  EXPECT_FALSE(AndroidFileReader::FileExist("a.txt"));  // no host at all
  EXPECT_TRUE(AndroidFileReader::ReadFile("a.txt").empty());
  InstallHost();
  EXPECT_FALSE(AndroidFileReader::FileExist("a.txt"));  // a host without the class
  // The fake answers with the number 1 or 0, which FileExist has to turn into a bool.
  host->Define(AndroidFileReader::assetHelper, "FileExist",
               [](const plat::ValueArray& a) { return plat::Value(a.at(0).AsText() == "a.txt" ? 1 : 0); });
  host->Define(AndroidFileReader::assetHelper, "ReadFile", [](const plat::ValueArray&) { return plat::Value(plat::Bytes{'h', 'i'}); });
  EXPECT_TRUE(AndroidFileReader::FileExist("a.txt"));
  EXPECT_FALSE(AndroidFileReader::FileExist("b.txt"));
  EXPECT_EQ(AndroidFileReader::ReadFile("a.txt"), (plat::Bytes{'h', 'i'}));
}

TEST_F(NameLookupTest, TheDeviceLanguageComesFromTheHostOnAndroidOnly) {
  InstallHost();
  int asked = 0;
  host->Define(LocalLanguageWrapper::kHelperClass, "CurrentDeviceLanguageCode", [&](const plat::ValueArray&) {
    ++asked;
    return plat::Value("zh-Hant-TW");
  });
  EXPECT_EQ(LocalLanguageWrapper::CurrentLanguageCode(), LanguageCode::hant);
  // The string keeps the host's full code, region included, while the enum above reduces it to
  // hant.
  EXPECT_EQ(LocalLanguageWrapper::CurrentLanguageCodeStr(), "zh-Hant-TW");
  EXPECT_EQ(asked, 1);  // asked once, then kept
  EXPECT_TRUE(log().Contains("Get LanguageKey zh-Hant-TW"));
  EXPECT_TRUE(log().Contains("currentlanguage:zh-Hant-TW"));

  // The host is still installed and the Android answer was kept, yet neither is used on this
  // platform. The string falls back to a fixed code, and the enum is unknown.
  plat::Paths::SetPlatform(plat::RuntimePlatform::LinuxPlayer);
  EXPECT_EQ(LocalLanguageWrapper::CurrentLanguageCodeStr(), "zhhans");
  EXPECT_EQ(LocalLanguageWrapper::CurrentLanguageCode(), LanguageCode::unknown);
}

TEST(WPUtilsTest, ListsAndArraysAreMappedInOrder) {
  EXPECT_EQ(WPUtils::ConvertAll1(std::vector<int>{1, 2, 3}, [](int i) { return std::to_string(i * 2); }),
            (std::vector<std::string>{"2", "4", "6"}));
  // An array maps to an array of the same length whose element type follows the function, here int
  // to double.
  EXPECT_EQ(WPUtils::ConvertAll(std::array<int, 2>{3, 4}, [](int i) { return i + 0.5; }), (std::array<double, 2>{3.5, 4.5}));
  EXPECT_TRUE(WPUtils::ConvertAll(std::vector<int>{}, [](int i) { return i; }).empty());
}

}  // namespace
