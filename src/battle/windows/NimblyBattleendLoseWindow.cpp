/*
 * Turns the records of a lost battle into advice on what to develop. A bind first gathers the
 * generals of the player's side from the general cache, then computes six ratios over them and
 * hands each to NimblyBindObject, which shows or hides its button, and finally places the buttons
 * that remain. The ratios compare sums with the most the player's level or a fixed limit allows
 * and share the list wuJiangs, so that list has to be filled before them. SetUp must have found
 * the buttons, because a button that is null is passed over. The logo effect runs apart from this
 * and only updates an angle.
 */
#include "battle/windows/NimblyBattleendLoseWindow.h"

#include <algorithm>
#include <string>

#include "battle/windows/detail/EndWidgets.h"
#include "core/Format.h"
#include "core/MyTween.h"
#include "generals/GeneralTables.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "records/ArenaRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/OverlayDelegate.h"

using namespace end_detail;

namespace {

// The fight-soul experience one open slot holds at most.
constexpr int64_t kFightSoulSlotExp = 61440;

const NimblySysInfo* Sys() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h ? h->NimblySysInfo().get() : nullptr;
}

// sum / divisor in floating point; 0 without a divisor.
float Ratio(int64_t sum, double divisor) {
  // An empty general list, player level 0 or no open slot makes the divisor 0; the test keeps the
  // bars from getting infinity or NaN.
  return divisor > 0 ? static_cast<float>(static_cast<double>(sum) / divisor) : 0.0f;
}

}  // namespace

void NimblyBattleendLoseWindow::SetUp() {
  plat::SceneObject* o = sceneObject();
  goLevelUp = ObjectAt(o, "objects", 1);
  goEquipUp = ObjectAt(o, "objects", 2);
  goWeaponUp = ObjectAt(o, "objects", 3);
  goStarUp = ObjectAt(o, "objects", 4);
  goSkillUp = ObjectAt(o, "objects", 5);
  goFightSoul = ObjectAt(o, "objects", 6);
}

int32_t NimblyBattleendLoseWindow::NimblyPlayerLevel() const {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const auto* p = h ? h->NimblyPlayerInfo().get() : nullptr;
  // Level 0 stands for a player not known yet, which hides the buttons with a positive level
  // threshold and zeroes the ratios that divide by the level.
  return p ? p->Level : 0;
}

void NimblyBattleendLoseWindow::NimblyBindValue(const std::vector<std::shared_ptr<NimblyHurtRecord>>& hurtRecords,
                                                bool twoLine) {
  toStrongBtn = sceneObject()->Find("btns/ToStrong");
  // The delegate may be unset, so it is tested before it is called.
  if (toStrongBtn && OverlayDelegate::IsPlatformSubmit && OverlayDelegate::IsPlatformSubmit())
    toStrongBtn->SetActive(false);
  // The generals and TwoLine have to be in place before NimblyBindUpgrade, which computes the
  // ratios from the first and the layout from the second.
  NimblySetWuJiangs(hurtRecords);
  TwoLine = twoLine;
  NimblyBindUpgrade();
}

void NimblyBattleendLoseWindow::NimblySetWuJiangs(const std::vector<std::shared_ptr<NimblyHurtRecord>>& hurtRecords) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  for (const auto& record : hurtRecords) {
    if (!record) continue;
    for (const auto& entry : record->myHurts) {
      if (!entry) continue;
      // A general who appears in several records is taken once, by name; a second entry would
      // weigh double in every ratio.
      const bool have = std::any_of(wuJiangs.begin(), wuJiangs.end(),
                                    [&](const auto& w) { return w && w->name == entry->wuJiangName; });
      if (have) continue;
      // Generals the cache does not know are left out, so the list holds no null and the ratio
      // methods can read each entry unchecked. They are missing from both the sum and the count.
      if (auto cached = h ? h->NimblyGetWuJiang(entry->wuJiangName) : nullptr) wuJiangs.push_back(std::move(cached));
    }
  }
}

