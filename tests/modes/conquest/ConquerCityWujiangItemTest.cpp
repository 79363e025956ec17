// The governor slot on the map's detail panel, bound in its three looks over the packed sample
// content's tables: a governor (his head, his title's frame and name), an open city without one
// (the add head and the plain frame) and a closed city (no taps).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConquestFixture.h"
#include "modes/conquest/NimblyConquerCityWujiangItem.h"
#include "modes/conquest/NimblyConquerTbl.h"
#include "ui/NimblyDropHelper.h"

namespace {

using ConquerCityWujiangItem = ConquestTest;
using Slot = NimblyConquerCityWujiangItem;

TEST_F(ConquerCityWujiangItem, TheThreeLooksAndWhoseTapsReachTheAction) {
  ASSERT_TRUE(OpenMap());
  Slot* slot = M()->wujiangItems[0].get();
  ASSERT_NE(slot, nullptr);
  using T = NimblyConquerTbl;
  struct Case {
    const char* what;
    std::string name;
    int32_t level;
    bool open;
    std::string nameText, title, frame, head;
    bool taps, governor;
  } const cases[] = {
      {"governor", "GuanYu", 2, true, NimblyDropHelper::NimblyDropTitle("GuanYu"), T::Cell(T::Title, 2, "titleName"),
       T::Cell(T::Title, 2, "headFrame"), "", true, true},
      {"open", "", 0, true, "", "", "", Slot::kAddHead, true, false},
      {"closed", "", -1, false, "", "", Slot::kClosedFrame, "", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::pair<int32_t, bool>> taps;
    slot->NimblyBindValue(7, c.name, c.level, c.open, [&](int32_t city, bool governor) { taps.push_back({city, governor}); });
    // The atlases load before the sprites show.
    if (!c.frame.empty()) { EXPECT_TRUE(StepUntil([&] { return slot->headFrame->spriteName() == c.frame; })); }
    if (!c.head.empty()) { EXPECT_TRUE(StepUntil([&] { return slot->head->spriteName() == c.head; })); }
    EXPECT_EQ(slot->cityLabel->text(), T::CityName(7));
    EXPECT_EQ(slot->nameLabel->text(), c.nameText);
    EXPECT_EQ(slot->titleLabel->text(), c.title);
    if (!c.frame.empty()) { EXPECT_EQ(slot->headFrame->spriteName(), c.frame); }
    if (!c.head.empty()) { EXPECT_EQ(slot->head->spriteName(), c.head); }
    EXPECT_EQ(slot->isExitWujiang, c.governor);
    slot->OnClickWujiang();
    if (c.taps)
      EXPECT_EQ(taps, (std::vector<std::pair<int32_t, bool>>{{7, c.governor}}));
    else
      EXPECT_TRUE(taps.empty());
  }
  EXPECT_EQ(T::CityName(7), "city-7");
  EXPECT_EQ(slot->headFrame->atlasName(), Slot::kClosedFrameAtlas);
}

}  // namespace
