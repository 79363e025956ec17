// The inheritance window's model stage on the client's real start-up: the stage component comes
// with the window asset and its showRandomAction; the sample player's own generals (their full
// records from the main sync) load on the left and the right, turned towards each other, and show
// directly at their side's place; each model runs its own idle loop while showRandomAction is on;
// the camera is made once and everything goes with Clear.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "generals/growth/InheritModelStage.h"
#include "generals/growth/ModelStage.h"
#include "records/Generals.h"

namespace {

using growth::InheritModelStage;

class InheritModelStageTest : public GrowthTest {
 protected:
  // A window object built from an asset carrying the stage (with showRandomAction when given).
  InheritModelStage* Window(const char* settings) {
    const std::string json = std::string(R"({"name": "ui_win_inherittest", "components": [{"type": "InheritModelStage")") +
                             settings + "}]}";
    plat::SceneObject* o = ui->Build(json);
    return o ? o->GetComponent<InheritModelStage>() : nullptr;
  }
  // Loads a side and steps until its model is there, checking after every frame that no model of
  // the 3D root stands at the load position; the model.
  plat::SceneObject* LoadSide(InheritModelStage* stage, const std::string& general, plat::Vec3 side) {
    std::shared_ptr<NimblyWuJiang> record = Holder()->NimblyGetWuJiangDetail(general);
    EXPECT_TRUE(record) << general;
    if (!record) return nullptr;
    plat::SceneObject* made = nullptr;
    stage->Load3D(record, [&] {
      stage->_3DPos = side;
      made = nullptr;
      for (plat::SceneObject* c : Root3D()->children())
        if (c->name().find("sample") != std::string::npos && c->position() == InheritModelStage::kLoadPosition) made = c;
    });
    for (int i = 0; i < 600 && !made; ++i) {
      Step();
      for (plat::SceneObject* c : Root3D()->children())
        EXPECT_NE(c->position(), InheritModelStage::kLoadPosition) << "shown at the load position: " << c->name();
    }
    return made;
  }
};

TEST_F(InheritModelStageTest, BothSidesShowAtTheirPlacesTurnedTowardsEachOther) {
  ASSERT_TRUE(Open());
  InheritModelStage* stage = Window(R"(, "showRandomAction": true)");
  ASSERT_TRUE(stage);
  EXPECT_TRUE(stage->showRandomAction) << "read from the window asset";
  std::string left = "wujiang_sample_0";
  stage->leftWuJiang = [&left] { return left; };
  struct Case {
    const char* what;
    std::string general;
    plat::Vec3 side;
    float turn;
    std::vector<std::pair<int, std::string>> bound;
  };
  const Case cases[] = {
      {"the left general", "wujiang_sample_0", InheritModelStage::LEFT_POS, -12,
       {{0, "jianshi_stand"}, {1, "jianshi_win"}, {2, "jianshi_win2"}, {10, "jianshi_kneel"}}},
      {"the right general", "wujiang_sample_2", InheritModelStage::RIGHT_POS, 12,
       {{0, "jianshi_stand"}, {1, "jianshi_win"}, {10, "jianshi_kneel"}}},
      {"the right general with the left side empty", "wujiang_sample_1", InheritModelStage::RIGHT_POS, 12,
       {{0, "jianshi_stand"}}},
  };
  std::vector<plat::LiveRef<plat::SceneObject>> models;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.general == "wujiang_sample_1") left.clear();
    plat::SceneObject* m = LoadSide(stage, c.general, c.side);
    ASSERT_TRUE(m);
    models.emplace_back(m);
    EXPECT_EQ(m->position(), c.side);
    const float y = m->localEulerAngles().y;
    EXPECT_NEAR(y > 180 ? y - 360 : y, c.turn, 1e-3);
    AnimationBehaviour* anim = AnimOf(m);
    ASSERT_TRUE(anim);
    for (const auto& [id, clip] : c.bound) {
      ASSERT_TRUE(anim->GetAniInfo(id)) << id;
      EXPECT_EQ(anim->GetAniInfo(id)->aniName, clip) << id;
    }
    EXPECT_TRUE(anim->IsPlaying(0));
  }
  // Each model has its own loop: the left one goes on to its flourish, within a generous bound of
  // game time (3 s waits and coin tosses).
  PlayLog leftLog(models[0].get()), rightLog(models[1].get());
  EXPECT_TRUE(Watch({&leftLog, &rightLog}, 200, [&] {
    return leftLog.changes.size() >= 3 && rightLog.changes.size() >= 3;
  }));
  EXPECT_EQ(leftLog.Ids(3), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(rightLog.Ids(3), (std::vector<int>{0, 1, 0}));

  // The camera, once; Clear removes it with every model.
  stage->CreateCamera();
  plat::SceneObject* cam = stage->_cfwCam.get();
  ASSERT_TRUE(cam);
  EXPECT_EQ(cam->name(), "cfwWuJiangDetailCam");
  stage->CreateCamera();
  EXPECT_EQ(stage->_cfwCam.get(), cam);
  stage->Clear();
  Step(2);
  EXPECT_FALSE(stage->_cfwCam);
  for (const auto& m : models) EXPECT_FALSE(m);
}

// With showRandomAction off (the asset's default) the first action plays from a random start and
// the loop ends there.
TEST_F(InheritModelStageTest, WithoutRandomActionsTheFirstActionStays) {
  ASSERT_TRUE(Open());
  InheritModelStage* stage = Window("");
  ASSERT_TRUE(stage);
  EXPECT_FALSE(stage->showRandomAction);
  plat::SceneObject* m = LoadSide(stage, "wujiang_sample_0", InheritModelStage::LEFT_POS);
  ASSERT_TRUE(m);
  PlayLog log(m);
  Watch({&log}, 30);
  EXPECT_EQ(log.Ids(), (std::vector<int>{0}));
}

}  // namespace
