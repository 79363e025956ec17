// The conquest map's camera under scripted touches and wheel turns in simulated time: one finger
// pans, two fingers pinch (moving the same way they do nothing), the wheel zooms, the camera never
// passes its limits (scaled once by the screen, RightLimit at most 720 and LeftLimit at least -715),
// and the flight to a state lands exactly and gives the move flag back only while the map is the
// current window.
#include <gtest/gtest.h>

#include <string>

#include "ConquestFixture.h"
#include "modes/conquest/NimblyConquerTbl.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/media/Camera.h"
#include "ui/ScaleManager.h"

namespace {

class ConquestMapCamera : public ConquestTest {
 protected:
  void TearDown() override {
    in().Clear();
    if (scaler) plat::Destroy(scaler);
    plat::Screen::Current().SetResolution(1280, 720);
    ConquestTest::TearDown();
  }
  plat::InputState& in() { return plat::InputState::Current(); }
  plat::Camera* Cam() { return M() ? M()->MapCamera() : nullptr; }
  plat::Vec3 At() { return Cam()->sceneObject()->localPosition(); }
  // Opens the map on a screen of that size, with the screen-fitting manager attached.
  bool OpenOn(int width, int height) {
    plat::Screen::Current().SetResolution(width, height);
    if (!Ready()) return false;
    scaler = plat::SceneObject::Create(ScaleManager::kObjectName);
    ScaleManager::Attach(scaler);
    return OpenMap();
  }
  // One finger put down, moved by `delta` each frame for `frames` frames, lifted.
  void Drag(plat::Vec2 delta, int frames) {
    plat::Vec2 p{640, 360};
    in().BeginTouch(0, p);
    Step(1);
    for (int i = 0; i < frames; ++i) {
      p = p + delta;
      in().MoveTouch(0, p);
      Step(1);
    }
    in().EndTouch(0);
    Step(1);
  }
  // Two fingers put down at a and b, then moved by da and db in one frame (still held).
  void TwoFingers(plat::Vec2 a, plat::Vec2 b, plat::Vec2 da, plat::Vec2 db) {
    in().BeginTouch(0, a);
    in().BeginTouch(1, b);
    Step(1);
    in().MoveTouch(0, a + da);
    in().MoveTouch(1, b + db);
    Step(1);
  }
  void Lift() {
    in().EndTouch(0);
    in().EndTouch(1);
    Step(1);
  }

  plat::SceneObject* scaler = nullptr;
};

TEST_F(ConquestMapCamera, TheLimitsAreScaledOnceAndNeverPassed) {
  struct Case {
    int width, height;
  } const cases[] = {{1280, 720}, {2560, 1080}, {1024, 768}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    if (M()) {
      // A fresh map window object for the new screen.
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), "ui_win_main", std::nullopt, false, nullptr);
      ASSERT_TRUE(WaitFor("ui_win_main"));
      if (scaler) plat::Destroy(scaler);
      scaler = nullptr;
      Step(1);
    }
    ASSERT_TRUE(OpenOn(c.width, c.height));
    Map* m = M();
    const float xscal = static_cast<float>(c.width) / 1280;
    const float yscal = static_cast<float>(c.height) / 720;
    EXPECT_FLOAT_EQ(m->RightLimit, std::min(650 * xscal, 720.0f));
    EXPECT_FLOAT_EQ(m->LeftLimit, std::max(-700 * xscal, -715.0f));
    EXPECT_FLOAT_EQ(m->Uplimit, 780 * yscal);
    EXPECT_FLOAT_EQ(m->Downlimit, -660 * yscal);
    EXPECT_LE(m->RightLimit, 720);
    EXPECT_GE(m->LeftLimit, -715);
    // Scaled once: the map's reopening over the same window object leaves them.
    const float right = m->RightLimit;
    m->NimblySetMapLayer();
    EXPECT_FLOAT_EQ(m->RightLimit, right);
    // Dragged far both ways: the camera stops on the limits.
    Drag({40, -40}, 120);
    EXPECT_FLOAT_EQ(At().x, m->LeftLimit);
    EXPECT_FLOAT_EQ(At().y, m->Uplimit);
    Drag({-40, 40}, 120);
    EXPECT_FLOAT_EQ(At().x, m->RightLimit);
    EXPECT_FLOAT_EQ(At().y, m->Downlimit);
  }
}

