#pragma once
// The state of the touch screen, the pointer and the keys for the current frame. What feeds it
// (the host, a test harness) sets it before a frame; readers see it during the frame; at the end of
// the frame the one-frame parts are cleared (went down, went up, typed text, deltas), touches that
// began become stationary and touches that ended are dropped.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

namespace plat {

class Engine;

// Key codes (ASCII where a key has a character).
enum class KeyCode : int {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = 32,
  Delete = 127,
  UpArrow = 273,
  DownArrow = 274,
  RightArrow = 275,
  LeftArrow = 276,
  Home = 278,
  End = 279,
  Menu = 319,
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen pixels, origin at the lower left
  Vec2 deltaPosition;  // movement since the last frame
  TouchPhase phase = TouchPhase::Began;
};

class InputState {
 public:
  explicit InputState(Engine& engine);
  ~InputState();
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;
  // The input state of the live engine.
  static InputState& Current();

  // --- touches ---
  int touchCount() const { return static_cast<int>(touches_.size()); }
  // The i-th touch in the order they began; a default touch for an index out of range.
  Touch GetTouch(int i) const;
  const std::vector<Touch>& touches() const { return touches_; }
  // Two touches: how much their distance grew this frame (negative when they pinched together);
  // 0 with fewer than two touches.
  float PinchDelta() const;

  // --- pointer (mouse) ---
  Vec2 mousePosition() const { return mouse_; }
  bool GetMouseButton(int button) const;      // held
  bool GetMouseButtonDown(int button) const;  // went down this frame
  bool GetMouseButtonUp(int button) const;    // went up this frame
  // How far the mouse wheel turned this frame (y positive away from the user); zero on a touch
  // screen.
  Vec2 mouseScrollDelta() const { return scroll_; }

  // --- keys ---
  bool GetKey(KeyCode k) const;
  bool GetKeyDown(KeyCode k) const;
  bool GetKeyUp(KeyCode k) const;
  // Keys that went down this frame, in the order they did.
  const std::vector<KeyCode>& keysDown() const { return keysDown_; }
  // Characters typed this frame (UTF-8).
  const std::string& inputString() const { return typed_; }

  // --- feeding ---
  void SetMousePosition(Vec2 p) { mouse_ = p; }
  void PressMouseButton(int button);
  void ReleaseMouseButton(int button);
  // A turn of the wheel, added to this frame's scroll.
  void ScrollWheel(Vec2 delta) { scroll_ += delta; }
  // A new touch; a finger id already down is moved instead.
  void BeginTouch(int fingerId, Vec2 position);
  void MoveTouch(int fingerId, Vec2 position);
  void EndTouch(int fingerId, bool canceled = false);
  void PressKey(KeyCode k);
  void ReleaseKey(KeyCode k);
  void TypeText(const std::string& utf8) { typed_ += utf8; }
  // Forgets everything (a lost focus, a reset between tests).
  void Clear();

  // Ends the frame: clears the one-frame parts. The engine calls it after each frame.
  void EndFrame();

 private:
  static constexpr int kButtons = 3;
  Touch* FindTouch(int fingerId);
  Engine& engine_;
  uint64_t hook_ = 0;
  std::vector<Touch> touches_;
  Vec2 mouse_;
  Vec2 scroll_;
  bool held_[kButtons] = {};
  bool down_[kButtons] = {};
  bool up_[kButtons] = {};
  std::vector<KeyCode> keysHeld_, keysDown_, keysUp_;
  std::string typed_;
};

}  // namespace plat
