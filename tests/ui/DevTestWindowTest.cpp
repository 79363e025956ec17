// The window framework's developer test window, opened through the window stack: its list is
// filled from the table "testAdd".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/SysDelegate.h"
#include "platform/engine/TypeRegistry.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "resources/ResourceManager.h"
#include "ui/TestAddItem.h"
#include "ui/TestAddList.h"
#include "ui/UiDevTestComponents.h"
#include "ui/testaddNimblyUIManager.h"

namespace {

// Runs a developer window from the console-style command to its list rows, using the real table
// loader in place of fixture data. SetUp empties the table store and points the load slot at the
// resource manager; the test then registers the window's components, starts the controller and
// steps until the window is open. Only after that are the window, its list and its row objects
// looked up.
class DevTestWindowTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ResTableContainer::UnloadAll();
    // the table file of the packed content, as start-up points the slot at it
    SysDelegate::loadResRoot = [](const std::string& name, bool decode) {
      // The name and the decode flag are passed on untouched, so the table is read the way the
      // caller asked for it.
      return ResourceManager::instance()->LoadResTable<ResTableContainer::ResRoot>(name, decode);
    };
  }
  void TearDown() override {
    ResTableContainer::UnloadAll();
    // The type registry is a process-wide instance, so names left in it would still be there for
    // later tests.
    plat::TypeRegistry::Instance().Unregister("testaddNimblyUIManager");
    plat::TypeRegistry::Instance().Unregister("TestAddList");
    UiTest::TearDown();
  }
};

TEST_F(DevTestWindowTest, TheTestAddWindowListsTheTableRows) {
  RegisterUiDevTestComponents();
  // Components are registered before the window is opened, since its asset needs their types by
  // name when it is built.
  StartController();
  Run("show testadd");
  ASSERT_TRUE(StepUntilIdle());
  ASSERT_EQ(ctrl->currentWindow, "ui_win_testadd");
  auto* w = Window("ui_win_testadd")->GetComponent<testaddNimblyUIManager>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->GetGroupName(), "AddTest");
  ASSERT_EQ(w->wujiangNames.size(), 64u);
  EXPECT_EQ(w->wujiangNames.front(), "wujiang_caocao");
  EXPECT_NE(w->skipStep.get(), nullptr);
  EXPECT_NE(w->skipLevel.get(), nullptr);
  EXPECT_NE(w->skipLevelId.get(), nullptr);
  EXPECT_TRUE(cache->IsCached(testaddNimblyUIManager::kItemAsset));

  TestAddList* list = w->list.get();
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->NimblyData().has_value());
  const auto& rows = *list->NimblyData();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[0]->id, 1);
  EXPECT_EQ(rows[0]->str, "http://127.0.0.1/testadd/1");
  EXPECT_EQ(rows[4]->title, "Test add 5");
  ASSERT_EQ(list->items.size(), 5u);
  // each row holds its record, and a click on it reaches the window's callback
  std::vector<int32_t> clicked;
  list->OnDetailNimblyClick([&](const std::shared_ptr<TestAddItem>& r) { clicked.push_back(r->id); });
  for (size_t k = 0; k < 5; ++k) {
    // Fetched by the base type for this record, so the check does not depend on the concrete row
    // class. Equal pointers mean the row shares the list's record instead of holding a copy.
    auto* row = list->items[k]->GetComponent<NimblyListItemBase<std::shared_ptr<TestAddItem>>>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->NimblyValue(), rows[k]);
    list->OnDetailNimblyClickEvent(list->items[k]);
  }
  // The ids arrive in row order and once per click, so no click was lost, doubled or sent to a
  // neighbouring row.
  EXPECT_EQ(clicked, (std::vector<int32_t>{1, 2, 3, 4, 5}));
}

}  // namespace
