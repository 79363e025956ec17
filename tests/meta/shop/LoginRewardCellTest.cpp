// The reward cell with name, icon, quality frame and count: an item of the table "item" drawn with
// its drop title, its quality's frame and the count, the item kept for the press description, and a
// null reward leaving the cell as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JiangLiHubFixture.h"
#include "meta/shop/NimblyLoginRewarItemProp.h"
#include "platform/widgets/Layout.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"

namespace {

constexpr const char* kCell = R"({"name": "cell", "components": [{"type": "WidgetLists", "labels": ["name", "count"],
  "sprites": ["icon", "frame"]}], "children": [
  {"name": "icon", "components": [{"type": "Sprite", "width": 72, "height": 72, "depth": 1}]},
  {"name": "frame", "components": [{"type": "Sprite", "width": 80, "height": 80, "depth": 2}]},
  {"name": "name", "components": [{"type": "Label", "width": 80, "height": 18, "depth": 3}]},
  {"name": "count", "components": [{"type": "Label", "width": 40, "height": 18, "depth": 3}]}]})";

class LoginRewardCell : public JiangLiHubTest {};

TEST_F(LoginRewardCell, DrawsTheItemsTitleFrameAndCount) {
  ASSERT_TRUE(Main(false, std::nullopt));
  std::string error;
  auto t = plat::ui::LayoutTemplate::Parse(kCell, "cell", &error);
  ASSERT_TRUE(t) << error;
  auto made = t->Instantiate();
  ASSERT_TRUE(made.root) << made.error;
  auto* cell = made.root->AddComponent<NimblyLoginRewarItemProp>();
  EXPECT_EQ(cell->depth, -1);
  ASSERT_TRUE(cell->itemNameLabel && cell->countLabel && cell->frame);
  auto chest = std::make_shared<NimblyRewardItem>();
  chest->itemName = "box_silver";  // quality 2 in the table "item"
  chest->count = 3;
  cell->BindValue(chest);
  EXPECT_EQ(cell->itemName, "box_silver");
  EXPECT_EQ(cell->itemNameLabel->text(), NimblyDropHelper::NimblyDropTitle("box_silver"));
  EXPECT_FALSE(cell->itemNameLabel->text().empty());
  EXPECT_EQ(cell->countLabel->text(), "3");
  // The frame's atlas is loaded before its sprite is set.
  EXPECT_TRUE(StepUntil([&] { return cell->frame->spriteName() == NimblyStarHelper::ItemFrameName(2); }))
      << cell->frame->spriteName();
  cell->BindValue(nullptr);
  EXPECT_EQ(cell->countLabel->text(), "3");
  plat::Destroy(made.root);
}

}  // namespace
