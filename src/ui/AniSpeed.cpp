/*
 * Slows an object's legacy animation through its clip states; without that component nothing
 * happens.
 */
#include "ui/AniSpeed.h"

#include "platform/engine/SceneObject.h"
#include "platform/media/Animation.h"

void AniSpeed::FirstFrame() {
  auto* ani = sceneObject()->GetComponent<plat::LegacyAnimation>();
  if (!ani) return;
  for (const auto& state : ani->states()) state->speed = kSpeed;
}
