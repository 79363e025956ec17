/*
 * Show calls take effect at once, while the dim layer and the spinner are switched off only in
 * LateFrame, from a hold count and a flag. ShowLoading picks the spinner when inAudit reports true
 * and the counted dim layer otherwise; HideLoading does not look at the mode and releases both.
 * The collider stands apart: it has no count, so one HideCollider ends it however many shows came
 * before.
 */
#include "core/NimblyLoading.h"

#include "core/PresentationDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/WidgetLists.h"

namespace {
int32_t DepthOffset() { return PresentationDelegate::depthOffset ? PresentationDelegate::depthOffset() : 0; }
bool InAudit() { return PresentationDelegate::inAudit && PresentationDelegate::inAudit(); }
bool IsOn(const plat::LiveRef<plat::SceneObject>& o) { return o && o->activeSelf(); }
void SetOn(const plat::LiveRef<plat::SceneObject>& o, bool on) {
  if (o) o->SetActive(on);
}
}  // namespace

void NimblyLoading::AfterAwake() { BindParts(); }

// Looks up a part only while its reference is empty, so repeated calls from the show methods leave
// bound parts alone.
void NimblyLoading::BindParts() {
  auto* lists = GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  if (!shadow) shadow = lists->ObjectAt("objects", 1);
  if (!collider) collider = lists->ObjectAt("objects", 2);
  if (!xunhuan) xunhuan = lists->ObjectAt("objects", 3);
  if (!shadowPanel) shadowPanel = lists->At<plat::ui::Panel>("panels", 0);
  if (!colliderPanel) colliderPanel = lists->At<plat::ui::Panel>("panels", 1);
  if (!auditPanel) auditPanel = lists->At<plat::ui::Panel>("panels", 2);
}

void NimblyLoading::ShowLoading() {
  BindParts();
  if (InAudit()) {
    if (IsOn(xunhuan)) return;
    auditShowLoading = true;
    if (auditPanel) {
      auditPanel->depth = DepthOffset() + 50;
      auditPanel->sceneObject()->SetActive(true);
    }
    SetOn(xunhuan, true);
    return;
  }
  // Counted before the early return, so a second holder registers even though the layer is already
  // on: two shows and one hide leave 1, and the layer stays.
  count += 1;
  if (IsOn(shadow)) return;
  if (shadowPanel) shadowPanel->depth = DepthOffset() + 50;
  SetOn(shadow, true);
}

void NimblyLoading::HideLoading() {
  // A surplus hide stops at 0. At -1 the next show would only reach 0, and LateFrame would switch
  // the layer off under its holder.
  if (count > 0) count -= 1;
  auditShowLoading = false;
}

void NimblyLoading::HideAll() {
  count = 0;
  auditShowLoading = false;
}

void NimblyLoading::ShowCollider() {
  BindParts();
  if (IsOn(collider)) return;
  if (colliderPanel) colliderPanel->depth = DepthOffset() + 30;
  SetOn(collider, true);
}

void NimblyLoading::HideCollider() { SetOn(collider, false); }

bool NimblyLoading::isLoading() { return IsOn(collider) || IsOn(shadow) || (InAudit() && IsOn(xunhuan)); }

void NimblyLoading::EveryFrame() {
  if (!auditShowLoading || !xunhuan) return;
  // Scaled by frame time: at 360 degrees a second, a frame of 0.02 s turns the spinner 7.2
  // degrees. Normalizing the product keeps rounding errors from building up over many frames.
  float angle = speed * plat::Engine::Current().clock().deltaTime();
  xunhuan->SetLocalRotation((xunhuan->localRotation() * plat::Quat::AngleAxis(angle, plat::Vec3::Forward())).Normalized());
}

void NimblyLoading::LateFrame() {
  if (count < 1 && IsOn(shadow)) SetOn(shadow, false);
  if (!auditShowLoading && IsOn(xunhuan)) {
    if (auditPanel) auditPanel->sceneObject()->SetActive(false);
    SetOn(xunhuan, false);
    xunhuan->SetLocalRotation(plat::Quat::Identity());
  }
}
