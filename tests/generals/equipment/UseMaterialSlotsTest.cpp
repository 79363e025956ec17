// The two material slot widgets on a small layout over the window stack and the packed sample
// tables, with the bag in the session holder: the three count lines, the quality frame and the
// name, the blank slot (no tooltip, no action, its name label kept on the book slot), and a filled
// need bound again after a blank one, whose press shows the tooltip and whose click runs the
// action again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "UiFixture.h"
#include "generals/equipment/NimblyUseMaterialSlots.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/engine/SceneObject.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/AtlasManager.h"
#include "resources/ResTableContainer.h"
#include "ui/DescProp.h"
#include "ui/NimblyStarHelper.h"

namespace {

constexpr const char* kSlots = R"({"name": "slots", "components": [{"type": "Panel", "depth": 60}], "children": [
 {"name": "mat", "position": [-100, 0, 0],
  "components": [{"type": "Widget", "width": 70, "height": 70, "depth": 61}, {"type": "BoxCollider", "size": [70, 70, 0]},
                 {"type": "WidgetLists", "labels": ["mat/num"], "sprites": ["mat/icon", "mat/frame"], "clicks": ["mat"]}],
  "children": [{"name": "icon", "components": [{"type": "Sprite", "width": 60, "height": 60, "depth": 62}]},
               {"name": "frame", "components": [{"type": "Sprite", "width": 70, "height": 70, "depth": 62}]},
               {"name": "num", "position": [0, -45, 0], "components": [{"type": "Label", "width": 90, "height": 20, "depth": 62}]}]},
 {"name": "book", "position": [100, 0, 0],
  "components": [{"type": "Widget", "width": 70, "height": 70, "depth": 61}, {"type": "BoxCollider", "size": [70, 70, 0]},
                 {"type": "WidgetLists", "labels": ["book/name", "book/num"], "sprites": ["book/icon"], "clicks": ["book"]}],
  "children": [{"name": "icon", "components": [{"type": "Sprite", "width": 60, "height": 60, "depth": 62}]},
               {"name": "name", "position": [0, 45, 0], "components": [{"type": "Label", "width": 90, "height": 20, "depth": 62}]},
               {"name": "num", "position": [0, -45, 0], "components": [{"type": "Label", "width": 90, "height": 20, "depth": 62}]}]}]})";

std::shared_ptr<NimblyUseMaterial> Need(const std::string& name, int32_t count) {
  auto m = std::make_shared<NimblyUseMaterial>();
  m->name = name;
  m->needCount = count;
  return m;
}

class UseMaterialSlots : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    UIController::BindWidgetEvents();
    ServeSampleTables();
    ASSERT_FALSE(HasFatalFailure());
    StartController("ui_win_a");
    ASSERT_FALSE(HasFatalFailure());
    holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
    holder->playerInfo = std::make_shared<NimblyPlayerInfo>();
    auto* atlases = plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    int loaded = 0;
    for (const char* a : {"atlas_general", "atlas_head"}) atlases->LoadAtlas(a, [&](AtlasManager::Atlas) { ++loaded; });
    ASSERT_TRUE(engine().driver().RunUntil([&] { return loaded == 2; }, 100));
    bool cached = false;
    cache->CacheAssets(false, "slotsTest", nullptr, [&] { cached = true; }, {"descWindow"});
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
    DescProp::ResetInstance();
    tip = cache->CreateObject("descWindow", true, ctrl->UIRoot())->AddComponent<DescProp>();
    plat::SceneObject* root = ui->Build(kSlots, ctrl->UIRoot());
    ASSERT_NE(root, nullptr);
    const int layer = ctrl->CurrentWindowObject()->layer();
    root->ForEachDescendant([layer](plat::SceneObject* d) { d->SetLayer(layer); });
    mat = root->Find("mat")->AddComponent<NimblyUseMatPropItem>();
    book = root->Find("book")->AddComponent<NimblyUseBookMatItem>();
  }
  void TearDown() override {
    DescProp::ResetInstance();
    NimblyHttpWrapper::ResetInstance();
    ResTableContainer::UnloadAll();
    UiTest::TearDown();
  }
  // The bag holds only this item, in this count (0 included).
  void Hold(const std::string& id, int32_t count) {
    auto item = std::make_shared<NimblyPackageItemInfo>();
    item->itemId = id;
    item->count = count;
    holder->wuJCache.packageItems = {item};
  }
  // Holds the pointer on the slot, then lets go away from it (no click): whether the tooltip
  // showed while held, and its name.
  std::pair<bool, std::string> Press(plat::SceneObject* slot) {
    tip->_itemName.clear();
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(slot);
    if (!at) return {false, "(not on screen)"};
    ui->PressAt(*at);
    Step(2);
    const bool shown = tip->detailPanel->sceneObject()->activeSelf();
    ui->MoveTo({at->x, at->y + 200});
    Step();
    ui->Release();
    Step(2);
    EXPECT_FALSE(tip->detailPanel->sceneObject()->activeSelf()) << "the tooltip stays after the release";
    return {shown, tip->_itemName};
  }
  // A click on the slot, past the click receivers' repeat guard.
  void ClickSlot(plat::SceneObject* slot) {
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(slot);
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
    Step(4);
  }

  NimblyHttpWrapper* holder = nullptr;
  DescProp* tip = nullptr;
  NimblyUseMatPropItem* mat = nullptr;
  NimblyUseBookMatItem* book = nullptr;
};

