/*
 * Turns one boxed value array into a styled label and moves it over its short life. NimblyDoShow
 * checks the values, picks the tip or crit label by kind, fills it and hides the other; the fly
 * type it stores then steers NimblyDoCalcOffset on later calls. A failed check goes through Drop,
 * whose flag makes NimblyisShouldHide answer true until the next show clears it.
 */
#include "battle/hud/NimblyHudDecreaseBloodText.h"

#include "core/Debuger.h"
#include "core/MyTween.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "resources/IResTable.h"
#include "resources/Localization.h"
#include "resources/ResTableContainer.h"

namespace {

using Tween = LocalUtils::Animations::MyTween;
using plat::Color;

// Takes 0 to 255 per channel and gives an opaque colour.
constexpr Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1}; }

struct Look {
  Color top, bottom, outline;
};
constexpr Look kHitLook{Rgb(255, 130, 86), Rgb(254, 35, 35), Rgb(109, 44, 16)};
constexpr Look kHealLook{Rgb(104, 255, 127), Rgb(44, 213, 21), Rgb(20, 83, 33)};
constexpr Look kMissLook{Rgb(247, 254, 255), Rgb(51, 166, 255), Rgb(17, 75, 134)};
constexpr Look kInterruptLook{Rgb(255, 236, 180), Rgb(255, 209, 51), Rgb(134, 78, 17)};

// Without a Localization instance the key itself becomes the text, so the label still shows
// something.
std::string Localised(const std::string& key) {
  Localization* l = Localization::instance();
  return l ? l->Get(key) : key;
}

}  // namespace

void NimblyHudDecreaseBloodText::Bind() {
  auto* lists = GetComponent<plat::ui::WidgetLists>();
  if (!lists) return;
  tip = lists->At<plat::ui::Label>("labels", 0);
  crit = lists->At<plat::ui::Label>("labels", 1);
}

void NimblyHudDecreaseBloodText::NimblyDoUpdateOthers(float, float) {
  // The scale step belongs to texts that set withScale; the battle's never do.
}

float NimblyHudDecreaseBloodText::NimblyGetUpPos(float t, float) const { return Tween::EaseOutCubic(0, highestY, t); }

plat::Vec3 NimblyHudDecreaseBloodText::NimblyDoCalcOffset(float time, float totalTime) {
  // A total of zero or less falls back to kLife, which also keeps the divisor positive.
  const float t = time / (totalTime > 0 ? totalTime : kLife);
  if (flyType == FlyType::flyUp) return {0, NimblyGetUpPos(t, totalTime), 0};
  // Both curves start at 10, so the arc begins at height 0; the cubic one lags, then catches up.
  // At t = 0.5 this gives 45 - 17.5 = 27.5 up and 60 across, or -120 for a left arc.
  const float y = Tween::Linear(10, 80, t) - Tween::EaseInCubic(10, 70, t);
  const float x = Tween::Linear(0, 120, t);
  return {flyType == FlyType::flyDownLeft ? -x - 60 : x, y, 0};
}

bool NimblyHudDecreaseBloodText::NimblyisShouldHide(float time, float totalTime) {
  return dropped_ || time > (totalTime > 0 ? totalTime : kLife);
}

// Hides both labels so that an item shown before does not keep its old text on screen; either
// label may be unbound.
void NimblyHudDecreaseBloodText::Drop(const std::string& why) {
  dropped_ = true;
  if (plat::ui::Label* l = tip.get()) l->sceneObject()->SetActive(false);
  if (plat::ui::Label* l = crit.get()) l->sceneObject()->SetActive(false);
  Debuger::Log("combat text dropped: " + why, this, LogLevel::Error);
}

