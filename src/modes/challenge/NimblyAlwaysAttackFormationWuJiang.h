#pragma once
// A slot of the endless attack's formation window: the formation slot base (its widgets are listed
// in generals/FormationBaseNimblyUIManager.h) with the general's carried HP on slider 0 of the
// slot: hidden for an empty slot, else currentBlood / totalBlood, full when nothing was lost.
#include <memory>

#include "generals/FormationBaseNimblyUIManager.h"
#include "platform/widgets/Slider.h"
#include "records/ChallengeRequests.h"

class NimblyAlwaysAttackFormationWuJiang : public NimblyFormationBaseWuJiang<AlwaysAttackWuJiangEx> {
 public:
  using Base = NimblyFormationBaseWuJiang<AlwaysAttackWuJiangEx>;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Slider> bloodSlider;

  void NimblySetUp() override;
  void NimblyBindValue(const std::shared_ptr<AlwaysAttackWuJiangEx>& data, OnClick onClick) override;
};

namespace challenge_detail {
// The share of life a candidate has left, 0 to 1 (1 when nothing was lost or without a life).
float BloodShare(const AlwaysAttackWuJiangEx& candidate);
// Shows or hides an HP slider, at the share when shown.
void ShowBloodShare(plat::ui::Slider* slider, bool shown, float share);
}  // namespace challenge_detail
