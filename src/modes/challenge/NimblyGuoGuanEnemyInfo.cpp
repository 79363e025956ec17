/*
 * Fills a defender cell from an enemy record. Widgets are looked up once, on whichever comes first
 * of set-up and binding. HP and rage go through one clamped fraction helper, so the sliders get
 * values from 0 to 1.
 */
#include "modes/challenge/NimblyGuoGuanEnemyInfo.h"

#include <algorithm>
#include <utility>

#include "modes/challenge/detail/ChallengeSteps.h"
#include "records/Challenge.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/NimblyAtlasHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyStarHelper.h"

using namespace challenge_detail;

namespace {

float Fraction(double part, double whole) {
  // Written as a negation so that a NaN whole is refused along with zero and negative ones, before
  // the division.
  if (!(whole > 0)) return 0;
  return static_cast<float>(std::clamp(part / whole, 0.0, 1.0));
}

void SetSlider(plat::ui::Slider* s, float v) {
  if (s) s->SetValueSilently(v);
}

}  // namespace

void NimblyGuoGuanEnemyInfo::SetUp() { TakeWidgets(); }

void NimblyGuoGuanEnemyInfo::TakeWidgets() {
  plat::SceneObject* o = sceneObject();
  // The flag is set only once the WidgetLists component is there, so a call that comes too early
  // changes nothing and a later one can still take the widgets.
  if (taken_ || !o->GetComponent<plat::ui::WidgetLists>()) return;
  taken_ = true;
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 0);
  logo = At<plat::ui::Sprite>(o, "sprites", 1);
  talent = At<plat::ui::Sprite>(o, "sprites", 2);
  hpSlider = At<plat::ui::Slider>(o, "sliders", 0);
  rageSlider = At<plat::ui::Slider>(o, "sliders", 1);
  starRoot = ObjectAt(o, "objects", 0);
  hpRoot = ObjectAt(o, "objects", 1);
  deadMark = ObjectAt(o, "objects", 2);
}

float NimblyGuoGuanEnemyInfo::HpLeft(const NimblyGuoGuanEnemy& en) {
  if (en.isDead) return 0;
  // Converted to double before subtracting, so the difference is not integer arithmetic. A total
  // of 200 with a loss of 50 gives 0.75; a loss of 250 goes below zero and is clamped to 0.
  return Fraction(static_cast<double>(en.totalBlood) - static_cast<double>(en.bloodLoss),
                  static_cast<double>(en.totalBlood));
}

float NimblyGuoGuanEnemyInfo::RageOf(const NimblyGuoGuanEnemy& en) {
  if (en.isDead) return 0;
  return Fraction(en.anger, en.maxAnger);
}

void NimblyGuoGuanEnemyInfo::NimblyBindValue(std::shared_ptr<NimblyGuoGuanEnemy> en) {
  // Needed for a cell that is bound before its SetUp has run; otherwise it does nothing.
  TakeWidgets();
  enemy = std::move(en);
  if (!enemy) {
    NimblyStarHelper::NimblyBindHeadFrame(frame.get(), -1, false);
    if (plat::ui::Sprite* s = logo.get()) s->SetSpriteName(std::string());
    if (plat::ui::Sprite* s = talent.get()) s->SetSpriteName(std::string());
    SetText(nameLabel.get(), std::string());
    NimblyStarHelper::NimblyClearStar(starRoot.get());
    // The bars are not reset here; hiding their root is enough, since the next defender sets both
    // again.
    SetActive(hpRoot.get(), false);
    SetActive(deadMark.get(), false);
    return;
  }
  NimblyAtlasHelper::NimblyBindDropSprite(logo.get(), enemy->name, false);
  NimblyStarHelper::NimblyBindHeadFrame(frame.get(), enemy->breakLevel, false);
  SetText(nameLabel.get(), NimblyDropHelper::NimblyDropTitle(enemy->name));
  // Stars are drawn one depth above the head frame, or at depth 1 when there is no frame.
  NimblyStarHelper::NimblyShowStar(starRoot.get(), enemy->star, frame ? frame->depth + 1 : 1, {0, 0, 0}, {10, 0, 0}, 13,
                                   true, true);
  if (plat::ui::Sprite* s = talent.get()) s->SetSpriteName(NimblyAssetHelper::NimblyTalentIcon(enemy->name));
  SetActive(hpRoot.get(), true);
  SetActive(deadMark.get(), enemy->isDead);
  SetSlider(hpSlider.get(), HpLeft(*enemy));
  SetSlider(rageSlider.get(), RageOf(*enemy));
}
