/*
 * Exercises the table store mostly over root records built in memory: lookups, misses and their
 * log lines, translation through "location", malformed roots, unloading and rebuilding. The store
 * reads its root on the first GetTable, so a test installs the root first and rootLoads then shows
 * how often it was read. The closing tests cover ResTableFullNameWrapper, which derives resource
 * names from plain text and from table cells. Tests that count log lines clear the log first.
 */
#include <gtest/gtest.h>

#include "TablesFixture.h"
#include "core/SysDelegate.h"
#include "resources/LocalizationHelper.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

using Texts = std::vector<std::string>;

TEST_F(TablesTest, CellsRowsAndColumnsAreReadByKeyAndName) {
  UseTables(SampleTables());
  auto actor = ResTableContainer::GetTable("actor");
  ASSERT_TRUE(actor);
  EXPECT_EQ(rootLoads, 1);
  EXPECT_EQ(actor->Get("guanyu", "job"), "daobing");
  // An empty cell that exists answers the empty text; only an absent row or column answers
  // nullopt.
  EXPECT_EQ(actor->Get("guanyu", "freePower"), "");
  EXPECT_TRUE(actor->HasKey("plain"));
  EXPECT_FALSE(actor->HasKey("zhangfei"));
  // The answer follows the order of the names asked for, not of the table, where "job" stands
  // before "modName".
  EXPECT_EQ(actor->GetRow("liubei", {"modName", "job"}), (Texts{"liubei", "jianshi"}));
  // A whole row leaves out the key column: five columns give four cells.
  EXPECT_EQ(actor->GetRowAll("plain"), (Texts{"Plain title", "", "", "-7"}));
  // The old entries show that a hit replaces the contents of both lists instead of appending to
  // them.
  Texts row{"stale"}, names{"stale"};
  ASSERT_TRUE(actor->GetRowAll("plain", row, names));
  EXPECT_EQ(row, (Texts{"Plain title", "", "", "-7"}));
  EXPECT_EQ(names, (Texts{"title", "job", "modName", "freePower"}));
  // Empty cells are left out of a column; the key column can be asked for too.
  EXPECT_EQ(actor->GetCol("job"), (Texts{"jianshi", "daobing", "jianshi"}));
  EXPECT_EQ(actor->GetCol("actorName"), (Texts{"liubei", "guanyu", "caocao", "plain"}));
  EXPECT_TRUE(actor->isLocalStr("local_x"));
  // The underscore belongs to the prefix, so "locale_x" does not count as a local text.
  EXPECT_FALSE(actor->isLocalStr("locale_x"));
  // The same table object until the store is unloaded; the file is read once.
  EXPECT_EQ(ResTableContainer::GetTable("actor"), actor);
  EXPECT_EQ(rootLoads, 1);
}

TEST_F(TablesTest, MissesAnswerAndLogExactlyAsDocumented) {
  UseTables(SampleTables());
  auto actor = ResTableContainer::GetTable("actor");
  ASSERT_TRUE(actor);
  // Drops whatever the build logged, so the counts below belong to the lookups alone.
  log().Clear();

  // An unknown table logs every time.
  EXPECT_FALSE(ResTableContainer::GetTable("nothing"));
  EXPECT_FALSE(ResTableContainer::GetTable("nothing"));
  EXPECT_EQ(log().Count("no table named by nothing"), 2u);
  log().Clear();

  // Get of an absent row or column, or with a null key, is silent.
  EXPECT_EQ(actor->Get("zhangfei", "job"), std::nullopt);
  EXPECT_EQ(actor->Get("liubei", "weapon"), std::nullopt);
  EXPECT_EQ(actor->Get(std::nullopt, "job"), std::nullopt);
  EXPECT_EQ(actor->Get("liubei", "actorName"), std::nullopt);  // the key column is no cell column
  EXPECT_EQ(actor->GetRowAll("zhangfei"), std::nullopt);
  EXPECT_EQ(actor->GetCol("weapon"), std::nullopt);
  // The absent row is decided first: "weapon" is missing too, yet nothing is logged for it.
  EXPECT_EQ(actor->GetRow("zhangfei", {"job", "weapon"}), std::nullopt);
  // On a miss the caller's lists keep their contents, unlike on a hit.
  Texts row{"kept"}, names{"kept"};
  EXPECT_FALSE(actor->GetRowAll("zhangfei", row, names));
  EXPECT_EQ(row, Texts{"kept"});
  // The message is evaluated only when the expectation fails, and then there is a first text to
  // show.
  EXPECT_TRUE(log().lines().empty()) << log().texts().front();

  // GetRow logs each absent column and keeps its place with the empty text.
  EXPECT_EQ(actor->GetRow("liubei", {"weapon", "job", "horse"}), (Texts{"", "jianshi", ""}));
  EXPECT_EQ(log().texts(), (Texts{"columnName weapon is not existed.", "columnName horse is not existed."}));
  ASSERT_EQ(log().lines().size(), 2u);
  EXPECT_EQ(log().lines()[0].severity, plat::LogSeverity::Error);
  log().Clear();

  // HasKey of a null key logs and answers false.
  EXPECT_FALSE(actor->HasKey(std::nullopt));
  EXPECT_EQ(log().texts(), Texts{"key is null."});
}

