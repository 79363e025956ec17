// The general head cell, and the kill-item, potion and skill cells, built from small layouts
// under the current window of the packed sample content's window stack (atlases, star rows and
// clicks through the real toolkit) over a small actor, skill and item table and a hand-filled bag.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GeneralsFixture.h"
#include "UiFixture.h"
#include "generals/GeneralListTables.h"
#include "generals/GeneralListViews.h"
#include "generals/WuJiangItem.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "resources/AtlasManager.h"
#include "ui/NimblyStarHelper.h"
#include "ui/UI3DFX.h"

namespace {

using generals_test::GeneralsWorld;

// WidgetLists names the children that the cell works with. Two labels are listed here, Name and
// Level; a layout that lists a single label gets the level in it. Add starts inactive, so a test
// that sees it active knows the cell switched it on.
constexpr const char* kHeadCell = R"({"name": "Head", "position": [0, 0, 0],
  "components": [{"type": "Widget", "width": 100, "height": 100},
   {"type": "WidgetLists", "sprites": ["Frame", "Logo", "Talent"], "objects": ["Stars", "Add"],
    "labels": ["Name", "Level"]}],
  "children": [
   {"name": "Frame", "components": [{"type": "Sprite", "width": 90, "height": 90, "depth": 3}]},
   {"name": "Logo", "components": [{"type": "Sprite", "width": 80, "height": 80, "depth": 2}]},
   {"name": "Talent", "components": [{"type": "Sprite", "width": 24, "height": 24, "depth": 6}]},
   {"name": "Stars"},
   {"name": "Add", "active": false, "components": [{"type": "Sprite", "width": 30, "height": 30, "depth": 4}]},
   {"name": "Name", "components": [{"type": "Label", "width": 90, "height": 20, "depth": 5}]},
   {"name": "Level", "components": [{"type": "Label", "width": 30, "height": 20, "depth": 5}]}]})";

// Shared set-up for both suites below: the world with its tables, the localised strings and the
// atlas manager stand before the controller starts. Cells are then built from JSON, bound to data
// and stepped until loaded sprites appear.
class GeneralCellsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The star helper's state is static and would otherwise carry over from one test to the next,
    // so it is reset here and again in TearDown.
    NimblyStarHelper::state() = NimblyStarHelper::State();
    world.Start();
    // The expected texts come from these rows. The general and the skill share the icon
    // head_guanyu of atlas_head, and the kill levels 2 and 4 lie on either side of the general's
    // kill level 3 in the row test.
    world.Tables({{"actor", {"actorName", "atlasName", "headFullName", "title", "actorType"},
                   {{"wujiang_guanyu", "atlas_head", "head_guanyu", "Guan Yu", "2"}}},
                  {"skill", {"skillName", "atlasName", "iconFullName", "title", "effect"},
                   {{"skill_wusheng", "atlas_head", "head_guanyu", "Wu Sheng", "Cleaves the front row"}}},
                  {"wujiangkill", {"level", "title", "color", "icon", "r", "g", "b", "needCount"},
                   {{"2", "Sergeant", "00ff00", "kill_2", "0", "255", "0", "50"},
                    {"4", "Captain", "ffcc00", "kill_4", "255", "204", "0", "120"}}}});
    // Stands in for the localisation lookup. Two keys return format patterns, so a potion worth 50
    // reads "+50 merit"; any other key comes back as L(key), which makes an unexpected lookup
    // visible in a label.
    SysDelegate::getLocalStr = [](const std::string& key) {
      if (key == "KillneedMat") return std::string("+{0} merit");
      if (key == "breakcolorAwake_0") return std::string("*{0}*");
      return "L(" + key + ")";
    };
    atlases = plat::SceneObject::Create("AtlasManager")->AddComponent<AtlasManager>();
    StartController();
  }
  void TearDown() override {
    NimblyStarHelper::state() = NimblyStarHelper::State();
    world.Stop();
    UiTest::TearDown();
  }
  // Checks before each step, so a condition that already holds costs no frame, and gives up after
  // maxFrames steps. The condition is evaluated once more for the result, so it should have no
  // side effects.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 600) {
    for (int i = 0; i < maxFrames && !pred(); ++i) Step();
    return pred();
  }
  // Cells hang under the main window, which is why click paths start with root/ui_win_main.
  plat::SceneObject* Build(const char* json) { return ui->Build(json, Window("ui_win_main")); }
  static std::string SpriteName(plat::SceneObject* root, const char* path) {
    plat::SceneObject* o = root->Find(path);
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : "<none>";
  }
  static std::string Text(plat::SceneObject* root, const char* path) {
    plat::SceneObject* o = root->Find(path);
    auto* l = o ? o->GetComponent<plat::ui::Label>() : nullptr;
    return l ? l->text() : "<none>";
  }
  // Destruction is deferred, so after a rebind the old stars can still be children for a while.
  // Leaving out those with destruction pending counts the stars that will remain. The layout must
  // contain a Stars object.
  static size_t Stars(plat::SceneObject* root) {
    size_t n = 0;
    plat::SceneObject* stars = root->Find("Stars");
    for (size_t i = 0; i < stars->childCount(); ++i)
      if (!stars->GetChild(i)->destroyPending()) ++n;
    return n;
  }

  GeneralsWorld world;
  AtlasManager* atlases = nullptr;
};

