/*
 * Extends the base formation slot with a carried-HP slider. Binding lets the base handle the
 * general first, then works out the share of blood left and either hides the slider or sets it.
 */
#include "modes/challenge/NimblyAlwaysAttackFormationWuJiang.h"

#include <utility>

#include "records/Generals.h"

namespace challenge_detail {

float BloodShare(const AlwaysAttackWuJiangEx& c) {
  // The full case is tested first, so 0 of 0 counts as full rather than empty. 30 of 120 passes
  // both tests and gives 0.25.
  if (c.currentBlood >= c.totalBlood || c.totalBlood <= 0) return 1;
  if (c.currentBlood <= 0) return 0;
  return static_cast<float>(static_cast<double>(c.currentBlood) / c.totalBlood);
}

void ShowBloodShare(plat::ui::Slider* slider, bool shown, float share) {
  if (!slider) return;
  slider->sceneObject()->SetActive(shown);
  if (shown) slider->SetValueSilently(share);
}

}  // namespace challenge_detail

void NimblyAlwaysAttackFormationWuJiang::NimblySetUp() {
  Base::NimblySetUp();
  bloodSlider = formation_base::At<plat::ui::Slider>(sceneObject(), "sliders", 0);
}

void NimblyAlwaysAttackFormationWuJiang::NimblyBindValue(const std::shared_ptr<AlwaysAttackWuJiangEx>& data,
                                                          OnClick onClick) {
  Base::NimblyBindValue(data, std::move(onClick));
  const bool filled = data && data->wuJiang;
  challenge_detail::ShowBloodShare(bloodSlider.get(), filled, filled ? challenge_detail::BloodShare(*data) : 0);
}
