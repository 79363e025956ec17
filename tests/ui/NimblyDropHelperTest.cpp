// The drop helper's display data for every kind of item name, and the reward cell built on it.
#include <climits>

#include "RewardFixture.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyStarHelper.h"

using H = NimblyDropHelper;

// Checks display data looked up from an item name, first as plain static calls and then as drawn
// by a reward cell. The first two tests walk tables of names, one for names whose data is found
// and one for rows or cells that are missing or malformed. The last test binds reward after reward
// to a single cell, so it also covers what one binding leaves for the next. The fixture supplies
// the sample rewards, the cell template, the log and the frame stepping.
class NimblyDropHelperTest : public RewardTest {};


TEST_F(NimblyDropHelperTest, EachKindReadsItsOwnTableAndColumns) {
  struct Case {
    const char* name;
    std::string title;
    // An empty name gives -1, which differs from the INT32_MIN that a missing or unreadable colour
    // gives.
    int32_t color;
    std::string atlas, icon, desc, hint;
  };
  // Names sharing an ending show that the prefix decides: soul_liubei and prison_liubei use the
  // same head icon but have colours 4 and 1. Soul and chip names append their hint key to the
  // title, while suipian_peach has a hint and keeps the plain title.
  const Case cases[] = {
      {"", "", -1, "", "", "", ""},
      {"soul_liubei", "Liu Beijianghun_name", 4, "atlas_head", "head_liubei", "A lord", "jianghun_name"},
      {"jiangling_liubei", "Liu BeiJiangling", 4, "atlas_item", "logo_spirit", "conquerUse_Jiangling", ""},
      {"prison_liubei", "Liu Bei", 1, "atlas_head", "head_liubei", "A lord", ""},
      {"wujiang_guanyu", "Guan Yu", 5, "atlas_head", "head_guanyu", "A blade", ""},
      {"def_obj_tower", "Tower", 2, "atlas_def", "head_tower", "Stands", ""},
      // a soldier's title comes from "actor", its colour from "item"
      {"xiaobing_spear", "Spearman", 3, "atlas_soldier", "head_spear", "Pokes", ""},
      {"suipian_peach", "Peach", 2, "atlas_item", "logo_peach", "Heals", "suipian_name"},
      {"skill_fire", "Fireballjinengshu2[-]", 3, "atlas_item", "logo_book", "Burns", ""},
      {"horse_red", "Red Hare", 5, "atlas_horse", "icon_red", "Fast", ""},
      {"chip_horse_red", "Red Harehorsesoul", 5, "atlas_horse", "icon_red", "Fast", "horsesoul"},
      {"book_7", "Art of War", 4, "atlas_book", "icon_book7", "Tactics", ""},
      {"gift_jade", "Jade Seal", 3, "atlas_item", "logo_jade", "A seal\nOf the empire", ""},
      {"gift_fan", "Fan", 2, "", "", "A fan", ""},
      {"fabao_sword", "Seven Stars", 5, "atlas_item", "logo_mw", "Sharp", ""},
      {"peach", "Peach", 2, "atlas_item", "logo_peach", "Heals", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(H::NimblyDropTitle(c.name), c.title);
    EXPECT_EQ(H::NimblyDropColor(c.name), c.color);
    EXPECT_EQ(H::NimblyDropAtlasName(c.name), c.atlas);
    EXPECT_EQ(H::NimblyDropIconKey(c.name), c.icon);
    EXPECT_EQ(H::NimblyDropDescription(c.name), c.desc);
    EXPECT_EQ(H::NimblyDropHintKey(c.name), c.hint);
  }
  // The icon number is the book's level, one below its colour: skill_fire has colour 3, so its
  // icon ends in 2, as does the suffix in its title.
  EXPECT_EQ(H::NimblyjinengshuIcon("skill_fire"), "ui_com_jinengshu2");
  EXPECT_EQ(H::NimblyjinengshuIcon(""), "");
  EXPECT_EQ(H::NimblyGetWuJiangName("wujiang_guanyu", false), "Guan Yu");
  EXPECT_EQ(H::NimblyGetWuJiangName("wujiang_guanyu", true), "breakcolorAwake_0");
}

TEST_F(NimblyDropHelperTest, MissingOrBrokenCellsGiveTheSentinelAndOneLogLine) {
  struct Case {
    const char* name;
    int32_t color;
    const char* line;
  };
  // The sentinel is INT32_MIN. A skill book without a level still has 1 added, giving INT32_MIN +
  // 1, so code that tests only for equality with the sentinel does not catch it.
  const Case cases[] = {
      {"nocolor", INT32_MIN, "tblName: item, key: nocolor, colName: color is not defined."},
      {"unknown_thing", INT32_MIN, "tblName: item, key: unknown_thing, colName: color is not defined."},
      {"badcolor", INT32_MIN, "tblName: item, key: badcolor, colName: color is not a whole number: abc"},
      // a skill book's colour is one more than its level, the sentinel's neighbour without one
      {"skill_nolevel", INT32_MIN + 1, "tblName: skill_mat, key: skill_nolevel, colName: breakLevel is not defined."},
      {"wujiang_nobody", INT32_MIN, "tblName: actor, key: wujiang_nobody, colName: qualitycolor is not defined."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing for each name makes the count below cover this one colour lookup. The title lookup
    // comes after the count, so anything it logs is dropped on the next pass.
    log().Clear();
    EXPECT_EQ(H::NimblyDropColor(c.name), c.color);
    EXPECT_EQ(log().Count(c.line), 1u);
    // the texts of an unknown row are empty, never a crash
    EXPECT_EQ(H::NimblyDropTitle(std::string("x") + c.name), "");
  }
}

TEST_F(NimblyDropHelperTest, TheRewardCellShowsStarsForGeneralsAndFramesByKind) {
  plat::SceneObject* cell = Make("ui_item_reward");
  ASSERT_TRUE(cell);
  auto* prop = cell->AddComponent<NimblyRewardItemProp>();
  // These pointers are taken once and reused after every binding, so the cell must update its
  // widgets in place and not replace them.
  plat::SceneObject* stars = cell->Find("stars");
  auto* frame = cell->Find("frame")->GetComponent<plat::ui::Sprite>();
  auto* logo = cell->Find("logo")->GetComponent<plat::ui::Sprite>();

  prop->BindValue(Reward("wujiang_guanyu", 1), true);
  EXPECT_EQ(Text(cell, "name"), "Guan Yu");
  EXPECT_EQ(Text(cell, "count"), "");
  // The stars appear some frames after the binding, so the test steps until all five exist before
  // it measures them.
  ASSERT_TRUE(StepUntil([&] { return Stars(stars).size() == 5u; }, 100)) << "the star template on first use";
  EXPECT_EQ(frame->spriteName(), "ui_com_touxiangnew1");
  EXPECT_EQ(logo->width(), 58);
  EXPECT_EQ(frame->width(), 65);
  // the row is centred on the root, 12 apart, 13 x 13 at the name's depth
  std::vector<float> xs;
  for (size_t i = 0; i < stars->childCount(); ++i) {
    plat::SceneObject* s = stars->GetChild(i);
    // A star marked for destruction can still be among the children, and its position would spoil
    // the list.
    if (s->destroyPending()) continue;
    xs.push_back(s->localPosition().x);
    EXPECT_EQ(s->GetComponent<plat::ui::Sprite>()->width(), 13);
  }
  // Five stars at a spacing of 12 put star i at (i - 2) * 12, so the first is at -24 and the third
  // at 0. The comparison also fixes the child order from left to right.
  EXPECT_EQ(xs, (std::vector<float>{-24, -12, 0, 12, 24}));

  struct Case {
    const char* name;
    const char* frame;
    bool mark;
    const char* markSprite;
  };
  // Item frames follow the colour: peach with 2 gets the lv frame, chip_horse_red with 5 the cheng
  // frame, and nocolor, which has only the sentinel, falls to the hong frame.
  const Case cases[] = {
      {"soul_liubei", "ui_com_touxiangnew9", true, "ui_com_jianghun1"},
      {"chip_horse_red", "ui_com_wupincheng1", true, "ui_com_jianghun1"},
      {"wiseskillChip_a", "ui_com_wupincheng1", true, "ui_com_jsj04"},
      {"peach", "ui_com_wupinlv1", false, ""},
      {"nocolor", "ui_com_wupinhong1", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prop->BindValue(Reward(c.name, 7));
    // No frame is stepped after the binding, so the general's stars must count as gone at once.
    EXPECT_TRUE(Stars(stars).empty());
    EXPECT_EQ(Text(cell, "count"), "x7");
    EXPECT_EQ(frame->spriteName(), c.frame);
    // Find has to return the mark even while it is inactive, because the rows without one check it
    // too.
    plat::SceneObject* mark = cell->Find("soul");
    EXPECT_EQ(mark->activeSelf(), c.mark);
    if (c.mark) { EXPECT_EQ(mark->GetComponent<plat::ui::Sprite>()->spriteName(), c.markSprite); }
  }
  prop->BindValue(std::shared_ptr<NimblyRewardItem>());  // a null reward draws nothing
  // This is the frame the nocolor row left behind, so that row must stay last in the table or this
  // expectation must change with it.
  EXPECT_EQ(frame->spriteName(), "ui_com_wupinhong1");
}
