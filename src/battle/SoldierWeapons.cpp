// A unit's weapons and the effects on its body: equipping and swapping the weapons of both hands
// (their "equip_mod" scale and effect), the character's star effects of table "wujiangfx_zd" on
// its bones, the full-rage hint, and the skill preview's reloads of weapons, effects and skills.
// None of it touches the simulation: the weapon colliders stay as the attack state switches them.
#include <optional>
#include <string>

#include "battle/LevelBehaviour.h"
#include "battle/ModelComponents.h"
#include "battle/Soldier.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "core/BattleDelegate.h"
#include "core/DataUtils.h"
#include "core/FXManager.h"
#include "core/LayerManager.h"
#include "core/QualityManager.h"
#include "core/SceneUtils.h"
#include "platform/engine/SceneObject.h"
#include "resources/ResTableContainer.h"

namespace {

using RTC = ResTableContainer;

std::optional<std::string> Cell(const char* table, const std::string& key, const char* column) {
  std::shared_ptr<IResTable> t = RTC::GetTable(table);
  return t ? t->Get(key, column) : std::nullopt;
}

// A scale cell of "equip_mod": 1 when missing or not a number.
float ScaleCell(const std::string& weaponName, const char* column) {
  const std::string text = Cell(RTC::equip_mod, weaponName, column).value_or("");
  return text.empty() ? 1.0f : LocalUtils::Utils::TryParse(text, 1.0f);
}

// The skill preview's generals whose preview weapon depends on their grade: at grade 1 the right
// hand takes this weapon; at any grade the left hand keeps what it holds.
struct ShowWeapon {
  const char* unit;
  const char* rightAtGradeOne;
};
constexpr ShowWeapon kShowWeapons[] = {{"wujiang_xiaoqiao", "equip1_12_10b"}, {"wujiang_zhugeliang", "equip1_11_12"}};

// Takes the weapon off the hand at once (so that the next equip finds the hand empty) and frees it
// at the end of the frame.
void Unequip(plat::LiveRef<WeaponBinder>& weapon) {
  WeaponBinder* w = weapon.get();
  weapon.reset();
  if (!w) return;
  plat::SceneObject* o = w->sceneObject();
  if (!o || o->destroyPending()) return;
  o->SetParent(nullptr, true);
  LocalUtils::Utils::Free(o);
}

// Equips the named weapon on one hand in place of the one there: a collider only for melee units,
// on the weapon layer that matches the unit's body layer, with its table scale and effect.
void EquipHand(Soldier& s, bool isRightHand, const std::string& weaponName) {
  plat::LiveRef<WeaponBinder>& weapon = isRightHand ? s.rightWeapon : s.leftWeapon;
  Unequip(weapon);
  plat::SceneObject* model = s.sceneObject();
  WeaponBinder* b = BattleDelegate::equipWeapon ? BattleDelegate::equipWeapon(model, WeaponData(weaponName), isRightHand,
                                                                               static_cast<int32_t>(s.camp), !s.isLongRange)
                                                : nullptr;
  weapon = b;
  // A weapon that could not be equipped leaves the hand empty, so that a later change tries again.
  (isRightHand ? s.rightWeaponName : s.leftWeaponName) = b ? weaponName : std::string();
  if (!b) return;
  LocalUtils::Utils::SetLayer(b->sceneObject(), LayerManager::GetWeaponLayerBy(model->layer()));
  s.RebindWeaponFx(b, weaponName);
}

}  // namespace

// ---- weapons ----

void Soldier::BindWeapon(const std::string& leftName, const std::string& rightName) {
  if (!leftName.empty()) EquipHand(*this, false, leftName);
  if (!rightName.empty()) EquipHand(*this, true, rightName);
}

void Soldier::ChangeWeapon(const std::string& leftName, const std::string& rightName) {
  if (!leftName.empty() && leftName != leftWeaponName) EquipHand(*this, false, leftName);
  if (!rightName.empty() && rightName != rightWeaponName) EquipHand(*this, true, rightName);
}

