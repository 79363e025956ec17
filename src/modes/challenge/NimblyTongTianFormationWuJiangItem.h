#pragma once
// A candidate cell of the tower's formation window: the formation cell base over the tower's
// candidates with the fallen marker. Its widgets are the base cell's (see
// generals/FormationBaseNimblyUIManager.h) with object 3 the fallen marker and object 4 the lock
// marker. A fallen general is covered and marked; a placeholder shows neither.
#include "generals/FormationBaseNimblyUIManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "records/EscortTower.h"

class NimblyTongTianFormationWuJiangItem : public NimblyFormationBaseListItem<TongTianWuJiangEx> {
 public:
  using Base = NimblyFormationBaseListItem<TongTianWuJiangEx>;

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> isDead;

  void SetUp() override;
  void NimblyDoBindValue(const FormationEntry<TongTianWuJiangEx>& entry) override;
};
