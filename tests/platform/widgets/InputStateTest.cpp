// The engine's input state as the harness and the host feed it, the layer table and the screen.
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Screen.h"
#include "support/EngineFixture.h"

using namespace plat;

namespace {

using InputStateTest = testing_support::EngineTest;

// Input is fed between Steps, and each Step closes the frame. What is checked before a Step is the
// state within the frame of the call, and what is checked after it is what carries over.
TEST_F(InputStateTest, OneFramePartsClearAfterTheFrameAndHeldPartsStay) {
  InputState& in = InputState::Current();
  in.SetMousePosition({10, 20});
  in.PressMouseButton(0);
  in.PressKey(KeyCode::Escape);
  in.TypeText("ab");
  in.ScrollWheel({0, 1.5f});
  in.ScrollWheel({0, 0.5f});  // two turns in one frame add up
  EXPECT_EQ(in.mouseScrollDelta(), (Vec2{0, 2}));
  EXPECT_TRUE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  // The press edges, typed text and scroll total are gone after this, while the button and key
  // still read as held because nothing has released them.
  Step();
  EXPECT_FALSE(in.GetMouseButtonDown(0));
  EXPECT_TRUE(in.GetMouseButton(0));
  EXPECT_TRUE(in.GetKey(KeyCode::Escape));
  EXPECT_FALSE(in.GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(in.inputString().empty());
  EXPECT_EQ(in.mouseScrollDelta(), (Vec2{}));
  in.ReleaseMouseButton(0);
  in.ReleaseKey(KeyCode::Escape);  // the back key: seen released for exactly one frame
  EXPECT_TRUE(in.GetMouseButtonUp(0));
  EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
  Step();
  EXPECT_FALSE(in.GetKeyUp(KeyCode::Escape));
  EXPECT_FALSE(in.GetMouseButton(0));
  EXPECT_EQ(in.mousePosition(), (Vec2{10, 20}));
  in.ReleaseKey(KeyCode::Escape);  // not held: nothing
  EXPECT_FALSE(in.GetKeyUp(KeyCode::Escape));
}

// Touches are moved and ended by finger id but read by index, in the order they began: finger 3 is
// index 0 and finger 7 is index 1.
TEST_F(InputStateTest, TouchesGoThroughTheirPhasesAndPinch) {
  InputState& in = InputState::Current();
  in.BeginTouch(3, {100, 100});
  in.BeginTouch(7, {200, 100});
  EXPECT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
  // Two fingers are down but neither has moved, so their distance of 100 has not changed.
  EXPECT_EQ(in.PinchDelta(), 0);
  Step();
  EXPECT_EQ(in.GetTouch(1).phase, TouchPhase::Stationary);
  in.MoveTouch(3, {90, 100});
  in.MoveTouch(7, {210, 100});
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{-10, 0}));
  // The fingers were 100 apart (100 to 200) and are now 120 apart (90 to 210), so the delta is
  // +20.
  EXPECT_FLOAT_EQ(in.PinchDelta(), 20);  // spread apart
  Step();
  EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{}));
  // An ended touch stays listed for the rest of its frame so that its Ended phase can be read. The
  // next Step drops it, and finger 7 moves down to index 0.
  in.EndTouch(3);
  EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
  Step();
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.GetTouch(0).fingerId, 7);
  EXPECT_EQ(in.GetTouch(5).fingerId, 0);  // out of range: a blank touch
  in.Clear();
  EXPECT_EQ(in.touchCount(), 0);
}

TEST(LayersTest, NamesAndMasks) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("UILayer"), 17);
  EXPECT_EQ(Layers::NameToLayer("BeforeUILayer"), 18);
  EXPECT_EQ(Layers::NameToLayer("uilayer"), -1);  // names compare exactly
  EXPECT_EQ(Layers::NameToLayer(""), -1);
  EXPECT_EQ(Layers::LayerToName(19), "NoShow");
  EXPECT_EQ(Layers::LayerToName(3), "");
  EXPECT_EQ(Layers::LayerToName(40), "");
  // An unknown name adds no bit: it looks up as -1, and the mask of -1 is 0. The result holds just
  // bits 17 and 27.
  EXPECT_EQ(Layers::GetMask({"UILayer", "HudText", "Missing"}), (1 << 17) | (1 << 27));
  EXPECT_TRUE(Layers::InMask(17, Layers::GetMask({"UILayer"})));
  EXPECT_EQ(Layers::MaskOf(-1), 0);
}

TEST_F(InputStateTest, TheScreenStartsAtTheDesignSize) {
  EXPECT_EQ(Screen::Current().width(), 1280);
  EXPECT_EQ(Screen::Current().height(), 720);
  // A width of 0 is raised to 1, so dividing by the width stays defined.
  Screen::Current().SetResolution(0, 1080);
  EXPECT_EQ(Screen::Current().width(), 1);
}

}  // namespace