void Soldier::RebindWeaponFx(WeaponBinder* wb, const std::string& weaponName) {
  plat::SceneObject* w = wb ? wb->sceneObject() : nullptr;
  if (!w) return;
  w->SetLocalScale({ScaleCell(weaponName, RTC::equip_mod_scaleX), ScaleCell(weaponName, RTC::equip_mod_scaleY),
                    ScaleCell(weaponName, RTC::equip_mod_scaleZ)});
  if (!QualityManager::WeaponFx()) return;
  const std::string fx = Cell(RTC::equip_mod, weaponName, RTC::equip_mod_fxName).value_or("");
  if (fx.empty()) return;
  // Equipping may have started the same effect already: one copy per weapon.
  if (FXManager* m = FXManager::instance())
    m->PlayLocalNoPreempt(fx, w, [] { return !QualityManager::WeaponFx(); }, nullptr);
}

void Soldier::EnableWeaponCollision(bool enabled) {
  if (isLongRange) return;
  if (WeaponBinder* w = leftWeapon.get()) w->OnOff(enabled);
  if (WeaponBinder* w = rightWeapon.get()) w->OnOff(enabled);
}

// ---- effects on the body ----

bool Soldier::HaltFxOfCharacter() { return !QualityManager::StarFx(); }

void Soldier::PlayFxOfCharacter() {
  if (!QualityManager::StarFx()) return;
  std::shared_ptr<IResTable> t = RTC::GetTable(RTC::wujiangfx_batFxTbl);
  const int32_t star = oriFightData ? oriFightData->star : 0;
  const std::string key = sceneObject()->name() + "_" + std::to_string(star);
  if (!t || !t->HasKey(key)) return;
  FXManager* m = FXManager::instance();
  if (!m) return;
  const std::pair<const char*, plat::SceneObject*> places[] = {
      {RTC::wujiangfx_head, top.get()},           {RTC::wujiangfx_chest, chest.get()},
      {RTC::wujiangfx_shoulderL, leftShoulder.get()}, {RTC::wujiangfx_shoulderR, rightShoulder.get()},
      {RTC::wujiangfx_waist, waist.get()},        {RTC::wujiangfx_forearmL, leftForearm.get()},
      {RTC::wujiangfx_forearmR, rightForearm.get()},
  };
  for (const auto& [column, bone] : places) {
    const std::string fx = t->Get(key, column).value_or("");
    if (fx.empty() || !bone) continue;
    m->PlayLocalNoPreempt(fx, bone, [] { return HaltFxOfCharacter(); }, nullptr);
  }
}

void Soldier::HintUseMainSkill(bool canUse) {
  if (canUse && QualityManager::FullQiFx() && !hintUseMainSkill) {
    hintUseMainSkill = true;
    const std::string& fx = SpecialFX::sf_name()[SpecialFX::sf_fullQi];
    if (fx.empty()) return;
    plat::LiveRef<Soldier> self(this);
    if (FXManager* m = FXManager::instance())
      m->PlayLocal(fx, sceneObject(), [self] { return !self || !self->hintUseMainSkill; }, nullptr);
  } else if (hintUseMainSkill) {
    hintUseMainSkill = canUse;
  }
}

// ---- the skill preview's reloads ----

void Soldier::ReloadSoldierFx(const WarriorData& wd) {
  BindWeapon(wd.hasLeftHandWeapon ? wd.leftHandWeapon.weaponName : std::string(),
             wd.hasRightHandWeapon ? wd.rightHandWeapon.weaponName : std::string());
  PlayFxOfCharacter();
}

void Soldier::ReloadSoldierFxForShow(const WarriorData& wd) {
  std::string left = wd.hasLeftHandWeapon ? wd.leftHandWeapon.weaponName : std::string();
  std::string right = wd.hasRightHandWeapon ? wd.rightHandWeapon.weaponName : std::string();
  for (const ShowWeapon& s : kShowWeapons)
    if (sceneObject()->name() == s.unit) {
      left.clear();
      if (grade == 1) right = s.rightAtGradeOne;
    }
  ChangeWeapon(left, right);
  PlayFxOfCharacter();
}

void Soldier::ReloadSkillForShow(const WarriorData& wd) {
  Terminate();
  if (LevelBehaviour* d = LevelBehaviour::instance())
    for (const plat::LiveRef<Soldier>& e : d->GetEnemies(camp))
      if (Soldier* s = e.get()) s->Terminate();
  if (wd.skill.empty()) return;
  if (wd.skill.front()) grade = wd.skill.front()->grade;
  skills->Reload(wd.skill, wd.mainSkillId, wd.lq);
  ReloadSoldierFxForShow(wd);
}
