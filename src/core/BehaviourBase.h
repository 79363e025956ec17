#pragma once
// Component base with cached lookups of sibling components.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Components.h"
#include "platform/physics/Collider.h"

class BehaviourBase : public plat::Component {
 public:
  plat::Collider* collider() { return Cached(_collider); }
  plat::Rigidbody* rigidbody() { return Cached(_rigidbody); }
  plat::LegacyAnimation* animation() { return Cached(_animation); }
  plat::Camera* camera() { return Cached(_camera); }
  plat::Renderer* renderer() { return Cached(_renderer); }

 protected:
  plat::LiveRef<plat::Collider> _collider;
  plat::LiveRef<plat::Rigidbody> _rigidbody;
  plat::LiveRef<plat::LegacyAnimation> _animation;
  plat::LiveRef<plat::Camera> _camera;
  plat::LiveRef<plat::Renderer> _renderer;

 private:
  // The cached component while it lives; otherwise looked up again (an absent result is not kept).
  template <class T>
  T* Cached(plat::LiveRef<T>& slot) {
    if (T* t = slot.get()) return t;
    slot = GetComponent<T>();
    return slot.get();
  }
};