// GoogleTest names a suite after its fixture class, so these empty classes give the head cell and
// the other cells separate suites over the same set-up.
class WuJiangItemTest : public GeneralCellsTest {};
class WuJiangItemCellsTest : public GeneralCellsTest {};

TEST_F(WuJiangItemTest, AGeneralAnEmptyCellAndThePlaceholderFromTheHeadAtlas) {
  struct Case {
    const char* what;
    std::string name;
    int32_t level;
    // False asks for the placeholder, which shows neither title, level nor stars even when a name
    // is given.
    bool show;
    // what the cell shows once its atlases have loaded
    std::string frame, logo, title, levelText, talent;
    size_t stars;
    // The add mark goes with a missing name, not with the placeholder: a placeholder that has a
    // name does not show it.
    bool add;
  };
  // Level 0 leaves the level label empty while the rest of the general stays. For the empty cell
  // the logo is expected to keep the sprite name from the first bind, while the frame, texts,
  // badge and stars change.
  const Case cases[] = {
      {"a general", "wujiang_guanyu", 12, true, "ui_com_touxiangnew3", "head_guanyu", "Guan Yu", "12", "ui_com_biaozhi2",
       3, false},
      {"a general at level 0", "wujiang_guanyu", 0, true, "ui_com_touxiangnew3", "head_guanyu", "Guan Yu", "", "ui_com_biaozhi2",
       3, false},
      {"an empty cell", "", 12, true, "ui_com_wupinbai2", "head_guanyu", "", "", "", 0, true},
      {"the placeholder of a name", "wujiang_guanyu", 12, false, "ui_com_wupinbai1", "ui_jt_touxiangkuang2", "", "", "", 0,
       false},
      {"the placeholder of no name", "", 12, false, "ui_com_wupinbai1", "ui_jt_touxiangkuang2", "", "", "", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One cell rebound from a general each time, as recycled list cells are: nothing of the
    // general stays behind.
    plat::SceneObject* head = Build(kHeadCell);
    // Stops the test here, since the lines below use the object directly.
    ASSERT_NE(head, nullptr);
    auto* cell = head->AddComponent<WuJiangItem>();
    // Level 40 differs from the 12 and 0 of the cases, so a level left over from this bind would
    // be noticed.
    cell->BindValue("wujiang_guanyu", 3, 40, 2, false, true, 10, 15);
    // The first general has to be fully shown before the rebind; otherwise the case would not
    // prove that its stars and sprites are replaced.
    ASSERT_TRUE(StepUntil([&] { return Stars(head) == 3 && SpriteName(head, "Logo") == "head_guanyu"; }));
    cell->BindValue(c.name, 3, c.level, 2, false, c.show, 10, 15);
    // Frame and logo change only once their atlases are loaded, which takes frames, so the names
    // are polled. On a timeout the message prints the names reached.
    EXPECT_TRUE(StepUntil([&] { return SpriteName(head, "Frame") == c.frame && SpriteName(head, "Logo") == c.logo; }))
        << SpriteName(head, "Frame") << " " << SpriteName(head, "Logo");
    // The result is ignored on purpose: the comparison below fails with the actual star count if
    // the wait ran out.
    StepUntil([&] { return Stars(head) == c.stars; });
    EXPECT_EQ(Stars(head), c.stars);
    EXPECT_EQ(Text(head, "Name"), c.title);
    EXPECT_EQ(Text(head, "Level"), c.levelText);
    EXPECT_EQ(SpriteName(head, "Talent"), c.talent);
    EXPECT_EQ(head->Find("Add")->activeSelf(), c.add);
  }
}

TEST_F(WuJiangItemTest, StarsFollowTheSpacingAndAOneLabelCellShowsTheLevelThere) {
  // A smaller cell with two sprites and one label: no talent badge, name or add mark, so the cell
  // has to cope with the shorter lists.
  plat::SceneObject* head = Build(R"({"name": "Small",
    "components": [{"type": "WidgetLists", "sprites": ["Frame", "Logo"], "objects": ["Stars"], "labels": ["Level"]}],
    "children": [{"name": "Frame", "components": [{"type": "Sprite", "width": 90, "height": 90, "depth": 3}]},
                 {"name": "Logo", "components": [{"type": "Sprite", "width": 80, "height": 80, "depth": 2}]},
                 {"name": "Stars"},
                 {"name": "Level", "components": [{"type": "Label", "width": 30, "height": 20}]}]})");
  ASSERT_NE(head, nullptr);
  auto* cell = head->AddComponent<WuJiangItem>();
  // Two stars, level 7 and a spacing of 20.
  cell->BindValue("wujiang_guanyu", 2, 7, 0, true, true, 20, 15);
  ASSERT_TRUE(StepUntil([&] { return Stars(head) == 2; }));
  plat::SceneObject* stars = head->Find("Stars");
  // The row of stars is centred on its parent: two stars 20 apart span from -10 to 10.
  EXPECT_EQ(stars->GetChild(0)->localPosition().x, -10);
  EXPECT_EQ(stars->GetChild(1)->localPosition().x, 10);
  // Without a talent badge the stars stand at depth 1.
  EXPECT_EQ(stars->GetChild(0)->GetComponent<plat::ui::Sprite>()->depth, 1);
  EXPECT_EQ(Text(head, "Level"), "7");
}

