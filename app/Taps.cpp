#include "Taps.h"

#include "platform/engine/Input.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/CameraMath.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/UiSystem.h"

namespace taps {

bool Press(plat::SceneObject* o) {
  plat::Vec3 world = o->position();
  if (auto* box = o->GetComponent<plat::BoxCollider>()) world = o->TransformPoint(box->center);
  plat::ui::EventCamera* ec = plat::ui::UiSystem::Get().CameraFor(o->layer());
  if (!ec || !ec->camera()) return false;
  const plat::Vec3 s = plat::ui::WorldToScreenPoint(*ec->camera(), world);
  plat::InputState& input = plat::InputState::Current();
  input.SetMousePosition(plat::Vec2{s.x, s.y});
  input.PressMouseButton(0);
  return true;
}

void Release() { plat::InputState::Current().ReleaseMouseButton(0); }

}  // namespace taps