void NimblyBattleendLoseWindow::NimblyBindUpgrade() {
  // NimblyBindObject appends to this list, so it is emptied first; buttons of an earlier bind
  // would otherwise take up places in the layout.
  visible.clear();
  const NimblySysInfo* s = Sys();
  NimblySysInfo none;
  // Without system info a default-built record supplies the thresholds; it lives until the end of
  // this method, as sys may refer to it.
  const NimblySysInfo& sys = s ? *s : none;
  NimblyBindObject(goLevelUp.get(), sys.levelupLevel, sys.levelupLevelId, NimblyLevelUpValue());
  NimblyBindObject(goEquipUp.get(), sys.equipupLevel, sys.equipupLevelId, NimblyEquipUpValue());
  NimblyBindObject(goWeaponUp.get(), sys.weaponupLevel, sys.weaponupLevelId, NimblyWeaponUpValue());
  NimblyBindObject(goStarUp.get(), sys.starupLevel, sys.starupLevelId, NimblyStarUpValue());
  NimblyBindObject(goSkillUp.get(), sys.skillupLevel, sys.skillupLevelId, NimblySkillUpValue());
  NimblyBindObject(goFightSoul.get(), sys.unlockFightSoulLevel, sys.unlockFightSoulLevelId, NimblyFightSoulValue());
  const int n = static_cast<int>(visible.size());
  for (int j = 0; j < n; ++j) {
    plat::SceneObject* b = visible[static_cast<size_t>(j)].get();
    if (!b) continue;
    float x = 0, y = -30;
    if (TwoLine) {
      // Three columns 230 apart: x is -285, -55 and 175, and the fourth button starts the second
      // row at -285 again.
      x = j < 3 ? -285.0f + 230.0f * j : -285.0f + 230.0f * (j - 3);
      y = j < 3 ? -30.0f : -140.0f;
    } else {
      // One row centred on x = -285 whatever the count: three buttons stand at -515, -285 and -55,
      // a single one at -285.
      x = -285.0f + 230.0f * j - 115.0f * (n - 1);
    }
    plat::Vec3 p = b->localPosition();
    b->SetLocalPosition({x, y, p.z});
  }
}

void NimblyBattleendLoseWindow::NimblyBindObject(plat::SceneObject* btn, int32_t needLevel, int32_t needStage,
                                                 float value) {
  if (!btn) return;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const int32_t stage = h ? h->CurrentLevelId() : 0;
  // Both thresholds have to be met. A button that fails either is hidden and stays out of visible,
  // so the layout leaves no gap for it.
  if (NimblyPlayerLevel() < needLevel || stage < needStage) {
    btn->SetActive(false);
    return;
  }
  btn->SetActive(true);
  visible.emplace_back(btn);
  // Slider and label both use the clamped value, so a ratio of 1.2 gives a full bar and 100%.
  const float bar = BarValue(value);
  if (auto* slider = btn->GetComponentInChildren<plat::ui::Slider>(true)) slider->SetValue(bar);
  if (auto* label = btn->GetComponentInChildren<plat::ui::Label>(true)) label->SetText(PercentText(bar));
}

float NimblyBattleendLoseWindow::BarValue(float value) { return std::clamp(value, 0.0f, 1.0f); }

std::string NimblyBattleendLoseWindow::PercentText(float barValue) {
  // 0.125 gives 12.5 and so 12%, while 0.375 gives 37.5 and so 38%.
  return std::to_string(static_cast<int64_t>(RoundHalfEven(static_cast<double>(barValue) * 100.0))) + "%";
}

float NimblyBattleendLoseWindow::NimblyLevelUpValue() const {
  int64_t sum = 0;
  for (const auto& w : wuJiangs) sum += w->level;
  // The average general level against the player's: levels 40 and 30 with player level 50 give 70
  // / 100 = 0.7.
  return Ratio(sum, static_cast<double>(NimblyPlayerLevel()) * static_cast<double>(wuJiangs.size()));
}

float NimblyBattleendLoseWindow::NimblyEquipUpValue() const {
  int64_t sum = 0;
  for (const auto& w : wuJiangs) sum += int64_t{w->armLevel} + w->weaponLevel + w->accLevel;
  // Three pieces a general, each measured against the player's level: 50, 40 and 30 at player
  // level 50 give 120 / 150 = 0.8.
  return Ratio(sum, static_cast<double>(NimblyPlayerLevel()) * static_cast<double>(wuJiangs.size()) * 3.0);
}