// ---- the kill-item, potion and skill cells ----

constexpr const char* kKillItemCell = R"({"name": "Kill", "position": [0, 0, 0],
  "components": [{"type": "WidgetLists", "clicks": ["Item", "Add"], "labels": ["Title", "AddVal", "Num"],
                  "sprites": ["Icon"]}],
  "children": [
   {"name": "Item", "position": [-100, 0, 0],
    "components": [{"type": "Sprite", "width": 80, "height": 80, "depth": 3}, {"type": "BoxCollider", "size": [80, 80, 0]}]},
   {"name": "Add", "position": [100, 0, 0],
    "components": [{"type": "Sprite", "width": 60, "height": 60, "depth": 3}, {"type": "BoxCollider", "size": [60, 60, 0]}]},
   {"name": "Title", "components": [{"type": "Label", "width": 90, "height": 20}]},
   {"name": "AddVal", "components": [{"type": "Label", "width": 90, "height": 20}]},
   {"name": "Num", "components": [{"type": "Label", "width": 90, "height": 20}]},
   {"name": "Icon", "components": [{"type": "Sprite", "width": 60, "height": 60, "depth": 2}]}]})";

// Both buttons are tried in both states. The recorded clicks show that exactly one of them gets
// through, and that its callback receives the bound item.
TEST_F(WuJiangItemCellsTest, AHeldKillItemTakesOnlyItsItemClickAndAMissingOneOnlyTheAdd) {
  struct Case {
    const char* what;
    int32_t held;
    std::string num;
    bool addShown;
    std::vector<std::string> clicks;  // after a click on the item and one on the add button
  };
  const Case cases[] = {
      {"held", 4, "x4", false, {"item 2"}},
      {"not held", 0, "", true, {"add 2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the bind, because the cell shows the count at that point. The second case needs
    // the 0 to replace the 4 left by the first.
    world.Bag("item_kill_small", c.held);
    plat::SceneObject* obj = Build(kKillItemCell);
    ASSERT_NE(obj, nullptr);
    auto* cell = obj->AddComponent<NimblyWuJiangKillItemProp>();
    auto item = std::make_shared<NimblyYaoShuiItem>();
    item->id = 2;
    // Goes into the "+{0} merit" pattern from SetUp.
    item->exp = 50;
    item->name = "item_kill_small";
    // The cell's callbacks write to this vector by reference, so it has to outlive the cell, which
    // is destroyed at the end of the same pass.
    std::vector<std::string> clicks;
    cell->NimblyBindValue(
        item, [&](const std::shared_ptr<NimblyYaoShuiItem>& i) { clicks.push_back("item " + std::to_string(i->id)); },
        [&](const std::shared_ptr<NimblyYaoShuiItem>& i) { clicks.push_back("add " + std::to_string(i->id)); });
    EXPECT_EQ(Text(obj, "Num"), c.num);
    EXPECT_EQ(Text(obj, "AddVal"), "+50 merit");
    EXPECT_EQ(obj->Find("Add")->activeSelf(), c.addShown);
    // The icon's colour tells a held item from a missing one, on top of the count label and the
    // add button.
    EXPECT_EQ(obj->Find("Icon")->GetComponent<plat::ui::Sprite>()->color,
              c.held > 0 ? generals_views::kHeldIcon : generals_views::kMissingIcon);
    EXPECT_EQ(cell->NimblyHasWuJiangKillItem(), c.held > 0);
    ui->Click("root/ui_win_main/Kill/Item");
    // A hidden add button takes no click; call it as its wrapper would to show the cell refuses too.
    if (c.addShown)
      ui->Click("root/ui_win_main/Kill/Add");
    else
      cell->OnAddClick(nullptr);
    EXPECT_EQ(clicks, c.clicks);
    // Clicks find their target by path and each pass builds another cell named Kill. Detaching the
    // old one at once keeps it from being found instead of the new one, and the step lets the
    // deferred destruction finish.
    obj->SetParent(nullptr);
    plat::Engine::Current().scene().Destroy(obj);
    Step();
  }
}

// The general's kill level is 3. The row of level 2 is open and the row of level 4 is locked, and
// both still show their title and icon.
TEST_F(WuJiangItemCellsTest, AKillLevelRowIsLockedAboveTheGeneralsKillLevel) {
  auto general = std::make_shared<NimblyWuJiang>();
  general->killLevel = 3;
  for (int32_t level : {2, 4}) {
    SCOPED_TRACE(level);
    plat::SceneObject* obj = Build(R"({"name": "KillRow",
      "components": [{"type": "WidgetLists", "clicks": ["."], "objects": ["Check", "Locked"], "labels": ["Title"],
                      "sprites": ["Icon"]}],
      "children": [{"name": "Check", "active": false}, {"name": "Locked", "active": false},
                   {"name": "Title", "components": [{"type": "Label", "width": 90, "height": 20}]},
                   {"name": "Icon", "components": [{"type": "Sprite", "width": 60, "height": 60}]}]})");
    ASSERT_NE(obj, nullptr);
    auto* row = obj->AddComponent<WuJiangKillItem>();
    // Given before the value, because the lock depends on the general's kill level.
    row->wuJiang = general;
    auto detail = std::make_shared<NimblyKillDetail>();
    // The detail carries only the level; title, colour and icon are found in the wujiangkill table
    // through it. Level 2 gives "Sergeant" wrapped in the colour code 00ff00.
    detail->level = level;
    row->NimblyValue(detail);
    EXPECT_EQ(Text(obj, "Title"), level == 2 ? "[00ff00]Sergeant[-]" : "[ffcc00]Captain[-]");
    EXPECT_EQ(SpriteName(obj, "Icon"), level == 2 ? "kill_2" : "kill_4");
    EXPECT_EQ(obj->Find("Locked")->activeSelf(), level > 3);
    obj->SetParent(nullptr);
    plat::Engine::Current().scene().Destroy(obj);
    Step();
  }
}

TEST_F(WuJiangItemCellsTest, APotionRowOffersItsDetailWhileHeldAndItsButtonOtherwise) {
  plat::SceneObject* obj = Build(R"({"name": "Potion",
    "components": [{"type": "WidgetLists", "clicks": [".", "Btn"], "labels": ["Num", "Exp"], "sprites": ["Icon", "Frame"]}],
    "children": [{"name": "Btn", "components": [{"type": "Sprite", "width": 40, "height": 40}]},
                 {"name": "Num", "components": [{"type": "Label", "width": 40, "height": 20}]},
                 {"name": "Exp", "components": [{"type": "Label", "width": 40, "height": 20}]},
                 {"name": "Icon", "components": [{"type": "Sprite", "width": 60, "height": 60}]},
                 {"name": "Frame", "components": [{"type": "Sprite", "width": 70, "height": 70}]}]})");
  ASSERT_NE(obj, nullptr);
  auto* row = obj->AddComponent<NimblyYaoShuiPropItem>();
  auto potion = std::make_shared<NimblyYaoShuiItem>();
  potion->id = 1;
  potion->exp = 300;
  potion->name = "item_exp_small";
  // The same row is bound twice, first with three potions and then with none, so the second pass
  // also checks that the count disappears and the button comes back.
  for (int32_t held : {3, 0}) {
    SCOPED_TRACE(held);
    world.Bag("item_exp_small", held);
    row->NimblyValue(potion);
    EXPECT_EQ(row->NimblyCanClickDetail(), held > 0);
    EXPECT_EQ(row->NimblyCanClickBtn(), held == 0);
    EXPECT_EQ(obj->Find("Btn")->activeSelf(), held == 0);
    EXPECT_EQ(obj->Find("Num")->activeSelf(), held > 0);
    // With none held the label is hidden, so its text is not checked.
    if (held > 0) { EXPECT_EQ(Text(obj, "Num"), "x3"); }
    EXPECT_EQ(Text(obj, "Exp"), "+300");
  }
}

