/*
 * Starts a world effect and keeps it stretched from one unit to another. Connect creates the
 * effect and fills its connector; EveryFrame then reads both units' positions at each interval.
 */
#include "battle/FXConnector.h"

#include <cmath>

#include "core/FXManager.h"
#include "platform/engine/SceneObject.h"

FXConnector* FXConnector::Connect(const std::string& fxName, Soldier* from, Soldier* to, float height,
                                  std::function<bool()> haltCondition) {
  FXManager* fx = FXManager::instance();
  if (!fx || !from) return nullptr;
  const plat::Vec2 p = from->pos;
  plat::SceneObject* effect = fx->PlayWorld(fxName, {p.x, 0, p.y}, std::move(haltCondition), nullptr);
  if (!effect) return nullptr;
  // An effect that already has a connector keeps it, so all three fields are set anew.
  FXConnector* c = effect->GetOrAddComponent<FXConnector>();
  c->from = from;
  c->to = to;
  c->height = height;
  return c;
}

void FXConnector::EveryFrame() {
  if (!edt.IsReady()) return;
  Soldier* a = from.get();
  Soldier* b = to.get();
  // Once either unit is dead the effect keeps its last placement.
  if (!Soldier::Alive(a) || !Soldier::Alive(b)) return;
  const plat::Vec2 d = b->pos - a->pos;
  if (std::abs(d.x) < kSameEps && std::abs(d.y) < kSameEps) return;
  plat::SceneObject* o = sceneObject();
  o->SetPosition({a->pos.x, height, a->pos.y});
  o->SetRotation(plat::Quat::LookRotation({d.x, 0, d.y}));
  // Depth carries the distance: units at (0, 0) and (3, 4) give a scale of (3, 1, 5).
  o->SetLocalScale({3, 1, d.Length()});
}
