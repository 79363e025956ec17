#pragma once
// The decisions behind the city-defence window's background, over the configured scene-type
// settings: which of the window's areas show, whether the window needs a camera of its own and how
// it is set, which general stands in front, and the general's idle cycle. Drawing is the engine's.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/NimblySceneType.h"

namespace shoucheng_background {

inline constexpr const char* kCameraName = "shouchengcam";
inline constexpr float kNearPlane = 0.01f;
inline constexpr float kIdleWaitSeconds = 3.0f;

// The scene-type settings of the configuration; a value that does not read (of another type, a
// number or an x,y,z vector that does not parse) takes its default and the others stand. Never null.
std::shared_ptr<NimblySceneType> LoadSettings(const ConfigDict* config);

// The 3D area: a general kind other than none that does not stand still.
bool Show3dArea(const NimblySceneType& st);
// The effect area: the effect flag or a flat scene.
bool ShowFxArea(const NimblySceneType& st);
// The effect area's "background" child hides for a named effect over a scene that is not flat.
bool HideFxBackground(const NimblySceneType& st);
// A camera for a 3D scene (kinds 1 and 2), a general or birds; the deactivation frees the window's
// 3D models and destroys the camera under the same condition.
bool NeedsCamera(const NimblySceneType& st);

// The random general: among the "actorName" values of "startAni" that the player may be shown
// (showWuJiangs) and that differ from the last pick; "" (no general shown) when none qualifies. `range(n)` draws uniformly from [0, n).
std::string PickGeneral(const std::vector<std::string>& startAniNames, const std::vector<std::string>& showWuJiangs,
                        const std::string& last, const std::function<int(int)>& range);

// One round of the idle cycle after the idle has played 3 s and ended: the animations (by index)
// played in turn before the idle again. `half` is the draw for the one-in-two chance (below 0.5:
// the second animation plays). With fewer than two animations nothing plays.
std::vector<size_t> IdleRound(size_t animationCount, float half);

}  // namespace shoucheng_background
