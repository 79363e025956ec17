#pragma once
// The steps the two hubs' panel bases share: collecting a panel object's drawing panels and
// effects (in the object's order, inactive ones included), starting the effects that are not
// playing, and raising the drawing panels above the hub's list (panel i at depth + i + 3, each
// activated).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace plat {
class ParticleSystem;
namespace ui {
class Panel;
}
}  // namespace plat

namespace hub_panel_steps {

void Collect(plat::SceneObject* obj, std::vector<plat::LiveRef<plat::ui::Panel>>& panels,
             std::vector<plat::LiveRef<plat::ParticleSystem>>& fxs);
void PlayStopped(const std::vector<plat::LiveRef<plat::ParticleSystem>>& fxs);
// Activates obj and puts its drawing panels above a list drawn at depth.
void Raise(plat::SceneObject* obj, const std::vector<plat::LiveRef<plat::ui::Panel>>& panels, int32_t depth);
// A hub's first frame on screen: every descendant of the owner's object on the layer NoShow, back on
// the object's own layer one frame later (a task of the owner named task, a running one replaced).
void HideForOneFrame(plat::Component& owner, const std::string& task);

}  // namespace hub_panel_steps
