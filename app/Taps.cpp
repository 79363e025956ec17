/*
 * Clicks a scene object by writing a mouse press and release into the shared input state at its
 * projected screen position, spread over two Tap::Step calls.
 */
#include "Taps.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/CameraMath.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/UiSystem.h"

namespace taps {

std::optional<plat::Vec2> ScreenPoint(plat::SceneObject* o) {
  plat::Vec3 world = o->position();
  if (auto* box = o->GetComponent<plat::BoxCollider>()) world = o->TransformPoint(box->center);
  plat::ui::EventCamera* ec = plat::ui::UiSystem::Get().CameraFor(o->layer());
  if (!ec || !ec->camera()) return std::nullopt;
  const plat::Vec3 s = plat::ui::WorldToScreenPoint(*ec->camera(), world);
  return plat::Vec2{s.x, s.y};
}

bool Covered(plat::SceneObject* o) {
  const std::optional<plat::Vec2> at = ScreenPoint(o);
  if (!at) return false;
  const auto hit = plat::ui::UiSystem::Get().Raycast(*at);
  if (!hit || !hit->object) return false;
  // A hit on a child of o climbs to o here and does not count as cover.
  for (const plat::SceneObject* p = hit->object; p; p = p->parent())
    if (p == o) return false;
  return true;
}

bool Press(plat::SceneObject* o) {
  const std::optional<plat::Vec2> at = ScreenPoint(o);
  if (!at) return false;
  plat::InputState& input = plat::InputState::Current();
  input.SetMousePosition(*at);
  input.PressMouseButton(0);
  return true;
}

void Release() { plat::InputState::Current().ReleaseMouseButton(0); }

bool Tap::Step(plat::SceneObject* o) {
  // The release ignores o, so an object gone since the press cannot leave the button held.
  if (pressed_) {
    Release();
    pressed_ = false;
    return true;
  }
  // Without a camera the press fails, pressed_ stays false and the next call tries again.
  if (o) pressed_ = Press(o);
  return false;
}

// An idle tap leaves the mouse button alone.
void Tap::Cancel() {
  if (pressed_) Release();
  pressed_ = false;
}

}  // namespace taps
