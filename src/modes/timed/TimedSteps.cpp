/*
 * Gives the timer-mode windows their shared small steps: session look-ups, toasts, effects, the
 * mode camera and the gold report. Nothing is stored here; each call asks for the current instance
 * and does nothing, or returns a neutral value, when it is absent.
 */
#include "modes/timed/TimedSteps.h"

#include <algorithm>
#include <limits>

#include "core/LayerManager.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "generals/WuJiangItem.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Layers.h"
#include "platform/media/Camera.h"
#include "records/SessionCore.h"
#include "ui/NimblyFloatView.h"
#include "ui/UI3DFX.h"

namespace timed_detail {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

int32_t PlayerVipLevel() {
  NimblyHttpWrapper* h = Holder();
  return h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->VipLevel : 0;
}

std::string Localised(const std::string& key) { return SysDelegate::Localised(key); }

void Toast(const std::string& text) {
  if (NimblyFloatView* v = NimblyFloatView::instance()) v->NimblyShow(text, 2.0f, 0.5f);
}

void ShowLabel(const plat::LiveRef<plat::ui::Label>& label, bool on) {
  if (plat::ui::Label* l = label.get()) l->sceneObject()->SetActive(on);
}

// Stop() clears isPlayed and sets isStop at once, while IsPlaying stays true until the instance
// halts at its next frame; counting that instance as playing would make a slot stopped and played
// again in one go (a rebind) skip the play and then show nothing once the instance halts.
bool FxOn(const UI3DFX* fx) { return fx && (fx->isPlayed || (fx->IsPlaying() && !fx->isStop)); }

void PlayFx(UI3DFX* fx) {
  // A second Play on a running or pending effect is skipped, so callers may ask on each redraw
  // without restarting it.
  if (fx && !FxOn(fx)) fx->Play(nullptr);
}

void StopFx(UI3DFX* fx) {
  // Also a play asked for that waits for the effect to load.
  if (fx) fx->Stop();
}

std::vector<std::string> TextsAt(const plat::ValueArray& pars, size_t index) {
  std::vector<std::string> out;
  // The array type is tested before AsArray, and the index before that, so a short parameter list
  // simply gives no texts.
  if (index >= pars.size() || !pars[index].IsArray()) return out;
  for (const plat::Value& v : pars[index].AsArray()) out.push_back(v.AsText());
  return out;
}

void BindEmptyCell(WuJiangItem* cell) {
  if (cell) cell->BindValue(std::string(), 0, 0, -1, false, true, 10, 15);
}

plat::SceneObject* MakeModeCamera(const char* name) {
  return MakeModeCamera(name, 2, 30, 300, {0.1f, 0.9f, 5.5f}, plat::Quat::Euler({-2, 180, 0}));
}

plat::SceneObject* MakeModeCamera(const char* name, int32_t depth, float fieldOfView, float farPlane, plat::Vec3 position,
                                  plat::Quat rotation) {
  // The new object is handed to the caller, who has to destroy it; the explore window keeps it in
  // cfwCam and does so when it deactivates.
  plat::SceneObject* o = plat::SceneObject::Create(name);
  auto* cam = o->AddComponent<plat::Camera>();
  cam->clearFlags = plat::Camera::ClearFlags::Depth;
  cam->depth = static_cast<float>(depth);
  // Objects on layers other than these three are not drawn by this camera, so a model has to be on
  // one of them to appear.
  cam->cullingMask = plat::Layers::MaskOf(LayerManager::Default) | plat::Layers::MaskOf(LayerManager::Body) |
                     plat::Layers::MaskOf(LayerManager::Weapon);
  cam->orthographic = false;
  cam->fieldOfView = fieldOfView;
  cam->nearClipPlane = 0.01f;
  cam->farClipPlane = farPlane;
  o->SetLocalPosition(position);
  o->SetLocalRotation(rotation);
  return o;
}

void ShowMainScene(bool show) {
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(show);
}

void ReportGoldGain(int32_t goldBefore, const char* reason) {
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* player = h ? h->NimblyPlayerInfo().get() : nullptr;
  // Equal gold counts as no gain, so only a positive amount is ever reported.
  if (!player || player->gold <= goldBefore) return;
  GenSDKHelper* sdk = GenSDKHelper::instance();
  if (!sdk) return;
  // The subtraction is done in 64 bits so that it cannot overflow, and the result is capped for
  // the 32-bit argument: a gain of 3,000,000,000 is reported as 2,147,483,647.
  const int64_t gain = static_cast<int64_t>(player->gold) - goldBefore;
  sdk->give(h->NimblyserverDbName, h->NimblyserverName, player->playerId, player->nickName,
            static_cast<int32_t>(std::min<int64_t>(gain, std::numeric_limits<int32_t>::max())), reason, player->gold);
}

}  // namespace timed_detail
