// The wise-skill records: what a new record holds before any reply fills it (the readers rely on
// the nested records being there), and a battle side's wise skills: whether it has any, and the
// patch that makes its casters unkillable and unlimited in range.
#include <gtest/gtest.h>

#include <memory>

#include "records/BattleUnit.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Generals.h"
#include "records/LevelInfo.h"

namespace {

TEST(WiseSkillRecords, NewRecordsHoldEmptyListsAndEmptyNestedRecords) {
  NimblyWiseSkill definition;
  EXPECT_EQ(definition.type, -1) << "no tab of the formation window";
  EXPECT_EQ(definition.skillId, "");
  EXPECT_EQ(definition.activateItemId, "");
  EXPECT_EQ(definition.fragmentItemId, "");

  NimblyInitWiseSkillResp init;
  EXPECT_TRUE(init.wiseSkills.empty() && init.skillIntensifys.empty() && init.intensifyItems.empty() &&
              init.advanceConsumes.empty() && init.wiseSkillDatas.empty() && init.openLevels.empty() &&
              init.wiseSkillPassDatas.empty());
  ASSERT_TRUE(init.skillConstantData);
  EXPECT_EQ(init.skillConstantData->maxIntensifyLevel, 0);

  WiseSkillPassiveInfo passive;
  EXPECT_TRUE(passive.passsiveItems.empty() && passive.nextPasssiveItems.empty());

  // The three change replies: an empty state and no changed item.
  auto expectEmptyState = [](const auto& reply) {
    ASSERT_TRUE(reply.wiseSkillData);
    EXPECT_EQ(reply.wiseSkillData->skillId, "");
    EXPECT_EQ(reply.wiseSkillData->state, static_cast<int32_t>(NimblyWiseSkillState::inactive));
    EXPECT_TRUE(reply.items.empty());
  };
  expectEmptyState(NimblyActivateWiseSkillResp());
  expectEmptyState(NimblyIntensifyWiseSkillResp());
  expectEmptyState(NimblyAdvanceWiseSkillResp());

  WiseSkillInfo side;
  EXPECT_TRUE(side.skill.empty());
  EXPECT_TRUE(side.data) << "the fight data the casters share";
}

TEST(WiseSkillRecords, ASideHasSkillsOnlyWithOneAndThePatchMakesItsCastersUnkillable) {
  WiseSkillInfo side;
  EXPECT_FALSE(side.HasSkill());
  for (float dist : {3.5f, 0.0f}) {
    auto s = std::make_shared<SkillData>();
    s->effectDist = dist;
    side.skill.push_back(s);
  }
  side.skill.push_back(nullptr);  // a hole in the list is passed over
  EXPECT_TRUE(side.HasSkill());
  side.data->life = 100;
  auto shared = side.data;
  side.Patch();
  EXPECT_EQ(side.data, shared) << "patched in place: every caster shares it";
  EXPECT_EQ(side.data->life, 10'000'000'000);
  EXPECT_EQ(side.data->totalLife, 10'000'000'000);
  EXPECT_EQ(side.skill[0]->effectDist, -1.0f);
  EXPECT_EQ(side.skill[1]->effectDist, -1.0f);

  // A set-up whose side came without fight data still patches one.
  WiseSkillInfo bare;
  bare.data = nullptr;
  bare.skill.push_back(std::make_shared<SkillData>());
  bare.Patch();
  ASSERT_TRUE(bare.data);
  EXPECT_EQ(bare.data->totalLife, 10'000'000'000);
}

}  // namespace
