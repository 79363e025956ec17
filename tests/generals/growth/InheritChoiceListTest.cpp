// The inheritance window's choice list: rows of the real row layout under the current window,
// bound and wired through the list, clicked by path.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GeneralsFixture.h"
#include "UiFixture.h"
#include "generals/growth/WuJiangInheritList.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/SessionCore.h"
#include "resources/AtlasManager.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UI3DFX.h"

namespace {

using generals_test::GeneralsWorld;
using growth::WuJiangInheritList;
using growth::WuJiangInheritListItem;
using growth::WuJiangSelectedState;

// The roles of the general row layout, by position.
constexpr const char* kRow = R"({"name": "Row", "components": [{"type": "Widget", "width": 100, "height": 96},
  {"type": "BoxCollider", "size": [100, 96, 0]},
  {"type": "WidgetLists", "clicks": ["."], "sprites": ["icon", "frame", "talent"], "labels": ["name", "level"],
   "objects": ["checked", "stars", "hint", "yishangzhen", "lock"], "effects": ["fx"]}],
  "children": [{"name": "icon", "components": [{"type": "Sprite", "width": 70, "height": 70, "depth": 3}]},
   {"name": "frame", "components": [{"type": "Sprite", "width": 80, "height": 80, "depth": 4}]},
   {"name": "talent", "components": [{"type": "Sprite", "width": 20, "height": 20, "depth": 5}]},
   {"name": "name", "components": [{"type": "Label", "width": 100, "height": 18, "depth": 6}]},
   {"name": "level", "components": [{"type": "Label", "width": 36, "height": 16, "depth": 6}]},
   {"name": "stars"},
   {"name": "checked", "active": false, "components": [{"type": "Sprite", "width": 86, "height": 86, "depth": 7}]},
   {"name": "hint", "active": false, "components": [{"type": "Sprite", "width": 12, "height": 12, "depth": 8}]},
   {"name": "yishangzhen", "active": false, "components": [{"type": "Sprite", "width": 24, "height": 24, "depth": 8}]},
   {"name": "lock", "active": false, "components": [{"type": "Sprite", "width": 20, "height": 20, "depth": 8}]},
   {"name": "fx", "components": [{"type": "UI3DFX"}]}]})";

// Builds rows from the real layout under the main window and lets the list bind them to generals.
// The data comes from the generals world: the actor table gives titles and head sprites, the
// formation decides the mark for a general in use. Clicks go through the scene path to the list's
// callback, as they would from a player.
class InheritChoiceListTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The star helper's state is static and outlives a test, so it is reset here and again in
    // TearDown to keep tests independent.
    NimblyStarHelper::state() = NimblyStarHelper::State();
    world.Start();
    world.Tables({{"actor", {"actorName", "atlasName", "headFullName", "title", "actorType"},
                   {{"wujiang_guanyu", "atlas_head", "head_guanyu", "Guan Yu", "2"},
                    {"wujiang_zhangfei", "atlas_head", "head_zhangfei", "Zhang Fei", "2"}}}});
    atlases = plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    StartController();
    // The row layout names a UI3DFX component, so its type is registered before the first row is
    // built.
    RegisterUi3DFxComponents();
    world.holder->wuJCache.formation = std::make_shared<NimblyFormation>();
    // Only this general is in the formation, so the rows of the other one must keep the mark
    // hidden.
    world.holder->wuJCache.formation->wuJiangs = {"wujiang_zhangfei"};
  }
  void TearDown() override {
    NimblyStarHelper::state() = NimblyStarHelper::State();
    world.Stop();
    UiTest::TearDown();
  }
  // Swaps the root's name in the layout for the given one; the search includes the quotes, so it
  // replaces exactly the five characters of "Row" with its quotes. Each row needs its own name
  // because the click finds it by path.
  plat::SceneObject* Row(const char* name) {
    std::string json = kRow;
    json.replace(json.find("\"Row\""), 5, std::string("\"") + name + "\"");
    plat::SceneObject* o = ui->Build(json, Window("ui_win_main"));
    o->AddComponent<WuJiangInheritListItem>();
    return o;
  }
  // Checks before each frame and once more at the end, so a condition that already holds costs no
  // frame and one met on the last frame still counts.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !pred(); ++i) Step();
    return pred();
  }
  static bool Shown(plat::SceneObject* row, const char* path) { return row->Find(path)->activeSelf(); }
  // Skips stars already marked for destruction, since they can still be listed as children when a
  // new set is drawn.
  static size_t Stars(plat::SceneObject* row) {
    size_t n = 0;
    plat::SceneObject* stars = row->Find("stars");
    for (size_t i = 0; i < stars->childCount(); ++i)
      if (!stars->GetChild(i)->destroyPending()) ++n;
    return n;
  }

  GeneralsWorld world;
  AtlasManager* atlases = nullptr;
};

