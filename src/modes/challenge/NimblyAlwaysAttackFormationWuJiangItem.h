#pragma once
// A candidate cell of the endless attack's formation window: the formation cell base (see
// generals/FormationBaseNimblyUIManager.h) with the carried HP on slider 0 and the fallen marker
// (object 4; object 3 is the base's lock marker). A placeholder shows neither; a fallen general
// shows an empty slider and the marker; the cover shows while the entry is locked, chosen or
// fallen.
#include "generals/FormationBaseNimblyUIManager.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Slider.h"
#include "records/ChallengeRequests.h"

class NimblyAlwaysAttackFormationWuJiangItem : public NimblyFormationBaseListItem<AlwaysAttackWuJiangEx> {
 public:
  using Base = NimblyFormationBaseListItem<AlwaysAttackWuJiangEx>;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Slider> bloodSlider;
  plat::LiveRef<plat::SceneObject> isDead;

  void SetUp() override;
  void NimblyDoBindValue(const FormationEntry<AlwaysAttackWuJiangEx>& entry) override;
};