float NimblyBattleendLoseWindow::NimblyWeaponUpValue() const {
  const int32_t maxBreak = NimblyBreakUpUnlockLevelTbl::NimblygetCurrentMaxBreakLevel(NimblyPlayerLevel());
  // No break level is open yet, so there is nothing to measure against.
  if (maxBreak < 1) return 0;
  int64_t sum = 0;
  for (const auto& w : wuJiangs) sum += int64_t{w->armBreakLevel} + w->weaponBreakLevel + w->accBreakLevel;
  return Ratio(sum, static_cast<double>(maxBreak) * static_cast<double>(wuJiangs.size()) * 3.0);
}

float NimblyBattleendLoseWindow::NimblyStarUpValue() const {
  int64_t sum = 0;
  for (const auto& w : wuJiangs) sum += w->star;
  // Measured against five stars a general: 3, 4 and 5 stars give 12 / 15 = 0.8.
  return Ratio(sum, static_cast<double>(wuJiangs.size()) * 5.0);
}

float NimblyBattleendLoseWindow::NimblySkillUpValue() const {
  int64_t sum = 0;
  for (const auto& w : wuJiangs) sum += int64_t{w->skill0Level} + w->skill1Level + w->skill2Level;
  return Ratio(sum, static_cast<double>(NimblyPlayerLevel()) * static_cast<double>(wuJiangs.size()) * 3.0);
}

float NimblyBattleendLoseWindow::NimblyFightSoulValue() const {
  const NimblySysInfo* sys = Sys();
  const int32_t L = NimblyPlayerLevel();
  int slots = 0;
  if (sys) {
    // Tested from the highest threshold down, so the first match gives the number of open slots;
    // without system info it stays 0 and the ratio is 0.
    if (L >= sys->fightSoul4Level)
      slots = 5;
    else if (L >= sys->fightSoul3Level)
      slots = 4;
    else if (L >= sys->fightSoul2Level)
      slots = 3;
    else if (L >= sys->fightSoul1Level)
      slots = 2;
    else if (L >= sys->fightSoul0Level)
      slots = 1;
  }
  int64_t sum = 0;
  for (const auto& w : wuJiangs) sum += w->fightSoulNeedTotalExp;
  // With three slots open a general can hold 3 * 61440 = 184320, so one general with 92160 gives
  // 0.5.
  return Ratio(sum, static_cast<double>(kFightSoulSlotExp * slots) * static_cast<double>(wuJiangs.size()));
}

void NimblyBattleendLoseWindow::NimblyDoShowUI() { NimblyLoseEffect(); }

void NimblyBattleendLoseWindow::NimblyLoseEffect() {
  StartRoutine("loseLogoEffect", loseLogoEffect(plat::LiveRef<NimblyBattleendLoseWindow>(this)));
}

plat::Routine NimblyBattleendLoseWindow::loseLogoEffect(plat::LiveRef<NimblyBattleendLoseWindow> self) {
  using LocalUtils::Animations::MyTween;
  // Four swings between 0 and 90 of 0.2 seconds each, 0.8 seconds of real time in all.
  static constexpr float kPhases[4][2] = {{0, 90}, {90, 0}, {0, 90}, {90, 0}};
  constexpr double kPhaseSeconds = 0.2;
  plat::Clock& clock = plat::Engine::Current().clock();
  for (const auto& phase : kPhases) {
    const double start = clock.realtimeD();
    for (;;) {
      // Fetched again every frame, since the panel may be destroyed between two yields. Once it is
      // gone or disabled, the remaining phases also leave at once and the routine ends without
      // another yield.
      NimblyBattleendLoseWindow* me = self.get();
      if (!me || !me->isActiveAndEnabled()) break;
      const double t = std::min((clock.realtimeD() - start) / kPhaseSeconds, 1.0);
      me->logoAngle = MyTween::EaseInQuint(phase[0], phase[1], static_cast<float>(t));
      if (t >= 1) break;
      co_yield plat::NextFrame();
    }
  }
}
