#pragma once
// Small steps the escort windows and their slots have in common: the session holder, localised
// texts, the float view's toast, a label shown or hidden, and window effects started and stopped
// only when they are not already so.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "platform/widgets/Label.h"

class NimblyHttpWrapper;
class UI3DFX;
class WuJiangItem;

namespace timed_detail {

NimblyHttpWrapper* Holder();
// The player's cached VIP level (0 without the session or the record).
int32_t PlayerVipLevel();

std::string Localised(const std::string& key);
// A toast in the float view: move time 2 s, wait time 0.5 s.
void Toast(const std::string& text);

void ShowLabel(const plat::LiveRef<plat::ui::Label>& label, bool on);

// Whether an effect plays; a play asked for but not begun counts as playing, a stopped one does
// not (its instance still runs until its next frame, when it halts).
bool FxOn(const UI3DFX* fx);
void PlayFx(UI3DFX* fx);
void StopFx(UI3DFX* fx);

// The texts of the array at index (a formation window's names or wise-skill ids); none when the
// entry is missing or no array.
std::vector<std::string> TextsAt(const plat::ValueArray& pars, size_t index);
// A general cell with nobody in it.
void BindEmptyCell(WuJiangItem* cell);
// The 3D camera of a timer-mode window: clear depth only, depth 2, the layers "Default", "Body" and
// "Weapon", field of view 30, near 0.01, far 300, at (0.1, 0.9, 5.5) turned (-2, 180, 0).
plat::SceneObject* MakeModeCamera(const char* name);
// The same camera with the given depth, field of view, far plane and pose.
plat::SceneObject* MakeModeCamera(const char* name, int32_t depth, float fieldOfView, float farPlane, plat::Vec3 position,
                                  plat::Quat rotation);
// Shows (or hides) the main-city scene behind the window.
void ShowMainScene(bool show);
// Reports the player's gold gained since goldBefore to the host with the reason; nothing when it
// did not grow.
void ReportGoldGain(int32_t goldBefore, const char* reason);

}  // namespace timed_detail