TEST_F(UseMaterialSlots, TheCountIsRedWhileShortAndGreenOnceMet) {
  struct Case {
    const char* name;
    int32_t held;  // -1: not in the bag
    std::string line;
  };
  const Case cases[] = {
      {"not in the bag", -1, "[e52c2c]0[e2c9b7]/3[-]"},
      {"none held", 0, "[e52c2c]0[e2c9b7]/3[-]"},
      {"short", 2, "[e52c2c]2[-][e2c9b7]/3[-]"},
      {"exactly the need", 3, "[86c23d]3[e2c9b7]/3[-]"},
      {"more than the need", 7, "[86c23d]7[e2c9b7]/3[-]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.held < 0)
      holder->wuJCache.packageItems.clear();
    else
      Hold("jade_stone", c.held);
    mat->NimblyBindValue(Need("jade_stone", 3), nullptr);
    book->NimblyBindValue(Need("jade_stone", 3), nullptr);
    EXPECT_EQ(mat->num->text(), c.line);
    EXPECT_EQ(book->num->text(), c.line);
  }
  // The cell's frame is the item's quality (4 for the jade stone), the book slot names the item.
  EXPECT_FALSE(mat->isNull);
  EXPECT_EQ(mat->itemName, "jade_stone");
  EXPECT_EQ(mat->frame->spriteName(), NimblyStarHelper::ItemFrameName(4));
  EXPECT_EQ(book->name->text(), "Jade stone");
}

TEST_F(UseMaterialSlots, ABlankNeedClearsTheSlotAndAFilledOneBringsTooltipAndActionBack) {
  Hold("iron_ore", 5);
  std::vector<std::string> added;
  auto add = [&added](std::shared_ptr<NimblyUseMaterial> m) { added.push_back(m ? m->name : "<null>"); };
  mat->NimblyBindValue(Need("iron_ore", 2), add);
  book->NimblyBindValue(Need("iron_ore", 2), add);
  EXPECT_EQ(Press(mat->sceneObject()), std::make_pair(true, std::string("iron_ore")));
  ClickSlot(mat->sceneObject());
  ClickSlot(book->sceneObject());
  EXPECT_EQ(added, (std::vector<std::string>{"iron_ore", "iron_ore"}));

  // Blank: an empty name (a missing need reads the same).
  for (auto blank : {Need("", 0), std::shared_ptr<NimblyUseMaterial>()}) {
    SCOPED_TRACE(blank ? "empty name" : "no need");
    added.clear();
    mat->NimblyBindValue(blank, add);
    book->NimblyBindValue(blank, add);
    EXPECT_TRUE(mat->isNull);
    EXPECT_EQ(mat->icon->spriteName(), "");
    EXPECT_EQ(mat->num->text(), "");
    EXPECT_EQ(mat->frame->spriteName(), NimblyStarHelper::EMPTY_ITEM);
    EXPECT_EQ(book->icon->spriteName(), "");
    EXPECT_EQ(book->num->text(), "");
    EXPECT_EQ(book->name->text(), "Iron ore") << "the book slot keeps its name";
    EXPECT_EQ(Press(mat->sceneObject()), std::make_pair(false, std::string()));
    ClickSlot(mat->sceneObject());
    ClickSlot(book->sceneObject());
    EXPECT_TRUE(added.empty()) << "a blank slot runs no action";
  }

  // Filled again: the tooltip and the action are back, with the new need.
  mat->NimblyBindValue(Need("jade_stone", 1), add);
  book->NimblyBindValue(Need("jade_stone", 1), add);
  EXPECT_FALSE(mat->isNull);
  EXPECT_EQ(Press(mat->sceneObject()), std::make_pair(true, std::string("jade_stone")));
  ClickSlot(mat->sceneObject());
  ClickSlot(book->sceneObject());
  EXPECT_EQ(added, (std::vector<std::string>{"jade_stone", "jade_stone"}));
  EXPECT_EQ(book->name->text(), "Jade stone");
}

}  // namespace