TEST_F(WuJiangItemCellsTest, ASkillCellShowsItsTableTextsLockAndSelection) {
  plat::SceneObject* obj = Build(R"({"name": "Skill", "position": [0, 0, 0],
    "components": [{"type": "Widget", "width": 100, "height": 100}, {"type": "BoxCollider", "size": [100, 100, 0]},
      {"type": "WidgetLists", "sprites": ["Icon", "Frame"], "labels": ["Name", "Effect", "Level"],
       "objects": ["Selected", "Locked", "Hint"], "clicks": ["."]}],
    "children": [{"name": "Icon", "components": [{"type": "Sprite", "width": 60, "height": 60}]},
                 {"name": "Frame", "components": [{"type": "Sprite", "width": 70, "height": 70}]},
                 {"name": "Name", "components": [{"type": "Label", "width": 90, "height": 20}]},
                 {"name": "Effect", "components": [{"type": "Label", "width": 90, "height": 20}]},
                 {"name": "Level", "components": [{"type": "Label", "width": 40, "height": 20}]},
                 {"name": "Selected", "active": false}, {"name": "Locked", "active": false}, {"name": "Hint"}]})");
  ASSERT_NE(obj, nullptr);
  auto* cell = obj->AddComponent<NimblySkillItemProp>();
  auto skill = std::make_shared<NimblySkill>();
  skill->name = "skill_wusheng";
  // Compared with the current type passed to the bind: 2 against 2 selects the cell, 2 against 1
  // does not.
  skill->type = 2;
  skill->detail = std::make_shared<NimblySkillAttr>();
  // The key into the skill table, from which the title, the effect text and the icon come.
  skill->detail->resName = "skill_wusheng";
  skill->detail->level = 9;
  int clicks = 0;
  cell->NimblyBindValue(skill, false, 2, [&](plat::SceneObject*) { ++clicks; });
  EXPECT_EQ(Text(obj, "Name"), "[ffe5d2]Wu Sheng[-]");
  EXPECT_EQ(Text(obj, "Effect"), "Cleaves the front row");
  // The expected text is made by the helper itself, so this checks that the level 9 reaches the
  // label through that format, not how the format looks.
  EXPECT_EQ(Text(obj, "Level"), NimblyStarHelper::NimblyLevelFormat(9));
  EXPECT_TRUE(obj->Find("Selected")->activeSelf());
  EXPECT_FALSE(obj->Find("Locked")->activeSelf());
  // The cell lists itself, ".", as its click target, and its own collider takes the click.
  ui->Click("root/ui_win_main/Skill");
  EXPECT_EQ(clicks, 1);
  // Locked and not the current skill type: no level, the lock, no selection; the hint is the panel's.
  cell->NimblyBindValue(skill, true, 1, nullptr);
  EXPECT_EQ(Text(obj, "Level"), "");
  EXPECT_TRUE(obj->Find("Locked")->activeSelf());
  EXPECT_FALSE(obj->Find("Selected")->activeSelf());
  // Hint is active in the layout and is expected to stay so through both binds.
  EXPECT_TRUE(obj->Find("Hint")->activeSelf());
  // Left to the end because the icon appears only after its atlas has loaded, while the texts are
  // there right after the bind.
  EXPECT_TRUE(StepUntil([&] { return SpriteName(obj, "Icon") == "head_guanyu"; }));
}

}  // namespace

