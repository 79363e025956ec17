#pragma once
// The battle's floating text: a damage number, heal, miss, interruption or buff name over a unit.
// Its template has the normal label first and the critical-hit label second in its label list.
// Shown with the ten values FightHUDInfo::NimblyShowText builds; each element the item reads must
// be boxed in its exact type, or the text is dropped (logged) and expires on the next frame.
//
// Motion over its life of 0.6 s, with t = elapsed / 0.6: an upward text rises 60 units on an
// out-cubic curve; an arc drifts 120 units sideways (to the left starting 60 units left of the
// anchor) while rising to about 29 units and ending 10 units up.
#include <cstdint>
#include <string>

#include "battle/FightHUDInfoType.h"
#include "battle/NimblyHudTextItemBase.h"
#include "battle/hud/FightHUDInfo.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace plat::ui {
class Label;
}

class NimblyHudDecreaseBloodText : public NimblyHudTextItemBase {
 public:
  static constexpr float highestY = 60;
  static constexpr int32_t kFontSize = 32;
  // The life of a text when the emitter gives no total time.
  static constexpr float kLife = 0.6f;

  plat::LiveRef<plat::ui::Label> tip;
  plat::LiveRef<plat::ui::Label> crit;
  FlyType flyType = FlyType::flyUp;
  bool withScale = false;
  FightHUDInfoType infoType = FightHUDInfoType::Miss;
  float maxScale = 1.2f;
  float minScale = 0.5f;
  float scalar = 1;

  void SetUp() override { Bind(); }
  void Bind();

  void NimblyRefreshFont() override {}
  void NimblyDoUpdateOthers(float time, float totalTime) override;
  plat::Vec3 NimblyDoCalcOffset(float time, float totalTime) override;
  bool NimblyisShouldHide(float time, float totalTime) override;
  void NimblyDoShow(const Pars& pars) override;

  int32_t NimblySign() const { return flyType == FlyType::flyDownLeft ? -1 : 1; }
  float NimblyGetUpPos(float t, float totalTime) const;
  // "RRGGBB" to a colour of alpha 1.
  static plat::Color NimblycreateColor(const std::string& text);
  // Two digits, high first.
  static int32_t NimblyhexToVal(const std::string& text);
  static int32_t NimblyhexCharToVal(char c);
  // Top and bottom of the vertical gradient, and the outline (effect) colour.
  static void NimblySetColor(plat::ui::Label& label, plat::Color tColor, plat::Color bColor, plat::Color outcolor);

 private:
  // Set when the values could not be shown; the text then expires at once.
  bool dropped_ = false;
  void Drop(const std::string& why);
};