TEST_F(ConquestMapCamera, OneFingerPansByHalfItsMoveTimesTheSpeed) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  // Away from the limits first.
  Cam()->sceneObject()->SetLocalPosition({0, 0, 0});
  in().BeginTouch(0, {640, 360});
  Step(1);
  const float speed = m->MoveSpeed;
  in().MoveTouch(0, {650, 366});
  Step(1);
  EXPECT_FLOAT_EQ(At().x, -5 * speed);
  EXPECT_FLOAT_EQ(At().y, -3 * speed);
  in().EndTouch(0);
  Step(1);
  // Without touches nothing moves; while the flag is off neither.
  const plat::Vec3 still = At();
  Step(5);
  EXPECT_EQ(At(), still);
  Map::statics().isEnabelMapMove = false;
  Drag({10, 0}, 3);
  EXPECT_EQ(At(), still);
}

TEST_F(ConquestMapCamera, PinchesBeyondTheMarginZoomAndParallelFingersDoNothing) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  const float start = m->FiledValue;
  const plat::Vec3 at = At();
  struct Case {
    const char* what;
    plat::Vec2 da, db;
    float change;  // of the zoom target
  } const cases[] = {
      {"the same way", {5, 1}, {6, 0}, 0},
      {"spread within the margin", {-0.1f, 0}, {0.1f, 0}, 0},   // squared distance +40
      {"spread beyond it", {-1, 0}, {1, 0}, -1 * m->zoomSpeed},  // +404: zoom in by the first finger's move
      {"closed beyond it", {1, 0}, {-1, 0}, 1 * m->zoomSpeed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    m->FiledValue = start;
    TwoFingers({540, 360}, {640, 360}, c.da, c.db);
    EXPECT_FLOAT_EQ(m->FiledValue, start + c.change);
    EXPECT_EQ(At(), at) << "two fingers never pan";
    Lift();
  }
  // Far spreads stop at the bounds, and the camera's size follows the target.
  m->FiledValue = start;
  TwoFingers({540, 360}, {640, 360}, {-200, 0}, {200, 0});
  EXPECT_FLOAT_EQ(m->FiledValue, m->minFiledValue);
  const float size = Cam()->orthographicSize;
  EXPECT_LT(size, start);
  Step(1);
  EXPECT_LT(Cam()->orthographicSize, size) << "60% closer each frame";
  Lift();
}

TEST_F(ConquestMapCamera, TheWheelZoomsWhileOneTouchIsDown) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  const float start = m->FiledValue;
  in().ScrollWheel({0, 1});
  Step(1);
  EXPECT_FLOAT_EQ(m->FiledValue, start) << "no touch down";
  in().BeginTouch(0, {640, 360});
  in().ScrollWheel({0, 1});
  Step(1);
  EXPECT_FLOAT_EQ(m->FiledValue, start - 4 * m->zoomSpeed);
  in().ScrollWheel({0, -100});
  Step(1);
  EXPECT_FLOAT_EQ(m->FiledValue, m->maxFiledValue);
  in().EndTouch(0);
  Step(1);
}

TEST_F(ConquestMapCamera, TheFlightLandsExactlyAndGivesTheFlagBackOnlyToTheCurrentMap) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  Item(1)->NimblyDoStateClick();
  EXPECT_FALSE(Map::statics().isEnabelMapMove) << "the flight holds the map";
  ASSERT_TRUE(Landed());
  const auto place = NimblyConquerTbl::StatePlace(1);
  EXPECT_EQ(At(), (plat::Vec3{std::clamp(place->x * m->xscal, m->LeftLimit, m->RightLimit), place->y * m->yscal, 0}));
  EXPECT_FLOAT_EQ(Cam()->orthographicSize, place->size * m->scale);
  // A flight under way when the rank window opens: the flag stays off after it.
  Item(2)->NimblyDoStateClick();
  Press("OnRankBtnNimblyClick");
  ASSERT_TRUE(WaitFor("ui_win_ConquerRank"));
  Step(120);
  EXPECT_FALSE(Map::statics().isEnabelMapMove);
  // A state without a usable place: the camera stays, the flag too.
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(Map::kWindowName));
  ASSERT_TRUE(Landed());
  const plat::Vec3 still = At();
  m->StartSetStatePos(99);
  Step(3);
  EXPECT_EQ(At(), still);
  EXPECT_TRUE(Map::statics().isEnabelMapMove);
}

}  // namespace
