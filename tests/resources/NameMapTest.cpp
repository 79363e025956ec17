/*
 * Packs small JSON maps and a word table as test resources and checks the lookups built on them:
 * built names to actual names and back, the review-mode substitutes, and the masking of forbidden
 * words. The map texts go through the whole resource path, from source through bundle and cached
 * group to the helper that parses them. Since a helper reads its map on first use, each map must
 * be cached before the first call of instance().
 */
#include <gtest/gtest.h>

#include "TablesFixture.h"
#include "core/SysDelegate.h"
#include "platform/engine/SceneObject.h"
#include "resources/AuditMapHelper.h"
#include "resources/NameMapHelper.h"
#include "resources/NimblyWordFilter.h"
#include "resources/ResourceManager.h"

namespace {

class NameMapTest : public TablesTest {
 protected:
  // The sources must be written before Pack(), and the managers started after it, because they
  // read the packed files. Caching the local resources under "LocalConf" comes last and makes both
  // maps available to the helpers.
  void StartWithMaps(const std::string& nameMap, const std::string& auditMap) {
    BaseSources();
    // The part before the dot is the asset name, so these two lines ask for "nameMap" and
    // "auditMap".
    Source("Sources/Product/GlobalConfig/localresources.txt", "nameMap.txt\r\nauditMap.txt\r\n");
    Source("Sources/Product/Json/nameMap.txt", nameMap);
    Source("Sources/Product/Json/auditMap.txt", auditMap);
    Pack();
    StartManagers();
    plat::SceneObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    ASSERT_GE(CacheAndWait("LocalConf", res->GetLocalResourcesList()), 0);
  }
};

TEST_F(NameMapTest, BuiltNamesMapToActualNamesAndBackWithoutRegardToCase) {
  StartWithMaps(R"({"ui_win_pveNimblyUIManager": "pveNimblyUIManager", "UI_WIN_PVENIMBLYUIMANAGER": "other", "OnBtnNimblyClick": "OnButtonNimblyClick", "n": 5})",
                "{}");
  log().Clear();
  NameMapHelper* m = NameMapHelper::instance();
  EXPECT_EQ(m->loadValue("UI_win_pvenimblyuimanager"), "pveNimblyUIManager");
  EXPECT_EQ(m->loadValue("onbtnnimblyclick"), "OnButtonNimblyClick");
  EXPECT_EQ(m->loadValue("n"), "5");
  EXPECT_EQ(m->loadValue("ui_win_main"), "ui_win_main");
  // The reverse lookup also ignores case and returns the built name as it is spelled in the map.
  EXPECT_EQ(m->checkOriName("PVENIMBLYUIMANAGER"), "ui_win_pveNimblyUIManager");
  EXPECT_EQ(m->checkOriName("unmapped"), "unmapped");
  // The repeated name was skipped with an information line (the map was read on first use).
  EXPECT_TRUE(log().Contains("Info:UI_WIN_PVENIMBLYUIMANAGER"));
  // Four entries were given and one repeated a name in other letters, so three remain.
  EXPECT_EQ(m->config.size(), 3u);
}

TEST_F(NameMapTest, ReviewSubstitutesApplyOnlyInReviewModeAndTheFirstOfARepeatedNameWins) {
  StartWithMaps("{}", R"({"ui_win_start": "ui_win_strategy", "UI_WIN_START": "ui_win_other", "ui_win_start": "ui_win_third"})");
  log().Clear();
  AuditMapHelper* a = AuditMapHelper::instance();
  // Both later spellings count as repeats of the first key, and each is logged under its own
  // spelling.
  EXPECT_EQ(log().Count("Error:UI_WIN_START"), 1u);
  EXPECT_EQ(log().Count("Error:ui_win_start"), 1u);
  // Outside review mode (the hook empty or answering false) every name is itself.
  EXPECT_EQ(a->LoadValue("ui_win_start"), "ui_win_start");
  // The hook is asked on each lookup, so the same helper changes its answers without being read
  // again.
  SysDelegate::showAuditWindow = [] { return false; };
  EXPECT_EQ(a->LoadValue("ui_win_start"), "ui_win_start");
  SysDelegate::showAuditWindow = [] { return true; };
  EXPECT_EQ(a->LoadValue("Ui_Win_Start"), "ui_win_strategy");
  EXPECT_EQ(a->LoadValue("ui_win_main"), "ui_win_main");
}

TEST_F(NameMapTest, MissingMapsChangeNoName) {
  StartWithMaps("not json", "{}");
  EXPECT_EQ(NameMapHelper::instance()->loadValue("x"), "x");
  EXPECT_TRUE(log().Contains("nameMap cannot be read"));
}

TEST_F(NameMapTest, TheWordFilterMasksAndRejectsForbiddenWords) {
  UseTables({Table("dirtyWords", {"index"}, {{"bad"}, {"笨蛋"}, {"ab"}, {""}})});
  struct Case {
    std::string text, filtered;
    bool valid;
  };
  // The mask has one star per character, not per byte: the two Chinese characters give "**".
  // IsValid can refuse a text that FilterInvalid returns unchanged, as "a,b" shows, so both
  // answers are listed.
  const std::vector<Case> cases = {
      {"a bad, bad day", "a ***, *** day", false},
      {"you 笨蛋", "you **", false},
      {"BAD is fine", "BAD is fine", true},
      {"a,b", "a,b", false},
      {"abad", "**ad", false},  // "ab" goes first (the list is walked from its end), so "bad" no longer occurs
      {"fine", "fine", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NimblyWordFilter::FilterInvalid(c.text), c.filtered) << c.text;
    EXPECT_EQ(NimblyWordFilter::IsValid(c.text), c.valid) << c.text;
  }
  // The list keeps the table's order and leaves out the empty row.
  EXPECT_EQ(NimblyWordFilter::dirtyWords(), (std::vector<std::string>{"bad", "笨蛋", "ab"}));
}

}  // namespace
