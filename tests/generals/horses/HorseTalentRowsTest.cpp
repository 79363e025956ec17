// The four talent rows over the packed sample content, as tables over the members: a talent by the
// one rule (what each member colours, keeps and shows), the marks by level and flags, the empty
// look of each member, the lock tap, the detail on press with its depth taken once, a talent row
// shorter than the table's seven cells, and a horse's description from its talents.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HorsesFixture.h"
#include "generals/horses/HorseTables.h"
#include "generals/horses/HorseTalentItems.h"
#include "pack/PackTables.h"
#include "platform/widgets/Panel.h"

namespace {

using horse_test::Talent;
using Member = HorseTalentRow::Member;

class HorseTalentRows : public horse_test::HorseViewTest {
 protected:
  void SetUp() override {
    HorseViewTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    init = MakeWith<HorseTalentInitProp>("ui_item_horsetalentinit", "init");
    own = MakeWith<HorseTalentBatchRefreshOwnItem>("ui_item_horsetalentbatchown", "own");
    cell = MakeWith<HorseTalentRefreshItem>("ui_item_horsetalentrefresh", "cell");
    custom = MakeWith<HorseTalentCustomItem>("ui_item_horsetalentcustom", "custom");
    // The result cell of a layout with five labels, whose fifth is the name.
    plat::SceneObject* named = ui->Build(R"({"name": "named", "layer": "UILayer", "position": [0, -200, 0],
      "components": [{"type": "Widget", "width": 90, "height": 90}, {"type": "BoxCollider", "size": [90, 90, 0]},
        {"type": "WidgetLists", "sprites": ["icon", "frame"], "labels": ["level", "a", "b", "c", "name"],
         "objects": ["open", "notGet", "recommend"]}],
      "children": [{"name": "icon", "components": [{"type": "Sprite", "width": 64, "height": 64}]},
        {"name": "frame", "components": [{"type": "Sprite", "width": 70, "height": 70}]},
        {"name": "level", "components": [{"type": "Label"}]}, {"name": "a", "components": [{"type": "Label"}]},
        {"name": "b", "components": [{"type": "Label"}]}, {"name": "c", "components": [{"type": "Label"}]},
        {"name": "name", "components": [{"type": "Label"}]},
        {"name": "open", "components": [{"type": "Sprite"}]}, {"name": "notGet", "components": [{"type": "Sprite"}]},
        {"name": "recommend", "components": [{"type": "Sprite"}]}]})", ctrl->UIRoot());
    ASSERT_NE(named, nullptr);
    namedCell = named->AddComponent<HorseTalentRefreshItem>();
    ASSERT_TRUE(init && own && cell && custom);
    // Apart on screen, so that each press reaches its own row.
    init->sceneObject()->SetLocalPosition({-300, 200, 0});
    own->sceneObject()->SetLocalPosition({300, 200, 0});
    cell->sceneObject()->SetLocalPosition({-300, -50, 0});
    custom->sceneObject()->SetLocalPosition({300, -50, 0});
  }
  // Binds a talent the way each member is bound.
  void Bind(HorseTalentRow* row, const NimblyHorseTalentInfoPtr& t, bool locked = true, int32_t rowIndex = 0) {
    switch (row->member()) {
      case Member::InitProp: static_cast<HorseTalentInitProp*>(row)->NimblyBindValue(t, nullptr, locked); break;
      case Member::BatchRefreshOwn:
        static_cast<HorseTalentBatchRefreshOwnItem*>(row)->NimblyBindValue(t, nullptr, locked);
        break;
      case Member::Refresh: static_cast<HorseTalentRefreshItem*>(row)->NimblyBindValue(t, false); break;
      case Member::Custom: static_cast<HorseTalentCustomItem*>(row)->NimblyBindValue(rowIndex, t, false); break;
    }
  }
  std::vector<HorseTalentRow*> All() { return {init, own, cell, custom, namedCell}; }
  std::string Path(HorseTalentRow* row, const std::string& child = std::string()) {
    return row->sceneObject()->Path() + (child.empty() ? std::string() : "/" + child);
  }
  bool DetailShown(HorseTalentRow* row) { return row->detailPanel && row->detailPanel->sceneObject()->activeSelf(); }

