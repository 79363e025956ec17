/*
 * Places and plays the highlight in two stages. Show checks the window and finds the control at
 * once, then hands it to the routine ShowAt, which positions and starts the effect a frame later.
 * isPlaying reads the particle systems themselves, so there is no separate flag to keep in step,
 * and Hide relies on it.
 */
#include "core/GoToSingleEffect.h"

#include "core/PresentationDelegate.h"
#include "core/SceneUtils.h"
#include "platform/media/Particles.h"

void GoToSingleEffect::AfterAwake() {
  if (plat::SceneObject* p = sceneObject()->Find("fxPanel")) _panel = p->GetComponent<plat::ui::Panel>();
  _fx = sceneObject()->Find("fxPanel/fx");
}

void GoToSingleEffect::Show(const std::string& windowName, const std::string& path) {
  if (windowName.empty() || path.empty()) return;
  plat::SceneObject* window = PresentationDelegate::currentWindow ? PresentationDelegate::currentWindow() : nullptr;
  if (!window || window->name() != windowName) return;
  plat::SceneObject* target = window->Find(path);
  if (!target) return;
  StartRoutine("ShowAt", ShowAt(target));
}

plat::Routine GoToSingleEffect::ShowAt(plat::LiveRef<plat::SceneObject> target) {
  co_yield plat::NextFrame();
  // The target or the effect may have gone during the frame waited, so both are checked again.
  if (!target || !_fx) co_return;
  if (_panel) {
    LocalUtils::Utils::SetLayer(_panel->sceneObject(), target->layer());
    // An offset of 200 gives depth 284; with no depthOffset hook the depth is 84.
    _panel->depth = (PresentationDelegate::depthOffset ? PresentationDelegate::depthOffset() : 0) + 84;
  }
  _fx->SetPosition(target->position());
  LocalUtils::Utils::SetActive(_fx.get(), true);
  for (plat::ParticleSystem* p : _fx->GetComponentsInChildren<plat::ParticleSystem>(false)) p->Play(false);
}

bool GoToSingleEffect::isPlaying() const {
  // Hide relies on this check too: past it, _fx is known to be set.
  if (!_fx || !_fx->activeInHierarchy()) return false;
  for (plat::ParticleSystem* p : _fx->GetComponentsInChildren<plat::ParticleSystem>(false))
    if (p->isPlaying()) return true;
  return false;
}

void GoToSingleEffect::Hide() {
  if (!isPlaying()) return;
  for (plat::ParticleSystem* p : _fx->GetComponentsInChildren<plat::ParticleSystem>(false)) {
    p->Stop(false);
    p->Clear(false);
  }
}