// Takes three generals through the list, each in a row of its own, and checks binding, click and
// selection mark in that order.
TEST_F(InheritChoiceListTest, RowsDrawTheGeneralAndReportTheirClick) {
  auto* list = plat::SceneObject::Create("List")->AddComponent<WuJiangInheritList>();
  EXPECT_EQ(list->PrefabName(), "ui_item_wujiangdetailwujiang");
  std::vector<std::string> clicked;
  // A null general is recorded as text, so it fails the name comparison below instead of crashing
  // the callback.
  list->OnDetailNimblyClick([&](const growth::WuJiangBasePtr& g) { clicked.push_back(g ? g->name : "<null>"); });

  struct Case {
    const char* what;
    const char* name;
    bool owned, locked, inFormation;
    int32_t level, star;
  };
  const std::vector<Case> cases = {
      {"owned", "wujiang_guanyu", true, false, false, 40, 3},
      {"locked, in the formation", "wujiang_zhangfei", true, true, true, 12, 5},
      {"not owned", "wujiang_guanyu", false, false, false, 7, 2},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // n goes up here, so further down it equals the number of rows bound so far and also the
    // clicks expected.
    const std::string rowName = "Row" + std::to_string(n++);
    plat::SceneObject* obj = Row(rowName.c_str());
    auto* row = obj->GetComponent<WuJiangInheritListItem>();
    auto g = std::make_shared<WuJiangBase>();
    g->name = c.name, g->isWuJiang = c.owned, g->isLocked = c.locked, g->level = c.level, g->star = c.star;
    // A mark left from an earlier binding is cleared by the next.
    row->SelectedState(WuJiangSelectedState::SecondPost);
    EXPECT_TRUE(Shown(obj, "checked"));
    list->NimblyBindValue(g, obj);
    // The same name serves as setter and getter: with an argument it sets the mark, without one it
    // reads it.
    EXPECT_EQ(row->SelectedState(), WuJiangSelectedState::NotSelected);
    EXPECT_FALSE(Shown(obj, "checked"));
    EXPECT_EQ(obj->Find("name")->GetComponent<plat::ui::Label>()->text(), std::string(c.name) == "wujiang_guanyu" ? "Guan Yu" : "Zhang Fei");
    EXPECT_EQ(Shown(obj, "level"), c.owned);
    // A general not owned hides its level, so the text is compared only where it is visible.
    if (c.owned) {
      EXPECT_EQ(obj->Find("level")->GetComponent<plat::ui::Label>()->text(), std::to_string(c.level));
    }
    // A general not owned is drawn at about half brightness, 128 / 255 = 0.502; the red channel
    // stands for the whole tint.
    const float tint = c.owned ? 1.0f : 128 / 255.0f;
    for (const char* s : {"icon", "frame", "talent"}) EXPECT_FLOAT_EQ(obj->Find(s)->GetComponent<plat::ui::Sprite>()->color.r, tint) << s;
    // The stars may take some frames to appear, so the count is waited for and not read right
    // after binding.
    EXPECT_TRUE(StepUntil([&] { return Stars(obj) == static_cast<size_t>(c.star); }));
    EXPECT_EQ(Shown(obj, "lock"), c.locked);
    EXPECT_EQ(Shown(obj, "yishangzhen"), c.inFormation);
    // Every row stays clickable, a locked one too: the window decides.
    ui->Click("root/ui_win_main/" + rowName);
    // Exactly one click per row so far. This has to be an ASSERT, because back() on an empty
    // vector is undefined.
    ASSERT_EQ(clicked.size(), static_cast<size_t>(n));
    EXPECT_EQ(clicked.back(), c.name);
    // Setting a side shows the mark; NotSelected hides it.
    row->SelectedState(WuJiangSelectedState::FirstPost);
    EXPECT_TRUE(Shown(obj, "checked"));
    row->SelectedState(WuJiangSelectedState::NotSelected);
    EXPECT_FALSE(Shown(obj, "checked"));
  }
}

}  // namespace
