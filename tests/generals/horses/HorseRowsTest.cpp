// The horse and fodder lists over the packed sample content: the horse list's padding with empty
// rows (and the fodder list's none), each look of a horse row from a table of horses, a recycled
// row that turns empty, and the fodder row from the item table at native sizes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HorsesFixture.h"
#include "generals/horses/HorseNimblyUIManager.h"
#include "generals/horses/NimblyHorseList.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

using horse_test::HorseViewTest;

// A new value already carries a horse record, which is why the fields can be filled without a
// check. The level doubles as the horse's id, so two horses of one level share an id. The
// aptitudes are the same for each horse built here and the magic one is left unset, so two rows
// with different grades differ by their kind: 3000 + 1000 + 500 = 4500 for a physical horse, 1000
// + 500 = 1500 for a magic one.
NimblyHorseItemValPtr Value(const std::string& kind, int32_t star, int32_t level, bool awake, const std::string& owner) {
  auto v = std::make_shared<NimblyHorseItemVal>();
  v->horse->horseId = level;
  v->horse->horseName = kind;
  v->horse->star = star;
  v->horse->level = level;
  v->horse->isAwake = awake;
  v->horse->owner = owner;
  v->horse->phyHurtAptitude = 3000;
  v->horse->lifeAptitude = 1000;
  v->horse->critAptitude = 500;
  return v;
}

NimblyFodderPtr Fodder(const std::string& name, int32_t star, int32_t count) {
  auto f = std::make_shared<NimblyFodder>();
  f->fodderName = name;
  f->star = star;
  f->count = count;
  return f;
}

class HorseRows : public HorseViewTest {
 protected:
  // A list of two rows a line, three lines in view, on screen.
  template <class List>
  List* MakeList(const char* rowAsset) {
    // The row asset is cached before the list is built, because the tests read the rows right
    // after UpdateList without waiting. If caching doesn't finish, the helper returns null and the
    // callers' ASSERT_NE ends the test.
    bool cached = false;
    cache->CacheAssets(false, "rows", nullptr, [&] { cached = true; }, {rowAsset});
    if (!StepUntil([&] { return cached; })) return nullptr;
    // The sizes fix the page: 640 / 320 = 2 rows a line and 330 / 110 = 3 lines, so a full page is
    // 6 rows. The counts expected of the padding depend on these numbers and must change with
    // them.
    plat::SceneObject* list = ui->Build(R"({"name": "rows", "layer": "UILayer", "components": [
        {"type": "Panel", "depth": 1, "clipping": "SoftClip", "clipRegion": [0, 0, 640, 330]},
        {"type": "ScrollView", "movement": "Vertical"}],
      "children": [{"name": "Grid", "position": [-160, 110, 0],
        "components": [{"type": "Grid", "arrangement": "Horizontal", "maxPerLine": 2, "cellWidth": 320,
                        "cellHeight": 110}]}]})");
    // The list component goes on last, when the panel, the scroll view and the Grid child are
    // already there.
    return list ? list->AddComponent<List>() : nullptr;
  }
  static NimblyHorseItem* RowOf(plat::SceneObject* o) { return o ? o->GetComponent<NimblyHorseItem>() : nullptr; }
};

