// The map camera against scripted touches: presses that start on widgets, one-finger pans within
// the limits, two-finger zoom, and the glide to a point.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "CountryWarMapFixture.h"
#include "core/NimblyLoading.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/UiSystem.h"

namespace {

using Map = CountryWarNimblyUIManager;
using C = sample::CountryContent;

class CountryWarMapCamera : public CountryWarMapTest {
 protected:
  // A spot of open map in the middle of the screen's upper half: no widget of the window and no
  // city marker there.
  plat::Vec2 OpenSpot() const {
    const plat::Screen& s = plat::Screen::Current();
    return {s.width() * 0.5f, s.height() * 0.62f};
  }
  void Up(int fingers = 1) {
    for (int f = 0; f < fingers; ++f) In().EndTouch(f);
    Frame();
    Frame();
  }
  bool ColliderUp() const {
    NimblyLoading* l = NimblyLoading::instance();
    return l && l->collider && l->collider->activeSelf();
  }
};

TEST_F(CountryWarMapCamera, PansOnlyFromOpenMap) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  ASSERT_FALSE(m->m_CityItems.empty());
  ASSERT_TRUE(StepUntil([&] { return !m->Gliding(); }, 100));
  MapCam()->sceneObject()->SetLocalPosition({0, 0, 0});
  const plat::Vec2 open = OpenSpot();
  ASSERT_FALSE(plat::ui::UiSystem::Get().RaycastThrough(*m->m_UILayerCamera, m->m_UILayerMask, open).has_value());
  struct Case {
    std::string name;
    plat::Vec2 start;
    bool pans;
  };
  plat::SceneObject* closeBtn = m->sceneObject()->FindDeep("CloseBtn");
  ASSERT_TRUE(closeBtn);
  CountryWarCityItem* city = m->m_CityItems[C::kStartCity].get();
  const Case cases[] = {
      {"a button", UiScreen(closeBtn), false},
      {"a city marker", MapScreen(city->sceneObject()->position()), false},
      {"open map", open, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MapCam()->sceneObject()->SetLocalPosition({0, 0, 0});
    In().BeginTouch(0, c.start);
    Frame();
    // Slide over open map.
    In().MoveTouch(0, open);
    Frame();
    In().MoveTouch(0, {open.x + 4, open.y + 2});
    Frame();
    const plat::Vec3 p = CamPos();
    EXPECT_EQ(std::abs(p.x) + std::abs(p.y) > 0.0f, c.pans) << p.x << ", " << p.y;
    Up();
  }
  // The map follows the finger: a slide right moves the camera left by half the movement times
  // the pan factor.
  MapCam()->sceneObject()->SetLocalPosition({0, 0, 0});
  In().BeginTouch(0, open);
  Frame();
  const float speed = m->m_MoveSpeed;
  In().MoveTouch(0, {open.x + 10, open.y});
  Frame();
  EXPECT_NEAR(CamPos().x, std::max(m->m_LeftLimit, -10 * 0.5f * speed), 0.01f);
  Up();
}

TEST_F(CountryWarMapCamera, StopsOnItsLimits) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  ASSERT_TRUE(StepUntil([&] { return !m->Gliding(); }, 100));
  // The limits keep the visible area inside the background's bounds.
  const plat::Screen& s = plat::Screen::Current();
  const float size = MapCam()->orthographicSize;
  EXPECT_NEAR(m->m_RightLimit, m->m_BoundsMax.x - size * s.width() / s.height(), 0.01f);
  EXPECT_NEAR(m->m_Downlimit, m->m_BoundsMin.y + size, 0.01f);
  // A long drag to the left carries the camera right, onto the limit exactly.
  const plat::Vec2 open = OpenSpot();
  In().BeginTouch(0, open);
  Frame();
  for (int i = 1; i <= 20; ++i) {
    In().MoveTouch(0, {open.x - 60.0f * i, open.y});
    Frame();
  }
  EXPECT_NEAR(CamPos().x, m->m_RightLimit, 1e-3f);
  Up();
}

