/*
 * Holds steps for timed boss windows: making the camera, opening the formation and ranking
 * windows, starting a fight and showing a loss. A fight start is broadcast, not called directly:
 * FightAfterLoading checks the chosen generals, goes through the loading step and then sends
 * Notify_StartFightClick with two text lists for a subscriber to act on.
 */
#include "modes/challenge/detail/TimedBossSteps.h"

#include <utility>
#include <vector>

#include "battle/windows/BattleEndManager.h"
#include "core/BoxedAction.h"
#include "core/LayerManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/StagePopupSteps.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Camera.h"
#include "records/Generals.h"
#include "records/TimedModes.h"
#include "ui/SceneCamera.h"
#include "ui/UIManager.h"

namespace challenge_detail {

plat::SceneObject* MakeBossCamera(const char* name, float fov, plat::Vec3 pos, plat::Vec3 rotation, plat::Camera** camera,
                                  float farPlane) {
  plat::Camera* cam = ui_scene::MakeSceneCamera(name, pos, rotation, fov, farPlane);
  // The out pointer is optional; the scene object returned is the handle a caller destroys to
  // remove the camera.
  if (camera) *camera = cam;
  return cam->sceneObject();
}

void ShowBossFormation(UIManager* window, const char* formationWindow, const std::shared_ptr<NimblyFormation>& formation,
                       std::function<void(const plat::ValueArray&)> onFight) {
  if (!window) return;
  plat::ValueArray pars;
  // Parameters are read by position, so a missing formation still fills slot 0 with an empty value
  // and the callback stays in slot 1.
  pars.push_back(formation ? plat::Value(formation) : plat::Value());
  pars.push_back(BoxedValuesAction::Make(std::move(onFight)));
  pars.emplace_back(Localised("fight"));
  pars.emplace_back();
  window->NimblyShowWindow(window->sceneObject(), formationWindow, std::move(pars), true, nullptr);
}

void FightAfterLoading(UIManager* window, const plat::ValueArray& choice) {
  if (!NimblyCheckStatusHelper::NimblyCheckFormationWuJiang(TextsAt(choice, 0))) return;
  // The closure owns its own copy of both lists, because the choice is only a reference and need
  // not outlive this call.
  plat::ValueArray payload{Texts(TextsAt(choice, 0)), Texts(TextsAt(choice, 1))};
  stages_detail::AfterLoadingGoBack(plat::LiveRef<plat::EngineObject>(window), 1, [payload = std::move(payload)] {
    if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_StartFightClick, plat::Value(payload));
  });
}

void ShowBossRanking(UIManager* window, int32_t kind, const std::shared_ptr<NimblySingleRankResp>& resp) {
  if (!window) return;
  plat::ValueArray rows;
  // Null players are dropped, and a null response still opens the window, with an empty list.
  if (resp)
    for (const auto& p : resp->players)
      if (p) rows.emplace_back(p);
  window->NimblyShowWindow(window->sceneObject(), "ui_win_singlerank",
                           plat::ValueArray{plat::Value(kind), plat::Value(std::move(rows)),
                                            plat::Value(Localised("xianrenrankformat"))},
                           false, nullptr);
}

void ShowLossAfterFailedReport(BattleEndManager* window, std::function<void()> onFinished) {
  // The continuation runs even without a window, so a caller waiting on it can go on.
  if (!window) return onFinished();
  // With no report to show, the result is built here and kept on the window, and the load then
  // reads it from that same field.
  window->battleEndRespInfo = BattleEndManager::GetBattleEndResp(false, {});
  window->LoadBattleEndValue(window->battleEndRespInfo, std::move(onFinished), nullptr);
}

}  // namespace challenge_detail
