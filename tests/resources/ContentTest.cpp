// The sample content of the repository, packed by the pack library and read along the client's
// start-up path: the configuration, the local resources, the tables, the languages and the maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "TablesFixture.h"
#include "core/SysDelegate.h"
#include "pack/PackContent.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/PrefStore.h"
#include "resources/AuditMapHelper.h"
#include "resources/LocalVerison.h"
#include "resources/Localization.h"
#include "resources/LocalizationHelper.h"
#include "resources/NameMapHelper.h"
#include "resources/NimblyLocalizationWrapper.h"
#include "resources/NimblyWordFilter.h"
#include "resources/ResTableFullNameWrapper.h"
#include "resources/ResourceManager.h"
#include "support/TestPaths.h"

namespace {

std::string ContentDir() {
  const std::string root = testing_support::SourceDir();
  return root + "/content";
}

// The preferences are reset before and after the test, so stored values neither reach it from an
// earlier test nor leak from it into a later one.
class ContentTest : public TablesTest {
 protected:
  void SetUp() override {
    TablesTest::SetUp();
    plat::PrefStore::ResetDefault();
  }
  void TearDown() override {
    TablesTest::TearDown();
    plat::PrefStore::ResetDefault();
  }
};

TEST_F(ContentTest, TheSampleContentLoadsAlongTheStartUpPath) {
  // The content is packed into the fixture's data directory, from which everything below is read.
  // A failure here ends the test, since the later checks would only repeat it.
  pack::ContentResult packed = pack::PackContent(ContentDir(), data.path());
  ASSERT_TRUE(packed.ok) << packed.error;
  // gtest evaluates the streamed message only when the expectation fails, so front() is never
  // called on an empty list.
  EXPECT_TRUE(packed.warnings.empty()) << packed.warnings.front();
  // Every table source of the content folder is packed, under the name of its file.
  std::vector<std::string> sources;
  for (const auto& entry : std::filesystem::directory_iterator(ContentDir() + "/tables")) {
    const std::string ext = entry.path().extension().string();
    if (ext == ".json" || ext == ".csv") sources.push_back(entry.path().stem().string());
  }
  // directory_iterator promises no order, so the names are sorted before they are compared with
  // the packed list.
  std::sort(sources.begin(), sources.end());
  // The lower bound keeps the comparison below from passing on two empty or nearly empty lists.
  ASSERT_GE(sources.size(), 60u);
  EXPECT_EQ(packed.tableNames, sources);

  // The configuration, before anything else is loaded.
  auto* rm = plat::SceneObject::Create("ResourceManager")->AddComponent<ResourceManager>();
  bool configured = false;
  // The configuration has to load with nothing but the ResourceManager in place, because
  // StartManagers is called only further down.
  rm->StartRoutine("LoadLocalConf", rm->LoadLocalConf([&] { configured = true; }));
  ASSERT_TRUE(engine().driver().RunUntil([&] { return configured; }, 20));
  EXPECT_EQ(rm->ConfigString("LoginURL"), "http://127.0.0.1:18080/");
  EXPECT_EQ(rm->ConfigInt("timeout"), 10);
  EXPECT_EQ(rm->ConfigDouble("battleMusicVolume"), 0.5);
  EXPECT_EQ(rm->ConfigInt("chatPort", 8090), 8090);
  EXPECT_EQ(rm->ConfigString("defaultLanguage", std::string("zh-hans")), "zh-hans");
  EXPECT_EQ(rm->installVersion(), Version(1, 0, 0));
  for (const char* key : {"PreCacheBossCnt", "PreCacheCnt", "minClearMemSize", "maxGraphicLevel", "waitSec", "countSec", "targetFPS"})
    EXPECT_TRUE(rm->ConfigInt(key)) << key;

  // The bundles and the local resources.
  StartManagers();
  bool cached = false;
  // The lambda is a coroutine and captures nothing on purpose. Its parameters are copied into the
  // coroutine's frame, while captures would be lost with the temporary lambda when this statement
  // ends and the routine runs on.
  rm->StartRoutine("LoadLocalResource", [](ResourceManager* r, bool* d) -> plat::Routine {
    co_yield r->LoadLocalResource();
    *d = true;
  }(rm, &cached));
  ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 50));
  for (const std::string& name : res->GetLocalResourcesList()) { EXPECT_TRUE(cache->IsCached(name)) << name; }

  // The tables, in the current language.
  SysDelegate::loadResRoot = [rm](const std::string& n, bool d) { return rm->LoadResTable<ResTableContainer::ResRoot>(n, d); };
  // The table is fetched through the slot set just above, so that slot has to be filled first. The
  // pointer is kept for the language check further down.
  auto actor = ResTableContainer::GetTable(ResTableContainer::actor);
  ASSERT_TRUE(actor);
  EXPECT_EQ(actor->Get("liubei", ResTableContainer::actor_title), "刘备");
  EXPECT_EQ(ResTableFullNameWrapper::GetModFullName("guanyu"), "mod_daobing_guanyu");
  EXPECT_EQ(ResTableContainer::GetTable(ResTableContainer::equip)->Get("blade_dragon", ResTableContainer::equip_title), "青龙偃月刀");
  EXPECT_EQ(ResTableContainer::GetTable(ResTableContainer::skill)->Get("rende", ResTableContainer::skill_desp), "恢复友军生命。");
  EXPECT_EQ(ResTableContainer::GetTable("location")->Get("local_location_self", "en"), "local_actor_liubei");
  // The table is not fetched again after the switch. The same pointer now gives English text, so a
  // holder of a table need not renew it when the language changes.
  LocalizationHelper::resetLanguage("en");
  EXPECT_EQ(actor->Get("liubei", ResTableContainer::actor_title), "Liu Bei");
  EXPECT_EQ(actor->Get("caocao", ResTableContainer::actor_desp), "An ambitious warlord of the north.");

  // The language files, the maps, the notice and the data file.
  Localization* l = Localization::instance();
  // The language chosen through resetLanguage above is the one InitLanguage picks up, hence "en"
  // on the next line.
  l->InitLanguage();
  EXPECT_EQ(l->currentLanguage(), "en");
  EXPECT_EQ(l->Get("sure"), "OK");
  EXPECT_EQ(l->GetStringArgs("welcome", "Xuande"), "Welcome back, Xuande!");
  EXPECT_EQ(l->Get("multiline"), "First line\nSecond line");
  // Setting the language is enough to change the texts, and no second InitLanguage is needed.
  l->currentLanguage("zh-hans");
  EXPECT_EQ(l->Get("sure"), "确定");
  EXPECT_EQ(NimblyLocalizationWrapper::getLocalStr("901"), "会话已过期，请重新登录");
  EXPECT_EQ(NameMapHelper::instance()->loadValue("UI_WIN_PVENIMBLYUIMANAGER"), "pveNimblyUIManager");
  // The slot is filled before the lookup because the audit map depends on it: with true,
  // ui_win_start is replaced by ui_win_strategy.
  SysDelegate::showAuditWindow = [] { return true; };
  EXPECT_EQ(AuditMapHelper::instance()->LoadValue("ui_win_start"), "ui_win_strategy");
  EXPECT_FALSE(NimblyWordFilter::IsValid("you 笨蛋"));
  EXPECT_NE(rm->LoadNotice().find("sample content"), std::string::npos);
  auto lm = rm->LoadLightmapInfos();
  ASSERT_TRUE(lm);
  // The size is asserted first because the next line reads the third entry by its index.
  ASSERT_EQ(lm->dict["scene_dl"].size(), 3u);
  EXPECT_EQ(lm->dict["scene_dl"][2]->index, -1);

  // The packaged version is remembered.
  EXPECT_EQ(LocalVerison::instance()->current, Version(1, 0, 0));
  EXPECT_EQ(LocalVerison::LocalVersion(), Version(1, 0, 0));
}

}  // namespace