TEST_F(CountryWarMapCamera, ZoomsWithTwoFingers) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  ASSERT_TRUE(StepUntil([&] { return !m->Gliding(); }, 100));
  EXPECT_FLOAT_EQ(m->m_MinFiledValue, 300);
  EXPECT_FLOAT_EQ(m->m_MaxFiledValue, 550);
  const plat::Vec2 c = OpenSpot();
  // Parallel fingers neither zoom nor pan.
  In().BeginTouch(0, {c.x - 50, c.y});
  In().BeginTouch(1, {c.x + 50, c.y});
  Frame();
  const plat::Vec3 before = CamPos();
  for (int i = 1; i <= 5; ++i) {
    In().MoveTouch(0, {c.x - 50 + 8.0f * i, c.y});
    In().MoveTouch(1, {c.x + 50 + 8.0f * i, c.y + 1});
    Frame();
  }
  EXPECT_FLOAT_EQ(m->m_FiledValue, 550);
  EXPECT_FLOAT_EQ(CamPos().x, before.x);
  EXPECT_FLOAT_EQ(MapCam()->orthographicSize, 550);
  Up(2);
  // A long spread ends at the closest size; the camera goes 60% of the rest of the way a frame.
  In().BeginTouch(0, {c.x - 20, c.y});
  In().BeginTouch(1, {c.x + 20, c.y});
  Frame();
  float lastSize = MapCam()->orthographicSize;
  for (int i = 1; i <= 30; ++i) {
    In().MoveTouch(0, {c.x - 20 - 10.0f * i, c.y});
    In().MoveTouch(1, {c.x + 20 + 10.0f * i, c.y});
    Frame();
    EXPECT_GE(m->m_FiledValue, 300);
    EXPECT_LE(m->m_FiledValue, 550);
    EXPECT_NEAR(MapCam()->orthographicSize, lastSize + 0.6f * (m->m_FiledValue - lastSize), 0.01f) << "frame " << i;
    lastSize = MapCam()->orthographicSize;
  }
  EXPECT_FLOAT_EQ(m->m_FiledValue, 300);
  EXPECT_NEAR(MapCam()->orthographicSize, 300, 0.5f);
  Up(2);
}

TEST_F(CountryWarMapCamera, GlidesWithinTheLimits) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  ASSERT_TRUE(StepUntil([&] { return !m->Gliding(); }, 100));
  engine->clock().SetSimulatedFrameSeconds(0.05);
  // A glide to a far corner stops on the limits, behind the busy collider, the map not dragging.
  int done = 0;
  m->m_MapTargetPosition = {100000, -100000, 0};
  m->MoveMapCamera([&] { ++done; });
  EXPECT_TRUE(m->Gliding());
  EXPECT_FALSE(St().m_IsEnabelMapMove);
  EXPECT_TRUE(ColliderUp());
  ASSERT_TRUE(StepUntil([&] { return done == 1; }, 50));
  EXPECT_FLOAT_EQ(CamPos().x, m->m_RightLimit);
  EXPECT_FLOAT_EQ(CamPos().y, m->m_Downlimit);
  EXPECT_TRUE(St().m_IsEnabelMapMove);
  EXPECT_FALSE(ColliderUp());
  // Already there: at once, without the collider.
  m->MoveMapCamera([&] { ++done; });
  EXPECT_EQ(done, 2);
  EXPECT_FALSE(m->Gliding());
  // Cut short by the window being disabled: at the target, completed.
  m->m_MapTargetPosition = {0, 0, 0};
  m->MoveMapCamera([&] { ++done; });
  ASSERT_TRUE(m->Gliding());
  m->SetEnabled(false);
  EXPECT_EQ(done, 3);
  EXPECT_FLOAT_EQ(CamPos().x, 0);
  EXPECT_FALSE(ColliderUp());
  m->SetEnabled(true);
  // Once the war is over the glide is refused without its completion.
  CountryWarHelper::CountryWarStatus(1);
  m->m_MapTargetPosition = {100000, 0, 0};
  m->MoveMapCamera([&] { ++done; });
  EXPECT_FALSE(m->Gliding());
  EXPECT_EQ(done, 3);
  CountryWarHelper::CountryWarStatus(0);
}

}  // namespace