TEST_F(HorseRows, TheHorseListFillsItsPageAndItsLastLineWithEmptyRowsTheFodderListDoesNot) {
  auto* horses = MakeList<NimblyHorseList>(NimblyHorseList::kRowAsset);
  ASSERT_NE(horses, nullptr);
  // Up to 6 horses fill one page, so 0 and 3 both give 6. Beyond that the last line is completed:
  // 7 horses leave a line half full and become 8, while 8 need nothing.
  struct Case {
    size_t given, shown;
  } const cases[] = {{0, 6}, {3, 6}, {6, 6}, {7, 8}, {8, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    std::vector<NimblyHorseItemValPtr> values;
    for (size_t i = 0; i < c.given; ++i) values.push_back(Value("horse_dilu", 3, static_cast<int32_t>(i) + 1, false, ""));
    // UpdateList appends its padding to the vector it is given, so the pointers are copied first.
    // The comparison below then shows that the real values keep their places and identity.
    const std::vector<NimblyHorseItemValPtr> given = values;
    horses->UpdateList(values, 0, false);
    ASSERT_EQ(values.size(), c.shown) << "the padding goes into the given list";
    for (size_t i = 0; i < values.size(); ++i) {
      ASSERT_NE(values[i], nullptr);
      if (i < c.given) {
        EXPECT_EQ(values[i], given[i]);
      } else {
        ASSERT_NE(values[i]->horse, nullptr) << "an empty row's value holds an empty horse";
        EXPECT_EQ(values[i]->horse->horseName, "");
      }
    }
  }
  auto* fodders = MakeList<NimblyHorseFodderList>(NimblyHorseFodderList::kRowAsset);
  ASSERT_NE(fodders, nullptr);
  // Two stacks share a name on purpose: they stay two rows. Three rows would be padded to 6 by the
  // horse list.
  std::vector<NimblyFodderPtr> stacks = {Fodder("fodder_hay", 2, 5), Fodder("fodder_bean", 4, 1), Fodder("fodder_hay", 2, 9)};
  fodders->UpdateList(stacks, 0, false);
  EXPECT_EQ(stacks.size(), 3u);
  EXPECT_EQ(fodders->NimblyItems().size(), 3u);
}

TEST_F(HorseRows, EachHorseRowShowsItsHorseAndAnEmptyValueShowsTheEmptyRow) {
  auto* list = MakeList<NimblyHorseList>(NimblyHorseList::kRowAsset);
  ASSERT_NE(list, nullptr);
  // A horse's owner is the general's key, but the row shows the title from the actor table. The
  // "?" fallback makes a missing title fail here instead of being compared with the row. The
  // string must also outlive the table below, which keeps its c_str().
  const std::string guanyu = ResTableFullNameWrapper::GetItem("actor", std::string("guanyu"), "title").value_or("?");
  ASSERT_NE(guanyu, "?");
  auto checked = Value("horse_jueying", 3, 9, false, "");
  checked->isChecked = true;
  checked->isHinder = true;
  // A default value has an empty horse, so the missing horse has to be set to null by hand. Both
  // forms must draw the same empty row.
  auto noHorse = std::make_shared<NimblyHorseItemVal>();
  noHorse->horse = nullptr;
  struct Case {
    const char* what;
    NimblyHorseItemValPtr value;
    const char *icon, *frame, *background, *level, *name, *owner;
    bool quality, check, hinder;
  } const cases[] = {
      {"ridden and awakened", Value("horse_chitu", 5, 40, true, "guanyu"), "icon_horse_chitu", "ui_com_wupincheng1",
       NimblyHorseItem::kRiddenBackground, "40", "[ffe5d2]horseAwakeChitu[-]", guanyu.c_str(), true, false, false},
      {"free", Value("horse_dilu", 4, 12, false, ""), "icon_horse_dilu", "ui_com_wupinzi1",
       NimblyHorseItem::kFreeBackground, "12", "[ffe5d2]Dilu[-]", "noOwner", true, false, false},
      {"checked, hindered", checked, "icon_horse_jueying", "ui_com_wupinlan1", NimblyHorseItem::kFreeBackground, "9",
       "[ffe5d2]Jueying[-]", "noOwner", true, true, true},
      {"a horse without a kind", std::make_shared<NimblyHorseItemVal>(), "", "ui_com_wupinbai2",
       NimblyHorseItem::kFreeBackground, "", "", "", false, false, false},
      {"a value without a horse", noHorse, "", "ui_com_wupinbai2", NimblyHorseItem::kFreeBackground, "", "", "", false,
       false, false},
  };
  std::vector<NimblyHorseItemValPtr> values;
  for (const Case& c : cases) values.push_back(c.value);
  list->UpdateList(values, 0, false);
  auto rows = list->NimblyItems();
  // Five values are padded to 6 rows, hence at least and not equal.
  ASSERT_GE(rows.size(), std::size(cases));
  for (size_t k = 0; k < std::size(cases); ++k) {
    const Case& c = cases[k];
    SCOPED_TRACE(c.what);
    NimblyHorseItem* row = RowOf(rows[k]);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->NimblyValue(), c.value);
    EXPECT_EQ(SpriteOf(row->icon), c.icon);
    EXPECT_EQ(SpriteOf(row->frame), c.frame);
    EXPECT_EQ(SpriteOf(row->background), c.background);
    EXPECT_EQ(Text(row->levelLabel), c.level);
    EXPECT_EQ(Text(row->nameLabel), c.name);
    EXPECT_EQ(Text(row->ownerLabel), c.owner);
    // The expected grade comes from the same function the row may use, so this proves the display
    // and not the formula. The letters checked after the loop pin the grades themselves.
    EXPECT_EQ(Text(row->qualityLabel), c.quality ? HorseNimblyUIManager::CaculateHorseQuality(c.value) : "");
    EXPECT_EQ(Shown(row->checkObj), c.check);
    EXPECT_EQ(Shown(row->hinderObj), c.hinder);
  }
  // The three kinds grade by their own formulas: physical 4500 "A", magic 1500 "C", mixed 3166 "B".
  EXPECT_EQ(Text(RowOf(rows[0])->qualityLabel), "A");
  EXPECT_EQ(Text(RowOf(rows[1])->qualityLabel), "C");
  EXPECT_EQ(Text(RowOf(rows[2])->qualityLabel), "B");
  // The icon keeps the widget's size.
  EXPECT_EQ(RowOf(rows[0])->icon->width(), 80);

  // A row bound again with an empty value keeps nothing of the horse it showed.
  NimblyHorseItem* first = RowOf(rows[2]);
  // The row is bound directly, without the list. The third row is used because it shows both the
  // check and the hinder mark, so a mark left behind would be seen.
  first->NimblyValue(std::make_shared<NimblyHorseItemVal>());
  EXPECT_EQ(SpriteOf(first->icon), "");
  EXPECT_EQ(SpriteOf(first->frame), "ui_com_wupinbai2");
  EXPECT_EQ(Text(first->nameLabel), "");
  EXPECT_EQ(Text(first->qualityLabel), "");
  EXPECT_FALSE(Shown(first->checkObj) || Shown(first->hinderObj));

  // A tap on a row hands its value to the window.
  NimblyHorseItemValPtr tapped;
  // The handler is set after the rows were filled, so a tap has to reach a handler that came later
  // than the row's value.
  list->OnDetailNimblyClick([&](const NimblyHorseItemValPtr& v) { tapped = v; });
  auto at = ui->ScreenCentreOf(rows[1]);
  ASSERT_TRUE(at);
  // The hit object must be the row itself, so a child that took the tap would fail here.
  EXPECT_EQ(ui->ClickAt(*at), rows[1]);
  EXPECT_EQ(tapped, cases[1].value);
}