TEST_F(TablesTest, LocalCellsAreTranslatedInTheCurrentLanguageButNeverInsideLocation) {
  UseTables(SampleTables());
  auto actor = ResTableContainer::GetTable("actor");
  auto location = ResTableContainer::GetTable("location");
  ASSERT_TRUE(actor && location);

  EXPECT_EQ(actor->Get("liubei", "title"), "刘备");
  EXPECT_EQ(actor->Get("caocao", "title"), "local_unknown");  // no row of "location": as stored
  EXPECT_EQ(actor->Get("plain", "title"), "Plain title");
  EXPECT_EQ(actor->GetCol("title"), (Texts{"刘备", "关羽", "local_unknown", "Plain title"}));
  EXPECT_EQ(actor->GetRow("guanyu", {"title"}), Texts{"关羽"});
  // Index 0 is "title", as the key column is not part of the row.
  EXPECT_EQ((*actor->GetRowAll("guanyu"))[0], "关羽");
  // "location" answers its own cells as stored, "local_" or not.
  EXPECT_EQ(location->Get("local_self", "zh-hans"), "local_liubei");
  EXPECT_EQ(location->GetCol("en"), (Texts{"Liu Bei", "Guan Yu", "local_liubei"}));

  // The table fetched before the switch answers in the new language, so translation happens on
  // each read and not when the store is built.
  LocalizationHelper::resetLanguage("en");
  EXPECT_EQ(actor->Get("liubei", "title"), "Liu Bei");
  EXPECT_EQ(actor->GetCol("title"), (Texts{"Liu Bei", "Guan Yu", "local_unknown", "Plain title"}));
  // A language without a column shows the keys.
  LocalizationHelper::resetLanguage("fr");
  EXPECT_EQ(actor->Get("liubei", "title"), "local_liubei");
  // The name start-up stores when the server gives none reads as the Chinese column.
  LocalizationHelper::resetLanguage("zhhans");
  EXPECT_EQ(LocalizationHelper::getLanguage(), "zh-hans");
  EXPECT_EQ(actor->Get("liubei", "title"), "刘备");

  auto* helper = LocalizationHelper::instance();
  EXPECT_EQ(helper->getTblStr("local_guanyu"), "关羽");
  // Text without the "local_" prefix comes back unchanged.
  EXPECT_EQ(helper->getTblStr("guanyu"), "guanyu");
  EXPECT_EQ(helper->getStr("local_guanyu"), "关羽");
}

TEST_F(TablesTest, TranslationBeforeTheTablesAreBuiltGivesTheKey) {
  // No root was installed in this test, so there is no "location" to look in and the key itself is
  // the answer.
  auto* helper = LocalizationHelper::instance();
  EXPECT_EQ(helper->getTblStr("local_liubei"), "local_liubei");
  EXPECT_EQ(helper->getStr("local_liubei"), "local_liubei");
}