namespace {

TEST_F(WuJiangItemCellsTest, ADetailListRowPlaysTheBreakEffectOfItsBreakLevel) {
  // The layout below uses the UI3DFX component, which has to be registered before Build can create
  // it.
  RegisterUi3DFxComponents();
  struct Case {
    int32_t breakLevel;
    const char* fx;
  };
  // Break level 0 plays nothing. The levels sit at the edges of the steps: 3 still gives the first
  // effect and 4 the second, 12 still gives the third and 13 the fourth.
  for (const Case c : {Case{0, ""}, Case{1, "fx_ui_touxiang_jj_1"}, Case{3, "fx_ui_touxiang_jj_1"},
                       Case{4, "fx_ui_touxiang_jj_2"}, Case{8, "fx_ui_touxiang_jj_3"}, Case{12, "fx_ui_touxiang_jj_3"},
                       Case{13, "fx_ui_touxiang_jj_4"}, Case{20, "fx_ui_touxiang_jj_4"}}) {
    SCOPED_TRACE(c.breakLevel);
    plat::SceneObject* obj = Build(R"({"name": "Row",
      "components": [{"type": "WidgetLists", "clicks": ["."], "sprites": ["Icon", "Frame"], "effects": ["Fx"]}],
      "children": [{"name": "Icon", "components": [{"type": "Sprite", "width": 60, "height": 60}]},
                   {"name": "Frame", "components": [{"type": "Sprite", "width": 60, "height": 60}]},
                   {"name": "Fx", "components": [{"type": "UI3DFX"}]}]})");
    ASSERT_NE(obj, nullptr);
    auto* row = obj->AddComponent<WuJiangDetailWuJiangItem>();
    auto general = std::make_shared<WuJiangBase>();
    // A name from the actor table, so that the row finds its icon there.
    general->name = "wujiang_guanyu";
    general->breakLevel = c.breakLevel;
    row->NimblyValue(general);
    // Called after the value is set, since the effect is chosen by the bound general's break
    // level.
    row->PlayFx();
    EXPECT_EQ(row->fx->fxName, c.fx);
    plat::Destroy(obj);
    Step();
  }
}

}  // namespace
