// The reward cell of rank-reward rows on the reward cell template: a reward binds icon, frame,
// count and badge; no reward empties the cell, and an empty cell ignores presses.
#include <memory>
#include <string>

#include "RewardFixture.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyRankRewardItemProp.h"

namespace {

// Counts the description requests instead of showing the tooltip.
class CountingCell : public NimblyRankRewardItemProp {
 public:
  int descs = 0;
  // OnUiPress reaches this override through the virtual call, so a press shows up as a higher
  // count.
  void BindDesc(bool) override { ++descs; }
};

class NimblyRankRewardItemPropTest : public RewardTest {};

TEST_F(NimblyRankRewardItemPropTest, ARewardBindsIconFrameCountAndBadge) {
  plat::SceneObject* cell = Make("ui_item_reward");
  ASSERT_TRUE(cell);
  auto* prop = cell->AddComponent<NimblyRankRewardItemProp>();
  auto* frame = cell->Find("frame")->GetComponent<plat::ui::Sprite>();
  auto* logo = cell->Find("logo")->GetComponent<plat::ui::Sprite>();
  plat::SceneObject* badge = cell->Find("soul");
  struct Case {
    const char* name;
    // Null means the frame is not compared for that row, as with soul_liubei.
    const char* frame;
    bool badge;
  };
  const Case cases[] = {
      {"peach", "ui_com_wupinlv1", false},
      {"soul_liubei", nullptr, true},
      {"chip_horse_red", "ui_com_wupincheng1", true},
      {"wiseskillChip_a", "ui_com_wupincheng1", true},
  };
  // The same cell takes each reward in turn, so the badge goes from hidden for peach to shown for
  // the rows after it.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prop->NimblyBindValue(Reward(c.name, 7));
    EXPECT_FALSE(prop->isNull);
    EXPECT_EQ(prop->itemName, c.name);
    EXPECT_EQ(Text(cell, "count"), "x7");
    EXPECT_TRUE(logo->sceneObject()->activeSelf());
    if (c.frame) { EXPECT_EQ(frame->spriteName(), c.frame); }
    EXPECT_EQ(badge->activeSelf(), c.badge);
    if (std::string(c.name) == "peach") {
      // The other checks hold right after the binding, but the icon name is set only when its
      // atlas has loaded, so this one steps frames.
      EXPECT_TRUE(StepUntil([&] { return logo->spriteName() == "logo_peach"; }, 100)) << "the icon once its atlas is in";
    }
  }
}

TEST_F(NimblyRankRewardItemPropTest, NoRewardEmptiesTheCellAndIgnoresPresses) {
  plat::SceneObject* cell = Make("ui_item_reward");
  ASSERT_TRUE(cell);
  auto* prop = cell->AddComponent<CountingCell>();
  // Starting from a reward with a badge and a count gives the later empty binding something to
  // clear.
  prop->NimblyBindValue(Reward("soul_liubei", 3));
  prop->OnUiPress(true);
  // This first press proves that presses reach the counter; without it, the unchanged count at the
  // end would prove nothing.
  EXPECT_EQ(prop->descs, 1) << "a reward shows its description";
  prop->NimblyBindValue(nullptr);
  EXPECT_TRUE(prop->isNull);
  EXPECT_EQ(prop->itemName, "");
  EXPECT_EQ(Text(cell, "count"), "");
  EXPECT_FALSE(cell->Find("logo")->activeSelf());
  EXPECT_FALSE(cell->Find("soul")->activeSelf());
  // An empty binding sets a frame of its own here, so the frame of the previous reward does not
  // stay.
  EXPECT_EQ(cell->Find("frame")->GetComponent<plat::ui::Sprite>()->spriteName(), "ui_com_wupinbai2") << "the empty frame";
  prop->OnUiPress(true);
  // The count is still 1 from the earlier press, so the second press was dropped before any
  // description was requested.
  EXPECT_EQ(prop->descs, 1) << "an empty cell ignores presses";
}

}  // namespace
