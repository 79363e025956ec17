/*
 * Gives hub panels their shared show steps. Collect gathers references to the drawing panels and
 * effects, and PlayStopped and Raise later walk those lists, passing over entries that have since
 * gone.
 */
#include "ui/HubPanelSteps.h"

#include "core/LayerManager.h"
#include "core/SceneUtils.h"
#include "platform/engine/Routine.h"
#include "platform/media/Particles.h"
#include "platform/widgets/Panel.h"

namespace hub_panel_steps {

void Collect(plat::SceneObject* obj, std::vector<plat::LiveRef<plat::ui::Panel>>& panels,
             std::vector<plat::LiveRef<plat::ParticleSystem>>& fxs) {
  panels.clear();
  fxs.clear();
  if (!obj) return;
  for (plat::ui::Panel* p : obj->GetComponentsInChildren<plat::ui::Panel>(true)) panels.emplace_back(p);
  for (plat::ParticleSystem* p : obj->GetComponentsInChildren<plat::ParticleSystem>(true)) fxs.emplace_back(p);
}

void PlayStopped(const std::vector<plat::LiveRef<plat::ParticleSystem>>& fxs) {
  for (const auto& ref : fxs)
    if (plat::ParticleSystem* p = ref.get(); p && !p->isPlaying()) p->Play();
}

void Raise(plat::SceneObject* obj, const std::vector<plat::LiveRef<plat::ui::Panel>>& panels, int32_t depth) {
  if (obj && !obj->activeSelf()) obj->SetActive(true);
  for (size_t i = 0; i < panels.size(); ++i) {
    plat::ui::Panel* p = panels[i].get();
    if (!p) continue;
    // The depth follows the list index, so a vanished panel leaves a gap: with depth 10, panels 0
    // and 2 get 13 and 15.
    p->depth = depth + static_cast<int32_t>(i) + 3;
    if (!p->sceneObject()->activeSelf()) p->sceneObject()->SetActive(true);
  }
}

namespace {
plat::Routine BackOnItsLayer(plat::LiveRef<plat::SceneObject> obj) {
  co_yield plat::NextFrame();
  // The object may go during the wait, hence the second lookup. Its own layer was not changed by
  // the hiding, so it still tells where the descendants belong.
  if (plat::SceneObject* o = obj.get()) LocalUtils::Utils::SetChildLayer(o, o->layer());
}
}  // namespace

void HideForOneFrame(plat::Component& owner, const std::string& task) {
  plat::SceneObject* o = owner.sceneObject();
  LocalUtils::Utils::SetChildLayer(o, LayerManager::NoShow);
  owner.StopRoutine(task);
  owner.StartRoutine(task, BackOnItsLayer(plat::LiveRef<plat::SceneObject>(o)));
}

}  // namespace hub_panel_steps
