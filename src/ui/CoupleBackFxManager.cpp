/*
 * Replays a pair of tap effects at the spot where a finger lands. AfterAwake collects the panels
 * and effect slots, FirstFrame switches the panels' objects on, and EveryFrame waits for a touch
 * to begin, then sets the panel depths, moves the effects and starts them.
 */
#include "ui/CoupleBackFxManager.h"

#include <vector>

#include "core/PresentationDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Camera.h"
#include "ui/UI3DFxContainer.h"

void CoupleBackFxManager::AfterAwake() {
  plat::SceneObject* o = sceneObject();
  std::vector<plat::ui::Panel*> panels;
  // The search starts at the children, so a panel on this object itself is not collected here.
  for (plat::SceneObject* c : o->children())
    for (auto* p : c->GetComponentsInChildren<plat::ui::Panel>(true)) panels.push_back(p);
  std::vector<UI3DFX*> slots;
  if (auto* box = o->GetComponent<UI3DFxContainer>()) {
    for (auto& s : box->ui3dFx)
      if (s) slots.push_back(s.get());
  } else {
    slots = o->GetComponentsInChildren<UI3DFX>(true);
  }
  if (panels.size() >= 2) {
    window = panels[0];
    window1 = panels[1];
  }
  if (slots.size() >= 2) {
    coupleBackFx = slots[0];
    coupleBackFx1 = slots[1];
  }
}

void CoupleBackFxManager::FirstFrame() {
  if (window) window->sceneObject()->SetActive(true);
  if (window1) window1->sceneObject()->SetActive(true);
}

void CoupleBackFxManager::EveryFrame() {
  const plat::InputState& input = plat::InputState::Current();
  // Only touch 0 in its Began phase passes, so a held or dragged finger does not restart the
  // effects.
  if (input.touchCount() == 0 || input.GetTouch(0).phase != plat::TouchPhase::Began) return;
  // An unset depthOffset counts as 0 and gives depths 85 and 86; an offset of 100 gives 185 and
  // 186.
  const int32_t offset = PresentationDelegate::depthOffset.IsSet() ? PresentationDelegate::depthOffset() : 0;
  if (window) window->depth = offset + 85;
  if (window1) window1->depth = offset + 86;
  plat::SceneObject* camObj = plat::Engine::Current().scene().FindObject("Before3DUICamera");
  plat::Camera* cam = camObj ? camObj->GetComponent<plat::Camera>() : nullptr;
  if (cam) {
    const plat::Vec2 p = input.GetTouch(0).position;
    const plat::Vec3 world = cam->ScreenToWorldPoint({p.x, p.y, 0});
    for (UI3DFX* s : {coupleBackFx.get(), coupleBackFx1.get()})
      if (s) s->sceneObject()->SetPosition(world);
  }
  if (!coupleBackFx || !coupleBackFx1) return;
  if (coupleBackFx->IsPlaying() && coupleBackFx1->IsPlaying()) {
    coupleBackFx->Stop();
    coupleBackFx1->Stop();
  }
  coupleBackFx->Play(nullptr);
  coupleBackFx1->Play(nullptr);
}
