#pragma once
// The camera a window films its own 3D scene with (models on a stage, a map): perspective, clearing
// depth only, at camera depth 2, over the Default, Body and Weapon layers, near plane 0.01, full
// screen, placed and turned as the window asks. Windows differ only in the field of view and the
// far plane; a window whose models take taps adds its own event camera.
#include <string>

#include "core/LayerManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Camera.h"

namespace ui_scene {

inline plat::Camera* MakeSceneCamera(const std::string& name, plat::Vec3 position, plat::Vec3 euler,
                                     float fieldOfView = 30, float farPlane = 800) {
  plat::SceneObject* o = plat::SceneObject::Create(name);
  auto* cam = o->AddComponent<plat::Camera>();
  cam->clearFlags = plat::Camera::ClearFlags::Depth;
  cam->depth = 2;
  cam->cullingMask = plat::Layers::MaskOf(LayerManager::Default) | plat::Layers::MaskOf(LayerManager::Body) |
                     plat::Layers::MaskOf(LayerManager::Weapon);
  cam->orthographic = false;
  cam->fieldOfView = fieldOfView;
  cam->nearClipPlane = 0.01f;
  cam->farClipPlane = farPlane;
  cam->rect = {0, 0, 1, 1};
  o->SetLocalPosition(position);
  o->SetLocalEulerAngles(euler);
  return cam;
}

}  // namespace ui_scene
