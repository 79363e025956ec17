// The first general choice's models over real model, weapon and state assets (the 3D fixture of
// the window-content tests): where each general stands and how it is turned, and the second
// weapon of a two-handed general among the assets cached before the models load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Model3DFixture.h"
#include "login/ChooseFirstWujiang.h"
#include "records/Login.h"

namespace {

class FirstGeneralChoiceModels : public Model3DTest {};

std::shared_ptr<WujiangInfo> G(const std::string& name, int32_t hand, const std::string& weapon,
                               const std::string& assist) {
  auto g = std::make_shared<WujiangInfo>();
  g->name = name;
  g->weaponHandType = hand;
  g->weaponName = weapon;
  g->assistWeaponName = assist;
  return g;
}

TEST_F(FirstGeneralChoiceModels, ThreeModelsStandAtTheirPlacesTurnedAndATwoHandedGeneralBringsBothWeapons) {
  plat::SceneObject* o = plat::SceneObject::Create(ChooseFirstWujiang::kWindow);
  auto* w = o->AddComponent<ChooseFirstWujiang>();
  w->wujiangs = {G("guanyu", 1, "sword", "shield"), G("zhangfei", 2, "sword", "shield"), G("bare", 1, "", "")};
  std::vector<std::string> list;
  w->CheckAssets(list);
  EXPECT_EQ(std::count(list.begin(), list.end(), "mod_wep_shield"), 1);  // only the two-handed one's
  EXPECT_NE(std::find(list.begin(), list.end(), "mod_wep_sword"), list.end());
  EXPECT_NE(std::find(list.begin(), list.end(), "job1_stand"), list.end());
  CacheNow(list);
  w->DoInitShow();
  ASSERT_TRUE(StepUntil([&] {
    return w->models.size() == 3 &&
           std::all_of(w->models.begin(), w->models.end(), [](const auto& m) { return m.get() != nullptr; });
  }));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    plat::SceneObject* m = w->models[static_cast<size_t>(i)].get();
    EXPECT_NEAR(m->position().x, 1.8f - 1.8f * static_cast<float>(i), 1e-5f);
    EXPECT_NEAR(m->position().y, 0, 1e-5f);
    EXPECT_NEAR(m->position().z, 0, 1e-5f);
    float yaw = m->localEulerAngles().y;
    if (yaw > 180) yaw -= 360;
    EXPECT_NEAR(yaw, -24.0f + 12.0f * static_cast<float>(i), 1e-3f);
  }
}

}  // namespace
