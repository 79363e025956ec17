// The drop list: padding to the page with empty frames, the cells by the names' prefixes, the
// common material drawn for "[" names, and the tooltip while a cell is held down.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StagesFixture.h"
#include "modes/stages/NimblyDropItemList.h"
#include "pack/PackTables.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"
#include "ui/DescProp.h"
#include "ui/NimblyStarHelper.h"

namespace {

// One line of five cells of 100 across a view of 500: a page of five.
constexpr const char* kDropList = R"({"name": "drops", "components": [{"type": "Panel", "depth": 60}],
 "children": [
  {"name": "List", "components": [{"type": "Panel", "depth": 61, "clipping": "SoftClip", "clipRegion": [0, 0, 500, 110]},
                                  {"type": "ScrollView", "movement": "Horizontal"}],
   "children": [{"name": "Grid", "position": [-200, 0, 0],
                 "components": [{"type": "Grid", "arrangement": "Horizontal", "cellWidth": 100, "cellHeight": 100}]}]}]})";

class NimblyDropItemListTest : public StagesTest {
 protected:
  static std::vector<pack::TableSource> Tables() {
    return {
        {"actor", {"actorName", "title", "atlasName", "headFullName", "desp", "initialstar", "qualitycolor"},
         {{"guanyu", "Guan Yu", "atlas_head", "head_guanyu", "A blade", "5", "5"},
          {"wujiang_guanyu", "Guan Yu", "atlas_head", "head_guanyu", "A blade", "5", "5"}}},
        {"item", {"itemName", "name", "color", "atlasName", "logo", "desc1"},
         {{"item_tongyongcailiao1", "Common Material", "3", "atlas_item", "logo_material", "Stands for any"},
          {"peach", "Peach", "2", "atlas_item", "logo_peach", "Heals"}}},
        {"horse", {"horseName", "horseChName", "color", "atlasName", "icon", "desc1"},
         {{"horse_red", "Red Hare", "4", "atlas_horse", "icon_red", "Fast"}}},
        {"skill_mat", {"matName", "skillName", "breakLevel", "desc"}, {{"skill_fire", "fireball", "2", "Burns"}}},
        {"skill", {"skillName", "title"}, {{"fireball", "Fireball"}}},
    };
  }
  bool OpenWithList() {
    if (!Open()) return false;
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root = pack::BuildRoot(Tables())](const std::string&, bool) { return root; };
    bool cached = false;
    ObjectCache::instance()->CacheAssets(false, "stagesTest", nullptr, [&] { cached = true; },
                                         {NimblyDropItemList::kRowAsset});
    if (!StepUntil([&] { return cached; }, 300)) return false;
    holder = ui->Build(kDropList, Ctrl()->UIRoot());
    if (!holder) return false;
    const int layer = Ctrl()->CurrentWindowObject()->layer();
    holder->ForEachDescendant([layer](plat::SceneObject* d) { d->SetLayer(layer); });
    return true;
  }
  void TearDown() override {
    ResTableContainer::UnloadAll();
    StagesTest::TearDown();
  }
  NimblyDropItemList* Show(const std::vector<std::string>& names) {
    plat::SceneObject* listObj = holder->Find("List");
    NimblyDropItemList::ShowDrops(listObj, names);
    return listObj->GetComponent<NimblyDropItemList>();
  }
  std::vector<NimblyDropItem*> Cells(NimblyDropItemList* list) {
    std::vector<NimblyDropItem*> out;
    for (plat::SceneObject* o : list->NimblyItems()) out.push_back(o->GetComponent<NimblyDropItem>());
    return out;
  }
  // Holds the pointer on the cell, then lets go: whether the tooltip showed while held, and the
  // name it was given.
  std::pair<bool, std::string> Press(NimblyDropItem* cell) {
    DescProp* tip = DescProp::instance();
    tip->_itemName.clear();
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(cell->sceneObject());
    if (!at) return {false, "(not on screen)"};
    ui->PressAt(*at);
    Step(2);
    const bool shown = tip->detailPanel->sceneObject()->activeSelf();
    ui->Release();
    Step(2);
    EXPECT_FALSE(tip->detailPanel->sceneObject()->activeSelf()) << "the tooltip stays after the release";
    return {shown, tip->_itemName};
  }
  // The stars of a cell's row: the children named after the small star template.
  static size_t Stars(const plat::SceneObject* root) {
    size_t n = 0;
    for (size_t i = 0; root && i < root->childCount(); ++i) {
      const plat::SceneObject* c = root->GetChild(i);
      if (!c->destroyPending() && c->name() == NimblyStarHelper::SMALLSTARPREFAB_NAME) ++n;
    }
    return n;
  }
  plat::SceneObject* holder = nullptr;
};

