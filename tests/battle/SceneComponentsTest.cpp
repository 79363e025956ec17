// The components of battle scene assets: the base water reads Simple whatever is written, the base
// occlusion hides nothing, and the occlusion list answers its live objects only; each is made by
// its class name, as a scene asset makes it.
#include <gtest/gtest.h>

#include <vector>

#include "battle/SceneComponents.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
#include "support/EngineFixture.h"

namespace {

class SceneComponents : public testing_support::EngineTest {};

TEST_F(SceneComponents, TheBasesDoNothingAndTheListAnswersItsLiveObjects) {
  RegisterSceneComponents();
  plat::SceneObject* scene = plat::SceneObject::Create("scene_pve_1");
  auto* water = dynamic_cast<IWater*>(plat::TypeRegistry::Instance().AddTo(scene, "IWater"));
  ASSERT_TRUE(water);
  water->SetMode(IWater::WaterMode::Refractive);
  EXPECT_EQ(water->mode(), IWater::WaterMode::Simple);
  auto* none = dynamic_cast<IOcclusion*>(plat::TypeRegistry::Instance().AddTo(scene, "IOcclusion"));
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->GetOcclusions().empty());

  auto* list = dynamic_cast<OcclusionList*>(plat::TypeRegistry::Instance().AddTo(scene, "OcclusionList"));
  ASSERT_TRUE(list);
  plat::SceneObject* wall = plat::SceneObject::Create("wall");
  plat::SceneObject* tree = plat::SceneObject::Create("tree");
  list->occlusions = {plat::LiveRef<plat::SceneObject>(wall), plat::LiveRef<plat::SceneObject>(tree)};
  EXPECT_EQ(list->GetOcclusions(), (std::vector<plat::SceneObject*>{wall, tree}));
  plat::Destroy(wall);
  Step();
  EXPECT_EQ(list->GetOcclusions(), (std::vector<plat::SceneObject*>{tree}));
  IOcclusion* asBase = list;
  EXPECT_EQ(asBase->GetOcclusions().size(), 1u);
}

}  // namespace
