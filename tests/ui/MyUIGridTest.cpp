#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "platform/engine/Screen.h"
#include "ui/MyUIRoot.h"
#include "ui/ScaleManager.h"

namespace {

class MyUIGridTest : public UiTest {};

TEST_F(MyUIGridTest, TheRootFitsTheDesignAndStretchesUndoItAlongTheirAxes) {
  struct Case {
    int w, h;
    MyUIStretch::StretchType type;
    plat::Vec3 scale;
  };
  using T = MyUIStretch::StretchType;
  const Case cases[] = {
      {2560, 1440, T::Stretch_sameScale, {1, 1, 1}},
      {2340, 1080, T::Stretch_sameScale, {1.21875f, 1.21875f, 1}},
      {2340, 1080, T::stretch_all, {1.21875f, 1, 1}},
      {2340, 1080, T::stretch_horz, {1.21875f, 1, 1}},
      {1280, 960, T::stretch_vert, {1, 960.0f / 720, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + std::to_string(static_cast<int>(c.type)));
    plat::Screen::Current().SetResolution(c.w, c.h);
    plat::SceneObject* sm = plat::SceneObject::Create(ScaleManager::kObjectName);
    ScaleManager* m = ScaleManager::Attach(sm);
    plat::SceneObject* rootObj = plat::SceneObject::Create("uiroot");
    rootObj->AddComponent<MyUIRoot>();
    plat::SceneObject* o = plat::SceneObject::Create("bg");
    o->AddComponent<MyUIStretch>()->stretchType = c.type;
    Step();
    EXPECT_FLOAT_EQ(rootObj->localScale().x, m->Scale());
    EXPECT_FLOAT_EQ(o->localScale().x, c.scale.x);
    EXPECT_FLOAT_EQ(o->localScale().y, c.scale.y);
    EXPECT_FLOAT_EQ(o->localScale().z, c.scale.z);
    plat::Destroy(sm);
    plat::Destroy(rootObj);
    plat::Destroy(o);
    Step();
    ScaleManager::ResetInstance();
  }
}

TEST_F(MyUIGridTest, ABroadcastWithoutAParameterIsRefused) {
  plat::SceneObject::Create("uiroot")->AddComponent<MyUIRoot>();
  MyUIRoot::Broadcast("OnLanguageChanged", std::nullopt);
  EXPECT_TRUE(log().Contains(MyUIRoot::kNullParameter));
  log().Clear();
  MyUIRoot::Broadcast("OnLanguageChanged", plat::Value(1));
  EXPECT_FALSE(log().Contains(MyUIRoot::kNullParameter));
}

}  // namespace
