/*
 * Tests how display texts are found: language files are parsed into a dictionary, one Localization
 * object holds it, and a lookup goes from the dictionary to a table and at last to the key itself.
 * The tests that load languages first pack the files and put them into the asset cache, because
 * changing the language fills the dictionary at once from there. The stored language and the hooks
 * are shared by the whole process, so the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include "TablesFixture.h"
#include "core/LocalPrefs.h"
#include "pack/PackBundles.h"
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/PrefStore.h"
#include "platform/widgets/UiRoot.h"
#include "resources/Localization.h"
#include "resources/LocalizationHelper.h"
#include "resources/NimblyLocalizationWrapper.h"
#include "resources/ResourceManager.h"

namespace {

using Dict = std::unordered_map<std::string, std::string>;

class LocalizationTest : public TablesTest {
 protected:
  void SetUp() override {
    TablesTest::SetUp();
    // Stored preferences and replaced hooks, such as isTest, outlive a single test, so they are
    // reset both before and after it.
    plat::PrefStore::ResetDefault();
    Localization::HookRegistry().ResetAll();
  }
  void TearDown() override {
    Localization::HookRegistry().ResetAll();
    TablesTest::TearDown();
    plat::PrefStore::ResetDefault();
  }
  // Language files in the asset cache, and a resource manager to read them.
  void StartWithLanguages() {
    BaseSources();
    // The order matters: the sources must exist before Pack, the managers start on the packed
    // result, and the cache is filled last, through the resource manager.
    Source("Sources/Product/GlobalConfig/localresources.txt", "zh-hans.txt\r\nen.txt\r\nzh-hans-audit.txt\r\n");
    // Only this language has a Mobile variant of welcome, with blanks around it, so a lookup shows
    // both the preference and the trimming.
    Source("Sources/Product/Language/zh-hans.txt", "tip = 提示\nwelcome = 欢迎，{0}！\nwelcome Mobile =   欢迎回来，{0}！  \n");
    Source("Sources/Product/Language/en.txt", "tip = Tip\nwelcome = Welcome, {0}!\n");
    Source("Sources/Product/Language/zh-hans-audit.txt", "tip = 审核\n");
    Pack();
    StartManagers();
    plat::SceneObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    ASSERT_GE(CacheAndWait("LocalConf", res->GetLocalResourcesList()), 0);
  }
};

TEST_F(LocalizationTest, LanguageFilesAreLinesOfKeyAndText) {
  // Lines may end with or without a carriage return, and the last one may have no end at all.
  // Comment lines are skipped even when they hold an equals sign.
  const std::string text =
      "// a comment = not an entry\r\n"
      "\r\n"
      "  plain =  text with blanks  \r\n"
      "two = first\\nsecond\n"
      "=no key\n"
      "no text=\n"
      "no equals sign\n"
      "eq = a = b\n"
      "plain = replaced\n"
      "last=without line end";
  // A line is split at its first equals sign, so eq keeps "a = b". Blanks around key and text go,
  // a written \n becomes a line break, a later line replaces an earlier one with the same key, and
  // a line without key or text is dropped.
  EXPECT_EQ(Localization::ParseLanguage(text),
            (Dict{{"plain", "replaced"}, {"two", "first\nsecond"}, {"eq", "a = b"}, {"last", "without line end"}}));
}

TEST_F(LocalizationTest, GetPrefersTheMobileEntryAndShowsMissingKeysAsThemselves) {
  Localization* l = Localization::instance();
  ASSERT_TRUE(l);
  l->mDictionary = {{"k", " text "}, {"k Mobile", "  mobile  "}, {"f", "{0} and {1}"}, {"empty", ""}, {"only", "only"}};
  // The entry "k Mobile" wins over "k", and the blanks around its text are removed.
  EXPECT_EQ(l->Get("k"), "mobile");
  EXPECT_EQ(l->Get("only"), "only");
  EXPECT_EQ(l->Get("missing"), "missing");
  EXPECT_EQ(l->GetStringArgs("f", 1, "two"), "1 and two");
  EXPECT_EQ(l->GetStringArgs("missing", 1), "missing");
  // An entry that exists but is empty stays empty; only a missing key is shown as itself.
  EXPECT_EQ(l->GetStringArgs("empty", 1), "");
  EXPECT_EQ(Localization::Localize("f"), "{0} and {1}");
}

TEST_F(LocalizationTest, OneInstanceLivesAcrossScenesAndASecondDestroysItself) {
  // This has to be asked first, because instance() creates the object when there is none, while
  // isActive() only looks.
  EXPECT_FALSE(Localization::isActive());
  Localization* first = Localization::instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->sceneObject()->name(), "_Localization");
  EXPECT_TRUE(Localization::isActive());
  EXPECT_EQ(Localization::instance(), first);
  plat::SceneObject* other = plat::SceneObject::Create("other");
  // The second component removes its whole scene object, not just itself. That has happened after
  // one frame, and the first instance stays in place.
  other->AddComponent<Localization>();
  plat::LiveRef<plat::SceneObject> otherRef(other);
  Step();
  EXPECT_FALSE(otherRef);
  EXPECT_EQ(Localization::instance(), first);
  plat::Destroy(first->sceneObject());
  Step();
  EXPECT_FALSE(Localization::isActive());
}

TEST_F(LocalizationTest, LoadingALanguageFillsTheDictionaryAndTellsTheWidgetRoots) {
  StartWithLanguages();
  plat::SceneObject* root = plat::SceneObject::Create("uiroot");
  root->AddComponent<plat::ui::UiRoot>();
  // The receiver sits on a child of the root, so the message has to travel down the tree to reach
  // it.
  plat::SceneObject* label = plat::SceneObject::Create("label", root);
  struct Receiver : plat::Component {};
  auto* receiver = label->AddComponent<Receiver>();
  int told = 0;
  Localization* l = Localization::instance();
  receiver->RegisterMessage("OnLocalize", [&](const plat::Value& v) {
    ++told;
    EXPECT_EQ(v.AsEngine<Localization>(), l);
  });

  l->currentLanguage("en");
  EXPECT_EQ(l->currentLanguage(), "en");
  EXPECT_EQ(l->Get("tip"), "Tip");
  // The count grows with each real change: en, zh-hans and fr make three. The language without a
  // file is announced too, so that labels do not keep their old texts.
  EXPECT_EQ(told, 1);
  l->currentLanguage("en");  // the same value does nothing
  EXPECT_EQ(told, 1);
  l->currentLanguage("zh-hans");
  EXPECT_EQ(l->GetStringArgs("welcome", "玩家"), "欢迎回来，玩家！");
  EXPECT_EQ(told, 2);
  // A language without a file leaves an empty dictionary: keys show as themselves.
  l->currentLanguage("fr");
  EXPECT_TRUE(l->mDictionary.empty());
  EXPECT_EQ(l->Get("tip"), "tip");
  // An empty name changes nothing.
  l->LoadLanguage("");
  EXPECT_EQ(told, 3);
}

TEST_F(LocalizationTest, ReviewModeLoadsTheAuditLanguageWhateverIsAsked) {
  StartWithLanguages();
  // The hook switches review mode on for the whole process; the fixture's reset takes it back.
  Localization::isTest = [] { return true; };
  Localization* l = Localization::instance();
  l->currentLanguage("en");
  // The language asked for is kept as the current one, while the texts come from the audit file.
  EXPECT_EQ(l->currentLanguage(), "en");
  EXPECT_EQ(l->Get("tip"), "审核");
  LocalPrefs::SetString("LocalLanguage", "en");
  // Clearing the name lets InitLanguage choose again, as on a fresh start.
  l->mLanguage.clear();
  l->InitLanguage();
  EXPECT_EQ(l->currentLanguage(), "zh-hans-audit");
  // The stored choice is left alone, so a later start outside review mode still finds en.
  EXPECT_EQ(LocalPrefs::GetString("LocalLanguage"), "en");
}

TEST_F(LocalizationTest, StartUpChoosesTheStoredLanguageOrTheDefault) {
  StartWithLanguages();
  struct Case {
    std::string stored, current, storedAfter, tip;
  };
  const std::vector<Case> cases = {
      {"", "en", "en", "Tip"},                    // nothing stored: the component's default, stored
      {"zh-hans", "zh-hans", "zh-hans", "提示"},  // a stored language
      {"zhhans", "zh-hans", "zhhans", "提示"},    // what start-up stores without a server default
  };
  // Localization::instance() may be the same object in each round, so its language is cleared by
  // hand. Of the three cases only the first writes a preference: zhhans loads zh-hans but stays
  // stored as it was.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    plat::PrefStore::ResetDefault();
    if (!c.stored.empty()) LocalPrefs::SetString("LocalLanguage", c.stored);
    Localization* l = Localization::instance();
    l->mLanguage.clear();
    l->InitLanguage();
    EXPECT_EQ(l->currentLanguage(), c.current);
    EXPECT_EQ(LocalPrefs::GetString("LocalLanguage"), c.storedAfter);
    EXPECT_EQ(l->Get("tip"), c.tip);
  }
}

TEST_F(LocalizationTest, ErrorTextsFallBackToTheBase64Table) {
  // The third column tells whether the value is Base64 (1) or plain text (0).
  UseTables({Table("localization", {"key", "value", "base64"},
                   {{"901", "5Lya6K+d5bey6L+H5pyf", "1"}, {"902", "plain text", "0"}, {"903", "not*base64", "1"}, {"tip", "from table", "0"}})});
  Localization* l = Localization::instance();
  // The key tip is in both the dictionary and the table, to show that the dictionary is asked
  // first.
  l->mDictionary = {{"tip", "dictionary"}, {"same", "same"}};
  EXPECT_EQ(NimblyLocalizationWrapper::getLocalStr("tip"), "dictionary");
  EXPECT_EQ(NimblyLocalizationWrapper::getLocalStr("901"), "会话已过期");
  EXPECT_EQ(NimblyLocalizationWrapper::getLocalStr("902"), "plain text");
  // A value marked as Base64 that cannot be decoded is returned as it stands, and the log says so.
  EXPECT_EQ(NimblyLocalizationWrapper::getLocalStr("903"), "not*base64");
  EXPECT_TRUE(log().Contains("FromBase64Str: the text is no Base64"));
  // The dictionary's text for this key equals the key, and the table has no row for it, so the key
  // comes back just as it does for 800.
  EXPECT_EQ(NimblyLocalizationWrapper::getLocalStr("same"), "same");
  EXPECT_EQ(NimblyLocalizationWrapper::getLocalStr("800"), "800");
}

}  // namespace
