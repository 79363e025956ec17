/*
 * Keeps one pooled title over a target and moves it to the target's place on the screen. Bind
 * creates the title and leaves this object inactive; UpdateValue activates it, passes new values
 * and positions it at once. Step repeats the positioning and hides the object when the title asks
 * for it.
 */
#include "battle/hud/HudTitle.h"

#include <cmath>

#include "battle/hud/detail/HudRecycle.h"
#include "core/SceneUtils.h"
#include "platform/engine/Engine.h"
#include "platform/media/Camera.h"
#include "resources/ObjectCache.h"
#include "ui/ScaleManager.h"

namespace {

using hud_detail::Recycle;

float RealNow() { return plat::Engine::Current().clock().realtimeSinceStartup(); }

}  // namespace

void HudTitle::ClearTitle() {
  for (plat::SceneObject* child : sceneObject()->children())
    if (!child->destroyPending()) Recycle(child);
}

void HudTitle::Bind(plat::Camera* targetCamera, plat::Camera* hudCamera, const std::string& titleName,
                    const Pars& pars, float h, NimblyHudTitleKind kind) {
  gameCamera = targetCamera;
  uiCamera = hudCamera;
  ClearTitle();
  // Dropped before the new title is made, so after a failed Bind both UpdateValue and Step do
  // nothing.
  title.reset();
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* o = cache && !titleName.empty() ? cache->CreateObject(titleName, true, sceneObject()) : nullptr;
  // Stays hidden until the first UpdateValue.
  sceneObject()->SetActive(false);
  height = h;
  if (!o || !kind.getOrAdd) return;
  LocalUtils::Utils::MakeRelation(o, sceneObject(), false);
  NimblyHudTitleBase* t = kind.getOrAdd(o);
  title = t;
  t->NimblyBindValue(pars);
  t->NimblyLastTime(RealNow());
}

void HudTitle::UpdateValue(const Pars& pars) {
  NimblyHudTitleBase* t = title.get();
  if (!t) return;
  if (!sceneObject()->activeSelf()) sceneObject()->SetActive(true);
  t->NimblyUpdateValue(pars);
  // Restarts the title's time, the base for NimblyShouldHide, before Step asks that question.
  t->NimblyLastTime(RealNow());
  Step();
}

// Projects the target through the game camera into the viewport and from there into the UI
// camera's world. Without a target it returns x = -10000, and without either camera the zero
// vector, both with isVisible false.
plat::Vec3 HudTitle::CalcPos(bool& isVisible) {
  isVisible = false;
  plat::SceneObject* t = target.get();
  plat::Camera* game = gameCamera.get();
  plat::Camera* ui = uiCamera.get();
  if (!t) return {-10000, 0, 0};
  if (!game || !ui) return {};
  const plat::Vec3 p = t->position();
  // The height replaces the target's own y, so it is a world height and not an offset.
  const plat::Vec3 vp = game->WorldToViewportPoint({p.x, height, p.z});
  isVisible = game->orthographic || vp.z > 0;
  // Being outside the screen edges counts as invisible only with disableIfInvisible set.
  if (isVisible && disableIfInvisible) isVisible = vp.x > 0 && vp.x < 1 && vp.y > 0 && vp.y < 1;
  SetVisible(isVisible);
  const plat::Vec3 w = ui->ViewportToWorldPoint(vp);
  ScaleManager* sm = ScaleManager::instance();
  const float scale = sm && sm->Scale() > 0 ? sm->Scale() : 1.0f;
  // Floors after undoing the UI scale: x = 10.3 at scale 0.5 gives 20.6, then 20.
  return {std::floor(w.x / scale), std::floor(w.y / scale), 0};
}

void HudTitle::Step() {
  plat::SceneObject* self = sceneObject();
  NimblyHudTitleBase* t = title.get();
  if (!self || !self->activeSelf() || !t || !t->enabled() || !t->sceneObject()->activeSelf()) return;
  bool visible = false;
  const plat::Vec3 pos = CalcPos(visible);
  const float now = RealNow();
  if (t->NimblyShouldHide(pos, now)) {
    // An inactive object fails the first check of the next Step, so it stays hidden until
    // UpdateValue activates it again.
    self->SetActive(false);
  } else if (t->NimblyShouldUpdatePos()) {
    self->SetLocalPosition(pos);
    t->NimblyAfterUpdatePos(pos);
  }
}
