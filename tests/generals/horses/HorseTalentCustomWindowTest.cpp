// The custom talent box panel inside the bag window's sample layout: the box's horse and button, its
// four rows as offered (no effects) and as received (the effect of every row that holds a talent),
// the unopened and random rows, a box with fewer than four talents after a full one, and a reply
// without a box.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HorsesFixture.h"
#include "generals/horses/HorseTalentCustomWindow.h"
#include "records/Horses.h"

namespace {

using horse_test::Talent;

std::shared_ptr<NimblyHorseTalentCustom> Box(const std::string& kind, int32_t star,
                                             std::vector<NimblyHorseTalentInfoPtr> talents) {
  auto box = std::make_shared<NimblyHorseTalentCustom>();
  box->horseName = kind;
  box->star = star;
  box->horseTalentInfos = std::move(talents);
  return box;
}

NimblyHorseTalentInfoPtr Unopened() {
  auto t = Talent(-1, "", "", 0, false, false, 0);
  return t;
}

class HorseTalentCustomWindowTest : public horse_test::HorseViewTest {
 protected:
  // The panel in a copy of the bag window's layout, named `name`.
  HorseTalentCustomWindow* MakePanel(const std::string& name) {
    plat::SceneObject* bag = Make("ui_win_package", name);
    plat::SceneObject* slot = bag ? bag->Find("horseTalentCustom") : nullptr;
    if (!slot) {
      ADD_FAILURE() << "no custom box panel: " << testing::PrintToString(log().texts());
      return nullptr;
    }
    slot->SetActive(true);
    return slot->AddComponent<HorseTalentCustomWindow>();
  }
  // The effect starts recorded for the panel's rows, by row name.
  int Starts(const std::string& row) { return fxStarts.count(row) ? fxStarts[row] : 0; }
};

TEST_F(HorseTalentCustomWindowTest, AnOfferedAndAReceivedBoxShowTheHorseTheButtonAndTheRows) {
  HorseTalentCustomWindow* offered = MakePanel("offered");
  ASSERT_NE(offered, nullptr);
  for (const auto& row : offered->horseTalentCustomItems) ASSERT_TRUE(row);
  const auto box = Box("horse_chitu", 5,
                       {Talent(103, "Fierce", "12", 5, true, true, 0), Unopened(), Talent(55, "", "", 4, false, false, 2),
                        Talent(104, "Thunder", "20", 6, true, false, 3)});
  offered->NimblyBindValue(box, false);
  EXPECT_EQ(Text(offered->horseName), "[ffe5d2]Chitu[-]");
  EXPECT_EQ(Text(offered->btnLabel), "monthCard_lingqu");
  EXPECT_EQ(SpriteOf(offered->horseIcon), "icon_horse_chitu");
  EXPECT_EQ(SpriteOf(offered->horseFrame), "ui_com_wupincheng1");
  struct Row {
    bool isNull;
    std::string name, empty, frame;
  } const rows[] = {
      {false, "horseTalent_color5 Fierce", "", "ui_com_wupincheng1"},
      {true, "", "horseTalent_openStar1", "ui_com_wupinlan1"},
      {true, "", "horseTalent_randomLevel4", "ui_com_wupinzi1"},
      {false, "horseTalent_color6 Thunder", "", "ui_com_wupinhong1"},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(i);
    const HorseTalentCustomItem* row = offered->horseTalentCustomItems[i].get();
    EXPECT_EQ(row->talent, box->horseTalentInfos[i]);
    EXPECT_EQ(row->isNull, rows[i].isNull);
    EXPECT_EQ(Text(row->nameLabel), rows[i].name);
    EXPECT_EQ(Text(row->emptyLabel), rows[i].empty);
    EXPECT_EQ(SpriteOf(row->frame), rows[i].frame);
  }

  // The same box received in a second panel: its rows with talents play their effects; the
  // offered panel's rows, given the same frames, play none.
  HorseTalentCustomWindow* received = MakePanel("received");
  ASSERT_NE(received, nullptr);
  received->NimblyBindValue(box, true);
  EXPECT_EQ(Text(received->btnLabel), "sure");
  ASSERT_TRUE(StepUntil([&] { return Starts("row0") == 1 && Starts("row3") == 1; }));
  EXPECT_EQ(fxStarts, (std::map<std::string, int>{{"row0", 1}, {"row3", 1}}))
      << "only the received panel's rows with a talent, once each (both panels name their rows alike, so the "
         "offered panel played none)";
  for (const auto& row : offered->horseTalentCustomItems) EXPECT_FALSE(row->fx->isPlayed);
  // Bound again as received, each row's effect starts over.
  received->NimblyBindValue(box, true);
  ASSERT_TRUE(StepUntil([&] { return Starts("row0") == 2 && Starts("row3") == 2; }));
}

TEST_F(HorseTalentCustomWindowTest, RowsPastTheBoxsTalentsShowUnopenedSlotsAndNoBoxBindsAnEmptyBox) {
  HorseTalentCustomWindow* panel = MakePanel("bag");
  ASSERT_NE(panel, nullptr);
  panel->NimblyBindValue(Box("horse_dilu", 4,
                             {Talent(101, "Swift", "3", 3, true, false, 0), Talent(102, "Sturdy", "8", 4, true, false, 1),
                              Talent(103, "Fierce", "12", 5, true, false, 2), Talent(104, "Thunder", "20", 6, true, false, 3)}),
                         false);
  ASSERT_EQ(Text(panel->horseTalentCustomItems[3]->nameLabel), "horseTalent_color6 Thunder");
  // Two talents, one of them missing from the list: the other rows read as unopened, with nothing
  // of the box before.
  panel->NimblyBindValue(Box("horse_jueying", 3, {Talent(102, "Sturdy", "8", 4, true, false, 0), nullptr}), false);
  EXPECT_EQ(Text(panel->horseName), "[ffe5d2]Jueying[-]");
  EXPECT_EQ(Text(panel->horseTalentCustomItems[0]->nameLabel), "horseTalent_color4 Sturdy");
  for (size_t i = 1; i < HorseTalentCustomWindow::kRows; ++i) {
    SCOPED_TRACE(i);
    const HorseTalentCustomItem* row = panel->horseTalentCustomItems[i].get();
    EXPECT_TRUE(row->isNull);
    EXPECT_EQ(Text(row->emptyLabel), "horseTalent_openStar" + std::to_string(i));
    EXPECT_EQ(Text(row->nameLabel), "");
    EXPECT_EQ(Text(row->attributeLabel), "");
    EXPECT_EQ(SpriteOf(row->icon), "");
  }
  // A reply without a box: an empty box, every row unopened.
  panel->NimblyBindValue(nullptr, true);
  EXPECT_EQ(Text(panel->horseName), "[ffe5d2][-]");
  EXPECT_EQ(Text(panel->btnLabel), "sure");
  for (size_t i = 0; i < HorseTalentCustomWindow::kRows; ++i)
    EXPECT_EQ(Text(panel->horseTalentCustomItems[i]->emptyLabel), "horseTalent_openStar" + std::to_string(i));
}

}  // namespace
