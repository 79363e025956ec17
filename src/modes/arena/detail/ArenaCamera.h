#pragma once
// The camera the arena main windows film their scene with: a perspective camera that clears depth
// only, at camera depth 2, over the Default, Body and Weapon layers, field of view 30, planes 0.01
// to 800, full screen, placed and turned as the window asks.
#include <string>

#include "core/LayerManager.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Camera.h"

namespace arena_detail {

inline plat::Camera* MakeSceneCamera(const std::string& name, plat::Vec3 position, plat::Vec3 euler) {
  plat::SceneObject* o = plat::SceneObject::Create(name);
  auto* cam = o->AddComponent<plat::Camera>();
  cam->clearFlags = plat::Camera::ClearFlags::Depth;
  cam->depth = 2;
  cam->cullingMask = plat::Layers::MaskOf(LayerManager::Default) | plat::Layers::MaskOf(LayerManager::Body) |
                     plat::Layers::MaskOf(LayerManager::Weapon);
  cam->orthographic = false;
  cam->fieldOfView = 30;
  cam->nearClipPlane = 0.01f;
  cam->farClipPlane = 800;
  cam->rect = {0, 0, 1, 1};
  o->SetLocalPosition(position);
  o->SetLocalEulerAngles(euler);
  return cam;
}

}  // namespace arena_detail