  HorseTalentInitProp* init = nullptr;
  HorseTalentBatchRefreshOwnItem* own = nullptr;
  HorseTalentRefreshItem* cell = nullptr;
  HorseTalentCustomItem* custom = nullptr;
  HorseTalentRefreshItem* namedCell = nullptr;
};

TEST_F(HorseTalentRows, EveryMemberShowsATalentByTheOneRule) {
  const auto fierce = Talent(103, "Fierce", "12", 5, true, true, 2);
  const std::string coloured = "horseTalent_color5 Fierce";
  const std::string attribute = "Hurt +12%";
  struct Case {
    const char* what;
    HorseTalentRow* row;
    std::string name, attribute, level, detailName, detailAttribute, detailLevel, lock;
  } const cases[] = {
      {"horse panel row", init, coloured, "horseTalent_color5 " + attribute, "High", "Fierce", attribute, "High",
       HorseTalentRow::kLocked},
      {"batch window row", own, "(none)", "(none)", "High", "Fierce", attribute, "High", HorseTalentRow::kLocked},
      {"result cell", cell, "(none)", "(none)", "High", "(none)", "(none)", "(none)", "(none)"},
      {"result cell with a name", namedCell, coloured, "(none)", "horseTalent_color5 High", "(none)", "(none)", "(none)",
       "(none)"},
      {"custom box row", custom, coloured, "horseTalent_color5 " + attribute, "High", "Fierce", attribute, "High", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Bind(c.row, fierce);
    EXPECT_FALSE(c.row->isNull);
    EXPECT_EQ(c.row->talent, fierce);
    ASSERT_GE(c.row->infos.size(), 7u);
    EXPECT_EQ(c.row->infos[0], "Fierce");
    EXPECT_EQ(Text(c.row->nameLabel), c.name);
    EXPECT_EQ(Text(c.row->attributeLabel), c.attribute);
    EXPECT_EQ(Text(c.row->levelLabel), c.level);
    EXPECT_EQ(Text(c.row->detailNameLabel), c.detailName);
    EXPECT_EQ(Text(c.row->detailAttributeLabel), c.detailAttribute);
    EXPECT_EQ(Text(c.row->detailLevelLabel), c.detailLevel);
    EXPECT_EQ(SpriteOf(c.row->lockSprite), c.lock);
    EXPECT_EQ(SpriteOf(c.row->icon), "icon_talent_fierce");
    EXPECT_EQ(SpriteOf(c.row->frame), "ui_com_wupincheng1");
    EXPECT_TRUE(Shown(c.row->openObj));
    EXPECT_FALSE(Shown(c.row->notGetObj));
    EXPECT_TRUE(Shown(c.row->recommendObj));
  }
  // The rows with a lock keep the slot; the others do not take it.
  EXPECT_EQ(init->pos, 2);
  EXPECT_EQ(own->pos, 2);
  EXPECT_EQ(cell->pos, 0);
  EXPECT_EQ(custom->pos, 0);
  EXPECT_TRUE(init->isGet);
}

TEST_F(HorseTalentRows, TheFrameColourAndMarksFollowTheLevelAndTheFlags) {
  struct Case {
    int32_t level;
    bool isGet, isRecommend;
    const char *frame, *colour;
    bool recommendShown;
  } const cases[] = {
      {3, true, true, "ui_com_wupinlan1", "horseTalent_color3", false},
      {4, true, true, "ui_com_wupinzi1", "horseTalent_color4", false},
      {5, false, true, "ui_com_wupincheng1", "horseTalent_color5", true},
      {6, true, true, "ui_com_wupinhong1", "horseTalent_color6", true},
      {6, true, false, "ui_com_wupinhong1", "horseTalent_color6", false},
      // A level outside 3 to 6 takes the look of level 3.
      {9, false, false, "ui_com_wupinlan1", "horseTalent_color3", false},
      {0, true, false, "ui_com_wupinlan1", "horseTalent_color3", false},
  };
  for (const Case& c : cases) {
    for (HorseTalentRow* row : All()) {
      SCOPED_TRACE(std::to_string(c.level) + (c.isRecommend ? " recommended " : " ") + row->sceneObject()->name());
      Bind(row, Talent(101, "Swift", "3", c.level, c.isGet, c.isRecommend, 0));
      EXPECT_EQ(SpriteOf(row->frame), c.frame);
      EXPECT_EQ(Shown(row->recommendObj), c.recommendShown);
      EXPECT_EQ(Shown(row->notGetObj), !c.isGet);
      EXPECT_EQ(Shown(row->openObj), c.isGet);
      if (row->nameLabel) { EXPECT_EQ(Text(row->nameLabel), std::string(c.colour) + " Swift"); }
    }
  }
}

TEST_F(HorseTalentRows, AnEmptySlotShowsTheEmptyLookOfItsMember) {
  auto emptyOf = [](int32_t id, int32_t level, bool isInit, int32_t pos) {
    auto t = Talent(id, "", "", level, false, true, pos);
    t->isInit = isInit;
    return t;
  };
  int lockTaps = 0;
  struct Case {
    const char* what;
    HorseTalentRow* row;
    NimblyHorseTalentInfoPtr talent;
    int32_t rowIndex;
    std::string emptyText, frame;
  } const cases[] = {
      {"an open slot of the horse panel", init, emptyOf(0, 0, true, 1), 0, "horseTalent_notGet", "ui_com_touxiangnew1"},
      {"an unopened slot of the horse panel", init, emptyOf(0, 0, false, 3), 0, "horseTalent_openStar3",
       "ui_com_touxiangnew1"},
      {"no talent at all", init, nullptr, 0, "horseTalent_openStar0", "ui_com_touxiangnew1"},
      {"a batch window slot", own, emptyOf(0, 0, false, 2), 0, "(none)", "ui_com_touxiangnew1"},
      // A result cell changes no frame.
      {"a result cell", cell, emptyOf(0, 0, false, 2), 0, "(none)", "ui_com_wupinhong1"},
      {"an unopened custom row", custom, emptyOf(-1, 6, false, 0), 2, "horseTalent_openStar2", "ui_com_wupinhong1"},
      {"a random custom row", custom, emptyOf(55, 5, false, 0), 2, "horseTalent_randomLevel5", "ui_com_wupincheng1"},
      {"a random custom row of an unknown level", custom, emptyOf(55, 9, false, 0), 1, "horseTalent_randomLevel9",
       "ui_com_wupinlan1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // First a talent, locked, with a lock callback on the lock rows.
    const auto thunder = Talent(104, "Thunder", "20", 6, true, true, 1);
    if (c.row == init) init->NimblyBindValue(thunder, [&](HorseTalentRow&) { ++lockTaps; }, true);
    else Bind(c.row, thunder, true);
    Bind(c.row, c.talent, false, c.rowIndex);
    EXPECT_TRUE(c.row->isNull);
    EXPECT_FALSE(Shown(c.row->openObj));
    EXPECT_FALSE(Shown(c.row->recommendObj));
    EXPECT_TRUE(Shown(c.row->notGetObj));
    EXPECT_EQ(Text(c.row->emptyLabel), c.emptyText);
    EXPECT_EQ(SpriteOf(c.row->frame), c.frame);
    // Nothing of the talent shown before stays.
    EXPECT_EQ(SpriteOf(c.row->icon), "");
    for (const auto* l : {&c.row->nameLabel, &c.row->attributeLabel, &c.row->levelLabel, &c.row->detailNameLabel})
      if (*l) { EXPECT_EQ((*l)->text(), ""); }
    EXPECT_TRUE(c.row->infos.empty());
  }
  // The horse panel's empty slot left the lock, its state and the callback as they were.
  EXPECT_EQ(SpriteOf(init->lockSprite), HorseTalentRow::kLocked);
  EXPECT_TRUE(init->isSelected);
  ASSERT_NE(ui->Click(Path(init, "lock")), nullptr);
  EXPECT_EQ(lockTaps, 1);
  // A slot that holds a talent again clears the empty-slot text.
  Bind(init, Talent(101, "Swift", "3", 3, true, false, 0));
  EXPECT_EQ(Text(init->emptyLabel), "");
}

TEST_F(HorseTalentRows, ATapOnTheLockRunsTheCallbackThenShowsTheLockItLeft) {
  const auto swift = Talent(101, "Swift", "3", 3, true, false, 1);
  std::vector<HorseTalentRow*> tapped;
  auto toggle = [&](HorseTalentRow& row) {
    tapped.push_back(&row);
    row.isSelected = !row.isSelected;
  };
  init->NimblyBindValue(swift, toggle, false);
  own->NimblyBindValue(swift, toggle, false);
  for (HorseTalentRow* row : std::vector<HorseTalentRow*>{init, own}) {
    SCOPED_TRACE(row->sceneObject()->name());
    tapped.clear();
    EXPECT_EQ(SpriteOf(row->lockSprite), HorseTalentRow::kUnlocked);
    ASSERT_NE(ui->Click(Path(row, "lock")), nullptr);
    Step(4);  // past the click guard of the receiver
    EXPECT_EQ(tapped, std::vector<HorseTalentRow*>{row});
    EXPECT_EQ(SpriteOf(row->lockSprite), HorseTalentRow::kLocked);
    ASSERT_NE(ui->Click(Path(row, "lock")), nullptr);
    EXPECT_EQ(tapped.size(), 2u);
    EXPECT_EQ(SpriteOf(row->lockSprite), HorseTalentRow::kUnlocked);
  }
  // A callback that refuses leaves the lock; without a callback a tap changes nothing.
  own->NimblyBindValue(swift, [&](HorseTalentRow& row) { tapped.push_back(&row); }, true);
  ASSERT_NE(ui->Click(Path(own, "lock")), nullptr);
  EXPECT_EQ(SpriteOf(own->lockSprite), HorseTalentRow::kLocked);
  own->NimblyBindValue(swift, nullptr, false);
  own->lockSprite->SetSpriteName("untouched");
  Step(4);
  ASSERT_NE(ui->Click(Path(own, "lock")), nullptr);
  EXPECT_EQ(SpriteOf(own->lockSprite), "untouched");
  // The batch window's row takes the callback and the lock state even for an empty slot.
  int emptyTaps = 0;
  own->NimblyBindValue(nullptr, [&](HorseTalentRow&) { ++emptyTaps; }, true);
  Step(4);
  ASSERT_NE(ui->Click(Path(own, "lock")), nullptr);
  EXPECT_EQ(emptyTaps, 1);
  EXPECT_EQ(SpriteOf(own->lockSprite), HorseTalentRow::kLocked);
}

TEST_F(HorseTalentRows, APressShowsTheDetailWhereTheMemberAllowsItAtTheDepthOfTheFirstPress) {
  const auto sturdy = Talent(102, "Sturdy", "8", 4, true, false, 0);
  plat::ui::Panel* window = ctrl->CurrentWindowObject()->GetComponent<plat::ui::Panel>();
  ASSERT_NE(window, nullptr);
  const int32_t first = ctrl->CalcDepthOffset();

  // The batch window's row: shown while held, hidden on release.
  own->NimblyBindValue(sturdy, nullptr, false);
  EXPECT_FALSE(DetailShown(own));
  ASSERT_TRUE(ui->Press(Path(own)));
  EXPECT_TRUE(DetailShown(own));
  EXPECT_EQ(own->detailPanel->depth, first);
  ui->Release();
  EXPECT_FALSE(DetailShown(own));
  // A higher window later: the depth of the first press stays.
  window->depth += 20;
  ASSERT_NE(ctrl->CalcDepthOffset(), first);
  ASSERT_TRUE(ui->Press(Path(own)));
  EXPECT_EQ(own->detailPanel->depth, first);
  ui->Release();
  // An empty slot shows no detail.
  own->NimblyBindValue(nullptr, nullptr, false);
  ASSERT_TRUE(ui->Press(Path(own)));
  EXPECT_FALSE(DetailShown(own));
  ui->Release();

  // The horse panel's row: only in refresh mode, which hides the name, attribute and empty-slot
  // labels; binding leaves it.
  init->NimblyBindValue(sturdy, nullptr, false);
  ASSERT_TRUE(ui->Press(Path(init)));
  EXPECT_FALSE(DetailShown(init));
  ui->Release();
  init->NimblyChangeStatus(false);
  EXPECT_TRUE(init->isInRefresh);
  for (const auto* l : {&init->nameLabel, &init->attributeLabel, &init->emptyLabel}) {
    EXPECT_FALSE((*l)->sceneObject()->activeSelf());
  }
  EXPECT_TRUE(init->levelLabel->sceneObject()->activeSelf());
  ASSERT_TRUE(ui->Press(Path(init)));
  EXPECT_TRUE(DetailShown(init));
  EXPECT_EQ(init->detailPanel->depth, ctrl->CalcDepthOffset()) << "its first press came after the window rose";
  ui->Release();
  EXPECT_FALSE(DetailShown(init));
  init->NimblyChangeStatus(true);
  EXPECT_FALSE(init->isInRefresh);
  EXPECT_TRUE(init->nameLabel->sceneObject()->activeSelf());
  init->NimblyChangeStatus(false);
  init->NimblyBindValue(sturdy, nullptr, false);
  EXPECT_FALSE(init->isInRefresh);
  ASSERT_TRUE(ui->Press(Path(init)));
  EXPECT_FALSE(DetailShown(init));
  ui->Release();
}

TEST_F(HorseTalentRows, ARowShorterThanTheTableSaysGivesEmptyTextsAndAHorseDescribesItsTalentsInForce) {
  // The sample table: the line is cell 7, cell 1 and the filled description, for talents in force.
  const std::vector<NimblyHorseTalentInfoPtr> talents = {
      Talent(103, "Fierce", "12", 5, true, false, 0), Talent(102, "Sturdy", "8", 4, false, false, 1), nullptr,
      Talent(101, "Swift", "3", 3, true, false, 3)};
  EXPECT_EQ(NimblyHorseTalentTab::HorseDescription(talents), "<[ff9b2e]|Fierce|Hurt +12%><[5fb8ff]|Swift|Speed +3>");
  EXPECT_EQ(NimblyHorseTalentTab::HorseDescription({}), "");

  // A table whose rows have only three cells.
  pack::TableSource shortRows{"horseTalent", {"talentId", "talentName", "talentType", "atlasName"},
                              {{"103", "Fierce", "hurt", "atlas_general"}}};
  auto root = pack::BuildRoot({shortRows});
  ResTableContainer::UnloadAll();
  SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
  const auto fierce = Talent(103, "Fierce", "12", 5, true, false, 0);
  Bind(init, fierce);
  EXPECT_FALSE(init->isNull);
  EXPECT_EQ(Text(init->nameLabel), "horseTalent_color5 Fierce");
  EXPECT_EQ(Text(init->attributeLabel), "horseTalent_color5 ");
  EXPECT_EQ(Text(init->levelLabel), "");
  EXPECT_EQ(Text(init->detailAttributeLabel), "");
  EXPECT_EQ(SpriteOf(init->icon), "");
  EXPECT_EQ(SpriteOf(init->frame), "ui_com_wupincheng1");
  EXPECT_EQ(NimblyHorseTalentTab::HorseDescription({fierce}), "<|Fierce|>");
  // A talent the table lacks reads as a row without cells.
  Bind(init, Talent(999, "Lost", "1", 4, true, false, 0));
  EXPECT_TRUE(init->infos.empty());
  EXPECT_EQ(Text(init->levelLabel), "");
}

}  // namespace
