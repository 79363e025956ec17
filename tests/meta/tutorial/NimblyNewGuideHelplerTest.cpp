// The guides' unlock test over the session holder's caches: guide 1 always, the replied level and
// campaign progress for the others, and the feature states of guides 16, 19, 31 and 32.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "meta/tutorial/NimblyNewGuideHelpler.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyWuJiangCache.h"
#include "net/NimblyXianRenCache.h"
#include "records/TimedModes.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "support/SessionFixture.h"

namespace {

class NimblyNewGuideHelplerTest : public session_test::HolderTest {
 protected:
  void SetUp() override {
    HolderTest::SetUp();
    wrapper->playerInfo = std::make_shared<NimblyPlayerInfo>();
    wrapper->playerInfo->Level = 20;
    wrapper->pveCache.currentDaGuanIndex = 3;  // campaign progress 3 x 10 + 1 - 11 = 20
    wrapper->pveCache.currentXiaoGuanIndex = 1;
  }
  void AddGeneral(int32_t level, bool owned, int32_t souls = 0, int32_t toRecruit = 10) {
    auto g = std::make_shared<WuJiangBase>();
    g->name = "wujiang_" + std::to_string(wrapper->wuJCache.wuJiangs.size());
    g->level = level;
    g->isWuJiang = owned;
    g->soulCount = souls;
    g->soulRescruit = toRecruit;
    wrapper->wuJCache.wuJiangs.push_back(g);
  }
  bool Unlocked(int32_t index, int32_t level = 0, int32_t levelId = 0) {
    return NimblyNewGuideHelpler::instance()->checkUnlock(index, level, levelId);
  }
};

TEST_F(NimblyNewGuideHelplerTest, GuideOneIsAlwaysOpenTheOthersWaitForTheRepliedLevelAndProgress) {
  const struct {
    int32_t index, level, levelId;
    bool open;
  } cases[] = {
      {1, 999, 999, true}, {2, 0, 0, true},   {2, 20, 20, true},  {2, 21, 0, false},
      {2, 0, 21, false},   {40, 20, 20, true}, {16, 0, 0, false}, {19, 0, 0, false},
      {31, 0, 0, false},   {32, 0, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " " + std::to_string(c.level) + " " + std::to_string(c.levelId));
    EXPECT_EQ(Unlocked(c.index, c.level, c.levelId), c.open);
  }
}

TEST_F(NimblyNewGuideHelplerTest, FourGuidesWaitForTheStateOfTheirFeature) {
  // guide 19: an owned general of level 15 or more
  AddGeneral(14, true);
  AddGeneral(30, false);
  EXPECT_FALSE(Unlocked(19));
  AddGeneral(15, true);
  EXPECT_TRUE(Unlocked(19));
  EXPECT_FALSE(Unlocked(19, 21)) << "the level test comes first";
  // guide 31: a general whose souls are enough to summon it
  EXPECT_FALSE(Unlocked(31));
  AddGeneral(1, false, 10, 10);
  EXPECT_TRUE(Unlocked(31));
  // guide 16: a XianRen visit waiting
  EXPECT_FALSE(Unlocked(16));
  wrapper->sysInfo = std::make_shared<NimblySysInfo>();
  wrapper->sysInfo->unlockXianRenLevel = 10;
  wrapper->xianRenCache.resp->timesup = true;
  wrapper->xianRenCache.resp->leaveCount = 1;
  EXPECT_TRUE(Unlocked(16));
  // guide 32: a wise skill whose activation items are in the bag (no wise-skill state here)
  EXPECT_FALSE(Unlocked(32));
}

}  // namespace
