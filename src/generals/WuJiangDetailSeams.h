#pragma once
// The general detail window's sub-panels that live in folders above src/generals (the equipment
// panels of src/generals/equipment), reached through seams that start-up fills. An unset seam
// leaves the window's action at its gate: nothing opens, and the hint queries answer false.
#include <cstdint>
#include <functional>
#include <memory>

struct NimblyWuJiang;
namespace plat {
class SceneObject;
}

struct WuJiangDetailSeams {
  using KeepObject = std::function<void(plat::SceneObject* panelObject)>;

  // The weapon upgrade panel (WeaponUpgradeNimblyUIManager::Show): made under parent, or obj (the
  // panel object kept from an earlier opening) reused; opened for the general on the slot with the
  // window's refresh, its weapon-up display and its list's break-up effect; the panel object is
  // handed to keepObject.
  std::function<void(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJiang,
                     int32_t equipType, std::function<void()> update, std::function<void()> afterWeaponUp,
                     std::function<void()> playWuJiangBreakUpFx, KeepObject keepObject)>
      showWeaponUpgrade;
  // The open weapon upgrade panel on obj shows another general
  // (WeaponUpgradeNimblyUIManager::ChangeWuJiang).
  std::function<void(plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJiang)> weaponUpgradeChangeWuJiang;
  // The weapon upgrade panel's class-wide hint flag (WeaponUpgradeNimblyUIManager::ShowHint).
  std::function<bool()> weaponUpgradeShowHint;
  // Whether the weapon upgrade panel on obj reports itself shown (its NimblyisShow); false when obj
  // has no such panel.
  std::function<bool(plat::SceneObject* obj)> weaponUpgradeIsShow;

  // The equipment level-up panel (EquipUpgradeNimblyUIManager::Show): made under parent, or obj
  // reused; opened for the general on the slot with the window's refresh; the panel object is
  // handed to keepObject.
  std::function<void(plat::SceneObject* parent, plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJiang,
                     int32_t equipType, std::function<void()> update, KeepObject keepObject)>
      showEquipUpgrade;
  // The open equipment level-up panel on obj shows another general
  // (EquipUpgradeNimblyUIManager::ChangeWuJiang).
  std::function<void(plat::SceneObject* obj, std::shared_ptr<NimblyWuJiang> wuJiang)> equipUpgradeChangeWuJiang;

  static WuJiangDetailSeams& Current();
  static void Reset();
};
