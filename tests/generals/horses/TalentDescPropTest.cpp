// The shared talent tooltip on the start-up object "talentDescWindow" of the sample content: shown
// while a refresh result cell is pressed, with the cell's talent, at the depth of the first press
// and where the cell stands; nothing for an empty cell; one instance for the client.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HorsesFixture.h"
#include "generals/horses/HorseTalentItems.h"
#include "generals/horses/TalentDescProp.h"
#include "platform/widgets/Panel.h"

namespace {

using horse_test::Talent;

class TalentDescPropTest : public horse_test::HorseViewTest {
 protected:
  void SetUp() override {
    HorseViewTest::SetUp();
    ASSERT_FALSE(HasFatalFailure());
    tip = MakeWith<TalentDescProp>(TalentDescProp::kObjectName);
    cell = MakeWith<HorseTalentRefreshItem>("ui_item_horsetalentrefresh", "cell");
    ASSERT_TRUE(tip && cell);
    cell->sceneObject()->SetLocalPosition({200, -120, 0});
  }
  bool TipShown() const { return tip->panel && tip->panel->sceneObject()->activeSelf(); }
  std::string CellPath() const { return cell->sceneObject()->Path(); }

  TalentDescProp* tip = nullptr;
  HorseTalentRefreshItem* cell = nullptr;
};

TEST_F(TalentDescPropTest, APressedResultCellShowsItsTalentWhereItStandsAtTheDepthOfTheFirstPress) {
  ASSERT_EQ(TalentDescProp::instance(), tip);
  EXPECT_FALSE(TipShown()) << "hidden until a cell is pressed";
  cell->NimblyBindValue(Talent(104, "Thunder", "20", 6, true, true, 3), false);
  const int32_t depth = ctrl->CalcDepthOffset();
  ASSERT_TRUE(ui->Press(CellPath()));
  EXPECT_TRUE(TipShown());
  EXPECT_EQ(tip->nameLabel->text(), "Thunder");
  EXPECT_EQ(tip->attributeLabel->text(), "Crit +20%");
  EXPECT_EQ(tip->levelLabel->text(), "Ultimate");
  EXPECT_EQ(tip->panel->depth, depth);
  EXPECT_EQ(tip->sceneObject()->localPosition(), cell->sceneObject()->position());
  ui->Release();
  EXPECT_FALSE(TipShown());

  // Another talent after the window rose: the texts follow, the depth stays.
  ctrl->CurrentWindowObject()->GetComponent<plat::ui::Panel>()->depth += 30;
  cell->NimblyBindValue(Talent(101, "Swift", "5", 3, false, false, 0), false);
  ASSERT_TRUE(ui->Press(CellPath()));
  EXPECT_EQ(tip->nameLabel->text(), "Swift");
  EXPECT_EQ(tip->attributeLabel->text(), "Speed +5");
  EXPECT_EQ(tip->panel->depth, depth);
  ui->Release();

  // An empty cell shows nothing.
  cell->NimblyBindValue(nullptr, false);
  ASSERT_TRUE(ui->Press(CellPath()));
  EXPECT_FALSE(TipShown());
  ui->Release();
}

TEST_F(TalentDescPropTest, TheTooltipTakesWhatItIsGivenAndStaysOneInstance) {
  // A row of the table shorter than its level text leaves the missing texts empty.
  tip->Show(cell->sceneObject(), Talent(7, "Odd", "1", 4, true, false, 0), 12, true, {"Odd", "x", "atlas"});
  EXPECT_TRUE(TipShown());
  EXPECT_EQ(tip->nameLabel->text(), "Odd");
  EXPECT_EQ(tip->attributeLabel->text(), "");
  EXPECT_EQ(tip->levelLabel->text(), "");
  EXPECT_EQ(tip->panel->depth, 12);
  // No talent only hides it.
  tip->Show(cell->sceneObject(), nullptr, 40, true, {});
  EXPECT_FALSE(TipShown());
  EXPECT_EQ(tip->panel->depth, 12);
  // A second tooltip object does not take the place of the first.
  auto* second = MakeWith<TalentDescProp>(TalentDescProp::kObjectName, "second");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(TalentDescProp::instance(), tip);
  EXPECT_TRUE(log().Contains("Multi objects of singleton behaviour type"));
}

}  // namespace
