#pragma once
// A flat shadow under a model: a plane that follows the model's "...Spine1" bone on the ground at
// its height, hidden while the quality setting turns actor shadows off (and until Show after that).
#include "battle/DecorateBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

class PlaneShadow : public DecorateBehaviour {
 public:
  static constexpr float DEF_HEIGHT = 0.03f;
  // The name of the engine's built-in shadow plane.
  static constexpr const char* kShadowResource = "PlaneShadow/ShadowPlane";

  // Set by Bind, as is pivot below; both are watched (see EveryFrame).
  plat::LiveRef<plat::SceneObject> shadow;
  // On one cache line with the watches and the height last placed at (below): all that every
  // frame's test of the shadow reads.
  alignas(64) float height = 0;

 private:
  // The plane is placed again only when what its place is computed from may have changed: the
  // pivot's world position, the plane's parent or its own pose (both watched), or the height.
  // Otherwise placing it would write the pose it holds.
  float placedHeight_ = 0;
  plat::PoseWatch pivotMoved_;
  plat::PoseWatch shadowMoved_;

 public:
  plat::LiveRef<plat::SceneObject> pivot;
  plat::LiveRef<plat::SceneObject> owner;
  bool hide = false;

  // The object's shadow as it is, or a new one bound to the object at that height. The object's
  // active state is left as it is (a window may keep a model hidden while it gets its shadow).
  static PlaneShadow* Decorate(plat::SceneObject* gb, float height);
  // Makes the shadow plane (a child of gb keeping its world placement) and finds the pivot bone.
  void Bind(plat::SceneObject* gb);
  void Show();
  void Hide();
  float ShadowHeight() const { return height; }
  void ShadowHeight(float h) { height = h; }

  void EveryFrame() override;
  void OnDestroy() override;
  ~PlaneShadow() override;

 private:
  void Unwatch();
};
