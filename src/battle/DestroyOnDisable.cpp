/*
 * Ties a callback and the release of an object to its being switched off; Decorate replaces an
 * earlier callback.
 */
#include "battle/DestroyOnDisable.h"

#include <utility>

#include "core/SceneUtils.h"
#include "platform/engine/SceneObject.h"

DestroyOnDisable* DestroyOnDisable::Decorate(plat::SceneObject* gb, std::function<void()> onFinish) {
  if (!gb) return nullptr;
  DestroyOnDisable* d = gb->GetOrAddComponent<DestroyOnDisable>();
  d->onFinish = std::move(onFinish);
  return d;
}

void DestroyOnDisable::OnDisable() {
  if (onFinish) onFinish();
  // Checked after the callback, which may already have freed the object.
  if (plat::SceneObject* o = sceneObject(); o && !o->destroyPending()) LocalUtils::Utils::Free(o);
}
