// The featured general stage of the limited-time general event window and the daily reward
// general window: both members load their general's model from its "startAni" row through the real
// 3D service, place and turn it by the member's values, run the idle loop's Featured row on the
// window, and only the event window's model can be turned by a drag.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "generals/growth/FeaturedGeneralStage.h"
#include "platform/physics/Collider.h"
#include "ui/NimblySpinWithMouse.h"

namespace {

using growth::FeaturedGeneralStage;
using growth::FeaturedMember;

class FeaturedGeneralStageTest : public GrowthTest {};

TEST_F(FeaturedGeneralStageTest, EachMemberPlacesTurnsAndAnimatesItsGeneral) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* what;
    FeaturedMember member;
    std::string general;
    plat::Vec3 place;
    float turn;
    bool drag;
    std::vector<std::string> bound;  // the clips bound as 0, 1, ...
  };
  const Case cases[] = {
      {"the event window", FeaturedMember::LimitWuJiang, "wujiang_sample_2", {0, 0, 0}, 0, true,
       {"jianshi_stand", "jianshi_win"}},
      {"the reward window", FeaturedMember::RewardWuJiang, "wujiang_sample_0", {-5, 0, -4}, 85, false,
       {"jianshi_stand", "jianshi_win", "jianshi_win2"}},
      // A general without a "startAni" row: its model, without animation.
      {"the event window, a general without a row", FeaturedMember::LimitWuJiang, "wujiang_zhaoyun", {0, 0, 0}, 0, true,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RoutineHost* window = Host();
    plat::LiveRef<plat::SceneObject> model;
    int models = 0;
    FeaturedGeneralStage::NimblyLoad3DWuJiang(window, c.member, c.general, [&](plat::SceneObject* m) {
      model = m;
      ++models;
    });
    ASSERT_TRUE(StepUntil([&] { return models > 0; }, 600));
    Step(2);
    EXPECT_EQ(models, 1);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->parent(), Root3D());
    const plat::Vec3 p = model->position();
    EXPECT_NEAR(p.x, c.place.x, 1e-4);
    EXPECT_NEAR(p.y, c.place.y, 1e-4);
    EXPECT_NEAR(p.z, c.place.z, 1e-4);
    EXPECT_NEAR(model->localEulerAngles().y, c.turn, 1e-3);
    EXPECT_EQ(model->GetComponent<NimblySpinWithMouse>() != nullptr, c.drag);
    auto* capsule = model->GetComponent<plat::CapsuleCollider>();
    ASSERT_EQ(capsule != nullptr, c.drag);
    if (capsule) {
      EXPECT_EQ(capsule->height, 2);
      EXPECT_EQ(capsule->center, (plat::Vec3{0, 0.9f, 0}));
    }
    AnimationBehaviour* anim = AnimOf(model.get());
    if (c.bound.empty()) {
      EXPECT_TRUE(!anim || anim->aniDict.empty());
      continue;
    }
    ASSERT_TRUE(anim);
    for (size_t i = 0; i < c.bound.size(); ++i) {
      ASSERT_TRUE(anim->GetAniInfo(static_cast<int32_t>(i))) << i;
      EXPECT_EQ(anim->GetAniInfo(static_cast<int32_t>(i))->aniName, c.bound[i]);
    }
    EXPECT_FALSE(anim->HasAni(static_cast<int32_t>(c.bound.size())));
    EXPECT_TRUE(anim->IsPlaying(0)) << "the idle loop runs on the window";
  }
}

}  // namespace