TEST_F(TablesTest, ARepeatedKeyLeavesEveryRowUnreachableButTheColumns) {
  // The repeated "a" costs the unique "b" its row as well, since no key of the table can be looked
  // up any more. GetCol needs no key and still gives all three cells.
  UseTables({Table("dup", {"id", "v"}, {{"a", "1"}, {"b", "2"}, {"a", "3"}})});
  auto t = ResTableContainer::GetTable("dup");
  ASSERT_TRUE(t);
  log().Clear();
  EXPECT_FALSE(t->HasKey("a"));
  EXPECT_FALSE(t->HasKey("b"));
  EXPECT_EQ(t->Get("b", "v"), std::nullopt);
  EXPECT_EQ(t->GetCol("v"), (Texts{"1", "2", "3"}));
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(TablesTest, TablesWithoutColumnsOrRowsWork) {
  auto root = pack::BuildRoot({Table("norows", {"id", "v"}, {}), Table("nocols", {}, {})});
  // A name and a null table are added together, so both lists stay equally long and the null entry
  // itself is what gets tested.
  root->fileNames.push_back("nullfile");
  root->files.push_back(nullptr);
  UseRoot(root);
  for (const char* name : {"norows", "nocols", "nullfile"}) {
    auto t = ResTableContainer::GetTable(name);
    ASSERT_TRUE(t) << name;
    EXPECT_FALSE(t->HasKey("id")) << name;
    EXPECT_EQ(t->Get("x", "v"), std::nullopt) << name;
    EXPECT_EQ(t->GetRowAll("x"), std::nullopt) << name;
  }
  // A column without cells answers an empty list, while a column that does not exist answers
  // nullopt.
  EXPECT_EQ(ResTableContainer::GetTable("norows")->GetCol("v"), Texts{});
  EXPECT_EQ(ResTableContainer::GetTable("nocols")->GetCol("v"), std::nullopt);
}

TEST_F(TablesTest, ATableWhoseColumnsDifferInLengthIsRefusedAndTheOthersStay) {
  auto root = pack::BuildRoot({Table("good", {"id", "v"}, {{"a", "1"}}), Table("bad", {"id", "v", "w"}, {{"a", "1", "x"}, {"b", "2", "y"}})});
  root->files[1]->items[2]->value.pop_back();  // "w" one cell short
  UseRoot(root);
  // Asking for "good" builds the whole root, so the refusal of "bad" is logged before anyone asks
  // for that table.
  EXPECT_EQ(ResTableContainer::GetTable("good")->Get("a", "v"), "1");
  EXPECT_TRUE(log().Contains("table bad is refused: column \"w\" has 1 cells where the key column \"id\" has 2"));
  EXPECT_FALSE(ResTableContainer::GetTable("bad"));
  EXPECT_TRUE(log().Contains("no table named by bad"));
}

TEST_F(TablesTest, AColumnNamedTwiceTakesTheLaterCellsInItsPlaceAndATableNamedTwiceKeepsTheFirst) {
  auto root = pack::BuildRoot({Table("t", {"id", "v", "w"}, {{"a", "1", "x"}}), Table("t", {"id"}, {{"z"}})});
  // The first "w" holds "1" and the second "x". The row then has a single "w" holding "x".
  root->files[0]->items[1]->key = "w";  // columns id, w, w
  root->fileNames.push_back("extra");   // a name without a table
  UseRoot(root);
  // The second "t" has only the row "z", so finding the row "a" below proves that the first table
  // was kept.
  auto t = ResTableContainer::GetTable("t");
  ASSERT_TRUE(t);
  Texts row, names;
  ASSERT_TRUE(t->GetRowAll("a", row, names));
  EXPECT_EQ(names, Texts{"w"});
  EXPECT_EQ(row, Texts{"x"});
  EXPECT_TRUE(log().Contains("resRoot holds the table t twice; the first one is kept"));
  EXPECT_TRUE(log().Contains("resRoot names 3 tables but holds 2"));
  EXPECT_FALSE(ResTableContainer::GetTable("extra"));
}

TEST_F(TablesTest, UnloadingDropsTablesAndTheNextUseRebuildsFromTheFile) {
  UseTables(SampleTables());
  auto before = ResTableContainer::GetTable("actor");
  ResTableContainer::Unload("actor");
  // Unloading one table leaves the store built, so this lookup misses instead of reading the root
  // again.
  EXPECT_FALSE(ResTableContainer::GetTable("actor"));
  EXPECT_TRUE(ResTableContainer::GetTable("location"));
  EXPECT_EQ(rootLoads, 1);
  // A table held by a caller stays readable after it left the store.
  EXPECT_EQ(before->Get("liubei", "job"), "jianshi");

  ResTableContainer::UnloadAll();
  // The state has to be looked at before the next GetTable, which builds the store again.
  EXPECT_FALSE(ResTableContainer::storeState().loaded);
  EXPECT_FALSE(ResTableContainer::storeState().resRoot);
  auto after = ResTableContainer::GetTable("actor");
  ASSERT_TRUE(after);
  // As "before" still holds the old table, the new one cannot share its address, and the
  // comparison really shows a new object.
  EXPECT_NE(after, before);
  EXPECT_EQ(rootLoads, 2);
  // LoadTables does nothing while the map is built.
  ResTableContainer::LoadTables();
  EXPECT_EQ(rootLoads, 2);
}

// After a rebuild the cells are translated through the rebuilt "location", also when the first
// build had no table file at all.
TEST_F(TablesTest, ARebuildTranslatesThroughTheNewLocationTable) {
  // A loader that returns null leaves the store empty. UnloadAll must follow before another root
  // is read, because a built store does not call the loader again.
  SysDelegate::loadResRoot = [](const std::string&, bool) { return std::shared_ptr<ResRoot>(); };
  EXPECT_FALSE(ResTableContainer::GetTable("actor"));
  ResTableContainer::UnloadAll();
  UseTables(SampleTables());
  EXPECT_EQ(ResTableContainer::GetTable("actor")->Get("liubei", "title"), "刘备");

  auto updated = SampleTables();
  // Table 1 is "location", and cell 1 of its row 0 is the "zh-hans" text of "local_liubei".
  // SampleTables makes new tables on each call, so the root used above is not touched.
  updated[1].rows[0][1] = "刘玄德";
  ResTableContainer::UnloadAll();
  UseTables(updated);
  EXPECT_EQ(ResTableContainer::GetTable("actor")->Get("liubei", "title"), "刘玄德");
  // The helper must follow the rebuild too and not answer from the "location" of the earlier
  // store.
  EXPECT_EQ(LocalizationHelper::instance()->getTblStr("local_liubei"), "刘玄德");
}

TEST_F(TablesTest, WithoutARootLoaderEveryLookupIsEmpty) {
  EXPECT_FALSE(ResTableContainer::GetTable("actor"));
  EXPECT_TRUE(log().Contains("SysDelegate.loadResRoot called before it was set"));
  // The test asked only for "actor"; building the store looks up "location" as well, which
  // explains this line.
  EXPECT_TRUE(log().Contains("no table named by location"));
  EXPECT_TRUE(log().Contains("no table named by actor"));
  EXPECT_EQ(LocalizationHelper::instance()->getTblStr("local_x"), "local_x");
}

// ---- name derivations ----

TEST_F(TablesTest, NameDerivationsFollowTheirPatterns) {
  using W = ResTableFullNameWrapper;
  struct Case {
    std::string got, want;
  };
  // A lightmap name gets a number only when the last argument is true, and then it is the index
  // plus one: index 1 gives "_2", index 0 gives "_1". The skill name "a_skill_def_slash" is
  // returned as it stands, while "rende" gets the prefix and the job.
  const std::vector<Case> cases = {
      {W::GetModFullName("jianshi", "liubei"), "mod_jianshi_liubei"},
      {W::GetTransformFullName_head("m"), "m_head"},
      {W::GetTransformFullName_body("m"), "m_body"},
      {W::GetTransformFullName_all("m"), "m_all"},
      {W::GetSkillFullName("jianshi", "rende"), "skill_jianshi_rende"},
      {W::GetSkillFullName("jianshi", "a_skill_def_slash"), "a_skill_def_slash"},
      {W::GetMatFullName("x"), "mat_x"},
      {W::GetTexFullName("x"), "tex_x"},
      {W::GetSceneFullName("x"), "scene_x"},
      {W::GetJobStateTblName("jianshi"), "jianshi_state"},
      {W::GetFXFullName("e"), "fx_scene_e"},
      {W::GetFxFullName("j", "e"), "fx_person_j_e"},
      {W::GetSoundFullName("s"), "sound_s"},
      {*W::GetLightmapFullName("scene_dl", LightmapTime::Day, 0, false), "lm_day_scene_dl"},
      {*W::GetLightmapFullName("scene_dl", LightmapTime::Night, 0, false), "lm_night_scene_dl"},
      {*W::GetLightmapFullName("scene_dl", LightmapTime::Night, 1, true), "lm_night_scene_dl_2"},
      {*W::GetLightmapFullName("scene_dl", LightmapTime::Day, 0, true), "lm_day_scene_dl_1"},
  };
  for (const auto& c : cases) { EXPECT_EQ(c.got, c.want); }
  // Without a time of day there is no name, which is why the lightmap calls above return an
  // optional that is dereferenced.
  EXPECT_EQ(W::GetLightmapFullName("scene_dl", LightmapTime::None, 0, true), std::nullopt);
  EXPECT_EQ(W::AjustActionFullName(std::string()), std::nullopt);
  EXPECT_EQ(W::AjustActionFullName(std::nullopt), std::nullopt);
  EXPECT_EQ(W::AjustActionFullName(std::string("atk")), "atk");

  struct Parse {
    std::string text;
    int32_t kind;
    Texts parts;
  };
  // The kind tells the separator: 1 for commas, 2 for apostrophes, 0 for neither. A comma takes
  // precedence, so "b'c" stays whole in the first case. Empty parts are dropped between commas but
  // kept between apostrophes, and an empty text still gives one empty part. The "old" entry must
  // vanish each time.
  for (const Parse& p : std::vector<Parse>{{"a,,b'c,", 1, {"a", "b'c"}}, {"a'b''c", 2, {"a", "b", "", "c"}}, {"abc", 0, {"abc"}}, {"", 0, {""}}}) {
    Texts list{"old"};
    EXPECT_EQ(W::ParseActionFullName(p.text, list), p.kind) << p.text;
    EXPECT_EQ(list, p.parts) << p.text;
  }
}

TEST_F(TablesTest, CellReadersAndStateTables) {
  auto tables = SampleTables();
  // In a state table the columns are the states and each row is one kind of value, so a lookup
  // uses the kind as key and the state as column name.
  tables.push_back(Table("jianshi_state", {"row", "stand", "atk1", "run"},
                         {{"actionFullName", "jianshi_stand", "", "jianshi_run"},
                          {"fxFullName", "", "fx_atk1", ""},
                          {"soundFullName", "", "sound_atk1", ""},
                          {"soundDelaySec", "0.25", "x", "1"}}));
  UseTables(tables);
  using W = ResTableFullNameWrapper;
  // With one argument the job is read from the "actor" table: "guanyu" has "daobing", which goes
  // into the name.
  EXPECT_EQ(W::GetModFullName("guanyu"), "mod_daobing_guanyu");
  EXPECT_EQ(W::GetItem("actor", std::string(), "job"), "");
  EXPECT_EQ(W::GetItem("actor", std::string("liubei"), "job"), "jianshi");
  EXPECT_EQ(W::GetIntItem("actor", std::string("plain"), "freePower"), -7);
  log().Clear();
  // INT32_MIN stands for no number. An empty cell and the text "x" both give it, but each logs its
  // own message.
  EXPECT_EQ(W::GetIntItem("actor", std::string("guanyu"), "freePower"), INT32_MIN);
  EXPECT_TRUE(log().Contains("tblName: actor, key: guanyu, colName: freePower is not defined."));
  EXPECT_EQ(W::GetIntItem("actor", std::string("caocao"), "freePower"), INT32_MIN);
  EXPECT_TRUE(log().Contains("tblName: actor, key: caocao, colName: freePower is not a whole number: x"));

  EXPECT_EQ(W::GetResFullNameFromStateTbl("jianshi", "stand", ResType::Action), "jianshi_stand");
  // An empty cell counts as no name when a single state is asked for.
  EXPECT_EQ(W::GetResFullNameFromStateTbl("jianshi", "atk1", ResType::Action), std::nullopt);
  EXPECT_EQ(W::GetResFullNameFromStateTbl("jianshi", "atk1", ResType::Fx), "fx_atk1");
  EXPECT_EQ(W::GetResFullNameFromStateTbl("jianshi", "atk1", ResType::Model), std::nullopt);
  // The list keeps empty cells instead, so its entries stay in step with the states "stand",
  // "atk1" and "run".
  EXPECT_EQ(W::GetResFullNamesFromStateTbl("jianshi", ResType::Sound), (Texts{"", "sound_atk1", ""}));
  // 0.25 has an exact binary form, so comparing floats for equality holds here.
  EXPECT_EQ(W::GetSoundDelaySecFromStateTbl("jianshi", "stand"), 0.25f);
  EXPECT_EQ(W::GetSoundDelaySecFromStateTbl("jianshi", "atk1"), 0.0f);
  // The unreadable "x" becomes 0 and keeps its place between the other two delays.
  EXPECT_EQ(W::GetSoundDelaySecsFromStateTbl("jianshi"), (std::vector<float>{0.25f, 0.0f, 1.0f}));
  log().Clear();
  EXPECT_EQ(W::GetResFullNameFromStateTbl("qibing", "stand", ResType::Action), std::nullopt);
  EXPECT_EQ(W::GetSoundDelaySecFromStateTbl("qibing", "stand"), 0.0f);
  // Each of the two calls reports the missing table, hence two lines.
  EXPECT_EQ(log().Count("no state table for jobstate qibing_state"), 2u);
}

}  // namespace
