// The gift reward cell over the packed sample content's cell asset and the reward tables of the
// reward fixture.
#include <gtest/gtest.h>

#include "RewardFixture.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyPayGiftItemRewardProp.h"

// Binds rewards to a live cell and reads the result back from its widgets. SetUp makes a new cell
// for each test, adds the component under test and looks up the frame, badge and star row that the
// checks read. Within a test the same cell is bound again and again, so what one reward leaves
// behind is part of what the next bind has to deal with. The raw pointers refer to objects in the
// scene, and the fixture does not delete them itself.
class PayGiftItemRewardPropTest : public RewardTest {
 protected:
  void SetUp() override {
    RewardTest::SetUp();
    cell = Make("ui_item_paygiftreward");
    // A fatal failure here leaves SetUp before the null cell is dereferenced, and the test body is
    // then not run.
    ASSERT_TRUE(cell);
    prop = cell->AddComponent<NimblyPayGiftItemRewardProp>();
    frame = cell->Find("frame")->GetComponent<plat::ui::Sprite>();
    chip = cell->Find("chip");
    stars = cell->Find("stars");
  }
  plat::SceneObject* cell = nullptr;
  NimblyPayGiftItemRewardProp* prop = nullptr;
  plat::ui::Sprite* frame = nullptr;
  plat::SceneObject* chip = nullptr;
  plat::SceneObject* stars = nullptr;
};

TEST_F(PayGiftItemRewardPropTest, AMissingRewardHidesTheCellAndAValidOneShowsItAgain) {
  prop->NimblyBindValue(Reward("peach", 3), true);
  ASSERT_TRUE(cell->activeSelf());
  struct Case {
    const char* what;
    std::shared_ptr<NimblyRewardItem> item;
  };
  const Case cases[] = {{"empty name", Reward("", 5)},
                        {"count 0", Reward("peach", 0)},
                        {"negative count", Reward("peach", -2)},
                        {"no reward", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Showing a valid reward first makes the cell active again; otherwise it would still be hidden
    // from the previous case and the check below would prove nothing.
    prop->NimblyBindValue(Reward("peach", 3), true);
    prop->NimblyBindValue(c.item, true);
    EXPECT_FALSE(cell->activeSelf());
    EXPECT_TRUE(prop->isNull);
  }
  prop->NimblyBindValue(Reward("peach", 3), true);
  EXPECT_TRUE(cell->activeSelf());
  EXPECT_FALSE(prop->isNull);
  EXPECT_EQ(prop->itemName, "peach");
  EXPECT_EQ(Text(cell, "count"), "x3");
}

TEST_F(PayGiftItemRewardPropTest, EachKindGetsItsFrameBadgeAndCount) {
  struct Case {
    const char* name;
    const char* frame;
    bool badge;
    const char* badgeSprite;
    const char* count;
  };
  // The order matters: "peach" comes right after a kind with a badge, so its bind has to switch
  // the badge off.
  const Case cases[] = {
      {"soul_liubei", "ui_com_touxiangnew9", true, "ui_com_jianghun1", "x7"},
      {"jiangling_liubei", "ui_com_touxiangnew15", true, "ui_com_jiangling01", "x7"},
      {"chip_horse_red", "ui_com_wupincheng1", true, "ui_com_jianghun1", "x7"},
      {"wiseskillChip_a", "ui_com_wupincheng1", true, "ui_com_jsj04", "x7"},
      {"peach", "ui_com_wupinlv1", false, "", "x7"},
      {"nocolor", "ui_com_wupinhong1", false, "", "x7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prop->NimblyBindValue(Reward(c.name, 7), false);
    EXPECT_TRUE(Stars(stars).empty());
    EXPECT_EQ(Text(cell, "count"), c.count);
    EXPECT_EQ(frame->spriteName(), c.frame);
    EXPECT_EQ(chip->activeSelf(), c.badge);
    // The sprite is compared only while the badge shows, so a hidden badge may keep an old one.
    if (c.badge) { EXPECT_EQ(chip->GetComponent<plat::ui::Sprite>()->spriteName(), c.badgeSprite); }
  }
}

TEST_F(PayGiftItemRewardPropTest, AGeneralShowsStarsAboveTheFrameInPlaceOfTheCount) {
  prop->NimblyBindValue(Reward("soul_liubei", 2), false);  // a badge left on by the previous reward
  prop->NimblyBindValue(Reward("wujiang_guanyu", 1), false);
  EXPECT_EQ(Text(cell, "count"), "");
  EXPECT_FALSE(chip->activeSelf());
  EXPECT_EQ(frame->spriteName(), "ui_com_touxiangnew1");
  // The stars may arrive some steps after the bind, so the test waits for them; the loop below
  // needs the full row.
  ASSERT_TRUE(StepUntil([&] { return Stars(stars).size() == 5u; }, 100)) << "the star template on first use";
  std::vector<float> xs;
  for (plat::SceneObject* s : Stars(stars)) {
    xs.push_back(s->localPosition().x);
    EXPECT_EQ(s->GetComponent<plat::ui::Sprite>()->depth, frame->depth + 1);
  }
  // Five stars 12 apart, centred on 0: star i sits at (i - 2) * 12, so the first is at -24 and the
  // last at 24.
  EXPECT_EQ(xs, (std::vector<float>{-24, -12, 0, 12, 24}));
  // the next reward clears the row
  prop->NimblyBindValue(Reward("peach", 1), false);
  // No step runs in between, so the row must be empty once the bind returns.
  EXPECT_TRUE(Stars(stars).empty());
}
