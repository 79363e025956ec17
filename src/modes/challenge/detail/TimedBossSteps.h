#pragma once
// Steps the two timed boss windows (the limited boss and MoWang) and their result windows share.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Value.h"

namespace plat {
class Camera;
class SceneObject;
}  // namespace plat
class BattleEndManager;
class UIManager;
struct NimblyFormation;
struct NimblySingleRankResp;

namespace challenge_detail {

// The window's own 3D camera object `name`: clears depth only, depth 2, draws the layers Default,
// Body and Weapon, perspective with the field of view, near plane 0.01, the far plane, at the local
// position and rotation (Euler degrees).
plat::SceneObject* MakeBossCamera(const char* name, float fov, plat::Vec3 pos, plat::Vec3 rotation, plat::Camera** camera,
                                  float farPlane = 300);
// The formation window over `window` with [the formation, the fight action, the localised "fight",
// no general filter].
void ShowBossFormation(UIManager* window, const char* formationWindow, const std::shared_ptr<NimblyFormation>& formation,
                       std::function<void(const plat::ValueArray&)> onFight);
// The formation window's choice [names, wise-skill ids]: at least one general named (else
// "chooseformationwujiang"), then the loading screen, back one window from `window` (while it
// exists) and event 125 with the choice.
void FightAfterLoading(UIManager* window, const plat::ValueArray& choice);
// "ui_win_singlerank" over the window with [kind, the reply's rows, the localised
// "xianrenrankformat"].
void ShowBossRanking(UIManager* window, int32_t kind, const std::shared_ptr<NimblySingleRankResp>& resp);
// A result window whose report failed (the request path has shown the error): the loss panel, with
// the base's "sure".
void ShowLossAfterFailedReport(BattleEndManager* window, std::function<void()> onFinished);

}  // namespace challenge_detail
