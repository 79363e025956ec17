// The fight-soul cells: the detail window's slot cells (a worn soul with its icon, formatted level,
// value and name colour; a record without a soul of a kind drawn as an open empty slot; a slot above
// the player's level locked) and the pick list's rows (an experience stack, a red kind with both
// values, a plain soul, the filler rows of the page).
#include <gtest/gtest.h>

#include <string>

#include "EatSoulFixture.h"
#include "platform/widgets/Label.h"
#include "ui/NimblyFightSoulHelper.h"

namespace {

using growth_test::EatSoulTest;

class FightSoulCells : public EatSoulTest {
 protected:
  static std::string Cell(int slot, const std::string& p) {
    return "windows/ui_win_fightsoul/Main/slot" + std::to_string(slot) + "/" + p;
  }
  plat::ui::Sprite* SpriteAt(const std::string& path) {
    plat::SceneObject* o = ui->Find(path);
    return o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
  }
  plat::ui::Label* LabelAt(const std::string& path) {
    plat::SceneObject* o = ui->Find(path);
    return o ? o->GetComponent<plat::ui::Label>() : nullptr;
  }
};

TEST_F(FightSoulCells, SlotCellsDrawAWornSoulAnEmptyRecordAsAnOpenSlotAndALockedSlot) {
  texts["UnLockLevel"] = "UnLockLevel {0}";
  FightSoulItem water = Soul(7, 3, 6, 4);
  water.addVal = 12.5f;
  Worn empty{1, Soul(0, FightSoulType::FightSoulType_None, 0, 0)};
  Ready({{0, water}, empty}, {});
  ASSERT_FALSE(HasFatalFailure());
  // Slot 2 holds a record whose soul is gone, slot 3 none, slot 4 opens above the player's level.
  auto gone = std::make_shared<FightSoul>();
  gone->pos = 2;
  gone->soulItem = nullptr;
  g->fightSouls.push_back(gone);
  Sys().fightSoul4Level = 50;
  fightsoulNimblyUIManager::ChangeWuJiang(w->fightSoulObj.get(), g);

  plat::ui::Sprite* icon = SpriteAt(Path(Cell(0, "fightSoulIcon")));
  ASSERT_NE(icon, nullptr);
  ASSERT_TRUE(StepUntil([&] { return icon->spriteName() == "icon_fightsoul_3"; }, 100)) << icon->spriteName();
  EXPECT_EQ(icon->width(), 96);
  EXPECT_EQ(icon->height(), 96);
  EXPECT_EQ(Text(Cell(0, "valObj/level")), "level 4");
  EXPECT_EQ(Text(Cell(0, "valObj/addVal")), "val 12.5");
  EXPECT_EQ(Text(Cell(0, "valObj/type")), "water");
  EXPECT_EQ(LabelAt(Path(Cell(0, "valObj/type")))->color, NimblyFightSoulHelper::NimblyTypeColor(3));
  EXPECT_FALSE(Shown(Cell(0, "hint")));

  for (int slot : {1, 2, 3}) {
    SCOPED_TRACE(slot);
    plat::ui::Sprite* plus = SpriteAt(Path(Cell(slot, "fightSoulIcon")));
    ASSERT_NE(plus, nullptr);
    ASSERT_TRUE(StepUntil([&] { return plus->spriteName() == "ui_com_jiahao"; }, 100)) << plus->spriteName();
    EXPECT_EQ(plus->atlasName(), "atlas_general");
    EXPECT_EQ(plus->width(), 40);
    EXPECT_EQ(plus->height(), 40);
    EXPECT_EQ(Text(Cell(slot, "hint")), "fightsoulClick");
    EXPECT_EQ(LabelAt(Path(Cell(slot, "hint")))->color, (plat::Color{1, 1, 0.6f, 1}));
    EXPECT_FALSE(Shown(Cell(slot, "valObj")));
    EXPECT_FALSE(Shown(Cell(slot, "lock")));
  }
  EXPECT_TRUE(Shown(Cell(4, "lock")));
  EXPECT_EQ(Text(Cell(4, "hint")), "UnLockLevel 50");
}

TEST_F(FightSoulCells, PickRowsShowStacksRedKindsAndPlainSoulsAndFillTheirPage) {
  FightSoulItem red = Soul(21, 8, 6, 3);
  red.subType = 2;
  red.addVal = 12.5f;
  red.addVal_1 = 3;
  FightSoulItem plain = Soul(22, 3, 2, 4);
  Ready({}, {Exp(20, 1, 30, 7), red, plain});
  ASSERT_FALSE(HasFatalFailure());
  OpenSlot(0);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_EQ(RowIds(), (std::vector<int32_t>{20, 21, 22}));
  EXPECT_EQ(win->soulList->dataValues->size(), 12u) << "filler rows up to the page of three lines of four";

  auto row = [&](int32_t id, const std::string& p) { return plat::ui::ObjectAt(RowObject(id), "labels", p == "level" ? 0 : 1); };
  auto text = [&](int32_t id, const std::string& p) {
    plat::SceneObject* o = row(id, p);
    return o ? o->GetComponent<plat::ui::Label>()->text() : std::string("(none)");
  };
  auto backShown = [&](int32_t id) { return plat::ui::ObjectAt(RowObject(id), "objects", 0)->activeSelf(); };
  auto frameOf = [](plat::SceneObject* o) { return plat::ui::At<plat::ui::Sprite>(o, "sprites", 0)->spriteName(); };
  EXPECT_EQ(text(20, "level"), "x7");
  EXPECT_FALSE(backShown(20));
  EXPECT_EQ(text(20, "addVal"), "exp 30");
  EXPECT_EQ(text(21, "level"), "3");
  EXPECT_TRUE(backShown(21));
  EXPECT_EQ(text(21, "addVal"), "val 12.5 3");
  EXPECT_EQ(frameOf(RowObject(21)), "ui_com_yuankuang5");
  EXPECT_EQ(text(22, "addVal"), "val 1.5");
  EXPECT_EQ(frameOf(RowObject(22)), "ui_com_yuankuang2");
  plat::ui::Sprite* icon = plat::ui::At<plat::ui::Sprite>(RowObject(21), "sprites", 1);
  ASSERT_TRUE(StepUntil([&] { return icon->spriteName() == "icon_fightsoul_8"; }, 100)) << "row 8_6_2 of fightsoul";

  // A filler row: only the first frame.
  const auto filler = (*win->soulList->dataValues)[5];
  ASSERT_FALSE(filler->soulItem);
  plat::SceneObject* o = win->soulList->NimblyFindObjOfVal(filler);
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(frameOf(o), "ui_com_yuankuang1");
  for (const char* kind : {"labels", "objects"})
    for (size_t i : {0u, 1u}) EXPECT_FALSE(plat::ui::ObjectAt(o, kind, i)->activeSelf()) << kind << " " << i;
  EXPECT_FALSE(plat::ui::ObjectAt(o, "sprites", 1)->activeSelf()) << "no icon";
  // A tap on a filler row does nothing.
  ClickObject(o);
  Step(2);
  EXPECT_TRUE(TickedIds().empty());
}

}  // namespace