void NimblyHudDecreaseBloodText::NimblyDoShow(const Pars& pars) {
  // An item can be shown again after a drop, so the flag is cleared before any check below can set
  // it.
  dropped_ = false;
  if (!tip || !crit) Bind();
  if (pars.size() < static_cast<size_t>(FightHUDInfo::kValueCount)) {
    Drop("expected " + std::to_string(FightHUDInfo::kValueCount) + " values, got " + std::to_string(pars.size()));
    return;
  }
  // The types are checked before any As call and before infoType and flyType are written, so a
  // drop here keeps the previous kind and direction.
  if (!pars[0].IsEnumOf<FightHUDInfoType>()) return Drop("value 0 is not a FightHUDInfoType: " + pars[0].ToString());
  if (!pars[1].IsEnumOf<FlyType>()) return Drop("value 1 is not a FlyType: " + pars[1].ToString());
  if (!pars[4].IsInt32()) return Drop("value 4 is not a 32-bit integer: " + pars[4].ToString());
  if (!pars[9].IsBool()) return Drop("value 9 is not a bool: " + pars[9].ToString());
  infoType = pars[0].AsEnum<FightHUDInfoType>();
  flyType = pars[1].AsEnum<FlyType>();
  const int32_t value = pars[4].AsInt32();
  const bool fromLeftToRight = pars[9].AsBool();
  withScale = false;
  sceneObject()->SetLocalScale({1, 1, 1});
  plat::ui::Label* t = tip.get();
  plat::ui::Label* c = crit.get();
  if (!t || !c) return Drop("the template has no tip and crit labels");
  t->sceneObject()->SetLocalPosition({0, 0, 0});

  // Numbers are anchored by the way they fly, words by the flag in value 9. A left arc pivots on
  // its right edge, an upward text on its left.
  const plat::ui::Pivot byFly = flyType == FlyType::flyDownLeft ? plat::ui::Pivot::Right : plat::ui::Pivot::Left;
  const plat::ui::Pivot bySide = fromLeftToRight ? plat::ui::Pivot::Right : plat::ui::Pivot::Left;
  plat::ui::Label* used = t;
  switch (infoType) {
    case FightHUDInfoType::Hit:
    case FightHUDInfoType::HealHp:
    case FightHUDInfoType::BiteHp: {
      const Look& look = infoType == FightHUDInfoType::Hit ? kHitLook : kHealLook;
      t->SetText(std::to_string(value));
      t->SetPivot(byFly);
      t->SetFontSize(kFontSize);
      NimblySetColor(*t, look.top, look.bottom, look.outline);
      break;
    }
    // The crit label is given no font size or colours here, so it keeps those it already has.
    case FightHUDInfoType::CritHit:
      used = c;
      c->sceneObject()->SetLocalPosition({0, 0, 0});
      c->SetText(std::to_string(value));
      c->SetPivot(byFly);
      break;
    case FightHUDInfoType::Miss:
    case FightHUDInfoType::Interupted: {
      const bool miss = infoType == FightHUDInfoType::Miss;
      const Look& look = miss ? kMissLook : kInterruptLook;
      t->SetText(Localised(miss ? "battle_miss" : "battle_interrupt"));
      t->SetPivot(bySide);
      t->SetFontSize(kFontSize);
      NimblySetColor(*t, look.top, look.bottom, look.outline);
      break;
    }
    case FightHUDInfoType::Enbuff:
    case FightHUDInfoType::Debuff: {
      std::shared_ptr<IResTable> table = ResTableContainer::GetTable(ResTableContainer::buff_res);
      // For buffs value 4 is the key of a table row, not an amount.
      const std::string key = std::to_string(value);
      std::optional<IResTable::Texts> row =
          table ? table->GetRow(key, {ResTableContainer::buff_res_tip, "color", "bcolor", "outcolor"}) : std::nullopt;
      if (!row || row->size() != 4) return Drop("skill_buff_res has no row " + key);
      // Entry 0 is the text, so the colours start at 1. They are checked before the text is set
      // because NimblycreateColor turns a short string into white without reporting it.
      for (size_t i = 1; i < 4; ++i)
        if ((*row)[i].size() < 6) return Drop("skill_buff_res row " + key + ": the colour \"" + (*row)[i] + "\" is not RRGGBB");
      t->SetText((*row)[0]);
      t->SetPivot(bySide);
      t->SetFontSize(kFontSize);
      NimblySetColor(*t, NimblycreateColor((*row)[1]), NimblycreateColor((*row)[2]), NimblycreateColor((*row)[3]));
      break;
    }
    default:
      return Drop("unknown kind " + std::to_string(static_cast<int32_t>(infoType)));
  }
  // Reached only when the chosen label is completely filled; an earlier show may have left the
  // other one active.
  used->sceneObject()->SetActive(true);
  (used == t ? c : t)->sceneObject()->SetActive(false);
  used->MakePixelPerfect();
}

int32_t NimblyHudDecreaseBloodText::NimblyhexCharToVal(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 0;
}

// For example, "2C" gives 2 * 16 + 12 = 44; a text shorter than two characters gives 0.
int32_t NimblyHudDecreaseBloodText::NimblyhexToVal(const std::string& text) {
  if (text.size() < 2) return 0;
  return NimblyhexCharToVal(text[0]) * 16 + NimblyhexCharToVal(text[1]);
}

plat::Color NimblyHudDecreaseBloodText::NimblycreateColor(const std::string& text) {
  if (text.size() < 6) return plat::Color::White();
  return {NimblyhexToVal(text.substr(0, 2)) / 255.0f, NimblyhexToVal(text.substr(2, 2)) / 255.0f,
          NimblyhexToVal(text.substr(4, 2)) / 255.0f, 1};
}

void NimblyHudDecreaseBloodText::NimblySetColor(plat::ui::Label& label, plat::Color tColor, plat::Color bColor,
                                                plat::Color outcolor) {
  label.applyGradient = true;
  label.gradientTop = tColor;
  label.gradientBottom = bColor;
  label.effectColor = outcolor;
}
