/*
 * Finds a component of a given type on the scene object behind a component or on a scene object
 * itself. The public lookups differ only in the type they ask for and share the two Find
 * overloads, chosen by the argument's type. Nothing is cached, so a result reflects the object at
 * the time of the call, and callers must be ready for null.
 */
#pragma once
// Static component lookups, made afresh at every call.
#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Components.h"
#include "platform/physics/Collider.h"

class EngineCompatHelper {
 public:
  static plat::Rigidbody* GetRigidBody(const plat::Component* c) { return Find<plat::Rigidbody>(c); }
  // A null camera answers false, the same as a perspective one.
  static bool OrthoGraphic(const plat::Camera* camera) { return camera && camera->orthographic; }
  static plat::LegacyAnimation* GetAnimation(const plat::Component* c) { return Find<plat::LegacyAnimation>(c); }
  static plat::LegacyAnimation* GetAnimation(const plat::SceneObject* o) { return Find<plat::LegacyAnimation>(o); }
  static plat::Light* GetLight(const plat::Component* c) { return Find<plat::Light>(c); }
  static plat::Light* GetLight(const plat::SceneObject* o) { return Find<plat::Light>(o); }
  static plat::AudioSource* GetAudio(const plat::Component* c) { return Find<plat::AudioSource>(c); }
  static plat::Collider* GetCollider(const plat::Component* c) { return Find<plat::Collider>(c); }
  static plat::Collider* GetCollider(const plat::SceneObject* o) { return Find<plat::Collider>(o); }
  static plat::Camera* GetCamera(const plat::Component* c) { return Find<plat::Camera>(c); }
  static plat::Camera* GetCamera(const plat::SceneObject* o) { return Find<plat::Camera>(o); }
  static plat::Renderer* GetRenderer(const plat::Component* c) { return Find<plat::Renderer>(c); }
  static plat::Renderer* GetRenderer(const plat::SceneObject* o) { return Find<plat::Renderer>(o); }
  static plat::ParticleSystem* GetParticleSystem(const plat::Component* c) { return Find<plat::ParticleSystem>(c); }

 private:
  template <class T>
  static T* Find(const plat::Component* c) {
    // Both a null component and one without a scene object give null, so callers can chain lookups
    // without checking first.
    return c && c->sceneObject() ? c->sceneObject()->GetComponent<T>() : nullptr;
  }
  template <class T>
  static T* Find(const plat::SceneObject* o) {
    // Null in, null out, as in the overload for components.
    return o ? o->GetComponent<T>() : nullptr;
  }
};
