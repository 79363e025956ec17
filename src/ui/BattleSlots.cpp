/*
 * Fills BattleDelegate's static slots with forwarders to ModelWrapper and UIController, so battle
 * code reaches both through the slots alone. The lambdas capture nothing and hold no state, so
 * binding again only puts equal forwarders in place.
 */
#include "ui/BattleSlots.h"

#include "core/BattleDelegate.h"
#include "ui/ModelWrapper.h"
#include "ui/UIController.h"

void BindBattleSlots() {
  // The camp crosses the slot as a plain integer and is cast here without a range check, so
  // callers must pass a value of Soldier::CampType.
  BattleDelegate::createModel3D = [](const std::string& charName, int32_t camp, bool forWindow) {
    return ModelWrapper::CreateModel3D(charName, static_cast<Soldier::CampType>(camp), forWindow);
  };
  BattleDelegate::equipWeapon = [](plat::SceneObject* model, const WeaponData& wepData, bool isRightHand, int32_t camp,
                                   bool withCollider) {
    return ModelWrapper::EquipWeapon(model, wepData, isRightHand, static_cast<Soldier::CampType>(camp), withCollider);
  };
  BattleDelegate::prepareResOfModel = [](const std::string& charName, BattleDelegate::Names& list,
                                         bool withDefaultState, bool forWindow) {
    ModelWrapper::PrepareResOfModel(charName, list, withDefaultState, forWindow);
  };
  BattleDelegate::prepareResOfFxOfModel = [](const std::string& charName, int32_t star, BattleDelegate::Names& list) {
    ModelWrapper::PrepareResOfFxOfModel(charName, star, list);
  };
  BattleDelegate::prepareResOfSkill = [](const std::string& charName,
                                         const std::vector<std::shared_ptr<SkillData>>& skills,
                                         BattleDelegate::Names& list) {
    // The slot carries shared pointers, while ModelWrapper gets a vector of copies. Null skills
    // are dropped, so positions in records may differ from those in skills.
    std::vector<SkillData> records;
    records.reserve(skills.size());
    for (const auto& s : skills)
      if (s) records.push_back(*s);
    ModelWrapper::PrepareResOfSkill(charName, records, list);
  };
  BattleDelegate::prepareResOfEquip = [](const std::string& equipFullName, BattleDelegate::Names& list) {
    ModelWrapper::PrepareResOfEquip(equipFullName, list);
  };
  BattleDelegate::prepareSpecialRes = [](BattleDelegate::Names& list) { ModelWrapper::PrepareSpecialRes(list); };
  BattleDelegate::isGaming = [] {
    // The controller is looked up at each call; without one the answer is false, and setGaming
    // below does nothing.
    UIController* c = UIController::instance();
    return c && c->isGaming();
  };
  BattleDelegate::setGaming = [](bool gaming) {
    if (UIController* c = UIController::instance()) c->SetIsGaming(gaming);
  };
}
