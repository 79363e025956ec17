/*
 * Collects touches, mouse buttons and keys from the feeding calls and answers queries about the
 * current frame. Feeding updates both the lasting state (held buttons, held keys, live touches)
 * and the one-frame marks. EndFrame, hooked into the driver's AfterFrame slot, then wipes the
 * marks and leaves what is held.
 */
#include "platform/engine/Input.h"

#include <algorithm>

#include "platform/engine/Engine.h"

namespace plat {

InputState::InputState(Engine& engine) : engine_(engine) {
  hook_ = engine_.driver().AddHook(FrameDriver::Slot::AfterFrame, "input.endframe", [this] { EndFrame(); });
}

// The hook captures this, so it must not outlive the object. The engine drops its services while
// its driver still exists.
InputState::~InputState() { engine_.driver().RemoveHook(hook_); }

InputState& InputState::Current() { return Engine::Current().Service<InputState>(); }

Touch InputState::GetTouch(int i) const {
  if (i < 0 || i >= touchCount()) return Touch{};
  return touches_[static_cast<size_t>(i)];
}

// Position minus delta is where a touch stood when the frame began. Touches now at x 0 and 10, the
// second having moved by 4, were 6 apart, so the result is 4. Touches after the first two are
// ignored.
float InputState::PinchDelta() const {
  if (touches_.size() < 2) return 0;
  Vec2 a = touches_[0].position, b = touches_[1].position;
  Vec2 a0 = a - touches_[0].deltaPosition, b0 = b - touches_[1].deltaPosition;
  return Vec2::Distance(a, b) - Vec2::Distance(a0, b0);
}

bool InputState::GetMouseButton(int b) const { return b >= 0 && b < kButtons && held_[b]; }
bool InputState::GetMouseButtonDown(int b) const { return b >= 0 && b < kButtons && down_[b]; }
bool InputState::GetMouseButtonUp(int b) const { return b >= 0 && b < kButtons && up_[b]; }

// A press while held is ignored, so down_ marks real changes. Pressed and released within one
// frame, a button reads down and up but not held.
void InputState::PressMouseButton(int b) {
  if (b < 0 || b >= kButtons || held_[b]) return;
  held_[b] = true;
  down_[b] = true;
}

void InputState::ReleaseMouseButton(int b) {
  if (b < 0 || b >= kButtons || !held_[b]) return;
  held_[b] = false;
  up_[b] = true;
}

// Passes over finished touches, which stay listed until EndFrame, so a finger id can begin again
// in the same frame as a second entry.
Touch* InputState::FindTouch(int fingerId) {
  for (auto& t : touches_)
    if (t.fingerId == fingerId && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) return &t;
  return nullptr;
}

void InputState::BeginTouch(int fingerId, Vec2 position) {
  if (FindTouch(fingerId)) {
    MoveTouch(fingerId, position);
    return;
  }
  touches_.push_back(Touch{fingerId, position, Vec2{}, TouchPhase::Began});
}

void InputState::MoveTouch(int fingerId, Vec2 position) {
  Touch* t = FindTouch(fingerId);
  if (!t) return;
  // Deltas add up over several moves: from x 10 to 13 and then to 18 gives 8.
  t->deltaPosition += position - t->position;
  t->position = position;
  // Began is kept even if the finger moves at once, so readers do not miss the start.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void InputState::EndTouch(int fingerId, bool canceled) {
  Touch* t = FindTouch(fingerId);
  if (!t) return;
  // Left in the list so that readers see the ending for the rest of the frame.
  t->phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

bool InputState::GetKey(KeyCode k) const { return std::find(keysHeld_.begin(), keysHeld_.end(), k) != keysHeld_.end(); }
bool InputState::GetKeyDown(KeyCode k) const { return std::find(keysDown_.begin(), keysDown_.end(), k) != keysDown_.end(); }
bool InputState::GetKeyUp(KeyCode k) const { return std::find(keysUp_.begin(), keysUp_.end(), k) != keysUp_.end(); }

void InputState::PressKey(KeyCode k) {
  // Key repeats from the feeder stop here and do not reach keysDown_.
  if (GetKey(k)) return;
  keysHeld_.push_back(k);
  keysDown_.push_back(k);
}

void InputState::ReleaseKey(KeyCode k) {
  auto it = std::find(keysHeld_.begin(), keysHeld_.end(), k);
  if (it == keysHeld_.end()) return;
  keysHeld_.erase(it);
  keysUp_.push_back(k);
}

// Held buttons and keys vanish without an up mark, so readers see no release.
void InputState::Clear() {
  touches_.clear();
  for (int b = 0; b < kButtons; ++b) held_[b] = down_[b] = up_[b] = false;
  scroll_ = Vec2{};
  keysHeld_.clear();
  keysDown_.clear();
  keysUp_.clear();
  typed_.clear();
}

void InputState::EndFrame() {
  // Must precede the loop below, which overwrites the phase that tells finished touches apart.
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(),
                                [](const Touch& t) {
                                  return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
                                }),
                 touches_.end());
  for (auto& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = Vec2{};
  }
  for (int b = 0; b < kButtons; ++b) down_[b] = up_[b] = false;
  scroll_ = Vec2{};
  keysDown_.clear();
  keysUp_.clear();
  typed_.clear();
}

}  // namespace plat