TEST_F(NimblyDropItemListTest, ThreeNamesInAPageOfFiveShowTwoEmptyFramesWithoutTooltips) {
  ASSERT_TRUE(OpenWithList());
  ASSERT_TRUE(DescProp::instance());
  NimblyDropItemList* list = Show({"peach", "[gem]", "wujiang_guanyu"});
  ASSERT_TRUE(list && list->NimblyData());
  EXPECT_EQ(*list->NimblyData(), (std::vector<std::string>{"peach", "[gem]", "wujiang_guanyu", "", ""}));
  std::vector<NimblyDropItem*> cells = Cells(list);
  ASSERT_EQ(cells.size(), 5u);
  // Frames bind once their atlas is loaded.
  EXPECT_TRUE(StepUntil([&] { return cells[4]->itemFrame->spriteName() == NimblyStarHelper::ItemFrameName(-1); }));
  for (int i : {3, 4}) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(cells[i]->isNull);
    EXPECT_EQ(cells[i]->itemFrame->spriteName(), NimblyStarHelper::ItemFrameName(-1));
    EXPECT_EQ(cells[i]->logo->spriteName(), "");
    EXPECT_FALSE(cells[i]->soul->activeSelf());
    EXPECT_EQ(Press(cells[i]), std::make_pair(false, std::string()));
  }
  // A held cell shows its name's tooltip; the "[" name's tooltip keeps the name.
  EXPECT_EQ(Press(cells[0]), std::make_pair(true, std::string("peach")));
  EXPECT_EQ(Press(cells[1]), std::make_pair(true, std::string("[gem]")));
  // The tooltip lies above the window layer current at the first press.
  EXPECT_EQ(cells[0]->depth, Ctrl()->CalcDepthOffset() + 1);
}

TEST_F(NimblyDropItemListTest, CellsByPrefix) {
  ASSERT_TRUE(OpenWithList());
  const std::vector<std::string> names{"[gem]", "wujiang_guanyu", "soul_guanyu", "jiangling_guanyu",
                                       "chip_horse_red", "skill_fire", "peach"};
  NimblyDropItemList* list = Show(names);
  std::vector<NimblyDropItem*> cells = Cells(list);
  ASSERT_EQ(cells.size(), names.size());  // more than a page on one line: nothing to pad
  struct Expect {
    const char* title;  // "" where another table's text would be restated
    std::string frame;
    bool soul, jiangling, badge;
    int32_t stars;
  } const expect[] = {
      {"Common Material", NimblyStarHelper::ItemFrameName(3), false, false, false, 0},
      {"Guan Yu", NimblyStarHelper::NimblyGetHeadFrameName(0), false, false, false, 5},
      {"", NimblyStarHelper::NimblyGetHeadFrameName(8), true, false, false, 0},
      {"", NimblyStarHelper::NimblyGetHeadFrameName(14), false, true, false, 0},
      {"", NimblyStarHelper::ItemFrameName(4), true, false, false, 0},
      {"", "", false, false, true, 0},
      {"Peach", NimblyStarHelper::ItemFrameName(2), false, false, false, 0},
  };
  // Frames bind once their atlas is loaded, and the first star row once the star templates are made.
  EXPECT_TRUE(StepUntil([&] {
    for (size_t i = 0; i < names.size(); ++i)
      if ((!expect[i].frame.empty() && cells[i]->itemFrame->spriteName() != expect[i].frame) ||
          Stars(cells[i]->starRoot.get()) != static_cast<size_t>(expect[i].stars))
        return false;
    return true;
  }));
  for (size_t i = 0; i < names.size(); ++i) {
    SCOPED_TRACE(names[i]);
    const Expect& e = expect[i];
    NimblyDropItem* c = cells[i];
    EXPECT_FALSE(c->isNull);
    EXPECT_EQ(c->itemName, names[i]);
    if (e.title[0]) { EXPECT_EQ(c->lbName->text(), e.title); }
    if (!e.frame.empty()) { EXPECT_EQ(c->itemFrame->spriteName(), e.frame); }
    EXPECT_EQ(c->soul->activeSelf(), e.soul);
    EXPECT_EQ(c->jiangling->activeSelf(), e.jiangling);
    EXPECT_EQ(c->jinengshu->sceneObject()->activeSelf(), e.badge);
    EXPECT_EQ(Stars(c->starRoot.get()), static_cast<size_t>(e.stars));
    EXPECT_FALSE(c->detailPanel->sceneObject()->activeSelf());
  }
  EXPECT_EQ(cells[5]->jinengshu->spriteName(), "ui_com_jinengshu2");
  EXPECT_EQ(cells[0]->lbDesc->text(), "Stands for any");
  // Bound again with other names, a cell leaves nothing of the earlier one behind.
  list = Show({"peach", "wujiang_guanyu"});
  cells = Cells(list);
  EXPECT_EQ(Stars(cells[0]->starRoot.get()), 0u);
  EXPECT_FALSE(cells[0]->soul->activeSelf());
}

}  // namespace
