#pragma once
// The counted loading shade: a full-screen dim layer shown while anything waits (requests, asset
// loading, window changes), an input-blocking collider, and in review mode a spinner instead of
// the dim layer. Every ShowLoading is matched by a HideLoading; the dim layer goes at the end of
// the first frame in which no caller holds it, so a hide followed by a show in one frame never
// blinks it.
//
// The parts come from the "Loading" view's widget lists: the dim layer, the collider and the
// spinner are items 1, 2 and 3 of "objects", their panels items 0, 1 and 2 of "panels".
#include <cstdint>

#include "core/Singleton.h"
#include "platform/widgets/Panel.h"

class NimblyLoading : public SingletonBehaviour<NimblyLoading> {
 public:
  plat::LiveRef<plat::SceneObject> shadow;
  plat::LiveRef<plat::SceneObject> collider;
  plat::LiveRef<plat::SceneObject> xunhuan;
  plat::LiveRef<plat::ui::Panel> shadowPanel;
  plat::LiveRef<plat::ui::Panel> colliderPanel;
  plat::LiveRef<plat::ui::Panel> auditPanel;
  int32_t count = 0;
  bool auditShowLoading = false;
  // Degrees a second.
  float speed = 360;

  void ShowLoading();
  void HideLoading();
  void HideAll();
  void ShowCollider();
  void HideCollider();
  bool isLoading();

  void EveryFrame() override;
  void LateFrame() override;

 protected:
  void AfterAwake() override;

 private:
  // Takes the parts from the view's lists when they are not taken yet.
  void BindParts();
};
