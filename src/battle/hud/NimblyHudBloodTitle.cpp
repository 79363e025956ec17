/*
 * Fills a health bar from boxed values: a bind stores total and current life and picks the sprite
 * by camp, and later updates subtract from the current life. Both then push the same ratio to the
 * slider. A malformed array is logged and leaves the stored life as it was.
 */
#include "battle/hud/NimblyHudBloodTitle.h"

#include <string>

#include "battle/Soldier.h"
#include "core/Debuger.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"

namespace {

void Dropped(const plat::Component* c, const std::string& why) {
  Debuger::Log("head title values dropped: " + why, c, LogLevel::Error);
}

}  // namespace

void NimblyHudBloodTitle::Bind() {
  auto* lists = GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  blood = lists->At<plat::ui::Slider>("sliders", 0);
  bloodSprite = lists->At<plat::ui::Sprite>("sprites", 0);
}

float NimblyHudBloodTitle::Ratio() const {
  // Also keeps a zero total out of the division below.
  if (totalBlood <= 0) return 0;
  const double r = static_cast<double>(currentBlood) / static_cast<double>(totalBlood);
  return r > 0 ? static_cast<float>(r) : 0.0f;
}

void NimblyHudBloodTitle::NimblyDoBindValue(const Pars& pars) {
  if (!blood) Bind();
  // The size test comes first so that the indexing after it stays in range.
  if (pars.size() < 3 || !pars[0].IsInt64() || !pars[1].IsEnumOf<Soldier::CampType>() || !pars[2].IsInt64()) {
    Dropped(this, "a bar binds with [int64 total, camp, int64 current]");
    return;
  }
  totalBlood = pars[0].AsInt64();
  currentBlood = pars[2].AsInt64();
  if (plat::ui::Slider* s = blood.get()) s->SetValueSilently(Ratio());
  if (plat::ui::Sprite* sp = bloodSprite.get())
    sp->SetSpriteName(pars[1].AsEnum<Soldier::CampType>() != Soldier::CampType::Red ? blackCampBloodName
                                                                                     : redCampBloodName);
}

void NimblyHudBloodTitle::NimblyDoUpdateValue(const Pars& pars) {
  if (!blood) Bind();
  if (pars.empty() || !pars[0].IsInt64()) {
    Dropped(this, "a bar updates with [int64 decrease]");
    return;
  }
  // With 150 of 200 left, a decrease of 30 gives 120, a ratio of 0.6.
  currentBlood -= pars[0].AsInt64();
  if (plat::ui::Slider* s = blood.get()) s->SetValueSilently(Ratio());
}
