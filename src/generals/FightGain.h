#pragma once
// The fight-value gain that the growth and horse windows float over themselves after a change of
// the general's fight value: "+" and the gain, or the bare difference when the value fell, on a panel
// that climbs from y 0 to 80 with a back ease over one second of real time and then hides.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/MyTween.h"
#include "generals/DetailSteps.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"

namespace generals_detail {

constexpr float kFightGainSeconds = 1.0f;
constexpr float kFightGainRise = 80;

// In 64 bits: the difference of two int fight values may leave the int range.
inline std::string FightGainText(int32_t oldFight, int32_t newFight) {
  const int64_t gain = static_cast<int64_t>(newFight) - static_cast<int64_t>(oldFight);
  return (gain >= 0 ? "+" : "") + std::to_string(gain);
}

// Runs `done` once the panel has hidden again.
inline plat::Routine FloatFightGain(plat::LiveRef<plat::SceneObject> panel, plat::LiveRef<plat::ui::Label> label,
                                    int32_t oldFight, int32_t newFight, std::function<void()> done) {
  if (plat::SceneObject* p = panel.get()) p->SetActive(true);
  if (plat::ui::Label* l = label.get()) l->SetText(FightGainText(oldFight, newFight));
  const float t0 = generals_detail::RealNow();
  while (generals_detail::RealNow() - t0 < kFightGainSeconds) {
    const float t = (generals_detail::RealNow() - t0) / kFightGainSeconds;
    if (plat::SceneObject* p = panel.get())
      p->SetLocalPosition({0, LocalUtils::Animations::MyTween::EaseOutBack(0, kFightGainRise, t), 0});
    co_yield plat::NextFrame();
  }
  if (plat::SceneObject* p = panel.get()) p->SetActive(false);
  if (done) done();
}

}  // namespace generals_detail