TEST_F(HorseRows, AFodderRowShowsItsItemRowAtNativeSizes) {
  auto* list = MakeList<NimblyHorseFodderList>(NimblyHorseFodderList::kRowAsset);
  ASSERT_NE(list, nullptr);
  // The null stack sits in the middle to show that it keeps its row: the unknown fodder is still
  // found at index 2.
  std::vector<NimblyFodderPtr> stacks = {Fodder("fodder_bean", 4, 3), nullptr, Fodder("fodder_gone", 1, 0)};
  list->UpdateList(stacks, 0, false);
  auto rows = list->NimblyItems();
  ASSERT_EQ(rows.size(), 3u);
  auto* bean = rows[0]->GetComponent<NimblyHorseFodderItem>();
  ASSERT_NE(bean, nullptr);
  EXPECT_EQ(Text(bean->nameLabel), "Beans");
  EXPECT_EQ(Text(bean->despLabel), "Feeds a horse well.");
  EXPECT_EQ(Text(bean->countLabel), "3");
  EXPECT_EQ(SpriteOf(bean->icon), "icon_fodder_bean");
  // The fodder icon takes its sprite's own width, unlike the horse icon, which stays at the
  // widget's 80.
  EXPECT_EQ(bean->icon->width(), 72);
  EXPECT_EQ(SpriteOf(bean->frame), "ui_com_wupinzi1");
  EXPECT_EQ(bean->frame->width(), 90);
  // A fodder the item table lacks shows empty texts and its count; a null stack draws nothing.
  auto* gone = rows[2]->GetComponent<NimblyHorseFodderItem>();
  EXPECT_EQ(Text(gone->nameLabel), "");
  EXPECT_EQ(Text(gone->despLabel), "");
  EXPECT_EQ(Text(gone->countLabel), "0");
  EXPECT_EQ(Text(rows[1]->GetComponent<NimblyHorseFodderItem>()->countLabel), "");
}

}  // namespace
